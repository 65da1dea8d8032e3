// Where the reference windows open on a desktop whose primary screen is not
// at the desktop's origin: each at its design place on the primary screen.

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
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(1280, 120, 1024, 768));
}

void TestWindowPlaces::opensOnThePrimaryScreen_data()
{
    QTest::addColumn<std::function<QWidget *()>>("show");
    QTest::addColumn<std::function<void()>>("unload");
    QTest::addColumn<QRect>("design");
    QTest::newRow("About box") << std::function<QWidget *()>([] { return frmAbout::showInstance(); })
                               << std::function<void()>(frmAbout::unloadInstance)
                               << twipsRect(2340, 1935, 5730, 3555);
    QTest::newRow("ordnance") << std::function<QWidget *()>([] { return frmOrdnance::showInstance(); })
                              << std::function<void()>(frmOrdnance::unloadInstance)
                              << twipsRect(8310, 5625, 7560, 6375);
    QTest::newRow("readme") << std::function<QWidget *()>([] { return frmShowHelp::showInstance(); })
                            << std::function<void()>(frmShowHelp::unloadInstance)
                            << twipsRect(6750, 1800, 9120, 7425);
}

void TestWindowPlaces::opensOnThePrimaryScreen()
{
    QFETCH(std::function<QWidget *()>, show);
    QFETCH(std::function<void()>, unload);
    QFETCH(QRect, design);

    QWidget *window = show();
    QVERIFY(waitUntilExposed(window));
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(window->geometry(), design.translated(primary.topLeft()));
    QCOMPARE(window->screen(), QGuiApplication::primaryScreen());
    unload();
}

int main(int argc, char *argv[])
{
    // Two screens side by side, the primary one second from the left and a
    // little lower, so that its top-left corner is not the desktop's origin.
    QTemporaryDir dir;
    if (!useOffscreenScreens(dir, R"([
        {"name": "primary", "x": 1280, "y": 120, "width": 1024, "height": 768, "logicalDpi": 96, "dpr": 1},
        {"name": "secondary", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "dpr": 1}
    ])"))
        return 1;

    QApplication app(argc, argv);
    TestWindowPlaces test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowplaces.moc"
