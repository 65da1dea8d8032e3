// Catalogue records 93 to 126; generated from the catalogue listing, edit with care.
#include "app/frmmain.h"

// Fills records 93 to 126 in ascending order. Each block follows the same steps: newRecord(n)
// returns the clsAircraftData to fill, the fields are assigned through r, and addNameToLists(n) is
// called with the same n. The function ends by calling the loader for the next block, so one call
// here runs every record from 93 onward through that chain. Fields a block never assigns keep
// whatever newRecord gave them; none are cleared here.
void frmMain::LoadAircraftData93To126()
{
    // One pointer is reused by every block. After r is reassigned to the next newRecord result,
    // this function has no handle to the earlier record. Each block must therefore finish all its
    // assignments before the next newRecord line, and a field added to an earlier record has to go
    // inside that record's block.
    clsAircraftData *r;

    // Record 93 is a five-engine tug marked not flyable. It assigns no WeightEmpty, TurnTime,
    // climb fields or MaxDiveSpeed, so those stay at whatever newRecord set. EngineCount is
    // entered by hand and is not derived from the "5 x" in the Engine text; changing one does not
    // change the other.
    r = newRecord(93);
    // Names follow the pattern model, then a comma, then the maker. Some later records break this
    // pattern (the I.A.R. entries carry no maker), so code that splits Name on the comma cannot
    // assume a second part exists.
    putText(r->Name, u"He-111 Z, Heinkel");
    putText(r->TypeDesignation, u"Glider Tug");
    putText(r->Country, u"Germany");
    // Year is stored as text through putText, not as a number. Sorting or comparing years requires
    // converting the text first.
    putText(r->Year, u"1942");
    putText(r->Engine, u"5 x Junkers Jumo 211 F-2");
    // EngineCount and Flyable are plain integers, unlike the flag fields at the end of each block,
    // which are text. In this function Flyable is only ever 0 or 1.
    r->EngineCount = 5;
    r->Flyable = 0;
    // Power holds one engine's rating and is not multiplied by EngineCount. A combined figure
    // would be 5 × 1350 = 6750 HP. The unit comes only from the text in PowerCaption on the next
    // line.
    r->Power = 1350;
    putText(r->PowerCaption, u"HP");
    // Weights, sizes and the sea-level speed are float fields written with the f suffix. The
    // matching Comments fields are free text shown beside them and are not parsed back into
    // numbers here.
    r->WeightTakeOff = 28500.0f;
    putText(r->WeightTakeOffComments, u"Up to 28,500 kg");
    r->Length = 16.4f;
    r->Wingspan = 35.4f;
    r->WingArea = 147.6f;
    r->SpeedSealevel = 330.0f;
    // Speed_At_Altitude is assigned from an integer literal, while SpeedSealevel uses a float. The
    // altitude that this speed belongs to exists only as text in Speed_AltitudeCaption, so the
    // number and its caption must be edited together.
    r->Speed_At_Altitude = 400;
    putText(r->Speed_AltitudeCaption, u"6,000 m");
    r->Ceiling = 8000;
    r->Range = 4000;
    // Only the first piece carries the u prefix. Adjacent string literals are joined at compile
    // time, and in C++11 the joined literal takes that prefix, so putText receives one char16_t
    // string. The pieces are separated by "\r\n", which gives one display line per weapon.
    putText(r->Armament, u"1 x 20 mm (MG FF)\r\n"
                          "5 x 7.92 mm (MG 15)\r\n"
                          "2 x 13 mm (MG 131)");
    putText(r->Ordnance, u"Towing Me-321 or Go-242 gliders");
    // Advantages and Disadvantages hold one item per line, each starting with "- ". A wrapped item
    // continues on a new line indented by two spaces, as seen in later records. The text is passed
    // as is, and this code adds no bullets or wrapping.
    putText(r->Advantages, u"- A unique super-power aircraft of its kind\r\n"
                            "- Strong armament");
    putText(r->Disadvantages, u"- More difficult flight control than the regular He-111");
    // The seven equipment flags that close every block are stored as the text "0" or "1", not as
    // numbers. Every record in this function assigns all seven, so no flag is left at its
    // newRecord value here.
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    // Receives the same number that was passed to newRecord at the top of the block. When
    // renumbering a block, both calls must change together or the listed name and the filled
    // record will refer to different entries.
    addNameToLists(93);

    // Record 94 is the first jet in this block. Its PowerCaption switches from HP to kilograms of
    // thrust, so Power values in this list are not on one scale across records. Only PowerCaption
    // tells them apart.
    r = newRecord(94);
    putText(r->Name, u"He-162 A-2 \"Salamander\", Heinkel");
    putText(r->TypeDesignation, u"Jet fighter");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1945");
    putText(r->Engine, u"BMW 003 E-1");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 800;
    putText(r->PowerCaption, u"Kg Thrust");
    // The thrust comment agrees with PowerBoost rather than Power: 920 kg × 9.80665 m/s² ≈ 9,022
    // N, which is the 9.02 kN quoted. Power's 800 is the lower, normal rating.
    putText(r->PowerComments, u"Rated at 9.02 kN thrust");
    r->PowerBoost = 920;
    putText(r->PowerBoostComments, u"Momentary emergency thrust");
    r->WeightEmpty = 1664.0f;
    r->WeightTakeOff = 2426.0f;
    r->Length = 9.05f;
    r->Wingspan = 7.2f;
    r->WingArea = 11.1f;
    r->SpeedSealevel = 856.0f;
    r->Speed_At_Altitude = 895;
    putText(r->Speed_AltitudeCaption, u"7,300 m");
    // TurnTime is text, and its comment converts it to a turn rate for a full circle. For example,
    // 360° / 26.24 s ≈ 13.72 deg/sec, which matches the quoted 13.71. The bracketed figure is the
    // same measurement at another speed with combat flaps.
    putText(r->TurnTime, u"26.24");
    putText(r->TurnTimeComments, u"13.71 deg/sec @ 398 km/h without combat flaps. (28.09 sec @ 326 km/h with)");
    // Climb_To_Altitude is a float figure for reaching the height written in Clmb_AltitudeCaption
    // two lines below (7,000 m here). The caption field's name is spelled Clmb, unlike the numeric
    // field, so a search for "Climb_" will not find it.
    r->Climb_To_Altitude = 5.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 504 km/h. Best climb rate: 30.82 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"7,000 m");
    // MaxDiveSpeed is set for most records but not all. Records 93, 100, 116, 120 and 126 leave it
    // unassigned, so a reader of the field has to handle the value newRecord gave it.
    r->MaxDiveSpeed = 1250.0f;
    r->Ceiling = 12300;
    r->Range = 940;
    putText(r->Armament, u"2 x 20 mm MG-151 Cannon with 120 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- The fastest fighter of the Second World War\r\n"
                            "- Excellent performance characteristics\r\n"
                            "- Good maneuverability and strong armament\r\n"
                            "- Absolute superiority in speed over all propeller-driven\r\n"
                            "  fighters of that time\r\n"
                            "- Good field of vision from the cockpit, except to the rear\r\n"
                            "- Ability to outfly any pursuer");
    putText(r->Disadvantages, u"- The first serial aircraft had defects related for the most part\r\n"
                               "  to the gluing of the wooden wing construction\r\n"
                               "- Controls rather sensitive");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    // Record 94 sets the flags EjectorSeat and AmmoCounter to "1". Along with 95, 96 and 98, it is
    // one of the few records in this function where EjectorSeat is "1".
    putText(r->EjectorSeat, u"1");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(94);

    // Record 95 is the first here to use EngineComments, and it puts the thrust rating there
    // instead of in PowerComments. Readers looking for a thrust note have to check both fields.
    r = newRecord(95);
    putText(r->Name, u"He-162 C, Heinkel");
    putText(r->TypeDesignation, u"Jet fighter");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1946");
    putText(r->Engine, u"1 x Heinkel-Hirth He S 011A turbojet");
    putText(r->EngineComments, u"Rated at 16.8 kN thrust");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1300;
    putText(r->PowerCaption, u"Kg Thrust");
    r->WeightEmpty = 2312.0f;
    r->WeightTakeOff = 3074.0f;
    r->Length = 9.5f;
    r->Wingspan = 8.0f;
    r->WingArea = 12.3f;
    r->SpeedSealevel = 930.0f;
    // The speed comments here hold a second, lower maximum (866 versus the 930 stored) for a
    // different power setting. They are display text, not a replacement value for SpeedSealevel.
    putText(r->SpeedSealevelComments, u"Max. 866 km/h @ 100%");
    r->Speed_At_Altitude = 990;
    putText(r->Speed_AltitudeCaption, u"6,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. 915 km/h @ 100%");
    // Turn figures check out the same way as in record 94: 360 / 32.36 ≈ 11.12 deg/sec, as quoted.
    // The bracketed 35.3 s applies with flaps at a lower speed.
    putText(r->TurnTime, u"32.36");
    putText(r->TurnTimeComments, u"11.12 deg/sec @ 358 km/h without combat flaps. (35.3 sec @ 310 km/h with)");
    r->Climb_To_Altitude = 4.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 522 km/h. Best climb rate: 29.72 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"6,000 m");
    r->MaxDiveSpeed = 1280.0f;
    r->Ceiling = 14000;
    r->Range = 1100;
    // RangeComments marks the stored Range of 1100 as estimated. The number itself carries no such
    // flag, so the caveat only appears where this text is displayed.
    putText(r->RangeComments, u"Estimated");
    putText(r->Armament, u"2 x 30 mm MK-108 Cannon with 50 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Excellent performance\r\n"
                            "- Strong armament\r\n"
                            "- Increased range and endurance over previous model\r\n"
                            "- Cheap and easy to produce");
    putText(r->Disadvantages, u"- Never entered production");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"1");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(95);

    // Record 96 assigns no TurnTime, climb fields or Ordnance. It is one of the records here
    // without an Ordnance line, so that field keeps its newRecord value rather than the text
    // "None" that other jets use.
    r = newRecord(96);
    putText(r->Name, u"He-162 D, Heinkel");
    putText(r->TypeDesignation, u"Jet fighter");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1946");
    putText(r->Engine, u"Heinkel-Hirth He S 011A");
    putText(r->EngineComments, u"Rated at 16.8 kN thrust");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1300;
    putText(r->PowerCaption, u"Kg Thrust");
    r->WeightEmpty = 2362.0f;
    r->WeightTakeOff = 3124.0f;
    // One comment string covers both weights, but it is attached only to WeightTakeOff.
    // WeightEmpty has no comment of its own in this record.
    putText(r->WeightTakeOffComments, u"Weights empty and takeoff both estimated");
    r->Length = 9.5f;
    r->Wingspan = 8.68f;
    // The "Approximately" notes on wingspan and wing area qualify the float values beside them.
    // The floats are stored exactly as written.
    putText(r->WingspanComments, u"Approximately");
    r->WingArea = 14.22f;
    putText(r->WingAreaComments, u"Approximately");
    r->SpeedSealevel = 949.0f;
    putText(r->SpeedSealevelComments, u"Max. 883 km/h @ 100%");
    r->Speed_At_Altitude = 1014;
    putText(r->Speed_AltitudeCaption, u"6,600 m");
    putText(r->Speed_At_AltitudeComments, u"Max. 942 km/h @100%");
    r->MaxDiveSpeed = 1270.0f;
    r->Ceiling = 14000;
    r->Range = 1100;
    putText(r->RangeComments, u"Estimated");
    putText(r->Armament, u"2 x 30 mm MK-108 cannon");
    putText(r->Advantages, u"- Forward-swept wing didn't have the low speed handling\r\n"
                            "  problems of a normal swept-back wing");
    putText(r->Disadvantages, u"- Forward-swept wing was difficult to build\r\n"
                               "- Wing flutter begins much earlier with this wing compared to\r\n"
                               "  conventional types, and construction materials of that era\r\n"
                               "  were not available to overcome this. (not modelled in-game)");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"1");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(96);

    // Record 97 is a twin-engine design that sets PowerBoost without a PowerBoostComments entry,
    // and it leaves Range unassigned. It also sets TurnTime to 20.1: 360 / 20.1 ≈ 17.91 deg/sec,
    // matching its comment.
    r = newRecord(97);
    putText(r->Name, u"He-L-III B-2 Lerche, Heinkel");
    putText(r->TypeDesignation, u"Fighter / interceptor");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1946");
    putText(r->Engine, u"2 x Daimler Benz DB 605 D");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 1475;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1850;
    r->WeightTakeOff = 5637.0f;
    r->Length = 9.4f;
    r->Wingspan = 4.0f;
    // Wingspan holds 4.0 m, far below the 9.4 m Length. The comment on the next line is the only
    // thing explaining the small span, so the two should stay together.
    putText(r->WingspanComments, u"This is effectively a biplane configuration");
    r->WingArea = 11.96f;
    putText(r->WingAreaComments, u"Estimated");
    r->SpeedSealevel = 689.0f;
    putText(r->SpeedSealevelComments, u"Max. (662 km/h @ 100%)");
    r->Speed_At_Altitude = 866;
    putText(r->Speed_AltitudeCaption, u"8,300 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (826 km/h @ 100%)");
    putText(r->TurnTime, u"20.1");
    putText(r->TurnTimeComments, u"17.91 deg/sec @ 410 km/h");
    r->Climb_To_Altitude = 2.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 302 km/h. Best climb rate: 65.35 m/s @ 100 m");
    putText(r->Clmb_AltitudeCaption, u"7,400 m");
    r->MaxDiveSpeed = 880.0f;
    r->Ceiling = 11000;
    // The second line of Armament is a note, not a weapon. Splitting this text into weapons by
    // line would wrongly count it as one.
    putText(r->Armament, u"2 x 30 mm MK-108 Cannon with 80 r.p.g\r\n"
                          "Note: Cannon ammunition reduced to 20 r.p.g when X-4s are carried");
    putText(r->Ordnance, u"3 x X-4 wire-guided air-to-air missiles");
    putText(r->Advantages, u"- Phenomenal climb rate, performance and maneuverability\r\n"
                            "- Strong armament\r\n"
                            "- VTOL ability would have provided an important tactical\r\n"
                            "  advantage");
    putText(r->Disadvantages, u"- Difficult to land\r\n"
                               "- Loss of an engine would make landing impossible\r\n"
                               "- Uncomfortable pilot position\r\n"
                               "- Design was not practicable with 1940s technology; it was\r\n"
                               "  never produced");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    // Propellor is "1" only in this record among 93 to 126. Every other block in this function
    // writes "0".
    putText(r->Propellor, u"1");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(97);

    // Record 98 holds the highest Ceiling in this function, at 16000. Its turn figure follows the
    // same rule as the others: 360 / 21.7 ≈ 16.59 deg/sec.
    r = newRecord(98);
    putText(r->Name, u"Ho-229 A-1, Horten");
    putText(r->TypeDesignation, u"Jet Fighter/Bomber");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1945");
    putText(r->Engine, u"2 x Jumo 109-004B");
    r->EngineCount = 2;
    r->Flyable = 1;
    r->Power = 890;
    putText(r->PowerCaption, u"Kg Thrust");
    r->WeightTakeOff = 7651.0f;
    // WeightTakeOff stores the normal 7651 kg, and the 8,500 kg maximum appears only in the text.
    // Code reading the number alone gets the lower figure.
    putText(r->WeightTakeOffComments, u"Maximum: 8,500 kg");
    r->Length = 7.5f;
    r->Wingspan = 16.8f;
    r->WingArea = 51.8f;
    r->SpeedSealevel = 830.0f;
    r->Speed_At_Altitude = 870;
    putText(r->Speed_AltitudeCaption, u"8,100 m");
    putText(r->TurnTime, u"21.7");
    putText(r->TurnTimeComments, u"16.59 deg/sec @ 326 km/h without combat flaps. (24.94 sec @ 258 km/h with)");
    r->Climb_To_Altitude = 10.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 486 km/h. Best climb rate: 19.25 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"8,000 m");
    r->MaxDiveSpeed = 1200.0f;
    r->Ceiling = 16000;
    r->Range = 1930;
    // "Calculated" qualifies the Range value in the same way "Estimated" does in earlier records.
    // Both are free text with no fixed vocabulary.
    putText(r->RangeComments, u"Calculated");
    putText(r->Armament, u"2 x 30 mm MK-103 Cannon with 120 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- High ceiling\r\n"
                            "- High top speed and climb rate\r\n"
                            "- Powerful armament");
    putText(r->Disadvantages, u"- Poor stability\r\n"
                               "- Poor maneuverability\r\n"
                               "- Poor visibility from the cockpit\r\n"
                               "- Cramped cockpit\r\n"
                               "- Difficult to land\r\n"
                               "- Large for a fighter");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"1");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(98);

    // Record 99 is a twin-engine ground-attack aircraft marked not flyable. Its turn comment gives
    // only the no-flaps case: 360 / 26.09 ≈ 13.80 deg/sec, shown as 13.8.
    r = newRecord(99);
    putText(r->Name, u"Hs-129 B-2, Henschel");
    putText(r->TypeDesignation, u"Ground Attack");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1942");
    putText(r->Engine, u"2 x Gnome-Rhone 14M 4/5");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 740;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 3810.0f;
    r->WeightTakeOff = 4956.0f;
    r->Length = 9.75f;
    r->Wingspan = 14.2f;
    r->WingArea = 29.0f;
    r->SpeedSealevel = 382.0f;
    putText(r->SpeedSealevelComments, u"Max. (357 km/h @ 100%)");
    r->Speed_At_Altitude = 426;
    putText(r->Speed_AltitudeCaption, u"4,800 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (395 km/h @ 100%)");
    putText(r->TurnTime, u"26.09");
    putText(r->TurnTimeComments, u"13.8 deg/sec @ 280 km/h without combat flaps.");
    r->Climb_To_Altitude = 9.0f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 13.26 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,500 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 9000;
    r->Range = 688;
    // Armament lists alternative fits in one string, with "&" joining weapons within a fit and a
    // trailing "or" ending each fit. The text is not structured, so any split into separate fits
    // would have to follow those words.
    putText(r->Armament, u"2 x 13 mm (MG 131) &\r\n"
                          "2 x 20 mm (MG 151/20) or\r\n"
                          "2 x 7.9 mm (MG 17) &\r\n"
                          "2 x 20 mm (MG 151/20) &\r\n"
                          "1 x 30 mm (MK 101) placed in gondola beneath the fuselage or\r\n"
                          "2 x 13 mm (MG 131) &\r\n"
                          "2 x 20 mm (MG 151/20) &\r\n"
                          "Bomb racks beneath the fuselage for 4 x 50 kg bombs or a 250 kg bomb; or\r\n"
                          "2 x 20 mm (MG 151/20) &\r\n"
                          "1 x 37 mm (BK 3.7) placed in gondola beneath the fuselage");
    // Each Ordnance line starts with a prefix such as "R1:" or "R3:", copied as written. The
    // prefix "R1:" appears on several different loads, so it does not identify a single line.
    putText(r->Ordnance, u"R1: 1 x MK 101 Gunpod\r\n"
                          "R3: 4 x MG 17 Gunpod\r\n"
                          "R1: 1 x SC 250\r\n"
                          "R1: 2 x SC 50\r\n"
                          "R1: 4 x SC 50\r\n"
                          "R3: 1 x Bk 3.7 Gunpod");
    putText(r->Advantages, u"- Strong armor\r\n"
                            "- Strong armament\r\n"
                            "- Opportunity to install different armaments");
    putText(r->Disadvantages, u"- Cramped cockpit\r\n"
                               "- Unreliable operation of the engines in dusty air\r\n"
                               "- Heavy control in flight\r\n"
                               "- Unsatisfactory field of vision from the cockpit");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(99);

    // Record 100 repeats most of record 99's values and the same Disadvantages text. Each record
    // gets its own putText copy, so editing one block never changes the other. It assigns no
    // TurnTime, climb fields or MaxDiveSpeed.
    r = newRecord(100);
    putText(r->Name, u"Hs-129 B-3/Wa Waffentraeger");
    putText(r->TypeDesignation, u"Ground Attack");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1944");
    putText(r->Engine, u"2 x Gnome-Rhone 14M 4/5");
    r->EngineCount = 2;
    r->Flyable = 0;
    r->Power = 740;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 3810.0f;
    r->WeightTakeOff = 5250.0f;
    r->Length = 9.75f;
    r->Wingspan = 14.2f;
    r->WingArea = 29.0f;
    r->SpeedSealevel = 330.0f;
    r->Speed_At_Altitude = 380;
    putText(r->Speed_AltitudeCaption, u"3,350 m");
    r->Ceiling = 5000;
    r->Range = 688;
    putText(r->Armament, u"2 x 20 mm (MG 151/20)\r\n"
                          "1 x 75 mm (BK 7.5): suspension type");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Strong cockpit armor\r\n"
                            "- Very strong Armament\r\n"
                            "- Capable of destroying any type of armored target");
    putText(r->Disadvantages, u"- Cramped cockpit\r\n"
                               "- Unreliable operation of the engines in dusty air\r\n"
                               "- Heavy control in flight\r\n"
                               "- Unsatisfactory field of vision from the cockpit");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(100);

    // Record 101 is the first here to fill CountryComments. It also pairs PowerComments
    // "Indicated" with PowerBoostComments "Take-off", a pairing reused by several later records.
    r = newRecord(101);
    putText(r->Name, u"Hurricane Mk.I, Hawker");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Great Britain");
    putText(r->CountryComments, u"Also served in Finland");
    putText(r->Year, u"1938");
    putText(r->Engine, u"Rolls Royce Merlin III");
    putText(r->EngineComments, u"12-cylinder liquid-cooled Vee");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 730;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1030;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2120.0f;
    r->WeightTakeOff = 3018.0f;
    r->Length = 9.58f;
    r->Wingspan = 12.9f;
    r->WingArea = 23.88f;
    r->SpeedSealevel = 418.0f;
    putText(r->SpeedSealevelComments, u"Max. (391 km/h @ 100%)");
    r->Speed_At_Altitude = 515;
    putText(r->Speed_AltitudeCaption, u"5,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (480 km/h @ 100%)");
    // Check: 360 / 21.71 ≈ 16.58 deg/sec, as quoted. RearMirror is "1" for this record and for the
    // other Hurricane and I.A.R. entries, and "0" for every other record here.
    putText(r->TurnTime, u"21.71");
    putText(r->TurnTimeComments, u"16.58 deg/sec @ 266 km/h without combat flaps. (21.85 sec @ 240 km/h with)");
    r->Climb_To_Altitude = 9.6f;
    // The climb comment contains two spaces after the first full stop. It is stored as written,
    // since putText receives the literal unchanged.
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h.  Best climb rate: 12.2 m/s @ 700 m");
    putText(r->Clmb_AltitudeCaption, u"5,400 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 10400;
    r->Range = 815;
    putText(r->Armament, u"8 x 0.303 cal Browning MG (in the wings) with 334 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Simple to control\r\n"
                            "- Very easy to maintain and repair in field conditions\r\n"
                            "- Reliable and stable in flight\r\n"
                            "- Structural strength\r\n"
                            "- Excellent handling characteristics");
    putText(r->Disadvantages, u"- Insufficient visibility from the cockpit\r\n"
                               "- Weak armament\r\n"
                               "- Clearly inferior performance to contemporary enemy fighters\r\n"
                               "- Lack of spare parts in Finland");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(101);

    // Record 102 states its turn figure with combat flaps first and the no-flaps case in brackets,
    // the reverse of records 94 to 101. Check: 360 / 21.08 ≈ 17.08 deg/sec. Code reading
    // TurnTimeComments cannot assume which case comes first.
    r = newRecord(102);
    putText(r->Name, u"Hurricane Mk.II B, Hawker");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Great Britain");
    putText(r->CountryComments, u"Also served in Russia");
    putText(r->Year, u"1940");
    putText(r->Engine, u"Rolls Royce Merlin XX");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 950;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1280;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2495.0f;
    r->WeightTakeOff = 3073.0f;
    r->Length = 9.81f;
    r->Wingspan = 12.2f;
    r->WingArea = 23.9f;
    r->SpeedSealevel = 412.0f;
    putText(r->SpeedSealevelComments, u"Max. (390 km/h @ 100%)");
    r->Speed_At_Altitude = 541;
    putText(r->Speed_AltitudeCaption, u"5,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (522 km/h @ 100%)");
    putText(r->TurnTime, u"21.08");
    putText(r->TurnTimeComments, u"17.08 deg/sec @ 244 km/h with combat flaps. (21.21 sec @ 266 km/h without)");
    r->Climb_To_Altitude = 6.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 16.35 m/s @ 5,000 m");
    putText(r->Clmb_AltitudeCaption, u"5,000 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 11125;
    r->Range = 772;
    putText(r->Armament, u"12 x 0.303 cal Browning MG (in the wings)");
    // Each Ordnance line names a load along with the country that used it in brackets. This is one
    // string with no separate country field.
    putText(r->Ordnance, u"2 x 250 lb. bombs (UK)\r\n"
                          "2 x FAB-100 (Russia)");
    putText(r->Advantages, u"- Simple to control\r\n"
                            "- Very easy to maintain and repair in field conditions\r\n"
                            "- Reliable and stable in flight");
    putText(r->Disadvantages, u"- Insufficient visibility from the cockpit\r\n"
                               "- Clearly inferior performance to contemporary enemy fighters");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(102);

    // Record 103 shares its engine, dimensions and empty weight with record 102 but has a lower
    // WeightTakeOff of 3029 against 3073, and higher speeds. Check: 360 / 20.5 ≈ 17.56 deg/sec.
    r = newRecord(103);
    putText(r->Name, u"Hurricane Mk.II B Field Mod, Hawker");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Great Britain");
    putText(r->CountryComments, u"Served in Russia");
    putText(r->Year, u"1942");
    putText(r->Engine, u"Rolls Royce Merlin XX");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 950;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1280;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2495.0f;
    r->WeightTakeOff = 3029.0f;
    r->Length = 9.81f;
    r->Wingspan = 12.2f;
    r->WingArea = 23.9f;
    r->SpeedSealevel = 420.0f;
    putText(r->SpeedSealevelComments, u"Max. (398 km/h @ 100%)");
    r->Speed_At_Altitude = 553;
    putText(r->Speed_AltitudeCaption, u"5,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (534 km/h @ 100%)");
    putText(r->TurnTime, u"20.5");
    putText(r->TurnTimeComments, u"17.56 deg/sec @ 248 km/h with combat flaps. (20.59 sec @ 276 km/h without)");
    r->Climb_To_Altitude = 6.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 17 m/s @ 5,000 m");
    putText(r->Clmb_AltitudeCaption, u"5,000 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 11125;
    r->Range = 772;
    // The first Armament line gives the rounds carried by each gun ("r.p.g"). Other records state
    // a total instead (for example "with 200 rounds" for a single rear gun), so the count's
    // meaning depends on the wording.
    putText(r->Armament, u"2 x 12.7 mm UBS MG with 100 r.p.g\r\n"
                          "2 x 20 mm ShVAK Cannon with 120 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Simple to control\r\n"
                            "- Very easy to maintain and repair in field conditions\r\n"
                            "- Reliable and stable in flight\r\n"
                            "- Strong armament");
    putText(r->Disadvantages, u"- Insufficient visibility from the cockpit\r\n"
                               "- Clearly inferior performance to contemporary enemy fighters");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(103);

    // Record 104 repeats record 102's power and speed values but has its own weights, turn,
    // ceiling and range. Check: 360 / 21.93 ≈ 16.42 deg/sec.
    r = newRecord(104);
    putText(r->Name, u"Hurricane Mk.II C, Hawker");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Great Britain");
    putText(r->CountryComments, u"Also served in Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"Rolls Royce Merlin XX");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 950;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1280;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2495.0f;
    r->WeightTakeOff = 3175.0f;
    r->Length = 9.81f;
    r->Wingspan = 12.2f;
    r->WingArea = 23.9f;
    r->SpeedSealevel = 412.0f;
    putText(r->SpeedSealevelComments, u"Max. (390 km/h @ 100%)");
    r->Speed_At_Altitude = 541;
    putText(r->Speed_AltitudeCaption, u"5,700 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (522 km/h @ 100%)");
    putText(r->TurnTime, u"21.93");
    putText(r->TurnTimeComments, u"16.42 deg/sec @ 240 km/h with combat flaps. (21.94 sec @ 266 km/h without)");
    r->Climb_To_Altitude = 6.6f;
    // This climb comment gives a speed but no climb rate, unlike most records. Any text-based
    // extraction of "Best climb rate" will find nothing here.
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h.");
    putText(r->Clmb_AltitudeCaption, u"5,000 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 10851;
    r->Range = 740;
    putText(r->Armament, u"4 x 20 mm Hispano-Suiza Cannon with 91 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Strong armament\r\n"
                            "- Simple to control\r\n"
                            "- Very easy to maintain and repair in field conditions\r\n"
                            "- Reliable and stable in flight");
    putText(r->Disadvantages, u"- Insufficient visibility from the cockpit\r\n"
                               "- Clearly inferior performance to contemporary enemy fighters");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(104);

    // Record 105 is a biplane, and its wingspan and wing area comments explain how the upper and
    // lower wings are counted. Check: 360 / 13.49 ≈ 26.69, shown as 26.67 deg/sec.
    r = newRecord(105);
    putText(r->Name, u"I-153 / I-153 P \"Tchayka\", Polikarpov");
    putText(r->TypeDesignation, u"Biplane Fighter / Ground Attack");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1939");
    putText(r->Engine, u"M-62");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1000;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 1348.0f;
    r->WeightTakeOff = 1863.0f;
    r->Length = 6.18f;
    r->Wingspan = 10.0f;
    putText(r->WingspanComments, u"Upper Wing.  Lower wing span: 7.5 m");
    r->WingArea = 22.1f;
    putText(r->WingAreaComments, u"Upper and lower wings");
    r->SpeedSealevel = 364.0f;
    putText(r->SpeedSealevelComments, u"Max. (341 km/h @ 100%)");
    r->Speed_At_Altitude = 422;
    putText(r->Speed_AltitudeCaption, u"5,000 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (396 km/h @ 100%)");
    putText(r->TurnTime, u"13.49");
    // The maximum dive speed of 550 km/h is written both in this text and in MaxDiveSpeed below.
    // The two are independent, so a change to one must be copied to the other by hand.
    putText(r->TurnTimeComments, u"26.67 deg/sec @ 248 km/h. Max. dive speed: 550 km/h");
    r->Climb_To_Altitude = 5.1f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 176 km/h. Best climb rate: 19.85 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,600 m");
    r->MaxDiveSpeed = 550.0f;
    r->Ceiling = 11000;
    r->Range = 600;
    // Alternative gun fits are separated by ", or" at the end of each line, which differs from the
    // trailing "or" format used in record 99.
    putText(r->Armament, u"4 x 7.62 mm ShKAS MG , or\r\n"
                          "4 x 12.7 mm BS MG, or\r\n"
                          "2 x 20 mm ShVAK Cannon with 200 and 250 rounds (I-153P)");
    putText(r->Ordnance, u"4 x AO-10\r\n"
                          "2 x AO-10 & 2 x FAB-50\r\n"
                          "2 x FAB-50\r\n"
                          "4 x FAB-50\r\n"
                          "2 x FAB-100\r\n"
                          "2 x FAB-50 & 2 x FAB-100\r\n"
                          "8 x RS-82");
    putText(r->Advantages, u"- One of the best if not the best mass-produced front-line\r\n"
                            "  biplane fighter\r\n"
                            "- High maneuverability\r\n"
                            "- Strong armament");
    putText(r->Disadvantages, u"- Insufficient speed by the year 1941");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(105);

    // Record 106 stores a Length with three decimals (6.074), which a float holds only
    // approximately. Its PowerComments adds a second, altitude-specific rating that the numeric
    // Power field does not carry.
    r = newRecord(106);
    putText(r->Name, u"I-16 Type 18, Polikarpov");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1939");
    putText(r->Engine, u"M-62");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1000;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At sea level. 800 HP at 4,000 m");
    r->WeightEmpty = 1433.0f;
    r->WeightTakeOff = 1824.0f;
    r->Length = 6.074f;
    r->Wingspan = 9.0f;
    r->WingArea = 15.54f;
    r->SpeedSealevel = 413.0f;
    putText(r->SpeedSealevelComments, u"Max. (386 km/h @ 100%)");
    r->Speed_At_Altitude = 464;
    putText(r->Speed_AltitudeCaption, u"4,800 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (432 km/h @ 100%)");
    // Check: 360 / 16.86 ≈ 21.35 deg/sec, as quoted. The note on combat flaps explains why no
    // bracketed second figure follows.
    putText(r->TurnTime, u"16.86");
    putText(r->TurnTimeComments, u"21.35 deg/sec @ 272 km/h. No combat flaps available");
    r->Climb_To_Altitude = 5.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 194 km/h.  Best climb rate: 20.61 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,500 m");
    r->MaxDiveSpeed = 580.0f;
    r->Ceiling = 9700;
    r->Range = 485;
    putText(r->Armament, u"4 x 7.62 mm ShKAS MG with 650 r.p.g (nose guns) and 750 r.p.g (wing guns)");
    putText(r->Ordnance, u"2 x FAB-50\r\n"
                          "2 x FAB-100\r\n"
                          "2 x 100 l. Droptanks");
    putText(r->Advantages, u"- Serial front-line fighter with excellent performance\r\n"
                            "  characteristics\r\n"
                            "- High maneuverability\r\n"
                            "- Good armament for the time");
    putText(r->Disadvantages, u"- Excessive sensitivity of aircraft controls peculiar to all\r\n"
                               "  Polikarpov fighters");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(106);

    // Record 107 has a fractional empty weight of 1382.5, the only one in this function. Its turn
    // time gives 360 / 17.47 ≈ 20.61, shown as 20.6 deg/sec.
    r = newRecord(107);
    putText(r->Name, u"I-16 Type 24, Polikarpov");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1939");
    putText(r->Engine, u"M-63");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1000;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At sea level. 900 HP critical altitude");
    r->WeightEmpty = 1382.5f;
    r->WeightTakeOff = 1956.0f;
    r->Length = 6.13f;
    r->Wingspan = 9.0f;
    r->WingArea = 15.54f;
    r->SpeedSealevel = 429.0f;
    putText(r->SpeedSealevelComments, u"Max. (400 km/h @ 100%)");
    r->Speed_At_Altitude = 472;
    putText(r->Speed_AltitudeCaption, u"4,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (438 km/h @ 100%)");
    putText(r->TurnTime, u"17.47");
    putText(r->TurnTimeComments, u"20.6 deg/sec @ 280 km/h. No combat flaps available");
    r->Climb_To_Altitude = 5.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 212 km/h. Best climb rate: 21.27 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"4,500 m");
    r->MaxDiveSpeed = 590.0f;
    r->Ceiling = 9700;
    r->Range = 440;
    putText(r->Armament, u"2 x 7.62 mm ShKAS MG (in the nose) with 650 r.p.g\r\n"
                          "2 x 20 mm ShVAK Cannon (in the wings) with 120 r.p.g");
    putText(r->Ordnance, u"2 x FAB-50\r\n"
                          "2 x FAB-100\r\n"
                          "2 x 100 l. Droptanks\r\n"
                          "6 x RS-82\r\n"
                          "6 x RS-82 & 2 x 100 l. Droptanks\r\n"
                          "2 x FAB-250 (SBP Zveno version only)");
    putText(r->Advantages, u"- Serial front-line fighter with excellent performance\r\n"
                            "  characteristics\r\n"
                            "- High maneuverability\r\n"
                            "- Strong armament (for Type 24)");
    putText(r->Disadvantages, u"- Excessive sensitivity of aircraft controls peculiar to all\r\n"
                               "  Polikarpov fighters");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(107);

    // Record 108 has a WeightTakeOff of 3355, only 50 kg above WeightEmpty, while the fully loaded
    // figure of 3825 kg is kept in the comment text. Check: 360 / 19.74 ≈ 18.24, shown as 18.23
    // deg/sec.
    r = newRecord(108);
    putText(r->Name, u"I-185 M-71, Polikarpov");
    putText(r->TypeDesignation, u"Multi-role fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1942");
    putText(r->Engine, u"Shvetsov M-71");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1550;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Nominal at 5,500 m");
    r->PowerBoost = 2000;
    putText(r->PowerBoostComments, u"Take-off at sea level (at 2300 RPM)");
    r->WeightEmpty = 3305.0f;
    r->WeightTakeOff = 3355.0f;
    putText(r->WeightTakeOffComments, u"3,825 kg fully foaded");
    r->Length = 8.05f;
    r->Wingspan = 9.8f;
    r->WingArea = 15.5f;
    r->SpeedSealevel = 601.0f;
    putText(r->SpeedSealevelComments, u"Max. (578 km/h @ 100%)");
    r->Speed_At_Altitude = 677;
    putText(r->Speed_AltitudeCaption, u"6,300 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (671 km/h @ 100%)");
    putText(r->TurnTime, u"19.74");
    putText(r->TurnTimeComments, u"18.23 deg/sec @ 352 km/h without combat flaps. (19.8 sec @ 316 km/h with)");
    r->Climb_To_Altitude = 4.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 284 km/h. Best climb rate: 26.51 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,400 m");
    r->MaxDiveSpeed = 740.0f;
    r->Ceiling = 10000;
    r->Range = 835;
    putText(r->Armament, u"3 x 20 mm ShVAK Cannon with 220 r.p.g");
    // The Ordnance text itself says the bombs are not available in-game. The flag fields have no
    // separate way to record this.
    putText(r->Ordnance, u"500 kg of bombs. (Not available in-game)");
    putText(r->Advantages, u"- Excellent speed characteristics\r\n"
                            "- Excellent climb rate\r\n"
                            "- Easy to control\r\n"
                            "- Powerful Armament");
    putText(r->Disadvantages, u"- Uncomfortable throttle lever\r\n"
                               "- Unreliable engine\r\n"
                               "- Large propeller poses risk of prop-strike when landing");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(108);

    // Record 109 shares record 108's airframe values but has its own engine, power, speeds and
    // ordnance. Check: 360 / 21.14 ≈ 17.03 deg/sec, which is the same turn figure stored later for
    // record 125.
    r = newRecord(109);
    putText(r->Name, u"I-185 M-82, Polikarpov");
    putText(r->TypeDesignation, u"Multi-role fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1942");
    putText(r->Engine, u"Shvetsov M-82 A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1330;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Nominal at 5,400 m. 1,540 hp at 2,050 m");
    r->PowerBoost = 1676;
    // PowerBoostComments includes a time limit as text. Nothing in the numeric fields records that
    // limit.
    putText(r->PowerBoostComments, u"Take-off at sea level with WEP (10 min limit)");
    r->WeightEmpty = 3105.0f;
    r->WeightTakeOff = 3125.0f;
    r->Length = 8.05f;
    r->Wingspan = 9.8f;
    r->WingArea = 15.5f;
    r->SpeedSealevel = 564.0f;
    putText(r->SpeedSealevelComments, u"Max. (543 km/h @ 100%)");
    r->Speed_At_Altitude = 619;
    putText(r->Speed_AltitudeCaption, u"6,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (613 km/h @ 100%)");
    putText(r->TurnTime, u"21.14");
    putText(r->TurnTimeComments, u"17.03 deg/sec @ 330 km/h without combat flaps. (21.45 sec @ 294 km/h with)");
    r->Climb_To_Altitude = 5.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 21.31 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"5,400 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 10000;
    r->Range = 835;
    putText(r->Armament, u"3 x 20 mm ShVAK Cannon with 220 r.p.g");
    putText(r->Ordnance, u"4 x FAB-100\r\n"
                          "2 x FAB-250\r\n"
                          "6 x RS-82");
    putText(r->Advantages, u"- Excellent speed characteristics\r\n"
                            "- Excellent climb rate\r\n"
                            "- Easy to control\r\n"
                            "- Powerful Armament");
    putText(r->Disadvantages, u"- Uncomfortable throttle lever\r\n"
                               "- Large propeller poses risk of prop-strike when landing");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(109);

    // Record 110's Name has no maker after a comma, unlike most records, because the maker's
    // initials are already the name. Check: 360 / 21.36 ≈ 16.85 deg/sec.
    r = newRecord(110);
    putText(r->Name, u"I.A.R. 80 A");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Romania");
    putText(r->Year, u"1940");
    putText(r->Engine, u"I.A.R. K.14-1000A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1025;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 1780.0f;
    r->WeightTakeOff = 2417.0f;
    r->Length = 8.9f;
    r->Wingspan = 10.5f;
    r->WingArea = 15.97f;
    r->SpeedSealevel = 485.0f;
    putText(r->SpeedSealevelComments, u"Max. (468 km/h @ 100%)");
    r->Speed_At_Altitude = 555;
    putText(r->Speed_AltitudeCaption, u"6,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (533 km/h @ 100%)");
    putText(r->TurnTime, u"21.36");
    putText(r->TurnTimeComments, u"16.85 deg/sec @ 302 km/h without combat flaps. (21.41 sec @ 280 km/h with)");
    r->Climb_To_Altitude = 7.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 19.8 m/s @ 100 m");
    putText(r->Clmb_AltitudeCaption, u"6,400 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 10500;
    r->Range = 800;
    putText(r->Armament, u"4 x 7.92 mm Browning FN MG with 1000 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Excellent performance characteristics\r\n"
                            "- Very high maneuverability and strong armament in the gun\r\n"
                            "  equipped variant\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Simple controls");
    putText(r->Disadvantages, u"- Low maximum speed");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(110);

    // Records 111 and 112 store identical engine, size, speed, turn and climb values. They differ
    // only in WeightTakeOff (2611 against 2700) and in their Armament and Advantages text. Check:
    // 360 / 22.9 ≈ 15.72, shown as 15.7 deg/sec.
    r = newRecord(111);
    putText(r->Name, u"I.A.R. 81 A");
    putText(r->TypeDesignation, u"Light Bomber");
    putText(r->Country, u"Romania");
    putText(r->Year, u"1940");
    putText(r->Engine, u"I.A.R. K.14-1000A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1025;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 1800.0f;
    r->WeightTakeOff = 2611.0f;
    r->Length = 8.9f;
    r->Wingspan = 10.5f;
    r->WingArea = 15.97f;
    r->SpeedSealevel = 478.0f;
    putText(r->SpeedSealevelComments, u"Max. (462 km/h @ 100%)");
    r->Speed_At_Altitude = 543;
    putText(r->Speed_AltitudeCaption, u"6,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (521 km/h @ 100%)");
    putText(r->TurnTime, u"22.9");
    putText(r->TurnTimeComments, u"15.7 deg/sec @ 280 km/h with combat flaps. (23.03 sec @ 302 km/h without)");
    r->Climb_To_Altitude = 8.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 17.79 m/s @ 100 m");
    putText(r->Clmb_AltitudeCaption, u"6,400 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 10500;
    r->Range = 800;
    putText(r->Armament, u"4 x 7.92 mm Browning FN MG with 1000 r.p.g\r\n"
                          "2 x 12.7 mm MG-131 with 350 r.p.g");
    putText(r->Ordnance, u"2 x SC-50\r\n"
                          "1 x SC-250");
    putText(r->Advantages, u"- Good flight performance\r\n"
                            "- High maneuverability\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Low maximum speed");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(111);

    // Record 112's Armament omits the rounds per gun that record 111 lists. The text length of
    // these fields is not consistent between variants.
    r = newRecord(112);
    putText(r->Name, u"I.A.R. 81 C");
    putText(r->TypeDesignation, u"Light Bomber");
    putText(r->Country, u"Romania");
    putText(r->Year, u"1940");
    putText(r->Engine, u"I.A.R. K.14-1000A");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1025;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 1800.0f;
    r->WeightTakeOff = 2700.0f;
    r->Length = 8.9f;
    r->Wingspan = 10.5f;
    r->WingArea = 15.97f;
    r->SpeedSealevel = 478.0f;
    putText(r->SpeedSealevelComments, u"Max. (462 km/h @ 100%)");
    r->Speed_At_Altitude = 543;
    putText(r->Speed_AltitudeCaption, u"6,900 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (521 km/h @ 100%)");
    putText(r->TurnTime, u"22.9");
    putText(r->TurnTimeComments, u"15.7 deg/sec @ 280 km/h with combat flaps. (23.03 sec @ 302 km/h without)");
    r->Climb_To_Altitude = 8.6f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 17.79 m/s @ 100 m");
    putText(r->Clmb_AltitudeCaption, u"6,400 m");
    r->MaxDiveSpeed = 700.0f;
    r->Ceiling = 10500;
    r->Range = 800;
    putText(r->Armament, u"4 x 7.92 mm Browning FN MG\r\n"
                          "2 x 20 mm MG-151/20 Cannon");
    putText(r->Ordnance, u"2 x SC-50\r\n"
                          "1 x SC-250");
    putText(r->Advantages, u"- Good flight performance\r\n"
                            "- High maneuverability and strong armament in the Cannon\r\n"
                            "  equipped version\r\n"
                            "- Good field of vision from the cockpit\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Low maximum speed");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"1");
    putText(r->AmmoCounter, u"0");
    addNameToLists(112);

    // Record 113 is the first of a run of Il-2 records that share Length 11.6, Wingspan 14.6 and
    // WingArea 38.5. Each record writes those values again. Check: 360 / 26.22 ≈ 13.73 deg/sec.
    r = newRecord(113);
    putText(r->Name, u"Il-2 \"Sturmovik\" Series 1 single-seat, Ilyushin");
    putText(r->TypeDesignation, u"Ground Attack");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"AM-38");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1665;
    r->WeightEmpty = 3990.0f;
    r->WeightTakeOff = 4916.0f;
    r->Length = 11.6f;
    r->Wingspan = 14.6f;
    r->WingArea = 38.5f;
    r->SpeedSealevel = 432.0f;
    putText(r->SpeedSealevelComments, u"Max. (415 km/h @ 100%)");
    r->Speed_At_Altitude = 447;
    putText(r->Speed_AltitudeCaption, u"2,500 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (429 km/h @ 100%)");
    putText(r->TurnTime, u"26.22");
    putText(r->TurnTimeComments, u"13.73 deg/sec @ 258 km/h without combat flaps. (26.24 sec @ 230 km/h with)");
    // The climb figure here relates to the 2,200 m height in its caption, a much lower reference
    // height than the fighters above use. Climb_To_Altitude values are therefore not comparable
    // across records without reading the caption.
    r->Climb_To_Altitude = 2.8f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 16.38 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"2,200 m");
    r->MaxDiveSpeed = 680.0f;
    r->Ceiling = 7800;
    r->Range = 800;
    putText(r->Armament, u"2 x 7.62 mm ShKAS MG with 750 r.p.g\r\n"
                          "2 x 20 mm ShVAK Cannon with 500 r.p.g");
    putText(r->Ordnance, u"16 x RS-82\r\n"
                          "30 x AO-10\r\n"
                          "4 x FAB-50\r\n"
                          "6 x FAB-50\r\n"
                          "4 x FAB-100\r\n"
                          "6 x FAB-100\r\n"
                          "2 x FAB-250\r\n"
                          "2 x VAP-250");
    putText(r->Advantages, u"- Unique attack aircraft of the Second World war possessing\r\n"
                            "  excellent performance\r\n"
                            "- Strong armor and fire power\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Simple and and comprehensible controls");
    putText(r->Disadvantages, u"- No rear hemisphere protection\r\n"
                               "- Oil radiator vulnerability. ");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(113);

    // Record 114 matches record 113 in every numeric field except WeightTakeOff (5310 against
    // 4916), and it has a longer Ordnance list. Each load line stands on its own, and lines with
    // "&" are combined loads.
    r = newRecord(114);
    putText(r->Name, u"Il-2 \"Sturmovik\" Series 2 single-seat, Ilyushin");
    putText(r->TypeDesignation, u"Ground Attack");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"AM-38");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1665;
    r->WeightEmpty = 3990.0f;
    r->WeightTakeOff = 5310.0f;
    r->Length = 11.6f;
    r->Wingspan = 14.6f;
    r->WingArea = 38.5f;
    r->SpeedSealevel = 432.0f;
    putText(r->SpeedSealevelComments, u"Max. (415 km/h @ 100%)");
    r->Speed_At_Altitude = 447;
    putText(r->Speed_AltitudeCaption, u"2,500 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (429 km/h @ 100%)");
    putText(r->TurnTime, u"26.22");
    putText(r->TurnTimeComments, u"13.73 deg/sec @ 258 km/h without combat flaps. (26.24 sec @ 230 km/h with)");
    r->Climb_To_Altitude = 2.8f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 16.38 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"2,200 m");
    r->MaxDiveSpeed = 680.0f;
    r->Ceiling = 7800;
    r->Range = 800;
    putText(r->Armament, u"2 x 7.62 mm ShKAS MG with 750 r.p.g\r\n"
                          "2 x 20 mm ShVAK Cannon with 500 r.p.g");
    putText(r->Ordnance, u"8 x RS-82\r\n"
                          "8 x BRS-82\r\n"
                          "8 x RS-132\r\n"
                          "8 x BRS-132\r\n"
                          "8 x M-13\r\n"
                          "30 x AO-10\r\n"
                          "50 x AO-10\r\n"
                          "4 x FAB-50\r\n"
                          "4 x FAB-50 & 8 x RS-82\r\n"
                          "4 x FAB-50 & 8 x RS-132\r\n"
                          "6 x FAB-50\r\n"
                          "4 x FAB-100\r\n"
                          "6 x FAB-100\r\n"
                          "2 x FAB-250\r\n"
                          "2 x VAP-250");
    putText(r->Advantages, u"- High flight performance\r\n"
                            "- Strong armor and fire power\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Simple and comprehensible controls");
    putText(r->Disadvantages, u"- No rear hemisphere protection\r\n"
                               "- Oil radiator vulnerability");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(114);

    // Record 115 changes the cannon and adds more loads. Check: 360 / 29.38 ≈ 12.25 deg/sec,
    // quoted with combat flaps first, as in records 102 to 104.
    r = newRecord(115);
    putText(r->Name, u"Il-2 \"Sturmovik\" Series 3 single-seat, Ilyushin");
    putText(r->TypeDesignation, u"Ground Attack");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"AM-38");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1665;
    r->WeightEmpty = 3990.0f;
    r->WeightTakeOff = 5345.0f;
    r->Length = 11.6f;
    r->Wingspan = 14.6f;
    r->WingArea = 38.5f;
    r->SpeedSealevel = 429.0f;
    putText(r->SpeedSealevelComments, u"Max. (412 km/h @ 100%)");
    r->Speed_At_Altitude = 443;
    putText(r->Speed_AltitudeCaption, u"2,500 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (424 km/h @ 100%)");
    putText(r->TurnTime, u"29.38");
    putText(r->TurnTimeComments, u"12.25 deg/sec @ 262 km/h with combat flaps. (29.66 sec @ 230 km/h without)");
    r->Climb_To_Altitude = 3.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 14.33 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"2,200 m");
    r->MaxDiveSpeed = 650.0f;
    r->Ceiling = 7800;
    r->Range = 800;
    putText(r->Armament, u"2 x 7.62 mm ShKAS MG with 750 r.p.g\r\n"
                          "2 x 23 mm VYa Cannon with 300 r.p.g");
    putText(r->Ordnance, u"8 x RS-82\r\n"
                          "8 x BRS-82\r\n"
                          "8 x RS-132\r\n"
                          "8 x BRS-132\r\n"
                          "8 x M-13\r\n"
                          "4 x AJ-2 cassette\r\n"
                          "30 x AO-10\r\n"
                          "50 x AO-10\r\n"
                          "4 x FAB-50\r\n"
                          "4 x FAB-50 & 8 x RS-82\r\n"
                          "4 x FAB-50 & 8 x RS-132\r\n"
                          "6 x FAB-50\r\n"
                          "2 x FAB-100 & 8 x RS-82\r\n"
                          "2 x FAB-100 & 8 x RS-132\r\n"
                          "4 x FAB-100\r\n"
                          "4 x FAB-100 & 8 x BRS-82\r\n"
                          "4 x FAB-100 & 8 x BRS-132\r\n"
                          "6 x FAB-100\r\n"
                          "2 x FAB-250\r\n"
                          "2 x VAP-250");
    putText(r->Advantages, u"- Good flight performance\r\n"
                            "- Strong armor and increased fire power\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Simple and comprehensible controls");
    putText(r->Disadvantages, u"- No rear hemisphere protection\r\n"
                               "- Oil radiator vulnerability");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(115);

    // Record 116 assigns no speed or turn comments, no TurnTime and no MaxDiveSpeed. Its climb
    // figure of 11.5 refers to 5,000 m rather than the 2,200 m used by its neighbours.
    r = newRecord(116);
    putText(r->Name, u"Il-2 \"Sturmovik\" two-seat field mod, Ilyushin");
    putText(r->TypeDesignation, u"Ground Attack");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1941");
    putText(r->Engine, u"AM-38");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1665;
    r->WeightEmpty = 4130.0f;
    r->WeightTakeOff = 5165.0f;
    r->Length = 11.6f;
    r->Wingspan = 14.6f;
    r->WingArea = 38.5f;
    r->SpeedSealevel = 420.0f;
    r->Speed_At_Altitude = 440;
    putText(r->Speed_AltitudeCaption, u"2,460 m");
    r->Climb_To_Altitude = 11.5f;
    putText(r->Clmb_AltitudeCaption, u"5,000 m");
    r->Ceiling = 6200;
    r->Range = 750;
    putText(r->Armament, u"2 x 7.62 mm ShKAS MG with 750 r.p.g\r\n"
                          "2 x 23 mm VYa Cannon with 300 r.p.g\r\n"
                          "2 x 7.62 mm DA MG or 1 x 7.62 mm ShKAS MG (rear gunner)");
    putText(r->Ordnance, u"8 x RS-82\r\n"
                          "8 x BRS-82\r\n"
                          "8 x RS-132\r\n"
                          "8 x BRS-132\r\n"
                          "8 x M-13\r\n"
                          "4 x AJ-2 cassette\r\n"
                          "30 x AO-10\r\n"
                          "50 x AO-10\r\n"
                          "4 x FAB-50\r\n"
                          "4 x FAB-50 & 8 x RS-82\r\n"
                          "4 x FAB-50 & 8 x RS-132\r\n"
                          "6 x FAB-50\r\n"
                          "4 x FAB-100\r\n"
                          "6 x FAB-100\r\n"
                          "2 x FAB-250\r\n"
                          "2 x VAP-250");
    putText(r->Advantages, u"- High flight performance\r\n"
                            "- Strong armor and fire power\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Almost full aircraft protection\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Unprotected rear gunner\r\n"
                               "- Oil radiator vulnerability");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(116);

    // Record 117 is an Il-2 whose TypeDesignation is "Fighter", not "Ground Attack". Any grouping
    // by TypeDesignation follows this text exactly. Check: 360 / 28.35 ≈ 12.70 deg/sec.
    r = newRecord(117);
    putText(r->Name, u"Il-2 I \"Sturmovik\" single seat, Ilyushin");
    putText(r->TypeDesignation, u"Fighter");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1943");
    putText(r->Engine, u"AM-38F");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1575;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1720;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 4397.0f;
    r->WeightTakeOff = 5252.0f;
    r->Length = 11.6f;
    r->Wingspan = 14.6f;
    r->WingArea = 38.5f;
    r->SpeedSealevel = 416.0f;
    putText(r->SpeedSealevelComments, u"Max. (400 km/h @ 100%)");
    r->Speed_At_Altitude = 430;
    putText(r->Speed_AltitudeCaption, u"2,400 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (412 km/h @ 100%)");
    putText(r->TurnTime, u"28.35");
    putText(r->TurnTimeComments, u"12.7 deg/sec @ 258 km/h without combat flaps. (28.54 sec @ 230 km/h with)");
    r->Climb_To_Altitude = 3.2f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 14.56 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"2,200 m");
    r->MaxDiveSpeed = 650.0f;
    r->Ceiling = 6500;
    r->Range = 700;
    putText(r->Armament, u"2 x 23 mm VYa Cannon with 150 r.p.g");
    putText(r->Ordnance, u"None");
    putText(r->Advantages, u"- Strong armor and firepower\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Simple and easily taught controls\r\n"
                            "- Excellent against any enemy bomber");
    putText(r->Disadvantages, u"- Insufficient maneuverability and speed for opposing\r\n"
                               "  high-speed fighters\r\n"
                               "- Oil radiator vulnerability");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(117);

    // Record 118 has the heaviest WeightTakeOff among the two-seat Il-2 entries before the torpedo
    // variant (5726). Check: 360 / 33.44 ≈ 10.77, shown as 10.76 deg/sec.
    r = newRecord(118);
    putText(r->Name, u"Il-2 M \"Sturmovik\" series 1 two-seat, Ilyushin");
    putText(r->TypeDesignation, u"Ground Attack");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1942");
    putText(r->Engine, u"AM-38");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 1665;
    r->WeightEmpty = 4260.0f;
    r->WeightTakeOff = 5726.0f;
    r->Length = 11.6f;
    r->Wingspan = 14.6f;
    r->WingArea = 38.5f;
    r->SpeedSealevel = 399.0f;
    putText(r->SpeedSealevelComments, u"Max. (383 km/h @ 100%)");
    r->Speed_At_Altitude = 410;
    putText(r->Speed_AltitudeCaption, u"2,400 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (392 km/h @ 100%)");
    putText(r->TurnTime, u"33.44");
    putText(r->TurnTimeComments, u"10.76 deg/sec @ 258 km/h without combat flaps. (33.7 sec @ 230 km/h with)");
    r->Climb_To_Altitude = 4.1f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 12 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"2,200 m");
    r->MaxDiveSpeed = 570.0f;
    r->Ceiling = 6200;
    r->Range = 740;
    putText(r->Armament, u"2 x 7.62 mm ShKAS MG with 750 r.p.g\r\n"
                          "2 x 23 mm VYa Cannon with 300 r.p.g\r\n"
                          "1 x 12.7 mm UBT (rear gunner) with 200 rounds");
    putText(r->Ordnance, u"4 x RS-82\r\n"
                          "4 x BRS-82\r\n"
                          "4 x RS-132\r\n"
                          "4 x BRS-132\r\n"
                          "4 x M-13\r\n"
                          "4 x AJ-2 cassette\r\n"
                          "30 x AO-10\r\n"
                          "50 x AO-10\r\n"
                          "4 x FAB-50\r\n"
                          "4 x FAB-50 & 4 x RS-82\r\n"
                          "4 x FAB-50 & 4 x RS-132\r\n"
                          "6 x FAB-50\r\n"
                          "2 x FAB-100\r\n"
                          "2 x FAB-100 & 4 x RS-82\r\n"
                          "2 x FAB-100 & 4 x RS-132\r\n"
                          "2 x FAB-100 & 4 x BRS-82\r\n"
                          "2 x FAB-100 & 4 x BRS-132\r\n"
                          "4 x FAB-100\r\n"
                          "4 x FAB-100 & 4 x RS-82\r\n"
                          "4 x FAB-100 & 4 x RS-132\r\n"
                          "4 x FAB-100 & 4 x BRS-82\r\n"
                          "4 x FAB-100 & 4 x BRS-132\r\n"
                          "4 x FAB-100 & 4 x M-13\r\n"
                          "6 x FAB-100\r\n"
                          "2 x FAB-250\r\n"
                          "2 x VAP-250");
    putText(r->Advantages, u"- High flight performance\r\n"
                            "- Strong armor and fire power\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Virtual full aircraft protection\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Reduction of aircraft speed\r\n"
                               "- Oil radiator vulnerability");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(118);

    // Record 119 uses the same Ordnance list as record 118, written out again line by line.
    // Editing one list leaves the other unchanged. Check: 360 / 31.96 ≈ 11.26 deg/sec.
    r = newRecord(119);
    putText(r->Name, u"Il-2 M \"Sturmovik\" (later series), Ilyushin");
    putText(r->TypeDesignation, u"Ground Attack");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1942");
    putText(r->Engine, u"AM-38");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1500;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1665;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 4260.0f;
    r->WeightTakeOff = 5556.0f;
    r->Length = 11.6f;
    r->Wingspan = 14.6f;
    r->WingArea = 38.5f;
    r->SpeedSealevel = 401.0f;
    putText(r->SpeedSealevelComments, u"Max. (385 km/h @ 100%)");
    r->Speed_At_Altitude = 412;
    putText(r->Speed_AltitudeCaption, u"2,400 m");
    // This comment has two spaces before "km/h". The string reaches putText exactly as written.
    putText(r->Speed_At_AltitudeComments, u"Max. (394  km/h @ 100%)");
    putText(r->TurnTime, u"31.96");
    putText(r->TurnTimeComments, u"11.26 deg/sec @ 258 km/h without combat flaps. (32.07 sec @ 230 km/h with)");
    r->Climb_To_Altitude = 3.8f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 12.67 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"2,200 m");
    r->MaxDiveSpeed = 550.0f;
    r->Ceiling = 6200;
    r->Range = 740;
    putText(r->Armament, u"2 x 7.62 mm ShKAS MG with 750 r.p.g\r\n"
                          "2 x 23 mm VYa Cannon with 300 r.p.g\r\n"
                          "1 x 12.7 mm UBT (rear gunner) with 200 rounds");
    putText(r->Ordnance, u"4 x RS-82\r\n"
                          "4 x BRS-82\r\n"
                          "4 x RS-132\r\n"
                          "4 x BRS-132\r\n"
                          "4 x M-13\r\n"
                          "4 x AJ-2 cassette\r\n"
                          "30 x AO-10\r\n"
                          "50 x AO-10\r\n"
                          "4 x FAB-50\r\n"
                          "4 x FAB-50 & 4 x RS-82\r\n"
                          "4 x FAB-50 & 4 x RS-132\r\n"
                          "6 x FAB-50\r\n"
                          "2 x FAB-100\r\n"
                          "2 x FAB-100 & 4 x RS-82\r\n"
                          "2 x FAB-100 & 4 x RS-132\r\n"
                          "2 x FAB-100 & 4 x BRS-82\r\n"
                          "2 x FAB-100 & 4 x BRS-132\r\n"
                          "4 x FAB-100\r\n"
                          "4 x FAB-100 & 4 x RS-82\r\n"
                          "4 x FAB-100 & 4 x RS-132\r\n"
                          "4 x FAB-100 & 4 x BRS-82\r\n"
                          "4 x FAB-100 & 4 x BRS-132\r\n"
                          "4 x FAB-100 & 4 x M-13\r\n"
                          "6 x FAB-100\r\n"
                          "2 x FAB-250\r\n"
                          "2 x VAP-250");
    putText(r->Advantages, u"- High flight performance\r\n"
                            "- Strong armor and fire power\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Virtual full aircraft protection\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Reduction of aircraft diving speed and maneuverability\r\n"
                               "- Reduced flight performance\r\n"
                               "- Short-lived construction of mixed metal/wooden wing type\r\n"
                               "- Oil radiator vulnerability");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(119);

    // Record 120 assigns no TurnTime, speed comments or MaxDiveSpeed. Its climb figure of 20.0
    // refers to 5,000 m, which differs from the 2,200 m reference used by the other AM-38F
    // records.
    r = newRecord(120);
    putText(r->Name, u"Il-2 T \"Sturmovik\", Ilyushin");
    putText(r->TypeDesignation, u"Torpedo Bomber");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1943");
    putText(r->Engine, u"AM-38F");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1575;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1720;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 4625.0f;
    r->WeightTakeOff = 6160.0f;
    r->Length = 11.6f;
    r->Wingspan = 14.6f;
    r->WingArea = 38.5f;
    r->SpeedSealevel = 403.0f;
    r->Speed_At_Altitude = 414;
    putText(r->Speed_AltitudeCaption, u"2,500 m");
    r->Climb_To_Altitude = 20.0f;
    putText(r->Clmb_AltitudeCaption, u"5,000 m");
    r->Ceiling = 5500;
    r->Range = 685;
    putText(r->Armament, u"2 x 7.62 mm MG (ShKAS) in the wing\r\n"
                          "1 x 12.7 mm MG (UBT)");
    putText(r->Ordnance, u"1 x 45-12-AN torpedo\r\n"
                          "4 x RS-82 or 4 x RS-132 (not available in-game)");
    putText(r->Advantages, u"- Effective aircraft for anti-ship operations");
    putText(r->Disadvantages, u"- Oil radiator vulnerability\r\n"
                               "- Lower maximum speed");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(120);

    // Record 121 reuses record 120's engine, weights and ceiling but has a full Ordnance list and
    // turn data. Check: 360 / 32.1 ≈ 11.21, shown as 11.2 deg/sec.
    r = newRecord(121);
    putText(r->Name, u"Il-2 \"Sturmovik\" Type 3, Ilyushin");
    putText(r->TypeDesignation, u"Ground Attack");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1943");
    putText(r->Engine, u"AM-38F");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1575;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1720;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 4625.0f;
    r->WeightTakeOff = 5825.0f;
    r->Length = 11.6f;
    r->Wingspan = 14.6f;
    r->WingArea = 38.5f;
    r->SpeedSealevel = 403.0f;
    putText(r->SpeedSealevelComments, u"Max. (387 km/h @ 100%)");
    r->Speed_At_Altitude = 418;
    putText(r->Speed_AltitudeCaption, u"2,500 m");
    // This speed comment writes the unit as "k/h" rather than "km/h". It is stored as given.
    putText(r->Speed_At_AltitudeComments, u"Max. (400 k/h @ 100%)");
    putText(r->TurnTime, u"32.1");
    putText(r->TurnTimeComments, u"11.2 deg/sec @ 240 km/h with combat flaps. (32.12 sec @ 262 km/h without)");
    r->Climb_To_Altitude = 3.8f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h.");
    putText(r->Clmb_AltitudeCaption, u"2,200 m");
    r->MaxDiveSpeed = 580.0f;
    r->Ceiling = 5500;
    r->Range = 685;
    putText(r->Armament, u"2 x 7.62 mm ShKAS MG with 750 r.p.g\r\n"
                          "2 x 23 mm VYa Cannon with 300 r.p.g\r\n"
                          "1 x 12.7 mm UBT (rear gunner) with 200 rounds");
    putText(r->Ordnance, u"4 x RS-82\r\n"
                          "4 x BRS-82\r\n"
                          "4 x RS-132\r\n"
                          "4 x BRS-132\r\n"
                          "4 x M-13\r\n"
                          "4 x AJ-2 cassette\r\n"
                          "30 x AO-10\r\n"
                          "50 x AO-10\r\n"
                          "4 x FAB-50\r\n"
                          "4 x FAB-50 & 4 x RS-82\r\n"
                          "4 x FAB-50 & 4 x RS-132\r\n"
                          "6 x FAB-50\r\n"
                          "2 x FAB-100\r\n"
                          "2 x FAB-100 & 4 x RS-82\r\n"
                          "2 x FAB-100 & 4 x RS-132\r\n"
                          "2 x FAB-100 & 4 x BRS-82\r\n"
                          "2 x FAB-100 & 4 x BRS-132\r\n"
                          "4 x FAB-100\r\n"
                          "4 x FAB-100 & 4 x RS-82\r\n"
                          "4 x FAB-100 & 4 x RS-132\r\n"
                          "4 x FAB-100 & 4 x BRS-82\r\n"
                          "4 x FAB-100 & 4 x BRS-132\r\n"
                          "4 x FAB-100 & 4 x M-13\r\n"
                          "6 x FAB-100\r\n"
                          "2 x FAB-250\r\n"
                          "2 x VAP-250");
    putText(r->Advantages, u"- High flight performance\r\n"
                            "- Strong armor and fire power\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Virtual full aircraft protection\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Oil radiator vulnerability");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(121);

    // Record 122 replaces the 23 mm cannon with 37 mm guns and carries a shorter Ordnance list
    // that adds PTAB loads. Check: 360 / 32.23 ≈ 11.17, shown as 11.16 deg/sec.
    r = newRecord(122);
    putText(r->Name, u"Il-2 \"Sturmovik\" Type 3 M, Ilyushin");
    putText(r->TypeDesignation, u"Ground Attack");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1943");
    putText(r->Engine, u"AM-38F");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1575;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"Indicated");
    r->PowerBoost = 1720;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 4625.0f;
    r->WeightTakeOff = 5695.0f;
    r->Length = 11.6f;
    r->Wingspan = 14.6f;
    r->WingArea = 38.5f;
    r->SpeedSealevel = 398.0f;
    putText(r->SpeedSealevelComments, u"Max. (382 km/h @ 100%)");
    r->Speed_At_Altitude = 414;
    putText(r->Speed_AltitudeCaption, u"2,400 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (396 km/h @ 100%)");
    putText(r->TurnTime, u"32.23");
    putText(r->TurnTimeComments, u"11.16 deg/sec @ 258 km/h without combat flaps. (32.27 sec @ 240 km/h with)");
    r->Climb_To_Altitude = 3.7f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 230 km/h. Best climb rate: 12.79 m/s @ 0 m");
    putText(r->Clmb_AltitudeCaption, u"2,200 m");
    r->MaxDiveSpeed = 580.0f;
    r->Ceiling = 5500;
    r->Range = 685;
    putText(r->Armament, u"2 x 7.62 mm ShKAS MG with 750 r.p.g\r\n"
                          "2 x 37 mm NS-37 Cannon with 50 r.p.g\r\n"
                          "1 x 12.7 mm UBT MG (rear gunner) with 200 rounds");
    putText(r->Ordnance, u"4 x RS-82\r\n"
                          "4 x BRS-82\r\n"
                          "4 x RS-132\r\n"
                          "4 x BRS-132\r\n"
                          "4 x M-13\r\n"
                          "4 x AJ-2 cassette\r\n"
                          "96 x PTAB-2.5\r\n"
                          "96 x PTAB-2.5 & 4 x BRS-132\r\n"
                          "4 x FAB-50\r\n"
                          "4 x FAB-50 & 4 x RS-82\r\n"
                          "4 x FAB-50 & 4 x RS-132\r\n"
                          "2 x FAB-100\r\n"
                          "2 x FAB-100 & 4 x RS-82\r\n"
                          "2 x FAB-100 & 4 x RS-132\r\n"
                          "2 x FAB-100 & 4 x BRS-82\r\n"
                          "2 x FAB-100 & 4 x BRS-132\r\n"
                          "2 x FAB-100 & 4 x M-13");
    putText(r->Advantages, u"- High flight performance\r\n"
                            "- Strong armor and fire power\r\n"
                            "- Increased aircraft durability\r\n"
                            "- Virtual full aircraft protection\r\n"
                            "- Simple and easily understood controls");
    putText(r->Disadvantages, u"- Absence of muzzle brakes in the guns leading to strong\r\n"
                               "  recoil at firing and difficulties related to conducting aimed\r\n"
                               "  fire at pin-point targets with long fire bursts\r\n"
                               "- Lower bomb load\r\n"
                               "- Oil radiator vulnerability");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(122);

    // Record 123 sets AmmoCounter to "1" while its other flags stay "0". It climbs to its 1,800 m
    // caption height in 1.5, the lowest reference height among the fighters and attack aircraft
    // here.
    r = newRecord(123);
    putText(r->Name, u"IL-10 \"Beast\", Ilyushin");
    putText(r->TypeDesignation, u"Ground Attack");
    putText(r->Country, u"Russia");
    putText(r->Year, u"1944");
    putText(r->Engine, u"Mikulin AM-42");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1770;
    putText(r->PowerCaption, u"HP");
    r->PowerBoost = 2000;
    putText(r->PowerBoostComments, u"Takeoff");
    r->WeightEmpty = 4675.0f;
    r->WeightTakeOff = 5787.0f;
    r->Length = 11.12f;
    r->Wingspan = 13.4f;
    r->WingArea = 30.0f;
    r->SpeedSealevel = 505.0f;
    putText(r->SpeedSealevelComments, u"Max. (488 km/h @ 100%)");
    r->Speed_At_Altitude = 554;
    putText(r->Speed_AltitudeCaption, u"2,400 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (535 km/h @ 100%)");
    putText(r->TurnTime, u"21.88");
    // The text places "@" after the number and ends its bracket with "without" where the other
    // records say "with". It is stored as written. Check: 360 / 21.88 ≈ 16.45 deg/sec.
    putText(r->TurnTimeComments, u"16.45 deg/sec 348 @ km/h without combat flaps. (22.58 sec @ 322 km/h without)");
    r->Climb_To_Altitude = 1.5f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 248 km/h. Best climb rate: 20.91 m/s @ 1,800 m");
    putText(r->Clmb_AltitudeCaption, u"1,800 m");
    r->MaxDiveSpeed = 580.0f;
    r->Ceiling = 4000;
    r->Range = 800;
    putText(r->Armament, u"2 x 7.62 mm ShKAS MG with 1500 rounds each\r\n"
                          "2 x 23 mm NS-23 cannon with 150 r.p.g\r\n"
                          "1 x 12.7 mm UBT MG (rear gunner) with 150 rounds");
    putText(r->Ordnance, u"4 x RS-82\r\n"
                          "4 x BRS-82\r\n"
                          "4 x RS-132\r\n"
                          "4 x M-13\r\n"
                          "4 x AJ-2 cassette\r\n"
                          "144 x PTAB-2.5\r\n"
                          "12 x AO-10\r\n"
                          "4 x FAB-50\r\n"
                          "4 x FAB-50 & 4 x RS-82\r\n"
                          "2 x FAB-100\r\n"
                          "2 x FAB-100 & 4 x BRS-82\r\n"
                          "2 x FAB-100 & 4 x BRS-132\r\n"
                          "4 x FAB-100");
    putText(r->Advantages, u"- Good armament\r\n"
                            "- Excellent performance for a ground-attack aircraft;\r\n"
                            "  its speed and maneuverability reduced its vulnerability to\r\n"
                            "  enemy fighters and groundfire.\r\n"
                            "- Easier to maintain in the field.\r\n"
                            "- Much better handling than its predecessor.");
    putText(r->Disadvantages, u"- Light bomb load\r\n"
                               "- Difficult to takeoff and land compared to the IL-2\r\n"
                               "- Arrived too late to see much service in the Second World\r\n"
                               "  War, however it saw extensive service post-war.");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"1");
    addNameToLists(123);

    // Record 124 keeps a second, longer range with external fuel in RangeComments, while Range
    // holds 1055. Check: 360 / 19.96 ≈ 18.04, shown as 18.03 deg/sec.
    r = newRecord(124);
    putText(r->Name, u"J2M3 Raiden \"Jack\", Mitsubishi");
    putText(r->TypeDesignation, u"Fighter / Interceptor");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1944");
    putText(r->Engine, u"HA-32-23 Radial (MK4R-A Kasei 23a)");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1600;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At 1,300 m");
    r->PowerBoost = 1820;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2574.0f;
    r->WeightTakeOff = 3466.0f;
    putText(r->WeightTakeOffComments, u"Maximum: 3,946 kg");
    r->Length = 9.7f;
    r->Wingspan = 10.8f;
    r->WingArea = 20.05f;
    r->SpeedSealevel = 568.0f;
    putText(r->SpeedSealevelComments, u"Max. (535 km/h @ 100%)");
    r->Speed_At_Altitude = 647;
    putText(r->Speed_AltitudeCaption, u"5,100 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (643 km/h @ 100%)");
    putText(r->TurnTime, u"19.96");
    putText(r->TurnTimeComments, u"18.03 deg/sec @ 320 km/h with combat flaps. (20.3 sec @ 356 km/h without)");
    r->Climb_To_Altitude = 4.3f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 25.78 m/s @ 800 m");
    putText(r->Clmb_AltitudeCaption, u"5,100 m");
    r->MaxDiveSpeed = 850.0f;
    r->Ceiling = 11520;
    r->Range = 1055;
    putText(r->RangeComments, u"With external fuel: 2,520 km");
    putText(r->Armament, u"2 x Type 99 Model 1 20 mm Cannon with 190 r.p.g\r\n"
                          "2 x Type 99 Model 2 20 mm Cannon with 210 r.p.g");
    putText(r->Ordnance, u"2 x 60 kg bombs");
    putText(r->Advantages, u"- Well armed\r\n"
                            "- Good climb rate\r\n"
                            "- Maneuverable\r\n"
                            "- Good armour protection for pilot and fuel tanks");
    putText(r->Disadvantages, u"- Constant development problems led to its cancellation\r\n"
                               "- Poor cockpit visibility, especially to the rear");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(124);

    // Record 125 has a Range of 555, about half of record 124's. The Advantages text refers
    // readers to the J2M3 entry, record 124, so renaming that record leaves this reference
    // pointing to a name that no longer exists.
    r = newRecord(125);
    putText(r->Name, u"J2M5 Raiden \"Jack\", Mitsubishi");
    putText(r->TypeDesignation, u"Fighter / Interceptor");
    putText(r->Country, u"Japan");
    putText(r->Year, u"1944");
    putText(r->Engine, u"HA-32-26 Radial (Kasei 26a)");
    r->EngineCount = 1;
    r->Flyable = 1;
    r->Power = 1510;
    putText(r->PowerCaption, u"HP");
    putText(r->PowerComments, u"At 2,800 m");
    r->PowerBoost = 1800;
    putText(r->PowerBoostComments, u"Take-off");
    r->WeightEmpty = 2510.0f;
    r->WeightTakeOff = 3656.0f;
    putText(r->WeightTakeOffComments, u"Maximum: 3,900 kg");
    r->Length = 9.7f;
    r->Wingspan = 10.8f;
    r->WingArea = 20.05f;
    r->SpeedSealevel = 568.0f;
    putText(r->SpeedSealevelComments, u"Max. (531 km/h @ 100%)");
    r->Speed_At_Altitude = 697;
    putText(r->Speed_AltitudeCaption, u"7,300 m");
    putText(r->Speed_At_AltitudeComments, u"Max. (690 km/h @ 100%)");
    putText(r->TurnTime, u"21.14");
    // Unlike its neighbours, the bracketed figure here has no "sec" unit. Check: 360 / 21.14 ≈
    // 17.03 deg/sec.
    putText(r->TurnTimeComments, u"17.03 deg/sec @ 320 km/h with combat flaps. (21.48 @ 356 km/h without)");
    r->Climb_To_Altitude = 6.9f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 266 km/h. Best climb rate: 24.35 m/s @ 700 m");
    putText(r->Clmb_AltitudeCaption, u"6,600 m");
    r->MaxDiveSpeed = 850.0f;
    r->Ceiling = 11250;
    r->Range = 555;
    putText(r->Armament, u"2 x Type 99 Model 1 20 mm Cannon with 190 r.p.g\r\n"
                          "2 x Type 99 Model 2 20 mm Cannon with 210 r.p.g");
    putText(r->Ordnance, u"2 x 60 kg bombs");
    putText(r->Advantages, u"- Wider, roomier cockpit with improved visibility\r\n"
                            "- Improved high-altitude performance\r\n"
                            "- others as per J2M3");
    putText(r->Disadvantages, u"- Constant development problems led to its cancellation");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(125);

    // Record 126 is a three-engine aircraft marked not flyable. Like record 93, Power is entered
    // for one engine; combined it would be 3 × 830 = 2490 HP. It assigns no MaxDiveSpeed.
    r = newRecord(126);
    putText(r->Name, u"Ju-52 3mg5e, Junkers");
    putText(r->TypeDesignation, u"Transport/Light Bomber Float Plane");
    putText(r->Country, u"Germany");
    putText(r->Year, u"1939");
    putText(r->Engine, u"3 x BMW 132 T");
    r->EngineCount = 3;
    r->Flyable = 0;
    r->Power = 830;
    putText(r->PowerCaption, u"HP");
    r->WeightEmpty = 6560.0f;
    r->WeightTakeOff = 7670.0f;
    r->Length = 18.8f;
    r->Wingspan = 29.25f;
    r->WingArea = 110.5f;
    r->SpeedSealevel = 295.0f;
    r->Speed_At_Altitude = 306;
    putText(r->Speed_AltitudeCaption, u"1,200 m");
    putText(r->TurnTime, u"12.6");
    // Both halves of this comment say "with" combat flaps, at different speeds. Check: 360 / 12.6
    // ≈ 28.57, shown as 28.6 deg/sec.
    putText(r->TurnTimeComments, u"28.6 deg/sec @ 212 km/h with combat flaps. (13.12 sec @ 226 km/h with)");
    r->Climb_To_Altitude = 0.8f;
    putText(r->Climb_To_AltitudeComments, u"Best Climb Speed: 154 km/h.");
    putText(r->Clmb_AltitudeCaption, u"900 m");
    r->Ceiling = 5490;
    r->Range = 1500;
    putText(r->Armament, u"1 x 13 mm (MG 131)\r\n"
                          "1 x 7.9 mm (MG 15)");
    // Ordnance here lists a passenger load rather than weapons. The field is free text with no
    // fixed content type.
    putText(r->Ordnance, u"18 x paratroopers");
    putText(r->Advantages, u"- Good flight abilities\r\n"
                            "- Multifunctional\r\n"
                            "- Reliable\r\n"
                            "- Simple controls");
    putText(r->Disadvantages, u"- Weak armament\r\n"
                               "- Slow speed");
    putText(r->FireExtinguisher, u"0");
    putText(r->Gunsight, u"0");
    putText(r->Propellor, u"0");
    putText(r->Canopy, u"0");
    putText(r->EjectorSeat, u"0");
    putText(r->RearMirror, u"0");
    putText(r->AmmoCounter, u"0");
    addNameToLists(126);

    // Runs the next block of the chain after record 126 is finished, so records load in strictly
    // ascending order from a single call. New records numbered above 126 belong in that loader,
    // and this call must stay last so it runs after every block above has been filled.
    LoadAircraftData127To164();
}
