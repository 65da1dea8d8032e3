// Where the reference windows open on a desktop whose primary screen is not
// at the desktop's origin: each at its design place on the primary screen
// where it fits there, frame included, and otherwise moved inside the screen
// as far as its size allows. The primary screen's size and scale come from
// TARVIK_PLACES_SCREEN (see main()), one run each.

#include "eventwaits.h"
#include "platform/controls.h"
#include "screenssupport.h"
#include "windows/frmabout.h"
#include "windows/frmordnance.h"
#include "windows/frmshowhelp.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <functional>

namespace {

// Where a window's frame lies along one axis: its client area at the design
// place, or its frame flush with the screen's low (left, top) or high
// (right, bottom) edge.
enum class Along { Design, FlushLow, FlushHigh };

struct Screen
{
    const char *name;
    // Its size in pixels of the desktop, which are device pixels over dpr.
    int width, height, dpr;
    // About box, ordnance, readme: horizontally, then vertically.
    Along about[2], ordnance[2], readme[2];
};

constexpr Along D = Along::Design, Low = Along::FlushLow, High = Along::FlushHigh;
const Screen kScreens[] = {
    {"roomy", 1920, 1200, 1, {D, D}, {D, D}, {D, D}},
    {"laptop", 1366, 768, 1, {D, D}, {D, High}, {D, D}},
    {"scaled", 960, 600, 2, {D, D}, {High, High}, {High, High}},
    {"laptop-scaled", 683, 384, 2, {D, D}, {High, Low}, {High, Low}},
};

const Screen &screenOfThisRun()
{
    const QString name = qEnvironmentVariable("TARVIK_PLACES_SCREEN", QStringLiteral("roomy"));
    for (const Screen &screen : kScreens) {
        if (name == QLatin1String(screen.name))
            return screen;
    }
    qFatal("TARVIK_PLACES_SCREEN names no screen of this test: %s", qPrintable(name));
}

} // namespace

Q_DECLARE_METATYPE(Along)

class TestWindowPlaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensOnThePrimaryScreen_data();
    void opensOnThePrimaryScreen();
};

void TestWindowPlaces::initTestCase()
{
    // The desktop main() sets up: the primary screen right of a second one.
    const Screen &screen = screenOfThisRun();
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(),
             QRect(1280, 120, screen.width, screen.height));
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), qreal(screen.dpr));
}

void TestWindowPlaces::opensOnThePrimaryScreen_data()
{
    QTest::addColumn<std::function<QWidget *()>>("show");
    QTest::addColumn<std::function<void()>>("unload");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<Along>("horizontally");
    QTest::addColumn<Along>("vertically");
    const Screen &screen = screenOfThisRun();
    QTest::newRow("About box") << std::function<QWidget *()>([] { return frmAbout::showInstance(); })
                               << std::function<void()>(frmAbout::unloadInstance)
                               << twipsRect(2340, 1935, 5730, 3555) << screen.about[0] << screen.about[1];
    QTest::newRow("ordnance") << std::function<QWidget *()>([] { return frmOrdnance::showInstance(); })
                              << std::function<void()>(frmOrdnance::unloadInstance)
                              << twipsRect(8310, 5625, 7560, 6375) << screen.ordnance[0] << screen.ordnance[1];
    QTest::newRow("readme") << std::function<QWidget *()>([] { return frmShowHelp::showInstance(); })
                            << std::function<void()>(frmShowHelp::unloadInstance)
                            << twipsRect(6750, 1800, 9120, 7425) << screen.readme[0] << screen.readme[1];
}

void TestWindowPlaces::opensOnThePrimaryScreen()
{
    QFETCH(std::function<QWidget *()>, show);
    QFETCH(std::function<void()>, unload);
    QFETCH(QRect, design);
    QFETCH(Along, horizontally);
    QFETCH(Along, vertically);

    QWidget *window = show();
    QVERIFY(waitUntilExposed(window));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect placed = design.translated(QGuiApplication::primaryScreen()->geometry().topLeft());
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    QCOMPARE(client.size(), design.size());
    const auto check = [](Along along, int client, int designed, int frameLow, int frameHigh, int areaLow,
                          int areaHigh) {
        switch (along) {
        case Along::Design:
            return client == designed;
        case Along::FlushLow:
            return frameLow == areaLow;
        case Along::FlushHigh:
            return frameHigh == areaHigh;
        }
        return false;
    };
    const QString where = QStringLiteral("frame %1,%2 %3x%4 on available %5,%6 %7x%8")
                              .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                              .arg(available.x()).arg(available.y()).arg(available.width())
                              .arg(available.height());
    QVERIFY2(check(horizontally, client.x(), placed.x(), frame.left(), frame.right(), available.left(),
                   available.right()),
             qPrintable(where));
    QVERIFY2(check(vertically, client.y(), placed.y(), frame.top(), frame.bottom(), available.top(),
                   available.bottom()),
             qPrintable(where));
    // What fits lies wholly inside; what does not, its top left corner.
    if (frame.width() <= available.width())
        QVERIFY2(frame.left() >= available.left() && frame.right() <= available.right(), qPrintable(where));
    if (frame.height() <= available.height())
        QVERIFY2(frame.top() >= available.top() && frame.bottom() <= available.bottom(), qPrintable(where));
    QVERIFY2(available.contains(frame.topLeft()), qPrintable(where));
    QCOMPARE(window->screen(), QGuiApplication::primaryScreen());
    unload();
}

int main(int argc, char *argv[])
{
    // Two screens side by side, the primary one second from the left and a
    // little lower, so that its top-left corner is not the desktop's origin.
    const Screen &screen = screenOfThisRun();
    QTemporaryDir dir;
    QByteArray screens = R"([
        {"name": "primary", "x": 1280, "y": 120, "width": W, "height": H, "logicalDpi": 96, "dpr": R},
        {"name": "secondary", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "dpr": 1}
    ])";
    screens.replace("W", QByteArray::number(screen.width));
    screens.replace("H", QByteArray::number(screen.height));
    screens.replace("R", QByteArray::number(screen.dpr));
    if (!useOffscreenScreens(dir, screens))
        return 1;

    QApplication app(argc, argv);
    TestWindowPlaces test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowplaces.moc"
