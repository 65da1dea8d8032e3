// Showing one side: the name lists' handlers, the ratio row and the feature
// icons. Both sides run the same code on their own Side.

#include "app/frmmain.h"
#include "app/frmmain_side.h"
#include "app/rules.h"

namespace {

// The ratio label's tooltip for a Kg Thrust record, whose caption then carries a star instead of
// the Hp/Kg unit.
const QString kKgTooltip = QStringLiteral("Kg thrust / Kg weight");
// The Show Alt Data button's tooltips, each naming what the next click shows; cmdShowAltData_Click
// sets tip N whenever it leaves byteAltDataFlag at N.
const QString kAltDataTip0 =
    QStringLiteral("Click to display Power-to-Wing Area and Weight-to-Wing Area data");
const QString kAltDataTip1 = QStringLiteral("Click to display Weight-to-Wing Area data");
const QString kAltDataTip2 = QStringLiteral("Click to display Power-to-Weight data");

// The ratio labels' tops in twips: the design place, and raised for two lines.
constexpr int kRatioLabelTop = 4650;
// Used while the ratio label holds a two-line wing-area caption, so it starts 75 twips higher;
// showPowerToWeight and showSide put it back at kRatioLabelTop.
constexpr int kRatioLabelRaised = 4575;

// A caption with the row's comment as tooltip; " *" marks a row that has one.
void setCommentedCaption(FormLabel *label, const QString &caption, const QString &comment)
{
    // The tooltip is set even when the comment is empty, so a previous record's comment never
    // lingers. Example: "Engine:" with a non-empty comment becomes "Engine: *".
    label->setToolTip(comment);
    label->setText(comment.isEmpty() ? caption : caption + QStringLiteral(" *"));
}

// Moves the widget vertically only, keeping its x and converting the twips to pixels.
void setTop(QWidget *widget, int twips)
{
    widget->move(widget->x(), twipsToPixels(twips));
}

} // namespace

// Precondition: side.shown is a valid index, not -1. showPowerToWeight, cmdShowAltData_Click and
// showFeatures check shown >= 0 before calling.
const clsAircraftData &frmMain::shownRecord(const Side &side) const
{
    return *arrAircraftData[size_t(side.shown)];
}

// Both name lists call showSide, which does the same work on the chosen side.
void frmMain::cmbNameLeft_Click()
{
    showSide(*m_left);
}

void frmMain::cmbNameRight_Click()
{
    showSide(*m_right);
}

// Fills every box and caption of one side from the selected record, then resets the window-wide
// display state, because a new record makes the advantage highlights and the alternate ratio view
// stale on both sides.
void frmMain::showSide(Side &s)
{
    const int i = s.cmbName->listIndex();
    const clsAircraftData *selected = aircraft(i);
    // With no item selected (typed text) the side keeps showing its record.
    if (!selected)
        return;
    // shown changes only once a record was found, so typed text leaves the previous record in
    // place.
    s.shown = i;
    const clsAircraftData &r = *selected;
    const QString &c = s.colon;

    // Each navigation pair is re-enabled first, since a record at either end of the list disabled
    // it; the checks at the end disable it again when i is at an end.
    if (!s.cmdGoToEnd->isEnabled()) {
        s.cmdGoToEnd->setEnabled(true);
        s.cmdNext->setEnabled(true);
    }
    if (!s.cmdGoToStart->isEnabled()) {
        s.cmdGoToStart->setEnabled(true);
        s.cmdPrev->setEnabled(true);
    }
    s.txtAdvantages->setText(r.Advantages);
    s.txtArmament->setText(r.Armament);
    // The second argument blanks a zero figure: a Ceiling of 0 shows an empty box, while a Length
    // of 0 (false) shows "0".
    s.txtCeiling->setText(figureText(r.Ceiling, true));
    s.txtMaxDiveSpeed->setText(figureText(r.MaxDiveSpeed, true));
    s.txtClimbTime->setText(figureText(r.Climb_To_Altitude, true));
    setCommentedCaption(s.lblClimbTime,
                        QStringLiteral("Climb to ") + r.Clmb_AltitudeCaption + QStringLiteral(" (minutes)") + c,
                        r.Climb_To_AltitudeComments);
    s.txtCountry->setText(r.Country);
    setCommentedCaption(s.lblCountry, QStringLiteral("Country") + c, r.CountryComments);
    s.txtDisadvantages->setText(r.Disadvantages);
    s.txtEngine->setText(r.Engine);
    setCommentedCaption(s.lblEngine, QStringLiteral("Engine") + c, r.EngineComments);
    s.txtLength->setText(figureText(r.Length, false));
    s.txtOrdnance->setText(r.Ordnance);
    // The qint32 casts select the integer overload of figureText.
    s.txtPowerBoost->setText(figureText(qint32(r.PowerBoost), true));
    setCommentedCaption(s.lblPowerBoost, QStringLiteral("Power with Boost") + c, r.PowerBoostComments);
    setCommentedCaption(s.lblPower, QStringLiteral("Power (") + r.PowerCaption + QStringLiteral(")") + c,
                        r.PowerComments);
    s.txtPower->setText(figureText(qint32(r.Power), true));
    s.txtSpeedAtAlt->setText(figureText(qint32(r.Speed_At_Altitude), true));
    setCommentedCaption(s.lblSpeedAtAlt,
                        QStringLiteral("Speed at ") + r.Speed_AltitudeCaption + QStringLiteral(" (Km/h)") + c,
                        r.Speed_At_AltitudeComments);
    s.txtRange->setText(figureText(r.Range, true));
    setCommentedCaption(s.lblRange, QStringLiteral("Range (Km)") + c, r.RangeComments);
    s.txtSpeedSeaLevel->setText(figureText(r.SpeedSealevel, false));
    setCommentedCaption(s.lblSpeedSeaLevel, QStringLiteral("Speed Sea Level (Km/h)") + c,
                        r.SpeedSealevelComments);
    s.txtTurnTimeLower->setText(r.TurnTime);
    setCommentedCaption(s.lblTurnTimeLower, QStringLiteral("Turn Time at 1,000m (sec)") + c,
                        r.TurnTimeComments);
    // A Kg Thrust record's ratio label drops the unit and the colon on both sides and carries a
    // star and the tooltip instead; otherwise any earlier tooltip is cleared.
    if (isKgThrust(r)) {
        s.lblPowerToWeight->setText(QStringLiteral("Power-to-Weight *"));
        s.lblPowerToWeight->setToolTip(kKgTooltip);
    } else {
        s.lblPowerToWeight->setText(QStringLiteral("Power-to-Weight (Hp/Kg)") + c);
        s.lblPowerToWeight->setToolTip(QString());
    }
    s.txtType->setText(r.TypeDesignation);
    s.txtWeightEmpty->setText(figureText(r.WeightEmpty, true));
    s.txtWeightTakeOff->setText(figureText(r.WeightTakeOff, false));
    setCommentedCaption(s.lblWeightTakeoff, QStringLiteral("Weight Take Off (Kg)") + c,
                        r.WeightTakeOffComments);
    s.txtWingArea->setText(figureText(r.WingArea, false));
    setCommentedCaption(s.lblWingArea, QStringLiteral("Wing Area (Sq m)") + c, r.WingAreaComments);
    s.txtWingSpan->setText(figureText(r.Wingspan, false));
    setCommentedCaption(s.lblWingSpan, QStringLiteral("Wing Span (m)") + c, r.WingspanComments);
    s.txtYear->setText(r.Year);

    *s.sngPowerToWingArea = powerToWingArea(r);
    *s.sngWeightToWingArea = weightToWingArea(r);
    s.txtPowerToWeight->setText(powerToWeightText(r));

    // Records 0 to 152 take their picture from imgImageList and later ones from imgImageList1;
    // record 153, for example, shows picture 1 of the second list.
    const PicturePlace place = pictureOf(i);
    s.image->setPixmap((place.list == 0 ? imgImageList : imgImageList1)->picture(place.position));

    // Highlights are cleared and both sides' ratio labels are lowered, not only this side's,
    // because this state belongs to the whole window.
    ClearAdvantageHighlights();
    setTop(m_left->lblPowerToWeight, kRatioLabelTop);
    setTop(m_right->lblPowerToWeight, kRatioLabelTop);
    // While either alternate view (flag 1 or 2) shows, both sides return to power-to-weight, since
    // the flag governs both at once; the flag and the button's tooltip are then reset to the first
    // state.
    if (byteAltDataFlag == 1 || byteAltDataFlag == 2) {
        ShowPowerToWeightRight();
        ShowPowerToWeightLeft();
    }
    byteAltDataFlag = 0;
    cmdShowAdvantages->setEnabled(true);
    cmdShowAltData->setToolTip(kAltDataTip0);
    // The flyable mark shows only for a Flyable of exactly 1.
    s.Picture->setVisible(r.Flyable == 1);
    showFeatures(s);

    // Disabling comes after the re-enabling above, so an end record finishes with its forward or
    // back pair off. In a one-item list, i is both 0 and the last index, so all four buttons end
    // up disabled.
    if (i == s.cmbName->listCount() - 1) {
        s.cmdGoToEnd->setEnabled(false);
        s.cmdNext->setEnabled(false);
    }
    if (i == 0) {
        s.cmdGoToStart->setEnabled(false);
        s.cmdPrev->setEnabled(false);
    }
}

void frmMain::ShowPowerToWeightLeft()
{
    showPowerToWeight(*m_left);
}

void frmMain::ShowPowerToWeightRight()
{
    showPowerToWeight(*m_right);
}

// Restores one side's power-to-weight text and caption for its shown record; a side that has shown
// nothing yet is left untouched.
void frmMain::showPowerToWeight(Side &s)
{
    if (s.shown < 0)
        return;
    const clsAircraftData &r = shownRecord(s);
    s.txtPowerToWeight->setText(powerToWeightText(r));
    if (isKgThrust(r)) {
        // Unlike showSide, the Kg Thrust caption here keeps a colon before the star on the left
        // side.
        s.lblPowerToWeight->setText(s.isLeft ? QStringLiteral("Power-to-Weight: *")
                                             : QStringLiteral("Power-to-Weight *"));
        s.lblPowerToWeight->setToolTip(kKgTooltip);
    } else {
        // This branch leaves the tooltip as it is; cmdShowAltData_Click has already cleared both
        // labels' tooltips on entering the alternate views.
        s.lblPowerToWeight->setText(QStringLiteral("Power-to-Weight (Hp/Kg)") + s.colon);
    }
    setTop(s.lblPowerToWeight, kRatioLabelTop);
}

// Cycles both sides together through three views of the ratio row, driven by byteAltDataFlag. Flag
// 0 shows power-to-wing area and sets 1, flag 1 shows weight-to-wing area and sets 2, and any
// other value restores power-to-weight and sets 0.
void frmMain::cmdShowAltData_Click()
{
    Side &L = *m_left;
    Side &R = *m_right;
    if (byteAltDataFlag == 0) {
        for (Side *s : {&L, &R}) {
            // The unit follows the shown record; with no record the Hp unit is used.
            const bool kg = s->shown >= 0 && isKgThrust(shownRecord(*s));
            const float ratio = *s->sngPowerToWingArea;
            // A zero ratio means a missing figure and shows blank. The weight view below shows
            // such a 0 as "0.00".
            s->txtPowerToWeight->setText(ratio == 0 ? QString() : ratioText(ratio));
            s->lblPowerToWeight->setText(QStringLiteral("Power-to-Wing Area\r\n")
                                         + (kg ? QStringLiteral("(Kg Thrust/Sq.m)") : QStringLiteral("(Hp / Sq.m)"))
                                         + s->colon);
        }
        // The two-line captions need the raised top; showPowerToWeight lowers it again on the way
        // back to view 0.
        setTop(R.lblPowerToWeight, kRatioLabelRaised);
        setTop(L.lblPowerToWeight, kRatioLabelRaised);
        byteAltDataFlag = 1;
        cmdShowAltData->setToolTip(kAltDataTip1);
        L.lblPowerToWeight->setToolTip(QString());
        R.lblPowerToWeight->setToolTip(QString());
    } else if (byteAltDataFlag == 1) {
        for (Side *s : {&L, &R}) {
            s->txtPowerToWeight->setText(ratioText(*s->sngWeightToWingArea));
            s->lblPowerToWeight->setText(QStringLiteral("Weight-to-Wing Area\r\n(Kg / Sq.m)") + s->colon);
            s->lblPowerToWeight->setToolTip(QString());
        }
        byteAltDataFlag = 2;
        cmdShowAltData->setToolTip(kAltDataTip2);
    } else {
        ShowPowerToWeightLeft();
        ShowPowerToWeightRight();
        byteAltDataFlag = 0;
        cmdShowAltData->setToolTip(kAltDataTip0);
    }
    cmdShowAdvantages->setEnabled(true);
    // Every click resets both ratio labels' text colour to the button text colour, whatever colour
    // they had before.
    L.lblPowerToWeight->setForeColor(buttonTextColour());
    R.lblPowerToWeight->setForeColor(buttonTextColour());
}

void frmMain::ShowFeaturesLeft()
{
    showFeatures(*m_left);
}

void frmMain::ShowFeaturesRight()
{
    showFeatures(*m_right);
}

// Shows a side's seven feature icons only while byteShowFeatures is 1 and the side has a record;
// otherwise all seven are hidden.
void frmMain::showFeatures(Side &s)
{
    if (byteShowFeatures != 1 || s.shown < 0) {
        for (IconBox *icon : s.features)
            icon->setVisible(false);
        return;
    }
    const clsAircraftData &r = shownRecord(s);
    // The order must match the features array, so that icon k shows flag k. A flag is on when its
    // text reads as the number 1, so "1" or " 1.0" show the icon and "", "0" or "yes" hide it.
    const QString *flags[7] = {&r.FireExtinguisher, &r.Gunsight, &r.Propellor, &r.Canopy,
                               &r.EjectorSeat, &r.RearMirror, &r.AmmoCounter};
    for (size_t k = 0; k < s.features.size(); ++k)
        s.features[k]->setVisible(readNumber(*flags[k]) == 1);
}

void frmMain::imageLeft_Click()
{
    // Any value other than 1 becomes 1. Both sides are refreshed because the flag is shared.
    byteShowFeatures = byteShowFeatures == 1 ? 0 : 1;
    ShowFeaturesLeft();
    ShowFeaturesRight();
}

void frmMain::imageRight_Click()
{
    byteShowFeatures = byteShowFeatures == 1 ? 0 : 1;
    ShowFeaturesRight();
    ShowFeaturesLeft();
}
