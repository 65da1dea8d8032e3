#pragma once

// One side of the comparison window: its controls and its few differences
// from the other side. Private to frmMain's implementation files.

#include "app/frmmain.h"
#include "platform/controls.h"

#include <QPushButton>

#include <array>

struct frmMain::Side
{
    bool isLeft = true;
    // Captions on the left end in a colon, those on the right do not.
    QString colon;

    NameList *cmbName = nullptr;
    FormLabel *lblName = nullptr;

    FormLabel *lblType = nullptr, *lblCountry = nullptr, *lblYear = nullptr, *lblEngine = nullptr;
    ValueBox *txtType = nullptr, *txtCountry = nullptr, *txtYear = nullptr, *txtEngine = nullptr;

    FormLabel *lblPower = nullptr, *lblPowerBoost = nullptr, *lblWeightEmpty = nullptr,
              *lblWeightTakeoff = nullptr, *lblLength = nullptr, *lblWingSpan = nullptr,
              *lblWingArea = nullptr, *lblSpeedSeaLevel = nullptr, *lblSpeedAtAlt = nullptr,
              *lblTurnTimeLower = nullptr, *lblPowerToWeight = nullptr, *lblClimbTime = nullptr,
              *lblMaxDiveSpeed = nullptr, *lblCeiling = nullptr, *lblRange = nullptr;
    ValueBox *txtPower = nullptr, *txtPowerBoost = nullptr, *txtWeightEmpty = nullptr,
             *txtWeightTakeOff = nullptr, *txtLength = nullptr, *txtWingSpan = nullptr,
             *txtWingArea = nullptr, *txtSpeedSeaLevel = nullptr, *txtSpeedAtAlt = nullptr,
             *txtTurnTimeLower = nullptr, *txtPowerToWeight = nullptr, *txtClimbTime = nullptr,
             *txtMaxDiveSpeed = nullptr, *txtCeiling = nullptr, *txtRange = nullptr;

    FormLabel *lblArmament = nullptr, *lblOrdnance = nullptr, *lblAdvantages = nullptr,
              *lblDisadvantages = nullptr;
    TextPane *txtArmament = nullptr, *txtOrdnance = nullptr, *txtAdvantages = nullptr,
             *txtDisadvantages = nullptr;

    // The flyable mark, the picture and the seven feature icons in flag order.
    IconBox *Picture = nullptr;
    PictureBox *image = nullptr;
    std::array<IconBox *, 7> features{};

    QPushButton *cmdGoToStart = nullptr, *cmdPrev = nullptr, *cmdNext = nullptr,
                *cmdGoToEnd = nullptr, *cmdMatch = nullptr;

    // The side's two wing-area ratios, frmMain's public Singles.
    float *sngPowerToWingArea = nullptr;
    float *sngWeightToWingArea = nullptr;

    // The record this side shows; -1 before its first selection. Typed text
    // can leave the list without a selection while the side still shows it.
    int shown = -1;
};
