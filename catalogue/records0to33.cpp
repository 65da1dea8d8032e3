// Catalogue records 0 to 33; generated from the catalogue listing, edit with care.
#include "app/frmmain.h"

// Fills catalogue slots 0 to 33 in ascending order, one block per slot, with no loops or branches.
// Each block follows the same steps: get a record pointer from newRecord(n), write numeric fields
// by direct assignment and text fields through putText, then call addNameToLists(n) with the same
// index. Every value is a literal in the source, so changing an aircraft means editing its block
// here. Each index from 0 to 33 is used exactly once.
void frmMain::CreateRecords0To33()
{
    // One pointer serves every record. After each newRecord call it points at the new slot. A
    // statement moved below the next newRecord line therefore writes into the following aircraft,
    // not the one it was meant for.
    clsAircraftData *r;

    // Slot 0. Text fields go through putText with u"" (char16_t) literals, while numbers are
    // assigned straight to members. This record also sets CountryComments, which only some records
    // fill. It leaves PowerComments and PowerBoost unset, so those keep whatever newRecord(0) put
    // there.
    r = newRecord(0);
    // Names follow the pattern "model, maker". Embedded double quotes, as in the next record, must
    // be escaped as \" inside the literal.
    putText(r->Name, u"A-20 C, Douglas");
    putText(r->TypeDesignation, u"Ground Attack");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Also served with British Commonwealth, Russian, French and Dutch forces.");
    putText(r->Year, u"1941");
    // The "2 x" count in this text and EngineCount on the next line are separate literals. Editing
    // one does not update the other.
    putText(r->Engine, u"2 x Wright R-2600-A5B Radials");
    r->EngineCount = 2;
    // Flyable is a plain number (0 or 1), unlike the seven equipment entries at the end of the
    // block, which are stored as the text "0" or "1".
    r->Flyable = 1;
    // Power holds only the number. Its unit comes from PowerCaption, which is "HP" here but "Kg
    // Thrust" in record 14. Read the two fields together before comparing Power values across
    // records.
    r->Power = 1600;
    putText(r->PowerCaption, u"HP");
    // Weights, dimensions and sea-level speed are float literals with an f suffix.
    // Speed_At_Altitude, Ceiling and Range further down take integer literals.
    r->WeightEmpty = 7050.0f;
    r->WeightTakeOff = 9507.0f;
    putText(r->WeightTakeOffComments, u"Maximum");
    r->Length = 14.42f;
    r->Wingspan = 18.63f;
    r->WingArea = 43.2f;
    // The numeric field keeps the higher figure (483). The comment text gives the figure at 100%
    // (466), which is 17 below it. Most records with a SpeedSealevel comment follow this pattern.
    r->SpeedSealevel = 483.0f;
    putText(r->SpeedSealevelComments, u"Max. (466 km/h @ 100%)");
    // The altitude this speed applies to lives only in the caption text "3,700 m", not in a
    // number. Comparing altitudes between records would mean parsing that text.
    r->Speed_At_Altitude = 546;
    putText(r->Speed_AltitudeCaption, u"3,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (526 km/h @ 100%)");
    // TurnTime is text, not a number, unlike the other performance fields. Its value matches a
    // full 360-degree turn at the rate given in the comment: 360 / 13.28 ≈ 27.1 seconds.
    putText(r->TurnTime, u"27.1");
    putText(r->TurnTimeComments, u"13.28 deg./sec At 330 km/h with combat flaps. (27.73 sec @ 356 km/h without)");
    // Climb_To_Altitude goes with Clmb_AltitudeCaption two lines below, which names the target
    // altitude (3,300 m here). The figure means nothing without that caption.
    r->Climb_To_Altitude = 3.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h.");
    putText(r->Clmb_AltitudeCaption, u"3,300 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 8800;
    r->Range = 1200;
    // A u-prefixed literal followed by unprefixed literals is joined into one char16_t string by
    // the C++ concatenation rule. Each line except the last ends in \r\n, so the text has one line
    // per list entry and no trailing break.
    putText(r->Armament, u"6 x .50 cal Browning MG (forward-firing)\r\n"
                          "3 x .50 cal Browning MG (defensive positions)");
    // Ordnance lists the stores as lines of text. The "or" at the end of a line marks the next
    // line as an alternative.
    putText(r->Ordnance, u"907 kg max internal, consisting of:\r\n"
                          "4 x 227 kg bombs or\r\n"
                          "8 x 113 kg bombs");
    // Advantages and Disadvantages use one "- " item per line, separated by \r\n.
    putText(r->Advantages, u"- Reasonably good handling\r\n"
                            "- Good firepower\r\n"
                            "- Reasonably good performance\r\n"
                            "- Good range");
    putText(r->Disadvantages, u"- Poor defensive armament coverage\r\n"
                               "- Required a long runway");
    // The seven equipment entries are written as the text "1" or "0", always in the same order:
    // FireExtinguisher, Gunsight, Propellor, Canopy, EjectorSeat, RearMirror, AmmoCounter. Records
    // 0, 1 and 23 set both FireExtinguisher and Propellor to "1".
    putText(r->FireExtinguisher, u"1");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Called only after every field of the record has been written, with the same index given to
    // newRecord. Moving the call above the field writes would run it before Name and the other
    // fields are filled.
    addNameToLists(0);

    // Slot 1 reuses record 0's figures for sea-level speed, speed at altitude, turn time and their
    // comments. Because each record holds its own copy of the literals, a correction made to one
    // of these two aircraft does not carry over to the other.
    r = newRecord(1);
    putText(r->Name, u"A-20 G \"Havok\", Douglas");
    putText(r->TypeDesignation, u"Ground Attack");
    putText(r->Country, u"United States");
    putText(r->Year, u"1943");
    putText(r->Engine, u"2 x Wright R-2600-23 Radials");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1600;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 7700.0f;
    r->WeightTakeOff = 9414.0f;
    // "Gross" here, where record 0 has "Maximum". The comment text, not the field, says which kind
    // of weight WeightTakeOff holds.
    putText(r->WeightTakeOffComments, u"Gross");
    r->Length = 14.63f;
    r->Wingspan = 18.69f;
    r->WingArea = 43.2f;
    r->SpeedSealevel = 483.0f;
    putText(r->SpeedSealevelComments, u"Max. (466 km/h @ 100%)");
    r->Speed_At_Altitude = 546;
    putText(r->Speed_AltitudeCaption, u"3,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (526 km/h @ 100%)");
    putText(r->TurnTime, u"27.1");
    putText(r->TurnTimeComments, u"13.28 deg./sec At 330 km/h with combat flaps. (27.73 sec @ 356 km/h without)");
    r->Climb_To_Altitude = 3.7f;
    // From this record on, climb comments often add the best climb rate and the altitude where it
    // occurs, along with the best climb speed.
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 16.71 m/s at 1,300 m");
    putText(r->Clmb_AltitudeCaption, u"3,200 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 7864;
    r->Range = 1650;
    putText(r->Armament, u"6 x 0.50 cal Browning M2 Machine Guns (in the nose)\r\n"
                          "3 x 0.50 cal Browning M2 Machine Guns (defensive positions) ");
    // Fifteen alternative loadouts, one per line. An "&" joins stores carried together within a
    // single line. Each line except the last ends in \r\n.
    putText(r->Ordnance, u"40 x Parafrag Bombs\r\n"
                          "2 x 100 lb. bombs\r\n"
                          "2 x 100 lb. bombs & 8 x 100 lb. bombs\r\n"
                          "2 x 100 lb. bombs & 8 x 100 lb. bombs & 2 x 100 lb. bombs\r\n"
                          "2 x 300 lb. bombs & 4 x 300 lb. bombs\r\n"
                          "2 x 300 lb. bombs & 4 x 300 lb. bombs & 2 x 100 lb. bombs\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "2 x 500 lb. bombs & 8 x 100 lb. bombs\r\n"
                          "2 x 500 lb. bombs & 4 x 300 lb. bombs\r\n"
                          "2 x 500 lb. bombs & 2 x 500 lb. bombs\r\n"
                          "1 x 1000 lb. bomb\r\n"
                          "1 x 1000 lb. bomb & 8 x 100 lb. bombs\r\n"
                          "1 x 1000 lb. bomb & 4 x 300 lb. bombs\r\n"
                          "1 x 1000 lb. bomb & 2 x 500 lb. bombs\r\n"
                          "1 x Mk.13 Torpedo");
    putText(r->Advantages, u"- Packs a powerful punch\r\n"
                            "- Good armour protection\r\n"
                            "- Good range");
    putText(r->Disadvantages, u"- Heavy; not very maneuverable\r\n"
                               "- Needs a long runway");
    putText(r->FireExtinguisher, u"1");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(1);

    // Slot 2 is the first record here with Flyable set to 0. It also sets PowerBoost, with the
    // altitude of that rating in PowerBoostComments, and leaves WeightTakeOffComments unset.
    r = newRecord(2);
    putText(r->Name, u"A5M4 \"Claude\", Mitsubishi");
    putText(r->TypeDesignation, u"Carrier Borne Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1938");
    putText(r->Engine, u"Kotobuki 41 9-Cylinder Radial");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 710;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 785;
    putText(r->PowerBoostComments, u"At 3,000 m");
    r->WeightEmpty = 1216.0f;
    r->WeightTakeOff = 1668.0f;
    r->Length = 7.56f;
    r->Wingspan = 11.0f;
    r->WingArea = 17.8f;
    r->SpeedSealevel = 407.0f;
    putText(r->SpeedSealevelComments, u"Max. (392 km/h @ 100%)");
    r->Speed_At_Altitude = 433;
    putText(r->Speed_AltitudeCaption, u"2,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (417 km/h @ 100%)");
    // 360 / 24.11 ≈ 14.93 seconds, so the text matches the turn rate given in the comment on the
    // next line.
    putText(r->TurnTime, u"14.93");
    putText(r->TurnTimeComments, u"24.11 deg/sec @ 226 km/h with combat flaps. (14.92 sec @ 248 km/h without)");
    r->Climb_To_Altitude = 3.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 194 km/h. Best climb rate: 17.95 m/s at 0 m");
    putText(r->Clmb_AltitudeCaption, u"2,700 m");
    r->MaxDiveSpeed = 630.0f;
    r->Ceiling = 9800;
    r->Range = 1200;
    // A single-line string, so it contains no \r\n.
    putText(r->Armament, u"2 x 7.7 mm Type 89 MG (in the nose) with 500 r.p.g");
    putText(r->Ordnance, u"1 x 160 l. droptank\r\n"
                          "2 x 30 kg bombs (Not available in-game)");
    // A wrapped item continues on a line that starts with two spaces instead of "- ". This keeps
    // it under its own item when the text is shown line by line.
    putText(r->Advantages, u"- Superior to every enemy aircraft encountered during the\r\n"
                            "  Sino-Japanese War");
    putText(r->Disadvantages, u"- Obsolete design by the beginning of hostilities against the\r\n"
                               "  Western Allies, and they were quickly replaced by the A6M.");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(2);

    // Slot 3 sets PowerComments to "Takeoff" and attaches the boost figure to 5,000 m. The maximum
    // weight of 2,796 kg appears only in the comment text; WeightTakeOff holds 2,378.
    r = newRecord(3);
    putText(r->Name, u"A6M2-A Zero Model 11, Mitsubishi");
    putText(r->TypeDesignation, u"Carrier Borne and Land-Based Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1940");
    putText(r->Engine, u"NK1C Sakae-12 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 940;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Takeoff");
    r->PowerBoost = 950;
    putText(r->PowerBoostComments, u"Indicated at 5,000 m");
    r->WeightEmpty = 1754.0f;
    r->WeightTakeOff = 2378.0f;
    putText(r->WeightTakeOffComments, u"Maximum: 2,796 kg");
    r->Length = 9.05f;
    r->Wingspan = 12.0f;
    r->WingArea = 22.44f;
    r->SpeedSealevel = 428.0f;
    putText(r->SpeedSealevelComments, u"Max. (406 km/h @ 100%)");
    r->Speed_At_Altitude = 527;
    putText(r->Speed_AltitudeCaption, u"4,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (500 km/h @ 100%)");
    // 360 / 22.39 ≈ 16.08 seconds, matching the rate in the comment on the next line.
    putText(r->TurnTime, u"16.08");
    putText(r->TurnTimeComments, u"22.39 deg/sec @ 244 km/h with combat flaps. (16.3 sec @ 266 km/h without)");
    r->Climb_To_Altitude = 4.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 19.86 m/s @ 4,100 m");
    putText(r->Clmb_AltitudeCaption, u"4,100 m");
    r->MaxDiveSpeed = 630.0f;
    r->Ceiling = 10000;
    r->Range = 3050;
    putText(r->Armament, u"2 x 7.7 mm Type 97 MG (in the nose) with 1000 r.p.g\r\n"
                          "2 x 20 mm Type 99 Mk.1 Cannon (in the wings) with 60 r.p.g");
    putText(r->Ordnance, u"1 x 330 l. droptank\r\n"
                          "2 x 60 kg bombs\r\n"
                          "1 x 250 kg bomb");
    putText(r->Advantages, u"- Speed, maneuverability and range undreamed of by other      contemporary carrier-borne fighters\r\n"
                            "- Good pilot visibility");
    putText(r->Disadvantages, u"- Weak armament\r\n"
                               "- No self-sealing fuel tanks\r\n"
                               "- Non-folding wings could be damaged on carrier elevators\r\n"
                               "- No arrestor hook");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    // Canopy is "1" for the A6M series records (3 to 12) and "0" for the other records in this
    // range.
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(3);

    // Slot 4 keeps record 3's engine and dimensions but differs in take-off weight, speeds (1 km/h
    // lower), turn, climb, ceiling and range. It has two disadvantage items instead of four.
    r = newRecord(4);
    putText(r->Name, u"A6M2-B Zero Model 21, Mitsubishi");
    putText(r->TypeDesignation, u"Carrier Borne Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1941");
    putText(r->Engine, u"NK1C Sakae-12 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 940;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 950;
    putText(r->PowerBoostComments, u"Takeoff");
    r->WeightEmpty = 1754.0f;
    r->WeightTakeOff = 2458.0f;
    r->Length = 9.05f;
    r->Wingspan = 12.0f;
    r->WingArea = 22.44f;
    r->SpeedSealevel = 427.0f;
    putText(r->SpeedSealevelComments, u"Max. (405 km/h @ 100%)");
    r->Speed_At_Altitude = 526;
    putText(r->Speed_AltitudeCaption, u"4,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (499 km/h @ 100%)");
    // 360 / 21.32 ≈ 16.885, which the text rounds to 16.88 seconds.
    putText(r->TurnTime, u"16.88");
    putText(r->TurnTimeComments, u"21.32 deg/sec @ 244 km/h with combat flaps. (16.92 sec @ 266 km/h without)");
    r->Climb_To_Altitude = 4.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 19.05 m/s @ 4,100 m");
    putText(r->Clmb_AltitudeCaption, u"4,100 m");
    r->MaxDiveSpeed = 630.0f;
    r->Ceiling = 10300;
    r->Range = 3350;
    putText(r->Armament, u"2 x 7.7 mm Type 97 MG (in the nose) with 1000 r.p.g\r\n"
                          "2 x 20 mm Type 99 Mk.1 Cannon (in the wings) with 60 r.p.g");
    putText(r->Ordnance, u"1 x 330 l. droptank\r\n"
                          "2 x 60 kg bombs\r\n"
                          "1 x 250 kg bomb");
    putText(r->Advantages, u"- Speed, maneuverability and range undreamed of by other      contemporary carrier-borne fighters\r\n"
                            "- Good pilot visibility");
    putText(r->Disadvantages, u"- Weak armament\r\n"
                               "- No self-sealing fuel tanks");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(4);

    // Slot 5 is the floatplane variant. Its sea-level field (355) again sits above the 100% figure
    // in the comment (336).
    r = newRecord(5);
    putText(r->Name, u"A6M2-N \"Rufe\", Nakajima");
    putText(r->TypeDesignation, u"Floatplane Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1942");
    putText(r->Engine, u"NK1C Sakae-12 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 940;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 950;
    putText(r->PowerBoostComments, u"Takeoff");
    r->WeightEmpty = 1912.0f;
    r->WeightTakeOff = 2688.0f;
    // The comment gives the maximum weight as a bare "2880" with no unit, unlike the other
    // records, which write "kg".
    putText(r->WeightTakeOffComments, u"Max: 2880");
    r->Length = 10.1f;
    r->Wingspan = 12.0f;
    r->WingArea = 22.4f;
    r->SpeedSealevel = 355.0f;
    putText(r->SpeedSealevelComments, u"Max. (336 km/h @ 100%)");
    r->Speed_At_Altitude = 433;
    putText(r->Speed_AltitudeCaption, u"4,400 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (410 km/h @ 100%)");
    // 360 / 18.56 ≈ 19.40 seconds, stored as the text "19.4".
    putText(r->TurnTime, u"19.4");
    putText(r->TurnTimeComments, u"18.56 deg/sec @ 230 km/h with combat flaps. (20.04 sec @ 254 km/h without)");
    r->Climb_To_Altitude = 5.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 190 km/h. Best climb rate: 14.75 m/s @ 3,300 m");
    putText(r->Clmb_AltitudeCaption, u"4,100 m");
    r->MaxDiveSpeed = 630.0f;
    r->Ceiling = 10000;
    r->Range = 1780;
    putText(r->Armament, u"2 x 7.7 mm Type 87 MG (in the nose) with 1000 r.p.g\r\n"
                          "2 x 20 mm Type 99 Mk.1 Cannon (in the wings) with 60 r.p.g");
    // This loadout is a single line, so no \r\n separators are needed.
    putText(r->Ordnance, u"2 x 60 kg bombs");
    putText(r->Advantages, u"- Good speed, maneuverability and range for the time\r\n"
                            "- Good pilot visibility");
    putText(r->Disadvantages, u"- Weak armament\r\n"
                               "- No self-sealing fuel tanks");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(5);

    // Slot 6 has no PowerBoost. Its indicated power at altitude is kept only as text in
    // PowerComments.
    r = newRecord(6);
    putText(r->Name, u"A6M3 Zero Model 32, Mitsubishi");
    putText(r->TypeDesignation, u"Land-Based Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1942");
    putText(r->Engine, u"NK1F Sakae 21 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1130;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated: 1,100 HP at 3,500 m");
    r->WeightEmpty = 1807.0f;
    r->WeightTakeOff = 2603.0f;
    r->Length = 9.06f;
    r->Wingspan = 11.0f;
    r->WingArea = 21.54f;
    r->SpeedSealevel = 462.0f;
    putText(r->SpeedSealevelComments, u"Max. (438 km/h @ 100%)");
    r->Speed_At_Altitude = 554;
    putText(r->Speed_AltitudeCaption, u"6,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (531 km/h @ 100%)");
    // 360 / 21.19 ≈ 16.99 seconds, matching the rate in the comment.
    putText(r->TurnTime, u"16.99");
    putText(r->TurnTimeComments, u"21.19 deg/sec @ 262 km/h with combat flaps. (17.58 sec @ 284 km/h without)");
    r->Climb_To_Altitude = 5.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 20.67 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,500 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 11050;
    r->Range = 2380;
    putText(r->Armament, u"2 x 7.7 mm Type 87 MG (in the nose) with 1000 r.p.g\r\n"
                          "2 x 20 mm Type 99 Mk.1 Cannon (in the wings) with 100 r.p.g");
    putText(r->Ordnance, u"1 x 330 l. droptank\r\n"
                          "2 x 60 kg bombs\r\n"
                          "1 x 250 kg bomb");
    // "Others as for A6M2" refers to other records by model name only, as plain text. No code
    // links the records, so those entries are not updated if the earlier records change.
    putText(r->Advantages, u"- Slightly better speed and maneuverability than earlier\r\n"
                            "  models due to squared-off wing tips\r\n"
                            "- Introduction of 2-speed supercharger improved high-altitude   performance\r\n"
                            "- Greater ammunition capacity\r\n"
                            "- Others as for A6M2");
    putText(r->Disadvantages, u"- Shorter range than previous models\r\n"
                               "- Poorer turning radius\r\n"
                               "- Others as for A6M2");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(6);

    // Slot 7. WeightTakeOffComments carries the maximum (2,950 kg) while the field holds the
    // normal take-off weight of 2,594.
    r = newRecord(7);
    putText(r->Name, u"A6M5-A Zero Model 52, Mitsubishi");
    putText(r->TypeDesignation, u"Carrier Borne Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1943");
    putText(r->Engine, u"NK1F Sakae-21 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1130;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated: 1,100 HP at 3,500 m");
    r->WeightEmpty = 1894.0f;
    r->WeightTakeOff = 2594.0f;
    putText(r->WeightTakeOffComments, u"Maximum 2,950 kg");
    r->Length = 9.12f;
    r->Wingspan = 11.0f;
    r->WingArea = 21.3f;
    r->SpeedSealevel = 462.0f;
    putText(r->SpeedSealevelComments, u"Max. (438 km/h @ 100%)");
    r->Speed_At_Altitude = 555;
    putText(r->Speed_AltitudeCaption, u"5,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (531 km/h @ 100%)");
    // 360 / 21.26 ≈ 16.93 seconds.
    putText(r->TurnTime, u"16.93");
    putText(r->TurnTimeComments, u"21.26 deg/sec @ 262 km/h with combat flaps. (17.22 sec @ 284 km/h without)");
    r->Climb_To_Altitude = 5.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 20.76 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,500 m");
    // The 660 km/h in this field is also written out in the Advantages text below. Both are
    // separate literals and must be edited together.
    r->MaxDiveSpeed = 660.0f;
    r->Ceiling = 11740;
    r->Range = 1900;
    putText(r->Armament, u"2 x 7.7 mm Type 97 MG (in the nose) with 1000 r.p.g\r\n"
                          "2 x 20 mm Type 99 Mk.2 Cannon (in the wings) with 125 r.p.g");
    putText(r->Ordnance, u"1 x 330 l. droptank\r\n"
                          "2 x 60 kg bombs\r\n"
                          "1 x 250 kg bomb");
    putText(r->Advantages, u"- Good maneuverability\r\n"
                            "- Good pilot visibility.\r\n"
                            "- Improved diving charactertistics due to strengthened wing;    Maximum dive speed now 660 km/h.\r\n"
                            "  * Note: This may be different in-game.");
    putText(r->Disadvantages, u"- Weak armour\r\n"
                               "- No self-sealing tanks\r\n"
                               "- Top speed still too low");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(7);

    // Slots 8 and 9 share every numeric field and most text fields. They differ in Name, Armament,
    // Ordnance, Advantages and Disadvantages, so a change to the shared figures has to be made in
    // both blocks.
    r = newRecord(8);
    putText(r->Name, u"A6M5-B Zero Model 52 Ko, Mitsubishi");
    putText(r->TypeDesignation, u"Carrier Borne Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1944");
    putText(r->Engine, u"NK1F Sakae-21 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1130;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated: 1,100 HP at 3,500 m");
    r->WeightEmpty = 1894.0f;
    r->WeightTakeOff = 2617.0f;
    putText(r->WeightTakeOffComments, u"Maximum 2,950 kg");
    r->Length = 9.12f;
    r->Wingspan = 11.0f;
    r->WingArea = 21.3f;
    r->SpeedSealevel = 462.0f;
    putText(r->SpeedSealevelComments, u"Max. (438 km/h @ 100%)");
    r->Speed_At_Altitude = 554;
    putText(r->Speed_AltitudeCaption, u"6,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (531 km/h @ 100%)");
    // 360 / 21.05 ≈ 17.10 seconds, stored as "17.1".
    putText(r->TurnTime, u"17.1");
    putText(r->TurnTimeComments, u"21.05 deg/sec @ 262 km/h with combat flaps. (17.39 sec @ 284 km/h without)");
    r->Climb_To_Altitude = 5.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 20.54 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,500 m");
    // The field holds 730. The Advantages text below gives both figures: 740 km/h in real life and
    // 730 km/h in-game.
    r->MaxDiveSpeed = 730.0f;
    r->Ceiling = 11740;
    r->Range = 1900;
    putText(r->Armament, u"2 x 7.7 mm Type 97 MG (in the nose) with 1000 r.p.g\r\n"
                          "2 x 20 mm Type 99 Mk.2 Cannon (in the wings) with 125 r.p.g");
    putText(r->Ordnance, u"1 x 330 l. droptank\r\n"
                          "2 x 60 kg bombs\r\n"
                          "1 x 250 kg bomb");
    putText(r->Advantages, u"- Good maneuverability\r\n"
                            "- Good pilot visibility.\r\n"
                            "- Diving speed improved again due to further wing\r\n"
                            "  strengthening; Maximum dive speed now 740 km/h in real\r\n"
                            "  life. * Note: 730 km/h in-game");
    putText(r->Disadvantages, u"- Weak armour\r\n"
                               "- No self-sealing tanks\r\n"
                               "- Top speed still too low");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(8);

    // Slot 9 repeats slot 8's performance block line for line. Only the texts from Armament onward
    // differ.
    r = newRecord(9);
    putText(r->Name, u"A6M5-B Zero Model 52 Otsu, Mitsubishi");
    putText(r->TypeDesignation, u"Carrier Borne Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1944");
    putText(r->Engine, u"NK1F Sakae-21 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1130;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated: 1,100 HP at 3,500 m");
    r->WeightEmpty = 1894.0f;
    r->WeightTakeOff = 2617.0f;
    putText(r->WeightTakeOffComments, u"Maximum 2,950 kg");
    r->Length = 9.12f;
    r->Wingspan = 11.0f;
    r->WingArea = 21.3f;
    r->SpeedSealevel = 462.0f;
    putText(r->SpeedSealevelComments, u"Max. (438 km/h @ 100%)");
    r->Speed_At_Altitude = 554;
    putText(r->Speed_AltitudeCaption, u"6,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (531 km/h @ 100%)");
    putText(r->TurnTime, u"17.1");
    putText(r->TurnTimeComments, u"21.05 deg/sec @ 262 km/h with combat flaps. (17.39 sec @ 284 km/h without)");
    r->Climb_To_Altitude = 5.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 20.54 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,500 m");
    r->MaxDiveSpeed = 730.0f;
    r->Ceiling = 11740;
    r->Range = 1900;
    // The middle line is a note written inside the armament list. It starts with "- Note:" while
    // the weapon lines do not, and it is stored as an ordinary line of the same string.
    putText(r->Armament, u"1 x 13 mm Type 3 MG (in the nose) with 230 rounds\r\n"
                          "- Note: 1 x 7.7 mm MG in the nose not available in-game\r\n"
                          "2 x 20 mm Type 99 Mk.2 Cannon (in the wings) with 125 r.p.g");
    // The "or" ending the first line marks the metal and wooden drop tanks as alternatives.
    putText(r->Ordnance, u"1 x 330 l. droptank or\r\n"
                          "1 x 300 litre wooden droptank\r\n"
                          "2 x 60 kg bombs\r\n"
                          "1 x 250 kg bomb");
    putText(r->Advantages, u"- Improved pilot protection\r\n"
                            "- Slightly better firepower\r\n"
                            "- Others as per A6M5a");
    // A single cross-reference by model name stands in for a full list.
    putText(r->Disadvantages, u"- As per A6M5a");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(9);

    // Slot 10 is the first record here to set RangeComments. Its Range of 3,427 is described there
    // as the ferry range with drop tanks, not the normal combat range.
    r = newRecord(10);
    putText(r->Name, u"A6M5-C Zero Model 52 Hei, Mitsubishi");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1944");
    putText(r->Engine, u"NK1F Sakae-21 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1130;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated: 1,100 HP at 3,500 m");
    r->WeightEmpty = 2155.0f;
    r->WeightTakeOff = 2927.0f;
    putText(r->WeightTakeOffComments, u"Max: 3,150 kg");
    r->Length = 9.12f;
    r->Wingspan = 11.0f;
    r->WingArea = 21.3f;
    r->SpeedSealevel = 461.0f;
    putText(r->SpeedSealevelComments, u"Max. (436 km/h @ 100%)");
    r->Speed_At_Altitude = 551;
    putText(r->Speed_AltitudeCaption, u"5,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (527 km/h @ 100%)");
    // 360 / 18.5 ≈ 19.46 seconds, matching the rate in the comment.
    putText(r->TurnTime, u"19.46");
    putText(r->TurnTimeComments, u"18.5 deg/sec @ 262 km/h with combat flaps. (19.75 sec @ 284 km/h without)");
    r->Climb_To_Altitude = 6.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 17.87 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,500 m");
    r->MaxDiveSpeed = 730.0f;
    r->Ceiling = 11050;
    r->Range = 3427;
    putText(r->RangeComments, u"Max. ferry range with drop tanks");
    // Three weapon lines, joined into one string by the \r\n separators after the first two.
    putText(r->Armament, u"1 x 13 mm Type 3 MG (in the nose) with 230 rounds\r\n"
                          "2 x 13 mm Type 3 MG (in the wings) with 240 r.p.g\r\n"
                          "2 x 20 mm Type 99 Mk.2 Cannon (in the wings) with 125 r.p.g");
    putText(r->Ordnance, u"2 x 150 l. droptanks (on the wings) or\r\n"
                          "1 x 300 l. droptank\r\n"
                          "4 x Type 3 Mk.27 Bomb-Rockets\r\n"
                          "1 x 250 kg Bomb");
    putText(r->Advantages, u"- Pilot protection further improved\r\n"
                            "- Self-sealing fuel tanks improved survivability\r\n"
                            "- Increased firepower\r\n"
                            "- Drop-tanks greatly improved range");
    putText(r->Disadvantages, u"- Reduced climb performance due to weight of extra safety\r\n"
                               "  equipment\r\n"
                               "- Inadequate performance compared to contemporary\r\n"
                               "  enemy fighters");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(10);

    // Slot 11 sets EngineComments, plus a PowerBoost of 1,210 for emergency use alongside the
    // 1,130 base Power.
    r = newRecord(11);
    putText(r->Name, u"A6M7 Zero Model 62, Mitsubishi");
    putText(r->TypeDesignation, u"Carrier Borne Fighter Bomber");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1945");
    putText(r->Engine, u"NK1F Sakae 31 Koh Radial");
    putText(r->EngineComments, u"With water/methanol injection system");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1130;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated: 1,100 HP at 3,500 m");
    r->PowerBoost = 1210;
    putText(r->PowerBoostComments, u"Emergency use");
    r->WeightEmpty = 2050.0f;
    r->WeightTakeOff = 2907.0f;
    r->Length = 9.12f;
    r->Wingspan = 11.0f;
    r->WingArea = 21.3f;
    r->SpeedSealevel = 461.0f;
    putText(r->SpeedSealevelComments, u"Max. (436 km/h @ 100%)");
    r->Speed_At_Altitude = 551;
    putText(r->Speed_AltitudeCaption, u"5,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (527 km/h @ 100%)");
    // 360 / 18.65 ≈ 19.30, stored as "19.3".
    putText(r->TurnTime, u"19.3");
    putText(r->TurnTimeComments, u"18.65 deg/sec @ 262 km/h with combat flaps. (19.59 sec @ 284 km/h without)");
    r->Climb_To_Altitude = 6.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 18.02 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,500 m");
    r->MaxDiveSpeed = 730.0f;
    r->Ceiling = 10180;
    r->Range = 2960;
    putText(r->RangeComments, u"Max. ferry range with drop tanks");
    putText(r->Armament, u"1 x 13 mm Type 3 MG (in the nose) with 230 rounds\r\n"
                          "2 x 13 mm Type 3 MG (in the wings) with 240 r.p.g\r\n"
                          "2 x 20 mm Type 99 Mk.2 Cannon (in the wings) with 125 r.p.g");
    // The last line keeps the "(Not available in-game)" remark inside the ordnance text, so that
    // distinction exists only as text.
    putText(r->Ordnance, u"2 x 150 l. droptanks (on the wings) or\r\n"
                          "1 x 300 l. droptank\r\n"
                          "4 x Type 3 Mk.27 Bomb-Rockets\r\n"
                          "1 x 250 kg Bomb\r\n"
                          "1 x 500 kg Bomb (Not available in-game)");
    putText(r->Advantages, u"- Fuselage and tail section strengthened to improve\r\n"
                            "  dive-bombing characteristics\r\n"
                            "- Water/methanol injection system added\r\n"
                            "- Improved bomb-release system\r\n"
                            "- Others as per A6M5c");
    putText(r->Disadvantages, u"- Rear armour glass removed\r\n"
                               "- Water/methanol injection system doesn't seem to have\r\n"
                               "  improved performance\r\n"
                               "- Others as per A6M5c");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(11);

    // Slot 12 sets no PowerBoost, PowerComments or PowerBoostComments. Those fields keep whatever
    // newRecord(12) left in them, unlike record 11.
    r = newRecord(12);
    putText(r->Name, u"A6M7 Zero Model 63, Mitsubishi");
    putText(r->TypeDesignation, u"Fighter Bomber");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1945");
    putText(r->Engine, u"NK1F Sakae 31 Radial");
    putText(r->EngineComments, u"This variant is not supposed to have water/methanol injection");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1130;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2050.0f;
    r->WeightTakeOff = 2827.0f;
    r->Length = 9.12f;
    r->Wingspan = 11.0f;
    r->WingArea = 21.3f;
    r->SpeedSealevel = 461.0f;
    putText(r->SpeedSealevelComments, u"Max. (437 km/h @ 100%)");
    r->Speed_At_Altitude = 552;
    putText(r->Speed_AltitudeCaption, u"5,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (529 km/h @ 100%)");
    // 360 / 19.26 ≈ 18.69 seconds.
    putText(r->TurnTime, u"18.69");
    putText(r->TurnTimeComments, u"19.26 deg/sec @ 262 km/h with combat flaps. (18.98 sec @ 284 km/h without)");
    r->Climb_To_Altitude = 6.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h.  Best climb rate: 18.67 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,500 m");
    r->MaxDiveSpeed = 730.0f;
    r->Ceiling = 10180;
    r->Range = 2960;
    putText(r->RangeComments, u"Max. ferry range with drop tanks");
    putText(r->Armament, u"1 x 13 mm Type 3 MG (in the nose) with 230 rounds\r\n"
                          "2 x 13 mm Type 3 MG (in the wings) with 240 r.p.g\r\n"
                          "2 x 20 mm Type 99 Mk.2 Cannon (in the wings) with 125 r.p.g");
    putText(r->Ordnance, u"2 x 150 l. droptanks (on the wings) or\r\n"
                          "1 x 300 l. droptank\r\n"
                          "4 x Type 3 Mk.27 Bomb-Rockets\r\n"
                          "1 x 250 kg Bomb\r\n"
                          "1 x 500 kg Bomb (Not available in-game)");
    // The whole entry is a pointer, in text, to record 11's model name.
    putText(r->Advantages, u"- As per A6M7 Model 62");
    putText(r->Disadvantages, u"- Real-life version seems to have had water/methanol\r\n"
                               "  injection system removed, however this is available\r\n"
                               "  in-game\r\n"
                               "- Others as per A6M7 Model 62");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(12);

    // Slot 13 leaves SpeedSealevelComments, TurnTime, TurnTimeComments, Climb_To_AltitudeComments
    // and MaxDiveSpeed unset. Any display of those fields shows whatever newRecord(13) put there.
    r = newRecord(13);
    putText(r->Name, u"Ar-196 A-3, Arado");
    putText(r->TypeDesignation, u"Light reconnaissance seaplane");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1938");
    putText(r->Engine, u"BMW 132 K Radial");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 960;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2214.0f;
    r->WeightTakeOff = 3150.0f;
    putText(r->WeightTakeOffComments, u"Typical. Fully-loaded: 3,415kg");
    r->Length = 10.98f;
    r->Wingspan = 12.44f;
    r->WingArea = 28.3f;
    r->SpeedSealevel = 300.0f;
    r->Speed_At_Altitude = 315;
    putText(r->Speed_AltitudeCaption, u"1,000 m");
    // Here the comment gives a speed at a second altitude (320 km/h at 2,000 m), not the "Max. (…
    // @ 100%)" figure used in most records.
    putText(r->Speed_At_AltitudeComments, u"At 2,000m: 320km/h");
    r->Climb_To_Altitude = 8.3f;
    putText(r->Clmb_AltitudeCaption, u"3,000 m");
    r->Ceiling = 7000;
    r->Range = 800;
    // RangeComments gives a second range at a stated altitude and speed, plus endurance in hours,
    // all as free text.
    putText(r->RangeComments, u"Range at 1,000m and 250km/h: 615km. Endurance: typically 4 hours, maximum 5 hours");
    putText(r->Armament, u"2 x 20 mm Cannon (MG-FF) with 60 r.p.g.\r\n"
                          "1 x 7.92 mm (MG 17) with 500 r.p.g.\r\n"
                          "1 x 7.92 mm (MG 15) with 525 r.p.g");
    putText(r->Ordnance, u"2 x SC-50");
    putText(r->Advantages, u"- Robust\r\n"
                            "- Versatile and well equipped for multiple roles\r\n"
                            "- Well-armed for its class");
    putText(r->Disadvantages, u"- Slow\r\n"
                               "- Weak defensive armament");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(13);

    // Slot 14 is a jet. Power is 900 with the caption "Kg Thrust", and PowerComments repeats the
    // rating in kN. The number is thrust, not horsepower, and only the caption says so.
    r = newRecord(14);
    putText(r->Name, u"Ar-234 B2 \"Blitz\", Arado");
    putText(r->TypeDesignation, u"Jet Reconnaissance / Bomber");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1944");
    putText(r->Engine, u"2 x Jumo 109-004 B-1 Orkan turbojets");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 900;
    putText(r->PowerCaption, u"Kg Thrust");
    putText(r->PowerComments, u"Rated at 8,83 kN thrust");
    r->WeightEmpty = 5200.0f;
    r->WeightTakeOff = 8228.0f;
    putText(r->WeightTakeOffComments, u"Typical. Max: 9,858 kg");
    r->Length = 12.62f;
    r->Wingspan = 14.1f;
    r->WingArea = 25.5f;
    r->SpeedSealevel = 734.0f;
    r->Speed_At_Altitude = 747;
    putText(r->Speed_AltitudeCaption, u"4,200 m");
    // TurnTime "40" is not derived from a turn rate. The comment marks it as a lower bound with no
    // measured data behind it.
    putText(r->TurnTime, u"40");
    putText(r->TurnTimeComments, u"At least.  No turn-time data avilable");
    r->Climb_To_Altitude = 2.6f;
    putText(r->Climb_To_AltitudeComments, u"Best climb speed 450 km/h.  Best climb rate: 14.34 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"2,000 m");
    r->MaxDiveSpeed = 1000.0f;
    r->Ceiling = 10000;
    r->Range = 1100;
    // Range 1,100 is the reconnaissance figure at high altitude. The bomber figures at high and
    // low altitude appear only in this text.
    putText(r->RangeComments, u"Recon variant, high altitude. Bomber, high altitude: 720 km; Bomber, low altitude: 190 km");
    putText(r->Armament, u"2 x fixed, rearward-firing 20 mm MG 151/20 with 200 r.p.g.");
    putText(r->Ordnance, u"3 x AB-250\r\n"
                          "3 x AB-500\r\n"
                          "1 x SC-1000\r\n"
                          "2 x SC-250 & 1 x SC-1000\r\n"
                          "3 x SC-500\r\n"
                          "3 x SD-500");
    putText(r->Advantages, u"- Excellent speed\r\n"
                            "- Difficult to intercept\r\n"
                            "- Good reconnaissance platform  ");
    putText(r->Disadvantages, u"- Difficult to handle\r\n"
                               "- Not very maneuverable\r\n"
                               "- Extremely short range at lower altitudes\r\n"
                               "- Unreliable engines, due to poor material quality at the end\r\n"
                               "  of the war.\r\n"
                               "- Cannons only useful for defense.\r\n"
                               "- Drag of the external stores greatly reduced the top speed");
    putText(r->FireExtinguisher, u"0");
    // Record 14 is the only record in this range with Gunsight and RearMirror set to "1".
    putText(r->Gunsight, u"1");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(14);

    // Slot 15, like the other heavy bombers here (15, 16, 17, 19 and 24), leaves SpeedSealevel,
    // TurnTime and MaxDiveSpeed unset.
    r = newRecord(15);
    putText(r->Name, u"B-17 D \"Flying Fortress\", Boeing");
    putText(r->TypeDesignation, u"Heavy Bomber");
    putText(r->Country, u"United States");
    putText(r->Year, u"1941");
    putText(r->Engine, u"4 x Wright GR-1820-65 Radials");
    r->EngineCount = 4;
    r->Flyable = 0;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 14129.0f;
    r->WeightTakeOff = 21160.0f;
    r->Length = 20.68f;
    r->Wingspan = 31.63f;
    r->WingArea = 131.9f;
    r->Speed_At_Altitude = 519;
    putText(r->Speed_AltitudeCaption, u"7,620 m");
    // For this record the comment gives a cruise speed, not a 100% figure. Speed_At_Altitude still
    // holds the top speed (519).
    putText(r->Speed_At_AltitudeComments, u"Cruise speed: 365 km/h");
    r->Climb_To_Altitude = 7.5f;
    putText(r->Clmb_AltitudeCaption, u"3,048 m");
    r->Ceiling = 11277;
    r->Range = 5471;
    putText(r->RangeComments, u"Maximum ferry range");
    putText(r->Armament, u"1 x 0.30 cal Machine Gun (in the nose)\r\n"
                          "6 x 0.50 cal Machine Guns");
    putText(r->Ordnance, u"20 x 100 lb. bombs\r\n"
                          "14 x 300 lb. bombs\r\n"
                          "4 x 1000 lb. bombs");
    putText(r->Advantages, u"- Fast\r\n"
                            "- Very long range");
    putText(r->Disadvantages, u"- Insufficient defensive armament\r\n"
                               "- Somehwhat ustable, especially at high altitude.\r\n"
                               "  (This was corrected when a dorsal fin was added to\r\n"
                               "  subsequent variants.)");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(15);

    r = newRecord(16);
    // Slot 16 differs from slot 15 in weights, length, ceiling, range, armament and all the text
    // lists.
    putText(r->Name, u"B-17 E \"Flying Fortress\", Boeing");
    putText(r->TypeDesignation, u"Heavy Bomber");
    putText(r->Country, u"United States");
    putText(r->Year, u"1941");
    putText(r->Engine, u"4 x Wright R-1820-65 Radials");
    r->EngineCount = 4;
    r->Flyable = 0;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 14628.0f;
    // The field holds 24,040. The comment gives a lower normal take-off weight of 18,261 kg, so
    // the field is the heavier of the two figures.
    r->WeightTakeOff = 24040.0f;
    putText(r->WeightTakeOffComments, u"Normal takeoff weight: 18,261 kg");
    r->Length = 22.5f;
    r->Wingspan = 31.63f;
    r->WingArea = 131.9f;
    r->Speed_At_Altitude = 510;
    putText(r->Speed_AltitudeCaption, u"7,620 m");
    putText(r->Speed_At_AltitudeComments, u"Cruising speed 338 km/h at 7,620 m");
    r->Climb_To_Altitude = 7.1f;
    putText(r->Clmb_AltitudeCaption, u"3,048 m");
    r->Ceiling = 11125;
    r->Range = 5150;
    putText(r->RangeComments, u"Maximum ferry range");
    putText(r->Armament, u"1 x 0.30 cal Machine Gun (in the nose)\r\n"
                          "8 x 0.50 cal Machine Guns");
    putText(r->Ordnance, u"16 x 500 lb bombs\r\n"
                          "8 x 1000 lb bombs");
    putText(r->Advantages, u"- Addition of dorsal fin improved stability\r\n"
                            "- Large bomb load\r\n"
                            "- Improved defensive armament and armour\r\n"
                            "- Very long range\r\n"
                            "- Quite fast");
    putText(r->Disadvantages, u"- Vulnerable to frontal attack");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(16);

    // Slot 17 adds a PowerBoost of 1,380 marked as temporary emergency power.
    r = newRecord(17);
    putText(r->Name, u"B-17 F \"Flying Fortress\", Boeing");
    putText(r->TypeDesignation, u"Heavy Bomber");
    putText(r->Country, u"United States");
    putText(r->Year, u"1942");
    putText(r->Engine, u"4 x Wright R-1820-97 Radials");
    r->EngineCount = 4;
    r->Flyable = 0;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1380;
    putText(r->PowerBoostComments, u"Temporary emergency power");
    r->WeightEmpty = 15422.0f;
    r->WeightTakeOff = 25628.0f;
    putText(r->WeightTakeOffComments, u"Maximum: 29,483 kg");
    r->Length = 22.78f;
    r->Wingspan = 31.63f;
    r->WingArea = 131.9f;
    r->Speed_At_Altitude = 523;
    putText(r->Speed_AltitudeCaption, u"7,620 m");
    putText(r->Speed_At_AltitudeComments, u"Cruising speed 257 km/h");
    // 25.7 is measured to 6,096 m, while records 15 and 16 measure 7.5 and 7.1 to 3,048 m. Climb
    // values can only be compared when their captions match.
    r->Climb_To_Altitude = 25.7f;
    putText(r->Clmb_AltitudeCaption, u"6,096 m");
    r->Ceiling = 11430;
    r->Range = 4506;
    putText(r->RangeComments, u"Maximum ferry range");
    putText(r->Armament, u"11 x 0.50 cal Machine Guns");
    putText(r->Ordnance, u"16 x 500 lb bombs\r\n"
                          "8 x 1000 lb bombs");
    putText(r->Advantages, u"- Large bomb load\r\n"
                            "- Good defensive armament\r\n"
                            "- Very long range\r\n"
                            "- Good survivability");
    putText(r->Disadvantages, u"- Uncomfortable tail gunner position");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(17);

    // Slot 18 is the only B-17 here with sea-level speed and turn figures. It also adds
    // turbo-supercharger text in EngineComments and an indicated power in PowerComments.
    r = newRecord(18);
    putText(r->Name, u"B-17 G-10 \"Flying Fortress\", Boeing");
    putText(r->TypeDesignation, u"Heavy Bomber");
    putText(r->Country, u"United States");
    putText(r->Year, u"1943");
    putText(r->Engine, u"4 x Wright R-1820-97 Radials");
    putText(r->EngineComments, u"With General Electric B-22 turbo superchargers");
    r->EngineCount = 4;
    r->Flyable = 0;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated: 1,300 HP");
    r->WeightEmpty = 17237.0f;
    r->WeightTakeOff = 29711.0f;
    putText(r->WeightTakeOffComments, u"Maximum: 32,659 kg");
    r->Length = 22.78f;
    r->Wingspan = 31.63f;
    r->WingArea = 131.92f;
    r->SpeedSealevel = 385.0f;
    putText(r->SpeedSealevelComments, u"Max. (359 km/h @ 100%)");
    r->Speed_At_Altitude = 486;
    putText(r->Speed_AltitudeCaption, u"7,400 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (451 km/h @ 100%)");
    // Unlike the fighter records, this comment gives only the speed of the turn (300 km/h) and no
    // degrees-per-second rate to check TurnTime against.
    putText(r->TurnTime, u"26.4");
    putText(r->TurnTimeComments, u"At 300 km/h");
    r->Climb_To_Altitude = 16.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 210 km/h");
    putText(r->Clmb_AltitudeCaption, u"7,000 m");
    r->Ceiling = 10851;
    r->Range = 2000;
    putText(r->Armament, u"13 x 0.50 cal Browning M2 Machine Guns");
    putText(r->Ordnance, u"16 x 500 lb.  bombs\r\n"
                          "8 x 1000 lb. bombs");
    putText(r->Advantages, u"- Large bomb load\r\n"
                            "- Powerful defensive armament\r\n"
                            "- Long range\r\n"
                            "- High survivability");
    putText(r->Disadvantages, u"- Somewhat low airspeed\r\n"
                               "- Uncomfortable tail gunner position in early variants");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(18);

    // Slot 19 sets no SpeedSealevel, TurnTime or MaxDiveSpeed, in line with the other heavy
    // bombers.
    r = newRecord(19);
    putText(r->Name, u"B-24 J-100-CF \"Liberator\", Consolidated");
    putText(r->TypeDesignation, u"Heavy Bomber");
    putText(r->Country, u"United States");
    putText(r->Year, u"1943");
    putText(r->Engine, u"4 x Pratt & Whitney R-1830-43 Radials");
    r->EngineCount = 4;
    r->Flyable = 0;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 14790.0f;
    r->WeightTakeOff = 29050.0f;
    putText(r->WeightTakeOffComments, u"Typical. (32,300 kg fully loaded)");
    r->Length = 20.61f;
    r->Wingspan = 33.53f;
    r->WingArea = 97.36f;
    // Here Speed_At_Altitude holds a cruising speed, as the comment two lines down says, while
    // most records store the maximum. The field's meaning changes per record and only the comment
    // tells which.
    r->Speed_At_Altitude = 351;
    putText(r->Speed_AltitudeCaption, u"6,000 m");
    putText(r->Speed_At_AltitudeComments, u"Cruising speed at altitude");
    r->Climb_To_Altitude = 25.0f;
    putText(r->Clmb_AltitudeCaption, u"6,000 m");
    r->Ceiling = 9167;
    r->Range = 5309;
    putText(r->Armament, u"10 x 0.50 cal Machine Guns");
    putText(r->Ordnance, u"16 x 500 lb. bombs");
    putText(r->Advantages, u"- Could carry a substantial bomb load over a long distance.\r\n"
                            "- Resistant to battle damage");
    putText(r->Disadvantages, u"- Insufficient protection from frontal attack");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(19);

    // Slot 20 fills every comment field it uses: country, engine, power and boost. PowerComments
    // ties the 1,500 base power to 2,400 RPM, and PowerBoost holds the 1,700 take-off rating.
    r = newRecord(20);
    putText(r->Name, u"B-25 C-25 \"Mitchell\", North American");
    putText(r->TypeDesignation, u"Medium Bomber");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Served with Russia, Great Britain, Holland, China, & Canada");
    putText(r->Year, u"1943");
    putText(r->Engine, u"2 x Wright R-2600-13 Radials");
    putText(r->EngineComments, u"Turbo-supercharged");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At 2400 RPM");
    r->PowerBoost = 1700;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 9208.0f;
    r->WeightTakeOff = 15422.0f;
    r->Length = 16.12f;
    r->Wingspan = 20.57f;
    r->WingArea = 56.67f;
    r->SpeedSealevel = 387.0f;
    putText(r->SpeedSealevelComments, u"Max. (369 km/h @ 100%)");
    r->Speed_At_Altitude = 442;
    putText(r->Speed_AltitudeCaption, u"4,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (421 km/h @ 100%)");
    // 360 / 12.3 ≈ 29.27, close to the stored "29.25". Records 21 and 22 repeat the same pair of
    // values.
    putText(r->TurnTime, u"29.25");
    putText(r->TurnTimeComments, u"12.3 deg/sec @ 298 km/h with combat flaps. (30.81 sec @ 320 km/h without)");
    r->Climb_To_Altitude = 6.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h.");
    putText(r->Clmb_AltitudeCaption, u"3,700 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 6461;
    r->Range = 2414;
    // The range is given for a stated bomb load, so it is not comparable with the ferry ranges of
    // records 15 to 17 without reading this text.
    putText(r->RangeComments, u"With 1,360 kg bomb load");
    putText(r->Armament, u"6 x 0.50-cal. Machine Guns");
    // Mixes pound-rated and FAB loadouts in one list, each on its own line.
    putText(r->Ordnance, u"12 x 100 lb. bombs\r\n"
                          "6 x 250 lb. bombs\r\n"
                          "4 x 500 lb. bombs\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "1 x 2000 lb. bomb\r\n"
                          "10 x FAB-50\r\n"
                          "8 x FAB-100");
    putText(r->Advantages, u"- Relaible and easy to maintain in field conditions");
    putText(r->Disadvantages, u"- Fairly low top speed\r\n"
                               "- Low service ceiling");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(20);

    // Slot 21 shares record 20's engine, power and whole performance block from SpeedSealevel
    // through RangeComments. It differs in name, role, country note, empty weight, length,
    // armament and loadouts.
    r = newRecord(21);
    putText(r->Name, u"B-25 G-1 \"Mitchell\", North American");
    putText(r->TypeDesignation, u"Medium/Anti-shipping Bomber");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Served Great Britain, Holland, China, & Canada");
    putText(r->Year, u"1943");
    putText(r->Engine, u"2 x Wright R-2600-13 Radials");
    putText(r->EngineComments, u"Turbo-supercharged");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At 2400 RPM");
    r->PowerBoost = 1700;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 8708.0f;
    r->WeightTakeOff = 15875.0f;
    putText(r->WeightTakeOffComments, u"Maximum");
    r->Length = 15.49f;
    r->Wingspan = 20.57f;
    r->WingArea = 56.67f;
    r->SpeedSealevel = 387.0f;
    putText(r->SpeedSealevelComments, u"Max. (369 km/h @ 100%)");
    r->Speed_At_Altitude = 442;
    putText(r->Speed_AltitudeCaption, u"4,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (421 km/h @ 100%)");
    putText(r->TurnTime, u"29.25");
    putText(r->TurnTimeComments, u"12.3 deg/sec @ 298 km/h with combat flaps. (30.81 sec @ 320 km/h without)");
    r->Climb_To_Altitude = 6.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h.");
    putText(r->Clmb_AltitudeCaption, u"3,700 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 6461;
    r->Range = 2414;
    putText(r->RangeComments, u"With 1,360 kg bomb load");
    putText(r->Armament, u"1 x 75 mm M4 Cannon in nose with 21 rounds\r\n"
                          "6 x 0.50-cal. Machine Guns");
    // Fifteen loadout lines. Record 22 carries the identical list as a separate literal, so an
    // edit here does not reach it.
    putText(r->Ordnance, u"12 x 100 lb. bombs\r\n"
                          "3 x 250 lb. bombs & 3 x 500 lb. bombs\r\n"
                          "3 x 250 lb. bombs & 2 x 1000 lb. bombs\r\n"
                          "3 x 250 lb. bombs & 2 x 500 lb. bombs & 1 x 1000 lb. bomb\r\n"
                          "6 x 250 lb. bombs\r\n"
                          "8 x 250 lb. bombs\r\n"
                          "4 x 500 lb. bombs\r\n"
                          "4 x 500 lb. bombs & 1 x 1000 lb. bomb\r\n"
                          "6 x 500 lb. bombs\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "3 x 1000 lb. bombs\r\n"
                          "10 x FAB-50\r\n"
                          "8 x FAB-100\r\n"
                          "2 x FAB-250 & 6 x FAB-100\r\n"
                          "8 x 5\" HVAR rockets");
    putText(r->Advantages, u"- Very heavy fire power\r\n"
                            "- Relaible and easy to maintain in field conditions");
    putText(r->Disadvantages, u"- Vulnerable during attack run\r\n"
                               "- Fairly low top speed\r\n"
                               "- Low service ceiling");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(21);

    // Slot 22 keeps record 21's performance figures but changes wingspan to 19.65, Ceiling to
    // 7,254 and Range to 2,172. It sets no CountryComments.
    r = newRecord(22);
    putText(r->Name, u"B-25 H-1 \"Mitchell\", North American");
    putText(r->TypeDesignation, u"Medium Bomber/Attack");
    putText(r->Country, u"United States");
    putText(r->Year, u"1943");
    putText(r->Engine, u"2 x Wright R-2600-13 Radials");
    putText(r->EngineComments, u"Turbo-supercharged");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At 2400 RPM");
    r->PowerBoost = 1700;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 8890.0f;
    r->WeightTakeOff = 15875.0f;
    putText(r->WeightTakeOffComments, u"Maximum");
    r->Length = 16.12f;
    r->Wingspan = 19.65f;
    r->WingArea = 56.67f;
    r->SpeedSealevel = 387.0f;
    putText(r->SpeedSealevelComments, u"Max. (369 km/h @ 100%)");
    r->Speed_At_Altitude = 442;
    putText(r->Speed_AltitudeCaption, u"4,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (421 km/h @ 100%)");
    putText(r->TurnTime, u"29.25");
    putText(r->TurnTimeComments, u"12.3 deg/sec @ 298 km/h with combat flaps. (30.81 sec @ 320 km/h without)");
    r->Climb_To_Altitude = 6.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h.");
    putText(r->Clmb_AltitudeCaption, u"3,700 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 7254;
    r->Range = 2172;
    putText(r->RangeComments, u"With 1,360 kg bomb load");
    // The gun count in this text (14) is a separate literal from record 21's (6). No numeric field
    // records armament.
    putText(r->Armament, u"1 x 75 mm T13E1 Cannon in nose with 21 rounds\r\n"
                          "14 x 0.50-cal. Machine Guns");
    putText(r->Ordnance, u"12 x 100 lb. bombs\r\n"
                          "3 x 250 lb. bombs & 3 x 500 lb. bombs\r\n"
                          "3 x 250 lb. bombs & 2 x 1000 lb. bombs\r\n"
                          "3 x 250 lb. bombs & 2 x 500 lb. bombs & 1 x 1000 lb. bomb\r\n"
                          "6 x 250 lb. bombs\r\n"
                          "8 x 250 lb. bombs\r\n"
                          "4 x 500 lb. bombs\r\n"
                          "4 x 500 lb. bombs & 1 x 1000 lb. bomb\r\n"
                          "6 x 500 lb. bombs\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "3 x 1000 lb. bombs\r\n"
                          "10 x FAB-50\r\n"
                          "8 x FAB-100\r\n"
                          "2 x FAB-250 & 6 x FAB-100\r\n"
                          "8 x 5\" HVAR rockets");
    putText(r->Advantages, u"- Extremely heavy fire power\r\n"
                            "- Relaible and easy to maintain in field conditions");
    putText(r->Disadvantages, u"- No co-pilot position\r\n"
                               "- No particular advantage over conventionally-armed arircraft\r\n"
                               "  by the time it was introduced\r\n"
                               "- Vulnerable during attack run\r\n"
                               "- Fairly low top speed\r\n"
                               "- Low service ceiling");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(22);

    // Slot 23 is the only record among slots 20 to 22 and 23 with Flyable 1. It sets
    // FireExtinguisher and Propellor to "1", as records 0 and 1 do.
    r = newRecord(23);
    putText(r->Name, u"B-25 J-1 \"Mitchell\", North American");
    putText(r->TypeDesignation, u"Medium Bomber");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Served with Russia, Great Britain, Holland, China, & Canada");
    putText(r->Year, u"1944");
    putText(r->Engine, u"2 x Wright R-2600-29 Radials");
    putText(r->EngineComments, u"Turbo-supercharged");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At 2400 RPM");
    r->PowerBoost = 1700;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 9571.0f;
    // The field holds 11,774. The comment gives the gross weight (15,875 kg) and the maximum
    // overload (18,960 kg) as text only.
    r->WeightTakeOff = 11774.0f;
    putText(r->WeightTakeOffComments, u"15,875kg Gross. (Maximum overload 18,960 kg)");
    r->Length = 16.6f;
    r->Wingspan = 20.57f;
    r->WingArea = 56.67f;
    r->SpeedSealevel = 387.0f;
    putText(r->SpeedSealevelComments, u"Max. (369 km/h @ 100%)");
    r->Speed_At_Altitude = 442;
    putText(r->Speed_AltitudeCaption, u"4,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (421 km/h @ 100%)");
    // 360 / 12.47 ≈ 28.87 seconds, matching the rate in the comment.
    putText(r->TurnTime, u"28.87");
    putText(r->TurnTimeComments, u"12.47 deg/sec @ 302 km/h with combat flaps. (30.35 sec @ 320 km/h without)");
    r->Climb_To_Altitude = 6.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h.  Best climb rate: 11.84 m/s @  1,600 m");
    putText(r->Clmb_AltitudeCaption, u"3,700 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 7315;
    r->Range = 2052;
    putText(r->RangeComments, u"With 1,450 kg bomb load");
    putText(r->Armament, u"12 x 0.50 cal. Machine Guns");
    putText(r->Ordnance, u"12 x 100 lb. bombs\r\n"
                          "3 x 250 lb. bombs & 3 x 500 lb. bombs\r\n"
                          "6 x 250 lb. bombs\r\n"
                          "4 x 500 lb. bombs\r\n"
                          "4 x 500 lb. bombs & 1 x 1000 lb. bomb\r\n"
                          "6 x 500 lb. bombs\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "3 x 1000 lb. bombs\r\n"
                          "10 x FAB-50\r\n"
                          "8 x FAB-100");
    putText(r->Advantages, u"- Relaible and easy to maintain in field conditions\r\n"
                            "- Maneuverable\r\n"
                            "- Durable");
    putText(r->Disadvantages, u"- Fairly low top speed\r\n"
                               "- Low service ceiling\r\n"
                               "- Relatively light bombload");
    putText(r->FireExtinguisher, u"1");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(23);

    // Slot 24 has the largest Power (2,200) and PowerBoost (2,500) in this range. Like the other
    // heavy bombers, it sets no sea-level speed or turn figures.
    r = newRecord(24);
    putText(r->Name, u"B-29 \"Superfortress\", Boeing");
    putText(r->TypeDesignation, u"High Altitude Heavy Bomber");
    putText(r->Country, u"United States");
    putText(r->Year, u"1944");
    putText(r->Engine, u"4 x Wright R-3350-23 Twin-Row Radials");
    r->EngineCount = 4;
    r->Flyable = 0;
    r->Power = 2200;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 2500;
    putText(r->PowerBoostComments, u"Take-off power");
    r->WeightEmpty = 33795.0f;
    r->WeightTakeOff = 61240.0f;
    r->Length = 30.2f;
    r->Wingspan = 43.05f;
    r->WingArea = 161.27f;
    r->Speed_At_Altitude = 642;
    putText(r->Speed_AltitudeCaption, u"9,144 m");
    putText(r->Speed_At_AltitudeComments, u"Cruising speed 467 km/h");
    // 43.0 is measured to 7,620 m, a higher target than most records use, so its size comes partly
    // from the caption's altitude.
    r->Climb_To_Altitude = 43.0f;
    putText(r->Clmb_AltitudeCaption, u"7,620 m");
    r->Ceiling = 10973;
    r->Range = 5230;
    // The bomb load is given in both kilograms and pounds. The string ends with a space before the
    // closing quote.
    putText(r->RangeComments, u"With 4,537 kg (10,000 pound) bomb load ");
    putText(r->Armament, u"Twin 0.50 cal Machine Guns in 4 turrets\r\n"
                          "(2 above and 2 below)\r\n"
                          "Bell tail turret with 1 x 20 mm Cannon & 2 x 0.50 cal Machine Guns.");
    // Eighteen loadout lines, each a separate alternative.
    putText(r->Ordnance, u"1 x 1600 lb. bomb\r\n"
                          "6 x 300 lb. bombs\r\n"
                          "20 x 100 lb. bombs\r\n"
                          "4 x 500 lb. bombs\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "1 x 2000 lb. bomb\r\n"
                          "4 x 1000 lb. bombs\r\n"
                          "2 x 2000 lb. bombs\r\n"
                          "16 x 300 lb. bombs\r\n"
                          "10 x 500 lb. bombs\r\n"
                          "20 x 250 lb. bombs\r\n"
                          "6 x 1600 lb. bombs\r\n"
                          "20 x 500 lb. bombs\r\n"
                          "12 x 1000 lb. bombs\r\n"
                          "6 x 2000 lb. bombs\r\n"
                          "12 x 1600 lb. bombs\r\n"
                          "20 x 1000 lb. bombs\r\n"
                          "10 x 2000 lb. bombs");
    putText(r->Advantages, u"- Very large bomb load\r\n"
                            "- Fast\r\n"
                            "- Long range\r\n"
                            "- Powerful defensive armament");
    putText(r->Disadvantages, u"- Requires a long runway\r\n"
                               "- Complex systems caused reliability and overheating\r\n"
                               "  problems early in its career");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(24);

    // Slot 25 sets PowerComments with a second rating at 3,000 m but no PowerBoost.
    r = newRecord(25);
    putText(r->Name, u"B5N2 \"Kate\" Type 97, Nakajima");
    putText(r->TypeDesignation, u"Carrier-Based Torpedo and Level Bomber");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1939");
    putText(r->Engine, u"N1K1B Sakae 11 Radial");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 1000;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"970 hp at 3,000m");
    r->WeightEmpty = 2279.0f;
    r->WeightTakeOff = 3461.0f;
    putText(r->WeightTakeOffComments, u"3,800 kg typical. (Max: 4,100 kg)");
    r->Length = 10.3f;
    r->Wingspan = 15.5f;
    r->WingArea = 37.7f;
    r->SpeedSealevel = 347.0f;
    putText(r->SpeedSealevelComments, u"Max. (329 km/h @ 100%)");
    r->Speed_At_Altitude = 378;
    putText(r->Speed_AltitudeCaption, u"3,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (357 km/h @ 100%)");
    // 360 / 19.84 ≈ 18.145, stored as "18.14". The comment notes this rate is without combat flaps
    // and gives no flapped figure.
    putText(r->TurnTime, u"18.14");
    putText(r->TurnTimeComments, u"19.84 deg/sec @ 212 km/h without combat flaps.");
    r->Climb_To_Altitude = 5.8f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 176 km/h.  Best climb rate: 12.87 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"3,400 m");
    r->MaxDiveSpeed = 600.0f;
    r->Ceiling = 7640;
    r->Range = 3000;
    putText(r->Armament, u"1 x 7.7 mm MG in the rear cockpit with 350 rounds");
    putText(r->Ordnance, u"6 x 30 kg bombs\r\n"
                          "6 x 50 kg bombs\r\n"
                          "3 x 100 kg bombs\r\n"
                          "1 x 250 kg bomb\r\n"
                          "1 x 500 kg bomb\r\n"
                          "1 x 600 kg bomb\r\n"
                          "1 x Type 91 torpedo");
    putText(r->Advantages, u"- Accurate and effective attack aircraft\r\n"
                            "- Long range\r\n"
                            "- Versatile\r\n"
                            "- Good maneuverability");
    putText(r->Disadvantages, u"- Insufficient performance rendered it obsolescent by 1944\r\n"
                               "- Weak defensive armament\r\n"
                               "- Lack of fuel and crew protection made it very vulnerable");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(25);

    // Slot 26 sets no PowerComments or PowerBoost. The maximum take-off weight is given only in
    // the comment text.
    r = newRecord(26);
    putText(r->Name, u"B6N2 Tenzan \"Jill\", Nakajima");
    putText(r->TypeDesignation, u"Carrier Borne Torpedo Bomber");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Mitsubishi Kasei 25 radial engine");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 1850;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 3010.0f;
    r->WeightTakeOff = 4570.0f;
    putText(r->WeightTakeOffComments, u"Maximum takeoff weight: 5,650 kg");
    r->Length = 10.87f;
    r->Wingspan = 14.89f;
    r->WingArea = 37.2f;
    r->SpeedSealevel = 432.0f;
    putText(r->SpeedSealevelComments, u"Max. (406 km/h @ 100%)");
    r->Speed_At_Altitude = 481;
    putText(r->Speed_AltitudeCaption, u"4,800 m");
    // The 100% figure in the comment is taken at 5,600 m, while the caption on the line before
    // names 4,800 m for the stored speed. The two speeds refer to different altitudes.
    putText(r->Speed_At_AltitudeComments, u"Max. (474 km/h @ 100% @ 5,600 m)");
    // 360 / 18.68 ≈ 19.27 seconds.
    putText(r->TurnTime, u"19.27");
    putText(r->TurnTimeComments, u"18.68 deg/sec @ 266 km/h without combat flaps");
    r->Climb_To_Altitude = 6.8f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 17.79 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,200 m");
    r->MaxDiveSpeed = 600.0f;
    r->Ceiling = 9040;
    r->Range = 2960;
    putText(r->Armament, u"1 x 7.7 mm Type 92 MG (rear cockpit) with 500 rounds\r\n"
                          "1 x 7.7 mm Type 92 MG (ventral tunnel) with 500 rounds");
    putText(r->Ordnance, u"1 x 250 kg bomb\r\n"
                          "2 x 250 kg bombs\r\n"
                          "6 x 30 kg bombs\r\n"
                          "1 x 500 kg bomb\r\n"
                          "6 x 50 kg bombs\r\n"
                          "1 x 600 kg bomb\r\n"
                          "1 x 800 kg Mk.13 torpedo");
    putText(r->Advantages, u"- Highly effective torpedo bomber in favorable conditions\r\n"
                            "- Long range");
    putText(r->Disadvantages, u"- Restricted to large carriers because of high landing speed\r\n"
                               "  and wing loading.\r\n"
                               "- Allied air-superiority rendered the B6N totally ineffective and\r\n"
                               "  it was never able to show its potential.\r\n"
                               "- Weak defensive armament.");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(26);

    // Slot 27 uses CountryComments to say who built this version, not where it served as in other
    // records.
    r = newRecord(27);
    putText(r->Name, u"Beaufighter Mk.21, Bristol");
    putText(r->TypeDesignation, u"Low-altitude Strike Fighter");
    putText(r->Country, u"Great Britain");
    putText(r->CountryComments, u"This version constructed by DAP Australia for service with the RAAF");
    putText(r->Year, u"1944");
    putText(r->Engine, u"2 x Bristol Hercules XVIII Radials");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1725;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 7100.0f;
    r->WeightTakeOff = 10180.0f;
    r->Length = 12.7f;
    r->Wingspan = 17.63f;
    r->WingArea = 46.73f;
    r->SpeedSealevel = 508.0f;
    putText(r->SpeedSealevelComments, u"Max. (490 km/h @ 100%)");
    r->Speed_At_Altitude = 516;
    // A low caption altitude (700 m) explains why Speed_At_Altitude (516) is only 8 above
    // SpeedSealevel (508).
    putText(r->Speed_AltitudeCaption, u"700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (498 km/h at 100%)");
    // 360 / 14.66 ≈ 24.56, near the stored "24.5". The comment also gives 25.13 seconds without
    // flaps.
    putText(r->TurnTime, u"24.5");
    putText(r->TurnTimeComments, u"14.66 deg/sec @ 350 km/h with combat flaps. (25.13 sec @ 388 km/h without)");
    r->Climb_To_Altitude = 2.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h.");
    putText(r->Clmb_AltitudeCaption, u"2,000 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 8077;
    r->Range = 2365;
    putText(r->Armament, u"4 x 20 mm Hispano Cannon (in the nose) with 250 r.p.g\r\n"
                          "4 x 0.50 cal browning MG (in the wings) with 350 r.p.g");
    putText(r->Ordnance, u"8 x 60 lb. Rockets\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "1 x Mk.13 Torpedo");
    putText(r->Advantages, u"- Fast\r\n"
                            "- Robust\r\n"
                            "- Very adaptable to other roles\r\n"
                            "- Very powerful armament");
    putText(r->Disadvantages, u"- Not maneuverable enough to evade enemy fighters\r\n"
                               "- No defensive armament for rear crewman");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(27);

    // Slot 28 begins the Bf-109 group (28 to 33), which shares Length 8.7, Wingspan 9.9 and
    // WingArea 16.4 through slot 31. From slot 32 these become 9.05, 10.6 and 16.02.
    r = newRecord(28);
    putText(r->Name, u"Bf-109 E-4 \"Emil\", Messerschmitt");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Germany");
    putText(r->CountryComments, u"Served in Slovakia, Romania, Bulgaria, Switzerland and Yugoslavia");
    putText(r->Year, u"1940");
    putText(r->Engine, u"Daimler-Benz DB 601 A-1");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1045;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1175;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 1900.0f;
    r->WeightTakeOff = 2597.0f;
    r->Length = 8.7f;
    r->Wingspan = 9.9f;
    r->WingArea = 16.4f;
    r->SpeedSealevel = 475.0f;
    putText(r->SpeedSealevelComments, u"Max. (458 km/h @ 100%)");
    r->Speed_At_Altitude = 561;
    putText(r->Speed_AltitudeCaption, u"5,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (540 km/h @ 100%)");
    // 360 / 15.39 ≈ 23.39. In these records the rate is without combat flaps and the flapped time
    // is in parentheses, the reverse of the A6M records.
    putText(r->TurnTime, u"23.39");
    putText(r->TurnTimeComments, u"15.39 deg/sec @ 302 km/h without combat flaps. (23.49 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 4.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 17.68 m/s @ 200 m");
    putText(r->Clmb_AltitudeCaption, u"4,500 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 11000;
    r->Range = 480;
    putText(r->Armament, u"2 x 7.92 mm MG-17 (in the nose) with 1000 r.p.g\r\n"
                          "2 x 20 mm MG-FF/M Cannon (in the wings) with 60 r.p.g");
    // An aircraft with no stores gets the text "None", not an empty string.
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Excellent performance characteristics\r\n"
                            "- Good maneuverability and strong armament\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Poor rear visibility from the cockpit\r\n"
                               "- Short range\r\n"
                               "- Complicated firing from wing guns");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(28);

    // Slot 29 matches slot 28 in engine, power and dimensions. It differs in take-off weight,
    // speeds, turn, climb and the ordnance list.
    r = newRecord(29);
    putText(r->Name, u"Bf-109 E-4/B  Jabo (Fighter-bomber)");
    putText(r->TypeDesignation, u"Fighter/Bomber");
    putText(r->Country, u"Germany");
    putText(r->CountryComments, u"Served in Slovakia, Romania, Bulgaria, Switzerland");
    putText(r->Year, u"1940");
    putText(r->Engine, u"Daimler-Benz DB 601 A-1");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1045;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1175;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 1900.0f;
    r->WeightTakeOff = 2627.0f;
    r->Length = 8.7f;
    r->Wingspan = 9.9f;
    r->WingArea = 16.4f;
    r->SpeedSealevel = 465.0f;
    putText(r->SpeedSealevelComments, u"Max. (448 km/h @ 100%)");
    r->Speed_At_Altitude = 549;
    putText(r->Speed_AltitudeCaption, u"5,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (528 km/h @ 100%)");
    // The stored "24.1" sits just below 360 / 14.9 ≈ 24.16. The parenthetical with-flaps time in
    // the comment is also 24.16.
    putText(r->TurnTime, u"24.1");
    putText(r->TurnTimeComments, u"14.9 deg/sec @ 298 km/h without combat flaps. (24.16 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 5.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 17.19 m/s @ 100 m");
    putText(r->Clmb_AltitudeCaption, u"4,500 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 11000;
    r->Range = 480;
    putText(r->Armament, u"2 x 7.92 mm MG-17 (in the nose) with 1000 r.p.g\r\n"
                          "2 x 20 mm MG-FF/M Cannon (in the wings) with 60 r.p.g");
    putText(r->Ordnance, u"4 x SC 50 or\r\n"
                          "1 x SC 250");
    putText(r->Advantages, u"- Excellent performance characteristics\r\n"
                            "- Good maneuverability and strong armament\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Poor rear visibility from the cockpit\r\n"
                               "- Short range\r\n"
                               "- Complicated firing from wing guns");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(29);

    // Slot 30 matches slot 29 in engine and dimensions, with slightly different speeds, turn and
    // take-off weight. It adds a drop tank to the loadouts and a RangeComments entry.
    r = newRecord(30);
    putText(r->Name, u"Bf-109 E-7/B  Jabo, Messerschmitt");
    putText(r->TypeDesignation, u"Fighter-bomber");
    putText(r->Country, u"Germany");
    putText(r->CountryComments, u"Served in Slovakia, Romania, Bulgaria, Switzerland");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Daimler-Benz DB 601 A-1");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1045;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1175;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 1900.0f;
    r->WeightTakeOff = 2607.0f;
    r->Length = 8.7f;
    r->Wingspan = 9.9f;
    r->WingArea = 16.4f;
    r->SpeedSealevel = 476.0f;
    putText(r->SpeedSealevelComments, u"Max. (459 km/h @ 100%)");
    r->Speed_At_Altitude = 563;
    putText(r->Speed_AltitudeCaption, u"5,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (542 km/h @ 100%)");
    // 360 / 15.19 ≈ 23.70, stored as "23.7".
    putText(r->TurnTime, u"23.7");
    putText(r->TurnTimeComments, u"15.19 deg/sec @ 302 km/h without combat flaps. (23.8 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 4.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best clomb rate: 17.6 m/s @100 m");
    putText(r->Clmb_AltitudeCaption, u"4,500 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 11000;
    r->Range = 480;
    // Range keeps 480 like slots 28 and 29. The comment states the figure is without the 300 liter
    // drop tank listed in Ordnance below.
    putText(r->RangeComments, u"(without 300 liter drop tank)");
    putText(r->Armament, u"2 x 7.92 mm MG-17 (in the nose) with 1000 r.p.g\r\n"
                          "2 x 20 mm MG-FF/M Cannon (in the wings) with 60 r.p.g");
    putText(r->Ordnance, u"4 x SC 50 or\r\n"
                          "1 x SC 250\r\n"
                          "1 x Type D droptank");
    putText(r->Advantages, u"- Excellent performance characteristics\r\n"
                            "- Good maneuverability and strong armament\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Poor rear view from the cockpit\r\n"
                               "- Short range\r\n"
                               "- Complicated firing from wing guns");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(30);

    // Slot 31 sets PowerBoost (1,175) but no PowerBoostComments. Its WeightTakeOffComments holds
    // "Take-off", which other records put in PowerBoostComments.
    r = newRecord(31);
    putText(r->Name, u"Bf-109 E-7/Z \"Emil\", Messerschmitt");
    putText(r->TypeDesignation, u"High Altitude Fighter");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Daimler-Benz DB 601 N with GM-1");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1050;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1175;
    r->WeightEmpty = 1900.0f;
    r->WeightTakeOff = 2687.0f;
    putText(r->WeightTakeOffComments, u"Take-off");
    r->Length = 8.7f;
    r->Wingspan = 9.9f;
    r->WingArea = 16.4f;
    r->SpeedSealevel = 459.0f;
    // The sea-level comment here is a usage warning, not the "Max. (… @ 100%)" figure. The 100%
    // speed appears instead in the at-altitude comment, measured at 5,900 m.
    putText(r->SpeedSealevelComments, u"At 100%.  Boost below 6,500 m will damage engine");
    r->Speed_At_Altitude = 567;
    putText(r->Speed_AltitudeCaption, u"6,500 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (550 km/h @ 100% @ 5,900 m)");
    // 360 / 14.63 ≈ 24.61, stored as "24.6".
    putText(r->TurnTime, u"24.6");
    putText(r->TurnTimeComments, u"14.63 deg/sec @ 302 km/h without combat flaps. (24.7 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 6.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 15.07 m/s @ 100 m NO boost");
    putText(r->Clmb_AltitudeCaption, u"5,200 m");
    r->MaxDiveSpeed = 780.0f;
    r->Ceiling = 11000;
    r->Range = 450;
    putText(r->Armament, u"2 x 7.92 mm MG-17 (in the nose) with 1000 r.p.g\r\n"
                          "2 x 20 mm MG-FF/M Cannon (in the wings) with 60 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Excellent performance characteristics\r\n"
                            "- Good maneuverability and strong armament\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Poor rear view from the cockpit\r\n"
                               "- Short range\r\n"
                               "- Complicated firing from wing guns\r\n"
                               "- Problems with overheating at full power\r\n"
                               "- Impossible to use the WEP system under 6,500m");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(31);

    // Slot 32 moves to the larger wing (10.6 m span, 16.02 m² area). It is the first record here
    // with AmmoCounter set to "1".
    r = newRecord(32);
    putText(r->Name, u"Bf-109 F-2 \"Friedrich\", Messerschmitt");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Germany");
    putText(r->CountryComments, u"Served in Slovakia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Daimler-Benz DB 601 H");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1085;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1200;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 1964.0f;
    r->WeightTakeOff = 2770.0f;
    r->Length = 9.05f;
    r->Wingspan = 10.6f;
    r->WingArea = 16.02f;
    r->SpeedSealevel = 510.0f;
    putText(r->SpeedSealevelComments, u"Max. (493 km/h @ 100%)");
    r->Speed_At_Altitude = 615;
    putText(r->Speed_AltitudeCaption, u"5,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (592 km/h @ 100%)");
    // 360 / 18.11 ≈ 19.88 seconds.
    putText(r->TurnTime, u"19.88");
    putText(r->TurnTimeComments, u"18.11 deg/sec @ 316 km/h without combat flaps. (20.34 sec @ 284 km/h with)");
    r->Climb_To_Altitude = 4.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 20.02 m/s @ 2,400 m");
    putText(r->Clmb_AltitudeCaption, u"4,600 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 12000;
    r->Range = 480;
    putText(r->Armament, u"2 x 7.92 mm MG-17 (in the nose) with 500 r.p.g\r\n"
                          "1 x 15 mm MG-151/15 (firing through propellor hub) with 200 rounds");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Excellent performance characteristics\r\n"
                            "- High maneuverability and good armament\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Poor rear view from the cockpit\r\n"
                               "- Short range\r\n"
                               "- Reduced armament");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    // Only records 32 and 33 set AmmoCounter to "1" in this range.
    putText(r->AmmoCounter, u"1");
    addNameToLists(32);

    // Slot 33, the last in this method, keeps record 32's dimensions, Power (1,085), ceiling and
    // range. It raises PowerBoost to 1,350 and changes speeds, turn and climb.
    r = newRecord(33);
    putText(r->Name, u"Bf-109 F-4 \"Friedrich\", Messerschmitt");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Germany");
    putText(r->CountryComments, u"Served in Slovakia and Hungary (F4/B)");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Daimler-Benz DB 601 E");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1085;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1350;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 1970.0f;
    r->WeightTakeOff = 2920.0f;
    r->Length = 9.05f;
    r->Wingspan = 10.6f;
    r->WingArea = 16.02f;
    r->SpeedSealevel = 519.0f;
    putText(r->SpeedSealevelComments, u"Max. (493 km/h @ 100%)");
    r->Speed_At_Altitude = 637;
    putText(r->Speed_AltitudeCaption, u"5,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (603 km/h @ 100%)");
    // 360 / 17.5 ≈ 20.57, near the stored "20.56". The flapped time of 21.05 seconds is in the
    // comment only.
    putText(r->TurnTime, u"20.56");
    putText(r->TurnTimeComments, u"17.5 deg/sec @ 320 km/h without combat flaps. (21.05 sec @ 284 km/h with)");
    r->Climb_To_Altitude = 5.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 20.08 m/s @ 900 m");
    putText(r->Clmb_AltitudeCaption, u"5,200 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 12000;
    r->Range = 480;
    putText(r->Armament, u"2 x 7.92 mm MG-17 (in the nose) with 500 r.p.g\r\n"
                          "1 x 20 mm MG-151/20 cannon (firing through propellor hub) with 200 rounds");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Excellent performance characteristics\r\n"
                            "- High maneuverability and good armament\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Poor rear view from the cockpit\r\n"
                               "- Short range");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    // The highest index this method fills. It is called after the final field write, as in every
    // block, and the method then returns with no further work.
    addNameToLists(33);
}
