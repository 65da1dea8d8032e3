// Catalogue records 270 to 289; generated from the catalogue listing, edit with care.
#include "app/frmmain.h"

void frmMain::LoadAircraftData270To289()
{
    clsAircraftData *r;

    r = newRecord(270);
    r->Name = QStringLiteral("Tu-2 S, Tupolev");
    r->TypeDesignation = QStringLiteral("Light Bomber/Dive Bomber");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("2 x ASh-82 FN");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1460;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Indicated");
    r->PowerBoost = 1850;
    r->PowerBoostComments = QStringLiteral("Take-off");
    r->WeightEmpty = 7474.0f;
    r->WeightTakeOff = 10620.0f;
    r->Length = 13.8f;
    r->Wingspan = 18.86f;
    r->WingArea = 48.8f;
    r->SpeedSealevel = 462.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (441 km/h @100%)");
    r->Speed_At_Altitude = 506;
    r->Speed_AltitudeCaption = QStringLiteral("5,200 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (477 km/h @100%)");
    r->TurnTime = QStringLiteral("31.89");
    r->TurnTimeComments = QStringLiteral("11.29 deg/sec @ 284 km/h without combat flaps. (33.9 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 11.5f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 11.87 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,900 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 9500;
    r->Range = 2100;
    r->Armament = QStringLiteral("2 x 20 mm ShVAK Cannon with 250 r.p.g\r\n"
                                 "3 x 12.7 mm UBT MG with 350, 450 and 550 r.p.g");
    r->Ordnance = QStringLiteral("6 x FAB-50\r\n"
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
    r->Advantages = QStringLiteral("- Excellent flight performance\r\n"
                                   "- Simple and easy controls\r\n"
                                   "- Good maneuverability\r\n"
                                   "- Excellent crew armor and gunnery protection from fighter\r\n"
                                   "  attacks");
    r->Disadvantages = QStringLiteral("- Cramped gunner positions");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(270);

    r = newRecord(271);
    r->Name = QStringLiteral("U-2 VS (LNB), Polikarpov");
    r->TypeDesignation = QStringLiteral("Light Bomber/Liaison/Reconnaissance");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1942");
    r->Engine = QStringLiteral("M-11 D");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 115;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 773.0f;
    r->WeightTakeOff = 1177.0f;
    r->Length = 8.1f;
    r->Wingspan = 11.4f;
    r->WingArea = 33.1f;
    r->WingAreaComments = QStringLiteral("Includes upper & lower wings");
    r->SpeedSealevel = 152.0f;
    r->SpeedSealevelComments = QStringLiteral("Maximum speed");
    r->Speed_At_Altitude = 148;
    r->Speed_AltitudeCaption = QStringLiteral("1,500 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Maximum speed");
    r->TurnTime = QStringLiteral("15.88");
    r->TurnTimeComments = QStringLiteral("22.66 deg/sec @ 122 km/h");
    r->Climb_To_Altitude = 6.4f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 120 km/h. Best climb rate: 4.46 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("1,500 m");
    r->MaxDiveSpeed = 300.0f;
    r->Ceiling = 1500;
    r->Range = 450;
    r->Armament = QStringLiteral("1 x 7.62 mm ShKAS (or DA) MG with 250 rounds");
    r->Ordnance = QStringLiteral("2 x AO-10\r\n"
                                 "4 x AO-10\r\n"
                                 "2 x FAB-50\r\n"
                                 "4 x FAB-50\r\n"
                                 "2 x FAB-100\r\n"
                                 "2 x FAB-100 & 2 x FAB-50");
    r->Advantages = QStringLiteral("- The best night bomber in its class during the Second\r\n"
                                   "  World war\r\n"
                                   "- Excellent flight performance\r\n"
                                   "- Easy and simple controls\r\n"
                                   "- Reliable\r\n"
                                   "- Durable\r\n"
                                   "- Simple maintenance and multifunctionality");
    r->Disadvantages = QStringLiteral("- Slow\r\n"
                                      "- Exposed, unarmoured crew positions\r\n"
                                      "- Obsolescent design by the start of WW2");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(271);

    r = newRecord(272);
    r->Name = QStringLiteral("Yak-1, Yakovlev");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("M-105 P");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1020;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Nominal power at sea level, 2600 rpm, 910mm Hg");
    r->PowerBoost = 1100;
    r->PowerBoostComments = QStringLiteral("Take-off, 950mm Hg");
    r->WeightEmpty = 2455.0f;
    r->WeightTakeOff = 2954.0f;
    r->Length = 8.48f;
    r->Wingspan = 10.0f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 473.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (456 km/h @ 100%)");
    r->Speed_At_Altitude = 566;
    r->Speed_AltitudeCaption = QStringLiteral("4,900 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (546 km/h @ 100%)");
    r->TurnTime = QStringLiteral("21.36");
    r->TurnTimeComments = QStringLiteral("16.85 deg/sec @ 316 km/h without combat flaps. (21.53 sec @ 290 km/h with)");
    r->Climb_To_Altitude = 4.9f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 230 km/h. Best climb rate: 16.76 m/s @ 2,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,200 m");
    r->MaxDiveSpeed = 640.0f;
    r->Ceiling = 10000;
    r->Range = 650;
    r->Armament = QStringLiteral("2 x 7.62 mm ShKAS MG with 750 r.p.g\r\n"
                                 "1 x 20 mm ShVAK Cannon with 120 rounds");
    r->Ordnance = QStringLiteral("6 x RS-82\r\n"
                                 "2 x FAB-100");
    r->Advantages = QStringLiteral("- Excellent flight performance for 1940\r\n"
                                   "- High maneuverability and good armament\r\n"
                                   "- Easy to control and master, even for pilots who were not\r\n"
                                   "  highly qualified, which was essential in wartime conditions");
    r->Disadvantages = QStringLiteral("- Defects and imperfections that cropped up in the course of\r\n"
                                      "  large-scale production (at the beginning of production these\r\n"
                                      "  defects had to be eliminated with the participation, and\r\n"
                                      "  under management, of Yakovlev's design bureau before\r\n"
                                      "  August of 1941)");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(272);

    r = newRecord(273);
    r->Name = QStringLiteral("Yak-1 B, Yakovlev");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1942");
    r->Engine = QStringLiteral("M-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1180;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Nominal at 2,700 rpm, 1050 mm Hg");
    r->PowerBoost = 1210;
    r->PowerBoostComments = QStringLiteral("At 700 m");
    r->WeightEmpty = 2316.0f;
    r->WeightTakeOff = 2848.0f;
    r->Length = 8.48f;
    r->Wingspan = 10.0f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 530.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (511 km/h @ 100%)");
    r->Speed_At_Altitude = 597;
    r->Speed_AltitudeCaption = QStringLiteral("4,100 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (575 km/h @ 100%)");
    r->TurnTime = QStringLiteral("19.56");
    r->TurnTimeComments = QStringLiteral("18.4 deg/sec @ 330 km/h without combat flaps. (19.7 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 3.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 19.53 m/s @ 1,300 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,500 m");
    r->MaxDiveSpeed = 670.0f;
    r->Ceiling = 10050;
    r->Range = 700;
    r->Armament = QStringLiteral("1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                                 "1 x 12.7 mm UBS MG with 201 rounds");
    r->Ordnance = QStringLiteral("6 x RS-82\r\n"
                                 "2 x FAB-100");
    r->Advantages = QStringLiteral("- Excellent serial front-line fighter\r\n"
                                   "- Excellent flight performance\r\n"
                                   "- Good vision from the pilot's cockpit\r\n"
                                   "- Made night flights possible without special equipment\r\n"
                                   "- High maneuverability and strong armament\r\n"
                                   "- Easy to control and master, even for pilots who were not\r\n"
                                   "  highly qualified, which was essential in wartime conditions");
    r->Disadvantages = QStringLiteral("- Defects and imperfections that cropped up in the course of\r\n"
                                      "  large-scale production (at the beginning of production these\r\n"
                                      "  defects had to be eliminated with the participation, and\r\n"
                                      "  under management, of Yakovlev's design bureau)");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(273);

    r = newRecord(274);
    r->Name = QStringLiteral("Yak-3, Yakovlev");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("VK-105 PF2");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1240;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("At 2,000 m, 2700 rpm, 1100 mm Hg");
    r->PowerBoost = 1290;
    r->PowerBoostComments = QStringLiteral("At sea level, 2700 rpm, 1100 mm Hg");
    r->WeightEmpty = 2123.0f;
    r->WeightTakeOff = 2688.0f;
    r->Length = 8.5f;
    r->Wingspan = 9.2f;
    r->WingArea = 14.85f;
    r->SpeedSealevel = 565.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (545 km/h @ 100%)");
    r->Speed_At_Altitude = 649;
    r->Speed_AltitudeCaption = QStringLiteral("4,100 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (625 km/h @ 100%)");
    r->TurnTime = QStringLiteral("19.63");
    r->TurnTimeComments = QStringLiteral("18.33 deg/sec @ 320 km/h without combat flaps. (19.68 sec @ 298 km/h with)");
    r->Climb_To_Altitude = 2.9f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h. Best climb rate: 22.14 m/s @ 1,500 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,300 m");
    r->MaxDiveSpeed = 780.0f;
    r->Ceiling = 10400;
    r->Range = 648;
    r->Armament = QStringLiteral("1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                                 "2 x 12.7 mm UBS MG with 150 r.p.g");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- One of the best mass-produced front-line fighters of the end\r\n"
                                   "  of the Second World war, featuring excellent flight\r\n"
                                   "  performance\r\n"
                                   "- Improved aerodynamics\r\n"
                                   "- Excellent maneuverability and good armament\r\n"
                                   "- Absolute superiority in terms of combat features over the\r\n"
                                   "  latest German, English and American piston-engined planes\r\n"
                                   "  at altitudes of up to 5,000 - 6,000 m\r\n"
                                   "- Higher aircraft durability\r\n"
                                   "- Simple and easily teachable controls");
    r->Disadvantages = QStringLiteral("- The first mass-produced aircraft displayed essential factory\r\n"
                                      "  defects related to losses of upper sheeting from the wing\r\n"
                                      "  frame when diving at maximum speed\r\n"
                                      "- On account of its limited fuel supply, it was impossible to\r\n"
                                      "  use the aircraft for bomber escort");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(274);

    r = newRecord(275);
    r->Name = QStringLiteral("Yak-3 P, Yakovlev");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1945");
    r->Engine = QStringLiteral("VK-105 PF2");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1240;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("At 2,000 m, 2700 rpm, 1100 mm Hg");
    r->PowerBoost = 1290;
    r->PowerBoostComments = QStringLiteral("At sea level, 2700 rpm, 1100 mm Hg");
    r->WeightEmpty = 2123.0f;
    r->WeightTakeOff = 2692.0f;
    r->Length = 8.5f;
    r->Wingspan = 9.2f;
    r->WingArea = 14.85f;
    r->SpeedSealevel = 565.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (545 km/h @ 100%)");
    r->Speed_At_Altitude = 649;
    r->Speed_AltitudeCaption = QStringLiteral("4,100 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (625 km/h @ 100%)");
    r->TurnTime = QStringLiteral("19.63");
    r->TurnTimeComments = QStringLiteral("18.33 deg/sec @ 320 km/h without combat flaps. (19.68 sec @ 298 km/h with)");
    r->Climb_To_Altitude = 2.9f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h. Best climb rate: 22.14 m/s @ 1,500 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,300 m");
    r->MaxDiveSpeed = 780.0f;
    r->Ceiling = 10400;
    r->Range = 648;
    r->Armament = QStringLiteral("3 x 20 mm B-20 Cannon\r\n"
                                 "(two with 130 r.p.g and one with 120 rounds)");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- Excellent flight performance\r\n"
                                   "- Very maneuverabe\r\n"
                                   "- Very strong armament\r\n"
                                   "- Absolute superiority in terms of combat features over the\r\n"
                                   "  latest German, English and American piston-engined planes\r\n"
                                   "  at altitudes of up to 5,000 - 6,000 m\r\n"
                                   "- Higher aircraft durability\r\n"
                                   "- Simple and easily teachable controls");
    r->Disadvantages = QStringLiteral("- Arrived too late to be much use in WW2, having reached\r\n"
                                      "  operational units in April 1945\r\n"
                                      "- The first mass-produced aircraft displayed essential factory\r\n"
                                      "  defects related to losses of upper sheeting from the wing\r\n"
                                      "  frame when diving at maximum speed\r\n"
                                      "- On account of its limited fuel supply, it was impossible to\r\n"
                                      "  use the aircraft for bomber escort");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(275);

    r = newRecord(276);
    r->Name = QStringLiteral("Yak-3 VK-107A, Yakovlev");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1945");
    r->Engine = QStringLiteral("VK-107A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1500;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("At sea level");
    r->PowerBoost = 1650;
    r->WeightTakeOff = 2974.0f;
    r->Length = 8.5f;
    r->Wingspan = 9.2f;
    r->WingArea = 14.85f;
    r->SpeedSealevel = 603.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (581 km/h @ 100%)");
    r->Speed_At_Altitude = 726;
    r->Speed_AltitudeCaption = QStringLiteral("5,100 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (702 km/h @ 100%)");
    r->TurnTime = QStringLiteral("20.35");
    r->TurnTimeComments = QStringLiteral("17.68 deg/sec @ 348 km/h with combat flaps. (20.46 sec @ 320 km/h without)");
    r->Climb_To_Altitude = 3.1f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 284 km/h. Best climb rate: 25.7 m/s @ 4,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,100 m");
    r->MaxDiveSpeed = 900.0f;
    r->Armament = QStringLiteral("1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                                 "1 x 12.7 mm UBS MG with 200 rounds");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- Excellent maneuverability");
    r->Disadvantages = QStringLiteral("- Light-weight construction prone to buckling under high Gs\r\n"
                                      "- Relatively weak armament");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(276);

    r = newRecord(277);
    r->Name = QStringLiteral("Yak-3 R, Yakovlev");
    r->TypeDesignation = QStringLiteral("Mixed-propulsion fighter");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("1 x VK-105PD (see comments)");
    r->EngineComments = QStringLiteral("& 1 x Glushko RD-1 rocket with 300 kg thrust at sea level");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1240;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 2382.0f;
    r->WeightTakeOff = 2726.0f;
    r->Length = 8.8f;
    r->Wingspan = 9.2f;
    r->WingArea = 14.85f;
    r->SpeedSealevel = 685.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (643 km/h @ 100%)");
    r->Speed_At_Altitude = 799;
    r->Speed_AltitudeCaption = QStringLiteral("7,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (787 km/h @ 100%)");
    r->TurnTime = QStringLiteral("17.75");
    r->TurnTimeComments = QStringLiteral("20.28 deg/sec @ 366 km/h without combat flaps. (17.92 sec @ 334 km/h with)");
    r->Climb_To_Altitude = 2.1f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 320 km/h. Best climb rate: 30.84 m/s @ 1,500 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,400 m");
    r->MaxDiveSpeed = 780.0f;
    r->Ceiling = 11800;
    r->Armament = QStringLiteral("1 x 23 mm NS-23 Cannon with 60 rounds");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- Excellent maneuverability\r\n"
                                   "- Excellent top speed");
    r->Disadvantages = QStringLiteral("- Short endurance of rocket engine\r\n"
                                      "- Loss of top speed under piston power only, due to dead-\r\n"
                                      "  weight of rocket engine\r\n"
                                      "- Slightly inferior maneuverability to standard Yak-3 due to\r\n"
                                      "  increased weight");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(277);

    r = newRecord(278);
    r->Name = QStringLiteral("Yak-7 A, Yakovlev");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("M-105 P");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1020;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Nominal power at sea level, 2600 rpm, 910mm Hg");
    r->PowerBoost = 1100;
    r->PowerBoostComments = QStringLiteral("Nominal power at sea level, 2600 rpm, 910mm Hg. 1,050 hp at 4,000m");
    r->WeightEmpty = 2450.0f;
    r->WeightTakeOff = 2930.0f;
    r->Length = 8.48f;
    r->Wingspan = 10.0f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 473.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (456 km/h @ 100%)");
    r->Speed_At_Altitude = 567;
    r->Speed_AltitudeCaption = QStringLiteral("4,800 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (546 km/h @ 100%)");
    r->TurnTime = QStringLiteral("21.2");
    r->TurnTimeComments = QStringLiteral("16.98 deg/sec @ 320 km/h without combat flaps. (21.3 sec @ 294 km/h with)");
    r->Climb_To_Altitude = 4.8f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 230 km/h. Best climb rate: 16.99 m/s @ 2,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,200 m");
    r->MaxDiveSpeed = 640.0f;
    r->Ceiling = 9250;
    r->Range = 700;
    r->Armament = QStringLiteral("1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                                 "2 x 7.62 mm ShKAS MG with 750 r.p.g");
    r->Ordnance = QStringLiteral("6 x RS-82");
    r->Advantages = QStringLiteral("- High maneuverability and good armament\r\n"
                                   "- Increased aircraft durability\r\n"
                                   "- Simple and easily understood controls");
    r->Disadvantages = QStringLiteral("- Proved unsatisfactory owing to poor speed, firepower and\r\n"
                                      "  engine durability\r\n"
                                      "- Defects and shortcomings that originated in the course of\r\n"
                                      "  mass production led in most cases to a heavier\r\n"
                                      "  construction");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(278);

    r = newRecord(279);
    r->Name = QStringLiteral("Yak-7 B, Yakovlev");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("M-105 P");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1020;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Nominal power at sea level, 2600 rpm, 910mm Hg");
    r->PowerBoost = 1100;
    r->PowerBoostComments = QStringLiteral("Take-off at sea level, 2,600 rpm,950mm Hg. 1,050 hp at 4,000m");
    r->WeightEmpty = 2490.0f;
    r->WeightTakeOff = 2990.0f;
    r->Length = 8.48f;
    r->Wingspan = 10.0f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 473.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (456 km/h @ 100%)");
    r->Speed_At_Altitude = 566;
    r->Speed_AltitudeCaption = QStringLiteral("4,800 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (545 km/h @ 100%)");
    r->TurnTime = QStringLiteral("21.67");
    r->TurnTimeComments = QStringLiteral("16.61 deg/sec @ 320 km/h without combat flaps. (21.84 sec @ 290 km/h with)");
    r->Climb_To_Altitude = 5.0f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 230 km/h. Best climb rate: 16.5 m/s @ 2,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,200 m");
    r->MaxDiveSpeed = 640.0f;
    r->Ceiling = 9250;
    r->Range = 700;
    r->Armament = QStringLiteral("1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                                 "2 x 12.7 mm UBS MG with 260 and 140 rounds");
    r->Ordnance = QStringLiteral("6 x RS-82");
    r->Advantages = QStringLiteral("- Slightly better performance than Yak 7A (Not apparent in-\r\n"
                                   "  game)\r\n"
                                   "- High maneuverability and strong armament\r\n"
                                   "- Increased aircraft durability\r\n"
                                   "- Simple and easily understood controls");
    r->Disadvantages = QStringLiteral("- Defects and shortcomings that originated in the course of\r\n"
                                      "  mass production led in most cases to a heavier\r\n"
                                      "  construction");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(279);

    r = newRecord(280);
    r->Name = QStringLiteral("Yak-7 B M-105 PF, Yakovlev");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1942");
    r->Engine = QStringLiteral("M-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1180;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Nominal at 2,700 m");
    r->PowerBoost = 1210;
    r->PowerBoostComments = QStringLiteral("Take-off at 2,600 rpm");
    r->WeightEmpty = 2490.0f;
    r->WeightTakeOff = 2933.0f;
    r->Length = 8.48f;
    r->Wingspan = 10.0f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 513.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (495 km/h @ 100%)");
    r->Speed_At_Altitude = 578;
    r->Speed_AltitudeCaption = QStringLiteral("4,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (556 km/h @ 100%)");
    r->TurnTime = QStringLiteral("20.07");
    r->TurnTimeComments = QStringLiteral("17.94 deg/sec @ 334 km/h without combat flaps. (20.22 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 3.7f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 18.71 m/s @ 1,300 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,400 m");
    r->MaxDiveSpeed = 640.0f;
    r->Ceiling = 9250;
    r->Range = 700;
    r->Armament = QStringLiteral("1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                                 "2 x 12.7 mm UBS MG with 260 and 140 rounds");
    r->Ordnance = QStringLiteral("6 x RS-82");
    r->Advantages = QStringLiteral("- Better performance than earlier Yak 7B\r\n"
                                   "- High maneuverability and strong armament\r\n"
                                   "- Increased aircraft durability\r\n"
                                   "- Simple and easily understood controls");
    r->Disadvantages = QStringLiteral("- Centre of gravity too far forward.\r\n"
                                      "- Defects and shortcomings that originated in the course of\r\n"
                                      "  mass production led in most cases to a heavier\r\n"
                                      "  construction");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(280);

    r = newRecord(281);
    r->Name = QStringLiteral("Yak-9, Yakovlev");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1942");
    r->Engine = QStringLiteral("M-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1180;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Nominal at 2,700 m");
    r->PowerBoost = 1210;
    r->PowerBoostComments = QStringLiteral("Take-off at 2,600 rpm");
    r->WeightEmpty = 2277.0f;
    r->WeightTakeOff = 2871.0f;
    r->Length = 8.5f;
    r->Wingspan = 9.74f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 522.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (503 km/h @ 100%)");
    r->Speed_At_Altitude = 606;
    r->Speed_AltitudeCaption = QStringLiteral("4,200 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (584 km/h @ 100%)");
    r->TurnTime = QStringLiteral("18.69");
    r->TurnTimeComments = QStringLiteral("19.26 deg/sec @ 338 km/h without combat flaps. (19 sec @ 312 km/h with)");
    r->Climb_To_Altitude = 3.5f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 19.64 m/s @ 3,500 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,500 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 11100;
    r->Range = 875;
    r->Armament = QStringLiteral("1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                                 "1 x 12.7 mm UBS MG with 200 rounds");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- One of the best mass-produced front-line fighters featuring\r\n"
                                   "  excellent performance characteristics\r\n"
                                   "- High maneuverability and strong armament\r\n"
                                   "- Increased aircraft durability\r\n"
                                   "- Simple and easy controls");
    r->Disadvantages = QStringLiteral("- Prone to elevator lock-up in a high-speed dive\r\n"
                                      "- Nose-heavy ground handling\r\n"
                                      "- Defects and shortcomings that originated in the course of\r\n"
                                      "  mass production for the first time led in most cases to\r\n"
                                      "  a heavier construction");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(281);

    r = newRecord(282);
    r->Name = QStringLiteral("Yak-9 B, Yakovlev");
    r->TypeDesignation = QStringLiteral("Fighter-bomber");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("VK-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1240;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Nominal at 2000m, 2700rpm, 1100 mm Hg)");
    r->PowerBoost = 1290;
    r->PowerBoostComments = QStringLiteral("Take-off at 2,700 rpm, 1100mm Hg");
    r->WeightEmpty = 2382.0f;
    r->WeightTakeOff = 3356.0f;
    r->Length = 8.5f;
    r->Wingspan = 9.74f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 520.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (501 km/h @ 100%)");
    r->Speed_At_Altitude = 579;
    r->Speed_AltitudeCaption = QStringLiteral("3,700 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (557 km/h @ 100%)");
    r->TurnTime = QStringLiteral("20.83");
    r->TurnTimeComments = QStringLiteral("17.28 deg/sec @ 334 km/h without combat flaps. (21.05 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 3.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h.");
    r->Clmb_AltitudeCaption = QStringLiteral("3,200 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 9100;
    r->Range = 735;
    r->Armament = QStringLiteral("1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                                 "1 x 12.7 mm UBS MG with 200 rounds");
    r->Ordnance = QStringLiteral("2 x FAB-100\r\n"
                                 "3 x FAB-100\r\n"
                                 "4 x FAB-100\r\n"
                                 "64 x PTAB-2.5\r\n"
                                 "128 x PTAB-2.5");
    r->Advantages = QStringLiteral("- Good performance characteristics when not carrying bombs\r\n"
                                   "- High maneuverability and good armament\r\n"
                                   "- Increased aircraft durability\r\n"
                                   "- Simple and easy controls");
    r->Disadvantages = QStringLiteral("- Bomb bay awkward to load\r\n"
                                      "- Difficult and dangerous to take-off when fully loaded\r\n"
                                      "- Lack of a bomb-sight rendered it ineffective in its intended\r\n"
                                      "  precision-bombing role\r\n"
                                      "- Defects and shortcomings that originated in the course of\r\n"
                                      "  mass production for the first time led in most cases to a\r\n"
                                      "  heavier construction");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(282);

    r = newRecord(283);
    r->Name = QStringLiteral("Yak-9 D, Yakovlev");
    r->TypeDesignation = QStringLiteral("Long-range fighter");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("M-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1180;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Nominal at 2,700 m, 1050 mm Hg");
    r->PowerBoost = 1210;
    r->PowerBoostComments = QStringLiteral("Take-off at 2,700 rpm, 1050mm Hg");
    r->WeightEmpty = 2350.0f;
    r->WeightTakeOff = 3029.0f;
    r->Length = 8.5f;
    r->Wingspan = 9.74f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 536.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (516 km/h @ 100%)");
    r->Speed_At_Altitude = 597;
    r->Speed_AltitudeCaption = QStringLiteral("3,800 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (575 km/h @ 100%)");
    r->TurnTime = QStringLiteral("21.2");
    r->TurnTimeComments = QStringLiteral("16.98 deg/sec @ 330 km/h without combat flaps. (21.35 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 3.5f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h. Best climb rate: 18.11 m/s @ 1,300 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,200 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 9100;
    r->Range = 1360;
    r->Armament = QStringLiteral("1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                                 "1 x 12.7 mm UBS MG with 200 rounds");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- One of the best mass-produced front-line fighters featuring\r\n"
                                   "  excellent performance characteristics\r\n"
                                   "- High maneuverability and strong armament\r\n"
                                   "- Increased aircraft durability\r\n"
                                   "- Simple and easy controls");
    r->Disadvantages = QStringLiteral("- Too heavy in vertical maneuvers while fully loaded with fuel");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(283);

    r = newRecord(284);
    r->Name = QStringLiteral("Yak-9 K, Yakovlev");
    r->TypeDesignation = QStringLiteral("Fighter / Ground Attack");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("VK-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1240;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Nominal power at 2,000 m, 2,700 rpm, 1100 mm Hg");
    r->PowerBoost = 1290;
    r->PowerBoostComments = QStringLiteral("Take-off at 2,700 rpm, 1100 mm Hg");
    r->WeightEmpty = 2428.0f;
    r->WeightTakeOff = 2848.0f;
    r->Length = 8.87f;
    r->Wingspan = 9.74f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 516.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (497 km/h @ 100%)");
    r->Speed_At_Altitude = 577;
    r->Speed_AltitudeCaption = QStringLiteral("3,900 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (556 km/h @ 100%)");
    r->TurnTime = QStringLiteral("20.1");
    r->TurnTimeComments = QStringLiteral("17.91 deg/sec @ 320 km/h without combat flaps. (20.12 sec @ 298 km/h with)");
    r->Climb_To_Altitude = 3.5f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 19.14 m/s @ 1,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,300 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 10000;
    r->Range = 598;
    r->Armament = QStringLiteral("1 x 45 mm NS Cannon with 29 rounds\r\n"
                                 "1 x 12.7 mm UBS MG with 200 rounds");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- One of the best mass-produced front-line fighters featuring\r\n"
                                   "  excellent performance characteristics\r\n"
                                   "- High maneuverability and very strong armament\r\n"
                                   "- Very good aircraft durability\r\n"
                                   "- Simple and easy controls");
    r->Disadvantages = QStringLiteral("- Heavy recoil effect of the Cannon. Only shooting with 2-3\r\n"
                                      "  rounds was possible without losing target direction due to\r\n"
                                      "  this recoil");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(284);

    r = newRecord(285);
    r->Name = QStringLiteral("Yak-9 M, Yakovlev");
    r->TypeDesignation = QStringLiteral("Fighter / Ground Attack");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("VK-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1240;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Nominal power at 2,000 m, 2,700 rpm, 1100 mm Hg");
    r->PowerBoost = 1290;
    r->PowerBoostComments = QStringLiteral("Take-off at 2,700 rpm, 1100 mm Hg");
    r->WeightEmpty = 2428.0f;
    r->WeightTakeOff = 3029.0f;
    r->Length = 8.5f;
    r->Wingspan = 9.74f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 531.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (512 km/h @ 100%)");
    r->Speed_At_Altitude = 606;
    r->Speed_AltitudeCaption = QStringLiteral("4,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (584 km/h @ 100%)");
    r->TurnTime = QStringLiteral("20.34");
    r->TurnTimeComments = QStringLiteral("17.7 deg/sec @ 338 km/h without combat flaps. (20.54 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 3.3f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h. Best climb rate: 19.21 m/s @ 1,400 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,300 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 10000;
    r->Range = 598;
    r->Armament = QStringLiteral("1 x 20 mm ShVAK Cannon with 120 rounds or\r\n"
                                 "1 x 37 mm NS Cannon with 30 rounds\r\n"
                                 "1 x 12.7 mm UBS MG with 200 rounds (220 rounds when NS cannon is fitted)");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- One of the best mass-produced front-line fighters featuring\r\n"
                                   "  excellent performance characteristics\r\n"
                                   "- Previous Yak-9s had suffered from a delamination of the\r\n"
                                   "  wing skin, and this was remedied in the Yak-9M\r\n"
                                   "- High maneuverability and very strong armament\r\n"
                                   "- Very good aircraft durability\r\n"
                                   "- Simple and easy controls");
    r->Disadvantages = QStringLiteral("- Heavy recoil effect of the Cannon. Only shooting with 2-3\r\n"
                                      "  rounds was possible without losing target direction due to\r\n"
                                      "  this recoil");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(285);

    r = newRecord(286);
    r->Name = QStringLiteral("Yak-9 T, Yakovlev");
    r->TypeDesignation = QStringLiteral("Fighter/Ground Attack");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("M-105 PF");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1180;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Nominal at 2,700 m, 1050 mm Hg");
    r->PowerBoost = 1210;
    r->PowerBoostComments = QStringLiteral("Take-off at 2,700 rpm, 1050mm Hg");
    r->WeightEmpty = 2289.0f;
    r->WeightTakeOff = 2843.0f;
    r->Length = 8.66f;
    r->Wingspan = 9.74f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 533.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (514 km/h @ 100%)");
    r->Speed_At_Altitude = 598;
    r->Speed_AltitudeCaption = QStringLiteral("4,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (576 km/h @ 100%)");
    r->TurnTime = QStringLiteral("19.19");
    r->TurnTimeComments = QStringLiteral("18.76 deg/sec @ 334 km/h without combat flaps. (19.4 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 3.4f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 19.7 m/s @ 1,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,300 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 10000;
    r->Range = 735;
    r->Armament = QStringLiteral("1 x 37 mm NS-37 Cannon with 30 rounds\r\n"
                                 "1 x 12.7 mm UBS MG with 220 rounds");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- One of the best mass-produced front-line fighters featuring\r\n"
                                   "  excellent performance characteristics\r\n"
                                   "- High maneuverability and very strong armament\r\n"
                                   "- Increased aircraft durability\r\n"
                                   "- Simple and easy controls");
    r->Disadvantages = QStringLiteral("- Big recoil effect of Cannon");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(286);

    r = newRecord(287);
    r->Name = QStringLiteral("Yak-9 U, Yakovlev");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("VK-107 A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1500;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Nominal power at sea level, 3,000 rpm, 1100mm Hg");
    r->PowerBoost = 1650;
    r->PowerBoostComments = QStringLiteral("Take-off power at 3,200 rpm, 1100 mm Hg (30 minutes)");
    r->WeightEmpty = 2512.0f;
    r->WeightTakeOff = 3200.0f;
    r->Length = 8.55f;
    r->Wingspan = 9.74f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 575.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (555 km/h @ 100%)");
    r->Speed_At_Altitude = 693;
    r->Speed_AltitudeCaption = QStringLiteral("5,100 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (669 km/h @ 100%)");
    r->TurnTime = QStringLiteral("20.36");
    r->TurnTimeComments = QStringLiteral("17.67 deg/sec @ 356 km/h without combat flaps. (20.47 sec @ 320 km/h with)");
    r->Climb_To_Altitude = 3.5f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h. Best climb rate: 23.51 m/s @ 4,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,100 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 10650;
    r->Range = 675;
    r->Armament = QStringLiteral("1 x 20 mm ShVAK Cannon with 120 rounds\r\n"
                                 "2 x 12.7 mm UBS MG with 170 and 157 rounds");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- One of the best serial front-line fighters featuring excellent\r\n"
                                   "  performance characteristics\r\n"
                                   "- Improved aerodynamics\r\n"
                                   "- High maneuverability and strong armament\r\n"
                                   "- Ability to climb to the ceiling at non-stop maximum rate of\r\n"
                                   "  power\r\n"
                                   "- Horizontal flight at maximum speed without engine\r\n"
                                   "  overheating in standard atmospheric conditions\r\n"
                                   "- Increased aircraft durability\r\n"
                                   "- Simple and easy controls");
    r->Disadvantages = QStringLiteral("- The first serial aircraft had essential shortcomings related\r\n"
                                      "  for the most part to VK-107A engine operation (overheating\r\n"
                                      "  and loss of oil)");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(287);

    r = newRecord(288);
    r->Name = QStringLiteral("Yak-9 UT, Yakovlev");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1945");
    r->Engine = QStringLiteral("VK-107 A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1500;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Nominal power at sea level, 3,000 rpm, 1100mm Hg");
    r->PowerBoost = 1650;
    r->PowerBoostComments = QStringLiteral("Take-off power at 3,200 rpm, 1100 mm Hg (30 minutes)");
    r->WeightEmpty = 2550.0f;
    r->WeightTakeOff = 3240.0f;
    r->Length = 8.6f;
    r->Wingspan = 9.74f;
    r->WingArea = 17.15f;
    r->SpeedSealevel = 575.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (555 km/h @ 100%)");
    r->Speed_At_Altitude = 693;
    r->Speed_AltitudeCaption = QStringLiteral("5,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (669 km/h @ 100%)");
    r->TurnTime = QStringLiteral("20.64");
    r->TurnTimeComments = QStringLiteral("17.43 deg/sec @ 356 km/h without combat flaps. (20.76 sec @ 320 with)");
    r->Climb_To_Altitude = 3.5f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h. Best climb rate: 23.15 m/s @ 4,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,100 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 10650;
    r->Range = 675;
    r->Armament = QStringLiteral("1 x 37 mm NS-37 Cannon with 30 rounds\r\n"
                                 "2 x 20 mm ShVAK Cannon with 120 r.p.g");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- One of the best serial front-line fighters featuring excellent\r\n"
                                   "  performance characteristics\r\n"
                                   "- Improved aerodynamics\r\n"
                                   "- High maneuverability and strong armament\r\n"
                                   "- Ability to climb to the ceiling at non-stop maximum rate of\r\n"
                                   "  power\r\n"
                                   "- Horizontal flight at maximum speed without engine\r\n"
                                   "  overheating in standard atmospheric conditions\r\n"
                                   "- Increased aircraft durability\r\n"
                                   "- Simple and easy controls");
    r->Disadvantages = QStringLiteral("- The first serial aircraft had essential shortcomings related\r\n"
                                      "  for the most part to VK-107A engine operation (overheating\r\n"
                                      "  and loss of oil)");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(288);

    r = newRecord(289);
    r->Name = QStringLiteral("Yak-15, Yakovlev");
    r->TypeDesignation = QStringLiteral("Jet fighter");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1946");
    r->Engine = QStringLiteral("1 x Kolesov RD-10A turbojet");
    r->EngineComments = QStringLiteral("A copy of the Junkers Jumo 004B");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 900;
    r->PowerCaption = QStringLiteral("Kg Thrust");
    r->PowerComments = QStringLiteral("Rated at 8.9 kN");
    r->WeightEmpty = 1825.0f;
    r->WeightTakeOff = 2991.0f;
    r->Length = 8.7f;
    r->Wingspan = 9.2f;
    r->WingArea = 14.85f;
    r->SpeedSealevel = 757.0f;
    r->Speed_At_Altitude = 786;
    r->Speed_AltitudeCaption = QStringLiteral("7,300 m");
    r->TurnTime = QStringLiteral("23.64");
    r->TurnTimeComments = QStringLiteral("15.23 deg/sec @ 366 km/h without combat flaps. (25.26 sec @ 308 with)");
    r->Climb_To_Altitude = 5.0f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 448 km/h. Best climb rate: 21.07 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,000 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 13350;
    r->Range = 510;
    r->Armament = QStringLiteral("2 x 20 mm B-20 Cannon with 60 r.p.g");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- Pleasant handling characteristics\r\n"
                                   "- Good maneuverability\r\n"
                                   "- Easy conversion from piston to jet type");
    r->Disadvantages = QStringLiteral("- Problems with metal roller tail wheel\r\n"
                                      "- Unreliable under field conditions\r\n"
                                      "- Extremely short range");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(289);

    SelectFromCommandLine();
}
