// Records 93 to 237, the four loaders between block 2 and block 5: names at
// the hand-over points, spot checks of every member kind, the texts whose
// blanks, quotes and line breaks are easy to lose, the feature flags,
// members a record leaves unset, and neighbours that share most values.
#include "app/frmmain.h"
#include "testsupport.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <memory>

namespace {

// Lower end of the inclusive record range every loop here walks; with kLast that covers 237 - 93 +
// 1 = 145 records.
const int kFirst = 93;
const int kLast = 237;
// Separator of lines in multi-line texts; a lone CR or LF is not a separator, and multiLineTexts
// checks that no such stray character is left.
const QString kCrLf = QStringLiteral("\r\n");


// QString::split keeps empty parts, so "a\r\nb" gives ["a", "b"], an empty text gives one empty
// line, and a trailing CR LF adds an empty last line; value(k) past the end gives an empty string,
// so a missing line fails against any non-empty expected line.
QStringList lines(const QString &text)
{
    return text.split(kCrLf);
}

// Names of the members in which two records differ, in member order.
QStringList differingMembers(const clsAircraftData &a, const clsAircraftData &b)
{
    // Names are appended in the order the macro calls are written, so neighbours must list its
    // expected members in that same order.
    QStringList out;
// The stringified member name (#m) is what gets reported, so the names in neighbours_data must be
// spelled exactly as the members; each member is compared with its own !=, so floats must match
// exactly.
#define TARVIK_CMP(m) \
    if (a.m != b.m) \
        out << QStringLiteral(#m);
    // Only members named here are ever compared; a difference in a member left out of this list
    // passes neighbours unseen.
    TARVIK_CMP(Name) TARVIK_CMP(TypeDesignation) TARVIK_CMP(Country) TARVIK_CMP(CountryComments)
    TARVIK_CMP(Year) TARVIK_CMP(Engine) TARVIK_CMP(EngineComments) TARVIK_CMP(EngineCount)
    TARVIK_CMP(Flyable) TARVIK_CMP(Power) TARVIK_CMP(PowerCaption) TARVIK_CMP(PowerComments)
    TARVIK_CMP(PowerBoost) TARVIK_CMP(PowerBoostComments) TARVIK_CMP(WeightEmpty)
    TARVIK_CMP(WeightTakeOff) TARVIK_CMP(WeightTakeOffComments) TARVIK_CMP(Length)
    TARVIK_CMP(Wingspan) TARVIK_CMP(WingspanComments) TARVIK_CMP(WingArea) TARVIK_CMP(WingAreaComments)
    TARVIK_CMP(SpeedSealevel) TARVIK_CMP(SpeedSealevelComments) TARVIK_CMP(Speed_At_Altitude)
    TARVIK_CMP(Speed_AltitudeCaption) TARVIK_CMP(Speed_At_AltitudeComments) TARVIK_CMP(TurnTime)
    TARVIK_CMP(TurnTimeComments) TARVIK_CMP(Climb_To_Altitude) TARVIK_CMP(Climb_To_AltitudeComments)
    TARVIK_CMP(Clmb_AltitudeCaption) TARVIK_CMP(MaxDiveSpeed) TARVIK_CMP(Ceiling) TARVIK_CMP(Range)
    TARVIK_CMP(RangeComments) TARVIK_CMP(Armament) TARVIK_CMP(Ordnance) TARVIK_CMP(Advantages)
    TARVIK_CMP(Disadvantages) TARVIK_CMP(FireExtinguisher) TARVIK_CMP(Gunsight) TARVIK_CMP(Propellor)
    TARVIK_CMP(Canopy) TARVIK_CMP(EjectorSeat) TARVIK_CMP(RearMirror) TARVIK_CMP(AmmoCounter)
#undef TARVIK_CMP
    return out;
}

} // namespace

// One window serves every slot: initTestCase builds it, and the data functions already read
// records through rec(), which works because QtTest runs initTestCase before any test function and
// its data function.
class tst_catalogue_blocks3_4 : public QObject
{
    Q_OBJECT

private:
    // Owns the window for the life of the test object; every record reference handed out by rec()
    // points into it.
    std::unique_ptr<frmMain> m_w;

    // The reference comes through recordOf and stays valid only while m_w holds the same window.
    const clsAircraftData &rec(int i) const { return recordOf(*m_w, i); }

private slots:
    void initTestCase()
    {
        // Built once rather than per test, so all slots read the same loaded records.
        m_w = std::make_unique<frmMain>();
        // A record that fails to load stops the whole test case with its index as the message, for
        // example "150", so later slots need not check for it.
        for (int i = kFirst; i <= kLast; ++i)
            QVERIFY2(m_w->aircraft(i), qPrintable(QString::number(i)));
    }

    // The first and last record of every loader, and names that hold
    // quotes or no maker.
    void names_data()
    {
        // Rows keep the first and last records of the range (93, 237), adjacent records at
        // hand-over points (126/127, 163 to 165, 202/203), and names with quotes, no comma or no
        // maker.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("93 first") << 93 << QStringLiteral("He-111 Z, Heinkel");
        QTest::newRow("94 quotes") << 94 << QStringLiteral("He-162 A-2 \"Salamander\", Heinkel");
        QTest::newRow("112 no maker") << 112 << QStringLiteral("I.A.R. 81 C");
        QTest::newRow("126") << 126 << QStringLiteral("Ju-52 3mg5e, Junkers");
        QTest::newRow("127") << 127 << QStringLiteral("Ju-52 3mg7e, Junkers");
        QTest::newRow("144 quotes") << 144 << QStringLiteral("Ki-46-III Kai Otsu \"Dinah\", Mitsubishi");
        QTest::newRow("163 no comma") << 163 << QStringLiteral("La-7 (3 x 20 mm B-20 Cannon)");
        QTest::newRow("164") << 164 << QStringLiteral("La-7 R, Lavochkin");
        QTest::newRow("165") << 165 << QStringLiteral("Li-2, Lisunov");
        QTest::newRow("195 component types") << 195 << QStringLiteral("Mistel, Ju-88/FW-190");
        QTest::newRow("202") << 202 << QStringLiteral("N1K1-JA Shiden \"George\", Kawanishi");
        QTest::newRow("203") << 203 << QStringLiteral("N1K2-JA Shiden Kai \"George\", Kawanishi");
        QTest::newRow("231 quotes, no maker") << 231 << QStringLiteral("P-51 D-20 \"Mustang\" (K-14 gunsight)");
        QTest::newRow("237 last") << 237 << QStringLiteral("Pe-2 Series 110, Petlyakov");
    }
    void names()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        // Exact string comparison: a quote, blank or comma lost while loading fails here.
        QCOMPARE(rec(index).Name, name);
    }

    // Item i of both name lists is record i's name, quotes included.
    void nameLists()
    {
        // Both name lists are checked the same way; the names are looked up as child objects of
        // the window.
        for (const char *list : { "cmbNameLeft", "cmbNameRight" }) {
            const QComboBox *box = child<QComboBox>(*m_w, list);
            QVERIFY(box);
            // Guards the loop below: itemText of an index past the end returns an empty string,
            // which would give a confusing mismatch instead of this failure.
            QVERIFY(box->count() > kLast);
            // A fixed literal, independent of rec(), so a record name and a list entry that are
            // wrong in the same way still fail at 144.
            QCOMPARE(box->itemText(144), QStringLiteral("Ki-46-III Kai Otsu \"Dinah\", Mitsubishi"));
            // List item i must hold record i's name; items below kFirst are not checked here.
            for (int i = kFirst; i <= kLast; ++i)
                QCOMPARE(box->itemText(i), rec(i).Name);
        }
    }

    void namesUnique()
    {
        // Each name is checked for emptiness first, then against all names seen so far in this
        // range; the failure message is the duplicated name.
        QSet<QString> seen;
        for (int i = kFirst; i <= kLast; ++i) {
            QVERIFY2(!rec(i).Name.isEmpty(), qPrintable(QString::number(i)));
            QVERIFY2(!seen.contains(rec(i).Name), qPrintable(rec(i).Name));
            seen.insert(rec(i).Name);
        }
    }

    // Numbers of every member type, and zeros of members a record leaves
    // unset. Singles must be the float nearest the decimal, so the expected
    // side is a float literal too.
    void numbers_data()
    {
        // Members of every numeric type are widened to double with double(...), so one column type
        // serves all rows.
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        QTest::newRow("93 EngineCount") << double(rec(93).EngineCount) << 5.0;
        // A zero that the record sets, as opposed to the rows marked unset, where zero comes from
        // the record naming no value.
        QTest::newRow("93 Flyable") << double(rec(93).Flyable) << 0.0;
        QTest::newRow("93 WeightEmpty unset") << double(rec(93).WeightEmpty) << 0.0;
        QTest::newRow("93 MaxDiveSpeed unset") << double(rec(93).MaxDiveSpeed) << 0.0;
        QTest::newRow("93 Ceiling") << double(rec(93).Ceiling) << 8000.0;
        QTest::newRow("94 Power") << double(rec(94).Power) << 800.0;
        QTest::newRow("94 PowerBoost") << double(rec(94).PowerBoost) << 920.0;
        // 5.3f widened to double is about 5.300000191, not 5.3; comparing against a plain 5.3
        // would fail even when the member is correct.
        QTest::newRow("94 Climb_To_Altitude") << double(rec(94).Climb_To_Altitude) << double(5.3f);
        QTest::newRow("95 PowerBoost unset") << double(rec(95).PowerBoost) << 0.0;
        QTest::newRow("97 Power") << double(rec(97).Power) << 1475.0;
        QTest::newRow("97 PowerBoost") << double(rec(97).PowerBoost) << 1850.0;
        QTest::newRow("100 Ceiling") << double(rec(100).Ceiling) << 5000.0;
        QTest::newRow("100 Range") << double(rec(100).Range) << 688.0;
        QTest::newRow("106 Length") << double(rec(106).Length) << double(6.074f);
        // 1382.5 is exactly representable as a float, so here the f literal changes nothing; it is
        // kept for the same rule as the other singles.
        QTest::newRow("107 WeightEmpty") << double(rec(107).WeightEmpty) << double(1382.5f);
        QTest::newRow("111 WeightTakeOff") << double(rec(111).WeightTakeOff) << 2611.0;
        QTest::newRow("112 WeightTakeOff") << double(rec(112).WeightTakeOff) << 2700.0;
        QTest::newRow("126 EngineCount") << double(rec(126).EngineCount) << 3.0;
        QTest::newRow("126 Wingspan") << double(rec(126).Wingspan) << double(29.25f);
        QTest::newRow("152 Speed_At_Altitude") << double(rec(152).Speed_At_Altitude) << 354.0;
        QTest::newRow("152 SpeedSealevel unset") << double(rec(152).SpeedSealevel) << 0.0;
        QTest::newRow("158 Power") << double(rec(158).Power) << 500.0;
        QTest::newRow("158 Range unset") << double(rec(158).Range) << 0.0;
        QTest::newRow("164 Ceiling") << double(rec(164).Ceiling) << 13000.0;
        QTest::newRow("164 Range unset") << double(rec(164).Range) << 0.0;
        QTest::newRow("165 Range") << double(rec(165).Range) << 2150.0;
        QTest::newRow("175 Climb_To_Altitude") << double(rec(175).Climb_To_Altitude) << double(6.4f);
        QTest::newRow("183 Length") << double(rec(183).Length) << double(11.16f);
        // Rows for 184 expect zero both for the engine count and, as unset, for power.
        QTest::newRow("184 EngineCount") << double(rec(184).EngineCount) << 0.0;
        QTest::newRow("184 Power unset") << double(rec(184).Power) << 0.0;
        QTest::newRow("185 EngineCount") << double(rec(185).EngineCount) << 6.0;
        QTest::newRow("185 WingArea") << double(rec(185).WingArea) << 300.0;
        QTest::newRow("192 WeightEmpty unset") << double(rec(192).WeightEmpty) << 0.0;
        QTest::newRow("193 WeightEmpty") << double(rec(193).WeightEmpty) << 3533.0;
        QTest::newRow("204 MaxDiveSpeed") << double(rec(204).MaxDiveSpeed) << 2000.0;
        QTest::newRow("209 PowerBoost") << double(rec(209).PowerBoost) << 1600.0;
        QTest::newRow("209 WingArea") << double(rec(209).WingArea) << double(30.42f);
        QTest::newRow("215 Wingspan") << double(rec(215).Wingspan) << double(10.36f);
        QTest::newRow("222 Range unset") << double(rec(222).Range) << 0.0;
        QTest::newRow("232 WeightTakeOff") << double(rec(232).WeightTakeOff) << 4022.0;
        QTest::newRow("232 WeightEmpty unset") << double(rec(232).WeightEmpty) << 0.0;
        QTest::newRow("233 Power") << double(rec(233).Power) << 1748.0;
        QTest::newRow("234 Flyable") << double(rec(234).Flyable) << 0.0;
        QTest::newRow("237 EngineCount") << double(rec(237).EngineCount) << 2.0;
        QTest::newRow("237 Range") << double(rec(237).Range) << 1780.0;
    }
    // No fuzzy comparison: a single that is one step away from the nearest float fails.
    void numbers()
    {
        QFETCH(double, actual);
        QFETCH(double, expected);
        // The message prints 10 significant digits, so a widened single such as 5.300000191 stands
        // out against 5.3.
        QVERIFY2(actual == expected,
                 qPrintable(QStringLiteral("%1 != %2").arg(actual, 0, 'g', 10).arg(expected, 0, 'g', 10)));
    }

    // Texts with odd blanks, misspellings, inner quotes and the degree sign.
    void texts_data()
    {
        // Each row pairs a record's text with the exact expected text, blanks and line breaks
        // included.
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("93 one-line Ordnance") << rec(93).Ordnance << QStringLiteral("Towing Me-321 or Go-242 gliders");
        // An expected QString() also matches an empty but non-null text, because QString equality
        // treats null and empty alike.
        QTest::newRow("93 TurnTime unset") << rec(93).TurnTime << QString();
        QTest::newRow("95 Ordnance") << rec(95).Ordnance << QStringLiteral("None");
        QTest::newRow("96 Ordnance unset") << rec(96).Ordnance << QString();
        // Expected texts keep the record's blank spacing exactly; adding or removing a blank in
        // either place breaks the row.
        QTest::newRow("96 no blank before %") << rec(96).Speed_At_AltitudeComments
                                              << QStringLiteral("Max. 942 km/h @100%");
        // Adjacent literals are joined by the compiler, so the expected text is one string with CR
        // LF between its four lines and none at the end.
        QTest::newRow("96 Disadvantages")
            << rec(96).Disadvantages
            << QStringLiteral("- Forward-swept wing was difficult to build\r\n"
                              "- Wing flutter begins much earlier with this wing compared to\r\n"
                              "  conventional types, and construction materials of that era\r\n"
                              "  were not available to overcome this. (not modelled in-game)");
        QTest::newRow("105 doubled blank") << rec(105).WingspanComments
                                           << QStringLiteral("Upper Wing.  Lower wing span: 7.5 m");
        // Only the first line is compared; the blank before the comma must survive.
        QTest::newRow("105 blank before comma") << lines(rec(105).Armament).value(0)
                                                << QStringLiteral("4 x 7.62 mm ShKAS MG , or");
        QTest::newRow("106 doubled blank") << rec(106).Climb_To_AltitudeComments
                                           << QStringLiteral("Best Climb Speed: 194 km/h.  Best climb rate: 20.61 m/s @ 0 m");
        // The expected text is kept exactly as the record stores it; changing the spelling in only
        // one of the two places makes this row fail.
        QTest::newRow("108 misspelling") << rec(108).WeightTakeOffComments << QStringLiteral("3,825 kg fully foaded");
        QTest::newRow("113 trailing blank") << rec(113).Disadvantages
                                            << QStringLiteral("- No rear hemisphere protection\r\n"
                                                              "- Oil radiator vulnerability. ");
        // Line index 4 of the advantages; the repeated word must be kept as stored.
        QTest::newRow("113 and and") << lines(rec(113).Advantages).value(4)
                                     << QStringLiteral("- Simple and and comprehensible controls");
        // Continuation lines begin with two blanks, which must not be trimmed.
        QTest::newRow("113 continuation") << lines(rec(113).Advantages).value(1)
                                          << QStringLiteral("  excellent performance");
        QTest::newRow("119 doubled blank") << rec(119).Speed_At_AltitudeComments
                                           << QStringLiteral("Max. (394  km/h @ 100%)");
        QTest::newRow("121 k/h") << rec(121).Speed_At_AltitudeComments << QStringLiteral("Max. (400 k/h @ 100%)");
        QTest::newRow("123 Takeoff") << rec(123).PowerBoostComments << QStringLiteral("Takeoff");
        QTest::newRow("124 Take-off") << rec(124).PowerBoostComments << QStringLiteral("Take-off");
        QTest::newRow("124 TypeDesignation") << rec(124).TypeDesignation << QStringLiteral("Fighter / Interceptor");
        QTest::newRow("126 TypeDesignation") << rec(126).TypeDesignation
                                             << QStringLiteral("Transport/Light Bomber Float Plane");
        QTest::newRow("135 CountryComments") << rec(135).CountryComments
                                             << QStringLiteral("Also served with Thai and Manchuko forces");
        // TurnTime is a text member, so a whole number is expected as the string "13".
        QTest::newRow("135 whole TurnTime") << rec(135).TurnTime << QStringLiteral("13");
        QTest::newRow("142 Armament") << rec(142).Armament << QStringLiteral("None");
        QTest::newRow("144 doubled blank") << rec(144).Climb_To_AltitudeComments
                                           << QStringLiteral("Best Climb Speed: 266 km/h. Best climb rate: 24.6  m/s @ 0 m");
        QTest::newRow("152 Ordnance") << rec(152).Ordnance << QStringLiteral("5 x Cargo containers");
        QTest::newRow("158 doubled blank") << rec(158).TurnTimeComments
                                           << QStringLiteral("14.1 deg/sec @ 302 km/h without combat flaps. (28.36 sec  @ 258 km/h with)");
        QTest::newRow("162 quoted continuation")
            << lines(rec(162).Disadvantages).value(1)
            << QStringLiteral("  \"Yak\" fighters of the end of the war and it was necessary");
        // The leading blank is part of the stored text and must not be trimmed.
        QTest::newRow("164 leading blank") << rec(164).Armament
                                           << QStringLiteral(" 2 x 20 mm B20 cannon withh 200 r.p.g");
        // This caption and the next differ only in the blank before "m".
        QTest::newRow("177 no blank") << rec(177).Clmb_AltitudeCaption << QStringLiteral("10,000m");
        QTest::newRow("177 Speed_AltitudeCaption") << rec(177).Speed_AltitudeCaption << QStringLiteral("10,000 m");
        // The degree sign is built from its code point, so the expected text does not depend on
        // how this source file is encoded.
        QTest::newRow("183 degree sign")
            << lines(rec(183).Advantages).value(0)
            << QStringLiteral("- Improved aerodynamics with a low-drag canopy, a 35") + QChar(0x00B0)
                   + QStringLiteral(" wing");
        QTest::newRow("195 inner quotes") << lines(rec(195).Advantages).value(2)
                                          << QStringLiteral("- Pioneered the use of \"Fly-by-Wire\" technology");
        QTest::newRow("195 one-line Disadvantages") << rec(195).Disadvantages
                                                    << QStringLiteral("- Vulnerable to enemy attack");
        QTest::newRow("196 trailing blank") << rec(196).RangeComments
                                            << QStringLiteral("At cruise speed of 354 km/h / 6,100 m ");
        QTest::newRow("204 SpeedSealevelComments") << rec(204).SpeedSealevelComments
                                                   << QStringLiteral("Final dive speed: 1,000 km/h");
        QTest::newRow("204 inner quotes") << lines(rec(204).Disadvantages).value(1)
                                          << QStringLiteral("  vulnerability of the Mitsubishi G4M \"mother\" aircraft");
        QTest::newRow("205 trailing blank") << lines(rec(205).Advantages).value(1)
                                            << QStringLiteral("- Very maneuverable ");
        // The escaped quote stands for an inch mark inside the stored line.
        QTest::newRow("208 inch mark") << lines(rec(208).Ordnance).value(4) << QStringLiteral("6 x 4.5\" rockets");
        QTest::newRow("209 semicolons")
            << rec(209).Climb_To_AltitudeComments
            << QStringLiteral("Best Climb Speed: 266 km/h.  Best climb rate: 18.43 m/s @ 0 m.  P-38L Late: "
                              "7.8 mins to 7,400 m; Best climb speed: 284 km/h; Best climb rate: 21.53 m/s @ 0 m.");
        QTest::newRow("216 doubled blank") << lines(rec(216).Advantages).value(1)
                                           << QStringLiteral("- Most maneuverable  early-war U.S. aircraft");
        QTest::newRow("218 short climb comment") << rec(218).Climb_To_AltitudeComments
                                                 << QStringLiteral("Best Climb Speed: 230 km/h.");
        QTest::newRow("222 RangeComments") << rec(222).RangeComments
                                           << QStringLiteral("Unknown.  Similar to standard P-40 E ?");
        QTest::newRow("223 PowerComments") << rec(223).PowerComments << QStringLiteral("At 17,300 ft");
        QTest::newRow("224 quoted continuation")
            << lines(rec(224).Disadvantages).value(1)
            << QStringLiteral("  turn fighter. It was best suited to \"Boom and Zoom\" tactics");
        QTest::newRow("229 letter l") << rec(229).PowerBoostComments
                                      << QStringLiteral("25 Lbs (8l inches) engine boost");
        // Compares two members of the same record: record 229's engine comment must equal its
        // boost comment.
        QTest::newRow("229 EngineComments") << rec(229).EngineComments << rec(229).PowerBoostComments;
        QTest::newRow("233 SpeedSealevelComments unset") << rec(233).SpeedSealevelComments << QString();
    }
    void texts()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        // On failure QCOMPARE prints both texts with the row tag.
        QCOMPARE(actual, expected);
    }

    // Long multi-line texts keep every line, repeated lines included.
    void multiLineTexts()
    {
        // Record 99's armament has ten lines; its size of 360 includes the 18 characters of its
        // nine CR LF separators.
        const QStringList hs129 = lines(rec(99).Armament);
        QCOMPARE(hs129.size(), 10);
        QCOMPARE(rec(99).Armament.size(), 360);
        // Whole-line counts: repeated lines must appear as often as stored, not merged into one.
        QCOMPARE(hs129.count(QStringLiteral("2 x 13 mm (MG 131) &")), 2);
        QCOMPARE(hs129.count(QStringLiteral("2 x 20 mm (MG 151/20) &")), 3);
        QCOMPARE(hs129.at(7), QStringLiteral("Bomb racks beneath the fuselage for 4 x 50 kg bombs or a 250 kg bomb; or"));

        QCOMPARE(lines(rec(118).Ordnance).size(), 26);
        QCOMPARE(rec(118).Ordnance.size(), 469);
        // Records 119 and 121 carry record 118's ordnance text unchanged, all 26 lines.
        QCOMPARE(rec(119).Ordnance, rec(118).Ordnance);
        QCOMPARE(rec(121).Ordnance, rec(118).Ordnance);

        const QStringList ju87b = lines(rec(129).Ordnance);
        const QStringList ju87d = lines(rec(130).Ordnance);
        QCOMPARE(ju87b.size(), 14);
        QCOMPARE(ju87d.size(), 14);
        QCOMPARE(rec(129).Ordnance.size(), 244);
        QCOMPARE(ju87b.at(6), QStringLiteral("1 x AB-500 & 4 x SC 50"));
        QCOMPARE(ju87d.at(6), QStringLiteral("1 x AB-500 & 4 x SC-50"));
        QCOMPARE(ju87b.mid(9), ju87d.mid(9));

        QCOMPARE(lines(rec(140).Advantages).size(), 9);
        QCOMPARE(rec(140).Advantages.size(), 326);
        // The last of nine lines is a two-blank continuation holding a single word.
        QCOMPARE(lines(rec(140).Advantages).value(8), QStringLiteral("  speed"));
        QCOMPARE(rec(153).Disadvantages.size(), 450);
        QCOMPARE(rec(154).Disadvantages, rec(153).Disadvantages);
        QCOMPARE(rec(181).Disadvantages.size(), 344);
        // Record 181's disadvantages with its first two lines dropped must equal record 180's
        // lines, so 180's text is exactly the tail of 181's.
        QCOMPARE(lines(rec(181).Disadvantages).mid(2), lines(rec(180).Disadvantages));
        QCOMPARE(rec(194).Disadvantages.size(), 378);
        QCOMPARE(rec(215).Advantages.size(), 321);

        const QStringList pbn = lines(rec(232).Ordnance);
        QCOMPARE(pbn.size(), 28);
        QCOMPARE(rec(232).Ordnance.size(), 978);
        QCOMPARE(pbn.at(25), QStringLiteral("2 x 500 lb. bombs "));
        QVERIFY(lines(rec(227).Ordnance).contains(QStringLiteral("2 x 500 lb. bombs")));

        // Every record's four multi-line members must follow the same line-break rules.
        for (int i = kFirst; i <= kLast; ++i) {
            const clsAircraftData &r = rec(i);
            for (const QString *t : { &r.Armament, &r.Ordnance, &r.Advantages, &r.Disadvantages }) {
                // Rejects a text that begins with CR or ends with LF; an empty text passes both
                // tests.
                QVERIFY2(!t->startsWith(QLatin1Char('\r')) && !t->endsWith(QLatin1Char('\n')),
                         qPrintable(r.Name));
                // A doubled CR LF would be an empty line inside the text.
                QVERIFY2(!t->contains(QStringLiteral("\r\n\r\n")), qPrintable(r.Name));
                // The copy is needed because remove() changes the string in place; once every CR
                // LF pair is removed, any CR or LF still found is a lone break: "a\nb" keeps its
                // LF and fails at index 1.
                QVERIFY2(QString(*t).remove(kCrLf).indexOf(QRegularExpression(QStringLiteral("[\r\n]"))) < 0,
                         qPrintable(r.Name));
            }
        }
    }

    // Neighbours that share most values still hold their own differences.
    void neighbours_data()
    {
        // The expected differences must be listed in the order differingMembers reports them,
        // which is the member order of its macro list.
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QStringList>("differing");
        // Rows pair adjacent records that share most values, each with the members in which they
        // must still differ.
        QTest::newRow("113/114") << 113 << 114
                                 << QStringList{ "Name", "WeightTakeOff", "Ordnance", "Advantages", "Disadvantages" };
        QTest::newRow("138/139") << 138 << 139 << QStringList{ "Name", "Armament", "Advantages" };
        QTest::newRow("201/202") << 201 << 202 << QStringList{ "Name", "Armament" };
        QTest::newRow("230/231") << 230 << 231 << QStringList{ "Name", "Advantages", "Gunsight" };
    }
    void neighbours()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QStringList, differing);
        // The whole list is compared, so a missing difference, an extra one or a different order
        // all fail.
        QCOMPARE(differingMembers(rec(a), rec(b)), differing);
    }

    // The row tags name the set flags, which read left to right as FireExtinguisher, Gunsight,
    // Propellor, Canopy, EjectorSeat, RearMirror, AmmoCounter; for 130, "0110001" sets Gunsight,
    // Propellor and AmmoCounter.
    void featureFlags_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        QTest::newRow("93 none") << 93 << QStringLiteral("0000000");
        QTest::newRow("94 EjectorSeat, AmmoCounter") << 94 << QStringLiteral("0000101");
        QTest::newRow("97 Propellor") << 97 << QStringLiteral("0010000");
        QTest::newRow("123 AmmoCounter") << 123 << QStringLiteral("0000001");
        QTest::newRow("130 Gunsight, Propellor, AmmoCounter") << 130 << QStringLiteral("0110001");
        QTest::newRow("147 FireExtinguisher, Canopy") << 147 << QStringLiteral("1001000");
        QTest::newRow("175 Propellor, RearMirror, AmmoCounter") << 175 << QStringLiteral("0010011");
        QTest::newRow("197 FireExtinguisher, Propellor") << 197 << QStringLiteral("1010000");
        QTest::newRow("208 Propellor, RearMirror") << 208 << QStringLiteral("0010010");
        QTest::newRow("230 none") << 230 << QStringLiteral("0000000");
        QTest::newRow("231 Gunsight") << 231 << QStringLiteral("0100000");
        QTest::newRow("237 none") << 237 << QStringLiteral("0000000");
    }
    void featureFlags()
    {
        QFETCH(int, index);
        QFETCH(QString, expected);
        // The :: prefix reaches the free function; without it the name would resolve to this slot
        // of the same name.
        QCOMPARE(::featureFlags(rec(index)), expected);
    }

    void everyRecordSetsAllFlags()
    {
        // Anchored pattern: exactly seven characters, each 0 or 1, so "000000" or "0000002" fails;
        // static, so it is compiled only once.
        static const QRegularExpression bits(QStringLiteral("^[01]{7}$"));
        for (int i = kFirst; i <= kLast; ++i)
            QVERIFY2(bits.match(::featureFlags(rec(i))).hasMatch(), qPrintable(rec(i).Name));
    }

    // Record 127 names no comment member at all.
    void record127LeavesCommentsEmpty()
    {
        // TurnTime sits in this list though it is no comment member; record 127 also leaves it
        // empty.
        const clsAircraftData &r = rec(127);
        for (const QString *t : { &r.CountryComments, &r.EngineComments, &r.PowerComments, &r.PowerBoostComments,
                                  &r.WeightTakeOffComments, &r.WingspanComments, &r.WingAreaComments,
                                  &r.SpeedSealevelComments, &r.Speed_At_AltitudeComments, &r.TurnTimeComments,
                                  &r.Climb_To_AltitudeComments, &r.RangeComments, &r.TurnTime })
            QVERIFY(t->isEmpty());
        // Record 127 leaves MaxDiveSpeed unset, so it must be zero.
        QCOMPARE(r.MaxDiveSpeed, 0.0f);
    }
};

// QTEST_MAIN supplies main(), which runs the private slots; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_catalogue_blocks3_4)
#include "tst_catalogue_blocks3_4.moc"
