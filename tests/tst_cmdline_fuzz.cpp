// Command lines of every kind: each selects its code's record on the left,
// or record 0, and never anything else. The bulk goes through
// recordForArgument, a sample through the whole start-up, and a few through
// the program as a shell starts it, its window shown and painted.

#include "app/frmmain.h"
#include "app/rules.h"
#include "platform/controls.h"
#include "probesupport.h"
#include "testsupport.h"

#include <QApplication>
#include <QHash>
#include <QRandomGenerator>
#include <QStyle>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// The record each code selects: the first entry of the table with that code.
const QHash<QString, int> &codeRecords()
{
    static const QHash<QString, int> records = [] {
        QHash<QString, int> h;
        for (int i = 0; i < aircraftCodeCount(); ++i) {
            if (!h.contains(aircraftCode(i)))
                h.insert(aircraftCode(i), aircraftCodeRecord(i));
        }
        return h;
    }();
    return records;
}

int expectedRecord(const QString &text)
{
    return codeRecords().value(text, 0);
}

QString bytes(const char *raw)
{
    return QString::fromLocal8Bit(raw);
}

// A short, printable description of a text for failure messages.
QString describe(const QString &text)
{
    QString shown;
    for (QChar c : text.left(40))
        shown += c.isPrint() && c.unicode() < 0x7f ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    if (text.size() > 40)
        shown += QStringLiteral("... (%1 characters)").arg(text.size());
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// Texts that look like codes but are not quite, and texts that look like
// nothing: everything the bulk check runs.
QStringList generatedTexts()
{
    QStringList texts;
    const QString replacements = QStringLiteral("A0_ z-.\u00e9\u0416");
    for (int i = 0; i < aircraftCodeCount(); ++i) {
        const QString code = aircraftCode(i);
        texts << code << code.toLower() << code.toUpper() << QLatin1Char(' ') + code << code + QLatin1Char(' ')
              << code + QLatin1Char('\n') << code + QLatin1Char('\0') << code.chopped(1) << code + QLatin1Char('X')
              << code + QLatin1Char(' ') + code << QLatin1Char('"') + code + QLatin1Char('"')
              << QLatin1Char('-') + code;
        // Each character changed once: to its neighbour in the alphabet, and
        // to one of a few others in turn.
        for (int k = 0; k < code.size(); ++k) {
            QString next = code;
            next[k] = QChar(code.at(k).unicode() + 1);
            texts << next;
            QString other = code;
            other[k] = replacements.at((i + k) % replacements.size());
            texts << other;
            QString dropped = code;
            dropped.remove(k, 1);
            texts << dropped;
        }
    }
    return texts;
}

// Long texts: a megabyte of letters, a megabyte starting with a code, and
// thousands of arguments joined by blanks as the program joins them.
QStringList longTexts()
{
    QRandomGenerator random(1913);
    QString megabyte;
    megabyte.reserve(1 << 20);
    for (int i = 0; i < (1 << 20); ++i)
        megabyte += QChar(u'A' + random.bounded(26));
    QStringList manyCodes;
    for (int i = 0; i < 5000; ++i)
        manyCodes << aircraftCode(i % aircraftCodeCount());
    QStringList manyBlanks;
    for (int i = 0; i < 3000; ++i)
        manyBlanks << QString();
    return {megabyte, aircraftCode(0) + megabyte, QString(1 << 20, QLatin1Char(' ')),
            QString(1 << 20, QChar(0)), manyCodes.join(QLatin1Char(' ')), manyBlanks.join(QLatin1Char(' '))};
}

struct Case
{
    const char *name;
    QString text;
};

// The hand-picked table; the sample that also runs the whole start-up.
QList<Case> tableCases()
{
    QString surrogate(1, QChar(0xd800));
    return {
        {"empty", QString()},
        {"one blank", QStringLiteral(" ")},
        {"blanks", QStringLiteral("     ")},
        {"tab", QStringLiteral("\t")},
        {"first code", QStringLiteral("A_20C")},
        {"last code", QStringLiteral("YAK_15")},
        {"code of record 259", QStringLiteral("SPITFIRE9E")},
        {"code, lower case", QStringLiteral("spitfire9e")},
        {"code, one character changed", QStringLiteral("SPITFIRE9F")},
        {"code turned into another code", QStringLiteral("A6M3")},
        {"code, trailing blank", QStringLiteral("SPITFIRE9E ")},
        {"code, leading blank", QStringLiteral(" SPITFIRE9E")},
        {"code twice, as two arguments", QStringLiteral("SPITFIRE9E SPITFIRE9E")},
        {"code in quotes", QStringLiteral("\"SPITFIRE9E\"")},
        {"code with NUL", QStringLiteral("SPITFIRE9E") + QChar(0)},
        {"NUL", QString(1, QChar(0))},
        {"control characters", QStringLiteral("\x01\x02\x1b[2J\x7f\r\n")},
        {"code after an escape", QStringLiteral("\x1bSPITFIRE9E")},
        {"invalid UTF-8", bytes("\xff\xfe\xfd")},
        {"code with an invalid byte", bytes("SPITFIRE9E\xff")},
        {"truncated UTF-8 sequence", bytes("\xc3")},
        {"overlong UTF-8", bytes("\xc0\xaf\xe0\x80\xaf")},
        {"encoded surrogate", bytes("\xed\xa0\x80")},
        {"lone surrogate", surrogate},
        {"right-to-left mark", QStringLiteral("\u200fSPITFIRE9E")},
        {"full-width letters", QStringLiteral("\uff33\uff30\uff29\uff34")},
        {"option-like", QStringLiteral("-platform offscreen")},
        {"path", QStringLiteral("/tmp/../etc/passwd")},
        {"percent and format codes", QStringLiteral("%s%n%1%%")},
        {"Qt option", QStringLiteral("-reverse")},
        {"Qt option and a code", QStringLiteral("-reverse SPITFIRE9E")},
        {"Qt option with a value", QStringLiteral("-style fusion")},
        {"Qt option with a file", QStringLiteral("-stylesheet /etc/passwd")},
    };
}

// Qt's own command-line options, with a value where they take one. "FILE"
// stands for a file that must never be opened.
const QList<QStringList> &qtOptionList()
{
    static const QList<QStringList> options = {
        {"-reverse"}, {"--reverse"}, {"-platform", "nosuch"}, {"--platform", "nosuch"},
        {"-platform", "xcb"}, {"-platformpluginpath", "/nonexistent"}, {"-platformtheme", "nosuch"},
        {"-plugin", "nosuch"}, {"-qwindowgeometry", "100x100+10+10"}, {"-geometry", "100x100+10+10"},
        {"-qwindowicon", "FILE"}, {"-icon", "FILE"}, {"-qwindowtitle", "Other"}, {"-title", "Other"},
        {"-session", "other"}, {"-display", ":4321"}, {"-name", "other"}, {"-dialogs", "xp"},
        {"-nograb"}, {"-dograb"}, {"-sync"}, {"-visual", "24"}, {"-fontengine", "freetype"},
        {"-style", "windows"}, {"-style=windows"}, {"-stylesheet", "FILE"}, {"-stylesheet=FILE"},
        {"-widgetcount"}, {"-testability"}, {"-qmljsdebugger=port:4321"},
    };
    return options;
}

} // namespace

class TestCmdlineFuzz : public QObject
{
    Q_OBJECT

private slots:
    void bulk();
    void longText();
    void startUp_data();
    void startUp();
    void program_data();
    void program();
    void qtOptions_data();
    void qtOptions();
};

void TestCmdlineFuzz::bulk()
{
    QVERIFY(codeRecords().size() > 250);
    QStringList texts = generatedTexts();
    for (const Case &c : tableCases())
        texts << c.text;
    int selecting = 0;
    for (const QString &text : texts) {
        const int record = recordForArgument(text);
        QVERIFY2(record == expectedRecord(text),
                 qPrintable(QStringLiteral("%1 selects %2, expected %3").arg(describe(text)).arg(record).arg(expectedRecord(text))));
        selecting += record != 0;
    }
    // Most of the texts are near misses; the codes themselves select.
    QVERIFY(selecting >= aircraftCodeCount() - 5);
}

void TestCmdlineFuzz::longText()
{
    for (const QString &text : longTexts())
        QVERIFY2(recordForArgument(text) == 0, qPrintable(describe(text)));
}

void TestCmdlineFuzz::startUp_data()
{
    QTest::addColumn<QString>("argument");
    for (const Case &c : tableCases())
        QTest::newRow(c.name) << c.text;
    const QStringList longs = longTexts();
    QTest::newRow("a megabyte of letters") << longs.at(0);
    QTest::newRow("a megabyte after a code") << longs.at(1);
    QTest::newRow("5000 codes joined") << longs.at(4);
    QTest::newRow("3000 empty arguments joined") << longs.at(5);
    // A spread of codes, each with a character changed.
    for (int i = 0; i < aircraftCodeCount(); i += 37) {
        QString changed = aircraftCode(i);
        changed[changed.size() / 2] = QLatin1Char('#');
        QTest::newRow(qPrintable(QStringLiteral("changed %1").arg(aircraftCode(i)))) << changed;
    }
}

void TestCmdlineFuzz::startUp()
{
    QFETCH(QString, argument);
    const int expected = expectedRecord(argument);
    frmMain w(argument);
    QCOMPARE(w.shownLeft(), expected);
    QCOMPARE(w.shownRight(), 0);
    QCOMPARE(child<NameList>(w, "cmbNameLeft")->listIndex(), expected);
    QCOMPARE(child<NameList>(w, "cmbNameRight")->listIndex(), 0);
    QCOMPARE(child<ValueBox>(w, "txtTypeLeft")->text(), w.aircraft(expected)->TypeDesignation);
    QCOMPARE(child<ValueBox>(w, "txtYearLeft")->text(), w.aircraft(expected)->Year);
}

void TestCmdlineFuzz::program_data()
{
    // Arguments go through a shell, so that they can be any bytes.
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<int>("left");
    QTest::newRow("thousands of arguments")
        << QStringLiteral("$(i=0; while [ $i -lt 4000 ]; do printf 'YAK_15 '; i=$((i+1)); done)")
        << expectedRecord(QStringList(4000, QStringLiteral("YAK_15")).join(QLatin1Char(' ')));
    QTest::newRow("invalid bytes, control characters, empty arguments")
        << QStringLiteral("\"$(printf '\\377\\376\\300\\257')\" \"$(printf 'A_20C\\377')\" "
                          "\"$(printf '\\001\\033[2J\\177')\" '' ' '")
        << 0;
    QTest::newRow("a code built from escaped bytes")
        << QStringLiteral("\"$(printf '\\123\\120\\111\\124\\106\\111\\122\\105\\071\\105')\"")
        << expectedRecord(QStringLiteral("SPITFIRE9E"));
}

// The program as started from any command line, with the arguments the
// platform hands over: once its window is up and painted it shows the
// record they select on the left and record 0 on the right, and ends well.
void TestCmdlineFuzz::program()
{
    QFETCH(QString, arguments);
    QFETCH(int, left);
    QString failure;
    const ProbeReport report = runProbeInShell(QStringLiteral("state ") + arguments,
                                               {{QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")}}, &failure);
    QVERIFY2(!report.isEmpty(), qPrintable(failure));
    QCOMPARE(report.value(QStringLiteral("left")), QString::number(left));
    QCOMPARE(report.value(QStringLiteral("right")), QStringLiteral("0"));
    QCOMPARE(report.value(QStringLiteral("title")), QStringLiteral("Tarvik 4.08"));
}

void TestCmdlineFuzz::qtOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    for (const QStringList &option : qtOptionList()) {
        const QString name = option.join(QLatin1Char(' '));
        QTest::newRow(qPrintable(name)) << option;
        QTest::newRow(qPrintable(name + QStringLiteral(" SPITFIRE9E")))
            << option + QStringList{QStringLiteral("SPITFIRE9E")};
    }
}

// Every argument is the program's: Qt's options are no codes, so each of
// them shows record 0 on the left and changes nothing else. The file an
// option names is a pipe without a writer, where any read would hang.
void TestCmdlineFuzz::qtOptions()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("never-read"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (QString &argument : arguments)
        argument.replace(QLatin1String("FILE"), pipe);

    static const ProbeReport plain = runProbe({QStringLiteral("state")});
    QVERIFY(!plain.isEmpty());
    // A plain start has the platform's default style, the one this test's own
    // application has too; the options ask for another, so that a style taken
    // from the command line would show.
    const QString plainStyle = plain.value(QStringLiteral("style"));
    QVERIFY(!plainStyle.isEmpty());
    QCOMPARE(plainStyle, QApplication::style()->name());
    QVERIFY2(plainStyle.compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0,
             "the default style is the one the options ask for");
    QString failure;
    const ProbeReport report = runProbe(QStringList{QStringLiteral("state")} + arguments, {}, &failure);
    QVERIFY2(!report.isEmpty(), qPrintable(failure));
    QCOMPARE(report.value(QStringLiteral("left")), QStringLiteral("0"));
    QCOMPARE(report.value(QStringLiteral("right")), QStringLiteral("0"));
    QCOMPARE(report.value(QStringLiteral("title")), QStringLiteral("Tarvik 4.08"));
    QCOMPARE(report.value(QStringLiteral("direction")), QStringLiteral("ltr"));
    QCOMPARE(report.value(QStringLiteral("platform")), QStringLiteral("offscreen"));
    QCOMPARE(report.value(QStringLiteral("arguments")), QString());
    for (const char *key : {"style", "stylesheet", "size"})
        QCOMPARE(report.value(QLatin1String(key)), plain.value(QLatin1String(key)));
}

QTEST_MAIN(TestCmdlineFuzz)
#include "tst_cmdline_fuzz.moc"
