// Catalogue records 238 to 269; generated from the catalogue listing, edit with care.
#include "app/frmmain.h"

// Fills catalogue slots 238 to 269 one block at a time and, as its very last statement, calls
// LoadAircraftData270To289. The loaders therefore form a chain, and all 32 records here are
// written before the next batch starts. Every block keeps the same order: newRecord with the slot
// number, then field writes through r, then addNameToLists with that same number.
void frmMain::LoadAircraftData238To269()
{
    // r is only a working pointer. Each newRecord call reassigns it, so a write through r always
    // lands in the block whose newRecord ran last. Writing to an earlier record after its block
    // has ended is not possible through r.
    clsAircraftData *r;

    // Slot 238 opens this batch. The number given to newRecord here must match the one given to
    // addNameToLists at the end of the block, because that later call receives only the number and
    // never r.
    r = newRecord(238);
    // Names follow the pattern model, comma, maker. The u prefix makes this a char16_t literal,
    // and every text field in the file is written the same way.
    putText(r->Name, u"Pe-2 Series 359, Petlyakov");
    putText(r->TypeDesignation, u"Dive Bomber");
    putText(r->Country, u"Russia");
    // Year is stored as text like the other string fields. Comparing or sorting it as a number
    // needs a conversion first.
    putText(r->Year, u"1944");
    putText(r->Engine, u"2 x M-105 PF");
    // EngineCount is a plain integer kept apart from the Engine text. The "2 x" in the text and
    // this 2 describe the same count, so both must be changed together.
    r->EngineCount = 2;
    // Flyable is an integer flag: 1 here, 0 in records such as 241. The seven equipment flags at
    // the end of each block are written as strings instead.
    r->Flyable = 1;
    // Power is a bare number. Its unit comes only from PowerCaption on the next line, which is
    // "HP" in every block of this batch.
    r->Power = 1210;
    putText(r->PowerCaption, u"HP");
    // Weights, dimensions and SpeedSealevel take float literals with an f suffix. Take-off minus
    // empty weight here is 7522 - 6210 = 1312.
    r->WeightEmpty = 6210.0f;
    r->WeightTakeOff = 7522.0f;
    r->Length = 12.66f;
    r->Wingspan = 17.13f;
    r->WingArea = 40.5f;
    // SpeedSealevel holds the larger "Max." figure, and the comment string keeps the figure at
    // 100%: 474 against 456, a gap of 18.
    r->SpeedSealevel = 474.0f;
    putText(r->SpeedSealevelComments, u"Max. (456 km/h @ 100%)");
    // Speed_At_Altitude is given an integer literal, unlike the float SpeedSealevel. The altitude
    // it applies to exists only as the text in Speed_AltitudeCaption, not as a number.
    r->Speed_At_Altitude = 529;
    putText(r->Speed_AltitudeCaption, u"3,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (507 km/h @ 100%)");
    // TurnTime is stored as text, not a number. It equals a full 360-degree turn at the rate
    // quoted in the comment: 360 / 13.58 = 26.51.
    putText(r->TurnTime, u"26.51");
    // The comment string carries two cases. The rate without combat flaps comes first; the bracket
    // gives the time with flaps at a lower speed, and that second time exists only as text.
    putText(r->TurnTimeComments, u"13.58 deg/sec @ 302 km/h without combat flaps. (27.5 sec @ 276 km/h with)");
    // Climb_To_Altitude is read together with Clmb_AltitudeCaption, whose text (3,500 m here)
    // names the height the figure refers to. The two are linked only by sitting in the same
    // record, so changing the target height means editing the caption as well.
    r->Climb_To_Altitude = 5.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 14.73 m/s @ 1,300 m");
    putText(r->Clmb_AltitudeCaption, u"3,500 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 8700;
    r->Range = 1200;
    // Each multi-line field joins adjacent literals. Only the first carries the u prefix; the
    // language gives the joined literal that prefix, so the whole list becomes one char16_t
    // string. Entries are separated by \r\n.
    putText(r->Armament, u"3 x 7.62 mm ShKAS MG with 450 r.p.g\r\n"
                          "2 x 12.7 mm BK MG with 200 r.p.g\r\n"
                          "1 x 12.7 mm UBT or UBK MG with 150 rounds");
    // Ordnance lists alternative loadouts, one per line. The last line has no trailing \r\n,
    // matching every other list in the file.
    putText(r->Ordnance, u"6 x FAB-50\r\n"
                          "6 x FAB-100\r\n"
                          "2 x FAB-250\r\n"
                          "2 x FAB-250 & 2 x FAB-100\r\n"
                          "4 x FAB-250\r\n"
                          "2 x FAB-500\r\n"
                          "2 x FAB-500 & 2 x FAB-250");
    // Each item in Advantages and Disadvantages starts with "- ". Continuation lines start with
    // two spaces instead, which is how wrapped items are told apart from new ones.
    putText(r->Advantages, u"- Strong armament\r\n"
                            "- Improved aerodynamics\r\n"
                            "- Excellent speed performance at altitudes of up to 4,000 m");
    putText(r->Disadvantages, u"- Increased weight\r\n"
                               "- Reduced range and service ceiling");
    // All seven equipment flags are written in every block as the string "0" or "1", even when all
    // are "0". None of them is left to whatever newRecord put there.
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Called last in the block, after Name and every other field are filled, with the same slot
    // number passed to newRecord above.
    addNameToLists(238);

    // Slot 239 reuses r. From here on, writes go to this record and record 238 is no longer
    // reachable through r.
    r = newRecord(239);
    putText(r->Name, u"Pe-3, Petlyakov");
    putText(r->TypeDesignation, u"Heavy Interceptor / Bomber");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"2 x M-105 RA");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1100;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 5730.0f;
    r->WeightTakeOff = 7383.0f;
    r->Length = 12.66f;
    r->Wingspan = 17.13f;
    r->WingArea = 40.5f;
    // 445 against the 100% figure of 428 in the comment, a gap of 17 km/h, close to the 18 seen in
    // record 238.
    r->SpeedSealevel = 445.0f;
    putText(r->SpeedSealevelComments, u"Max. (428 km/h @ 100%)");
    r->Speed_At_Altitude = 530;
    putText(r->Speed_AltitudeCaption, u"4,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (510 km/h @ 100%)");
    // The turn relation holds again: 360 / 13.26 = 27.15, the stored value.
    putText(r->TurnTime, u"27.15");
    putText(r->TurnTimeComments, u"13.26 deg/sec @ 298 km/h without combat flaps. (28.07 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 6.1f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 13.86 m/s @ 2,100 m");
    putText(r->Clmb_AltitudeCaption, u"4,200 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 8800;
    // Range is an integer. 2150 here against 1200 in record 238, even though both share the same
    // length, wingspan and wing area.
    r->Range = 2150;
    putText(r->Armament, u"2 x 7.62 mm ShKAS MG with 750 r.p.g\r\n"
                          "2 x 12.7 mm BK MG with 250 and 350 r.p.g");
    putText(r->Ordnance, u"2 x FAB-50\r\n"
                          "2 x FAB-100");
    // A long item wraps onto a continuation line that begins with two spaces rather than "- ", so
    // "-bomber" reads as the tail of the item above, not as a separate one.
    putText(r->Advantages, u"- Excellent long-range fighter-bomber\r\n"
                            "- High range\r\n"
                            "- Opportunity to be used as a barraging and night fighter\r\n"
                            "  -bomber\r\n"
                            "- Simple and easily teachable controls");
    // Six items here, one of them wrapped. The string ends without a line break like the other
    // lists, so appending an item means adding \r\n to the current last line first.
    putText(r->Disadvantages, u"- No crew armor in the front\r\n"
                               "- Insufficient armament\r\n"
                               "- Weak radio station\r\n"
                               "- Absence of radio compass\r\n"
                               "- Unreliable operation of some electro mechanical devices\r\n"
                               "  on the aircraft");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Registers slot 239 only after all its fields are set, the same order as record 238.
    addNameToLists(239);

    // Pe-3 bis shares engine text, engine count, power, dimensions and flags with record 239. The
    // differences are in weights, speeds, ceiling, range and the text lists.
    r = newRecord(240);
    putText(r->Name, u"Pe-3 bis, Petlyakov");
    putText(r->TypeDesignation, u"Heavy Interceptor / Bomber");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"2 x M-105 RA");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1100;
    putText(r->PowerCaption, u"HP");
    // Take-off minus empty weight is 7526 - 5800 = 1726, heavier than record 239 by 143 kg at
    // take-off.
    r->WeightEmpty = 5800.0f;
    r->WeightTakeOff = 7526.0f;
    r->Length = 12.66f;
    r->Wingspan = 17.13f;
    r->WingArea = 40.5f;
    // 455 against 437 at 100%, again an 18 km/h gap.
    r->SpeedSealevel = 455.0f;
    putText(r->SpeedSealevelComments, u"Max. (437 km/h @ 100%)");
    r->Speed_At_Altitude = 543;
    putText(r->Speed_AltitudeCaption, u"4,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (521 km/h @ 100%)");
    // TurnTime keeps a single figure. The bracket in the comment carries the with-flaps time of
    // 28.65 only as text, so no field holds it as a number.
    putText(r->TurnTime, u"27.56");
    putText(r->TurnTimeComments, u"12.87 deg/sec @ 298 km/h without combat flaps. (28.65 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 6.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 13.67 m/s @ 2,100 m");
    putText(r->Clmb_AltitudeCaption, u"4,200 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 9100;
    r->Range = 2100;
    // Armament lines mix "rounds" and "r.p.g" as written. The text is shown as stored and is not
    // parsed here.
    putText(r->Armament, u"1 x 7.62 mm ShKAS MG with 750 rounds\r\n"
                          "3 x 12.7 mm UBK MG with 200 or 250 rounds\r\n"
                          "2 x 20 mm ShVAK Cannon with 140 r.p.g");
    putText(r->Ordnance, u"2 x FAB-50\r\n"
                          "2 x FAB-100\r\n"
                          "2 x FAB-100 & 3 x FAB-50");
    // Seven items, including the same wrapped "-bomber" line used in record 239.
    putText(r->Advantages, u"- Excellent long-range fighter-bomber\r\n"
                            "- Strong armament\r\n"
                            "- Good crew armor\r\n"
                            "- High range\r\n"
                            "- Opportunity to be used as a barraging and night fighter\r\n"
                            "  -bomber\r\n"
                            "- Simple and easily comprehensible controls");
    putText(r->Disadvantages, u"- Weak radio station\r\n"
                               "- Absence of radio compass\r\n"
                               "- Small field of vision in the front hemisphere\r\n"
                               "- Complicated orientation");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Registers slot 240.
    addNameToLists(240);

    // Pe-8 is the first four-engine record in this batch. EngineCount 4 matches the "4 x" in the
    // Engine text.
    r = newRecord(241);
    putText(r->Name, u"Pe-8, Petlyakov");
    putText(r->TypeDesignation, u"Heavy Bomber");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1940");
    putText(r->Engine, u"4 x AM-35 A");
    r->EngineCount = 4;
    // Flyable is 0 here, the first non-flyable record in the batch. Records 242 to 244 and the
    // four Avenger records 265 to 268 are also 0.
    r->Flyable = 0;
    r->Power = 1350;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 27000.0f;
    r->WeightTakeOff = 29974.0f;
    // WeightTakeOffComments is set only in some records. Here it gives a maximum of 35,000 kg,
    // which is 5026 above the stored 29974.
    putText(r->WeightTakeOffComments, u"Maximum: 35,000 kg");
    r->Length = 23.2f;
    r->Wingspan = 39.13f;
    r->WingArea = 188.68f;
    r->SpeedSealevel = 345.0f;
    putText(r->SpeedSealevelComments, u"Max. (332 km/h @ 100%)");
    r->Speed_At_Altitude = 420;
    putText(r->Speed_AltitudeCaption, u"7,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (404 km/h @ 100%)");
    // 360 / 14.16 = 25.42, which the stored 25.41 matches to within 0.01.
    putText(r->TurnTime, u"25.41");
    // This comment has no bracket, so only the without-flaps case is recorded for this aircraft.
    putText(r->TurnTimeComments, u"14.16 deg/sec @ 266 km/h without combat flaps.");
    r->Climb_To_Altitude = 16.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 194 km/h. Best climb rate: 9.24 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"6,800 m");
    // MaxDiveSpeed is 700 for this heavy bomber, against 900 in the three Pe-2 and Pe-3 records
    // above.
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 9300;
    r->Range = 4700;
    putText(r->Armament, u"2 x 7.62 mm ShKAS MG with 1500 r.p.g\r\n"
                          "2 x 20 mm ShVAK Cannon with 750 r.p.g\r\n"
                          "2 x 12.7 mm UB MG with 1200 r.p.g");
    // Seven alternative loadouts. One line combines two bomb types with "&", and that combination
    // is stored as a single entry.
    putText(r->Ordnance, u"40 x FAB-100\r\n"
                          "12 x FAB-250\r\n"
                          "6 x FAB-500\r\n"
                          "4 x FAB-1000\r\n"
                          "1 x FAB-2000\r\n"
                          "1 x FAB-2000 & 2 x FAB-1000\r\n"
                          "1 x FAB-5000");
    putText(r->Advantages, u"- Excellent long-range bomber\r\n"
                            "- Good armament\r\n"
                            "- High bomb load and range\r\n"
                            "- Good crew armor");
    // The last item wraps over two lines; its bracketed remark continues on the indented second
    // line.
    putText(r->Disadvantages, u"- Outdated, complicated fuselage and wing construction\r\n"
                               "- Insufficient maximum altitude\r\n"
                               "- Outdated bombsights for bomb dropping (later used\r\n"
                               "  American, taken from damaged lend-lease bombers)");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Registers slot 241.
    addNameToLists(241);

    // R-10 is single-engined. EngineCount is 1 and the Engine text has no "x" multiplier, a
    // pattern every single-engine block in the file follows.
    r = newRecord(242);
    putText(r->Name, u"R-10, Kharkov Aviation Institute (KhAI)");
    putText(r->TypeDesignation, u"Reconnaissance");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1940");
    putText(r->Engine, u"M-25 V");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 730;
    putText(r->PowerCaption, u"HP");
    // 2847 - 2127 = 720 between take-off and empty weight.
    r->WeightEmpty = 2127.0f;
    r->WeightTakeOff = 2847.0f;
    r->Length = 9.4f;
    r->Wingspan = 12.2f;
    r->WingArea = 26.8f;
    // 343 against 342 at 100%, a gap of only 1 km/h in this record.
    r->SpeedSealevel = 343.0f;
    putText(r->SpeedSealevelComments, u"Max. (342 km/h @ 100%)");
    r->Speed_At_Altitude = 396;
    putText(r->Speed_AltitudeCaption, u"4,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (395 km/h @ 100%)");
    // 360 / 16.85 = 21.36, the stored value.
    putText(r->TurnTime, u"21.36");
    putText(r->TurnTimeComments, u"16.85 deg/sec @ 230 km/h without combat flaps.");
    r->Climb_To_Altitude = 7.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 194 km/h. Best climb rate: 9.69 m/s @ 1,200 m");
    putText(r->Clmb_AltitudeCaption, u"4,000 m");
    r->MaxDiveSpeed = 500.0f;
    r->Ceiling = 6700;
    r->Range = 1300;
    // Gun positions are given in parentheses inside each line, so one list can describe guns in
    // different mountings.
    putText(r->Armament, u"2 x 7.62 mm ShKAS MG (in the nose) with 750 r.p.g\r\n"
                          "1 x 7.62 mm ShKAS MG (dorsal turret) with 250 rounds");
    // A single loadout needs no \r\n and fits in one literal.
    putText(r->Ordnance, u"6 x FAB-50");
    putText(r->Advantages, u"- Multifunctionality\r\n"
                            "- Good field of vision for the crew\r\n"
                            "- Large coverage area for rear gunners turret");
    putText(r->Disadvantages, u"- Outdated aircraft construction\r\n"
                               "- Weak armament\r\n"
                               "- Complicated landing");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Registers slot 242.
    addNameToLists(242);

    // SB-2 M-100 dates from 1935; only the two TB-3 records, at 1933, are older in this batch.
    r = newRecord(243);
    putText(r->Name, u"SB-2 M-100, Tupolev");
    putText(r->TypeDesignation, u"Bomber");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1935");
    putText(r->Engine, u"2 x Klimov M-100");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 750;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 4060.0f;
    r->WeightTakeOff = 5778.0f;
    r->Length = 12.24f;
    r->Wingspan = 20.33f;
    r->WingArea = 56.7f;
    // 371 against 362 at 100%, 9 km/h apart.
    r->SpeedSealevel = 371.0f;
    putText(r->SpeedSealevelComments, u"Max. (362 km/h @ 100%)");
    r->Speed_At_Altitude = 428;
    putText(r->Speed_AltitudeCaption, u"4,300 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (418 km/h @ 100%)");
    // 360 / 17.94 = 20.07, which the stored 20.06 matches to within 0.01.
    putText(r->TurnTime, u"20.06");
    putText(r->TurnTimeComments, u"17.94 deg/sec @ 248 km/h without combat flaps");
    r->Climb_To_Altitude = 6.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 208 km/h. Best climb rate: 11.58 m/s @ 700 m");
    putText(r->Clmb_AltitudeCaption, u"4,000 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 9000;
    r->Range = 2187;
    // Four guns of one type fit on a single line, so no separator is needed.
    putText(r->Armament, u"4 x 7.62 mm ShKAS MG");
    putText(r->Ordnance, u"6 x FAB-50\r\n"
                          "6 x FAB-100\r\n"
                          "1 x FAB-250");
    // The second item wraps onto three indented lines. The reader sees only where each "- " starts
    // a new item.
    putText(r->Advantages, u"- Very fast bomber when initially designed; the SB outpaced\r\n"
                            "  most fighters during the Spanish Civil War\r\n"
                            "- It was easy to control, had very forgiving flight\r\n"
                            "  characteristics and had a very short take-off run of only\r\n"
                            "  300 meters");
    putText(r->Disadvantages, u"- The plane was hopelessly obsolete by 1941\r\n"
                               "- It was too vulnerable and its bomb load was too light to\r\n"
                               "  have any serious impact on the rolling German panzers");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Registers slot 243.
    addNameToLists(243);

    // SB-2 M-103 keeps the wingspan and wing area of record 243. Engine, power, weights and lists
    // differ.
    r = newRecord(244);
    putText(r->Name, u"SB-2 M-103 (SB-bis), Tupolev");
    putText(r->TypeDesignation, u"Bomber");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1938");
    putText(r->Engine, u"2 x Klimov M-103");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 960;
    putText(r->PowerCaption, u"HP");
    // 6145 - 4427 = 1718, almost the same as record 243's 1718 (5778 - 4060).
    r->WeightEmpty = 4427.0f;
    r->WeightTakeOff = 6145.0f;
    r->Length = 12.27f;
    r->Wingspan = 20.33f;
    r->WingArea = 56.7f;
    r->SpeedSealevel = 379.0f;
    putText(r->SpeedSealevelComments, u"Max. (370 km/h @ 100%)");
    r->Speed_At_Altitude = 453;
    putText(r->Speed_AltitudeCaption, u"4,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (440 km/h @ 100%)");
    // 360 / 16.67 = 21.60, within 0.01 of the stored 21.59.
    putText(r->TurnTime, u"21.59");
    putText(r->TurnTimeComments, u"16.67 deg/sec @ 240 km/h without combat flaps");
    r->Climb_To_Altitude = 5.8f;
    // The best climb rate is quoted at 4,000 m, the same height as the Clmb_AltitudeCaption below.
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 12.98 m/s @ 4,000 m");
    putText(r->Clmb_AltitudeCaption, u"4,000 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 9600;
    r->Range = 1800;
    putText(r->Armament, u"4 x 7.62 mm ShKAS MG");
    // Five loadouts. "1 x FAB-250" and "2 x FAB-250" are kept as separate entries.
    putText(r->Ordnance, u"6 x FAB-50\r\n"
                          "6 x FAB-100\r\n"
                          "1 x FAB-250\r\n"
                          "2 x FAB-250\r\n"
                          "2 x FAB-500");
    putText(r->Advantages, u"- Considerable bomb load\r\n"
                            "- Easy to control\r\n"
                            "- Good defensive field of fire");
    // The second item's text ends with a space before \r\n. That space is part of the stored
    // string.
    putText(r->Disadvantages, u"- Still obsolete by 1941 standards\r\n"
                               "- SB-bis was very vulnerable to German flak guns and the \r\n"
                               "  20 mm Cannon of the Bf-109");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Registers slot 244.
    addNameToLists(244);

    // SBD-3 is the first United States record in the batch and the first to fill CountryComments.
    r = newRecord(245);
    putText(r->Name, u"SBD-3 Dauntless, Douglas");
    putText(r->TypeDesignation, u"Carrier-borne dive bomber/reconnaissance");
    putText(r->Country, u"United States");
    // CountryComments is written only when there is extra service information. Records without it,
    // such as 246's neighbour 247, leave it to newRecord.
    putText(r->CountryComments, u"Also served with New Zealand and the Free French");
    putText(r->Year, u"1942");
    putText(r->Engine, u"Wright R-1820-52 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1000;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2878.0f;
    r->WeightTakeOff = 3994.0f;
    // The take-off weight is labelled "Gross". 3994 - 2878 = 1116.
    putText(r->WeightTakeOffComments, u"Gross");
    r->Length = 9.98f;
    r->Wingspan = 12.65f;
    r->WingArea = 30.19f;
    r->SpeedSealevel = 359.0f;
    putText(r->SpeedSealevelComments, u"Max. (333 km/h @ 100%)");
    r->Speed_At_Altitude = 400;
    putText(r->Speed_AltitudeCaption, u"4,500 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (370 km/h @ 100%)");
    putText(r->TurnTime, u"22.39");
    // Both cases in this comment are with combat flaps, at 222 and 240 km/h. The wording, not a
    // field, records which configuration each figure belongs to.
    putText(r->TurnTimeComments, u"16.27 deg/sec @ 222 km/h with combat flaps. (22.44 sec @ 240 km/h with)");
    r->Climb_To_Altitude = 8.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 176 km/h. Best climb rate: 12.66 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,200 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 8230;
    r->Range = 2165;
    // RangeComments qualifies the bare 2165. This is the first record in the batch to use that
    // field.
    putText(r->RangeComments, u"With bomb load");
    putText(r->Armament, u"2 x 0.50 cal Browning MG (in the nose) with 350 r.p.g\r\n"
                          "2 x 0.30 cal Browning MG (rear gunner) with 500 r.p.g");
    // Eight loadouts, from a single 250 lb. bomb up to one 1600 lb. bomb, each on its own line.
    putText(r->Ordnance, u"1 x 250 lb. bomb\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "3 x 250 lb. bombs\r\n"
                          "1 x 500 lb. bomb\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "3 x 500 lb. bombs\r\n"
                          "1 x 1000 lb. bomb\r\n"
                          "1 x 1600 lb. bomb");
    // "Quite maneuverable " ends with a space, which is stored as written.
    putText(r->Advantages, u"- Effective despite its apparent obsolesence\r\n"
                            "- Quite maneuverable ");
    putText(r->Disadvantages, u"- Mediocre performance\r\n"
                               "- Insufficient protection\r\n"
                               "- Somewhat unstable in a dive");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    // Canopy is "1" here, the first record in the batch with any equipment flag set.
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Registers slot 245.
    addNameToLists(245);

    // SBD-5 repeats record 245's country text, armament, ordnance, dimensions and flags. Engine,
    // power, weights, speeds, ceiling and range change.
    r = newRecord(246);
    putText(r->Name, u"SBD-5 Dauntless, Douglas");
    putText(r->TypeDesignation, u"Carrier-borne dive bomber/reconnaissance");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Also served with New Zealand and the Free French");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Wright R-1820-60 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2963.0f;
    r->WeightTakeOff = 4094.0f;
    // Labelled "Maximum" where record 245 says "Gross". 4094 - 2963 = 1131.
    putText(r->WeightTakeOffComments, u"Maximum");
    r->Length = 10.06f;
    r->Wingspan = 12.65f;
    r->WingArea = 30.19f;
    r->SpeedSealevel = 363.0f;
    putText(r->SpeedSealevelComments, u"Max. (338 km/h @ 100%)");
    r->Speed_At_Altitude = 405;
    putText(r->Speed_AltitudeCaption, u"4,500 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (374 km/h @ 100%)");
    putText(r->TurnTime, u"22.72");
    // 360 / 15.84 = 22.73, within 0.01 of the stored 22.72.
    putText(r->TurnTimeComments, u"15.84 deg/sec @ 244 km/h without combat flaps. (23.14 sec @ 226 km/h with)");
    r->Climb_To_Altitude = 8.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 176 km/h. Best climb rate: 12.75 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,200 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 7925;
    r->Range = 2253;
    putText(r->Armament, u"2 x 0.50 cal Browning MG (in the nose) with 350 r.p.g\r\n"
                          "2 x 0.30 cal Browning MG (rear gunner) with 500 r.p.g");
    putText(r->Ordnance, u"1 x 250 lb. bomb\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "3 x 250 lb. bombs\r\n"
                          "1 x 500 lb. bomb\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "3 x 500 lb. bombs\r\n"
                          "1 x 1000 lb. bomb\r\n"
                          "1 x 1600 lb. bomb");
    // The same first two items as record 245 plus a third. The second item ends with a space
    // before \r\n.
    putText(r->Advantages, u"- Effective despite its apparent obsolesence\r\n"
                            "- Quite maneuverable \r\n"
                            "- Reflector gun sight introduced");
    putText(r->Disadvantages, u"- Mediocre performance\r\n"
                               "- Insufficient protection\r\n"
                               "- Somewhat unstable in a dive");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Registers slot 246.
    addNameToLists(246);

    // Seafire L Mk.III is the first record in this batch to set PowerBoost.
    r = newRecord(247);
    putText(r->Name, u"Seafire L Mk.III, Supermarine");
    putText(r->TypeDesignation, u"Carrier borne low-altitude fighter");
    putText(r->Country, u"Great Britain");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Rolls Royce Merlin 55 M");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1280;
    putText(r->PowerCaption, u"HP");
    // PowerBoost is 1585 against a base Power of 1280. Its meaning comes from the comment string
    // that follows, "WEP" here.
    r->PowerBoost = 1585;
    putText(r->PowerBoostComments, u"WEP");
    r->WeightEmpty = 2449.0f;
    r->WeightTakeOff = 3188.0f;
    // The comment adds a fully loaded weight of 3,221 kg, 33 above the typical 3188 stored in the
    // field.
    putText(r->WeightTakeOffComments, u"Typical. (Fully loaded: 3,221 kg)");
    r->Length = 9.14f;
    r->Wingspan = 11.18f;
    r->WingArea = 22.48f;
    r->SpeedSealevel = 507.0f;
    putText(r->SpeedSealevelComments, u"Max. (477 km/h @ 100%)");
    r->Speed_At_Altitude = 539;
    putText(r->Speed_AltitudeCaption, u"1,900 m");
    // This comment names its own height, 2,400 m, which differs from the 1,900 m caption. The
    // caption belongs to the 539 figure and the comment's height to the 518 figure.
    putText(r->Speed_At_AltitudeComments, u"Max. (518 km/h @ 100% @ 2,400 m)");
    putText(r->TurnTime, u"17.65");
    // "Combat flaps not fitted" replaces the with/without pair, so a single case is recorded.
    putText(r->TurnTimeComments, u"19.95 deg/sec @ 290 km/h. Combat flaps not fitted");
    // 1.9 pairs with the 1,900 m caption, one of the lowest climb targets in the batch.
    r->Climb_To_Altitude = 1.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 20.58 m/s @ 900 m");
    putText(r->Clmb_AltitudeCaption, u"1,900 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 7300;
    // The bare range is 748. The comment gives 1,167 km with drop tanks, 419 more.
    r->Range = 748;
    putText(r->RangeComments, u"1,167 km with drop tanks");
    putText(r->Armament, u"2 x 20 mm Hispano Cannon with 120 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG with 350 r.p.g");
    // Drop tanks are listed as ordnance entries alongside bombs and rockets.
    putText(r->Ordnance, u"1 x 30 gal. drop tank\r\n"
                          "1 x 45 gal. drop tank\r\n"
                          "1 x 90 gal. drop tank\r\n"
                          "1 x 500 lb. bomb\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "4 x 60 lb. rockets");
    putText(r->Advantages, u"- Excellent maneuverability\r\n"
                            "- Well armed\r\n"
                            "- Good pilot protection");
    putText(r->Disadvantages, u"- Poor ground handling due to narrow undercarriage track\r\n"
                               "  and long nose\r\n"
                               "- Short range\r\n"
                               "- Not as maneuverable  as contemporary Japanese aircraft");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    // RearMirror is "1". Canopy is also "1", as in the Dauntless records.
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    // Registers slot 247.
    addNameToLists(247);

    // Seafire F Mk.III shares empty weight, dimensions, range text, lists and flags with record
    // 247. Power, speeds, climb and ceiling differ.
    r = newRecord(248);
    putText(r->Name, u"Seafire F Mk.III, Supermarine");
    putText(r->TypeDesignation, u"Carrier Borne medium-altitude fighter");
    putText(r->Country, u"Great Britain");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Rolls Royce Merlin 55");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1185;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1470;
    putText(r->PowerBoostComments, u"WEP");
    r->WeightEmpty = 2449.0f;
    r->WeightTakeOff = 3137.0f;
    putText(r->WeightTakeOffComments, u"Typical. (Fully loaded: 3,221 kg)");
    r->Length = 9.14f;
    r->Wingspan = 11.18f;
    r->WingArea = 22.48f;
    r->SpeedSealevel = 463.0f;
    putText(r->SpeedSealevelComments, u"Max. (434 km/h @ 100%)");
    r->Speed_At_Altitude = 579;
    putText(r->Speed_AltitudeCaption, u"5,300 m");
    // Again the comment names its own height, 5,800 m, against the caption's 5,300 m.
    putText(r->Speed_At_AltitudeComments, u"Max. (573 km/h @ 100% @ 5,800 m)");
    // 360 / 18.99 = 18.96, within 0.01 of the stored 18.95.
    putText(r->TurnTime, u"18.95");
    putText(r->TurnTimeComments, u"18.99 deg/sec @ 258 km/h. Combat flaps not fitted");
    r->Climb_To_Altitude = 5.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 18.86 m/s @ 3,700 m");
    putText(r->Clmb_AltitudeCaption, u"4,800 m");
    r->MaxDiveSpeed = 750.0f;
    // Ceiling 10300 against 7300 for the low-altitude record 247.
    r->Ceiling = 10300;
    r->Range = 748;
    putText(r->RangeComments, u"1,167 km with drop tanks");
    putText(r->Armament, u"2 x 20 mm Hispano Cannon with 120 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG with 350 r.p.g");
    putText(r->Ordnance, u"1 x 30 gal. drop tank\r\n"
                          "1 x 45 gal. drop tank\r\n"
                          "1 x 90 gal. drop tank\r\n"
                          "1 x 500 lb. bomb\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "4 x 60 lb. rockets");
    putText(r->Advantages, u"- Excellent maneuverability\r\n"
                            "- Well armed\r\n"
                            "- Good pilot protection");
    putText(r->Disadvantages, u"- Poor ground handling due to narrow undercarriage track\r\n"
                               "  and long nose\r\n"
                               "- Short range\r\n"
                               "- Not as maneuverable  as contemporary Japanese aircraft");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    // Registers slot 248.
    addNameToLists(248);

    // Spitfire Mk.V B. Its CountryComments names a different country of service while Country
    // stays Great Britain.
    r = newRecord(249);
    putText(r->Name, u"Spitfire Mk.V B, Supermarine");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Great Britain");
    putText(r->CountryComments, u"Served in Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Rolls Royce Merlin 45");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1185;
    putText(r->PowerCaption, u"HP");
    // PowerComments labels the base figure as take-off power. This is the first record in the
    // batch to use that field.
    putText(r->PowerComments, u"Take-off");
    // Here PowerBoost is a rated power at altitude, not WEP. The meaning of PowerBoost is carried
    // only by its comment string and varies from record to record.
    r->PowerBoost = 1480;
    putText(r->PowerBoostComments, u"Rated power at 3,350 m");
    r->WeightEmpty = 2297.0f;
    r->WeightTakeOff = 2958.0f;
    r->Length = 9.12f;
    r->Wingspan = 11.23f;
    r->WingArea = 22.48f;
    r->SpeedSealevel = 459.0f;
    putText(r->SpeedSealevelComments, u"Max. (432 km/h @ 100%)");
    r->Speed_At_Altitude = 575;
    putText(r->Speed_AltitudeCaption, u"5,500 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (570 km/h @ 100%)");
    // 360 / 21.12 = 17.05, within 0.01 of the stored 17.04.
    putText(r->TurnTime, u"17.04");
    putText(r->TurnTimeComments, u"21.12 deg/sec @ 266 km/h. Combat flaps not fitted");
    r->Climb_To_Altitude = 5.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 20.57 m/s @ 3,700 m");
    putText(r->Clmb_AltitudeCaption, u"4,800 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 11430;
    r->Range = 756;
    putText(r->Armament, u"2 x 20 mm Hispano Cannon with 60 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG with 350 r.p.g");
    // The third line is a note about the whole list, not a loadout. Anything that splits Ordnance
    // on \r\n will see it as a third entry.
    putText(r->Ordnance, u"1 x 500 lb. bomb\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "(Neither available in-game)");
    putText(r->Advantages, u"- Good turn rate\r\n"
                            "- Good armament");
    putText(r->Disadvantages, u"- Poor climb rate and top speed, especially at low altitude\r\n"
                               "- Elevator control too sensitive\r\n"
                               "- Poor aileron response at high speed\r\n"
                               "- Poor ground handling due to narrow undercarriage track\r\n"
                               "  and long nose\r\n"
                               "- In-line engine vulnerable to ground fire at low altitude");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    // Canopy is "0" although RearMirror is "1", unlike the Seafire records where both are "1".
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    // Registers slot 249.
    addNameToLists(249);

    // The clipped-wing version stores a shorter wingspan, 9.8 against 11.23, and a smaller wing
    // area, 21.46 against 22.48.
    r = newRecord(250);
    putText(r->Name, u"Spitfire Mk.V B clipped wing, Supermarine");
    putText(r->TypeDesignation, u"Low altitude fighter");
    putText(r->Country, u"Great Britain");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Rolls Royce Merlin 46");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1100;
    putText(r->PowerCaption, u"HP");
    // PowerBoost 1415 is labelled as rated power at 4,267 m, a different height from record 249's
    // 3,350 m.
    r->PowerBoost = 1415;
    putText(r->PowerBoostComments, u"Rated power at 4,267 m");
    r->WeightEmpty = 2257.0f;
    r->WeightTakeOff = 2958.0f;
    r->Length = 9.12f;
    r->Wingspan = 9.8f;
    r->WingArea = 21.46f;
    r->SpeedSealevel = 464.0f;
    putText(r->SpeedSealevelComments, u"Max. (436 km/h @ 100%)");
    r->Speed_At_Altitude = 581;
    putText(r->Speed_AltitudeCaption, u"5,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (576 km/h @ 100%)");
    // 360 / 20.5 = 17.56, within 0.01 of the stored 17.55.
    putText(r->TurnTime, u"17.55");
    putText(r->TurnTimeComments, u"20.5 deg/sec 272 km/h. Combat flaps not fitted");
    r->Climb_To_Altitude = 5.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 20.6 m/s @ 3,700 m");
    putText(r->Clmb_AltitudeCaption, u"4,800 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 11400;
    r->Range = 756;
    putText(r->Armament, u"2 x 20 mm Hispano Cannon with 60 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG with 350 r.p.g");
    putText(r->Ordnance, u"1 x 500 lb. bomb\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "(Neither available in-game)");
    putText(r->Advantages, u"- Good turn rate\r\n"
                            "- Good armament\r\n"
                            "- Improved roll-rate over standard-winged version");
    // The first item says high altitude where record 249 says low altitude. Each record's lists
    // are independent strings.
    putText(r->Disadvantages, u"- Poor climb rate and top speed, especially at high altitude\r\n"
                               "- Elevator control too sensitive\r\n"
                               "- Poor aileron response at high speed\r\n"
                               "- Poor ground handling due to narrow undercarriage track\r\n"
                               "  and long nose\r\n"
                               "- In-line engine vulnerable to ground fire at low altitude");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    // Registers slot 250.
    addNameToLists(250);

    // The LF Mk.V B keeps the 11.23 wingspan but stores the 21.46 wing area, the same area as the
    // clipped record 250.
    r = newRecord(251);
    putText(r->Name, u"Spitfire LF Mk.V B, Supermarine");
    putText(r->TypeDesignation, u"Low Altitude Fighter");
    putText(r->Country, u"Great Britain");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Rolls Royce Merlin 50");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1185;
    putText(r->PowerCaption, u"HP");
    // PowerBoost is set without a PowerBoostComments line, so this record carries no label for
    // what the 1470 means.
    r->PowerBoost = 1470;
    r->WeightEmpty = 2297.0f;
    r->WeightTakeOff = 2981.0f;
    r->Length = 9.12f;
    r->Wingspan = 11.23f;
    r->WingArea = 21.46f;
    r->SpeedSealevel = 516.0f;
    putText(r->SpeedSealevelComments, u"Max. (486 km/h @ 100%)");
    // The altitude figure applies at 2,200 m, far lower than record 249's 5,500 m. Only the
    // caption text records that height.
    r->Speed_At_Altitude = 556;
    putText(r->Speed_AltitudeCaption, u"2,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (534 km/h @ 100%)");
    // 360 / 20.38 = 17.66, the stored value.
    putText(r->TurnTime, u"17.66");
    putText(r->TurnTimeComments, u"20.38 deg/sec @ 294 km/h. Combat flaps not fitted");
    // 2.1 pairs with the 2,200 m caption. The climb target follows the lower rated altitude of
    // this engine.
    r->Climb_To_Altitude = 2.1f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 21.2 m/s @ 1,400 m");
    putText(r->Clmb_AltitudeCaption, u"2,200 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 11430;
    r->Range = 756;
    putText(r->Armament, u"2 x 20 mm Hispano Cannon with 60 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG with 350 r.p.g");
    putText(r->Ordnance, u"1 x 500 lb. bomb\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "(Neither available in-game)");
    putText(r->Advantages, u"- Good turn rate\r\n"
                            "- Good armament\r\n"
                            "- Improved armour protection");
    putText(r->Disadvantages, u"- Poor climb rate and top speed, especially at high altitude\r\n"
                               "- Elevator control too sensitive\r\n"
                               "- Poor aileron response at high speed\r\n"
                               "- Poor ground handling due to narrow undercarriage track\r\n"
                               "  and long nose\r\n"
                               "- In-line engine vulnerable to ground fire at low altitude");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    // Registers slot 251.
    addNameToLists(251);

    // LF Mk.V B clipped wing combines record 251's engine and weights with the 9.8 wingspan.
    r = newRecord(252);
    putText(r->Name, u"Spitfire LF Mk.V B clipped wing, Supermarine");
    putText(r->TypeDesignation, u"Low altitude fighter");
    putText(r->Country, u"Great Britain");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Rolls Royce Merlin 50");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1185;
    putText(r->PowerCaption, u"HP");
    // Like record 251, PowerBoost has no comment string, so no label accompanies it.
    r->PowerBoost = 1470;
    r->WeightEmpty = 2297.0f;
    r->WeightTakeOff = 2981.0f;
    r->Length = 9.12f;
    r->Wingspan = 9.8f;
    r->WingArea = 21.46f;
    r->SpeedSealevel = 521.0f;
    putText(r->SpeedSealevelComments, u"Max. (491 km/h @ 100%)");
    r->Speed_At_Altitude = 561;
    putText(r->Speed_AltitudeCaption, u"2,300 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (540 km/h @ 100%)");
    // 360 / 19.62 = 18.35, within 0.01 of the stored 18.34.
    putText(r->TurnTime, u"18.34");
    putText(r->TurnTimeComments, u"19.62 deg/sec @ 302 km/h. Combat flaps not fitted");
    r->Climb_To_Altitude = 2.1f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 21.16 m/s @ 1,400 m");
    putText(r->Clmb_AltitudeCaption, u"2,200 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 11400;
    r->Range = 756;
    putText(r->Armament, u"2 x 20 mm Hispano Cannon with 60 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG with 350 r.p.g");
    putText(r->Ordnance, u"1 x 500 lb. bomb\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "(Neither available in-game)");
    // Four items: the roll-rate line of record 250 and the armour line of record 251, combined.
    putText(r->Advantages, u"- Good turn rate\r\n"
                            "- Good armament\r\n"
                            "- Improved roll-rate over standard-winged version\r\n"
                            "- Improved armour protection");
    putText(r->Disadvantages, u"- Poor climb rate and top speed, especially at high altitude\r\n"
                               "- Elevator control too sensitive\r\n"
                               "- Poor aileron response at high speed\r\n"
                               "- Poor ground handling due to narrow undercarriage track\r\n"
                               "  and long nose\r\n"
                               "- In-line engine vulnerable to ground fire at low altitude");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    // Registers slot 252.
    addNameToLists(252);

    // Mk.V C with two cannons. The bracket in the name is part of the stored text and separates it
    // from record 254.
    r = newRecord(253);
    putText(r->Name, u"Spitfire Mk.V C (2 cannons), Supermarine");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Great Britain");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Rolls Royce Merlin 45");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1185;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1480;
    putText(r->PowerBoostComments, u"WEP");
    r->WeightEmpty = 2297.0f;
    r->WeightTakeOff = 3016.0f;
    // 3016 - 2297 = 719 between maximum and empty weight.
    putText(r->WeightTakeOffComments, u"Maximum");
    r->Length = 9.12f;
    r->Wingspan = 11.23f;
    r->WingArea = 22.48f;
    r->SpeedSealevel = 462.0f;
    putText(r->SpeedSealevelComments, u"Max. (434 km/h @ 100%)");
    r->Speed_At_Altitude = 575;
    putText(r->Speed_AltitudeCaption, u"5,500 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (570 km/h @ 100%)");
    // 360 / 20.24 = 17.79, the stored value.
    putText(r->TurnTime, u"17.79");
    putText(r->TurnTimeComments, u"20.24 deg/sec @ 276 km/h. Combat flaps not fitted");
    r->Climb_To_Altitude = 5.0f;
    // This climb comment gives only the climb speed. No best-rate figure is stored for this
    // record.
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h");
    putText(r->Clmb_AltitudeCaption, u"4,800 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 11278;
    r->Range = 756;
    // The field holds the typical 756; the comment's maximum of 1,827 km is 1071 more and exists
    // only as text.
    putText(r->RangeComments, u"Typical. Maximum: 1,827 km");
    putText(r->Armament, u"2 x 20 mm Hispano Cannon with 120 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG with 350 r.p.g.");
    putText(r->Ordnance, u"1 x 500 lb. bomb\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "(Neither available in-game)");
    putText(r->Advantages, u"- Good turn rate\r\n"
                            "- Good armament\r\n"
                            "- Improved filter and cooling systems for desert/tropical\r\n"
                            "  operations\r\n"
                            "- Armour protection further improved");
    putText(r->Disadvantages, u"- Poor climb rate and top speed\r\n"
                               "- Elevator control too sensitive\r\n"
                               "- Poor aileron response at high speed\r\n"
                               "- Poor ground handling due to narrow undercarriage track\r\n"
                               "  and long nose\r\n"
                               "- In-line engine vulnerable to ground fire at low altitude");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    // Registers slot 253.
    addNameToLists(253);

    // The four-cannon record matches record 253 in every number. Only text fields differ:
    // armament, some list items, and the case of "maximum" in the weight comment.
    r = newRecord(254);
    putText(r->Name, u"Spitfire Mk.V C (4 cannons), Supermarine");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Great Britain");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Rolls Royce Merlin 45");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1185;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1480;
    putText(r->PowerBoostComments, u"WEP");
    r->WeightEmpty = 2297.0f;
    r->WeightTakeOff = 3016.0f;
    // The lowercase "maximum" is stored as written. A comparison with record 253's "Maximum" would
    // need to ignore case to treat them as equal.
    putText(r->WeightTakeOffComments, u"maximum");
    r->Length = 9.12f;
    r->Wingspan = 11.23f;
    r->WingArea = 22.48f;
    r->SpeedSealevel = 462.0f;
    putText(r->SpeedSealevelComments, u"Max. (434 km/h @ 100%)");
    r->Speed_At_Altitude = 575;
    putText(r->Speed_AltitudeCaption, u"5,500 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (570 km/h @ 100%)");
    putText(r->TurnTime, u"17.79");
    putText(r->TurnTimeComments, u"20.24 deg/sec @ 276 km/h. Combat flaps not fitted");
    r->Climb_To_Altitude = 5.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h.");
    putText(r->Clmb_AltitudeCaption, u"4,800 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 11278;
    r->Range = 756;
    putText(r->RangeComments, u"Typical. Maximum: 1,827 km");
    // Four cannons of one type fit on one line, replacing record 253's two-line mix.
    putText(r->Armament, u"4 x 20 mm Hispano Cannon with 120 r.p.g");
    putText(r->Ordnance, u"1 x 500 lb. bomb\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "(Neither available in-game)");
    putText(r->Advantages, u"- Good turn rate\r\n"
                            "- Strong armament\r\n"
                            "- Improved filter and cooling systems for desert/tropical\r\n"
                            "  operations\r\n"
                            "- Armour protection further improved");
    // Seven items: record 253's list plus a line on the climb cost of four cannons.
    putText(r->Disadvantages, u"- Poor climb rate and top speed\r\n"
                               "- Four-cannon armament further affected climb performance\r\n"
                               "- Elevator control too sensitive\r\n"
                               "- Poor aileron response at high speed\r\n"
                               "- Poor ground handling due to narrow undercarriage track\r\n"
                               "  and long nose\r\n"
                               "- In-line engine vulnerable to ground fire at low altitude");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    // Registers slot 254.
    addNameToLists(254);

    // Spitfire Mk.VIII. The Engine text spells "Rolls-Royce" with a hyphen, where earlier records
    // write "Rolls Royce". The two are different strings.
    r = newRecord(255);
    putText(r->Name, u"Spitfire Mk.VIII, Supermarine");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Great Britain");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Rolls-Royce Merlin 63");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1280;
    putText(r->PowerCaption, u"HP");
    // Base power is labelled as sea-level power, and PowerBoost below as WEP.
    putText(r->PowerComments, u"At sea level");
    r->PowerBoost = 1710;
    putText(r->PowerBoostComments, u"WEP");
    r->WeightEmpty = 2297.0f;
    r->WeightTakeOff = 3228.0f;
    r->Length = 9.12f;
    r->Wingspan = 9.8f;
    r->WingArea = 21.46f;
    r->SpeedSealevel = 538.0f;
    putText(r->SpeedSealevelComments, u"Max. (507 km/h @ 100%)");
    r->Speed_At_Altitude = 658;
    putText(r->Speed_AltitudeCaption, u"7,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (634 km/h @ 100%)");
    // TurnTime has one decimal: 360 / 20.11 = 17.90, stored as "17.9".
    putText(r->TurnTime, u"17.9");
    putText(r->TurnTimeComments, u"20.11 deg/sec @ 312 km/h. Combat flaps not fitted");
    r->Climb_To_Altitude = 6.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 23.16 m/s @ 1,800 m");
    putText(r->Clmb_AltitudeCaption, u"6,600 m");
    // MaxDiveSpeed rises to 820 from the 750 used by the Mk.V records.
    r->MaxDiveSpeed = 820.0f;
    r->Ceiling = 13105;
    r->Range = 1062;
    putText(r->RangeComments, u"1,899 km with drop tanks");
    putText(r->Armament, u"2 x 20 mm Hispano Cannon with 120 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG with 350 r.p.g");
    // Here the not-available note is attached to individual entries rather than added as a
    // separate line, unlike the Mk.V lists.
    putText(r->Ordnance, u"1 x 30 gal. drop tank\r\n"
                          "1 x 45 gal. drop tank\r\n"
                          "1 x 90 gal. drop tank\r\n"
                          "1 x 500 lb. bomb (Not available in-game)\r\n"
                          "2 x 250 lb. bombs (Not available in-game)");
    // Seven items, one of them wrapped onto an indented second line.
    putText(r->Advantages, u"- Generally acknowledged to be the best production Spitfire\r\n"
                            "- Improved streamlining for tropical filter\r\n"
                            "- Strengthened to allow carriage of up to 450 kg of bombs or\r\n"
                            "  drop tanks\r\n"
                            "- Good turn rate\r\n"
                            "- Good armament\r\n"
                            "- Was able to compete against contemporary enemy fighters");
    putText(r->Disadvantages, u"- Turn rate generally inferior to Japanese fighters\r\n"
                               "- Elevator control too sensitive\r\n"
                               "- Poor ground handling due to narrow undercarriage track\r\n"
                               "  and long nose\r\n"
                               "- In-line engine vulnerable to ground fire at low altitude");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    // Registers slot 255.
    addNameToLists(255);

    // The clipped-wing Mk.VIII matches record 255 in power, weights, dive speed, ceiling, range
    // and lists, with a different engine text and speeds.
    r = newRecord(256);
    putText(r->Name, u"Spitfire Mk.VIII clipped wing, Supermarine");
    putText(r->TypeDesignation, u"Low-altitude fighter");
    putText(r->Country, u"Great Britain");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Rolls-Royce Merlin 66");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1280;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At sea level");
    // PowerBoost 1710 has no comment here, while record 255 labels the same figure WEP.
    r->PowerBoost = 1710;
    r->WeightEmpty = 2297.0f;
    r->WeightTakeOff = 3228.0f;
    r->Length = 9.12f;
    r->Wingspan = 11.23f;
    r->WingArea = 21.46f;
    r->SpeedSealevel = 541.0f;
    putText(r->SpeedSealevelComments, u"Max. (510 km/h @ 100%)");
    r->Speed_At_Altitude = 661;
    putText(r->Speed_AltitudeCaption, u"7,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (637 km/h @ 100%)");
    // 360 / 19.35 = 18.60, within 0.01 of the stored 18.61.
    putText(r->TurnTime, u"18.61");
    putText(r->TurnTimeComments, u"19.35 deg/sec @ 320 km/h. Combat flaps not fitted");
    r->Climb_To_Altitude = 6.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 23.08 m/s @ 1,500 m");
    putText(r->Clmb_AltitudeCaption, u"6,600 m");
    r->MaxDiveSpeed = 820.0f;
    r->Ceiling = 13105;
    r->Range = 1062;
    putText(r->RangeComments, u"1,899 km with drop tanks");
    putText(r->Armament, u"2 x 20 mm Hispano Cannon with 120 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG with 350 r.p.g");
    putText(r->Ordnance, u"1 x 30 gal. drop tank\r\n"
                          "1 x 45 gal. drop tank\r\n"
                          "1 x 90 gal. drop tank\r\n"
                          "1 x 500 lb. bomb (Not available in-game)\r\n"
                          "2 x 250 lb. bombs (Not available in-game)");
    // Record 255's seven items plus a roll-rate line, eight in all.
    putText(r->Advantages, u"- Generally acknowledged to be the best production Spitfire\r\n"
                            "- Improved streamlining for tropical filter\r\n"
                            "- Strengthened to allow carriage of up to 450 kg of bombs or\r\n"
                            "  drop tanks\r\n"
                            "- Good turn rate\r\n"
                            "- Good armament\r\n"
                            "- Was able to compete against contemporary enemy fighters\r\n"
                            "- Improved roll-rate over standard-winged version");
    putText(r->Disadvantages, u"- Turn rate generally inferior to Japanese fighters\r\n"
                               "- Elevator control too sensitive\r\n"
                               "- Poor ground handling due to narrow undercarriage track\r\n"
                               "  and long nose\r\n"
                               "- In-line engine vulnerable to ground fire at low altitude");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    // Registers slot 256.
    addNameToLists(256);

    // LF Mk.IX C. Its speed, turn and climb comments also carry figures for a boosted variant,
    // while the number fields hold the base figures.
    r = newRecord(257);
    putText(r->Name, u"Spitfire LF Mk.IX C, Supermarine");
    putText(r->TypeDesignation, u"Mulitrole Fighter");
    putText(r->Country, u"Great Britain");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Rolls Royce Merlin 61");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1280;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1710;
    putText(r->PowerBoostComments, u"WEP");
    r->WeightEmpty = 2630.0f;
    r->WeightTakeOff = 3228.0f;
    putText(r->WeightTakeOffComments, u"Maximum");
    r->Length = 9.56f;
    r->Wingspan = 11.23f;
    r->WingArea = 21.78f;
    r->SpeedSealevel = 538.0f;
    // The field keeps 538. The comment adds 507 at 100% and 569 for the boosted variant, neither
    // of which is stored as a number.
    putText(r->SpeedSealevelComments, u"Max. (507 km/h @ 100%). 1944 Spitfire Mk.IXc with 25lbs. boost: 569 km/h max.");
    r->Speed_At_Altitude = 658;
    putText(r->Speed_AltitudeCaption, u"7,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (634 km/h @ 100%). 1944 Spitfire Mk.IXc with 25lbs. boost: 641 km/h max @ 5,400 m");
    putText(r->TurnTime, u"17.9");
    // 360 / 20.11 = 17.90, matching the stored "17.9". The boosted time of 16.77 is text only.
    putText(r->TurnTimeComments, u"20.11 deg/sec @ 312 km/h. 1944 Spitfire Mk.IXc with 25lbs. boost: 16.77 sec. Combat flaps not fitted");
    r->Climb_To_Altitude = 6.2f;
    // The boosted variant's climb rate of 28.09 m/s appears only in this text, 4.93 above the base
    // 23.16.
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 23.16 m/s @ 1,700 m. 1944 Spitfire Mk.IXc with 25lbs. boost: 28.09 m/s @ 900 m");
    putText(r->Clmb_AltitudeCaption, u"6,600 m");
    r->MaxDiveSpeed = 820.0f;
    r->Ceiling = 13410;
    // Range 698 has no RangeComments, unlike the Mk.VIII records.
    r->Range = 698;
    putText(r->Armament, u"2 x 20 mm Hispano Cannon with 120 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG with 350 r.p.g");
    // Nine loadouts, with "&" joining bombs and a drop tank into single combined entries.
    putText(r->Ordnance, u"1 x 30 gal. drop tank\r\n"
                          "1 x 45 gal. drop tank\r\n"
                          "1 x 90 gal. drop tank\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "2 x 250 lb. bombs & 1 x 30 gal. drop tank\r\n"
                          "2 x 250 lb. bombs & 1 x 45 gal. drop tank\r\n"
                          "2 x 250 lb. bombs & 1 x 90 gal. drop tank\r\n"
                          "1 x 500 lb. bomb\r\n"
                          "1 x 500 lb. bomb & 2 x 250 lb. bombs");
    putText(r->Advantages, u"- Good turn rate\r\n"
                            "- Good armament\r\n"
                            "- 1944 model with 25 lbs. boost was fast enough to compete\r\n"
                            "  with late-war German fighters");
    putText(r->Disadvantages, u"- Elevator control too sensitive\r\n"
                               "- Poor ground handling due to narrow undercarriage track\r\n"
                               "  and long nose\r\n"
                               "- In-line engine vulnerable to ground fire at low altitude");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    // Registers slot 257.
    addNameToLists(257);

    r = newRecord(258);
    // Clipped-wing Mk.IX C: wingspan 9.93 and wing area 21.46, against 11.23 and 21.78 for record
    // 257.
    putText(r->Name, u"Spitfire Mk.IX C clipped wing, Supermarine");
    putText(r->TypeDesignation, u"Multirole fighter");
    putText(r->Country, u"Great Britain");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Rolls-Royce Merlin 66");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1280;
    putText(r->PowerCaption, u"HP");
    // PowerBoost 1565 is labelled as rated power at 3,429 m, not WEP.
    r->PowerBoost = 1565;
    putText(r->PowerBoostComments, u"Rated power at 3,429 m");
    r->WeightEmpty = 2630.0f;
    // 3309 is 81 above record 257's 3228 and is also labelled "Maximum".
    r->WeightTakeOff = 3309.0f;
    putText(r->WeightTakeOffComments, u"Maximum");
    r->Length = 9.56f;
    r->Wingspan = 9.93f;
    r->WingArea = 21.46f;
    r->SpeedSealevel = 541.0f;
    putText(r->SpeedSealevelComments, u"Max. (510 km/h @ 100%)");
    r->Speed_At_Altitude = 661;
    putText(r->Speed_AltitudeCaption, u"7,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (637 km/h @ 100%)");
    // 360 / 19.34 = 18.61, the stored value.
    putText(r->TurnTime, u"18.61");
    putText(r->TurnTimeComments, u"19.34 deg/sec @ 320 km/h. Combat flaps not fitted.");
    r->Climb_To_Altitude = 6.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 23.08 m/s @ 1,500 m");
    putText(r->Clmb_AltitudeCaption, u"6,600 m");
    r->MaxDiveSpeed = 820.0f;
    r->Ceiling = 13410;
    r->Range = 698;
    putText(r->Armament, u"2 x 20 mm Hispano Cannon with 120 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG with 350 r.p.g");
    putText(r->Ordnance, u"1 x 30 gal. drop tank\r\n"
                          "1 x 45 gal. drop tank\r\n"
                          "1 x 90 gal. drop tank\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "2 x 250 lb. bombs & 1 x 30 gal. drop tank\r\n"
                          "2 x 250 lb. bombs & 1 x 45 gal. drop tank\r\n"
                          "2 x 250 lb. bombs & 1 x 90 gal. drop tank\r\n"
                          "1 x 500 lb. bomb\r\n"
                          "1 x 500 lb. bomb & 2 x 250 lb. bombs");
    putText(r->Advantages, u"- Good turn rate\r\n"
                            "- Good armament\r\n"
                            "- Improved roll-rate over standard-winged version");
    putText(r->Disadvantages, u"- Elevator control too sensitive\r\n"
                               "- Poor ground handling due to narrow undercarriage track\r\n"
                               "  and long nose\r\n"
                               "- In-line engine vulnerable to ground fire at low altitude");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    // Registers slot 258.
    addNameToLists(258);

    // Spitfire Mk.IX E. It keeps record 257's wingspan and wing area but changes the armament to
    // 0.50 cal guns.
    r = newRecord(259);
    putText(r->Name, u"Spitfire Mk.IX E, Supermarine");
    putText(r->TypeDesignation, u"Multirole fighter");
    putText(r->Country, u"Great Britain");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Rolls-Royce Merlin 61");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1280;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1565;
    putText(r->PowerBoostComments, u"Rated power at 3,429 m");
    r->WeightEmpty = 2638.0f;
    r->WeightTakeOff = 3257.0f;
    r->Length = 9.56f;
    r->Wingspan = 11.23f;
    r->WingArea = 21.78f;
    r->SpeedSealevel = 535.0f;
    putText(r->SpeedSealevelComments, u"Max. (504 km/h @ 100%)");
    r->Speed_At_Altitude = 658;
    putText(r->Speed_AltitudeCaption, u"7,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (634 km/h @ 100%)");
    // 360 / 19.7 = 18.27, within 0.01 of the stored 18.28.
    putText(r->TurnTime, u"18.28");
    putText(r->TurnTimeComments, u"19.7 deg/sec @ 326 km/h.");
    r->Climb_To_Altitude = 6.2f;
    // Only the climb speed is given, so no best-rate figure exists for this record.
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h.");
    putText(r->Clmb_AltitudeCaption, u"6,600 m");
    r->MaxDiveSpeed = 820.0f;
    r->Ceiling = 13000;
    r->Range = 698;
    // Two lines, two gun types, with 140 and 250 rounds per gun.
    putText(r->Armament, u"2 x 20 mm Hispano Cannon with 140 r.p.g\r\n"
                          "2 x 0.50 cal Browning MG with 250 r.p.g");
    putText(r->Ordnance, u"1 x 30 gal. drop tank\r\n"
                          "1 x 45 gal. drop tank\r\n"
                          "1 x 90 gal. drop tank\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "2 x 250 lb. bombs & 1 x 30 gal. drop tank\r\n"
                          "2 x 250 lb. bombs & 1 x 45 gal. drop tank\r\n"
                          "2 x 250 lb. bombs & 1 x 90 gal. drop tank\r\n"
                          "1 x 500 lb. bomb\r\n"
                          "1 x 500 lb. bomb & 2 x 250 lb. bombs");
    putText(r->Advantages, u"- Good turn rate\r\n"
                            "- Improved armament from previous models");
    putText(r->Disadvantages, u"- Elevator control too sensitive\r\n"
                               "- Poor ground handling due to narrow undercarriage track\r\n"
                               "  and long nose\r\n"
                               "- In-line engine vulnerable to ground fire at low altitude");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    // Registers slot 259.
    addNameToLists(259);

    // Clipped-wing Mk.IX E, with the 9.93 wingspan of record 258 and the armament of record 259.
    r = newRecord(260);
    putText(r->Name, u"Spitfire Mk.IX E clipped wing, Supermarine");
    putText(r->TypeDesignation, u"Multirole fighter");
    putText(r->Country, u"Great Britain");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Rolls-Royce Merlin 66");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1280;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At sea level");
    r->PowerBoost = 1710;
    putText(r->PowerBoostComments, u"WEP");
    r->WeightEmpty = 2638.0f;
    r->WeightTakeOff = 3257.0f;
    r->Length = 9.13f;
    r->Wingspan = 9.93f;
    r->WingArea = 21.46f;
    r->SpeedSealevel = 535.0f;
    putText(r->SpeedSealevelComments, u"Max. (504 km/h @ 100%)");
    r->Speed_At_Altitude = 661;
    putText(r->Speed_AltitudeCaption, u"7,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (637 km/h @ 100%)");
    // TurnTime is a whole number here. The comment gives only a speed and no rate, so the
    // 360-degree relation cannot be checked from this record.
    putText(r->TurnTime, u"21");
    putText(r->TurnTimeComments, u"At 325 km/h without combat flaps");
    // 5.5 pairs with the 6,700 m caption, a different target from the 6,600 m used by records 257
    // to 259.
    r->Climb_To_Altitude = 5.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h.");
    putText(r->Clmb_AltitudeCaption, u"6,700 m");
    r->MaxDiveSpeed = 820.0f;
    r->Ceiling = 13000;
    r->Range = 698;
    putText(r->Armament, u"2 x 20 mm Hispano Cannon with 140 r.p.g\r\n"
                          "2 x 0.50 cal Browning MG with 250 r.p.g");
    putText(r->Ordnance, u"1 x 30 gal. drop tank\r\n"
                          "1 x 45 gal. drop tank\r\n"
                          "1 x 90 gal. drop tank\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "2 x 250 lb. bombs & 1 x 30 gal. drop tank\r\n"
                          "2 x 250 lb. bombs & 1 x 45 gal. drop tank\r\n"
                          "2 x 250 lb. bombs & 1 x 90 gal. drop tank\r\n"
                          "1 x 500 lb. bomb\r\n"
                          "1 x 500 lb. bomb & 2 x 250 lb. bombs");
    putText(r->Advantages, u"- Good turn rate\r\n"
                            "- Improved armament from previous models\r\n"
                            "- Improved roll-rate over standard-winged version");
    putText(r->Disadvantages, u"- Elevator control too sensitive\r\n"
                               "- Poor ground handling due to narrow undercarriage track\r\n"
                               "  and long nose\r\n"
                               "- In-line engine vulnerable to ground fire at low altitude");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    // Registers slot 260.
    addNameToLists(260);

    // Spitfire HF Mk.IX E, tuned for height. Its 13700 ceiling is the highest in this batch and
    // its altitude speed is quoted at 8,100 m.
    r = newRecord(261);
    putText(r->Name, u"Spitfire HF Mk.IX E, Supermarine");
    putText(r->TypeDesignation, u"High altitude fighter");
    putText(r->Country, u"Great Britain");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Rolls-Royce Merlin 70");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1240;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At sea level");
    r->PowerBoost = 1710;
    putText(r->PowerBoostComments, u"WEP");
    r->WeightEmpty = 2550.0f;
    r->WeightTakeOff = 3271.0f;
    r->Length = 9.46f;
    r->Wingspan = 11.23f;
    r->WingArea = 23.04f;
    r->SpeedSealevel = 529.0f;
    putText(r->SpeedSealevelComments, u"Max. (498 km/h @ 100%)");
    r->Speed_At_Altitude = 670;
    putText(r->Speed_AltitudeCaption, u"8,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (645 km/h @ 100%)");
    // 360 / 19.72 = 18.26, within 0.01 of the stored 18.25.
    putText(r->TurnTime, u"18.25");
    putText(r->TurnTimeComments, u"19.72 deg/sec @ 313 km/h. Combat flaps not fitted");
    // 7.5 pairs with the 7,700 m caption, the highest climb target among the Spitfires here.
    r->Climb_To_Altitude = 7.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 22.61 m/s @ 200 m");
    putText(r->Clmb_AltitudeCaption, u"7,700 m");
    r->MaxDiveSpeed = 820.0f;
    r->Ceiling = 13700;
    r->Range = 698;
    putText(r->Armament, u"2 x 20 mm Hispano Cannon with 140 r.p.g\r\n"
                          "2 x 0.50 cal Browning MG with 250 r.p.g");
    putText(r->Ordnance, u"1 x 30 gal. drop tank\r\n"
                          "1 x 45 gal. drop tank\r\n"
                          "1 x 90 gal. drop tank\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "2 x 250 lb. bombs & 1 x 30 gal. drop tank\r\n"
                          "2 x 250 lb. bombs & 1 x 45 gal. drop tank\r\n"
                          "2 x 250 lb. bombs & 1 x 90 gal. drop tank\r\n"
                          "1 x 500 lb. bomb\r\n"
                          "1 x 500 lb. bomb & 2 x 250 lb. bombs");
    putText(r->Advantages, u"- Good turn rate\r\n"
                            "- Improved armament from previous models");
    // Four lines, three items. Unlike the other Spitfires here, it has no in-line engine item.
    putText(r->Disadvantages, u"- Poor low-altitude performance\r\n"
                               "- Elevator control too sensitive\r\n"
                               "- Poor ground handling due to narrow undercarriage track\r\n"
                               "  and long nose");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    // Registers slot 261.
    addNameToLists(261);

    // Su-2 M-88 B is the first record in the batch to set EngineComments. Flyable is 0.
    r = newRecord(262);
    putText(r->Name, u"Su-2 M-88 B, Sukhoi");
    putText(r->TypeDesignation, u"Light Reconnaissance Bomber");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Tumanskii M-88B");
    putText(r->EngineComments, u"Driving VISh-23 propeller");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 1000;
    putText(r->PowerCaption, u"HP");
    // The kW figure is a conversion of the HP value: 1000 × 0.7457 = 745.7, rounded to 746. The
    // boost comment does the same, 1100 × 0.7457 = 820.3, giving 820.
    putText(r->PowerComments, u"746kW");
    r->PowerBoost = 1100;
    putText(r->PowerBoostComments, u"(820kW) Take-off & Boost");
    r->WeightEmpty = 2875.0f;
    r->WeightTakeOff = 3927.0f;
    // The comment gives the weight of a four-gun aircraft, 4,360 kg, which is 433 above the stored
    // 3927.
    putText(r->WeightTakeOffComments, u"4,360 kg - 4 gun a/c");
    r->Length = 10.25f;
    r->Wingspan = 14.3f;
    r->WingArea = 29.0f;
    // No comment text is written for either speed in this block, so those two comment fields keep
    // whatever newRecord left in them.
    r->SpeedSealevel = 409.0f;
    r->Speed_At_Altitude = 513;
    putText(r->Speed_AltitudeCaption, u"6,500 m");
    // 360 / 15.35 = 23.45, within 0.01 of the stored 23.44.
    putText(r->TurnTime, u"23.44");
    putText(r->TurnTimeComments, u"15.35 deg/sec @ 284 km/h without combat flaps.");
    r->Climb_To_Altitude = 9.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 12.5 m/s @ 4,000 m");
    putText(r->Clmb_AltitudeCaption, u"6,300 m");
    r->MaxDiveSpeed = 500.0f;
    r->Ceiling = 8900;
    r->Range = 1200;
    // "2 or 4 x" lets one line cover two gun fits. No numeric field records the gun count.
    putText(r->Armament, u"2 or 4 x 7.62 mm ShKAS MG (in the wings) with 1700 r.p.g\r\n"
                          "1 x 7.62 mm ShKAS MG (in MV-5 turret) with 1000 rounds");
    putText(r->Ordnance, u"30 x A0-10\r\n"
                          "4 x FAB-50\r\n"
                          "6 x FAB-50\r\n"
                          "4 x FAB-100\r\n"
                          "6 x FAB-100\r\n"
                          "2 x FAB-250");
    putText(r->Advantages, u"- Maneuverable and sturdy aircraft with useful payload and\r\n"
                            "  range for its class");
    putText(r->Disadvantages, u"- Slow speed and light defensive armament made it\r\n"
                               "  vulnerable to enemy fighters");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Registers slot 262.
    addNameToLists(262);

    // TB-3 4M-17 is one of the two 1933 records, the oldest in the batch, and the second
    // four-engine type.
    r = newRecord(263);
    putText(r->Name, u"TB-3 4M-17 (17F), Tupolev");
    putText(r->TypeDesignation, u"Heavy Bomber");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1933");
    putText(r->Engine, u"4 x M-17 F");
    r->EngineCount = 4;
    r->Flyable = 1;
    r->Power = 500;
    putText(r->PowerCaption, u"HP");
    // PowerComments labels the 500 as indicated power, and the boost comment labels 730 as
    // take-off power.
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 730;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 10967.0f;
    // 17821 - 10967 = 6854, the largest gap between take-off and empty weight in this batch.
    r->WeightTakeOff = 17821.0f;
    r->Length = 24.4f;
    r->Wingspan = 39.5f;
    r->WingArea = 230.0f;
    r->SpeedSealevel = 203.0f;
    // Both speed comments say "Maximum speed" with no 100% figure, so no second speed is recorded
    // here.
    putText(r->SpeedSealevelComments, u"Maximum speed");
    r->Speed_At_Altitude = 210;
    putText(r->Speed_AltitudeCaption, u"1,000 m");
    putText(r->Speed_At_AltitudeComments, u"Maximum speed");
    // 360 / 20.13 = 17.88, the stored value.
    putText(r->TurnTime, u"17.88");
    putText(r->TurnTimeComments, u"20.13 deg/sec @ 164 km/h");
    r->Climb_To_Altitude = 6.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 122 km/h. Best climb rate: 6.9 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"2,500 m");
    r->MaxDiveSpeed = 340.0f;
    // Ceiling 3800 is the lowest in the batch.
    r->Ceiling = 3800;
    r->Range = 1350;
    putText(r->Armament, u"6 x 7.62 mm DA MG with 1156 or 1196 r.p.g");
    // Seventeen loadouts, several chaining three bomb types with "&" into one entry.
    putText(r->Ordnance, u"14 x FAB-50\r\n"
                          "28 x FAB-50\r\n"
                          "14 x FAB-100\r\n"
                          "28 x FAB-100\r\n"
                          "8 x FAB-250\r\n"
                          "4 x FAB-500\r\n"
                          "4 x FAB-500 & 28 x FAB-100\r\n"
                          "4 x FAB-500 & 2 x FAB-250\r\n"
                          "8 x FAB-500\r\n"
                          "2 x FAB-1000 & 2 x FAB-500\r\n"
                          "2 x FAB-1000 & 2 x FAB-500 & 28 x FAB-50\r\n"
                          "2 x FAB-1000 & 2 x FAB-500 & 14 x FAB-100\r\n"
                          "2 x FAB-1000 & 2 x FAB-500 & 20 x FAB-100\r\n"
                          "2 x FAB-1000 & 4 x FAB-500 & 14 x FAB-50\r\n"
                          "2 x FAB-1000 & 4 x FAB-250 & 20 x FAB-100\r\n"
                          "4 x FAB-1000\r\n"
                          "4 x FAB-1000 & 14 x FAB-50");
    putText(r->Advantages, u"- Able to carry a useful bomb load\r\n"
                            "- Slow speed makes it a difficult target for faster fighters\r\n"
                            "- Advanced design for its era\r\n"
                            "- On-board fire extinguishers");
    putText(r->Disadvantages, u"- Slow\r\n"
                               "- Obsolete design by the start of WW2\r\n"
                               "- Exposed, unarmoured crew positions");
    // FireExtinguisher is "1" here and in record 264 only, which matches the fire-extinguisher
    // item in both Advantages lists.
    putText(r->FireExtinguisher, u"1");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Registers slot 263.
    addNameToLists(263);

    // TB-3 4M-34R keeps record 263's weights and armament but has a different engine, dimensions,
    // speeds, ceiling and range.
    r = newRecord(264);
    putText(r->Name, u"TB-3 4M-34R (SBP Zveno), Tupolev");
    putText(r->TypeDesignation, u"Heavy Bomber");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1933");
    putText(r->Engine, u"4 x 4M-34R");
    r->EngineCount = 4;
    r->Flyable = 1;
    r->Power = 700;
    putText(r->PowerCaption, u"HP");
    // PowerBoost has no comment string here, unlike record 263.
    r->PowerBoost = 900;
    r->WeightEmpty = 10967.0f;
    r->WeightTakeOff = 17821.0f;
    r->Length = 25.18f;
    r->Wingspan = 41.8f;
    r->WingArea = 234.5f;
    r->SpeedSealevel = 220.0f;
    putText(r->SpeedSealevelComments, u"Max. (206 km/h @ 100%)");
    r->Speed_At_Altitude = 227;
    putText(r->Speed_AltitudeCaption, u"1,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (212 km/h @ 100%)");
    // 360 / 22.57 = 15.95, the stored value.
    putText(r->TurnTime, u"15.95");
    putText(r->TurnTimeComments, u"22.57 deg/sec 176 km/h.");
    r->Climb_To_Altitude = 6.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 122 km/h. Best climb rate: 8.91 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"2,500 m");
    r->MaxDiveSpeed = 340.0f;
    r->Ceiling = 8000;
    r->Range = 2000;
    putText(r->Armament, u"6 x 7.62 mm DA MG with 1156 or 1196 r.p.g");
    // The first line names record 263 only in text. Nothing is copied from that record, so editing
    // its Ordnance does not change this one.
    putText(r->Ordnance, u"Same load as TB-3 4M-17 or\r\n"
                          "2 x I-16 Type 24 (SBP) with 2 x FAB-250 each, and\r\n"
                          "14 x FAB-50 or\r\n"
                          "28 x FAB-50 or\r\n"
                          "14 x FAB-100 or\r\n"
                          "28 x FAB-100");
    putText(r->Advantages, u"- SBP combo allows for long-range precision strike\r\n"
                            "- Able to carry a useful bomb load\r\n"
                            "- Slow speed makes it a difficult target for faster fighters\r\n"
                            "- Advanced design for its era\r\n"
                            "- On-board fire extinguishers");
    putText(r->Disadvantages, u"- Slow\r\n"
                               "- Obsolete design by the start of WW2\r\n"
                               "- Exposed, unarmoured crew positions");
    // Registers slot 264 only after every field, including the fire extinguisher flag, is set.
    putText(r->FireExtinguisher, u"1");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Registers slot 264.
    addNameToLists(264);

    // TBF-1 Avenger. The quotation marks in the name are escaped inside the literal and become
    // part of the stored text.
    r = newRecord(265);
    putText(r->Name, u"TBF-1 \"Avenger\", Grumman");
    putText(r->TypeDesignation, u"Carrier Borne Torpedo Bomber");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Also served with New Zealand");
    putText(r->Year, u"1942");
    putText(r->Engine, u"Wright R-2600-8 Cyclone Radial");
    r->EngineCount = 1;
    // Flyable is 0 for all four Avenger records, 265 to 268.
    r->Flyable = 0;
    r->Power = 1700;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 4560.0f;
    // 7260 - 4560 = 2700, labelled "Fully loaded".
    r->WeightTakeOff = 7260.0f;
    putText(r->WeightTakeOffComments, u"Fully loaded");
    r->Length = 12.19f;
    r->Wingspan = 16.52f;
    r->WingArea = 45.52f;
    r->SpeedSealevel = 396.0f;
    putText(r->SpeedSealevelComments, u"Max. (378 km/h @ 100%)");
    r->Speed_At_Altitude = 451;
    putText(r->Speed_AltitudeCaption, u"4,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (430 km/h @ 100%)");
    // 360 / 17.74 = 20.29, the stored value. Here flaps are used in the first case and not in the
    // bracketed one.
    putText(r->TurnTime, u"20.29");
    putText(r->TurnTimeComments, u"17.74 deg/sec @ 248 km/h with combat flaps. (20.3 sec @ 266 km/h without)");
    r->Climb_To_Altitude = 4.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 194 km/h. Best climb rate: 16.9 m/s @ 1,600 m");
    putText(r->Clmb_AltitudeCaption, u"3,700 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 6850;
    r->Range = 2250;
    // The comment holds three range figures; only the typical 2250 is in the number field.
    putText(r->RangeComments, u"Typical. (2,333 km in recconaissance role.  Maximum: 2,690 km)");
    putText(r->Armament, u"1 x 0.30 cal Browning MG (in the nose) with 300 rounds\r\n"
                          "1 x 0.50 cal Browning MG (dorsal turret) with 400 rounds\r\n"
                          "1 x 0.30 cal Browning MG (ventral position) with 500 rounds");
    // Seven loadouts, ending with a torpedo.
    putText(r->Ordnance, u"4 x 100 lb. bombs\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "4 x 500 lb. bombs\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "1 x 1600 lb. bomb\r\n"
                          "1 x Mk.13 Torpedo");
    putText(r->Advantages, u"- Structually strong\r\n"
                            "- Similar appearance to Grumman fighters sometimes caused\r\n"
                            "  attacking pilots to be caught unawares by the Avenger's\r\n"
                            "  defensive armament");
    putText(r->Disadvantages, u"- Slow\r\n"
                               "- Not maneuverable\r\n"
                               "- Obsolete by war's end; the same role could be carried out\r\n"
                               "  more effectively by single-seat fighter-bombers");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Registers slot 265.
    addNameToLists(265);

    // TBF-1 C shares engine, power, dimensions, speeds, turn and climb with record 265. Weights,
    // ceiling, range and lists change.
    r = newRecord(266);
    putText(r->Name, u"TBF-1 C \"Avenger\", Grumman");
    putText(r->TypeDesignation, u"Carrier Borne Torpedo Bomber");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Also served with New Zealand");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Wright R-2600-8 Cyclone Radial");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 1700;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 4810.0f;
    r->WeightTakeOff = 6113.0f;
    r->Length = 12.19f;
    r->Wingspan = 16.52f;
    r->WingArea = 45.52f;
    r->SpeedSealevel = 396.0f;
    putText(r->SpeedSealevelComments, u"Max. (378 km/h @ 100%)");
    r->Speed_At_Altitude = 451;
    putText(r->Speed_AltitudeCaption, u"4,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (430 km/h @ 100%)");
    putText(r->TurnTime, u"20.29");
    putText(r->TurnTimeComments, u"17.74 deg/sec @ 248 km/h with combat flaps. (20.3 sec @ 266 km/h without)");
    r->Climb_To_Altitude = 4.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 194 km/h. Best climb rate: 16.9 m/s @ 1,600 m");
    putText(r->Clmb_AltitudeCaption, u"3,700 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 6550;
    // Range 2050 against a ferry range of 4,320 km in the comment, 2270 more.
    r->Range = 2050;
    putText(r->RangeComments, u"Typical. (4,320 km maximum ferry range)");
    putText(r->Armament, u"2 x 0.50 cal Browning MG (in the wings) with 600 r.p.g\r\n"
                          "1 x 0.50 cal Browning MG (dorsal turret) with 400 rounds\r\n"
                          "1 x 0.30 cal Browning MG (ventral position) with 500 rounds");
    // The \" escape stores an inch mark in each rocket entry. Seventeen loadouts in all.
    putText(r->Ordnance, u"8 x 5\" HVAR rockets\r\n"
                          "8 x 5\" AP HVAR rockets\r\n"
                          "4 x 100 lb. bombs\r\n"
                          "8 x 5\" HVAR rockets and 4 x 100 lb. bombs\r\n"
                          "8 x 5\" AP HVAR rockets and 4 x 100 lb. bombs\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "8 x 5\" HVAR rockets and 2 x 250 lb. bombs\r\n"
                          "8 x 5\" AP HVAR rockets and 2 x 250 lb. bombs\r\n"
                          "4 x 250 lb. bombs\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "8 x 5\" HVAR rockets and 2 x 500 lb. bombs\r\n"
                          "8 x 5\" AP HVAR rockets and 2 x 500 lb. bombs\r\n"
                          "4 x 500 lb. bombs\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "1 x 1600 lb. bomb\r\n"
                          "1 x 2000 lb. bomb\r\n"
                          "1 x Mk.13 Torpedo");
    putText(r->Advantages, u"- Structually strong\r\n"
                            "- Similar appearance to Grumman fighters sometimes caused\r\n"
                            "  attacking pilots to be caught unawares by the Avenger's\r\n"
                            "  defensive armament");
    putText(r->Disadvantages, u"- Slow\r\n"
                               "- Not maneuverable\r\n"
                               "- Obsolete by war's end; the same role could be carried out\r\n"
                               "  more effectively by single-seat fighter-bombers");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Registers slot 266.
    addNameToLists(266);

    // TBM-3. Its maker differs from the Grumman records, and it sets no CountryComments.
    r = newRecord(267);
    putText(r->Name, u"TBM-3 \"Avenger\", General Motors");
    putText(r->TypeDesignation, u"Carrier Borne Torpedo Bomber");
    putText(r->Country, u"United States");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Wright R-2600-20 Cyclone Radial");
    r->EngineCount = 1;
    r->Flyable = 0;
    // Power 1900 against 1700 for records 265 and 266.
    r->Power = 1900;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 4930.0f;
    r->WeightTakeOff = 6279.0f;
    r->Length = 12.19f;
    r->Wingspan = 16.52f;
    r->WingArea = 45.52f;
    r->SpeedSealevel = 395.0f;
    putText(r->SpeedSealevelComments, u"Max. (377 km/h @ 100%)");
    r->Speed_At_Altitude = 450;
    putText(r->Speed_AltitudeCaption, u"4,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (429 km/h @ 100%)");
    // 360 / 17.18 = 20.95, the stored value. The bracket gives 20.96 with flaps.
    putText(r->TurnTime, u"20.95");
    putText(r->TurnTimeComments, u"17.18 deg/sec @ 266 km/h without combat flaps. (20.96 sec @ 248 km/h with)");
    r->Climb_To_Altitude = 4.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 194 km/h. Best climb rate: 16.28 m/s @ 1,600 m");
    putText(r->Clmb_AltitudeCaption, u"3,700 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 7150;
    r->Range = 2100;
    // Range 2100 against a ferry range of 4,700 km in the comment, 2600 more.
    putText(r->RangeComments, u"Typical. (4,700 km maximum ferry range)");
    putText(r->Armament, u"2 x 0.50 cal Browning MG (in the wings) with 600 r.p.g\r\n"
                          "1 x 0.50 cal Browning MG (dorsal turret) with 400 rounds\r\n"
                          "1 x 0.30 cal Browning MG (ventral position) with 500 rounds");
    // Same seventeen loadouts as record 266, repeated as a separate literal.
    putText(r->Ordnance, u"8 x 5\" HVAR rockets\r\n"
                          "8 x 5\" AP HVAR rockets\r\n"
                          "4 x 100 lb. bombs\r\n"
                          "8 x 5\" HVAR rockets and 4 x 100 lb. bombs\r\n"
                          "8 x 5\" AP HVAR rockets and 4 x 100 lb. bombs\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "8 x 5\" HVAR rockets and 2 x 250 lb. bombs\r\n"
                          "8 x 5\" AP HVAR rockets and 2 x 250 lb. bombs\r\n"
                          "4 x 250 lb. bombs\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "8 x 5\" HVAR rockets and 2 x 500 lb. bombs\r\n"
                          "8 x 5\" AP HVAR rockets and 2 x 500 lb. bombs\r\n"
                          "4 x 500 lb. bombs\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "1 x 1600 lb. bomb\r\n"
                          "1 x 2000 lb. bomb\r\n"
                          "1 x Mk.13 Torpedo");
    putText(r->Advantages, u"- Structually strong\r\n"
                            "- Similar appearance to Grumman fighters sometimes caused\r\n"
                            "  attacking pilots to be caught unawares by the Avenger's\r\n"
                            "  defensive armament");
    putText(r->Disadvantages, u"- Slow\r\n"
                               "- Not maneuverable\r\n"
                               "- Obsolete by war's end; the same role could be carried out\r\n"
                               "  more effectively by single-seat fighter-bombers");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Registers slot 267.
    addNameToLists(267);

    // Avenger Mk.III repeats record 267's figures except take-off weight, adding a CountryComments
    // note on the version.
    r = newRecord(268);
    putText(r->Name, u"Avenger Mk.III, General Motors");
    putText(r->TypeDesignation, u"Carrier Borne Torpedo Bomber");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"British Fleet Air Arm version of TBM-3. Fitted with British equipment");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Wright R-2600-20 Cyclone Radial");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 1900;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 4930.0f;
    // 8310 - 4930 = 3380, against 6279 for record 267 with the same empty weight, labelled "Fully
    // loaded".
    r->WeightTakeOff = 8310.0f;
    putText(r->WeightTakeOffComments, u"Fully loaded");
    r->Length = 12.19f;
    r->Wingspan = 16.52f;
    r->WingArea = 45.52f;
    r->SpeedSealevel = 395.0f;
    putText(r->SpeedSealevelComments, u"Max. (377 km/h @ 100%)");
    r->Speed_At_Altitude = 450;
    putText(r->Speed_AltitudeCaption, u"4,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (429 km/h @ 100%)");
    // Turn and climb texts are copies of record 267's. Changing one block does not change the
    // other.
    putText(r->TurnTime, u"20.95");
    putText(r->TurnTimeComments, u"17.18 deg/sec @ 266 km/h without combat flaps. (20.96 sec @ 248 km/h with)");
    r->Climb_To_Altitude = 4.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 194 km/h. Best climb rate: 16.28 m/s @ 1,600 m");
    putText(r->Clmb_AltitudeCaption, u"3,700 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 7150;
    r->Range = 2100;
    putText(r->RangeComments, u"Typical. (4,700 km maximum ferry range)");
    putText(r->Armament, u"2 x 0.50 cal Browning MG (in the wings) with 600 r.p.g\r\n"
                          "1 x 0.50 cal Browning MG (dorsal turret) with 400 rounds\r\n"
                          "1 x 0.30 cal Browning MG (ventral position) with 500 rounds");
    putText(r->Ordnance, u"8 x 5\" HVAR rockets\r\n"
                          "8 x 5\" AP HVAR rockets\r\n"
                          "4 x 100 lb. bombs\r\n"
                          "8 x 5\" HVAR rockets and 4 x 100 lb. bombs\r\n"
                          "8 x 5\" AP HVAR rockets and 4 x 100 lb. bombs\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "8 x 5\" HVAR rockets and 2 x 250 lb. bombs\r\n"
                          "8 x 5\" AP HVAR rockets and 2 x 250 lb. bombs\r\n"
                          "4 x 250 lb. bombs\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "8 x 5\" HVAR rockets and 2 x 500 lb. bombs\r\n"
                          "8 x 5\" AP HVAR rockets and 2 x 500 lb. bombs\r\n"
                          "4 x 500 lb. bombs\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "1 x 1600 lb. bomb\r\n"
                          "1 x 2000 lb. bomb\r\n"
                          "1 x Mk.13 Torpedo");
    putText(r->Advantages, u"- Structually strong\r\n"
                            "- Similar appearance to Grumman fighters sometimes caused\r\n"
                            "  attacking pilots to be caught unawares by the Avenger's\r\n"
                            "  defensive armament");
    putText(r->Disadvantages, u"- Slow\r\n"
                               "- Not maneuverable\r\n"
                               "- Obsolete by war's end; the same role could be carried out\r\n"
                               "  more effectively by single-seat fighter-bombers");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Registers slot 268.
    addNameToLists(268);

    // Tempest Mk.V closes the batch with the highest Power (2180) and the highest speeds at sea
    // level and at altitude among these records.
    r = newRecord(269);
    putText(r->Name, u"Tempest Mk.V, Hawker");
    putText(r->TypeDesignation, u"Fighter Bomber");
    putText(r->Country, u"Great Britain");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Napier Sabre II");
    // EngineComments describes the engine layout; only records 262 and 269 set this field here.
    putText(r->EngineComments, u"24 Cylinder Flat-H Sleeve-valve liquid cooled");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 2180;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 4128.0f;
    r->WeightTakeOff = 5102.0f;
    r->Length = 10.26f;
    r->Wingspan = 12.5f;
    r->WingArea = 28.06f;
    // 602 against 531 at 100%, a gap of 71, the widest in the batch. At altitude the gap is 693 -
    // 633 = 60.
    r->SpeedSealevel = 602.0f;
    putText(r->SpeedSealevelComments, u"Max. (531 km/h @ 100%)");
    r->Speed_At_Altitude = 693;
    putText(r->Speed_AltitudeCaption, u"6,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (633 km/h @ 100%)");
    // 360 / 16.6 = 21.69, within 0.01 of the stored 21.68. The with-flaps case comes first in this
    // comment.
    putText(r->TurnTime, u"21.68");
    putText(r->TurnTimeComments, u"16.6 deg/sec @ 320 km/h with combat flaps. (22.04 sec @ 374 without)");
    r->Climb_To_Altitude = 7.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 284 km/h. Best climb rate: 23.11 m/s @ 300 m");
    putText(r->Clmb_AltitudeCaption, u"6,100 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 11280;
    r->Range = 1191;
    putText(r->Armament, u"4 x 20 mm Hispano Cannon with 200 r.p.g");
    // Three loadouts, the first given as drop tanks.
    putText(r->Ordnance, u"2 x Droptanks\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "8 x 60 lb. rockets");
    putText(r->Advantages, u"- Excellent speed\r\n"
                            "- Excellent Climb rate\r\n"
                            "- Good handling");
    putText(r->Disadvantages, u"- Engine caused vibration and was somewhat unreliable\r\n"
                               "- Vulnerable Chin radiator");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Registers slot 269, the last slot in this range.
    addNameToLists(269);

    // Chains to the next batch as the final step, so records from 270 onward are loaded only after
    // slot 269 is registered.
    LoadAircraftData270To289();
}
