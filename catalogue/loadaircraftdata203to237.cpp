// Catalogue records 203 to 237; generated from the catalogue listing, edit with care.
#include "app/frmmain.h"

void frmMain::LoadAircraftData203To237()
{
    clsAircraftData *r;

    r = newRecord(203);
    r->Name = QStringLiteral("N1K2-JA Shiden Kai \"George\", Kawanishi");
    r->TypeDesignation = QStringLiteral("Fighter Bomber");
    r->Country = QStringLiteral("Japan");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("Nakajima NK9H Homare 21 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1990;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Take-off. (1,825 HP at 1,700 m)");
    r->WeightEmpty = 2657.0f;
    r->WeightTakeOff = 4196.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum: 4,860 kg");
    r->Length = 9.35f;
    r->Wingspan = 12.0f;
    r->WingArea = 23.5f;
    r->SpeedSealevel = 551.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (508 km/h @ 100%)");
    r->Speed_At_Altitude = 595;
    r->Speed_AltitudeCaption = QStringLiteral("5,200 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (577 km/h @ 100% @ 6,400 m)");
    r->TurnTime = QStringLiteral("20.25");
    r->TurnTimeComments = QStringLiteral("17.78 deg/sec @ 284 km/h with combat flaps. (20.68 sec @ 320 km/h without)");
    r->Climb_To_Altitude = 6.8f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 23.28 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,800 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 10760;
    r->Range = 1716;
    r->RangeComments = QStringLiteral("Typical. (Ferry range: 2,395 km)");
    r->Armament = QStringLiteral("4 x 20 mm Type 99 Model 2 Cannon (in the wings) with 100 r.p.g");
    r->Ordnance = QStringLiteral("1 x 400 l. drop tank\r\n"
                                 "2 x 60 kg bombs\r\n"
                                 "4 x 60 kg bombs\r\n"
                                 "2 x 100 kg bombs\r\n"
                                 "4 x 100 kg bombs\r\n"
                                 "2 x 250 kg bombs");
    r->Advantages = QStringLiteral("- Improved aerodynamics\r\n"
                                   "- Lowered wing allowed for simpler landing gear design\r\n"
                                   "- Superb performance at low-medium altitude.\r\n"
                                   "- Strong armament\r\n"
                                   "- Automatic combat flaps\r\n"
                                   "- Robustness comparable to allied fighters");
    r->Disadvantages = QStringLiteral("- Unreliable engine\r\n"
                                      "- Poor high-altitude performance");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(203);

    r = newRecord(204);
    r->Name = QStringLiteral("Ohka MXY-7-11 \"Cherry Blossom\", Yokosuka");
    r->TypeDesignation = QStringLiteral("Piloted surface attack missile");
    r->Country = QStringLiteral("Japan");
    r->Year = QStringLiteral("1945");
    r->Engine = QStringLiteral("Type 4 Model 20 Rocket Motor");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 800;
    r->PowerCaption = QStringLiteral("Kg Thrust");
    r->WeightEmpty = 440.0f;
    r->WeightTakeOff = 2140.0f;
    r->WeightTakeOffComments = QStringLiteral("With warhead loaded");
    r->Length = 6.07f;
    r->Wingspan = 5.0f;
    r->WingArea = 6.0f;
    r->SpeedSealevel = 901.0f;
    r->SpeedSealevelComments = QStringLiteral("Final dive speed: 1,000 km/h");
    r->Speed_At_Altitude = 973;
    r->Speed_AltitudeCaption = QStringLiteral("5,000 m");
    r->TurnTime = QStringLiteral("28.49");
    r->Climb_To_Altitude = 1.8f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 618 km/h. Best climb rate: 52 m/s @ 5,000 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,000 m");
    r->MaxDiveSpeed = 2000.0f;
    r->Ceiling = 8200;
    r->Range = 88;
    r->RangeComments = QStringLiteral("Depends on release altitude");
    r->Armament = QStringLiteral("None");
    r->Ordnance = QStringLiteral("1,200 kg Tri-Nitroaminol warhead");
    r->Advantages = QStringLiteral("- Fast\r\n"
                                   "- Strong warhead\r\n"
                                   "- Difficult to intercept after launch");
    r->Disadvantages = QStringLiteral("- Most failed to reach their target due to the extreme\r\n"
                                      "  vulnerability of the Mitsubishi G4M \"mother\" aircraft");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(204);

    r = newRecord(205);
    r->Name = QStringLiteral("P.11 C 1934 Model, PZL");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Poland");
    r->Year = QStringLiteral("1934");
    r->Engine = QStringLiteral("PZL Bristol Mercury VS2");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 560;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 1022.0f;
    r->WeightTakeOff = 1567.0f;
    r->Length = 7.55f;
    r->Wingspan = 10.72f;
    r->WingArea = 17.9f;
    r->SpeedSealevel = 317.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (295 km/h @ 100%)");
    r->Speed_At_Altitude = 378;
    r->Speed_AltitudeCaption = QStringLiteral("4,800 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (352 km/h @ 100%)");
    r->TurnTime = QStringLiteral("15.18");
    r->TurnTimeComments = QStringLiteral("23.72 deg/sec @ 218 km/h");
    r->Climb_To_Altitude = 8.1f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 158 km/h. Best climb rate: 12.2 m/s @ 4,500 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,500 m");
    r->MaxDiveSpeed = 620.0f;
    r->Ceiling = 8040;
    r->Range = 550;
    r->Armament = QStringLiteral("4 x 7.9 mm PWU wz.33 MG with 750 r.p.g\r\n"
                                 "(Two in the fuselage and two in the wings)");
    r->Ordnance = QStringLiteral("2 x PuW 12.5 kg");
    r->Advantages = QStringLiteral("- Sturdy\r\n"
                                   "- Very maneuverable \r\n"
                                   "- Good handling qualities\r\n"
                                   "- Low stall speed makes it challenging for high-speed fighters\r\n"
                                   "  to engage");
    r->Disadvantages = QStringLiteral("- Outclassed by modern enemy fighters by 1939\r\n"
                                      "- Low speed\r\n"
                                      "- Although the armament was good by 1934 standards, it\r\n"
                                      "  was weak compared to its more modern opponents");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("1");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(205);

    r = newRecord(206);
    r->Name = QStringLiteral("P-36 A-3 (Hawk 75), Curtiss");
    r->TypeDesignation = QStringLiteral("Fighter/Interceptor");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Served in Finland");
    r->Year = QStringLiteral("1938");
    r->Engine = QStringLiteral("Wright R-1830-S1C3G Twin Wasp Radial");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 1200;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Take-off");
    r->WeightEmpty = 2035.0f;
    r->WeightTakeOff = 3001.0f;
    r->Length = 8.66f;
    r->Wingspan = 11.36f;
    r->WingArea = 21.95f;
    r->SpeedSealevel = 415.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (400 km/h @ 100%)");
    r->Speed_At_Altitude = 434;
    r->Speed_AltitudeCaption = QStringLiteral("2,900 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (418 km/h @ 100%)");
    r->TurnTime = QStringLiteral("19.41");
    r->TurnTimeComments = QStringLiteral("18.55 deg/sec @ 254 km/h without combat flaps. (19.51 sec @ 230 km/h with)");
    r->Climb_To_Altitude = 3.4f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 212 km/h. Best climb rate: 14.97 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("2,500 m");
    r->MaxDiveSpeed = 600.0f;
    r->Ceiling = 10300;
    r->Range = 1300;
    r->Armament = QStringLiteral("2 x .50 cal Browning MG (in the nose) with 200 r.p.g\r\n"
                                 "4 x .30 cal Browning MG (in the wings) with 500 r.p.g");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- Good visibility from the cockpit\r\n"
                                   "- Good maneuverability for a U.S. design\r\n"
                                   "- Could out-dive most opponents\r\n"
                                   "- Easy to operate");
    r->Disadvantages = QStringLiteral("- Obsolete by 1940\r\n"
                                      "- Weak armament (although good by pre-war standards)");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(206);

    r = newRecord(207);
    r->Name = QStringLiteral("P-36 A-4 (Hawk 75), Curtiss");
    r->TypeDesignation = QStringLiteral("Fighter/Interceptor");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Served in Finland");
    r->Year = QStringLiteral("1938");
    r->Engine = QStringLiteral("Wright R-1820-G205A Cyclone Radial");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 1200;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Take-off");
    r->WeightEmpty = 2061.0f;
    r->WeightTakeOff = 3001.0f;
    r->Length = 8.77f;
    r->Wingspan = 11.39f;
    r->WingArea = 21.92f;
    r->SpeedSealevel = 416.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (401 km/h @ 100%)");
    r->Speed_At_Altitude = 459;
    r->Speed_AltitudeCaption = QStringLiteral("4,500 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (441 km/h @ 100%)");
    r->TurnTime = QStringLiteral("18.87");
    r->TurnTimeComments = QStringLiteral("19.07 deg/sec @ 230 km/h with combat flaps. (18.93 sec @ 258 km/h without)");
    r->Climb_To_Altitude = 5.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 194 km/h. Best climb rate: 16.12 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,100 m");
    r->MaxDiveSpeed = 600.0f;
    r->Ceiling = 10000;
    r->Range = 1070;
    r->Armament = QStringLiteral("2 x .50 cal Browning MG (in the nose) with 200 r.p.g\r\n"
                                 "4 x .30 cal Browning MG (in the wings) with 500 r.p.g");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- Good visibility from the cockpit\r\n"
                                   "- Good maneuverability for a U.S. design\r\n"
                                   "- Could out-dive most opponents\r\n"
                                   "- Easy to operate");
    r->Disadvantages = QStringLiteral("- Obsolete by 1940\r\n"
                                      "- Weak armament (although good by pre-war standards)\r\n"
                                      "- Cyclone engine somewhat unreliable");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(207);

    r = newRecord(208);
    r->Name = QStringLiteral("P-38 J \"Lightning\", Lockheed");
    r->TypeDesignation = QStringLiteral("Heavy multirole fighter");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("2 x Allison V-1710-89/91");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1425;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("At 8,235 m");
    r->WeightEmpty = 5797.0f;
    r->WeightTakeOff = 8013.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum 9,738 kg");
    r->Length = 12.46f;
    r->Wingspan = 17.16f;
    r->WingArea = 30.42f;
    r->SpeedSealevel = 559.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (533 km/h @ 100%)");
    r->Speed_At_Altitude = 685;
    r->Speed_AltitudeCaption = QStringLiteral("7,900 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (649 km/h @ 100%)");
    r->TurnTime = QStringLiteral("24.95");
    r->TurnTimeComments = QStringLiteral("14.42 deg/sec @ 302 km/h with combat flaps. (26.11 sec @ 356 km/h without)");
    r->Climb_To_Altitude = 9.1f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 19.05 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("7,400 m");
    r->MaxDiveSpeed = 820.0f;
    r->Ceiling = 13400;
    r->Range = 3616;
    r->Armament = QStringLiteral("1 x 20 mm Hispano M2 Cannon with 150 rounds\r\n"
                                 "4 x 0.50 cal Colt-Browning MG with 500 r.p.g");
    r->Ordnance = QStringLiteral("2 x Drop tanks\r\n"
                                 "2 x 250 lb. bombs\r\n"
                                 "2 x 500 lb. bombs\r\n"
                                 "2 x 1000 lb. bombs\r\n"
                                 "6 x 4.5\" rockets\r\n"
                                 "6 x 4.5\" rockets & 2 x 500 lb. bombs\r\n"
                                 "6 x 4.5\" rockets & 2 x 1000 lb. bombs\r\n"
                                 "12 x 4.5\" rockets");
    r->Advantages = QStringLiteral("- High speed\r\n"
                                   "- Long range\r\n"
                                   "- Powerful armament\r\n"
                                   "- Considerable bomb load");
    r->Disadvantages = QStringLiteral("- Not as maneuverable as smaller enemy fighters\r\n"
                                      "- Large and distinctive target\r\n"
                                      "- Problematic control at high speeds, especially in a dive.\r\n"
                                      "  This was rectified by installing aileron boosters on the J-25\r\n"
                                      "  variant.");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("1");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("1");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(208);

    r = newRecord(209);
    r->Name = QStringLiteral("P-38 L \"Lightning\", Lockheed");
    r->TypeDesignation = QStringLiteral("Heavy multirole fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("P-38L Late same as P-38L except for boosted engines");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("2 x Allison V-1710-111/113");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1475;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("At 9,150 m");
    r->PowerBoost = 1600;
    r->PowerBoostComments = QStringLiteral("WEP rating at 8,750 m. (P-38L Late boosted to 1720 hp)");
    r->WeightEmpty = 5804.0f;
    r->WeightTakeOff = 8197.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum 9,747 kg");
    r->Length = 12.46f;
    r->Wingspan = 17.16f;
    r->WingArea = 30.42f;
    r->SpeedSealevel = 558.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (536 km/h @ 100%). P-38L Late: 583 km/h max; 563 km/h @ 100%");
    r->Speed_At_Altitude = 664;
    r->Speed_AltitudeCaption = QStringLiteral("7,900 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (636 km/h @ 100%). P-38L Late: 691 km/h max; 664 km/h @ 100%");
    r->TurnTime = QStringLiteral("26.13");
    r->TurnTimeComments = QStringLiteral("13.77 deg/sec @ 312 km/h with combat flaps. (27.35 sec @ 356 km/h without). P-38L Late: 25.83 sec");
    r->Climb_To_Altitude = 9.4f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h.  Best climb rate: 18.43 m/s @ 0 m.  P-38L Late: 7.8 mins to 7,400 m; Best climb speed: 284 km/h; Best climb rate: 21.53 m/s @ 0 m.");
    r->Clmb_AltitudeCaption = QStringLiteral("7,400 m");
    r->MaxDiveSpeed = 880.0f;
    r->Ceiling = 12200;
    r->Range = 3616;
    r->Armament = QStringLiteral("1 x 20 mm Hispano M2 Cannon with 150 rounds\r\n"
                                 "4 x 0.50 cal Browning MG with 500 r.p.g.");
    r->Ordnance = QStringLiteral("2 x dual 0.50 cal gun pods with 350 r.p.g\r\n"
                                 "2 x drop tanks\r\n"
                                 "2 x 250 lb. bombs\r\n"
                                 "2 x 500 lb. bombs\r\n"
                                 "2 x 1000 lb. bombs\r\n"
                                 "10 x 5\" HVAR rockets\r\n"
                                 "10 x 5\" HVAR rockets & 2 x 500 lb. bombs\r\n"
                                 "10 x 5\" HVAR rockets & 2 x 1000 lb. bombs");
    r->Advantages = QStringLiteral("- High speed\r\n"
                                   "- Increased maneuverability\r\n"
                                   "- Long range\r\n"
                                   "- Powerful armament\r\n"
                                   "- Considerable bomb load");
    r->Disadvantages = QStringLiteral("- Somewhat slower than P-38 J, however P-38 L Late\r\n"
                                      "  corrected this by boosting the engines to 1720 hp\r\n"
                                      "- Large and distinctive target");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("1");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("1");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(209);

    r = newRecord(210);
    r->Name = QStringLiteral("P-400 \"Airacobra\", Bell");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("Allison V-1710-35");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1150;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 2561.0f;
    r->WeightTakeOff = 3663.0f;
    r->WeightTakeOffComments = QStringLiteral("Typical. (Maximum: 4,015 kg)");
    r->Length = 9.19f;
    r->Wingspan = 10.36f;
    r->WingArea = 19.79f;
    r->SpeedSealevel = 490.0f;
    r->Speed_At_Altitude = 571;
    r->Speed_AltitudeCaption = QStringLiteral("3,600 m");
    r->TurnTime = QStringLiteral("21.93");
    r->TurnTimeComments = QStringLiteral("16.41 deg/sec @ 302 km/h without combat flaps. (22.31 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 3.5f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 15.55 m/s @ 3,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,100 m");
    r->MaxDiveSpeed = 740.0f;
    r->Ceiling = 11660;
    r->Range = 1600;
    r->Armament = QStringLiteral("1 x 20 mm Hispano Cannon (propellor hub) with 60 rounds\r\n"
                                 "2 x 0.50 cal Browning MG (in the nose) with 200 r.p.g\r\n"
                                 "4 x 0.30 cal Browning MG (in the wings) with 500 r.p.g");
    r->Ordnance = QStringLiteral("1 x 500 lb. bomb");
    r->Advantages = QStringLiteral("- Reasonably maneuverable at lower altitudes\r\n"
                                   "- Quite well armed");
    r->Disadvantages = QStringLiteral("- Performance drop-off at high altitude\r\n"
                                      "- Poor low-speed handling");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(210);

    r = newRecord(211);
    r->Name = QStringLiteral("P-39 D-1 \"Airacobra\", Bell");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("Allison V-1710-35");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1150;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 2561.0f;
    r->WeightTakeOff = 3470.0f;
    r->WeightTakeOffComments = QStringLiteral("Typical. (Maximum: 4,015 kg)");
    r->Length = 9.19f;
    r->Wingspan = 10.36f;
    r->WingArea = 19.79f;
    r->SpeedSealevel = 539.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (490 km/h @ 100%)");
    r->Speed_At_Altitude = 626;
    r->Speed_AltitudeCaption = QStringLiteral("3,700 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (571 km/h @ 100%)");
    r->TurnTime = QStringLiteral("19.88");
    r->TurnTimeComments = QStringLiteral("18.11 deg/sec @ 326 km/h without combat flaps. (20.05 sec @ 290 km/h with)");
    r->Climb_To_Altitude = 3.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 20.94 m/s @ 3,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,100 m");
    r->MaxDiveSpeed = 740.0f;
    r->Ceiling = 11660;
    r->Range = 1600;
    r->Armament = QStringLiteral("1 x 20 mm Hispano Cannon (propellor hub) with 60 rounds\r\n"
                                 "2 x 0.50 cal Browning MG (in the nose) with 200 r.p.g\r\n"
                                 "4 x 0.30 cal Browning MG (in the wings) with 500 r.p.g");
    r->Ordnance = QStringLiteral("1 x 500 lb. bomb\r\n"
                                 "1 x 75 gallon drop tank");
    r->Advantages = QStringLiteral("- Reasonably maneuverable at lower altitudes\r\n"
                                   "- Quite well armed");
    r->Disadvantages = QStringLiteral("- Performance drop-off at high altitude\r\n"
                                      "- Poor low-speed handling");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(211);

    r = newRecord(212);
    r->Name = QStringLiteral("P-39 D-2 \"Airacobra\", Bell");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("Allison V-1710-63");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1590;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 2561.0f;
    r->WeightTakeOff = 3708.0f;
    r->WeightTakeOffComments = QStringLiteral("Typical. (Fully loaded: 4,015 kg)");
    r->Length = 9.19f;
    r->Wingspan = 10.36f;
    r->WingArea = 19.79f;
    r->SpeedSealevel = 539.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (490 km/h @ 100%)");
    r->Speed_At_Altitude = 626;
    r->Speed_AltitudeCaption = QStringLiteral("3,700 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (571 km/h @ 100%)");
    r->TurnTime = QStringLiteral("19.88");
    r->TurnTimeComments = QStringLiteral("18.11 deg/sec @ 326 km/h without combat flaps. (20.05 sec @ 290 km/h with)");
    r->Climb_To_Altitude = 3.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 20.94 m/s @ 3,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,100 m");
    r->MaxDiveSpeed = 740.0f;
    r->Ceiling = 11660;
    r->Range = 1600;
    r->Armament = QStringLiteral("1 x 37 mm M2 Cannon with 30 rounds or\r\n"
                                 "1 x 20 mm Hispano Cannon with 60 rounds and\r\n"
                                 "2 x 0.50 cal Browning MG (in the nose) with 200 r.p.g\r\n"
                                 "4 x 0.30 cal Browning MG (in the wings) with 500 r.p.g");
    r->Ordnance = QStringLiteral("1 x 500 lb. bomb\r\n"
                                 "1 x 75 gallon drop tank");
    r->Advantages = QStringLiteral("- Reasonably maneuverable at lower altitudes\r\n"
                                   "- Quite well armed");
    r->Disadvantages = QStringLiteral("- Performance drop-off at high altitude\r\n"
                                      "- Poor low-speed handling");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(212);

    r = newRecord(213);
    r->Name = QStringLiteral("P-39 N-1 \"Airacobra\", Bell");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Served in Russia");
    r->Year = QStringLiteral("1942");
    r->Engine = QStringLiteral("Allison V-1710-85");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1200;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Indicated");
    r->PowerBoost = 1420;
    r->PowerBoostComments = QStringLiteral("Take-off");
    r->WeightEmpty = 2854.0f;
    r->WeightTakeOff = 3495.0f;
    r->Length = 9.07f;
    r->Wingspan = 10.36f;
    r->WingArea = 19.9f;
    r->SpeedSealevel = 512.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (491 km/h @ 100%)");
    r->Speed_At_Altitude = 595;
    r->Speed_AltitudeCaption = QStringLiteral("3,600 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (573 km/h @ 100%)");
    r->TurnTime = QStringLiteral("19.81");
    r->TurnTimeComments = QStringLiteral("18.17 deg/sec @ 312 km/h without combat flaps. (20.03 sec @ 276 km/h with)");
    r->Climb_To_Altitude = 3.3f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 18.96 m/s @ 3,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,100 m");
    r->MaxDiveSpeed = 740.0f;
    r->Ceiling = 9784;
    r->Range = 1046;
    r->Armament = QStringLiteral("1 x 37 mm T9 Cannon (propellor hub) with 30 rounds\r\n"
                                 "2 x Browning 0.50 cal MG (in the nose) with 200 r.p.g\r\n"
                                 "4 x 0.30 cal Browning MG (in the wings) with 500 r.p.g");
    r->Ordnance = QStringLiteral("Extra Ammunition; 1000 r.p.g for Browning 0.30 cal\r\n"
                                 "1 x FAB-250");
    r->Advantages = QStringLiteral("- One of the best mass-produced front-line fighters of the\r\n"
                                   "  Second World war with excellent performance\r\n"
                                   "  characteristics\r\n"
                                   "- Excellent aerodynamics\r\n"
                                   "- High maneuverability and strong armament\r\n"
                                   "- Increased aircraft durability\r\n"
                                   "- Simple controls");
    r->Disadvantages = QStringLiteral("- Tendency to fall into spin");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(213);

    r = newRecord(214);
    r->Name = QStringLiteral("P-39 Q-1 \"Airacobra\", Bell");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Served in Russia");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("Allison V-1710-85");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1200;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Indicated");
    r->PowerBoost = 1420;
    r->PowerBoostComments = QStringLiteral("Take-off");
    r->WeightEmpty = 2854.0f;
    r->WeightTakeOff = 3539.0f;
    r->Length = 9.07f;
    r->Wingspan = 10.36f;
    r->WingArea = 19.9f;
    r->SpeedSealevel = 527.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (505 km/h @ 100%)");
    r->Speed_At_Altitude = 612;
    r->Speed_AltitudeCaption = QStringLiteral("3,600 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (588 km/h @ 100%)");
    r->TurnTime = QStringLiteral("19.94");
    r->TurnTimeComments = QStringLiteral("18.05 deg/sec @ 312 km/h without combat flaps. (20.1 sec @ 276 km/h with)");
    r->Climb_To_Altitude = 3.3f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 18.89 m/s @ 3,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,100 m");
    r->MaxDiveSpeed = 760.0f;
    r->Ceiling = 9784;
    r->Range = 1046;
    r->Armament = QStringLiteral("1 x 37 mm T9 Cannon (propellor hub) with 30 rounds\r\n"
                                 "2 x Browning 0.50 cal MG (in the nose) with 200 r.p.g\r\n"
                                 "2 x Browning 0.50 cal MG (in the wings) with 300 r.p.g");
    r->Ordnance = QStringLiteral("1 x FAB-250");
    r->Advantages = QStringLiteral("- One of the best mass-produced front-line fighters of the\r\n"
                                   "  Second World war with high flight performance\r\n"
                                   "- Improved aerodynamics\r\n"
                                   "- High maneuverability and strong armament\r\n"
                                   "- Increased aircraft durability\r\n"
                                   "- Simple and easy-to-use controls");
    r->Disadvantages = QStringLiteral("- While reduced, the tendency to fall into a spin remained");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(214);

    r = newRecord(215);
    r->Name = QStringLiteral("P-39 Q-10 \"Airacobra\", Bell");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Served in Russia");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("Allison V-1710-85");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1200;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Indicated");
    r->PowerBoost = 1420;
    r->PowerBoostComments = QStringLiteral("Take-off");
    r->WeightEmpty = 2854.0f;
    r->WeightTakeOff = 3331.0f;
    r->Length = 9.07f;
    r->Wingspan = 10.36f;
    r->WingArea = 19.9f;
    r->SpeedSealevel = 536.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (516 km/h @ 100%)");
    r->Speed_At_Altitude = 624;
    r->Speed_AltitudeCaption = QStringLiteral("3,600 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (600 km/h @ 100%)");
    r->TurnTime = QStringLiteral("18.57");
    r->TurnTimeComments = QStringLiteral("19.38 deg/sec @ 312 km/h without combat flaps. (18.7 sec @ 276 km/h with)");
    r->Climb_To_Altitude = 3.0f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 20.54 m/s @ 3,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,100 m");
    r->MaxDiveSpeed = 780.0f;
    r->Ceiling = 9784;
    r->Range = 1046;
    r->Armament = QStringLiteral("1 x 37 mm T9 Cannon (propellor hub) with 30 rounds\r\n"
                                 "2 x Browning 0.50 cal MG (in the nose) with 200 r.p.g");
    r->Ordnance = QStringLiteral("1 x FAB-250");
    r->Advantages = QStringLiteral("- One of the best serial front-line fighters of the Second\r\n"
                                   "  World war featuring a high flight performance\r\n"
                                   "- Improved aerodynamics\r\n"
                                   "- High maneuverability\r\n"
                                   "- The tendency of falling into spin in maneuvers at low speed\r\n"
                                   "  was considerably reduced\r\n"
                                   "- Increased aircraft durability\r\n"
                                   "- Simple and easy to grasp the controls");
    r->Disadvantages = QStringLiteral("- Reduced armament on the aircraft");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(215);

    r = newRecord(216);
    r->Name = QStringLiteral("P-40 B, Curtiss");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("Allison V-1710-33");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1150;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 2550.0f;
    r->WeightTakeOff = 3689.0f;
    r->Length = 9.67f;
    r->Wingspan = 11.35f;
    r->WingArea = 21.92f;
    r->SpeedSealevel = 457.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (429 km/h @ 100%)");
    r->Speed_At_Altitude = 573;
    r->Speed_AltitudeCaption = QStringLiteral("5,100 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (540 km/h @ 100%)");
    r->TurnTime = QStringLiteral("20.47");
    r->TurnTimeComments = QStringLiteral("17.58 deg/sec @ 302 km/h without combat flaps. (20.54 sec @ 272 km/h with)");
    r->Climb_To_Altitude = 6.1f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 230 km/h. Best climb rate: 16.34 m/s @ 4,500 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,500 m");
    r->MaxDiveSpeed = 760.0f;
    r->Ceiling = 9906;
    r->Range = 1287;
    r->RangeComments = QStringLiteral("Normal. (Maximum: 1,979 km on minimum cruise settings)");
    r->Armament = QStringLiteral("2 x 0.50 cal Browning MG (in the nose) with 250 r.p.g\r\n"
                                 "4 x 0.30 cal Browning MG (in the wings) with 300 and 240 r.p.g");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- Sturdy, it could withstand a lot of punishment\r\n"
                                   "- Most maneuverable  early-war U.S. aircraft\r\n"
                                   "- Easy to control\r\n"
                                   "- Pilot armour & self-sealing fuel tanks introduced");
    r->Disadvantages = QStringLiteral("- Largely obsolescent by the time it was introduced.\r\n"
                                      "  (Although it could hold its own in the hands of an\r\n"
                                      "  experienced pilot)\r\n"
                                      "- Too slow\r\n"
                                      "- Low climb rate\r\n"
                                      "- Could be out-manoeuvred by contemporary Japanese\r\n"
                                      "  fighters");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(216);

    r = newRecord(217);
    r->Name = QStringLiteral("Hawk 81 A-2, Curtiss");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("RAF variant of P-40B with British radio equipment and armament. Served in China with the AVG, and in Russia");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("Allison V-1710-33");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1150;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 2550.0f;
    r->WeightTakeOff = 3689.0f;
    r->Length = 9.67f;
    r->Wingspan = 11.35f;
    r->WingArea = 21.92f;
    r->SpeedSealevel = 457.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (429 km/h @ 100%)");
    r->Speed_At_Altitude = 573;
    r->Speed_AltitudeCaption = QStringLiteral("5,100 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (540 km/h @ 100%)");
    r->TurnTime = QStringLiteral("20.47");
    r->TurnTimeComments = QStringLiteral("17.58 deg/sec @ 302 km/h without combat flaps. (20.54 sec @ 272 km/h with)");
    r->Climb_To_Altitude = 6.1f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 230 km/h. Best climb rate: 16.34 m/s @ 4,500 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,500 m");
    r->MaxDiveSpeed = 760.0f;
    r->Ceiling = 9906;
    r->Range = 1287;
    r->RangeComments = QStringLiteral("Normal. (Maximum: 1,979 km on minimum cruise settings)");
    r->Armament = QStringLiteral("2 x 0.50 cal Browning MG (in the nose) with 250 r.p.g\r\n"
                                 "4 x 0.30 cal Browning MG (in the wings) with 300 and 240 r.p.g");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- Sturdy, it could withstand a lot of punishment\r\n"
                                   "- Most maneuverable  early-war U.S. aircraft\r\n"
                                   "- Easy to control\r\n"
                                   "- Pilot armour & self-sealing fuel tanks introduced");
    r->Disadvantages = QStringLiteral("- Largely obsolescent by the time it was introduced.\r\n"
                                      "  (Although it could hold its own in the hands of an\r\n"
                                      "  experienced pilot)\r\n"
                                      "- Too slow\r\n"
                                      "- Low climb rate\r\n"
                                      "- Could be out-manoeuvred by contemporary Japanese\r\n"
                                      "  fighters");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("1");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(217);

    r = newRecord(218);
    r->Name = QStringLiteral("Tomahawk Mk.II A, Curtiss");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("RAF variant of P-40B with British radio equipment and armament.");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("Allison V-1710-33");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1150;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 2550.0f;
    r->WeightTakeOff = 3689.0f;
    r->Length = 9.67f;
    r->Wingspan = 11.35f;
    r->WingArea = 21.92f;
    r->SpeedSealevel = 457.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (429 km/h @ 100%)");
    r->Speed_At_Altitude = 573;
    r->Speed_AltitudeCaption = QStringLiteral("5,100 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (540 km/h @ 100%)");
    r->TurnTime = QStringLiteral("20.87");
    r->TurnTimeComments = QStringLiteral("17.25 deg/sec @ 302 km/h without combat flaps. (20.95 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 6.1f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 230 km/h.");
    r->Clmb_AltitudeCaption = QStringLiteral("4,500 m");
    r->MaxDiveSpeed = 760.0f;
    r->Ceiling = 9906;
    r->Range = 1287;
    r->RangeComments = QStringLiteral("Normal. (Maximum: 1,979 km on minimum cruise settings)");
    r->Armament = QStringLiteral("2 x 0.50 cal Browning MG (in the nose) with 250 r.p.g\r\n"
                                 "4 x 0.30 cal Browning MG (in the wings) with 300 and 240 r.p.g");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- Sturdy, it could withstand a lot of punishment\r\n"
                                   "- Most maneuverable  early-war U.S. aircraft\r\n"
                                   "- Easy to control\r\n"
                                   "- Pilot armour & self-sealing fuel tanks introduced");
    r->Disadvantages = QStringLiteral("- Largely obsolescent by the time it was introduced.\r\n"
                                      "  (Although it could hold its own in the hands of an\r\n"
                                      "  experienced pilot)\r\n"
                                      "- Too slow\r\n"
                                      "- Low climb rate\r\n"
                                      "- Could be out-manoeuvred by contemporary Japanese\r\n"
                                      "  fighters");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(218);

    r = newRecord(219);
    r->Name = QStringLiteral("P-40 C, Curtiss");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("Allison V-1710-33");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1150;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 2636.0f;
    r->WeightTakeOff = 3617.0f;
    r->Length = 9.67f;
    r->Wingspan = 11.35f;
    r->WingArea = 21.92f;
    r->SpeedSealevel = 457.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (429 km/h @ 100%)");
    r->Speed_At_Altitude = 573;
    r->Speed_AltitudeCaption = QStringLiteral("5,200 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (540 km/h @ 100%)");
    r->TurnTime = QStringLiteral("20.02");
    r->TurnTimeComments = QStringLiteral("17.98 deg/sec @ 302 km/h without combat flaps. (20.07 sec @ 272 km/h with)");
    r->Climb_To_Altitude = 6.0f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 230 km/h. Best climb rate: 16.76 m/s @ 4,500 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,500 m");
    r->MaxDiveSpeed = 760.0f;
    r->Ceiling = 8992;
    r->Range = 1287;
    r->RangeComments = QStringLiteral("Normal. (Maximum: 2,173 km with drop tank)");
    r->Armament = QStringLiteral("2 x 0.50 cal Browning MG (in the nose) with 250 r.p.g\r\n"
                                 "4 x 0.30 cal Browning MG (in the wings) with 300 and 240 r.p.g");
    r->Ordnance = QStringLiteral("1 x 75 gallon Drop tank\r\n"
                                 "1 x 100 lb. bomb\r\n"
                                 "1 x 250 lb. bomb");
    r->Advantages = QStringLiteral("- Sturdy, it could withstand a lot of punishment\r\n"
                                   "- Most maneuverable  early-war U.S. aircraft\r\n"
                                   "- Easy to control\r\n"
                                   "- Pilot armour & self-sealing fuel tanks introduced");
    r->Disadvantages = QStringLiteral("- Largely obsolescent by the time it was introduced.\r\n"
                                      "  (Although it could hold its own in the hands of an\r\n"
                                      "  experienced pilot)\r\n"
                                      "- Too slow\r\n"
                                      "- Low climb rate\r\n"
                                      "- Could be out-manoeuvred by contemporary Japanese\r\n"
                                      "  fighters");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("1");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(219);

    r = newRecord(220);
    r->Name = QStringLiteral("Tomahawk Mk.II B, Curtiss");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("RAF variant of P-40 C. Also served in Russia");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("Allison V-1710-33");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1150;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 2636.0f;
    r->WeightTakeOff = 3617.0f;
    r->Length = 9.67f;
    r->Wingspan = 11.35f;
    r->WingArea = 21.92f;
    r->SpeedSealevel = 457.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (429 km/h @ 100%)");
    r->Speed_At_Altitude = 573;
    r->Speed_AltitudeCaption = QStringLiteral("5,200 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (540 km/h @ 100%)");
    r->TurnTime = QStringLiteral("20.02");
    r->TurnTimeComments = QStringLiteral("17.98 deg/sec @ 302 km/h without combat flaps. (20.07 sec @ 272 km/h with)");
    r->Climb_To_Altitude = 6.0f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 230 km/h. Best climb rate: 16.76 m/s @ 4,500 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,500 m");
    r->MaxDiveSpeed = 760.0f;
    r->Ceiling = 8992;
    r->Range = 1287;
    r->RangeComments = QStringLiteral("Normal. (Maximum: 2,173 km with drop tank)");
    r->Armament = QStringLiteral("2 x 0.50 cal Browning MG (in the nose) with 250 r.p.g\r\n"
                                 "4 x 0.30 cal Browning MG (in the wings) with 300 and 240 r.p.g");
    r->Ordnance = QStringLiteral("1 x 75 gallon Drop tank\r\n"
                                 "1 x 100 lb. bomb\r\n"
                                 "1 x 250 lb. bomb");
    r->Advantages = QStringLiteral("- Sturdy, it could withstand a lot of punishment\r\n"
                                   "- Most maneuverable  early-war U.S. aircraft\r\n"
                                   "- Easy to control\r\n"
                                   "- Pilot armour & self-sealing fuel tanks introduced");
    r->Disadvantages = QStringLiteral("- Largely obsolescent by the time it was introduced.\r\n"
                                      "  (Although it could hold its own in the hands of an\r\n"
                                      "  experienced pilot)\r\n"
                                      "- Too slow\r\n"
                                      "- Low climb rate\r\n"
                                      "- Could be out-manoeuvred by contemporary Japanese\r\n"
                                      "  fighters");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("1");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(220);

    r = newRecord(221);
    r->Name = QStringLiteral("P-40 E \"Warhawk\", Curtiss");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Served in Russia, and with British Commonwealth forces");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("Allison V-1710-39");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1150;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 2880.0f;
    r->WeightTakeOff = 3896.0f;
    r->WeightTakeOffComments = QStringLiteral("Typical. (Maximum: 3,996 kg)");
    r->Length = 9.49f;
    r->Wingspan = 11.35f;
    r->WingArea = 21.92f;
    r->SpeedSealevel = 469.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (441 km/h @ 100%)");
    r->Speed_At_Altitude = 576;
    r->Speed_AltitudeCaption = QStringLiteral("4,600 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (543 km/h @ 100%)");
    r->TurnTime = QStringLiteral("20.92");
    r->TurnTimeComments = QStringLiteral("17.2 deg/sec @ 284 km/h with combat flaps. (21 sec @ 316 km/h with)");
    r->Climb_To_Altitude = 5.2f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 230 km/h. Best climb rate: 16.85 m/s @ 3,900 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,900 m");
    r->MaxDiveSpeed = 760.0f;
    r->Ceiling = 8839;
    r->Range = 563;
    r->RangeComments = QStringLiteral("Normal. (Maximum: 1,529 km)");
    r->Armament = QStringLiteral("6 x 0.50 cal Browning MG with 300 r.p.g\r\n"
                                 "(four inboard guns) and 240 r.p.g (two outboard guns)");
    r->Ordnance = QStringLiteral("1 x 500 lb. bomb\r\n"
                                 "1 x 1000 lb. bomb\r\n"
                                 "1 x 75 gal. droptank");
    r->Advantages = QStringLiteral("- Increased firepower over earlier P-40 with the addition of\r\n"
                                   "  six 50-caliber Machine Guns\r\n"
                                   "- The P-40E was a sturdy aircraft and could endure a great\r\n"
                                   "  deal of punishment");
    r->Disadvantages = QStringLiteral("- Despite the addition of the Allison V-1710-39, it was too\r\n"
                                      "  slow, lacked maneuverability, had a low climb rate, and\r\n"
                                      "  was largely obsolescent by any standards even before\r\n"
                                      "  it was ordered into production");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("1");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(221);

    r = newRecord(222);
    r->Name = QStringLiteral("P-40 E Soviet Modification with M-105P");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Served in Russia");
    r->Year = QStringLiteral("1942");
    r->Engine = QStringLiteral("Klimov M-105 P");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1100;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 2700.0f;
    r->WeightTakeOff = 3497.0f;
    r->Length = 9.5f;
    r->Wingspan = 11.38f;
    r->WingArea = 21.92f;
    r->SpeedSealevel = 472.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (455 km/h @ 100%)");
    r->Speed_At_Altitude = 566;
    r->Speed_AltitudeCaption = QStringLiteral("4,800 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (545 km/h @ 100%)");
    r->TurnTime = QStringLiteral("19.3");
    r->TurnTimeComments = QStringLiteral("18.64 deg/sec @ 284 km/h with combat flaps. (19.42 sec @ 312 km/h without)");
    r->Climb_To_Altitude = 4.9f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 230 km/h. Best climb rate: 16.9 m/s @ 2,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,200 m");
    r->MaxDiveSpeed = 760.0f;
    r->Ceiling = 9000;
    r->RangeComments = QStringLiteral("Unknown.  Similar to standard P-40 E ?");
    r->Armament = QStringLiteral("6 x 0.50 cal Browning MG with 312 r.p.g (two inboard guns),\r\n"
                                 "291 r.p.g (two middle guns) and 240 r.p.g (two outboard guns)");
    r->Ordnance = QStringLiteral("4 x RS-82\r\n"
                                 "1 x FAB-250");
    r->Advantages = QStringLiteral("- Increased firepower over earlier P-40 with the addition of\r\n"
                                   "  six 50-caliber Machine Guns\r\n"
                                   "- The P-40E was a sturdy aircraft and could endure a great\r\n"
                                   "  deal of punishment");
    r->Disadvantages = QStringLiteral("- It was too slow, lacked maneuverability, had a low climb\r\n"
                                      "  rate, and was largely obsolescent by any standards\r\n"
                                      "  even before it was ordered into production");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("1");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(222);

    r = newRecord(223);
    r->Name = QStringLiteral("P-40 M \"Warhawk\", Curtiss");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Served in Russia, and with British Commonwealth forces");
    r->Year = QStringLiteral("1942");
    r->Engine = QStringLiteral("Allison V-1710-81");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1125;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("At 17,300 ft");
    r->PowerBoost = 1200;
    r->PowerBoostComments = QStringLiteral("Take-off");
    r->WeightEmpty = 2932.0f;
    r->WeightTakeOff = 3726.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum: 4,037 kg");
    r->Length = 10.16f;
    r->Wingspan = 11.35f;
    r->WingArea = 21.92f;
    r->SpeedSealevel = 473.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (456 km/h @ 100%)");
    r->Speed_At_Altitude = 577;
    r->Speed_AltitudeCaption = QStringLiteral("6,200 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (556 km/h @ 100%)");
    r->TurnTime = QStringLiteral("21.12");
    r->TurnTimeComments = QStringLiteral("17.04 deg/sec @ 280 km/h with combat flaps. (21.24 sec @ 312 km/h without)");
    r->Climb_To_Altitude = 7.0f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 230 km/h. Best climb rate: 15.34 m/s @ 200 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,600 m");
    r->MaxDiveSpeed = 780.0f;
    r->Ceiling = 9144;
    r->Range = 1127;
    r->RangeComments = QStringLiteral("Typical. (Maximum: 2,575 km)");
    r->Armament = QStringLiteral("6 x 0.50 cal Browning MG with 300 r.p.g\r\n"
                                 "(four inboard guns) and 240 r.p.g (two outboard guns)");
    r->Ordnance = QStringLiteral("1 x 500lb bomb\r\n"
                                 "1 x 1000lb bomb\r\n"
                                 "1 x 75 gal. droptank");
    r->Advantages = QStringLiteral("- Increased performance over earlier P-40 variants combined\r\n"
                                   "  with good durability");
    r->Disadvantages = QStringLiteral("- Poor roll performance");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("1");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(223);

    r = newRecord(224);
    r->Name = QStringLiteral("P-47 D-10 \"Thunderbolt\", Republic");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Served in Russia");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("Pratt and Whitney R-2800-59");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 2300;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 4520.3f;
    r->WeightTakeOff = 6216.0f;
    r->Length = 11.03f;
    r->Wingspan = 12.4f;
    r->WingArea = 27.87f;
    r->SpeedSealevel = 536.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (509 km/h @ 100%)");
    r->Speed_At_Altitude = 692;
    r->Speed_AltitudeCaption = QStringLiteral("9,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (653 km/h @ 100%)");
    r->TurnTime = QStringLiteral("26.85");
    r->TurnTimeComments = QStringLiteral("13.4 deg/sec @ 356 km/h without combat flaps. (27.99 sec @ 320 km/h with)");
    r->Climb_To_Altitude = 12.0f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h. Best climb rate: 16.21 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("8,400 m");
    r->MaxDiveSpeed = 1000.0f;
    r->Ceiling = 12800;
    r->Range = 3060;
    r->Armament = QStringLiteral("8 x 0.50 cal Browning MG with 200 r.p.g");
    r->Ordnance = QStringLiteral("Extra Ammunition; 425 r.p.g. for Browning 0.50 cal\r\n"
                                 "1 x 75 gal. droptank\r\n"
                                 "1 x 75 gal. droptank & 6 x 4.5\" Rockets\r\n"
                                 "6 x 4.5\" Rockets\r\n"
                                 "1 x 1000 lb. Bomb\r\n"
                                 "1 x 1000 lb. Bomb & 6 x 4.5\" Rockets");
    r->Advantages = QStringLiteral("- The powerful, rugged, reliable R-2800 engine guaranteed\r\n"
                                   "  great high altitude performance, and in combination with a\r\n"
                                   "  hefty fuel load and sleek lines gave it outstanding range\r\n"
                                   "- In combat, the Jug's fast dive speed allowed it to escape\r\n"
                                   "  most enemies and the eight guns have it tremendous\r\n"
                                   "  firepower without the need for cannon\r\n"
                                   "- The P-47D was also a very durable aircraft and required\r\n"
                                   "  a lot of firepower to bring down. At high altitudes it was\r\n"
                                   "  one of the best fighters of the war");
    r->Disadvantages = QStringLiteral("- Particularly at lower altitudes, the Jug was not a good\r\n"
                                      "  turn fighter. It was best suited to \"Boom and Zoom\" tactics\r\n"
                                      "- Additionally, the R2800 engine gave the Jug a sub-par\r\n"
                                      "  climb rate");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("1");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(224);

    r = newRecord(225);
    r->Name = QStringLiteral("P-47 D-22 \"Thunderbolt\", Republic");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("Pratt and Whitney R-2800-59");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 2300;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 4520.3f;
    r->WeightTakeOff = 6216.0f;
    r->Length = 11.03f;
    r->Wingspan = 12.4f;
    r->WingArea = 27.87f;
    r->SpeedSealevel = 538.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (511 km/h @ 100%)");
    r->Speed_At_Altitude = 693;
    r->Speed_AltitudeCaption = QStringLiteral("9,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (655 km/h @ 100%)");
    r->TurnTime = QStringLiteral("26.83");
    r->TurnTimeComments = QStringLiteral("13.41 deg/sec @ 356 km/h without combat flaps. (27.73 sec @ 320 km/h with)");
    r->Climb_To_Altitude = 12.0f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 284 km/h. Best climb rate: 16.24 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("8,400 m");
    r->MaxDiveSpeed = 1000.0f;
    r->Ceiling = 12800;
    r->Range = 3060;
    r->Armament = QStringLiteral("8 x 0.50 cal Browning MG with 200 r.p.g");
    r->Ordnance = QStringLiteral("Extra Ammunition; 425 r.p.g. for Browning 0.50 cal\r\n"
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
    r->Advantages = QStringLiteral("- The powerful, rugged, reliable R-2800 engine guaranteed\r\n"
                                   "  great high altitude performance, and in combination with a\r\n"
                                   "  hefty fuel load and sleek lines gave it outstanding range\r\n"
                                   "- In combat, the Jug's fast dive speed allowed it to escape\r\n"
                                   "  most enemies and the eight guns have it tremendous\r\n"
                                   "  firepower without the need for cannon\r\n"
                                   "- The P-47D was also a very durable aircraft and required\r\n"
                                   "  a lot of firepower to bring down. At high altitudes it was\r\n"
                                   "  one of the best fighters of the war");
    r->Disadvantages = QStringLiteral("- Particularly at lower altitudes, the Jug was not a good\r\n"
                                      "  turn fighter. It was best suited to \"Boom and Zoom\" tactics\r\n"
                                      "- Additionally, the R2800 engine gave the Jug a sub-par\r\n"
                                      "  climb rate");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("1");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(225);

    r = newRecord(226);
    r->Name = QStringLiteral("P-47 D-27 \"Thunderbolt\", Republic");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Also served in Russia");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("Pratt and Whitney R-2800-59");
    r->EngineComments = QStringLiteral("P-47D Late: Engine power boosted to approx. 70 inches MAP and used 150 octane fuel");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 2300;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 4630.0f;
    r->WeightTakeOff = 6126.0f;
    r->Length = 11.03f;
    r->Wingspan = 12.4f;
    r->WingArea = 27.87f;
    r->SpeedSealevel = 566.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (515 km/h @ 100%). P-47 Late: 572 km/h max. (512 km/h @ 100%)");
    r->Speed_At_Altitude = 700;
    r->Speed_AltitudeCaption = QStringLiteral("7,500 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (664 km/h @ 100% @ 8,900 m). P-47 Late: 715 km/h max. (687 km/h @ 9,300 m @ 100%)");
    r->TurnTime = QStringLiteral("24.7");
    r->TurnTimeComments = QStringLiteral("14.57 deg/sec @ 374 km/h without combat flaps. (25.3 sec @ 338 km/h with). P-47 Late: 24.1 sec @ 388 km/h");
    r->Climb_To_Altitude = 11.2f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 284 km/h. Best climb rate: 19.85 m/s @ 0 m. (P-47 Late: 11 mins to 8,700 m. Best climb speed: 266 km/h. Best climb rate: 21.11 m/s @ 0 m)");
    r->Clmb_AltitudeCaption = QStringLiteral("8,400 m");
    r->MaxDiveSpeed = 1000.0f;
    r->Ceiling = 12810;
    r->Range = 3060;
    r->Armament = QStringLiteral("8 x 0.50 cal Browning MG with 200 r.p.g");
    r->Ordnance = QStringLiteral("Extra Ammunition; 425 r.p.g. for Browning 0.50 cal\r\n"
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
    r->Advantages = QStringLiteral("- The powerful, rugged, reliable R-2800 engine guaranteed\r\n"
                                   "  great high altitude performance, and in combination with a\r\n"
                                   "  hefty fuel load and sleek lines gave it outstanding range\r\n"
                                   "- In combat, the Jug's fast dive speed allowed it to escape\r\n"
                                   "  most enemies and the eight guns have it tremendous\r\n"
                                   "  firepower without the need for cannon\r\n"
                                   "- The P-47D was also a very durable aircraft and required\r\n"
                                   "  a lot of firepower to bring down. At high altitudes it was\r\n"
                                   "  one of the best fighters of the war");
    r->Disadvantages = QStringLiteral("- Particularly at lower altitudes, the Jug was not a good\r\n"
                                      "  turn fighter. It was best suited to \"Boom and Zoom\" tactics\r\n"
                                      "- Additionally, the R2800 engine gave the Jug a sub-par\r\n"
                                      "  climb rate");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("1");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(226);

    r = newRecord(227);
    r->Name = QStringLiteral("P-51 B \"Mustang\", North American");
    r->TypeDesignation = QStringLiteral("Escort fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Also served with Britain");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("V-1650-3 Packhard Merlin");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1400;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Take-off. (1,450 hp at 6,040 m)");
    r->PowerBoost = 1620;
    r->PowerBoostComments = QStringLiteral("WEP");
    r->WeightEmpty = 3172.0f;
    r->WeightTakeOff = 4362.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum 5,085 kg");
    r->Length = 9.83f;
    r->Wingspan = 11.3f;
    r->WingArea = 21.67f;
    r->SpeedSealevel = 577.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (545 km/h @ 100%)");
    r->Speed_At_Altitude = 723;
    r->Speed_AltitudeCaption = QStringLiteral("7,900 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (696 km/h @ 100%)");
    r->TurnTime = QStringLiteral("23.78");
    r->TurnTimeComments = QStringLiteral("15.14 deg/sec @ 352 km/h without combat flaps. (24.24 sec @ 312 km/h with)");
    r->Climb_To_Altitude = 9.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h. Best climb rate: 18.86 m/s @ 4,000 m");
    r->Clmb_AltitudeCaption = QStringLiteral("7,900 m");
    r->MaxDiveSpeed = 890.0f;
    r->Ceiling = 12810;
    r->Range = 2090;
    r->RangeComments = QStringLiteral("3,220 km max. with drop tanks");
    r->Armament = QStringLiteral("4 x 0.50 cal Browning MG with 350 r.p.g");
    r->Ordnance = QStringLiteral("2 x 250 lb. bombs\r\n"
                                 "2 x 500 lb. bombs\r\n"
                                 "2 x 1000 lb. bombs\r\n"
                                 "2 x 75 gal. drop tanks");
    r->Advantages = QStringLiteral("- Great range for a fighter\r\n"
                                   "- High top speed");
    r->Disadvantages = QStringLiteral("- Mediocre maneuverability\r\n"
                                      "- Poor visibility from the cockpit for the U.S. variants");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(227);

    r = newRecord(228);
    r->Name = QStringLiteral("P-51 C \"Mustang\", North American");
    r->TypeDesignation = QStringLiteral("Escort fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Also served with Britain");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("V-1650-7 Packhard Merlin");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1450;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Take-off");
    r->PowerBoost = 1720;
    r->PowerBoostComments = QStringLiteral("WEP");
    r->WeightEmpty = 3168.0f;
    r->WeightTakeOff = 4362.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum 5,357 kg");
    r->Length = 9.83f;
    r->Wingspan = 11.3f;
    r->WingArea = 21.67f;
    r->SpeedSealevel = 580.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (548 km/h @ 100%)");
    r->Speed_At_Altitude = 727;
    r->Speed_AltitudeCaption = QStringLiteral("7,900 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (700 km/h @ 100%)");
    r->TurnTime = QStringLiteral("23.74");
    r->TurnTimeComments = QStringLiteral("15.16 deg/sec @ 352 km/h without combat flaps. (24.23 sec @ 312 km/h with)");
    r->Climb_To_Altitude = 9.5f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h. Best climb rate: 18.9 m/s @ 4,000 m");
    r->Clmb_AltitudeCaption = QStringLiteral("7,900 m");
    r->MaxDiveSpeed = 890.0f;
    r->Ceiling = 12780;
    r->Range = 3900;
    r->RangeComments = QStringLiteral("With drop tanks at 400 km/h cruise");
    r->Armament = QStringLiteral("4 x 0.50 cal Browning MG with 350 r.p.g");
    r->Ordnance = QStringLiteral("2 x 250 lb. bombs\r\n"
                                 "2 x 500 lb. bombs\r\n"
                                 "2 x 1000 lb. bombs\r\n"
                                 "2 x 75 gal. drop tanks");
    r->Advantages = QStringLiteral("- Great range for a fighter\r\n"
                                   "- High top speed\r\n"
                                   "- Malcolm Hood variant provided better visibility");
    r->Disadvantages = QStringLiteral("- Mediocre maneuverability");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("1");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(228);

    r = newRecord(229);
    r->Name = QStringLiteral("Mustang Mk.III, North American");
    r->TypeDesignation = QStringLiteral("Low-altitude fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Only served with the RAF");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("V-1650-7 Packhard Merlin");
    r->EngineComments = QStringLiteral("25 Lbs (8l inches) engine boost");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1450;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Take-off");
    r->PowerBoost = 1720;
    r->PowerBoostComments = QStringLiteral("25 Lbs (8l inches) engine boost");
    r->WeightEmpty = 3168.0f;
    r->WeightTakeOff = 4422.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum 5,357 kg");
    r->Length = 9.83f;
    r->Wingspan = 11.3f;
    r->WingArea = 21.67f;
    r->SpeedSealevel = 636.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (556 km/h @ 100%)");
    r->Speed_At_Altitude = 727;
    r->Speed_AltitudeCaption = QStringLiteral("6,500 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (685 km/h @ 8,400 m @ 100%)");
    r->TurnTime = QStringLiteral("22.21");
    r->TurnTimeComments = QStringLiteral("16.2 deg/sec @ 374 km/h without combat flaps. (22.56 sec @ 334 km/h with)");
    r->Climb_To_Altitude = 9.9f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 284 km/h. Best climb rate: 23.53 m/s @ 2,400 m");
    r->Clmb_AltitudeCaption = QStringLiteral("7,900 m");
    r->MaxDiveSpeed = 890.0f;
    r->Ceiling = 12780;
    r->Range = 2090;
    r->RangeComments = QStringLiteral("2,655 km max. with drop tanks");
    r->Armament = QStringLiteral("4 x 0.50 cal Browning MG with 350 r.p.g");
    r->Ordnance = QStringLiteral("2 x 250 lb. bombs\r\n"
                                 "2 x 500 lb. bombs\r\n"
                                 "2 x 1000 lb. bombs\r\n"
                                 "2 x 75 gal. drop tanks");
    r->Advantages = QStringLiteral("- Great range for a fighter\r\n"
                                   "- High top speed\r\n"
                                   "- Malcolm Hood variant provided better visibility");
    r->Disadvantages = QStringLiteral("- Mediocre maneuverability");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("1");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(229);

    r = newRecord(230);
    r->Name = QStringLiteral("P-51 D-5 \"Mustang\" (N-9 gunsight)");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("Packard Merlin V-1650-7");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1490;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 1720;
    r->PowerBoostComments = QStringLiteral("WEP");
    r->WeightEmpty = 3232.0f;
    r->WeightTakeOff = 4631.0f;
    r->Length = 9.38f;
    r->Wingspan = 11.28f;
    r->WingArea = 21.83f;
    r->SpeedSealevel = 592.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (561 km/h @ 100%)");
    r->Speed_At_Altitude = 713;
    r->Speed_AltitudeCaption = QStringLiteral("7,600 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (687 km/h @ 100%)");
    r->TurnTime = QStringLiteral("24.8");
    r->TurnTimeComments = QStringLiteral("14.52 deg/sec @ 356 km/h without combat flaps. (25.31 sec @ 316 km/h with)");
    r->Climb_To_Altitude = 9.9f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 284 km/h. Best climb rate: 18.61 m/s @ 2,900 m");
    r->Clmb_AltitudeCaption = QStringLiteral("7,600 m");
    r->MaxDiveSpeed = 890.0f;
    r->Ceiling = 12800;
    r->Range = 1613;
    r->Armament = QStringLiteral("6 x 0.50 cal Browning MG with 400 r.p.g");
    r->Ordnance = QStringLiteral("2 x 250 lb. bombs\r\n"
                                 "2 x 500 lb. bombs\r\n"
                                 "2 x 1000 lb. bombs\r\n"
                                 "2 x 75 gal. drop tanks");
    r->Advantages = QStringLiteral("- The long-range, high speed, high altitude performance of\r\n"
                                   "  the P-51D made it an outstanding fighter for long-range\r\n"
                                   "  bomber escort");
    r->Disadvantages = QStringLiteral("- While the high altitude performance was exceptional,\r\n"
                                      "  the low-altitude was not as impressive\r\n"
                                      "- The P-51D could be destroyed by damage that would not\r\n"
                                      "  affect other aircraft so seriously.  This was due to the liquid\r\n"
                                      "  -cooled engine that could be disabled by a single shot");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(230);

    r = newRecord(231);
    r->Name = QStringLiteral("P-51 D-20 \"Mustang\" (K-14 gunsight)");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("Packard Merlin V-1650-7");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1490;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 1720;
    r->PowerBoostComments = QStringLiteral("WEP");
    r->WeightEmpty = 3232.0f;
    r->WeightTakeOff = 4631.0f;
    r->Length = 9.38f;
    r->Wingspan = 11.28f;
    r->WingArea = 21.83f;
    r->SpeedSealevel = 592.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (561 km/h @ 100%)");
    r->Speed_At_Altitude = 713;
    r->Speed_AltitudeCaption = QStringLiteral("7,600 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (687 km/h @ 100%)");
    r->TurnTime = QStringLiteral("24.8");
    r->TurnTimeComments = QStringLiteral("14.52 deg/sec @ 356 km/h without combat flaps. (25.31 sec @ 316 km/h with)");
    r->Climb_To_Altitude = 9.9f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 284 km/h. Best climb rate: 18.61 m/s @ 2,900 m");
    r->Clmb_AltitudeCaption = QStringLiteral("7,600 m");
    r->MaxDiveSpeed = 890.0f;
    r->Ceiling = 12800;
    r->Range = 1613;
    r->Armament = QStringLiteral("6 x 0.50 cal Browning MG with 400 r.p.g");
    r->Ordnance = QStringLiteral("2 x 250 lb. bombs\r\n"
                                 "2 x 500 lb. bombs\r\n"
                                 "2 x 1000 lb. bombs\r\n"
                                 "2 x 75 gal. drop tanks");
    r->Advantages = QStringLiteral("- K-14 \"Ace-maker\" gun sight greatly aided aiming\r\n"
                                   "- The long-range, high speed, high altitude performance of\r\n"
                                   "  the P-51D made it an outstanding fighter for long-range\r\n"
                                   "  bomber escort");
    r->Disadvantages = QStringLiteral("- While the high altitude performance was exceptional,\r\n"
                                      "  the low-altitude was not as impressive\r\n"
                                      "- The P-51D could be destroyed by damage that would not\r\n"
                                      "  affect other aircraft so seriously.  This was due to the liquid\r\n"
                                      "  -cooled engine that could be disabled by a single shot");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("1");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(231);

    r = newRecord(232);
    r->Name = QStringLiteral("P-63 C \"Kingcobra\", Bell");
    r->TypeDesignation = QStringLiteral("Multirole fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Served in Russia");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("Allison V-1710-117");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1500;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("At sea level");
    r->PowerBoost = 1800;
    r->PowerBoostComments = QStringLiteral("With water injection");
    r->WeightTakeOff = 4022.0f;
    r->Length = 9.96f;
    r->Wingspan = 11.7f;
    r->WingArea = 30.42f;
    r->SpeedSealevel = 589.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (532 km/h @ 100%)");
    r->Speed_At_Altitude = 680;
    r->Speed_AltitudeCaption = QStringLiteral("6,100 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (636 km/h @ 100% @ 7,600 m)");
    r->TurnTime = QStringLiteral("19.68");
    r->TurnTimeComments = QStringLiteral("18.28 deg/sec @ 320 km/h with combat flaps. (19.71 sec @ 356 km/h without)");
    r->Climb_To_Altitude = 8.3f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h. Best climb rate: 24.06 m/s @ 100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("7,100 m");
    r->MaxDiveSpeed = 880.0f;
    r->Ceiling = 13106;
    r->Range = 4210;
    r->Armament = QStringLiteral("1 x 37 mm M10 Cannon with 58 rounds\r\n"
                                 "2 x 0.50 cal. Browning MG with 200 r.p.g (in the nose)\r\n"
                                 "2 x 0.50 cal. Browning MG in under-wing pods (optional)");
    r->Ordnance = QStringLiteral("1 x 75 gal. drop tank\r\n"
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
    r->Advantages = QStringLiteral("- High top speed\r\n"
                                   "- Powerful armament\r\n"
                                   "- Good maneuverability");
    r->Disadvantages = QStringLiteral("- Slower climb rate than many contemporary planes\r\n"
                                      "- Still somewhat prone to spinning and stalling like its P-39\r\n"
                                      "  predecessor");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(232);

    r = newRecord(233);
    r->Name = QStringLiteral("P-80 (YP-80) \"Shooting Star\", Lockheed");
    r->TypeDesignation = QStringLiteral("Multi-role jet fighter");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("General Electric J-33-GE-11");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1748;
    r->PowerCaption = QStringLiteral("Kg Thrust");
    r->WeightTakeOff = 4402.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum 6,356 kg");
    r->Length = 10.52f;
    r->Wingspan = 11.86f;
    r->WingArea = 22.1f;
    r->SpeedSealevel = 806.0f;
    r->Speed_At_Altitude = 842;
    r->Speed_AltitudeCaption = QStringLiteral("7,700 m");
    r->TurnTime = QStringLiteral("22.44");
    r->TurnTimeComments = QStringLiteral("16.04 deg/sec @ 364 km/h without combat flaps. (22.93 sec @ 330 km/h with)");
    r->Climb_To_Altitude = 6.7f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 472 km/h. Best climb rate: 27.27 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("7,700 m");
    r->MaxDiveSpeed = 1000.0f;
    r->Ceiling = 13700;
    r->Range = 1250;
    r->Armament = QStringLiteral("6 x 0.50 cal. Browning M2 MG with 300 r.p.g");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- High speed for its time\r\n"
                                   "- More maneuverable than most contemorary jet fighters of\r\n"
                                   "  the time");
    r->Disadvantages = QStringLiteral("- Unreliable engine (J-33-A-9)");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("1");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(233);

    r = newRecord(234);
    r->Name = QStringLiteral("PBN-6 \"Nomad\" (Catalina), Consolidated");
    r->TypeDesignation = QStringLiteral("Flying Boat");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Served in Russia");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("2 x Pratt & Whitney R-1830-92");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1200;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 7974.0f;
    r->WeightTakeOff = 9080.0f;
    r->Length = 19.52f;
    r->Wingspan = 31.72f;
    r->WingArea = 130.0f;
    r->SpeedSealevel = 344.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (325 km/h @ 100%)");
    r->Speed_At_Altitude = 376;
    r->Speed_AltitudeCaption = QStringLiteral("5,700 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (372 km/h @ 100%)");
    r->TurnTime = QStringLiteral("12.48");
    r->TurnTimeComments = QStringLiteral("28.54 deg/sec @ 230 km/h without combat flaps. (12.16 sec @ 208 km/h with)");
    r->Climb_To_Altitude = 9.2f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 190 km/h. Best climb rate: 13.24 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,400 m");
    r->MaxDiveSpeed = 500.0f;
    r->Ceiling = 5550;
    r->Range = 4960;
    r->Armament = QStringLiteral("3 x 0.50 cal Browning MG with 1000 r.p.g");
    r->Ordnance = QStringLiteral("4 x 500 lb. bombs\r\n"
                                 "4 x 1000 lb. bombs");
    r->Advantages = QStringLiteral("- Very versatile\r\n"
                                   "- Long range\r\n"
                                   "- Large carrying capacity\r\n"
                                   "- Reliable\r\n"
                                   "- Did not need runways");
    r->Disadvantages = QStringLiteral("- Slow for its time\r\n"
                                      "- No self-sealing fuel tanks or crew armor\r\n"
                                      "- This version was non-amphibious");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(234);

    r = newRecord(235);
    r->Name = QStringLiteral("Pe-2 Series 1, Petlyakov");
    r->TypeDesignation = QStringLiteral("Dive Bomber");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1940");
    r->Engine = QStringLiteral("2 x M-105 R");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1100;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 5770.0f;
    r->WeightTakeOff = 7555.0f;
    r->Length = 12.66f;
    r->Wingspan = 17.13f;
    r->WingArea = 40.5f;
    r->SpeedSealevel = 455.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (437 km/h @ 100%)");
    r->Speed_At_Altitude = 543;
    r->Speed_AltitudeCaption = QStringLiteral("4,700 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (521 km/h @ 100%)");
    r->TurnTime = QStringLiteral("27.7");
    r->TurnTimeComments = QStringLiteral("12.99 deg/sec @ 302 km/h without combat flaps. (28.8 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 6.2f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 13.6 m/s @ 2,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,200 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 8800;
    r->Range = 1780;
    r->Armament = QStringLiteral("4 x 7.62 mm ShKAS MG with 500 or 750 r.p.g");
    r->Ordnance = QStringLiteral("6 x FAB-50\r\n"
                                 "6 x FAB-100\r\n"
                                 "2 x FAB-250\r\n"
                                 "2 x FAB-250 & 2 x FAB-100\r\n"
                                 "4 x FAB-250\r\n"
                                 "2 x FAB-500\r\n"
                                 "2 x FAB-500 & 2 x FAB-250");
    r->Advantages = QStringLiteral("- Excellent flight performance\r\n"
                                   "- High speed and range\r\n"
                                   "- Fully electric controls\r\n"
                                   "- Simple and easily taught controls");
    r->Disadvantages = QStringLiteral("- Weak on-board armament\r\n"
                                      "- Unreliable operation of some electric devices on the aircraft");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(235);

    r = newRecord(236);
    r->Name = QStringLiteral("Pe-2 Series 84, Petlyakov");
    r->TypeDesignation = QStringLiteral("Dive Bomber");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1942");
    r->Engine = QStringLiteral("2 x M-105 RA");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1100;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 5770.0f;
    r->WeightTakeOff = 7570.0f;
    r->Length = 12.66f;
    r->Wingspan = 17.13f;
    r->WingArea = 40.5f;
    r->SpeedSealevel = 437.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (420 km/h @ 100%)");
    r->Speed_At_Altitude = 520;
    r->Speed_AltitudeCaption = QStringLiteral("4,700 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (499 km/h @ 100%)");
    r->TurnTime = QStringLiteral("28.22");
    r->TurnTimeComments = QStringLiteral("12.75 deg/sec @ 298 km/h without combat flaps. (29.17 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 6.5f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 230 km/h. Best climb rate: 13.17 m/s @ 2,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,200 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 8800;
    r->Range = 1700;
    r->Armament = QStringLiteral("1 x 7.62 mm ShKAS MG with 450 rounds\r\n"
                                 "2 x 12.7 mm BK MG with 200 r.p.g\r\n"
                                 "1 x 12.7 mm BT MG with 150 r.p.g");
    r->Ordnance = QStringLiteral("6 x FAB-50\r\n"
                                 "6 x FAB-100\r\n"
                                 "2 x FAB-250\r\n"
                                 "2 x FAB-250 & 2 x FAB-100\r\n"
                                 "4 x FAB-250\r\n"
                                 "2 x FAB-500\r\n"
                                 "2 x FAB-500 & 2 x FAB-250");
    r->Advantages = QStringLiteral("- Excellent firepower\r\n"
                                   "- Improved aircraft crew protection");
    r->Disadvantages = QStringLiteral("- Diminished vision from the lower part of the front\r\n"
                                      "  hemisphere\r\n"
                                      "- Increased weight\r\n"
                                      "- Lower maximum speed");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(236);

    r = newRecord(237);
    r->Name = QStringLiteral("Pe-2 Series 110, Petlyakov");
    r->TypeDesignation = QStringLiteral("Dive Bomber");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1942");
    r->Engine = QStringLiteral("2 x M-105 PA");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1100;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 5770.0f;
    r->WeightTakeOff = 7502.0f;
    r->Length = 12.66f;
    r->Wingspan = 17.13f;
    r->WingArea = 40.5f;
    r->SpeedSealevel = 430.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (414 km/h @ 100%)");
    r->Speed_At_Altitude = 512;
    r->Speed_AltitudeCaption = QStringLiteral("4,600 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (491 km/h @ 100%)");
    r->TurnTime = QStringLiteral("28.09");
    r->TurnTimeComments = QStringLiteral("12.81 deg/sec @ 294 km/h without combat flaps. (28.95 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 6.5f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 230 km/h. Best climb rate: 13.12 m/s @ 2,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,200 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 8800;
    r->Range = 1780;
    r->Armament = QStringLiteral("3 x 7.62 mm ShKAS MG with 450 r.p.g\r\n"
                                 "2 x 12.7 mm BK MG with 200 r.p.g\r\n"
                                 "1 x 12.7 mm UBT or UBK MG with 150 rounds");
    r->Ordnance = QStringLiteral("6 x FAB-50\r\n"
                                 "6 x FAB-100\r\n"
                                 "2 x FAB-250\r\n"
                                 "2 x FAB-250 & 2 x FAB-100\r\n"
                                 "4 x FAB-250\r\n"
                                 "2 x FAB-500\r\n"
                                 "2 x FAB-500 & 2 x FAB-250");
    r->Advantages = QStringLiteral("- Strong armament\r\n"
                                   "- Improved armor protection");
    r->Disadvantages = QStringLiteral("- Insufficient field of vision in the lower part of the front\r\n"
                                      "  hemisphere\r\n"
                                      "- Increased weight\r\n"
                                      "- Lower speed");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(237);

    LoadAircraftData238To269();
}
