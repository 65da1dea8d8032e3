// The menus and closing: one window of each reference kind however often it
// is asked for, File > Close and the close box take the ordnance and readme
// windows along, and the About box keeps the program running until it is
// closed too.

#include "app/frmmain.h"
#include "eventwaits.h"
#include "testsupport.h"
#include "windows/frmabout.h"
#include "windows/frmordnance.h"
#include "windows/frmshowhelp.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The visible top-level windows of the class, the way a user counts them.
template<typename T>
int shownWindows()
{
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        count += (qobject_cast<T *>(w) && w->isVisible()) ? 1 : 0;
    return count;
}

// Notes in the log each request to quit that reaches the application.
class QuitRecorder : public QObject
{
public:
    explicit QuitRecorder(QStringList &log) : m_log(log) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit) {
            m_log << QStringLiteral("quit");
            asked = true;
        }
        return false;
    }

    bool asked = false;

private:
    QStringList &m_log;
};

void unloadReferenceWindows()
{
    frmOrdnance::unloadInstance();
    frmShowHelp::unloadInstance();
    frmAbout::unloadInstance();
    // Windows closed by the user delete themselves later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void oneWindowOfEachKind_data();
    void oneWindowOfEachKind();
    void closingTakesReferenceWindowsAlong_data();
    void closingTakesReferenceWindowsAlong();
    // Runs the application's event loop; last, so that nothing after it
    // depends on the loop having ended.
    void programEndsWithItsLastWindow_data();
    void programEndsWithItsLastWindow();

private:
    void trigger(const char *control);

    std::unique_ptr<frmMain> m_window;
};

void TestMenus::initTestCase()
{
    m_window = std::make_unique<frmMain>();
}

void TestMenus::init()
{
    m_window->show();
    QVERIFY(waitUntilExposed(m_window.get()));
}

void TestMenus::cleanup()
{
    unloadReferenceWindows();
}

void TestMenus::cleanupTestCase()
{
    m_window.reset();
}

// A menu item by its action, or a button by a click.
void TestMenus::trigger(const char *control)
{
    if (auto *action = m_window->findChild<QAction *>(QLatin1String(control))) {
        action->trigger();
        return;
    }
    auto *button = child<QPushButton>(*m_window, control);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestMenus::oneWindowOfEachKind_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("ordnance: button, then menu") << QByteArray("cmdShowOrdnance") << QByteArray("mnuOrdnance") << QByteArray("ordnance");
    QTest::newRow("ordnance: menu, then button") << QByteArray("mnuOrdnance") << QByteArray("cmdShowOrdnance") << QByteArray("ordnance");
    QTest::newRow("ordnance: menu twice") << QByteArray("mnuOrdnance") << QByteArray("mnuOrdnance") << QByteArray("ordnance");
    QTest::newRow("about: menu twice") << QByteArray("mnuAbout") << QByteArray("mnuAbout") << QByteArray("about");
    QTest::newRow("readme: menu twice") << QByteArray("mnuReadme") << QByteArray("mnuReadme") << QByteArray("readme");
}

void TestMenus::oneWindowOfEachKind()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QByteArray, kind);

    std::function<QWidget *()> instance = [] { return static_cast<QWidget *>(frmShowHelp::instance()); };
    int (*shown)() = shownWindows<frmShowHelp>;
    if (kind == "ordnance") {
        instance = [] { return static_cast<QWidget *>(frmOrdnance::instance()); };
        shown = shownWindows<frmOrdnance>;
    } else if (kind == "about") {
        instance = [] { return static_cast<QWidget *>(frmAbout::instance()); };
        shown = shownWindows<frmAbout>;
    }

    QVERIFY(!instance());
    trigger(first.constData());
    QWidget *window = instance();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(shown(), 1);

    trigger(second.constData());
    QCOMPARE(instance(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(shown(), 1);

    // Modeless: the comparison window stays usable beside it.
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->isEnabled());
}

void TestMenus::closingTakesReferenceWindowsAlong_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("File > Close") << true;
    QTest::newRow("close box") << false;
}

void TestMenus::closingTakesReferenceWindowsAlong()
{
    QFETCH(bool, byMenu);

    trigger("mnuOrdnance");
    trigger("mnuReadme");
    trigger("mnuAbout");
    QVERIFY(frmOrdnance::instance() && frmShowHelp::instance() && frmAbout::instance());
    const QPointer<frmAbout> about = frmAbout::instance();

    if (byMenu)
        trigger("mnuClose");
    else
        QVERIFY(m_window->close());

    QVERIFY(!m_window->isVisible());
    QVERIFY(!frmOrdnance::instance());
    QVERIFY(!frmShowHelp::instance());
    QCOMPARE(shownWindows<frmOrdnance>(), 0);
    QCOMPARE(shownWindows<frmShowHelp>(), 0);
    QVERIFY(about);
    QCOMPARE(frmAbout::instance(), about.data());
    QVERIFY(about->isVisible());

    // Closing again with nothing open beside it is harmless.
    m_window->show();
    unloadReferenceWindows();
    trigger("mnuClose");
    QVERIFY(!m_window->isVisible());
    QVERIFY(!frmOrdnance::instance() && !frmShowHelp::instance() && !frmAbout::instance());
}

void TestMenus::programEndsWithItsLastWindow_data()
{
    QTest::addColumn<bool>("withAbout");
    QTest::newRow("About box open") << true;
    QTest::newRow("no About box") << false;
}

void TestMenus::programEndsWithItsLastWindow()
{
    QFETCH(bool, withAbout);
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());

    trigger("mnuOrdnance");
    trigger("mnuReadme");
    if (withAbout)
        trigger("mnuAbout");
    // Nothing else may keep the program alive.
    int shown = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        shown += w->isVisible() ? 1 : 0;
    QCOMPARE(shown, withAbout ? 4 : 3);

    // The steps run inside the application's own event loop, as for a user,
    // each queued by the one before, so that what happens between them is
    // decided by the order of events alone: the program's request to quit,
    // posted while a window closes, arrives before any step queued after
    // that close. The log tells the order.
    QStringList log;
    QuitRecorder quits(log);
    qApp->installEventFilter(&quits);
    bool aboutOpenAtLastWindow = true;
    connect(qApp, &QGuiApplication::lastWindowClosed, &quits, [&] {
        log << QStringLiteral("last window closed");
        aboutOpenAtLastWindow = frmAbout::instance() && frmAbout::instance()->isVisible();
    });
    bool mainClosed = false;
    QObject steps; // takes a step that never ran along with it
    const auto closeAbout = [&] {
        // A user has nothing left to close once the program is ending; events
        // already queued may still be delivered while its loop winds down.
        if (quits.asked)
            return;
        log << QStringLiteral("closing the About box");
        if (frmAbout *about = frmAbout::instance())
            about->close();
    };
    QMetaObject::invokeMethod(&steps, [&] {
        log << QStringLiteral("closing the comparison window");
        trigger("mnuClose");
        mainClosed = !m_window->isVisible() && !frmOrdnance::instance() && !frmShowHelp::instance();
        QMetaObject::invokeMethod(&steps, closeAbout, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
    // Only against a hang: every step is a few events.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    watchdog.start(120000);

    const int result = QCoreApplication::exec();
    qApp->removeEventFilter(&quits);

    QCOMPARE(result, 0);
    QVERIFY(mainClosed);
    // The About box keeps the program running until it is closed; without
    // it the program ends with the comparison window, before the next step.
    QStringList expected{QStringLiteral("closing the comparison window")};
    if (withAbout)
        expected << QStringLiteral("closing the About box");
    expected << QStringLiteral("last window closed") << QStringLiteral("quit");
    QCOMPARE(log, expected);
    QVERIFY(!aboutOpenAtLastWindow);
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
