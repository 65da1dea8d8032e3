// Catalogue records 34 to 62; generated from the catalogue listing, edit with care.
#include "app/frmmain.h"

void frmMain::LoadAircraftData34To62()
{
    clsAircraftData *r;

    r = newRecord(34);
    r->Name = QStringLiteral("Bf-109 G-2 \"Gustav\", Messerschmitt");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Germany");
    r->CountryComments = QStringLiteral("Served in Slovakia, Romania, Hungary, Finland, Croatia, Switzerland, and with Axis Russian Liberation Army");
    r->Year = QStringLiteral("1942");
    r->Engine = QStringLiteral("Daimler-Benz DB 605 A-1");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1355;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 1475;
    r->PowerBoostComments = QStringLiteral("Take-off");
    r->WeightEmpty = 2255.0f;
    r->WeightTakeOff = 2839.0f;
    r->Length = 9.05f;
    r->Wingspan = 10.6f;
    r->WingArea = 16.02f;
    r->SpeedSealevel = 532.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (513 km/h @ 100%)");
    r->Speed_At_Altitude = 667;
    r->Speed_AltitudeCaption = QStringLiteral("7,100 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (644 km/h @ 100%)");
    r->TurnTime = QStringLiteral("20.6");
    r->TurnTimeComments = QStringLiteral("17.46 deg/sec @ 302 km/h without combat flaps. (21.1 sec @ 280 km/h with)");
    r->Climb_To_Altitude = 5.3f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h. Best climb rate: 23.55 m/s @ 100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("6,400 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 12000;
    r->Range = 545;
    r->Armament = QStringLiteral("2 x 7.92 mm MG-17 (in the nose) with 500 r.p.g\r\n"
                                 "1 x 20 mm MG-151/20 cannon (firing through propellor hub) with 200 rounds");
    r->Ordnance = QStringLiteral("R1: 1 x SC 250\r\n"
                                 "R1: 1 x SC 500\r\n"
                                 "R2: 4 x SC 50\r\n"
                                 "R3: 1 x Type D droptank\r\n"
                                 "R6: 2 x MG 151/20 Gunpods");
    r->Advantages = QStringLiteral("- One of the best serial front-line fighters featuring excellent\r\n"
                                   "  flight characteristics\r\n"
                                   "- Strong armament\r\n"
                                   "- Simple and easily understood controls\r\n"
                                   "- Very good maneuverability and acceleration");
    r->Disadvantages = QStringLiteral("- Poor rear view from the cockpit\r\n"
                                      "- Heavier construction\r\n"
                                      "- Short range");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("1");
    addNameToLists(34);

    r = newRecord(35);
    r->Name = QStringLiteral("Bf-109 G-6 \"Gustav\", Messerschmitt");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Germany");
    r->CountryComments = QStringLiteral("Served in Slovakia, Italy, Romania, Bulgaria, Finland, Switzerland and with Axis Russian Liberation Army");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("Daimler-Benz DB 605 A-1");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1300;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 1550;
    r->PowerBoostComments = QStringLiteral("Take-off");
    r->WeightEmpty = 2676.0f;
    r->WeightTakeOff = 3172.0f;
    r->Length = 9.05f;
    r->Wingspan = 10.6f;
    r->WingArea = 16.02f;
    r->SpeedSealevel = 527.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (508  km/h @ 100%)");
    r->Speed_At_Altitude = 632;
    r->Speed_AltitudeCaption = QStringLiteral("7,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (609 km/h @ 100%)");
    r->TurnTime = QStringLiteral("22.9");
    r->TurnTimeComments = QStringLiteral("15.85 deg/sec @ 316 km/h without combat flaps. (23.73 sec @ 284 km/h with)");
    r->Climb_To_Altitude = 6.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h. Best climb rate: 20.72 m/s @ 100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("6,400 m");
    r->MaxDiveSpeed = 850.0f;
    r->Ceiling = 11200;
    r->Range = 545;
    r->Armament = QStringLiteral("2 x 13 mm MG-131 (in the nose) with 300 r.p.g\r\n"
                                 "1 x 20 mm MG-151/20 cannon with 200 rounds or \r\n"
                                 "1 x 30 mm MK-108 cannon with 65 rounds (propellor hub)");
    r->Ordnance = QStringLiteral("R1: 1 x SC 250\r\n"
                                 "R1: 1 x SC 500\r\n"
                                 "R1: 4 x SC 50\r\n"
                                 "R3: 1 x Type D droptank\r\n"
                                 "U4: 1 x MK 108 Nose Cannon\r\n"
                                 "U5: 2 x MK 108 Gunpods\r\n"
                                 "R6: 2 x MG 151/20 Gunpods\r\n"
                                 "U4R6: MK 108 & MG 151/20 Gunpods\r\n"
                                 "R3R6: MG 151/20 Pods & Droptanks");
    r->Advantages = QStringLiteral("- Strong armament\r\n"
                                   "- Simple and easily understood controls");
    r->Disadvantages = QStringLiteral("- Low speed characteristics\r\n"
                                      "- Poor rear view from the cockpit\r\n"
                                      "- Heavier construction\r\n"
                                      "- Short range");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("1");
    addNameToLists(35);

    r = newRecord(36);
    r->Name = QStringLiteral("Bf-109 G-6 Late \"Gustav\", Messerschmitt");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Germany");
    r->CountryComments = QStringLiteral("Served in Italy");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("Daimler-Benz DB 605 A-1");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1300;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 1550;
    r->PowerBoostComments = QStringLiteral("Take-off");
    r->WeightEmpty = 2656.0f;
    r->WeightTakeOff = 3172.0f;
    r->Length = 9.05f;
    r->Wingspan = 10.6f;
    r->WingArea = 16.02f;
    r->SpeedSealevel = 530.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (511 km/h @ 100%)");
    r->Speed_At_Altitude = 636;
    r->Speed_AltitudeCaption = QStringLiteral("7,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (613 km/h @ 100%)");
    r->TurnTime = QStringLiteral("22.86");
    r->TurnTimeComments = QStringLiteral("15.74 dec/sec @ 316 km/h without combat flaps. (23.7 sec @ 285 km/h with)");
    r->Climb_To_Altitude = 6.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h. Best climb rate: 20.78 m/s @ 100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("6,400 m");
    r->MaxDiveSpeed = 850.0f;
    r->Ceiling = 11200;
    r->Range = 545;
    r->Armament = QStringLiteral("2 x 13 mm MG-131 (in the nose) with 300 r.p.g\r\n"
                                 "1 x 20 mm MG-151/20 cannon with 200 rounds or \r\n"
                                 "1 x 30 mm MK-108 cannon with 65 rounds (propellor hub)");
    r->Ordnance = QStringLiteral("R1: 1 x SC 250\r\n"
                                 "R1: 1 x SC 500\r\n"
                                 "R2: 4 x SC 50\r\n"
                                 "R3: 1 x Type D droptank\r\n"
                                 "U4: 1 x MK 108 Nose Cannon\r\n"
                                 "U5: 2 x MK 108 Gunpods\r\n"
                                 "R6: 2 x MG 151/20 Gunpods\r\n"
                                 "U4R6: MK 108 & MG 151/20 Gunpods\r\n"
                                 "R3R6: MG 151/20 Pods & Droptanks");
    r->Advantages = QStringLiteral("- Strong armament\r\n"
                                   "- Good field of vision from the cockpit\r\n"
                                   "- Simple and easily understood controls");
    r->Disadvantages = QStringLiteral("- Low speed characteristics\r\n"
                                      "- Wooden construction of the aircraft tail unit\r\n"
                                      "- Short range");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("1");
    addNameToLists(36);

    r = newRecord(37);
    r->Name = QStringLiteral("Bf-109 G-6/AS \"Gustav\", Messerschmitt");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Germany");
    r->CountryComments = QStringLiteral("Served in Italy");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("Daimler-Benz DB 605 ASM");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1300;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 1800;
    r->PowerBoostComments = QStringLiteral("Take-off (with MW-50 use)");
    r->WeightEmpty = 2692.0f;
    r->WeightTakeOff = 3372.0f;
    r->Length = 9.05f;
    r->Wingspan = 10.6f;
    r->WingArea = 16.02f;
    r->SpeedSealevel = 581.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (519 km/h @ 100%)");
    r->Speed_At_Altitude = 687;
    r->Speed_AltitudeCaption = QStringLiteral("6,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (636 km/h @ 100% @ 7,000 m)");
    r->TurnTime = QStringLiteral("22.37");
    r->TurnTimeComments = QStringLiteral("16.09 dec/sec @ 338 km/h without combat flaps. (23.15 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 6.7f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h. Best climb rate: 24.56 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("6,100 m");
    r->MaxDiveSpeed = 850.0f;
    r->Ceiling = 11100;
    r->Range = 500;
    r->Armament = QStringLiteral("2 x 13 mm MG-131 (in the nose) with 300 r.p.g\r\n"
                                 "1 x 20 mm MG-151/20 cannon with 200 rounds or \r\n"
                                 "1 x 30 mm MK-108 cannon with 65 rounds (propellor hub)");
    r->Ordnance = QStringLiteral("R1: 1 x SC 250\r\n"
                                 "R1: 1 x SC 500\r\n"
                                 "R2: 4 x SC 50\r\n"
                                 "R3: 1 x Type D droptank\r\n"
                                 "U4: 1 x MK 108 Nose Cannon\r\n"
                                 "U5: 2 x MK 108 Gunpods\r\n"
                                 "R6: 2 x MG 151/20 Gunpods\r\n"
                                 "U4R6: MK 108 & MG 151/20 Gunpods\r\n"
                                 "R3R6: MG 151/20 Pods & Droptanks");
    r->Advantages = QStringLiteral("- Excellent performance characteristics\r\n"
                                   "- Strong armament\r\n"
                                   "- Ability to outfly almost any pursuer\r\n"
                                   "- Good field of vision from the cockpit\r\n"
                                   "- Simple and easily understood controls");
    r->Disadvantages = QStringLiteral("- Very low engine durability\r\n"
                                      "- Short range");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("1");
    addNameToLists(37);

    r = newRecord(38);
    r->Name = QStringLiteral("Bf-109 G-10 \"Gustav\", Messerschmitt");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Germany");
    r->CountryComments = QStringLiteral("Served in Hungary and Italy");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("Daimler-Benz DB 605 D");
    r->EngineComments = QStringLiteral("(with built-in MW 50 methanol-water booster)");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1275;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 1800;
    r->PowerBoostComments = QStringLiteral("Take-off (with built-in MW 50 methanol-water booster)");
    r->WeightEmpty = 2300.0f;
    r->WeightTakeOff = 3296.0f;
    r->Length = 9.03f;
    r->Wingspan = 10.6f;
    r->WingArea = 16.02f;
    r->SpeedSealevel = 570.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (513 km/h @ 100%)");
    r->Speed_At_Altitude = 693;
    r->Speed_AltitudeCaption = QStringLiteral("7,500 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (647 km/h @ 100% @ 8,800 m)");
    r->TurnTime = QStringLiteral("22.13");
    r->TurnTimeComments = QStringLiteral("16.26 deg/sec @ 334 km/h without combat flaps. (22.87 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 9.1f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h. Best climb rate: 24.54 m/s @ 100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("7,900 m");
    r->MaxDiveSpeed = 850.0f;
    r->Ceiling = 12000;
    r->Range = 500;
    r->Armament = QStringLiteral("2 x 13 mm MG-131 (in the nose) with 300 r.p.g\r\n"
                                 "1 x 30 mm MK-108 cannon with 65 rounds (propellor hub)");
    r->Ordnance = QStringLiteral("R4: 2 x MK 108 Gunpods\r\n"
                                 "R6: 2 x MG 151/20 Gunpods");
    r->Advantages = QStringLiteral("- One of the best serial front-line fighters featuring excellent\r\n"
                                   "  flight characteristics\r\n"
                                   "- Strong armament\r\n"
                                   "- Ability to outfly almost any pursuer\r\n"
                                   "- Good field of vision from the cockpit\r\n"
                                   "- Simple and easily understood controls");
    r->Disadvantages = QStringLiteral("- Poor rear view from the cockpit\r\n"
                                      "- Heavier construction\r\n"
                                      "- Short range");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("1");
    addNameToLists(38);

    r = newRecord(39);
    r->Name = QStringLiteral("Bf-109 G-14 \"Gustav\", Messerschmitt");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Germany");
    r->CountryComments = QStringLiteral("Served in Hungary and Italy");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("Daimler-Benz DB 605 AM");
    r->EngineComments = QStringLiteral("or DB 605ASM for Bf-109G-14/AS (both with built-in MW 50 methanol-water booster)");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1425;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 1800;
    r->PowerBoostComments = QStringLiteral("(with MW-50 use)");
    r->WeightEmpty = 2300.0f;
    r->WeightTakeOff = 3298.0f;
    r->Length = 9.03f;
    r->Wingspan = 10.6f;
    r->WingArea = 16.02f;
    r->SpeedSealevel = 566.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (506 km/h @ 100%)");
    r->Speed_At_Altitude = 665;
    r->Speed_AltitudeCaption = QStringLiteral("6,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (619 km/h @ 100% @ 7,400 m)");
    r->TurnTime = QStringLiteral("22.01");
    r->TurnTimeComments = QStringLiteral("16.35 deg/sec @ 334 km/h without combat flaps. (22.71 sec @ 302 km/h with)");
    r->Climb_To_Altitude = 7.4f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h. Best climb rate: 24.94 m/s @ 100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("6,600 m");
    r->MaxDiveSpeed = 850.0f;
    r->Ceiling = 12000;
    r->Range = 500;
    r->Armament = QStringLiteral("2 x 13 mm MG-131 (in the nose) with 300 r.p.g\r\n"
                                 "1 x 30 mm MK-108 cannon with 65 rounds (propellor hub)");
    r->Ordnance = QStringLiteral("R1: 1 x SC 250\r\n"
                                 "R1: 4 x SC 50\r\n"
                                 "R3: 1 x Type D droptank\r\n"
                                 "U5: 2 x MK 108 Gunpods\r\n"
                                 "R6: 2 x MG 151/20 Gunpods");
    r->Advantages = QStringLiteral("- Excellent performance characteristics\r\n"
                                   "- Strong armament\r\n"
                                   "- Ability to outfly almost any pursuer\r\n"
                                   "- Good field of vision from the cockpit\r\n"
                                   "- Simple and easily understood controls");
    r->Disadvantages = QStringLiteral("- Very low engine durability\r\n"
                                      "- Short range");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("1");
    addNameToLists(39);

    r = newRecord(40);
    r->Name = QStringLiteral("Bf-109 K-4 \"Kurfurst\", Messerschmitt");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Germany");
    r->CountryComments = QStringLiteral("Also served with Italy (6 examples)");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("Daimler-Benz DB 605 D");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1475;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 1850;
    r->PowerBoostComments = QStringLiteral("Take-off.(DB605DB) / 2,000 HP (DB605DC)");
    r->WeightEmpty = 2675.0f;
    r->WeightTakeOff = 3421.0f;
    r->Length = 9.2f;
    r->Wingspan = 9.94f;
    r->WingArea = 16.02f;
    r->SpeedSealevel = 578.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (509 km/h @ 100%). 1945 K-4 C3 model: 589 km/h (max) & 516 km/h (@ 100%).");
    r->Speed_At_Altitude = 728;
    r->Speed_AltitudeCaption = QStringLiteral("6,700 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (675 km/h @ 100% @ 7,700 m). 1945 K-4 C3 model: 722 km/h (max) & 686 km/h (@ 100%)");
    r->TurnTime = QStringLiteral("23.36");
    r->TurnTimeComments = QStringLiteral("15.41 deg/sec @ 334 km/h without combat flaps. (23.82 sec @ 302 km/h with). 1945 K-4 C3 model: 22.48 sec @ 338 km/h. (16.01 deg/sec)");
    r->Climb_To_Altitude = 6.8f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h. Best climb rate: 25.22 m/s @ 2,500 m. 1945 K-4 C3 model: 6.4 min to 6,500 m. Best climb rate: 26.98 m/s");
    r->Clmb_AltitudeCaption = QStringLiteral("6,500 m");
    r->MaxDiveSpeed = 880.0f;
    r->Ceiling = 12000;
    r->Range = 560;
    r->Armament = QStringLiteral("2 x 13 mm MG-131 (in the nose) with 300 r.p.g\r\n"
                                 "1 x 30 mm MK-108 cannon with 65 rounds (propellor hub)");
    r->Ordnance = QStringLiteral("R1: 1 x SC 250\r\n"
                                 "R1: 1 x SC 500\r\n"
                                 "R3: 1 x Type D droptank\r\n"
                                 "R4: 2 x MG 151/20 Gunpods");
    r->Advantages = QStringLiteral("- Excellent performance characteristics.  Its speed was\r\n"
                                   "  increased further in 1945 with the K-4 C3 model\r\n"
                                   "- Strong armament\r\n"
                                   "- Ability to outfly almost any pursuer\r\n"
                                   "- Good field of vision from the cockpit\r\n"
                                   "- Simple and easily understood controls");
    r->Disadvantages = QStringLiteral("- Short range\r\n"
                                      "- Poor build quality and short airframe life-span due to\r\n"
                                      "  end-of-war production problems");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("1");
    addNameToLists(40);

    r = newRecord(41);
    r->Name = QStringLiteral("Bf-109 Z \"Zwilling\", Messerschmitt");
    r->TypeDesignation = QStringLiteral("Heavy Interceptor");
    r->Country = QStringLiteral("Germany");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("2 x Daimler-Benz DB 605A-1");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1355;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Indicated");
    r->PowerBoost = 1475;
    r->PowerBoostComments = QStringLiteral("Take-off");
    r->WeightTakeOff = 6063.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum: 8,120 kg");
    r->Length = 9.05f;
    r->Wingspan = 13.27f;
    r->WingArea = 23.2f;
    r->SpeedSealevel = 587.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (567 km/h @ 100%).");
    r->Speed_At_Altitude = 722;
    r->Speed_AltitudeCaption = QStringLiteral("7,200 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (695 km/h @ 100%).");
    r->TurnTime = QStringLiteral("29.28");
    r->TurnTimeComments = QStringLiteral("12.29 deg/sec @ 338 km/h without combat flaps. (29.89 sec @ 316 km/h with)");
    r->Climb_To_Altitude = 6.0f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 284 km/h. Best climb rate: 22.05 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("6,400 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 11700;
    r->Range = 2000;
    r->Armament = QStringLiteral("2 x 30 mm MK 108 Cannon (propellor hubs) with 65 r.p.g\r\n"
                                 "2 x 30 mm MK 108 Cannon (in underwing gondolas) with 35 r.p.g");
    r->Ordnance = QStringLiteral("1 x additional MK 103 Gunpod (for a total of 3)\r\n"
                                 "1 x SC 500\r\n"
                                 "1 x SC 500 & 2 x SC 250");
    r->Advantages = QStringLiteral("- High top speed\r\n"
                                   "- Good range\r\n"
                                   "- Extremely powerful armament");
    r->Disadvantages = QStringLiteral("- Maneuverability inferior to the regular Bf-109\r\n"
                                      "- Never enrtered production");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("1");
    addNameToLists(41);

    r = newRecord(42);
    r->Name = QStringLiteral("Bf-110 C-4, Messerschmitt");
    r->TypeDesignation = QStringLiteral("Heavy fighter");
    r->Country = QStringLiteral("Germany");
    r->Year = QStringLiteral("1940");
    r->Engine = QStringLiteral("2 x DB 601 A or DB 601 N");
    r->EngineComments = QStringLiteral("Driving VDM three-blade controllable-pitch propellers");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1100;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("DB 601A (1200 HP DB601N)");
    r->WeightEmpty = 5200.0f;
    r->WeightTakeOff = 7066.0f;
    r->Length = 12.0f;
    r->Wingspan = 16.28f;
    r->WingArea = 38.37f;
    r->SpeedSealevel = 471.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (453 km/h @ 100 %)");
    r->Speed_At_Altitude = 548;
    r->Speed_AltitudeCaption = QStringLiteral("7,700 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (521 km/h @ 100%)");
    r->TurnTime = QStringLiteral("32.5");
    r->TurnTimeComments = QStringLiteral("11.08 deg/sec @ 266 km/h with combat flaps. (32.74 sec at 302 km/h without)");
    r->Climb_To_Altitude = 16.0f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 12.25 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("7,600 m");
    r->MaxDiveSpeed = 600.0f;
    r->Ceiling = 9750;
    r->Range = 1300;
    r->RangeComments = QStringLiteral("(internal fuel tanks)");
    r->Armament = QStringLiteral("4 x 7.92 mm MG-17 with 1,000 r.p.g and\r\n"
                                 "2 x 20 mm MG-FF/M Cannon with 180 r.p.g (in the nose)\r\n"
                                 "1 x 7.92 mm MG-15 (in the rear cockpit) with 750 rounds");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- Excellent firepower\r\n"
                                   "- Good turning radius\r\n"
                                   "- Very pleasant and safe to fly in normal flight");
    r->Disadvantages = QStringLiteral("- Slow roll rate\r\n"
                                      "- Rather heavy control forces at medium to high speeds\r\n"
                                      "- Slow speed compared to mid and late war fighters");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(42);

    r = newRecord(43);
    r->Name = QStringLiteral("Bf-110 C-4/B, Messerschmitt");
    r->TypeDesignation = QStringLiteral("Heavy fighter and fighter bomber");
    r->Country = QStringLiteral("Germany");
    r->Year = QStringLiteral("1940");
    r->Engine = QStringLiteral("2 x DB 601 A or DB 601 N");
    r->EngineComments = QStringLiteral("Driving VDM three-blade controllable-pitch propellers");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1100;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("DB 601A (1200 HP DB601N)");
    r->WeightEmpty = 5200.0f;
    r->WeightTakeOff = 7066.0f;
    r->WeightTakeOffComments = QStringLiteral("Normal loaded weight");
    r->Length = 12.0f;
    r->Wingspan = 16.28f;
    r->WingArea = 38.37f;
    r->SpeedSealevel = 471.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (453 km/h @ 100 %)");
    r->Speed_At_Altitude = 548;
    r->Speed_AltitudeCaption = QStringLiteral("7,700 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (521 km/h @ 100%)");
    r->TurnTime = QStringLiteral("32.5");
    r->TurnTimeComments = QStringLiteral("11.08 deg/sec @ 266 km/h with combat flaps. (32.74 sec at 302 km/h without)");
    r->Climb_To_Altitude = 16.0f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 12.25 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("7,600 m");
    r->MaxDiveSpeed = 600.0f;
    r->Ceiling = 9750;
    r->Range = 1300;
    r->RangeComments = QStringLiteral("(internal fuel tanks)");
    r->Armament = QStringLiteral("4 x 7.92 mm MG-17 with 1,000 r.p.g and\r\n"
                                 "2 x 20 mm MG-FF/M Cannon with 180 r.p.g (in the nose)\r\n"
                                 "1 x 7.92 mm MG-15 (in the rear cockpit) with 750 rounds");
    r->Ordnance = QStringLiteral("2 x SC 250\r\n"
                                 "2 x AB 250");
    r->Advantages = QStringLiteral("- Excellent firepower\r\n"
                                   "- Good turning radius\r\n"
                                   "- Very pleasant and safe to fly in normal flight");
    r->Disadvantages = QStringLiteral("- Slow roll rate\r\n"
                                      "- Rather heavy control forces at medium to high speeds\r\n"
                                      "- Slow speed compared to mid and late war fighters");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(43);

    r = newRecord(44);
    r->Name = QStringLiteral("Bf-110 G-2, Messerschmitt");
    r->TypeDesignation = QStringLiteral("Heavy fighter and fighter-bomber");
    r->Country = QStringLiteral("Germany");
    r->Year = QStringLiteral("1942");
    r->Engine = QStringLiteral("2 x DB 605 B");
    r->EngineComments = QStringLiteral("Driving VDM three-blade controllable-pitch propellers");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1475;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 5700.0f;
    r->WeightTakeOff = 7916.0f;
    r->Length = 12.1f;
    r->Wingspan = 16.28f;
    r->WingArea = 38.5f;
    r->SpeedSealevel = 507.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (488  km/h @ 100%)");
    r->Speed_At_Altitude = 585;
    r->Speed_AltitudeCaption = QStringLiteral("7,300 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (558 km/h @ 100%)");
    r->TurnTime = QStringLiteral("33.57");
    r->TurnTimeComments = QStringLiteral("10.72 deg/sec @ 294 km/h with combat flaps. (33.59 sec @ 320 km/h without)");
    r->Climb_To_Altitude = 12.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h. Best climb rate: 14 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("7,100 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 11000;
    r->Range = 1000;
    r->RangeComments = QStringLiteral("(internal fuel tanks)");
    r->Armament = QStringLiteral("2 x 20 mm MG 151/20 with 300 or 350 rounds and\r\n"
                                 "4 x 7.92 mm MG-17 with 1,000 r.p.g (in the nose)\r\n"
                                 "2 x 7.92 mm MG-81Z (in the rear cockpit) with 800 r.p.g");
    r->Ordnance = QStringLiteral("M1: 1 x Dual MG 151/20 Pod\r\n"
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
    r->Advantages = QStringLiteral("- Excellent firepower\r\n"
                                   "- Good turning radius\r\n"
                                   "- Very pleasant and safe to fly in normal flight");
    r->Disadvantages = QStringLiteral("- Slow roll rate\r\n"
                                      "- Rather heavy control forces at medium to high speeds\r\n"
                                      "- Slow speed compared to mid and late war fighters");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("1");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("1");
    addNameToLists(44);

    r = newRecord(45);
    r->Name = QStringLiteral("BI-1, Bereznyak-Isayev");
    r->TypeDesignation = QStringLiteral("Rocket Interceptor");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1942");
    r->Engine = QStringLiteral("1 x LPR D-1-A-1100 Rocket Motor");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1100;
    r->PowerCaption = QStringLiteral("Kg Thrust");
    r->WeightEmpty = 790.0f;
    r->WeightTakeOff = 1646.0f;
    r->Length = 6.4f;
    r->Wingspan = 6.48f;
    r->WingArea = 7.0f;
    r->SpeedSealevel = 932.0f;
    r->Speed_At_Altitude = 1011;
    r->Speed_AltitudeCaption = QStringLiteral("7,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Landing speed: 143 km/h");
    r->TurnTime = QStringLiteral("16.79");
    r->TurnTimeComments = QStringLiteral("21.45 deg/sec @ 570 km/h without combat flaps. (16.97 sec @ 466 km/h with)");
    r->Climb_To_Altitude = 0.9f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 618 km/h. Best climb rate: 109.2 m/s @ 7,000 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,000 m");
    r->MaxDiveSpeed = 2000.0f;
    r->RangeComments = QStringLiteral("Time of continuous flight with thrust on: Boost: 3-4min; Nominal: 7-8min; Total flight time: 20-25min");
    r->Armament = QStringLiteral("2 x 20 mm ShVAK cannon with 45 r.p.g.");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- High speed and excellent climb rate\r\n"
                                   "- Easy controls\r\n"
                                   "- Strong armor against bomber defensive fire");
    r->Disadvantages = QStringLiteral("- Insufficient maneuverability for dogfighting\r\n"
                                      "- Limited flying time due to fast fuel consumption\r\n"
                                      "- Very small ammunition load; less than one second of firing\r\n"
                                      "  time\r\n"
                                      "- Performance begins to deteriorate above 5,000 meters\r\n"
                                      "- Prone to enter uncontrollable dives at speeds in excess of\r\n"
                                      "  800 km/h.");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(45);

    r = newRecord(46);
    r->Name = QStringLiteral("BI-6, Bereznyak-Isayev");
    r->TypeDesignation = QStringLiteral("Rocket Interceptor");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("1 x Dushkin-Isaev D1A-1100 Rocket");
    r->EngineComments = QStringLiteral("& 2 x Glushkov DM-4-S ramjets (one on each wingtip)");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1100;
    r->PowerCaption = QStringLiteral("Kg Thrust");
    r->PowerComments = QStringLiteral("Main rocket engine only.");
    r->PowerBoost = 1700;
    r->PowerBoostComments = QStringLiteral("All engines");
    r->WeightEmpty = 1035.0f;
    r->WeightTakeOff = 1891.0f;
    r->Length = 6.4f;
    r->Wingspan = 6.98f;
    r->WingspanComments = QStringLiteral("Estimated");
    r->WingArea = 8.0f;
    r->WingAreaComments = QStringLiteral("Approximately");
    r->SpeedSealevel = 967.0f;
    r->Speed_At_Altitude = 1025;
    r->Speed_AltitudeCaption = QStringLiteral("7,100 m");
    r->TurnTime = QStringLiteral("16.99");
    r->TurnTimeComments = QStringLiteral("At 618 km/h without combat flaps. (17.1 sec @ 528 km/h with)");
    r->Climb_To_Altitude = 0.7f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 618 km/h.  Best climb rate: 129.07 m/s @ 7,000 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,000 m");
    r->MaxDiveSpeed = 2000.0f;
    r->Armament = QStringLiteral("2 x 20 mm ShVAK cannon with 90 r.p.g");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- Addition of ramjets for cruising allowed the main engine's\r\n"
                                   "  fuel to be conserved for combat.\r\n"
                                   "- High speed and incredible climb rate\r\n"
                                   "- Easy controls\r\n"
                                   "- Strong armor against bomber defensive fire");
    r->Disadvantages = QStringLiteral("- Insufficient maneuverability for dogfighting\r\n"
                                      "- High fuel consumption of ramjets still resulted in limited flight\r\n"
                                      "  time and range\r\n"
                                      "- Small ammunition load\r\n"
                                      "  time\r\n"
                                      "- Prone to enter uncontrollable dives at speeds in excess of\r\n"
                                      "  800 km/h.");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(46);

    r = newRecord(47);
    r->Name = QStringLiteral("Blenheim Mk.I, Bristol");
    r->TypeDesignation = QStringLiteral("Bomber");
    r->Country = QStringLiteral("Great Britain");
    r->CountryComments = QStringLiteral("Served in Finland");
    r->Year = QStringLiteral("1935");
    r->Engine = QStringLiteral("2 x Bristol Mercury VIII Radials");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 720;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("(2,400 rpm, at sea level), 635 HP (2,400 rpm, at 3,900m)");
    r->PowerBoost = 840;
    r->PowerBoostComments = QStringLiteral("(2,750 rpm, at 4,250m, max 5 min)");
    r->WeightEmpty = 4500.0f;
    r->WeightTakeOff = 5043.0f;
    r->WeightTakeOffComments = QStringLiteral("Typical: 6,500 kg including 800 kg bomb load");
    r->Length = 12.12f;
    r->Wingspan = 17.17f;
    r->WingArea = 43.57f;
    r->SpeedSealevel = 416.0f;
    r->Speed_At_Altitude = 483;
    r->Speed_AltitudeCaption = QStringLiteral("4,200 m");
    r->Speed_At_AltitudeComments = QStringLiteral("At 7,000 m: 465 km/h");
    r->TurnTime = QStringLiteral("19.2");
    r->TurnTimeComments = QStringLiteral("18.75 deg/sec @ 284 km/h without combat flaps. (19.47 sec @ 248 km/h with)");
    r->Climb_To_Altitude = 5.1f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 212 km/h.  Best climb rate: 13.3 m/s @ 3,400 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,000 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 8315;
    r->Range = 1810;
    r->Armament = QStringLiteral("1 x 7.7 mm Browning MG (in left wing) with 500 rounds\r\n"
                                 "1 x 7.7 mm Vickers MG (in dorsal turret) with 2,600 rounds");
    r->Ordnance = QStringLiteral("8 x 50 to 100 kg bombs or\r\n"
                                 "2 x 250 kg bombs in lower fuselage weapons bay\r\n"
                                 "4 x 12.5 to 25 kg bombs under the wings");
    r->Advantages = QStringLiteral("- Max. speed decreases only slightly at higher altitudes\r\n"
                                   "- Fairly good maneuverability for a bomber");
    r->Disadvantages = QStringLiteral("- Too slow \r\n"
                                      "- Inadequate defensive armament and armour\r\n"
                                      "- Requires a long take-off run on unpaved runways\r\n"
                                      "- Poor longitudinal stability");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(47);

    r = newRecord(48);
    r->Name = QStringLiteral("Blenheim Mk.IV, Bristol");
    r->TypeDesignation = QStringLiteral("Bomber");
    r->Country = QStringLiteral("Great Britain");
    r->CountryComments = QStringLiteral("Served in Finland");
    r->Year = QStringLiteral("1938");
    r->Engine = QStringLiteral("2 x Bristol Mercury XV Radials");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 905;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("(2,750 rpm)");
    r->WeightEmpty = 4500.0f;
    r->WeightTakeOff = 5720.0f;
    r->WeightTakeOffComments = QStringLiteral("Typical: 6,500 kg including 800 kg bomb load)");
    r->Length = 12.98f;
    r->Wingspan = 17.17f;
    r->WingArea = 43.57f;
    r->SpeedSealevel = 410.0f;
    r->Speed_At_Altitude = 456;
    r->Speed_AltitudeCaption = QStringLiteral("3,100 m");
    r->Speed_At_AltitudeComments = QStringLiteral("At 7,000 m: 422 km/h");
    r->TurnTime = QStringLiteral("22.53");
    r->TurnTimeComments = QStringLiteral("15.98 deg/sec @ 280 km/h without combat flaps. (22.99 sec @ 248 km/h with)");
    r->Climb_To_Altitude = 4.3f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 212 km/h. Best climb rate: 10.89 m/s @ 2,800 m");
    r->Clmb_AltitudeCaption = QStringLiteral("2,800 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 9601;
    r->Range = 2350;
    r->RangeComments = QStringLiteral("(typical), 3,138 km (max)");
    r->Armament = QStringLiteral("1 x 7.7 mm Browning MG (in left wing) with 500 rounds\r\n"
                                 "1 x 7.7 mm Vickers MG (in dorsal turret) with 2,600 rounds");
    r->Ordnance = QStringLiteral("4 x 250 lb. bombs\r\n"
                                 "2 x 500 lb. bombs");
    r->Advantages = QStringLiteral("- Max. speed decreases only slightly at higher altitudes\r\n"
                                   "- Fairly good maneuverability for a bomber");
    r->Disadvantages = QStringLiteral("- Too slow \r\n"
                                      "- Inadequate defensive armament and armour\r\n"
                                      "- Requires a long take-off run on unpaved runways\r\n"
                                      "- Poor longitudinal stability");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(48);

    r = newRecord(49);
    r->Name = QStringLiteral("Buffalo B-239 (F2A-1), Brewster");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("De-navalised export version. Served in Finland");
    r->Year = QStringLiteral("1939");
    r->Engine = QStringLiteral("Wright Cyclone R-1820-G5 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 850;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Continuous at 2,100 rpm");
    r->PowerBoost = 1000;
    r->PowerBoostComments = QStringLiteral("Takeoff at 2,200 rpm");
    r->WeightEmpty = 1702.0f;
    r->WeightTakeOff = 2712.0f;
    r->Length = 7.94f;
    r->Wingspan = 10.67f;
    r->WingArea = 19.41f;
    r->SpeedSealevel = 423.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (400 km/h @ 100%)");
    r->Speed_At_Altitude = 478;
    r->Speed_AltitudeCaption = QStringLiteral("4,600 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (451 km/h @ 100%)");
    r->TurnTime = QStringLiteral("19.27");
    r->TurnTimeComments = QStringLiteral("18.68 deg/sec @ 294 km/h without combat flaps. (19.83 @ 266 with)");
    r->Climb_To_Altitude = 5.5f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 194 km/h.  Best climb rate: 16.53 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,100 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 9900;
    r->Range = 1632;
    r->RangeComments = QStringLiteral("(with 390 km/h cruise speed, full 600-liter fuel load, flight time 3 h 30 min)");
    r->Armament = QStringLiteral("4 x 12.7 mm MG (Browning 0.50 cal) with 250 r.p.g");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- Excellent maneuverability and handling characteristics\r\n"
                                   "- Spacious and well-organized cockpit\r\n"
                                   "- Good visibility, especially backwards");
    r->Disadvantages = QStringLiteral("- Inadequate speed and armament compared to\r\n"
                                      "  late war planes");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("1");
    addNameToLists(49);

    r = newRecord(50);
    r->Name = QStringLiteral("Buffalo F2A-2, Brewster");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1940");
    r->Engine = QStringLiteral("Wright Cyclone R-1820-40");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1000;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("At 2,300 rpm");
    r->PowerBoost = 1200;
    r->PowerBoostComments = QStringLiteral("Takeoff at 2,500 rpm");
    r->WeightEmpty = 1882.0f;
    r->WeightTakeOff = 2939.0f;
    r->Length = 7.8f;
    r->Wingspan = 10.67f;
    r->WingArea = 19.41f;
    r->SpeedSealevel = 455.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (424 km/h @ 100%)");
    r->Speed_At_Altitude = 516;
    r->Speed_AltitudeCaption = QStringLiteral("4,700 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (479 km/h @ 100%");
    r->TurnTime = QStringLiteral("19.59");
    r->TurnTimeComments = QStringLiteral("18.37 deg/sec @ 312 km/h without combat flaps. (20.18 sec @ 284 with)");
    r->Climb_To_Altitude = 5.2f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 212 km/h. Best climb rate: 18.23 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,100 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 10333;
    r->Range = 1350;
    r->Armament = QStringLiteral("4 x 0.50 cal Browning MG with 250 r.p.g");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- Good maneuverability and handling characteristics when\r\n"
                                   "  compared to other allied aircraft\r\n"
                                   "- Spacious and well-organised cockpit\r\n"
                                   "- Good visibility, especially to the rear");
    r->Disadvantages = QStringLiteral("- Obsolete compared to contemporary Axis aircraft\r\n"
                                      "- Inadequate speed and armament compared to late-war\r\n"
                                      "  aircraft");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("1");
    addNameToLists(50);

    r = newRecord(51);
    r->Name = QStringLiteral("Buffalo Mk.I (B-339E), Brewster");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("De-navalised export version of F2A-2. Served with British Commonwealth and Dutch forces (B-339D)");
    r->Year = QStringLiteral("1940");
    r->Engine = QStringLiteral("Wright Cyclone GR-1820-G105A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 850;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("At 2,100 r.p.m");
    r->PowerBoost = 950;
    r->PowerBoostComments = QStringLiteral("takeoff at 2,200 rpm");
    r->WeightEmpty = 1936.0f;
    r->WeightTakeOff = 2772.0f;
    r->Length = 7.99f;
    r->Wingspan = 10.67f;
    r->WingArea = 19.41f;
    r->SpeedSealevel = 455.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (424 km/h @ 100%)");
    r->Speed_At_Altitude = 516;
    r->Speed_AltitudeCaption = QStringLiteral("4,700 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (479 km/h @ 100%)");
    r->TurnTime = QStringLiteral("19.59");
    r->TurnTimeComments = QStringLiteral("18.37 deg/sec @ 312 km/h without combat flaps. (20.18 sec @ 284 with)");
    r->Climb_To_Altitude = 5.2f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 212 km/h. Best climb rate: 18.23 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,100 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 8321;
    r->Range = 2066;
    r->RangeComments = QStringLiteral("At maximum economy cruise. Usual range 1,175 km");
    r->Armament = QStringLiteral("4 x 0.50 cal Machine Guns");
    r->Ordnance = QStringLiteral("2 x 100 lb. bombs");
    r->Advantages = QStringLiteral("- Good maneuverability and handling characteristics when\r\n"
                                   "  compared to other allied aircraft\r\n"
                                   "- Spacious and well-organised cockpit\r\n"
                                   "- Good visibility, especially to the rear\r\n"
                                   "- Extremely rugged");
    r->Disadvantages = QStringLiteral("- Obsolete compared to contemporary Axis aircraft\r\n"
                                      "- Inadequate speed and armament compared to late-war\r\n"
                                      "  aircraft\r\n"
                                      "- Poor climb performance and ceiling\r\n"
                                      "- Mechanically unreliable");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("1");
    addNameToLists(51);

    r = newRecord(52);
    r->Name = QStringLiteral("C-47 A \"Dakota\", Douglas");
    r->TypeDesignation = QStringLiteral("Transport");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Served with most allied nations");
    r->Year = QStringLiteral("1936");
    r->Engine = QStringLiteral("2 x Pratt & Whitney R-1830-92 Twin Wasp");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1200;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Take-off");
    r->WeightEmpty = 8251.0f;
    r->WeightTakeOff = 9825.0f;
    r->WeightTakeOffComments = QStringLiteral("Typical: 11,793 kg. Maximum: 14,061 kg");
    r->Length = 19.43f;
    r->Wingspan = 29.11f;
    r->WingArea = 91.69f;
    r->SpeedSealevel = 309.0f;
    r->SpeedSealevelComments = QStringLiteral("Max");
    r->Speed_At_Altitude = 322;
    r->Speed_AltitudeCaption = QStringLiteral("1,900 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max");
    r->TurnTime = QStringLiteral("22.89");
    r->TurnTimeComments = QStringLiteral("15.72 deg/sec @ 230 km/h without combat flaps");
    r->Climb_To_Altitude = 3.5f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 176 km/h. Best climb rate: 8.58 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("1,700 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 7315;
    r->Range = 2565;
    r->Armament = QStringLiteral("None");
    r->Ordnance = QStringLiteral("28 x Paratroopers\r\n"
                                 "5 x Cargo containers");
    r->Advantages = QStringLiteral("- Large cargo capacity for its class\r\n"
                                   "- Good handling\r\n"
                                   "- Reliable\r\n"
                                   "- Able to operate from short landing strips ");
    r->Disadvantages = QStringLiteral("- No defensive armament or armour\r\n"
                                      "- Slow");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(52);

    r = newRecord(53);
    r->Name = QStringLiteral("D3A1 \"Val\", Aichi");
    r->TypeDesignation = QStringLiteral("Carrier-Based Dive Bomber");
    r->Country = QStringLiteral("Japan");
    r->Year = QStringLiteral("1939");
    r->Engine = QStringLiteral("Kinsei-44 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1075;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 2408.0f;
    r->WeightTakeOff = 3641.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum");
    r->Length = 10.2f;
    r->Wingspan = 14.3f;
    r->WingArea = 34.9f;
    r->SpeedSealevel = 340.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (327  km/h @ 100%)");
    r->Speed_At_Altitude = 373;
    r->Speed_AltitudeCaption = QStringLiteral("2,900 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (358  km/h @ 100%)");
    r->TurnTime = QStringLiteral("21.32");
    r->TurnTimeComments = QStringLiteral("16.88 deg/sec @ 222 km/h without combat flaps (22.19 sec @ 208 km/h with)");
    r->Climb_To_Altitude = 5.0f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 194 km/h. Best climb rate: 10.66 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("2,700 m");
    r->MaxDiveSpeed = 600.0f;
    r->Ceiling = 9300;
    r->Range = 1820;
    r->Armament = QStringLiteral("2 x 7.7 mm Type 97 MG (in the nose) with 600 r.p.g\r\n"
                                 "1 x 7.7 mm Type 92 MG (rear gunner) with 600 rounds");
    r->Ordnance = QStringLiteral("1 x 250 kg bomb\r\n"
                                 "1 x 250 kg bomb & 2 x 30 kg bombs\r\n"
                                 "1 x 250 kg bomb & 2 x 60 kg bombs");
    r->Advantages = QStringLiteral("- Accurate and effective attack aircraft\r\n"
                                   "- Maneuverable enough to use as a fighter\r\n"
                                   "- Strong structure was capable withstanding battle damage");
    r->Disadvantages = QStringLiteral("- Obsolete by war's end\r\n"
                                      "- Slow\r\n"
                                      "- Weak offensive and defensive armament");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(53);

    r = newRecord(54);
    r->Name = QStringLiteral("DB-3B / DB-3M / DB-3T, Ilyushin");
    r->TypeDesignation = QStringLiteral("Long-range bomber");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1939");
    r->Engine = QStringLiteral("2 x M-87 B radials");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 855;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Indicated");
    r->PowerBoost = 1070;
    r->PowerBoostComments = QStringLiteral("Take-off power");
    r->WeightEmpty = 5270.0f;
    r->WeightTakeOff = 6174.0f;
    r->WeightTakeOffComments = QStringLiteral("DB-3B. Maximum: 7,660 kg. (DB-3M: 7,953 kg)");
    r->Length = 14.22f;
    r->Wingspan = 21.44f;
    r->WingArea = 65.6f;
    r->SpeedSealevel = 338.0f;
    r->SpeedSealevelComments = QStringLiteral("DB-3B. DB-3M: 357 km/h");
    r->Speed_At_Altitude = 403;
    r->Speed_AltitudeCaption = QStringLiteral("4,100 m");
    r->Speed_At_AltitudeComments = QStringLiteral("DB-3B. DB-3M: 434 km/h @ 4,800 m");
    r->TurnTime = QStringLiteral("20.43");
    r->TurnTimeComments = QStringLiteral("At 230 km/h without combat flaps.  DB-3M: 25.91 sec @ 248 km/h");
    r->Climb_To_Altitude = 6.4f;
    r->Climb_To_AltitudeComments = QStringLiteral("DB-3B. DB-3M: 8.7 min to 4,500 m. Best Climb Speed: 194 km/h (DB-3M: 212 km/h). Best climb rate: 9.45 m/s @ 0 m. DB-3M: 8.13 m/s");
    r->Clmb_AltitudeCaption = QStringLiteral("3,900 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 9700;
    r->Range = 3800;
    r->RangeComments = QStringLiteral("(3,100 km with 1,000 kg payload");
    r->Armament = QStringLiteral("3 x 7.62 mm MG ShKAS with 1200 r.p.g");
    r->Ordnance = QStringLiteral("(DB-3B & DB-3M)\r\n"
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
    r->Advantages = QStringLiteral("- Good payload and range\r\n"
                                   "- Excellent maneuverability for a 2-engine bomber");
    r->Disadvantages = QStringLiteral("- Hard to control the aircraft over a long flight time\r\n"
                                      "- No autopilot");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(54);

    r = newRecord(55);
    r->Name = QStringLiteral("DB-3F / IL-4, Ilyushin");
    r->TypeDesignation = QStringLiteral("Long-range bomber");
    r->Country = QStringLiteral("Russia");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("2 x M-88 B radials");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 950;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Indicated");
    r->PowerBoost = 1100;
    r->PowerBoostComments = QStringLiteral("Take-off power");
    r->WeightEmpty = 5800.0f;
    r->WeightTakeOff = 8853.0f;
    r->Length = 14.8f;
    r->Wingspan = 21.44f;
    r->WingArea = 66.7f;
    r->SpeedSealevel = 365.0f;
    r->Speed_At_Altitude = 450;
    r->Speed_AltitudeCaption = QStringLiteral("6,400 m");
    r->TurnTime = QStringLiteral("28.01");
    r->TurnTimeComments = QStringLiteral("12.85 deg/sec @ 254 km/h without combat flaps.");
    r->Climb_To_Altitude = 12.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 226 km/h. Best climb rate: 9 m/s @ 3,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("6,300 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 9700;
    r->Range = 4000;
    r->RangeComments = QStringLiteral("(3,500 km with 1,000 kg payload)");
    r->Armament = QStringLiteral("3 x 7.62 mm MG ShKAS with 1200 r.p.g");
    r->Ordnance = QStringLiteral("(DB-3F & IL-4)\r\n"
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
    r->Advantages = QStringLiteral("- Good payload and range\r\n"
                                   "- Excellent maneuverability for a 2-engine bomber");
    r->Disadvantages = QStringLiteral("- Hard to control the aircraft over a long flight time\r\n"
                                      "- No autopilot\r\n"
                                      "- Version with wooden tail part of fuselage was easy burning\r\n"
                                      "  target\r\n"
                                      "- Not enough armament for the defense");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(55);

    r = newRecord(56);
    r->Name = QStringLiteral("Do-335 A-0 \"Pfeil\", Dornier");
    r->TypeDesignation = QStringLiteral("Fighter Bomber");
    r->Country = QStringLiteral("Germany");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("2 x Damlier-Benz DB 603A-2");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1750;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 7320.0f;
    r->WeightTakeOff = 9607.0f;
    r->Length = 13.85f;
    r->Wingspan = 13.8f;
    r->WingArea = 38.5f;
    r->SpeedSealevel = 609.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (580 km/h @ 100%)");
    r->Speed_At_Altitude = 773;
    r->Speed_AltitudeCaption = QStringLiteral("6,500 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (733 km/h @ 100%)");
    r->TurnTime = QStringLiteral("26.14");
    r->TurnTimeComments = QStringLiteral("13.7 deg/sec @ 392 km/h without combat flaps. (26.87 sec @ 352 km/h with)");
    r->Climb_To_Altitude = 5.4f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 284 km/h. Best climb rate: 20.77 m/s @ 2,700 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,700 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 11400;
    r->Range = 1380;
    r->RangeComments = QStringLiteral("On internal fuel. (Ferry range 2,150 km)");
    r->Armament = QStringLiteral("2 x 20 mm MG-151/20 (in the nose) with 200 r.p.g\r\n"
                                 "1 x 30 mm MK 103 cannon (firing through propellor hub) with 70 rounds");
    r->Ordnance = QStringLiteral("8 x SC-50\r\n"
                                 "8 x SC-70\r\n"
                                 "2 x SC-250\r\n"
                                 "2 x AB-250\r\n"
                                 "1 x SC-500\r\n"
                                 "1 x SD-500\r\n"
                                 "1 x AB-500\r\n"
                                 "1 x SC-1000");
    r->Advantages = QStringLiteral("- Faster than any contemporary piston-engined aircraft of that   era\r\n"
                                   "- Excellent torque-free handling, maneuverability and turning\r\n"
                                   "  radius for such a large airframe due to efficient streamlining,\r\n"
                                   "  contra-rotating propellers and centre-line thrust layout\r\n"
                                   "- Heavily armed\r\n"
                                   "- Versatile\r\n"
                                   "- Had a pilot ejection system");
    r->Disadvantages = QStringLiteral("- Canopy had to be manually ejected\r\n"
                                      "- Poor rear visibility\r\n"
                                      "- Mechanically unreliable (The A-0 was a service evaluation\r\n"
                                      "  prototype)");
    r->FireExtinguisher = QStringLiteral("1");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("1");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("1");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("1");
    addNameToLists(56);

    r = newRecord(57);
    r->Name = QStringLiteral("Do-335 V-13, \"Pfeil\" Dornier");
    r->TypeDesignation = QStringLiteral("Heavy Fighter");
    r->Country = QStringLiteral("Germany");
    r->CountryComments = QStringLiteral("B-2 series zerstorer prototype");
    r->Year = QStringLiteral("1945");
    r->Engine = QStringLiteral("2 x Damlier-Benz DB 603E-1");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1800;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 7360.0f;
    r->WeightTakeOff = 10169.0f;
    r->Length = 13.85f;
    r->Wingspan = 13.8f;
    r->WingArea = 38.5f;
    r->SpeedSealevel = 608.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (579 km/h @ 100%)");
    r->Speed_At_Altitude = 770;
    r->Speed_AltitudeCaption = QStringLiteral("6,600 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (730 km/h @ 100%)");
    r->TurnTime = QStringLiteral("27.9");
    r->TurnTimeComments = QStringLiteral("12.9 deg/sec @ 402 km/h without combat flaps. (28.75 sec @ 353 km/h with)");
    r->Climb_To_Altitude = 5.9f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 284 km/h. Best climb rate: 19.27 m/s @ 2,500 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,700 m");
    r->MaxDiveSpeed = 900.0f;
    r->Ceiling = 10190;
    r->Armament = QStringLiteral("2 x 20 mm MG-151/20 (in the nose) with 200 r.p.g\r\n"
                                 "2 x 30 mm MK 103 cannon (in the wings) with 70 r.p.g\r\n"
                                 "1 x 30 mm MK 103 cannon (firing through propellor hub) with 70 rounds");
    r->Ordnance = QStringLiteral("8 x SC-50\r\n"
                                 "8 x SC-70\r\n"
                                 "2 x SC-250\r\n"
                                 "2 x AB-250\r\n"
                                 "1 x SC-500\r\n"
                                 "1 x SD-500\r\n"
                                 "1 x AB-500\r\n"
                                 "1 x SC-1000");
    r->Advantages = QStringLiteral("- Armoured windshield and larger tyres\r\n"
                                   "- Faster than any contemporary piston-engined aircraft of that   era\r\n"
                                   "- Excellent torque-free handling, maneuverability and turning\r\n"
                                   "  radius for such a large airframe due to efficient streamlining,\r\n"
                                   "  contra-rotating propellers and centre-line thrust layout\r\n"
                                   "- Very heavily armed\r\n"
                                   "- Versatile\r\n"
                                   "- Had a pilot ejection system");
    r->Disadvantages = QStringLiteral("- Canopy had to be manually ejected\r\n"
                                      "- Poor rear visibility");
    r->FireExtinguisher = QStringLiteral("1");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("1");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("1");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("1");
    addNameToLists(57);

    r = newRecord(58);
    r->Name = QStringLiteral("F4F-3 \"Wildcat\", Grumman");
    r->TypeDesignation = QStringLiteral("Carrier-Borne Fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Also served with the British Fleet Air Arm");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("Pratt & Whitney R-1830");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1200;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 2420.0f;
    r->WeightTakeOff = 3570.0f;
    r->WeightTakeOffComments = QStringLiteral("Fully loaded: 3,700 kg");
    r->Length = 8.76f;
    r->Wingspan = 11.58f;
    r->WingArea = 24.15f;
    r->SpeedSealevel = 456.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (435 km/h @ 100%)");
    r->Speed_At_Altitude = 526;
    r->Speed_AltitudeCaption = QStringLiteral("5,800 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (501 km/h @ 100%)");
    r->TurnTime = QStringLiteral("19.6");
    r->TurnTimeComments = QStringLiteral("18.37 deg/sec @ 294 km/h without combat flaps. (20.5 sec @ 265 km/h with)");
    r->Climb_To_Altitude = 7.7f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 212 km/h. Best climb rate: 15.96 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,300 m");
    r->MaxDiveSpeed = 820.0f;
    r->Ceiling = 12000;
    r->Range = 2700;
    r->RangeComments = QStringLiteral("Maximum ferry range");
    r->Armament = QStringLiteral("4 x 0.50 cal Browning MG with 430 r.p.g");
    r->Ordnance = QStringLiteral("2 x 58 gallon drop tanks and/or\r\n"
                                 "2 x 100 lb. bombs");
    r->Advantages = QStringLiteral("- Good durability\r\n"
                                   "- Adequately armed\r\n"
                                   "- Good pilot armour");
    r->Disadvantages = QStringLiteral("- Poor maneuverability and performance compared to\r\n"
                                      "  contemporary Japanese aircraft");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("1");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(58);

    r = newRecord(59);
    r->Name = QStringLiteral("F4F-4 \"Wildcat\", Grumman");
    r->TypeDesignation = QStringLiteral("Carrier-Borne Fighter");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1942");
    r->Engine = QStringLiteral("Pratt & Whitney R-1830");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1200;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 2612.0f;
    r->WeightTakeOff = 3709.0f;
    r->Length = 8.76f;
    r->Wingspan = 11.58f;
    r->WingArea = 24.15f;
    r->SpeedSealevel = 455.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (435 km/h @ 100%)");
    r->Speed_At_Altitude = 525;
    r->Speed_AltitudeCaption = QStringLiteral("5,800 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (500 km/h @ 100%)");
    r->TurnTime = QStringLiteral("20.48");
    r->TurnTimeComments = QStringLiteral("17.6 deg/sec @ 294 km/h without combat flaps. (21.5 sec @ 265 km/h with)");
    r->Climb_To_Altitude = 8.2f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 212 km/h. Best climb rate: 15.18 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,300 m");
    r->MaxDiveSpeed = 820.0f;
    r->Ceiling = 12000;
    r->Range = 2700;
    r->RangeComments = QStringLiteral("Maximum ferry range");
    r->Armament = QStringLiteral("6 x 0.50 cal Browning MG with 240 r.p.g");
    r->Ordnance = QStringLiteral("2 x 58 gallon drop tanks and/or\r\n"
                                 "2 x 100 lb. bombs");
    r->Advantages = QStringLiteral("- Good armament\r\n"
                                   "- Folding wings and self-sealing tanks added\r\n"
                                   "- Others as per F4F-3");
    r->Disadvantages = QStringLiteral("- As per F4F-3");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("1");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(59);

    r = newRecord(60);
    r->Name = QStringLiteral("FM-2 \"Wildcat\", General Motors");
    r->TypeDesignation = QStringLiteral("Carrier-Borne Fighter");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("Wright R-1820-56 or R-1820-56W");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1350;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 2480.0f;
    r->WeightTakeOff = 3680.0f;
    r->WeightTakeOffComments = QStringLiteral("Typical. (Fully loaded:3,750 kg)");
    r->Length = 8.76f;
    r->Wingspan = 11.58f;
    r->WingArea = 24.15f;
    r->SpeedSealevel = 466.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (438 km/h @ 100%)");
    r->Speed_At_Altitude = 528;
    r->Speed_AltitudeCaption = QStringLiteral("5,800 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (515 km/h @ 100%)");
    r->TurnTime = QStringLiteral("20.62");
    r->TurnTimeComments = QStringLiteral("17.46 deg/sec @ 290 km/h without combat flaps. (21.68 sec @ 262 km/h with)");
    r->Climb_To_Altitude = 8.9f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 212 km/h. Best climb rate: 16.31 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,700 m");
    r->MaxDiveSpeed = 820.0f;
    r->Ceiling = 10500;
    r->Range = 2720;
    r->Armament = QStringLiteral("4 x 0.50 cal Browning MG with 430 r.p.g");
    r->Ordnance = QStringLiteral("2 x 58 gallon drop tanks and/or\r\n"
                                 "2 x 100 lb. bombs");
    r->Advantages = QStringLiteral("- Performance improved with the addition of a water/\r\n"
                                   "  methanol injection system\r\n"
                                   "- Reinforced hard-points allowed more extensive ordnance to\r\n"
                                   "  be carried. (Not available in-game)\r\n"
                                   "- Others as per F4F-3 & 4");
    r->Disadvantages = QStringLiteral("- As per F4F-3 & 4");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("1");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(60);

    r = newRecord(61);
    r->Name = QStringLiteral("Corsair Mk.I, Vought");
    r->TypeDesignation = QStringLiteral("Carrier based fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("F4U-1. Served with British Fleet Air Arm");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("Pratt & Whitney R-2800-8");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 2000;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 4025.0f;
    r->WeightTakeOff = 5702.0f;
    r->WeightTakeOffComments = QStringLiteral("Fully loaded: 6,285 kg");
    r->Length = 10.16f;
    r->Wingspan = 12.49f;
    r->WingArea = 29.17f;
    r->SpeedSealevel = 565.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (530 km/h @ 100%)");
    r->Speed_At_Altitude = 673;
    r->Speed_AltitudeCaption = QStringLiteral("6,900 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (654 km/h @ 100%)");
    r->TurnTime = QStringLiteral("21.02");
    r->TurnTimeComments = QStringLiteral("16.39 deg/sec @ 356 km/h without combat flaps. (22.83 sec @ 312 km/h with)");
    r->Climb_To_Altitude = 7.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 20.21 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("6,500 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 11450;
    r->Range = 2445;
    r->Armament = QStringLiteral("6 x 0.50 cal Browning MG with 400 r.p.g.\r\n"
                                 "(4 inboard guns), and 375 r.p.g. (2 outboard guns)");
    r->Ordnance = QStringLiteral("2 x 154 gallon drop tanks\r\n"
                                 "1 x 178 gallon drop tank\r\n"
                                 "1 x 178 gallon drop tank and 2 x 154 gallon drop tanks\r\n"
                                 "2 x 154 gallon Napalm and 1 x 178 gallon drop tank\r\n"
                                 "1 x 500 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                                 "2 x 500 lb. bombs\r\n"
                                 "1 x 1000 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                                 "2 x 1000 lb. bombs");
    r->Advantages = QStringLiteral("- Excellent performance\r\n"
                                   "- Good maneuverability\r\n"
                                   "- Excellent range\r\n"
                                   "- Adaptable to other roles\r\n"
                                   "- Well armed");
    r->Disadvantages = QStringLiteral("- Early models had difficult handling\r\n"
                                      "- Poor forward visibility during take-off and landing");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("1");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(61);

    r = newRecord(62);
    r->Name = QStringLiteral("F4U-1A \"Corsair\", Chance Vought");
    r->TypeDesignation = QStringLiteral("Carrier and Land-Based Fighter");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Also served with British Commonwealth forces");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("Pratt & Whitney R-2800-8W");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 2000;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 2250;
    r->PowerBoostComments = QStringLiteral("WEP");
    r->WeightEmpty = 4025.0f;
    r->WeightTakeOff = 5701.0f;
    r->WeightTakeOffComments = QStringLiteral("Typical. (Fully loaded: 6,285 kg)");
    r->Length = 10.16f;
    r->Wingspan = 12.49f;
    r->WingArea = 29.17f;
    r->SpeedSealevel = 565.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (530 km/h @ 100%)");
    r->Speed_At_Altitude = 673;
    r->Speed_AltitudeCaption = QStringLiteral("6,900 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (654 km/h @ 100%)");
    r->TurnTime = QStringLiteral("21.02");
    r->TurnTimeComments = QStringLiteral("16.39 deg/sec @ 356 km/h without combat flaps. (22.83 sec @ 312 km/h with)");
    r->Climb_To_Altitude = 7.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 20.21 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("6,500 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 11450;
    r->Range = 2445;
    r->Armament = QStringLiteral("6 x 0.50 cal Browning MG with 400 r.p.g.\r\n"
                                 "(4 inboard guns), and 375 r.p.g. (2 outboard guns)");
    r->Ordnance = QStringLiteral("2 x 154 gallon drop tanks\r\n"
                                 "1 x 178 gallon drop tank\r\n"
                                 "1 x 178 gallon drop tank and 2 x 154 gallon drop tanks\r\n"
                                 "2 x 154 gallon Napalm and 1 x 178 gallon drop tank\r\n"
                                 "1 x 500 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                                 "2 x 500 lb. bombs\r\n"
                                 "1 x 1000 lb. bomb and 2 x 154 gallon drop tanks\r\n"
                                 "2 x 1000 lb. bombs");
    r->Advantages = QStringLiteral("- Excellent performance\r\n"
                                   "- Good maneuverability\r\n"
                                   "- Excellent range\r\n"
                                   "- Adaptable to other roles\r\n"
                                   "- Well armed");
    r->Disadvantages = QStringLiteral("- Early models had difficult handling\r\n"
                                      "- Poor forward visibility during take-off and landing");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("1");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(62);

    LoadAircraftData63To92();
}
