// Show Advantages, navigation and Match.

#include "app/frmmain.h"
#include "app/frmmain_side.h"
#include "app/rules.h"

namespace {

// Colours red the label of the side that the mark names. Any other mark leaves both labels as they
// are, so a row with no winner keeps the colour ClearAdvantageHighlights gave it.
void mark(Mark m, FormLabel *left, FormLabel *right)
{
    // Built on the first call and reused for every mark after it.
    static const QColor red(255, 0, 0);
    if (m == Mark::Left)
        left->setForeColor(red);
    else if (m == Mark::Right)
        right->setForeColor(red);
}

} // namespace

// Resets the ten labels that Show Advantages can mark, on both sides, to the button text colour.
// The weight, length, span and area rows are never marked, so they are left alone.
void frmMain::ClearAdvantageHighlights()
{
    const QColor normal = buttonTextColour();
    for (Side *s : {m_left.get(), m_right.get()}) {
        for (FormLabel *label : {s->lblPowerBoost, s->lblPower, s->lblSpeedSeaLevel, s->lblSpeedAtAlt,
                                 s->lblTurnTimeLower, s->lblPowerToWeight, s->lblClimbTime,
                                 s->lblMaxDiveSpeed, s->lblCeiling, s->lblRange})
            label->setForeColor(normal);
    }
}

void frmMain::cmdShowAdvantages_Click()
{
    ClearAdvantageHighlights();
    const Side &L = *m_left;
    const Side &R = *m_right;
    // A side with no selection yet (shown is -1) has no record to compare, so only the reset runs.
    if (L.shown >= 0 && R.shown >= 0) {
        const QString &leftCaption = shownRecord(L).PowerCaption;
        const QString &rightCaption = shownRecord(R).PowerCaption;
        // The member pointers pick the same box and label on each side. The figures compared are
        // the boxes' displayed text, read back as numbers, not the record fields.
        const auto row = [&](ValueBox *Side::*box, FormLabel *Side::*label, bool smallerIsBetter,
                             bool powerRow) {
            mark(decideRow(readNumber((L.*box)->text()), readNumber((R.*box)->text()), smallerIsBetter,
                           leftCaption, rightCaption, powerRow),
                 L.*label, R.*label);
        };
        row(&Side::txtPower, &Side::lblPower, false, true);
        row(&Side::txtPowerBoost, &Side::lblPowerBoost, false, true);
        row(&Side::txtSpeedSeaLevel, &Side::lblSpeedSeaLevel, false, false);
        row(&Side::txtSpeedAtAlt, &Side::lblSpeedAtAlt, false, false);
        row(&Side::txtTurnTimeLower, &Side::lblTurnTimeLower, true, false);
        // When byteAltDataFlag is 2, the smaller figure in this row counts as the better one.
        row(&Side::txtPowerToWeight, &Side::lblPowerToWeight, byteAltDataFlag == 2, false);
        mark(decideClimb(readNumber(L.txtClimbTime->text()), readNumber(R.txtClimbTime->text()),
                         shownRecord(L).Clmb_AltitudeCaption, shownRecord(R).Clmb_AltitudeCaption),
             L.lblClimbTime, R.lblClimbTime);
        row(&Side::txtMaxDiveSpeed, &Side::lblMaxDiveSpeed, false, false);
        row(&Side::txtCeiling, &Side::lblCeiling, false, false);
        row(&Side::txtRange, &Side::lblRange, false, false);
    }
    // Disabled whether or not both sides had a record to compare.
    cmdShowAdvantages->setEnabled(false);
}

// Each navigation click sets one selection; the list's handler draws it. A
// selection outside the list (typed text left none to step from) is ignored.
void frmMain::setSelection(Side &side, int index)
{
    side.cmbName->setListIndex(index);
}

void frmMain::cmdGoToStartLeft_Click()
{
    setSelection(*m_left, 0);
}

void frmMain::cmdGotoStartRight_Click()
{
    setSelection(*m_right, 0);
}

void frmMain::cmdPrevLeft_Click()
{
    setSelection(*m_left, m_left->cmbName->listIndex() - 1);
}

void frmMain::cmdPrevRight_Click()
{
    setSelection(*m_right, m_right->cmbName->listIndex() - 1);
}

void frmMain::cmdNextLeft_Click()
{
    setSelection(*m_left, m_left->cmbName->listIndex() + 1);
}

void frmMain::cmdNextRight_Click()
{
    setSelection(*m_right, m_right->cmbName->listIndex() + 1);
}

// For a list of n names the last entry is n - 1.
void frmMain::cmdGoToEndLeft_Click()
{
    setSelection(*m_left, m_left->cmbName->listCount() - 1);
}

void frmMain::cmdGoToEndRight_Click()
{
    setSelection(*m_right, m_right->cmbName->listCount() - 1);
}

// Both lists show one shared model, so the same position means the same record on each side.
void frmMain::cmdMatchLeft_Click()
{
    setSelection(*m_right, m_left->cmbName->listIndex());
}

void frmMain::cmdMatchRight_Click()
{
    setSelection(*m_left, m_right->cmbName->listIndex());
}
