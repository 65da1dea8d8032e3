// Records 0 to 92 of the built-in catalogue, as the first three loaders
// create them: spot checks across the range, the awkward texts (inner quotes,
// odd blanks, multi-line texts and their continuation lines) and the records
// that are unusual on purpose (the glider, the jets, missing figures).
#include "app/frmmain.h"
#include "testsupport.h"

#include <QComboBox>
#include <QStringList>
#include <QTest>

#include <memory>

namespace {

// The range is inclusive: 93 records, from index 0 to index 92.
constexpr int kFirst = 0;
constexpr int kLast = 92;

// Multi-line texts separate their lines with this pair, so splitting on it gives one entry per
// line.
const QString kCrLf = QStringLiteral("\r\n");


} // namespace

// Holds one frmMain for the whole run and reads records through rec, which returns a reference, so
// the tests below index records directly; everyRecordOfTheRangeIsWellFormed is the test that
// checks that each record of the range exists.
class TestCatalogueBlock1To2 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<frmMain> w;

    // Also called from the _data functions, which QtTest runs after initTestCase, so w is already
    // set when they build their rows.
    const clsAircraftData &rec(int index) { return recordOf(*w, index); }

private slots:
    void initTestCase() { w = std::make_unique<frmMain>(); }
    void cleanupTestCase() { w.reset(); }

    void everyRecordOfTheRangeIsWellFormed()
    {
        // Collects the names seen so far, so a name repeated anywhere in 0 to 92 fails at its
        // second occurrence.
        QStringList names;
        for (int i = kFirst; i <= kLast; ++i) {
            const clsAircraftData *r = w->aircraft(i);
            QVERIFY2(r, qPrintable(QStringLiteral("record %1 missing").arg(i)));
            QVERIFY2(!r->Name.isEmpty() && !names.contains(r->Name),
                     qPrintable(QStringLiteral("record %1: empty or repeated name").arg(i)));
            names << r->Name;
            // Each of the seven feature flags must be exactly "0" or "1"; an empty string or any
            // other text fails and names the record.
            for (const QString *flag : {&r->FireExtinguisher, &r->Gunsight, &r->Propellor, &r->Canopy,
                                        &r->EjectorSeat, &r->RearMirror, &r->AmmoCounter})
                QVERIFY2(*flag == QLatin1String("0") || *flag == QLatin1String("1"),
                         qPrintable(QStringLiteral("record %1: flag '%2'").arg(i).arg(*flag)));
            // Line breaks only as CR LF pairs between non-empty lines.
            for (const QString *text : {&r->Armament, &r->Ordnance, &r->Advantages, &r->Disadvantages}) {
                // Empty texts are skipped, because splitting an empty string gives one empty
                // piece, which the check below would reject.
                if (text->isEmpty())
                    continue;
                // Requiring every piece to be non-empty rejects a leading or trailing break and
                // two breaks in a row: "a\r\n\r\nb" splits into an empty middle line. A lone CR or
                // LF stays inside a piece and is caught by the contains checks.
                const QStringList lines = text->split(kCrLf);
                for (const QString &line : lines)
                    QVERIFY2(!line.isEmpty() && !line.contains(QLatin1Char('\r'))
                                     && !line.contains(QLatin1Char('\n')),
                             qPrintable(QStringLiteral("record %1: bad line break in '%2'").arg(i).arg(*text)));
            }
        }
    }

    void namesAreTheListItems()
    {
        const QList<QComboBox *> lists = {w->findChild<QComboBox *>(QStringLiteral("cmbNameLeft")),
                                          w->findChild<QComboBox *>(QStringLiteral("cmbNameRight"))};
        for (QComboBox *list : lists) {
            QVERIFY(list);
            // The count check makes sure every index up to 92 names a real item before itemText is
            // compared.
            QVERIFY(list->count() > kLast);
            for (int i = kFirst; i <= kLast; ++i)
                QCOMPARE(list->itemText(i), rec(i).Name);
        }
    }

    void names_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        // The rows sit on either side of the loader boundaries named in their tags (33 and 34, 62
        // and 63), so a record lost or shifted at a boundary changes the name found at that index.
        QTest::newRow("first") << 0 << QStringLiteral("A-20 C, Douglas");
        QTest::newRow("inner quotes") << 1 << QStringLiteral("A-20 G \"Havok\", Douglas");
        QTest::newRow("doubled blank, no maker") << 29 << QStringLiteral("Bf-109 E-4/B  Jabo (Fighter-bomber)");
        QTest::newRow("last of Form_Load") << 33 << QStringLiteral("Bf-109 F-4 \"Friedrich\", Messerschmitt");
        QTest::newRow("first of block 2") << 34 << QStringLiteral("Bf-109 G-2 \"Gustav\", Messerschmitt");
        QTest::newRow("comma before nickname") << 57 << QStringLiteral("Do-335 V-13, \"Pfeil\" Dornier");
        // Record 61 sits among the F4U entries because records keep their catalogue order, not
        // alphabetical order.
        QTest::newRow("record order, not sorted") << 61 << QStringLiteral("Corsair Mk.I, Vought");
        QTest::newRow("last of 34 to 62") << 62 << QStringLiteral("F4U-1A \"Corsair\", Chance Vought");
        QTest::newRow("first of 63 to 92") << 63 << QStringLiteral("Corsair Mk.II, Vought");
        QTest::newRow("last") << 92 << QStringLiteral("He-111 H-6, Heinkel");
    }
    void names()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(rec(index).Name, name);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // The actual values are read while the rows are built, so each row carries the record's
        // text as a plain string and texts() only compares the two.
        auto row = [this](const char *tag, const QString &actual, const QString &expected) {
            QTest::newRow(tag) << actual << expected;
        };
        row("0 Year", rec(0).Year, QStringLiteral("1941"));
        row("0 Armament, two lines", rec(0).Armament,
            QStringLiteral("6 x .50 cal Browning MG (forward-firing)\r\n"
                           "3 x .50 cal Browning MG (defensive positions)"));
        row("34 Advantages, continuation line", rec(34).Advantages,
            QStringLiteral("- One of the best serial front-line fighters featuring excellent\r\n"
                           "  flight characteristics\r\n"
                           "- Strong armament\r\n"
                           "- Simple and easily understood controls\r\n"
                           "- Very good maneuverability and acceleration"));
        // value(1) is the second line; value() gives an empty string past the end, so a text with
        // too few lines fails the comparison instead of crashing.
        row("81 Disadvantages, three leading blanks", rec(81).Disadvantages.split(kCrLf).value(1),
            QStringLiteral("   to the aircraft being rushed into production"));
        row("82 Disadvantages, two leading blanks", rec(82).Disadvantages.split(kCrLf).value(3),
            QStringLiteral("  to the aircraft being rushed into production"));
        row("1 Armament, trailing blank", rec(1).Armament.split(kCrLf).value(1),
            QStringLiteral("3 x 0.50 cal Browning M2 Machine Guns (defensive positions) "));
        // split always returns at least one piece, so last() is the final line, or the whole text
        // when it has no break.
        row("21 Ordnance, a single inner quote", rec(21).Ordnance.split(kCrLf).last(),
            QStringLiteral("8 x 5\" HVAR rockets"));
        row("24 RangeComments, trailing blank", rec(24).RangeComments,
            QStringLiteral("With 4,537 kg (10,000 pound) bomb load "));
        row("31 WeightTakeOffComments", rec(31).WeightTakeOffComments, QStringLiteral("Take-off"));
        row("28 Ordnance None", rec(28).Ordnance, QStringLiteral("None"));
        // The expected text has no closing parenthesis, just like the record, so the loader must
        // keep it as it is.
        row("50 unpaired parenthesis", rec(50).Speed_At_AltitudeComments, QStringLiteral("Max. (479 km/h @ 100%"));
        row("53 SpeedSealevelComments, doubled blank", rec(53).SpeedSealevelComments,
            QStringLiteral("Max. (327  km/h @ 100%)"));
        row("69 RangeComments, doubled blank", rec(69).RangeComments,
            QStringLiteral("Approximate.  Average flight time 22 minutes"));
        row("76 TurnTime, trailing blank", rec(76).TurnTime, QStringLiteral("23 "));
        row("77 TypeDesignation, trailing blank", rec(77).TypeDesignation, QStringLiteral("Fighter "));
        row("79 question mark in a word", rec(79).PowerBoostComments,
            QStringLiteral("Mw50 (or Laded. + Mw50); Take off and emergency: 1,776 hp; Ladedruckerh?hung: 1,900 hp"));
        row("88 WingspanComments", rec(88).WingspanComments, QStringLiteral("Upper wing"));
        row("89 WingspanComments", rec(89).WingspanComments, QStringLiteral("Upper Wing"));
        row("92 Climb_To_AltitudeComments", rec(92).Climb_To_AltitudeComments,
            QStringLiteral("Best Climb Speed: 212 km/h. Best climb rate: 9.5  m/s @ 0 m"));
        row("14 PowerCaption", rec(14).PowerCaption, QStringLiteral("Kg Thrust"));
        row("83 RangeComments", rec(83).RangeComments, QStringLiteral("At 100% thrust. Max: 1,740 km"));
        row("0 flags", featureFlags(rec(0)), QStringLiteral("1010000"));
        row("14 flags", featureFlags(rec(14)), QStringLiteral("0100010"));
        row("23 flags", featureFlags(rec(23)), QStringLiteral("1010000"));
        row("56 flags", featureFlags(rec(56)), QStringLiteral("1010101"));
        row("63 flags", featureFlags(rec(63)), QStringLiteral("0001010"));
        row("92 flags", featureFlags(rec(92)), QStringLiteral("0010000"));
    }
    void texts()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void numbers_data()
    {
        // One qint64 column fits the Byte, Integer and Long members named in the tags, since each
        // widens to it without loss.
        QTest::addColumn<qint64>("actual");
        QTest::addColumn<qint64>("expected");
        auto row = [](const char *tag, qint64 actual, qint64 expected) {
            QTest::newRow(tag) << actual << expected;
        };
        row("0 EngineCount (Byte)", rec(0).EngineCount, 2);
        row("0 Power (Integer)", rec(0).Power, 1600);
        row("0 Ceiling (Long)", rec(0).Ceiling, 8800);
        row("0 Range (Long)", rec(0).Range, 1200);
        // Members a record leaves unset are expected to read 0.
        row("2 Flyable unset", rec(2).Flyable, 0);
        row("15 Speed_At_Altitude", rec(15).Speed_At_Altitude, 519);
        row("17 EngineCount", rec(17).EngineCount, 4);
        row("41 EngineCount", rec(41).EngineCount, 2);
        row("46 PowerBoost", rec(46).PowerBoost, 1700);
        row("61 PowerBoost unset", rec(61).PowerBoost, 0);
        row("62 PowerBoost", rec(62).PowerBoost, 2250);
        row("57 Range unset", rec(57).Range, 0);
        row("69 Speed_At_Altitude", rec(69).Speed_At_Altitude, 579);
        row("69 Ceiling unset", rec(69).Ceiling, 0);
        row("73 Power", rec(73).Power, 380);
        row("73 PowerBoost", rec(73).PowerBoost, 456);
        row("83 Power", rec(83).Power, 1300);
        row("90 EngineCount", rec(90).EngineCount, 4);
    }
    void numbers()
    {
        QFETCH(qint64, actual);
        QFETCH(qint64, expected);
        QCOMPARE(actual, expected);
    }

    void singles_data()
    {
        // Exact comparison: a Single holds the float nearest the catalogue's decimal.
        QTest::addColumn<float>("actual");
        QTest::addColumn<float>("expected");
        auto row = [](const char *tag, float actual, float expected) {
            QTest::newRow(tag) << actual << expected;
        };
        // The row lambda takes floats, so both the member and the literal are rounded to float
        // from the same decimal and compare equal with ==.
        row("0 Length", rec(0).Length, 14.42f);
        row("0 WeightTakeOff", rec(0).WeightTakeOff, 9507.0f);
        row("0 Climb_To_Altitude", rec(0).Climb_To_Altitude, 3.6f);
        row("41 WeightEmpty unset", rec(41).WeightEmpty, 0.0f);
        row("45 Climb_To_Altitude", rec(45).Climb_To_Altitude, 0.9f);
        row("46 MaxDiveSpeed", rec(46).MaxDiveSpeed, 2000.0f);
        row("68 WeightEmpty", rec(68).WeightEmpty, 2000.0f);
        row("88 WeightEmpty above take-off", rec(88).WeightEmpty, 2083.0f);
        row("88 WeightTakeOff", rec(88).WeightTakeOff, 2016.0f);
        row("92 WingArea", rec(92).WingArea, 87.5f);
    }
    void singles()
    {
        QFETCH(float, actual);
        QFETCH(float, expected);
        // Nine significant digits are enough to tell any two different floats apart in the failure
        // message.
        QVERIFY2(actual == expected, qPrintable(QStringLiteral("%1 != %2").arg(actual, 0, 'g', 9).arg(expected, 0, 'g', 9)));
    }

    void longTextsKeepEveryLine()
    {
        // Character counts include the two characters of each line break.
        QCOMPARE(rec(1).Ordnance.size(), 525);
        // 525 characters over 15 lines means 14 CR LF pairs, which make up 28 of those characters.
        QCOMPARE(rec(1).Ordnance.split(kCrLf).size(), 15);
        QCOMPARE(rec(65).Ordnance.size(), 1913);
        // 41 lines hold 40 breaks, 80 of the 1913 characters.
        QCOMPARE(rec(65).Ordnance.split(kCrLf).size(), 41);
        // Records 65 and 66, like 21 and 22, carry the very same ordnance text.
        QCOMPARE(rec(66).Ordnance, rec(65).Ordnance);
        QCOMPARE(rec(21).Ordnance.size(), 385);
        QCOMPARE(rec(22).Ordnance, rec(21).Ordnance);

        // Repeated lines are data, not duplicates to drop.
        const QStringList lines44 = rec(44).Ordnance.split(kCrLf);
        // The two identical lines at 10 and 11, and at 22 and 24, must all survive loading.
        QCOMPARE(lines44.size(), 36);
        QCOMPARE(lines44.at(10), QStringLiteral("M2M3: 2 x AB 500 & 4 x SC 50"));
        QCOMPARE(lines44.at(11), lines44.at(10));
        QCOMPARE(lines44.at(22), QStringLiteral("R3M2: 2 x MK 108 Nose Cannon & 2 x SC 500"));
        QCOMPARE(lines44.at(24), lines44.at(22));
    }

    void gliderHasNoEngineFigures()
    {
        const clsAircraftData &g = rec(87);
        QCOMPARE(g.Name, QStringLiteral("G-11"));
        // The typed literals give QCOMPARE two arguments of the same type as the members they are
        // compared with.
        QCOMPARE(g.EngineCount, quint8(0));
        QCOMPARE(g.Flyable, quint8(0));
        QCOMPARE(g.Power, qint16(0));
        QCOMPARE(g.PowerBoost, qint16(0));
        QCOMPARE(g.PowerCaption, QStringLiteral("HP"));
        QCOMPARE(g.Engine, QStringLiteral("None"));
        QCOMPARE(g.Armament, QStringLiteral("None"));
        QCOMPARE(g.Ordnance, QStringLiteral("12 soldiers with full ammunition"));
        QVERIFY(g.Advantages.isEmpty());
        QVERIFY(g.Disadvantages.isEmpty());
        QVERIFY(g.Clmb_AltitudeCaption.isEmpty());
        QCOMPARE(g.Ceiling, 0);
        QCOMPARE(featureFlags(g), QStringLiteral("0000000"));
    }

    void recordsWithoutSomeFigures()
    {
        // The heavy bombers give only a speed at altitude.
        for (int i : {15, 16, 17, 19, 24}) {
            const clsAircraftData &r = rec(i);
            QVERIFY2(r.SpeedSealevel == 0.0f && r.MaxDiveSpeed == 0.0f && r.TurnTime.isEmpty()
                             && r.TurnTimeComments.isEmpty() && r.SpeedSealevelComments.isEmpty()
                             && r.Climb_To_AltitudeComments.isEmpty(),
                     qPrintable(QStringLiteral("record %1").arg(i)));
            QVERIFY(r.Speed_At_Altitude > 0);
        }
        // Twins that differ only in a few members.
        const clsAircraftData &a = rec(67);
        const clsAircraftData &b = rec(68);
        QCOMPARE(a.WeightTakeOff, b.WeightTakeOff);
        // 4120 and 2000 are exact in float, so == is a sound comparison here.
        QVERIFY(a.WeightEmpty == 4120.0f && b.WeightEmpty == 2000.0f);
        QCOMPARE(a.Ordnance, b.Ordnance);
        // The second line of record 67's Disadvantages is a continuation line that starts with two
        // blanks.
        QCOMPARE(a.Disadvantages.split(kCrLf).value(1), QStringLiteral("  fighters"));
        // The two records still differ in Year, so they are not one record loaded twice.
        QVERIFY(a.Year != b.Year);
    }
};

QTEST_MAIN(TestCatalogueBlock1To2)
#include "tst_catalogue_block1_2.moc"
