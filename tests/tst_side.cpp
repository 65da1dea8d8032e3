// Showing one side: value boxes, captions with their comment marks, the
// ratio row in its three states, the picture, the feature icons and the
// navigation buttons' states.

#include "app/frmmain.h"
#include "app/rules.h"
#include "eventwaits.h"
#include "platform/controls.h"
#include "testsupport.h"

// Each private slot is a Qt Test function, run in the order declared; a slot ending in _data fills
// a table, and the test with the same name runs once per row and reads the columns with QFETCH.
// Every test builds its own frmMain.
class TestSide : public QObject
{
    Q_OBJECT

private slots:
    void recordZero_data();
    void recordZero();
    void ratioCycle_data();
    void ratioCycle();
    void blankAndZeroBoxes();
    void thrustCaptions();
    void choosingResetsRatioRow();
    void endsOfTheList();
    void pictureLists();
    void featureIcons();
    void doubleClickOnPictureIsOneClick_data();
    void doubleClickOnPictureIsOneClick();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void userChoosesWithKeyboard();
    void typedTextLeavesSideAlone();
    void panesShowTheirTexts();
    void destroyedWithANameBeingTyped();
};

namespace {

QString text(const frmMain &w, const char *name)
{
    if (auto *box = w.findChild<QLineEdit *>(QLatin1String(name)))
        return box->text();
    if (auto *pane = w.findChild<TextPane *>(QLatin1String(name)))
        return pane->text();
    if (auto *label = w.findChild<QLabel *>(QLatin1String(name)))
        return label->text();
    qWarning("no control %s", name);
    return QStringLiteral("<none>");
}

// Chooses a record by setting the side's name list index, as a user's choice would. The tests rely
// on this to show the record on that side (see recordZero).
void select(frmMain &w, bool left, int record)
{
    child<NameList>(w, left ? "cmbNameLeft" : "cmbNameRight")->setListIndex(record);
}

// Builds a side's control name from its stem, e.g. "txtPower" with left gives "txtPowerLeft".
// Names that break this pattern ("cmdGoToStartLeft" beside "cmdGotoStartRight",
// "PictureSlidingCanopyleft") are spelt out by hand where they are used.
QByteArray sideName(const char *stem, bool left)
{
    return QByteArray(stem) + (left ? "Left" : "Right");
}

} // namespace

// Two rows, so that recordZero checks the same record once on each side.
void TestSide::recordZero_data()
{
    QTest::addColumn<bool>("left");
    QTest::newRow("left") << true;
    QTest::newRow("right") << false;
}

void TestSide::recordZero()
{
    QFETCH(bool, left);
    frmMain w;
    select(w, left, 0);
    // Left-side captions end in a colon and right-side ones do not. For example "Power (HP)" is
    // expected as "Power (HP):" on the left and unchanged on the right, with any comment mark " *"
    // after the colon.
    const QString c = left ? QStringLiteral(":") : QString();
    // Reads the chosen side's control by stem, so one list of expectations serves both rows.
    const auto t = [&](const char *stem) { return text(w, sideName(stem, left).constData()); };
    QCOMPARE(t("txtPower"), QStringLiteral("1600"));
    // Record 0 has no boost figure, so the boost box is expected to be empty rather than "0".
    QCOMPARE(t("txtPowerBoost"), QString());
    QCOMPARE(t("txtWingArea"), QStringLiteral("43.2"));
    QCOMPARE(t("txtLength"), QStringLiteral("14.42"));
    QCOMPARE(t("txtWeightTakeOff"), QStringLiteral("9507"));
    QCOMPARE(t("txtCeiling"), QStringLiteral("8800"));
    QCOMPARE(t("txtTurnTimeLower"), QStringLiteral("27.1"));
    QCOMPARE(t("txtPowerToWeight"), QStringLiteral("0.34"));
    // A box shows the start of its text.
    QCOMPARE(child<QLineEdit>(w, sideName("txtEngine", left))->cursorPosition(), 0);
    QCOMPARE(t("txtArmament"), QStringLiteral("6 x .50 cal Browning MG (forward-firing)\r\n"
                                              "3 x .50 cal Browning MG (defensive positions)"));
    // A trailing " *" marks a caption whose record has a comment. lblCountry's comment text is its
    // tooltip, while lblEngine has no mark and an empty tooltip.
    QCOMPARE(t("lblCountry"), QStringLiteral("Country") + c + QStringLiteral(" *"));
    QCOMPARE(t("lblClimbTime"), QStringLiteral("Climb to 3,300 m (minutes)") + c + QStringLiteral(" *"));
    QCOMPARE(t("lblPower"), QStringLiteral("Power (HP)") + c);
    QCOMPARE(t("lblSpeedAtAlt"), QStringLiteral("Speed at 3,700 m (Km/h)") + c + QStringLiteral(" *"));
    QCOMPARE(t("lblTurnTimeLower"), QStringLiteral("Turn Time at 1,000m (sec)") + c + QStringLiteral(" *"));
    QCOMPARE(t("lblEngine"), QStringLiteral("Engine") + c);
    QCOMPARE(t("lblPowerToWeight"), QStringLiteral("Power-to-Weight (Hp/Kg)") + c);
    QCOMPARE(child<QLabel>(w, sideName("lblCountry", left))->toolTip(),
             QStringLiteral("Also served with British Commonwealth, Russian, French and Dutch forces."));
    QCOMPARE(child<QLabel>(w, sideName("lblEngine", left))->toolTip(), QString());
    // The raw float fields are checked, not box text, so the unrounded ratios are compared. The
    // expected 220.0694 matches 9507 / 43.2 from the boxes above; ratioCycle shows it rounded to
    // 220.07.
    const float toArea = left ? w.sngPowerToWingAreaLeft : w.sngPowerToWingAreaRight;
    const float weightToArea = left ? w.sngWeightToWingAreaLeft : w.sngWeightToWingAreaRight;
    QCOMPARE(singleText(toArea), QStringLiteral("74.07407"));
    QCOMPARE(singleText(weightToArea), QStringLiteral("220.0694"));
    // Record 0 is the first, so "go to start" and "previous" are disabled while "next" and "go to
    // end" stay enabled.
    QVERIFY(!child<QPushButton>(w, left ? "cmdGoToStartLeft" : "cmdGotoStartRight")->isEnabled());
    QVERIFY(!child<QPushButton>(w, sideName("cmdPrev", left))->isEnabled());
    QVERIFY(child<QPushButton>(w, sideName("cmdNext", left))->isEnabled());
    QVERIFY(child<QPushButton>(w, sideName("cmdGoToEnd", left))->isEnabled());
}

// Each row gives a record and a side, plus four expected box texts, captions and caption tooltips.
// They are for the state before any click and after each of three clicks of the ratio button. The
// fourth entry equals the first because the row cycles through three states.
void TestSide::ratioCycle_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<bool>("left");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("tooltips");
    const QString hp = QStringLiteral("Power-to-Weight (Hp/Kg):");
    const QString hpArea = QStringLiteral("Power-to-Wing Area\r\n(Hp / Sq.m):");
    const QString weight = QStringLiteral("Weight-to-Wing Area\r\n(Kg / Sq.m):");
    const QString kg = QStringLiteral("Kg thrust / Kg weight");
    QTest::newRow("record 0") << 0 << true << QStringList{"0.34", "74.07", "220.07", "0.34"}
                              << QStringList{hp, hpArea, weight, hp} << QStringList{"", "", "", ""};
    QTest::newRow("boost used") << 24 << true << QStringList{"0.16", "62.01", "379.74", "0.16"}
                                << QStringList{hp, hpArea, weight, hp} << QStringList{"", "", "", ""};
    // This record has no power figure, so both power ratios show an empty box; only weight-to-wing
    // area has a figure.
    QTest::newRow("glider") << 87 << true << QStringList{"", "", "63.03", ""}
                            << QStringList{hp, hpArea, weight, hp} << QStringList{"", "", "", ""};
    // The row's name marks a rounding tie; the expected texts fix which way the two-decimal
    // rounding goes, e.g. 203.13.
    QTest::newRow("exact half") << 144 << true << QStringList{"0.46", "93.75", "203.13", "0.46"}
                                << QStringList{hp, hpArea, weight, hp} << QStringList{"", "", "", ""};
    // On a thrust record the power captions switch to thrust units and gain the comment mark. The
    // "Kg thrust / Kg weight" tooltip is expected only in the two power-to-weight states. The two
    // power-to-weight captions expected on the left differ: only the state-3 one has the colon.
    QTest::newRow("jet on the left")
        << 289 << true << QStringList{"0.30", "60.61", "201.41", "0.30"}
        << QStringList{"Power-to-Weight *", "Power-to-Wing Area\r\n(Kg Thrust/Sq.m):", weight,
                       "Power-to-Weight: *"}
        << QStringList{kg, "", "", kg};
    // The right side has no colon in any state, including the weight-to-wing-area caption that the
    // left side shares.
    QTest::newRow("jet on the right")
        << 289 << false << QStringList{"0.30", "60.61", "201.41", "0.30"}
        << QStringList{"Power-to-Weight *", "Power-to-Wing Area\r\n(Kg Thrust/Sq.m)",
                       "Weight-to-Wing Area\r\n(Kg / Sq.m)", "Power-to-Weight *"}
        << QStringList{kg, "", "", kg};
}

void TestSide::ratioCycle()
{
    QFETCH(int, record);
    QFETCH(bool, left);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, tooltips);
    frmMain w;
    w.show();
    select(w, left, record);
    auto *box = child<QLineEdit>(w, sideName("txtPowerToWeight", left));
    auto *label = child<QLabel>(w, sideName("lblPowerToWeight", left));
    auto *button = child<QPushButton>(w, "cmdShowAltData");
    const QStringList buttonTips = {
        QStringLiteral("Click to display Power-to-Wing Area and Weight-to-Wing Area data"),
        QStringLiteral("Click to display Weight-to-Wing Area data"),
        QStringLiteral("Click to display Power-to-Weight data"),
        QStringLiteral("Click to display Power-to-Wing Area and Weight-to-Wing Area data")};
    // Caption tops in twips, one per state. The label sits 75 twips higher (4575 against 4650) in
    // the two wing-area states, whose captions span two lines.
    const int tops[] = {4650, 4575, 4575, 4650};
    // State 0 is checked before any click and states 1 to 3 each after one click. The flag is
    // expected to be state % 3, so 0, 1, 2 and back to 0.
    for (int state = 0; state < 4; ++state) {
        if (state > 0)
            QTest::mouseClick(button, Qt::LeftButton);
        // The int cast makes QCOMPARE compare two ints instead of a quint8 with an int.
        QCOMPARE(int(w.byteAltDataFlag), state % 3);
        QCOMPARE(box->text(), texts[state]);
        QCOMPARE(label->text(), captions[state]);
        QCOMPARE(label->toolTip(), tooltips[state]);
        QCOMPARE(label->y(), twipsToPixels(tops[state]));
        QCOMPARE(button->toolTip(), buttonTips[state]);
        // Every digit is in view, and the box stays clear of the ratio button.
        QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) + 4 <= box->width());
        QVERIFY(!box->geometry().intersects(button->geometry()));
    }
}

void TestSide::blankAndZeroBoxes()
{
    frmMain w;
    // Records without a sea-level speed show "0"; boxes "blank for 0" stay empty.
    for (int record : {15, 16, 17, 19, 24, 69, 152}) {
        select(w, true, record);
        QCOMPARE(text(w, "txtSpeedSeaLevelLeft"), QStringLiteral("0"));
    }
    // Record 87 has no power: power, boost and power-to-weight are blank, and the
    // power-to-wing-area field holds 0.
    select(w, true, 87);
    QCOMPARE(text(w, "txtPowerLeft"), QString());
    QCOMPARE(text(w, "txtPowerBoostLeft"), QString());
    QCOMPARE(text(w, "txtPowerToWeightLeft"), QString());
    QCOMPARE(w.sngPowerToWingAreaLeft, 0.0f);
}

void TestSide::thrustCaptions()
{
    frmMain w;
    // Both sides show the same thrust record so the colon rule can be checked on each: the left
    // caption ends ": *", the right " *".
    select(w, true, 289);
    select(w, false, 289);
    // The record has a power comment, hence the mark.
    QCOMPARE(text(w, "lblPowerLeft"), QStringLiteral("Power (Kg Thrust): *"));
    QCOMPARE(text(w, "lblPowerRight"), QStringLiteral("Power (Kg Thrust) *"));
    QCOMPARE(text(w, "lblPowerToWeightLeft"), QStringLiteral("Power-to-Weight *"));
    QCOMPARE(child<QLabel>(w, "lblPowerToWeightLeft")->toolTip(), QStringLiteral("Kg thrust / Kg weight"));
    // Choosing an ordinary record afterwards must clear the thrust tooltip and restore the HP
    // caption, not leave the previous record's.
    select(w, true, 0);
    QCOMPARE(child<QLabel>(w, "lblPowerToWeightLeft")->toolTip(), QString());
    QCOMPARE(text(w, "lblPowerToWeightLeft"), QStringLiteral("Power-to-Weight (Hp/Kg):"));
}

void TestSide::choosingResetsRatioRow()
{
    frmMain w;
    select(w, true, 0);
    select(w, false, 24);
    // Two clicks put the ratio row into its third state, weight-to-wing area, for both sides at
    // once.
    w.cmdShowAltData_Click();
    w.cmdShowAltData_Click();
    QCOMPARE(text(w, "txtPowerToWeightRight"), QStringLiteral("379.74"));
    // Choosing a record on the left resets the shared flag to 0. The right side, whose record did
    // not change, must also return to power-to-weight, caption position and button tooltip
    // included.
    select(w, true, 1);
    QCOMPARE(int(w.byteAltDataFlag), 0);
    // The other side is brought back to power to weight too.
    QCOMPARE(text(w, "txtPowerToWeightRight"), QStringLiteral("0.16"));
    QCOMPARE(text(w, "lblPowerToWeightRight"), QStringLiteral("Power-to-Weight (Hp/Kg)"));
    QCOMPARE(child<QLabel>(w, "lblPowerToWeightLeft")->y(), twipsToPixels(4650));
    QCOMPARE(child<QLabel>(w, "lblPowerToWeightRight")->y(), twipsToPixels(4650));
    QCOMPARE(child<QPushButton>(w, "cmdShowAltData")->toolTip(),
             QStringLiteral("Click to display Power-to-Wing Area and Weight-to-Wing Area data"));
    QVERIFY(child<QPushButton>(w, "cmdShowAdvantages")->isEnabled());
}

void TestSide::endsOfTheList()
{
    frmMain w;
    // Record 289 is the last (cmdGoToEndRight reaches it in typedTextLeavesSideAlone), so "next"
    // and "go to end" are disabled there. Record 288, one before it, re-enables them.
    select(w, false, 289);
    QVERIFY(!child<QPushButton>(w, "cmdNextRight")->isEnabled());
    QVERIFY(!child<QPushButton>(w, "cmdGoToEndRight")->isEnabled());
    QVERIFY(child<QPushButton>(w, "cmdGotoStartRight")->isEnabled());
    select(w, false, 288);
    QVERIFY(child<QPushButton>(w, "cmdNextRight")->isEnabled());
    QVERIFY(child<QPushButton>(w, "cmdGoToEndRight")->isEnabled());
}

void TestSide::pictureLists()
{
    frmMain w;
    auto *first = w.findChild<ImageList *>(QStringLiteral("imgImageList"));
    auto *second = w.findChild<ImageList *>(QStringLiteral("imgImageList1"));
    QVERIFY(first && second);
    // Picture positions are 1-based: position 153 of the first list holds aircraft_152 and
    // position 1 of the second holds aircraft_153. The 153 + 137 pictures therefore cover records
    // 0 to 289.
    QCOMPARE(first->count(), 153);
    QCOMPARE(second->count(), 137);
    QCOMPARE(first->path(153), QStringLiteral(":/pictures/aircraft_152.png"));
    QCOMPARE(second->path(1), QStringLiteral(":/pictures/aircraft_153.png"));
    QCOMPARE(second->path(137), QStringLiteral(":/pictures/aircraft_289.png"));
    // Records 152 and 153 straddle the boundary between the two lists. The left picture is
    // compared pixel by pixel with the one pictureOf locates, which checks that the right list and
    // position are chosen.
    for (int record : {152, 153}) {
        select(w, true, record);
        const PicturePlace place = pictureOf(record);
        const QImage expected = (place.list == 0 ? first : second)->picture(place.position).toImage();
        QCOMPARE(child<QLabel>(w, "imageLeft")->pixmap().toImage(), expected);
    }
}

void TestSide::featureIcons()
{
    frmMain w;
    // Shown because QWidget::isVisible is false for every child of a hidden window, and the icon
    // checks read visibility.
    w.show();
    const char *const stems[7] = {"PictureExtinguisher", "PictureGunsight", "PictureFeatherProp",
                                  "PictureSlidingCanopy", "PictureEjectorSeat", "PictureRearMirror",
                                  "PictureAmmoCounter"};
    // Icon k of a side follows the order of stems. The left sliding canopy is named with a
    // lower-case "left", so sideName cannot build it.
    const auto icon = [&](int k, bool left) {
        const QByteArray name = k == 3 && left ? QByteArray("PictureSlidingCanopyleft") : sideName(stems[k], left);
        return child<QWidget>(w, name.constData());
    };
    // One character per icon in stems order, '1' when visible, e.g. "1010000" is the extinguisher
    // and feathering-propeller icons.
    const auto shown = [&](bool left) {
        QString flags;
        for (int k = 0; k < 7; ++k)
            flags += icon(k, left)->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
        return flags;
    };
    // Record 0: fire extinguishers and feathering propellers.
    QCOMPARE(shown(true), QStringLiteral("1010000"));
    QCOMPARE(shown(false), QStringLiteral("1010000"));
    // A click on either picture turns the feature display off for both sides.
    QTest::mouseClick(child<QWidget>(w, "imageRight"), Qt::LeftButton);
    QCOMPARE(w.byteShowFeatures, quint8(0));
    QCOMPARE(shown(true), QStringLiteral("0000000"));
    QCOMPARE(shown(false), QStringLiteral("0000000"));
    // Off: a new record shows no icon, its flyable mark still follows the record.
    select(w, true, 241);
    QCOMPARE(shown(true), QStringLiteral("0000000"));
    QVERIFY(!child<QWidget>(w, "PictureLeft")->isVisible());
    select(w, true, 0);
    QVERIFY(child<QWidget>(w, "PictureLeft")->isVisible());
    QTest::mouseClick(child<QWidget>(w, "imageLeft"), Qt::LeftButton);
    QCOMPARE(w.byteShowFeatures, quint8(1));
    QCOMPARE(shown(true), QStringLiteral("1010000"));
    QCOMPARE(shown(false), QStringLiteral("1010000"));
    // A record with every flag "0" shows none even with the display on.
    select(w, false, 241);
    QCOMPARE(shown(false), QStringLiteral("0000000"));
}

void TestSide::doubleClickOnPictureIsOneClick_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::newRow("left") << QByteArray("imageLeft");
    QTest::newRow("right") << QByteArray("imageRight");
}

// The mouse as the window system delivers it: a double-click comes as a
// press, a release, a second press that is a double-click, and a release.
void TestSide::doubleClickOnPictureIsOneClick()
{
    QFETCH(QByteArray, picture);
    frmMain w;
    w.show();
    QVERIFY(waitUntilExposed(&w));
    QWidget *image = child<QWidget>(w, picture.constData());
    // QTest sends these events to the QWindow, so a point 20 pixels inside the picture is mapped
    // into window coordinates.
    const QPoint where = image->mapTo(&w, QPoint(20, 20));
    QWindow *window = w.windowHandle();
    QCOMPARE(w.byteShowFeatures, quint8(1));
    // The press, release, double-click press and release must toggle the display exactly once:
    // from 1 to 0, then back to 1 on the second double-click.
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, where);
    QCOMPARE(w.byteShowFeatures, quint8(0));
    QVERIFY(!child<QWidget>(w, "PictureExtinguisherLeft")->isVisible());
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, where);
    QCOMPARE(w.byteShowFeatures, quint8(1));
    // Single clicks after it are clicks again, one each.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, where, 1000);
    QCOMPARE(w.byteShowFeatures, quint8(0));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, where, 1000);
    QCOMPARE(w.byteShowFeatures, quint8(1));
}

void TestSide::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("pressed");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // Return, keypad Enter and Space press the focused button. Ctrl+Return is expected not to
    // press it.
    QTest::newRow("Return on Next") << QByteArray("cmdNextLeft") << int(Qt::Key_Return) << none << true;
    QTest::newRow("keypad Enter on Next") << QByteArray("cmdNextRight") << int(Qt::Key_Enter)
                                          << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    QTest::newRow("Return on the ratio button") << QByteArray("cmdShowAltData") << int(Qt::Key_Return) << none
                                                << true;
    QTest::newRow("Space on Next") << QByteArray("cmdNextLeft") << int(Qt::Key_Space) << none << true;
    QTest::newRow("Ctrl+Return on Next") << QByteArray("cmdNextLeft") << int(Qt::Key_Return)
                                         << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
}

// Enter pressed in the window, as the user does, with the button focused
// by the Tab key.
void TestSide::enterPressesTheFocusedButton()
{
    QFETCH(QByteArray, button);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, pressed);
    frmMain w;
    w.show();
    // The window is activated, and the test waits for it, so the key sent to the window handle
    // reaches the focused button.
    QApplication::setActiveWindow(&w);
    QVERIFY(waitUntilActive(&w));
    auto *target = child<QPushButton>(w, button.constData());
    QSignalSpy clicked(target, &QAbstractButton::clicked);
    // Focus arrives with TabFocusReason, as if reached with the Tab key.
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(w.windowHandle(), Qt::Key(key), modifiers);
    QCOMPARE(clicked.count(), pressed ? 1 : 0);
    // The click's effect is checked as well as the signal: Next on either side moves from record 0
    // to 1, and the ratio button moves the flag from 0 to 1.
    if (button == "cmdNextLeft")
        QCOMPARE(w.shownLeft(), pressed ? 1 : 0);
    else if (button == "cmdNextRight")
        QCOMPARE(w.shownRight(), pressed ? 1 : 0);
    else
        QCOMPARE(w.byteAltDataFlag, quint8(pressed ? 1 : 0));
    // The focus stays where it was.
    QCOMPARE(QApplication::focusWidget(), target);
}

void TestSide::userChoosesWithKeyboard()
{
    frmMain w;
    w.show();
    auto *list = child<NameList>(w, "cmbNameLeft");
    list->setFocus();
    // Down arrow in the focused list chooses the next record at once: record 1 is shown, its year
    // is in the box, and "previous" becomes enabled.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(w.shownLeft(), 1);
    QCOMPARE(text(w, "txtYearLeft"), w.aircraft(1)->Year);
    QVERIFY(child<QPushButton>(w, "cmdPrevLeft")->isEnabled());
    // Typing an aircraft's whole name and Enter chooses it.
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), w.aircraft(3)->Name);
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    QCOMPARE(w.shownLeft(), 3);
    QCOMPARE(list->listIndex(), 3);
}

void TestSide::typedTextLeavesSideAlone()
{
    frmMain w;
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(waitUntilActive(&w));
    select(w, true, 5);
    select(w, false, 7);
    for (const char *name : {"cmbNameLeft", "cmbNameRight"}) {
        auto *list = child<NameList>(w, name);
        // The beginning of a name is not completed to the name.
        list->setFocus();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("Bf-1"));
        QCOMPARE(list->lineEdit()->text(), QStringLiteral("Bf-1"));
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("no such aircraft"));
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        QCOMPARE(list->listIndex(), -1);
        QCOMPARE(list->listCount(), frmMain::kRecordCount);
    }
    const QString yearLeft = text(w, "txtYearLeft");
    // The ratio button appears three times so the row completes its cycle back to state 0.
    // Disabled buttons are skipped. None of these clicks may change either side's record while the
    // name lists hold no valid choice.
    for (const char *name : {"cmdShowAdvantages", "cmdShowAltData", "cmdShowAltData", "cmdShowAltData",
                             "cmdPrevLeft", "cmdPrevRight", "cmdMatchLeft", "cmdMatchRight"}) {
        auto *button = child<QPushButton>(w, name);
        if (button->isEnabled())
            QTest::mouseClick(button, Qt::LeftButton);
    }
    QTest::mouseClick(child<QWidget>(w, "imageLeft"), Qt::LeftButton);
    QTest::mouseClick(child<QWidget>(w, "imageRight"), Qt::LeftButton);
    QCOMPARE(w.shownLeft(), 5);
    QCOMPARE(w.shownRight(), 7);
    QCOMPARE(text(w, "txtYearLeft"), yearLeft);
    // Next from no selection goes to the first item, Last to the last.
    QTest::mouseClick(child<QPushButton>(w, "cmdNextLeft"), Qt::LeftButton);
    QCOMPARE(w.shownLeft(), 0);
    QTest::mouseClick(child<QPushButton>(w, "cmdGoToEndRight"), Qt::LeftButton);
    QCOMPARE(w.shownRight(), 289);
}

void TestSide::panesShowTheirTexts()
{
    // What the panes show, not only the texts they were given: for a record
    // chosen before the window is on screen and for ones chosen after.
    frmMain w;
    select(w, true, 87);
    // toPlainText separates lines with '\n'; they are turned into "\r\n" to compare with the
    // record texts, which use "\r\n".
    const auto shown = [&w](const char *name) {
        return child<TextPane>(w, name)->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    };
    w.show();
    QVERIFY(waitUntilExposed(&w));
    // The right side shows record 0 without being chosen, since a new window starts on record 0 on
    // both sides.
    QCOMPARE(shown("txtArmamentLeft"), w.aircraft(87)->Armament);
    QCOMPARE(shown("txtDisadvantagesRight"), w.aircraft(0)->Disadvantages);
    select(w, true, 144);
    QCOMPARE(shown("txtOrdnanceLeft"), w.aircraft(144)->Ordnance);
    select(w, false, 289);
    QCOMPARE(shown("txtAdvantagesRight"), w.aircraft(289)->Advantages);
}

// A shown window destroyed while its focused name box holds another
// record's typed name: on its way out the box commits the name, which must
// not reach the half-destroyed window (the sanitizer build reports it).
void TestSide::destroyedWithANameBeingTyped()
{
    for (const char *name : {"cmbNameLeft", "cmbNameRight"}) {
        // Made on the heap so that it can be deleted while shown and active in the middle of the
        // test.
        auto *w = new frmMain;
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(waitUntilActive(w));
        auto *list = child<NameList>(*w, name);
        list->setFocus();
        QCOMPARE(QApplication::focusWidget(), list);
        list->lineEdit()->selectAll();
        // The whole name of record 5 is typed but not confirmed, so neither side has changed, as
        // the next two checks prove.
        QTest::keyClicks(list->lineEdit(), w->aircraft(5)->Name);
        QCOMPARE(w->shownLeft(), 0);
        QCOMPARE(w->shownRight(), 0);
        // The spy proves the name list was destroyed along with the window exactly once; the typed
        // name's commit must happen during that destruction without reaching the window.
        QSignalSpy destroyed(list, &QObject::destroyed);
        delete w;
        QCOMPARE(destroyed.count(), 1);
    }
}

// QTEST_MAIN creates the application and runs every TestSide slot. The moc include is needed
// because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSide)
#include "tst_side.moc"
