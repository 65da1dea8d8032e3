// Records 238 to 289, the last loaders of the chain: spot checks of every
// member kind, the texts whose blanks and quotes are easy to lose, the feature
// flags, members a record leaves unset, and the hand-over to the command-line
// selection once the catalogue is complete.
#include "app/frmmain.h"
#include "testsupport.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <memory>

namespace {

// Multi-line texts separate their lines with this pair, so splitting on it gives one entry per
// line.
const QString kCrLf = QStringLiteral("\r\n");


} // namespace

// Shares one frmMain among its tests; initTestCase checks that records 238 to 289 all exist, and a
// failure there stops the run before any test uses rec without a null check.
class tst_catalogue_block5 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<frmMain> m_w;

    // Returns a reference from recordOf for the shared window, so the data functions can read
    // members directly.
    const clsAircraftData &rec(int i) const { return recordOf(*m_w, i); }

private slots:
    void initTestCase()
    {
        m_w = std::make_unique<frmMain>();
        for (int i = 238; i <= 289; ++i)
            QVERIFY2(m_w->aircraft(i), qPrintable(QString::number(i)));
    }

    void names_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 238 << QStringLiteral("Pe-2 Series 359, Petlyakov");
        QTest::newRow("245") << 245 << QStringLiteral("SBD-3 Dauntless, Douglas");
        QTest::newRow("parentheses") << 242 << QStringLiteral("R-10, Kharkov Aviation Institute (KhAI)");
        QTest::newRow("inner quotes") << 267 << QStringLiteral("TBM-3 \"Avenger\", General Motors");
        QTest::newRow("second loader starts") << 270 << QStringLiteral("Tu-2 S, Tupolev");
        QTest::newRow("last") << 289 << QStringLiteral("Yak-15, Yakovlev");
    }
    void names()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(rec(index).Name, name);
    }

    // Both name lists hold the whole catalogue, item i being record i's name.
    void nameLists()
    {
        for (const char *list : { "cmbNameLeft", "cmbNameRight" }) {
            const QComboBox *box = child<QComboBox>(*m_w, list);
            QVERIFY(box);
            // The count must equal kRecordCount exactly, so both an extra item and a missing item
            // fail; item 289 is the last record's name.
            QCOMPARE(box->count(), frmMain::kRecordCount);
            QCOMPARE(box->itemText(289), QStringLiteral("Yak-15, Yakovlev"));
            for (int i = 238; i <= 289; ++i)
                QCOMPARE(box->itemText(i), rec(i).Name);
        }
    }

    void namesUnique()
    {
        QSet<QString> seen;
        // Both an empty name and a name seen earlier in 238 to 289 fail, and the message shows the
        // record's index or name.
        for (int i = 238; i <= 289; ++i) {
            QVERIFY2(!rec(i).Name.isEmpty(), qPrintable(QString::number(i)));
            QVERIFY2(!seen.contains(rec(i).Name), qPrintable(rec(i).Name));
            seen.insert(rec(i).Name);
        }
    }

    // Numbers of every member type; Singles must be the float nearest the
    // decimal, so the expected side is a float literal too.
    void numbers_data()
    {
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        QTest::newRow("241 EngineCount") << double(rec(241).EngineCount) << 4.0;
        QTest::newRow("241 Flyable") << double(rec(241).Flyable) << 0.0;
        QTest::newRow("241 Power") << double(rec(241).Power) << 1350.0;
        // double(27000.0f) widens the float exactly, so it equals the widened member; by contrast,
        // double(23.2f) is not the double nearest 23.2, so a plain 23.2 would not match.
        QTest::newRow("241 WeightEmpty") << double(rec(241).WeightEmpty) << double(27000.0f);
        QTest::newRow("241 WeightTakeOff") << double(rec(241).WeightTakeOff) << double(29974.0f);
        QTest::newRow("241 Length") << double(rec(241).Length) << double(23.2f);
        QTest::newRow("241 Wingspan") << double(rec(241).Wingspan) << double(39.13f);
        QTest::newRow("241 WingArea") << double(rec(241).WingArea) << double(188.68f);
        QTest::newRow("241 Climb_To_Altitude") << double(rec(241).Climb_To_Altitude) << double(16.2f);
        QTest::newRow("241 Range") << double(rec(241).Range) << 4700.0;
        QTest::newRow("245 PowerBoost unset") << double(rec(245).PowerBoost) << 0.0;
        QTest::newRow("247 PowerBoost") << double(rec(247).PowerBoost) << 1585.0;
        QTest::newRow("248 Ceiling") << double(rec(248).Ceiling) << 10300.0;
        QTest::newRow("271 Speed_At_Altitude") << double(rec(271).Speed_At_Altitude) << 148.0;
        QTest::newRow("276 WeightEmpty unset") << double(rec(276).WeightEmpty) << 0.0;
        QTest::newRow("276 Ceiling unset") << double(rec(276).Ceiling) << 0.0;
        QTest::newRow("289 Power") << double(rec(289).Power) << 900.0;
        QTest::newRow("289 PowerBoost unset") << double(rec(289).PowerBoost) << 0.0;
        QTest::newRow("289 EngineCount") << double(rec(289).EngineCount) << 1.0;
        QTest::newRow("289 Flyable") << double(rec(289).Flyable) << 1.0;
        QTest::newRow("289 WeightTakeOff") << double(rec(289).WeightTakeOff) << double(2991.0f);
        QTest::newRow("289 WingArea") << double(rec(289).WingArea) << double(14.85f);
        QTest::newRow("289 SpeedSealevel") << double(rec(289).SpeedSealevel) << double(757.0f);
        QTest::newRow("289 MaxDiveSpeed") << double(rec(289).MaxDiveSpeed) << double(900.0f);
    }
    void numbers()
    {
        QFETCH(double, actual);
        QFETCH(double, expected);
        // Ten significant digits show the widened float values in full when a row fails.
        QVERIFY2(actual == expected,
                 qPrintable(QStringLiteral("%1 != %2").arg(actual, 0, 'g', 10).arg(expected, 0, 'g', 10)));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("289 PowerCaption") << rec(289).PowerCaption << QStringLiteral("Kg Thrust");
        QTest::newRow("289 EngineComments") << rec(289).EngineComments
                                            << QStringLiteral("A copy of the Junkers Jumo 004B");
        // An unset text is compared with a null QString, and QString's == treats null and empty as
        // equal.
        QTest::newRow("289 SpeedSealevelComments unset") << rec(289).SpeedSealevelComments << QString();
        QTest::newRow("241 WeightTakeOffComments") << rec(241).WeightTakeOffComments
                                                   << QStringLiteral("Maximum: 35,000 kg");
        // Seven lines joined by CR LF, with no break before the first line or after the last.
        QTest::newRow("241 Ordnance") << rec(241).Ordnance
                                      << QStringLiteral("40 x FAB-100\r\n12 x FAB-250\r\n6 x FAB-500\r\n"
                                                        "4 x FAB-1000\r\n1 x FAB-2000\r\n"
                                                        "1 x FAB-2000 & 2 x FAB-1000\r\n1 x FAB-5000");
        QTest::newRow("241 EngineComments unset") << rec(241).EngineComments << QString();
        QTest::newRow("242 one-line Ordnance") << rec(242).Ordnance << QStringLiteral("6 x FAB-50");
        // The second line keeps its trailing blank before the break, and the third starts with two
        // blanks as a continuation.
        QTest::newRow("244 trailing blank and continuation")
            << rec(244).Disadvantages
            << QStringLiteral("- Still obsolete by 1941 standards\r\n"
                              "- SB-bis was very vulnerable to German flak guns and the \r\n"
                              "  20 mm Cannon of the Bf-109");
        QTest::newRow("247 doubled blank") << rec(247).Disadvantages.split(kCrLf).value(3)
                                           << QStringLiteral("- Not as maneuverable  as contemporary Japanese aircraft");
        QTest::newRow("265 doubled blank") << rec(265).RangeComments
                                           << QStringLiteral("Typical. (2,333 km in recconaissance role.  Maximum: 2,690 km)");
        QTest::newRow("266 inner quote") << rec(266).Ordnance.split(kCrLf).value(1)
                                         << QStringLiteral("8 x 5\" AP HVAR rockets");
        QTest::newRow("277 ampersand") << rec(277).EngineComments
                                       << QStringLiteral("& 1 x Glushko RD-1 rocket with 300 kg thrust at sea level");
        QTest::newRow("283 TurnTime") << rec(283).TurnTime << QStringLiteral("21.2");
        QTest::newRow("286 TypeDesignation") << rec(286).TypeDesignation << QStringLiteral("Fighter/Ground Attack");
    }
    void texts()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // Long multi-line texts: line count, repeated lines and total length.
    void multiLineTexts()
    {
        const QStringList tu2 = rec(270).Ordnance.split(kCrLf);
        QCOMPARE(tu2.size(), 26);
        QCOMPARE(tu2.at(21), QStringLiteral("2 x FAB-1000 & 2 x FAB-250"));
        QCOMPARE(tu2.at(22), tu2.at(21));
        // 481 characters include 25 line breaks, which take up 50 of them.
        QCOMPARE(rec(270).Ordnance.size(), 481);

        QCOMPARE(rec(266).Ordnance.size(), 482);
        QCOMPARE(rec(266).Ordnance.split(kCrLf).size(), 17);
        // Record 268 carries the same ordnance text as 266.
        QCOMPARE(rec(268).Ordnance, rec(266).Ordnance);

        QCOMPARE(rec(243).Advantages.size(), 233);
        QCOMPARE(rec(239).Advantages.split(kCrLf).value(3), QStringLiteral("  -bomber"));

        for (int i = 238; i <= 289; ++i) {
            const clsAircraftData &r = rec(i);
            for (const QString *t : { &r.Armament, &r.Ordnance, &r.Advantages, &r.Disadvantages }) {
                // Unlike records 0 to 92, every record here must have all four texts set; an empty
                // one fails with the record's name.
                QVERIFY2(!t->isEmpty(), qPrintable(r.Name));
                QVERIFY2(!t->startsWith(QLatin1Char('\r')) && !t->endsWith(QLatin1Char('\n')),
                         qPrintable(r.Name));
                // A doubled CR LF would mean an empty line inside the text.
                QVERIFY2(!t->contains(QStringLiteral("\r\n\r\n")), qPrintable(r.Name));
                // The copy is taken because t points to a const string; once all CR LF pairs are
                // removed, any CR or LF left is a lone one, so "a\rb" fails.
                QVERIFY2(QString(*t).remove(kCrLf).indexOf(QRegularExpression(QStringLiteral("[\r\n]"))) < 0,
                         qPrintable(r.Name));
            }
        }
    }

    void featureFlags_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        QTest::newRow("238 none") << 238 << QStringLiteral("0000000");
        QTest::newRow("245 Canopy") << 245 << QStringLiteral("0001000");
        QTest::newRow("247 Canopy, RearMirror") << 247 << QStringLiteral("0001010");
        QTest::newRow("253 RearMirror") << 253 << QStringLiteral("0000010");
        QTest::newRow("263 FireExtinguisher") << 263 << QStringLiteral("1000000");
        QTest::newRow("289 none") << 289 << QStringLiteral("0000000");
    }
    void featureFlags()
    {
        QFETCH(int, index);
        QFETCH(QString, expected);
        // The leading :: calls the free featureFlags, because inside the class the slot of the
        // same name hides it.
        QCOMPARE(::featureFlags(rec(index)), expected);
    }

    void everyRecordSetsAllFlags()
    {
        // Static, so the pattern is built once; a flags string passes only when it is exactly
        // seven characters, each 0 or 1.
        static const QRegularExpression bits(QStringLiteral("^[01]{7}$"));
        for (int i = 238; i <= 289; ++i)
            QVERIFY2(bits.match(::featureFlags(rec(i))).hasMatch(), qPrintable(rec(i).Name));
    }

    // The selection runs only after the last record exists.
    void commandLineSelectsBlockRecord_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("index");
        QTest::newRow("YAK_15") << QStringLiteral("YAK_15") << 289;
        QTest::newRow("SPITFIRE9E") << QStringLiteral("SPITFIRE9E") << 259;
    }
    void commandLineSelectsBlockRecord()
    {
        QFETCH(QString, code);
        QFETCH(int, index);
        // Builds a separate window from the code, so m_w's selection stays as it was; YAK_15 names
        // record 289, the last one, so it is found only if the selection runs after the whole
        // catalogue is loaded, and the right side stays at record 0.
        frmMain w(code);
        QCOMPARE(w.shownLeft(), index);
        QCOMPARE(w.shownRight(), 0);
    }
};

QTEST_MAIN(tst_catalogue_block5)
#include "tst_catalogue_block5.moc"
