#pragma once

// The comparison window's rules, apart from any widget: how figures become
// text, the three ratios, how a box's text reads back as a number, which
// picture a record has, the command-line codes and the advantage decisions.

#include "app/clsaircraftdata.h"

#include <QString>

// An Integer or Long as its decimal digits, no grouping.
QString integerText(qint32 value);
// A Single to seven significant digits, trailing zeros and a bare point
// dropped, '.' as the decimal separator, no grouping.
QString singleText(float value);
// The same, or the empty text for 0 when the box shows nothing for 0.
QString figureText(qint32 value, bool blankForZero);
QString figureText(float value, bool blankForZero);

// The format "##0.00": two decimals, a value exactly halfway between two
// hundredths goes up, no grouping.
QString ratioText(float value);

// The ratios of one record; 0 where a figure is missing.
float powerToWingArea(const clsAircraftData &record);
float weightToWingArea(const clsAircraftData &record);
// The power-to-weight text, empty where a figure is missing.
QString powerToWeightText(const clsAircraftData &record);

bool isKgThrust(const clsAircraftData &record);

// Every character but the last that is a decimal digit: "3,300 m" -> "3300".
QString ExtractDigits(const QString &text);

// A box's text read as a number from its start: blanks ignored, '.' as the
// decimal point, reading stops where the number cannot go on; 0 when the
// text does not begin with a number.
double readNumber(const QString &text);

// Where record i's picture is: list 0 (positions 1..153) for records 0 to
// 152, list 1 (positions 1..137) for records 153 to 289.
struct PicturePlace
{
    int list;
    int position;
};
PicturePlace pictureOf(int recordIndex);

// The record that a command-line argument text selects: the record of the
// first code equal to the whole text, else 0.
int recordForArgument(const QString &argumentText);
int aircraftCodeCount();
QString aircraftCode(int position);
int aircraftCodeRecord(int position);

// Show Advantages: which label of a row is marked.
enum class Mark { None, Left, Right };

// A row decided from the two figures: only when both are non-zero and
// differ. A "Kg Thrust" record beats an "HP" record where powerRow is set.
Mark decideRow(double left, double right, bool smallerIsBetter,
               const QString &leftPowerCaption = QString(),
               const QString &rightPowerCaption = QString(), bool powerRow = false);

// The climb row: the time quoted for the lower altitude is stretched to the
// other altitude, the smaller time wins, an exact tie goes to the higher
// altitude. Undecided when a time is 0, when both times and altitudes are
// the same, or when an altitude reads 0.
Mark decideClimb(double leftTime, double rightTime, const QString &leftAltitudeCaption,
                 const QString &rightAltitudeCaption);
