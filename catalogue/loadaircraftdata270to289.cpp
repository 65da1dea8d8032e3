// Catalogue records 270 to 289; generated from the catalogue listing, edit with care.
#include "app/frmmain.h"

// Loads catalogue records 270 to 289 into the form, one fixed block per record and in ascending
// order. Each block asks newRecord for a record, fills its fields through the returned pointer,
// then passes the same number to addNameToLists. The method takes no input and computes nothing.
// Every value is a literal, so changing a record means editing its block here.
// SelectFromCommandLine runs once at the end, after all twenty blocks.
void frmMain::LoadAircraftData270To289()
{
    // Each block reuses this one pointer for its record. After a block's addNameToLists call,
    // nothing below touches that record again, so each assignment must sit inside the block of the
    // record it belongs to.
    clsAircraftData *r;

    // The number given to newRecord and the number later given to addNameToLists are the same in
    // every block (270 here). Keep the two in step when adding, renumbering or copying a block, or
    // one record gets filled and another gets listed.
    r = newRecord(270);
    // Name always takes the form "model, designer", with the designer after a comma. The same
    // layout is used in all twenty records.
    putText(r->Name, u"Tu-2 S, Tupolev");
    putText(r->TypeDesignation, u"Light Bomber/Dive Bomber");
    putText(r->Country, u"Russia");
    // Year is stored as text through putText, not as a number, just like Name, Country and Engine.
    putText(r->Year, u"1941");
    putText(r->Engine, u"2 x ASh-82 FN");
    // EngineCount 2 matches the "2 x" at the front of the Engine text. It is set as a separate
    // number, so changing one does not change the other.
    r->EngineCount = 2;
    // Flyable is 0 only for records 270 and 271. Every later record in this method sets it to 1.
    r->Flyable = 0;
    // Power is not multiplied by EngineCount. The value 1460 is stored as written, alongside
    // EngineCount 2, and not as 2920.
    r->Power = 1460;
    // PowerCaption carries the unit for Power as text. It is "HP" for every piston record here and
    // "Kg Thrust" for the jet record 289, so a new record must set it along with Power.
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    // PowerBoost is a second power figure, higher than Power here (1850 against 1460).
    // PowerBoostComments states the condition it applies to, such as take-off.
    r->PowerBoost = 1850;
    putText(r->PowerBoostComments, u"Take-off");
    // The weights, dimensions, sea-level speed and dive speed use float literals with an f suffix.
    // Speed_At_Altitude, Ceiling and Range are given integer literals instead.
    r->WeightEmpty = 7474.0f;
    r->WeightTakeOff = 10620.0f;
    r->Length = 13.8f;
    r->Wingspan = 18.86f;
    r->WingArea = 48.8f;
    // SpeedSealevel stores the higher speed figure. The comment text stores the lower "@100%"
    // figure separately, 462 against 441 here. Both are typed in by hand, so one does not follow
    // the other.
    r->SpeedSealevel = 462.0f;
    putText(r->SpeedSealevelComments, u"Max. (441 km/h @100%)");
    // Speed_At_Altitude holds only the speed (506). The altitude it belongs to lives as text in
    // Speed_AltitudeCaption ("5,200 m"), so the two must be edited together.
    r->Speed_At_Altitude = 506;
    putText(r->Speed_AltitudeCaption, u"5,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (477 km/h @100%)");
    // TurnTime is text, not a number. The degrees per second in the comment line below match 360
    // divided by it: 360 / 31.89 ≈ 11.29. Nothing here computes that, so editing TurnTime leaves
    // the comment text stale.
    putText(r->TurnTime, u"31.89");
    // The turn comment gives the headline rate without combat flaps. The bracketed part gives the
    // full-turn time with flaps (33.9 s at 266 km/h), which here is slower than the headline 31.89
    // s.
    putText(r->TurnTimeComments, u"11.29 deg/sec @ 284 km/h without combat flaps. (33.9 sec @ 266 km/h with)");
    // Climb_To_Altitude is the number, and Clmb_AltitudeCaption two lines down names the altitude
    // it refers to ("4,900 m"). Like the speed pair, they are separate fields kept together by
    // hand.
    r->Climb_To_Altitude = 11.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 11.87 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,900 m");
    // MaxDiveSpeed is a float. Ceiling and Range are set from integer literals, in metres and
    // kilometres going by the captions and comments used elsewhere.
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 9500;
    r->Range = 2100;
    // Multi-line text uses "\r\n" between lines. In C++ the u-prefixed first literal and the plain
    // literals after it are joined into one char16_t string at compile time, so each line can
    // continue the text without its own u prefix.
    putText(r->Armament, u"2 x 20 mm ShVAK Cannon with 250 r.p.g\r\n"
                          "3 x 12.7 mm UBT MG with 350, 450 and 550 r.p.g");
    // Ordnance lists one loadout per line, 26 lines in this record. A "&" joins the stores carried
    // together in a single loadout.
    putText(r->Ordnance, u"6 x FAB-50\r\n"
                          "8 x FAB-50\r\n"
                          "6 x FAB-100\r\n"
                          "8 x FAB-100\r\n"
                          "1 x FAB-250\r\n"
                          "2 x FAB-250\r\n"
                          "2 x FAB-250 & 6 x FAB-100\r\n"
                          "3 x FAB-250\r\n"
                          "4 x FAB-250\r\n"
                          "6 x FAB-250\r\n"
                          "1 x FAB-500\r\n"
                          "2 x FAB-500\r\n"
                          "2 x FAB-500 & 6 x FAB-50\r\n"
                          "2 x FAB-500 & 6 x FAB-100\r\n"
                          "2 x FAB-500 & 4 x FAB-250\r\n"
                          "4 x FAB-500\r\n"
                          "6 x FAB-500\r\n"
                          "1 x FAB-1000 & 2 x FAB-250\r\n"
                          "2 x FAB-1000\r\n"
                          "2 x FAB-1000 & 6 x FAB-50\r\n"
                          "2 x FAB-1000 & 6 x FAB-100\r\n"
                          "2 x FAB-1000 & 2 x FAB-250\r\n"
                          "2 x FAB-1000 & 2 x FAB-250\r\n"
                          "2 x FAB-1000 & 1 x FAB-500\r\n"
                          "3 x FAB-1000\r\n"
                          "1 x FAB-2000");
    // Advantages and Disadvantages start each item with "- ". A wrapped item continues on the next
    // line indented by two spaces, and lines are broken by hand at about 62 characters.
    putText(r->Advantages, u"- Excellent flight performance\r\n"
                            "- Simple and easy controls\r\n"
                            "- Good maneuverability\r\n"
                            "- Excellent crew armor and gunnery protection from fighter\r\n"
                            "  attacks");
    putText(r->Disadvantages, u"- Cramped gunner positions");
    // Every record in this method sets these seven fields to the text "0" through putText, not to
    // a number. Copy all seven into any new block.
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // addNameToLists comes last in each block, after every field of record 270 has been set.
    addNameToLists(270);

    // Record 271 sets no PowerComments, PowerBoost or PowerBoostComments. Those fields are left
    // with whatever values newRecord gives them.
    r = newRecord(271);
    putText(r->Name, u"U-2 VS (LNB), Polikarpov");
    putText(r->TypeDesignation, u"Light Bomber/Liaison/Reconnaissance");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1942");
    putText(r->Engine, u"M-11 D");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 115;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 773.0f;
    r->WeightTakeOff = 1177.0f;
    r->Length = 8.1f;
    r->Wingspan = 11.4f;
    r->WingArea = 33.1f;
    // WingAreaComments is set only for this record in this method, to explain that 33.1 covers
    // both wings.
    putText(r->WingAreaComments, u"Includes upper & lower wings");
    r->SpeedSealevel = 152.0f;
    putText(r->SpeedSealevelComments, u"Maximum speed");
    // Here the altitude speed (148 at 1,500 m) is lower than the sea-level speed (152). The fields
    // do not have to rise with altitude.
    r->Speed_At_Altitude = 148;
    putText(r->Speed_AltitudeCaption, u"1,500 m");
    putText(r->Speed_At_AltitudeComments, u"Maximum speed");
    // 360 / 15.88 ≈ 22.67, while the comment text says 22.66. The comment numbers are entered by
    // hand and are not derived from TurnTime.
    putText(r->TurnTime, u"15.88");
    putText(r->TurnTimeComments, u"22.66 deg/sec @ 122 km/h");
    r->Climb_To_Altitude = 6.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 120 km/h. Best climb rate: 4.46 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"1,500 m");
    r->MaxDiveSpeed = 300.0f;
    // Ceiling 1500 equals the climb caption "1,500 m", so for this record the climb figure refers
    // to the ceiling itself.
    r->Ceiling = 1500;
    r->Range = 450;
    putText(r->Armament, u"1 x 7.62 mm ShKAS (or DA) MG with 250 rounds");
    putText(r->Ordnance, u"2 x AO-10\r\n"
                          "4 x AO-10\r\n"
                          "2 x FAB-50\r\n"
                          "4 x FAB-50\r\n"
                          "2 x FAB-100\r\n"
                          "2 x FAB-100 & 2 x FAB-50");
    putText(r->Advantages, u"- The best night bomber in its class during the Second\r\n"
                            "  World war\r\n"
                            "- Excellent flight performance\r\n"
                            "- Easy and simple controls\r\n"
                            "- Reliable\r\n"
                            "- Durable\r\n"
                            "- Simple maintenance and multifunctionality");
    putText(r->Disadvantages, u"- Slow\r\n"
                               "- Exposed, unarmoured crew positions\r\n"
                               "- Obsolescent design by the start of WW2");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(271);

    // Record 272 is the first with Flyable set to 1. From here on every block also sets both
    // PowerComments and PowerBoostComments, except records 277 and 289 and the missing
    // PowerBoostComments in 276.
    r = newRecord(272);
    putText(r->Name, u"Yak-1, Yakovlev");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"M-105 P");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1020;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Nominal power at sea level, 2600 rpm, 910mm Hg");
    r->PowerBoost = 1100;
    putText(r->PowerBoostComments, u"Take-off, 950mm Hg");
    r->WeightEmpty = 2455.0f;
    r->WeightTakeOff = 2954.0f;
    r->Length = 8.48f;
    r->Wingspan = 10.0f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 473.0f;
    putText(r->SpeedSealevelComments, u"Max. (456 km/h @ 100%)");
    r->Speed_At_Altitude = 566;
    putText(r->Speed_AltitudeCaption, u"4,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (546 km/h @ 100%)");
    // 360 / 21.36 ≈ 16.85 deg/s, which matches the comment below. The bracketed with-flaps time
    // (21.53 s) is again the slower of the two.
    putText(r->TurnTime, u"21.36");
    putText(r->TurnTimeComments, u"16.85 deg/sec @ 316 km/h without combat flaps. (21.53 sec @ 290 km/h with)");
    r->Climb_To_Altitude = 4.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 16.76 m/s @ 2,100 m");
    putText(r->Clmb_AltitudeCaption, u"4,200 m");
    r->MaxDiveSpeed = 640.0f;
    r->Ceiling = 10000;
    r->Range = 650;
    putText(r->Armament, u"2 x 7.62 mm ShKAS MG with 750 r.p.g\r\n"
                          "1 x 20 mm ShVAK Cannon with 120 rounds");
    // Ordnance here has two alternative loadouts on separate lines, not one combined load. A
    // combined load would be joined with "&", as in record 270.
    putText(r->Ordnance, u"6 x RS-82\r\n"
                          "2 x FAB-100");
    putText(r->Advantages, u"- Excellent flight performance for 1940\r\n"
                            "- High maneuverability and good armament\r\n"
                            "- Easy to control and master, even for pilots who were not\r\n"
                            "  highly qualified, which was essential in wartime conditions");
    putText(r->Disadvantages, u"- Defects and imperfections that cropped up in the course of\r\n"
                               "  large-scale production (at the beginning of production these\r\n"
                               "  defects had to be eliminated with the participation, and\r\n"
                               "  under management, of Yakovlev's design bureau before\r\n"
                               "  August of 1941)");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(272);

    // Record 273 shares Length, Wingspan and WingArea with 272 (8.48, 10.0, 17.15). It is lighter
    // (2316 against 2455 empty) and has the stronger M-105 PF power figures.
    r = newRecord(273);
    putText(r->Name, u"Yak-1 B, Yakovlev");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1942");
    putText(r->Engine, u"M-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1180;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Nominal at 2,700 rpm, 1050 mm Hg");
    r->PowerBoost = 1210;
    putText(r->PowerBoostComments, u"At 700 m");
    r->WeightEmpty = 2316.0f;
    r->WeightTakeOff = 2848.0f;
    r->Length = 8.48f;
    r->Wingspan = 10.0f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 530.0f;
    putText(r->SpeedSealevelComments, u"Max. (511 km/h @ 100%)");
    r->Speed_At_Altitude = 597;
    putText(r->Speed_AltitudeCaption, u"4,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (575 km/h @ 100%)");
    // 360 / 19.56 ≈ 18.40, matching the 18.4 written without a trailing zero in the comment.
    putText(r->TurnTime, u"19.56");
    putText(r->TurnTimeComments, u"18.4 deg/sec @ 330 km/h without combat flaps. (19.7 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 3.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 19.53 m/s @ 1,300 m");
    putText(r->Clmb_AltitudeCaption, u"3,500 m");
    r->MaxDiveSpeed = 670.0f;
    r->Ceiling = 10050;
    r->Range = 700;
    putText(r->Armament, u"1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                          "1 x 12.7 mm UBS MG with 201 rounds");
    putText(r->Ordnance, u"6 x RS-82\r\n"
                          "2 x FAB-100");
    putText(r->Advantages, u"- Excellent serial front-line fighter\r\n"
                            "- Excellent flight performance\r\n"
                            "- Good vision from the pilot's cockpit\r\n"
                            "- Made night flights possible without special equipment\r\n"
                            "- High maneuverability and strong armament\r\n"
                            "- Easy to control and master, even for pilots who were not\r\n"
                            "  highly qualified, which was essential in wartime conditions");
    putText(r->Disadvantages, u"- Defects and imperfections that cropped up in the course of\r\n"
                               "  large-scale production (at the beginning of production these\r\n"
                               "  defects had to be eliminated with the participation, and\r\n"
                               "  under management, of Yakovlev's design bureau)");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(273);

    // Record 274 starts the Yak-3 group. Wingspan 9.2 and WingArea 14.85 recur in 275, 276 and
    // 277, and again in the jet record 289.
    r = newRecord(274);
    putText(r->Name, u"Yak-3, Yakovlev");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1944");
    putText(r->Engine, u"VK-105 PF2");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1240;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At 2,000 m, 2700 rpm, 1100 mm Hg");
    r->PowerBoost = 1290;
    putText(r->PowerBoostComments, u"At sea level, 2700 rpm, 1100 mm Hg");
    r->WeightEmpty = 2123.0f;
    r->WeightTakeOff = 2688.0f;
    r->Length = 8.5f;
    r->Wingspan = 9.2f;
    r->WingArea = 14.85f;
    r->SpeedSealevel = 565.0f;
    putText(r->SpeedSealevelComments, u"Max. (545 km/h @ 100%)");
    r->Speed_At_Altitude = 649;
    putText(r->Speed_AltitudeCaption, u"4,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (625 km/h @ 100%)");
    putText(r->TurnTime, u"19.63");
    putText(r->TurnTimeComments, u"18.33 deg/sec @ 320 km/h without combat flaps. (19.68 sec @ 298 km/h with)");
    r->Climb_To_Altitude = 2.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 22.14 m/s @ 1,500 m");
    putText(r->Clmb_AltitudeCaption, u"3,300 m");
    r->MaxDiveSpeed = 780.0f;
    r->Ceiling = 10400;
    r->Range = 648;
    putText(r->Armament, u"1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                          "2 x 12.7 mm UBS MG with 150 r.p.g");
    // Ordnance is set to the literal text "None" rather than left unset. Every record in this
    // method without external stores follows the same pattern.
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- One of the best mass-produced front-line fighters of the end\r\n"
                            "  of the Second World war, featuring excellent flight\r\n"
                            "  performance\r\n"
                            "- Improved aerodynamics\r\n"
                            "- Excellent maneuverability and good armament\r\n"
                            "- Absolute superiority in terms of combat features over the\r\n"
                            "  latest German, English and American piston-engined planes\r\n"
                            "  at altitudes of up to 5,000 - 6,000 m\r\n"
                            "- Higher aircraft durability\r\n"
                            "- Simple and easily teachable controls");
    putText(r->Disadvantages, u"- The first mass-produced aircraft displayed essential factory\r\n"
                               "  defects related to losses of upper sheeting from the wing\r\n"
                               "  frame when diving at maximum speed\r\n"
                               "- On account of its limited fuel supply, it was impossible to\r\n"
                               "  use the aircraft for bomber escort");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(274);

    // Record 275 repeats record 274 field for field, except Year, WeightTakeOff (2692 against
    // 2688), Armament, Advantages and Disadvantages. A change to the shared performance figures
    // has to be made in both blocks.
    r = newRecord(275);
    putText(r->Name, u"Yak-3 P, Yakovlev");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1945");
    putText(r->Engine, u"VK-105 PF2");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1240;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At 2,000 m, 2700 rpm, 1100 mm Hg");
    r->PowerBoost = 1290;
    putText(r->PowerBoostComments, u"At sea level, 2700 rpm, 1100 mm Hg");
    r->WeightEmpty = 2123.0f;
    r->WeightTakeOff = 2692.0f;
    r->Length = 8.5f;
    r->Wingspan = 9.2f;
    r->WingArea = 14.85f;
    r->SpeedSealevel = 565.0f;
    putText(r->SpeedSealevelComments, u"Max. (545 km/h @ 100%)");
    r->Speed_At_Altitude = 649;
    putText(r->Speed_AltitudeCaption, u"4,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (625 km/h @ 100%)");
    putText(r->TurnTime, u"19.63");
    putText(r->TurnTimeComments, u"18.33 deg/sec @ 320 km/h without combat flaps. (19.68 sec @ 298 km/h with)");
    r->Climb_To_Altitude = 2.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 22.14 m/s @ 1,500 m");
    putText(r->Clmb_AltitudeCaption, u"3,300 m");
    r->MaxDiveSpeed = 780.0f;
    r->Ceiling = 10400;
    r->Range = 648;
    // This single armament entry spans two lines. The round counts sit in brackets on the second
    // line instead of on the cannon line.
    putText(r->Armament, u"3 x 20 mm B-20 Cannon\r\n"
                          "(two with 130 r.p.g and one with 120 rounds)");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Excellent flight performance\r\n"
                            "- Very maneuverabe\r\n"
                            "- Very strong armament\r\n"
                            "- Absolute superiority in terms of combat features over the\r\n"
                            "  latest German, English and American piston-engined planes\r\n"
                            "  at altitudes of up to 5,000 - 6,000 m\r\n"
                            "- Higher aircraft durability\r\n"
                            "- Simple and easily teachable controls");
    putText(r->Disadvantages, u"- Arrived too late to be much use in WW2, having reached\r\n"
                               "  operational units in April 1945\r\n"
                               "- The first mass-produced aircraft displayed essential factory\r\n"
                               "  defects related to losses of upper sheeting from the wing\r\n"
                               "  frame when diving at maximum speed\r\n"
                               "- On account of its limited fuel supply, it was impossible to\r\n"
                               "  use the aircraft for bomber escort");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(275);

    // Record 276 sets no WeightEmpty, PowerBoostComments, Ceiling or Range. Those fields keep
    // whatever newRecord left in them.
    r = newRecord(276);
    putText(r->Name, u"Yak-3 VK-107A, Yakovlev");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1945");
    putText(r->Engine, u"VK-107A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At sea level");
    r->PowerBoost = 1650;
    r->WeightTakeOff = 2974.0f;
    r->Length = 8.5f;
    r->Wingspan = 9.2f;
    r->WingArea = 14.85f;
    r->SpeedSealevel = 603.0f;
    putText(r->SpeedSealevelComments, u"Max. (581 km/h @ 100%)");
    r->Speed_At_Altitude = 726;
    putText(r->Speed_AltitudeCaption, u"5,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (702 km/h @ 100%)");
    putText(r->TurnTime, u"20.35");
    // The order is reversed in this turn comment: the headline 17.68 deg/s is with combat flaps,
    // and the bracketed 20.46 s is without. 360 / 20.35 ≈ 17.69.
    putText(r->TurnTimeComments, u"17.68 deg/sec @ 348 km/h with combat flaps. (20.46 sec @ 320 km/h without)");
    r->Climb_To_Altitude = 3.1f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 284 km/h. Best climb rate: 25.7 m/s @ 4,100 m");
    putText(r->Clmb_AltitudeCaption, u"4,100 m");
    r->MaxDiveSpeed = 900.0f;
    putText(r->Armament, u"1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                          "1 x 12.7 mm UBS MG with 200 rounds");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Excellent maneuverability");
    putText(r->Disadvantages, u"- Light-weight construction prone to buckling under high Gs\r\n"
                               "- Relatively weak armament");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(276);

    r = newRecord(277);
    putText(r->Name, u"Yak-3 R, Yakovlev");
    putText(r->TypeDesignation, u"Mixed-propulsion fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1944");
    // The Engine text points to EngineComments, where the rocket engine is described. EngineCount
    // stays 1 and Power counts only the piston engine, so the rocket adds nothing to either
    // number.
    putText(r->Engine, u"1 x VK-105PD (see comments)");
    putText(r->EngineComments, u"& 1 x Glushko RD-1 rocket with 300 kg thrust at sea level");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1240;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 2382.0f;
    r->WeightTakeOff = 2726.0f;
    r->Length = 8.8f;
    r->Wingspan = 9.2f;
    r->WingArea = 14.85f;
    // 685 and the bracketed 643 are this record's highest and lower sea-level figures. Record 277
    // also sets no Range, and it sets no PowerComments or PowerBoost.
    r->SpeedSealevel = 685.0f;
    putText(r->SpeedSealevelComments, u"Max. (643 km/h @ 100%)");
    r->Speed_At_Altitude = 799;
    putText(r->Speed_AltitudeCaption, u"7,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (787 km/h @ 100%)");
    // 360 / 17.75 ≈ 20.28 deg/s, the fastest turn among the records in this method.
    putText(r->TurnTime, u"17.75");
    putText(r->TurnTimeComments, u"20.28 deg/sec @ 366 km/h without combat flaps. (17.92 sec @ 334 km/h with)");
    r->Climb_To_Altitude = 2.1f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 320 km/h. Best climb rate: 30.84 m/s @ 1,500 m");
    putText(r->Clmb_AltitudeCaption, u"3,400 m");
    r->MaxDiveSpeed = 780.0f;
    r->Ceiling = 11800;
    putText(r->Armament, u"1 x 23 mm NS-23 Cannon with 60 rounds");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Excellent maneuverability\r\n"
                            "- Excellent top speed");
    putText(r->Disadvantages, u"- Short endurance of rocket engine\r\n"
                               "- Loss of top speed under piston power only, due to dead-\r\n"
                               "  weight of rocket engine\r\n"
                               "- Slightly inferior maneuverability to standard Yak-3 due to\r\n"
                               "  increased weight");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(277);

    // Records 278 and 279 share engine, power, span, area, speeds at sea level, ceiling and range.
    // They differ in weights, altitude speed, turn and climb values, and in armament.
    r = newRecord(278);
    putText(r->Name, u"Yak-7 A, Yakovlev");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"M-105 P");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1020;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Nominal power at sea level, 2600 rpm, 910mm Hg");
    r->PowerBoost = 1100;
    putText(r->PowerBoostComments, u"Nominal power at sea level, 2600 rpm, 910mm Hg. 1,050 hp at 4,000m");
    r->WeightEmpty = 2450.0f;
    r->WeightTakeOff = 2930.0f;
    r->Length = 8.48f;
    r->Wingspan = 10.0f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 473.0f;
    putText(r->SpeedSealevelComments, u"Max. (456 km/h @ 100%)");
    r->Speed_At_Altitude = 567;
    putText(r->Speed_AltitudeCaption, u"4,800 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (546 km/h @ 100%)");
    // TurnTime here has a single decimal ("21.2"). 360 / 21.2 ≈ 16.98, which matches the comment.
    // The text is stored as written and is not padded to two decimals.
    putText(r->TurnTime, u"21.2");
    putText(r->TurnTimeComments, u"16.98 deg/sec @ 320 km/h without combat flaps. (21.3 sec @ 294 km/h with)");
    r->Climb_To_Altitude = 4.8f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 16.99 m/s @ 2,100 m");
    putText(r->Clmb_AltitudeCaption, u"4,200 m");
    r->MaxDiveSpeed = 640.0f;
    r->Ceiling = 9250;
    r->Range = 700;
    putText(r->Armament, u"1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                          "2 x 7.62 mm ShKAS MG with 750 r.p.g");
    putText(r->Ordnance, u"6 x RS-82");
    putText(r->Advantages, u"- High maneuverability and good armament\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Proved unsatisfactory owing to poor speed, firepower and\r\n"
                               "  engine durability\r\n"
                               "- Defects and shortcomings that originated in the course of\r\n"
                               "  mass production led in most cases to a heavier\r\n"
                               "  construction");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(278);

    r = newRecord(279);
    putText(r->Name, u"Yak-7 B, Yakovlev");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"M-105 P");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1020;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Nominal power at sea level, 2600 rpm, 910mm Hg");
    r->PowerBoost = 1100;
    // This boost comment holds two figures in one string: the take-off condition and a second
    // power value at 4,000 m. Only the 1100 in PowerBoost is numeric.
    putText(r->PowerBoostComments, u"Take-off at sea level, 2,600 rpm,950mm Hg. 1,050 hp at 4,000m");
    r->WeightEmpty = 2490.0f;
    r->WeightTakeOff = 2990.0f;
    r->Length = 8.48f;
    r->Wingspan = 10.0f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 473.0f;
    putText(r->SpeedSealevelComments, u"Max. (456 km/h @ 100%)");
    r->Speed_At_Altitude = 566;
    putText(r->Speed_AltitudeCaption, u"4,800 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (545 km/h @ 100%)");
    putText(r->TurnTime, u"21.67");
    putText(r->TurnTimeComments, u"16.61 deg/sec @ 320 km/h without combat flaps. (21.84 sec @ 290 km/h with)");
    r->Climb_To_Altitude = 5.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 16.5 m/s @ 2,100 m");
    putText(r->Clmb_AltitudeCaption, u"4,200 m");
    r->MaxDiveSpeed = 640.0f;
    r->Ceiling = 9250;
    r->Range = 700;
    putText(r->Armament, u"1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                          "2 x 12.7 mm UBS MG with 260 and 140 rounds");
    putText(r->Ordnance, u"6 x RS-82");
    putText(r->Advantages, u"- Slightly better performance than Yak 7A (Not apparent in-\r\n"
                            "  game)\r\n"
                            "- High maneuverability and strong armament\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Defects and shortcomings that originated in the course of\r\n"
                               "  mass production led in most cases to a heavier\r\n"
                               "  construction");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(279);

    // Record 280 keeps record 279's airframe, weights aside, and its armament. It replaces the
    // engine with the M-105 PF figures (1180 / 1210) used again in records 281, 283 and 286.
    r = newRecord(280);
    putText(r->Name, u"Yak-7 B M-105 PF, Yakovlev");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1942");
    putText(r->Engine, u"M-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1180;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Nominal at 2,700 m");
    r->PowerBoost = 1210;
    putText(r->PowerBoostComments, u"Take-off at 2,600 rpm");
    r->WeightEmpty = 2490.0f;
    r->WeightTakeOff = 2933.0f;
    r->Length = 8.48f;
    r->Wingspan = 10.0f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 513.0f;
    putText(r->SpeedSealevelComments, u"Max. (495 km/h @ 100%)");
    r->Speed_At_Altitude = 578;
    putText(r->Speed_AltitudeCaption, u"4,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (556 km/h @ 100%)");
    putText(r->TurnTime, u"20.07");
    putText(r->TurnTimeComments, u"17.94 deg/sec @ 334 km/h without combat flaps. (20.22 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 3.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 18.71 m/s @ 1,300 m");
    putText(r->Clmb_AltitudeCaption, u"3,400 m");
    r->MaxDiveSpeed = 640.0f;
    r->Ceiling = 9250;
    r->Range = 700;
    putText(r->Armament, u"1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                          "2 x 12.7 mm UBS MG with 260 and 140 rounds");
    putText(r->Ordnance, u"6 x RS-82");
    putText(r->Advantages, u"- Better performance than earlier Yak 7B\r\n"
                            "- High maneuverability and strong armament\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Centre of gravity too far forward.\r\n"
                               "- Defects and shortcomings that originated in the course of\r\n"
                               "  mass production led in most cases to a heavier\r\n"
                               "  construction");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(280);

    // Record 281 starts the Yak-9 group. Wingspan 9.74 and WingArea 17.15 are shared by every
    // record from here through 288.
    r = newRecord(281);
    putText(r->Name, u"Yak-9, Yakovlev");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1942");
    putText(r->Engine, u"M-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1180;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Nominal at 2,700 m");
    r->PowerBoost = 1210;
    putText(r->PowerBoostComments, u"Take-off at 2,600 rpm");
    r->WeightEmpty = 2277.0f;
    r->WeightTakeOff = 2871.0f;
    r->Length = 8.5f;
    r->Wingspan = 9.74f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 522.0f;
    putText(r->SpeedSealevelComments, u"Max. (503 km/h @ 100%)");
    r->Speed_At_Altitude = 606;
    putText(r->Speed_AltitudeCaption, u"4,200 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (584 km/h @ 100%)");
    // 360 / 18.69 ≈ 19.26 deg/s. The bracketed with-flaps time (19 s at 312 km/h) is slower here
    // as well.
    putText(r->TurnTime, u"18.69");
    putText(r->TurnTimeComments, u"19.26 deg/sec @ 338 km/h without combat flaps. (19 sec @ 312 km/h with)");
    r->Climb_To_Altitude = 3.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 19.64 m/s @ 3,500 m");
    putText(r->Clmb_AltitudeCaption, u"3,500 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 11100;
    r->Range = 875;
    putText(r->Armament, u"1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                          "1 x 12.7 mm UBS MG with 200 rounds");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- One of the best mass-produced front-line fighters featuring\r\n"
                            "  excellent performance characteristics\r\n"
                            "- High maneuverability and strong armament\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Simple and easy controls");
    putText(r->Disadvantages, u"- Prone to elevator lock-up in a high-speed dive\r\n"
                               "- Nose-heavy ground handling\r\n"
                               "- Defects and shortcomings that originated in the course of\r\n"
                               "  mass production for the first time led in most cases to\r\n"
                               "  a heavier construction");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(281);

    r = newRecord(282);
    putText(r->Name, u"Yak-9 B, Yakovlev");
    putText(r->TypeDesignation, u"Fighter-bomber");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1944");
    putText(r->Engine, u"VK-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1240;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Nominal at 2000m, 2700rpm, 1100 mm Hg)");
    r->PowerBoost = 1290;
    putText(r->PowerBoostComments, u"Take-off at 2,700 rpm, 1100mm Hg");
    r->WeightEmpty = 2382.0f;
    // WeightTakeOff 3356 is the heaviest among records 272 to 289, close to 1000 above the 2382
    // empty weight. That margin fits the bomb loads listed below.
    r->WeightTakeOff = 3356.0f;
    r->Length = 8.5f;
    r->Wingspan = 9.74f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 520.0f;
    putText(r->SpeedSealevelComments, u"Max. (501 km/h @ 100%)");
    r->Speed_At_Altitude = 579;
    putText(r->Speed_AltitudeCaption, u"3,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (557 km/h @ 100%)");
    putText(r->TurnTime, u"20.83");
    putText(r->TurnTimeComments, u"17.28 deg/sec @ 334 km/h without combat flaps. (21.05 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 3.6f;
    // This climb comment stops after the best climb speed and has no best-rate figure, unlike the
    // neighbouring records.
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h.");
    putText(r->Clmb_AltitudeCaption, u"3,200 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 9100;
    r->Range = 735;
    putText(r->Armament, u"1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                          "1 x 12.7 mm UBS MG with 200 rounds");
    // Five alternative loadouts, one per line. The last two count small stores in the tens (64 and
    // 128), written in the same "N x type" form.
    putText(r->Ordnance, u"2 x FAB-100\r\n"
                          "3 x FAB-100\r\n"
                          "4 x FAB-100\r\n"
                          "64 x PTAB-2.5\r\n"
                          "128 x PTAB-2.5");
    putText(r->Advantages, u"- Good performance characteristics when not carrying bombs\r\n"
                            "- High maneuverability and good armament\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Simple and easy controls");
    putText(r->Disadvantages, u"- Bomb bay awkward to load\r\n"
                               "- Difficult and dangerous to take-off when fully loaded\r\n"
                               "- Lack of a bomb-sight rendered it ineffective in its intended\r\n"
                               "  precision-bombing role\r\n"
                               "- Defects and shortcomings that originated in the course of\r\n"
                               "  mass production for the first time led in most cases to a\r\n"
                               "  heavier construction");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(282);

    r = newRecord(283);
    putText(r->Name, u"Yak-9 D, Yakovlev");
    putText(r->TypeDesignation, u"Long-range fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1943");
    putText(r->Engine, u"M-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1180;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Nominal at 2,700 m, 1050 mm Hg");
    r->PowerBoost = 1210;
    putText(r->PowerBoostComments, u"Take-off at 2,700 rpm, 1050mm Hg");
    r->WeightEmpty = 2350.0f;
    r->WeightTakeOff = 3029.0f;
    r->Length = 8.5f;
    r->Wingspan = 9.74f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 536.0f;
    putText(r->SpeedSealevelComments, u"Max. (516 km/h @ 100%)");
    r->Speed_At_Altitude = 597;
    putText(r->Speed_AltitudeCaption, u"3,800 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (575 km/h @ 100%)");
    putText(r->TurnTime, u"21.2");
    putText(r->TurnTimeComments, u"16.98 deg/sec @ 330 km/h without combat flaps. (21.35 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 3.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 18.11 m/s @ 1,300 m");
    putText(r->Clmb_AltitudeCaption, u"3,200 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 9100;
    // Range 1360 is the largest among the single-engine records 271 to 289. Its 3029 take-off
    // weight against 2350 empty reflects that in the data.
    r->Range = 1360;
    putText(r->Armament, u"1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                          "1 x 12.7 mm UBS MG with 200 rounds");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- One of the best mass-produced front-line fighters featuring\r\n"
                            "  excellent performance characteristics\r\n"
                            "- High maneuverability and strong armament\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Simple and easy controls");
    putText(r->Disadvantages, u"- Too heavy in vertical maneuvers while fully loaded with fuel");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(283);

    r = newRecord(284);
    putText(r->Name, u"Yak-9 K, Yakovlev");
    putText(r->TypeDesignation, u"Fighter / Ground Attack");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1944");
    putText(r->Engine, u"VK-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1240;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Nominal power at 2,000 m, 2,700 rpm, 1100 mm Hg");
    r->PowerBoost = 1290;
    putText(r->PowerBoostComments, u"Take-off at 2,700 rpm, 1100 mm Hg");
    r->WeightEmpty = 2428.0f;
    r->WeightTakeOff = 2848.0f;
    r->Length = 8.87f;
    r->Wingspan = 9.74f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 516.0f;
    putText(r->SpeedSealevelComments, u"Max. (497 km/h @ 100%)");
    r->Speed_At_Altitude = 577;
    putText(r->Speed_AltitudeCaption, u"3,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (556 km/h @ 100%)");
    putText(r->TurnTime, u"20.1");
    putText(r->TurnTimeComments, u"17.91 deg/sec @ 320 km/h without combat flaps. (20.12 sec @ 298 km/h with)");
    r->Climb_To_Altitude = 3.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 19.14 m/s @ 1,100 m");
    putText(r->Clmb_AltitudeCaption, u"3,300 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 10000;
    r->Range = 598;
    // This armament combines a 45 mm cannon with 29 rounds and the shared 12.7 mm machine gun with
    // 200 rounds, on two lines.
    putText(r->Armament, u"1 x 45 mm NS Cannon with 29 rounds\r\n"
                          "1 x 12.7 mm UBS MG with 200 rounds");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- One of the best mass-produced front-line fighters featuring\r\n"
                            "  excellent performance characteristics\r\n"
                            "- High maneuverability and very strong armament\r\n"
                            "- Very good aircraft durability\r\n"
                            "- Simple and easy controls");
    putText(r->Disadvantages, u"- Heavy recoil effect of the Cannon. Only shooting with 2-3\r\n"
                               "  rounds was possible without losing target direction due to\r\n"
                               "  this recoil");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(284);

    r = newRecord(285);
    putText(r->Name, u"Yak-9 M, Yakovlev");
    putText(r->TypeDesignation, u"Fighter / Ground Attack");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1944");
    putText(r->Engine, u"VK-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1240;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Nominal power at 2,000 m, 2,700 rpm, 1100 mm Hg");
    r->PowerBoost = 1290;
    putText(r->PowerBoostComments, u"Take-off at 2,700 rpm, 1100 mm Hg");
    r->WeightEmpty = 2428.0f;
    // Record 285 uses 284's engine, power text and empty weight. Its take-off weight (3029),
    // length (8.5) and speeds differ.
    r->WeightTakeOff = 3029.0f;
    r->Length = 8.5f;
    r->Wingspan = 9.74f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 531.0f;
    putText(r->SpeedSealevelComments, u"Max. (512 km/h @ 100%)");
    r->Speed_At_Altitude = 606;
    putText(r->Speed_AltitudeCaption, u"4,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (584 km/h @ 100%)");
    putText(r->TurnTime, u"20.34");
    putText(r->TurnTimeComments, u"17.7 deg/sec @ 338 km/h without combat flaps. (20.54 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 3.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 19.21 m/s @ 1,400 m");
    putText(r->Clmb_AltitudeCaption, u"3,300 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 10000;
    r->Range = 598;
    // The first line ends with "or", so lines one and two are alternatives for the same gun
    // position. The third line's bracket gives the different round count that goes with the second
    // choice.
    putText(r->Armament, u"1 x 20 mm ShVAK Cannon with 120 rounds or\r\n"
                          "1 x 37 mm NS Cannon with 30 rounds\r\n"
                          "1 x 12.7 mm UBS MG with 200 rounds (220 rounds when NS cannon is fitted)");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- One of the best mass-produced front-line fighters featuring\r\n"
                            "  excellent performance characteristics\r\n"
                            "- Previous Yak-9s had suffered from a delamination of the\r\n"
                            "  wing skin, and this was remedied in the Yak-9M\r\n"
                            "- High maneuverability and very strong armament\r\n"
                            "- Very good aircraft durability\r\n"
                            "- Simple and easy controls");
    putText(r->Disadvantages, u"- Heavy recoil effect of the Cannon. Only shooting with 2-3\r\n"
                               "  rounds was possible without losing target direction due to\r\n"
                               "  this recoil");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(285);

    // Record 286 goes back to the M-105 PF power figures and comment text used in 283.
    r = newRecord(286);
    putText(r->Name, u"Yak-9 T, Yakovlev");
    putText(r->TypeDesignation, u"Fighter/Ground Attack");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1943");
    putText(r->Engine, u"M-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1180;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Nominal at 2,700 m, 1050 mm Hg");
    r->PowerBoost = 1210;
    putText(r->PowerBoostComments, u"Take-off at 2,700 rpm, 1050mm Hg");
    r->WeightEmpty = 2289.0f;
    r->WeightTakeOff = 2843.0f;
    r->Length = 8.66f;
    r->Wingspan = 9.74f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 533.0f;
    putText(r->SpeedSealevelComments, u"Max. (514 km/h @ 100%)");
    r->Speed_At_Altitude = 598;
    putText(r->Speed_AltitudeCaption, u"4,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (576 km/h @ 100%)");
    putText(r->TurnTime, u"19.19");
    putText(r->TurnTimeComments, u"18.76 deg/sec @ 334 km/h without combat flaps. (19.4 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 3.4f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 19.7 m/s @ 1,100 m");
    putText(r->Clmb_AltitudeCaption, u"3,300 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 10000;
    r->Range = 735;
    putText(r->Armament, u"1 x 37 mm NS-37 Cannon with 30 rounds\r\n"
                          "1 x 12.7 mm UBS MG with 220 rounds");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- One of the best mass-produced front-line fighters featuring\r\n"
                            "  excellent performance characteristics\r\n"
                            "- High maneuverability and very strong armament\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Simple and easy controls");
    putText(r->Disadvantages, u"- Big recoil effect of Cannon");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(286);

    // Record 287 uses the VK-107 A figures (1500 / 1650) also set in 276 and 288. Its
    // PowerBoostComments adds a time limit in brackets that is kept only as text.
    r = newRecord(287);
    putText(r->Name, u"Yak-9 U, Yakovlev");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1944");
    putText(r->Engine, u"VK-107 A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Nominal power at sea level, 3,000 rpm, 1100mm Hg");
    r->PowerBoost = 1650;
    putText(r->PowerBoostComments, u"Take-off power at 3,200 rpm, 1100 mm Hg (30 minutes)");
    r->WeightEmpty = 2512.0f;
    r->WeightTakeOff = 3200.0f;
    r->Length = 8.55f;
    r->Wingspan = 9.74f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 575.0f;
    putText(r->SpeedSealevelComments, u"Max. (555 km/h @ 100%)");
    r->Speed_At_Altitude = 693;
    putText(r->Speed_AltitudeCaption, u"5,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (669 km/h @ 100%)");
    putText(r->TurnTime, u"20.36");
    putText(r->TurnTimeComments, u"17.67 deg/sec @ 356 km/h without combat flaps. (20.47 sec @ 320 km/h with)");
    r->Climb_To_Altitude = 3.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 23.51 m/s @ 4,100 m");
    putText(r->Clmb_AltitudeCaption, u"4,100 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 10650;
    r->Range = 675;
    // "170 and 157 rounds" gives one count per gun for the two machine guns, not per-gun totals.
    putText(r->Armament, u"1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                          "2 x 12.7 mm UBS MG with 170 and 157 rounds");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- One of the best serial front-line fighters featuring excellent\r\n"
                            "  performance characteristics\r\n"
                            "- Improved aerodynamics\r\n"
                            "- High maneuverability and strong armament\r\n"
                            "- Ability to climb to the ceiling at non-stop maximum rate of\r\n"
                            "  power\r\n"
                            "- Horizontal flight at maximum speed without engine\r\n"
                            "  overheating in standard atmospheric conditions\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Simple and easy controls");
    putText(r->Disadvantages, u"- The first serial aircraft had essential shortcomings related\r\n"
                               "  for the most part to VK-107A engine operation (overheating\r\n"
                               "  and loss of oil)");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(287);

    // Record 288 copies 287's engine, power, speeds and climb time. It differs in weights (2550 /
    // 3240), Length 8.6, the "5,000 m" caption, turn and climb-rate text, and an all-cannon
    // armament. Advantages and Disadvantages are the same text in both.
    r = newRecord(288);
    putText(r->Name, u"Yak-9 UT, Yakovlev");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1945");
    putText(r->Engine, u"VK-107 A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Nominal power at sea level, 3,000 rpm, 1100mm Hg");
    r->PowerBoost = 1650;
    putText(r->PowerBoostComments, u"Take-off power at 3,200 rpm, 1100 mm Hg (30 minutes)");
    r->WeightEmpty = 2550.0f;
    r->WeightTakeOff = 3240.0f;
    r->Length = 8.6f;
    r->Wingspan = 9.74f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 575.0f;
    putText(r->SpeedSealevelComments, u"Max. (555 km/h @ 100%)");
    r->Speed_At_Altitude = 693;
    putText(r->Speed_AltitudeCaption, u"5,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (669 km/h @ 100%)");
    putText(r->TurnTime, u"20.64");
    putText(r->TurnTimeComments, u"17.43 deg/sec @ 356 km/h without combat flaps. (20.76 sec @ 320 with)");
    r->Climb_To_Altitude = 3.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 23.15 m/s @ 4,100 m");
    putText(r->Clmb_AltitudeCaption, u"4,100 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 10650;
    r->Range = 675;
    putText(r->Armament, u"1 x 37 mm NS-37 Cannon with 30 rounds\r\n"
                          "2 x 20 mm ShVAK Cannon with 120 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- One of the best serial front-line fighters featuring excellent\r\n"
                            "  performance characteristics\r\n"
                            "- Improved aerodynamics\r\n"
                            "- High maneuverability and strong armament\r\n"
                            "- Ability to climb to the ceiling at non-stop maximum rate of\r\n"
                            "  power\r\n"
                            "- Horizontal flight at maximum speed without engine\r\n"
                            "  overheating in standard atmospheric conditions\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Simple and easy controls");
    putText(r->Disadvantages, u"- The first serial aircraft had essential shortcomings related\r\n"
                               "  for the most part to VK-107A engine operation (overheating\r\n"
                               "  and loss of oil)");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(288);

    r = newRecord(289);
    // Record 289 is the only jet in this method. It changes PowerCaption to a thrust unit and
    // leaves PowerBoost unset.
    putText(r->Name, u"Yak-15, Yakovlev");
    putText(r->TypeDesignation, u"Jet fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1946");
    putText(r->Engine, u"1 x Kolesov RD-10A turbojet");
    putText(r->EngineComments, u"A copy of the Junkers Jumo 004B");
    r->EngineCount = 1;
    r->Flyable = 1;
    // Power is thrust here. 8.9 kN ÷ 9.81 m/s² ≈ 907 kgf, stored rounded as 900 under the "Kg
    // Thrust" caption.
    r->Power = 900;
    putText(r->PowerCaption, u"Kg Thrust");
    putText(r->PowerComments, u"Rated at 8.9 kN");
    r->WeightEmpty = 1825.0f;
    r->WeightTakeOff = 2991.0f;
    r->Length = 8.7f;
    r->Wingspan = 9.2f;
    r->WingArea = 14.85f;
    // No SpeedSealevelComments or Speed_At_AltitudeComments are set for this record, so it has no
    // lower "@100%" figures beside 757 and 786.
    r->SpeedSealevel = 757.0f;
    r->Speed_At_Altitude = 786;
    putText(r->Speed_AltitudeCaption, u"7,300 m");
    putText(r->TurnTime, u"23.64");
    // 360 / 23.64 ≈ 15.23 deg/s. With flaps the turn takes longer, 25.26 s.
    putText(r->TurnTimeComments, u"15.23 deg/sec @ 366 km/h without combat flaps. (25.26 sec @ 308 with)");
    r->Climb_To_Altitude = 5.0f;
    // Best climb rate is at 0 m and best climb speed is 448 km/h, well above the 230–320 km/h of
    // the piston records in this method.
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 448 km/h. Best climb rate: 21.07 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,000 m");
    r->MaxDiveSpeed = 900.0f;
    // Ceiling 13350 is the highest set in this method, and Range 510 the lowest except the 450 of
    // record 271.
    r->Ceiling = 13350;
    r->Range = 510;
    putText(r->Armament, u"2 x 20 mm B-20 Cannon with 60 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Pleasant handling characteristics\r\n"
                            "- Good maneuverability\r\n"
                            "- Easy conversion from piston to jet type");
    putText(r->Disadvantages, u"- Problems with metal roller tail wheel\r\n"
                               "- Unreliable under field conditions\r\n"
                               "- Extremely short range");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Last addNameToLists call. Record 289 is the final record filled in this method.
    addNameToLists(289);

    // Runs once, after records 270 to 289 have all been created, filled and passed to
    // addNameToLists. It takes no arguments, so it works on state the form already holds.
    SelectFromCommandLine();
}
