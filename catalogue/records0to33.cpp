// Catalogue records 0 to 33; generated from the catalogue listing, edit with care.
#include "app/frmmain.h"

void frmMain::CreateRecords0To33()
{
    clsAircraftData *r;

    r = newRecord(0);
    r->Name = QStringLiteral("A-20 C, Douglas");
    r->TypeDesignation = QStringLiteral("Ground Attack");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Also served with British Commonwealth, Russian, French and Dutch forces.");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("2 x Wright R-2600-A5B Radials");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1600;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 7050.0f;
    r->WeightTakeOff = 9507.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum");
    r->Length = 14.42f;
    r->Wingspan = 18.63f;
    r->WingArea = 43.2f;
    r->SpeedSealevel = 483.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (466 km/h @ 100%)");
    r->Speed_At_Altitude = 546;
    r->Speed_AltitudeCaption = QStringLiteral("3,700 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (526 km/h @ 100%)");
    r->TurnTime = QStringLiteral("27.1");
    r->TurnTimeComments = QStringLiteral("13.28 deg./sec At 330 km/h with combat flaps. (27.73 sec @ 356 km/h without)");
    r->Climb_To_Altitude = 3.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h.");
    r->Clmb_AltitudeCaption = QStringLiteral("3,300 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 8800;
    r->Range = 1200;
    r->Armament = QStringLiteral("6 x .50 cal Browning MG (forward-firing)\r\n"
                                 "3 x .50 cal Browning MG (defensive positions)");
    r->Ordnance = QStringLiteral("907 kg max internal, consisting of:\r\n"
                                 "4 x 227 kg bombs or\r\n"
                                 "8 x 113 kg bombs");
    r->Advantages = QStringLiteral("- Reasonably good handling\r\n"
                                   "- Good firepower\r\n"
                                   "- Reasonably good performance\r\n"
                                   "- Good range");
    r->Disadvantages = QStringLiteral("- Poor defensive armament coverage\r\n"
                                      "- Required a long runway");
    r->FireExtinguisher = QStringLiteral("1");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("1");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(0);

    r = newRecord(1);
    r->Name = QStringLiteral("A-20 G \"Havok\", Douglas");
    r->TypeDesignation = QStringLiteral("Ground Attack");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("2 x Wright R-2600-23 Radials");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1600;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 7700.0f;
    r->WeightTakeOff = 9414.0f;
    r->WeightTakeOffComments = QStringLiteral("Gross");
    r->Length = 14.63f;
    r->Wingspan = 18.69f;
    r->WingArea = 43.2f;
    r->SpeedSealevel = 483.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (466 km/h @ 100%)");
    r->Speed_At_Altitude = 546;
    r->Speed_AltitudeCaption = QStringLiteral("3,700 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (526 km/h @ 100%)");
    r->TurnTime = QStringLiteral("27.1");
    r->TurnTimeComments = QStringLiteral("13.28 deg./sec At 330 km/h with combat flaps. (27.73 sec @ 356 km/h without)");
    r->Climb_To_Altitude = 3.7f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 16.71 m/s at 1,300 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,200 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 7864;
    r->Range = 1650;
    r->Armament = QStringLiteral("6 x 0.50 cal Browning M2 Machine Guns (in the nose)\r\n"
                                 "3 x 0.50 cal Browning M2 Machine Guns (defensive positions) ");
    r->Ordnance = QStringLiteral("40 x Parafrag Bombs\r\n"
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
    r->Advantages = QStringLiteral("- Packs a powerful punch\r\n"
                                   "- Good armour protection\r\n"
                                   "- Good range");
    r->Disadvantages = QStringLiteral("- Heavy; not very maneuverable\r\n"
                                      "- Needs a long runway");
    r->FireExtinguisher = QStringLiteral("1");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("1");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(1);

    r = newRecord(2);
    r->Name = QStringLiteral("A5M4 \"Claude\", Mitsubishi");
    r->TypeDesignation = QStringLiteral("Carrier Borne Fighter");
    r->Country = QStringLiteral("Japan");
    r->Year = QStringLiteral("1938");
    r->Engine = QStringLiteral("Kotobuki 41 9-Cylinder Radial");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 710;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 785;
    r->PowerBoostComments = QStringLiteral("At 3,000 m");
    r->WeightEmpty = 1216.0f;
    r->WeightTakeOff = 1668.0f;
    r->Length = 7.56f;
    r->Wingspan = 11.0f;
    r->WingArea = 17.8f;
    r->SpeedSealevel = 407.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (392 km/h @ 100%)");
    r->Speed_At_Altitude = 433;
    r->Speed_AltitudeCaption = QStringLiteral("2,900 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (417 km/h @ 100%)");
    r->TurnTime = QStringLiteral("14.93");
    r->TurnTimeComments = QStringLiteral("24.11 deg/sec @ 226 km/h with combat flaps. (14.92 sec @ 248 km/h without)");
    r->Climb_To_Altitude = 3.0f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 194 km/h. Best climb rate: 17.95 m/s at 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("2,700 m");
    r->MaxDiveSpeed = 630.0f;
    r->Ceiling = 9800;
    r->Range = 1200;
    r->Armament = QStringLiteral("2 x 7.7 mm Type 89 MG (in the nose) with 500 r.p.g");
    r->Ordnance = QStringLiteral("1 x 160 l. droptank\r\n"
                                 "2 x 30 kg bombs (Not available in-game)");
    r->Advantages = QStringLiteral("- Superior to every enemy aircraft encountered during the\r\n"
                                   "  Sino-Japanese War");
    r->Disadvantages = QStringLiteral("- Obsolete design by the beginning of hostilities against the\r\n"
                                      "  Western Allies, and they were quickly replaced by the A6M.");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(2);

    r = newRecord(3);
    r->Name = QStringLiteral("A6M2-A Zero Model 11, Mitsubishi");
    r->TypeDesignation = QStringLiteral("Carrier Borne and Land-Based Fighter");
    r->Country = QStringLiteral("Japan");
    r->Year = QStringLiteral("1940");
    r->Engine = QStringLiteral("NK1C Sakae-12 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 940;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Takeoff");
    r->PowerBoost = 950;
    r->PowerBoostComments = QStringLiteral("Indicated at 5,000 m");
    r->WeightEmpty = 1754.0f;
    r->WeightTakeOff = 2378.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum: 2,796 kg");
    r->Length = 9.05f;
    r->Wingspan = 12.0f;
    r->WingArea = 22.44f;
    r->SpeedSealevel = 428.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (406 km/h @ 100%)");
    r->Speed_At_Altitude = 527;
    r->Speed_AltitudeCaption = QStringLiteral("4,600 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (500 km/h @ 100%)");
    r->TurnTime = QStringLiteral("16.08");
    r->TurnTimeComments = QStringLiteral("22.39 deg/sec @ 244 km/h with combat flaps. (16.3 sec @ 266 km/h without)");
    r->Climb_To_Altitude = 4.2f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 212 km/h. Best climb rate: 19.86 m/s @ 4,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,100 m");
    r->MaxDiveSpeed = 630.0f;
    r->Ceiling = 10000;
    r->Range = 3050;
    r->Armament = QStringLiteral("2 x 7.7 mm Type 97 MG (in the nose) with 1000 r.p.g\r\n"
                                 "2 x 20 mm Type 99 Mk.1 Cannon (in the wings) with 60 r.p.g");
    r->Ordnance = QStringLiteral("1 x 330 l. droptank\r\n"
                                 "2 x 60 kg bombs\r\n"
                                 "1 x 250 kg bomb");
    r->Advantages = QStringLiteral("- Speed, maneuverability and range undreamed of by other      contemporary carrier-borne fighters\r\n"
                                   "- Good pilot visibility");
    r->Disadvantages = QStringLiteral("- Weak armament\r\n"
                                      "- No self-sealing fuel tanks\r\n"
                                      "- Non-folding wings could be damaged on carrier elevators\r\n"
                                      "- No arrestor hook");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(3);

    r = newRecord(4);
    r->Name = QStringLiteral("A6M2-B Zero Model 21, Mitsubishi");
    r->TypeDesignation = QStringLiteral("Carrier Borne Fighter");
    r->Country = QStringLiteral("Japan");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("NK1C Sakae-12 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 940;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 950;
    r->PowerBoostComments = QStringLiteral("Takeoff");
    r->WeightEmpty = 1754.0f;
    r->WeightTakeOff = 2458.0f;
    r->Length = 9.05f;
    r->Wingspan = 12.0f;
    r->WingArea = 22.44f;
    r->SpeedSealevel = 427.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (405 km/h @ 100%)");
    r->Speed_At_Altitude = 526;
    r->Speed_AltitudeCaption = QStringLiteral("4,600 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (499 km/h @ 100%)");
    r->TurnTime = QStringLiteral("16.88");
    r->TurnTimeComments = QStringLiteral("21.32 deg/sec @ 244 km/h with combat flaps. (16.92 sec @ 266 km/h without)");
    r->Climb_To_Altitude = 4.4f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 212 km/h. Best climb rate: 19.05 m/s @ 4,100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,100 m");
    r->MaxDiveSpeed = 630.0f;
    r->Ceiling = 10300;
    r->Range = 3350;
    r->Armament = QStringLiteral("2 x 7.7 mm Type 97 MG (in the nose) with 1000 r.p.g\r\n"
                                 "2 x 20 mm Type 99 Mk.1 Cannon (in the wings) with 60 r.p.g");
    r->Ordnance = QStringLiteral("1 x 330 l. droptank\r\n"
                                 "2 x 60 kg bombs\r\n"
                                 "1 x 250 kg bomb");
    r->Advantages = QStringLiteral("- Speed, maneuverability and range undreamed of by other      contemporary carrier-borne fighters\r\n"
                                   "- Good pilot visibility");
    r->Disadvantages = QStringLiteral("- Weak armament\r\n"
                                      "- No self-sealing fuel tanks");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(4);

    r = newRecord(5);
    r->Name = QStringLiteral("A6M2-N \"Rufe\", Nakajima");
    r->TypeDesignation = QStringLiteral("Floatplane Fighter");
    r->Country = QStringLiteral("Japan");
    r->Year = QStringLiteral("1942");
    r->Engine = QStringLiteral("NK1C Sakae-12 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 940;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 950;
    r->PowerBoostComments = QStringLiteral("Takeoff");
    r->WeightEmpty = 1912.0f;
    r->WeightTakeOff = 2688.0f;
    r->WeightTakeOffComments = QStringLiteral("Max: 2880");
    r->Length = 10.1f;
    r->Wingspan = 12.0f;
    r->WingArea = 22.4f;
    r->SpeedSealevel = 355.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (336 km/h @ 100%)");
    r->Speed_At_Altitude = 433;
    r->Speed_AltitudeCaption = QStringLiteral("4,400 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (410 km/h @ 100%)");
    r->TurnTime = QStringLiteral("19.4");
    r->TurnTimeComments = QStringLiteral("18.56 deg/sec @ 230 km/h with combat flaps. (20.04 sec @ 254 km/h without)");
    r->Climb_To_Altitude = 5.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 190 km/h. Best climb rate: 14.75 m/s @ 3,300 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,100 m");
    r->MaxDiveSpeed = 630.0f;
    r->Ceiling = 10000;
    r->Range = 1780;
    r->Armament = QStringLiteral("2 x 7.7 mm Type 87 MG (in the nose) with 1000 r.p.g\r\n"
                                 "2 x 20 mm Type 99 Mk.1 Cannon (in the wings) with 60 r.p.g");
    r->Ordnance = QStringLiteral("2 x 60 kg bombs");
    r->Advantages = QStringLiteral("- Good speed, maneuverability and range for the time\r\n"
                                   "- Good pilot visibility");
    r->Disadvantages = QStringLiteral("- Weak armament\r\n"
                                      "- No self-sealing fuel tanks");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(5);

    r = newRecord(6);
    r->Name = QStringLiteral("A6M3 Zero Model 32, Mitsubishi");
    r->TypeDesignation = QStringLiteral("Land-Based Fighter");
    r->Country = QStringLiteral("Japan");
    r->Year = QStringLiteral("1942");
    r->Engine = QStringLiteral("NK1F Sakae 21 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1130;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Indicated: 1,100 HP at 3,500 m");
    r->WeightEmpty = 1807.0f;
    r->WeightTakeOff = 2603.0f;
    r->Length = 9.06f;
    r->Wingspan = 11.0f;
    r->WingArea = 21.54f;
    r->SpeedSealevel = 462.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (438 km/h @ 100%)");
    r->Speed_At_Altitude = 554;
    r->Speed_AltitudeCaption = QStringLiteral("6,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (531 km/h @ 100%)");
    r->TurnTime = QStringLiteral("16.99");
    r->TurnTimeComments = QStringLiteral("21.19 deg/sec @ 262 km/h with combat flaps. (17.58 sec @ 284 km/h without)");
    r->Climb_To_Altitude = 5.7f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 212 km/h. Best climb rate: 20.67 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,500 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 11050;
    r->Range = 2380;
    r->Armament = QStringLiteral("2 x 7.7 mm Type 87 MG (in the nose) with 1000 r.p.g\r\n"
                                 "2 x 20 mm Type 99 Mk.1 Cannon (in the wings) with 100 r.p.g");
    r->Ordnance = QStringLiteral("1 x 330 l. droptank\r\n"
                                 "2 x 60 kg bombs\r\n"
                                 "1 x 250 kg bomb");
    r->Advantages = QStringLiteral("- Slightly better speed and maneuverability than earlier\r\n"
                                   "  models due to squared-off wing tips\r\n"
                                   "- Introduction of 2-speed supercharger improved high-altitude   performance\r\n"
                                   "- Greater ammunition capacity\r\n"
                                   "- Others as for A6M2");
    r->Disadvantages = QStringLiteral("- Shorter range than previous models\r\n"
                                      "- Poorer turning radius\r\n"
                                      "- Others as for A6M2");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(6);

    r = newRecord(7);
    r->Name = QStringLiteral("A6M5-A Zero Model 52, Mitsubishi");
    r->TypeDesignation = QStringLiteral("Carrier Borne Fighter");
    r->Country = QStringLiteral("Japan");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("NK1F Sakae-21 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1130;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Indicated: 1,100 HP at 3,500 m");
    r->WeightEmpty = 1894.0f;
    r->WeightTakeOff = 2594.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum 2,950 kg");
    r->Length = 9.12f;
    r->Wingspan = 11.0f;
    r->WingArea = 21.3f;
    r->SpeedSealevel = 462.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (438 km/h @ 100%)");
    r->Speed_At_Altitude = 555;
    r->Speed_AltitudeCaption = QStringLiteral("5,700 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (531 km/h @ 100%)");
    r->TurnTime = QStringLiteral("16.93");
    r->TurnTimeComments = QStringLiteral("21.26 deg/sec @ 262 km/h with combat flaps. (17.22 sec @ 284 km/h without)");
    r->Climb_To_Altitude = 5.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 212 km/h. Best climb rate: 20.76 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,500 m");
    r->MaxDiveSpeed = 660.0f;
    r->Ceiling = 11740;
    r->Range = 1900;
    r->Armament = QStringLiteral("2 x 7.7 mm Type 97 MG (in the nose) with 1000 r.p.g\r\n"
                                 "2 x 20 mm Type 99 Mk.2 Cannon (in the wings) with 125 r.p.g");
    r->Ordnance = QStringLiteral("1 x 330 l. droptank\r\n"
                                 "2 x 60 kg bombs\r\n"
                                 "1 x 250 kg bomb");
    r->Advantages = QStringLiteral("- Good maneuverability\r\n"
                                   "- Good pilot visibility.\r\n"
                                   "- Improved diving charactertistics due to strengthened wing;    Maximum dive speed now 660 km/h.\r\n"
                                   "  * Note: This may be different in-game.");
    r->Disadvantages = QStringLiteral("- Weak armour\r\n"
                                      "- No self-sealing tanks\r\n"
                                      "- Top speed still too low");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(7);

    r = newRecord(8);
    r->Name = QStringLiteral("A6M5-B Zero Model 52 Ko, Mitsubishi");
    r->TypeDesignation = QStringLiteral("Carrier Borne Fighter");
    r->Country = QStringLiteral("Japan");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("NK1F Sakae-21 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1130;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Indicated: 1,100 HP at 3,500 m");
    r->WeightEmpty = 1894.0f;
    r->WeightTakeOff = 2617.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum 2,950 kg");
    r->Length = 9.12f;
    r->Wingspan = 11.0f;
    r->WingArea = 21.3f;
    r->SpeedSealevel = 462.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (438 km/h @ 100%)");
    r->Speed_At_Altitude = 554;
    r->Speed_AltitudeCaption = QStringLiteral("6,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (531 km/h @ 100%)");
    r->TurnTime = QStringLiteral("17.1");
    r->TurnTimeComments = QStringLiteral("21.05 deg/sec @ 262 km/h with combat flaps. (17.39 sec @ 284 km/h without)");
    r->Climb_To_Altitude = 5.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 212 km/h. Best climb rate: 20.54 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,500 m");
    r->MaxDiveSpeed = 730.0f;
    r->Ceiling = 11740;
    r->Range = 1900;
    r->Armament = QStringLiteral("2 x 7.7 mm Type 97 MG (in the nose) with 1000 r.p.g\r\n"
                                 "2 x 20 mm Type 99 Mk.2 Cannon (in the wings) with 125 r.p.g");
    r->Ordnance = QStringLiteral("1 x 330 l. droptank\r\n"
                                 "2 x 60 kg bombs\r\n"
                                 "1 x 250 kg bomb");
    r->Advantages = QStringLiteral("- Good maneuverability\r\n"
                                   "- Good pilot visibility.\r\n"
                                   "- Diving speed improved again due to further wing\r\n"
                                   "  strengthening; Maximum dive speed now 740 km/h in real\r\n"
                                   "  life. * Note: 730 km/h in-game");
    r->Disadvantages = QStringLiteral("- Weak armour\r\n"
                                      "- No self-sealing tanks\r\n"
                                      "- Top speed still too low");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(8);

    r = newRecord(9);
    r->Name = QStringLiteral("A6M5-B Zero Model 52 Otsu, Mitsubishi");
    r->TypeDesignation = QStringLiteral("Carrier Borne Fighter");
    r->Country = QStringLiteral("Japan");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("NK1F Sakae-21 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1130;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Indicated: 1,100 HP at 3,500 m");
    r->WeightEmpty = 1894.0f;
    r->WeightTakeOff = 2617.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum 2,950 kg");
    r->Length = 9.12f;
    r->Wingspan = 11.0f;
    r->WingArea = 21.3f;
    r->SpeedSealevel = 462.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (438 km/h @ 100%)");
    r->Speed_At_Altitude = 554;
    r->Speed_AltitudeCaption = QStringLiteral("6,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (531 km/h @ 100%)");
    r->TurnTime = QStringLiteral("17.1");
    r->TurnTimeComments = QStringLiteral("21.05 deg/sec @ 262 km/h with combat flaps. (17.39 sec @ 284 km/h without)");
    r->Climb_To_Altitude = 5.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 212 km/h. Best climb rate: 20.54 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,500 m");
    r->MaxDiveSpeed = 730.0f;
    r->Ceiling = 11740;
    r->Range = 1900;
    r->Armament = QStringLiteral("1 x 13 mm Type 3 MG (in the nose) with 230 rounds\r\n"
                                 "- Note: 1 x 7.7 mm MG in the nose not available in-game\r\n"
                                 "2 x 20 mm Type 99 Mk.2 Cannon (in the wings) with 125 r.p.g");
    r->Ordnance = QStringLiteral("1 x 330 l. droptank or\r\n"
                                 "1 x 300 litre wooden droptank\r\n"
                                 "2 x 60 kg bombs\r\n"
                                 "1 x 250 kg bomb");
    r->Advantages = QStringLiteral("- Improved pilot protection\r\n"
                                   "- Slightly better firepower\r\n"
                                   "- Others as per A6M5a");
    r->Disadvantages = QStringLiteral("- As per A6M5a");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(9);

    r = newRecord(10);
    r->Name = QStringLiteral("A6M5-C Zero Model 52 Hei, Mitsubishi");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Japan");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("NK1F Sakae-21 Radial");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1130;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Indicated: 1,100 HP at 3,500 m");
    r->WeightEmpty = 2155.0f;
    r->WeightTakeOff = 2927.0f;
    r->WeightTakeOffComments = QStringLiteral("Max: 3,150 kg");
    r->Length = 9.12f;
    r->Wingspan = 11.0f;
    r->WingArea = 21.3f;
    r->SpeedSealevel = 461.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (436 km/h @ 100%)");
    r->Speed_At_Altitude = 551;
    r->Speed_AltitudeCaption = QStringLiteral("5,900 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (527 km/h @ 100%)");
    r->TurnTime = QStringLiteral("19.46");
    r->TurnTimeComments = QStringLiteral("18.5 deg/sec @ 262 km/h with combat flaps. (19.75 sec @ 284 km/h without)");
    r->Climb_To_Altitude = 6.7f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 230 km/h. Best climb rate: 17.87 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,500 m");
    r->MaxDiveSpeed = 730.0f;
    r->Ceiling = 11050;
    r->Range = 3427;
    r->RangeComments = QStringLiteral("Max. ferry range with drop tanks");
    r->Armament = QStringLiteral("1 x 13 mm Type 3 MG (in the nose) with 230 rounds\r\n"
                                 "2 x 13 mm Type 3 MG (in the wings) with 240 r.p.g\r\n"
                                 "2 x 20 mm Type 99 Mk.2 Cannon (in the wings) with 125 r.p.g");
    r->Ordnance = QStringLiteral("2 x 150 l. droptanks (on the wings) or\r\n"
                                 "1 x 300 l. droptank\r\n"
                                 "4 x Type 3 Mk.27 Bomb-Rockets\r\n"
                                 "1 x 250 kg Bomb");
    r->Advantages = QStringLiteral("- Pilot protection further improved\r\n"
                                   "- Self-sealing fuel tanks improved survivability\r\n"
                                   "- Increased firepower\r\n"
                                   "- Drop-tanks greatly improved range");
    r->Disadvantages = QStringLiteral("- Reduced climb performance due to weight of extra safety\r\n"
                                      "  equipment\r\n"
                                      "- Inadequate performance compared to contemporary\r\n"
                                      "  enemy fighters");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(10);

    r = newRecord(11);
    r->Name = QStringLiteral("A6M7 Zero Model 62, Mitsubishi");
    r->TypeDesignation = QStringLiteral("Carrier Borne Fighter Bomber");
    r->Country = QStringLiteral("Japan");
    r->Year = QStringLiteral("1945");
    r->Engine = QStringLiteral("NK1F Sakae 31 Koh Radial");
    r->EngineComments = QStringLiteral("With water/methanol injection system");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1130;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Indicated: 1,100 HP at 3,500 m");
    r->PowerBoost = 1210;
    r->PowerBoostComments = QStringLiteral("Emergency use");
    r->WeightEmpty = 2050.0f;
    r->WeightTakeOff = 2907.0f;
    r->Length = 9.12f;
    r->Wingspan = 11.0f;
    r->WingArea = 21.3f;
    r->SpeedSealevel = 461.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (436 km/h @ 100%)");
    r->Speed_At_Altitude = 551;
    r->Speed_AltitudeCaption = QStringLiteral("5,900 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (527 km/h @ 100%)");
    r->TurnTime = QStringLiteral("19.3");
    r->TurnTimeComments = QStringLiteral("18.65 deg/sec @ 262 km/h with combat flaps. (19.59 sec @ 284 km/h without)");
    r->Climb_To_Altitude = 6.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 230 km/h. Best climb rate: 18.02 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,500 m");
    r->MaxDiveSpeed = 730.0f;
    r->Ceiling = 10180;
    r->Range = 2960;
    r->RangeComments = QStringLiteral("Max. ferry range with drop tanks");
    r->Armament = QStringLiteral("1 x 13 mm Type 3 MG (in the nose) with 230 rounds\r\n"
                                 "2 x 13 mm Type 3 MG (in the wings) with 240 r.p.g\r\n"
                                 "2 x 20 mm Type 99 Mk.2 Cannon (in the wings) with 125 r.p.g");
    r->Ordnance = QStringLiteral("2 x 150 l. droptanks (on the wings) or\r\n"
                                 "1 x 300 l. droptank\r\n"
                                 "4 x Type 3 Mk.27 Bomb-Rockets\r\n"
                                 "1 x 250 kg Bomb\r\n"
                                 "1 x 500 kg Bomb (Not available in-game)");
    r->Advantages = QStringLiteral("- Fuselage and tail section strengthened to improve\r\n"
                                   "  dive-bombing characteristics\r\n"
                                   "- Water/methanol injection system added\r\n"
                                   "- Improved bomb-release system\r\n"
                                   "- Others as per A6M5c");
    r->Disadvantages = QStringLiteral("- Rear armour glass removed\r\n"
                                      "- Water/methanol injection system doesn't seem to have\r\n"
                                      "  improved performance\r\n"
                                      "- Others as per A6M5c");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(11);

    r = newRecord(12);
    r->Name = QStringLiteral("A6M7 Zero Model 63, Mitsubishi");
    r->TypeDesignation = QStringLiteral("Fighter Bomber");
    r->Country = QStringLiteral("Japan");
    r->Year = QStringLiteral("1945");
    r->Engine = QStringLiteral("NK1F Sakae 31 Radial");
    r->EngineComments = QStringLiteral("This variant is not supposed to have water/methanol injection");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1130;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 2050.0f;
    r->WeightTakeOff = 2827.0f;
    r->Length = 9.12f;
    r->Wingspan = 11.0f;
    r->WingArea = 21.3f;
    r->SpeedSealevel = 461.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (437 km/h @ 100%)");
    r->Speed_At_Altitude = 552;
    r->Speed_AltitudeCaption = QStringLiteral("5,900 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (529 km/h @ 100%)");
    r->TurnTime = QStringLiteral("18.69");
    r->TurnTimeComments = QStringLiteral("19.26 deg/sec @ 262 km/h with combat flaps. (18.98 sec @ 284 km/h without)");
    r->Climb_To_Altitude = 6.4f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 212 km/h.  Best climb rate: 18.67 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,500 m");
    r->MaxDiveSpeed = 730.0f;
    r->Ceiling = 10180;
    r->Range = 2960;
    r->RangeComments = QStringLiteral("Max. ferry range with drop tanks");
    r->Armament = QStringLiteral("1 x 13 mm Type 3 MG (in the nose) with 230 rounds\r\n"
                                 "2 x 13 mm Type 3 MG (in the wings) with 240 r.p.g\r\n"
                                 "2 x 20 mm Type 99 Mk.2 Cannon (in the wings) with 125 r.p.g");
    r->Ordnance = QStringLiteral("2 x 150 l. droptanks (on the wings) or\r\n"
                                 "1 x 300 l. droptank\r\n"
                                 "4 x Type 3 Mk.27 Bomb-Rockets\r\n"
                                 "1 x 250 kg Bomb\r\n"
                                 "1 x 500 kg Bomb (Not available in-game)");
    r->Advantages = QStringLiteral("- As per A6M7 Model 62");
    r->Disadvantages = QStringLiteral("- Real-life version seems to have had water/methanol\r\n"
                                      "  injection system removed, however this is available\r\n"
                                      "  in-game\r\n"
                                      "- Others as per A6M7 Model 62");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("1");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(12);

    r = newRecord(13);
    r->Name = QStringLiteral("Ar-196 A-3, Arado");
    r->TypeDesignation = QStringLiteral("Light reconnaissance seaplane");
    r->Country = QStringLiteral("Germany");
    r->Year = QStringLiteral("1938");
    r->Engine = QStringLiteral("BMW 132 K Radial");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 960;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 2214.0f;
    r->WeightTakeOff = 3150.0f;
    r->WeightTakeOffComments = QStringLiteral("Typical. Fully-loaded: 3,415kg");
    r->Length = 10.98f;
    r->Wingspan = 12.44f;
    r->WingArea = 28.3f;
    r->SpeedSealevel = 300.0f;
    r->Speed_At_Altitude = 315;
    r->Speed_AltitudeCaption = QStringLiteral("1,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("At 2,000m: 320km/h");
    r->Climb_To_Altitude = 8.3f;
    r->Clmb_AltitudeCaption = QStringLiteral("3,000 m");
    r->Ceiling = 7000;
    r->Range = 800;
    r->RangeComments = QStringLiteral("Range at 1,000m and 250km/h: 615km. Endurance: typically 4 hours, maximum 5 hours");
    r->Armament = QStringLiteral("2 x 20 mm Cannon (MG-FF) with 60 r.p.g.\r\n"
                                 "1 x 7.92 mm (MG 17) with 500 r.p.g.\r\n"
                                 "1 x 7.92 mm (MG 15) with 525 r.p.g");
    r->Ordnance = QStringLiteral("2 x SC-50");
    r->Advantages = QStringLiteral("- Robust\r\n"
                                   "- Versatile and well equipped for multiple roles\r\n"
                                   "- Well-armed for its class");
    r->Disadvantages = QStringLiteral("- Slow\r\n"
                                      "- Weak defensive armament");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(13);

    r = newRecord(14);
    r->Name = QStringLiteral("Ar-234 B2 \"Blitz\", Arado");
    r->TypeDesignation = QStringLiteral("Jet Reconnaissance / Bomber");
    r->Country = QStringLiteral("Germany");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("2 x Jumo 109-004 B-1 Orkan turbojets");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 900;
    r->PowerCaption = QStringLiteral("Kg Thrust");
    r->PowerComments = QStringLiteral("Rated at 8,83 kN thrust");
    r->WeightEmpty = 5200.0f;
    r->WeightTakeOff = 8228.0f;
    r->WeightTakeOffComments = QStringLiteral("Typical. Max: 9,858 kg");
    r->Length = 12.62f;
    r->Wingspan = 14.1f;
    r->WingArea = 25.5f;
    r->SpeedSealevel = 734.0f;
    r->Speed_At_Altitude = 747;
    r->Speed_AltitudeCaption = QStringLiteral("4,200 m");
    r->TurnTime = QStringLiteral("40");
    r->TurnTimeComments = QStringLiteral("At least.  No turn-time data avilable");
    r->Climb_To_Altitude = 2.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best climb speed 450 km/h.  Best climb rate: 14.34 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("2,000 m");
    r->MaxDiveSpeed = 1000.0f;
    r->Ceiling = 10000;
    r->Range = 1100;
    r->RangeComments = QStringLiteral("Recon variant, high altitude. Bomber, high altitude: 720 km; Bomber, low altitude: 190 km");
    r->Armament = QStringLiteral("2 x fixed, rearward-firing 20 mm MG 151/20 with 200 r.p.g.");
    r->Ordnance = QStringLiteral("3 x AB-250\r\n"
                                 "3 x AB-500\r\n"
                                 "1 x SC-1000\r\n"
                                 "2 x SC-250 & 1 x SC-1000\r\n"
                                 "3 x SC-500\r\n"
                                 "3 x SD-500");
    r->Advantages = QStringLiteral("- Excellent speed\r\n"
                                   "- Difficult to intercept\r\n"
                                   "- Good reconnaissance platform  ");
    r->Disadvantages = QStringLiteral("- Difficult to handle\r\n"
                                      "- Not very maneuverable\r\n"
                                      "- Extremely short range at lower altitudes\r\n"
                                      "- Unreliable engines, due to poor material quality at the end\r\n"
                                      "  of the war.\r\n"
                                      "- Cannons only useful for defense.\r\n"
                                      "- Drag of the external stores greatly reduced the top speed");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("1");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("1");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(14);

    r = newRecord(15);
    r->Name = QStringLiteral("B-17 D \"Flying Fortress\", Boeing");
    r->TypeDesignation = QStringLiteral("Heavy Bomber");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("4 x Wright GR-1820-65 Radials");
    r->EngineCount = 4;
    r->Flyable = 0;
    r->Power = 1200;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 14129.0f;
    r->WeightTakeOff = 21160.0f;
    r->Length = 20.68f;
    r->Wingspan = 31.63f;
    r->WingArea = 131.9f;
    r->Speed_At_Altitude = 519;
    r->Speed_AltitudeCaption = QStringLiteral("7,620 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Cruise speed: 365 km/h");
    r->Climb_To_Altitude = 7.5f;
    r->Clmb_AltitudeCaption = QStringLiteral("3,048 m");
    r->Ceiling = 11277;
    r->Range = 5471;
    r->RangeComments = QStringLiteral("Maximum ferry range");
    r->Armament = QStringLiteral("1 x 0.30 cal Machine Gun (in the nose)\r\n"
                                 "6 x 0.50 cal Machine Guns");
    r->Ordnance = QStringLiteral("20 x 100 lb. bombs\r\n"
                                 "14 x 300 lb. bombs\r\n"
                                 "4 x 1000 lb. bombs");
    r->Advantages = QStringLiteral("- Fast\r\n"
                                   "- Very long range");
    r->Disadvantages = QStringLiteral("- Insufficient defensive armament\r\n"
                                      "- Somehwhat ustable, especially at high altitude.\r\n"
                                      "  (This was corrected when a dorsal fin was added to\r\n"
                                      "  subsequent variants.)");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(15);

    r = newRecord(16);
    r->Name = QStringLiteral("B-17 E \"Flying Fortress\", Boeing");
    r->TypeDesignation = QStringLiteral("Heavy Bomber");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("4 x Wright R-1820-65 Radials");
    r->EngineCount = 4;
    r->Flyable = 0;
    r->Power = 1200;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 14628.0f;
    r->WeightTakeOff = 24040.0f;
    r->WeightTakeOffComments = QStringLiteral("Normal takeoff weight: 18,261 kg");
    r->Length = 22.5f;
    r->Wingspan = 31.63f;
    r->WingArea = 131.9f;
    r->Speed_At_Altitude = 510;
    r->Speed_AltitudeCaption = QStringLiteral("7,620 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Cruising speed 338 km/h at 7,620 m");
    r->Climb_To_Altitude = 7.1f;
    r->Clmb_AltitudeCaption = QStringLiteral("3,048 m");
    r->Ceiling = 11125;
    r->Range = 5150;
    r->RangeComments = QStringLiteral("Maximum ferry range");
    r->Armament = QStringLiteral("1 x 0.30 cal Machine Gun (in the nose)\r\n"
                                 "8 x 0.50 cal Machine Guns");
    r->Ordnance = QStringLiteral("16 x 500 lb bombs\r\n"
                                 "8 x 1000 lb bombs");
    r->Advantages = QStringLiteral("- Addition of dorsal fin improved stability\r\n"
                                   "- Large bomb load\r\n"
                                   "- Improved defensive armament and armour\r\n"
                                   "- Very long range\r\n"
                                   "- Quite fast");
    r->Disadvantages = QStringLiteral("- Vulnerable to frontal attack");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(16);

    r = newRecord(17);
    r->Name = QStringLiteral("B-17 F \"Flying Fortress\", Boeing");
    r->TypeDesignation = QStringLiteral("Heavy Bomber");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1942");
    r->Engine = QStringLiteral("4 x Wright R-1820-97 Radials");
    r->EngineCount = 4;
    r->Flyable = 0;
    r->Power = 1200;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 1380;
    r->PowerBoostComments = QStringLiteral("Temporary emergency power");
    r->WeightEmpty = 15422.0f;
    r->WeightTakeOff = 25628.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum: 29,483 kg");
    r->Length = 22.78f;
    r->Wingspan = 31.63f;
    r->WingArea = 131.9f;
    r->Speed_At_Altitude = 523;
    r->Speed_AltitudeCaption = QStringLiteral("7,620 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Cruising speed 257 km/h");
    r->Climb_To_Altitude = 25.7f;
    r->Clmb_AltitudeCaption = QStringLiteral("6,096 m");
    r->Ceiling = 11430;
    r->Range = 4506;
    r->RangeComments = QStringLiteral("Maximum ferry range");
    r->Armament = QStringLiteral("11 x 0.50 cal Machine Guns");
    r->Ordnance = QStringLiteral("16 x 500 lb bombs\r\n"
                                 "8 x 1000 lb bombs");
    r->Advantages = QStringLiteral("- Large bomb load\r\n"
                                   "- Good defensive armament\r\n"
                                   "- Very long range\r\n"
                                   "- Good survivability");
    r->Disadvantages = QStringLiteral("- Uncomfortable tail gunner position");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(17);

    r = newRecord(18);
    r->Name = QStringLiteral("B-17 G-10 \"Flying Fortress\", Boeing");
    r->TypeDesignation = QStringLiteral("Heavy Bomber");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("4 x Wright R-1820-97 Radials");
    r->EngineComments = QStringLiteral("With General Electric B-22 turbo superchargers");
    r->EngineCount = 4;
    r->Flyable = 0;
    r->Power = 1200;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("Indicated: 1,300 HP");
    r->WeightEmpty = 17237.0f;
    r->WeightTakeOff = 29711.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum: 32,659 kg");
    r->Length = 22.78f;
    r->Wingspan = 31.63f;
    r->WingArea = 131.92f;
    r->SpeedSealevel = 385.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (359 km/h @ 100%)");
    r->Speed_At_Altitude = 486;
    r->Speed_AltitudeCaption = QStringLiteral("7,400 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (451 km/h @ 100%)");
    r->TurnTime = QStringLiteral("26.4");
    r->TurnTimeComments = QStringLiteral("At 300 km/h");
    r->Climb_To_Altitude = 16.5f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 210 km/h");
    r->Clmb_AltitudeCaption = QStringLiteral("7,000 m");
    r->Ceiling = 10851;
    r->Range = 2000;
    r->Armament = QStringLiteral("13 x 0.50 cal Browning M2 Machine Guns");
    r->Ordnance = QStringLiteral("16 x 500 lb.  bombs\r\n"
                                 "8 x 1000 lb. bombs");
    r->Advantages = QStringLiteral("- Large bomb load\r\n"
                                   "- Powerful defensive armament\r\n"
                                   "- Long range\r\n"
                                   "- High survivability");
    r->Disadvantages = QStringLiteral("- Somewhat low airspeed\r\n"
                                      "- Uncomfortable tail gunner position in early variants");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(18);

    r = newRecord(19);
    r->Name = QStringLiteral("B-24 J-100-CF \"Liberator\", Consolidated");
    r->TypeDesignation = QStringLiteral("Heavy Bomber");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("4 x Pratt & Whitney R-1830-43 Radials");
    r->EngineCount = 4;
    r->Flyable = 0;
    r->Power = 1200;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 14790.0f;
    r->WeightTakeOff = 29050.0f;
    r->WeightTakeOffComments = QStringLiteral("Typical. (32,300 kg fully loaded)");
    r->Length = 20.61f;
    r->Wingspan = 33.53f;
    r->WingArea = 97.36f;
    r->Speed_At_Altitude = 351;
    r->Speed_AltitudeCaption = QStringLiteral("6,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Cruising speed at altitude");
    r->Climb_To_Altitude = 25.0f;
    r->Clmb_AltitudeCaption = QStringLiteral("6,000 m");
    r->Ceiling = 9167;
    r->Range = 5309;
    r->Armament = QStringLiteral("10 x 0.50 cal Machine Guns");
    r->Ordnance = QStringLiteral("16 x 500 lb. bombs");
    r->Advantages = QStringLiteral("- Could carry a substantial bomb load over a long distance.\r\n"
                                   "- Resistant to battle damage");
    r->Disadvantages = QStringLiteral("- Insufficient protection from frontal attack");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(19);

    r = newRecord(20);
    r->Name = QStringLiteral("B-25 C-25 \"Mitchell\", North American");
    r->TypeDesignation = QStringLiteral("Medium Bomber");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Served with Russia, Great Britain, Holland, China, & Canada");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("2 x Wright R-2600-13 Radials");
    r->EngineComments = QStringLiteral("Turbo-supercharged");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1500;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("At 2400 RPM");
    r->PowerBoost = 1700;
    r->PowerBoostComments = QStringLiteral("Take-off");
    r->WeightEmpty = 9208.0f;
    r->WeightTakeOff = 15422.0f;
    r->Length = 16.12f;
    r->Wingspan = 20.57f;
    r->WingArea = 56.67f;
    r->SpeedSealevel = 387.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (369 km/h @ 100%)");
    r->Speed_At_Altitude = 442;
    r->Speed_AltitudeCaption = QStringLiteral("4,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (421 km/h @ 100%)");
    r->TurnTime = QStringLiteral("29.25");
    r->TurnTimeComments = QStringLiteral("12.3 deg/sec @ 298 km/h with combat flaps. (30.81 sec @ 320 km/h without)");
    r->Climb_To_Altitude = 6.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 230 km/h.");
    r->Clmb_AltitudeCaption = QStringLiteral("3,700 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 6461;
    r->Range = 2414;
    r->RangeComments = QStringLiteral("With 1,360 kg bomb load");
    r->Armament = QStringLiteral("6 x 0.50-cal. Machine Guns");
    r->Ordnance = QStringLiteral("12 x 100 lb. bombs\r\n"
                                 "6 x 250 lb. bombs\r\n"
                                 "4 x 500 lb. bombs\r\n"
                                 "2 x 1000 lb. bombs\r\n"
                                 "1 x 2000 lb. bomb\r\n"
                                 "10 x FAB-50\r\n"
                                 "8 x FAB-100");
    r->Advantages = QStringLiteral("- Relaible and easy to maintain in field conditions");
    r->Disadvantages = QStringLiteral("- Fairly low top speed\r\n"
                                      "- Low service ceiling");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(20);

    r = newRecord(21);
    r->Name = QStringLiteral("B-25 G-1 \"Mitchell\", North American");
    r->TypeDesignation = QStringLiteral("Medium/Anti-shipping Bomber");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Served Great Britain, Holland, China, & Canada");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("2 x Wright R-2600-13 Radials");
    r->EngineComments = QStringLiteral("Turbo-supercharged");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1500;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("At 2400 RPM");
    r->PowerBoost = 1700;
    r->PowerBoostComments = QStringLiteral("Take-off");
    r->WeightEmpty = 8708.0f;
    r->WeightTakeOff = 15875.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum");
    r->Length = 15.49f;
    r->Wingspan = 20.57f;
    r->WingArea = 56.67f;
    r->SpeedSealevel = 387.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (369 km/h @ 100%)");
    r->Speed_At_Altitude = 442;
    r->Speed_AltitudeCaption = QStringLiteral("4,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (421 km/h @ 100%)");
    r->TurnTime = QStringLiteral("29.25");
    r->TurnTimeComments = QStringLiteral("12.3 deg/sec @ 298 km/h with combat flaps. (30.81 sec @ 320 km/h without)");
    r->Climb_To_Altitude = 6.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 230 km/h.");
    r->Clmb_AltitudeCaption = QStringLiteral("3,700 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 6461;
    r->Range = 2414;
    r->RangeComments = QStringLiteral("With 1,360 kg bomb load");
    r->Armament = QStringLiteral("1 x 75 mm M4 Cannon in nose with 21 rounds\r\n"
                                 "6 x 0.50-cal. Machine Guns");
    r->Ordnance = QStringLiteral("12 x 100 lb. bombs\r\n"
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
    r->Advantages = QStringLiteral("- Very heavy fire power\r\n"
                                   "- Relaible and easy to maintain in field conditions");
    r->Disadvantages = QStringLiteral("- Vulnerable during attack run\r\n"
                                      "- Fairly low top speed\r\n"
                                      "- Low service ceiling");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(21);

    r = newRecord(22);
    r->Name = QStringLiteral("B-25 H-1 \"Mitchell\", North American");
    r->TypeDesignation = QStringLiteral("Medium Bomber/Attack");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1943");
    r->Engine = QStringLiteral("2 x Wright R-2600-13 Radials");
    r->EngineComments = QStringLiteral("Turbo-supercharged");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 1500;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("At 2400 RPM");
    r->PowerBoost = 1700;
    r->PowerBoostComments = QStringLiteral("Take-off");
    r->WeightEmpty = 8890.0f;
    r->WeightTakeOff = 15875.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum");
    r->Length = 16.12f;
    r->Wingspan = 19.65f;
    r->WingArea = 56.67f;
    r->SpeedSealevel = 387.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (369 km/h @ 100%)");
    r->Speed_At_Altitude = 442;
    r->Speed_AltitudeCaption = QStringLiteral("4,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (421 km/h @ 100%)");
    r->TurnTime = QStringLiteral("29.25");
    r->TurnTimeComments = QStringLiteral("12.3 deg/sec @ 298 km/h with combat flaps. (30.81 sec @ 320 km/h without)");
    r->Climb_To_Altitude = 6.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 230 km/h.");
    r->Clmb_AltitudeCaption = QStringLiteral("3,700 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 7254;
    r->Range = 2172;
    r->RangeComments = QStringLiteral("With 1,360 kg bomb load");
    r->Armament = QStringLiteral("1 x 75 mm T13E1 Cannon in nose with 21 rounds\r\n"
                                 "14 x 0.50-cal. Machine Guns");
    r->Ordnance = QStringLiteral("12 x 100 lb. bombs\r\n"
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
    r->Advantages = QStringLiteral("- Extremely heavy fire power\r\n"
                                   "- Relaible and easy to maintain in field conditions");
    r->Disadvantages = QStringLiteral("- No co-pilot position\r\n"
                                      "- No particular advantage over conventionally-armed arircraft\r\n"
                                      "  by the time it was introduced\r\n"
                                      "- Vulnerable during attack run\r\n"
                                      "- Fairly low top speed\r\n"
                                      "- Low service ceiling");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(22);

    r = newRecord(23);
    r->Name = QStringLiteral("B-25 J-1 \"Mitchell\", North American");
    r->TypeDesignation = QStringLiteral("Medium Bomber");
    r->Country = QStringLiteral("United States");
    r->CountryComments = QStringLiteral("Served with Russia, Great Britain, Holland, China, & Canada");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("2 x Wright R-2600-29 Radials");
    r->EngineComments = QStringLiteral("Turbo-supercharged");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1500;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("At 2400 RPM");
    r->PowerBoost = 1700;
    r->PowerBoostComments = QStringLiteral("Take-off");
    r->WeightEmpty = 9571.0f;
    r->WeightTakeOff = 11774.0f;
    r->WeightTakeOffComments = QStringLiteral("15,875kg Gross. (Maximum overload 18,960 kg)");
    r->Length = 16.6f;
    r->Wingspan = 20.57f;
    r->WingArea = 56.67f;
    r->SpeedSealevel = 387.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (369 km/h @ 100%)");
    r->Speed_At_Altitude = 442;
    r->Speed_AltitudeCaption = QStringLiteral("4,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (421 km/h @ 100%)");
    r->TurnTime = QStringLiteral("28.87");
    r->TurnTimeComments = QStringLiteral("12.47 deg/sec @ 302 km/h with combat flaps. (30.35 sec @ 320 km/h without)");
    r->Climb_To_Altitude = 6.6f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 230 km/h.  Best climb rate: 11.84 m/s @  1,600 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,700 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 7315;
    r->Range = 2052;
    r->RangeComments = QStringLiteral("With 1,450 kg bomb load");
    r->Armament = QStringLiteral("12 x 0.50 cal. Machine Guns");
    r->Ordnance = QStringLiteral("12 x 100 lb. bombs\r\n"
                                 "3 x 250 lb. bombs & 3 x 500 lb. bombs\r\n"
                                 "6 x 250 lb. bombs\r\n"
                                 "4 x 500 lb. bombs\r\n"
                                 "4 x 500 lb. bombs & 1 x 1000 lb. bomb\r\n"
                                 "6 x 500 lb. bombs\r\n"
                                 "2 x 1000 lb. bombs\r\n"
                                 "3 x 1000 lb. bombs\r\n"
                                 "10 x FAB-50\r\n"
                                 "8 x FAB-100");
    r->Advantages = QStringLiteral("- Relaible and easy to maintain in field conditions\r\n"
                                   "- Maneuverable\r\n"
                                   "- Durable");
    r->Disadvantages = QStringLiteral("- Fairly low top speed\r\n"
                                      "- Low service ceiling\r\n"
                                      "- Relatively light bombload");
    r->FireExtinguisher = QStringLiteral("1");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("1");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(23);

    r = newRecord(24);
    r->Name = QStringLiteral("B-29 \"Superfortress\", Boeing");
    r->TypeDesignation = QStringLiteral("High Altitude Heavy Bomber");
    r->Country = QStringLiteral("United States");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("4 x Wright R-3350-23 Twin-Row Radials");
    r->EngineCount = 4;
    r->Flyable = 0;
    r->Power = 2200;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 2500;
    r->PowerBoostComments = QStringLiteral("Take-off power");
    r->WeightEmpty = 33795.0f;
    r->WeightTakeOff = 61240.0f;
    r->Length = 30.2f;
    r->Wingspan = 43.05f;
    r->WingArea = 161.27f;
    r->Speed_At_Altitude = 642;
    r->Speed_AltitudeCaption = QStringLiteral("9,144 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Cruising speed 467 km/h");
    r->Climb_To_Altitude = 43.0f;
    r->Clmb_AltitudeCaption = QStringLiteral("7,620 m");
    r->Ceiling = 10973;
    r->Range = 5230;
    r->RangeComments = QStringLiteral("With 4,537 kg (10,000 pound) bomb load ");
    r->Armament = QStringLiteral("Twin 0.50 cal Machine Guns in 4 turrets\r\n"
                                 "(2 above and 2 below)\r\n"
                                 "Bell tail turret with 1 x 20 mm Cannon & 2 x 0.50 cal Machine Guns.");
    r->Ordnance = QStringLiteral("1 x 1600 lb. bomb\r\n"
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
    r->Advantages = QStringLiteral("- Very large bomb load\r\n"
                                   "- Fast\r\n"
                                   "- Long range\r\n"
                                   "- Powerful defensive armament");
    r->Disadvantages = QStringLiteral("- Requires a long runway\r\n"
                                      "- Complex systems caused reliability and overheating\r\n"
                                      "  problems early in its career");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(24);

    r = newRecord(25);
    r->Name = QStringLiteral("B5N2 \"Kate\" Type 97, Nakajima");
    r->TypeDesignation = QStringLiteral("Carrier-Based Torpedo and Level Bomber");
    r->Country = QStringLiteral("Japan");
    r->Year = QStringLiteral("1939");
    r->Engine = QStringLiteral("N1K1B Sakae 11 Radial");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 1000;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerComments = QStringLiteral("970 hp at 3,000m");
    r->WeightEmpty = 2279.0f;
    r->WeightTakeOff = 3461.0f;
    r->WeightTakeOffComments = QStringLiteral("3,800 kg typical. (Max: 4,100 kg)");
    r->Length = 10.3f;
    r->Wingspan = 15.5f;
    r->WingArea = 37.7f;
    r->SpeedSealevel = 347.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (329 km/h @ 100%)");
    r->Speed_At_Altitude = 378;
    r->Speed_AltitudeCaption = QStringLiteral("3,600 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (357 km/h @ 100%)");
    r->TurnTime = QStringLiteral("18.14");
    r->TurnTimeComments = QStringLiteral("19.84 deg/sec @ 212 km/h without combat flaps.");
    r->Climb_To_Altitude = 5.8f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 176 km/h.  Best climb rate: 12.87 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("3,400 m");
    r->MaxDiveSpeed = 600.0f;
    r->Ceiling = 7640;
    r->Range = 3000;
    r->Armament = QStringLiteral("1 x 7.7 mm MG in the rear cockpit with 350 rounds");
    r->Ordnance = QStringLiteral("6 x 30 kg bombs\r\n"
                                 "6 x 50 kg bombs\r\n"
                                 "3 x 100 kg bombs\r\n"
                                 "1 x 250 kg bomb\r\n"
                                 "1 x 500 kg bomb\r\n"
                                 "1 x 600 kg bomb\r\n"
                                 "1 x Type 91 torpedo");
    r->Advantages = QStringLiteral("- Accurate and effective attack aircraft\r\n"
                                   "- Long range\r\n"
                                   "- Versatile\r\n"
                                   "- Good maneuverability");
    r->Disadvantages = QStringLiteral("- Insufficient performance rendered it obsolescent by 1944\r\n"
                                      "- Weak defensive armament\r\n"
                                      "- Lack of fuel and crew protection made it very vulnerable");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(25);

    r = newRecord(26);
    r->Name = QStringLiteral("B6N2 Tenzan \"Jill\", Nakajima");
    r->TypeDesignation = QStringLiteral("Carrier Borne Torpedo Bomber");
    r->Country = QStringLiteral("Japan");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("Mitsubishi Kasei 25 radial engine");
    r->EngineCount = 1;
    r->Flyable = 0;
    r->Power = 1850;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 3010.0f;
    r->WeightTakeOff = 4570.0f;
    r->WeightTakeOffComments = QStringLiteral("Maximum takeoff weight: 5,650 kg");
    r->Length = 10.87f;
    r->Wingspan = 14.89f;
    r->WingArea = 37.2f;
    r->SpeedSealevel = 432.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (406 km/h @ 100%)");
    r->Speed_At_Altitude = 481;
    r->Speed_AltitudeCaption = QStringLiteral("4,800 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (474 km/h @ 100% @ 5,600 m)");
    r->TurnTime = QStringLiteral("19.27");
    r->TurnTimeComments = QStringLiteral("18.68 deg/sec @ 266 km/h without combat flaps");
    r->Climb_To_Altitude = 6.8f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 212 km/h. Best climb rate: 17.79 m/s @ 0 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,200 m");
    r->MaxDiveSpeed = 600.0f;
    r->Ceiling = 9040;
    r->Range = 2960;
    r->Armament = QStringLiteral("1 x 7.7 mm Type 92 MG (rear cockpit) with 500 rounds\r\n"
                                 "1 x 7.7 mm Type 92 MG (ventral tunnel) with 500 rounds");
    r->Ordnance = QStringLiteral("1 x 250 kg bomb\r\n"
                                 "2 x 250 kg bombs\r\n"
                                 "6 x 30 kg bombs\r\n"
                                 "1 x 500 kg bomb\r\n"
                                 "6 x 50 kg bombs\r\n"
                                 "1 x 600 kg bomb\r\n"
                                 "1 x 800 kg Mk.13 torpedo");
    r->Advantages = QStringLiteral("- Highly effective torpedo bomber in favorable conditions\r\n"
                                   "- Long range");
    r->Disadvantages = QStringLiteral("- Restricted to large carriers because of high landing speed\r\n"
                                      "  and wing loading.\r\n"
                                      "- Allied air-superiority rendered the B6N totally ineffective and\r\n"
                                      "  it was never able to show its potential.\r\n"
                                      "- Weak defensive armament.");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(26);

    r = newRecord(27);
    r->Name = QStringLiteral("Beaufighter Mk.21, Bristol");
    r->TypeDesignation = QStringLiteral("Low-altitude Strike Fighter");
    r->Country = QStringLiteral("Great Britain");
    r->CountryComments = QStringLiteral("This version constructed by DAP Australia for service with the RAAF");
    r->Year = QStringLiteral("1944");
    r->Engine = QStringLiteral("2 x Bristol Hercules XVIII Radials");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1725;
    r->PowerCaption = QStringLiteral("HP");
    r->WeightEmpty = 7100.0f;
    r->WeightTakeOff = 10180.0f;
    r->Length = 12.7f;
    r->Wingspan = 17.63f;
    r->WingArea = 46.73f;
    r->SpeedSealevel = 508.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (490 km/h @ 100%)");
    r->Speed_At_Altitude = 516;
    r->Speed_AltitudeCaption = QStringLiteral("700 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (498 km/h at 100%)");
    r->TurnTime = QStringLiteral("24.5");
    r->TurnTimeComments = QStringLiteral("14.66 deg/sec @ 350 km/h with combat flaps. (25.13 sec @ 388 km/h without)");
    r->Climb_To_Altitude = 2.3f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 266 km/h.");
    r->Clmb_AltitudeCaption = QStringLiteral("2,000 m");
    r->MaxDiveSpeed = 720.0f;
    r->Ceiling = 8077;
    r->Range = 2365;
    r->Armament = QStringLiteral("4 x 20 mm Hispano Cannon (in the nose) with 250 r.p.g\r\n"
                                 "4 x 0.50 cal browning MG (in the wings) with 350 r.p.g");
    r->Ordnance = QStringLiteral("8 x 60 lb. Rockets\r\n"
                                 "2 x 250 lb. bombs\r\n"
                                 "2 x 500 lb. bombs\r\n"
                                 "1 x Mk.13 Torpedo");
    r->Advantages = QStringLiteral("- Fast\r\n"
                                   "- Robust\r\n"
                                   "- Very adaptable to other roles\r\n"
                                   "- Very powerful armament");
    r->Disadvantages = QStringLiteral("- Not maneuverable enough to evade enemy fighters\r\n"
                                      "- No defensive armament for rear crewman");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("1");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(27);

    r = newRecord(28);
    r->Name = QStringLiteral("Bf-109 E-4 \"Emil\", Messerschmitt");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Germany");
    r->CountryComments = QStringLiteral("Served in Slovakia, Romania, Bulgaria, Switzerland and Yugoslavia");
    r->Year = QStringLiteral("1940");
    r->Engine = QStringLiteral("Daimler-Benz DB 601 A-1");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1045;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 1175;
    r->PowerBoostComments = QStringLiteral("Take-off");
    r->WeightEmpty = 1900.0f;
    r->WeightTakeOff = 2597.0f;
    r->Length = 8.7f;
    r->Wingspan = 9.9f;
    r->WingArea = 16.4f;
    r->SpeedSealevel = 475.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (458 km/h @ 100%)");
    r->Speed_At_Altitude = 561;
    r->Speed_AltitudeCaption = QStringLiteral("5,100 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (540 km/h @ 100%)");
    r->TurnTime = QStringLiteral("23.39");
    r->TurnTimeComments = QStringLiteral("15.39 deg/sec @ 302 km/h without combat flaps. (23.49 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 4.9f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 17.68 m/s @ 200 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,500 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 11000;
    r->Range = 480;
    r->Armament = QStringLiteral("2 x 7.92 mm MG-17 (in the nose) with 1000 r.p.g\r\n"
                                 "2 x 20 mm MG-FF/M Cannon (in the wings) with 60 r.p.g");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- Excellent performance characteristics\r\n"
                                   "- Good maneuverability and strong armament\r\n"
                                   "- Simple and easily understood controls");
    r->Disadvantages = QStringLiteral("- Poor rear visibility from the cockpit\r\n"
                                      "- Short range\r\n"
                                      "- Complicated firing from wing guns");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(28);

    r = newRecord(29);
    r->Name = QStringLiteral("Bf-109 E-4/B  Jabo (Fighter-bomber)");
    r->TypeDesignation = QStringLiteral("Fighter/Bomber");
    r->Country = QStringLiteral("Germany");
    r->CountryComments = QStringLiteral("Served in Slovakia, Romania, Bulgaria, Switzerland");
    r->Year = QStringLiteral("1940");
    r->Engine = QStringLiteral("Daimler-Benz DB 601 A-1");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1045;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 1175;
    r->PowerBoostComments = QStringLiteral("Take-off");
    r->WeightEmpty = 1900.0f;
    r->WeightTakeOff = 2627.0f;
    r->Length = 8.7f;
    r->Wingspan = 9.9f;
    r->WingArea = 16.4f;
    r->SpeedSealevel = 465.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (448 km/h @ 100%)");
    r->Speed_At_Altitude = 549;
    r->Speed_AltitudeCaption = QStringLiteral("5,000 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (528 km/h @ 100%)");
    r->TurnTime = QStringLiteral("24.1");
    r->TurnTimeComments = QStringLiteral("14.9 deg/sec @ 298 km/h without combat flaps. (24.16 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 5.0f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 17.19 m/s @ 100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,500 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 11000;
    r->Range = 480;
    r->Armament = QStringLiteral("2 x 7.92 mm MG-17 (in the nose) with 1000 r.p.g\r\n"
                                 "2 x 20 mm MG-FF/M Cannon (in the wings) with 60 r.p.g");
    r->Ordnance = QStringLiteral("4 x SC 50 or\r\n"
                                 "1 x SC 250");
    r->Advantages = QStringLiteral("- Excellent performance characteristics\r\n"
                                   "- Good maneuverability and strong armament\r\n"
                                   "- Simple and easily understood controls");
    r->Disadvantages = QStringLiteral("- Poor rear visibility from the cockpit\r\n"
                                      "- Short range\r\n"
                                      "- Complicated firing from wing guns");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(29);

    r = newRecord(30);
    r->Name = QStringLiteral("Bf-109 E-7/B  Jabo, Messerschmitt");
    r->TypeDesignation = QStringLiteral("Fighter-bomber");
    r->Country = QStringLiteral("Germany");
    r->CountryComments = QStringLiteral("Served in Slovakia, Romania, Bulgaria, Switzerland");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("Daimler-Benz DB 601 A-1");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1045;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 1175;
    r->PowerBoostComments = QStringLiteral("Take-off");
    r->WeightEmpty = 1900.0f;
    r->WeightTakeOff = 2607.0f;
    r->Length = 8.7f;
    r->Wingspan = 9.9f;
    r->WingArea = 16.4f;
    r->SpeedSealevel = 476.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (459 km/h @ 100%)");
    r->Speed_At_Altitude = 563;
    r->Speed_AltitudeCaption = QStringLiteral("5,100 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (542 km/h @ 100%)");
    r->TurnTime = QStringLiteral("23.7");
    r->TurnTimeComments = QStringLiteral("15.19 deg/sec @ 302 km/h without combat flaps. (23.8 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 4.9f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best clomb rate: 17.6 m/s @100 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,500 m");
    r->MaxDiveSpeed = 750.0f;
    r->Ceiling = 11000;
    r->Range = 480;
    r->RangeComments = QStringLiteral("(without 300 liter drop tank)");
    r->Armament = QStringLiteral("2 x 7.92 mm MG-17 (in the nose) with 1000 r.p.g\r\n"
                                 "2 x 20 mm MG-FF/M Cannon (in the wings) with 60 r.p.g");
    r->Ordnance = QStringLiteral("4 x SC 50 or\r\n"
                                 "1 x SC 250\r\n"
                                 "1 x Type D droptank");
    r->Advantages = QStringLiteral("- Excellent performance characteristics\r\n"
                                   "- Good maneuverability and strong armament\r\n"
                                   "- Simple and easily understood controls");
    r->Disadvantages = QStringLiteral("- Poor rear view from the cockpit\r\n"
                                      "- Short range\r\n"
                                      "- Complicated firing from wing guns");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(30);

    r = newRecord(31);
    r->Name = QStringLiteral("Bf-109 E-7/Z \"Emil\", Messerschmitt");
    r->TypeDesignation = QStringLiteral("High Altitude Fighter");
    r->Country = QStringLiteral("Germany");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("Daimler-Benz DB 601 N with GM-1");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1050;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 1175;
    r->WeightEmpty = 1900.0f;
    r->WeightTakeOff = 2687.0f;
    r->WeightTakeOffComments = QStringLiteral("Take-off");
    r->Length = 8.7f;
    r->Wingspan = 9.9f;
    r->WingArea = 16.4f;
    r->SpeedSealevel = 459.0f;
    r->SpeedSealevelComments = QStringLiteral("At 100%.  Boost below 6,500 m will damage engine");
    r->Speed_At_Altitude = 567;
    r->Speed_AltitudeCaption = QStringLiteral("6,500 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (550 km/h @ 100% @ 5,900 m)");
    r->TurnTime = QStringLiteral("24.6");
    r->TurnTimeComments = QStringLiteral("14.63 deg/sec @ 302 km/h without combat flaps. (24.7 sec @ 266 km/h with)");
    r->Climb_To_Altitude = 6.0f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 15.07 m/s @ 100 m NO boost");
    r->Clmb_AltitudeCaption = QStringLiteral("5,200 m");
    r->MaxDiveSpeed = 780.0f;
    r->Ceiling = 11000;
    r->Range = 450;
    r->Armament = QStringLiteral("2 x 7.92 mm MG-17 (in the nose) with 1000 r.p.g\r\n"
                                 "2 x 20 mm MG-FF/M Cannon (in the wings) with 60 r.p.g");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- Excellent performance characteristics\r\n"
                                   "- Good maneuverability and strong armament\r\n"
                                   "- Simple and easily understood controls");
    r->Disadvantages = QStringLiteral("- Poor rear view from the cockpit\r\n"
                                      "- Short range\r\n"
                                      "- Complicated firing from wing guns\r\n"
                                      "- Problems with overheating at full power\r\n"
                                      "- Impossible to use the WEP system under 6,500m");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("0");
    addNameToLists(31);

    r = newRecord(32);
    r->Name = QStringLiteral("Bf-109 F-2 \"Friedrich\", Messerschmitt");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Germany");
    r->CountryComments = QStringLiteral("Served in Slovakia");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("Daimler-Benz DB 601 H");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1085;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 1200;
    r->PowerBoostComments = QStringLiteral("Take-off");
    r->WeightEmpty = 1964.0f;
    r->WeightTakeOff = 2770.0f;
    r->Length = 9.05f;
    r->Wingspan = 10.6f;
    r->WingArea = 16.02f;
    r->SpeedSealevel = 510.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (493 km/h @ 100%)");
    r->Speed_At_Altitude = 615;
    r->Speed_AltitudeCaption = QStringLiteral("5,200 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (592 km/h @ 100%)");
    r->TurnTime = QStringLiteral("19.88");
    r->TurnTimeComments = QStringLiteral("18.11 deg/sec @ 316 km/h without combat flaps. (20.34 sec @ 284 km/h with)");
    r->Climb_To_Altitude = 4.3f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 20.02 m/s @ 2,400 m");
    r->Clmb_AltitudeCaption = QStringLiteral("4,600 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 12000;
    r->Range = 480;
    r->Armament = QStringLiteral("2 x 7.92 mm MG-17 (in the nose) with 500 r.p.g\r\n"
                                 "1 x 15 mm MG-151/15 (firing through propellor hub) with 200 rounds");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- Excellent performance characteristics\r\n"
                                   "- High maneuverability and good armament\r\n"
                                   "- Simple and easily understood controls");
    r->Disadvantages = QStringLiteral("- Poor rear view from the cockpit\r\n"
                                      "- Short range\r\n"
                                      "- Reduced armament");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("1");
    addNameToLists(32);

    r = newRecord(33);
    r->Name = QStringLiteral("Bf-109 F-4 \"Friedrich\", Messerschmitt");
    r->TypeDesignation = QStringLiteral("Fighter");
    r->Country = QStringLiteral("Germany");
    r->CountryComments = QStringLiteral("Served in Slovakia and Hungary (F4/B)");
    r->Year = QStringLiteral("1941");
    r->Engine = QStringLiteral("Daimler-Benz DB 601 E");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1085;
    r->PowerCaption = QStringLiteral("HP");
    r->PowerBoost = 1350;
    r->PowerBoostComments = QStringLiteral("Take-off");
    r->WeightEmpty = 1970.0f;
    r->WeightTakeOff = 2920.0f;
    r->Length = 9.05f;
    r->Wingspan = 10.6f;
    r->WingArea = 16.02f;
    r->SpeedSealevel = 519.0f;
    r->SpeedSealevelComments = QStringLiteral("Max. (493 km/h @ 100%)");
    r->Speed_At_Altitude = 637;
    r->Speed_AltitudeCaption = QStringLiteral("5,900 m");
    r->Speed_At_AltitudeComments = QStringLiteral("Max. (603 km/h @ 100%)");
    r->TurnTime = QStringLiteral("20.56");
    r->TurnTimeComments = QStringLiteral("17.5 deg/sec @ 320 km/h without combat flaps. (21.05 sec @ 284 km/h with)");
    r->Climb_To_Altitude = 5.2f;
    r->Climb_To_AltitudeComments = QStringLiteral("Best Climb Speed: 248 km/h. Best climb rate: 20.08 m/s @ 900 m");
    r->Clmb_AltitudeCaption = QStringLiteral("5,200 m");
    r->MaxDiveSpeed = 800.0f;
    r->Ceiling = 12000;
    r->Range = 480;
    r->Armament = QStringLiteral("2 x 7.92 mm MG-17 (in the nose) with 500 r.p.g\r\n"
                                 "1 x 20 mm MG-151/20 cannon (firing through propellor hub) with 200 rounds");
    r->Ordnance = QStringLiteral("None");
    r->Advantages = QStringLiteral("- Excellent performance characteristics\r\n"
                                   "- High maneuverability and good armament\r\n"
                                   "- Simple and easily understood controls");
    r->Disadvantages = QStringLiteral("- Poor rear view from the cockpit\r\n"
                                      "- Short range");
    r->FireExtinguisher = QStringLiteral("0");
    r->Gunsight = QStringLiteral("0");
    r->Propellor = QStringLiteral("0");
    r->Canopy = QStringLiteral("0");
    r->EjectorSeat = QStringLiteral("0");
    r->RearMirror = QStringLiteral("0");
    r->AmmoCounter = QStringLiteral("1");
    addNameToLists(33);
}
