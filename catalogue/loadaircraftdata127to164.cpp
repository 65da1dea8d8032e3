// Catalogue records 127 to 164; generated from the catalogue listing, edit with care.
#include "app/frmmain.h"

// Fills catalogue records 127 to 164 in index order, one block per record, and then hands on to
// the loader for records 165 to 202, so one call fills everything from 127 onward. Each block asks
// newRecord for the record with that index, writes its fields through r, and closes with
// addNameToLists for the same index. This file does not touch any field a block leaves out, so
// that field keeps whatever newRecord leaves in the record. Several blocks leave fields out, and
// this is noted at those blocks below.
void frmMain::LoadAircraftData127To164()
{
    // Points at the record being filled. It is reassigned at the top of each block, so a line
    // moved below the next newRecord call writes into the next record instead of the one it was
    // meant for.
    clsAircraftData *r;

    // Record 127 sets neither TurnTime nor MaxDiveSpeed nor any of the comment fields, so those
    // keep newRecord's values. The index given here must match the one passed to addNameToLists at
    // the end of the block. Keep the two in step when a record is inserted or renumbered, because
    // nothing in this file checks that they agree.
    r = newRecord(127);
    putText(r->Name, u"Ju-52 3mg7e, Junkers");
    putText(r->TypeDesignation, u"Transport/Light Bomber");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1939");
    putText(r->Engine, u"3 x BMW 132 T");
    // EngineCount is a number kept apart from the Engine text. Here the text begins with "3 x" and
    // the count is 3, but the two are written independently, so editing one does not change the
    // other.
    r->EngineCount = 3;
    // Flyable is set to 0 or 1 in every record of this file.
    r->Flyable = 0;
    // Power is written as a whole-number literal. The unit is named by PowerCaption on the next
    // line rather than fixed by the field: record 158 below stores a thrust figure under another
    // caption.
    r->Power = 830;
    putText(r->PowerCaption, u"HP");
    // Weights, dimensions, sea-level speed, climb and dive speed take float literals with the f
    // suffix. Speed_At_Altitude, Ceiling and Range take whole-number literals.
    r->WeightEmpty = 6560.0f;
    r->WeightTakeOff = 11050.0f;
    r->Length = 18.8f;
    r->Wingspan = 29.25f;
    r->WingArea = 110.5f;
    r->SpeedSealevel = 295.0f;
    r->Speed_At_Altitude = 306;
    // The altitude that Speed_At_Altitude refers to lives only in this caption. It is display text
    // with a thousands comma, not a number the code could compare or sort.
    putText(r->Speed_AltitudeCaption, u"1,200 m");
    // Climb_To_Altitude pairs with Clmb_AltitudeCaption, set on the next line, which names the
    // altitude the figure refers to. The number carries no unit of its own in this file.
    r->Climb_To_Altitude = 0.8f;
    putText(r->Clmb_AltitudeCaption, u"900 m");
    r->Ceiling = 5490;
    r->Range = 1500;
    // Multi-line text is separated by CR LF. Only the first piece carries the u prefix, but
    // adjacent string literals join into one literal that takes the prefix, so the unprefixed
    // continuation lines are still UTF-16 text.
    putText(r->Armament, u"1 x 13 mm (MG 131)\r\n"
                          "1 x 7.9 mm (MG 15)");
    putText(r->Ordnance, u"18 x paratroopers");
    putText(r->Advantages, u"- Good flight abilities\r\n"
                            "- Multifunctional\r\n"
                            "- Reliable\r\n"
                            "- Simple controls");
    putText(r->Disadvantages, u"- Weak armament\r\n"
                               "- Slow speed");
    // The seven equipment entries are stored as the text "0" or "1" through putText, not as
    // numbers. Each record in this file writes all seven in the same order, FireExtinguisher first
    // and AmmoCounter last.
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Called as the last step of each block, once every field of the record has been written.
    addNameToLists(127);

    // From record 128 the comment fields come into use. Each comment text qualifies the figure
    // written just before it, such as "Indicated" for Power and "Take-off" for PowerBoost.
    r = newRecord(128);
    putText(r->Name, u"Ju-87 B-2 \"Stuka\", Junkers");
    putText(r->TypeDesignation, u"Dive Bomber");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Junkers Jumo 211 D");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 970;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    // PowerBoost is a second whole-number power figure. Records with no such figure, such as 127,
    // do not set it, so it keeps newRecord's value there.
    r->PowerBoost = 1200;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2750.0f;
    r->WeightTakeOff = 3614.0f;
    r->Length = 11.1f;
    r->Wingspan = 13.8f;
    r->WingArea = 31.9f;
    r->SpeedSealevel = 342.0f;
    // The stored sea-level speed is the larger of the two figures. The "@ 100%" speed of 330
    // appears only inside this text, so it exists only as wording, not as a value.
    putText(r->SpeedSealevelComments, u"Max. (330 km/h @ 100%)");
    r->Speed_At_Altitude = 387;
    putText(r->Speed_AltitudeCaption, u"4,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (374 km/h @ 100%)");
    // TurnTime is stored as text, unlike the other performance figures. Its value agrees with 360
    // divided by the turn rate in the comment on the next line: 360 / 18.2 is 19.78, written here
    // as "19.77".
    putText(r->TurnTime, u"19.77");
    putText(r->TurnTimeComments, u"18.2 deg/sec @ 240 km/h with combat flaps. (19.96 sec @ 176 km/h without)");
    r->Climb_To_Altitude = 5.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 176 km/h. Best climb rate: 13.08 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"3,700 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 8100;
    r->Range = 800;
    // Armament puts the quantity first ("2 x ...") and separates weapons with CR LF. Any spacing
    // or line breaks the text needs must be put into the literal itself, since this file adds
    // none.
    putText(r->Armament, u"2 x 7.9 mm MG 17 (in the wings) with 500 r.p.g\r\n"
                          "1 x 7.9 mm MG-15 (rear gunner) with 1050 rounds");
    // Each loadout option is its own line separated by CR LF. An option that combines stores, such
    // as "1 x SC-250 & 4 x SC-50", stays on one line joined by an ampersand.
    putText(r->Ordnance, u"4 x SC-50\r\n"
                          "1 x SC-500\r\n"
                          "1 x SD-500\r\n"
                          "1 x AB-500\r\n"
                          "1 x SC-250\r\n"
                          "1 x SC-250 & 4 x SC-50\r\n"
                          "1 x AB-250\r\n"
                          "1 x SC-1000");
    putText(r->Advantages, u"- Good flight characteristics and aircraft maneuverability\r\n"
                            "- Good field of vision from the cabin\r\n"
                            "- Reliability\r\n"
                            "- Simple and easy controls and maintenance");
    putText(r->Disadvantages, u"- Weak defensive armament");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    // Propellor is the only one of the seven equipment entries set to "1" in this record. The
    // other six stay "0".
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(128);

    // Record 129 follows the layout of 128. Its TurnTime of 25.55 is 360 / 14.09, the rate given
    // in the comment text.
    r = newRecord(129);
    putText(r->Name, u"Ju-87 D-3 \"Stuka\", Junkers");
    putText(r->TypeDesignation, u"Dive Bomber");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1942");
    putText(r->Engine, u"Junkers Jumo 211 J");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1100;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1400;
    putText(r->PowerBoostComments, u"Take off");
    r->WeightEmpty = 3900.0f;
    r->WeightTakeOff = 4775.0f;
    r->Length = 11.5f;
    r->Wingspan = 13.8f;
    r->WingArea = 32.0f;
    r->SpeedSealevel = 353.0f;
    putText(r->SpeedSealevelComments, u"Max. (341 km/h @ 100%)");
    r->Speed_At_Altitude = 402;
    putText(r->Speed_AltitudeCaption, u"4,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (387 km/h @ 100%)");
    putText(r->TurnTime, u"25.55");
    putText(r->TurnTimeComments, u"14.09 deg/sec @ 258 km/h with combat flaps (25.79 sec @ 280 km/h without)");
    // Climb_To_Altitude 7.8 pairs with the "4,000 m" caption set two lines below, not with the
    // "4,200 m" Speed_AltitudeCaption above. Each caption belongs only to its own figure.
    r->Climb_To_Altitude = 7.8f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 194 km/h. Best climb rate: 10.48 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,000 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 6500;
    r->Range = 1500;
    putText(r->Armament, u"2 x 7.9 mm MG-17 (in the wings) with 500 r.p.g\r\n"
                          "2 x 7.9 mm MG-81Z (rear gunner) with 750 r.p.g");
    putText(r->Ordnance, u"1 x SC-250\r\n"
                          "1 x SC-500\r\n"
                          "1 x SC-500 & 4 x SC-50\r\n"
                          "1 x SC-500 & 4 x SC-70\r\n"
                          "1 x SC-500 & 2 x SC-250\r\n"
                          "1 x AB-500\r\n"
                          "1 x AB-500 & 4 x SC 50\r\n"
                          "1 x AB-500 & 4 x SC 70\r\n"
                          "1 x AB-500 & 2 x SC 250\r\n"
                          "3 x SC-250\r\n"
                          "1 x SC-1000\r\n"
                          "1 x AB-1000\r\n"
                          "1 x PC-1600\r\n"
                          "1 x SC-1800");
    putText(r->Advantages, u"- Good flight characteristics and aircraft maneuverability\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Reliability\r\n"
                            "- Good armor for the crew and power plant\r\n"
                            "- Simple controls and maintenance");
    putText(r->Disadvantages, u"- Insufficient defensive armament");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    // AmmoCounter is "1" in this record and in records 130 and 131, while 128 leaves it "0".
    putText(r->AmmoCounter, u"1");
    addNameToLists(129);

    // Record 130 repeats most figures of 129 line for line. Nothing is copied from the previous
    // record, so a correction to a figure they share has to be made in each block separately.
    r = newRecord(130);
    putText(r->Name, u"Ju-87 D-5 \"Stuka\", Junkers");
    putText(r->TypeDesignation, u"Ground Attack");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1942");
    putText(r->Engine, u"Junkers Jumo 211 J");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1100;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1400;
    putText(r->PowerBoostComments, u"Take off");
    r->WeightEmpty = 4400.0f;
    r->WeightTakeOff = 4917.0f;
    r->Length = 11.5f;
    r->Wingspan = 15.0f;
    r->WingArea = 33.69f;
    r->SpeedSealevel = 353.0f;
    putText(r->SpeedSealevelComments, u"Max. (340 km/h @ 100%)");
    r->Speed_At_Altitude = 401;
    putText(r->Speed_AltitudeCaption, u"4,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (386 km/h @ 100%)");
    // 360 / 13.55 is 26.57, stored here as "26.56".
    putText(r->TurnTime, u"26.56");
    putText(r->TurnTimeComments, u"13.55 deg/sec @ 258 km/h with combat flaps. (26.78 sec @ 280 km/h without)");
    r->Climb_To_Altitude = 8.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 194 km/h. Best climb rate: 10.05 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,000 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 6500;
    r->Range = 2000;
    putText(r->Armament, u"2 x MG-151/20 Cannon (in the wings) with 250 r.p.g\r\n"
                          "2 x 7.9 mm MG-81Z (rear gunner) with 750 r.p.g");
    putText(r->Ordnance, u"1 x SC-250\r\n"
                          "1 x SC-500\r\n"
                          "1 x SC-500 & 4 x SC-50\r\n"
                          "1 x SC-500 & 4 x SC-70\r\n"
                          "1 x SC-500 & 2 x SC-250\r\n"
                          "1 x AB-500\r\n"
                          "1 x AB-500 & 4 x SC-50\r\n"
                          "1 x AB-500 & 4 x SC-70\r\n"
                          "1 x AB-500 & 2 x SC-250\r\n"
                          "3 x SC-250\r\n"
                          "1 x SC-1000\r\n"
                          "1 x AB-1000\r\n"
                          "1 x PC-1600\r\n"
                          "1 x SC-1800");
    putText(r->Advantages, u"- Good firepower\r\n"
                            "- Excellent impact-point computing bomb sight\r\n"
                            "- Able to carry large bombs\r\n"
                            "- Others as for Ju-87 D-3");
    // The disadvantages text refers to record 129 only by its wording. The code makes no link
    // between the two records.
    putText(r->Disadvantages, u"- See Ju-87 D-3");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"1");
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(130);

    // Record 131 sets Ordnance to the word "None" rather than leaving it unset. That word is
    // stored like any other text value.
    r = newRecord(131);
    putText(r->Name, u"Ju-87 G-1 \"Stuka\", Junkers");
    putText(r->TypeDesignation, u"Ground Attack");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Junkers Jumo 211 J");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1100;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1400;
    putText(r->PowerBoostComments, u"Take off");
    r->WeightEmpty = 4400.0f;
    r->WeightTakeOff = 5194.0f;
    r->Length = 11.5f;
    r->Wingspan = 15.0f;
    r->WingArea = 33.69f;
    r->SpeedSealevel = 338.0f;
    putText(r->SpeedSealevelComments, u"Max. (325 km/h @ 100%)");
    r->Speed_At_Altitude = 382;
    putText(r->Speed_AltitudeCaption, u"4,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (368 km/h @ 100%)");
    // 360 / 12.29 is 29.29, which matches the stored "29.28" to within rounding.
    putText(r->TurnTime, u"29.28");
    putText(r->TurnTimeComments, u"12.29 deg/sec @ 254 km/h with combat flaps. (29.76 sec @ 272 km/h without)");
    r->Climb_To_Altitude = 9.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 204 km/h. Best climb rate: 8.98 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,000 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 6500;
    r->Range = 2000;
    putText(r->Armament, u"2 x 37 mm BK-3.7 Cannon (in underwing pods) with 12 r.p.g\r\n"
                          "2 x 7.9 mm MG-81Z (rear gunner) with 750 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Good flight characteristics\r\n"
                            "- Easy controls and maintenance\r\n"
                            "- Strong firepower\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Reliable\r\n"
                            "- Multifunctional\r\n"
                            "- Good armor for the crew and power plant");
    putText(r->Disadvantages, u"- Low maneuverability\r\n"
                               "- Insufficient speed and defensive armament");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(131);

    // Record 132 is the first in this file to set EngineComments and WeightTakeOffComments.
    // EngineCount is 2, the same number that starts the Engine text, but the two are written
    // independently.
    r = newRecord(132);
    putText(r->Name, u"Ju-88 A-4, Junkers");
    putText(r->TypeDesignation, u"Medium Bomber");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1941");
    putText(r->Engine, u"2 x Jumo 211 J");
    putText(r->EngineComments, u"12 cylinder liquid cooled inline");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1420;
    putText(r->PowerBoostComments, u"Take off");
    r->WeightEmpty = 9870.0f;
    // WeightTakeOff holds 11296, while the maximum of 14,000 kg appears only in the comment on the
    // next line. The number here is not the record's largest weight.
    r->WeightTakeOff = 11296.0f;
    putText(r->WeightTakeOffComments, u"Max. take-off: 14,000 kg");
    r->Length = 14.36f;
    r->Wingspan = 20.08f;
    r->WingArea = 54.7f;
    r->SpeedSealevel = 389.0f;
    putText(r->SpeedSealevelComments, u"Max. (375 km/h @100%)");
    r->Speed_At_Altitude = 471;
    putText(r->Speed_AltitudeCaption, u"5,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (453 km/h @100%)");
    putText(r->TurnTime, u"28.85");
    // The turn rate here is the one without combat flaps, with the flapped time in brackets. 360 /
    // 12.47 gives 28.87, stored as "28.85".
    putText(r->TurnTimeComments, u"12.47 deg/sec @ 302 km/h without combat flaps. (29.35 sec @ 284 km/h with)");
    r->Climb_To_Altitude = 14.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 10.15 m/s @ 1,800 m");
    putText(r->Clmb_AltitudeCaption, u"5,800 m");
    r->MaxDiveSpeed = 850.0f;
    r->Ceiling = 8500;
    r->Range = 2500;
    putText(r->Armament, u"1 x 7.9 mm MG-81 (in the front) with 375 rounds\r\n"
                          "1 x 7.9 mm MG-81Z (lower-rear gondola) with 1200 rounds\r\n"
                          "2 x 7.9 mm MG-81 (upper rear) with 750 r.p.g");
    // Fourteen loadout lines separated by CR LF. The last line has no trailing CR LF.
    putText(r->Ordnance, u"28 x SC-50\r\n"
                          "28 x SC-50 & 2 x SC-250\r\n"
                          "18 x SC-50 & 2 x SC-500\r\n"
                          "10 x SC-50\r\n"
                          "10 x SC-50 & 2 x SC-250\r\n"
                          "4 x SC-250\r\n"
                          "2 x SC-500\r\n"
                          "4 x SC-500\r\n"
                          "2 x AB-500\r\n"
                          "4 x AB-500\r\n"
                          "2 x SC-1000\r\n"
                          "1 x AB-1000\r\n"
                          "2 x SC-1800\r\n"
                          "2 x SC-2000");
    putText(r->Advantages, u"- Good flight performance\r\n"
                            "- High maneuverability and good armament\r\n"
                            "- Multifunctional\r\n"
                            "- Excellent field of vision from the cockpit\r\n"
                            "- Functions of auto-diving and bomb dropping");
    putText(r->Disadvantages, u"- Insufficient armament on early serial planes");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"1");
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(132);

    // Record 133 adds RangeComments. Its Range of 1500 is a typical figure, and the 2,704 km
    // maximum sits only in the comment text.
    r = newRecord(133);
    putText(r->Name, u"Ki-21 I \"Sally\", Mitsubishi");
    putText(r->TypeDesignation, u"Medium Bomber");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1937");
    putText(r->Engine, u"2 x Nakajima Ha-5 KAI Type 97 Radials");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1080;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 4691.0f;
    r->WeightTakeOff = 7012.0f;
    r->Length = 16.0f;
    r->Wingspan = 22.5f;
    r->WingArea = 69.6f;
    r->SpeedSealevel = 363.0f;
    putText(r->SpeedSealevelComments, u"Max. (350 km/h @ 100%)");
    r->Speed_At_Altitude = 421;
    putText(r->Speed_AltitudeCaption, u"4,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (406 km/h @ 100%)");
    putText(r->TurnTime, u"18.63");
    putText(r->TurnTimeComments, u"19.32 deg/sec @ 240 km/h without combat flaps.");
    r->Climb_To_Altitude = 6.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 194 km/h. Best climb rate: 11.25 m/s @ 2,000 m");
    putText(r->Clmb_AltitudeCaption, u"4,000 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 8600;
    r->Range = 1500;
    // Record 134 below stores the maximum of 2704 in Range itself and marks it "Maximum". The kind
    // of range a record holds is known only from this comment text, not from the field.
    putText(r->RangeComments, u"Typical. (2,704 km max.)");
    putText(r->Armament, u"1 x 7.7 mm Type 89 MG (front gunner) with 750 rounds\r\n"
                          "1 x 7.7 mm Type 89 MG (ventral gunner) with 750 rounds\r\n"
                          "1 x 7.7 mm Type1 MG (dorsal gunner) with 750 rounds");
    putText(r->Ordnance, u"Up to 1,000 kg of bombs");
    putText(r->Advantages, u"- Excellent range and speed for the time\r\n"
                            "- Excellent handling");
    // A bullet that is too long continues on the next line, indented by two spaces after the CR
    // LF, so the continuation reads as part of the item above rather than as a new one.
    putText(r->Disadvantages, u"- Vulnerable due to lack of armor and fuel tank protection\r\n"
                               "- Insufficient defensive armament\r\n"
                               "- Insufficient offensive load which was sacrificed to increase\r\n"
                               "  range");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(133);

    // Record 134 stores its maximum range in Range, flagged by the RangeComments text "Maximum",
    // in contrast to the typical figure in 133.
    r = newRecord(134);
    putText(r->Name, u"Ki-21 II \"Sally\", Mitsubishi");
    putText(r->TypeDesignation, u"Medium Bomber");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1940");
    putText(r->Engine, u"2 x Mitsubishi Ha-101 Type 100 radials");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 6070.0f;
    r->WeightTakeOff = 8682.0f;
    r->Length = 16.0f;
    r->Wingspan = 22.5f;
    r->WingArea = 69.6f;
    r->SpeedSealevel = 419.0f;
    putText(r->SpeedSealevelComments, u"Max. (411 km/h @ 100%)");
    r->Speed_At_Altitude = 476;
    putText(r->Speed_AltitudeCaption, u"4,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (467 km/h @ 100%)");
    // 360 / 18.51 is 19.45, stored as "19.44".
    putText(r->TurnTime, u"19.44");
    putText(r->TurnTimeComments, u"18.51 deg/sec @ 244 km/h with combat flaps. (19.46 sec @ 280 km/h without)");
    r->Climb_To_Altitude = 5.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 15.08 m/s @ 2,000 m");
    putText(r->Clmb_AltitudeCaption, u"4,300 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 10000;
    r->Range = 2704;
    putText(r->RangeComments, u"Maximum");
    putText(r->Armament, u"5 x 7.7 mm Type 89 MG and\r\n"
                          "1 x 12.7 mm Type 1 MG (Dorsal position)");
    putText(r->Ordnance, u"Up to 1,000 kg of bombs");
    putText(r->Advantages, u"- Improved speed, range and ceiling\r\n"
                            "- Improved armament");
    putText(r->Disadvantages, u"- Obsolescent design by war's end");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(134);

    // Record 135 sets CountryComments, and it gives PowerBoost 710 with no PowerBoostComments, so
    // no text says what condition the boost figure is for.
    r = newRecord(135);
    putText(r->Name, u"Ki-27 Ko \"Nate\", Nakajima");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Japan");
    putText(r->CountryComments, u"Also served with Thai and Manchuko forces");
    putText(r->Year, u"1937");
    putText(r->Engine, u"Nakajima Ha-1b Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 650;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 710;
    r->WeightEmpty = 1174.0f;
    r->WeightTakeOff = 1547.0f;
    r->Length = 7.53f;
    r->Wingspan = 11.31f;
    r->WingArea = 18.56f;
    r->SpeedSealevel = 407.0f;
    putText(r->SpeedSealevelComments, u"Max. (387 km/h @ 100%)");
    r->Speed_At_Altitude = 470;
    putText(r->Speed_AltitudeCaption, u"4,300 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (446 km/h @ 100%)");
    // TurnTime "13" is written without decimals: 360 / 27.68 is 13.006.
    putText(r->TurnTime, u"13");
    putText(r->TurnTimeComments, u"27.68 deg/sec @ 230 km/h with combat flaps. (13.17 sec @ 258 km/h with)");
    r->Climb_To_Altitude = 3.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 194 km/h. Best climb rate: 19.47 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"3,900 m");
    r->MaxDiveSpeed = 500.0f;
    r->Ceiling = 10040;
    r->Range = 630;
    putText(r->Armament, u"2 x 7.7 mm Type 89 MG with 500 r.p.g.");
    putText(r->Ordnance, u"4 x 25 kg bombs");
    putText(r->Advantages, u"- Excellent turning performance");
    putText(r->Disadvantages, u"- Lack of armor protection for the pilot\r\n"
                               "- Absence of self-sealing or fire suppression in the fuel tanks.\r\n"
                               "- Airframe could not handle the stress of high speeds.\r\n"
                               "- Poor dive performance.\r\n"
                               "- Weak armament");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    // Canopy is "1" from this record on for several records. The equipment entries are set
    // explicitly in every block, never carried over from the record before.
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(135);

    // Record 136 copies the performance figures of 135. It differs in WingArea (18.61 against
    // 18.56), in the advantages text and in RearMirror.
    r = newRecord(136);
    putText(r->Name, u"Ki-27 Otsu \"Nate\", Nakajima");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1939");
    putText(r->Engine, u"Nakajima Ha-b Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 650;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 710;
    r->WeightEmpty = 1174.0f;
    r->WeightTakeOff = 1547.0f;
    r->Length = 7.53f;
    r->Wingspan = 11.31f;
    r->WingArea = 18.61f;
    r->SpeedSealevel = 407.0f;
    putText(r->SpeedSealevelComments, u"Max. (387 km/h @ 100%)");
    r->Speed_At_Altitude = 470;
    putText(r->Speed_AltitudeCaption, u"4,300 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (446 km/h @ 100%)");
    putText(r->TurnTime, u"13");
    putText(r->TurnTimeComments, u"27.68 deg/sec @ 230 km/h with combat flaps. (13.17 sec @ 258 km/h with)");
    r->Climb_To_Altitude = 3.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 194 km/h. Best climb rate: 19.47 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"3,900 m");
    r->MaxDiveSpeed = 500.0f;
    r->Ceiling = 10040;
    r->Range = 630;
    putText(r->Armament, u"2 x 7.7 mm Type 89 MG with 500 r.p.g.");
    putText(r->Ordnance, u"4 x 25 kg bombs");
    putText(r->Advantages, u"- Excellent turning performance\r\n"
                            "- Improved canopy\r\n"
                            "- Improved cowling and oil cooler streamlining\r\n"
                            "- Provision for bombs or fuel tanks under the wings");
    putText(r->Disadvantages, u"- Lack of armor protection for the pilot\r\n"
                               "- Absence of self-sealing or fire suppression in the fuel tanks.\r\n"
                               "- Airframe could not handle the stress of high speeds.\r\n"
                               "- Poor dive performance.\r\n"
                               "- Weak armament");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    // Among records 127 to 161, only this record sets RearMirror to "1". Records 162 to 164 set it
    // as well.
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(136);

    // Records 137, 138 and 139 share every number. They differ only in Name, Armament and parts of
    // their advantages and disadvantages text.
    r = newRecord(137);
    putText(r->Name, u"Ki-43-1A \"Oscar\", Nakajima");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Ha-25 Type 99");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 950;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 980;
    // PowerBoostComments names the boost as take-off power, so here PowerBoost is the take-off
    // figure and Power is the other rating.
    putText(r->PowerBoostComments, u"Take-off power");
    r->WeightEmpty = 1580.0f;
    r->WeightTakeOff = 2132.0f;
    putText(r->WeightTakeOffComments, u"Maximum: 2,583 kg");
    r->Length = 8.84f;
    r->Wingspan = 11.4f;
    r->WingArea = 22.0f;
    r->SpeedSealevel = 427.0f;
    putText(r->SpeedSealevelComments, u"Max. (405 km/h @ 100%)");
    r->Speed_At_Altitude = 494;
    putText(r->Speed_AltitudeCaption, u"4,300 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (468 km/h @ 100%)");
    // 360 / 24.75 is 14.545, stored as "14.54".
    putText(r->TurnTime, u"14.54");
    putText(r->TurnTimeComments, u"24.75 deg/sec @ 244 km/h with combat flaps. (14.83 sec @ 266 km/h without)");
    r->Climb_To_Altitude = 3.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 19.92 m/s @ 500 m");
    putText(r->Clmb_AltitudeCaption, u"3,900 m");
    r->MaxDiveSpeed = 630.0f;
    r->Ceiling = 11750;
    r->Range = 1200;
    putText(r->Armament, u"2 x 7.7 mm Type 89 MG with 500 r.p.g");
    // Parenthesised notes inside this text are only wording. No field records them, and nothing
    // separates them from the rest of the line.
    putText(r->Ordnance, u"2 x 15 kg or 30 kg bombs (Not available in-game)\r\n"
                          "2 x 200 l. drop tanks (Not available in-game)");
    putText(r->Advantages, u"- Very maneuverable\r\n"
                            "- Very pleasant to fly\r\n"
                            "- Superior turn and stall qualities compared to most\r\n"
                            "  opponents early in the Pacific war");
    putText(r->Disadvantages, u"- Very weak armament\r\n"
                               "- Quite slow for a fighter\r\n"
                               "- Weak construction\r\n"
                               "- No pilot or fuel tank protection");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(137);

    r = newRecord(138);
    putText(r->Name, u"Ki-43-1B \"Oscar\", Nakajima");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Ha-25 Type 99");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 950;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 980;
    putText(r->PowerBoostComments, u"Take-off power");
    r->WeightEmpty = 1580.0f;
    r->WeightTakeOff = 2132.0f;
    putText(r->WeightTakeOffComments, u"Maximum: 2,583 kg");
    r->Length = 8.84f;
    r->Wingspan = 11.4f;
    r->WingArea = 22.0f;
    r->SpeedSealevel = 427.0f;
    putText(r->SpeedSealevelComments, u"Max. (405 km/h @ 100%)");
    r->Speed_At_Altitude = 494;
    putText(r->Speed_AltitudeCaption, u"4,300 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (468 km/h @ 100%)");
    putText(r->TurnTime, u"14.54");
    putText(r->TurnTimeComments, u"24.75 deg/sec @ 244 km/h with combat flaps. (14.83 sec @ 266 km/h without)");
    r->Climb_To_Altitude = 3.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 19.92 m/s @ 500 m");
    putText(r->Clmb_AltitudeCaption, u"3,900 m");
    r->MaxDiveSpeed = 630.0f;
    r->Ceiling = 11750;
    r->Range = 1200;
    putText(r->Armament, u"1 x 7.7 mm Type 89 MG with 500 rounds and\r\n"
                          "1 x 12.7 mm Type 1 (Ho-103) MG with 250 rounds");
    putText(r->Ordnance, u"2 x 15 kg or 30 kg bombs (Not available in-game)\r\n"
                          "2 x 200 l. drop tanks (Not available in-game)");
    putText(r->Advantages, u"- Very Maneuverable\r\n"
                            "- Very pleasant to fly\r\n"
                            "- Superior turn and stall qualities compared to most\r\n"
                            "  opponents early in the Pacific war");
    putText(r->Disadvantages, u"- Weak armament\r\n"
                               "- Quite slow for a fighter\r\n"
                               "- Weak construction\r\n"
                               "- No pilot or fuel tank protection");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(138);

    r = newRecord(139);
    putText(r->Name, u"Ki-43-1C \"Oscar\", Nakajima");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Ha-25 Type 99");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 950;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 980;
    putText(r->PowerBoostComments, u"Take-off power");
    r->WeightEmpty = 1580.0f;
    r->WeightTakeOff = 2132.0f;
    putText(r->WeightTakeOffComments, u"Maximum: 2,583 kg");
    r->Length = 8.84f;
    r->Wingspan = 11.4f;
    r->WingArea = 22.0f;
    r->SpeedSealevel = 427.0f;
    putText(r->SpeedSealevelComments, u"Max. (405 km/h @ 100%)");
    r->Speed_At_Altitude = 494;
    putText(r->Speed_AltitudeCaption, u"4,300 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (468 km/h @ 100%)");
    putText(r->TurnTime, u"14.54");
    putText(r->TurnTimeComments, u"24.75 deg/sec @ 244 km/h with combat flaps. (14.83 sec @ 266 km/h without)");
    r->Climb_To_Altitude = 3.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 19.92 m/s @ 500 m");
    putText(r->Clmb_AltitudeCaption, u"3,900 m");
    r->MaxDiveSpeed = 630.0f;
    r->Ceiling = 11750;
    r->Range = 1200;
    putText(r->Armament, u"2 x 12.7 mm Type 1 (Ho-103) MG with 250 r.p.g.");
    putText(r->Ordnance, u"2 x 15 kg or 30 kg bombs (Not available in-game)\r\n"
                          "2 x 200 l. drop tanks (Not available in-game)");
    putText(r->Advantages, u"- Very maneuverable\r\n"
                            "- Very pleasant to fly\r\n"
                            "- Superior turn and stall qualities compared to most\r\n"
                            "  opponents early in the Pacific war");
    putText(r->Disadvantages, u"- Weak armament\r\n"
                               "- Quite slow for a fighter\r\n"
                               "- Weak construction\r\n"
                               "- No pilot or fuel tank protection");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(139);

    // Record 140 has no PowerBoost. Its Speed_AltitudeCaption moves to 6,000 m, and RangeComments
    // again separates the typical range from the maximum.
    r = newRecord(140);
    putText(r->Name, u"Ki-43-II \"Oscar\", Nakajima");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Ha-115 Type 2");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1150;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 1910.0f;
    r->WeightTakeOff = 2648.0f;
    putText(r->WeightTakeOffComments, u"Maximum: 2,9263 kg");
    r->Length = 8.92f;
    r->Wingspan = 10.84f;
    r->WingArea = 21.18f;
    r->SpeedSealevel = 448.0f;
    putText(r->SpeedSealevelComments, u"Max. (429 km/h @ 100%)");
    r->Speed_At_Altitude = 528;
    putText(r->Speed_AltitudeCaption, u"6,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (505 km/h @ 100%)");
    // "18" is 360 / 20 exactly, so it is written with no decimals.
    putText(r->TurnTime, u"18");
    putText(r->TurnTimeComments, u"20 deg/sec @ 258 km/h with combat flaps. (18.14 sec @ 284 km/h without)");
    r->Climb_To_Altitude = 6.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 17.75 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,500 m");
    r->MaxDiveSpeed = 630.0f;
    r->Ceiling = 11200;
    r->Range = 1762;
    putText(r->RangeComments, u"Typical. (Max: 3,202 km)");
    putText(r->Armament, u"2 x 12.7 mm Type 1 (Ho-103) MG with 250 r.p.g");
    putText(r->Ordnance, u"2 x 30 kg bombs (Not available in-game)\r\n"
                          "2 x 250 kg bombs\r\n"
                          "2 x 200 l. drop tanks (Not available in-game)");
    // Nine lines separated by CR LF, several of them two-space continuations of the bullet before.
    // The number of bullets is smaller than the number of lines.
    putText(r->Advantages, u"- Very maneuverable\r\n"
                            "- Very pleasant to fly\r\n"
                            "- Superior turn and stall qualities compared to most\r\n"
                            "  opponents early in the Pacific war\r\n"
                            "- Cockpit armour and self-sealing fuel tanks improved\r\n"
                            "  survivability\r\n"
                            "- Reflector gun sight and 3-blade propellor introduced\r\n"
                            "- Reduced wingspan and 2-stage supercharger improved\r\n"
                            "  speed");
    putText(r->Disadvantages, u"- Weak armament\r\n"
                               "- Quite slow for a fighter\r\n"
                               "- Weak construction");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(140);

    // Record 141 differs from 140 in WeightTakeOff (2590), in the two speed figures and in the
    // wording of its advantages and disadvantages. The rest is repeated in full.
    r = newRecord(141);
    putText(r->Name, u"Ki-43-II Kai \"Oscar\", Nakajima");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Ha-115 Type 2");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1150;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 1910.0f;
    r->WeightTakeOff = 2590.0f;
    putText(r->WeightTakeOffComments, u"Maximum: 2,9263 kg");
    r->Length = 8.92f;
    r->Wingspan = 10.84f;
    r->WingArea = 21.18f;
    r->SpeedSealevel = 450.0f;
    putText(r->SpeedSealevelComments, u"Max. (430 km/h @ 100%)");
    r->Speed_At_Altitude = 530;
    putText(r->Speed_AltitudeCaption, u"6,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (507 km/h @ 100%)");
    putText(r->TurnTime, u"18");
    putText(r->TurnTimeComments, u"20 deg/sec @ 258 km/h with combat flaps. (18.14 sec @ 284 km/h without)");
    r->Climb_To_Altitude = 6.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 17.75 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,500 m");
    r->MaxDiveSpeed = 630.0f;
    r->Ceiling = 11200;
    r->Range = 1762;
    putText(r->RangeComments, u"Typical. (Max: 3,202 km)");
    putText(r->Armament, u"2 x 12.7 mm Type 1 (Ho-103) MG with 250 r.p.g");
    putText(r->Ordnance, u"2 x 30 kg bombs (Not available in-game)\r\n"
                          "2 x 250 kg bombs\r\n"
                          "2 x 200 l. drop tanks (Not available in-game)");
    // The second line refers back to record 140 only by its wording.
    putText(r->Advantages, u"- Exhaust collector rings added a little extra thrust\r\n"
                            "- Others as per Ki-43 II");
    putText(r->Disadvantages, u"- As per Ki-43 II");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(141);

    // Record 142 sets Armament and Ordnance both to "None". Its WeightTakeOffComments "Maximum"
    // marks WeightTakeOff 5552 as the maximum, unlike 132, where the maximum sat only in the
    // comment.
    r = newRecord(142);
    putText(r->Name, u"Ki-46-III \"Dinah\", Mitsubishi");
    putText(r->TypeDesignation, u"High Altitude Reconnaissance");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1943");
    putText(r->Engine, u"2 x Army Type 3 (Mitsubishi Ha-112-II)");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 3831.0f;
    r->WeightTakeOff = 5552.0f;
    putText(r->WeightTakeOffComments, u"Maximum");
    r->Length = 11.0f;
    r->Wingspan = 14.7f;
    r->WingArea = 32.0f;
    r->SpeedSealevel = 523.0f;
    putText(r->SpeedSealevelComments, u"Max. (492 km/h @ 100)");
    r->Speed_At_Altitude = 591;
    putText(r->Speed_AltitudeCaption, u"6,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (564 km/h @ 100)");
    // 360 / 14.02 is 25.68, which matches the stored text.
    putText(r->TurnTime, u"25.68");
    putText(r->TurnTimeComments, u"14.02 deg/sec @ 330 km/h without combat flaps. (25.9 sec @ 298 km/h with)");
    r->Climb_To_Altitude = 7.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 21.26 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,800 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 10500;
    r->Range = 4000;
    putText(r->Armament, u"None");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Beautiful handling and excellent overall performance\r\n"
                            "- Fast\r\n"
                            "- Reliable");
    putText(r->Disadvantages, u"- Poor maneuverability\r\n"
                               "- Poor climb rate\r\n"
                               "- No armour protection or self-sealing fuel tanks");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(142);

    // Record 143 keeps the engine and empty weight of 142. It sets Length 11.49, a higher
    // WeightTakeOff and RangeComments "Typical" for its Range of 2000.
    r = newRecord(143);
    putText(r->Name, u"Ki-46-III Kai \"Dinah\", Mitsubishi");
    putText(r->TypeDesignation, u"Interceptor");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1944");
    putText(r->Engine, u"2 x Army Type 3 (Mitsubishi Ha-112-II)");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 3831.0f;
    r->WeightTakeOff = 5690.0f;
    r->Length = 11.49f;
    r->Wingspan = 14.7f;
    r->WingArea = 32.0f;
    r->SpeedSealevel = 551.0f;
    putText(r->SpeedSealevelComments, u"Max. (518 km/h @ 100%)");
    r->Speed_At_Altitude = 626;
    putText(r->Speed_AltitudeCaption, u"6,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (598 km/h @ 100%)");
    // 360 / 14.55 is 24.74, stored as "24.73".
    putText(r->TurnTime, u"24.73");
    putText(r->TurnTimeComments, u"14.55 deg/sec @ 338 km/h without combat flaps. (24.9 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 6.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 24.6  m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,800 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 10500;
    r->Range = 2000;
    putText(r->RangeComments, u"Typical");
    putText(r->Armament, u"2 x 20 mm Ho-5 Cannon in the nose with 200 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Beautiful handling and excellent overall performance\r\n"
                            "- Fast\r\n"
                            "- Reliable");
    putText(r->Disadvantages, u"- Poor climb rate and lack of armour protection or self-sealing\r\n"
                               "  fuel tanks made it unsuitable as an interceptor");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(143);

    // Record 144 raises WeightTakeOff to 6500 and marks it "Maximum". Its Armament adds a second
    // line for the extra cannon.
    r = newRecord(144);
    putText(r->Name, u"Ki-46-III Kai Otsu \"Dinah\", Mitsubishi");
    putText(r->TypeDesignation, u"Interceptor");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1945");
    putText(r->Engine, u"2 x Army Type 3 (Mitsubishi Ha-112-II)");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 3831.0f;
    r->WeightTakeOff = 6500.0f;
    putText(r->WeightTakeOffComments, u"Maximum");
    r->Length = 11.49f;
    r->Wingspan = 14.7f;
    r->WingArea = 32.0f;
    r->SpeedSealevel = 551.0f;
    putText(r->SpeedSealevelComments, u"Max. (518 km/h @ 100)");
    r->Speed_At_Altitude = 626;
    putText(r->Speed_AltitudeCaption, u"6,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (598 km/h @ 100)");
    putText(r->TurnTime, u"24.73");
    putText(r->TurnTimeComments, u"14.55 deg/sec @ 338 km/h without combat flaps. (24.9 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 6.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 24.6  m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,800 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 10500;
    r->Range = 2000;
    putText(r->RangeComments, u"Typical");
    putText(r->Armament, u"2 x 20 mm Ho-5 Cannon in the nose with 200 r.p.g\r\n"
                          "1 x 37 mm Ho-203 Cannon 60-degree oblique in the rear fuselage with 200 rounds");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Beautiful handling and excellent overall performance\r\n"
                            "- Fast\r\n"
                            "- Reliable");
    putText(r->Disadvantages, u"- Poor climb rate and lack of armour protection or self-sealing\r\n"
                               "  fuel tanks made it unsuitable as an interceptor");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(144);

    // Record 145 puts a second power rating into the PowerComments text ("1,080 hp at 4,200 m")
    // and sets no PowerBoost, so the altitude rating exists only as wording.
    r = newRecord(145);
    putText(r->Name, u"Ki-61-I Ko \"Tony\", Kawasaki");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1942");
    putText(r->Engine, u"Kawasaki Ha-40");
    putText(r->EngineComments, u"License built DB-601a");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1175;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Take-off. (1,080 hp at 4,200 m)");
    r->WeightEmpty = 2210.0f;
    r->WeightTakeOff = 2964.0f;
    // WeightTakeOff holds the typical figure. The maximum appears only in this text.
    putText(r->WeightTakeOffComments, u"Typical take-off weight. (Maximum 3,250 kg)");
    r->Length = 8.75f;
    r->Wingspan = 12.0f;
    r->WingArea = 20.0f;
    r->SpeedSealevel = 476.0f;
    putText(r->SpeedSealevelComments, u"Max. (459 km/h @ 100%)");
    r->Speed_At_Altitude = 571;
    putText(r->Speed_AltitudeCaption, u"4,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (550 km/h @ 100%)");
    // 360 / 18.33 is 19.64, which matches the stored text.
    putText(r->TurnTime, u"19.64");
    putText(r->TurnTimeComments, u"18.33 deg/sec @ 284 km/h with combat flaps. (19.74 sec @ 316 km/h without)");
    r->Climb_To_Altitude = 4.8f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 16.82 m/s @ 4,200 m");
    putText(r->Clmb_AltitudeCaption, u"4,200 m");
    r->MaxDiveSpeed = 840.0f;
    r->Ceiling = 11600;
    r->Range = 600;
    putText(r->RangeComments, u"Typical. (Maximum 1,100 km)");
    putText(r->Armament, u"2 x 12.7 mm Ho-103 Type 1 MG (in the nose) with 250 r.p.g\r\n"
                          "2 x 7.7 mm Type 89 MG (in the wing) with 500 r.p.g");
    putText(r->Ordnance, u"2 x 250 kg bombs\r\n"
                          "2 x 150 l. droptanks");
    putText(r->Advantages, u"- Good performance compared to early and mid-war aircraft");
    putText(r->Disadvantages, u"- Outclassed by late-war allied fighters\r\n"
                               "- Weak armament\r\n"
                               "- Early models were difficult to maintain under field conditions");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(145);

    // Record 146 keeps the engine lines of 145 and changes its weights, speeds, turn and climb
    // figures, and Ceiling.
    r = newRecord(146);
    putText(r->Name, u"Ki-61-I Otsu \"Tony\", Kawasaki");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Kawasaki Ha-40");
    putText(r->EngineComments, u"License built DB-601a");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1175;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Take-off. (1,080 hp at 4,200 m)");
    r->WeightEmpty = 2380.0f;
    r->WeightTakeOff = 3085.0f;
    putText(r->WeightTakeOffComments, u"Typical take-off weight. (Maximum 3,616 kg)");
    r->Length = 8.75f;
    r->Wingspan = 12.0f;
    r->WingArea = 20.0f;
    r->SpeedSealevel = 475.0f;
    putText(r->SpeedSealevelComments, u"Max. (458 km/h @ 100%)");
    r->Speed_At_Altitude = 570;
    putText(r->Speed_AltitudeCaption, u"4,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (549 km/h @ 100%)");
    putText(r->TurnTime, u"20.56");
    putText(r->TurnTimeComments, u"17.5 deg/sec @ 284 km/h with combat flaps. (20.65 sec @ 316 km/h without)");
    r->Climb_To_Altitude = 5.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 15.99 m/s @ 4,200 m");
    putText(r->Clmb_AltitudeCaption, u"4,200 m");
    r->MaxDiveSpeed = 840.0f;
    r->Ceiling = 10000;
    r->Range = 600;
    putText(r->RangeComments, u"Typical. (Maximum 1,100 km)");
    putText(r->Armament, u"4 x 12.7 mm Ho-103 Type 1 MG with 250 r.p.g\r\n"
                          "(2 in the nose and 2 in the wings)");
    putText(r->Ordnance, u"2 x 250 kg bombs\r\n"
                          "2 x 150 l. droptanks");
    putText(r->Advantages, u"- Good performance compared to early and mid-war aircraft");
    putText(r->Disadvantages, u"- Outclassed by late-war allied fighters\r\n"
                               "- Fairly weak armament\r\n"
                               "- Early models were difficult to maintain under field conditions");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(146);

    // Record 147 sets FireExtinguisher to "1". It is the only record in this file with that entry
    // set.
    r = newRecord(147);
    putText(r->Name, u"Ki-61-I Hei \"Tony\", Kawasaki");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Kawasaki Ha-40");
    putText(r->EngineComments, u"License built DB-601a");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1175;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Take-off. (1,080 hp at 4,200 m)");
    r->WeightEmpty = 2630.0f;
    r->WeightTakeOff = 3245.0f;
    putText(r->WeightTakeOffComments, u"Typical take-off weight");
    r->Length = 8.94f;
    r->Wingspan = 12.0f;
    r->WingArea = 20.0f;
    r->SpeedSealevel = 475.0f;
    putText(r->SpeedSealevelComments, u"Max. (458 km/h @ 100%)");
    r->Speed_At_Altitude = 569;
    putText(r->Speed_AltitudeCaption, u"4,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (548 km/h @ 100%)");
    putText(r->TurnTime, u"21.82");
    putText(r->TurnTimeComments, u"16.4 deg/sec @ 284 km/h with combat flaps. (21.88 sec @ 316 km/h without)");
    r->Climb_To_Altitude = 5.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 14.96 m/s @ 4,200 m");
    putText(r->Clmb_AltitudeCaption, u"4,200 m");
    r->MaxDiveSpeed = 840.0f;
    r->Ceiling = 10000;
    r->Range = 1800;
    // Range 1800 is the figure with drop tanks, according to this text. The typical range of 580
    // km stays in the comment only.
    putText(r->RangeComments, u"Maximum with drop tanks. (Typical range: 580 km)");
    putText(r->Armament, u"2 x 12.7 mm Ho-103 Type 1 MG (in the nose) with 250 r.p.g.\r\n"
                          "2 x 20 mm Ho-5 Cannon (in the wings) with 120 r.p.g.");
    putText(r->Ordnance, u"2 x 250 kg bombs\r\n"
                          "2 x 150 l. droptanks");
    putText(r->Advantages, u"- Good performance compared to early and mid-war aircraft\r\n"
                            "- Strong armament\r\n"
                            "- Improved maintainability under field conditions");
    putText(r->Disadvantages, u"- Outclassed by late-war allied fighters");
    putText(r->FireExtinguisher, u"1");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(147);

    // Record 148 has WeightEmpty 3602 and WeightTakeOff 3926. Records 149 and 150 repeat most of
    // its figures, with different weights and armament.
    r = newRecord(148);
    putText(r->Name, u"Ki-84 1A Hayate \"Frank\", Nakajima");
    putText(r->TypeDesignation, u"Interceptor / Fighter Bomber");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Ha-45-21");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1850;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1970;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 3602.0f;
    r->WeightTakeOff = 3926.0f;
    r->Length = 9.85f;
    r->Wingspan = 11.3f;
    r->WingArea = 21.02f;
    r->SpeedSealevel = 578.0f;
    putText(r->SpeedSealevelComments, u"Max. (521 km/h @ 100%)");
    r->Speed_At_Altitude = 685;
    putText(r->Speed_AltitudeCaption, u"6,200 m");
    // This text carries its own altitude for the 100% figure. The caption above is the one paired
    // with Speed_At_Altitude.
    putText(r->Speed_At_AltitudeComments, u"Max. (646 km/h @ 100% @ 6,700 m)");
    // 360 / 18.9 is 19.05, stored as "19.04".
    putText(r->TurnTime, u"19.04");
    putText(r->TurnTimeComments, u"18.9 deg/sec @ 334 km/h with combat flaps. (19.32 sec @ 374 km/h without)");
    r->Climb_To_Altitude = 6.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 22.78  m/s @ 200 m");
    putText(r->Clmb_AltitudeCaption, u"5,900 m");
    r->MaxDiveSpeed = 820.0f;
    r->Ceiling = 11582;
    r->Range = 2921;
    putText(r->Armament, u"2 x 12.7 mm Ho 103 MG (in  the nose) with 350 r.p.g\r\n"
                          "2 x 20 mm Ho 5 Cannon (in the wings) with 150 r.p.g");
    putText(r->Ordnance, u"2 x 100 kg bombs\r\n"
                          "2 x 250 kg bombs\r\n"
                          "2 x 200 l. drop tanks");
    putText(r->Advantages, u"- Strong armament for a Japanese fighter\r\n"
                            "- Excellent climb rate and maneuverability");
    putText(r->Disadvantages, u"- Poor controllability while taxiing\r\n"
                               "- Lack of fire extinguisher or emergency canopy jettison");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(148);

    // Record 149 adds EngineComments naming another engine. EngineCount stays 1 and Power is
    // unchanged, so that engine exists only as text.
    r = newRecord(149);
    putText(r->Name, u"Ki-84 1B Hayate \"Frank\", Nakajima");
    putText(r->TypeDesignation, u"Interceptor / Fighter Bomber");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Ha-45-21");
    putText(r->EngineComments, u"or a 2000hp Ha-45-23 engine");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1850;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1970;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 3602.0f;
    r->WeightTakeOff = 4170.0f;
    r->Length = 9.85f;
    r->Wingspan = 11.3f;
    r->WingArea = 21.02f;
    r->SpeedSealevel = 578.0f;
    putText(r->SpeedSealevelComments, u"Max. (521 km/h @ 100%)");
    r->Speed_At_Altitude = 685;
    putText(r->Speed_AltitudeCaption, u"6,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (646 km/h @ 100%)");
    putText(r->TurnTime, u"19.04");
    putText(r->TurnTimeComments, u"18.9 deg/sec @ 334 km/h with combat flaps. (19.32 sec @ 374 km/h with)");
    r->Climb_To_Altitude = 6.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 22.78  m/s @ 200 m");
    putText(r->Clmb_AltitudeCaption, u"5,900 m");
    r->MaxDiveSpeed = 820.0f;
    r->Ceiling = 11582;
    r->Range = 2921;
    putText(r->Armament, u"4 x 20 mm Ho 5 Cannon with 150 r.p.g\r\n"
                          "(Two in the nose and two in the wings)");
    putText(r->Ordnance, u"2 x 100 kg bombs\r\n"
                          "2 x 250 kg bombs\r\n"
                          "2 x 200 l. drop tanks");
    putText(r->Advantages, u"- Strong armament for a Japanese fighter\r\n"
                            "- Excellent climb rate and maneuverability");
    putText(r->Disadvantages, u"- Poor controllability while taxiing\r\n"
                               "- Lack of fire extinguisher or emergency canopy jettison");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(149);

    // Record 150 marks its WeightTakeOff of 4330 as "Maximum" and changes the Armament to cannon
    // of two sizes.
    r = newRecord(150);
    putText(r->Name, u"Ki-84 1C Hayate \"Frank\", Nakajima");
    putText(r->TypeDesignation, u"Interceptor / Fighter Bomber");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1945");
    putText(r->Engine, u"Ha-45-21");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1850;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1970;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 3750.0f;
    r->WeightTakeOff = 4330.0f;
    putText(r->WeightTakeOffComments, u"Maximum");
    r->Length = 9.85f;
    r->Wingspan = 11.3f;
    r->WingArea = 21.02f;
    r->SpeedSealevel = 578.0f;
    putText(r->SpeedSealevelComments, u"Max. (521 km/h @ 100%)");
    r->Speed_At_Altitude = 685;
    putText(r->Speed_AltitudeCaption, u"6,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (646 km/h @ 100%)");
    putText(r->TurnTime, u"19.04");
    putText(r->TurnTimeComments, u"18.9 deg/sec @ 334 km/h with combat flaps. (19.32 sec @ 374 km/h without)");
    r->Climb_To_Altitude = 6.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 22.78  m/s @ 200 m");
    putText(r->Clmb_AltitudeCaption, u"5,900 m");
    r->MaxDiveSpeed = 820.0f;
    r->Ceiling = 11582;
    r->Range = 2921;
    putText(r->Armament, u"2 x 20 mm Ho 5 Cannon (in  the nose) with 150 r.p.g\r\n"
                          "2 x 30 mm Ho 105 Cannon (in the wings) with 65 r.p.g");
    putText(r->Ordnance, u"2 x 100 kg bombs\r\n"
                          "2 x 250 kg bombs\r\n"
                          "2 x 200 l. drop tanks");
    putText(r->Advantages, u"- Very strong armament for a Japanese fighter\r\n"
                            "- Excellent climb rate and maneuverability");
    putText(r->Disadvantages, u"- Poor controllability while taxiing\r\n"
                               "- Lack of fire extinguisher or emergency canopy jettison");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(150);

    // Record 151's Length of 8.925 is the only three-decimal dimension in this file. RangeComments
    // again separates the typical range from the maximum.
    r = newRecord(151);
    putText(r->Name, u"Ki-100-I Ko, Kawasaki");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1945");
    putText(r->Engine, u"Ha-112-II Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1350;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2525.0f;
    r->WeightTakeOff = 3165.0f;
    r->Length = 8.925f;
    r->Wingspan = 12.0f;
    r->WingArea = 20.0f;
    r->SpeedSealevel = 506.0f;
    putText(r->SpeedSealevelComments, u"Max. (476 km/h @ 100%)");
    r->Speed_At_Altitude = 575;
    putText(r->Speed_AltitudeCaption, u"5,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (550 km/h @ 100% @ 6,300 m)");
    // 360 / 17.15 is 20.99, stored as "20.98".
    putText(r->TurnTime, u"20.98");
    putText(r->TurnTimeComments, u"17.15 deg/sec @ 284 km/h with combat flaps. (21.17 sec @ 320 km/h without)");
    r->Climb_To_Altitude = 7.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 19.23 m/s @ 100 m");
    putText(r->Clmb_AltitudeCaption, u"5,800 m");
    r->MaxDiveSpeed = 860.0f;
    r->Ceiling = 11000;
    r->Range = 1400;
    putText(r->RangeComments, u"Typical. (Maximum: 2,200 km)");
    putText(r->Armament, u"2 x 12.7 mm Ho-103 Type 1 MG (in the nose) with 250 r.p.g\r\n"
                          "2 x 20 mm Ho-5 Cannon (in the wings) with 250 r.p.g");
    // The second line is a note, not a store. It is one more line of the same Ordnance text and
    // has no field of its own.
    putText(r->Ordnance, u"2 x 250 kg bombs\r\n"
                          "Note: When bombs are carried the nose gun ammunition is increased to 500 r.p.g");
    putText(r->Advantages, u"- Excellent performance\r\n"
                            "- Strong armament\r\n"
                            "- Good armour protection\r\n"
                            "- Easy and comfortable to fly, which was important when\r\n"
                            "  experienced pilots were in short supply towards the end of\r\n"
                            "  the war\r\n"
                            "- Improved reliability over inline engine");
    putText(r->Disadvantages, u"- Appeared too late and in too few numbers to affect the\r\n"
                               "  outcome of the war (Less than 400 produced)");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(151);

    // Record 152 sets no WeightEmpty, SpeedSealevel, TurnTime, Climb_To_Altitude,
    // Clmb_AltitudeCaption or MaxDiveSpeed. Each of them keeps newRecord's value, so code reading
    // this record finds only the fields written here.
    r = newRecord(152);
    putText(r->Name, u"L2D-2 Showa \"Tabby\", Mitsui");
    putText(r->TypeDesignation, u"Transport");
    putText(r->Country, u"Japan");
    putText(r->CountryComments, u"Licence-built Douglas C-47/DC-3");
    putText(r->Year, u"1941");
    putText(r->Engine, u"2 x Mitsubishi Kinsei 43");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1000;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1080;
    // The boost figure here is rated at an altitude, as the comment says, not at take-off as in
    // most of the records above.
    putText(r->PowerBoostComments, u"At 2,000 m");
    r->WeightTakeOff = 7125.0f;
    putText(r->WeightTakeOffComments, u"Maximum: 10,900 kg");
    r->Length = 19.7f;
    r->Wingspan = 29.0f;
    r->WingArea = 91.6f;
    r->Speed_At_Altitude = 354;
    putText(r->Speed_AltitudeCaption, u"2,400 m");
    r->Ceiling = 10900;
    r->Range = 3540;
    putText(r->Armament, u"None");
    putText(r->Ordnance, u"5 x Cargo containers");
    putText(r->Advantages, u"- Large cargo capacity for its class");
    putText(r->Disadvantages, u"- Slow\r\n"
                               "- No defensive armament or armour");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(152);

    // Record 153's PowerComments and PowerBoostComments carry rpm and manifold-pressure conditions
    // as text next to the two whole-number power figures.
    r = newRecord(153);
    putText(r->Name, u"LaGG-3 Series 4, Lavochkin-Gorbunov-Goudkov");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"M-105 P, Klimov");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1020;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Nominal power at sea level, 2,600 rpm, 910 mm Hg");
    r->PowerBoost = 1100;
    putText(r->PowerBoostComments, u"Take-off at 2,600 rpm, 950 mm Hg");
    r->WeightEmpty = 2516.0f;
    r->WeightTakeOff = 3327.0f;
    r->Length = 8.81f;
    r->Wingspan = 9.8f;
    r->WingArea = 17.62f;
    r->SpeedSealevel = 493.0f;
    putText(r->SpeedSealevelComments, u"Max. (475 km/h @ 100%)");
    r->Speed_At_Altitude = 569;
    putText(r->Speed_AltitudeCaption, u"4,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (547 km/h @ 100%)");
    // 360 / 15.4 is 23.38, which matches the stored text.
    putText(r->TurnTime, u"23.38");
    putText(r->TurnTimeComments, u"15.4 deg/sec @ 316 km/h without combat flaps. (24.3 sec @ 284 km/h with)");
    r->Climb_To_Altitude = 6.1f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 14.58 m/s @ 2,100 m");
    putText(r->Clmb_AltitudeCaption, u"4,300 m");
    r->MaxDiveSpeed = 650.0f;
    r->Ceiling = 9500;
    r->Range = 870;
    putText(r->Armament, u"2 x 7.62 mm ShKAS MG with 325 r.p.g\r\n"
                          "1 x 12.7 mm BS MG with 220 r.p.g\r\n"
                          "1 x 20 mm ShVAK Cannon with 120 rounds");
    putText(r->Ordnance, u"8 x RS-82\r\n"
                          "2 x FAB-50\r\n"
                          "2 x 80 l. drop tanks");
    putText(r->Advantages, u"- Excellent performance characteristics for that time period\r\n"
                            "- High maneuverability and strong armament\r\n"
                            "- Long range\r\n"
                            "- Increased aircraft durability");
    putText(r->Disadvantages, u"- Low dive speed\r\n"
                               "- Rather long revision of the aircraft in the course of\r\n"
                               "  large-scale production\r\n"
                               "- Low-quality treatment of the fuselage and wing surface,\r\n"
                               "  non-retractable tail wheel in the first series provoking\r\n"
                               "  reduction of speed characteristics\r\n"
                               "- Poor rear visibility\r\n"
                               "- First serial planes prone to fall into spin eliminated in 1941\r\n"
                               "  with the introduction of automatic leading edge slats\r\n"
                               "- Quick loss of speed in continuous maneuvers");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(153);

    // In record 154, Speed_AltitudeCaption is 3,700 m and Clmb_AltitudeCaption is 3,300 m. Each
    // caption describes only its own figure.
    r = newRecord(154);
    putText(r->Name, u"LaGG-3 Series 29, Lavochkin-Gorbunov-Goudkov");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1942");
    putText(r->Engine, u"M-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1180;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At 2,700 m");
    r->PowerBoost = 1210;
    putText(r->PowerBoostComments, u"Take-off at 2,700 rpm, 1050 mm Hg");
    r->WeightEmpty = 2550.0f;
    r->WeightTakeOff = 3093.0f;
    r->Length = 8.82f;
    r->Wingspan = 9.8f;
    r->WingArea = 17.51f;
    r->SpeedSealevel = 508.0f;
    putText(r->SpeedSealevelComments, u"Max. (490 km/h @ 100%)");
    r->Speed_At_Altitude = 558;
    putText(r->Speed_AltitudeCaption, u"3,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (537 km/h @ 100%)");
    putText(r->TurnTime, u"20.76");
    putText(r->TurnTimeComments, u"17.34 deg/sec @ 320 km/h without combat flaps. (21.41 sec @ 294 km/h with)");
    r->Climb_To_Altitude = 3.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 17.35 m/s @ 1,300 m");
    putText(r->Clmb_AltitudeCaption, u"3,300 m");
    r->MaxDiveSpeed = 650.0f;
    r->Ceiling = 9500;
    r->Range = 870;
    // Alternative weapons are joined by "and" or "or" at the ends of the lines. The text is one
    // value and is not split into separate fields.
    putText(r->Armament, u"1 x 12.7 mm BS MG with 200 rounds and\r\n"
                          "1 x 20 mm ShVAK Cannon with 160 rounds or\r\n"
                          "1 x 23 mm VYa-23 Cannon with 90 rounds");
    putText(r->Ordnance, u"8 x RS-82\r\n"
                          "2 x FAB-50\r\n"
                          "2 x 80 l. drop tanks");
    putText(r->Advantages, u"- Excellent performance characteristics for that time period\r\n"
                            "- High maneuverability and strong armament\r\n"
                            "- Long range\r\n"
                            "- Increased aircraft durability");
    putText(r->Disadvantages, u"- Low dive speed\r\n"
                               "- Rather long revision of the aircraft in the course of\r\n"
                               "  large-scale production\r\n"
                               "- Low-quality treatment of the fuselage and wing surface,\r\n"
                               "  non-retractable tail wheel in the first series provoking\r\n"
                               "  reduction of speed characteristics\r\n"
                               "- Poor rear visibility\r\n"
                               "- First serial planes prone to fall into spin eliminated in 1941\r\n"
                               "  with the introduction of automatic leading edge slats\r\n"
                               "- Quick loss of speed in continuous maneuvers");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(154);

    // Record 155 drops the rocket line from Ordnance and rewrites its advantages and
    // disadvantages. Its numbers change only slightly from 154.
    r = newRecord(155);
    putText(r->Name, u"LaGG-3 Series 35, Lavochkin-Gorbunov-Goudkov");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1942");
    putText(r->Engine, u"M-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1180;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At 2,700 m");
    r->PowerBoost = 1210;
    putText(r->PowerBoostComments, u"Take-off at 2,700 rpm, 1,050 mm Hg");
    r->WeightEmpty = 2590.0f;
    r->WeightTakeOff = 3096.0f;
    r->Length = 8.82f;
    r->Wingspan = 9.8f;
    r->WingArea = 17.51f;
    r->SpeedSealevel = 514.0f;
    putText(r->SpeedSealevelComments, u"Max. (495 km/h @ 100%)");
    r->Speed_At_Altitude = 564;
    putText(r->Speed_AltitudeCaption, u"3,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (543 km/h @ 100%)");
    // "20.1" matches 360 / 17.90, which is 20.11.
    putText(r->TurnTime, u"20.1");
    putText(r->TurnTimeComments, u"17.90 deg/sec @ 272 km/h with combat flaps. (20.51 sec @ 302 km/h without)");
    r->Climb_To_Altitude = 3.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 17.32 m/s @ 1,300 m");
    putText(r->Clmb_AltitudeCaption, u"3,300 m");
    r->MaxDiveSpeed = 650.0f;
    r->Ceiling = 9500;
    r->Range = 870;
    putText(r->Armament, u"1 x 12.7 mm BS MG with 200 rounds and\r\n"
                          "1 x 20 mm ShVAK Cannon with 160 rounds or\r\n"
                          "1 x 23 mm VYa-23 Cannon with 90 rounds");
    putText(r->Ordnance, u"2 x FAB-50\r\n"
                          "2 x 80 l. drop tanks");
    putText(r->Advantages, u"- Improved aerodynamics and stall characteristics with the\r\n"
                            "  introduction of a retractable tail wheel and leading-edge\r\n"
                            "  slats\r\n"
                            "- High maneuverability and strong armament\r\n"
                            "- Long range\r\n"
                            "- Increased aircraft durability");
    putText(r->Disadvantages, u"- Dive speed still quite low\r\n"
                               "- Rather long revision of the aircraft in the course of\r\n"
                               "  large-scale production\r\n"
                               "- Low-quality treatment of the fuselage and wing surface\r\n"
                               "- Poor rear visibility\r\n"
                               "- Quick loss of speed in continuous maneuvers");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(155);

    // Record 156 has a lower WeightEmpty of 2205, a MaxDiveSpeed of 690 and a Range of 650, where
    // 155 had 650 and 870.
    r = newRecord(156);
    putText(r->Name, u"LaGG-3 Series 66, Lavochkin-Gorbunov-Goudkov");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1943");
    putText(r->Engine, u"M-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1180;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At 2,700 m");
    r->PowerBoost = 1210;
    putText(r->PowerBoostComments, u"Take-off at 2,700 rpm, 1050 mm Hg");
    r->WeightEmpty = 2205.0f;
    r->WeightTakeOff = 3088.0f;
    r->Length = 8.81f;
    r->Wingspan = 9.8f;
    r->WingArea = 17.62f;
    r->SpeedSealevel = 537.0f;
    putText(r->SpeedSealevelComments, u"Max. (518 km/h @ 100%)");
    r->Speed_At_Altitude = 592;
    putText(r->Speed_AltitudeCaption, u"3,800 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (570 km/h @ 100%)");
    // 360 / 17.9 is 20.11, stored as "20.1".
    putText(r->TurnTime, u"20.1");
    putText(r->TurnTimeComments, u"17.9 deg/sec @ 316 km/h without combat flaps. (20.23 sec @ 284 km/h with)");
    r->Climb_To_Altitude = 3.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 17.86 m/s @ 1,300 m");
    putText(r->Clmb_AltitudeCaption, u"3,300 m");
    r->MaxDiveSpeed = 690.0f;
    r->Ceiling = 9600;
    r->Range = 650;
    putText(r->Armament, u"1 x 12.7 mm BS MG with 200 rounds\r\n"
                          "1 x 20 mm ShVAK Cannon with 160 rounds");
    putText(r->Ordnance, u"2 x FAB-50\r\n"
                          "2 x 80l. drop tanks");
    putText(r->Advantages, u"- Excellent aircraft flight performance\r\n"
                            "- High maneuverability and strong armament\r\n"
                            "- Increased aircraft durability");
    putText(r->Disadvantages, u"- Insufficient rear visibility\r\n"
                               "- Quick loss of speed in continuous maneuvers");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(156);

    // Record 157 keeps the airframe figures of 156, with a heavier WeightTakeOff of 3333 and a
    // single large cannon in the Armament text.
    r = newRecord(157);
    putText(r->Name, u"LaGG-3 IT, Lavochkin-Gorbunov-Goudkov");
    putText(r->TypeDesignation, u"Fighter/Ground Attack");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1943");
    putText(r->Engine, u"M-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1180;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At 2,700 m");
    r->PowerBoost = 1210;
    putText(r->PowerBoostComments, u"Take-off at 2,700 rpm, 1050 mm Hg");
    r->WeightEmpty = 2205.0f;
    r->WeightTakeOff = 3333.0f;
    r->Length = 8.81f;
    r->Wingspan = 9.8f;
    r->WingArea = 17.62f;
    r->SpeedSealevel = 515.0f;
    putText(r->SpeedSealevelComments, u"Max. (497 km/h @ 100%)");
    r->Speed_At_Altitude = 566;
    putText(r->Speed_AltitudeCaption, u"3,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (545 km/h @ 100%)");
    putText(r->TurnTime, u"21.73");
    putText(r->TurnTimeComments, u"16.55 deg/sec @ 320 km/h without combat flaps. (21.77 sec @ 284 km/h with)");
    r->Climb_To_Altitude = 4.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 16.13 m/s @ 1,300 m");
    putText(r->Clmb_AltitudeCaption, u"3,300 m");
    r->MaxDiveSpeed = 690.0f;
    r->Ceiling = 9600;
    r->Range = 650;
    putText(r->Armament, u"1 x 12.7 mm BS MG with 220 rounds\r\n"
                          "1 x 37 mm NS-37 Cannon with 22 rounds");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Excellent performance characteristics\r\n"
                            "- High maneuverability and strong armament\r\n"
                            "- Increased aircraft durability");
    putText(r->Disadvantages, u"- Insufficient rear cockpit visibility\r\n"
                               "- Quick loss of speed in continuous maneuvers\r\n"
                               "- Insufficient maximum speed for the year 1943");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(157);

    // Record 158 gives Power 500 with PowerCaption "Kg Thrust", so its Power is in another unit
    // from the HP of the records around it. It sets no WeightEmpty, Ceiling or Range, which keep
    // newRecord's values. Its SpeedSealevel has no comment text.
    r = newRecord(158);
    putText(r->Name, u"LaGG-3 RD, Lavochkin-Gorbunov-Goudkov");
    putText(r->TypeDesignation, u"Jet Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Lulka RD-1");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 500;
    putText(r->PowerCaption, u"Kg Thrust");
    r->WeightTakeOff = 3118.0f;
    r->Length = 9.35f;
    r->Wingspan = 10.42f;
    // Wingspan and WingArea are marked approximate only through these comment texts. The numbers
    // themselves are stored the same way as exact ones.
    putText(r->WingspanComments, u"Approximately");
    r->WingArea = 20.17f;
    putText(r->WingAreaComments, u"Approximately");
    r->SpeedSealevel = 615.0f;
    r->Speed_At_Altitude = 627;
    putText(r->Speed_AltitudeCaption, u"5,400 m");
    // 360 / 14.1 is 25.53, stored as "25.54".
    putText(r->TurnTime, u"25.54");
    putText(r->TurnTimeComments, u"14.1 deg/sec @ 302 km/h without combat flaps. (28.36 sec  @ 258 km/h with)");
    r->Climb_To_Altitude = 9.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 370 km/h. Best climb rate: 11.43 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,000 m");
    r->MaxDiveSpeed = 690.0f;
    putText(r->Armament, u"2 x 20 mm ShVAK Cannons with 240 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Could have been Russia's first operatonal jet fighter had the\r\n"
                            "  seige of Leningrad not halted all development\r\n"
                            "- Good armament");
    putText(r->Disadvantages, u"- Engine power insufficient to provide a speed advantage\r\n"
                               "  over contemporary piston-engined aircraft.");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(158);

    // In record 159, the condition for PowerBoost 1700 is named only in PowerBoostComments. Power
    // itself is 1330.
    r = newRecord(159);
    putText(r->Name, u"La-5, Lavochkin");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1942");
    putText(r->Engine, u"Shvetsov M-82");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1330;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1700;
    putText(r->PowerBoostComments, u"Take-off with WEP");
    r->WeightEmpty = 2740.0f;
    r->WeightTakeOff = 3321.0f;
    r->Length = 8.67f;
    r->Wingspan = 9.8f;
    r->WingArea = 17.5f;
    r->SpeedSealevel = 548.0f;
    putText(r->SpeedSealevelComments, u"Max. (515 km/h @ 100%)");
    r->Speed_At_Altitude = 599;
    putText(r->Speed_AltitudeCaption, u"6,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (592 km/h @ 100%)");
    putText(r->TurnTime, u"19.75");
    putText(r->TurnTimeComments, u"18.23 deg/sec @ 320 km/h without combat flaps. (19.87 sec @ 284 km/h with)");
    r->Climb_To_Altitude = 5.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 22.12 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,500 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 10650;
    r->Range = 1000;
    putText(r->Armament, u"2 x 20 mm ShVAK Cannon with 170 and 200 rounds");
    putText(r->Ordnance, u"2 x FAB-50\r\n"
                          "2 x FAB-100\r\n"
                          "2 x 80 l. drop tanks");
    putText(r->Advantages, u"- Good performance characteristics\r\n"
                            "- High maneuverability and strong armament");
    putText(r->Disadvantages, u"- The heavy weight of the aircraft does not allow engine\r\n"
                               "  power to be used to the full\r\n"
                               "- Wooden construction of the first serial aircraft");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(159);

    // Record 160 sets Power to 1700 and no PowerBoost, where 159 had 1330 with a boost of 1700.
    r = newRecord(160);
    putText(r->Name, u"La-5 F, Lavochkin");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Shvetsov M-82 F");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1700;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2800.0f;
    r->WeightTakeOff = 3321.0f;
    r->Length = 8.67f;
    r->Wingspan = 9.8f;
    r->WingArea = 17.5f;
    r->SpeedSealevel = 548.0f;
    putText(r->SpeedSealevelComments, u"Max. (515 km/h @ 100%)");
    r->Speed_At_Altitude = 620;
    putText(r->Speed_AltitudeCaption, u"6,500 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (613 km/h @ 100%)");
    // 360 / 18.22 is 19.76, which matches the stored text.
    putText(r->TurnTime, u"19.76");
    putText(r->TurnTimeComments, u"18.22 deg/sec @ 320 km/h without combat flaps. (19.94 Sec @ 284 km/h with)");
    r->Climb_To_Altitude = 5.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 22.12 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,500 m");
    r->MaxDiveSpeed = 710.0f;
    r->Ceiling = 10650;
    r->Range = 1000;
    putText(r->Armament, u"2 x 20 mm ShVAK Cannon with 170 and 200 rounds");
    putText(r->Ordnance, u"2 x FAB-50\r\n"
                          "2 x FAB-100\r\n"
                          "2 x 80 l. drop tanks");
    putText(r->Advantages, u"- Very good performance characteristics at low-mid altitudes\r\n"
                            "- High maneuverability and strong armament\r\n"
                            "- Good visibility from the cockpit\r\n"
                            "- Increased aircraft durability");
    putText(r->Disadvantages, u"- The heavy weight of the aircraft does not allow engine\r\n"
                               "  power to be used to the full\r\n"
                               "- Wooden construction of the first serial aircraft");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(160);

    // Record 161 stores Power 1850, a climb of 4.6 to the 5,100 m caption and a Range of 650.
    r = newRecord(161);
    putText(r->Name, u"La-5 FN, Lavochkin");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Shvetsov M-82 FN");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1850;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2828.0f;
    r->WeightTakeOff = 3283.0f;
    r->Length = 8.67f;
    r->Wingspan = 9.8f;
    r->WingArea = 17.5f;
    r->SpeedSealevel = 580.0f;
    putText(r->SpeedSealevelComments, u"Max. (550 km/h @ 100%)");
    r->Speed_At_Altitude = 639;
    putText(r->Speed_AltitudeCaption, u"6,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (623 km/h @ 100%)");
    // "18.5" is 360 / 19.45 = 18.51, shortened to one decimal.
    putText(r->TurnTime, u"18.5");
    putText(r->TurnTimeComments, u"19.45 deg/sec @ 334 km/h without combat flaps. (18.62 sec @ 298 km/h with)");
    r->Climb_To_Altitude = 4.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 284 km/h. Best climb rate: 26.03 m/s @ 200 m");
    putText(r->Clmb_AltitudeCaption, u"5,100 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 10750;
    r->Range = 650;
    putText(r->Armament, u"2 x 20 mm ShVAK Cannon with 170 and 200 rounds");
    putText(r->Ordnance, u"2 x FAB-50\r\n"
                          "2 x FAB-100\r\n"
                          "2 x 80 l. drop tanks");
    putText(r->Advantages, u"- Excellent performance characteristics\r\n"
                            "- High maneuverability and strong armament\r\n"
                            "- Full combat superiority over the period's most recent\r\n"
                            "  German aircraft at low and medium altitude\r\n"
                            "- Good visibility from the cockpit\r\n"
                            "- Increased aircraft durability");
    putText(r->Disadvantages, u"- Heavy weight of the aircraft not allowing to use engine\r\n"
                               "  power to the full\r\n"
                               "- Wooden construction of the first serial aircraft");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(161);

    // Record 162 sets RearMirror to "1", and so do 163 and 164 after it.
    r = newRecord(162);
    putText(r->Name, u"La-7, Lavochkin");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Shvetsov ASh-82 FN radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1850;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2605.0f;
    r->WeightTakeOff = 3236.0f;
    r->Length = 8.67f;
    r->Wingspan = 9.8f;
    r->WingArea = 17.59f;
    r->SpeedSealevel = 600.0f;
    putText(r->SpeedSealevelComments, u"Max. (570 km/h @ 100%)");
    r->Speed_At_Altitude = 682;
    putText(r->Speed_AltitudeCaption, u"6,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (667 km/h @ 100%)");
    // 360 / 20.03 is 17.97, which matches the stored text.
    putText(r->TurnTime, u"17.97");
    putText(r->TurnTimeComments, u"20.03 deg/sec @ 334 km/h without combat flaps. (18.11 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 4.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 284 km/h. Best climb rate: 27.01 m/s @ 200 m");
    putText(r->Clmb_AltitudeCaption, u"4,800 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 10750;
    r->Range = 635;
    putText(r->Armament, u"2 x 20 mm ShVAK Cannon with 200 r.p.g");
    putText(r->Ordnance, u"2 x FAB-50\r\n"
                          "2 x FAB-100\r\n"
                          "2 x 80 l. drop tanks");
    putText(r->Advantages, u"- One of the best serial front-line fighters of the end of the\r\n"
                            "  war with excellent flight performance\r\n"
                            "- Improved aerodynamics. High maneuverability and strong\r\n"
                            "  armament\r\n"
                            "- Absolute combat superiority over most of the latest\r\n"
                            "  piston-engined German, English and American fighters at\r\n"
                            "  low and medium altitude\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Simple and easily teachable controls");
    // The embedded quotes are escaped as \" inside the literal, as in the Name strings earlier in
    // the file.
    putText(r->Disadvantages, u"- The culture of production was slightly inferior than that of\r\n"
                               "  \"Yak\" fighters of the end of the war and it was necessary\r\n"
                               "  to ensure weight reduction for wooden parts of the aircraft.\r\n"
                               "  As a result, the all-metal La-9 aircraft was created");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(162);

    // Record 163 repeats 162 nearly figure for figure. WeightTakeOff (3265), the
    // SpeedSealevelComments wording and the Armament differ.
    r = newRecord(163);
    putText(r->Name, u"La-7 (3 x 20 mm B-20 Cannon)");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Shvetsov ASh-82 FN");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1850;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2605.0f;
    r->WeightTakeOff = 3265.0f;
    r->Length = 8.67f;
    r->Wingspan = 9.8f;
    r->WingArea = 17.59f;
    r->SpeedSealevel = 600.0f;
    putText(r->SpeedSealevelComments, u"with 10-minute boost 610-613 km/h typical. Manufacturer data: 629-640 km/h");
    r->Speed_At_Altitude = 682;
    putText(r->Speed_AltitudeCaption, u"6,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (667 km/h @ 100%)");
    putText(r->TurnTime, u"17.97");
    putText(r->TurnTimeComments, u"20.03 deg/sec @ 334 km/h without combat flaps. (18.11 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 4.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 284 km/h. Best climb rate: 27.01 m/s @ 200 m");
    putText(r->Clmb_AltitudeCaption, u"4,800 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 10750;
    r->Range = 635;
    putText(r->Armament, u"3 x 20 mm B-20 Cannon with 130 r.p.g");
    putText(r->Ordnance, u"2 x FAB-50\r\n"
                          "2 x FAB-100\r\n"
                          "2 x 80 l. drop tanks");
    putText(r->Advantages, u"- One of the best serial front-line fighters of the end of the\r\n"
                            "  war with excellent flight performance\r\n"
                            "- Improved aerodynamics. High maneuverability and strong\r\n"
                            "  armament\r\n"
                            "- Absolute combat superiority over most of the latest\r\n"
                            "  piston-engined German, English and American fighters at\r\n"
                            "  low and medium altitude\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Simple and easily teachable controls");
    putText(r->Disadvantages, u"- The culture of production was slightly inferior than that of\r\n"
                               "  \"Yak\" fighters of the end of the war and it was necessary\r\n"
                               "  to ensure weight reduction for wooden parts of the aircraft.\r\n"
                               "  As a result, the all-metal La-9 aircraft was created");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(163);

    // Record 164 sets no Range, which keeps newRecord's value. Its EngineComments describes extra
    // motors whose thrust is not included in Power, which stays at 1850 HP.
    r = newRecord(164);
    putText(r->Name, u"La-7 R, Lavochkin");
    putText(r->TypeDesignation, u"Mixed-propulsion Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1945");
    putText(r->Engine, u"Shvetsov ASh-82 FN (see comments)");
    putText(r->EngineComments, u"And 2 x Glushkov RD-1 X3 rocket motors (in the tail) with 300 kg thrust each; provided 3.5 minutes of boost");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1850;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2703.0f;
    r->WeightTakeOff = 3510.0f;
    r->Length = 8.75f;
    r->Wingspan = 9.8f;
    r->WingArea = 17.59f;
    r->SpeedSealevel = 690.0f;
    putText(r->SpeedSealevelComments, u"Max. (665 km/h @ 100%)");
    r->Speed_At_Altitude = 820;
    putText(r->Speed_AltitudeCaption, u"6,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (813 km/h @ 100%)");
    putText(r->TurnTime, u"17.78");
    putText(r->TurnTimeComments, u"20.24 deg/sec @ 366 km/h without combat flaps. (18 sec @ 320 km/h with)");
    r->Climb_To_Altitude = 3.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 320 km/h. Best climb rate: 31.83 m/s @ 300 m");
    putText(r->Clmb_AltitudeCaption, u"5,000 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 13000;
    // The leading space inside this literal is stored as part of the text.
    putText(r->Armament, u" 2 x 20 mm B20 cannon withh 200 r.p.g");
    putText(r->Ordnance, u"2 x FAB-50\r\n"
                          "2 x FAB-100\r\n"
                          "2 x 80 l. drop tanks");
    putText(r->Advantages, u"- Good armament\r\n"
                            "- Great all-around performance, especially in energy tactics;\r\n"
                            "  outstanding climb, acceleration and diving characteristics");
    putText(r->Disadvantages, u"- Armour removed to save weight\r\n"
                               "- Slightly inferior maneuverability to the standard La-7 due to\r\n"
                               "  increased weight\r\n"
                               "- Operation of the RD-1 rocket motor was unreliable\r\n"
                               "- Short flying time");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(164);

    // Records 165 onward are filled only through this call, so removing it stops loading after
    // 164. This method returns only after that loader, and whatever it calls in turn, has
    // returned.
    LoadAircraftData165To202();
}
