// Catalogue records 34 to 62; generated from the catalogue listing, edit with care.
#include "app/frmmain.h"

// Fills catalogue records 34 through 62 one after another and then hands control to
// LoadAircraftData63To92, so it is one link in a chain of loaders. Each record follows the same
// pattern: get a record with newRecord(n), write its fields through r, then call addNameToLists(n)
// with the same n. The numbers here run in unbroken order from 34 to 62, and the next loader's
// name starts at 63. A new record inserted here needs a number that fits that sequence, and the
// same number in both calls.
void frmMain::LoadAircraftData34To62()
{
    // Holds the record that is being filled. It is not initialised here and is first assigned at
    // the first newRecord call. Each later newRecord call points it at the next record, so every
    // field write for a record has to sit between that record's newRecord call and the next one.
    clsAircraftData *r;

    // The number passed here matches the one passed to addNameToLists at the end of this block.
    // Every block in this method keeps that pairing. The code only writes through the returned
    // pointer and never checks it for null before the field writes that follow.
    r = newRecord(34);
    // Names in this method use the pattern "model, maker", with nicknames in escaped double quotes
    // inside the u"" literal. The \" escape puts a plain quote character into the stored text and
    // does not end the literal. Changing that pattern changes the text that is stored.
    putText(r->Name, u"Bf-109 G-2 \"Gustav\", Messerschmitt");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Germany");
    // A free-text note that goes with Country. Records with nothing to add, such as 41 and 42,
    // never call putText for it, so the field keeps whatever newRecord left in it.
    putText(r->CountryComments, u"Served in Slovakia, Romania, Hungary, Finland, Croatia, Switzerland, and with Axis Russian Liberation Army");
    putText(r->Year, u"1942");
    putText(r->Engine, u"Daimler-Benz DB 605 A-1");
    // Written with integer literals, unlike the measurements below. EngineCount holds 1 or 2 in
    // this method. Flyable is 1 for most records and 0 for 42, 43, 47, 48, 52, 54 and 55, which
    // makes it a numeric 0/1 field, unlike the text flags at the end of each block.
    r->EngineCount = 1;
    r->Flyable = 1;
    // Power is a bare number; its unit is the separate PowerCaption text. Here the caption is
    // "HP", so the pair reads as 1355 HP. PowerBoost is a second number that shares that caption,
    // and PowerBoostComments says when it applies, for example take-off. Records without a boost
    // figure never write PowerBoost.
    r->Power = 1355;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1475;
    putText(r->PowerBoostComments, u"Take-off");
    // Weights, length, span, area, sea-level speed, climb and dive speed are written with float
    // literals ending in f. Ceiling, Range, Power and Speed_At_Altitude are written with integer
    // literals. A new record should follow the same literal kind for each field, so that no
    // conversion is introduced at these assignments.
    r->WeightEmpty = 2255.0f;
    r->WeightTakeOff = 2839.0f;
    r->Length = 9.05f;
    r->Wingspan = 10.6f;
    r->WingArea = 16.02f;
    // The numeric field holds one figure, and SpeedSealevelComments keeps any second figure as
    // text only. In this record 532 is stored, while 513 at 100% lives only in the string. Nothing
    // that reads SpeedSealevel sees the second number.
    r->SpeedSealevel = 532.0f;
    putText(r->SpeedSealevelComments, u"Max. (513 km/h @ 100%)");
    // The altitude for this speed is not numeric. It is stored as the text "7,100 m" in
    // Speed_AltitudeCaption, with a comma as thousands separator. So the pair reads 667 at "7,100
    // m", and any code that needs the altitude as a number would have to parse the caption.
    r->Speed_At_Altitude = 667;
    putText(r->Speed_AltitudeCaption, u"7,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (644 km/h @ 100%)");
    // TurnTime goes through putText as text ("20.6"), while the other performance figures are
    // assigned as numbers. The turn rate and the flapped figure live only in TurnTimeComments.
    putText(r->TurnTime, u"20.6");
    putText(r->TurnTimeComments, u"17.46 deg/sec @ 302 km/h without combat flaps. (21.1 sec @ 280 km/h with)");
    // Climb_To_Altitude is a float, and the altitude it refers to is the caption text "6,400 m".
    // The caption field is spelled Clmb_AltitudeCaption, not Climb_, and new blocks must use that
    // member name as it stands.
    r->Climb_To_Altitude = 5.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 23.55 m/s @ 100 m");
    putText(r->Clmb_AltitudeCaption, u"6,400 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 12000;
    r->Range = 545;
    // Multi-line fields are built from adjacent string literals that the compiler joins into one.
    // Only the first piece carries the u prefix, and the language gives the joined literal that
    // prefix. Lines are separated by an explicit \r\n inside the text, and the last line has no
    // trailing separator.
    putText(r->Armament, u"2 x 7.92 mm MG-17 (in the nose) with 500 r.p.g\r\n"
                          "1 x 20 mm MG-151/20 cannon (firing through propellor hub) with 200 rounds");
    // Each \r\n-separated line is one loadout entry. Some entries start with a short code followed
    // by a colon; that code is part of the stored text, not a separate field. Two lines with the
    // same code, as with the two R1 lines here, are stored as separate entries in the order
    // written.
    putText(r->Ordnance, u"R1: 1 x SC 250\r\n"
                          "R1: 1 x SC 500\r\n"
                          "R2: 4 x SC 50\r\n"
                          "R3: 1 x Type D droptank\r\n"
                          "R6: 2 x MG 151/20 Gunpods");
    // Advantages and Disadvantages lists put "- " at the start of each point. A point that wraps
    // continues on the next \r\n line indented by two spaces, so the wrapped text lines up under
    // the first word. Keeping that two-space indent keeps a wrapped point visually joined to its
    // bullet.
    putText(r->Advantages, u"- One of the best serial front-line fighters featuring excellent\r\n"
                            "  flight characteristics\r\n"
                            "- Strong armament\r\n"
                            "- Simple and easily understood controls\r\n"
                            "- Very good maneuverability and acceleration");
    putText(r->Disadvantages, u"- Poor rear view from the cockpit\r\n"
                               "- Heavier construction\r\n"
                               "- Short range");
    // These seven cockpit flags are stored as the text "0" or "1" through putText, not as numbers
    // like Flyable. Each block in this method writes all seven, in this fixed order, just before
    // addNameToLists.
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    // Called after all of record 34's fields have been written, with the same number given to
    // newRecord. The field writes for a record should stay above this call, in line with every
    // other block here.
    addNameToLists(34);

    // Record 35 repeats record 34's field order line for line; only the values differ. Copying a
    // block to make a new record means changing the number in both newRecord and addNameToLists.
    r = newRecord(35);
    putText(r->Name, u"Bf-109 G-6 \"Gustav\", Messerschmitt");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Germany");
    putText(r->CountryComments, u"Served in Slovakia, Italy, Romania, Bulgaria, Finland, Switzerland and with Axis Russian Liberation Army");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Daimler-Benz DB 605 A-1");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1300;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1550;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2676.0f;
    r->WeightTakeOff = 3172.0f;
    r->Length = 9.05f;
    r->Wingspan = 10.6f;
    r->WingArea = 16.02f;
    r->SpeedSealevel = 527.0f;
    putText(r->SpeedSealevelComments, u"Max. (508  km/h @ 100%)");
    r->Speed_At_Altitude = 632;
    putText(r->Speed_AltitudeCaption, u"7,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (609 km/h @ 100%)");
    putText(r->TurnTime, u"22.9");
    putText(r->TurnTimeComments, u"15.85 deg/sec @ 316 km/h without combat flaps. (23.73 sec @ 284 km/h with)");
    r->Climb_To_Altitude = 6.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 20.72 m/s @ 100 m");
    putText(r->Clmb_AltitudeCaption, u"6,400 m");
    r->MaxDiveSpeed = 850.0f;
    r->Ceiling = 11200;
    r->Range = 545;
    // The middle armament line ends in "or " followed by \r\n, so the trailing space is part of
    // the stored text. The three lines describe two choices for one gun position, not three
    // separate guns.
    putText(r->Armament, u"2 x 13 mm MG-131 (in the nose) with 300 r.p.g\r\n"
                          "1 x 20 mm MG-151/20 cannon with 200 rounds or \r\n"
                          "1 x 30 mm MK-108 cannon with 65 rounds (propellor hub)");
    // A longer loadout list than record 34's, with combined codes such as U4R6 at the start of
    // entries. Each line is still one separate entry, so adding a loadout means adding one more
    // \r\n-separated literal. Every line except the last needs the \r\n.
    putText(r->Ordnance, u"R1: 1 x SC 250\r\n"
                          "R1: 1 x SC 500\r\n"
                          "R1: 4 x SC 50\r\n"
                          "R3: 1 x Type D droptank\r\n"
                          "U4: 1 x MK 108 Nose Cannon\r\n"
                          "U5: 2 x MK 108 Gunpods\r\n"
                          "R6: 2 x MG 151/20 Gunpods\r\n"
                          "U4R6: MK 108 & MG 151/20 Gunpods\r\n"
                          "R3R6: MG 151/20 Pods & Droptanks");
    putText(r->Advantages, u"- Strong armament\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Low speed characteristics\r\n"
                               "- Poor rear view from the cockpit\r\n"
                               "- Heavier construction\r\n"
                               "- Short range");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(35);

    // Record 36 is set apart from 35 only by the word Late in its Name and by its figures. The
    // name text is the only thing that tells the two entries apart.
    r = newRecord(36);
    putText(r->Name, u"Bf-109 G-6 Late \"Gustav\", Messerschmitt");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Germany");
    putText(r->CountryComments, u"Served in Italy");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Daimler-Benz DB 605 A-1");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1300;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1550;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2656.0f;
    r->WeightTakeOff = 3172.0f;
    r->Length = 9.05f;
    r->Wingspan = 10.6f;
    r->WingArea = 16.02f;
    r->SpeedSealevel = 530.0f;
    putText(r->SpeedSealevelComments, u"Max. (511 km/h @ 100%)");
    r->Speed_At_Altitude = 636;
    putText(r->Speed_AltitudeCaption, u"7,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (613 km/h @ 100%)");
    putText(r->TurnTime, u"22.86");
    putText(r->TurnTimeComments, u"15.74 dec/sec @ 316 km/h without combat flaps. (23.7 sec @ 285 km/h with)");
    r->Climb_To_Altitude = 6.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 20.78 m/s @ 100 m");
    putText(r->Clmb_AltitudeCaption, u"6,400 m");
    r->MaxDiveSpeed = 850.0f;
    r->Ceiling = 11200;
    r->Range = 545;
    putText(r->Armament, u"2 x 13 mm MG-131 (in the nose) with 300 r.p.g\r\n"
                          "1 x 20 mm MG-151/20 cannon with 200 rounds or \r\n"
                          "1 x 30 mm MK-108 cannon with 65 rounds (propellor hub)");
    putText(r->Ordnance, u"R1: 1 x SC 250\r\n"
                          "R1: 1 x SC 500\r\n"
                          "R2: 4 x SC 50\r\n"
                          "R3: 1 x Type D droptank\r\n"
                          "U4: 1 x MK 108 Nose Cannon\r\n"
                          "U5: 2 x MK 108 Gunpods\r\n"
                          "R6: 2 x MG 151/20 Gunpods\r\n"
                          "U4R6: MK 108 & MG 151/20 Gunpods\r\n"
                          "R3R6: MG 151/20 Pods & Droptanks");
    putText(r->Advantages, u"- Strong armament\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Low speed characteristics\r\n"
                               "- Wooden construction of the aircraft tail unit\r\n"
                               "- Short range");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(36);

    r = newRecord(37);
    putText(r->Name, u"Bf-109 G-6/AS \"Gustav\", Messerschmitt");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Germany");
    putText(r->CountryComments, u"Served in Italy");
    putText(r->Year, u"1944");
    // Record 37 has a different engine text and a PowerBoost of 1800. Its PowerBoostComments names
    // the condition for that figure, so the pair reads 1800 HP under the stated condition, with
    // the unit taken from PowerCaption.
    putText(r->Engine, u"Daimler-Benz DB 605 ASM");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1300;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1800;
    putText(r->PowerBoostComments, u"Take-off (with MW-50 use)");
    r->WeightEmpty = 2692.0f;
    r->WeightTakeOff = 3372.0f;
    r->Length = 9.05f;
    r->Wingspan = 10.6f;
    r->WingArea = 16.02f;
    r->SpeedSealevel = 581.0f;
    putText(r->SpeedSealevelComments, u"Max. (519 km/h @ 100%)");
    r->Speed_At_Altitude = 687;
    putText(r->Speed_AltitudeCaption, u"6,000 m");
    // The comment's second speed figure is given at "7,000 m", while the caption says "6,000 m".
    // Each altitude belongs to its own figure: 687 at 6,000 m is numeric, and 636 at 7,000 m
    // exists only as text.
    putText(r->Speed_At_AltitudeComments, u"Max. (636 km/h @ 100% @ 7,000 m)");
    putText(r->TurnTime, u"22.37");
    putText(r->TurnTimeComments, u"16.09 dec/sec @ 338 km/h without combat flaps. (23.15 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 6.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 24.56 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"6,100 m");
    r->MaxDiveSpeed = 850.0f;
    r->Ceiling = 11100;
    r->Range = 500;
    putText(r->Armament, u"2 x 13 mm MG-131 (in the nose) with 300 r.p.g\r\n"
                          "1 x 20 mm MG-151/20 cannon with 200 rounds or \r\n"
                          "1 x 30 mm MK-108 cannon with 65 rounds (propellor hub)");
    putText(r->Ordnance, u"R1: 1 x SC 250\r\n"
                          "R1: 1 x SC 500\r\n"
                          "R2: 4 x SC 50\r\n"
                          "R3: 1 x Type D droptank\r\n"
                          "U4: 1 x MK 108 Nose Cannon\r\n"
                          "U5: 2 x MK 108 Gunpods\r\n"
                          "R6: 2 x MG 151/20 Gunpods\r\n"
                          "U4R6: MK 108 & MG 151/20 Gunpods\r\n"
                          "R3R6: MG 151/20 Pods & Droptanks");
    putText(r->Advantages, u"- Excellent performance characteristics\r\n"
                            "- Strong armament\r\n"
                            "- Ability to outfly almost any pursuer\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Very low engine durability\r\n"
                               "- Short range");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(37);

    r = newRecord(38);
    putText(r->Name, u"Bf-109 G-10 \"Gustav\", Messerschmitt");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Germany");
    putText(r->CountryComments, u"Served in Hungary and Italy");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Daimler-Benz DB 605 D");
    // EngineComments is first written in this method for record 38. Records that have no engine
    // note skip the call, so the field is only as full as newRecord leaves it.
    putText(r->EngineComments, u"(with built-in MW 50 methanol-water booster)");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1275;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1800;
    putText(r->PowerBoostComments, u"Take-off (with built-in MW 50 methanol-water booster)");
    r->WeightEmpty = 2300.0f;
    r->WeightTakeOff = 3296.0f;
    r->Length = 9.03f;
    r->Wingspan = 10.6f;
    r->WingArea = 16.02f;
    r->SpeedSealevel = 570.0f;
    putText(r->SpeedSealevelComments, u"Max. (513 km/h @ 100%)");
    r->Speed_At_Altitude = 693;
    putText(r->Speed_AltitudeCaption, u"7,500 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (647 km/h @ 100% @ 8,800 m)");
    putText(r->TurnTime, u"22.13");
    putText(r->TurnTimeComments, u"16.26 deg/sec @ 334 km/h without combat flaps. (22.87 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 9.1f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 24.54 m/s @ 100 m");
    putText(r->Clmb_AltitudeCaption, u"7,900 m");
    r->MaxDiveSpeed = 850.0f;
    r->Ceiling = 12000;
    r->Range = 500;
    putText(r->Armament, u"2 x 13 mm MG-131 (in the nose) with 300 r.p.g\r\n"
                          "1 x 30 mm MK-108 cannon with 65 rounds (propellor hub)");
    putText(r->Ordnance, u"R4: 2 x MK 108 Gunpods\r\n"
                          "R6: 2 x MG 151/20 Gunpods");
    putText(r->Advantages, u"- One of the best serial front-line fighters featuring excellent\r\n"
                            "  flight characteristics\r\n"
                            "- Strong armament\r\n"
                            "- Ability to outfly almost any pursuer\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Poor rear view from the cockpit\r\n"
                               "- Heavier construction\r\n"
                               "- Short range");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(38);

    r = newRecord(39);
    putText(r->Name, u"Bf-109 G-14 \"Gustav\", Messerschmitt");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Germany");
    putText(r->CountryComments, u"Served in Hungary and Italy");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Daimler-Benz DB 605 AM");
    // This EngineComments names a second engine variant for a sub-type, while Engine holds the
    // primary one. Only one engine string is stored as the record's Engine, and the alternative
    // can only be read from this note.
    putText(r->EngineComments, u"or DB 605ASM for Bf-109G-14/AS (both with built-in MW 50 methanol-water booster)");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1425;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1800;
    putText(r->PowerBoostComments, u"(with MW-50 use)");
    r->WeightEmpty = 2300.0f;
    r->WeightTakeOff = 3298.0f;
    r->Length = 9.03f;
    r->Wingspan = 10.6f;
    r->WingArea = 16.02f;
    r->SpeedSealevel = 566.0f;
    putText(r->SpeedSealevelComments, u"Max. (506 km/h @ 100%)");
    r->Speed_At_Altitude = 665;
    putText(r->Speed_AltitudeCaption, u"6,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (619 km/h @ 100% @ 7,400 m)");
    putText(r->TurnTime, u"22.01");
    putText(r->TurnTimeComments, u"16.35 deg/sec @ 334 km/h without combat flaps. (22.71 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 7.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 24.94 m/s @ 100 m");
    putText(r->Clmb_AltitudeCaption, u"6,600 m");
    r->MaxDiveSpeed = 850.0f;
    r->Ceiling = 12000;
    r->Range = 500;
    putText(r->Armament, u"2 x 13 mm MG-131 (in the nose) with 300 r.p.g\r\n"
                          "1 x 30 mm MK-108 cannon with 65 rounds (propellor hub)");
    putText(r->Ordnance, u"R1: 1 x SC 250\r\n"
                          "R1: 4 x SC 50\r\n"
                          "R3: 1 x Type D droptank\r\n"
                          "U5: 2 x MK 108 Gunpods\r\n"
                          "R6: 2 x MG 151/20 Gunpods");
    putText(r->Advantages, u"- Excellent performance characteristics\r\n"
                            "- Strong armament\r\n"
                            "- Ability to outfly almost any pursuer\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Very low engine durability\r\n"
                               "- Short range");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(39);

    r = newRecord(40);
    putText(r->Name, u"Bf-109 K-4 \"Kurfurst\", Messerschmitt");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Germany");
    putText(r->CountryComments, u"Also served with Italy (6 examples)");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Daimler-Benz DB 605 D");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1475;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1850;
    // Only 1850 is stored as a number. A second boost figure for a different engine sub-type sits
    // inside PowerBoostComments as text, so the field holds a single value, and other versions
    // appear only in the comment.
    putText(r->PowerBoostComments, u"Take-off.(DB605DB) / 2,000 HP (DB605DC)");
    r->WeightEmpty = 2675.0f;
    r->WeightTakeOff = 3421.0f;
    r->Length = 9.2f;
    r->Wingspan = 9.94f;
    r->WingArea = 16.02f;
    r->SpeedSealevel = 578.0f;
    // Comments for this record also carry figures for a later production model, placed after the
    // first sentence. The numeric fields (578, 728, 6.8) describe the base model; the later
    // model's figures are found only in the comment strings.
    putText(r->SpeedSealevelComments, u"Max. (509 km/h @ 100%). 1945 K-4 C3 model: 589 km/h (max) & 516 km/h (@ 100%).");
    r->Speed_At_Altitude = 728;
    putText(r->Speed_AltitudeCaption, u"6,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (675 km/h @ 100% @ 7,700 m). 1945 K-4 C3 model: 722 km/h (max) & 686 km/h (@ 100%)");
    putText(r->TurnTime, u"23.36");
    putText(r->TurnTimeComments, u"15.41 deg/sec @ 334 km/h without combat flaps. (23.82 sec @ 302 km/h with). 1945 K-4 C3 model: 22.48 sec @ 338 km/h. (16.01 deg/sec)");
    r->Climb_To_Altitude = 6.8f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 25.22 m/s @ 2,500 m. 1945 K-4 C3 model: 6.4 min to 6,500 m. Best climb rate: 26.98 m/s");
    putText(r->Clmb_AltitudeCaption, u"6,500 m");
    r->MaxDiveSpeed = 880.0f;
    r->Ceiling = 12000;
    r->Range = 560;
    putText(r->Armament, u"2 x 13 mm MG-131 (in the nose) with 300 r.p.g\r\n"
                          "1 x 30 mm MK-108 cannon with 65 rounds (propellor hub)");
    putText(r->Ordnance, u"R1: 1 x SC 250\r\n"
                          "R1: 1 x SC 500\r\n"
                          "R3: 1 x Type D droptank\r\n"
                          "R4: 2 x MG 151/20 Gunpods");
    putText(r->Advantages, u"- Excellent performance characteristics.  Its speed was\r\n"
                            "  increased further in 1945 with the K-4 C3 model\r\n"
                            "- Strong armament\r\n"
                            "- Ability to outfly almost any pursuer\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Short range\r\n"
                               "- Poor build quality and short airframe life-span due to\r\n"
                               "  end-of-war production problems");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(40);

    r = newRecord(41);
    putText(r->Name, u"Bf-109 Z \"Zwilling\", Messerschmitt");
    putText(r->TypeDesignation, u"Heavy Interceptor");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1944");
    putText(r->Engine, u"2 x Daimler-Benz DB 605A-1");
    // EngineCount is 2, and the Engine text starts with "2 x". Power holds 1355, the same figure
    // as single-engine record 34, and PowerComments labels it.
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1355;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1475;
    putText(r->PowerBoostComments, u"Take-off");
    // Record 41 never writes WeightEmpty, so that field keeps the state newRecord left.
    // WeightTakeOffComments carries a higher maximum weight as text alongside the numeric 6063.
    r->WeightTakeOff = 6063.0f;
    putText(r->WeightTakeOffComments, u"Maximum: 8,120 kg");
    r->Length = 9.05f;
    r->Wingspan = 13.27f;
    r->WingArea = 23.2f;
    r->SpeedSealevel = 587.0f;
    putText(r->SpeedSealevelComments, u"Max. (567 km/h @ 100%).");
    r->Speed_At_Altitude = 722;
    putText(r->Speed_AltitudeCaption, u"7,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (695 km/h @ 100%).");
    putText(r->TurnTime, u"29.28");
    putText(r->TurnTimeComments, u"12.29 deg/sec @ 338 km/h without combat flaps. (29.89 sec @ 316 km/h with)");
    r->Climb_To_Altitude = 6.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 284 km/h. Best climb rate: 22.05 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"6,400 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 11700;
    // Range is 2000 here against 545 for the single-engine records above, and the only numeric
    // range note for this record is this integer. Range is always written as a plain integer with
    // no unit caption.
    r->Range = 2000;
    putText(r->Armament, u"2 x 30 mm MK 108 Cannon (propellor hubs) with 65 r.p.g\r\n"
                          "2 x 30 mm MK 108 Cannon (in underwing gondolas) with 35 r.p.g");
    putText(r->Ordnance, u"1 x additional MK 103 Gunpod (for a total of 3)\r\n"
                          "1 x SC 500\r\n"
                          "1 x SC 500 & 2 x SC 250");
    putText(r->Advantages, u"- High top speed\r\n"
                            "- Good range\r\n"
                            "- Extremely powerful armament");
    putText(r->Disadvantages, u"- Maneuverability inferior to the regular Bf-109\r\n"
                               "- Never enrtered production");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(41);

    r = newRecord(42);
    putText(r->Name, u"Bf-110 C-4, Messerschmitt");
    putText(r->TypeDesignation, u"Heavy fighter");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1940");
    putText(r->Engine, u"2 x DB 601 A or DB 601 N");
    putText(r->EngineComments, u"Driving VDM three-blade controllable-pitch propellers");
    r->EngineCount = 2;
    // Record 42 is the first in this method with Flyable set to 0. It also has no PowerBoost, so
    // only the base Power of 1100 is numeric, and the alternative engine's figure appears in
    // PowerComments.
    r->Flyable = 0;
    r->Power = 1100;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"DB 601A (1200 HP DB601N)");
    r->WeightEmpty = 5200.0f;
    r->WeightTakeOff = 7066.0f;
    r->Length = 12.0f;
    r->Wingspan = 16.28f;
    r->WingArea = 38.37f;
    r->SpeedSealevel = 471.0f;
    putText(r->SpeedSealevelComments, u"Max. (453 km/h @ 100 %)");
    r->Speed_At_Altitude = 548;
    putText(r->Speed_AltitudeCaption, u"7,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (521 km/h @ 100%)");
    putText(r->TurnTime, u"32.5");
    putText(r->TurnTimeComments, u"11.08 deg/sec @ 266 km/h with combat flaps. (32.74 sec at 302 km/h without)");
    r->Climb_To_Altitude = 16.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 12.25 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"7,600 m");
    r->MaxDiveSpeed = 600.0f;
    r->Ceiling = 9750;
    r->Range = 1300;
    // RangeComments qualifies the integer Range that comes before it. Here the 1300 is paired with
    // the note about internal fuel tanks.
    putText(r->RangeComments, u"(internal fuel tanks)");
    putText(r->Armament, u"4 x 7.92 mm MG-17 with 1,000 r.p.g and\r\n"
                          "2 x 20 mm MG-FF/M Cannon with 180 r.p.g (in the nose)\r\n"
                          "1 x 7.92 mm MG-15 (in the rear cockpit) with 750 rounds");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Excellent firepower\r\n"
                            "- Good turning radius\r\n"
                            "- Very pleasant and safe to fly in normal flight");
    putText(r->Disadvantages, u"- Slow roll rate\r\n"
                               "- Rather heavy control forces at medium to high speeds\r\n"
                               "- Slow speed compared to mid and late war fighters");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    // AmmoCounter is "0" for this record, while records 34 to 41 have "1". The seven flags are set
    // per record and do not follow from TypeDesignation or Flyable.
    putText(r->AmmoCounter, u"0");
    addNameToLists(42);

    r = newRecord(43);
    putText(r->Name, u"Bf-110 C-4/B, Messerschmitt");
    putText(r->TypeDesignation, u"Heavy fighter and fighter bomber");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1940");
    putText(r->Engine, u"2 x DB 601 A or DB 601 N");
    putText(r->EngineComments, u"Driving VDM three-blade controllable-pitch propellers");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1100;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"DB 601A (1200 HP DB601N)");
    r->WeightEmpty = 5200.0f;
    r->WeightTakeOff = 7066.0f;
    // Record 43 repeats record 42 except for its TypeDesignation, this added weight note, and its
    // Ordnance list. The two blocks are kept as full copies rather than sharing any fields.
    putText(r->WeightTakeOffComments, u"Normal loaded weight");
    r->Length = 12.0f;
    r->Wingspan = 16.28f;
    r->WingArea = 38.37f;
    r->SpeedSealevel = 471.0f;
    putText(r->SpeedSealevelComments, u"Max. (453 km/h @ 100 %)");
    r->Speed_At_Altitude = 548;
    putText(r->Speed_AltitudeCaption, u"7,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (521 km/h @ 100%)");
    putText(r->TurnTime, u"32.5");
    putText(r->TurnTimeComments, u"11.08 deg/sec @ 266 km/h with combat flaps. (32.74 sec at 302 km/h without)");
    r->Climb_To_Altitude = 16.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 12.25 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"7,600 m");
    r->MaxDiveSpeed = 600.0f;
    r->Ceiling = 9750;
    r->Range = 1300;
    putText(r->RangeComments, u"(internal fuel tanks)");
    putText(r->Armament, u"4 x 7.92 mm MG-17 with 1,000 r.p.g and\r\n"
                          "2 x 20 mm MG-FF/M Cannon with 180 r.p.g (in the nose)\r\n"
                          "1 x 7.92 mm MG-15 (in the rear cockpit) with 750 rounds");
    // These loadout lines have no code prefix, unlike the Bf-109 lists. The Ordnance text is
    // free-form, and each line is one entry whether or not a code is present.
    putText(r->Ordnance, u"2 x SC 250\r\n"
                          "2 x AB 250");
    putText(r->Advantages, u"- Excellent firepower\r\n"
                            "- Good turning radius\r\n"
                            "- Very pleasant and safe to fly in normal flight");
    putText(r->Disadvantages, u"- Slow roll rate\r\n"
                               "- Rather heavy control forces at medium to high speeds\r\n"
                               "- Slow speed compared to mid and late war fighters");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(43);

    r = newRecord(44);
    putText(r->Name, u"Bf-110 G-2, Messerschmitt");
    putText(r->TypeDesignation, u"Heavy fighter and fighter-bomber");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1942");
    putText(r->Engine, u"2 x DB 605 B");
    putText(r->EngineComments, u"Driving VDM three-blade controllable-pitch propellers");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1475;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 5700.0f;
    r->WeightTakeOff = 7916.0f;
    r->Length = 12.1f;
    r->Wingspan = 16.28f;
    r->WingArea = 38.5f;
    r->SpeedSealevel = 507.0f;
    putText(r->SpeedSealevelComments, u"Max. (488  km/h @ 100%)");
    r->Speed_At_Altitude = 585;
    putText(r->Speed_AltitudeCaption, u"7,300 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (558 km/h @ 100%)");
    putText(r->TurnTime, u"33.57");
    putText(r->TurnTimeComments, u"10.72 deg/sec @ 294 km/h with combat flaps. (33.59 sec @ 320 km/h without)");
    r->Climb_To_Altitude = 12.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 14 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"7,100 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 11000;
    r->Range = 1000;
    putText(r->RangeComments, u"(internal fuel tanks)");
    putText(r->Armament, u"2 x 20 mm MG 151/20 with 300 or 350 rounds and\r\n"
                          "4 x 7.92 mm MG-17 with 1,000 r.p.g (in the nose)\r\n"
                          "2 x 7.92 mm MG-81Z (in the rear cockpit) with 800 r.p.g");
    // The longest Ordnance string in this method, built from many adjacent literals joined into
    // one. Some lines have a combined code prefix and some have none; each \r\n-separated line is
    // stored as written, in this order. Inserting a line anywhere but the end needs its own
    // trailing \r\n so the next line stays separate.
    putText(r->Ordnance, u"M1: 1 x Dual MG 151/20 Pod\r\n"
                          "M2: 2 x SC 250\r\n"
                          "M2: 2 x AB 250\r\n"
                          "M2: 2 x SC 500\r\n"
                          "M2: 2 x AB 500\r\n"
                          "M2: 2 x SD 500\r\n"
                          "M3: 4 x SC 50\r\n"
                          "M2M3: 2 x SC 250 & 4 x SC 50\r\n"
                          "M2M3: 2 x AB 250 & 4 x SC 50\r\n"
                          "M2M3: 2 x SC 500 & 4 x SC 50\r\n"
                          "M2M3: 2 x AB 500 & 4 x SC 50\r\n"
                          "M2M3: 2 x AB 500 & 4 x SC 50\r\n"
                          "M2M3: 2 x SD 500 & 4 x SC 50\r\n"
                          "M5: 4 x Wfr.Gr.21\r\n"
                          "M1M3: 2 x MG 151/20 & 4 x SC 50\r\n"
                          "M1M5: 2 x MG 151/20 & 4 Wfr.Gr.21\r\n"
                          "R1: 1 x BK 3.7 Gunpod\r\n"
                          "R1R7: 1 x BK 3.7 Gunpod & 2 x Drop tanks\r\n"
                          "R3: 2 x MK 108 Nose Cannon\r\n"
                          "R3M1: 2 x MK 108 Nose Cannon & 2 x MG 151/20\r\n"
                          "R3M2: 2 x MK 108 Nose Cannon & 2 x SC 250\r\n"
                          "R3M2: 2 x MK 108 Nose Cannon & 2 x AB 250\r\n"
                          "R3M2: 2 x MK 108 Nose Cannon & 2 x SC 500\r\n"
                          "R3M2: 2 x MK 108 Nose Cannon & 2 x SD 500\r\n"
                          "R3M2: 2 x MK 108 Nose Cannon & 2 x SC 500\r\n"
                          "2 x MK 108 Nose Cannon & 2 x MG 151/20 & 2 x Drop tanks\r\n"
                          "2 x MK 108 Nose Cannon & 2 x SC 250 & 2 x Drop tanks\r\n"
                          "2 x MK 108 Nose Cannon & 2 x AB 250 & 2 x Drop tanks\r\n"
                          "2 x MK 108 Nose Cannon & 2 x W.Gr.21 & 2 x Drop tanks\r\n"
                          "R7: 2 x Type D Drop tanks\r\n"
                          "R7M1: 2 x Drop tanks & 2 x MG 151/20\r\n"
                          "R7M2: 2 x Drop tanks & 2 x SC 250\r\n"
                          "R7M2: 2 x Drop tanks & 2 x AB 250\r\n"
                          "R7M3: 2 x Drop tanks & 4 x SC 50\r\n"
                          "2 x Drop tanks & 2 x SC 250 & 4 x SC 50\r\n"
                          "2 x Drop tanks & 2 x AB 250 & 4 x SC 50");
    putText(r->Advantages, u"- Excellent firepower\r\n"
                            "- Good turning radius\r\n"
                            "- Very pleasant and safe to fly in normal flight");
    putText(r->Disadvantages, u"- Slow roll rate\r\n"
                               "- Rather heavy control forces at medium to high speeds\r\n"
                               "- Slow speed compared to mid and late war fighters");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    // Record 44 is the first in this method with Propellor set to "1"; records 34 to 43 store "0".
    // Each flag is written per record, so changing one record's flag does not affect its
    // neighbours.
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(44);

    r = newRecord(45);
    putText(r->Name, u"BI-1, Bereznyak-Isayev");
    putText(r->TypeDesignation, u"Rocket Interceptor");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1942");
    putText(r->Engine, u"1 x LPR D-1-A-1100 Rocket Motor");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1100;
    // For this rocket aircraft PowerCaption is "Kg Thrust" instead of "HP". The number 1100 is
    // read with that caption, so the unit of Power depends entirely on this text.
    putText(r->PowerCaption, u"Kg Thrust");
    r->WeightEmpty = 790.0f;
    r->WeightTakeOff = 1646.0f;
    r->Length = 6.4f;
    r->Wingspan = 6.48f;
    r->WingArea = 7.0f;
    // Record 45 writes no SpeedSealevelComments, no Ceiling and no Range, so those fields keep
    // what newRecord left. The only comment on Speed_At_Altitude is a landing speed, not a second
    // top-speed figure.
    r->SpeedSealevel = 932.0f;
    r->Speed_At_Altitude = 1011;
    putText(r->Speed_AltitudeCaption, u"7,000 m");
    putText(r->Speed_At_AltitudeComments, u"Landing speed: 143 km/h");
    putText(r->TurnTime, u"16.79");
    putText(r->TurnTimeComments, u"21.45 deg/sec @ 570 km/h without combat flaps. (16.97 sec @ 466 km/h with)");
    r->Climb_To_Altitude = 0.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 618 km/h. Best climb rate: 109.2 m/s @ 7,000 m");
    putText(r->Clmb_AltitudeCaption, u"5,000 m");
    r->MaxDiveSpeed = 2000.0f;
    // RangeComments is written even though the Range number is not. It holds flight-time text
    // instead of a distance, so readers of this record find the endurance only in the comment.
    putText(r->RangeComments, u"Time of continuous flight with thrust on: Boost: 3-4min; Nominal: 7-8min; Total flight time: 20-25min");
    putText(r->Armament, u"2 x 20 mm ShVAK cannon with 45 r.p.g.");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- High speed and excellent climb rate\r\n"
                            "- Easy controls\r\n"
                            "- Strong armor against bomber defensive fire");
    putText(r->Disadvantages, u"- Insufficient maneuverability for dogfighting\r\n"
                               "- Limited flying time due to fast fuel consumption\r\n"
                               "- Very small ammunition load; less than one second of firing\r\n"
                               "  time\r\n"
                               "- Performance begins to deteriorate above 5,000 meters\r\n"
                               "- Prone to enter uncontrollable dives at speeds in excess of\r\n"
                               "  800 km/h.");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(45);

    r = newRecord(46);
    putText(r->Name, u"BI-6, Bereznyak-Isayev");
    putText(r->TypeDesignation, u"Rocket Interceptor");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1944");
    putText(r->Engine, u"1 x Dushkin-Isaev D1A-1100 Rocket");
    // The extra engines are listed only in EngineComments, and EngineCount stays 1 to match the
    // single engine named in Engine. PowerComments and PowerBoostComments below tell which engines
    // each number covers.
    putText(r->EngineComments, u"& 2 x Glushkov DM-4-S ramjets (one on each wingtip)");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1100;
    putText(r->PowerCaption, u"Kg Thrust");
    putText(r->PowerComments, u"Main rocket engine only.");
    // Power (1100) covers the main engine only and PowerBoost (1700) covers all engines, as the
    // two comment strings state. Both share the "Kg Thrust" caption written above.
    r->PowerBoost = 1700;
    putText(r->PowerBoostComments, u"All engines");
    r->WeightEmpty = 1035.0f;
    r->WeightTakeOff = 1891.0f;
    r->Length = 6.4f;
    r->Wingspan = 6.98f;
    // Only record 46 in this method writes WingspanComments and WingAreaComments, marking 6.98 and
    // 8.0 as approximate. The numeric fields hold no accuracy indication of their own.
    putText(r->WingspanComments, u"Estimated");
    r->WingArea = 8.0f;
    putText(r->WingAreaComments, u"Approximately");
    r->SpeedSealevel = 967.0f;
    r->Speed_At_Altitude = 1025;
    putText(r->Speed_AltitudeCaption, u"7,100 m");
    putText(r->TurnTime, u"16.99");
    putText(r->TurnTimeComments, u"At 618 km/h without combat flaps. (17.1 sec @ 528 km/h with)");
    r->Climb_To_Altitude = 0.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 618 km/h.  Best climb rate: 129.07 m/s @ 7,000 m");
    putText(r->Clmb_AltitudeCaption, u"5,000 m");
    r->MaxDiveSpeed = 2000.0f;
    putText(r->Armament, u"2 x 20 mm ShVAK cannon with 90 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Addition of ramjets for cruising allowed the main engine's\r\n"
                            "  fuel to be conserved for combat.\r\n"
                            "- High speed and incredible climb rate\r\n"
                            "- Easy controls\r\n"
                            "- Strong armor against bomber defensive fire");
    putText(r->Disadvantages, u"- Insufficient maneuverability for dogfighting\r\n"
                               "- High fuel consumption of ramjets still resulted in limited flight\r\n"
                               "  time and range\r\n"
                               "- Small ammunition load\r\n"
                               "  time\r\n"
                               "- Prone to enter uncontrollable dives at speeds in excess of\r\n"
                               "  800 km/h.");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(46);

    r = newRecord(47);
    putText(r->Name, u"Blenheim Mk.I, Bristol");
    putText(r->TypeDesignation, u"Bomber");
    putText(r->Country, u"Great Britain");
    putText(r->CountryComments, u"Served in Finland");
    putText(r->Year, u"1935");
    putText(r->Engine, u"2 x Bristol Mercury VIII Radials");
    r->EngineCount = 2;
    // The Blenheim records 47 and 48 set Flyable to 0, yet they carry the same full set of
    // performance fields as the flyable records. Flyable does not decide which fields are written.
    r->Flyable = 0;
    r->Power = 720;
    putText(r->PowerCaption, u"HP");
    // PowerComments holds rpm and altitude conditions plus a second power figure at altitude.
    // PowerBoostComments does the same for the 840 boost figure, so the numeric fields are single
    // sea-level and boost values.
    putText(r->PowerComments, u"(2,400 rpm, at sea level), 635 HP (2,400 rpm, at 3,900m)");
    r->PowerBoost = 840;
    putText(r->PowerBoostComments, u"(2,750 rpm, at 4,250m, max 5 min)");
    r->WeightEmpty = 4500.0f;
    r->WeightTakeOff = 5043.0f;
    // The numeric WeightTakeOff (5043) and the typical weight in the comment (6,500 kg) differ.
    // Only the first is a number that code can compare, and the second is text.
    putText(r->WeightTakeOffComments, u"Typical: 6,500 kg including 800 kg bomb load");
    r->Length = 12.12f;
    r->Wingspan = 17.17f;
    r->WingArea = 43.57f;
    r->SpeedSealevel = 416.0f;
    r->Speed_At_Altitude = 483;
    putText(r->Speed_AltitudeCaption, u"4,200 m");
    // The comment gives a speed at a higher altitude than the caption. Speed_At_Altitude holds the
    // faster figure at "4,200 m", and the slower one at 7,000 m exists only as text.
    putText(r->Speed_At_AltitudeComments, u"At 7,000 m: 465 km/h");
    putText(r->TurnTime, u"19.2");
    putText(r->TurnTimeComments, u"18.75 deg/sec @ 284 km/h without combat flaps. (19.47 sec @ 248 km/h with)");
    r->Climb_To_Altitude = 5.1f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h.  Best climb rate: 13.3 m/s @ 3,400 m");
    putText(r->Clmb_AltitudeCaption, u"4,000 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 8315;
    r->Range = 1810;
    putText(r->Armament, u"1 x 7.7 mm Browning MG (in left wing) with 500 rounds\r\n"
                          "1 x 7.7 mm Vickers MG (in dorsal turret) with 2,600 rounds");
    putText(r->Ordnance, u"8 x 50 to 100 kg bombs or\r\n"
                          "2 x 250 kg bombs in lower fuselage weapons bay\r\n"
                          "4 x 12.5 to 25 kg bombs under the wings");
    putText(r->Advantages, u"- Max. speed decreases only slightly at higher altitudes\r\n"
                            "- Fairly good maneuverability for a bomber");
    putText(r->Disadvantages, u"- Too slow \r\n"
                               "- Inadequate defensive armament and armour\r\n"
                               "- Requires a long take-off run on unpaved runways\r\n"
                               "- Poor longitudinal stability");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(47);

    r = newRecord(48);
    putText(r->Name, u"Blenheim Mk.IV, Bristol");
    putText(r->TypeDesignation, u"Bomber");
    putText(r->Country, u"Great Britain");
    putText(r->CountryComments, u"Served in Finland");
    putText(r->Year, u"1938");
    putText(r->Engine, u"2 x Bristol Mercury XV Radials");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 905;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"(2,750 rpm)");
    r->WeightEmpty = 4500.0f;
    r->WeightTakeOff = 5720.0f;
    putText(r->WeightTakeOffComments, u"Typical: 6,500 kg including 800 kg bomb load)");
    r->Length = 12.98f;
    r->Wingspan = 17.17f;
    r->WingArea = 43.57f;
    r->SpeedSealevel = 410.0f;
    r->Speed_At_Altitude = 456;
    putText(r->Speed_AltitudeCaption, u"3,100 m");
    putText(r->Speed_At_AltitudeComments, u"At 7,000 m: 422 km/h");
    putText(r->TurnTime, u"22.53");
    putText(r->TurnTimeComments, u"15.98 deg/sec @ 280 km/h without combat flaps. (22.99 sec @ 248 km/h with)");
    r->Climb_To_Altitude = 4.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 10.89 m/s @ 2,800 m");
    putText(r->Clmb_AltitudeCaption, u"2,800 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 9601;
    r->Range = 2350;
    // RangeComments starts with "(typical)", so it reads as a suffix to the numeric 2350 that
    // comes before it. A maximum figure follows in the same text.
    putText(r->RangeComments, u"(typical), 3,138 km (max)");
    putText(r->Armament, u"1 x 7.7 mm Browning MG (in left wing) with 500 rounds\r\n"
                          "1 x 7.7 mm Vickers MG (in dorsal turret) with 2,600 rounds");
    putText(r->Ordnance, u"4 x 250 lb. bombs\r\n"
                          "2 x 500 lb. bombs");
    putText(r->Advantages, u"- Max. speed decreases only slightly at higher altitudes\r\n"
                            "- Fairly good maneuverability for a bomber");
    putText(r->Disadvantages, u"- Too slow \r\n"
                               "- Inadequate defensive armament and armour\r\n"
                               "- Requires a long take-off run on unpaved runways\r\n"
                               "- Poor longitudinal stability");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(48);

    r = newRecord(49);
    putText(r->Name, u"Buffalo B-239 (F2A-1), Brewster");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    // CountryComments for record 49 also says which version this is, as well as where it served.
    // The field is used for any country-related note, not only for lists of operators.
    putText(r->CountryComments, u"De-navalised export version. Served in Finland");
    putText(r->Year, u"1939");
    putText(r->Engine, u"Wright Cyclone R-1820-G5 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 850;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Continuous at 2,100 rpm");
    r->PowerBoost = 1000;
    putText(r->PowerBoostComments, u"Takeoff at 2,200 rpm");
    r->WeightEmpty = 1702.0f;
    r->WeightTakeOff = 2712.0f;
    r->Length = 7.94f;
    r->Wingspan = 10.67f;
    r->WingArea = 19.41f;
    r->SpeedSealevel = 423.0f;
    putText(r->SpeedSealevelComments, u"Max. (400 km/h @ 100%)");
    r->Speed_At_Altitude = 478;
    putText(r->Speed_AltitudeCaption, u"4,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (451 km/h @ 100%)");
    putText(r->TurnTime, u"19.27");
    putText(r->TurnTimeComments, u"18.68 deg/sec @ 294 km/h without combat flaps. (19.83 @ 266 with)");
    r->Climb_To_Altitude = 5.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 194 km/h.  Best climb rate: 16.53 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,100 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 9900;
    r->Range = 1632;
    // RangeComments holds the cruise speed, fuel load and flight time behind the 1632 figure as
    // one text line. None of these values has a field of its own.
    putText(r->RangeComments, u"(with 390 km/h cruise speed, full 600-liter fuel load, flight time 3 h 30 min)");
    putText(r->Armament, u"4 x 12.7 mm MG (Browning 0.50 cal) with 250 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Excellent maneuverability and handling characteristics\r\n"
                            "- Spacious and well-organized cockpit\r\n"
                            "- Good visibility, especially backwards");
    putText(r->Disadvantages, u"- Inadequate speed and armament compared to\r\n"
                               "  late war planes");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(49);

    r = newRecord(50);
    putText(r->Name, u"Buffalo F2A-2, Brewster");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->Year, u"1940");
    putText(r->Engine, u"Wright Cyclone R-1820-40");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1000;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At 2,300 rpm");
    r->PowerBoost = 1200;
    putText(r->PowerBoostComments, u"Takeoff at 2,500 rpm");
    r->WeightEmpty = 1882.0f;
    r->WeightTakeOff = 2939.0f;
    r->Length = 7.8f;
    r->Wingspan = 10.67f;
    r->WingArea = 19.41f;
    r->SpeedSealevel = 455.0f;
    putText(r->SpeedSealevelComments, u"Max. (424 km/h @ 100%)");
    r->Speed_At_Altitude = 516;
    putText(r->Speed_AltitudeCaption, u"4,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (479 km/h @ 100%");
    putText(r->TurnTime, u"19.59");
    putText(r->TurnTimeComments, u"18.37 deg/sec @ 312 km/h without combat flaps. (20.18 sec @ 284 with)");
    r->Climb_To_Altitude = 5.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 18.23 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,100 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 10333;
    r->Range = 1350;
    putText(r->Armament, u"4 x 0.50 cal Browning MG with 250 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Good maneuverability and handling characteristics when\r\n"
                            "  compared to other allied aircraft\r\n"
                            "- Spacious and well-organised cockpit\r\n"
                            "- Good visibility, especially to the rear");
    putText(r->Disadvantages, u"- Obsolete compared to contemporary Axis aircraft\r\n"
                               "- Inadequate speed and armament compared to late-war\r\n"
                               "  aircraft");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    // Record 50 is the first here with Canopy set to "1"; records 49 and 51, from the same family,
    // store "0". Flags are written per record and are not copied from one record to the next.
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(50);

    r = newRecord(51);
    putText(r->Name, u"Buffalo Mk.I (B-339E), Brewster");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    // This note names another version that appears only inside the text; no record number is set
    // aside for it in this method.
    putText(r->CountryComments, u"De-navalised export version of F2A-2. Served with British Commonwealth and Dutch forces (B-339D)");
    putText(r->Year, u"1940");
    putText(r->Engine, u"Wright Cyclone GR-1820-G105A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 850;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At 2,100 r.p.m");
    r->PowerBoost = 950;
    putText(r->PowerBoostComments, u"takeoff at 2,200 rpm");
    r->WeightEmpty = 1936.0f;
    r->WeightTakeOff = 2772.0f;
    r->Length = 7.99f;
    r->Wingspan = 10.67f;
    r->WingArea = 19.41f;
    r->SpeedSealevel = 455.0f;
    putText(r->SpeedSealevelComments, u"Max. (424 km/h @ 100%)");
    r->Speed_At_Altitude = 516;
    putText(r->Speed_AltitudeCaption, u"4,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (479 km/h @ 100%)");
    putText(r->TurnTime, u"19.59");
    putText(r->TurnTimeComments, u"18.37 deg/sec @ 312 km/h without combat flaps. (20.18 sec @ 284 with)");
    r->Climb_To_Altitude = 5.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 18.23 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,100 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 8321;
    r->Range = 2066;
    // RangeComments explains that the numeric 2066 is a maximum-economy figure and gives the usual
    // range (1,175 km) as text.
    putText(r->RangeComments, u"At maximum economy cruise. Usual range 1,175 km");
    putText(r->Armament, u"4 x 0.50 cal Machine Guns");
    putText(r->Ordnance, u"2 x 100 lb. bombs");
    putText(r->Advantages, u"- Good maneuverability and handling characteristics when\r\n"
                            "  compared to other allied aircraft\r\n"
                            "- Spacious and well-organised cockpit\r\n"
                            "- Good visibility, especially to the rear\r\n"
                            "- Extremely rugged");
    putText(r->Disadvantages, u"- Obsolete compared to contemporary Axis aircraft\r\n"
                               "- Inadequate speed and armament compared to late-war\r\n"
                               "  aircraft\r\n"
                               "- Poor climb performance and ceiling\r\n"
                               "- Mechanically unreliable");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(51);

    r = newRecord(52);
    putText(r->Name, u"C-47 A \"Dakota\", Douglas");
    putText(r->TypeDesignation, u"Transport");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Served with most allied nations");
    putText(r->Year, u"1936");
    putText(r->Engine, u"2 x Pratt & Whitney R-1830-92 Twin Wasp");
    r->EngineCount = 2;
    // The transport record 52 has Flyable 0 and AmmoCounter "0". All of its performance fields are
    // still written in the same order as the combat aircraft.
    r->Flyable = 0;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Take-off");
    r->WeightEmpty = 8251.0f;
    r->WeightTakeOff = 9825.0f;
    putText(r->WeightTakeOffComments, u"Typical: 11,793 kg. Maximum: 14,061 kg");
    r->Length = 19.43f;
    r->Wingspan = 29.11f;
    r->WingArea = 91.69f;
    r->SpeedSealevel = 309.0f;
    putText(r->SpeedSealevelComments, u"Max");
    r->Speed_At_Altitude = 322;
    putText(r->Speed_AltitudeCaption, u"1,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max");
    putText(r->TurnTime, u"22.89");
    putText(r->TurnTimeComments, u"15.72 deg/sec @ 230 km/h without combat flaps");
    r->Climb_To_Altitude = 3.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 176 km/h. Best climb rate: 8.58 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"1,700 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 7315;
    r->Range = 2565;
    // Armament holds the text "None" rather than an empty string, so code that shows this field
    // gets a visible word. Ordnance lists paratroopers and cargo containers, which makes it a
    // payload list rather than only a weapons list.
    putText(r->Armament, u"None");
    putText(r->Ordnance, u"28 x Paratroopers\r\n"
                          "5 x Cargo containers");
    putText(r->Advantages, u"- Large cargo capacity for its class\r\n"
                            "- Good handling\r\n"
                            "- Reliable\r\n"
                            "- Able to operate from short landing strips ");
    putText(r->Disadvantages, u"- No defensive armament or armour\r\n"
                               "- Slow");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(52);

    r = newRecord(53);
    putText(r->Name, u"D3A1 \"Val\", Aichi");
    putText(r->TypeDesignation, u"Carrier-Based Dive Bomber");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1939");
    putText(r->Engine, u"Kinsei-44 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1075;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2408.0f;
    r->WeightTakeOff = 3641.0f;
    putText(r->WeightTakeOffComments, u"Maximum");
    r->Length = 10.2f;
    r->Wingspan = 14.3f;
    r->WingArea = 34.9f;
    r->SpeedSealevel = 340.0f;
    putText(r->SpeedSealevelComments, u"Max. (327  km/h @ 100%)");
    r->Speed_At_Altitude = 373;
    putText(r->Speed_AltitudeCaption, u"2,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (358  km/h @ 100%)");
    putText(r->TurnTime, u"21.32");
    putText(r->TurnTimeComments, u"16.88 deg/sec @ 222 km/h without combat flaps (22.19 sec @ 208 km/h with)");
    r->Climb_To_Altitude = 5.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 194 km/h. Best climb rate: 10.66 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"2,700 m");
    r->MaxDiveSpeed = 600.0f;
    r->Ceiling = 9300;
    r->Range = 1820;
    putText(r->Armament, u"2 x 7.7 mm Type 97 MG (in the nose) with 600 r.p.g\r\n"
                          "1 x 7.7 mm Type 92 MG (rear gunner) with 600 rounds");
    putText(r->Ordnance, u"1 x 250 kg bomb\r\n"
                          "1 x 250 kg bomb & 2 x 30 kg bombs\r\n"
                          "1 x 250 kg bomb & 2 x 60 kg bombs");
    putText(r->Advantages, u"- Accurate and effective attack aircraft\r\n"
                            "- Maneuverable enough to use as a fighter\r\n"
                            "- Strong structure was capable withstanding battle damage");
    putText(r->Disadvantages, u"- Obsolete by war's end\r\n"
                               "- Slow\r\n"
                               "- Weak offensive and defensive armament");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    // Record 53 has Canopy "1" with the other flags "0". WeightTakeOffComments labels the numeric
    // 3641 as a maximum instead of adding a second figure.
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(53);

    r = newRecord(54);
    // One record covers three versions named in the Name. The numeric fields hold the DB-3B
    // figures, and the DB-3M values appear only inside the comment strings that follow.
    putText(r->Name, u"DB-3B / DB-3M / DB-3T, Ilyushin");
    putText(r->TypeDesignation, u"Long-range bomber");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1939");
    putText(r->Engine, u"2 x M-87 B radials");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 855;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1070;
    putText(r->PowerBoostComments, u"Take-off power");
    r->WeightEmpty = 5270.0f;
    r->WeightTakeOff = 6174.0f;
    putText(r->WeightTakeOffComments, u"DB-3B. Maximum: 7,660 kg. (DB-3M: 7,953 kg)");
    r->Length = 14.22f;
    r->Wingspan = 21.44f;
    r->WingArea = 65.6f;
    r->SpeedSealevel = 338.0f;
    putText(r->SpeedSealevelComments, u"DB-3B. DB-3M: 357 km/h");
    r->Speed_At_Altitude = 403;
    putText(r->Speed_AltitudeCaption, u"4,100 m");
    putText(r->Speed_At_AltitudeComments, u"DB-3B. DB-3M: 434 km/h @ 4,800 m");
    putText(r->TurnTime, u"20.43");
    putText(r->TurnTimeComments, u"At 230 km/h without combat flaps.  DB-3M: 25.91 sec @ 248 km/h");
    r->Climb_To_Altitude = 6.4f;
    // This comment holds a second version's climb time, altitude, best climb speed and climb rate,
    // all as text. Climb_To_Altitude stays at the DB-3B's 6.4 with caption "3,900 m".
    putText(r->Climb_To_AltitudeComments, u"DB-3B. DB-3M: 8.7 min to 4,500 m. Best Climb Speed: 194 km/h (DB-3M: 212 km/h). Best climb rate: 9.45 m/s @ 0 m. DB-3M: 8.13 m/s");
    putText(r->Clmb_AltitudeCaption, u"3,900 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 9700;
    r->Range = 3800;
    putText(r->RangeComments, u"(3,100 km with 1,000 kg payload");
    putText(r->Armament, u"3 x 7.62 mm MG ShKAS with 1200 r.p.g");
    // Lines in parentheses inside Ordnance, such as "(DB-3B & DB-3M)" and "(DB-3T)", act as group
    // headers. The lines after each header belong to that version. They are ordinary
    // \r\n-separated lines, so entries must stay below the right header.
    putText(r->Ordnance, u"(DB-3B & DB-3M)\r\n"
                          "10 x FAB-50\r\n"
                          "10 x FAB-100\r\n"
                          "3 x FAB-250\r\n"
                          "3 x FAB-250 & 10 x FAB-50\r\n"
                          "3 x FAB-250 & 10 x FAB-100\r\n"
                          "1 x FAB-500\r\n"
                          "1 x FAB-500 & 2 x FAB-250\r\n"
                          "3 x FAB-500\r\n"
                          "3 x FAB-500 & 10 x FAB-50\r\n"
                          "1 x FAB-1000\r\n"
                          "1 x FAB-1000 & 10 x FAB-50\r\n"
                          "(DB-3T)\r\n"
                          "1 x 45-36-AN or 45-36-AV torpedo for low- and high level drop respectively");
    putText(r->Advantages, u"- Good payload and range\r\n"
                            "- Excellent maneuverability for a 2-engine bomber");
    putText(r->Disadvantages, u"- Hard to control the aircraft over a long flight time\r\n"
                               "- No autopilot");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(54);

    r = newRecord(55);
    // Record 55 follows the same pattern as 54 and groups two names in one record. Its Ordnance
    // uses the same parenthesised headers to mark which lines apply to which version.
    putText(r->Name, u"DB-3F / IL-4, Ilyushin");
    putText(r->TypeDesignation, u"Long-range bomber");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"2 x M-88 B radials");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 950;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1100;
    putText(r->PowerBoostComments, u"Take-off power");
    r->WeightEmpty = 5800.0f;
    r->WeightTakeOff = 8853.0f;
    r->Length = 14.8f;
    r->Wingspan = 21.44f;
    r->WingArea = 66.7f;
    r->SpeedSealevel = 365.0f;
    r->Speed_At_Altitude = 450;
    putText(r->Speed_AltitudeCaption, u"6,400 m");
    // TurnTimeComments here gives only the turn rate without combat flaps and no flapped time.
    // Flapped figures are never in a field of their own, so records may simply leave them out of
    // the text.
    putText(r->TurnTime, u"28.01");
    putText(r->TurnTimeComments, u"12.85 deg/sec @ 254 km/h without combat flaps.");
    r->Climb_To_Altitude = 12.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 226 km/h. Best climb rate: 9 m/s @ 3,100 m");
    putText(r->Clmb_AltitudeCaption, u"6,300 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 9700;
    r->Range = 4000;
    putText(r->RangeComments, u"(3,500 km with 1,000 kg payload)");
    putText(r->Armament, u"3 x 7.62 mm MG ShKAS with 1200 r.p.g");
    putText(r->Ordnance, u"(DB-3F & IL-4)\r\n"
                          "10 x FAB-50\r\n"
                          "10 x FAB-100\r\n"
                          "3 x FAB-250\r\n"
                          "3 x FAB-250 & 10 x FAB-50\r\n"
                          "3 x FAB-250 & 10 x FAB-100\r\n"
                          "1 x FAB-500\r\n"
                          "1 x FAB-500 & 2 x FAB-250\r\n"
                          "3 x FAB-500\r\n"
                          "3 x FAB-500 & 10 x FAB-50\r\n"
                          "1 x FAB-1000\r\n"
                          "1 x FAB-1000 & 10 x FAB-50\r\n"
                          "(IL-4)\r\n"
                          "1 x 45-36-AN or 45-36-AV torpedo for low and high level drop respectively ");
    putText(r->Advantages, u"- Good payload and range\r\n"
                            "- Excellent maneuverability for a 2-engine bomber");
    putText(r->Disadvantages, u"- Hard to control the aircraft over a long flight time\r\n"
                               "- No autopilot\r\n"
                               "- Version with wooden tail part of fuselage was easy burning\r\n"
                               "  target\r\n"
                               "- Not enough armament for the defense");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(55);

    r = newRecord(56);
    // Record 56 writes no PowerBoost, so 1750 HP is the only power figure. Its RangeComments gives
    // a ferry range as text next to the internal-fuel Range.
    putText(r->Name, u"Do-335 A-0 \"Pfeil\", Dornier");
    putText(r->TypeDesignation, u"Fighter Bomber");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1944");
    putText(r->Engine, u"2 x Damlier-Benz DB 603A-2");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1750;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 7320.0f;
    r->WeightTakeOff = 9607.0f;
    r->Length = 13.85f;
    r->Wingspan = 13.8f;
    r->WingArea = 38.5f;
    r->SpeedSealevel = 609.0f;
    putText(r->SpeedSealevelComments, u"Max. (580 km/h @ 100%)");
    r->Speed_At_Altitude = 773;
    putText(r->Speed_AltitudeCaption, u"6,500 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (733 km/h @ 100%)");
    putText(r->TurnTime, u"26.14");
    putText(r->TurnTimeComments, u"13.7 deg/sec @ 392 km/h without combat flaps. (26.87 sec @ 352 km/h with)");
    r->Climb_To_Altitude = 5.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 284 km/h. Best climb rate: 20.77 m/s @ 2,700 m");
    putText(r->Clmb_AltitudeCaption, u"5,700 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 11400;
    r->Range = 1380;
    putText(r->RangeComments, u"On internal fuel. (Ferry range 2,150 km)");
    putText(r->Armament, u"2 x 20 mm MG-151/20 (in the nose) with 200 r.p.g\r\n"
                          "1 x 30 mm MK 103 cannon (firing through propellor hub) with 70 rounds");
    putText(r->Ordnance, u"8 x SC-50\r\n"
                          "8 x SC-70\r\n"
                          "2 x SC-250\r\n"
                          "2 x AB-250\r\n"
                          "1 x SC-500\r\n"
                          "1 x SD-500\r\n"
                          "1 x AB-500\r\n"
                          "1 x SC-1000");
    putText(r->Advantages, u"- Faster than any contemporary piston-engined aircraft of that   era\r\n"
                            "- Excellent torque-free handling, maneuverability and turning\r\n"
                            "  radius for such a large airframe due to efficient streamlining,\r\n"
                            "  contra-rotating propellers and centre-line thrust layout\r\n"
                            "- Heavily armed\r\n"
                            "- Versatile\r\n"
                            "- Had a pilot ejection system");
    putText(r->Disadvantages, u"- Canopy had to be manually ejected\r\n"
                               "- Poor rear visibility\r\n"
                               "- Mechanically unreliable (The A-0 was a service evaluation\r\n"
                               "  prototype)");
    // Record 56 is the first in this method with FireExtinguisher and EjectorSeat both "1", and
    // Propellor is "1" too. The flag strings are set independently of the Advantages text, which
    // also mentions the ejection system.
    putText(r->FireExtinguisher, u"1");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"1");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(56);

    r = newRecord(57);
    // Record 57 is the prototype entry and leaves Range unwritten; it is the only Do-335 record
    // here without a numeric range. Its CountryComments holds a series note rather than a country.
    putText(r->Name, u"Do-335 V-13, \"Pfeil\" Dornier");
    putText(r->TypeDesignation, u"Heavy Fighter");
    putText(r->Country, u"Germany");
    putText(r->CountryComments, u"B-2 series zerstorer prototype");
    putText(r->Year, u"1945");
    putText(r->Engine, u"2 x Damlier-Benz DB 603E-1");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1800;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 7360.0f;
    r->WeightTakeOff = 10169.0f;
    r->Length = 13.85f;
    r->Wingspan = 13.8f;
    r->WingArea = 38.5f;
    r->SpeedSealevel = 608.0f;
    putText(r->SpeedSealevelComments, u"Max. (579 km/h @ 100%)");
    r->Speed_At_Altitude = 770;
    putText(r->Speed_AltitudeCaption, u"6,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (730 km/h @ 100%)");
    putText(r->TurnTime, u"27.9");
    putText(r->TurnTimeComments, u"12.9 deg/sec @ 402 km/h without combat flaps. (28.75 sec @ 353 km/h with)");
    r->Climb_To_Altitude = 5.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 284 km/h. Best climb rate: 19.27 m/s @ 2,500 m");
    putText(r->Clmb_AltitudeCaption, u"5,700 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 10190;
    putText(r->Armament, u"2 x 20 mm MG-151/20 (in the nose) with 200 r.p.g\r\n"
                          "2 x 30 mm MK 103 cannon (in the wings) with 70 r.p.g\r\n"
                          "1 x 30 mm MK 103 cannon (firing through propellor hub) with 70 rounds");
    putText(r->Ordnance, u"8 x SC-50\r\n"
                          "8 x SC-70\r\n"
                          "2 x SC-250\r\n"
                          "2 x AB-250\r\n"
                          "1 x SC-500\r\n"
                          "1 x SD-500\r\n"
                          "1 x AB-500\r\n"
                          "1 x SC-1000");
    // The first Advantages point is added before the points shared with record 56, and the rest
    // are copied from 56's text. Editing one record's list does not change the other.
    putText(r->Advantages, u"- Armoured windshield and larger tyres\r\n"
                            "- Faster than any contemporary piston-engined aircraft of that   era\r\n"
                            "- Excellent torque-free handling, maneuverability and turning\r\n"
                            "  radius for such a large airframe due to efficient streamlining,\r\n"
                            "  contra-rotating propellers and centre-line thrust layout\r\n"
                            "- Very heavily armed\r\n"
                            "- Versatile\r\n"
                            "- Had a pilot ejection system");
    putText(r->Disadvantages, u"- Canopy had to be manually ejected\r\n"
                               "- Poor rear visibility");
    putText(r->FireExtinguisher, u"1");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"1");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(57);

    r = newRecord(58);
    // Records 58, 59 and 60 have RearMirror and Canopy "1" and AmmoCounter "0". This is a
    // different flag pattern from the German fighters, where AmmoCounter is "1" and the other six
    // are "0".
    putText(r->Name, u"F4F-3 \"Wildcat\", Grumman");
    putText(r->TypeDesignation, u"Carrier-Borne Fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Also served with the British Fleet Air Arm");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Pratt & Whitney R-1830");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2420.0f;
    r->WeightTakeOff = 3570.0f;
    putText(r->WeightTakeOffComments, u"Fully loaded: 3,700 kg");
    r->Length = 8.76f;
    r->Wingspan = 11.58f;
    r->WingArea = 24.15f;
    r->SpeedSealevel = 456.0f;
    putText(r->SpeedSealevelComments, u"Max. (435 km/h @ 100%)");
    r->Speed_At_Altitude = 526;
    putText(r->Speed_AltitudeCaption, u"5,800 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (501 km/h @ 100%)");
    putText(r->TurnTime, u"19.6");
    putText(r->TurnTimeComments, u"18.37 deg/sec @ 294 km/h without combat flaps. (20.5 sec @ 265 km/h with)");
    r->Climb_To_Altitude = 7.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 15.96 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,300 m");
    r->MaxDiveSpeed = 820.0f;
    r->Ceiling = 12000;
    r->Range = 2700;
    // "Maximum ferry range" marks the numeric 2700 as a ferry figure, and record 59 uses the same
    // text. Range holds whichever distance each record chose, and only RangeComments says which
    // kind it is.
    putText(r->RangeComments, u"Maximum ferry range");
    putText(r->Armament, u"4 x 0.50 cal Browning MG with 430 r.p.g");
    putText(r->Ordnance, u"2 x 58 gallon drop tanks and/or\r\n"
                          "2 x 100 lb. bombs");
    putText(r->Advantages, u"- Good durability\r\n"
                            "- Adequately armed\r\n"
                            "- Good pilot armour");
    putText(r->Disadvantages, u"- Poor maneuverability and performance compared to\r\n"
                               "  contemporary Japanese aircraft");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(58);

    r = newRecord(59);
    putText(r->Name, u"F4F-4 \"Wildcat\", Grumman");
    putText(r->TypeDesignation, u"Carrier-Borne Fighter");
    putText(r->Country, u"United States");
    putText(r->Year, u"1942");
    putText(r->Engine, u"Pratt & Whitney R-1830");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2612.0f;
    r->WeightTakeOff = 3709.0f;
    r->Length = 8.76f;
    r->Wingspan = 11.58f;
    r->WingArea = 24.15f;
    r->SpeedSealevel = 455.0f;
    putText(r->SpeedSealevelComments, u"Max. (435 km/h @ 100%)");
    r->Speed_At_Altitude = 525;
    putText(r->Speed_AltitudeCaption, u"5,800 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (500 km/h @ 100%)");
    putText(r->TurnTime, u"20.48");
    putText(r->TurnTimeComments, u"17.6 deg/sec @ 294 km/h without combat flaps. (21.5 sec @ 265 km/h with)");
    r->Climb_To_Altitude = 8.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 15.18 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,300 m");
    r->MaxDiveSpeed = 820.0f;
    r->Ceiling = 12000;
    r->Range = 2700;
    putText(r->RangeComments, u"Maximum ferry range");
    putText(r->Armament, u"6 x 0.50 cal Browning MG with 240 r.p.g");
    putText(r->Ordnance, u"2 x 58 gallon drop tanks and/or\r\n"
                          "2 x 100 lb. bombs");
    putText(r->Advantages, u"- Good armament\r\n"
                            "- Folding wings and self-sealing tanks added\r\n"
                            "- Others as per F4F-3");
    // This record's text refers to the F4F-3 entry by name instead of repeating its points. Record
    // 58 holds those points, so editing 58's list changes what this reference stands for without
    // touching 59.
    putText(r->Disadvantages, u"- As per F4F-3");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(59);

    r = newRecord(60);
    // This Name gives a different maker from the two F4F records while the layout and many figures
    // stay close. Each block stores its own full values, so nothing is shared between 58, 59 and
    // 60.
    putText(r->Name, u"FM-2 \"Wildcat\", General Motors");
    putText(r->TypeDesignation, u"Carrier-Borne Fighter");
    putText(r->Country, u"United States");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Wright R-1820-56 or R-1820-56W");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1350;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2480.0f;
    r->WeightTakeOff = 3680.0f;
    putText(r->WeightTakeOffComments, u"Typical. (Fully loaded:3,750 kg)");
    r->Length = 8.76f;
    r->Wingspan = 11.58f;
    r->WingArea = 24.15f;
    r->SpeedSealevel = 466.0f;
    putText(r->SpeedSealevelComments, u"Max. (438 km/h @ 100%)");
    r->Speed_At_Altitude = 528;
    putText(r->Speed_AltitudeCaption, u"5,800 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (515 km/h @ 100%)");
    putText(r->TurnTime, u"20.62");
    putText(r->TurnTimeComments, u"17.46 deg/sec @ 290 km/h without combat flaps. (21.68 sec @ 262 km/h with)");
    r->Climb_To_Altitude = 8.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 16.31 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,700 m");
    r->MaxDiveSpeed = 820.0f;
    r->Ceiling = 10500;
    r->Range = 2720;
    putText(r->Armament, u"4 x 0.50 cal Browning MG with 430 r.p.g");
    putText(r->Ordnance, u"2 x 58 gallon drop tanks and/or\r\n"
                          "2 x 100 lb. bombs");
    putText(r->Advantages, u"- Performance improved with the addition of a water/\r\n"
                            "  methanol injection system\r\n"
                            "- Reinforced hard-points allowed more extensive ordnance to\r\n"
                            "  be carried. (Not available in-game)\r\n"
                            "- Others as per F4F-3 & 4");
    // Refers by name to both earlier Wildcat variants in this method, so the complete list of
    // disadvantages is only found by reading records 58 and 59 as well.
    putText(r->Disadvantages, u"- As per F4F-3 & 4");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(60);

    r = newRecord(61);
    // Records 61 and 62 hold the same performance figures, weights and text lists. They differ
    // mainly in Name, TypeDesignation, CountryComments, the engine suffix, and 62's added boost
    // figure.
    putText(r->Name, u"Corsair Mk.I, Vought");
    putText(r->TypeDesignation, u"Carrier based fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"F4U-1. Served with British Fleet Air Arm");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Pratt & Whitney R-2800-8");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 2000;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 4025.0f;
    r->WeightTakeOff = 5702.0f;
    putText(r->WeightTakeOffComments, u"Fully loaded: 6,285 kg");
    r->Length = 10.16f;
    r->Wingspan = 12.49f;
    r->WingArea = 29.17f;
    r->SpeedSealevel = 565.0f;
    putText(r->SpeedSealevelComments, u"Max. (530 km/h @ 100%)");
    r->Speed_At_Altitude = 673;
    putText(r->Speed_AltitudeCaption, u"6,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (654 km/h @ 100%)");
    putText(r->TurnTime, u"21.02");
    putText(r->TurnTimeComments, u"16.39 deg/sec @ 356 km/h without combat flaps. (22.83 sec @ 312 km/h with)");
    r->Climb_To_Altitude = 7.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 20.21 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"6,500 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 11450;
    r->Range = 2445;
    putText(r->Armament, u"6 x 0.50 cal Browning MG with 400 r.p.g.\r\n"
                          "(4 inboard guns), and 375 r.p.g. (2 outboard guns)");
    putText(r->Ordnance, u"2 x 154 gallon drop tanks\r\n"
                          "1 x 178 gallon drop tank\r\n"
                          "1 x 178 gallon drop tank and 2 x 154 gallon drop tanks\r\n"
                          "2 x 154 gallon Napalm and 1 x 178 gallon drop tank\r\n"
                          "1 x 500 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "1 x 1000 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                          "2 x 1000 lb. bombs");
    putText(r->Advantages, u"- Excellent performance\r\n"
                            "- Good maneuverability\r\n"
                            "- Excellent range\r\n"
                            "- Adaptable to other roles\r\n"
                            "- Well armed");
    putText(r->Disadvantages, u"- Early models had difficult handling\r\n"
                               "- Poor forward visibility during take-off and landing");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(61);

    r = newRecord(62);
    putText(r->Name, u"F4U-1A \"Corsair\", Chance Vought");
    putText(r->TypeDesignation, u"Carrier and Land-Based Fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Also served with British Commonwealth forces");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Pratt & Whitney R-2800-8W");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 2000;
    putText(r->PowerCaption, u"HP");
    // Record 62 writes PowerBoost with the short label "WEP" as its comment, while record 61
    // writes no boost. So 2250 appears only for 62, even though their other numbers match.
    r->PowerBoost = 2250;
    putText(r->PowerBoostComments, u"WEP");
    r->WeightEmpty = 4025.0f;
    r->WeightTakeOff = 5701.0f;
    putText(r->WeightTakeOffComments, u"Typical. (Fully loaded: 6,285 kg)");
    r->Length = 10.16f;
    r->Wingspan = 12.49f;
    r->WingArea = 29.17f;
    r->SpeedSealevel = 565.0f;
    putText(r->SpeedSealevelComments, u"Max. (530 km/h @ 100%)");
    r->Speed_At_Altitude = 673;
    putText(r->Speed_AltitudeCaption, u"6,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (654 km/h @ 100%)");
    putText(r->TurnTime, u"21.02");
    putText(r->TurnTimeComments, u"16.39 deg/sec @ 356 km/h without combat flaps. (22.83 sec @ 312 km/h with)");
    r->Climb_To_Altitude = 7.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 20.21 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"6,500 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 11450;
    r->Range = 2445;
    putText(r->Armament, u"6 x 0.50 cal Browning MG with 400 r.p.g.\r\n"
                          "(4 inboard guns), and 375 r.p.g. (2 outboard guns)");
    putText(r->Ordnance, u"2 x 154 gallon drop tanks\r\n"
                          "1 x 178 gallon drop tank\r\n"
                          "1 x 178 gallon drop tank and 2 x 154 gallon drop tanks\r\n"
                          "2 x 154 gallon Napalm and 1 x 178 gallon drop tank\r\n"
                          "1 x 500 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "1 x 1000 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                          "2 x 1000 lb. bombs");
    putText(r->Advantages, u"- Excellent performance\r\n"
                            "- Good maneuverability\r\n"
                            "- Excellent range\r\n"
                            "- Adaptable to other roles\r\n"
                            "- Well armed");
    putText(r->Disadvantages, u"- Early models had difficult handling\r\n"
                               "- Poor forward visibility during take-off and landing");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    // The last record in this method. The number 62 passed here is followed in sequence by the
    // records 63 onward that the next call loads.
    addNameToLists(62);

    // Loading continues with the next batch only after all of records 34 to 62 have been filled
    // and passed to addNameToLists. A caller that reaches this method therefore loads every later
    // batch in the chain as well.
    LoadAircraftData63To92();
}
