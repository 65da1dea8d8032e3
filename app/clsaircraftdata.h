#pragma once

#include <QString>
#include <QtGlobal>

// One aircraft of the catalogue. A plain record: set once at start-up by the
// loader procedures, read afterwards by the comparison window. A new record
// holds "" in every text and 0 in every number, which also means "no figure".
// The member order is the order of the catalogue listings.
struct clsAircraftData
{
    QString Name;
    QString TypeDesignation;
    QString Country;
    QString CountryComments;
    QString Year;
    QString Engine;
    QString EngineComments;
    quint8 EngineCount = 0;
    quint8 Flyable = 0;
    qint16 Power = 0;
    QString PowerCaption;
    QString PowerComments;
    qint16 PowerBoost = 0;
    QString PowerBoostComments;
    float WeightEmpty = 0;
    float WeightTakeOff = 0;
    QString WeightTakeOffComments;
    float Length = 0;
    float Wingspan = 0;
    QString WingspanComments;
    float WingArea = 0;
    QString WingAreaComments;
    float SpeedSealevel = 0;
    QString SpeedSealevelComments;
    qint16 Speed_At_Altitude = 0;
    QString Speed_AltitudeCaption;
    QString Speed_At_AltitudeComments;
    QString TurnTime;
    QString TurnTimeComments;
    float Climb_To_Altitude = 0;
    QString Climb_To_AltitudeComments;
    QString Clmb_AltitudeCaption;
    float MaxDiveSpeed = 0;
    qint32 Ceiling = 0;
    qint32 Range = 0;
    QString RangeComments;
    QString Armament;
    QString Ordnance;
    QString Advantages;
    QString Disadvantages;
    QString FireExtinguisher;
    QString Gunsight;
    QString Propellor;
    QString Canopy;
    QString EjectorSeat;
    QString RearMirror;
    QString AmmoCounter;
};
