// Show Advantages through the real buttons, navigation and Match.

#include "app/frmmain.h"
#include "platform/controls.h"
#include "testsupport.h"

// Each test builds and shows its own frmMain, so no marks or selections pass between tests.
class TestAdvantages : public QObject
{
    Q_OBJECT

private slots:
    void marks_data();
    void marks();
    void buttonCycle();
    void navigation_data();
    void navigation();
    void match();
    void clicksWithoutSelection();
};

namespace {

// A label counts as marked only when its foreground colour is exactly this red.
const QColor kRed(255, 0, 0);

// The names of the labels marked red, sorted.
QStringList marked(const frmMain &w)
{
    // Searches every FormLabel in the window, so a red label anywhere counts. Sorting makes the
    // result independent of child order.
    QStringList names;
    for (const FormLabel *label : w.findChildren<FormLabel *>()) {
        if (label->foreColor() == kRed)
            names.append(label->objectName());
    }
    names.sort();
    return names;
}

void click(frmMain &w, const char *name)
{
    // Fails the test if the button is disabled, so a click never silently does nothing.
    auto *button = child<QPushButton>(w, name);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

void choose(frmMain &w, int left, int right)
{
    // Left is set before right, each through the list as a user's choice would be.
    child<NameList>(w, "cmbNameLeft")->setListIndex(left);
    child<NameList>(w, "cmbNameRight")->setListIndex(right);
}

} // namespace

void TestAdvantages::marks_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    // ratioClicks is how many cmdShowAltData clicks come before the comparison: 0 compares power
    // to weight, 1 power to wing area, and 2 weight to wing area.
    QTest::addColumn<int>("ratioClicks");
    QTest::addColumn<QStringList>("expected");
    // Same power, speeds and ratio text: only climb, ceiling and range differ.
    QTest::newRow("record 0 against record 1")
        << 0 << 1 << 0 << QStringList{"lblCeilingLeft", "lblClimbTimeLeft", "lblRangeRight"};
    QTest::newRow("thrust beats power though smaller")
        << 289 << 0 << 0
        << QStringList{"lblCeilingLeft", "lblClimbTimeLeft", "lblMaxDiveSpeedLeft", "lblPowerLeft",
                       "lblPowerToWeightRight", "lblRangeRight", "lblSpeedAtAltLeft",
                       "lblSpeedSeaLevelLeft", "lblTurnTimeLowerLeft"};
    // A row with an empty box on either side marks neither side, so only four labels turn red.
    QTest::newRow("empty boxes are not compared")
        << 87 << 0 << 0
        << QStringList{"lblMaxDiveSpeedRight", "lblSpeedAtAltRight", "lblSpeedSeaLevelRight",
                       "lblTurnTimeLowerLeft"};
    const QStringList fighterWins = {"lblCeilingRight", "lblClimbTimeRight", "lblMaxDiveSpeedRight",
                                     "lblPowerLeft", "lblPowerToWeightRight", "lblRangeLeft",
                                     "lblSpeedAtAltRight", "lblSpeedSeaLevelRight", "lblTurnTimeLowerRight"};
    QTest::newRow("power to weight, larger wins") << 0 << 33 << 0 << fighterWins;
    QTest::newRow("power to wing area, larger wins") << 0 << 33 << 1 << fighterWins;
    QTest::newRow("weight to wing area, smaller wins")
        << 33 << 0 << 2
        << QStringList{"lblCeilingLeft", "lblClimbTimeLeft", "lblMaxDiveSpeedLeft", "lblPowerRight",
                       "lblPowerToWeightLeft", "lblRangeRight", "lblSpeedAtAltLeft",
                       "lblSpeedSeaLevelLeft", "lblTurnTimeLowerLeft"};
    // With the same record on both sides no row has a winner, so nothing is marked.
    QTest::newRow("identical records") << 197 << 197 << 0 << QStringList{};
}

void TestAdvantages::marks()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, ratioClicks);
    QFETCH(QStringList, expected);
    frmMain w;
    w.show();
    choose(w, left, right);
    for (int i = 0; i < ratioClicks; ++i)
        click(w, "cmdShowAltData");
    click(w, "cmdShowAdvantages");
    QCOMPARE(marked(w), expected);
    // After comparing, the button stays disabled until something changes the view.
    QVERIFY(!child<QPushButton>(w, "cmdShowAdvantages")->isEnabled());
}

void TestAdvantages::buttonCycle()
{
    frmMain w;
    w.show();
    choose(w, 33, 0);
    click(w, "cmdShowAdvantages");
    QVERIFY(marked(w).contains(QStringLiteral("lblPowerToWeightLeft")));
    // The ratio button clears only the ratio row's marks and enables the button.
    click(w, "cmdShowAltData");
    // Two clicks reach weight to wing area, and only the ratio row's marks are removed.
    click(w, "cmdShowAltData");
    QStringList rest = {"lblCeilingLeft", "lblClimbTimeLeft", "lblMaxDiveSpeedLeft", "lblPowerRight",
                        "lblRangeRight", "lblSpeedAtAltLeft", "lblSpeedSeaLevelLeft", "lblTurnTimeLowerLeft"};
    QCOMPARE(marked(w), rest);
    QVERIFY(child<QPushButton>(w, "cmdShowAdvantages")->isEnabled());
    // Pressed again, every row is decided afresh, now on weight to wing area.
    click(w, "cmdShowAdvantages");
    // On weight to wing area the smaller value wins, so record 33 on the left takes the ratio row
    // back.
    rest.append(QStringLiteral("lblPowerToWeightLeft"));
    rest.sort();
    QCOMPARE(marked(w), rest);
    // Choosing a record clears every mark and enables the button.
    choose(w, 0, 2);
    QCOMPARE(marked(w), QStringList{});
    QVERIFY(child<QPushButton>(w, "cmdShowAdvantages")->isEnabled());
    // Cleared labels return to the normal button text colour rather than some other fixed colour.
    const QColor normal = buttonTextColour();
    QCOMPARE(child<FormLabel>(w, "lblRangeRight")->foreColor(), normal);
}

// The catalogue runs from index 0 to 289. The start and previous buttons are disabled at 0, and
// next and end at 289.
void TestAdvantages::navigation_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("to");
    QTest::newRow("next to the last") << true << 288 << "cmdNextLeft" << 289;
    QTest::newRow("previous to the first") << false << 1 << "cmdPrevRight" << 0;
    QTest::newRow("first left") << true << 150 << "cmdGoToStartLeft" << 0;
    QTest::newRow("first right") << false << 289 << "cmdGotoStartRight" << 0;
    QTest::newRow("last left") << true << 0 << "cmdGoToEndLeft" << 289;
    QTest::newRow("last right") << false << 17 << "cmdGoToEndRight" << 289;
    QTest::newRow("next right") << false << 0 << "cmdNextRight" << 1;
    QTest::newRow("previous left") << true << 100 << "cmdPrevLeft" << 99;
}

void TestAdvantages::navigation()
{
    QFETCH(bool, left);
    QFETCH(int, from);
    QFETCH(QString, button);
    QFETCH(int, to);
    frmMain w;
    w.show();
    child<NameList>(w, left ? "cmbNameLeft" : "cmbNameRight")->setListIndex(from);
    click(w, qPrintable(button));
    QCOMPARE(left ? w.shownLeft() : w.shownRight(), to);
    QCOMPARE(child<NameList>(w, left ? "cmbNameLeft" : "cmbNameRight")->listIndex(), to);
    const QString side = left ? QStringLiteral("Left") : QStringLiteral("Right");
    const QString first = left ? QStringLiteral("cmdGoToStartLeft") : QStringLiteral("cmdGotoStartRight");
    QCOMPARE(child<QPushButton>(w, qPrintable(first))->isEnabled(), to != 0);
    QCOMPARE(child<QPushButton>(w, qPrintable("cmdPrev" + side))->isEnabled(), to != 0);
    QCOMPARE(child<QPushButton>(w, qPrintable("cmdNext" + side))->isEnabled(), to != 289);
    QCOMPARE(child<QPushButton>(w, qPrintable("cmdGoToEnd" + side))->isEnabled(), to != 289);
}

void TestAdvantages::match()
{
    frmMain w;
    w.show();
    choose(w, 197, 0);
    click(w, "cmdShowAdvantages");
    click(w, "cmdShowAltData");
    // Match Left brings the right side to the left's record 197, clears every mark and resets
    // byteAltDataFlag to 0.
    click(w, "cmdMatchLeft");
    QCOMPARE(w.shownRight(), 197);
    QCOMPARE(w.shownLeft(), 197);
    QCOMPARE(marked(w), QStringList{});
    QCOMPARE(int(w.byteAltDataFlag), 0);
    QCOMPARE(child<QLineEdit>(w, "txtTypeRight")->text(), w.aircraft(197)->TypeDesignation);
    // Onto the record it already shows, the list's handler runs again.
    click(w, "cmdShowAdvantages");
    // Matching onto the record already shown still reruns the list's handler, which re-enables
    // Show Advantages.
    click(w, "cmdMatchRight");
    QCOMPARE(w.shownLeft(), 197);
    QVERIFY(child<QPushButton>(w, "cmdShowAdvantages")->isEnabled());
    child<NameList>(w, "cmbNameRight")->setListIndex(5);
    // Match Right copies the right side's record, 5, to the left.
    click(w, "cmdMatchRight");
    QCOMPARE(w.shownLeft(), 5);
}

void TestAdvantages::clicksWithoutSelection()
{
    frmMain w;
    w.show();
    choose(w, 10, 20);
    auto *left = child<NameList>(w, "cmbNameLeft");
    // Typing text that matches no entry leaves the list index at -1, while the side still shows
    // record 10.
    left->lineEdit()->selectAll();
    QTest::keyClicks(left->lineEdit(), QStringLiteral("xyz"));
    QCOMPARE(left->listIndex(), -1);
    // Previous would ask for item -2 and Match would hand on no selection:
    // both do nothing.
    click(w, "cmdPrevLeft");
    click(w, "cmdMatchLeft");
    QCOMPARE(w.shownLeft(), 10);
    QCOMPARE(w.shownRight(), 20);
    QCOMPARE(child<NameList>(w, "cmbNameRight")->listIndex(), 20);
    // Show Advantages compares the records the sides show.
    click(w, "cmdShowAdvantages");
    QVERIFY(!child<QPushButton>(w, "cmdShowAdvantages")->isEnabled());
    // Go to start works even without a selection and lands on record 0.
    click(w, "cmdGoToStartLeft");
    QCOMPARE(w.shownLeft(), 0);
}

QTEST_MAIN(TestAdvantages)
#include "tst_advantages.moc"
