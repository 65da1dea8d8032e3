// Catalogue records 165 to 202; generated from the catalogue listing, edit with care.
#include "app/frmmain.h"

// Fills catalogue records 165 to 202 in ascending index order, then calls LoadAircraftData203To237
// so the next range loads straight after this one. Every block follows one pattern: newRecord(N)
// supplies the record pointer, text fields are written through putText, numeric fields are
// assigned directly, and addNameToLists(N) closes the block with the same N.
void frmMain::LoadAircraftData165To202()
{
    // r is reused for every record and always points at the record most recently returned by
    // newRecord. Each block must therefore begin with newRecord before any field is written;
    // without it, that block's writes would land on the previous aircraft and overwrite its
    // values.
    clsAircraftData *r;

    // Index 165 opens this range. The indices then rise by one per block up to 202, with no gaps
    // and no repeats, and each block passes its index both to newRecord and to addNameToLists.
    r = newRecord(165);
    // putText receives u-prefixed literals, so names and descriptions are char16_t text. The same
    // helper writes every string field in this file, including the one-character equipment flags
    // at the end of each block.
    putText(r->Name, u"Li-2, Lisunov");
    putText(r->TypeDesignation, u"Transport/Bomber");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1939");
    putText(r->Engine, u"2 x ASh-62 IR");
    // EngineCount is a plain number kept beside the free-text Engine field. The two are set
    // separately, so editing the engine text does not change this count.
    r->EngineCount = 2;
    // Flyable is assigned only 0 or 1 anywhere in this range.
    r->Flyable = 0;
    // Power is a bare number; its unit is given by PowerCaption on the next line, here 1000 with
    // "HP". The jet and rocket records in this range pair Power with the caption "Kg Thrust"
    // instead, so the caption has to change whenever the meaning of the figure changes.
    r->Power = 1000;
    putText(r->PowerCaption, u"HP");
    // Weights and dimensions are float literals with an f suffix, e.g. 7650.0f empty against
    // 10268.0f at take-off, a difference of 2618. Speed_At_Altitude, Ceiling and Range are written
    // as integer literals without a decimal point.
    r->WeightEmpty = 7650.0f;
    r->WeightTakeOff = 10268.0f;
    r->Length = 19.65f;
    r->Wingspan = 28.81f;
    r->WingArea = 97.1f;
    r->SpeedSealevel = 308.0f;
    // Speed_At_Altitude gets the integer 321, while SpeedSealevel above gets the float 308.0f. The
    // altitude this speed belongs to is not stored as a number at all: it is the caption text on
    // the next line, "1,900 m".
    r->Speed_At_Altitude = 321;
    putText(r->Speed_AltitudeCaption, u"1,900 m");
    // TurnTime is stored as text ("24.27"), not as a number. This record sets no TurnTimeComments,
    // so that field keeps whatever newRecord left in it.
    putText(r->TurnTime, u"24.27");
    // Climb_To_Altitude holds only the figure, 3.7. The altitude it refers to is the text in
    // Clmb_AltitudeCaption two lines below ("1,700 m"). That caption field is spelled Clmb, unlike
    // the value field, and must be written with that spelling.
    r->Climb_To_Altitude = 3.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 176 km/h.");
    putText(r->Clmb_AltitudeCaption, u"1,700 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 5600;
    r->Range = 2150;
    // Adjacent string literals are joined at compile time. When the first carries the u prefix and
    // the following ones have none, the whole result is a UTF-16 literal. The embedded "\r\n"
    // pairs split the value into lines, so Armament here holds two lines of text in one field.
    putText(r->Armament, u"3 x 7.62 mm ShKAS MG\r\n"
                          "1 x 12.7 mm UBT MG");
    // Ordnance lists one load per line, separated by "\r\n". Entries such as "12 x Paratroopers"
    // and "5 x Cargo containers" show that this field holds troops and cargo as well as bombs, all
    // as free text.
    putText(r->Ordnance, u"4 x FAB-250\r\n"
                          "12 x Paratroopers\r\n"
                          "5 x Cargo containers");
    // Each item in Advantages and Disadvantages starts with "- ", and every line except the last
    // ends in "\r\n". The final item has no trailing line break, so appending an item means first
    // adding "\r\n" to the current last line.
    putText(r->Advantages, u"- Good flight performance\r\n"
                            "- Multifunctionality\r\n"
                            "- Reliability\r\n"
                            "- Simple and easily taught controls");
    putText(r->Disadvantages, u"- Very slow\r\n"
                               "- Weak armament\r\n"
                               "- No crew intercom");
    // The seven equipment fields, FireExtinguisher through AmmoCounter, are written in the same
    // order at the end of every block in this range. Each is set to the text "0" or "1"; in record
    // 165 all seven are "0".
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // addNameToLists comes last, after Name and every other field are set, and takes the same
    // index as the newRecord(165) call above. When copying a block to make a new record, both
    // numbers have to be changed together.
    addNameToLists(165);

    // Record 166 sets fields that 165 left out: PowerComments, PowerBoost with its comment, and
    // the two speed comment strings. It does not set MaxDiveSpeed, which 165 did. Any field a
    // block never writes stays as newRecord supplied it.
    r = newRecord(166);
    putText(r->Name, u"MBR-2, Beriev");
    putText(r->TypeDesignation, u"Maritime Reconnaissance");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1937");
    putText(r->Engine, u"2 x AM-34 NB");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 750;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    // PowerBoost (830) is a second power figure next to Power (750). No caption exists for
    // PowerBoost, since only PowerCaption is written. What each figure means comes from the texts
    // "Indicated" and "Take-off" in the two comment fields.
    r->PowerBoost = 830;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2718.0f;
    r->WeightTakeOff = 3611.0f;
    r->Length = 13.5f;
    r->Wingspan = 19.0f;
    r->WingArea = 51.0f;
    r->SpeedSealevel = 267.0f;
    // Speed comments carry a second speed in parentheses. SpeedSealevel is 267, and the comment
    // also quotes 257 km/h @ 100%, which is 10 lower. The numeric field keeps only the first
    // figure; the second exists only inside the text.
    putText(r->SpeedSealevelComments, u"Max. (257 km/h @ 100%)");
    r->Speed_At_Altitude = 298;
    putText(r->Speed_AltitudeCaption, u"5,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (287 km/h @ 100%)");
    putText(r->TurnTime, u"12.56");
    r->Climb_To_Altitude = 2.4f;
    putText(r->Clmb_AltitudeCaption, u"2,000 m");
    // Ceiling 7150 and Range 800 are set, but no MaxDiveSpeed and no RangeComments. The Ordnance
    // that follows has five lines, each kept exactly as written.
    r->Ceiling = 7150;
    r->Range = 800;
    putText(r->Armament, u"2 x 7.62 mm ShKAS MG");
    putText(r->Ordnance, u"8 x A0-10\r\n"
                          "6 x FAB-50\r\n"
                          "8 x FAB-50\r\n"
                          "2 x FAB-100\r\n"
                          "2 x FAB-250");
    putText(r->Advantages, u"- Good flight performance\r\n"
                            "- Simple and easy controls\r\n"
                            "- No splashing into crew cabins on take-off\r\n"
                            "- Good maneuverability\r\n"
                            "- Excellent seaworthiness\r\n"
                            "- Low cost price and simple production");
    putText(r->Disadvantages, u"- Low speed\r\n"
                               "- High load on the wing\r\n"
                               "- High aerodynamic resistance\r\n"
                               "- Non amphibious");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(166);

    // Records 167 to 170 are variants of one type and repeat most figures value for value: Power
    // 840, PowerBoost 960, SpeedSealevel 466, Speed_At_Altitude 527, Ceiling 8900, Range 570. Each
    // block holds its own literals, so a correction has to be repeated in every block that should
    // share it.
    r = newRecord(167);
    // The backslash-escaped quotes put literal double-quote characters around the nickname inside
    // Name. The same escape appears in every nicknamed record of this range.
    putText(r->Name, u"MC-200 I \"Saetta\", Macchi");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Italy");
    putText(r->Year, u"1939");
    putText(r->Engine, u"Fiat A-74 RC 38 Radial");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 840;
    putText(r->PowerCaption, u"HP");
    // PowerComments can carry extra ratings as prose. Here it includes a take-off figure of 870
    // hp, which has no numeric field of its own and exists only in this text.
    putText(r->PowerComments, u"Normal power at 3,800 m. Takeoff power: 870 hp (890 mm/Hg pressure)");
    r->PowerBoost = 960;
    putText(r->PowerBoostComments, u"890 mm/hg pressure @ 3,000 m");
    r->WeightEmpty = 1910.0f;
    r->WeightTakeOff = 2455.0f;
    r->Length = 8.19f;
    r->Wingspan = 10.58f;
    r->WingArea = 16.8f;
    r->SpeedSealevel = 466.0f;
    putText(r->SpeedSealevelComments, u"Max. (435 km/h @ 100%)");
    r->Speed_At_Altitude = 527;
    putText(r->Speed_AltitudeCaption, u"5,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (491 km/h @ 100%)");
    putText(r->TurnTime, u"19.98");
    // TurnTimeComments restates the turn as a rate. 360 degrees at 18.01 deg/sec takes about 19.99
    // seconds, which agrees with the 19.98 stored in TurnTime. The with-flaps time appears only in
    // the brackets.
    putText(r->TurnTimeComments, u"18.01 deg/sec @ 298 km/h without combat flaps. (21.01 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 6.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 17.9 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,800 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 8900;
    r->Range = 570;
    // RangeComments qualifies Range 570 with the speed it applies at. Like every comment field, it
    // is free text with no fixed format.
    putText(r->RangeComments, u"At 465 km/h");
    putText(r->Armament, u"2 x 12.7 mm Breda-SAFAT MG (in the nose) with 350 r.p.g");
    // "None" is written as text rather than left unset, so Ordnance in this record has an explicit
    // value. The same holds for every record in this range that carries no stores.
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Excellent maneuverability and well harmonised controls\r\n"
                            "  made it a dangerous opponent in the hands of a well\r\n"
                            "  trained pilot\r\n"
                            "- Good climb performance\r\n"
                            "- Rugged construction\r\n"
                            "- Excellent view from the cockpit\r\n"
                            "- Good rough-strip takeoff qualities");
    putText(r->Disadvantages, u"- Slow\r\n"
                               "- Weak armament\r\n"
                               "- Open cockpit uncomfortable in winter conditions\r\n"
                               "- Obsolescent design even before the outbreak of war\r\n"
                               "- Complex design was difficult and expensive to build");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(167);

    // Record 168 differs from 167 in Year, Flyable (1), WeightEmpty 1990 against 1910,
    // WeightTakeOff 2394 against 2455, one extra first line in Advantages and FireExtinguisher
    // "1". It sets no RangeComments.
    r = newRecord(168);
    putText(r->Name, u"MC-200 III \"Saetta\", Macchi");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Italy");
    putText(r->Year, u"1940");
    putText(r->Engine, u"Fiat A-74 RC 38 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 840;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Normal power at 3,800 m. Takeoff power: 870 hp (890 mm/Hg pressure)");
    r->PowerBoost = 960;
    putText(r->PowerBoostComments, u"890 mm/hg pressure @ 3,000 m");
    r->WeightEmpty = 1990.0f;
    r->WeightTakeOff = 2394.0f;
    r->Length = 8.19f;
    r->Wingspan = 10.58f;
    r->WingArea = 16.8f;
    r->SpeedSealevel = 466.0f;
    putText(r->SpeedSealevelComments, u"Max. (435 km/h @ 100%)");
    r->Speed_At_Altitude = 527;
    putText(r->Speed_AltitudeCaption, u"5,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (491 km/h @ 100%)");
    putText(r->TurnTime, u"19.98");
    putText(r->TurnTimeComments, u"18.01 deg/sec @ 298 km/h without combat flaps. (21.01 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 6.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 17.9 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,800 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 8900;
    r->Range = 570;
    putText(r->Armament, u"2 x 12.7 mm Breda-SAFAT MG (in the nose) with 350 r.p.g");
    putText(r->Ordnance, u"None");
    // Only the first item is new. The remaining lines match record 167's Advantages character for
    // character.
    putText(r->Advantages, u"- Improved pilot protection; seat armour added\r\n"
                            "- Excellent maneuverability and well harmonised controls\r\n"
                            "  made it a dangerous opponent in the hands of a well\r\n"
                            "  trained pilot\r\n"
                            "- Good climb performance\r\n"
                            "- Rugged construction\r\n"
                            "- Excellent view from the cockpit\r\n"
                            "- Good rough-strip takeoff qualities");
    putText(r->Disadvantages, u"- Slow\r\n"
                               "- Weak armament\r\n"
                               "- Open cockpit uncomfortable in winter conditions\r\n"
                               "- Obsolescent design even before the outbreak of war\r\n"
                               "- Complex design was difficult and expensive to build");
    // FireExtinguisher is "1" here. This is the first record in the range to set any of the seven
    // equipment flags to "1".
    putText(r->FireExtinguisher, u"1");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(168);

    // Record 169 keeps 167's power, speed, turn and climb figures. It changes Year to 1941 and the
    // weights to 2014 and 2533, and puts a duration into RangeComments.
    r = newRecord(169);
    putText(r->Name, u"MC-200 VII \"Saetta\", Macchi");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Italy");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Fiat A-74 RC 38 Radial");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 840;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Normal power at 3,800 m. Takeoff power: 870 hp (890 mm/Hg pressure)");
    r->PowerBoost = 960;
    putText(r->PowerBoostComments, u"890 mm/hg pressure @ 3,000 m");
    r->WeightEmpty = 2014.0f;
    r->WeightTakeOff = 2533.0f;
    r->Length = 8.19f;
    r->Wingspan = 10.58f;
    r->WingArea = 16.8f;
    r->SpeedSealevel = 466.0f;
    putText(r->SpeedSealevelComments, u"Max. (435 km/h @ 100%)");
    r->Speed_At_Altitude = 527;
    putText(r->Speed_AltitudeCaption, u"5,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (491 km/h @ 100%)");
    putText(r->TurnTime, u"19.98");
    putText(r->TurnTimeComments, u"18.01 deg/sec @ 298 km/h without combat flaps. (21.01 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 6.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 17.9 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,800 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 8900;
    r->Range = 570;
    // RangeComments holds a flight duration here, where 167 gave a speed condition. Nothing in
    // this file gives the field a fixed format.
    putText(r->RangeComments, u"1 hr 20 mins");
    putText(r->Armament, u"2 x 12.7 mm Breda-SAFAT MG (in the nose) with 350 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Sand filters added for desert operations\r\n"
                            "- Excellent maneuverability and well harmonised controls\r\n"
                            "  made it a dangerous opponent in the hands of a well\r\n"
                            "  trained pilot\r\n"
                            "- Good climb performance\r\n"
                            "- Rugged construction\r\n"
                            "- Excellent view from the cockpit\r\n"
                            "- Good rough-strip takeoff qualities");
    // This Disadvantages list has four items. It drops the open-cockpit line that 167 and 168
    // carry, and the new desert item appears in Advantages instead.
    putText(r->Disadvantages, u"- Slow\r\n"
                               "- Weak armament\r\n"
                               "- Obsolescent design even before the outbreak of war\r\n"
                               "- Complex design was difficult and expensive to build");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(169);

    // Record 170 keeps 169's weights and performance numbers. The main changes are TypeDesignation
    // "Fighter Bomber" and an Ordnance list in place of "None". The Speed_AltitudeCaption text is
    // set separately from the 527 value.
    r = newRecord(170);
    putText(r->Name, u"MC-200 VII FB \"Saetta\", Macchi");
    putText(r->TypeDesignation, u"Fighter Bomber");
    putText(r->Country, u"Italy");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Fiat A-74 RC 38 Radial");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 840;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Normal power at 3,800 m. Takeoff power: 870 hp (890 mm/Hg pressure)");
    r->PowerBoost = 960;
    putText(r->PowerBoostComments, u"890 mm/hg pressure @ 3,000 m");
    r->WeightEmpty = 2014.0f;
    r->WeightTakeOff = 2533.0f;
    r->Length = 8.19f;
    r->Wingspan = 10.58f;
    r->WingArea = 16.8f;
    r->SpeedSealevel = 466.0f;
    putText(r->SpeedSealevelComments, u"Max. (435 km/h @ 100%)");
    r->Speed_At_Altitude = 527;
    putText(r->Speed_AltitudeCaption, u"4,500 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (491 km/h @ 100%)");
    putText(r->TurnTime, u"19.98");
    putText(r->TurnTimeComments, u"18.01 deg/sec @ 298 km/h without combat flaps. (21.01 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 6.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 17.9 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,800 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 8900;
    r->Range = 570;
    putText(r->Armament, u"2 x 12.7 mm Breda-SAFAT MG (in the nose) with 350 r.p.g");
    // Ordnance lists two bomb loads on separate lines joined by "\r\n".
    putText(r->Ordnance, u"2 x 50 kg bombs\r\n"
                          "2 x 100 kg bombs");
    putText(r->Advantages, u"- Excellent maneuverability and well harmonised controls\r\n"
                            "  made it a dangerous opponent in the hands of a well\r\n"
                            "  trained pilot\r\n"
                            "- Good climb performance\r\n"
                            "- Rugged construction\r\n"
                            "- Excellent view from the cockpit\r\n"
                            "- Good rough-strip takeoff qualities");
    putText(r->Disadvantages, u"- Slow\r\n"
                               "- Weak armament\r\n"
                               "- Obsolescent design even before the outbreak of war\r\n"
                               "- Complex design was difficult and expensive to build");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(170);

    // Records 171 to 174 share engine, power, weights, dimensions and performance figures. They
    // differ in Year, Flyable, Armament, the pros and cons text, and the RearMirror and
    // AmmoCounter flags.
    r = newRecord(171);
    putText(r->Name, u"MC-202 III \"Folgore\", Macchi");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Italy");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Alfa Romeo RA 1000 RC41-1");
    // EngineComments is set only where the engine text needs qualifying. Blocks that omit it leave
    // the field as newRecord supplied it.
    putText(r->EngineComments, u"Licence-built DB-601A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1045;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1175;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2491.0f;
    r->WeightTakeOff = 2931.0f;
    r->Length = 8.86f;
    r->Wingspan = 10.58f;
    r->WingArea = 16.82f;
    r->SpeedSealevel = 497.0f;
    putText(r->SpeedSealevelComments, u"Max. (479 km/h @ 100%)");
    r->Speed_At_Altitude = 602;
    putText(r->Speed_AltitudeCaption, u"5,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (580 km/h @ 100%)");
    putText(r->TurnTime, u"21.67");
    putText(r->TurnTimeComments, u"16.61 deg/sec @ 334 km/h without combat flaps. (21.87 sec @ 294 km/h with)");
    r->Climb_To_Altitude = 4.6f;
    // The best climb rate is quoted at 4,400 m, the same altitude as Clmb_AltitudeCaption below.
    // In records 167 to 170 the rate was quoted at 0 m while the caption read 4,800 m, so the two
    // texts are independent and neither is derived from the other.
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 18.43 m/s @ 4,400 m");
    putText(r->Clmb_AltitudeCaption, u"4,400 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 11500;
    r->Range = 765;
    putText(r->Armament, u"2 x 12.7 mm Breda-SAFAT MG (in the nose) with 370 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Good flight characteristics\r\n"
                            "- Good maneuverability\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Simple controls");
    putText(r->Disadvantages, u"- Weak armament");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    // RearMirror and AmmoCounter are "1" here while the first five flags stay "0". Each flag is
    // written independently of the others.
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"1");
    addNameToLists(171);

    // Record 172 repeats 171's numbers exactly and adds a second Armament line for the wing guns.
    r = newRecord(172);
    putText(r->Name, u"MC-202 VII \"Folgore\", Macchi");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Italy");
    putText(r->Year, u"1942");
    putText(r->Engine, u"Alfa Romeo RA 1000 RC41-1");
    putText(r->EngineComments, u"Licence-built DB-601A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1045;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1175;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2491.0f;
    r->WeightTakeOff = 2931.0f;
    r->Length = 8.86f;
    r->Wingspan = 10.58f;
    r->WingArea = 16.82f;
    r->SpeedSealevel = 497.0f;
    putText(r->SpeedSealevelComments, u"Max. (479 km/h @ 100%)");
    r->Speed_At_Altitude = 602;
    putText(r->Speed_AltitudeCaption, u"5,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (580 km/h @ 100%)");
    putText(r->TurnTime, u"21.67");
    putText(r->TurnTimeComments, u"16.61 deg/sec @ 334 km/h without combat flaps. (21.87 sec @ 294 km/h with)");
    r->Climb_To_Altitude = 4.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 18.43 m/s @ 4,400 m");
    putText(r->Clmb_AltitudeCaption, u"4,400 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 11500;
    r->Range = 765;
    putText(r->Armament, u"2 x 12.7 mm Breda-SAFAT MG (in the nose) with 370 r.p.g\r\n"
                          "2 x 7.7 mm Breda-SAFAT MG (in the wings) with 500 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Improved pilot protection; armoured glass fitted\r\n"
                            "- Good flight characteristics\r\n"
                            "- Good maneuverability\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Simple controls");
    // The single Disadvantages item wraps onto a second physical line. That line starts with two
    // spaces, the indent used for wrapped items throughout this file, so it reads as a
    // continuation rather than as a new "- " item.
    putText(r->Disadvantages, u"- Additional armament still too weak.  It also reduced\r\n"
                               "  maneuverability");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"1");
    addNameToLists(172);

    // Record 173 is the only one of 171 to 174 with Flyable 0. It also sets RearMirror and
    // AmmoCounter back to "0", so none of its seven flags is "1".
    r = newRecord(173);
    putText(r->Name, u"MC-202 IX \"Folgore\", Macchi");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Italy");
    putText(r->Year, u"1942");
    putText(r->Engine, u"Alfa Romeo RA 1000 RC41-1");
    putText(r->EngineComments, u"Licence-built DB-601A");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 1045;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1175;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2491.0f;
    r->WeightTakeOff = 2931.0f;
    r->Length = 8.86f;
    r->Wingspan = 10.58f;
    r->WingArea = 16.82f;
    r->SpeedSealevel = 497.0f;
    putText(r->SpeedSealevelComments, u"Max. (479 km/h @ 100%)");
    r->Speed_At_Altitude = 602;
    putText(r->Speed_AltitudeCaption, u"5,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (580 km/h @ 100%)");
    putText(r->TurnTime, u"21.67");
    putText(r->TurnTimeComments, u"16.61 deg/sec @ 334 km/h without combat flaps. (21.87 sec @ 294 km/h with)");
    r->Climb_To_Altitude = 4.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 18.43 m/s @ 4,400 m");
    putText(r->Clmb_AltitudeCaption, u"4,400 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 11500;
    r->Range = 765;
    putText(r->Armament, u"2 x 12.7 mm Breda-SAFAT MG (in the nose) with 370 r.p.g\r\n"
                          "2 x 7.7 mm Breda-SAFAT MG (in the wings) with 500 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Pilot protection further improved with the addition of cockpit\r\n"
                            "  armour plating\r\n"
                            "- Good flight characteristics\r\n"
                            "- Good maneuverability\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Simple controls");
    // A line break ends each item except the last. Adding an item after "Fabric elevators fitted"
    // requires adding "\r\n" to that line first.
    putText(r->Disadvantages, u"- Weak armament\r\n"
                               "- Fabric elevators fitted");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(173);

    // Record 174's Advantages and Disadvantages match 171 exactly, while its two-line Armament
    // matches 172 and 173. Its flags equal 171's.
    r = newRecord(174);
    putText(r->Name, u"MC-202 XII \"Folgore\", Macchi");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Italy");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Alfa Romeo RA 1000 RC41-1");
    putText(r->EngineComments, u"Licence-built DB-601A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1045;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1175;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2491.0f;
    r->WeightTakeOff = 2931.0f;
    r->Length = 8.86f;
    r->Wingspan = 10.58f;
    r->WingArea = 16.82f;
    r->SpeedSealevel = 497.0f;
    putText(r->SpeedSealevelComments, u"Max. (479 km/h @ 100%)");
    r->Speed_At_Altitude = 602;
    putText(r->Speed_AltitudeCaption, u"5,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (580 km/h @ 100%)");
    putText(r->TurnTime, u"21.67");
    putText(r->TurnTimeComments, u"16.61 deg/sec @ 334 km/h without combat flaps. (21.87 sec @ 294 km/h with)");
    r->Climb_To_Altitude = 4.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 18.43 m/s @ 4,400 m");
    putText(r->Clmb_AltitudeCaption, u"4,400 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 11500;
    r->Range = 765;
    putText(r->Armament, u"2 x 12.7 mm Breda-SAFAT MG (in the nose) with 370 r.p.g\r\n"
                          "2 x 7.7 mm Breda-SAFAT MG (in the wings) with 500 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Good flight characteristics\r\n"
                            "- Good maneuverability\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Simple controls");
    putText(r->Disadvantages, u"- Weak armament");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"1");
    addNameToLists(174);

    // Records 175 and 176 share power, speed, turn and climb figures. 176 has the heavier
    // WeightTakeOff (3224 against 3087) and the cannon armament, and only 175 sets EngineComments.
    r = newRecord(175);
    putText(r->Name, u"MC-205 V Series I \"Veltro\", Macchi");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Italy");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Fiat R.A.1050 R.C.58 Tifone");
    putText(r->EngineComments, u"Licence-built DB-605 A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1350;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Continuous rating");
    r->PowerBoost = 1475;
    putText(r->PowerBoostComments, u"Take off");
    r->WeightEmpty = 2581.0f;
    r->WeightTakeOff = 3087.0f;
    r->Length = 8.86f;
    r->Wingspan = 10.58f;
    r->WingArea = 16.82f;
    r->SpeedSealevel = 531.0f;
    putText(r->SpeedSealevelComments, u"Max. (512 km/h @ 100%)");
    r->Speed_At_Altitude = 659;
    // At 7,400 m the quoted speed of 659 is 128 above the sea-level 531. Only the caption text
    // records that altitude.
    putText(r->Speed_AltitudeCaption, u"7,400 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (636 km/h @ 100%)");
    putText(r->TurnTime, u"21.72");
    putText(r->TurnTimeComments, u"16.57 deg/sec @ 352 km/h without combat flaps. (21.86 sec @ 312 km/h with)");
    r->Climb_To_Altitude = 6.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 22.26 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"7,000 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 11200;
    r->Range = 1040;
    putText(r->Armament, u"2 x 12.7 mm Breda-SAFAT MG (in the nose) with 370 r.p.g\r\n"
                          "2 x 7.7 mm Breda-SAFAT MG (in the wings) with 500 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Good flight characteristics\r\n"
                            "- Good maneuverability\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Simple controls");
    putText(r->Disadvantages, u"- Poor high-altitude performance due to small wings\r\n"
                               "- Weak armament proved inadeqate against contemporary\r\n"
                               "  enemy aircraft");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    // Propellor is "1" for 175 and 176, the first records in this range to set that flag.
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"1");
    addNameToLists(175);

    r = newRecord(176);
    putText(r->Name, u"MC-205 V Series III \"Veltro\", Macchi");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Italy");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Fiat R.A.1050 R.C.58 Tifone");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1350;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Continuous rating");
    r->PowerBoost = 1475;
    putText(r->PowerBoostComments, u"Take off");
    r->WeightEmpty = 2581.0f;
    r->WeightTakeOff = 3224.0f;
    r->Length = 8.86f;
    r->Wingspan = 10.58f;
    r->WingArea = 16.82f;
    r->SpeedSealevel = 531.0f;
    putText(r->SpeedSealevelComments, u"Max. (512 km/h @ 100%)");
    r->Speed_At_Altitude = 659;
    putText(r->Speed_AltitudeCaption, u"7,400 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (636 km/h @ 100%)");
    putText(r->TurnTime, u"21.72");
    putText(r->TurnTimeComments, u"16.57 deg/sec @ 352 km/h without combat flaps. (21.86 sec @ 312 km/h with)");
    r->Climb_To_Altitude = 6.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 22.26 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"7,000 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 11200;
    r->Range = 1040;
    putText(r->Armament, u"2 x 12.7 mm Breda-SAFAT MG (in the nose) with 370 r.p.g\r\n"
                          "2 x 20 mm MG 151/20 Cannon (in the wings) with 250 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Strong armament\r\n"
                            "- Good flight characteristics\r\n"
                            "- Good maneuverability\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Simple controls");
    putText(r->Disadvantages, u"- Poor high-altitude performance due to small wings");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"1");
    addNameToLists(176);

    // Record 177 is a rocket entry. PowerCaption switches to "Kg Thrust", so Power 1700 is a
    // thrust figure, and no PowerBoost or speed comments are set.
    r = newRecord(177);
    putText(r->Name, u"Me-163 B-1A \"Komet\", Messerschmitt");
    putText(r->TypeDesignation, u"Rocket Interceptor");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1944");
    putText(r->Engine, u"HWK 509 A-2 Rocket Motor");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1700;
    putText(r->PowerCaption, u"Kg Thrust");
    r->WeightEmpty = 1901.0f;
    r->WeightTakeOff = 3310.0f;
    r->Length = 5.9f;
    r->Wingspan = 9.3f;
    r->WingArea = 18.75f;
    r->SpeedSealevel = 864.0f;
    r->Speed_At_Altitude = 1008;
    putText(r->Speed_AltitudeCaption, u"10,000 m");
    putText(r->TurnTime, u"16.76");
    putText(r->TurnTimeComments, u"21.47 deg/sec @ 432 km/h without combat flaps.");
    r->Climb_To_Altitude = 2.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 570 km/h. Best climb rate: 67.19 m/s @ 10,000 m");
    putText(r->Clmb_AltitudeCaption, u"10,000m");
    // MaxDiveSpeed 2000.0f is the largest value assigned to that field in this range. The next
    // highest is 1280.0f, in record 183.
    r->MaxDiveSpeed = 2000.0f;
    r->Ceiling = 12000;
    r->Range = 200;
    // RangeComments adds a powered-flight time beside the Range of 200. The number and the text
    // are stored separately.
    putText(r->RangeComments, u"Powered flight time: approx. 6 minutes");
    putText(r->Armament, u"2 x 30 mm MK-108 Cannon with 60 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Unmatched climb rate and top speed\r\n"
                            "- Powerful armament");
    putText(r->Disadvantages, u"- Extremely high maintenance\r\n"
                               "- Short range and low fuel capacity\r\n"
                               "- Difficult to aim accurately due to high closure rate relative\r\n"
                               "  to the target\r\n"
                               "- Complicated take-off and landing");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(177);

    // CountryComments qualifies Country without replacing it. Country stays "Germany", and the
    // comment adds where the aircraft was built and served.
    r = newRecord(178);
    putText(r->Name, u"Me-210 CA-1, Messerschmitt");
    putText(r->TypeDesignation, u"Heavy fighter and fast bomber");
    putText(r->Country, u"Germany");
    putText(r->CountryComments, u"Manufactured by and served in Hungary");
    putText(r->Year, u"1943");
    putText(r->Engine, u"2 x Daimler-Benz DB 605 B");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1475;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 5400.0f;
    r->WeightTakeOff = 7842.0f;
    r->Length = 12.13f;
    r->Wingspan = 16.34f;
    r->WingArea = 36.2f;
    r->SpeedSealevel = 473.0f;
    putText(r->SpeedSealevelComments, u"Max. (456 km/h @ 100%)");
    r->Speed_At_Altitude = 555;
    putText(r->Speed_AltitudeCaption, u"7,300 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (533 km/h @ 100%)");
    putText(r->TurnTime, u"26.45");
    // Here TurnTime 26.45 is the with-flaps figure, and the without-flaps time sits in brackets,
    // which is the reverse of records 167 to 176. 360 / 13.63 is about 26.4, close to the stored
    // value. TurnTime alone does not say which configuration it describes.
    putText(r->TurnTimeComments, u"13.63 deg/sec @ 284 km/h with combat flaps. (29.77 sec @ 320 km/h without)");
    r->Climb_To_Altitude = 11.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 262 km/h.");
    putText(r->Clmb_AltitudeCaption, u"7,000 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 10500;
    r->Range = 1730;
    // RangeComments gives the fuel load that Range 1730 assumes.
    putText(r->RangeComments, u"With 2,400 liters of fuel");
    // Armament takes three lines. The third is not wrapped with "\r\n", so it stays one long line
    // in the stored text.
    putText(r->Armament, u"2 x 20 mm MG-151/20 Cannon with 325 r.p.g\r\n"
                          "2 x 7.92 mm MG-17 MG with 500 r.p.g\r\n"
                          "2 x 13 mm MG-131 MG with 500 r.p.g in remotely controlled power-operated FDL 131 barbettes on the sides of the fuselage");
    putText(r->Ordnance, u"2 x SC-250\r\n"
                          "2 x AB-250\r\n"
                          "2 x SC-500\r\n"
                          "2 x AB-500\r\n"
                          "2 x SD-500");
    putText(r->Advantages, u"- Fast bomber with great firepower and maneuverability");
    putText(r->Disadvantages, u"- Poor single-engine performance");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(178);

    // Record 179 sets no TurnTime, no speed comments and no climb comments. Of the performance
    // fields it fills only SpeedSealevel, Speed_At_Altitude, Climb_To_Altitude, MaxDiveSpeed,
    // Ceiling and Range.
    r = newRecord(179);
    putText(r->Name, u"Me-210 CA-1 Zerstoerer, Messerschmitt");
    putText(r->TypeDesignation, u"Heavy anti-bomber fighter and ground attack aircraft");
    putText(r->Country, u"Germany");
    putText(r->CountryComments, u"Manufactured by and served in Hungary");
    putText(r->Year, u"1944");
    putText(r->Engine, u"2 x Daimler-Benz DB 605 B");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1475;
    putText(r->PowerCaption, u"HP");
    // Both weights are higher than 178's: 7283 against 5400 empty, 1883 more, and 9706 against
    // 7842 at take-off, 1864 more.
    r->WeightEmpty = 7283.0f;
    r->WeightTakeOff = 9706.0f;
    r->Length = 12.13f;
    r->Wingspan = 16.34f;
    r->WingArea = 36.2f;
    r->SpeedSealevel = 466.0f;
    r->Speed_At_Altitude = 553;
    putText(r->Speed_AltitudeCaption, u"6,300 m");
    r->Climb_To_Altitude = 14.5f;
    putText(r->Clmb_AltitudeCaption, u"6,000 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 9500;
    r->Range = 1370;
    putText(r->RangeComments, u"With 2,070 liters of fuel");
    putText(r->Armament, u"2 x 20 mm MG-151/20) Cannon\r\n"
                          "1 x 40 mm 36N Cannon\r\n"
                          "2 x 13 mm MG-131 MG in remotely controlled power-operated FDL 131 barbettes on the sides of the fuselage");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Great firepower");
    putText(r->Disadvantages, u"- Too heavy for a fighter role\r\n"
                               "- Bad climb rate\r\n"
                               "- Poor single-engine performance\r\n"
                               "- Only 4 or 5 produced");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(179);

    // Records 180 to 183 are jet entries. Each sets EngineCount 2 and Power 900 with the "Kg
    // Thrust" caption.
    r = newRecord(180);
    putText(r->Name, u"Me-262 A-1 \"Schwalbe\" (Swallow)");
    putText(r->TypeDesignation, u"Jet Fighter");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1944");
    putText(r->Engine, u"2 x Jumo 109-004");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 900;
    putText(r->PowerCaption, u"Kg Thrust");
    // PowerComments restates the rating in kN, with a comma as the decimal separator. It is stored
    // verbatim as text and never converted into Power.
    putText(r->PowerComments, u"Rated at 8,83 kN thrust");
    r->WeightEmpty = 4092.0f;
    r->WeightTakeOff = 5895.0f;
    r->Length = 10.61f;
    r->Wingspan = 12.65f;
    r->WingArea = 21.7f;
    r->SpeedSealevel = 833.0f;
    r->Speed_At_Altitude = 866;
    putText(r->Speed_AltitudeCaption, u"7,200 m");
    putText(r->TurnTime, u"30.28");
    putText(r->TurnTimeComments, u"11.9 deg/sec @ 468 km/h without combat flaps. (31.97 sec @ 384 km/h with)");
    r->Climb_To_Altitude = 5.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 494 km/h. Best climb rate: 24.5  m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"6,000 m");
    r->MaxDiveSpeed = 1000.0f;
    r->Ceiling = 11500;
    r->Range = 1050;
    putText(r->Armament, u"4 x 30 mm MK-108 Cannon\r\n"
                          "(Two with 100 r.p.g and two with 80 r.p.g)");
    // Ordnance keeps its "R1:" prefix as part of the text. No code here splits it off.
    putText(r->Ordnance, u"R1: 24 x R4 M");
    putText(r->Advantages, u"- Excellent performance characteristics\r\n"
                            "- Strong armament\r\n"
                            "- Absolute superiority in speed over all contemporary\r\n"
                            "  propeller-driven fighters\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Multifunctional\r\n"
                            "- Ability to outfly any pursuer");
    putText(r->Disadvantages, u"- Poor-quality engines only had a 25-hour service-life and\r\n"
                               "  required overhauling after 10 hours.\r\n"
                               "- Very sensitive engines; fast throttle movement could cause\r\n"
                               "  flame-outs and engine fires\r\n"
                               "- Slow acceleration\r\n"
                               "- Poor single-engine handling");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    // AmmoCounter is "1" while every other flag is "0". 182 and 183 repeat this pattern, but 181
    // does not.
    putText(r->AmmoCounter, u"1");
    addNameToLists(180);

    // Record 181 omits TurnTime and the climb comment, and all seven of its equipment flags are
    // "0". Its take-off weight is 6896, against 180's 5895.
    r = newRecord(181);
    putText(r->Name, u"Me-262 A-1A/U4, Messerschmitt");
    putText(r->TypeDesignation, u"Jet Interceptor");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1945");
    putText(r->Engine, u"2 x Jumo 109-004");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 900;
    putText(r->PowerCaption, u"Kg Thrust");
    putText(r->PowerComments, u"Rated at 8,83 kN thrust");
    r->WeightEmpty = 4092.0f;
    r->WeightTakeOff = 6896.0f;
    r->Length = 12.61f;
    r->Wingspan = 12.65f;
    r->WingArea = 21.7f;
    r->SpeedSealevel = 850.0f;
    r->Speed_At_Altitude = 866;
    putText(r->Speed_AltitudeCaption, u"6,000 m");
    r->Climb_To_Altitude = 6.8f;
    putText(r->Clmb_AltitudeCaption, u"6,000 m");
    r->MaxDiveSpeed = 1175.0f;
    r->Ceiling = 11500;
    r->Range = 1050;
    putText(r->Armament, u"1 x 50 mm Rheinmetall BK5 Cannon");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Excellent performance characteristics\r\n"
                            "- Strong armament\r\n"
                            "- Absolute superiority in speed over all contemporary\r\n"
                            "  propeller-driven fighters\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Ability to outfly any pursuer");
    // The first two Disadvantages items belong to this variant. The remaining lines repeat 180's
    // list.
    putText(r->Disadvantages, u"- Blinding muzzle flash made aiming difficult\r\n"
                               "- Only 2 prototypes of this version were constructed\r\n"
                               "- Poor-quality engines only had a 25-hour service-life and\r\n"
                               "  required overhauling after 10 hours.\r\n"
                               "- Very sensitive engines; fast throttle movement could cause\r\n"
                               "  flame-outs and engine fires\r\n"
                               "- Slow acceleration\r\n"
                               "- Poor single-engine handling");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(181);

    // Record 182 keeps 180's speed, turn and climb figures but uses 181's take-off weight of 6896
    // and its own MaxDiveSpeed of 1150.
    r = newRecord(182);
    putText(r->Name, u"Me-262 A-2 \"Sturmvogel\" (Albatross)");
    putText(r->TypeDesignation, u"Jet Fighter/Bomber");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1944");
    putText(r->Engine, u"2 x Jumo 109-004");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 900;
    putText(r->PowerCaption, u"Kg Thrust");
    putText(r->PowerComments, u"Rated at 8,83 kN thrust");
    r->WeightEmpty = 4092.0f;
    r->WeightTakeOff = 6896.0f;
    r->Length = 10.61f;
    r->Wingspan = 12.65f;
    r->WingArea = 21.7f;
    r->SpeedSealevel = 833.0f;
    r->Speed_At_Altitude = 866;
    putText(r->Speed_AltitudeCaption, u"7,200 m");
    putText(r->TurnTime, u"30.28");
    putText(r->TurnTimeComments, u"11.9 deg/sec @ 486 km/h without combat flaps. (31.97 sec @ 384 km/h with)");
    r->Climb_To_Altitude = 5.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 494 km/h. Best climb rate: 24.5  m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"6,000 m");
    r->MaxDiveSpeed = 1150.0f;
    r->Ceiling = 11500;
    r->Range = 1050;
    putText(r->Armament, u"2 x 30 mm MK-108 Cannon with 100 r.p.g");
    // Ordnance has two lines: a bomb load, then the same "R1:" rocket entry as record 180.
    putText(r->Ordnance, u"2 x SC-250\r\n"
                          "R1: 24 x R4 M");
    putText(r->Advantages, u"- Excellent performance characteristics\r\n"
                            "- Strong armament\r\n"
                            "- Absolute superiority in speed over all contemporary\r\n"
                            "  propeller-driven fighters\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Multifunctional\r\n"
                            "- Ability to outfly any pursuer");
    putText(r->Disadvantages, u"- Poor-quality engines only had a 25-hour service-life and\r\n"
                               "  required overhauling after 10 hours.\r\n"
                               "- Very sensitive engines; fast throttle movement could cause\r\n"
                               "  flame-outs and engine fires\r\n"
                               "- Slow acceleration\r\n"
                               "- Poor single-engine handling");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(182);

    // Record 183 sets no WeightEmpty, Ceiling or Range, so those fields stay as newRecord left
    // them. It is the only record in this range that sets WingspanComments.
    r = newRecord(183);
    putText(r->Name, u"Me-262 HG-II, Messerschmitt");
    putText(r->TypeDesignation, u"Jet Fighter");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1946");
    putText(r->Engine, u"2 x Jumo 004B");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 900;
    putText(r->PowerCaption, u"Kg Thrust");
    r->WeightTakeOff = 5895.0f;
    r->Length = 11.16f;
    r->Wingspan = 12.18f;
    // "Approximately" qualifies the wingspan in text only. The float 12.18f itself carries no
    // marker of being an estimate.
    putText(r->WingspanComments, u"Approximately");
    r->WingArea = 22.76f;
    putText(r->WingAreaComments, u"Approximately");
    r->SpeedSealevel = 948.0f;
    putText(r->SpeedSealevelComments, u"Max. (866 km/h @ 100%)");
    r->Speed_At_Altitude = 1028;
    putText(r->Speed_AltitudeCaption, u"7,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. 956 km/h @ 100%");
    putText(r->TurnTime, u"29.55");
    putText(r->TurnTimeComments, u"12.18 deg/sec @ 486 km/h without combat flaps. (31.38 sec @ 390 km/h with)");
    r->Climb_To_Altitude = 4.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 522 km/h. Best climb rate: 26.33  m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"6,000 m");
    r->MaxDiveSpeed = 1280.0f;
    putText(r->Armament, u"4 x 30 mm MK 108 cannon\r\n"
                          "(Two with 80 r.p.g and two with 100 r.p.g)");
    putText(r->Ordnance, u"24 x R4 M");
    // The degree sign in "35°" is a non-ASCII character. Inside a u literal it is stored as a
    // single char16_t.
    putText(r->Advantages, u"- Improved aerodynamics with a low-drag canopy, a 35° wing\r\n"
                            "  sweep and a butterfly tail\r\n"
                            "- Would have been capable of high-subsonic speeds");
    putText(r->Disadvantages, u"- Never entered production\r\n"
                               "- More reliable engines than previous Me-262s (in game)");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(183);

    // Record 184 is an unpowered glider: EngineCount is 0 and Engine holds the text "None".
    r = newRecord(184);
    putText(r->Name, u"Me-321 \"Giant\", Messerschmitt");
    putText(r->TypeDesignation, u"Glider Transport");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1941");
    putText(r->Engine, u"None");
    r->EngineCount = 0;
    r->Flyable = 0;
    // PowerCaption is written here, but Power itself is never assigned in this block.
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 12200.0f;
    r->WeightTakeOff = 39500.0f;
    r->Length = 28.5f;
    r->Wingspan = 55.0f;
    r->WingArea = 300.0f;
    r->SpeedSealevel = 140.0f;
    // SpeedSealevel holds the gliding speed of 140. The two towing speeds, 215 and 225, exist only
    // inside this comment text.
    putText(r->SpeedSealevelComments, u"(Gliding speed) Max. tow speed behind Troikaschlepp: 215 km/h. Behind He-111Z: 225 km/h");
    // After SpeedSealevel the block goes straight to Ceiling and Range. It sets no
    // Speed_At_Altitude, TurnTime, climb fields or MaxDiveSpeed.
    r->Ceiling = 4500;
    r->Range = 400;
    putText(r->Armament, u"4 x 7.92 mm (MG 15)");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- A unique transport glider of its kind\r\n"
                            "- Large carrying capacity\r\n"
                            "- Simple construction");
    putText(r->Disadvantages, u"- Difficult to tow\r\n"
                               "- Heavy flight control");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(184);

    // Record 185 shares Length 28.5, Wingspan 55.0 and WingArea 300.0 with 184. It sets
    // EngineCount 6, the highest in this range, and sets no Ceiling.
    r = newRecord(185);
    putText(r->Name, u"Me-323 \"Giant\", Messerschmitt");
    putText(r->TypeDesignation, u"Transport");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1942");
    putText(r->Engine, u"6 x Gnome Rhone GR 14N 48");
    r->EngineCount = 6;
    r->Flyable = 0;
    r->Power = 1140;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 29060.0f;
    r->WeightTakeOff = 32671.0f;
    r->Length = 28.5f;
    r->Wingspan = 55.0f;
    r->WingArea = 300.0f;
    r->SpeedSealevel = 331.0f;
    putText(r->SpeedSealevelComments, u"Max. (311 km/h @ 100%)");
    r->Speed_At_Altitude = 349;
    putText(r->Speed_AltitudeCaption, u"2,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (328 km/h @ 100%)");
    putText(r->TurnTime, u"20.27");
    putText(r->TurnTimeComments, u"17.76 deg/sec @ 248 km/h without combat flaps.");
    r->Climb_To_Altitude = 4.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 190 km/h.");
    putText(r->Clmb_AltitudeCaption, u"1,900 m");
    r->MaxDiveSpeed = 700.0f;
    r->Range = 1000;
    putText(r->Armament, u"2 x 20 mm (MG 151/20)\r\n"
                          "5 x 13 mm (MG 131)");
    // Ordnance again holds troops rather than stores, as a single line of text.
    putText(r->Ordnance, u"32 x Paratroopers");
    putText(r->Advantages, u"- A unique transport plane of its kind\r\n"
                            "- Large carrying capacity\r\n"
                            "- Simple construction");
    putText(r->Disadvantages, u"- Low speed\r\n"
                               "- Heavy flight control");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(185);

    // Records 186 to 191 are MiG-3 entries. All except 190 use Engine "AM-35 A" with Power 1200
    // and PowerBoost 1350; 190 uses "AM-38" with 1500 and 1665.
    r = newRecord(186);
    putText(r->Name, u"MiG-3 1940-41, Mikoyan-Gurevich");
    putText(r->TypeDesignation, u"Interceptor");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1940");
    putText(r->Engine, u"AM-35 A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1350;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2770.0f;
    r->WeightTakeOff = 3382.0f;
    r->Length = 8.25f;
    r->Wingspan = 10.2f;
    r->WingArea = 17.44f;
    r->SpeedSealevel = 501.0f;
    putText(r->SpeedSealevelComments, u"Max. (479 km/h @ 100%)");
    r->Speed_At_Altitude = 632;
    putText(r->Speed_AltitudeCaption, u"7,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (602 km/h @ 100%)");
    putText(r->TurnTime, u"21.01");
    // The with-flaps time and the bracketed without-flaps time are both 21.01 at 344 km/h, so
    // TurnTime is the same either way.
    putText(r->TurnTimeComments, u"17.13 deg/sec @ 344 km/h with combat flaps. (21.01 sec @ 344 km/h without)");
    r->Climb_To_Altitude = 7.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 18.48 m/s @ 100 m");
    putText(r->Clmb_AltitudeCaption, u"7,000 m");
    r->MaxDiveSpeed = 670.0f;
    r->Ceiling = 12000;
    r->Range = 1000;
    // The Armament lines mix units: "300 rounds" is a total for the single gun, while "750 r.p.g"
    // is per gun for the pair. Both are kept exactly as written.
    putText(r->Armament, u"1 x 12.7 mm BS MG with 300 rounds\r\n"
                          "2 x 7.62 mm ShKAS MG with 750 r.p.g");
    putText(r->Ordnance, u"2 x BK 12.7 mm Gunpods with 145 r.p.g\r\n"
                          "6 x RS-82\r\n"
                          "4 x FAB-50\r\n"
                          "2 x FAB-100\r\n"
                          "4 x AO-10");
    putText(r->Advantages, u"- The fastest large-scale high-altitude interceptor in 1941\r\n"
                            "- High static stability in pitch\r\n"
                            "- Excellent responsiveness in high angles of attack\r\n"
                            "  maneuvers\r\n"
                            "- Good maneuverability at high altitudes (over 6,000m)\r\n"
                            "- Excellent repair abilities\r\n"
                            "- Practical, feasible production");
    putText(r->Disadvantages, u"- Weakly armored\r\n"
                               "- High landing speed - not less than 144 km/h\r\n"
                               "- Insufficient maneuverability at low altitudes and long\r\n"
                               "  turn time at low altitudes (by Soviet Air Force standards)");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(186);

    // Record 187 differs from 186 in Year, Length 8.45, WeightTakeOff 3441, and the speed, turn
    // and climb figures. Its Armament, Ordnance, Advantages and Disadvantages text is identical to
    // 186's.
    r = newRecord(187);
    putText(r->Name, u"MiG-3 UD, Mikoyan-Gurevich");
    putText(r->TypeDesignation, u"Interceptor");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"AM-35 A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1350;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2770.0f;
    r->WeightTakeOff = 3441.0f;
    r->Length = 8.45f;
    r->Wingspan = 10.2f;
    r->WingArea = 17.44f;
    r->SpeedSealevel = 507.0f;
    putText(r->SpeedSealevelComments, u"Max. (485 km/h @ 100%)");
    r->Speed_At_Altitude = 653;
    putText(r->Speed_AltitudeCaption, u"7,800 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (623 km/h @ 100%)");
    putText(r->TurnTime, u"20.11");
    // 360 degrees at 17.9 deg/sec takes 20.11 seconds, exactly the TurnTime stored above.
    putText(r->TurnTimeComments, u"17.9 deg/sec @ 326 km/h without combat flaps. (20.84 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 7.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 18.21 m/s @ 200 m");
    putText(r->Clmb_AltitudeCaption, u"7,000 m");
    r->MaxDiveSpeed = 670.0f;
    r->Ceiling = 12000;
    r->Range = 1000;
    putText(r->Armament, u"1 x 12.7 mm BS MG with 300 rounds\r\n"
                          "2 x 7.62 mm ShKAS MG with 750 r.p.g");
    putText(r->Ordnance, u"2 x BK 12.7 mm Gunpods with 145 r.p.g\r\n"
                          "6 x RS-82\r\n"
                          "4 x FAB-50\r\n"
                          "2 x FAB-100\r\n"
                          "4 x AO-10");
    putText(r->Advantages, u"- The fastest large-scale high-altitude interceptor in 1941\r\n"
                            "- High static stability in pitch\r\n"
                            "- Excellent responsiveness in high angles of attack\r\n"
                            "  maneuvers\r\n"
                            "- Good maneuverability at high altitudes (over 6,000m)\r\n"
                            "- Excellent repair abilities\r\n"
                            "- Practical, feasible production");
    putText(r->Disadvantages, u"- Weakly armored\r\n"
                               "- High landing speed - not less than 144 km/h\r\n"
                               "- Insufficient maneuverability at low altitudes and long\r\n"
                               "  turn time at low altitudes (by Soviet Air Force standards)");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(187);

    // Record 188 is the only MiG-3 entry here without PowerComments. It sets PowerBoost and its
    // comment but not the "Indicated" note.
    r = newRecord(188);
    putText(r->Name, u"MiG-3 with 2 x 12.7 mm MG, 1941");
    putText(r->TypeDesignation, u"Interceptor");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"AM-35 A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1350;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2800.0f;
    r->WeightTakeOff = 3470.0f;
    r->Length = 8.45f;
    r->Wingspan = 10.2f;
    r->WingArea = 17.44f;
    r->SpeedSealevel = 507.0f;
    putText(r->SpeedSealevelComments, u"Max. (485 km/h @ 100%)");
    r->Speed_At_Altitude = 653;
    putText(r->Speed_AltitudeCaption, u"7,800 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (623 km/h @ 100%)");
    putText(r->TurnTime, u"20.11");
    putText(r->TurnTimeComments, u"17.9 deg/sec @ 326 km/h without combat flaps. (20.84 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 7.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 18.21 m/s @ 200 m");
    putText(r->Clmb_AltitudeCaption, u"7,000 m");
    r->MaxDiveSpeed = 670.0f;
    r->Ceiling = 12000;
    r->Range = 1000;
    putText(r->Armament, u"2 x 12.7 mm BS MG with 350 r.p.g");
    // Ordnance is a single line with no "\r\n". The field works the same with one item as with
    // several.
    putText(r->Ordnance, u"6 x RS-82");
    putText(r->Advantages, u"- The fastest large-scale high-altitude interceptor in 1941\r\n"
                            "- High static stability in pitch\r\n"
                            "- Excellent responsiveness in high angles of attack\r\n"
                            "  maneuvers\r\n"
                            "- Good maneuverability at high altitudes (over 6,000m)\r\n"
                            "- Excellent repair abilities\r\n"
                            "- Practical, feasible production");
    putText(r->Disadvantages, u"- Still weakly armored\r\n"
                               "- High landing speed\r\n"
                               "- Insufficient maneuverability at low altitudes and long turn\r\n"
                               "  time at low altitudes (by Soviet Air Force standards)");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(188);

    // Record 189 carries the cannon armament and a shorter climb comment with no climb-rate
    // figure. Its other performance numbers match 187 and 188.
    r = newRecord(189);
    putText(r->Name, u"MiG-3 with 2 x 20 mm, 1941");
    putText(r->TypeDesignation, u"Interceptor");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"AM-35 A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1350;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2770.0f;
    r->WeightTakeOff = 3500.0f;
    r->Length = 8.45f;
    r->Wingspan = 10.2f;
    r->WingArea = 17.44f;
    r->SpeedSealevel = 507.0f;
    putText(r->SpeedSealevelComments, u"Max. (485 km/h @ 100%)");
    r->Speed_At_Altitude = 653;
    putText(r->Speed_AltitudeCaption, u"7,800 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (623 km/h @ 100%)");
    putText(r->TurnTime, u"20.11");
    putText(r->TurnTimeComments, u"17.9 deg/sec @ 326 km/h without combat flaps. (20.84 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 7.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h.");
    putText(r->Clmb_AltitudeCaption, u"7,000 m");
    r->MaxDiveSpeed = 670.0f;
    r->Ceiling = 12000;
    r->Range = 1000;
    putText(r->Armament, u"2 x 20 mm ShVAK Cannon with 250 r.p.g");
    putText(r->Ordnance, u"None");
    // One new item is inserted as the second line. The rest of Advantages matches the 186 to 188
    // lists.
    putText(r->Advantages, u"- The fastest large-scale high-altitude interceptor in 1941\r\n"
                            "- Very good armanent for that time\r\n"
                            "- High static stability in pitch\r\n"
                            "- Excellent responsiveness in high angles of attack\r\n"
                            "  maneuvers\r\n"
                            "- Good maneuverability at high altitudes (over 6,000m)\r\n"
                            "- Excellent repair abilities\r\n"
                            "- Practical, feasible production");
    putText(r->Disadvantages, u"- High landing speed\r\n"
                               "- Insufficient maneuverability at low altitudes and long turn\r\n"
                               "  time at low altitudes (by Soviet Air Force standards)");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(189);

    // Record 190 swaps in the AM-38 engine. It has higher Power and PowerBoost, a lower
    // Speed_At_Altitude of 580 quoted at 3,000 m, Ceiling 8000 and Range 800.
    r = newRecord(190);
    putText(r->Name, u"MiG-3 AM-38, Mikoyan-Gurevich");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"AM-38");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1665;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2800.0f;
    r->WeightTakeOff = 3365.0f;
    r->Length = 8.45f;
    r->Wingspan = 10.2f;
    r->WingArea = 17.44f;
    r->SpeedSealevel = 546.0f;
    putText(r->SpeedSealevelComments, u"Max. (527 km/h @ 100%)");
    r->Speed_At_Altitude = 580;
    putText(r->Speed_AltitudeCaption, u"3,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (559 km/h @ 100%)");
    putText(r->TurnTime, u"18.5");
    putText(r->TurnTimeComments, u"17.83 deg/sec @ 352 km/h without combat flaps. (18.44 sec @ 320 km/h with)");
    // Climb_To_Altitude 1.8 refers to the 2,300 m caption, not the 7,000 m used by the other MiG-3
    // records. Climb values from different records can only be compared alongside their captions.
    r->Climb_To_Altitude = 1.8f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 25.3 m/s @ 100 m");
    putText(r->Clmb_AltitudeCaption, u"2,300 m");
    r->MaxDiveSpeed = 640.0f;
    r->Ceiling = 8000;
    r->Range = 800;
    putText(r->Armament, u"1 x 12.7 mm BS MG with 310 rounds\r\n"
                          "2 x 7.62 mm ShKAS MG with 750 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- The fastest low altitude fighter in 1941\r\n"
                            "- High static stability in pitch\r\n"
                            "- Excellent responsiveness in high angles of attack\r\n"
                            "  maneuvers\r\n"
                            "- Excellent repair abilities");
    putText(r->Disadvantages, u"- High landing speed\r\n"
                               "- Insufficient maneuverability at low altitudes and long turn\r\n"
                               "  time at low altitudes (by Soviet Air Force standards,\r\n"
                               "  comparing say to Yaks)");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(190);

    // Record 191 sets WeightTakeOff 3183, the lightest of the MiG-3 entries here. It also has its
    // own speed, turn, climb, dive and ceiling values.
    r = newRecord(191);
    putText(r->Name, u"MiG-3 U, Mikoyan-Gurevich");
    putText(r->TypeDesignation, u"Interceptor");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1942");
    putText(r->Engine, u"AM-35 A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1350;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2770.0f;
    r->WeightTakeOff = 3183.0f;
    r->Length = 8.45f;
    r->Wingspan = 10.2f;
    r->WingArea = 17.44f;
    r->SpeedSealevel = 546.0f;
    putText(r->SpeedSealevelComments, u"Max. (522 km/h @ 100%)");
    r->Speed_At_Altitude = 671;
    putText(r->Speed_AltitudeCaption, u"7,800 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (639 km/h @ 100%)");
    putText(r->TurnTime, u"18.6");
    // 360 / 19.35 is about 18.60, which agrees with the TurnTime of 18.6 above.
    putText(r->TurnTimeComments, u"19.35 deg/sec @ 330 km/h without combat flaps. (19.46 @ 302 with)");
    r->Climb_To_Altitude = 7.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 20.61 m/s @ 100 m");
    putText(r->Clmb_AltitudeCaption, u"7,000 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 11900;
    r->Range = 1000;
    putText(r->Armament, u"2 x 20 mm ShVAK Cannon with 150 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Better armament than standard Mig-3\r\n"
                            "- Improved radiator design");
    putText(r->Disadvantages, u"- As per standard Mig-3\r\n"
                               "- Only 6 constructed");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(191);

    // Records 192 and 193 are twin-jet entries using "Kg Thrust". 192 sets no WeightEmpty, while
    // 193 sets 3533 and adds WeightTakeOffComments.
    r = newRecord(192);
    putText(r->Name, u"MiG-9 F2 (I-300 Prototype), Mikoyan-Gurevich");
    putText(r->TypeDesignation, u"Jet Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1946");
    putText(r->Engine, u"2 x Kolesov RD-20 turbojets");
    putText(r->EngineComments, u"Derived from BMW 003");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 800;
    putText(r->PowerCaption, u"Kg Thrust");
    r->WeightTakeOff = 5087.0f;
    r->Length = 9.83f;
    r->Wingspan = 10.0f;
    r->WingArea = 18.2f;
    r->SpeedSealevel = 867.0f;
    r->Speed_At_Altitude = 907;
    putText(r->Speed_AltitudeCaption, u"7,700 m");
    putText(r->TurnTime, u"27.6");
    // This TurnTimeComments starts with the speed and flap state and gives no deg/sec rate. The
    // comment texts in this range do not share one pattern.
    putText(r->TurnTimeComments, u"At 458 km/h with combat flaps. (30.2 sec @ 384 km/h without)");
    r->Climb_To_Altitude = 6.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 512 km/h. Best climb rate: 25.1 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"7,000 m");
    r->MaxDiveSpeed = 1200.0f;
    r->Ceiling = 13000;
    r->Range = 800;
    putText(r->Armament, u"1 x 57 mm NS-57 cannon with 21 rounds\r\n"
                          "2 x 23 mm NS-23 cannon with 80 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Powerful armament\r\n"
                            "- Excellent speed\r\n"
                            "- Engines more reliable than their German predecessors");
    putText(r->Disadvantages, u"- Risky to fire 57 mm cannon over 3,000 m due to exhaust\r\n"
                               "  gases venting into the jet intake and causing a flame-out\r\n"
                               "- Not very maneuverable");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    // Canopy is "1" for records 192 to 194, the only records in this range with that flag set.
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(192);

    r = newRecord(193);
    putText(r->Name, u"MiG-9 FS \"Fargo\", Mikoyan-Gurevich");
    putText(r->TypeDesignation, u"Jet Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1946");
    putText(r->Engine, u"2 x Kolesov RD-20 turbojets");
    putText(r->EngineComments, u"Derived from BMW 003");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 800;
    putText(r->PowerCaption, u"Kg Thrust");
    r->WeightEmpty = 3533.0f;
    r->WeightTakeOff = 5087.0f;
    // WeightTakeOffComments gives a maximum of 5,500 kg next to the 5087 stored figure, 413 kg
    // more. That maximum exists only as text.
    putText(r->WeightTakeOffComments, u"Max: 5,500 kg");
    r->Length = 9.75f;
    r->Wingspan = 10.0f;
    r->WingArea = 18.2f;
    r->SpeedSealevel = 867.0f;
    r->Speed_At_Altitude = 907;
    putText(r->Speed_AltitudeCaption, u"7,700 m");
    putText(r->TurnTime, u"27.6");
    putText(r->TurnTimeComments, u"At 458 km/h without combat flaps. (30.2 sec @ 383 km/h with)");
    r->Climb_To_Altitude = 6.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 512 km/h. Best climb rate: 25.1 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"7,000 m");
    r->MaxDiveSpeed = 1200.0f;
    r->Ceiling = 13000;
    r->Range = 800;
    putText(r->Armament, u"1 x 37 mm NL-37 cannon with 40 rounds\r\n"
                          "2 x 23 mm NS-23 cannon with 80 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Powerful armament\r\n"
                            "- Excellent speed\r\n"
                            "- Engines more reliable than their German predecessors");
    putText(r->Disadvantages, u"- Risky to fire 37 mm cannon over 3,000 m due to exhaust\r\n"
                               "  gases venting into the jet intake and causing a flame-out\r\n"
                               "- Not very maneuverable");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(193);

    // Record 194 has a second power unit that is described only in EngineComments. EngineCount
    // stays 1, matching the single engine named in Engine.
    r = newRecord(194);
    putText(r->Name, u"MiG-13 / I-250, Mikoyan-Gurevich");
    putText(r->TypeDesignation, u"Mixed-propulsion Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1945");
    putText(r->Engine, u"VK-107R in the nose (see comments)");
    // The leading "..." continues the Engine text, which ends with "(see comments)". The two
    // fields are meant to be read together.
    putText(r->EngineComments, u"...and 1 x Khalshchevnikov VRDK compressor jet (in the tail) with 300 kg thrust; provided 10 minutes of boost");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    // PowerBoost 1650 is set with no PowerBoostComments, so nothing in the record labels what the
    // boost figure refers to.
    r->PowerBoost = 1650;
    r->WeightEmpty = 3028.0f;
    r->WeightTakeOff = 3555.0f;
    r->Length = 8.19f;
    r->Wingspan = 9.5f;
    r->WingArea = 15.0f;
    r->SpeedSealevel = 680.0f;
    // The speed comments here are just "Max." and "Max", with no bracketed second figure.
    putText(r->SpeedSealevelComments, u"Max.");
    r->Speed_At_Altitude = 824;
    putText(r->Speed_AltitudeCaption, u"6,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max");
    putText(r->TurnTime, u"19.76");
    putText(r->TurnTimeComments, u"18.21 deg/sec @ 392 km/h with combat flaps. (20.63 sec @ 356 km/h without)");
    r->Climb_To_Altitude = 3.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 320 km/h. Best climb rate: 28.85 m/s @ 2,000 m");
    putText(r->Clmb_AltitudeCaption, u"5,400 m");
    r->MaxDiveSpeed = 1000.0f;
    r->Ceiling = 11900;
    r->Range = 1820;
    putText(r->Armament, u"3 x 20 mm B20 cannon with 100 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Very strong armamanet\r\n"
                            "- Acceptable top speed for the era\r\n"
                            "- Good pilot protection");
    putText(r->Disadvantages, u"- Sluggish handling\r\n"
                               "- Complex controls required extensive pilot training\r\n"
                               "- Unreliable.\r\n"
                               "- Dangerous swing on takeoff could only be corrected by\r\n"
                               "  using the wheel brakes.\r\n"
                               "- Turbine's high fuel consumption made it necessary to\r\n"
                               "  restrict its use to provide boost only during combat.\r\n"
                               "- Numerous development problems caused it to be obsolete\r\n"
                               "  by the time it entered service.");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(194);

    // Record 195 describes a composite of two aircraft. Engine, EngineComments, WingAreaComments
    // and Armament all describe the pairing in free text.
    r = newRecord(195);
    putText(r->Name, u"Mistel, Ju-88/FW-190");
    putText(r->TypeDesignation, u"Composite flying bomb");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1944");
    putText(r->Engine, u"2 x BMW 801D-2 radials");
    putText(r->EngineComments, u"May differ in-game.  Most Mistels used Ju-88 G1 as a base");
    r->EngineCount = 3;
    r->Flyable = 1;
    r->Power = 1450;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1700;
    r->WeightEmpty = 18500.0f;
    r->WeightTakeOff = 20000.0f;
    // Both WeightTakeOffComments and, further down, RangeComments mark their figures as
    // approximate. The numeric fields themselves hold plain values.
    putText(r->WeightTakeOffComments, u"Approximate");
    r->Length = 15.5f;
    r->Wingspan = 20.08f;
    r->WingArea = 72.8f;
    putText(r->WingAreaComments, u"In composite form (Ju-88 G and Fw-190)");
    r->SpeedSealevel = 355.0f;
    putText(r->SpeedSealevelComments, u"Max. (341 km/h @ 100%)");
    r->Speed_At_Altitude = 471;
    putText(r->Speed_AltitudeCaption, u"4,200 m");
    r->Climb_To_Altitude = 18.0f;
    putText(r->Clmb_AltitudeCaption, u"5,000 m");
    r->MaxDiveSpeed = 815.0f;
    r->Ceiling = 4500;
    r->Range = 1500;
    putText(r->RangeComments, u"Approximate");
    // Armament refers to another aircraft's armament by text only. Nothing here links the record
    // to that entry's record.
    putText(r->Armament, u"As per FW-190 A8 armament");
    putText(r->Ordnance, u"3,800 kg hollow-charge high explosive warhead");
    putText(r->Advantages, u"- Devastating destructive capapbility; the warhead proved\r\n"
                            "  able to penetrate up to 20 m of concrete in tests.\r\n"
                            "- Pioneered the use of \"Fly-by-Wire\" technology");
    putText(r->Disadvantages, u"- Vulnerable to enemy attack");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    // Propellor is the only equipment flag set to "1" in this record.
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(195);

    // Record 196 has Armament "None" and its bomb loads in Ordnance. It has Flyable 0, while 197
    // after it has Flyable 1.
    r = newRecord(196);
    putText(r->Name, u"Mosquito B.Mk.IV, de Havilland");
    putText(r->TypeDesignation, u"Bomber/Reconnaissance");
    putText(r->Country, u"Great Britain");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Rolls-Royce Merlin 21");
    putText(r->EngineComments, u"Some had Merlin 23s, but performance was similar");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1460;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 6759.0f;
    r->WeightTakeOff = 8230.0f;
    putText(r->WeightTakeOffComments, u"Overload: 10,151 kg");
    r->Length = 12.34f;
    r->Wingspan = 16.5f;
    r->WingArea = 42.18f;
    r->SpeedSealevel = 484.0f;
    putText(r->SpeedSealevelComments, u"Max. (454 km/h @ 100%)");
    r->Speed_At_Altitude = 558;
    putText(r->Speed_AltitudeCaption, u"4,700 m");
    // The comment quotes its bracketed speed at 5,400 m, a different altitude from the 4,700 m
    // caption. A comment can carry its own altitude, independent of the caption.
    putText(r->Speed_At_AltitudeComments, u"Max. (543 km/h @ 100% @ 5,400 m)");
    putText(r->TurnTime, u"31.69");
    putText(r->TurnTimeComments, u"11.36 deg/sec @ 302 km/h without combat flaps. (33.78 sec @ 284 km/h with)");
    r->Climb_To_Altitude = 9.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 11.39 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,800 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 8230;
    r->Range = 1963;
    putText(r->RangeComments, u"At cruise speed of 354 km/h / 6,100 m ");
    putText(r->Armament, u"None");
    putText(r->Ordnance, u"4 x 250 lb. bombs\r\n"
                          "4 x 500 lb. bombs");
    putText(r->Advantages, u"- Excellent performance; its high speed made it difficult to\r\n"
                            "  intercept so it had a very low loss rate\r\n"
                            "- Excellent handling\r\n"
                            "- Wooden construction reduced the need for vital light alloys\r\n"
                            "  and made it hard to detect on radar");
    putText(r->Disadvantages, u"- Loss of an engine during takeoff usually proved fatal");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(196);

    // Record 197 sets both FireExtinguisher and Propellor to "1", with the other five flags "0".
    r = newRecord(197);
    putText(r->Name, u"Mosquito FB.Mk.VI Series 1, de Havilland");
    putText(r->TypeDesignation, u"Fighter Bomber");
    putText(r->Country, u"Great Britain");
    putText(r->Year, u"1942");
    putText(r->Engine, u"Rolls-Royce Merlin 21 or 23");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1460;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 6508.0f;
    r->WeightTakeOff = 9226.0f;
    // WeightTakeOffComments marks 9226 as typical and gives a maximum 873 kg higher, which exists
    // only in the text.
    putText(r->WeightTakeOffComments, u"Typical. (Maximum: 10,099 kg)");
    r->Length = 12.34f;
    r->Wingspan = 16.5f;
    r->WingArea = 42.18f;
    r->SpeedSealevel = 544.0f;
    putText(r->SpeedSealevelComments, u"Max. (479 km/h @ 100%)");
    r->Speed_At_Altitude = 602;
    putText(r->Speed_AltitudeCaption, u"4,300 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (571 km/h @ 100% @ 5,500 m)");
    putText(r->TurnTime, u"30.98");
    putText(r->TurnTimeComments, u"11.62 deg/sec @ 338 km/h without combat flaps. (32.65 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 9.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 15.08 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,800 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 10058;
    r->Range = 2655;
    putText(r->RangeComments, u"Typical");
    putText(r->Armament, u"4 x 20 mm Hispano Cannon (in ventral tray) with 150 r.p.g\r\n"
                          "4 x 0.303 Browning MG (in the nose) with 500 r.p.g");
    // The first Ordnance line describes extra ammunition rather than a store. The four bomb loads
    // follow on separate lines.
    putText(r->Ordnance, u"Extra Ammunition; 780 r.p.g for MG and 175 r.p.g for Cannon\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "4 x 250 lb. bombs\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "4 x 500 lb. bombs");
    putText(r->Advantages, u"- Excellent performance; its high speed made it difficult to\r\n"
                            "  intercept so it had a very low loss rate\r\n"
                            "- Excellent handling\r\n"
                            "- Heavy firepower\r\n"
                            "- Wooden construction reduced the need for vital light alloys\r\n"
                            "  and made it hard to detect on radar");
    putText(r->Disadvantages, u"- Loss of an engine during takeoff usually proved fatal");
    putText(r->FireExtinguisher, u"1");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(197);

    // Records 198 to 200 all set CountryComments "Served in Finland". They share Wingspan 10.62,
    // WingArea 17.2, MaxDiveSpeed 600, Ceiling 9000 and Range 810.
    r = newRecord(198);
    putText(r->Name, u"MS.406 1936 model, Morane-Saulnier");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"France");
    putText(r->CountryComments, u"Served in Finland");
    putText(r->Year, u"1936");
    putText(r->Engine, u"Hispano-Suiza 12Y-31 Vee");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 860;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 1893.0f;
    r->WeightTakeOff = 2369.0f;
    r->Length = 8.17f;
    r->Wingspan = 10.62f;
    r->WingArea = 17.2f;
    r->SpeedSealevel = 382.0f;
    putText(r->SpeedSealevelComments, u"Max. (372  km/h @ 100%)");
    r->Speed_At_Altitude = 454;
    putText(r->Speed_AltitudeCaption, u"4,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (442 km/h @ 100%)");
    putText(r->TurnTime, u"21.06");
    putText(r->TurnTimeComments, u"17.09 deg/sec @ 248 km/h without combat flaps. (22.51 km/h @ 230 km/h with)");
    r->Climb_To_Altitude = 5.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 14.27 m/s @ 3,600 m");
    putText(r->Clmb_AltitudeCaption, u"4,000 m");
    r->MaxDiveSpeed = 600.0f;
    r->Ceiling = 9000;
    r->Range = 810;
    putText(r->RangeComments, u"Typical");
    // The "or" ending the second and third lines makes lines two to four alternatives for one gun
    // position. The code stores them as four plain lines with no structure.
    putText(r->Armament, u"2 x 7.5 mm MG with 300 r.p.g\r\n"
                          "1 x 20 mm Hispano-Suiza HS9 Cannon with 60 rounds or\r\n"
                          "1 x 7.5 mm MG or\r\n"
                          "1 x 12.7 mm Berezina UBS MG (shooting through the propeller hub)");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Good handling\r\n"
                            "- Good turning ability\r\n"
                            "- Reasonably good armament");
    putText(r->Disadvantages, u"- Slightly unstable in aiming\r\n"
                               "- Insufficient performance\r\n"
                               "- Difficult maintenance");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(198);

    // Record 199 differs from 198 mainly in weights, the four-gun first Armament line, the turn
    // and climb figures, and a "typical" WeightTakeOffComments.
    r = newRecord(199);
    putText(r->Name, u"MS.410 1938 model, Morane-Saulnier");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"France");
    putText(r->CountryComments, u"Served in Finland");
    putText(r->Year, u"1938");
    putText(r->Engine, u"Hispano-Suiza 12Y-31 Vee");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 860;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 1923.0f;
    r->WeightTakeOff = 2422.0f;
    putText(r->WeightTakeOffComments, u"typical");
    r->Length = 8.17f;
    r->Wingspan = 10.62f;
    r->WingArea = 17.2f;
    r->SpeedSealevel = 383.0f;
    putText(r->SpeedSealevelComments, u"Max. (372 km/h @ 100%)");
    r->Speed_At_Altitude = 454;
    putText(r->Speed_AltitudeCaption, u"4,300 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (442 km/h @ 100%)");
    putText(r->TurnTime, u"21.62");
    putText(r->TurnTimeComments, u"16.65 deg/sec @ 248 km/h without combat flaps. (23.15 sec @ 236 km/h with)");
    r->Climb_To_Altitude = 5.1f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 19.85 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,600 m");
    r->MaxDiveSpeed = 600.0f;
    r->Ceiling = 9000;
    r->Range = 810;
    putText(r->RangeComments, u"typical");
    putText(r->Armament, u"4 x 7.5 mm MG with 300 r.p.g\r\n"
                          "1 x 20 mm Hispano-Suiza HS9 Cannon with 60 rounds or\r\n"
                          "1 x 7.5 mm MG or\r\n"
                          "1 x 12.7 mm Berezina UBS MG (shooting through the propeller hub)");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Good handling\r\n"
                            "- Good turning ability\r\n"
                            "- Reasonably good armament");
    putText(r->Disadvantages, u"- Slightly unstable in aiming\r\n"
                               "- Insufficient performance\r\n"
                               "- Difficult maintenance");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(199);

    // Record 200 swaps the engine to one rated at Power 1100 and raises the speeds to 437 at sea
    // level and 520 at 4,700 m. Its Armament text mentions the MS.410 variant inline.
    r = newRecord(200);
    putText(r->Name, u"Morko Morane, 1944");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"France");
    putText(r->CountryComments, u"Served in Finland");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Klimov M-105 P");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 1100;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2210.0f;
    r->WeightTakeOff = 2686.0f;
    putText(r->WeightTakeOffComments, u"typical");
    r->Length = 8.38f;
    r->Wingspan = 10.62f;
    r->WingArea = 17.2f;
    r->SpeedSealevel = 437.0f;
    putText(r->SpeedSealevelComments, u"Max. (421 km/h @ 100%)");
    r->Speed_At_Altitude = 520;
    putText(r->Speed_AltitudeCaption, u"4,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (500 km/h @ 100%)");
    putText(r->TurnTime, u"21.54");
    putText(r->TurnTimeComments, u"16.71 deg/sec @ 266 km/h without combat flaps. (22.73 sec @ 258 km/h with)");
    r->Climb_To_Altitude = 5.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 16.8  m/s @ 2,100 m");
    putText(r->Clmb_AltitudeCaption, u"4,200 m");
    r->MaxDiveSpeed = 600.0f;
    r->Ceiling = 9000;
    r->Range = 810;
    putText(r->RangeComments, u"typical");
    putText(r->Armament, u"2 x 7.5 mm MG with 300 r.p.g (4 x 7.5 mm MGs for MS.410 variant)\r\n"
                          "1 x 20 mm MG151/20 Cannon (shooting through the propeller hub)");
    putText(r->Ordnance, u"None");
    // The last Advantages item wraps onto an indented second line that has no "- " prefix.
    putText(r->Advantages, u"- Good handling\r\n"
                            "- Good turning ability\r\n"
                            "- Reasonably good armament\r\n"
                            "- New engine increased battle abilities in speed and climb\r\n"
                            "  rates");
    putText(r->Disadvantages, u"- Slightly unstable in aiming\r\n"
                               "- Still insufficient performance\r\n"
                               "- Difficult maintenance");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(200);

    // Records 201 and 202 match field for field except Name and Armament. 202 drops the nose
    // machine guns and lists 100 r.p.g for the cannon instead of 60.
    r = newRecord(201);
    putText(r->Name, u"N1K1-J Shiden \"George\", Kawanishi");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Nakajima NK9H Homare 21 Radial");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 1990;
    putText(r->PowerCaption, u"HP");
    // PowerComments states that 1990 is the take-off rating and adds a second rating at 1,700 m.
    // That second rating exists only in the text.
    putText(r->PowerComments, u"Take-off. (1,825 HP at 1,700 m)");
    r->WeightEmpty = 2897.0f;
    r->WeightTakeOff = 4068.0f;
    putText(r->WeightTakeOffComments, u"Maximum");
    r->Length = 8.9f;
    r->Wingspan = 12.0f;
    r->WingArea = 23.5f;
    r->SpeedSealevel = 547.0f;
    putText(r->SpeedSealevelComments, u"Max. (504 km/h @ 100%)");
    r->Speed_At_Altitude = 590;
    putText(r->Speed_AltitudeCaption, u"5,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (573 km/h @ 100% @ 6,400 m)");
    putText(r->TurnTime, u"19.56");
    // 360 / 18.4 is about 19.57, which agrees with the with-flaps TurnTime of 19.56.
    putText(r->TurnTimeComments, u"18.4 deg/sec @ 284 km/h with combat flaps. (20.01 sec @ 320 km/h without)");
    r->Climb_To_Altitude = 6.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 24.07 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,800 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 12500;
    r->Range = 2545;
    putText(r->Armament, u"2 x 7.7 mm Type 97 MG with 525 r.p.g (in the nose)\r\n"
                          "4 x 20 mm Type 99 Model 2 Cannon with 60 r.p.g\r\n"
                          "(Two in the wings and two in under-wing gondolas)");
    // Ordnance lists a drop tank alongside two bomb options, one per line.
    putText(r->Ordnance, u"1 x 400 l. drop tank\r\n"
                          "2 x 30 kg bombs\r\n"
                          "2 x 60 kg bombs");
    putText(r->Advantages, u"- Superb performance\r\n"
                            "- Strong armament");
    putText(r->Disadvantages, u"- Unreliable engine\r\n"
                               "- Teething problems with landing gear");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(201);

    // Index 202 is the last record created in this method. The next index belongs to the loader
    // called below.
    r = newRecord(202);
    putText(r->Name, u"N1K1-JA Shiden \"George\", Kawanishi");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Nakajima NK9H Homare 21 Radial");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 1990;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Take-off. (1,825 HP at 1,700 m)");
    r->WeightEmpty = 2897.0f;
    r->WeightTakeOff = 4068.0f;
    putText(r->WeightTakeOffComments, u"Maximum");
    r->Length = 8.9f;
    r->Wingspan = 12.0f;
    r->WingArea = 23.5f;
    r->SpeedSealevel = 547.0f;
    putText(r->SpeedSealevelComments, u"Max. (504 km/h @ 100%)");
    r->Speed_At_Altitude = 590;
    putText(r->Speed_AltitudeCaption, u"5,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (573 km/h @ 100% @ 6,400 m)");
    putText(r->TurnTime, u"19.56");
    putText(r->TurnTimeComments, u"18.4 deg/sec @ 284 km/h with combat flaps. (20.01 sec @ 320 km/h without)");
    r->Climb_To_Altitude = 6.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 24.07 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,800 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 12500;
    r->Range = 2545;
    putText(r->Armament, u"4 x 20 mm Type 99 Model 2 Cannon with 100 r.p.g\r\n"
                          "(Two in the wings and two in under-wing gondolas)");
    putText(r->Ordnance, u"1 x 400 l. drop tank\r\n"
                          "2 x 30 kg bombs\r\n"
                          "2 x 60 kg bombs");
    putText(r->Advantages, u"- Superb performance\r\n"
                            "- Strong armament");
    putText(r->Disadvantages, u"- Unreliable engine\r\n"
                               "- Teething problems with landing gear");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(202);

    // Once 202 is complete, control chains to the loader for the next range, so every record here
    // is created before any from 203 onward. Calling this method alone is therefore enough to
    // reach that loader; calling LoadAircraftData203To237 separately afterwards would run it a
    // second time.
    LoadAircraftData203To237();
}
