/*
 * Table-driven Qt tests for the number formatting, text parsing, picture lookup, command-line
 * lookup and comparison rules declared in app/rules.h. Each test slot has a matching _data slot
 * whose rows QFETCH reads back, and each row calls one free function, or a ratio helper on a
 * clsAircraftData, and compares the result. The tests share no state; numbersIgnoreTheLocale
 * switches the C library's LC_NUMERIC and puts it back on exit.
 */
#include "app/rules.h"

#include <QScopeGuard>
#include <QtTest/QtTest>

#include <clocale>

class TestRules : public QObject
{
    Q_OBJECT

private slots:
    void singleText_data();
    void singleText();
    void ratioText_data();
    void ratioText();
    void ratios_data();
    void ratios();
    void readNumber_data();
    void readNumber();
    void numbersIgnoreTheLocale();
    void extractDigits_data();
    void extractDigits();
    void pictureOf_data();
    void pictureOf();
    void commandLine_data();
    void commandLine();
    void decideRow_data();
    void decideRow();
    void decideClimb_data();
    void decideClimb();
};

void TestRules::singleText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("blankForZero");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole number") << 9507.0f << false << "9507";
    QTest::newRow("one decimal") << 43.2f << false << "43.2";
    QTest::newRow("two decimals") << 14.42f << false << "14.42";
    // figureText keeps seven significant digits, so 74.07407 fits whole while 220.06944 loses its
    // last digit and prints as 220.0694.
    QTest::newRow("seven digits") << 74.07407f << false << "74.07407";
    QTest::newRow("rounded to seven digits") << 220.06944f << false << "220.0694";
    QTest::newRow("zero always") << 0.0f << false << "0";
    // Only a zero is blanked; nonzero values still print, and large ones carry no thousands
    // separator.
    QTest::newRow("zero blank") << 0.0f << true << "";
    QTest::newRow("no grouping") << 61240.0f << true << "61240";
    // A value with more digits before the point than fit in seven switches to exponent form with a
    // two-digit exponent.
    QTest::newRow("exponent form") << 1.0e8f << false << "1E+08";
}

void TestRules::singleText()
{
    QFETCH(float, value);
    QFETCH(bool, blankForZero);
    QFETCH(QString, text);
    QCOMPARE(figureText(value, blankForZero), text);
}

void TestRules::ratioText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    // 203.125 is exact in a float, so the half really is a half and rounds up to 203.13.
    QTest::newRow("rounds up at a half") << 203.125f << "203.13";
    QTest::newRow("keeps two decimals") << 0.3365941f << "0.34";
    QTest::newRow("leading zero") << 0.004f << "0.00";
    QTest::newRow("zero") << 0.0f << "0.00";
    QTest::newRow("no grouping") << 1234.5f << "1234.50";
    QTest::newRow("rounds down") << 62.0089f << "62.01";
}

void TestRules::ratioText()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(::ratioText(value), text);
}

void TestRules::ratios_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("boost");
    QTest::addColumn<int>("engines");
    QTest::addColumn<float>("weight");
    QTest::addColumn<float>("area");
    QTest::addColumn<QString>("powerToWeight");
    QTest::addColumn<QString>("powerToArea");
    QTest::addColumn<QString>("weightToArea");
    // Power is multiplied by the engine count: 1600 x 2 = 3200, 3200 / 9507 = 0.3366 → "0.34",
    // 3200 / 43.2 = 74.07, and 9507 / 43.2 = 220.07.
    QTest::newRow("twin engine") << 1600 << 0 << 2 << 9507.0f << 43.2f << "0.34" << "74.07" << "220.07";
    // A nonzero boost replaces the power: 2500 x 4 = 10000, 10000 / 161.27 = 62.01 and 10000 /
    // 61240 = 0.16.
    QTest::newRow("boost used") << 2200 << 2500 << 4 << 61240.0f << 161.27f << "0.16" << "62.01" << "379.74";
    // With no engines the power-to-weight text is empty, while power to area still prints as 0.00.
    QTest::newRow("glider") << 0 << 0 << 0 << 1891.0f << 30.0f << "" << "0.00" << "63.03";
    QTest::newRow("jet") << 900 << 0 << 1 << 2991.0f << 14.85f << "0.30" << "60.61" << "201.41";
    // 9000 x 6 = 54000 does not fit a qint16, so the product must be taken in a wider type to give
    // 54000 / 100 = 540.00.
    QTest::newRow("wider than 16 bits") << 9000 << 0 << 6 << 100000.0f << 100.0f << "0.54" << "540.00" << "1000.00";
    // A zero weight leaves power-to-weight empty, with no division by zero.
    QTest::newRow("no weight") << 1000 << 0 << 1 << 0.0f << 10.0f << "" << "100.00" << "0.00";
}

void TestRules::ratios()
{
    QFETCH(int, power);
    QFETCH(int, boost);
    QFETCH(int, engines);
    QFETCH(float, weight);
    QFETCH(float, area);
    QFETCH(QString, powerToWeight);
    QFETCH(QString, powerToArea);
    QFETCH(QString, weightToArea);
    // Only the five fields the ratios read are set; the casts narrow the table's ints to the
    // record's field types.
    clsAircraftData r;
    r.Power = qint16(power);
    r.PowerBoost = qint16(boost);
    r.EngineCount = quint8(engines);
    r.WeightTakeOff = weight;
    r.WingArea = area;
    QCOMPARE(powerToWeightText(r), powerToWeight);
    QCOMPARE(::ratioText(powerToWingArea(r)), powerToArea);
    QCOMPARE(::ratioText(weightToWingArea(r)), weightToArea);
}

void TestRules::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("integer") << "1600" << 1600.0;
    QTest::newRow("decimal") << "27.1" << 27.1;
    // Blanks anywhere are skipped, so " 1 2.5 " reads as 12.5. Reading stops at the first
    // character that cannot continue the number, as the letter and comma rows show.
    QTest::newRow("blanks ignored") << " 1 2.5 " << 12.5;
    QTest::newRow("stops at a letter") << "3.6 min" << 3.6;
    QTest::newRow("not a number") << "n/a" << 0.0;
    QTest::newRow("comma stops") << "3,300" << 3.0;
    QTest::newRow("sign") << "-4" << -4.0;
    QTest::newRow("bare point") << "." << 0.0;
    QTest::newRow("plus sign") << "+2.5" << 2.5;
    QTest::newRow("exponent") << "1.5E3" << 1500.0;
    // D is taken as an exponent mark like E, so "2D2" is 2 x 10² = 200.
    QTest::newRow("exponent D") << "2D2 m" << 200.0;
    // A number too large for a double yields 0 rather than infinity.
    QTest::newRow("beyond a double") << "1E999" << 0.0;
}

void TestRules::readNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(::readNumber(text), value);
}

// QApplication hands the user's locale to the C library; the boxes still
// write and read a point. Without a decimal-comma locale there is nothing to
// show, which fails rather than passes unchecked: ./tools/install-deps.sh
// generates one.
void TestRules::numbersIgnoreTheLocale()
{
    // The name is copied into a QByteArray because the pointer setlocale returns may be
    // overwritten by the next setlocale call.
    const QByteArray before = std::setlocale(LC_NUMERIC, nullptr);
    // The guard restores the locale even when a QVERIFY below returns early.
    const auto restore = qScopeGuard([&] { std::setlocale(LC_NUMERIC, before.constData()); });
    bool comma = false;
    for (const char *name : {"de_DE.UTF-8", "fr_FR.UTF-8", "nl_NL.UTF-8", "ru_RU.UTF-8"}) {
        // setlocale returns null for a locale that is not installed; a ',' decimal point confirms
        // the switch took effect.
        if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',') {
            comma = true;
            break;
        }
    }
    QVERIFY2(comma, "no locale with a decimal comma is installed: run ./tools/install-deps.sh as root, "
                    "which generates de_DE.UTF-8");
    // With a decimal comma active, both writing and reading must still use a point.
    QCOMPARE(figureText(43.2f, false), QStringLiteral("43.2"));
    QCOMPARE(::readNumber(QStringLiteral("27.1")), 27.1);
}

void TestRules::extractDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits");
    QTest::newRow("thousands comma") << "3,300 m" << "3300";
    QTest::newRow("hundreds") << "700 m" << "700";
    QTest::newRow("no blank before unit") << "10,000m" << "10000";
    // The last character is never examined, so a string ending in a digit loses that digit: "3005"
    // gives "300".
    QTest::newRow("last character never read") << "3005" << "300";
    QTest::newRow("empty") << "" << "";
}

void TestRules::extractDigits()
{
    QFETCH(QString, text);
    QFETCH(QString, digits);
    QCOMPARE(ExtractDigits(text), digits);
}

void TestRules::pictureOf_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("position");
    // Records 0 to 152 fall in list 0 at positions 1 to 153; from record 153 on, list 1 counts
    // from 1 again, so record 289 is 289 - 153 + 1 = 137.
    QTest::newRow("first") << 0 << 0 << 1;
    QTest::newRow("last of first list") << 152 << 0 << 153;
    QTest::newRow("first of second list") << 153 << 1 << 1;
    QTest::newRow("last") << 289 << 1 << 137;
}

void TestRules::pictureOf()
{
    QFETCH(int, record);
    QFETCH(int, list);
    QFETCH(int, position);
    const PicturePlace place = ::pictureOf(record);
    QCOMPARE(place.list, list);
    QCOMPARE(place.position, position);
}

void TestRules::commandLine_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("record");
    // Empty, unknown, quoted, lower-case or space-padded arguments all give record 0. Since
    // "A_20C" is record 0 itself, a miss cannot be told from it.
    QTest::newRow("none") << "" << 0;
    QTest::newRow("first code") << "A_20C" << 0;
    QTest::newRow("mosquito") << "MOSQUITO6" << 197;
    QTest::newRow("small letters") << "mosquito6" << 0;
    QTest::newRow("second argument") << "MOSQUITO6 X" << 0;
    QTest::newRow("quoted") << "\"MOSQUITO6\"" << 0;
    QTest::newRow("trailing blank") << "MOSQUITO6 " << 0;
    // Several codes can lead to the same record, as record 40 and record 54 show.
    QTest::newRow("one of two codes") << "BF_109K4C3" << 40;
    QTest::newRow("other of two codes") << "BF_109K4" << 40;
    QTest::newRow("three codes") << "IL_4_DB3T" << 54;
    // Matching is case-sensitive against the code as stored, so the all-capitals form misses.
    QTest::newRow("mixed case code") << "BF_109G6Late" << 36;
    QTest::newRow("mixed case in capitals") << "BF_109G6LATE" << 0;
    QTest::newRow("last code") << "YAK_15" << 289;
    QTest::newRow("spitfire") << "SPITFIRE9E" << 259;
}

void TestRules::commandLine()
{
    QFETCH(QString, argument);
    QFETCH(int, record);
    QCOMPARE(recordForArgument(argument), record);
}

void TestRules::decideRow_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<QString>("leftCaption");
    QTest::addColumn<QString>("rightCaption");
    QTest::addColumn<int>("mark");
    // The Mark values are stored as ints because the table columns are ints.
    const int none = int(Mark::None), left = int(Mark::Left), right = int(Mark::Right);
    QTest::newRow("larger wins") << 600.0 << 500.0 << false << "HP" << "HP" << left;
    QTest::newRow("larger wins right") << 500.0 << 600.0 << false << "HP" << "HP" << right;
    // A zero on either side, or equal values, leaves the row undecided.
    QTest::newRow("zero undecided") << 0.0 << 500.0 << false << "HP" << "HP" << none;
    QTest::newRow("equal undecided") << 500.0 << 500.0 << false << "HP" << "HP" << none;
    QTest::newRow("smaller wins") << 27.1 << 19.8 << true << "" << "" << right;
    // A thrust caption wins against an HP caption whatever the numbers: 900 Kg Thrust beats 1600
    // HP.
    QTest::newRow("thrust beats power") << 900.0 << 1600.0 << false << "Kg Thrust" << "HP" << left;
    QTest::newRow("power loses to thrust") << 1600.0 << 900.0 << false << "HP" << "Kg Thrust" << right;
    QTest::newRow("two jets") << 900.0 << 800.0 << false << "Kg Thrust" << "Kg Thrust" << left;
}

void TestRules::decideRow()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(bool, smaller);
    QFETCH(QString, leftCaption);
    QFETCH(QString, rightCaption);
    QFETCH(int, mark);
    // A row counts as a power row only when it has captions, so the plain smaller-wins row is not
    // one.
    const bool powerRow = !leftCaption.isEmpty();
    QCOMPARE(int(::decideRow(left, right, smaller, leftCaption, rightCaption, powerRow)), mark);
}

void TestRules::decideClimb_data()
{
    QTest::addColumn<double>("leftTime");
    QTest::addColumn<double>("rightTime");
    QTest::addColumn<QString>("leftAltitude");
    QTest::addColumn<QString>("rightAltitude");
    QTest::addColumn<int>("mark");
    const int none = int(Mark::None), left = int(Mark::Left), right = int(Mark::Right);
    // Altitudes are read from their text ("3,300 m" → 3300); the left side climbs higher in less
    // time and wins.
    QTest::newRow("lower altitude stretched") << 3.6 << 3.7 << "3,300 m" << "3,200 m" << left;
    // 3000 m in 3 min and 6000 m in 6 min are both 1000 m/min; the tie goes to the side that
    // reached the greater altitude.
    QTest::newRow("tie goes to higher right") << 3.0 << 6.0 << "3,000 m" << "6,000 m" << right;
    QTest::newRow("tie goes to higher left") << 6.0 << 3.0 << "6,000 m" << "3,000 m" << left;
    QTest::newRow("same time and altitude") << 5.0 << 5.0 << "5,000 m" << "5,000 m" << none;
    QTest::newRow("same altitude faster right") << 5.3 << 5.0 << "5,000 m" << "5,000 m" << right;
    // A zero time, or an altitude whose text reads as zero, leaves the climb undecided.
    QTest::newRow("no time") << 0.0 << 5.0 << "" << "5,000 m" << none;
    QTest::newRow("altitude reads zero") << 4.0 << 5.0 << "" << "5,000 m" << none;
}

void TestRules::decideClimb()
{
    QFETCH(double, leftTime);
    QFETCH(double, rightTime);
    QFETCH(QString, leftAltitude);
    QFETCH(QString, rightAltitude);
    QFETCH(int, mark);
    QCOMPARE(int(::decideClimb(leftTime, rightTime, leftAltitude, rightAltitude)), mark);
}

// No application object is created; the rules under test need none.
QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
