// Catalogue records 63 to 92; generated from the catalogue listing, edit with care.
#include "app/frmmain.h"

// Fills catalogue records 63 through 92 in ascending order, one block per record, then hands off
// to the loader for 93 onward. A single call therefore fills this whole range and everything the
// next loader adds. Every block follows the same steps: newRecord yields the record to fill,
// numeric fields are assigned directly, text fields go through putText, and addNameToLists is
// called last with the block's number.
void frmMain::LoadAircraftData63To92()
{
    // One pointer is reused for all thirty records. Each newRecord call repoints it, so every
    // assignment below lands in the most recently created record. Moving a line across a newRecord
    // boundary quietly moves that value into the neighbouring record.
    clsAircraftData *r;

    // The number given here is passed again to addNameToLists at the end of the block. The two
    // must stay equal whenever a block is copied or renumbered.
    r = newRecord(63);
    // Each text field's first literal carries the u prefix, so putText receives char16_t text.
    // Every putText call in this method follows that form.
    putText(r->Name, u"Corsair Mk.II, Vought");
    putText(r->TypeDesignation, u"Carrier based fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"F4U-1a with clipped wings. Served with British Fleet Air Arm");
    // Year is stored as text, not an integer, so it is kept and shown exactly as typed ("1943")
    // and cannot be compared numerically without parsing.
    putText(r->Year, u"1943");
    putText(r->Engine, u"Pratt & Whitney R-2800-8W");
    // EngineCount agrees with the Engine text in every block. It is 1 for single-engine entries, 2
    // or 4 where the text starts "2 x" or "4 x", and 0 for record 87, whose Engine text is "None".
    r->EngineCount = 1;
    // Flyable is an integer flag that is 1 or 0 in every block of this method. Records 69, 70, 73,
    // 84, 86, 87, 89 and 90 set it to 0, and all the others set 1.
    r->Flyable = 1;
    // Power holds only the number. The unit comes from PowerCaption on the next line: "HP" in most
    // blocks, and "Kg Thrust" in records 69 and 83. Comparing Power across records is meaningful
    // only when the captions match.
    r->Power = 2000;
    putText(r->PowerCaption, u"HP");
    // PowerBoost is a second, higher figure in the same unit as Power: 2250 against 2000 here, a
    // gap of 250. Blocks with no boost figure, such as record 67, leave this field unassigned.
    r->PowerBoost = 2250;
    // The f suffix makes each weight a float literal, so the value is written as single precision
    // with no double-to-float conversion. All weights in this method follow that form.
    r->WeightEmpty = 4025.0f;
    r->WeightTakeOff = 5701.0f;
    // The comment carries a second weight the numeric field cannot hold. It gives 6,285 kg fully
    // loaded against the 5,701 kg stored as WeightTakeOff, a difference of 584 kg.
    putText(r->WeightTakeOffComments, u"Typical. (Fully loaded: 6,285 kg)");
    r->Length = 10.16f;
    r->Wingspan = 12.08f;
    r->WingArea = 28.33f;
    // SpeedSealevel stores the higher of two sea-level figures (565), and the comment keeps the
    // lower one labelled "@ 100%" (530). Speed_At_Altitude and its comment split their figures the
    // same way just below.
    r->SpeedSealevel = 565.0f;
    putText(r->SpeedSealevelComments, u"Max. (530 km/h @ 100%)");
    // Unlike SpeedSealevel, this field is assigned from an integer literal. The value only makes
    // sense together with Speed_AltitudeCaption, which names the altitude the speed belongs to.
    r->Speed_At_Altitude = 673;
    // The caption includes a thousands separator and the unit ("6,900 m"). It is display text, not
    // a number to be read back.
    putText(r->Speed_AltitudeCaption, u"6,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (654 km/h @ 100%)");
    // TurnTime is text, and it matches the turn rate in the comment over a full 360-degree circle:
    // 360 / 16.32 deg/sec ≈ 22.06 sec. Editing one without the other leaves the two figures
    // disagreeing.
    putText(r->TurnTime, u"22.06");
    putText(r->TurnTimeComments, u"16.32 deg/sec @ 356 km/h without combat flaps. (22.83 sec @ 312 km/h with)");
    // Climb_To_Altitude (7.6) is read against the altitude in Clmb_AltitudeCaption ("6,500 m").
    // The caption field is spelled Clmb while the value field is spelled Climb; both names must be
    // used exactly as declared.
    r->Climb_To_Altitude = 7.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 20.21 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"6,500 m");
    // MaxDiveSpeed is a float, while Ceiling and Range on the next lines take integer literals.
    // The mix of types repeats in every block.
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 11450;
    r->Range = 2445;
    // The u-prefixed first piece and the plain second piece are adjacent literals, and the
    // compiler joins them into one char16_t string. The explicit \r\n is the only line break in
    // the stored text; the break between source lines adds nothing.
    putText(r->Armament, u"6 x 0.50 cal Browning MG with 400 r.p.g.\r\n"
                          "(4 inboard guns), and 375 r.p.g. (2 outboard guns)");
    // Ordnance holds one loadout per line. Lines are separated by \r\n, with none after the last,
    // so these eight loadouts contain seven separators. A trailing separator would add an empty
    // final line.
    putText(r->Ordnance, u"2 x 154 gallon drop tanks\r\n"
                          "1 x 178 gallon drop tank\r\n"
                          "1 x 178 gallon drop tank and 2 x 154 gallon drop tanks\r\n"
                          "2 x 154 gallon Napalm and 1 x 178 gallon drop tank\r\n"
                          "1 x 500 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "1 x 1000 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                          "2 x 1000 lb. bombs");
    // Each advantage starts with "- " and items are joined by \r\n, with no break after the last.
    // This is the same layout Ordnance uses, and every list in this method keeps it.
    putText(r->Advantages, u"- Excellent performance\r\n"
                            "- Good maneuverability\r\n"
                            "- Excellent range\r\n"
                            "- Adaptable to other roles\r\n"
                            "- Well armed");
    // A single-item list still keeps the "- " prefix, so it looks the same as the multi-item
    // lists.
    putText(r->Disadvantages, u"- Poor forward visibility during take-off and landing");
    // The seven equipment flags that follow are written as the text "0" or "1" through putText,
    // unlike the integer Flyable. Every block sets all seven in the same order; here Canopy and
    // RearMirror are "1".
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    // Called once per block with the same number given to newRecord. It receives no pointer, so
    // that number is the only link between this call and the fields filled above.
    addNameToLists(63);

    // Record 64 uses the same engine, weights, dive speed, ceiling and range as record 63. It
    // differs mainly in wing figures, armament and a much longer ordnance list.
    r = newRecord(64);
    putText(r->Name, u"F4U-1C \"Corsair\", Chance Vought");
    putText(r->TypeDesignation, u"Carrier and Land-Based Fighter");
    putText(r->Country, u"United States");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Pratt & Whitney R-2800-8W");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 2000;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 2250;
    // The boost figure gets a "WEP" label here. Record 63 sets the same PowerBoost without
    // assigning PowerBoostComments, so that field is left as newRecord supplied it.
    putText(r->PowerBoostComments, u"WEP");
    r->WeightEmpty = 4025.0f;
    r->WeightTakeOff = 5747.0f;
    r->Length = 10.16f;
    // Span 12.49 m and area 29.17 m² are 0.41 m and 0.84 m² more than record 63. The same pair
    // repeats in record 65, while record 66 goes back to record 63's values.
    r->Wingspan = 12.49f;
    r->WingArea = 29.17f;
    r->SpeedSealevel = 565.0f;
    putText(r->SpeedSealevelComments, u"Max. (530 km/h @ 100%)");
    r->Speed_At_Altitude = 672;
    putText(r->Speed_AltitudeCaption, u"7,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (654 km/h @ 100%)");
    // The same full-circle check holds: 360 / 16.25 deg/sec ≈ 22.15 sec, matching the stored text.
    putText(r->TurnTime, u"22.15");
    putText(r->TurnTimeComments, u"16.25 deg/sec @ 356 km/h without combat flaps. (23.04 sec @ 312 km/h with)");
    r->Climb_To_Altitude = 7.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 20.02 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"6,500 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 11450;
    r->Range = 2445;
    // A single line with no \r\n, so this armament text has one line where records 63, 65 and 66
    // have two.
    putText(r->Armament, u"4 x 20 mm Hispano M2 Cannon with 250 r.p.g.");
    // The \" escapes put a literal double-quote character into the text as an inch mark; they do
    // not end the literal. The list has 37 loadouts on 37 source lines, so the stored text holds
    // 36 separators, and combined loadouts are joined with " and " inside a single line.
    putText(r->Ordnance, u"8 x 5\" HVAR Rockets\r\n"
                          "8 x 5\" AP HVAR Rockets\r\n"
                          "2 x 154 gallon drop tanks\r\n"
                          "1 x 178 gallon drop tank\r\n"
                          "8 x 5\" HVAR Rockets and 2 x 154 gallon drop tanks\r\n"
                          "8 x 5\" AP HVAR Rockets and 2 x 154 gallon drop tanks\r\n"
                          "8 x 5\" HVAR Rockets and 1 x 178 gallon drop tank\r\n"
                          "1 x 178 gallon drop tank and 2 x 154 gallon drop tanks\r\n"
                          "8 x 5\" HVAR Rockets and 1 x 178 gallon drop tank and 2 x 154 gallon drop tanks\r\n"
                          "8 x 5\" AP HVAR Rockets and 1 x 178 gallon drop tank and 2 x 154 gallon drop tanks\r\n"
                          "2 x 154 gallon Napalm and 1 x 178 gallon drop tank\r\n"
                          "8 x 5\" HVAR Rockets and 2 x 154 gallon Napalm and 1 x 178 gallon drop tank\r\n"
                          "8 x 5\" AP HVAR Rockets and 2 x 154 gallon Napalm and 1 x 178 gallon drop tank\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "8 x 5\" HVAR Rockets and 2 x 500 lb. bombs\r\n"
                          "8 x 5\" AP HVAR Rockets and 2 x 500 lb. bombs\r\n"
                          "3 x 500 lb. bombs\r\n"
                          "8 x 5\" HVAR Rockets and 3 x 500 lb. bombs\r\n"
                          "8 x 5\" AP HVAR Rockets and 3 x 500 lb. bombs\r\n"
                          "8 x 5\" HVAR Rockets and 1 x 1000 lb. bomb\r\n"
                          "8 x 5\" AP HVAR Rockets and 1 x 1000 lb. bomb\r\n"
                          "1 x 1000 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                          "8 x 5\" HVAR Rockets and 1 x 1000 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                          "8 x 5\" AP HVAR Rockets and 1 x 1000 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                          "1 x 1000 lb. bomb and 2 x 500 lb. bombs\r\n"
                          "8 x 5\" HVAR Rockets and 1 x 1000 lb. bomb and 2 x 500 lb. bombs\r\n"
                          "8 x 5\" AP HVAR Rockets and 1 x 1000 lb. bomb and 2 x 500 lb. bombs\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "8 x 5\" HVAR Rockets and 2 x 1000 lb. bombs\r\n"
                          "8 x 5\" AP HVAR Rockets and 2 x 1000 lb. bombs\r\n"
                          "3 x 1000 lb. bombs\r\n"
                          "8 x 5\" HVAR Rockets and 3 x 1000 lb. bombs\r\n"
                          "8 x 5\" AP HVAR Rockets and 3 x 1000 lb. bombs\r\n"
                          "1 x 2000 lb. bomb\r\n"
                          "8 x 5\" HVAR Rockets and 1 x 2000 lb. bomb\r\n"
                          "8 x 5\" AP HVAR Rockets and 1 x 2000 lb. bomb\r\n"
                          "1 x 2000 lb. bomb and 2 x 1000 lb. bombs");
    // This advantages text is repeated word for word in records 63, 65 and 66. Nothing is shared
    // between blocks, so changing it means editing each copy.
    putText(r->Advantages, u"- Excellent performance\r\n"
                            "- Good maneuverability\r\n"
                            "- Excellent range\r\n"
                            "- Adaptable to other roles\r\n"
                            "- Well armed");
    putText(r->Disadvantages, u"- Poor forward visibility during take-off and landing");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(64);

    // Record 65 has the same airframe figures as record 64 except weight, speeds, turn and climb.
    // It also goes back to the six-gun armament text of record 63.
    r = newRecord(65);
    putText(r->Name, u"F4U-1D \"Corsair\", Chance Vought");
    putText(r->TypeDesignation, u"Carrier and Land-Based Fighter");
    putText(r->Country, u"United States");
    // CountryComments is set here but not in record 64. That makes it optional per block, like the
    // other comment fields.
    putText(r->CountryComments, u"Also served with New Zealand");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Pratt & Whitney R-2800-8W");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 2000;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 2250;
    putText(r->PowerBoostComments, u"WEP");
    r->WeightEmpty = 4025.0f;
    r->WeightTakeOff = 5502.0f;
    r->Length = 10.16f;
    r->Wingspan = 12.49f;
    r->WingArea = 29.17f;
    r->SpeedSealevel = 565.0f;
    putText(r->SpeedSealevelComments, u"Max. (531 km/h @ 100%)");
    r->Speed_At_Altitude = 673;
    putText(r->Speed_AltitudeCaption, u"7,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (655 km/h @ 100%)");
    // 360 / 17.06 deg/sec ≈ 21.10 sec. The stored text drops the trailing zero and reads "21.1".
    putText(r->TurnTime, u"21.1");
    putText(r->TurnTimeComments, u"17.06 deg/sec @ 356 km/h without combat flaps. (21.9 sec @ 312 km/h without)");
    r->Climb_To_Altitude = 7.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 21.09 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"6,500 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 11450;
    r->Range = 2445;
    putText(r->Armament, u"6 x 0.50 cal Browning MG with 400 r.p.g.\r\n"
                          "(4 inboard guns), and 375 r.p.g. (2 outboard guns)");
    // 41 loadouts, ordered differently from record 64. putText stores the text as given, so the
    // order in the source is the order readers see.
    putText(r->Ordnance, u"8 x 5\" HVAR Rockets\r\n"
                          "8 x 5\" HVAR Rockets and 2 x 154 gallon drop tanks\r\n"
                          "8 x 5\" AP HVAR Rockets\r\n"
                          "8 x 5\" AP HVAR Rockets and 2 x 154 gallon drop tanks\r\n"
                          "2 x 154 gallon drop tanks\r\n"
                          "1 x 178 gallon drop tank\r\n"
                          "1 x 178 gallon drop tank and 2 x 154 gallon drop tanks\r\n"
                          "8 x 5\" HVAR Rockets and 1 x 178 gallon drop tank and 2 x 154 gallon drop tanks\r\n"
                          "8 x 5\" AP HVAR Rockets and 1 x 178 gallon drop tank and 2 x 154 gallon drop tanks\r\n"
                          "8 x 5\" HVAR Rockets and 1 x 178 gallon drop tank\r\n"
                          "2 x 154 gallon Napalm and 1 x 178 gallon drop tank\r\n"
                          "8 x 5\" HVAR Rockets and 2 x 154 gallon Napalm and 1 x 178 gallon drop tank\r\n"
                          "8 x 5\" AP HVAR Rockets and 2 x 154 gallon Napalm and 1 x 178 gallon drop tank\r\n"
                          "2 x Tiny Tim and 1 x 178 gallon drop tank\r\n"
                          "2 x Tiny Tim and 8 x 5\" HVAR Rockets\r\n"
                          "2 x Tiny Tim and 8 x 5\" AP HVAR Rockets\r\n"
                          "1 x 500 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                          "8 x 5\" HVAR Rockets and 2 x 500 lb. bombs\r\n"
                          "8 x 5\" AP HVAR Rockets and 2 x 500 lb. bombs\r\n"
                          "3 x 500 lb. bombs\r\n"
                          "8 x 5\" HVAR Rockets and 3 x 500 lb. bombs\r\n"
                          "8 x 5\" AP HVAR Rockets and 3 x 500 lb. bombs\r\n"
                          "1 x 1000 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                          "2 x Tiny Tim and 1 x 1000 lb. bomb\r\n"
                          "8 x 5\" HVAR Rockets and 1 x 1000 lb. bomb\r\n"
                          "8 x 5\" HVAR Rockets and 1 x 1000 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                          "8 x 5\" AP HVAR Rockets and 1 x 1000 lb. bomb\r\n"
                          "8 x 5\" AP HVAR Rockets and 1 x 1000 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                          "1 x 1000 lb. bomb and 2 x 500 lb. bombs\r\n"
                          "8 x 5\" HVAR Rockets and 1 x 1000 lb. bomb and 2 x 500 lb. bombs\r\n"
                          "8 x 5\" AP HVAR Rockets and 1 x 1000 lb. bomb and 2 x 500 lb. bombs\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "8 x 5\" HVAR Rockets and 2 x 1000 lb. bombs\r\n"
                          "8 x 5\" AP HVAR Rockets and 2 x 1000 lb. bombs\r\n"
                          "3 x 1000 lb. bombs\r\n"
                          "8 x 5\" HVAR Rockets and 3 x 1000 lb. bombs\r\n"
                          "8 x 5\" AP HVAR Rockets and 3 x 1000 lb. bombs\r\n"
                          "1 x 2000 lb. bomb\r\n"
                          "8 x 5\" HVAR Rockets and 1 x 2000 lb. bomb\r\n"
                          "8 x 5\" AP HVAR Rockets and 1 x 2000 lb. bomb\r\n"
                          "1 x 2000 lb. bomb and 2 x 1000 lb. bombs");
    putText(r->Advantages, u"- Excellent performance\r\n"
                            "- Good maneuverability\r\n"
                            "- Excellent range\r\n"
                            "- Adaptable to other roles\r\n"
                            "- Well armed");
    putText(r->Disadvantages, u"- Poor forward visibility during take-off and landing");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(65);

    // Record 66 goes back to record 63's shorter wingspan and area while keeping record 65's
    // ordnance list. That 41-line list is duplicated in full, so any edit must be made in both
    // copies.
    r = newRecord(66);
    putText(r->Name, u"Corsair Mk.4, Goodyear");
    putText(r->TypeDesignation, u"Carrier based fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"FG-1d (F4U-1d) with clipped wings. Served with British Fleet Air Arm");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Pratt & Whitney R-2800-8W");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 2000;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 2250;
    r->WeightEmpty = 4025.0f;
    r->WeightTakeOff = 5502.0f;
    r->Length = 10.16f;
    r->Wingspan = 12.08f;
    r->WingArea = 28.33f;
    // Sea-level speed is 566, one more than records 63 to 65. The 100% figure in the comment rises
    // by one to match the others' pattern.
    r->SpeedSealevel = 566.0f;
    putText(r->SpeedSealevelComments, u"Max. (532 km/h @ 100%)");
    r->Speed_At_Altitude = 675;
    putText(r->Speed_AltitudeCaption, u"6,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (657 km/h @ 100%)");
    // 360 / 16.98 deg/sec ≈ 21.20 sec, which is stored as "21.2".
    putText(r->TurnTime, u"21.2");
    putText(r->TurnTimeComments, u"16.98 deg/sec @ 356 km/h without combat flaps. (22.0 sec @ 312 km/h without)");
    r->Climb_To_Altitude = 7.3f;
    // This climb comment gives only the best climb speed, with no best climb rate.
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h.");
    putText(r->Clmb_AltitudeCaption, u"6,500 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 11450;
    r->Range = 2445;
    putText(r->Armament, u"6 x 0.50 cal Browning MG with 400 r.p.g.\r\n"
                          "(4 inboard guns), and 375 r.p.g. (2 outboard guns)");
    putText(r->Ordnance, u"8 x 5\" HVAR Rockets\r\n"
                          "8 x 5\" HVAR Rockets and 2 x 154 gallon drop tanks\r\n"
                          "8 x 5\" AP HVAR Rockets\r\n"
                          "8 x 5\" AP HVAR Rockets and 2 x 154 gallon drop tanks\r\n"
                          "2 x 154 gallon drop tanks\r\n"
                          "1 x 178 gallon drop tank\r\n"
                          "1 x 178 gallon drop tank and 2 x 154 gallon drop tanks\r\n"
                          "8 x 5\" HVAR Rockets and 1 x 178 gallon drop tank and 2 x 154 gallon drop tanks\r\n"
                          "8 x 5\" AP HVAR Rockets and 1 x 178 gallon drop tank and 2 x 154 gallon drop tanks\r\n"
                          "8 x 5\" HVAR Rockets and 1 x 178 gallon drop tank\r\n"
                          "2 x 154 gallon Napalm and 1 x 178 gallon drop tank\r\n"
                          "8 x 5\" HVAR Rockets and 2 x 154 gallon Napalm and 1 x 178 gallon drop tank\r\n"
                          "8 x 5\" AP HVAR Rockets and 2 x 154 gallon Napalm and 1 x 178 gallon drop tank\r\n"
                          "2 x Tiny Tim and 1 x 178 gallon drop tank\r\n"
                          "2 x Tiny Tim and 8 x 5\" HVAR Rockets\r\n"
                          "2 x Tiny Tim and 8 x 5\" AP HVAR Rockets\r\n"
                          "1 x 500 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                          "8 x 5\" HVAR Rockets and 2 x 500 lb. bombs\r\n"
                          "8 x 5\" AP HVAR Rockets and 2 x 500 lb. bombs\r\n"
                          "3 x 500 lb. bombs\r\n"
                          "8 x 5\" HVAR Rockets and 3 x 500 lb. bombs\r\n"
                          "8 x 5\" AP HVAR Rockets and 3 x 500 lb. bombs\r\n"
                          "1 x 1000 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                          "2 x Tiny Tim and 1 x 1000 lb. bomb\r\n"
                          "8 x 5\" HVAR Rockets and 1 x 1000 lb. bomb\r\n"
                          "8 x 5\" HVAR Rockets and 1 x 1000 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                          "8 x 5\" AP HVAR Rockets and 1 x 1000 lb. bomb\r\n"
                          "8 x 5\" AP HVAR Rockets and 1 x 1000 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                          "1 x 1000 lb. bomb and 2 x 500 lb. bombs\r\n"
                          "8 x 5\" HVAR Rockets and 1 x 1000 lb. bomb and 2 x 500 lb. bombs\r\n"
                          "8 x 5\" AP HVAR Rockets and 1 x 1000 lb. bomb and 2 x 500 lb. bombs\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "8 x 5\" HVAR Rockets and 2 x 1000 lb. bombs\r\n"
                          "8 x 5\" AP HVAR Rockets and 2 x 1000 lb. bombs\r\n"
                          "3 x 1000 lb. bombs\r\n"
                          "8 x 5\" HVAR Rockets and 3 x 1000 lb. bombs\r\n"
                          "8 x 5\" AP HVAR Rockets and 3 x 1000 lb. bombs\r\n"
                          "1 x 2000 lb. bomb\r\n"
                          "8 x 5\" HVAR Rockets and 1 x 2000 lb. bomb\r\n"
                          "8 x 5\" AP HVAR Rockets and 1 x 2000 lb. bomb\r\n"
                          "1 x 2000 lb. bomb and 2 x 1000 lb. bombs");
    putText(r->Advantages, u"- Excellent performance\r\n"
                            "- Good maneuverability\r\n"
                            "- Excellent range\r\n"
                            "- Adaptable to other roles\r\n"
                            "- Well armed");
    putText(r->Disadvantages, u"- Poor forward visibility during take-off and landing");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(66);

    // Record 67 starts a pair with record 68 that share engine, dimensions, speeds, armament and
    // ordnance text. Neither block assigns PowerBoost.
    r = newRecord(67);
    putText(r->Name, u"F6F-3 (Late) \"Hellcat\", Grumman");
    putText(r->TypeDesignation, u"Carrier-Borne Fighter-Bomber");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Also served with British Fleet Air Arm");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Pratt & Whitney R-2800-10W Double Wasp");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 2000;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 4120.0f;
    r->WeightTakeOff = 5684.0f;
    // Here the comment holds the fully loaded weight (6,990 kg), 1,306 kg above the numeric 5,684
    // kg.
    putText(r->WeightTakeOffComments, u"Fully loaded: 6,990 kg");
    r->Length = 10.3f;
    r->Wingspan = 13.05f;
    r->WingArea = 31.03f;
    r->SpeedSealevel = 512.0f;
    putText(r->SpeedSealevelComments, u"Max. (486 km/h @ 100%)");
    r->Speed_At_Altitude = 615;
    putText(r->Speed_AltitudeCaption, u"7,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (606 km/h @ 100%)");
    // 360 / 17.04 deg/sec ≈ 21.13 sec, stored as "21.12". The figures are entered from the source
    // data, not computed from each other.
    putText(r->TurnTime, u"21.12");
    putText(r->TurnTimeComments, u"17.04 deg/sec @ 338 km/h without combat flaps. (21.83 sec @ 298 km/h with)");
    r->Climb_To_Altitude = 7.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 19.05 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"6,600 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 11400;
    r->Range = 2200;
    // The round counts apply to 2 inner and 4 outer guns, the reverse of the 4/2 split in records
    // 63, 65 and 66. Each block's armament text stands on its own.
    putText(r->Armament, u"6 x 0.50 cal Browning MG with 400 r.p.g.\r\n"
                          "(2 inboard guns), and 270 r.p.g. (4 outboard guns)");
    // 27 loadouts. The \" after 2.75 and 5 is an escaped quote serving as an inch mark, so these
    // lines hold that character.
    putText(r->Ordnance, u"6 x 2.75\" HVAR Rockets\r\n"
                          "6 x 5\" HVAR Rockets\r\n"
                          "6 x 5\" AP HVAR Rockets\r\n"
                          "1 x 150 gallon drop tank\r\n"
                          "6 x 2.75\" HVAR Rockets and 1 x 150 gallon drop tank\r\n"
                          "6 x 5\" HVAR Rockets and 1 x 150 gallon drop tank\r\n"
                          "6 x 5\" AP HVAR Rockets and 1 x 150 gallon drop tank\r\n"
                          "2 x 100 lb. bombs\r\n"
                          "6 x 5\" HVAR Rockets and 2 x 100 lb. bombs\r\n"
                          "6 x 5\" HVAR Rockets and 2 x 100 lb. bombs and 1 x 150 gallon drop tank\r\n"
                          "6 x 5\" AP HVAR Rockets and 2 x 100 lb. bombs\r\n"
                          "6 x 5\" AP HVAR Rockets and 2 x 100 lb. bombs and 1 x 150 gallon drop tank\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "6 x 5\" HVAR Rockets and 2 x 250 lb. bombs\r\n"
                          "6 x 5\" HVAR Rockets and 2 x 250 lb. bombs and 1 x 150 gallon drop tank\r\n"
                          "6 x 5\" AP HVAR Rockets and 2 x 250 lb. bombs\r\n"
                          "6 x 5\" AP HVAR Rockets and 2 x 250 lb. bombs and 1 x 150 gallon drop tank\r\n"
                          "1 x 500 lb. bomb\r\n"
                          "6 x 5\" HVAR Rockets and 1 x 500 lb. bomb\r\n"
                          "6 x 5\" AP HVAR Rockets and 1 x 500 lb. bomb\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "6 x 5\" HVAR Rockets and 2 x 500 lb. bombs\r\n"
                          "6 x 5\" AP HVAR Rockets and 2 x 500 lb. bombs\r\n"
                          "2 x 500 lb. bombs and 1 x 150 gallon drop tank\r\n"
                          "1 x 1000 lb. bomb\r\n"
                          "6 x 5\" HVAR Rockets and 1 x 1000 lb. bomb\r\n"
                          "6 x 5\" AP HVAR Rockets and 1 x 1000 lb. bomb");
    putText(r->Advantages, u"- Good performance\r\n"
                            "- Very strong structure could take a lot of punishment\r\n"
                            "- Well armed");
    // The second piece starts with two spaces, so the wrapped part of the single item lines up
    // under the text after "- ". It is not a new item. Other wrapped items in this method indent
    // the same way.
    putText(r->Disadvantages, u"- Not maneuverable enough compared to late-war Japanese\r\n"
                               "  fighters");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    // RearMirror is "0" here, while records 63 to 66 set "1". Records 67 and 68 keep Canopy at
    // "1".
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(67);

    // Record 68 repeats most of record 67's fields verbatim. This includes the Ordnance,
    // Advantages and Disadvantages texts, which must be edited in both blocks to stay identical.
    r = newRecord(68);
    putText(r->Name, u"F6F-5 \"Hellcat\", Grumman");
    putText(r->TypeDesignation, u"Carrier-Borne Fighter-Bomber");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Also served with British Fleet Air Arm");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Pratt & Whitney R-2800-10W Double Wasp");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 2000;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2000.0f;
    r->WeightTakeOff = 5684.0f;
    putText(r->WeightTakeOffComments, u"Fully loaded: 6,990 kg");
    r->Length = 10.3f;
    r->Wingspan = 13.05f;
    r->WingArea = 31.03f;
    r->SpeedSealevel = 512.0f;
    putText(r->SpeedSealevelComments, u"Max. (486 km/h @ 100%)");
    r->Speed_At_Altitude = 615;
    putText(r->Speed_AltitudeCaption, u"7,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (606 km/h @ 100%)");
    putText(r->TurnTime, u"21.12");
    putText(r->TurnTimeComments, u"17.05 deg/sec @ 338 km/h without combat flaps. (21.73 km/h @ 298 km/h without)");
    r->Climb_To_Altitude = 7.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 19.05 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"6,600 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 11400;
    r->Range = 2200;
    putText(r->Armament, u"6 x 0.50 cal Browning MG with 400 r.p.g.\r\n"
                          "(2 inboard guns), and 270 r.p.g. (4 outboard guns)");
    putText(r->Ordnance, u"6 x 2.75\" HVAR Rockets\r\n"
                          "6 x 5\" HVAR Rockets\r\n"
                          "6 x 5\" AP HVAR Rockets\r\n"
                          "1 x 150 gallon drop tank\r\n"
                          "6 x 2.75\" HVAR Rockets and 1 x 150 gallon drop tank\r\n"
                          "6 x 5\" HVAR Rockets and 1 x 150 gallon drop tank\r\n"
                          "6 x 5\" AP HVAR Rockets and 1 x 150 gallon drop tank\r\n"
                          "2 x 100 lb. bombs\r\n"
                          "6 x 5\" HVAR Rockets and 2 x 100 lb. bombs\r\n"
                          "6 x 5\" HVAR Rockets and 2 x 100 lb. bombs and 1 x 150 gallon drop tank\r\n"
                          "6 x 5\" AP HVAR Rockets and 2 x 100 lb. bombs\r\n"
                          "6 x 5\" AP HVAR Rockets and 2 x 100 lb. bombs and 1 x 150 gallon drop tank\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "6 x 5\" HVAR Rockets and 2 x 250 lb. bombs\r\n"
                          "6 x 5\" HVAR Rockets and 2 x 250 lb. bombs and 1 x 150 gallon drop tank\r\n"
                          "6 x 5\" AP HVAR Rockets and 2 x 250 lb. bombs\r\n"
                          "6 x 5\" AP HVAR Rockets and 2 x 250 lb. bombs and 1 x 150 gallon drop tank\r\n"
                          "1 x 500 lb. bomb\r\n"
                          "6 x 5\" HVAR Rockets and 1 x 500 lb. bomb\r\n"
                          "6 x 5\" AP HVAR Rockets and 1 x 500 lb. bomb\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "6 x 5\" HVAR Rockets and 2 x 500 lb. bombs\r\n"
                          "6 x 5\" AP HVAR Rockets and 2 x 500 lb. bombs\r\n"
                          "2 x 500 lb. bombs and 1 x 150 gallon drop tank\r\n"
                          "1 x 1000 lb. bomb\r\n"
                          "6 x 5\" HVAR Rockets and 1 x 1000 lb. bomb\r\n"
                          "6 x 5\" AP HVAR Rockets and 1 x 1000 lb. bomb");
    putText(r->Advantages, u"- Good performance\r\n"
                            "- Very strong structure could take a lot of punishment\r\n"
                            "- Well armed");
    putText(r->Disadvantages, u"- Not maneuverable enough compared to late-war Japanese\r\n"
                               "  fighters");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(68);

    // Record 69 assigns only the fields that have figures. WeightEmpty, SpeedSealevel, TurnTime,
    // the climb fields, MaxDiveSpeed and Ceiling are never set, so they keep whatever newRecord
    // gave them.
    r = newRecord(69);
    putText(r->Name, u"Fi-103 (V1) \"Buzz-bomb\", Fiesler");
    putText(r->TypeDesignation, u"Flying Bomb");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1940");
    putText(r->Engine, u"Argus pulse-jet");
    r->EngineCount = 1;
    r->Flyable = 0;
    // Power here is 272 with the caption "Kg Thrust", so the number is not horsepower. It is
    // comparable with HP entries only after checking the caption.
    r->Power = 272;
    putText(r->PowerCaption, u"Kg Thrust");
    r->WeightTakeOff = 2177.0f;
    putText(r->WeightTakeOffComments, u"Fully loaded");
    r->Length = 7.72f;
    r->Wingspan = 5.33f;
    r->WingArea = 5.76f;
    // The qualifier lives only in the comment; the numeric 5.76 is stored as an exact value.
    putText(r->WingAreaComments, u"Approximately");
    // The comment gives a range of 579 to 643, and the numeric field takes its lower end. The
    // caption's 600 m matches the lower bound of the 600 to 900 m band stated in the comment.
    r->Speed_At_Altitude = 579;
    putText(r->Speed_AltitudeCaption, u"600 m");
    putText(r->Speed_At_AltitudeComments, u"Approximate. 579-643 km/h Normally operated at 600-900m");
    // RangeComments is used here for the first time in this method. Most blocks leave it
    // unassigned.
    r->Range = 257;
    putText(r->RangeComments, u"Approximate.  Average flight time 22 minutes");
    // "None" is written as text instead of leaving the field unset, so readers see a word rather
    // than an empty value. Ordnance carries a warhead description instead.
    putText(r->Armament, u"None");
    putText(r->Ordnance, u"1,060 kg warhead");
    putText(r->Advantages, u"- Cheap and simple design\r\n"
                            "- Effective \"terror weapon\"");
    putText(r->Disadvantages, u"- Launch sites vulnerable to attack\r\n"
                               "- Inaccurate/Indiscriminate targeting");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(69);

    // Record 70 has one of the lower figures in this range: power 240, sea-level speed 206,
    // ceiling 4600 and dive speed 400.
    r = newRecord(70);
    putText(r->Name, u"Fi-156 \"Storch\", Fiesler");
    putText(r->TypeDesignation, u"Reconnaissance/Liaison");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1939");
    putText(r->Engine, u"Argus As 10C-3");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 240;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 930.0f;
    r->WeightTakeOff = 1239.0f;
    r->Length = 9.9f;
    r->Wingspan = 14.25f;
    r->WingArea = 25.2f;
    r->SpeedSealevel = 206.0f;
    putText(r->SpeedSealevelComments, u"Max");
    r->Speed_At_Altitude = 200;
    putText(r->Speed_AltitudeCaption, u"2,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max");
    // 360 / 25.8 deg/sec ≈ 13.95 sec, stored as "13.96".
    putText(r->TurnTime, u"13.96");
    putText(r->TurnTimeComments, u"25.8 deg/sec @ 154 km/h without flaps");
    // 10.0 is the climb figure for the "3,500 m" caption below. With best climb rate 7.91 m/s,
    // that altitude pairs with a long climb figure.
    r->Climb_To_Altitude = 10.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 122 km/h. Best climb rate: 7.91 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"3,500 m");
    r->MaxDiveSpeed = 400.0f;
    r->Ceiling = 4600;
    r->Range = 385;
    putText(r->Armament, u"1 x 7.92 mm MG-15 (rear gunner) with 750 rounds");
    // Ordnance "None" has no "- " prefix, while Disadvantages "- None" below keeps it, because
    // only the list fields use the dash layout.
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- The best multi-purpose army aircraft of World War II\r\n"
                            "- Excellent flight characteristics\r\n"
                            "- Ability to take off and land at extremely short distances\r\n"
                            "- Simple construction\r\n"
                            "- Multifunctional\r\n"
                            "- Excellent field of vision from the cockpit");
    putText(r->Disadvantages, u"- None");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(70);

    // Record 71 describes a biplane. Its wing comment fields record which wings the numeric
    // figures cover.
    r = newRecord(71);
    putText(r->Name, u"Fiat CR-42 \"Falco\"");
    putText(r->TypeDesignation, u"Multirole Fighter");
    putText(r->Country, u"Italy");
    putText(r->CountryComments, u"Served in Hungary");
    putText(r->Year, u"1938");
    putText(r->Engine, u"Fiat A.74 RIC 38");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 840;
    putText(r->PowerCaption, u"HP");
    // The text holds two figures: 840 for normal power at 3,800 m, which is the value in Power,
    // and 870 for take-off, which is kept only here.
    putText(r->PowerComments, u"Normal power at 3,800 m. Takeoff power: 870 hp (890 mm/Hg pressure)");
    r->PowerBoost = 960;
    putText(r->PowerBoostComments, u"890 mm/hg pressure @ 3,000 m");
    r->WeightEmpty = 1707.0f;
    r->WeightTakeOff = 2228.0f;
    // The comment gives a maximum of 2,405 kg, 177 kg above the typical 2,228 kg stored in the
    // field.
    putText(r->WeightTakeOffComments, u"Maximum: 2,405 kg");
    r->Length = 8.25f;
    r->Wingspan = 9.7f;
    // The numeric wingspan is the upper wing only. The lower wing's 6.5 m, which is 3.2 m shorter,
    // exists only in this comment.
    putText(r->WingspanComments, u"Upper wing. Lower Wingspan: 6.5 m");
    r->WingArea = 22.42f;
    // Unlike the span, the numeric area covers both wings combined, as the comment states.
    putText(r->WingAreaComments, u"Both wings");
    r->SpeedSealevel = 340.0f;
    putText(r->SpeedSealevelComments, u"Max. (317 km/h @ 100%)");
    r->Speed_At_Altitude = 429;
    putText(r->Speed_AltitudeCaption, u"5,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (401 km/h @ 100%)");
    // 360 / 22.17 deg/sec ≈ 16.24 sec, matching the stored text.
    putText(r->TurnTime, u"16.24");
    putText(r->TurnTimeComments, u"22.17 deg/sec @ 240 km/h");
    r->Climb_To_Altitude = 6.1f;
    // The altitude of the best climb rate (5,000 m) is the same as the caption altitude on the
    // next line.
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 176 km/h. Best climb rate: 17.91 m/s @ 5,000 m");
    putText(r->Clmb_AltitudeCaption, u"5,000 m");
    r->MaxDiveSpeed = 600.0f;
    r->Ceiling = 10211;
    r->Range = 780;
    putText(r->Armament, u"2 x 12.7 mm Breda-SAFAT MG with 400 r.p.g");
    // Four loadouts give three separators. The last line has no trailing \r\n.
    putText(r->Ordnance, u"2 x SC-50\r\n"
                          "2 x SC-70\r\n"
                          "2 x 50 kg bombs\r\n"
                          "2 x 100 kg bombs");
    // The second item wraps onto a line starting with two spaces, so the list holds two items
    // across three source lines.
    putText(r->Advantages, u"- Highly maneuverable\r\n"
                            "- Strong, rugged design which allowed any maneuver to be\r\n"
                            "  performed");
    putText(r->Disadvantages, u"- Obsolete biplane design\r\n"
                               "- Low top speed\r\n"
                               "- Insufficient armament");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(71);

    // Record 72 shares engine and power figures with record 71, but its boost comment words the
    // same 960 figure differently.
    r = newRecord(72);
    putText(r->Name, u"Fiat G.50");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Italy");
    putText(r->CountryComments, u"Served in Finland");
    putText(r->Year, u"1938");
    putText(r->Engine, u"Fiat A 74 RC 38");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 840;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Normal power at 3,800 m. Takeoff power: 870 hp (890 mm/Hg pressure)");
    r->PowerBoost = 960;
    putText(r->PowerBoostComments, u"Momentary boost at 3,000 m (890 mmHg pressure)");
    r->WeightEmpty = 1920.0f;
    r->WeightTakeOff = 2381.0f;
    r->Length = 7.8f;
    r->Wingspan = 10.99f;
    r->WingArea = 18.25f;
    r->SpeedSealevel = 398.0f;
    putText(r->SpeedSealevelComments, u"Max. (372 km/h @ 100%)");
    r->Speed_At_Altitude = 449;
    putText(r->Speed_AltitudeCaption, u"5,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (418 km/h @ 100%)");
    // 360 / 19.2 deg/sec = 18.75 sec exactly, matching the stored text.
    putText(r->TurnTime, u"18.75");
    putText(r->TurnTimeComments, u"19.2 deg/sec @ 266 km/h without combat flaps. (19.13 sec @ 244 km/h with)");
    r->Climb_To_Altitude = 6.8f;
    // The double space after "km/h." is kept verbatim; putText stores the literal as written.
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 194 km/h.  Best climb rate: 16.65 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,800 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 10700;
    r->Range = 470;
    // \" puts quotation marks around the phrase inside the stored text.
    putText(r->RangeComments, u"With 395 km/h \"fast cruise speed\", 2,400 rpm / 790 mmHg, flight time 1 h 10 min");
    putText(r->Armament, u"2 x 12.7 mm Breda-SAFAT MG with 300 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Good structural strength\r\n"
                            "- Excellent handling\r\n"
                            "- Excellent maneuverability");
    putText(r->Disadvantages, u"- Medium speed\r\n"
                               "- Insufficient armament\r\n"
                               "- Short range\r\n"
                               "- Not designed for winter conditions");
    // Record 72 is the only block in this method that sets FireExtinguisher to "1".
    putText(r->FireExtinguisher, u"1");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(72);

    // Record 73 is a twin-engine entry with sparse data. It has no comment fields for speeds, turn
    // or climb.
    r = newRecord(73);
    putText(r->Name, u"FW-189 A-2 \"Uhu\", Focke Wulf");
    putText(r->TypeDesignation, u"Reconnaissance");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1941");
    putText(r->Engine, u"2 x Argus As-410 A-1");
    // EngineCount 2 agrees with the "2 x" at the start of the Engine text.
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 380;
    putText(r->PowerCaption, u"HP");
    // Labelled "Take-off", 456 is 76 above the 380 in Power.
    r->PowerBoost = 456;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2830.0f;
    r->WeightTakeOff = 3950.0f;
    r->Length = 12.03f;
    r->Wingspan = 18.4f;
    r->WingArea = 38.0f;
    // Sea-level speed (300) is higher than the altitude figure (285) in this block. Nothing in
    // these assignments requires one to exceed the other.
    r->SpeedSealevel = 300.0f;
    r->Speed_At_Altitude = 285;
    putText(r->Speed_AltitudeCaption, u"3,000 m");
    // TurnTime has no decimals and no TurnTimeComments, so there is no turn rate to cross-check
    // against.
    putText(r->TurnTime, u"28");
    r->Climb_To_Altitude = 25.0f;
    putText(r->Clmb_AltitudeCaption, u"5,000 m");
    r->Ceiling = 6750;
    r->Range = 865;
    // Three lines, one per gun pair, with each line's position written as text after the colon.
    putText(r->Armament, u"2 x 7.9 mm (MG-17): in the wing\r\n"
                          "2 x 7.9 mm (MG-81Z): above\r\n"
                          "2 x 7.9 mm (MG-81Z): below and behind");
    putText(r->Ordnance, u"4 x SC-50");
    // Eight source pieces form seven items, because the last item wraps onto an indented line.
    putText(r->Advantages, u"- Good flight characteristics\r\n"
                            "- High maneuverability and strong defensive armament\r\n"
                            "- Excellent field of vision from the cockpit\r\n"
                            "- Multifunctional\r\n"
                            "- Simple controls and maintenance\r\n"
                            "- Ability to fly with only one engine operating\r\n"
                            "- Fully equipped with devices required for flying in difficult\r\n"
                            "  weather conditions");
    putText(r->Disadvantages, u"- Weak protection of the crew\r\n"
                               "- Low speed");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(73);

    // Record 74 begins a run of closely related entries, records 74 to 83. Every one of them sets
    // AmmoCounter to "1".
    r = newRecord(74);
    putText(r->Name, u"FW-190 A-4, Focke Wulf");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1942");
    putText(r->Engine, u"BMW 801 D-2");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1460;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1580;
    // Several extra figures (1,780 HP for 1 min, 2400 rpm, 1.42 ATA) live only in this comment
    // text, not in numeric fields.
    putText(r->PowerBoostComments, u"Take-off. (1,780 HP / 1 min) 2400 rpm, 1.42 ATA");
    r->WeightEmpty = 3273.0f;
    r->WeightTakeOff = 3953.0f;
    r->Length = 8.86f;
    r->Wingspan = 10.52f;
    // WingArea is given to three decimals (18.609). The same value repeats in records 74 to 78 and
    // 80.
    r->WingArea = 18.609f;
    r->SpeedSealevel = 541.0f;
    putText(r->SpeedSealevelComments, u"Max. (521 km/h @ 100%)");
    r->Speed_At_Altitude = 648;
    putText(r->Speed_AltitudeCaption, u"6,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (623 km/h @ 100%)");
    // 360 / 15.21 deg/sec ≈ 23.67 sec. In this block the stored time is the with-flaps figure; the
    // without-flaps time sits in the bracket.
    putText(r->TurnTime, u"23.67");
    putText(r->TurnTimeComments, u"15.21 deg/sec @ 320 km/h with combat flaps. (24.14 sec @ 356 km/h without)");
    r->Climb_To_Altitude = 6.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 17.49 m/s @ 100 m");
    putText(r->Clmb_AltitudeCaption, u"5,100 m");
    r->MaxDiveSpeed = 860.0f;
    r->Ceiling = 10500;
    r->Range = 983;
    putText(r->Armament, u"2 x 7.9 mm MG-17 with 1,000 r.p.g (in the nose)\r\n"
                          "2 x 20 mm MG-FF Cannon with 60 r.p.g and\r\n"
                          "2 x 20 mm MG-151/20 Cannon with 250 r.p.g (in the wings)");
    // Prefixes such as "U1:" or "R6:" are plain text at the start of each line. Several lines can
    // share a prefix, each one a separate loadout; 14 lines give 13 separators.
    putText(r->Ordnance, u"U1: 2 x MG 151/20 Only\r\n"
                          "U1: 2 x MG 151/20 & 1 x SC 250\r\n"
                          "U1: 2 x MG 151/20 & 1 x AB 250\r\n"
                          "U3: 1 x SC 250\r\n"
                          "U3: 1 x AB 250\r\n"
                          "U3: 1 x SC 500\r\n"
                          "U3: 1 x AB 500\r\n"
                          "U3: 1 x Type D droptank\r\n"
                          "U8: 2 x Type D droptank\r\n"
                          "U8: 1 x SC 250 & 2 x droptank\r\n"
                          "U8: 1 x SC 500 & 2 x droptank\r\n"
                          "R1: 1 x Type D droptank\r\n"
                          "R1: 1 x SC 500\r\n"
                          "R6: 2 x Wfr.Gr.21");
    putText(r->Advantages, u"- One of the best serial front-line fighters\r\n"
                            "- Good flight characteristics\r\n"
                            "- Simple and comfortable to control and maintain\r\n"
                            "- Strong firepower\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Reliability\r\n"
                            "- Good armor for the crew and power plant");
    putText(r->Disadvantages, u"- Insufficient field of view from the cockpit while taxiing");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    // "1" here, and in every block from 74 through 83. All other blocks in this method write "0".
    putText(r->AmmoCounter, u"1");
    addNameToLists(74);

    // Record 75 keeps record 74's engine and armament text but raises PowerBoost to 1800 with no
    // boost comment.
    r = newRecord(75);
    putText(r->Name, u"FW-190 A-5, Focke Wulf");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1943");
    putText(r->Engine, u"BMW 801 D-2");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1460;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1800;
    r->WeightEmpty = 3120.0f;
    r->WeightTakeOff = 4199.0f;
    r->Length = 8.95f;
    r->Wingspan = 10.52f;
    r->WingArea = 18.609f;
    r->SpeedSealevel = 568.0f;
    // The comment carries a third figure (581 km/h for the boosted variant) that no numeric field
    // holds. The stored 568 is neither that figure nor the 521 at 100%.
    putText(r->SpeedSealevelComments, u"Max. (521 km/h @ 100%). A-5 with 1.65 ata boost: 581 km/h max");
    r->Speed_At_Altitude = 678;
    putText(r->Speed_AltitudeCaption, u"6,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (611 km/h @ 100%). A-5 with 1.65 ata boost: 661 km/h max @5,700 m");
    // 360 / 15.4 deg/sec ≈ 23.38 sec, matching the stored text.
    putText(r->TurnTime, u"23.38");
    putText(r->TurnTimeComments, u"15.4 deg/sec @ 338 km/h with combat flaps. (24.12 sec @ 374 km/h without). A-5 with 1.65 ata boost: 23.54 sec & 15.29 deg/sec with combat flaps");
    r->Climb_To_Altitude = 7.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 19.5 m/s @ 700 m. A-5 with 1.65 ata boost: 21.04 m/s @ 200 m");
    putText(r->Clmb_AltitudeCaption, u"5,200 m");
    r->MaxDiveSpeed = 860.0f;
    r->Ceiling = 10500;
    r->Range = 900;
    putText(r->Armament, u"2 x 7.9 mm MG-17 with 1,000 r.p.g (in the nose)\r\n"
                          "2 x 20 mm MG-FF Cannon with 60 r.p.g and\r\n"
                          "2 x 20 mm MG-151/20 Cannon with 250 r.p.g (in the wings)");
    // "U3: MG/FF Removed" is a modification note, not a weapons load, but it is stored as a line
    // like any other. The double space in the second line is kept verbatim. The list has 17 lines.
    putText(r->Ordnance, u"U2: 2 x Type D droptank\r\n"
                          "U2: 1 x SC 250 &  2 x droptank\r\n"
                          "U3: MG/FF Removed\r\n"
                          "U3: 1 x SC 250\r\n"
                          "U3: 1 x AB 250\r\n"
                          "U3: 1 x SC 500\r\n"
                          "U3: 1 x AB 500\r\n"
                          "U3: 1 x SC 250 & 4 x SC 50\r\n"
                          "U3: 1 x AB 250 & 4 x SC 50\r\n"
                          "U8: 2 x MG 151/20 & 2x droptank\r\n"
                          "U8: 1 x SC 500 & 2 x droptank\r\n"
                          "U8: 1 x AB 500 & 2 x droptank\r\n"
                          "U17: 1 x SC 500 & 4 x SC 50\r\n"
                          "R1: 1 x Type D droptank\r\n"
                          "R1: 1 x SC 500\r\n"
                          "R1: 1 x AB 500\r\n"
                          "R6: 2 x Wfr.Gr.21");
    // The first item wraps onto a line indented with two spaces, so eight source pieces make seven
    // items.
    putText(r->Advantages, u"- Great performance characteristics. This was improved\r\n"
                            "  further with the introduction of the 1.65 ata boosted version\r\n"
                            "- Simple and easy to control and maintain\r\n"
                            "- Strong firepower\r\n"
                            "- Multifunctional\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Reliable\r\n"
                            "- Good armor for the pilot and power plant");
    putText(r->Disadvantages, u"- Heavier construction leading to lower speed and reduced\r\n"
                               "  maneuverability\r\n"
                               "- Insufficient field of view from the cockpit while taxiing");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(75);

    // Record 76 shares engine, boost and dimensions with record 75, with lower take-off weight and
    // different speeds.
    r = newRecord(76);
    putText(r->Name, u"FW-190 A-6, Focke Wulf");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1943");
    putText(r->Engine, u"BMW 801 D-2");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1460;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1800;
    r->WeightEmpty = 3120.0f;
    r->WeightTakeOff = 4000.0f;
    r->Length = 8.95f;
    r->Wingspan = 10.52f;
    r->WingArea = 18.609f;
    r->SpeedSealevel = 574.0f;
    putText(r->SpeedSealevelComments, u"Max. (525 km/h @ 100%)");
    r->Speed_At_Altitude = 675;
    putText(r->Speed_AltitudeCaption, u"6,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (620 km/h @ 100%)");
    putText(r->TurnTime, u"23 ");
    // The comment gives only a speed, with no turn rate, so TurnTime cannot be checked with the
    // 360-degree relation used elsewhere.
    putText(r->TurnTimeComments, u"At 325 km/h");
    r->Climb_To_Altitude = 6.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 270 km/h");
    putText(r->Clmb_AltitudeCaption, u"5,300 m");
    r->MaxDiveSpeed = 860.0f;
    r->Ceiling = 10500;
    r->Range = 900;
    // Two lines with no round counts, unlike records 74 and 75.
    putText(r->Armament, u"4 x 20 mm MG-151/20 Cannon (in the wing)\r\n"
                          "2 x 7.9 mm MG-17 (in the nose)");
    // Same 17 loadouts as record 75 except the third line, which names a different removed gun.
    // The two lists are kept separately.
    putText(r->Ordnance, u"U2: 2 x Type D droptank\r\n"
                          "U2: 1 x SC 250 &  2 x droptank\r\n"
                          "U3: Outer MG 151/20 Removed\r\n"
                          "U3: 1 x SC 250\r\n"
                          "U3: 1 x AB 250\r\n"
                          "U3: 1 x SC 500\r\n"
                          "U3: 1 x AB 500\r\n"
                          "U3: 1 x SC 250 & 4 x SC 50\r\n"
                          "U3: 1 x AB 250 & 4 x SC 50\r\n"
                          "U8: 2 x MG 151/20 & 2x droptank\r\n"
                          "U8: 1 x SC 500 & 2 x droptank\r\n"
                          "U8: 1 x AB 500 & 2 x droptank\r\n"
                          "U17: 1 x SC 500 & 4 x SC 50\r\n"
                          "R1: 1 x Type D droptank\r\n"
                          "R1: 1 x SC 500\r\n"
                          "R1: 1 x AB 500\r\n"
                          "R6: 2 x Wfr.Gr.21");
    putText(r->Advantages, u"- Great performance characteristics.\r\n"
                            "- Simple and easy to control and maintain\r\n"
                            "- Strong firepower\r\n"
                            "- Multifunctional\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Reliable\r\n"
                            "- Good armor for the pilot and power plant");
    putText(r->Disadvantages, u"- Heavier construction leading to lower speed and reduced\r\n"
                               "  maneuverability\r\n"
                               "- Insufficient field of view from the cockpit while taxiing");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(76);

    // Record 77 adds EngineComments and PowerComments, with rpm and pressure figures that the
    // numeric fields do not hold.
    r = newRecord(77);
    putText(r->Name, u"FW-190 A-8, Focke Wulf");
    putText(r->TypeDesignation, u"Fighter ");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1944");
    putText(r->Engine, u"BMW 801 D-2");
    putText(r->EngineComments, u"or BMW 801 Q (BMW 801 TS)");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1450;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"at 2400 rpm and 1.32 ATA");
    r->PowerBoost = 1750;
    // The special emergency figure (2,050 hp) is 300 above PowerBoost's 1750 and is recorded only
    // in text.
    putText(r->PowerBoostComments, u"at 2700 rpm and 1.42 ATA. Special emergency power: 2,050 hp at 2700 rpm and 1.65 ATA");
    r->WeightEmpty = 3438.0f;
    r->WeightTakeOff = 4297.0f;
    // The comment weight, 4,360 kg, is 63 kg above the numeric 4,297 kg and is tied to an internal
    // tank.
    putText(r->WeightTakeOffComments, u"4,360 kg with the 115-liter internal tank installed");
    r->Length = 8.95f;
    r->Wingspan = 10.52f;
    r->WingArea = 18.609f;
    r->SpeedSealevel = 577.0f;
    putText(r->SpeedSealevelComments, u"Max. (507 km/h @ 100%)");
    r->Speed_At_Altitude = 647;
    putText(r->Speed_AltitudeCaption, u"5,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (597 km/h @ 100%)");
    // 360 / 14.8 deg/sec ≈ 24.32 sec, stored as "24.31".
    putText(r->TurnTime, u"24.31");
    putText(r->TurnTimeComments, u"14.8 deg/sec @ 338 km/h with combat flaps. (24.94 sec @ 374 km/h without)");
    r->Climb_To_Altitude = 7.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 20.46 m/s @ 0  m");
    putText(r->Clmb_AltitudeCaption, u"5,300 m");
    r->MaxDiveSpeed = 860.0f;
    r->Ceiling = 11400;
    r->Range = 500;
    // The second line is long and is not wrapped with \r\n, so it stays one line in the stored
    // text.
    putText(r->Armament, u"2 x 13 mm MG-131 (in the nose) with 400 r.p.g\r\n"
                          "4 x 20 mm MG-151/20 Cannon in the wings with 250 r.p.g. (inboard guns) and 125 r.p.g (outboard guns)");
    // The first loadout has no prefix, while the following four each carry one. Five lines give
    // four separators.
    putText(r->Ordnance, u"1 x SC 500\r\n"
                          "R1: 2 x Dual MG 151/20 Pods\r\n"
                          "R2: 2 x MK 108 Wing Cannon\r\n"
                          "R3: 2 x MK 103 Gunpods\r\n"
                          "R6: 2 x Wfr.Gr.21");
    putText(r->Advantages, u"- Good flight characteristics\r\n"
                            "- Simple and easy to control and maintain\r\n"
                            "- Better armament\r\n"
                            "- Strong firing capacity\r\n"
                            "- Multifunctional\r\n"
                            "- Good field of vision from the cockpit during flight\r\n"
                            "- Reliable\r\n"
                            "- Good armor for the crew and power plant");
    putText(r->Disadvantages, u"- Insufficient field of view from the cockpit while taxiing");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(77);

    // Record 78 keeps record 77's take-off weight (4297) and its ordnance list, which is
    // duplicated verbatim.
    r = newRecord(78);
    putText(r->Name, u"FW-190 A-9, Focke Wulf");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1944");
    putText(r->Engine, u"BMW 801 S (TS)");
    putText(r->EngineComments, u"or BMW 801 E  (TH)");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1650;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Climb and combat. At 2,400 rpm and 1.45 ATA");
    r->PowerBoost = 2000;
    // The comment holds two rating levels, 2,000 and 2,300 hp, and only the first is in
    // PowerBoost.
    putText(r->PowerBoostComments, u"Take-off and emergency. At 2,700 rpm and 1.65 ATA. Special emergency power: 2,300 hp at 2,700 rpm and 1.75 ATA");
    r->WeightEmpty = 3530.0f;
    r->WeightTakeOff = 4297.0f;
    // The comment's 4,410 kg is 113 kg above the numeric weight and is tied to an armament option.
    putText(r->WeightTakeOffComments, u"4,410 kg with the outer wing guns (reducing speed by 10 km/h)");
    r->Length = 8.95f;
    r->Wingspan = 10.52f;
    r->WingArea = 18.609f;
    r->SpeedSealevel = 587.0f;
    putText(r->SpeedSealevelComments, u"Max. (543 km/h @ 100%)");
    r->Speed_At_Altitude = 673;
    putText(r->Speed_AltitudeCaption, u"5,800 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (635 km/h @ 100%)");
    // 360 / 15.39 deg/sec ≈ 23.39 sec, stored as "23.4".
    putText(r->TurnTime, u"23.4");
    putText(r->TurnTimeComments, u"15.39 deg/sec @ 344 km/h with combat flaps. (23.95 sec @ 384 km/h without)");
    r->Climb_To_Altitude = 5.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 21.08 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,000 m");
    r->MaxDiveSpeed = 860.0f;
    r->Ceiling = 11400;
    r->Range = 665;
    // The note is part of the second line, not a separate item, because no \r\n precedes it.
    putText(r->Armament, u"2 x 13 mm MG-131 (in the nose) with 400 r.p.g\r\n"
                          "4 x 20 mm MG-151/20 Cannon in the wings with 250 r.p.g. (inboard guns) and 125 r.p.g. (outboard guns). Note: On late 44 A series planes, the outboard guns seem to have been removed more often than not");
    putText(r->Ordnance, u"1 x SC 500\r\n"
                          "R1: 2 x Dual MG 151/20 Pods\r\n"
                          "R2: 2 x MK 108 Wing Cannon\r\n"
                          "R3: 2 x MK 103 Gunpods\r\n"
                          "R6: 2 x Wfr.Gr.21");
    // The first item refers to another entry only by name in plain text. Nothing links the two
    // records.
    putText(r->Advantages, u"- Same as the A-8\r\n"
                            "- Simple and easy to control and maintain\r\n"
                            "- Strong firepower and multifunctional\r\n"
                            "- Good field of vision from the cockpit in flight\r\n"
                            "- Reliable\r\n"
                            "- Improved armor for the oil tank and oil cooler and improved\r\n"
                            "  climb characteristics (use of a high efficiency propeller)");
    // Two items each wrap once, so five source pieces form three items.
    putText(r->Disadvantages, u"- Insufficient field of view from the cockpit while taxiing, due\r\n"
                               "  to the nose-up position\r\n"
                               "- High G stall, as all the FW can be very snappy, and with\r\n"
                               "  little warning");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(78);

    // Record 79 uses a different engine from records 74 to 78. Its PowerBoost (2240) sits 900
    // above Power (1340).
    r = newRecord(79);
    putText(r->Name, u"FW-190 D-9, Focke Wulf");
    putText(r->TypeDesignation, u"High Altitude Interceptor");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Jumo 213 A-1");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1340;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Climb and fight");
    r->PowerBoost = 2240;
    putText(r->PowerBoostComments, u"Mw50 (or Laded. + Mw50); Take off and emergency: 1,776 hp; Ladedruckerh?hung: 1,900 hp");
    r->WeightEmpty = 3473.0f;
    r->WeightTakeOff = 4334.0f;
    // The comment weight, 4,453 kg, is 119 kg above the numeric 4,334 kg for the variant it names.
    putText(r->WeightTakeOffComments, u"FW-190 D-9 with Mw50: 4,453 kg");
    r->Length = 10.19f;
    r->Wingspan = 10.5f;
    r->WingArea = 18.3f;
    r->SpeedSealevel = 607.0f;
    // As in record 75, the comment adds a figure for an engine option that is not stored
    // numerically.
    putText(r->SpeedSealevelComments, u"Max. (537 km/h @ 100%). With Mw50: 613 km/h max.");
    r->Speed_At_Altitude = 728;
    putText(r->Speed_AltitudeCaption, u"6,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (653 km/h @ 100%). With Mw50: 709 km/h max @ 5,400 m");
    // 360 / 16.7 deg/sec ≈ 21.56 sec, stored as "21.55".
    putText(r->TurnTime, u"21.55");
    putText(r->TurnTimeComments, u"16.7 deg/sec @ 356 km/h with combat flaps. (22.36 sec @ 406 km/h without)");
    r->Climb_To_Altitude = 6.1f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 24.32 m/s @ 700 m");
    putText(r->Clmb_AltitudeCaption, u"5,200 m");
    // 900 here, against 860 in records 74 to 78 and 80.
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 11000;
    r->Range = 837;
    putText(r->Armament, u"2 x 13 mm MG-131 (in the nose) with 750 r.p.g\r\n"
                          "2 x 20 mm MG-151/20 cannon (in the wings) with 250 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- One of the best front-line fighters\r\n"
                            "- Good flight characteristics\r\n"
                            "- Simple and easy to control and maintain\r\n"
                            "- Strong firepower and multifunctional\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Reliable\r\n"
                            "- Good armor for the crew and power plant");
    putText(r->Disadvantages, u"- Poor maneuverability");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(79);

    // Record 80 repeats record 77's engine and power wording with slightly different weights and
    // speeds.
    r = newRecord(80);
    putText(r->Name, u"FW-190 F-8, Focke Wulf");
    putText(r->TypeDesignation, u"Fighter-bomber");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1944");
    putText(r->Engine, u"BMW 801 D-2");
    putText(r->EngineComments, u"or BMW 801 Q (BMW 801 TU)");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1450;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"at 2,400 rpm and 1.32 ATA (at sea level)");
    r->PowerBoost = 1750;
    // This comment contains a condition (usable only under 1,000 m) that exists only as text.
    putText(r->PowerBoostComments, u"Take-off and emergency. At 2,700 rpm and 1.42 ATA. Special emergency power: 2,050 HP at 2,700 rpm and 1.65 ATA (Only usable under 1,000 m)");
    r->WeightEmpty = 3415.0f;
    r->WeightTakeOff = 4296.0f;
    putText(r->WeightTakeOffComments, u"4,270 kg with the 115-liter back tank");
    r->Length = 8.95f;
    r->Wingspan = 10.52f;
    r->WingArea = 18.609f;
    r->SpeedSealevel = 565.0f;
    putText(r->SpeedSealevelComments, u"Max. (496  km/h @ 100%)");
    r->Speed_At_Altitude = 633;
    putText(r->Speed_AltitudeCaption, u"5,300 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (582 km/h @ 100%)");
    // 360 / 14.71 deg/sec ≈ 24.47 sec, matching the stored text.
    putText(r->TurnTime, u"24.47");
    putText(r->TurnTimeComments, u"14.71 deg/sec @ 334 km/h with combat flaps. (25.22 sec @ 370 km/h without)");
    r->Climb_To_Altitude = 7.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 20.42 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,300 m");
    r->MaxDiveSpeed = 860.0f;
    r->Ceiling = 10400;
    r->Range = 500;
    putText(r->Armament, u"2 x 13 mm MG-131 (in the nose) with 400 r.p.g\r\n"
                          "2 x 20 mm MG-151/20 cannon (in the wings) with 200 r.p.g");
    // Eight loadouts with no prefixes, unlike records 74 to 78. The format of each line is free
    // text.
    putText(r->Ordnance, u"4 x SC 50\r\n"
                          "1 x SC 250\r\n"
                          "1 x SC 250 & 4 x SC 50\r\n"
                          "1 x AB 250\r\n"
                          "1 x SC 500\r\n"
                          "1 x SC 500 & 4 x SC 50\r\n"
                          "1 x SD 500\r\n"
                          "1 x AB 500");
    putText(r->Advantages, u"- Good flight characteristics\r\n"
                            "- Simple and easy to control and maintain\r\n"
                            "- Good armament\r\n"
                            "- Multifunctional\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Reliable\r\n"
                            "- Good armor for the crew and power plant");
    putText(r->Disadvantages, u"- Insufficient field of view from the cockpit while taxiing");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(80);

    // Record 81 has the highest altitude caption for speed among the single-engine piston entries
    // here (9,500 m).
    r = newRecord(81);
    putText(r->Name, u"Ta-152 C, Focke Wulf");
    putText(r->TypeDesignation, u"Fighter / Interceptor");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Daimler Benz DB 603 LA");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1675;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Climb and combat power");
    r->PowerBoost = 2100;
    putText(r->PowerBoostComments, u"Takeoff power at 2,700 rpm");
    r->WeightEmpty = 4010.0f;
    r->WeightTakeOff = 5024.0f;
    r->Length = 10.82f;
    r->Wingspan = 11.0f;
    r->WingArea = 19.5f;
    r->SpeedSealevel = 624.0f;
    putText(r->SpeedSealevelComments, u"Max. (554 km/h @ 100%)");
    r->Speed_At_Altitude = 742;
    putText(r->Speed_AltitudeCaption, u"9,500 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (648 km/h @ 100%)");
    // The comment gives speeds but no turn rate, so 28.52 cannot be checked against a deg/sec
    // figure.
    putText(r->TurnTime, u"28.52");
    putText(r->TurnTimeComments, u"At 402 km/h without combat flaps. (28.6 sec @ 352 km/h with)");
    // The 14.1 climb figure is for the "8,000 m" caption, a higher altitude than the climb
    // captions of records 74 to 80.
    r->Climb_To_Altitude = 14.1f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 284 km/h. Best climb rate: 20.14 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"8,000 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 12200;
    r->Range = 1100;
    // Three lines, with the hub gun's total rounds given as "rounds" rather than r.p.g.
    putText(r->Armament, u"1 x 30 mm MK-108 cannon (in propellor hub) with 90 rounds\r\n"
                          "2 x MG-151/20 cannon (in the nose) with 175 r.p.g\r\n"
                          "2 x MG-151/20 cannon (in the wings) with 175 r.p.g");
    putText(r->Ordnance, u"2 x X-4 wire-guided air-to-air missiles\r\n"
                          "2 x SC-250");
    putText(r->Advantages, u"- Excellent performance, surpassing that of contemporary\r\n"
                            "  allied fighters at high altitude");
    putText(r->Disadvantages, u"- Numerous mechanical \"gremlins\" affected servicibilty due\r\n"
                               "   to the aircraft being rushed into production\r\n"
                               "- Stability problems with early production models");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(81);

    // Record 82 has the largest Ceiling in this method (14800) and a climb caption of 9,200 m.
    r = newRecord(82);
    putText(r->Name, u"Ta-152 H-1, Focke Wulf");
    putText(r->TypeDesignation, u"High altitude interceptor");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Jumo 213 E-1");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1870;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated at 3,250 m");
    r->PowerBoost = 2050;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 3920.0f;
    r->WeightTakeOff = 5053.0f;
    // The comment gives the maximum weight, 5,220 kg, 167 kg above the numeric 5,053 kg.
    putText(r->WeightTakeOffComments, u"Maximum 5,220 kg");
    r->Length = 10.8f;
    r->Wingspan = 14.44f;
    r->WingArea = 23.5f;
    r->SpeedSealevel = 594.0f;
    putText(r->SpeedSealevelComments, u"Max. (518 km/h @ 100%)");
    r->Speed_At_Altitude = 747;
    putText(r->Speed_AltitudeCaption, u"8,900 m");
    // The comment names its own altitude (9,800 m), which differs from the caption's 8,900 m. Each
    // figure belongs to its own altitude.
    putText(r->Speed_At_AltitudeComments, u"Max. (664 km/h @ 100% @ 9,800 m)");
    // 360 / 15.96 deg/sec ≈ 22.56 sec, stored as "22.55".
    putText(r->TurnTime, u"22.55");
    putText(r->TurnTimeComments, u"15.96 deg/sec @ 338 km/h with combat flaps. (22.7 sec @ 384 km/h without)");
    r->Climb_To_Altitude = 12.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 24.75 m/s @ 400 m");
    putText(r->Clmb_AltitudeCaption, u"9,200 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 14800;
    r->Range = 1200;
    putText(r->Armament, u"1 x 30 mm MK-108 Cannon (in propellor hub) with 90 rounds\r\n"
                          "2 x 20 mm MG-151/20 Cannon (in the nose) with 175 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Excellent high-altitude handling\r\n"
                            "- Excellent speed for a piston engine fighter\r\n"
                            "- Good climb rate\r\n"
                            "- Powerful armament");
    // Five source pieces, two of them continuation lines, give three items.
    putText(r->Disadvantages, u"- As the aircraft was designed for high altitude, its low-altitude\r\n"
                               "  performance was not good\r\n"
                               "- Numerous mechanical \"gremlins\" affected servicibilty due\r\n"
                               "  to the aircraft being rushed into production\r\n"
                               "- Stability problems with early production models");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(82);

    // Record 83 is the second thrust-rated entry here. It has no comment fields for speeds, and it
    // has the highest MaxDiveSpeed in this method (1000).
    r = newRecord(83);
    putText(r->Name, u"Ta-183, Focke Wulf");
    putText(r->TypeDesignation, u"Jet Fighter");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1945");
    putText(r->Engine, u"1 x He S 011 turbojet");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1300;
    putText(r->PowerCaption, u"Kg Thrust");
    r->WeightEmpty = 2980.0f;
    r->WeightTakeOff = 4886.0f;
    r->Length = 9.2f;
    r->Wingspan = 10.0f;
    r->WingArea = 22.5f;
    r->SpeedSealevel = 846.0f;
    r->Speed_At_Altitude = 902;
    putText(r->Speed_AltitudeCaption, u"7,600 m");
    // 360 / 11.5 deg/sec ≈ 31.30 sec, stored as "31.28".
    putText(r->TurnTime, u"31.28");
    putText(r->TurnTimeComments, u"11.5 deg/sec @ 350 km/h without combat flaps.");
    // 3.9 is the smallest climb figure in this method, paired with the 4,000 m caption.
    r->Climb_To_Altitude = 3.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 504 km/h. Best climb rate: 20.42 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,000 m");
    r->MaxDiveSpeed = 1000.0f;
    r->Ceiling = 14400;
    r->Range = 990;
    // The comment gives a maximum range of 1,740, which is 750 above the 990 stored in Range.
    putText(r->RangeComments, u"At 100% thrust. Max: 1,740 km");
    putText(r->Armament, u"4 x 30 mm MK 108 cannon with 120 r.p.g");
    putText(r->Ordnance, u"24 x R4 M\r\n"
                          "4 x X-4 wire-guided air-to-air missiles");
    putText(r->Advantages, u"- High speed\r\n"
                            "- Easy to produce");
    // Four source pieces form two items. The second item wraps across three lines.
    putText(r->Disadvantages, u"- Low-speed control problems due to wing configuration\r\n"
                               "- Fatal design flaw would have caused flutter and\r\n"
                               "  subsequent structural failure of the tail unit at only 700\r\n"
                               "  km/h (not modelled in-game)");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(83);

    // Record 84 is four-engined, which matches EngineCount 4 and the "4 x" in the Engine text.
    r = newRecord(84);
    putText(r->Name, u"FW-200 C-3/U4, Focke Wulf");
    putText(r->TypeDesignation, u"Long-range maritime patrol and reconnaissance");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1941");
    putText(r->Engine, u"4 x BMW-Bramo Fafnir 323 R-2");
    r->EngineCount = 4;
    r->Flyable = 0;
    r->Power = 940;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At 4,000 m");
    r->PowerBoost = 1000;
    putText(r->PowerBoostComments, u"Take off");
    r->WeightEmpty = 14071.0f;
    r->WeightTakeOff = 25777.0f;
    r->Length = 23.45f;
    r->Wingspan = 32.85f;
    r->WingArea = 116.0f;
    r->SpeedSealevel = 405.0f;
    // The double space before "km/h" is kept verbatim, as in records 80 and 85.
    putText(r->SpeedSealevelComments, u"Max. (378  km/h @ 100%)");
    r->Speed_At_Altitude = 512;
    putText(r->Speed_AltitudeCaption, u"7,400 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (474  km/h @ 100%)");
    // 360 / 12.47 deg/sec ≈ 28.87 sec, matching the stored text.
    putText(r->TurnTime, u"28.87");
    putText(r->TurnTimeComments, u"12.47 deg/sec @ 316 km/h without combat flaps.");
    r->Climb_To_Altitude = 16.8f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 10.53 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"7,100 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 5800;
    r->Range = 4400;
    putText(r->Armament, u"5 x 15 mm MG-15 machine guns\r\n"
                          "1 x 13 mm MG-FF machine gun");
    // 21 loadouts, one per line. Counts and bomb labels are plain text.
    putText(r->Ordnance, u"12 x SC 50\r\n"
                          "12 x SC 50 & 2 x SC 250\r\n"
                          "12 x SC 50 & 4 x SC 250\r\n"
                          "12 x SC 50 & 4 x SC 500\r\n"
                          "12 x SC 50 & 2 x SC 1000\r\n"
                          "12 x SC 50 & 4 x SC 1000\r\n"
                          "2 x SC 250\r\n"
                          "4 x SC 250\r\n"
                          "6 x SC 250\r\n"
                          "2 x SC 500\r\n"
                          "4 x SC 500\r\n"
                          "6 x SC 500\r\n"
                          "2 x SD 500\r\n"
                          "4 x SD 500\r\n"
                          "6 x SD 500\r\n"
                          "2 x SC 1000\r\n"
                          "4 x SC 1000\r\n"
                          "2 x SC 1800\r\n"
                          "2 x AB 1000\r\n"
                          "4 x AB 1000\r\n"
                          "2 x PC 1600");
    putText(r->Advantages, u"- Long range\r\n"
                            "- Reasonable bombload\r\n"
                            "- Versatile ordnance loadout");
    putText(r->Disadvantages, u"- Low top speed\r\n"
                               "- Insufficient durability");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(84);

    // Record 85 has the largest Range in this method (6000). It is also one of four blocks, with
    // 88, 91 and 92, that set Propellor to "1".
    r = newRecord(85);
    putText(r->Name, u"G4M1-11 \"Betty\", Mitsubishi");
    putText(r->TypeDesignation, u"Torpedo and Level Bomber");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1941");
    putText(r->Engine, u"2 x MK4A Kasei 11 Radials");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1530;
    putText(r->PowerCaption, u"HP");
    // A second power figure at altitude (1,410 hp at 2,000 m) is kept only in this text.
    putText(r->PowerComments, u"1,410 hp at 2,000 m");
    r->WeightEmpty = 6741.0f;
    r->WeightTakeOff = 10540.0f;
    // The comment's maximum, 12,860 kg, is 2,320 kg above the numeric take-off weight.
    putText(r->WeightTakeOffComments, u"Max: 12,860 kg");
    r->Length = 19.98f;
    r->Wingspan = 24.88f;
    r->WingArea = 78.12f;
    r->SpeedSealevel = 382.0f;
    putText(r->SpeedSealevelComments, u"Max. (375  km/h @ 100%)");
    r->Speed_At_Altitude = 432;
    putText(r->Speed_AltitudeCaption, u"4,500 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (423 km/h @ 100%)");
    // 360 / 15.8 deg/sec ≈ 22.78 sec, stored as "22.79".
    putText(r->TurnTime, u"22.79");
    putText(r->TurnTimeComments, u"15.8 deg/sec @ 262 km/h without combat flaps.");
    r->Climb_To_Altitude = 7.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h.  Best climb rate: 11.07 m/s @ 1,400 m");
    putText(r->Clmb_AltitudeCaption, u"4,300 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 8950;
    r->Range = 6000;
    putText(r->Armament, u"2 x 7.7 mm Type 92 MG with 500 r.p.g\r\n"
                          "4 x 20 mm Ho-5 Cannon with 500 r.p.g");
    // 13 loadouts. The last one is a torpedo rather than bombs, and it is stored as an ordinary
    // line.
    putText(r->Ordnance, u"50 x 15 kg bombs\r\n"
                          "16 x 50 kg bombs\r\n"
                          "16 x 50 kg (INC) bombs\r\n"
                          "12 x 60 kg bombs\r\n"
                          "8 x 100 kg bombs\r\n"
                          "1 x 250 kg bomb\r\n"
                          "2 x 250 kg bombs\r\n"
                          "3 x 250 kg bombs\r\n"
                          "1 x 500 kg bomb\r\n"
                          "1 x 500 kg bomb and 2 x 250 kg bombs\r\n"
                          "1 x 600 kg bomb\r\n"
                          "1 x 800 kg bomb\r\n"
                          "1 x Type 91 Torpedo");
    putText(r->Advantages, u"- Very long range");
    putText(r->Disadvantages, u"- Unprotected fuel tanks extremely combustible");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(85);

    // Record 86 leaves TurnTime and all the speed comment fields except SpeedSealevelComments
    // unassigned.
    r = newRecord(86);
    putText(r->Name, u"G4M2-E \"Betty\", Mitsubishi");
    putText(r->TypeDesignation, u"Guided Missile Bomber");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1945");
    putText(r->Engine, u"2 x MK4P Kasei 25 Radials");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1825;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"1,680 hp at 2,100 m");
    r->WeightEmpty = 8160.0f;
    r->WeightTakeOff = 12000.0f;
    putText(r->WeightTakeOffComments, u"Max. 15,390 kg");
    r->Length = 19.97f;
    r->Wingspan = 24.89f;
    r->WingArea = 78.12f;
    r->SpeedSealevel = 322.0f;
    // Here the comment says SpeedSealevel is a cruising speed at 4,000 m. What that numeric field
    // means depends on its comment in each block.
    putText(r->SpeedSealevelComments, u"Cruising speed at 4,000 m");
    r->Speed_At_Altitude = 437;
    putText(r->Speed_AltitudeCaption, u"4,600 m");
    r->Climb_To_Altitude = 13.0f;
    putText(r->Clmb_AltitudeCaption, u"5,000 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 8950;
    r->Range = 3270;
    putText(r->Armament, u"2 x Type 92 7.7 mm Machine Guns in the nose\r\n"
                          "4 x Type 99 20 mm Cannon in dorsal, side and tail turrets");
    // A single loadout with escaped quotes around the name, so the stored text contains them.
    putText(r->Ordnance, u"1 x Ohka MXY-7 \"Cherry Blossom\" piloted missile");
    putText(r->Advantages, u"- Long range\r\n"
                            "- Strong defensive armament");
    putText(r->Disadvantages, u"- Unprotected fuel tanks extremely combustible\r\n"
                               "- Highly vulnerable to enemy fighters during attack rum");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(86);

    // Record 87 has no engine and sets the fewest fields in this method. It has no Advantages,
    // Disadvantages, Ceiling, Range or climb fields.
    r = newRecord(87);
    putText(r->Name, u"G-11");
    putText(r->TypeDesignation, u"Glider");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1939");
    putText(r->Engine, u"None");
    r->EngineCount = 0;
    r->Flyable = 0;
    // Power is never assigned in this block, but the caption is still written. Power keeps
    // whatever newRecord gave it.
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 1200.0f;
    r->WeightTakeOff = 1891.0f;
    r->Length = 9.8f;
    r->Wingspan = 18.0f;
    r->WingArea = 30.0f;
    r->SpeedSealevel = 146.0f;
    putText(r->SpeedSealevelComments, u"Gliding speed");
    // No Speed_AltitudeCaption is set, so the only context for 370 is the comment calling it a
    // maximum tow speed.
    r->Speed_At_Altitude = 370;
    putText(r->Speed_At_AltitudeComments, u"Max. tow speed");
    putText(r->TurnTime, u"6.58");
    r->MaxDiveSpeed = 459.0f;
    putText(r->Armament, u"None");
    // Ordnance here holds a load description rather than weapons; the field takes any text.
    putText(r->Ordnance, u"12 soldiers with full ammunition");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(87);

    // Record 88 is a biplane entry. Like record 71, it uses WingspanComments and WingAreaComments
    // to say which wings the figures cover.
    r = newRecord(88);
    putText(r->Name, u"Gladiator Mk.I (J8-A), Gloster");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Great Britain");
    putText(r->CountryComments, u"Served in Finland with the Swedes");
    putText(r->Year, u"1937");
    putText(r->Engine, u"1 x Bristol Mercury IX");
    putText(r->EngineComments, u"With two-blade wooden propellor");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 840;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Take-off");
    r->WeightEmpty = 2083.0f;
    r->WeightTakeOff = 2016.0f;
    putText(r->WeightTakeOffComments, u"Typical. (Max: 2,155 kg)");
    r->Length = 8.38f;
    r->Wingspan = 9.85f;
    // The span is the upper wing only, while the area on the next lines covers both wings.
    putText(r->WingspanComments, u"Upper wing");
    r->WingArea = 30.01f;
    putText(r->WingAreaComments, u"Upper & lower wings");
    r->SpeedSealevel = 346.0f;
    putText(r->SpeedSealevelComments, u"Max. (318 km/h @ 100%)");
    r->Speed_At_Altitude = 407;
    putText(r->Speed_AltitudeCaption, u"4,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (374 km/h @ 100%)");
    putText(r->TurnTime, u"10.6");
    putText(r->TurnTimeComments, u"33.75 deg/sec @ 226 km/h without combat flaps. (11.08 sec @ 208 km/h with)");
    r->Climb_To_Altitude = 5.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 158 km/h.  Best climb rate: 17.82 m/s @ 4,200 m");
    putText(r->Clmb_AltitudeCaption, u"4,200 m");
    r->MaxDiveSpeed = 580.0f;
    r->Ceiling = 10060;
    r->Range = 708;
    // Two lines that differ only in gun position and round count.
    putText(r->Armament, u"2 x 0.303 cal Browning MG (in the nose) with 600 r.p.g\r\n"
                          "2 x 0.303 cal Browning MG (under the wings) with 400 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Good maneuverability\r\n"
                            "- Good armament for the time\r\n"
                            "- Enclosed cockpit, which was unusual for the time");
    putText(r->Disadvantages, u"- Obsolete biplane design\r\n"
                               "- Low top speed");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(88);

    // Record 89 shares dimensions, armament and list texts with record 88, but sets Flyable 0 and
    // Propellor "0".
    r = newRecord(89);
    putText(r->Name, u"Gladiator MK.II, Gloster");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Great Britain");
    putText(r->CountryComments, u"Served in Finland with the Swedes");
    putText(r->Year, u"1937");
    putText(r->Engine, u"1x Bristol Mercury VIII A");
    putText(r->EngineComments, u"Wiith three-blade Fairy Reed metal propellor");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 830;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 1987.0f;
    r->WeightTakeOff = 2206.0f;
    r->Length = 8.38f;
    r->Wingspan = 9.85f;
    putText(r->WingspanComments, u"Upper Wing");
    r->WingArea = 30.01f;
    putText(r->WingAreaComments, u"Upper & lower wings");
    r->SpeedSealevel = 348.0f;
    putText(r->SpeedSealevelComments, u"Max. (320 km/h @ 100%)");
    r->Speed_At_Altitude = 409;
    putText(r->Speed_AltitudeCaption, u"4,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (377 km/h @ 100%)");
    // 360 / 34.54 deg/sec ≈ 10.42 sec, matching the stored text.
    putText(r->TurnTime, u"10.42");
    putText(r->TurnTimeComments, u"34.54 deg/sec @ 226 km/h without combat flaps. (10.9 sec @ 208 km/h with)");
    r->Climb_To_Altitude = 5.1f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 158 km/h. Best climb rate: 18.19 m/s @ 4,200 m");
    putText(r->Clmb_AltitudeCaption, u"4,200 m");
    r->MaxDiveSpeed = 580.0f;
    r->Ceiling = 10210;
    r->Range = 689;
    putText(r->Armament, u"2 x 0.303 cal Browning MG (in the nose) with 600 r.p.g\r\n"
                          "2 x 0.303 cal Browning MG (under the wings) with 400 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Good maneuverability\r\n"
                            "- Good armament for the time\r\n"
                            "- Enclosed cockpit, which was unusual for the time");
    putText(r->Disadvantages, u"- Obsolete biplane design\r\n"
                               "- Low top speed");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(89);

    // Record 90 is four-engined, and its EngineCount of 4 matches the Engine text.
    r = newRecord(90);
    putText(r->Name, u"H8K1 \"Emily\", Kawanishi");
    putText(r->TypeDesignation, u"Maritime Reconnaisance Flying Boat");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1942");
    putText(r->Engine, u"4 x MK4Q Kasei 22 Radials");
    r->EngineCount = 4;
    r->Flyable = 0;
    r->Power = 1850;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Take-off");
    r->WeightEmpty = 15502.0f;
    r->WeightTakeOff = 25672.0f;
    // The comment's maximum, 31,000 kg, is 5,328 kg above the typical 25,672 kg that is stored.
    putText(r->WeightTakeOffComments, u"Typical. (Maximum: 31,000 kg)");
    r->Length = 28.1f;
    r->Wingspan = 28.0f;
    r->WingArea = 160.0f;
    r->SpeedSealevel = 386.0f;
    putText(r->SpeedSealevelComments, u"Max. (360 km/h @ 100%)");
    r->Speed_At_Altitude = 487;
    putText(r->Speed_AltitudeCaption, u"7,400 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (452 km/h @ 100%)");
    // 360 / 14 deg/sec ≈ 25.71 sec, stored as "25.69".
    putText(r->TurnTime, u"25.69");
    putText(r->TurnTimeComments, u"14 deg/sec @ 302 km/h without combat flaps.");
    r->Climb_To_Altitude = 16.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 10.5 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"7,100 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 8850;
    r->Range = 4000;
    putText(r->Armament, u"2 x 20 mm Type 99 Model 1 Cannon\r\n"
                          "3 x 7.7 mm Type 92 Machine Guns");
    // Three loadouts; torpedoes appear as an ordinary line.
    putText(r->Ordnance, u"16 x 60 kg bombs\r\n"
                          "8 x 250 kg bombs\r\n"
                          "2 x 800 kg Torpedoes");
    putText(r->Advantages, u"- Fast\r\n"
                            "- Well armed\r\n"
                            "- Good armour protection\r\n"
                            "- Good range\r\n"
                            "- Versatile\r\n"
                            "- Carries a useful ordnance load");
    putText(r->Disadvantages, u"- Mediocre handling\r\n"
                               "- Unprotected wing tanks");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(90);

    // Record 91 sets neither PowerComments nor PowerBoost, so both stay as newRecord left them.
    r = newRecord(91);
    putText(r->Name, u"He-111 H-2, Heinkel");
    putText(r->TypeDesignation, u"Medium Bomber");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1941");
    putText(r->Engine, u"2 x Junkers Jumo 211 A-3");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1100;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 8680.0f;
    r->WeightTakeOff = 12364.0f;
    r->Length = 16.4f;
    r->Wingspan = 22.6f;
    r->WingArea = 87.5f;
    r->SpeedSealevel = 358.0f;
    putText(r->SpeedSealevelComments, u"Max. (345 km/h @ 100%)");
    r->Speed_At_Altitude = 406;
    putText(r->Speed_AltitudeCaption, u"6,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (390 km/h @ 100%)");
    // 360 / 14.22 deg/sec ≈ 25.32 sec, stored as "25.31". Here the stored time is the with-flaps
    // one.
    putText(r->TurnTime, u"25.31");
    putText(r->TurnTimeComments, u"14.22 deg/sec @ 258 km/h with combat flaps. (27.78 sec @ 284 km/h without)");
    r->Climb_To_Altitude = 14.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 9.38  m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,800 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 8000;
    r->Range = 2000;
    putText(r->Armament, u"5 x 7.92 mm MG-15");
    // Five loadouts, using "&" to join parts within a line.
    putText(r->Ordnance, u"20 x SC 70\r\n"
                          "30 x SC 50\r\n"
                          "2 x SC 250 & 8 x SC 50\r\n"
                          "2 x SC 250 & 8 x SC 70\r\n"
                          "4 x SC 250");
    putText(r->Advantages, u"- Good flight characteristics\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Multifunctional\r\n"
                            "- Good range");
    putText(r->Disadvantages, u"- Low speed\r\n"
                               "- Low service ceiling");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(91);

    // Record 92 keeps record 91's dimensions and list texts. It raises Power to 1350 and adds a
    // tail gun to the armament.
    r = newRecord(92);
    putText(r->Name, u"He-111 H-6, Heinkel");
    putText(r->TypeDesignation, u"Medium Bomber / Torpedo bomber");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1941");
    putText(r->Engine, u"2 x Junkers Jumo 211 F-1");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1350;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 8700.0f;
    r->WeightTakeOff = 13074.0f;
    r->Length = 16.4f;
    r->Wingspan = 22.6f;
    r->WingArea = 87.5f;
    r->SpeedSealevel = 372.0f;
    putText(r->SpeedSealevelComments, u"Max. (359 km/h @ 100%)");
    r->Speed_At_Altitude = 420;
    putText(r->Speed_AltitudeCaption, u"6,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (404 km/h @ 100%)");
    // 360 / 13.78 deg/sec ≈ 26.12 sec, stored as "26.1". The bracketed without-flaps figures in
    // the comment carry no units.
    putText(r->TurnTime, u"26.1");
    putText(r->TurnTimeComments, u"13.78 deg/sec @ 266 km/h with combat flaps. (28.61 @ 294 without)");
    r->Climb_To_Altitude = 14.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 9.5  m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,800 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 8700;
    r->Range = 2500;
    putText(r->RangeComments, u"Approximate");
    putText(r->Armament, u"5 x 7.92 mm MG-15\r\n"
                          "1 x 20 mm MG/FF Cannon (tail stinger)");
    // Seven loadouts. The torpedo line is the last one and has no trailing separator.
    putText(r->Ordnance, u"4 x SD 250\r\n"
                          "4 x SC 500\r\n"
                          "4 x AB 500\r\n"
                          "2 x SC 1000\r\n"
                          "2 x PC 1600\r\n"
                          "2 x SC 2000\r\n"
                          "2 x LT F5b Torpedoes");
    putText(r->Advantages, u"- Good flight characteristics\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Multifunctional\r\n"
                            "- Good range");
    putText(r->Disadvantages, u"- Low speed\r\n"
                               "- Low service ceiling");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(92);

    // Once this range is filled, the next range's loader runs. Records are therefore built in one
    // chain of calls, and any record 93 onward appears only after this whole method has run.
    LoadAircraftData93To126();
}
