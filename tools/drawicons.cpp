// Draws the program's icons into resources/icons/. Run it once after changing
// a drawing and commit the PNG files it writes; the build only embeds them.
//
//   drawicons <folder>
//
// Every icon is drawn here from scratch with QPainter, antialiased, on a
// transparent ground (the About picture has its own pale yellow ground).

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTextStream>
#include <QtMath>

#include <functional>

namespace {

const QColor kInk(40, 44, 52);
const QColor kTileTop(250, 251, 253);
const QColor kTileBottom(214, 222, 232);
const QColor kTileEdge(120, 132, 150);

// The feature icons, the flyable mark and the ordnance face share a rounded
// tile so that a row of them reads as one set.
void drawTile(QPainter &p, const QSize &size)
{
    const QRectF tile(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, kTileTop);
    fill.setColorAt(1, kTileBottom);
    p.setPen(QPen(kTileEdge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(tile, 5, 5);
}

QPainterPath starPath(const QPointF &centre, qreal outer, qreal inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        const qreal a = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF pt(centre.x() + r * qCos(a), centre.y() + r * qSin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// A small jet seen from above, nose up, centred on the origin, about one
// unit long; callers scale it.
QPainterPath jetPath()
{
    QPainterPath path;
    path.moveTo(0, -0.50);
    path.cubicTo(0.05, -0.46, 0.07, -0.36, 0.07, -0.22);
    path.lineTo(0.46, 0.10);
    path.lineTo(0.46, 0.17);
    path.lineTo(0.07, 0.06);
    path.lineTo(0.06, 0.30);
    path.lineTo(0.22, 0.44);
    path.lineTo(0.22, 0.50);
    path.lineTo(0.0, 0.45);
    path.lineTo(-0.22, 0.50);
    path.lineTo(-0.22, 0.44);
    path.lineTo(-0.06, 0.30);
    path.lineTo(-0.07, 0.06);
    path.lineTo(-0.46, 0.17);
    path.lineTo(-0.46, 0.10);
    path.lineTo(-0.07, -0.22);
    path.cubicTo(-0.07, -0.36, -0.05, -0.46, 0, -0.50);
    path.closeSubpath();
    return path;
}

// A propeller aircraft seen from above, nose up, about one unit long.
QPainterPath planePath()
{
    QPainterPath path;
    path.moveTo(0, -0.50);
    path.cubicTo(0.08, -0.50, 0.09, -0.40, 0.09, -0.30);
    path.lineTo(0.50, -0.22);
    path.lineTo(0.50, -0.08);
    path.lineTo(0.08, -0.04);
    path.lineTo(0.05, 0.32);
    path.lineTo(0.22, 0.36);
    path.lineTo(0.22, 0.46);
    path.lineTo(0, 0.46);
    path.lineTo(-0.22, 0.46);
    path.lineTo(-0.22, 0.36);
    path.lineTo(-0.05, 0.32);
    path.lineTo(-0.08, -0.04);
    path.lineTo(-0.50, -0.08);
    path.lineTo(-0.50, -0.22);
    path.lineTo(-0.09, -0.30);
    path.cubicTo(-0.09, -0.40, -0.08, -0.50, 0, -0.50);
    path.closeSubpath();
    return path;
}

void arrowHead(QPainter &p, const QPointF &tip, qreal angleDegrees, qreal size, const QColor &colour)
{
    const qreal a = qDegreesToRadians(angleDegrees);
    const QPointF dir(qCos(a), qSin(a));
    const QPointF normal(-dir.y(), dir.x());
    QPolygonF head;
    head << tip << tip - dir * size + normal * size * 0.6 << tip - dir * size - normal * size * 0.6;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
}

// Fire extinguisher: a red bottle with its valve, handle and hose.
void drawExtinguisher(QPainter &p, const QSize &size)
{
    drawTile(p, size);
    const QRectF body(12.5, 9.5, 10, 19);
    QLinearGradient red(body.topLeft(), body.topRight());
    red.setColorAt(0, QColor(150, 16, 16));
    red.setColorAt(0.35, QColor(238, 60, 48));
    red.setColorAt(1, QColor(160, 20, 20));
    p.setPen(QPen(QColor(100, 10, 10), 1));
    p.setBrush(red);
    p.drawRoundedRect(body, 4, 4);
    // Pressure gauge.
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(17.5, 14.5), 2.6, 2.6);
    p.setPen(QPen(kInk, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17.5, 14.5), QPointF(18.9, 13.2));
    p.setPen(Qt::NoPen);
    // Valve and handle.
    p.setBrush(kInk);
    p.drawRect(QRectF(15.5, 6, 4, 4));
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 5.5), QPointF(22, 4));
    // Hose to a nozzle.
    p.setBrush(Qt::NoBrush);
    QPainterPath hose;
    hose.moveTo(19.5, 8);
    hose.cubicTo(27, 8, 28, 14, 26.5, 22);
    p.drawPath(hose);
    p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(26.5, 21), QPointF(26.5, 25.5));
}

// Computing gun sight: a reflector reticle with its lead pipper.
void drawGunsight(QPainter &p, const QSize &size)
{
    drawTile(p, size);
    const QPointF c(17.5, 16);
    QRadialGradient glass(c, 13);
    glass.setColorAt(0, QColor(70, 96, 80));
    glass.setColorAt(1, QColor(24, 40, 34));
    p.setPen(QPen(QColor(20, 24, 28), 1));
    p.setBrush(glass);
    p.drawEllipse(c, 13, 13);
    const QColor reticle(255, 176, 48);
    p.setPen(QPen(reticle, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 8.5, 8.5);
    p.setPen(QPen(reticle, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x(), c.y() - 11), QPointF(c.x(), c.y() - 5));
    p.drawLine(QPointF(c.x(), c.y() + 5), QPointF(c.x(), c.y() + 11));
    p.drawLine(QPointF(c.x() - 11, c.y()), QPointF(c.x() - 5, c.y()));
    p.drawLine(QPointF(c.x() + 5, c.y()), QPointF(c.x() + 11, c.y()));
    // The computed lead point, off the centre.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 70, 60));
    p.drawEllipse(QPointF(c.x() + 3.5, c.y() + 3.0), 1.8, 1.8);
    p.setBrush(reticle);
    p.drawEllipse(c, 1.2, 1.2);
}

// Feathering propeller: three blades turned edge-on, with the turning arrow.
void drawFeatherProp(QPainter &p, const QSize &size)
{
    drawTile(p, size);
    const QPointF hub(17.5, 16.5);
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(hub);
        p.rotate(-90 + i * 120);
        QPainterPath blade;
        // Narrow, edge-on blade: the feathered position.
        blade.moveTo(2, -1.6);
        blade.cubicTo(7, -2.4, 11, -1.6, 12.5, 0);
        blade.cubicTo(11, 1.4, 7, 1.6, 2, 1.4);
        blade.closeSubpath();
        p.setPen(QPen(QColor(20, 22, 26), 0.8));
        p.setBrush(QColor(62, 66, 74));
        p.drawPath(blade);
        // Yellow tip.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(QPointF(11.5, 0), 1.3, 1.1);
        p.restore();
    }
    p.setPen(QPen(QColor(20, 22, 26), 0.8));
    p.setBrush(QColor(150, 156, 166));
    p.drawEllipse(hub, 3.2, 3.2);
    // Blade-pitch arrow round the hub.
    const QColor blue(30, 110, 200);
    p.setPen(QPen(blue, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(hub.x() - 14, hub.y() - 13, 28, 26), 20 * 16, 70 * 16);
    const qreal a = qDegreesToRadians(-20.0);
    arrowHead(p, QPointF(hub.x() + 14 * qCos(a), hub.y() + 13 * qSin(a)) + QPointF(0, 1.8), 100, 4.2, blue);
}

// Sliding canopy: a fighter's profile with its glazing pushed back.
void drawCanopy(QPainter &p, const QSize &size)
{
    drawTile(p, size);
    // Fuselage spine.
    QPainterPath body;
    body.moveTo(3, 22);
    body.cubicTo(6, 18.5, 10, 18, 14, 18);
    body.lineTo(31, 19);
    body.lineTo(32, 24);
    body.lineTo(12, 26);
    body.cubicTo(7, 26, 4, 25, 3, 22);
    p.setPen(QPen(QColor(30, 40, 34), 0.8));
    p.setBrush(QColor(96, 118, 92));
    p.drawPath(body);
    // The slid-back hood, glass.
    QPainterPath hood;
    hood.moveTo(15, 18.2);
    hood.cubicTo(16, 11, 24, 10.5, 27, 18.7);
    hood.closeSubpath();
    QLinearGradient glass(QPointF(0, 11), QPointF(0, 19));
    glass.setColorAt(0, QColor(220, 240, 255));
    glass.setColorAt(1, QColor(120, 170, 220));
    p.setPen(QPen(QColor(40, 60, 90), 1));
    p.setBrush(glass);
    p.drawPath(hood);
    p.drawLine(QPointF(21, 11.6), QPointF(21, 18.4));
    // The arrow shows the slide.
    const QColor orange(230, 110, 20);
    p.setPen(QPen(orange, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 7), QPointF(25, 7));
    arrowHead(p, QPointF(29, 7), 0, 4.5, orange);
}

// Ejector seat: a seat on its rail going up, with the yellow-black handle.
void drawEjectorSeat(QPainter &p, const QSize &size)
{
    drawTile(p, size);
    // Motion streaks.
    p.setPen(QPen(QColor(150, 160, 175), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 24), QPointF(9, 29));
    p.drawLine(QPointF(13, 26), QPointF(13, 30));
    p.drawLine(QPointF(17, 25), QPointF(17, 29.5));
    // The seat in profile: back and pan.
    QPainterPath seat;
    seat.moveTo(7, 5);
    seat.lineTo(11, 5);
    seat.lineTo(12, 17);
    seat.lineTo(21, 17);
    seat.lineTo(21, 21);
    seat.lineTo(9, 21);
    seat.closeSubpath();
    p.setPen(QPen(QColor(20, 22, 26), 0.8));
    p.setBrush(QColor(70, 76, 86));
    p.drawPath(seat);
    // Face-blind handle over the headrest, yellow and black.
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(20, 20, 20) : QColor(250, 205, 30));
        p.drawRect(QRectF(5 + i * 2.5, 2, 2.5, 2.4));
    }
    // Arrow up.
    const QColor green(20, 150, 70);
    p.setPen(QPen(green, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(27, 27), QPointF(27, 10));
    arrowHead(p, QPointF(27, 4), -90, 6, green);
}

// Rear-view mirror: a framed mirror on a short stalk showing a small pursuer.
void drawMirror(QPainter &p, const QSize &size)
{
    drawTile(p, size);
    // Stalk.
    p.setPen(QPen(QColor(50, 54, 62), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17.5, 20), QPointF(17.5, 28));
    p.drawLine(QPointF(12, 28.5), QPointF(23, 28.5));
    // Frame and glass.
    const QRectF frame(4.5, 5.5, 26, 15);
    p.setPen(QPen(QColor(30, 32, 38), 1));
    p.setBrush(QColor(60, 64, 72));
    p.drawRoundedRect(frame, 4, 4);
    const QRectF glass = frame.adjusted(2, 2, -2, -2);
    QLinearGradient sky(glass.topLeft(), glass.bottomRight());
    sky.setColorAt(0, QColor(205, 230, 250));
    sky.setColorAt(1, QColor(140, 185, 225));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(glass, 2.5, 2.5);
    // The reflected aircraft, head-on.
    p.setPen(QPen(QColor(60, 30, 30), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 13.5), QPointF(24, 13.5));
    p.drawLine(QPointF(15.5, 11), QPointF(19.5, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 30));
    p.drawEllipse(QPointF(17.5, 13.2), 1.8, 1.8);
    // A glint.
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.5, 17), QPointF(11.5, 10));
}

// Ammunition counter: a round and a rolling counter window.
void drawAmmoCounter(QPainter &p, const QSize &size)
{
    drawTile(p, size);
    // Cartridge, upright.
    QLinearGradient brass(QPointF(4, 0), QPointF(10, 0));
    brass.setColorAt(0, QColor(170, 120, 30));
    brass.setColorAt(0.4, QColor(240, 200, 90));
    brass.setColorAt(1, QColor(160, 110, 25));
    p.setPen(QPen(QColor(110, 70, 10), 0.7));
    p.setBrush(brass);
    p.drawRect(QRectF(4.5, 13, 6, 15));
    QPainterPath bullet;
    bullet.moveTo(5, 13);
    bullet.cubicTo(5, 8, 7.5, 5, 7.5, 4.5);
    bullet.cubicTo(7.5, 5, 10, 8, 10, 13);
    bullet.closeSubpath();
    p.setBrush(QColor(184, 110, 70));
    p.drawPath(bullet);
    // Counter window with digits.
    const QRectF window(13.5, 9.5, 18, 13);
    p.setPen(QPen(QColor(20, 22, 26), 1));
    p.setBrush(QColor(24, 26, 30));
    p.drawRoundedRect(window, 2, 2);
    QFont digits(QStringLiteral("DejaVu Sans Mono"));
    digits.setPixelSize(9);
    digits.setBold(true);
    p.setFont(digits);
    p.setPen(QColor(255, 255, 255));
    p.drawText(window, Qt::AlignCenter, QStringLiteral("250"));
    // Tick marks under the window, like a rolling drum's scale.
    p.setPen(QPen(QColor(60, 66, 76), 1));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(15.5 + i * 4.5, 25), QPointF(15.5 + i * 4.5, 27.5));
}

// Player-flyable mark: a control stick with a green tick.
void drawFlyable(QPainter &p, const QSize &size)
{
    drawTile(p, size);
    // Base.
    p.setPen(QPen(QColor(20, 22, 26), 0.8));
    p.setBrush(QColor(90, 96, 106));
    p.drawRoundedRect(QRectF(5, 24, 16, 5), 2, 2);
    // Stick, leaning forward.
    p.setPen(QPen(QColor(40, 44, 52), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13, 25), QPointF(15, 12));
    // Grip with trigger.
    p.setPen(QPen(QColor(20, 22, 26), 0.8));
    p.setBrush(QColor(30, 32, 36));
    p.drawRoundedRect(QRectF(12, 3.5, 7, 10), 3, 3);
    p.setBrush(QColor(220, 40, 40));
    p.drawEllipse(QPointF(15.7, 6), 1.5, 1.5);
    // Tick.
    QPainterPath tick;
    tick.moveTo(20, 17);
    tick.lineTo(24.5, 22);
    tick.lineTo(32, 9);
    p.setPen(QPen(QColor(20, 150, 60), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

// Ordnance button face: a finned bomb and a rocket.
void drawOrdnance(QPainter &p, const QSize &size)
{
    drawTile(p, size);
    // Bomb, lying nose down to the right.
    p.save();
    p.translate(16, 15);
    p.rotate(25);
    QLinearGradient olive(QPointF(0, -5), QPointF(0, 5));
    olive.setColorAt(0, QColor(150, 160, 90));
    olive.setColorAt(0.4, QColor(110, 120, 60));
    olive.setColorAt(1, QColor(60, 68, 30));
    p.setPen(QPen(QColor(30, 34, 16), 0.8));
    p.setBrush(olive);
    p.drawEllipse(QRectF(-9, -5, 20, 10));
    // Tail fins.
    QPolygonF fins;
    fins << QPointF(-8, -1.8) << QPointF(-14, -5.5) << QPointF(-14, 5.5) << QPointF(-8, 1.8);
    p.setBrush(QColor(80, 88, 44));
    p.drawPolygon(fins);
    // Yellow band.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 200, 40));
    p.drawRect(QRectF(5, -4.6, 1.8, 9.2));
    p.restore();
    // Rocket under it.
    p.save();
    p.translate(18, 27);
    p.setPen(QPen(QColor(30, 32, 36), 0.7));
    p.setBrush(QColor(200, 204, 210));
    p.drawRect(QRectF(-10, -1.6, 17, 3.2));
    QPainterPath nose;
    nose.moveTo(7, -1.6);
    nose.lineTo(12, 0);
    nose.lineTo(7, 1.6);
    nose.closeSubpath();
    p.setBrush(QColor(200, 40, 40));
    p.drawPath(nose);
    QPolygonF tail;
    tail << QPointF(-10, -1.6) << QPointF(-13, -3.8) << QPointF(-13, 3.8) << QPointF(-10, 1.6);
    p.setBrush(QColor(90, 94, 100));
    p.drawPolygon(tail);
    p.restore();
}

// Main window icon: one bold white aircraft on a blue sky, readable at 16 px.
void drawWindowIcon(QPainter &p, const QSize &size)
{
    const QRectF disc(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    QLinearGradient sky(disc.topLeft(), disc.bottomLeft());
    sky.setColorAt(0, QColor(110, 175, 240));
    sky.setColorAt(1, QColor(30, 90, 180));
    p.setPen(QPen(QColor(20, 60, 130), 1));
    p.setBrush(sky);
    p.drawRoundedRect(disc, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.save();
    p.translate(size.width() / 2.0, size.height() / 2.0 + 0.3);
    p.scale(14.5, 13.5);
    p.drawPath(planePath());
    p.restore();
    // A red spinner gives the nose away.
    p.setBrush(QColor(220, 40, 40));
    p.drawEllipse(QPointF(size.width() / 2.0, 2.4), 1.0, 1.0);
}

// The reference windows' icon: a page of notes under a red star. Each size
// is laid out on its own pixel grid, so that the page's outline and the
// lines of text stay sharp rather than being scaled from the other size.
struct ReferenceLayout
{
    QRectF page;       // outline centred on pixel edges
    qreal fold;        // side of the folded corner
    qreal firstLine;   // centre of the first line of text
    qreal lineStep;
    qreal lineWidth;
    qreal lineLeft;
    qreal lineRight;
    qreal shortLineRight; // the last line ends early
    QPointF star;
    qreal starOuter;
    qreal starInner;
    QPointF glow;      // the highlight of the star's gradient
};

const ReferenceLayout kReference32 = {QRectF(QPointF(5.5, 3.5), QPointF(27.5, 29.5)), 6.5, 14, 3.2, 1.4,
                                      9, 24, 17, QPointF(10, 10), 9, 3.8, QPointF(9, 8)};
const ReferenceLayout kReference48 = {QRectF(QPointF(8.5, 5.5), QPointF(41.5, 44.5)), 10, 21, 5, 2,
                                      13.5, 36, 25.5, QPointF(15, 15), 13.5, 5.7, QPointF(13.5, 12)};

void drawReferenceIcon(QPainter &p, const ReferenceLayout &l)
{
    const QRectF &r = l.page;
    const qreal foldX = r.right() - l.fold;
    const qreal foldY = r.top() + l.fold;
    // Page.
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(foldX, r.top());
    page.lineTo(r.right(), foldY);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(QPen(QColor(90, 96, 110), 1));
    p.setBrush(QColor(252, 250, 242));
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(foldX, r.top());
    fold.lineTo(foldX, foldY);
    fold.lineTo(r.right(), foldY);
    p.setBrush(QColor(220, 216, 200));
    p.drawPath(fold);
    // Lines of text.
    p.setPen(QPen(QColor(120, 130, 150), l.lineWidth, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        const qreal y = l.firstLine + i * l.lineStep;
        p.drawLine(QPointF(l.lineLeft, y), QPointF(i == 4 ? l.shortLineRight : l.lineRight, y));
    }
    // Red star across the corner.
    p.setPen(QPen(QColor(120, 10, 10), 1));
    QRadialGradient red(l.glow, l.starOuter);
    red.setColorAt(0, QColor(255, 90, 70));
    red.setColorAt(1, QColor(200, 20, 20));
    p.setBrush(red);
    p.drawPath(starPath(l.star, l.starOuter, l.starInner));
}

// The About box picture: 1946 in red above a jet, on a pale yellow ground.
void drawAboutPicture(QPainter &p, const QSize &size)
{
    p.fillRect(QRect(QPoint(0, 0), size), QColor(255, 249, 205));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(205, 20, 20));
    p.drawText(QRectF(0, 1, size.width(), 17), Qt::AlignCenter, QStringLiteral("1946"));
    // The jet, nose up-right, with a short trail.
    p.setPen(QPen(QColor(170, 180, 195), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 45), QPointF(15, 37));
    p.drawLine(QPointF(11, 46), QPointF(18, 40));
    p.save();
    p.translate(27, 31);
    p.rotate(45);
    p.scale(26, 30);
    p.setPen(QPen(QColor(30, 40, 60), 0.04));
    p.setBrush(QColor(84, 98, 120));
    p.drawPath(jetPath());
    p.restore();
}

struct IconSpec
{
    const char *file;
    QSize size;
    std::function<void(QPainter &, const QSize &)> draw;
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString folder = args.size() > 1 ? args.at(1) : QStringLiteral(".");
    QDir().mkpath(folder);

    const QSize feature(35, 32);
    const IconSpec icons[] = {
        {"feature_extinguisher.png", feature, drawExtinguisher},
        {"feature_gunsight.png", feature, drawGunsight},
        {"feature_featherprop.png", feature, drawFeatherProp},
        {"feature_canopy.png", feature, drawCanopy},
        {"feature_ejectorseat.png", feature, drawEjectorSeat},
        {"feature_mirror.png", feature, drawMirror},
        {"feature_ammocounter.png", feature, drawAmmoCounter},
        {"flyable.png", feature, drawFlyable},
        {"ordnance.png", feature, drawOrdnance},
        {"window.png", QSize(16, 16), drawWindowIcon},
        {"reference.png", QSize(32, 32),
         [](QPainter &p, const QSize &) { drawReferenceIcon(p, kReference32); }},
        {"reference_48.png", QSize(48, 48),
         [](QPainter &p, const QSize &) { drawReferenceIcon(p, kReference48); }},
        {"about.png", QSize(48, 48), drawAboutPicture},
    };

    QTextStream out(stdout);
    int failures = 0;
    for (const IconSpec &icon : icons) {
        QImage image(icon.size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            icon.draw(p, icon.size);
        }
        const QString path = QDir(folder).filePath(QString::fromLatin1(icon.file));
        if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
            out << "cannot write " << path << Qt::endl;
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
