// Draws one picture per catalogue record, from the record itself, into a
// folder of aircraft_000.png .. aircraft_289.png. The build runs it on every
// change of the catalogue and embeds the result, so a picture never tells
// something its record does not.
//
//   drawpictures <folder>
//
// Each picture is a top view at one scale common to every aircraft (so that
// two pictures side by side compare in size): wings from the span and the
// wing area, fuselage from the length, engines placed by their count, jets
// without propellers, gliders without engines, the role, country and year
// above, the name and a scale bar in metres below.

#include "app/clsaircraftdata.h"
#include "app/frmmain.h"
#include "app/rules.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTextStream>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The picture is 215 px wide, so at the common scale it holds 215 / 3.8 ≈ 56.6 m of span. The
// aircraft's centre line is always placed at the middle, x = 107.5.
constexpr int kWidth = 215;
// Short enough that the feature icons the window lays under the picture
// never cover it.
constexpr int kHeight = 170;
// Pixels per metre, for every aircraft: the widest span of the catalogue
// (55 m) still fits across the picture with a small margin.
constexpr qreal kScale = 3.8;

// Bands of the picture, top to bottom.
constexpr qreal kBandHeight = 14;
// The aircraft band runs from y 15 to 139, which is 124 px or about 32.6 m of length. It starts
// just under the 14 px header and the one-pixel dark line drawn at y 14. The role and engine text
// is drawn inside this band, which is why that text needs a halo.
constexpr qreal kPlaneTop = 15;
constexpr qreal kPlaneBottom = 139;

// The three colours used for one country. countryStyle picks them and pictureOfRecord hands them
// to drawAirframe and to the header.
struct CountryStyle
{
    QColor accent;   // header band and wing marks
    QColor text;     // text on the band
    QColor airframe; // the silhouette's paint
};

// The match is made on the trimmed, lower-cased name, so " Great Britain" matches too. An empty
// name, or any country not listed, gets the last, grey style.
CountryStyle countryStyle(const QString &country)
{
    const QString c = country.trimmed().toLower();
    if (c == QLatin1String("russia"))
        return {QColor(178, 34, 40), Qt::white, QColor(92, 116, 74)};
    if (c == QLatin1String("germany"))
        return {QColor(70, 76, 86), Qt::white, QColor(110, 122, 138)};
    if (c == QLatin1String("united states"))
        return {QColor(30, 62, 132), Qt::white, QColor(84, 104, 138)};
    if (c == QLatin1String("great britain"))
        return {QColor(38, 52, 104), Qt::white, QColor(108, 104, 74)};
    if (c == QLatin1String("japan"))
        return {QColor(196, 28, 52), Qt::white, QColor(146, 144, 122)};
    if (c == QLatin1String("italy"))
        return {QColor(26, 122, 64), Qt::white, QColor(172, 150, 98)};
    if (c == QLatin1String("france"))
        return {QColor(36, 74, 160), Qt::white, QColor(112, 122, 126)};
    if (c == QLatin1String("romania"))
        return {QColor(220, 176, 24), QColor(40, 30, 0), QColor(124, 114, 80)};
    if (c == QLatin1String("poland"))
        return {QColor(208, 34, 64), Qt::white, QColor(100, 108, 80)};
    return {QColor(100, 108, 120), Qt::white, QColor(120, 124, 132)};
}

// The pixel size is rounded to a whole pixel, so 9.5 is drawn at 10 and 8.5 at 9. Any
// QFontMetricsF built from the returned font measures that rounded size.
QFont pictureFont(qreal pixelSize, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The images are created without being cleared, so this fill must come first: it sets every pixel
// of the picture.
void drawSky(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(188, 216, 242));
    sky.setColorAt(0.75, QColor(232, 242, 250));
    sky.setColorAt(1, QColor(244, 248, 252));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), sky);
}

// A faint 5 m grid behind the aircraft, the same for every picture.
void drawGrid(QPainter &p)
{
    // The lines are 19 px apart (5 m × 3.8). They are laid out so that one vertical line falls on
    // the aircraft's centre line and one horizontal line on the band's middle. For x: 107.5 −
    // floor(107.5 / 19) × 19 = 12.5, then 31.5, and so on up to 202.5. For y: 77 − 3 × 19 = 20,
    // then 39, and so on up to 134.
    p.save();
    p.setPen(QPen(QColor(70, 110, 160, 28), 1));
    const qreal step = 5 * kScale;
    const qreal cx = kWidth / 2.0;
    const qreal cy = (kPlaneTop + kPlaneBottom) / 2;
    for (qreal x = cx - std::floor(cx / step) * step; x < kWidth; x += step)
        p.drawLine(QPointF(x, kPlaneTop), QPointF(x, kPlaneBottom));
    for (qreal y = cy - std::floor((cy - kPlaneTop) / step) * step; y <= kPlaneBottom; y += step)
        p.drawLine(QPointF(0, y), QPointF(kWidth, y));
    p.restore();
}

// Text too wide for the box is cut with a trailing ellipsis, and it is always centred vertically;
// the caller gives only the horizontal alignment. An empty string draws nothing.
void drawText(QPainter &p, const QRectF &box, const QString &text, const QFont &font, const QColor &colour,
              Qt::Alignment align)
{
    p.setFont(font);
    p.setPen(colour);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
    p.drawText(box, int(align | Qt::AlignVCenter), shown);
}

// Text over the sky, kept legible over the aircraft by a pale halo.
void drawHaloText(QPainter &p, const QRectF &box, const QString &text, const QFont &font, const QColor &colour,
                  Qt::Alignment align)
{
    // Each call draws five times: four translucent pale copies offset by one pixel left, right, up
    // and down, then the real text on top of them.
    const QColor halo(236, 244, 252, 170);
    for (const QPointF &d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
        drawText(p, box.translated(d), text, font, halo, align);
    drawText(p, box, text, font, colour, align);
}

// The whole name on one line: shrunk a little if it must, cut short only
// when even the smaller type is too wide.
void drawName(QPainter &p, const QRectF &box, const QString &name)
{
    // The size steps down by halves, from 11 to 8.5. Because pictureFont rounds, 10.5 measures the
    // same as 11, and 9.5 the same as 10. When the name is still too wide at 8.5 (drawn at 9 px),
    // drawText elides it.
    qreal size = 11;
    while (size > 8.5 && QFontMetricsF(pictureFont(size, true)).horizontalAdvance(name) > box.width())
        size -= 0.5;
    drawText(p, box, name, pictureFont(size, true), QColor(24, 30, 40), Qt::AlignHCenter);
}

// Here half is 19 px, so the two blocks cover 38 px. With the origin at (6, 159.5) the bar spans x
// 6 to 44, and the label box starts at x 47, 5 px above the bar.
void drawScaleBar(QPainter &p, const QPointF &origin)
{
    // 0, 5 and 10 m, in alternating dark and light halves.
    const qreal half = 5 * kScale;
    const QRectF first(origin.x(), origin.y(), half, 3.5);
    const QRectF second(origin.x() + half, origin.y(), half, 3.5);
    p.setPen(QPen(QColor(40, 46, 56), 0.8));
    p.setBrush(QColor(40, 46, 56));
    p.drawRect(first);
    p.setBrush(Qt::white);
    p.drawRect(second);
    const QFont font = pictureFont(9);
    p.setFont(font);
    p.setPen(QColor(40, 46, 56));
    p.drawText(QRectF(origin.x() + 2 * half + 3, origin.y() - 5, 40, 14), int(Qt::AlignLeft | Qt::AlignVCenter),
               QStringLiteral("10 m"));
}

// Values of 10 and above get one decimal, smaller ones two: 11.2 gives "11.2 m" and 9.5 gives
// "9.50 m".
QString metres(float value)
{
    return QString::number(double(value), 'f', value >= 10 ? 1 : 2) + QStringLiteral(" m");
}

// ---------------------------------------------------------------------------
// The aircraft, in metres: x across (0 on the centre line), y from the nose
// (0) towards the tail.

struct Airframe
{
    // These defaults are only starting values; airframeOf overwrites every field from the record
    // or from its own fallbacks.
    qreal length = 9;
    qreal span = 10;
    qreal meanChord = 1.6;
    int engines = 1;
    bool jet = false;
    bool rocket = false;
    bool pulseJet = false;
    bool glider = false;
    bool biplane = false;
    bool tailless = false;
    bool floatplane = false;
    bool flyingBoat = false;
    bool glazedNose = false;

    // Derived shape.
    qreal fuselageHalfWidth = 0.5;
    // The four derived fields are in metres along y from the nose, measured at the root (x = 0)
    // and at the tip (x = halfSpan).
    qreal rootLE = 3;
    qreal rootChord = 2;
    qreal tipChord = 1;
    qreal tipLE = 3.3;

    // span is never zero after airframeOf (it falls back to 10 m), so the divisions in the two
    // helpers below are defined.
    qreal halfSpan() const { return span / 2; }
    // Linear from the root at x = 0 to the tip at x = halfSpan. Callers pass x ≥ 0 and use the
    // same value for the mirrored side.
    qreal leadingEdgeAt(qreal x) const { return rootLE + (tipLE - rootLE) * (x / halfSpan()); }
    qreal chordAt(qreal x) const { return rootChord + (tipChord - rootChord) * (x / halfSpan()); }
};

Airframe airframeOf(const clsAircraftData &r)
{
    Airframe a;
    const QString role = r.TypeDesignation.toLower();
    // A zero or negative length falls back to 9 m, and a zero or negative span to 10 m. The footer
    // prints no measures in that case, so the default numbers are never shown.
    a.length = r.Length > 0 ? r.Length : 9.0;
    a.span = r.Wingspan > 0 ? r.Wingspan : 10.0;
    // When the area is missing, an aspect ratio of 6 is assumed: a 10 m span gives 16.7 m².
    const qreal area = r.WingArea > 0 ? r.WingArea : a.span * a.span / 6.0;
    a.engines = r.EngineCount;
    // The aircraft is a glider exactly when the record has zero engines. A jet is never a glider;
    // beyond that, isKgThrust on the record decides.
    a.glider = r.EngineCount == 0;
    a.jet = !a.glider && isKgThrust(r);
    // Role flags are found by lower-case substring, so one role can set several flags. "Dive
    // bomber" contains "bomb", for instance. A flying bomb is a jet, so it is kept out of
    // glazedNose by the !a.jet test.
    a.rocket = a.jet && (role.contains(QLatin1String("rocket")) || role.contains(QLatin1String("missile")));
    a.pulseJet = a.jet && role.contains(QLatin1String("flying bomb"));
    a.biplane = role.contains(QLatin1String("biplane"));
    a.floatplane = role.contains(QLatin1String("float")) || role.contains(QLatin1String("seaplane"));
    a.flyingBoat = role.contains(QLatin1String("flying boat"));
    a.glazedNose = !a.jet && a.engines >= 2 && !role.startsWith(QLatin1String("heavy fighter"))
                   && (role.contains(QLatin1String("bomb")) || role.contains(QLatin1String("recon"))
                       || role.contains(QLatin1String("patrol")) || role.contains(QLatin1String("attack")));

    // A biplane's area is that of both wings.
    a.meanChord = area / a.span / (a.biplane ? 2.0 : 1.0);
    // The unclamped chord decides this. Example: 12 m span, 50 m² of wing, 7 m long gives a chord
    // of 4.17 m, which is more than 2.1 m (30% of 7), so the aircraft is tailless.
    a.tailless = !a.biplane && a.meanChord > 0.30 * a.length;
    // After the test, the chord is held between 5% of the span and 80% of the length.
    a.meanChord = std::clamp(a.meanChord, 0.05 * a.span, 0.8 * a.length);

    // The full width is 11% of the length, held to 0.7–3.2 m, then halved. Tailless designs get
    // 12%, held to 0.6–1.2 m.
    a.fuselageHalfWidth = std::clamp(0.11 * a.length, 0.7, 3.2) / 2;
    if (a.tailless)
        a.fuselageHalfWidth = std::clamp(0.12 * a.length, 0.6, 1.2) / 2;

    // taper is the ratio of tip chord to root chord. With root = 2 × mean / (1 + taper), the mean
    // of root and tip equals meanChord, so the trapezoid keeps the record's area. For mean 1.6 and
    // taper 0.5: root 2.133, tip 1.067.
    const qreal taper = a.tailless ? 0.25 : (a.jet ? 0.45 : (a.glider ? 0.4 : 0.5));
    a.rootChord = a.meanChord * 2 / (1 + taper);
    a.tipChord = a.rootChord * taper;

    // A tailless wing is set back until its root trailing edge reaches 97% of the length, but its
    // leading edge is never ahead of 8%.
    qreal rootLE;
    if (a.tailless)
        rootLE = std::max(0.08 * a.length, 0.97 * a.length - a.rootChord);
    else if (a.jet)
        rootLE = 0.36 * a.length;
    else if (a.engines >= 2 || a.glider)
        rootLE = 0.30 * a.length;
    else
        rootLE = 0.27 * a.length;
    // Other wings must end by 80% of the length, leaving room for the tailplane, which ends at
    // 98.5%. The leading edge is never moved ahead of 10%.
    if (!a.tailless && rootLE + a.rootChord > 0.80 * a.length)
        rootLE = std::max(0.10 * a.length, 0.80 * a.length - a.rootChord);
    a.rootLE = rootLE;

    // Sweep of the quarter-chord line: jets and tailless designs are swept.
    const qreal sweepDegrees = a.tailless ? 30 : (a.jet ? 14 : 2);
    // The root's quarter-chord point is at rootLE + 0.25 × rootChord. Choosing tipLE this way puts
    // the tip's quarter-chord point halfSpan × tan(sweep) behind it.
    a.tipLE = a.rootLE + 0.25 * (a.rootChord - a.tipChord) + a.halfSpan() * std::tan(qDegreesToRadians(sweepDegrees));
    return a;
}

// Returns the outline together with its mirror image about x = 0, added as a second subpath rather
// than joined into one outline.
QPainterPath mirrored(const QPainterPath &right)
{
    QPainterPath both = right;
    both.addPath(QTransform::fromScale(-1, 1).map(right));
    return both;
}

// Only the right half is traced, from the root leading edge out to the tip and back to the root
// trailing edge. It is then mirrored into one outline, so no seam is drawn along the centre line.
// shiftY moves the whole wing aft; the biplane's lower wing uses it.
QPainterPath wingPath(const Airframe &a, qreal shiftY = 0)
{
    const qreal b = a.halfSpan();
    const qreal tipTE = a.tipLE + a.tipChord;
    QPainterPath path;
    path.moveTo(0, a.rootLE + shiftY);
    path.lineTo(b - 0.1 * a.tipChord, a.tipLE + shiftY);
    // Jets and tailless designs get a square tip, its front corner bevelled over 15% of the tip
    // chord. Other tips bulge out by 25% of the tip chord beyond the half span.
    if (a.jet || a.tailless) {
        path.lineTo(b, a.tipLE + 0.15 * a.tipChord + shiftY);
        path.lineTo(b, tipTE + shiftY);
    } else {
        // A rounded tip.
        path.cubicTo(b + 0.25 * a.tipChord, a.tipLE + shiftY, b + 0.25 * a.tipChord, tipTE + shiftY,
                     b - 0.1 * a.tipChord, tipTE + shiftY);
    }
    path.lineTo(0, a.rootLE + a.rootChord + shiftY);
    // Mirror the half outline into one closed shape.
    QPolygonF half = path.toFillPolygon();
    QPolygonF whole = half;
    for (int i = half.size() - 1; i >= 0; --i)
        whole << QPointF(-half.at(i).x(), half.at(i).y());
    QPainterPath result;
    result.addPolygon(whole);
    result.closeSubpath();
    return result;
}

// A worked case for 9 m length and 10 m span: half span = clamp(3.4, 2.25, 6.3) / 2 = 1.7 m. root
// = clamp(0.96, 0.81, 1.53) = 0.96 m. The trailing edge is at 8.865 m and the leading edge at
// 7.905 m.
QPainterPath tailplanePath(const Airframe &a)
{
    const qreal L = a.length;
    const qreal halfSpan = std::clamp(0.34 * a.span, 0.25 * L, 0.7 * L) / 2;
    const qreal root = std::clamp(0.6 * a.meanChord, 0.09 * L, 0.17 * L);
    const qreal tip = 0.55 * root;
    const qreal rootTE = 0.985 * L;
    const qreal rootLE = rootTE - root;
    const qreal tipLE = rootLE + 0.35 * root;
    QPolygonF right;
    right << QPointF(0, rootLE) << QPointF(halfSpan - 0.1 * tip, tipLE);
    // Jets get a square tip. Other aircraft get two extra points, which round off the trailing
    // corner.
    if (a.jet) {
        right << QPointF(halfSpan, tipLE + 0.1 * tip) << QPointF(halfSpan, tipLE + tip);
    } else {
        right << QPointF(halfSpan, tipLE + 0.25 * tip) << QPointF(halfSpan, tipLE + 0.8 * tip)
              << QPointF(halfSpan - 0.15 * tip, tipLE + tip);
    }
    right << QPointF(0, rootTE);
    QPolygonF whole = right;
    for (int i = right.size() - 1; i >= 0; --i)
        whole << QPointF(-right.at(i).x(), right.at(i).y());
    QPainterPath path;
    path.addPolygon(whole);
    path.closeSubpath();
    return path;
}

// Half-width of the fuselage along its length.
qreal fuselageHalfWidthAt(const Airframe &a, qreal t)
{
    // t is the fraction of the length, from 0 at the nose to 1. The nose is a quarter-ellipse over
    // the first noseEnd of the length, widening from start × h to h. One- and three-engine piston
    // aircraft have a blunt nose: 55% of the width from the start, over 8% of the length.
    // Non-rocket jets start at 20%.
    const qreal h = a.fuselageHalfWidth;
    const bool bluntNose = !a.jet && !a.glider && a.engines % 2 == 1 && a.engines < 5;
    const qreal noseEnd = bluntNose ? 0.08 : 0.16;
    const qreal start = bluntNose ? 0.55 : (a.jet && !a.rocket ? 0.2 : 0.0);
    if (t < noseEnd) {
        const qreal u = 1 - t / noseEnd;
        return h * (start + (1 - start) * std::sqrt(std::max(0.0, 1 - u * u)));
    }
    // The body is full width to mid-length. It then narrows as a 1.4 power curve down to 18% of
    // the width at the tail (50% when tailless). At t = 0.75: 1 − 0.82 × 0.5^1.4 ≈ 0.69 of h.
    if (t <= 0.5)
        return h;
    const qreal tailEnd = a.tailless ? 0.5 : 0.18;
    return h * (1 - (1 - tailEnd) * std::pow((t - 0.5) / 0.5, 1.4));
}

QPainterPath fuselagePath(const Airframe &a)
{
    // Tailless bodies end at 92% of the length. drawAirframe uses the same figure to place their
    // exhaust.
    const qreal L = a.length * (a.tailless ? 0.92 : 1.0);
    QPolygonF right;
    // The outline is sampled at 49 points, t = 0, 1/48, …, 1. The left side is built from tail to
    // nose, then the right side from nose to tail, and the path is closed across the tail.
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        right << QPointF(fuselageHalfWidthAt(a, t), t * L);
    }
    QPolygonF whole;
    for (int i = right.size() - 1; i >= 0; --i)
        whole << QPointF(-right.at(i).x(), right.at(i).y());
    whole << right;
    QPainterPath path;
    path.addPolygon(whole);
    path.closeSubpath();
    return path;
}

// A streamlined body from front to back, for nacelles, pods and floats.
QPainterPath podPath(qreal x, qreal front, qreal back, qreal halfWidth, qreal tailFraction)
{
    // The pod is widest from 35% of its length back. It narrows in straight lines to tailFraction
    // × halfWidth at back: 0.7 for jet pods and 0.3 for piston nacelles.
    QPainterPath path;
    const qreal len = back - front;
    path.moveTo(x, front);
    path.cubicTo(x + halfWidth, front, x + halfWidth, front + 0.15 * len, x + halfWidth, front + 0.35 * len);
    path.lineTo(x + halfWidth * tailFraction, back);
    path.lineTo(x - halfWidth * tailFraction, back);
    path.lineTo(x - halfWidth, front + 0.35 * len);
    path.cubicTo(x - halfWidth, front + 0.15 * len, x - halfWidth, front, x, front);
    path.closeSubpath();
    return path;
}

// Values are in metres, in the airframe's axes. Entries with onNose set carry zeros and get no
// pod, only a propeller at the nose.
struct Engine
{
    qreal x;
    qreal front;    // where the propeller or intake is
    qreal back;     // end of nacelle or pod
    qreal halfWidth;
    bool onNose;    // in the fuselage nose: no nacelle
};

// Odd counts add a centre engine. It sits in the fuselage for jets and for fewer than five
// engines; otherwise it is a nacelle on the centre section. Wing engines come in mirrored pairs,
// at most three pairs. Example: four engines on a 30 m span gives pairs at 0.27 × 15 = 4.05 m and
// 0.55 × 15 = 8.25 m.
std::vector<Engine> enginesOf(const Airframe &a)
{
    std::vector<Engine> engines;
    if (a.glider || a.engines <= 0)
        return engines;
    const qreal b = a.halfSpan();
    const int pairs = a.engines / 2;
    const bool centre = a.engines % 2 == 1;

    if (centre) {
        if (a.jet || a.engines < 5) {
            // The single engine, or the third, in the fuselage.
            engines.push_back({0, 0, 0, 0, true});
        } else {
            // A middle engine on the wing's centre section.
            const qreal le = a.leadingEdgeAt(0);
            engines.push_back({0, le - 0.5 * a.rootChord, le + 0.5 * a.rootChord,
                               std::clamp(0.05 * a.span, 0.6, 1.0), false});
        }
    }
    // Each row is the number of pairs; each column is one pair's position as a fraction of the
    // half span.
    static const qreal fractions[4][4] = {
        {0, 0, 0, 0}, {0.32, 0, 0, 0}, {0.27, 0.55, 0, 0}, {0.22, 0.42, 0.62, 0}};
    const qreal halfWidth = a.jet ? std::clamp(0.045 * a.span, 0.4, 0.55) : std::clamp(0.03 * a.span, 0.45, 0.95);
    for (int k = 0; k < std::min(pairs, 3); ++k) {
        qreal x = fractions[pairs > 3 ? 3 : pairs][k] * b;
        // The first pair is pushed out far enough that its pod clears the fuselage by 0.8 m.
        if (k == 0)
            x = std::max(x, a.fuselageHalfWidth + halfWidth + 0.8);
        // Never past the wing tip, however short the wing.
        x = std::min(x, 0.85 * b);
        const qreal le = a.leadingEdgeAt(x);
        const qreal chord = a.chordAt(x);
        qreal front;
        qreal back;
        if (a.jet) {
            // A jet pod is 33% of the length, held to 2.4–4.2 m. 45% of it lies ahead of the
            // leading edge.
            const qreal podLength = std::clamp(0.33 * a.length, 2.4, 4.2);
            front = le - 0.45 * podLength;
            back = front + podLength;
        } else {
            // A piston nacelle starts at least 0.9 m, or 55% of the chord, ahead of the leading
            // edge. It ends 90% of the chord behind it.
            front = le - std::max(0.9, 0.55 * chord);
            back = le + 0.9 * chord;
        }
        engines.push_back({x, front, back, halfWidth, false});
        engines.push_back({-x, front, back, halfWidth, false});
    }
    return engines;
}

// The propeller disc seen from above: a thin blur across the nacelle.
void drawPropeller(QPainter &p, qreal x, qreal y, qreal diameter)
{
    // Sizes here are in metres, because the painter is already scaled. The 0.36 m deep disc is
    // about 1.4 px, and the 0.12 m blade line is under half a pixel.
    const QRectF disc(x - diameter / 2, y - 0.18, diameter, 0.36);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 44, 50, 70));
    p.drawEllipse(disc);
    p.setPen(QPen(QColor(30, 32, 36, 200), 0.12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x - diameter / 2 + 0.1, y), QPointF(x + diameter / 2 - 0.1, y));
}

void drawSpinner(QPainter &p, qreal x, qreal y, qreal radius)
{
    p.setPen(QPen(QColor(20, 22, 26), 0.06));
    p.setBrush(QColor(210, 212, 216));
    // The spinner is drawn 30% longer along the body than it is wide.
    p.drawEllipse(QPointF(x, y), radius, radius * 1.3);
}

void drawExhaust(QPainter &p, qreal x, qreal y, qreal halfWidth, qreal length, bool rocket)
{
    // The plume runs aft from y for length metres. Its gradient fades to fully transparent at the
    // far end, and rockets get a different set of colours.
    QLinearGradient plume(QPointF(x, y), QPointF(x, y + length));
    if (rocket) {
        plume.setColorAt(0, QColor(255, 240, 170, 240));
        plume.setColorAt(0.3, QColor(255, 150, 40, 200));
        plume.setColorAt(1, QColor(255, 90, 20, 0));
    } else {
        plume.setColorAt(0, QColor(255, 200, 120, 200));
        plume.setColorAt(0.25, QColor(150, 150, 160, 120));
        plume.setColorAt(1, QColor(170, 175, 185, 0));
    }
    QPainterPath path;
    // A trapezoid that narrows to 35% of its starting width.
    path.moveTo(x - halfWidth, y);
    path.lineTo(x + halfWidth, y);
    path.lineTo(x + halfWidth * 0.35, y + length);
    path.lineTo(x - halfWidth * 0.35, y + length);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(plume);
    p.drawPath(path);
}

void drawGlass(QPainter &p, const QRectF &box)
{
    // The glass is an ellipse filling the box, shaded diagonally from the box's top-left to its
    // bottom-right.
    QLinearGradient glass(box.topLeft(), box.bottomRight());
    glass.setColorAt(0, QColor(226, 244, 255));
    glass.setColorAt(1, QColor(110, 160, 210));
    p.setPen(QPen(QColor(30, 50, 80), 0.06));
    p.setBrush(glass);
    p.drawEllipse(box);
}

// Draws the aircraft in metres with the painter already set up to scale.
void drawAirframe(QPainter &p, const Airframe &a, const CountryStyle &style, bool shadow)
{
    // Called twice per picture. With shadow set, only the merged silhouette is filled and the
    // function returns early. Otherwise the parts are drawn back to front: floats, wings, marks,
    // tailplane, pods, body, fin, pulse-jet tube, glazing and propellers.
    const std::vector<Engine> engines = enginesOf(a);
    const qreal L = a.length;
    const qreal b = a.halfSpan();

    QPainterPath solid;
    solid.setFillRule(Qt::WindingFill);
    QPainterPath wings = wingPath(a);
    QPainterPath lowerWing;
    // The lower wing sits 35% of the root chord further aft. For monoplanes it stays an empty
    // path, and adding it to solid changes nothing.
    if (a.biplane)
        lowerWing = wingPath(a, 0.35 * a.rootChord);
    solid.addPath(wings);
    solid.addPath(lowerWing);
    if (!a.tailless)
        solid.addPath(tailplanePath(a));
    solid.addPath(fuselagePath(a));
    for (const Engine &e : engines) {
        if (!e.onNose)
            solid.addPath(podPath(e.x, e.front, e.back, e.halfWidth, a.jet ? 0.7 : 0.3));
    }
    QPainterPath floats;
    if (a.floatplane) {
        // Twin-engine floatplanes get two main floats, at least 0.9 m out from the fuselage.
        // Single-engine ones get a centre float and tip floats at 82% of the half span. Flying
        // boats get only the tip floats, at 86%.
        if (a.engines >= 2) {
            const qreal x = std::max(0.09 * a.span, a.fuselageHalfWidth + 0.9);
            floats.addPath(podPath(x, -0.05 * L, 0.62 * L, 0.5, 0.4));
            floats.addPath(podPath(-x, -0.05 * L, 0.62 * L, 0.5, 0.4));
        } else {
            floats.addPath(podPath(0, -0.02 * L, 0.7 * L, 0.45, 0.4));
            const qreal tipLE = a.leadingEdgeAt(0.82 * b);
            floats.addPath(podPath(0.82 * b, tipLE - 0.5, tipLE + 1.5, 0.32, 0.3));
            floats.addPath(podPath(-0.82 * b, tipLE - 0.5, tipLE + 1.5, 0.32, 0.3));
        }
    } else if (a.flyingBoat) {
        const qreal tipLE = a.leadingEdgeAt(0.86 * b);
        floats.addPath(podPath(0.86 * b, tipLE - 0.6, tipLE + 1.6, 0.35, 0.3));
        floats.addPath(podPath(-0.86 * b, tipLE - 0.6, tipLE + 1.6, 0.35, 0.3));
    }

    if (shadow) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 40, 70, 38));
        // united merges every part into one outline. Without it, the translucent shadow would be
        // darker where the wing, body and pods overlap.
        p.drawPath(solid.united(floats));
        return;
    }

    const QColor paint = style.airframe;
    const QColor edge = paint.darker(210);
    // 0.35 / 3.8 ≈ 0.092 m at this scale.
    const qreal outline = 0.35 / kScale; // about a third of a pixel

    // Floats under everything.
    if (!floats.isEmpty()) {
        p.setPen(QPen(edge, outline));
        p.setBrush(paint.lighter(120));
        p.drawPath(floats);
    }

    // Wings, lighter towards the trailing edge.
    QLinearGradient wingShade(QPointF(0, a.rootLE), QPointF(0, a.tipLE + a.tipChord));
    wingShade.setColorAt(0, paint.lighter(112));
    wingShade.setColorAt(1, paint);
    p.setPen(QPen(edge, outline));
    // The lower wing is drawn first, so the upper wing covers it where they overlap.
    if (a.biplane) {
        p.setBrush(paint.darker(115));
        p.drawPath(lowerWing);
    }
    p.setBrush(wingShade);
    p.drawPath(wings);

    // Country marks on the wings.
    if (b > 1.5) {
        const qreal mx = 0.72 * b;
        const qreal my = a.leadingEdgeAt(mx) + 0.45 * a.chordAt(mx);
        const qreal mr = std::clamp(0.28 * a.chordAt(mx), 0.2, 1.1);
        for (qreal sx : {mx, -mx}) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(250, 250, 250));
            p.drawEllipse(QPointF(sx, my), mr, mr);
            p.setBrush(style.accent);
            p.drawEllipse(QPointF(sx, my), mr * 0.68, mr * 0.68);
        }
    }

    // Drawn after the wings and marks, so its root overlaps them, and before the pods and body,
    // which overlap it in turn.
    if (!a.tailless) {
        p.setPen(QPen(edge, outline));
        p.setBrush(paint);
        p.drawPath(tailplanePath(a));
    }

    // Engine nacelles and jet pods.
    for (const Engine &e : engines) {
        if (e.onNose)
            continue;
        // Each plume is drawn before its pod, so the pod covers the plume's start. The plume is
        // 55% of the pod's length.
        if (a.jet)
            drawExhaust(p, e.x, e.back, e.halfWidth * 0.7, 0.55 * (e.back - e.front), a.rocket);
        p.setPen(QPen(edge, outline));
        p.setBrush(paint.darker(112));
        p.drawPath(podPath(e.x, e.front, e.back, e.halfWidth, a.jet ? 0.7 : 0.3));
        if (a.jet) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(25, 25, 30));
            // The dark intake ellipse sits 0.22 m behind the pod's front.
            p.drawEllipse(QPointF(e.x, e.front + 0.22), e.halfWidth * 0.55, 0.16);
        }
    }

    // Fuselage, rounded by a light stripe along its spine.
    const QPainterPath body = fuselagePath(a);
    // A plume leaves the tail when an engine is in the body or the design is tailless. It is drawn
    // before the body so the body covers its start. Pulse jets are left out here; they get their
    // own tube further down.
    if (a.jet && !a.pulseJet) {
        const bool inBody = std::any_of(engines.begin(), engines.end(), [](const Engine &e) { return e.onNose; })
                            || a.tailless;
        if (inBody) {
            const qreal tailY = a.length * (a.tailless ? 0.92 : 1.0);
            // The plume's width comes from the body width at 98% of the length, narrowed for
            // tailless designs, but never below 0.25 m.
            const qreal hw = std::max(0.25, fuselageHalfWidthAt(a, 0.98) * (a.tailless ? 0.6 : 1.0));
            if (a.tailless && a.engines >= 2) {
                for (qreal sx : {0.9, -0.9})
                    drawExhaust(p, sx * a.fuselageHalfWidth, tailY, 0.3, 2.2, a.rocket);
            } else {
                drawExhaust(p, 0, tailY, hw, a.rocket ? 3.0 : 2.4, a.rocket);
            }
        }
    }
    // The light stop at 45% puts the bright spine a little left of the centre line.
    QLinearGradient bodyShade(QPointF(-a.fuselageHalfWidth, 0), QPointF(a.fuselageHalfWidth, 0));
    bodyShade.setColorAt(0, paint.darker(118));
    bodyShade.setColorAt(0.45, paint.lighter(125));
    bodyShade.setColorAt(1, paint.darker(125));
    p.setPen(QPen(edge, outline));
    p.setBrush(bodyShade);
    p.drawPath(body);

    // The fin, seen edge-on along the tail.
    if (!a.tailless) {
        // The fin is drawn as a line from 80% to 99.5% of the length, at least 0.14 m wide or 1.2%
        // of the length.
        const qreal finFront = 0.80 * L;
        p.setPen(QPen(edge, std::max(0.14, 0.012 * L), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, finFront), QPointF(0, 0.995 * L));
    }

    // A pulse-jet tube riding on the rear fuselage.
    if (a.pulseJet) {
        // The tube ends at 108% of the length and its plume adds 1.6 m. drawnBounds adds the same
        // 0.08 L + 1.6.
        drawExhaust(p, 0, 1.08 * L, 0.3, 1.6, false);
        p.setPen(QPen(edge, outline));
        p.setBrush(QColor(60, 62, 68));
        p.drawPath(podPath(0, 0.52 * L, 1.08 * L, 0.36, 0.75));
    }

    // Cockpit glazing.
    const qreal hw = a.fuselageHalfWidth;
    // The glazed nose covers the first 9% of the length, over 62% of the body's half-width on each
    // side.
    if (a.glazedNose) {
        drawGlass(p, QRectF(-0.62 * hw, 0.0, 1.24 * hw, 0.09 * L));
    }
    // Small rocket craft (under 7.5 m long and 6 m span) get a canopy at 45% of the length. Other
    // aircraft are placed by type, first match winning; a small single-engine piston aircraft, for
    // example, has its canopy at 38%.
    if (a.rocket && a.length < 7.5 && a.span < 6) {
        // Piloted missiles: a small canopy well back.
        drawGlass(p, QRectF(-0.45 * hw, 0.45 * L, 0.9 * hw, 0.14 * L));
    } else {
        qreal cy;
        qreal cl;
        if (a.tailless) {
            cy = 0.18 * L;
            cl = 0.22 * L;
        } else if (a.jet) {
            cy = 0.2 * L;
            cl = std::clamp(0.16 * L, 1.2, 2.2);
        } else if (a.engines >= 2 || a.glider || L > 13) {
            cy = a.glazedNose ? 0.1 * L : 0.08 * L;
            cl = std::clamp(0.12 * L, 1.2, 3.2);
        } else {
            cy = 0.38 * L;
            cl = std::clamp(0.17 * L, 1.2, 2.6);
        }
        // The canopy is 62% of the full body width, but never more than 1.4 m.
        const qreal cw = std::min(0.62 * hw * 2, 1.4);
        drawGlass(p, QRectF(-cw / 2, cy, cw, cl));
    }

    // Propellers last: they turn in front of everything.
    if (!a.jet) {
        for (const Engine &e : engines) {
            if (e.onNose) {
                // The nose propeller is 32% of the span, held to 2.4–3.6 m. It sits 0.25 m ahead
                // of the nose, which is why drawnBounds starts at −0.5 m for aircraft that are not
                // jets.
                const qreal diameter = std::clamp(0.32 * a.span, 2.4, 3.6);
                drawPropeller(p, 0, -0.25, diameter);
                drawSpinner(p, 0, -0.15, std::clamp(0.25 * hw, 0.18, 0.35));
            } else {
                // Keep neighbouring discs apart and clear of the fuselage.
                qreal room = 2 * (std::abs(e.x) - a.fuselageHalfWidth) - 0.2;
                for (const Engine &o : engines) {
                    // Comparing addresses skips the engine itself. The distance test also skips
                    // any engine at the same x.
                    if (&o != &e && !o.onNose && std::abs(o.x - e.x) > 0.01)
                        room = std::min(room, std::abs(o.x - e.x) - 0.2);
                }
                const qreal diameter = std::clamp(std::min(0.1 * a.span, room), 1.6, 4.3);
                drawPropeller(p, e.x, e.front - 0.15, diameter);
                drawSpinner(p, e.x, e.front, std::clamp(0.4 * e.halfWidth, 0.16, 0.35));
            }
        }
    }
}

// This is the extent, in metres, of what drawAirframe paints, used to centre the aircraft. The top
// includes the nose propeller, the bottom the jet plumes, and the width is the larger of the half
// span and the body half-width, plus 0.1 m.
QRectF drawnBounds(const Airframe &a)
{
    const qreal top = a.jet ? 0.0 : -0.5;
    qreal bottom = a.length;
    if (a.jet)
        bottom += a.pulseJet ? 0.08 * a.length + 1.6 : (a.rocket ? 3.0 : 2.4);
    const qreal half = std::max(a.halfSpan(), a.fuselageHalfWidth) + 0.1;
    return QRectF(-half, top, 2 * half, bottom - top);
}

QImage pictureOfRecord(const clsAircraftData &r)
{
    // Drawing order matters. The sky and grid go first, then the shadow and the aircraft, both
    // clipped to the band. The header and footer come last, painted over anything that reaches
    // their bands.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    drawSky(p);
    drawGrid(p);

    const CountryStyle style = countryStyle(r.Country);
    const Airframe a = airframeOf(r);

    // The aircraft, centred in its band at the common scale.
    QRectF bounds = drawnBounds(a);
    const qreal areaCentreY = (kPlaneTop + kPlaneBottom) / 2;
    // This maps the bounds' centre onto y 77. For a 9 m piston aircraft the bounds run from −0.5
    // to 9, centre 4.25, so originY = 77 − 16.15 = 60.85.
    qreal originY = areaCentreY - (bounds.center().y()) * kScale;
    // Never let the shape run into the text bands.
    originY = std::clamp(originY, kPlaneTop + 1 - bounds.top() * kScale, kPlaneBottom - 1 - bounds.bottom() * kScale);
    const QPointF origin(kWidth / 2.0, originY);
    p.save();
    // The clip is 125 px tall, covering y 15 up to the footer's line at 140.
    p.setClipRect(QRectF(0, kPlaneTop, kWidth, kPlaneBottom + 1 - kPlaneTop));
    // The shadow offset is applied before the scale, so it is 2.5 px right and 3.5 px down
    // whatever the aircraft's size.
    p.translate(origin + QPointF(2.5, 3.5));
    p.scale(kScale, kScale);
    drawAirframe(p, a, style, true);
    p.restore();
    p.save();
    p.setClipRect(QRectF(0, kPlaneTop, kWidth, kPlaneBottom + 1 - kPlaneTop));
    p.translate(origin);
    p.scale(kScale, kScale);
    drawAirframe(p, a, style, false);
    p.restore();

    // Header: country and year on the accent band, the role and the engines
    // in the sky's top corners.
    p.fillRect(QRectF(0, 0, kWidth, kBandHeight), style.accent);
    p.fillRect(QRectF(0, kBandHeight, kWidth, 1), style.accent.darker(140));
    const QFont band = pictureFont(10, true);
    drawText(p, QRectF(5, 0, 150, kBandHeight), r.Country.trimmed(), band, style.text, Qt::AlignLeft);
    drawText(p, QRectF(kWidth - 60, 0, 55, kBandHeight), r.Year.trimmed(), band, style.text, Qt::AlignRight);

    // The order sets priority: glider first, then rocket, then jet, then piston.
    QString engineText;
    if (a.glider)
        engineText = QStringLiteral("glider");
    else if (a.rocket)
        engineText = QStringLiteral("rocket");
    else if (a.jet)
        engineText = a.engines > 1 ? QStringLiteral("%1 jets").arg(a.engines) : QStringLiteral("jet");
    else
        engineText = a.engines > 1 ? QStringLiteral("%1 engines").arg(a.engines) : QStringLiteral("1 engine");
    const QFont small = pictureFont(9.5);
    const QFont smallItalic = pictureFont(9.5, false, true);
    // The role gets whatever width the engine text leaves. The two boxes end up 4 px apart: the
    // role box ends at 206 − w and the engine box starts at 210 − w.
    const qreal engineWidth = QFontMetricsF(small).horizontalAdvance(engineText) + 2;
    drawHaloText(p, QRectF(5, kPlaneTop + 1, kWidth - 14 - engineWidth, 13), r.TypeDesignation.trimmed(),
                 smallItalic, QColor(30, 46, 70), Qt::AlignLeft);
    drawHaloText(p, QRectF(kWidth - 5 - engineWidth, kPlaneTop + 1, engineWidth, 13), engineText, small,
                 QColor(30, 46, 70), Qt::AlignRight);

    // Footer: the name, the scale bar and the two measures it is drawn from.
    p.fillRect(QRectF(0, kPlaneBottom + 1, kWidth, kHeight - kPlaneBottom - 1), QColor(255, 255, 255, 150));
    p.fillRect(QRectF(0, kPlaneBottom + 1, kWidth, 1), QColor(150, 170, 195));
    drawName(p, QRectF(3, kPlaneBottom + 2, kWidth - 6, 15), r.Name.trimmed());
    drawScaleBar(p, QPointF(6, kHeight - 10.5));
    QString measures;
    // When either measure is missing, the string stays empty and nothing is printed, even though
    // the shape was drawn from the default sizes.
    if (r.Length > 0 && r.Wingspan > 0)
        measures = QStringLiteral("%1 long, %2 span").arg(metres(r.Length), metres(r.Wingspan));
    // The measures box runs from x 82 to 210. It is right-aligned and elided if too wide.
    drawText(p, QRectF(82, kHeight - 15.5, kWidth - 87, 14), measures, pictureFont(9), QColor(40, 46, 56),
             Qt::AlignRight);
    p.setPen(QColor(120, 140, 165));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offsets put the one-pixel frame on whole pixels.
    p.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));
    return image;
}

// For a record that does not exist (yet): a plain sky with its number.
QImage placeholder(int index)
{
    // The placeholder has the same size, sky and grid, but a plain header and no footer.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawSky(p);
    drawGrid(p);
    p.fillRect(QRectF(0, 0, kWidth, kBandHeight), QColor(150, 158, 170));
    drawText(p, QRectF(0, 60, kWidth, 30), QStringLiteral("No picture"), pictureFont(13, true),
             QColor(90, 104, 124), Qt::AlignHCenter);
    drawText(p, QRectF(0, 88, kWidth, 20), QStringLiteral("Record %1").arg(index), pictureFont(10),
             QColor(90, 104, 124), Qt::AlignHCenter);
    p.setPen(QColor(120, 140, 165));
    p.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));
    return image;
}

// The picture in 256 colours: the most frequent colours make the palette and
// every other colour (the anti-aliased edges) takes its nearest one. An 8-bit
// picture decodes several times faster than a true-colour one, which is most
// of the cost of choosing an aircraft, and looks the same at this size.
QImage toPaletteImage(const QImage &picture)
{
    // Alpha is forced to opaque, so that pixels differing only in their alpha byte count as one
    // colour.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    QVector<QPair<int, QRgb>> byCount;
    byCount.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.append({it.value(), it.key()});
    // Ties broken by the colour, so that a build always writes the same bytes.
    std::sort(byCount.begin(), byCount.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QVector<QRgb> palette;
    // A picture with 256 colours or fewer keeps all of them, and every pixel then maps at distance
    // zero.
    for (int i = 0; i < byCount.size() && i < 256; ++i)
        palette.append(byCount[i].second);

    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    // Each distinct colour is searched against the whole palette only once; the result is cached
    // here.
    QHash<QRgb, uchar> nearest;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = line[x] | 0xff000000u;
            auto found = nearest.constFind(colour);
            if (found == nearest.cend()) {
                int best = 0;
                int bestDistance = std::numeric_limits<int>::max();
                for (int k = 0; k < palette.size(); ++k) {
                    const int dr = qRed(colour) - qRed(palette[k]);
                    const int dg = qGreen(colour) - qGreen(palette[k]);
                    const int db = qBlue(colour) - qBlue(palette[k]);
                    // A squared distance weighted 3, 4 and 2 for red, green and blue. Its largest
                    // value is 9 × 255² = 585 225, well within int. With the strict comparison a
                    // tie keeps the lower index, which is the more frequent colour.
                    const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    if (distance < bestDistance) {
                        bestDistance = distance;
                        best = k;
                    }
                }
                found = nearest.insert(colour, uchar(best));
            }
            out[x] = *found;
        }
    }
    return indexed;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    // Wrong usage exits with 2. A folder that cannot be created exits with 1.
    if (args.size() != 2) {
        err << "usage: drawpictures <output folder>" << Qt::endl;
        return 2;
    }
    const QDir folder(args.at(1));
    if (!QDir().mkpath(folder.path())) {
        err << "cannot create " << folder.path() << Qt::endl;
        return 1;
    }

    // catalogue.aircraft(i) may return null; that index then gets a placeholder, so every index
    // still gets a file.
    const frmMain catalogue;
    int failures = 0;
    for (int i = 0; i < frmMain::kRecordCount; ++i) {
        const clsAircraftData *record = catalogue.aircraft(i);
        const QImage image = toPaletteImage(record ? pictureOfRecord(*record) : placeholder(i));
        // The index is zero-padded to three digits: 7 becomes aircraft_007.png.
        const QString path = folder.filePath(QStringLiteral("aircraft_%1.png").arg(i, 3, 10, QLatin1Char('0')));
        // Save to a temporary name first so that an interrupted run never
        // leaves a half-written picture behind a fresh time stamp.
        const QString temporary = path + QStringLiteral(".part");
        // QFile::rename fails when the target exists, so the old file is removed first. Any
        // failing step is reported and counted, and the loop goes on with the next record; the
        // exit code is 1 if any failed.
        if (!image.save(temporary, "PNG") || (QFile::exists(path) && !QFile::remove(path))
            || !QFile::rename(temporary, path)) {
            err << "cannot write " << path << Qt::endl;
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
