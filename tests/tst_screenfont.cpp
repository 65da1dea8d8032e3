// Each window's font follows the screen it is on: the bitmap look-alike on a
// screen of pixel ratio 1, the scalable face on a screen of ratio 2, chosen
// again as the window moves between them. Two screens side by side; the
// test runs once with the plain screen at the desktop's origin and once with
// the scaled one there (TARVIK_SCREEN_ORDER=scaled-first), where the
// comparison window opens on the scaled screen although the primary screen
// is the plain one.

#include "app/frmmain.h"
#include "eventwaits.h"
#include "platform/controls.h"
#include "screenssupport.h"
#include "testsupport.h"
#include "windows/frmabout.h"
#include "windows/frmordnance.h"
#include "windows/frmshowhelp.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

namespace {

bool isBitmap(const QFont &font)
{
    const QFontInfo info(font);
    return !QFontDatabase::isSmoothlyScalable(info.family(), info.styleName());
}

QScreen *screenNamed(const char *name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name))
            return screen;
    }
    return nullptr;
}

// Widgets of the window, its menus included, whose font is of the wrong kind
// for the screen: on an unscaled screen every regular font is the bitmap
// look-alike, on a scaled one no font is a bitmap font. Qt's own unnamed
// popups (the menu bar's overflow menu, never needed for three menus) keep
// the desktop's menu font.
QStringList wrongFonts(QWidget *window)
{
    const bool plain = qFuzzyCompare(window->screen()->devicePixelRatio(), qreal(1));
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    QStringList wrong;
    for (const QWidget *widget : widgets) {
        if (widget->isWindow() && widget != window && widget->objectName().isEmpty())
            continue;
        const QFont font = widget->font();
        const bool wanted = plain && !font.bold();
        if (isBitmap(font) != wanted)
            wrong << QStringLiteral("%1 (%2, %3)").arg(widget->objectName(), widget->metaObject()->className(),
                                                       QFontInfo(font).family());
    }
    // The first few tell the fault.
    return wrong.mid(0, 8);
}

// Shows the record on the left with its weight-to-wing-area ratio, the
// ratio row's third state.
void showWeightToWingArea(frmMain &window, int record)
{
    window.findChild<NameList *>(QStringLiteral("cmbNameLeft"))->setListIndex(record);
    window.cmdShowAltData_Click();
    window.cmdShowAltData_Click();
}

// The record whose weight-to-wing-area figure is widest: its ratio box is
// too narrow for it and widens to fit.
int widestWeightToWingArea(frmMain &window)
{
    const auto *box = window.findChild<ValueBox *>(QStringLiteral("txtPowerToWeightLeft"));
    int widest = 0;
    int widestRecord = 0;
    for (int record = 0; record < frmMain::kRecordCount; ++record) {
        showWeightToWingArea(window, record);
        const int width = box->fontMetrics().horizontalAdvance(box->text());
        if (width > widest) {
            widest = width;
            widestRecord = record;
        }
    }
    return widestRecord;
}

// Whether the left ratio box holds its whole figure, less a small margin.
bool ratioFits(const frmMain &window)
{
    const auto *box = window.findChild<ValueBox *>(QStringLiteral("txtPowerToWeightLeft"));
    return box->fontMetrics().horizontalAdvance(box->text()) + 5 <= box->width();
}

using WindowMaker = std::function<QWidget *()>;

} // namespace

class TestScreenFont : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void followsItsScreen_data();
    void followsItsScreen();
};

void TestScreenFont::initTestCase()
{
    // Without it no font is the look-alike: a failure, so that a machine
    // without it does not pass with the scalable face everywhere.
    QVERIFY2(lookAlikeInstalled(), "the look-alike font is missing: ./tools/install-deps.sh installs it (fonts-wine)");
    QVERIFY(screenNamed("plain") && screenNamed("scaled"));
    QCOMPARE(screenNamed("scaled")->devicePixelRatio(), qreal(2));
    QCOMPARE(QGuiApplication::primaryScreen(), screenNamed("plain"));
}

void TestScreenFont::followsItsScreen_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("opensOn");
    // The comparison window opens at the desktop's origin, the reference
    // windows on the primary screen.
    const QString origin = QGuiApplication::screenAt(QPoint(0, 0))->name();
    QTest::newRow("comparison") << WindowMaker([] { return new frmMain; }) << origin;
    QTest::newRow("ordnance") << WindowMaker([] { return frmOrdnance::showInstance(); }) << "plain";
    QTest::newRow("About") << WindowMaker([] { return frmAbout::showInstance(); }) << "plain";
    QTest::newRow("readme") << WindowMaker([] { return frmShowHelp::showInstance(); }) << "plain";
}

void TestScreenFont::followsItsScreen()
{
    QFETCH(WindowMaker, make);
    QFETCH(QString, opensOn);
    const std::unique_ptr<QWidget> window(make());
    window->show();
    QVERIFY(waitUntilExposed(window.get()));
    QCOMPARE(window->screen()->name(), opensOn);
    QStringList wrong = wrongFonts(window.get());
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("opened: ") + wrong.join(QLatin1String(", "))));
    // The comparison window shows a ratio figure that widens its box for the
    // font of the moment; on the other screen it is measured again.
    auto *comparison = qobject_cast<frmMain *>(window.get());
    const int widest = comparison ? widestWeightToWingArea(*comparison) : -1;
    if (comparison)
        showWeightToWingArea(*comparison, widest);

    // Into the other screen and back again.
    QScreen *other = screenNamed(opensOn == QLatin1String("plain") ? "scaled" : "plain");
    for (QScreen *target : {other, window->screen()}) {
        window->move(target->geometry().topLeft() + QPoint(40, 40));
        // The platform may tell the window of its new screen later.
        while (window->screen() != target)
            waitForSignal(window->windowHandle(), &QWindow::screenChanged);
        wrong = wrongFonts(window.get());
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("on %1: %2").arg(target->name(), wrong.join(QLatin1String(", ")))));
        if (comparison) {
            QVERIFY2(ratioFits(*comparison), qPrintable(target->name()));
            showWeightToWingArea(*comparison, widest);
        }
    }
}

int main(int argc, char *argv[])
{
    // The first screen listed lies at the desktop's origin; the platform
    // makes the plain one primary in either order.
    const bool scaledFirst = qEnvironmentVariable("TARVIK_SCREEN_ORDER") == QLatin1String("scaled-first");
    QByteArray plain = R"({"name": "plain", "x": X, "y": 0, "width": 1400, "height": 1000, "logicalDpi": 96, "dpr": 1})";
    QByteArray scaled = R"({"name": "scaled", "x": X, "y": 0, "width": 1400, "height": 1000, "logicalDpi": 96, "dpr": 2})";
    plain.replace("X", scaledFirst ? "1400" : "0");
    scaled.replace("X", scaledFirst ? "0" : "1400");
    QTemporaryDir dir;
    if (!useOffscreenScreens(dir, "[" + (scaledFirst ? scaled + ", " + plain : plain + ", " + scaled) + "]"))
        return 1;

    QApplication app(argc, argv);
    TestScreenFont test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfont.moc"
