// Catalogue records 203 to 237; generated from the catalogue listing, edit with care.
#include "app/frmmain.h"

// Fills catalogue records 203 to 237 in ascending order, one block per record, then calls the
// loader for the next range. Each block follows the same steps. newRecord gives the pointer r.
// Numeric fields are assigned directly, text fields go through putText, and addNameToLists is
// called last with the same record number.
void frmMain::LoadAircraftData203To237()
{
    // r is reused for every record. After each newRecord call it points only at the new record, so
    // a field written after the next newRecord call lands on that next record, not on the one
    // above it.
    clsAircraftData *r;

    // Each block passes the same literal number to newRecord and to addNameToLists. When adding or
    // renumbering a block, change both, because nothing in this method checks that they match.
    r = newRecord(203);
    // Text fields take u"" literals, so every string is char16_t. Where a value is split over
    // several adjacent literals, only the first carries the u prefix, and the language gives the
    // whole joined literal that prefix, as in the Ordnance text below.
    putText(r->Name, u"N1K2-JA Shiden Kai \"George\", Kawanishi");
    putText(r->TypeDesignation, u"Fighter Bomber");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Nakajima NK9H Homare 21 Radial");
    // EngineCount and Flyable are plain integers set by assignment. In this range Flyable is only
    // ever 0 or 1, and EngineCount is only ever 1 or 2.
    r->EngineCount = 1;
    r->Flyable = 1;
    // Power is a bare number whose unit is the PowerCaption text on the next line. It is "HP" in
    // most records and "Kg Thrust" in records 204 and 233, so the figure cannot be compared across
    // records without its caption.
    r->Power = 1990;
    putText(r->PowerCaption, u"HP");
    // PowerComments qualifies the Power figure. Here 1990 is the take-off rating, and a second
    // rating of 1,825 HP at 1,700 m is kept only in this text.
    putText(r->PowerComments, u"Take-off. (1,825 HP at 1,700 m)");
    // Weights are float assignments. WeightTakeOff holds the typical loaded figure, and the
    // maximum lives only in WeightTakeOffComments: 4196 here against 4,860 kg maximum, a
    // difference of 664.
    r->WeightEmpty = 2657.0f;
    r->WeightTakeOff = 4196.0f;
    putText(r->WeightTakeOffComments, u"Maximum: 4,860 kg");
    r->Length = 9.35f;
    r->Wingspan = 12.0f;
    r->WingArea = 23.5f;
    // SpeedSealevel stores the maximum figure, and the comment carries the figure at 100% power.
    // Here that is 551 against 508 km/h, a gap of 43.
    r->SpeedSealevel = 551.0f;
    putText(r->SpeedSealevelComments, u"Max. (508 km/h @ 100%)");
    // Speed_At_Altitude is assigned an integer literal, whereas SpeedSealevel takes a float. The
    // altitude it belongs to is kept only as text in Speed_AltitudeCaption: 595 km/h at 5,200 m
    // here. The 100% figure in the comment is measured at a different height, 6,400 m.
    r->Speed_At_Altitude = 595;
    putText(r->Speed_AltitudeCaption, u"5,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (577 km/h @ 100% @ 6,400 m)");
    // TurnTime is stored as text, unlike the other performance figures. It matches one full
    // 360-degree turn at the rate in TurnTimeComments: 360 / 17.78 deg/sec ≈ 20.25 sec. This
    // with-flaps time is shorter than the 20.68 sec quoted without flaps.
    putText(r->TurnTime, u"20.25");
    putText(r->TurnTimeComments, u"17.78 deg/sec @ 284 km/h with combat flaps. (20.68 sec @ 320 km/h without)");
    // Climb_To_Altitude is the time to the height in Clmb_AltitudeCaption two lines below, here
    // 6.8 to 5,800 m. Record 209's text "7.8 mins to 7,400 m" shows that these times are in
    // minutes.
    r->Climb_To_Altitude = 6.8f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 23.28 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,800 m");
    r->MaxDiveSpeed = 800.0f;
    // Ceiling and Range are integer assignments. RangeComments tells the typical 1716 km apart
    // from the ferry range of 2,395 km, which is 679 km longer.
    r->Ceiling = 10760;
    r->Range = 1716;
    putText(r->RangeComments, u"Typical. (Ferry range: 2,395 km)");
    putText(r->Armament, u"4 x 20 mm Type 99 Model 2 Cannon (in the wings) with 100 r.p.g");
    // Each \r\n-separated line of Ordnance is one loadout entry, six in this record, from a single
    // drop tank to 2 x 250 kg bombs. Every multi-line field in this method separates its lines
    // with the \r\n pair, so new lines should use the same pair to break like the rest.
    putText(r->Ordnance, u"1 x 400 l. drop tank\r\n"
                          "2 x 60 kg bombs\r\n"
                          "4 x 60 kg bombs\r\n"
                          "2 x 100 kg bombs\r\n"
                          "4 x 100 kg bombs\r\n"
                          "2 x 250 kg bombs");
    // Advantages and Disadvantages are bullet lists. Each item starts with "- ", and a line that
    // starts with two spaces continues the item above it, as record 204 shows.
    putText(r->Advantages, u"- Improved aerodynamics\r\n"
                            "- Lowered wing allowed for simpler landing gear design\r\n"
                            "- Superb performance at low-medium altitude.\r\n"
                            "- Strong armament\r\n"
                            "- Automatic combat flaps\r\n"
                            "- Robustness comparable to allied fighters");
    putText(r->Disadvantages, u"- Unreliable engine\r\n"
                               "- Poor high-altitude performance");
    // The seven equipment flags, from FireExtinguisher to AmmoCounter, are written as the text "0"
    // or "1" through putText rather than as integers like Flyable. Every block in this method sets
    // all seven, in this order.
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    // Canopy is "1" here, as it is for records 216 to 220. In every record of this range
    // FireExtinguisher, EjectorSeat and AmmoCounter stay "0", while Gunsight, Propellor,
    // RearMirror and Canopy are "1" on a few.
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // addNameToLists runs only after every field of record 203 has been written, and each later
    // block closes in the same way.
    addNameToLists(203);

    // Record 204 is a rocket-powered entry, so the PowerCaption below changes the unit of Power to
    // "Kg Thrust" and 800 is not horsepower.
    r = newRecord(204);
    putText(r->Name, u"Ohka MXY-7-11 \"Cherry Blossom\", Yokosuka");
    putText(r->TypeDesignation, u"Piloted surface attack missile");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1945");
    putText(r->Engine, u"Type 4 Model 20 Rocket Motor");
    r->EngineCount = 1;
    // Flyable is 0 for this record. The two P-36 records (206, 207) and the flying boat (234) are
    // the only other records in this range with 0.
    r->Flyable = 0;
    r->Power = 800;
    putText(r->PowerCaption, u"Kg Thrust");
    // 440 empty against 2140 at take-off, a rise of 1700. WeightTakeOffComments ties the heavier
    // figure to the loaded warhead.
    r->WeightEmpty = 440.0f;
    r->WeightTakeOff = 2140.0f;
    putText(r->WeightTakeOffComments, u"With warhead loaded");
    r->Length = 6.07f;
    r->Wingspan = 5.0f;
    r->WingArea = 6.0f;
    r->SpeedSealevel = 901.0f;
    // The sea-level comment here holds a dive figure instead of the "Max. (... @ 100%)" pattern
    // the other records use. Comment fields are free text with no fixed format.
    putText(r->SpeedSealevelComments, u"Final dive speed: 1,000 km/h");
    r->Speed_At_Altitude = 973;
    putText(r->Speed_AltitudeCaption, u"5,000 m");
    // TurnTime 28.49 is set without a TurnTimeComments entry. This record also sets no
    // Speed_At_AltitudeComments, so those text fields stay as newRecord leaves them.
    putText(r->TurnTime, u"28.49");
    r->Climb_To_Altitude = 1.8f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 618 km/h. Best climb rate: 52 m/s @ 5,000 m");
    putText(r->Clmb_AltitudeCaption, u"5,000 m");
    r->MaxDiveSpeed = 2000.0f;
    r->Ceiling = 8200;
    // Range 88 is the only range in this method below 500. RangeComments ties it to release
    // altitude rather than to a fixed figure.
    r->Range = 88;
    putText(r->RangeComments, u"Depends on release altitude");
    putText(r->Armament, u"None");
    putText(r->Ordnance, u"1,200 kg Tri-Nitroaminol warhead");
    putText(r->Advantages, u"- Fast\r\n"
                            "- Strong warhead\r\n"
                            "- Difficult to intercept after launch");
    // The \" escapes put quotation marks inside the stored text, the same way the Name strings
    // quote nicknames. The second line is a continuation of the single item, indented with two
    // spaces.
    putText(r->Disadvantages, u"- Most failed to reach their target due to the extreme\r\n"
                               "  vulnerability of the Mitsubishi G4M \"mother\" aircraft");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(204);

    // Record 205 is the only Polish entry in this range and the oldest, with Year "1934".
    r = newRecord(205);
    putText(r->Name, u"P.11 C 1934 Model, PZL");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Poland");
    putText(r->Year, u"1934");
    putText(r->Engine, u"PZL Bristol Mercury VS2");
    r->EngineCount = 1;
    r->Flyable = 1;
    // 560 HP has no PowerComments, so no rating condition is stored for this record.
    r->Power = 560;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 1022.0f;
    r->WeightTakeOff = 1567.0f;
    r->Length = 7.55f;
    r->Wingspan = 10.72f;
    r->WingArea = 17.9f;
    // 317 maximum against 295 km/h at 100%, a gap of 22. At altitude the gap is 378 − 352 = 26.
    r->SpeedSealevel = 317.0f;
    putText(r->SpeedSealevelComments, u"Max. (295 km/h @ 100%)");
    r->Speed_At_Altitude = 378;
    putText(r->Speed_AltitudeCaption, u"4,800 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (352 km/h @ 100%)");
    // 360 / 23.72 deg/sec ≈ 15.18 sec, the shortest turn time of any fighter in this method.
    putText(r->TurnTime, u"15.18");
    putText(r->TurnTimeComments, u"23.72 deg/sec @ 218 km/h");
    // 8.1 minutes to the 4,500 m caption, which is the same height at which the comment places the
    // best climb rate of 12.2 m/s.
    r->Climb_To_Altitude = 8.1f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 158 km/h. Best climb rate: 12.2 m/s @ 4,500 m");
    putText(r->Clmb_AltitudeCaption, u"4,500 m");
    r->MaxDiveSpeed = 620.0f;
    r->Ceiling = 8040;
    r->Range = 550;
    // The second Armament line, in parentheses, says where the four guns sit. It belongs to the
    // entry above and does not list another weapon.
    putText(r->Armament, u"4 x 7.9 mm PWU wz.33 MG with 750 r.p.g\r\n"
                          "(Two in the fuselage and two in the wings)");
    putText(r->Ordnance, u"2 x PuW 12.5 kg");
    putText(r->Advantages, u"- Sturdy\r\n"
                            "- Very maneuverable \r\n"
                            "- Good handling qualities\r\n"
                            "- Low stall speed makes it challenging for high-speed fighters\r\n"
                            "  to engage");
    putText(r->Disadvantages, u"- Outclassed by modern enemy fighters by 1939\r\n"
                               "- Low speed\r\n"
                               "- Although the armament was good by 1934 standards, it\r\n"
                               "  was weak compared to its more modern opponents");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    // Propellor is "1" here and for the two P-38 records, 208 and 209.
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(205);

    // From record 206 on, CountryComments appears in some records. Country stays "United States"
    // and where the type served goes only into this comment text.
    r = newRecord(206);
    putText(r->Name, u"P-36 A-3 (Hawk 75), Curtiss");
    putText(r->TypeDesignation, u"Fighter/Interceptor");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Served in Finland");
    putText(r->Year, u"1938");
    putText(r->Engine, u"Wright R-1830-S1C3G Twin Wasp Radial");
    r->EngineCount = 1;
    r->Flyable = 0;
    // 1200 HP is marked as take-off power by PowerComments.
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Take-off");
    r->WeightEmpty = 2035.0f;
    r->WeightTakeOff = 3001.0f;
    r->Length = 8.66f;
    r->Wingspan = 11.36f;
    r->WingArea = 21.95f;
    r->SpeedSealevel = 415.0f;
    putText(r->SpeedSealevelComments, u"Max. (400 km/h @ 100%)");
    r->Speed_At_Altitude = 434;
    putText(r->Speed_AltitudeCaption, u"2,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (418 km/h @ 100%)");
    // 360 / 18.55 deg/sec ≈ 19.41 sec, without flaps. This is shorter than the 19.51 sec with
    // flaps quoted in brackets, so the stored figure is the faster of the two here.
    putText(r->TurnTime, u"19.41");
    putText(r->TurnTimeComments, u"18.55 deg/sec @ 254 km/h without combat flaps. (19.51 sec @ 230 km/h with)");
    // 3.4 minutes to 2,500 m. Record 207 takes 5.6 minutes, but to the higher 4,100 m.
    r->Climb_To_Altitude = 3.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 14.97 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"2,500 m");
    r->MaxDiveSpeed = 600.0f;
    r->Ceiling = 10300;
    r->Range = 1300;
    // Armament runs over two lines, the nose guns first and the wing guns second. Records 206 and
    // 207 carry the same text.
    putText(r->Armament, u"2 x .50 cal Browning MG (in the nose) with 200 r.p.g\r\n"
                          "4 x .30 cal Browning MG (in the wings) with 500 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Good visibility from the cockpit\r\n"
                            "- Good maneuverability for a U.S. design\r\n"
                            "- Could out-dive most opponents\r\n"
                            "- Easy to operate");
    putText(r->Disadvantages, u"- Obsolete by 1940\r\n"
                               "- Weak armament (although good by pre-war standards)");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(206);

    // Record 207 repeats record 206's Armament and Advantages text word for word. It differs in
    // Engine, weights, dimensions and performance, and its Disadvantages add one line about the
    // engine.
    r = newRecord(207);
    putText(r->Name, u"P-36 A-4 (Hawk 75), Curtiss");
    putText(r->TypeDesignation, u"Fighter/Interceptor");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Served in Finland");
    putText(r->Year, u"1938");
    putText(r->Engine, u"Wright R-1820-G205A Cyclone Radial");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Take-off");
    r->WeightEmpty = 2061.0f;
    r->WeightTakeOff = 3001.0f;
    r->Length = 8.77f;
    r->Wingspan = 11.39f;
    r->WingArea = 21.92f;
    r->SpeedSealevel = 416.0f;
    putText(r->SpeedSealevelComments, u"Max. (401 km/h @ 100%)");
    // 459 km/h at 4,500 m, against 434 km/h at 2,900 m for record 206. The 100% figure in the
    // comment is 441.
    r->Speed_At_Altitude = 459;
    putText(r->Speed_AltitudeCaption, u"4,500 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (441 km/h @ 100%)");
    // Here the stored time is the with-flaps one: 360 / 19.07 ≈ 18.88, written as 18.87. The
    // bracketed 18.93 sec without flaps is slower, the reverse of record 206.
    putText(r->TurnTime, u"18.87");
    putText(r->TurnTimeComments, u"19.07 deg/sec @ 230 km/h with combat flaps. (18.93 sec @ 258 km/h without)");
    r->Climb_To_Altitude = 5.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 194 km/h. Best climb rate: 16.12 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,100 m");
    r->MaxDiveSpeed = 600.0f;
    r->Ceiling = 10000;
    r->Range = 1070;
    putText(r->Armament, u"2 x .50 cal Browning MG (in the nose) with 200 r.p.g\r\n"
                          "4 x .30 cal Browning MG (in the wings) with 500 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Good visibility from the cockpit\r\n"
                            "- Good maneuverability for a U.S. design\r\n"
                            "- Could out-dive most opponents\r\n"
                            "- Easy to operate");
    putText(r->Disadvantages, u"- Obsolete by 1940\r\n"
                               "- Weak armament (although good by pre-war standards)\r\n"
                               "- Cyclone engine somewhat unreliable");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(207);

    // Record 208 is twin-engined. EngineCount 2 matches the "2 x" written in the Engine text
    // above, and the two should be kept in step when edited.
    r = newRecord(208);
    putText(r->Name, u"P-38 J \"Lightning\", Lockheed");
    putText(r->TypeDesignation, u"Heavy multirole fighter");
    putText(r->Country, u"United States");
    putText(r->Year, u"1943");
    putText(r->Engine, u"2 x Allison V-1710-89/91");
    r->EngineCount = 2;
    r->Flyable = 1;
    // PowerComments places the 1425 rating at 8,235 m rather than at take-off.
    r->Power = 1425;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At 8,235 m");
    r->WeightEmpty = 5797.0f;
    // Typical take-off weight 8013 against a maximum of 9,738 in the comment, 1725 apart.
    r->WeightTakeOff = 8013.0f;
    putText(r->WeightTakeOffComments, u"Maximum 9,738 kg");
    r->Length = 12.46f;
    r->Wingspan = 17.16f;
    r->WingArea = 30.42f;
    r->SpeedSealevel = 559.0f;
    putText(r->SpeedSealevelComments, u"Max. (533 km/h @ 100%)");
    r->Speed_At_Altitude = 685;
    putText(r->Speed_AltitudeCaption, u"7,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (649 km/h @ 100%)");
    // 360 / 14.42 ≈ 24.97 sec, written as 24.95 with combat flaps. Without flaps it is 26.11 sec,
    // more than a second slower.
    putText(r->TurnTime, u"24.95");
    putText(r->TurnTimeComments, u"14.42 deg/sec @ 302 km/h with combat flaps. (26.11 sec @ 356 km/h without)");
    r->Climb_To_Altitude = 9.1f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 19.05 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"7,400 m");
    r->MaxDiveSpeed = 820.0f;
    r->Ceiling = 13400;
    // Range 3616 is shared with record 209.
    r->Range = 3616;
    putText(r->Armament, u"1 x 20 mm Hispano M2 Cannon with 150 rounds\r\n"
                          "4 x 0.50 cal Colt-Browning MG with 500 r.p.g");
    // Eight loadout lines. The inch marks in the rocket sizes are \" escapes inside the literal,
    // not the end of the string.
    putText(r->Ordnance, u"2 x Drop tanks\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "6 x 4.5\" rockets\r\n"
                          "6 x 4.5\" rockets & 2 x 500 lb. bombs\r\n"
                          "6 x 4.5\" rockets & 2 x 1000 lb. bombs\r\n"
                          "12 x 4.5\" rockets");
    putText(r->Advantages, u"- High speed\r\n"
                            "- Long range\r\n"
                            "- Powerful armament\r\n"
                            "- Considerable bomb load");
    // Three items; the third runs over three lines, its continuation lines indented with two
    // spaces.
    putText(r->Disadvantages, u"- Not as maneuverable as smaller enemy fighters\r\n"
                               "- Large and distinctive target\r\n"
                               "- Problematic control at high speeds, especially in a dive.\r\n"
                               "  This was rectified by installing aileron boosters on the J-25\r\n"
                               "  variant.");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    // Propellor and RearMirror are both "1" for records 208 and 209.
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(208);

    // Record 209 is the first record in this range to set PowerBoost. Only some later records
    // assign it, each with its own PowerBoostComments.
    r = newRecord(209);
    putText(r->Name, u"P-38 L \"Lightning\", Lockheed");
    putText(r->TypeDesignation, u"Heavy multirole fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"P-38L Late same as P-38L except for boosted engines");
    putText(r->Year, u"1944");
    putText(r->Engine, u"2 x Allison V-1710-111/113");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1475;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At 9,150 m");
    // PowerBoost 1600 is 125 above the 1475 Power figure. The comment adds a 1720 figure for a
    // boosted variant as text only.
    r->PowerBoost = 1600;
    putText(r->PowerBoostComments, u"WEP rating at 8,750 m. (P-38L Late boosted to 1720 hp)");
    r->WeightEmpty = 5804.0f;
    r->WeightTakeOff = 8197.0f;
    putText(r->WeightTakeOffComments, u"Maximum 9,747 kg");
    r->Length = 12.46f;
    r->Wingspan = 17.16f;
    r->WingArea = 30.42f;
    r->SpeedSealevel = 558.0f;
    // The "P-38L Late" figures exist only inside the comment strings, so the numeric fields
    // describe the base model. The Late maximum of 583 km/h is 25 above the stored 558.
    putText(r->SpeedSealevelComments, u"Max. (536 km/h @ 100%). P-38L Late: 583 km/h max; 563 km/h @ 100%");
    r->Speed_At_Altitude = 664;
    putText(r->Speed_AltitudeCaption, u"7,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (636 km/h @ 100%). P-38L Late: 691 km/h max; 664 km/h @ 100%");
    // 360 / 13.77 ≈ 26.14 sec, written as 26.13. The Late variant's 25.83 sec appears only in the
    // comment.
    putText(r->TurnTime, u"26.13");
    putText(r->TurnTimeComments, u"13.77 deg/sec @ 312 km/h with combat flaps. (27.35 sec @ 356 km/h without). P-38L Late: 25.83 sec");
    // 9.4 minutes to 7,400 m is stored. The Late variant's 7.8 minutes to the same height is text
    // only.
    r->Climb_To_Altitude = 9.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h.  Best climb rate: 18.43 m/s @ 0 m.  P-38L Late: 7.8 mins to 7,400 m; Best climb speed: 284 km/h; Best climb rate: 21.53 m/s @ 0 m.");
    putText(r->Clmb_AltitudeCaption, u"7,400 m");
    r->MaxDiveSpeed = 880.0f;
    r->Ceiling = 12200;
    r->Range = 3616;
    putText(r->Armament, u"1 x 20 mm Hispano M2 Cannon with 150 rounds\r\n"
                          "4 x 0.50 cal Browning MG with 500 r.p.g.");
    // Eight loadout lines. The first is a pair of gun pods, listed as a loadout alongside the
    // bombs and rockets.
    putText(r->Ordnance, u"2 x dual 0.50 cal gun pods with 350 r.p.g\r\n"
                          "2 x drop tanks\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "10 x 5\" HVAR rockets\r\n"
                          "10 x 5\" HVAR rockets & 2 x 500 lb. bombs\r\n"
                          "10 x 5\" HVAR rockets & 2 x 1000 lb. bombs");
    putText(r->Advantages, u"- High speed\r\n"
                            "- Increased maneuverability\r\n"
                            "- Long range\r\n"
                            "- Powerful armament\r\n"
                            "- Considerable bomb load");
    putText(r->Disadvantages, u"- Somewhat slower than P-38 J, however P-38 L Late\r\n"
                               "  corrected this by boosting the engines to 1720 hp\r\n"
                               "- Large and distinctive target");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(209);

    // Record 210 sets no comment for either speed. Its 490 and 571 equal the 100% figures that
    // record 211's comments give beside that record's higher maximums.
    r = newRecord(210);
    putText(r->Name, u"P-400 \"Airacobra\", Bell");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Allison V-1710-35");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1150;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2561.0f;
    r->WeightTakeOff = 3663.0f;
    putText(r->WeightTakeOffComments, u"Typical. (Maximum: 4,015 kg)");
    r->Length = 9.19f;
    r->Wingspan = 10.36f;
    r->WingArea = 19.79f;
    r->SpeedSealevel = 490.0f;
    r->Speed_At_Altitude = 571;
    putText(r->Speed_AltitudeCaption, u"3,600 m");
    // 360 / 16.41 deg/sec ≈ 21.94 sec, written as 21.93, without flaps. The 22.31 sec with flaps
    // is slower.
    putText(r->TurnTime, u"21.93");
    putText(r->TurnTimeComments, u"16.41 deg/sec @ 302 km/h without combat flaps. (22.31 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 3.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 15.55 m/s @ 3,100 m");
    putText(r->Clmb_AltitudeCaption, u"3,100 m");
    r->MaxDiveSpeed = 740.0f;
    r->Ceiling = 11660;
    r->Range = 1600;
    // Three armament lines: one hub cannon with 60 rounds, then nose and wing machine guns with
    // separate r.p.g figures.
    putText(r->Armament, u"1 x 20 mm Hispano Cannon (propellor hub) with 60 rounds\r\n"
                          "2 x 0.50 cal Browning MG (in the nose) with 200 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG (in the wings) with 500 r.p.g");
    putText(r->Ordnance, u"1 x 500 lb. bomb");
    putText(r->Advantages, u"- Reasonably maneuverable at lower altitudes\r\n"
                            "- Quite well armed");
    putText(r->Disadvantages, u"- Performance drop-off at high altitude\r\n"
                               "- Poor low-speed handling");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(210);

    // Record 211 keeps record 210's empty weight and dimensions, but its take-off weight is 3470,
    // which is 193 below 210's 3663.
    r = newRecord(211);
    putText(r->Name, u"P-39 D-1 \"Airacobra\", Bell");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Allison V-1710-35");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1150;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2561.0f;
    r->WeightTakeOff = 3470.0f;
    putText(r->WeightTakeOffComments, u"Typical. (Maximum: 4,015 kg)");
    r->Length = 9.19f;
    r->Wingspan = 10.36f;
    r->WingArea = 19.79f;
    r->SpeedSealevel = 539.0f;
    putText(r->SpeedSealevelComments, u"Max. (490 km/h @ 100%)");
    r->Speed_At_Altitude = 626;
    putText(r->Speed_AltitudeCaption, u"3,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (571 km/h @ 100%)");
    // 360 / 18.11 ≈ 19.88 sec. Record 212 carries the identical figure.
    putText(r->TurnTime, u"19.88");
    putText(r->TurnTimeComments, u"18.11 deg/sec @ 326 km/h without combat flaps. (20.05 sec @ 290 km/h with)");
    r->Climb_To_Altitude = 3.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 20.94 m/s @ 3,100 m");
    putText(r->Clmb_AltitudeCaption, u"3,100 m");
    r->MaxDiveSpeed = 740.0f;
    r->Ceiling = 11660;
    r->Range = 1600;
    putText(r->Armament, u"1 x 20 mm Hispano Cannon (propellor hub) with 60 rounds\r\n"
                          "2 x 0.50 cal Browning MG (in the nose) with 200 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG (in the wings) with 500 r.p.g");
    // Two loadout lines, a bomb or a drop tank.
    putText(r->Ordnance, u"1 x 500 lb. bomb\r\n"
                          "1 x 75 gallon drop tank");
    putText(r->Advantages, u"- Reasonably maneuverable at lower altitudes\r\n"
                            "- Quite well armed");
    putText(r->Disadvantages, u"- Performance drop-off at high altitude\r\n"
                               "- Poor low-speed handling");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(211);

    // Record 212 copies record 211's speeds, turn, climb, dive, ceiling and range exactly. Only
    // Engine, Power, take-off weight and Armament change, with Power going from 1150 to 1590.
    r = newRecord(212);
    putText(r->Name, u"P-39 D-2 \"Airacobra\", Bell");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Allison V-1710-63");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1590;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2561.0f;
    r->WeightTakeOff = 3708.0f;
    // The comment says "Fully loaded" where records 210 and 211 say "Maximum" for the same 4,015
    // kg.
    putText(r->WeightTakeOffComments, u"Typical. (Fully loaded: 4,015 kg)");
    r->Length = 9.19f;
    r->Wingspan = 10.36f;
    r->WingArea = 19.79f;
    r->SpeedSealevel = 539.0f;
    putText(r->SpeedSealevelComments, u"Max. (490 km/h @ 100%)");
    r->Speed_At_Altitude = 626;
    putText(r->Speed_AltitudeCaption, u"3,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (571 km/h @ 100%)");
    putText(r->TurnTime, u"19.88");
    putText(r->TurnTimeComments, u"18.11 deg/sec @ 326 km/h without combat flaps. (20.05 sec @ 290 km/h with)");
    r->Climb_To_Altitude = 3.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 20.94 m/s @ 3,100 m");
    putText(r->Clmb_AltitudeCaption, u"3,100 m");
    r->MaxDiveSpeed = 740.0f;
    r->Ceiling = 11660;
    r->Range = 1600;
    // The words "or" and "and" at the line ends join the entries. The first two lines are
    // alternative cannons, and the machine guns go with either, so the four lines read as one
    // sentence.
    putText(r->Armament, u"1 x 37 mm M2 Cannon with 30 rounds or\r\n"
                          "1 x 20 mm Hispano Cannon with 60 rounds and\r\n"
                          "2 x 0.50 cal Browning MG (in the nose) with 200 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG (in the wings) with 500 r.p.g");
    putText(r->Ordnance, u"1 x 500 lb. bomb\r\n"
                          "1 x 75 gallon drop tank");
    putText(r->Advantages, u"- Reasonably maneuverable at lower altitudes\r\n"
                            "- Quite well armed");
    putText(r->Disadvantages, u"- Performance drop-off at high altitude\r\n"
                               "- Poor low-speed handling");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(212);

    // Record 213 shows the pattern shared by records 213 to 215. Power 1200 is marked "Indicated",
    // and PowerBoost 1420 holds the take-off rating, 220 higher.
    r = newRecord(213);
    putText(r->Name, u"P-39 N-1 \"Airacobra\", Bell");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Served in Russia");
    putText(r->Year, u"1942");
    putText(r->Engine, u"Allison V-1710-85");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1420;
    putText(r->PowerBoostComments, u"Take-off");
    // 2854 empty is shared by records 213 to 215. Their take-off weights are 3495, 3539 and 3331.
    r->WeightEmpty = 2854.0f;
    r->WeightTakeOff = 3495.0f;
    r->Length = 9.07f;
    r->Wingspan = 10.36f;
    r->WingArea = 19.9f;
    r->SpeedSealevel = 512.0f;
    putText(r->SpeedSealevelComments, u"Max. (491 km/h @ 100%)");
    r->Speed_At_Altitude = 595;
    putText(r->Speed_AltitudeCaption, u"3,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (573 km/h @ 100%)");
    // 360 / 18.17 ≈ 19.81 sec, without flaps; 20.03 sec with flaps.
    putText(r->TurnTime, u"19.81");
    putText(r->TurnTimeComments, u"18.17 deg/sec @ 312 km/h without combat flaps. (20.03 sec @ 276 km/h with)");
    r->Climb_To_Altitude = 3.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 18.96 m/s @ 3,100 m");
    putText(r->Clmb_AltitudeCaption, u"3,100 m");
    r->MaxDiveSpeed = 740.0f;
    // Ceiling 9784 and Range 1046 are identical across records 213 to 215.
    r->Ceiling = 9784;
    r->Range = 1046;
    putText(r->Armament, u"1 x 37 mm T9 Cannon (propellor hub) with 30 rounds\r\n"
                          "2 x Browning 0.50 cal MG (in the nose) with 200 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG (in the wings) with 500 r.p.g");
    // The first loadout line is extra ammunition, 1000 r.p.g for the 0.30 cal guns against 500 in
    // Armament, rather than an external store. The second line is a bomb.
    putText(r->Ordnance, u"Extra Ammunition; 1000 r.p.g for Browning 0.30 cal\r\n"
                          "1 x FAB-250");
    putText(r->Advantages, u"- One of the best mass-produced front-line fighters of the\r\n"
                            "  Second World war with excellent performance\r\n"
                            "  characteristics\r\n"
                            "- Excellent aerodynamics\r\n"
                            "- High maneuverability and strong armament\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Simple controls");
    // The Disadvantages list has a single item and no \r\n.
    putText(r->Disadvantages, u"- Tendency to fall into spin");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(213);

    // Record 214 weighs 44 more at take-off than record 213 (3539 against 3495), yet its stored
    // sea-level speed is higher, 527 against 512.
    r = newRecord(214);
    putText(r->Name, u"P-39 Q-1 \"Airacobra\", Bell");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Served in Russia");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Allison V-1710-85");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1420;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2854.0f;
    r->WeightTakeOff = 3539.0f;
    r->Length = 9.07f;
    r->Wingspan = 10.36f;
    r->WingArea = 19.9f;
    r->SpeedSealevel = 527.0f;
    putText(r->SpeedSealevelComments, u"Max. (505 km/h @ 100%)");
    r->Speed_At_Altitude = 612;
    putText(r->Speed_AltitudeCaption, u"3,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (588 km/h @ 100%)");
    // 360 / 18.05 ≈ 19.94 sec.
    putText(r->TurnTime, u"19.94");
    putText(r->TurnTimeComments, u"18.05 deg/sec @ 312 km/h without combat flaps. (20.1 sec @ 276 km/h with)");
    r->Climb_To_Altitude = 3.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 18.89 m/s @ 3,100 m");
    putText(r->Clmb_AltitudeCaption, u"3,100 m");
    r->MaxDiveSpeed = 760.0f;
    r->Ceiling = 9784;
    r->Range = 1046;
    // The third line replaces record 213's four 0.30 cal wing guns with two 0.50 cal guns at 300
    // r.p.g.
    putText(r->Armament, u"1 x 37 mm T9 Cannon (propellor hub) with 30 rounds\r\n"
                          "2 x Browning 0.50 cal MG (in the nose) with 200 r.p.g\r\n"
                          "2 x Browning 0.50 cal MG (in the wings) with 300 r.p.g");
    putText(r->Ordnance, u"1 x FAB-250");
    putText(r->Advantages, u"- One of the best mass-produced front-line fighters of the\r\n"
                            "  Second World war with high flight performance\r\n"
                            "- Improved aerodynamics\r\n"
                            "- High maneuverability and strong armament\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Simple and easy-to-use controls");
    putText(r->Disadvantages, u"- While reduced, the tendency to fall into a spin remained");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(214);

    // Record 215 is the lightest of records 213 to 215 at take-off: 3331, which is 208 below
    // record 214's 3539.
    r = newRecord(215);
    putText(r->Name, u"P-39 Q-10 \"Airacobra\", Bell");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Served in Russia");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Allison V-1710-85");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1420;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2854.0f;
    r->WeightTakeOff = 3331.0f;
    r->Length = 9.07f;
    r->Wingspan = 10.36f;
    r->WingArea = 19.9f;
    r->SpeedSealevel = 536.0f;
    putText(r->SpeedSealevelComments, u"Max. (516 km/h @ 100%)");
    r->Speed_At_Altitude = 624;
    putText(r->Speed_AltitudeCaption, u"3,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (600 km/h @ 100%)");
    // 360 / 19.38 ≈ 18.58 sec, written as 18.57.
    putText(r->TurnTime, u"18.57");
    putText(r->TurnTimeComments, u"19.38 deg/sec @ 312 km/h without combat flaps. (18.7 sec @ 276 km/h with)");
    // 3.0 minutes to 3,100 m, the shortest climb time in records 213 to 215.
    r->Climb_To_Altitude = 3.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 20.54 m/s @ 3,100 m");
    putText(r->Clmb_AltitudeCaption, u"3,100 m");
    r->MaxDiveSpeed = 780.0f;
    r->Ceiling = 9784;
    r->Range = 1046;
    // Armament has two lines only, with no wing guns, as the Disadvantages text below notes.
    putText(r->Armament, u"1 x 37 mm T9 Cannon (propellor hub) with 30 rounds\r\n"
                          "2 x Browning 0.50 cal MG (in the nose) with 200 r.p.g");
    putText(r->Ordnance, u"1 x FAB-250");
    putText(r->Advantages, u"- One of the best serial front-line fighters of the Second\r\n"
                            "  World war featuring a high flight performance\r\n"
                            "- Improved aerodynamics\r\n"
                            "- High maneuverability\r\n"
                            "- The tendency of falling into spin in maneuvers at low speed\r\n"
                            "  was considerably reduced\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Simple and easy to grasp the controls");
    putText(r->Disadvantages, u"- Reduced armament on the aircraft");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(215);

    // Records 216 to 218 share the same engine, weights (2550 and 3689), dimensions and speeds.
    // Records 219 and 220 change the weights and the caption.
    r = newRecord(216);
    putText(r->Name, u"P-40 B, Curtiss");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Allison V-1710-33");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1150;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2550.0f;
    r->WeightTakeOff = 3689.0f;
    r->Length = 9.67f;
    r->Wingspan = 11.35f;
    r->WingArea = 21.92f;
    r->SpeedSealevel = 457.0f;
    putText(r->SpeedSealevelComments, u"Max. (429 km/h @ 100%)");
    r->Speed_At_Altitude = 573;
    putText(r->Speed_AltitudeCaption, u"5,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (540 km/h @ 100%)");
    // 360 / 17.58 ≈ 20.48 sec, written as 20.47, without flaps.
    putText(r->TurnTime, u"20.47");
    putText(r->TurnTimeComments, u"17.58 deg/sec @ 302 km/h without combat flaps. (20.54 sec @ 272 km/h with)");
    r->Climb_To_Altitude = 6.1f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 16.34 m/s @ 4,500 m");
    putText(r->Clmb_AltitudeCaption, u"4,500 m");
    r->MaxDiveSpeed = 760.0f;
    r->Ceiling = 9906;
    r->Range = 1287;
    // Normal range 1287 against a maximum of 1,979 km at minimum cruise, 692 km more.
    putText(r->RangeComments, u"Normal. (Maximum: 1,979 km on minimum cruise settings)");
    // "300 and 240 r.p.g" puts two ammunition counts on one line for different gun pairs within
    // the four wing guns.
    putText(r->Armament, u"2 x 0.50 cal Browning MG (in the nose) with 250 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG (in the wings) with 300 and 240 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Sturdy, it could withstand a lot of punishment\r\n"
                            "- Most maneuverable  early-war U.S. aircraft\r\n"
                            "- Easy to control\r\n"
                            "- Pilot armour & self-sealing fuel tanks introduced");
    putText(r->Disadvantages, u"- Largely obsolescent by the time it was introduced.\r\n"
                               "  (Although it could hold its own in the hands of an\r\n"
                               "  experienced pilot)\r\n"
                               "- Too slow\r\n"
                               "- Low climb rate\r\n"
                               "- Could be out-manoeuvred by contemporary Japanese\r\n"
                               "  fighters");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    // Canopy is "1" on every record from 216 to 220.
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(216);

    // Record 217 matches record 216 field for field except that it adds CountryComments and sets
    // RearMirror to "1".
    r = newRecord(217);
    putText(r->Name, u"Hawk 81 A-2, Curtiss");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"RAF variant of P-40B with British radio equipment and armament. Served in China with the AVG, and in Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Allison V-1710-33");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1150;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2550.0f;
    r->WeightTakeOff = 3689.0f;
    r->Length = 9.67f;
    r->Wingspan = 11.35f;
    r->WingArea = 21.92f;
    r->SpeedSealevel = 457.0f;
    putText(r->SpeedSealevelComments, u"Max. (429 km/h @ 100%)");
    r->Speed_At_Altitude = 573;
    putText(r->Speed_AltitudeCaption, u"5,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (540 km/h @ 100%)");
    putText(r->TurnTime, u"20.47");
    putText(r->TurnTimeComments, u"17.58 deg/sec @ 302 km/h without combat flaps. (20.54 sec @ 272 km/h with)");
    r->Climb_To_Altitude = 6.1f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 16.34 m/s @ 4,500 m");
    putText(r->Clmb_AltitudeCaption, u"4,500 m");
    r->MaxDiveSpeed = 760.0f;
    r->Ceiling = 9906;
    r->Range = 1287;
    putText(r->RangeComments, u"Normal. (Maximum: 1,979 km on minimum cruise settings)");
    putText(r->Armament, u"2 x 0.50 cal Browning MG (in the nose) with 250 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG (in the wings) with 300 and 240 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Sturdy, it could withstand a lot of punishment\r\n"
                            "- Most maneuverable  early-war U.S. aircraft\r\n"
                            "- Easy to control\r\n"
                            "- Pilot armour & self-sealing fuel tanks introduced");
    putText(r->Disadvantages, u"- Largely obsolescent by the time it was introduced.\r\n"
                               "  (Although it could hold its own in the hands of an\r\n"
                               "  experienced pilot)\r\n"
                               "- Too slow\r\n"
                               "- Low climb rate\r\n"
                               "- Could be out-manoeuvred by contemporary Japanese\r\n"
                               "  fighters");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    // RearMirror "1" is the only flag that differs from record 216.
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(217);

    // Record 218 matches record 216 except for CountryComments, the turn figures and a shorter
    // climb comment.
    r = newRecord(218);
    putText(r->Name, u"Tomahawk Mk.II A, Curtiss");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"RAF variant of P-40B with British radio equipment and armament.");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Allison V-1710-33");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1150;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2550.0f;
    r->WeightTakeOff = 3689.0f;
    r->Length = 9.67f;
    r->Wingspan = 11.35f;
    r->WingArea = 21.92f;
    r->SpeedSealevel = 457.0f;
    putText(r->SpeedSealevelComments, u"Max. (429 km/h @ 100%)");
    r->Speed_At_Altitude = 573;
    putText(r->Speed_AltitudeCaption, u"5,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (540 km/h @ 100%)");
    // 360 / 17.25 ≈ 20.87 sec, slower than the 20.47 of records 216 and 217.
    putText(r->TurnTime, u"20.87");
    putText(r->TurnTimeComments, u"17.25 deg/sec @ 302 km/h without combat flaps. (20.95 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 6.1f;
    // The climb comment gives only the best climb speed, with no best climb rate.
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h.");
    putText(r->Clmb_AltitudeCaption, u"4,500 m");
    r->MaxDiveSpeed = 760.0f;
    r->Ceiling = 9906;
    r->Range = 1287;
    putText(r->RangeComments, u"Normal. (Maximum: 1,979 km on minimum cruise settings)");
    putText(r->Armament, u"2 x 0.50 cal Browning MG (in the nose) with 250 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG (in the wings) with 300 and 240 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Sturdy, it could withstand a lot of punishment\r\n"
                            "- Most maneuverable  early-war U.S. aircraft\r\n"
                            "- Easy to control\r\n"
                            "- Pilot armour & self-sealing fuel tanks introduced");
    putText(r->Disadvantages, u"- Largely obsolescent by the time it was introduced.\r\n"
                               "  (Although it could hold its own in the hands of an\r\n"
                               "  experienced pilot)\r\n"
                               "- Too slow\r\n"
                               "- Low climb rate\r\n"
                               "- Could be out-manoeuvred by contemporary Japanese\r\n"
                               "  fighters");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(218);

    // Record 219 raises the empty weight to 2636, 86 above 2550, while its take-off weight falls
    // to 3617, 72 below 3689.
    r = newRecord(219);
    putText(r->Name, u"P-40 C, Curtiss");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Allison V-1710-33");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1150;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2636.0f;
    r->WeightTakeOff = 3617.0f;
    r->Length = 9.67f;
    r->Wingspan = 11.35f;
    r->WingArea = 21.92f;
    r->SpeedSealevel = 457.0f;
    putText(r->SpeedSealevelComments, u"Max. (429 km/h @ 100%)");
    r->Speed_At_Altitude = 573;
    // The caption changes to 5,200 m while the speeds stay at 573 and 540.
    putText(r->Speed_AltitudeCaption, u"5,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (540 km/h @ 100%)");
    // 360 / 17.98 ≈ 20.02 sec.
    putText(r->TurnTime, u"20.02");
    putText(r->TurnTimeComments, u"17.98 deg/sec @ 302 km/h without combat flaps. (20.07 sec @ 272 km/h with)");
    r->Climb_To_Altitude = 6.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 16.76 m/s @ 4,500 m");
    putText(r->Clmb_AltitudeCaption, u"4,500 m");
    r->MaxDiveSpeed = 760.0f;
    // The ceiling drops to 8992, 914 below records 216 to 218.
    r->Ceiling = 8992;
    r->Range = 1287;
    // 2,173 km with a drop tank is 886 more than the normal 1287.
    putText(r->RangeComments, u"Normal. (Maximum: 2,173 km with drop tank)");
    putText(r->Armament, u"2 x 0.50 cal Browning MG (in the nose) with 250 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG (in the wings) with 300 and 240 r.p.g");
    // Three loadout lines, where records 216 to 218 have "None".
    putText(r->Ordnance, u"1 x 75 gallon Drop tank\r\n"
                          "1 x 100 lb. bomb\r\n"
                          "1 x 250 lb. bomb");
    putText(r->Advantages, u"- Sturdy, it could withstand a lot of punishment\r\n"
                            "- Most maneuverable  early-war U.S. aircraft\r\n"
                            "- Easy to control\r\n"
                            "- Pilot armour & self-sealing fuel tanks introduced");
    putText(r->Disadvantages, u"- Largely obsolescent by the time it was introduced.\r\n"
                               "  (Although it could hold its own in the hands of an\r\n"
                               "  experienced pilot)\r\n"
                               "- Too slow\r\n"
                               "- Low climb rate\r\n"
                               "- Could be out-manoeuvred by contemporary Japanese\r\n"
                               "  fighters");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(219);

    // Record 220 repeats record 219's numbers and lists and adds CountryComments. Its RearMirror
    // and Canopy are both "1", as in record 219.
    r = newRecord(220);
    putText(r->Name, u"Tomahawk Mk.II B, Curtiss");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"RAF variant of P-40 C. Also served in Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Allison V-1710-33");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1150;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2636.0f;
    r->WeightTakeOff = 3617.0f;
    r->Length = 9.67f;
    r->Wingspan = 11.35f;
    r->WingArea = 21.92f;
    r->SpeedSealevel = 457.0f;
    putText(r->SpeedSealevelComments, u"Max. (429 km/h @ 100%)");
    r->Speed_At_Altitude = 573;
    putText(r->Speed_AltitudeCaption, u"5,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (540 km/h @ 100%)");
    putText(r->TurnTime, u"20.02");
    putText(r->TurnTimeComments, u"17.98 deg/sec @ 302 km/h without combat flaps. (20.07 sec @ 272 km/h with)");
    r->Climb_To_Altitude = 6.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 16.76 m/s @ 4,500 m");
    putText(r->Clmb_AltitudeCaption, u"4,500 m");
    r->MaxDiveSpeed = 760.0f;
    r->Ceiling = 8992;
    r->Range = 1287;
    putText(r->RangeComments, u"Normal. (Maximum: 2,173 km with drop tank)");
    putText(r->Armament, u"2 x 0.50 cal Browning MG (in the nose) with 250 r.p.g\r\n"
                          "4 x 0.30 cal Browning MG (in the wings) with 300 and 240 r.p.g");
    putText(r->Ordnance, u"1 x 75 gallon Drop tank\r\n"
                          "1 x 100 lb. bomb\r\n"
                          "1 x 250 lb. bomb");
    putText(r->Advantages, u"- Sturdy, it could withstand a lot of punishment\r\n"
                            "- Most maneuverable  early-war U.S. aircraft\r\n"
                            "- Easy to control\r\n"
                            "- Pilot armour & self-sealing fuel tanks introduced");
    putText(r->Disadvantages, u"- Largely obsolescent by the time it was introduced.\r\n"
                               "  (Although it could hold its own in the hands of an\r\n"
                               "  experienced pilot)\r\n"
                               "- Too slow\r\n"
                               "- Low climb rate\r\n"
                               "- Could be out-manoeuvred by contemporary Japanese\r\n"
                               "  fighters");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"1");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(220);

    // Record 221 takes off at 3896 typical against 3,996 maximum, a difference of 100.
    r = newRecord(221);
    putText(r->Name, u"P-40 E \"Warhawk\", Curtiss");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Served in Russia, and with British Commonwealth forces");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Allison V-1710-39");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1150;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2880.0f;
    r->WeightTakeOff = 3896.0f;
    putText(r->WeightTakeOffComments, u"Typical. (Maximum: 3,996 kg)");
    r->Length = 9.49f;
    r->Wingspan = 11.35f;
    r->WingArea = 21.92f;
    r->SpeedSealevel = 469.0f;
    putText(r->SpeedSealevelComments, u"Max. (441 km/h @ 100%)");
    r->Speed_At_Altitude = 576;
    putText(r->Speed_AltitudeCaption, u"4,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (543 km/h @ 100%)");
    // 360 / 17.2 deg/sec ≈ 20.93 sec, written as 20.92.
    putText(r->TurnTime, u"20.92");
    putText(r->TurnTimeComments, u"17.2 deg/sec @ 284 km/h with combat flaps. (21 sec @ 316 km/h with)");
    r->Climb_To_Altitude = 5.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 16.85 m/s @ 3,900 m");
    putText(r->Clmb_AltitudeCaption, u"3,900 m");
    r->MaxDiveSpeed = 760.0f;
    r->Ceiling = 8839;
    // Normal range 563 against a maximum of 1,529, about 2.7 times as far.
    r->Range = 563;
    putText(r->RangeComments, u"Normal. (Maximum: 1,529 km)");
    // Six guns with 300 r.p.g on the four inboard and 240 on the two outboard: 4 × 300 + 2 × 240 =
    // 1680 rounds.
    putText(r->Armament, u"6 x 0.50 cal Browning MG with 300 r.p.g\r\n"
                          "(four inboard guns) and 240 r.p.g (two outboard guns)");
    putText(r->Ordnance, u"1 x 500 lb. bomb\r\n"
                          "1 x 1000 lb. bomb\r\n"
                          "1 x 75 gal. droptank");
    putText(r->Advantages, u"- Increased firepower over earlier P-40 with the addition of\r\n"
                            "  six 50-caliber Machine Guns\r\n"
                            "- The P-40E was a sturdy aircraft and could endure a great\r\n"
                            "  deal of punishment");
    putText(r->Disadvantages, u"- Despite the addition of the Allison V-1710-39, it was too\r\n"
                               "  slow, lacked maneuverability, had a low climb rate, and\r\n"
                               "  was largely obsolescent by any standards even before\r\n"
                               "  it was ordered into production");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(221);

    // Record 222 is a re-engined variant. Engine, Power and the performance fields change, while
    // Country stays "United States" with the service noted in CountryComments.
    r = newRecord(222);
    putText(r->Name, u"P-40 E Soviet Modification with M-105P");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Served in Russia");
    putText(r->Year, u"1942");
    putText(r->Engine, u"Klimov M-105 P");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1100;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2700.0f;
    r->WeightTakeOff = 3497.0f;
    r->Length = 9.5f;
    r->Wingspan = 11.38f;
    r->WingArea = 21.92f;
    r->SpeedSealevel = 472.0f;
    putText(r->SpeedSealevelComments, u"Max. (455 km/h @ 100%)");
    r->Speed_At_Altitude = 566;
    putText(r->Speed_AltitudeCaption, u"4,800 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (545 km/h @ 100%)");
    // "19.3" is written with one decimal; 360 / 18.64 ≈ 19.31 sec.
    putText(r->TurnTime, u"19.3");
    putText(r->TurnTimeComments, u"18.64 deg/sec @ 284 km/h with combat flaps. (19.42 sec @ 312 km/h without)");
    r->Climb_To_Altitude = 4.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 16.9 m/s @ 2,100 m");
    putText(r->Clmb_AltitudeCaption, u"4,200 m");
    r->MaxDiveSpeed = 760.0f;
    r->Ceiling = 9000;
    // This block assigns no Range, only the RangeComments text, so the numeric field keeps
    // whatever newRecord gives it.
    putText(r->RangeComments, u"Unknown.  Similar to standard P-40 E ?");
    // 2 × 312 + 2 × 291 + 2 × 240 = 1686 rounds across the six guns.
    putText(r->Armament, u"6 x 0.50 cal Browning MG with 312 r.p.g (two inboard guns),\r\n"
                          "291 r.p.g (two middle guns) and 240 r.p.g (two outboard guns)");
    // Two loadout lines, rockets or a bomb.
    putText(r->Ordnance, u"4 x RS-82\r\n"
                          "1 x FAB-250");
    putText(r->Advantages, u"- Increased firepower over earlier P-40 with the addition of\r\n"
                            "  six 50-caliber Machine Guns\r\n"
                            "- The P-40E was a sturdy aircraft and could endure a great\r\n"
                            "  deal of punishment");
    putText(r->Disadvantages, u"- It was too slow, lacked maneuverability, had a low climb\r\n"
                               "  rate, and was largely obsolescent by any standards\r\n"
                               "  even before it was ordered into production");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(222);

    // Record 223's PowerComments gives its height in feet, "At 17,300 ft", whereas other records
    // use metres. Text fields are stored exactly as written.
    r = newRecord(223);
    putText(r->Name, u"P-40 M \"Warhawk\", Curtiss");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Served in Russia, and with British Commonwealth forces");
    putText(r->Year, u"1942");
    putText(r->Engine, u"Allison V-1710-81");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1125;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At 17,300 ft");
    // The take-off PowerBoost of 1200 is 75 above the 1125 rating at altitude.
    r->PowerBoost = 1200;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2932.0f;
    r->WeightTakeOff = 3726.0f;
    putText(r->WeightTakeOffComments, u"Maximum: 4,037 kg");
    r->Length = 10.16f;
    r->Wingspan = 11.35f;
    r->WingArea = 21.92f;
    r->SpeedSealevel = 473.0f;
    putText(r->SpeedSealevelComments, u"Max. (456 km/h @ 100%)");
    r->Speed_At_Altitude = 577;
    putText(r->Speed_AltitudeCaption, u"6,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (556 km/h @ 100%)");
    // 360 / 17.04 ≈ 21.13 sec, written as 21.12, with flaps.
    putText(r->TurnTime, u"21.12");
    putText(r->TurnTimeComments, u"17.04 deg/sec @ 280 km/h with combat flaps. (21.24 sec @ 312 km/h without)");
    r->Climb_To_Altitude = 7.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 15.34 m/s @ 200 m");
    putText(r->Clmb_AltitudeCaption, u"5,600 m");
    r->MaxDiveSpeed = 780.0f;
    r->Ceiling = 9144;
    r->Range = 1127;
    // 1127 typical against a maximum of 2,575 km.
    putText(r->RangeComments, u"Typical. (Maximum: 2,575 km)");
    putText(r->Armament, u"6 x 0.50 cal Browning MG with 300 r.p.g\r\n"
                          "(four inboard guns) and 240 r.p.g (two outboard guns)");
    putText(r->Ordnance, u"1 x 500lb bomb\r\n"
                          "1 x 1000lb bomb\r\n"
                          "1 x 75 gal. droptank");
    putText(r->Advantages, u"- Increased performance over earlier P-40 variants combined\r\n"
                            "  with good durability");
    putText(r->Disadvantages, u"- Poor roll performance");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(223);

    // Record 224 shares the engine, Power, weights and dimensions of record 225. Its empty weight,
    // 4520.3, is written with a fractional part.
    r = newRecord(224);
    putText(r->Name, u"P-47 D-10 \"Thunderbolt\", Republic");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Served in Russia");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Pratt and Whitney R-2800-59");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 2300;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 4520.3f;
    r->WeightTakeOff = 6216.0f;
    r->Length = 11.03f;
    r->Wingspan = 12.4f;
    r->WingArea = 27.87f;
    r->SpeedSealevel = 536.0f;
    putText(r->SpeedSealevelComments, u"Max. (509 km/h @ 100%)");
    r->Speed_At_Altitude = 692;
    putText(r->Speed_AltitudeCaption, u"9,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (653 km/h @ 100%)");
    // 360 / 13.4 ≈ 26.87 sec, written as 26.85.
    putText(r->TurnTime, u"26.85");
    putText(r->TurnTimeComments, u"13.4 deg/sec @ 356 km/h without combat flaps. (27.99 sec @ 320 km/h with)");
    // 12.0 minutes to 8,400 m, the same for records 224 and 225.
    r->Climb_To_Altitude = 12.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 16.21 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"8,400 m");
    // MaxDiveSpeed 1000 is the highest value set in this method apart from record 204's 2000.
    // Records 225, 226 and 233 share it.
    r->MaxDiveSpeed = 1000.0f;
    r->Ceiling = 12800;
    r->Range = 3060;
    putText(r->Armament, u"8 x 0.50 cal Browning MG with 200 r.p.g");
    // Extra ammunition lifts the eight guns from 8 × 200 = 1600 to 8 × 425 = 3400 rounds. It is
    // listed as one loadout line among five others.
    putText(r->Ordnance, u"Extra Ammunition; 425 r.p.g. for Browning 0.50 cal\r\n"
                          "1 x 75 gal. droptank\r\n"
                          "1 x 75 gal. droptank & 6 x 4.5\" Rockets\r\n"
                          "6 x 4.5\" Rockets\r\n"
                          "1 x 1000 lb. Bomb\r\n"
                          "1 x 1000 lb. Bomb & 6 x 4.5\" Rockets");
    putText(r->Advantages, u"- The powerful, rugged, reliable R-2800 engine guaranteed\r\n"
                            "  great high altitude performance, and in combination with a\r\n"
                            "  hefty fuel load and sleek lines gave it outstanding range\r\n"
                            "- In combat, the Jug's fast dive speed allowed it to escape\r\n"
                            "  most enemies and the eight guns have it tremendous\r\n"
                            "  firepower without the need for cannon\r\n"
                            "- The P-47D was also a very durable aircraft and required\r\n"
                            "  a lot of firepower to bring down. At high altitudes it was\r\n"
                            "  one of the best fighters of the war");
    putText(r->Disadvantages, u"- Particularly at lower altitudes, the Jug was not a good\r\n"
                               "  turn fighter. It was best suited to \"Boom and Zoom\" tactics\r\n"
                               "- Additionally, the R2800 engine gave the Jug a sub-par\r\n"
                               "  climb rate");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(224);

    // Record 225 keeps record 224's weights and Armament but slightly raises the speeds and
    // expands the loadouts to twelve. It sets no CountryComments.
    r = newRecord(225);
    putText(r->Name, u"P-47 D-22 \"Thunderbolt\", Republic");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->Year, u"1943");
    putText(r->Engine, u"Pratt and Whitney R-2800-59");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 2300;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 4520.3f;
    r->WeightTakeOff = 6216.0f;
    r->Length = 11.03f;
    r->Wingspan = 12.4f;
    r->WingArea = 27.87f;
    r->SpeedSealevel = 538.0f;
    putText(r->SpeedSealevelComments, u"Max. (511 km/h @ 100%)");
    r->Speed_At_Altitude = 693;
    putText(r->Speed_AltitudeCaption, u"9,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (655 km/h @ 100%)");
    // 360 / 13.41 ≈ 26.85 sec, written as 26.83.
    putText(r->TurnTime, u"26.83");
    putText(r->TurnTimeComments, u"13.41 deg/sec @ 356 km/h without combat flaps. (27.73 sec @ 320 km/h with)");
    r->Climb_To_Altitude = 12.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 284 km/h. Best climb rate: 16.24 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"8,400 m");
    r->MaxDiveSpeed = 1000.0f;
    r->Ceiling = 12800;
    r->Range = 3060;
    putText(r->Armament, u"8 x 0.50 cal Browning MG with 200 r.p.g");
    // Twelve loadout lines combining the drop tank, 500 lb bombs, a 1000 lb bomb and rockets,
    // joined with "&" within a line. Record 226 repeats the list verbatim.
    putText(r->Ordnance, u"Extra Ammunition; 425 r.p.g. for Browning 0.50 cal\r\n"
                          "1 x 75 gal. droptank\r\n"
                          "1 x 75 gal. droptank & 2 x 500 lb. Bombs\r\n"
                          "1 x 75 gal. droptank & 6 x 4.5\" Rockets\r\n"
                          "1 x 75 gal. droptank & 2 x 500 lb. Bombs & 6 x 4.5\" Rockets\r\n"
                          "6 x 4.5\" Rockets\r\n"
                          "2 x 500 lb. Bombs\r\n"
                          "2 x 500 lb. Bombs & 6 x 4.5\" Rockets\r\n"
                          "1 x 1000 lb. Bomb\r\n"
                          "1 x 1000 lb. Bomb & 2 x 500 lb. Bombs\r\n"
                          "1 x 1000 lb. Bomb & 6 x 4.5\" Rockets\r\n"
                          "1 x 1000 lb. Bomb & 2 x 500 lb. Bombs & 6 x 4.5\" Rockets");
    putText(r->Advantages, u"- The powerful, rugged, reliable R-2800 engine guaranteed\r\n"
                            "  great high altitude performance, and in combination with a\r\n"
                            "  hefty fuel load and sleek lines gave it outstanding range\r\n"
                            "- In combat, the Jug's fast dive speed allowed it to escape\r\n"
                            "  most enemies and the eight guns have it tremendous\r\n"
                            "  firepower without the need for cannon\r\n"
                            "- The P-47D was also a very durable aircraft and required\r\n"
                            "  a lot of firepower to bring down. At high altitudes it was\r\n"
                            "  one of the best fighters of the war");
    putText(r->Disadvantages, u"- Particularly at lower altitudes, the Jug was not a good\r\n"
                               "  turn fighter. It was best suited to \"Boom and Zoom\" tactics\r\n"
                               "- Additionally, the R2800 engine gave the Jug a sub-par\r\n"
                               "  climb rate");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(225);

    // Record 226 is the first record in this range to set EngineComments, which carries a boosted
    // "Late" variant described only as text.
    r = newRecord(226);
    putText(r->Name, u"P-47 D-27 \"Thunderbolt\", Republic");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Also served in Russia");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Pratt and Whitney R-2800-59");
    putText(r->EngineComments, u"P-47D Late: Engine power boosted to approx. 70 inches MAP and used 150 octane fuel");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 2300;
    putText(r->PowerCaption, u"HP");
    // 4630 empty against 6126 at take-off. Compared with record 225, the empty weight is 110
    // heavier and the take-off weight 90 lighter.
    r->WeightEmpty = 4630.0f;
    r->WeightTakeOff = 6126.0f;
    r->Length = 11.03f;
    r->Wingspan = 12.4f;
    r->WingArea = 27.87f;
    r->SpeedSealevel = 566.0f;
    // The "Late" figures are text only: 572 km/h against the stored 566.
    putText(r->SpeedSealevelComments, u"Max. (515 km/h @ 100%). P-47 Late: 572 km/h max. (512 km/h @ 100%)");
    r->Speed_At_Altitude = 700;
    putText(r->Speed_AltitudeCaption, u"7,500 m");
    // The stored 700 is at 7,500 m, while the 100% figure in the comment is measured at 8,900 m.
    putText(r->Speed_At_AltitudeComments, u"Max. (664 km/h @ 100% @ 8,900 m). P-47 Late: 715 km/h max. (687 km/h @ 9,300 m @ 100%)");
    // 360 / 14.57 ≈ 24.71 sec, written as 24.7. The "Late" 24.1 sec is text only.
    putText(r->TurnTime, u"24.7");
    putText(r->TurnTimeComments, u"14.57 deg/sec @ 374 km/h without combat flaps. (25.3 sec @ 338 km/h with). P-47 Late: 24.1 sec @ 388 km/h");
    r->Climb_To_Altitude = 11.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 284 km/h. Best climb rate: 19.85 m/s @ 0 m. (P-47 Late: 11 mins to 8,700 m. Best climb speed: 266 km/h. Best climb rate: 21.11 m/s @ 0 m)");
    putText(r->Clmb_AltitudeCaption, u"8,400 m");
    r->MaxDiveSpeed = 1000.0f;
    // Ceiling 12810 is 10 above the 12800 of records 224 and 225.
    r->Ceiling = 12810;
    r->Range = 3060;
    putText(r->Armament, u"8 x 0.50 cal Browning MG with 200 r.p.g");
    putText(r->Ordnance, u"Extra Ammunition; 425 r.p.g. for Browning 0.50 cal\r\n"
                          "1 x 75 gal. droptank\r\n"
                          "1 x 75 gal. droptank & 2 x 500 lb. Bombs\r\n"
                          "1 x 75 gal. droptank & 6 x 4.5\" Rockets\r\n"
                          "1 x 75 gal. droptank & 2 x 500 lb. Bombs & 6 x 4.5\" Rockets\r\n"
                          "6 x 4.5\" Rockets\r\n"
                          "2 x 500 lb. Bombs\r\n"
                          "2 x 500 lb. Bombs & 6 x 4.5\" Rockets\r\n"
                          "1 x 1000 lb. Bomb\r\n"
                          "1 x 1000 lb. Bomb & 2 x 500 lb. Bombs\r\n"
                          "1 x 1000 lb. Bomb & 6 x 4.5\" Rockets\r\n"
                          "1 x 1000 lb. Bomb & 2 x 500 lb. Bombs & 6 x 4.5\" Rockets");
    putText(r->Advantages, u"- The powerful, rugged, reliable R-2800 engine guaranteed\r\n"
                            "  great high altitude performance, and in combination with a\r\n"
                            "  hefty fuel load and sleek lines gave it outstanding range\r\n"
                            "- In combat, the Jug's fast dive speed allowed it to escape\r\n"
                            "  most enemies and the eight guns have it tremendous\r\n"
                            "  firepower without the need for cannon\r\n"
                            "- The P-47D was also a very durable aircraft and required\r\n"
                            "  a lot of firepower to bring down. At high altitudes it was\r\n"
                            "  one of the best fighters of the war");
    putText(r->Disadvantages, u"- Particularly at lower altitudes, the Jug was not a good\r\n"
                               "  turn fighter. It was best suited to \"Boom and Zoom\" tactics\r\n"
                               "- Additionally, the R2800 engine gave the Jug a sub-par\r\n"
                               "  climb rate");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(226);

    // Record 227 sets PowerBoost 1620 as WEP, 220 above the 1400 take-off figure.
    r = newRecord(227);
    putText(r->Name, u"P-51 B \"Mustang\", North American");
    putText(r->TypeDesignation, u"Escort fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Also served with Britain");
    putText(r->Year, u"1943");
    putText(r->Engine, u"V-1650-3 Packhard Merlin");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1400;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Take-off. (1,450 hp at 6,040 m)");
    r->PowerBoost = 1620;
    putText(r->PowerBoostComments, u"WEP");
    r->WeightEmpty = 3172.0f;
    r->WeightTakeOff = 4362.0f;
    // Typical 4362 against a maximum of 5,085, 723 apart.
    putText(r->WeightTakeOffComments, u"Maximum 5,085 kg");
    r->Length = 9.83f;
    r->Wingspan = 11.3f;
    r->WingArea = 21.67f;
    r->SpeedSealevel = 577.0f;
    putText(r->SpeedSealevelComments, u"Max. (545 km/h @ 100%)");
    r->Speed_At_Altitude = 723;
    putText(r->Speed_AltitudeCaption, u"7,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (696 km/h @ 100%)");
    // 360 / 15.14 ≈ 23.78 sec, without flaps.
    putText(r->TurnTime, u"23.78");
    putText(r->TurnTimeComments, u"15.14 deg/sec @ 352 km/h without combat flaps. (24.24 sec @ 312 km/h with)");
    r->Climb_To_Altitude = 9.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 18.86 m/s @ 4,000 m");
    putText(r->Clmb_AltitudeCaption, u"7,900 m");
    r->MaxDiveSpeed = 890.0f;
    r->Ceiling = 12810;
    r->Range = 2090;
    // 3,220 km with drop tanks is 1130 more than the stored 2090.
    putText(r->RangeComments, u"3,220 km max. with drop tanks");
    putText(r->Armament, u"4 x 0.50 cal Browning MG with 350 r.p.g");
    putText(r->Ordnance, u"2 x 250 lb. bombs\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "2 x 75 gal. drop tanks");
    putText(r->Advantages, u"- Great range for a fighter\r\n"
                            "- High top speed");
    putText(r->Disadvantages, u"- Mediocre maneuverability\r\n"
                               "- Poor visibility from the cockpit for the U.S. variants");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(227);

    // Record 228 sets boost 1720 over Power 1450, a gain of 270.
    r = newRecord(228);
    putText(r->Name, u"P-51 C \"Mustang\", North American");
    putText(r->TypeDesignation, u"Escort fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Also served with Britain");
    putText(r->Year, u"1943");
    putText(r->Engine, u"V-1650-7 Packhard Merlin");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1450;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Take-off");
    r->PowerBoost = 1720;
    putText(r->PowerBoostComments, u"WEP");
    r->WeightEmpty = 3168.0f;
    r->WeightTakeOff = 4362.0f;
    putText(r->WeightTakeOffComments, u"Maximum 5,357 kg");
    r->Length = 9.83f;
    r->Wingspan = 11.3f;
    r->WingArea = 21.67f;
    r->SpeedSealevel = 580.0f;
    putText(r->SpeedSealevelComments, u"Max. (548 km/h @ 100%)");
    r->Speed_At_Altitude = 727;
    putText(r->Speed_AltitudeCaption, u"7,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (700 km/h @ 100%)");
    // 360 / 15.16 ≈ 23.75 sec, written as 23.74.
    putText(r->TurnTime, u"23.74");
    putText(r->TurnTimeComments, u"15.16 deg/sec @ 352 km/h without combat flaps. (24.23 sec @ 312 km/h with)");
    r->Climb_To_Altitude = 9.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 18.9 m/s @ 4,000 m");
    putText(r->Clmb_AltitudeCaption, u"7,900 m");
    r->MaxDiveSpeed = 890.0f;
    r->Ceiling = 12780;
    // Here the stored 3900 is the drop-tank figure, whereas record 227 stores 2090 without tanks.
    // The comment text decides what Range means in each record.
    r->Range = 3900;
    putText(r->RangeComments, u"With drop tanks at 400 km/h cruise");
    putText(r->Armament, u"4 x 0.50 cal Browning MG with 350 r.p.g");
    putText(r->Ordnance, u"2 x 250 lb. bombs\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "2 x 75 gal. drop tanks");
    putText(r->Advantages, u"- Great range for a fighter\r\n"
                            "- High top speed\r\n"
                            "- Malcolm Hood variant provided better visibility");
    putText(r->Disadvantages, u"- Mediocre maneuverability");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(228);

    // Record 229 is the only record whose EngineComments and PowerBoostComments carry the same
    // string.
    r = newRecord(229);
    putText(r->Name, u"Mustang Mk.III, North American");
    putText(r->TypeDesignation, u"Low-altitude fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Only served with the RAF");
    putText(r->Year, u"1944");
    putText(r->Engine, u"V-1650-7 Packhard Merlin");
    putText(r->EngineComments, u"25 Lbs (8l inches) engine boost");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1450;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Take-off");
    r->PowerBoost = 1720;
    putText(r->PowerBoostComments, u"25 Lbs (8l inches) engine boost");
    r->WeightEmpty = 3168.0f;
    r->WeightTakeOff = 4422.0f;
    putText(r->WeightTakeOffComments, u"Maximum 5,357 kg");
    r->Length = 9.83f;
    r->Wingspan = 11.3f;
    r->WingArea = 21.67f;
    // 636 maximum against 556 at 100% is an 80 km/h gap, the widest sea-level gap among the
    // fighters here.
    r->SpeedSealevel = 636.0f;
    putText(r->SpeedSealevelComments, u"Max. (556 km/h @ 100%)");
    r->Speed_At_Altitude = 727;
    // The caption says 6,500 m, while the 100% figure in the comment is at 8,400 m.
    putText(r->Speed_AltitudeCaption, u"6,500 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (685 km/h @ 8,400 m @ 100%)");
    // 360 / 16.2 ≈ 22.22 sec, written as 22.21.
    putText(r->TurnTime, u"22.21");
    putText(r->TurnTimeComments, u"16.2 deg/sec @ 374 km/h without combat flaps. (22.56 sec @ 334 km/h with)");
    r->Climb_To_Altitude = 9.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 284 km/h. Best climb rate: 23.53 m/s @ 2,400 m");
    putText(r->Clmb_AltitudeCaption, u"7,900 m");
    r->MaxDiveSpeed = 890.0f;
    r->Ceiling = 12780;
    r->Range = 2090;
    putText(r->RangeComments, u"2,655 km max. with drop tanks");
    putText(r->Armament, u"4 x 0.50 cal Browning MG with 350 r.p.g");
    putText(r->Ordnance, u"2 x 250 lb. bombs\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "2 x 75 gal. drop tanks");
    putText(r->Advantages, u"- Great range for a fighter\r\n"
                            "- High top speed\r\n"
                            "- Malcolm Hood variant provided better visibility");
    putText(r->Disadvantages, u"- Mediocre maneuverability");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(229);

    // Records 230 and 231 differ only in Name, the first Advantages line and the Gunsight flag.
    // Every numeric field is identical.
    r = newRecord(230);
    putText(r->Name, u"P-51 D-5 \"Mustang\" (N-9 gunsight)");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Packard Merlin V-1650-7");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1490;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1720;
    putText(r->PowerBoostComments, u"WEP");
    r->WeightEmpty = 3232.0f;
    r->WeightTakeOff = 4631.0f;
    // Length 9.38 against 9.83 in records 227 to 229.
    r->Length = 9.38f;
    r->Wingspan = 11.28f;
    r->WingArea = 21.83f;
    r->SpeedSealevel = 592.0f;
    putText(r->SpeedSealevelComments, u"Max. (561 km/h @ 100%)");
    r->Speed_At_Altitude = 713;
    putText(r->Speed_AltitudeCaption, u"7,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (687 km/h @ 100%)");
    // 360 / 14.52 ≈ 24.79 sec, written as 24.8.
    putText(r->TurnTime, u"24.8");
    putText(r->TurnTimeComments, u"14.52 deg/sec @ 356 km/h without combat flaps. (25.31 sec @ 316 km/h with)");
    r->Climb_To_Altitude = 9.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 284 km/h. Best climb rate: 18.61 m/s @ 2,900 m");
    putText(r->Clmb_AltitudeCaption, u"7,600 m");
    r->MaxDiveSpeed = 890.0f;
    r->Ceiling = 12800;
    // Range 1613 is the same in both P-51 D records.
    r->Range = 1613;
    putText(r->Armament, u"6 x 0.50 cal Browning MG with 400 r.p.g");
    putText(r->Ordnance, u"2 x 250 lb. bombs\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "2 x 75 gal. drop tanks");
    putText(r->Advantages, u"- The long-range, high speed, high altitude performance of\r\n"
                            "  the P-51D made it an outstanding fighter for long-range\r\n"
                            "  bomber escort");
    putText(r->Disadvantages, u"- While the high altitude performance was exceptional,\r\n"
                               "  the low-altitude was not as impressive\r\n"
                               "- The P-51D could be destroyed by damage that would not\r\n"
                               "  affect other aircraft so seriously.  This was due to the liquid\r\n"
                               "  -cooled engine that could be disabled by a single shot");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(230);

    // Record 231 names its gunsight in Name, and the Gunsight flag below is set to match.
    r = newRecord(231);
    putText(r->Name, u"P-51 D-20 \"Mustang\" (K-14 gunsight)");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"United States");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Packard Merlin V-1650-7");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1490;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1720;
    putText(r->PowerBoostComments, u"WEP");
    r->WeightEmpty = 3232.0f;
    r->WeightTakeOff = 4631.0f;
    r->Length = 9.38f;
    r->Wingspan = 11.28f;
    r->WingArea = 21.83f;
    r->SpeedSealevel = 592.0f;
    putText(r->SpeedSealevelComments, u"Max. (561 km/h @ 100%)");
    r->Speed_At_Altitude = 713;
    putText(r->Speed_AltitudeCaption, u"7,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (687 km/h @ 100%)");
    putText(r->TurnTime, u"24.8");
    putText(r->TurnTimeComments, u"14.52 deg/sec @ 356 km/h without combat flaps. (25.31 sec @ 316 km/h with)");
    r->Climb_To_Altitude = 9.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 284 km/h. Best climb rate: 18.61 m/s @ 2,900 m");
    putText(r->Clmb_AltitudeCaption, u"7,600 m");
    r->MaxDiveSpeed = 890.0f;
    r->Ceiling = 12800;
    r->Range = 1613;
    putText(r->Armament, u"6 x 0.50 cal Browning MG with 400 r.p.g");
    putText(r->Ordnance, u"2 x 250 lb. bombs\r\n"
                          "2 x 500 lb. bombs\r\n"
                          "2 x 1000 lb. bombs\r\n"
                          "2 x 75 gal. drop tanks");
    putText(r->Advantages, u"- K-14 \"Ace-maker\" gun sight greatly aided aiming\r\n"
                            "- The long-range, high speed, high altitude performance of\r\n"
                            "  the P-51D made it an outstanding fighter for long-range\r\n"
                            "  bomber escort");
    putText(r->Disadvantages, u"- While the high altitude performance was exceptional,\r\n"
                               "  the low-altitude was not as impressive\r\n"
                               "- The P-51D could be destroyed by damage that would not\r\n"
                               "  affect other aircraft so seriously.  This was due to the liquid\r\n"
                               "  -cooled engine that could be disabled by a single shot");
    putText(r->FireExtinguisher, u"0");
    // Gunsight "1" pairs with the K-14 named in Name and in the first Advantages line. Record 230
    // keeps it "0".
    putText(r->Gunsight, u"1");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(231);

    // Record 232 assigns no WeightEmpty, so only the take-off weight of 4022 is set.
    r = newRecord(232);
    putText(r->Name, u"P-63 C \"Kingcobra\", Bell");
    putText(r->TypeDesignation, u"Multirole fighter");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Served in Russia");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Allison V-1710-117");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At sea level");
    // Water-injection boost of 1800 is 300 above the 1500 sea-level Power.
    r->PowerBoost = 1800;
    putText(r->PowerBoostComments, u"With water injection");
    r->WeightTakeOff = 4022.0f;
    r->Length = 9.96f;
    r->Wingspan = 11.7f;
    r->WingArea = 30.42f;
    r->SpeedSealevel = 589.0f;
    putText(r->SpeedSealevelComments, u"Max. (532 km/h @ 100%)");
    r->Speed_At_Altitude = 680;
    putText(r->Speed_AltitudeCaption, u"6,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (636 km/h @ 100% @ 7,600 m)");
    // 360 / 18.28 ≈ 19.69 sec, written as 19.68, with flaps. The 19.71 sec without flaps is barely
    // slower.
    putText(r->TurnTime, u"19.68");
    putText(r->TurnTimeComments, u"18.28 deg/sec @ 320 km/h with combat flaps. (19.71 sec @ 356 km/h without)");
    r->Climb_To_Altitude = 8.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 24.06 m/s @ 100 m");
    putText(r->Clmb_AltitudeCaption, u"7,100 m");
    r->MaxDiveSpeed = 880.0f;
    r->Ceiling = 13106;
    // Range 4210 is the largest of any fighter record in this method.
    r->Range = 4210;
    // The third armament line is marked optional, and the gun pods it describes also appear as
    // Ordnance choices.
    putText(r->Armament, u"1 x 37 mm M10 Cannon with 58 rounds\r\n"
                          "2 x 0.50 cal. Browning MG with 200 r.p.g (in the nose)\r\n"
                          "2 x 0.50 cal. Browning MG in under-wing pods (optional)");
    // Twenty-eight loadout lines, the longest list in this method. Combinations of pods, FAB
    // bombs, US bombs and drop tanks are joined with "&" within a line.
    putText(r->Ordnance, u"1 x 75 gal. drop tank\r\n"
                          "2 x 75 gal. drop tanks\r\n"
                          "3 x 75 gal. drop tanks\r\n"
                          "2 x Browning 0.50 cal. gun pods\r\n"
                          "2 x Browning 0.50 cal. gun pods & 1 x 75 gal. drop tank\r\n"
                          "2 x Browning 0.50 cal. gun pods & 2 x 75 gal. drop tanks\r\n"
                          "2 x Browning 0.50 cal. gun pods & 3 x 75 gal. drop tanks\r\n"
                          "2 x Browning 0.50 cal. gun pods & 1 x FAB-100\r\n"
                          "2 x Browning 0.50 cal. gun pods & 1 x FAB-100 & 1 x drop tank\r\n"
                          "2 x Browning 0.50 cal. gun pods & 2 x FAB-100\r\n"
                          "2 x Browning 0.50 cal. gun pods & 3 x FAB-100\r\n"
                          "2 x Browning 0.50 cal. gun pods & 1 x FAB-250\r\n"
                          "2 x Browning 0.50 cal. gun pods & 1 x FAB-250 & 2 x drop tanks\r\n"
                          "2 x Browning 0.50 cal. gun pods & 2 x FAB-250\r\n"
                          "2 x Browning 0.50 cal. gun pods & 2 x FAB-250 & 1 x drop tank\r\n"
                          "1 x FAB-100\r\n"
                          "2 x FAB-100\r\n"
                          "3 x FAB-100\r\n"
                          "1 x FAB-250\r\n"
                          "2 x FAB-250\r\n"
                          "2 x FAB-250 & 1 x 75 gal. drop tank\r\n"
                          "3 x FAB-250\r\n"
                          "1 x 250 lb. bomb\r\n"
                          "2 x 250 lb. bombs\r\n"
                          "1 x 500 lb. bomb & 2 x 75 gal. drop tanks\r\n"
                          "2 x 500 lb. bombs \r\n"
                          "2 x 500 lb. bombs & 2 x 75 gal. drop tanks\r\n"
                          "3 x 500 lb. bombs");
    putText(r->Advantages, u"- High top speed\r\n"
                            "- Powerful armament\r\n"
                            "- Good maneuverability");
    putText(r->Disadvantages, u"- Slower climb rate than many contemporary planes\r\n"
                               "- Still somewhat prone to spinning and stalling like its P-39\r\n"
                               "  predecessor");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(232);

    // Record 233 is the jet entry: PowerCaption "Kg Thrust" changes the unit of Power 1748. No
    // WeightEmpty is assigned, and neither speed has a comment.
    r = newRecord(233);
    putText(r->Name, u"P-80 (YP-80) \"Shooting Star\", Lockheed");
    putText(r->TypeDesignation, u"Multi-role jet fighter");
    putText(r->Country, u"United States");
    putText(r->Year, u"1944");
    putText(r->Engine, u"General Electric J-33-GE-11");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1748;
    putText(r->PowerCaption, u"Kg Thrust");
    r->WeightTakeOff = 4402.0f;
    putText(r->WeightTakeOffComments, u"Maximum 6,356 kg");
    r->Length = 10.52f;
    r->Wingspan = 11.86f;
    r->WingArea = 22.1f;
    r->SpeedSealevel = 806.0f;
    r->Speed_At_Altitude = 842;
    putText(r->Speed_AltitudeCaption, u"7,700 m");
    // 360 / 16.04 ≈ 22.44 sec.
    putText(r->TurnTime, u"22.44");
    putText(r->TurnTimeComments, u"16.04 deg/sec @ 364 km/h without combat flaps. (22.93 sec @ 330 km/h with)");
    r->Climb_To_Altitude = 6.7f;
    // Its best climb speed of 472 km/h is the highest given in any climb comment in this method.
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 472 km/h. Best climb rate: 27.27 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"7,700 m");
    r->MaxDiveSpeed = 1000.0f;
    r->Ceiling = 13700;
    r->Range = 1250;
    putText(r->Armament, u"6 x 0.50 cal. Browning M2 MG with 300 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- High speed for its time\r\n"
                            "- More maneuverable than most contemorary jet fighters of\r\n"
                            "  the time");
    putText(r->Disadvantages, u"- Unreliable engine (J-33-A-9)");
    putText(r->FireExtinguisher, u"0");
    // Gunsight is "1" here, though Name does not mention a sight.
    putText(r->Gunsight, u"1");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(233);

    // Record 234, the flying boat, has EngineCount 2 and Flyable 0.
    r = newRecord(234);
    putText(r->Name, u"PBN-6 \"Nomad\" (Catalina), Consolidated");
    putText(r->TypeDesignation, u"Flying Boat");
    putText(r->Country, u"United States");
    putText(r->CountryComments, u"Served in Russia");
    putText(r->Year, u"1943");
    putText(r->Engine, u"2 x Pratt & Whitney R-1830-92");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1200;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 7974.0f;
    r->WeightTakeOff = 9080.0f;
    r->Length = 19.52f;
    r->Wingspan = 31.72f;
    // Wing area 130.0 and span 31.72 are the largest in this method.
    r->WingArea = 130.0f;
    r->SpeedSealevel = 344.0f;
    putText(r->SpeedSealevelComments, u"Max. (325 km/h @ 100%)");
    r->Speed_At_Altitude = 376;
    putText(r->Speed_AltitudeCaption, u"5,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (372 km/h @ 100%)");
    // 12.48 is the shortest TurnTime stored in this method.
    putText(r->TurnTime, u"12.48");
    putText(r->TurnTimeComments, u"28.54 deg/sec @ 230 km/h without combat flaps. (12.16 sec @ 208 km/h with)");
    r->Climb_To_Altitude = 9.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 190 km/h. Best climb rate: 13.24 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,400 m");
    r->MaxDiveSpeed = 500.0f;
    // Ceiling 5550 is the lowest in this method, while Range 4960 below is the longest.
    r->Ceiling = 5550;
    r->Range = 4960;
    putText(r->Armament, u"3 x 0.50 cal Browning MG with 1000 r.p.g");
    putText(r->Ordnance, u"4 x 500 lb. bombs\r\n"
                          "4 x 1000 lb. bombs");
    putText(r->Advantages, u"- Very versatile\r\n"
                            "- Long range\r\n"
                            "- Large carrying capacity\r\n"
                            "- Reliable\r\n"
                            "- Did not need runways");
    putText(r->Disadvantages, u"- Slow for its time\r\n"
                               "- No self-sealing fuel tanks or crew armor\r\n"
                               "- This version was non-amphibious");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(234);

    // Record 235 is the first of three Pe-2 records that share weights of 5770 empty and
    // dimensions 12.66, 17.13 and 40.5. Each pairs Power 1100 with EngineCount 2.
    r = newRecord(235);
    putText(r->Name, u"Pe-2 Series 1, Petlyakov");
    putText(r->TypeDesignation, u"Dive Bomber");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1940");
    putText(r->Engine, u"2 x M-105 R");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1100;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 5770.0f;
    r->WeightTakeOff = 7555.0f;
    r->Length = 12.66f;
    r->Wingspan = 17.13f;
    r->WingArea = 40.5f;
    r->SpeedSealevel = 455.0f;
    putText(r->SpeedSealevelComments, u"Max. (437 km/h @ 100%)");
    r->Speed_At_Altitude = 543;
    putText(r->Speed_AltitudeCaption, u"4,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (521 km/h @ 100%)");
    // 360 / 12.99 ≈ 27.71 sec, written as 27.7.
    putText(r->TurnTime, u"27.7");
    putText(r->TurnTimeComments, u"12.99 deg/sec @ 302 km/h without combat flaps. (28.8 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 6.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 13.6 m/s @ 2,100 m");
    putText(r->Clmb_AltitudeCaption, u"4,200 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 8800;
    r->Range = 1780;
    // "500 or 750 r.p.g" gives two possible counts for the four guns: 2000 or 3000 rounds in all.
    putText(r->Armament, u"4 x 7.62 mm ShKAS MG with 500 or 750 r.p.g");
    // Seven loadout lines, repeated verbatim in records 236 and 237.
    putText(r->Ordnance, u"6 x FAB-50\r\n"
                          "6 x FAB-100\r\n"
                          "2 x FAB-250\r\n"
                          "2 x FAB-250 & 2 x FAB-100\r\n"
                          "4 x FAB-250\r\n"
                          "2 x FAB-500\r\n"
                          "2 x FAB-500 & 2 x FAB-250");
    putText(r->Advantages, u"- Excellent flight performance\r\n"
                            "- High speed and range\r\n"
                            "- Fully electric controls\r\n"
                            "- Simple and easily taught controls");
    putText(r->Disadvantages, u"- Weak on-board armament\r\n"
                               "- Unreliable operation of some electric devices on the aircraft");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(235);

    // Record 236 takes off at 7570, 15 above record 235, and its speeds fall to 437 and 520.
    r = newRecord(236);
    putText(r->Name, u"Pe-2 Series 84, Petlyakov");
    putText(r->TypeDesignation, u"Dive Bomber");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1942");
    putText(r->Engine, u"2 x M-105 RA");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1100;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 5770.0f;
    r->WeightTakeOff = 7570.0f;
    r->Length = 12.66f;
    r->Wingspan = 17.13f;
    r->WingArea = 40.5f;
    r->SpeedSealevel = 437.0f;
    putText(r->SpeedSealevelComments, u"Max. (420 km/h @ 100%)");
    r->Speed_At_Altitude = 520;
    putText(r->Speed_AltitudeCaption, u"4,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (499 km/h @ 100%)");
    // 360 / 12.75 ≈ 28.24 sec, written as 28.22.
    putText(r->TurnTime, u"28.22");
    putText(r->TurnTimeComments, u"12.75 deg/sec @ 298 km/h without combat flaps. (29.17 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 6.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 13.17 m/s @ 2,100 m");
    putText(r->Clmb_AltitudeCaption, u"4,200 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 8800;
    r->Range = 1700;
    // 450 + 2 × 200 + 150 = 1000 rounds across the four guns.
    putText(r->Armament, u"1 x 7.62 mm ShKAS MG with 450 rounds\r\n"
                          "2 x 12.7 mm BK MG with 200 r.p.g\r\n"
                          "1 x 12.7 mm BT MG with 150 r.p.g");
    putText(r->Ordnance, u"6 x FAB-50\r\n"
                          "6 x FAB-100\r\n"
                          "2 x FAB-250\r\n"
                          "2 x FAB-250 & 2 x FAB-100\r\n"
                          "4 x FAB-250\r\n"
                          "2 x FAB-500\r\n"
                          "2 x FAB-500 & 2 x FAB-250");
    putText(r->Advantages, u"- Excellent firepower\r\n"
                            "- Improved aircraft crew protection");
    putText(r->Disadvantages, u"- Diminished vision from the lower part of the front\r\n"
                               "  hemisphere\r\n"
                               "- Increased weight\r\n"
                               "- Lower maximum speed");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(236);

    // Record 237 is the lightest of the three at take-off, 7502, and the slowest, at 430 and 512.
    r = newRecord(237);
    putText(r->Name, u"Pe-2 Series 110, Petlyakov");
    putText(r->TypeDesignation, u"Dive Bomber");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1942");
    putText(r->Engine, u"2 x M-105 PA");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1100;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 5770.0f;
    r->WeightTakeOff = 7502.0f;
    r->Length = 12.66f;
    r->Wingspan = 17.13f;
    r->WingArea = 40.5f;
    r->SpeedSealevel = 430.0f;
    putText(r->SpeedSealevelComments, u"Max. (414 km/h @ 100%)");
    r->Speed_At_Altitude = 512;
    putText(r->Speed_AltitudeCaption, u"4,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (491 km/h @ 100%)");
    // 360 / 12.81 ≈ 28.10 sec, written as 28.09.
    putText(r->TurnTime, u"28.09");
    putText(r->TurnTimeComments, u"12.81 deg/sec @ 294 km/h without combat flaps. (28.95 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 6.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 13.12 m/s @ 2,100 m");
    putText(r->Clmb_AltitudeCaption, u"4,200 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 8800;
    r->Range = 1780;
    // 3 × 450 + 2 × 200 + 150 = 1900 rounds, 900 more than record 236.
    putText(r->Armament, u"3 x 7.62 mm ShKAS MG with 450 r.p.g\r\n"
                          "2 x 12.7 mm BK MG with 200 r.p.g\r\n"
                          "1 x 12.7 mm UBT or UBK MG with 150 rounds");
    putText(r->Ordnance, u"6 x FAB-50\r\n"
                          "6 x FAB-100\r\n"
                          "2 x FAB-250\r\n"
                          "2 x FAB-250 & 2 x FAB-100\r\n"
                          "4 x FAB-250\r\n"
                          "2 x FAB-500\r\n"
                          "2 x FAB-500 & 2 x FAB-250");
    putText(r->Advantages, u"- Strong armament\r\n"
                            "- Improved armor protection");
    putText(r->Disadvantages, u"- Insufficient field of vision in the lower part of the front\r\n"
                               "  hemisphere\r\n"
                               "- Increased weight\r\n"
                               "- Lower speed");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(237);

    // This is the last statement, so records 203 to 237 have all been added before the loader for
    // the next range runs. A call to this method therefore also loads the records that follow.
    LoadAircraftData238To269();
}
