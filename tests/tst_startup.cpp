// Start-up: the catalogue in both name lists, the command-line selection and
// the window in its design state.

#include "app/frmmain.h"
#include "eventwaits.h"
#include "platform/controls.h"
#include "testsupport.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void namesInBothLists();
    void commandLine_data();
    void commandLine();
    void windowFrame();
    void controls_data();
    void controls();
    void designVisibility();
    void menus();
    void focusOrder();
};

void TestStartup::namesInBothLists()
{
    frmMain w;
    auto *left = child<NameList>(w, "cmbNameLeft");
    auto *right = child<NameList>(w, "cmbNameRight");
    QCOMPARE(left->listCount(), frmMain::kRecordCount);
    QCOMPARE(right->listCount(), frmMain::kRecordCount);
    for (int i = 0; i < frmMain::kRecordCount; ++i) {
        QVERIFY2(w.aircraft(i), qPrintable(QString::number(i)));
        QCOMPARE(left->itemText(i), w.aircraft(i)->Name);
        QCOMPARE(right->itemText(i), w.aircraft(i)->Name);
    }
    QCOMPARE(left->itemText(1), QStringLiteral("A-20 G \"Havok\", Douglas"));
    QCOMPARE(left->itemText(289), QStringLiteral("Yak-15, Yakovlev"));
    QVERIFY(!w.aircraft(-1));
    QVERIFY(!w.aircraft(290));
}

void TestStartup::commandLine_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("left");
    QTest::newRow("none") << "" << 0;
    QTest::newRow("first code") << "A_20C" << 0;
    QTest::newRow("last record of the first block") << "BF_109F4" << 33;
    QTest::newRow("code with small letters") << "BF_109E7NZ" << 31;
    QTest::newRow("lower case") << "bf_109f4" << 0;
    QTest::newRow("trailing blank") << "BF_109F4 " << 0;
    QTest::newRow("two arguments") << "BF_109F4 BF_109F4" << 0;
    QTest::newRow("mosquito") << "MOSQUITO6" << 197;
    QTest::newRow("last code") << "YAK_15" << 289;
    QTest::newRow("unknown") << "SPITFIRE99" << 0;
}

void TestStartup::commandLine()
{
    QFETCH(QString, argument);
    QFETCH(int, left);
    frmMain w(argument);
    QCOMPARE(child<NameList>(w, "cmbNameLeft")->listIndex(), left);
    QCOMPARE(child<NameList>(w, "cmbNameRight")->listIndex(), 0);
    QCOMPARE(w.shownLeft(), left);
    QCOMPARE(w.shownRight(), 0);
    QCOMPARE(child<NameList>(w, "cmbNameLeft")->currentText(), w.aircraft(left)->Name);
    // The side away from record 0 can step back; the right side cannot.
    QCOMPARE(child<QPushButton>(w, "cmdPrevLeft")->isEnabled(), left > 0);
    QCOMPARE(child<QPushButton>(w, "cmdGoToStartLeft")->isEnabled(), left > 0);
    QVERIFY(!child<QPushButton>(w, "cmdGotoStartRight")->isEnabled());
    QVERIFY(!child<QPushButton>(w, "cmdPrevRight")->isEnabled());
}

void TestStartup::windowFrame()
{
    frmMain w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Tarvik 4.08"));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QCOMPARE(w.centralWidget()->size(), QSize(829, 692));
    QCOMPARE(w.byteAltDataFlag, quint8(0));
    QCOMPARE(w.byteShowFeatures, quint8(1));
}

void TestStartup::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<bool>("bold");
    QTest::newRow("match left") << "cmdMatchLeft" << QRect(4440, 420, 855, 315) << "Match >" << "" << true;
    QTest::newRow("show advantages") << "cmdShowAdvantages" << QRect(5400, 420, 1695, 315)
                                     << "Show Advantages" << "" << true;
    QTest::newRow("match right") << "cmdMatchRight" << QRect(7200, 420, 855, 315) << "< Match" << "" << true;
    QTest::newRow("first right, small t") << "cmdGotoStartRight" << QRect(9050, 5805, 495, 495) << "|<<"
                                           << "Go to first record (Reset)" << true;
    QTest::newRow("previous left") << "cmdPrevLeft" << QRect(720, 5805, 975, 495) << "Previous Record" << ""
                                   << true;
    QTest::newRow("last right") << "cmdGoToEndRight" << QRect(11820, 5805, 495, 495) << ">>|"
                                << "Go to last record" << true;
    QTest::newRow("ratio button") << "cmdShowAltData" << QRect(6120, 4680, 255, 255) << "X"
                                  << "Click to display Power-to-Wing Area and Weight-to-Wing Area data"
                                  << false;
    QTest::newRow("print") << "cmdPrint" << QRect(11280, 9720, 975, 550) << "&Print" << "" << true;
    QTest::newRow("ordnance") << "cmdShowOrdnance" << QRect(600, 9720, 600, 550) << ""
                              << "Display Ordnance data" << false;
    QTest::newRow("name label") << "lblNameLeft" << QRect(0, 420, 700, 315) << "Name:" << "" << false;
    QTest::newRow("twin name label") << "Label2" << QRect(11715, 420, 495, 315) << "Name" << "" << false;
    QTest::newRow("dive speed, trailing blank") << "lblMaxDiveSpeedLeft" << QRect(3375, 5415, 2040, 315)
                                                << "Max. Dive Speed (Km/h): " << "" << false;
    QTest::newRow("right label") << "lblWeightEmptyRight" << QRect(7035, 1560, 1920, 315)
                                 << "Weight Empty (Kg)" << "" << false;
    QTest::newRow("armament pane label") << "lblArmamentRight" << QRect(11010, 6660, 1440, 315) << "Armament"
                                         << "" << false;
    QTest::newRow("canopy icon, small l") << "PictureSlidingCanopyleft" << QRect(1466, 5280, 525, 480) << ""
                                          << "Aircraft has a sliding canopy in-game" << false;
    QTest::newRow("gunsight icon") << "PictureGunsightRight" << QRect(9478, 5280, 525, 480) << ""
                                   << "Lead/CCIP computing gun sight fitted " << false;
    QTest::newRow("ejector icon") << "PictureEjectorSeatLeft" << QRect(1938, 5280, 525, 480) << ""
                                  << "Ejector seat  fitted" << false;
    QTest::newRow("flyable mark") << "PictureRight" << QRect(9000, 1320, 525, 480) << ""
                                  << "Aircraft is player-flyable in-game" << false;
    QTest::newRow("picture") << "imageRight" << QRect(9050, 2685, 3255, 2895) << ""
                             << "Click on the picture to show/hide the aircraft's main in-game features."
                             << false;
    QTest::newRow("name list") << "cmbNameRight" << QRect(8280, 420, 3375, 315) << "" << "" << false;
    QTest::newRow("value box") << "txtTurnTimeLowerRight" << QRect(6300, 4265, 675, 315) << "" << "" << false;
    QTest::newRow("text pane") << "txtDisadvantagesLeft" << QRect(1560, 9300, 4600, 780) << "" << "" << false;
}

void TestStartup::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(bool, bold);
    frmMain w;
    QWidget *control = w.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(control->toolTip(), tooltip);
    QCOMPARE(control->font().bold(), bold);
    if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->text(), caption);
    else if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
}

void TestStartup::designVisibility()
{
    frmMain w;
    // Value boxes take no input; panes scroll but do not edit.
    QVERIFY(!child<ValueBox>(w, "txtPowerLeft")->isEnabled());
    QVERIFY(child<TextPane>(w, "txtArmamentLeft")->isEnabled());
    QVERIFY(child<TextPane>(w, "txtArmamentLeft")->isReadOnly());
    QVERIFY(child<QStatusBar>(w, "StatusBar1")->isHidden());
    // Typed text never becomes an item.
    QCOMPARE(child<NameList>(w, "cmbNameLeft")->insertPolicy(), QComboBox::NoInsert);
    QVERIFY(child<NameList>(w, "cmbNameLeft")->isEditable());
}

void TestStartup::menus()
{
    frmMain w;
    const QList<QAction *> top = w.menuBar()->actions();
    QCOMPARE(top.size(), 3);
    const QStringList captions = {QStringLiteral("&File"), QStringLiteral("&View"), QStringLiteral("&Help")};
    const QStringList names = {QStringLiteral("mnuFile"), QStringLiteral("mnuView"), QStringLiteral("mnuHelp")};
    const QList<QStringList> items = {
        {QStringLiteral("mnuPrinterSettings|P&rint Settings"), QStringLiteral("mnuClose|&Close")},
        {QStringLiteral("mnuOrdnance|&Ordnance Descriptions")},
        {QStringLiteral("mnuAbout|&About"), QStringLiteral("mnuReadme|&ReadMe File")}};
    for (int m = 0; m < 3; ++m) {
        QCOMPARE(top[m]->text(), captions[m]);
        QCOMPARE(top[m]->menu()->objectName(), names[m]);
        const QList<QAction *> actions = top[m]->menu()->actions();
        QCOMPARE(actions.size(), items[m].size());
        for (int i = 0; i < actions.size(); ++i) {
            QCOMPARE(actions[i]->objectName() + QLatin1Char('|') + actions[i]->text(), items[m][i]);
            QVERIFY(actions[i]->shortcut().isEmpty());
        }
    }
}

void TestStartup::focusOrder()
{
    frmMain w;
    w.show();
    QVERIFY(waitUntilExposed(&w));
    // At start-up the focus is on the left name list.
    QCOMPARE(w.focusWidget() ? w.focusWidget()->objectName() : QString(), QStringLiteral("cmbNameLeft"));
    const QStringList order = {
        "cmbNameLeft", "cmdMatchLeft", "cmbNameRight", "cmdMatchRight", "cmdShowAdvantages",
        "cmdShowAltData", "cmdGoToStartLeft", "cmdPrevLeft", "cmdNextLeft", "cmdGoToEndLeft",
        "cmdGotoStartRight", "cmdPrevRight", "cmdNextRight", "cmdGoToEndRight", "txtArmamentLeft",
        "txtArmamentRight", "txtOrdnanceLeft", "txtOrdnanceRight", "txtAdvantagesLeft",
        "txtAdvantagesRight", "txtDisadvantagesLeft", "txtDisadvantagesRight", "cmdPrint",
        "cmdShowOrdnance"};
    QWidget *current = child<QWidget>(w, "cmbNameLeft");
    for (int i = 1; i < order.size(); ++i) {
        QWidget *next = current->nextInFocusChain();
        // Skip what the Tab key passes over and the parts a control is made
        // of (a list's edit field).
        while (next && (next->objectName().isEmpty() || !(next->focusPolicy() & Qt::TabFocus)))
            next = next->nextInFocusChain();
        QVERIFY(next);
        QCOMPARE(next->objectName(), order[i]);
        current = next;
    }
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
