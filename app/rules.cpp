/*
 * Turns figures into display text, derives one record's power and weight ratios, reads box text
 * back into numbers and decides which side of a comparison row wins. Each power-based ratio takes
 * its power from ratioPower and multiplies by the engine count in totalPower, so a boost figure
 * replaces the plain power everywhere. readNumber and ExtractDigits feed decideClimb, which reads
 * altitudes out of captions. Text is written and read through std::to_chars and std::from_chars,
 * which ignore the locale, so '.' is the decimal point throughout.
 */
#include "app/rules.h"

#include <charconv>
#include <cmath>

QString integerText(qint32 value)
{
    return QString::number(value);
}

QString singleText(float value)
{
    // Seven significant digits, then drop the zeros a fixed notation leaves.
    // Whatever the user's locale, the decimal separator is a point.
    char buffer[64];
    // Precision 7 in general format gives "2.5" for 2.5f; 12345678.0f gives "1.234568e+07", which
    // is returned upper-cased as "1.234568E+07" before any zero trimming.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, double(value),
                                       std::chars_format::general, 7);
    QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    if (text.contains(QLatin1Char('e')))
        return text.toUpper();
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

QString figureText(qint32 value, bool blankForZero)
{
    // Zero is tested exactly; a blanked zero is the empty text, not "0".
    return blankForZero && value == 0 ? QString() : integerText(value);
}

QString figureText(float value, bool blankForZero)
{
    return blankForZero && value == 0 ? QString() : singleText(value);
}

QString ratioText(float value)
{
    // Round the Single's exact value to hundredths, halves away from zero.
    const double exact = double(value);
    // Working on the absolute value and adding 0.5 before the floor rounds halves away from zero.
    // Example: 3.125f is exact, 312.5 + 0.5 floors to 313, giving "3.13".
    const double hundredths = std::floor(std::fabs(exact) * 100.0 + 0.5);
    const qint64 whole = qint64(hundredths) / 100;
    const qint64 cents = qint64(hundredths) % 100;
    // The cents are padded to two digits, so 12.5f becomes 1250 hundredths and "12.50".
    QString text = QString::number(whole) + QLatin1Char('.')
        + QString::number(cents).rightJustified(2, QLatin1Char('0'));
    // A negative value that rounds to zero gets no sign: -0.004f gives 0 hundredths and "0.00".
    if (exact < 0 && hundredths != 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

namespace {

// The power that the ratios use: the boost where there is one, else the power.
qint16 ratioPower(const clsAircraftData &record)
{
    return record.PowerBoost != 0 ? record.PowerBoost : record.Power;
}

// Power times engines. The catalogue's largest total is 10000; a wider type
// keeps any other record from overflowing.
float totalPower(const clsAircraftData &record)
{
    // The product is formed in qint32 before it becomes a float. Example: Power 1000, no boost, 2
    // engines gives 2000.
    return float(qint32(ratioPower(record)) * qint32(record.EngineCount));
}

} // namespace

float powerToWingArea(const clsAircraftData &record)
{
    // A missing wing area or power yields 0 rather than a division. Example: a total power of 2000
    // over 40 sq m gives 50.
    if (record.WingArea == 0 || ratioPower(record) == 0)
        return 0;
    return totalPower(record) / record.WingArea;
}

float weightToWingArea(const clsAircraftData &record)
{
    if (record.WeightTakeOff == 0 || record.WingArea == 0)
        return 0;
    return record.WeightTakeOff / record.WingArea;
}

QString powerToWeightText(const clsAircraftData &record)
{
    if (record.WeightTakeOff == 0 || ratioPower(record) == 0)
        return QString();
    return ratioText(totalPower(record) / record.WeightTakeOff);
}

bool isKgThrust(const clsAircraftData &record)
{
    return record.PowerCaption == QLatin1String("Kg Thrust");
}

QString ExtractDigits(const QString &text)
{
    QString digits;
    // The loop stops before the last character, so that character is never examined; "3,300 m"
    // gives "3300".
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return digits;
}

double readNumber(const QString &text)
{
    // Blanks are dropped first, wherever they stand.
    QByteArray s;
    s.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r')
            || c == QLatin1Char('\n'))
            continue;
        // A non-ASCII character becomes a byte that is no digit, sign, point or exponent letter,
        // so reading stops there.
        s.append(c.unicode() < 128 ? char(c.unicode()) : '\x7f');
    }
    qsizetype i = 0;
    const auto isDigit = [&](qsizetype at) { return at < s.size() && s[at] >= '0' && s[at] <= '9'; };
    QByteArray number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        number.append(s[i++]);
    bool anyDigit = false;
    while (isDigit(i)) {
        number.append(s[i++]);
        anyDigit = true;
    }
    if (i < s.size() && s[i] == '.') {
        number.append(s[i++]);
        while (isDigit(i)) {
            number.append(s[i++]);
            anyDigit = true;
        }
    }
    // A lone sign or point, or text that starts with a letter, reads as 0.
    if (!anyDigit)
        return 0;
    // 'd' and 'D' are accepted as exponent markers and rewritten as 'e'. The exponent is kept only
    // when digits follow, so "3e" reads as 3 and " 1 2.5d3x" reads as 12500.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        qsizetype j = i + 1;
        QByteArray exponent("e");
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent.append(s[j++]);
        if (isDigit(j)) {
            while (isDigit(j))
                exponent.append(s[j++]);
            number.append(exponent);
        }
    }
    // A point whatever the user's locale; a figure out of a double's range reads as 0.
    const char *first = number.constData();
    // std::from_chars does not accept a leading '+', so it is stepped over here.
    if (*first == '+')
        ++first;
    double value = 0;
    const auto read = std::from_chars(first, number.constData() + number.size(), value);
    // An out-of-range figure makes from_chars report an error, so it reads as 0, the same as an
    // infinite result.
    return read.ec == std::errc() && std::isfinite(value) ? value : 0;
}

PicturePlace pictureOf(int recordIndex)
{
    // Record 152 is position 153 of list 0, and record 153 is position 1 of list 1.
    if (recordIndex < 153)
        return {0, recordIndex + 1};
    return {1, recordIndex - 152};
}

Mark decideRow(double left, double right, bool smallerIsBetter, const QString &leftPowerCaption,
               const QString &rightPowerCaption, bool powerRow)
{
    // Zero means a missing figure, so a missing figure on either side, or a tie, leaves the row
    // unmarked.
    if (left == 0 || right == 0 || left == right)
        return Mark::None;
    // On the power row a Kg Thrust record beats an HP record before the numbers are compared; any
    // other caption pair falls through to the comparison.
    if (powerRow) {
        const QLatin1String kg("Kg Thrust");
        const QLatin1String hp("HP");
        if (leftPowerCaption == kg && rightPowerCaption == hp)
            return Mark::Left;
        if (leftPowerCaption == hp && rightPowerCaption == kg)
            return Mark::Right;
    }
    // Example: with higher better, left 600 and right 550 gives Left.
    if (smallerIsBetter)
        return left < right ? Mark::Left : Mark::Right;
    return right < left ? Mark::Left : Mark::Right;
}

Mark decideClimb(double leftTime, double rightTime, const QString &leftAltitudeCaption,
                 const QString &rightAltitudeCaption)
{
    if (leftTime == 0 || rightTime == 0)
        return Mark::None;
    // The altitudes come from the captions: "5,000 m" reads as 5000.
    const float leftAltitude = float(readNumber(ExtractDigits(leftAltitudeCaption)));
    const float rightAltitude = float(readNumber(ExtractDigits(rightAltitudeCaption)));
    if (leftTime == rightTime && leftAltitude == rightAltitude)
        return Mark::None;
    // Without a usable altitude the times cannot be brought to one height.
    if (leftAltitude <= 0 || rightAltitude <= 0)
        return Mark::None;
    // Example: left takes 5 minutes to 5000 m and right 6 minutes to 6000 m. The factor 1.2 scales
    // the left time to 6, which is not less than 6, so the higher altitude, Right, wins.
    if (leftAltitude < rightAltitude) {
        const float factor = rightAltitude / leftAltitude;
        const float scaledLeft = float(leftTime * double(factor));
        return float(rightTime) > scaledLeft ? Mark::Left : Mark::Right;
    }
    const float factor = leftAltitude / rightAltitude;
    const float scaledRight = float(rightTime * double(factor));
    return float(leftTime) > scaledRight ? Mark::Right : Mark::Left;
}
