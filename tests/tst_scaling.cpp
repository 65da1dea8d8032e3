// The windows on scaled screens: the scale factor is fixed when the program
// starts, so each factor is one run of the probe program. At factor 1 the
// forms keep the bitmap look-alike; at any other factor every control of
// every window uses a scalable font, the text grows with the factor, nothing
// is clipped for any record, pictures and icons keep their places, and no
// caption covers a picture.

#include "probesupport.h"
#include "testsupport.h"


namespace {

// The probe's report at a scale factor; empty when it did not run.
ProbeReport probe(const QString &factor)
{
    QString failure;
    const ProbeReport report = runProbe({QStringLiteral("scaling")}, {{QStringLiteral("QT_SCALE_FACTOR"), factor}}, &failure);
    if (report.isEmpty())
        qWarning("probe at factor %s %s", qPrintable(factor), qPrintable(failure));
    return report;
}

// Runs at each factor at most once.
const ProbeReport &reportAt(const QString &factor)
{
    static QHash<QString, ProbeReport> reports;
    if (!reports.contains(factor))
        reports.insert(factor, probe(factor));
    return reports[factor];
}

} // namespace

class TestScaling : public QObject
{
    Q_OBJECT

private slots:
    void fontsAndClipping_data();
    void fontsAndClipping();
    void textGrowsWithTheFactor_data();
    void textGrowsWithTheFactor();
    void picturesAreWhole_data();
    void picturesAreWhole();
};

void TestScaling::fontsAndClipping_data()
{
    QTest::addColumn<QString>("factor");
    for (const char *factor : {"1", "1.25", "1.5", "1.75", "2", "3"})
        QTest::newRow(factor) << QString::fromLatin1(factor);
}

void TestScaling::fontsAndClipping()
{
    QFETCH(QString, factor);
    const ProbeReport &report = reportAt(factor);
    QVERIFY2(!report.isEmpty(), "the probe did not run");
    QCOMPARE(report.value(QStringLiteral("ratio")).toDouble(), factor.toDouble());

    // The comparison window's regular captions use the look-alike only at 1.
    const int bitmapFonts = report.value(QStringLiteral("bitmap-fonts")).toInt();
    if (factor == QLatin1String("1")) {
        // Without the font there is nothing to see here: a failure, so that
        // a machine without it does not pass this unchecked.
        QVERIFY2(lookAlikeInstalled(), "the look-alike font is missing: ./tools/install-deps.sh installs it (fonts-wine)");
        QVERIFY(bitmapFonts > 100);
    } else {
        QVERIFY2(bitmapFonts == 0, qPrintable(report.value(QStringLiteral("bitmap-font-users"))));
    }

    const QStringList clipped = report.values(QStringLiteral("clipped"));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));

    // Pictures and icons stay where they are at factor 1.
    if (factor == QLatin1String("1"))
        return;
    const ProbeReport &unscaled = reportAt(QStringLiteral("1"));
    int places = 0;
    for (auto it = unscaled.cbegin(); it != unscaled.cend(); ++it) {
        if (!it.key().startsWith(QLatin1String("place-")))
            continue;
        ++places;
        QCOMPARE(report.value(it.key()), it.value());
    }
    QVERIFY(places >= 18);
}

void TestScaling::textGrowsWithTheFactor_data()
{
    QTest::addColumn<QString>("factor");
    QTest::newRow("1.5") << QStringLiteral("1.5");
    QTest::newRow("2") << QStringLiteral("2");
}

// The height of a label's text in device pixels grows with the factor, as
// it does with a scalable font; a bitmap strike keeps its height.
void TestScaling::textGrowsWithTheFactor()
{
    QFETCH(QString, factor);
    const ProbeReport &unscaled = reportAt(QStringLiteral("1"));
    const ProbeReport &scaled = reportAt(factor);
    QVERIFY(!unscaled.isEmpty() && !scaled.isEmpty());
    // The probe measures a few labels, each reported as "ink-<label>".
    int labels = 0;
    for (auto it = unscaled.cbegin(); it != unscaled.cend(); ++it) {
        if (!it.key().startsWith(QLatin1String("ink-")))
            continue;
        ++labels;
        const QString label = it.key().mid(4);
        const double atOne = it.value().toDouble();
        const double growth = scaled.value(it.key()).toDouble() / atOne;
        QVERIFY2(atOne >= 8, qPrintable(label));
        QVERIFY2(growth >= 0.8 * factor.toDouble() && growth <= 1.25 * factor.toDouble(),
                 qPrintable(QStringLiteral("%1: %2 rows at 1, %3 at %4")
                                .arg(label)
                                .arg(atOne)
                                .arg(scaled.value(it.key()))
                                .arg(factor)));
    }
    QVERIFY(labels >= 3);
}

void TestScaling::picturesAreWhole_data()
{
    fontsAndClipping_data();
}

// No caption or other control covers any part of a picture, its frame
// included: the window shows each picture as the picture draws itself.
void TestScaling::picturesAreWhole()
{
    QFETCH(QString, factor);
    const ProbeReport &report = reportAt(factor);
    QVERIFY2(!report.isEmpty(), "the probe did not run");
    int pictures = 0;
    for (auto it = report.cbegin(); it != report.cend(); ++it) {
        if (!it.key().startsWith(QLatin1String("covered-rows-")))
            continue;
        ++pictures;
        QVERIFY2(it.value() == QLatin1String("0"),
                 qPrintable(QStringLiteral("%1: %2 rows covered").arg(it.key().mid(13), it.value())));
    }
    QCOMPARE(pictures, 2);
}

QTEST_GUILESS_MAIN(TestScaling)
#include "tst_scaling.moc"
