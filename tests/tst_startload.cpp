// What the program loads to show its first window: the first paint needs
// neither Qt's image plugins (every picture is a PNG, which Qt reads itself)
// nor its print support (loaded when the user first prints).

#include "probesupport.h"

class TestStartLoad : public QObject
{
    Q_OBJECT

private slots:
    void loadsOnlyWhatTheWindowNeeds();
};

void TestStartLoad::loadsOnlyWhatTheWindowNeeds()
{
    QString failure;
    const ProbeReport report = runProbe({QStringLiteral("state"), QStringLiteral("SPITFIRE9E")}, {}, &failure);
    QVERIFY2(!report.isEmpty(), qPrintable(failure));
    QCOMPARE(report.value(QStringLiteral("left")).toInt(), 259);
    QCOMPARE(report.value(QStringLiteral("loaded-image-plugins")), QStringLiteral("0"));
    QCOMPARE(report.value(QStringLiteral("loaded-print-support")), QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(TestStartLoad)
#include "tst_startload.moc"
