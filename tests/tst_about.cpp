/*
 * Tests the About box's single-instance lifecycle, layout and System Info button by driving
 * frmAbout against a FakeRegistry backend and system hooks that record file checks, program starts
 * and messages instead of touching the machine. init installs recording hooks before each test.
 * Tests that need registry data call useFakeRegistry, which hands ownership of a FakeRegistry to
 * reg::setBackend but keeps a raw pointer for inspection. cleanup unloads the box, flushes its
 * deferred deletion and puts back the default backend and hooks, so nothing carries into the next
 * test. Data-driven tests feed value types and raw bytes to check how GetKeyValue converts them
 * and how StartSysInfo chooses between its two registry lookups.
 */
#include "platform/registry.h"
#include "windows/frmabout.h"
#include "windows/frmordnance.h"
#include "windows/frmshowhelp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// Key whose PATH value is the first lookup; the sysInfo rows store a full program path here.
const QByteArray kPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
// Key whose MSINFO value is the second lookup. The sysInfo rows show the program being looked for
// as that folder plus "\MSINFO32.EXE".
const QByteArray kFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// One stored value: its registry type code and its raw bytes, exactly as queryValue will copy them
// out. Q_DECLARE_METATYPE below lets it serve as a QTest column.
struct FakeValue
{
    quint32 type = reg::TypeSz;
    QByteArray data;
};

// An in-memory registry below HKEY_LOCAL_MACHINE that records what is asked
// of it.
class FakeRegistry : public reg::Backend
{
public:
    // Subkey name, then value name, then value. openKey succeeds once a subkey is an entry here,
    // even with no values, which is why tests touch keys[kPathKey] on its own.
    QMap<QByteArray, QMap<QByteArray, FakeValue>> keys;
    // Makes every queryValue throw std::runtime_error, so a test can check that StartSysInfo turns
    // an exception into the unavailable message.
    bool throwOnQuery = false;

    // Every subkey asked for, in call order, whether or not it opened; runs parallel to
    // accessAsked.
    QList<QByteArray> openedKeys;
    QList<quint32> accessAsked;
    // Every handle passed to closeKey, including handles that were never open.
    QList<reg::Key> closed;

    // Succeeds only for the LocalMachine root and a subkey present in keys. It hands out
    // increasing handles and remembers which subkey each one names. On failure it writes 0 to
    // *result and returns ErrorFileNotFound.
    long openKey(reg::Key root, const QByteArray &subKey, quint32, quint32 access,
                 reg::Key *result) override
    {
        openedKeys << subKey;
        accessAsked << access;
        *result = 0;
        if (root != reg::LocalMachine || !keys.contains(subKey))
            return reg::ErrorFileNotFound;
        *result = m_next++;
        m_open.insert(*result, subKey);
        return reg::Success;
    }

    // Follows a sized-buffer protocol. If the stored bytes do not fit in *size, nothing is copied
    // and *size reports the length needed. For example, a caller offering 1024 bytes for a value
    // of 1025 bytes gets ErrorMoreData with *size set to 1025.
    long queryValue(reg::Key key, const QByteArray &valueName, quint32 *type, char *data,
                    quint32 *size) override
    {
        if (throwOnQuery)
            throw std::runtime_error("registry failure");
        if (!m_open.contains(key))
            return reg::ErrorInvalidHandle;
        // The handle is mapped back to its subkey, and that subkey's values are read from keys.
        const auto values = keys.value(m_open.value(key));
        if (!values.contains(valueName))
            return reg::ErrorFileNotFound;
        const FakeValue value = values.value(valueName);
        *type = value.type;
        if (quint32(value.data.size()) > *size) {
            *size = quint32(value.data.size());
            return reg::ErrorMoreData;
        }
        std::memcpy(data, value.data.constData(), size_t(value.data.size()));
        *size = quint32(value.data.size());
        return reg::Success;
    }

    // The handle is logged before the check, so a close of an unopened handle is still counted
    // even though it returns ErrorInvalidHandle.
    long closeKey(reg::Key key) override
    {
        closed << key;
        return m_open.remove(key) ? reg::Success : reg::ErrorInvalidHandle;
    }

    // Handles opened and not yet closed; tests require 0 after each call, showing that no handle
    // is left open.
    int openCount() const { return m_open.size(); }

private:
    // Handles start at 0x100, so a valid handle never equals the 0 that openKey writes on failure.
    reg::Key m_next = 0x100;
    QMap<reg::Key, QByteArray> m_open;
};

// One showMessage call as captured by the hook installed in init.
struct Message
{
    QString text;
    QString caption;
};

// Appends one NUL, giving string data its terminator; sz("") is a single zero byte.
QByteArray sz(const QByteArray &text)
{
    return text + '\0';
}

// Lays the number out little-endian; 0x12345678 becomes bytes 78 56 34 12.
QByteArray dword(quint32 value)
{
    QByteArray data(4, '\0');
    for (int i = 0; i < 4; ++i)
        data[i] = char((value >> (8 * i)) & 0xff);
    return data;
}

} // namespace

Q_DECLARE_METATYPE(FakeValue)

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void versionLabel();
    void windowSettings();
    void referenceWindowsShareTheIcon();
    void secondShowLeavesOneBox();
    void closing_data();
    void closing();
    void enterPressesFocusedButton();

    void getKeyValue_data();
    void getKeyValue();
    void keysOpenedForReadingAndClosed();

    void sysInfo_data();
    void sysInfo();
    void noRegistryMeansUnavailable();
    void runtimeErrorMeansUnavailable();
    void messageBoxHasOkOnlyAndNoIcon();
    void normalFileTest();

private:
    // Non-owning pointer into the backend installed by useFakeRegistry; null while the default
    // backend is in use.
    FakeRegistry *m_registry = nullptr;
    // Paths that the isNormalFile hook reports as ordinary files.
    QStringList m_files;
    // Programs the startProgram hook started successfully, in order.
    QStringList m_started;
    // Programs whose start the hook reports as failed; these are not added to m_started.
    QStringList m_failingPrograms;
    QList<Message> m_messages;

    // The raw pointer is taken before the move, because afterwards fake holds nothing.
    void useFakeRegistry()
    {
        auto fake = std::make_unique<FakeRegistry>();
        m_registry = fake.get();
        reg::setBackend(std::move(fake));
    }
    static QPushButton *button(frmAbout *box, const char *name)
    {
        return box->findChild<QPushButton *>(QLatin1String(name));
    }
    // Delivers pending deferred deletions at once, so a test can see an unloaded box's object
    // actually gone.
    static void flushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Runs before each test. It empties the recorded lists and installs hooks bound to this object, so
// frmAbout's file checks, program starts and messages are answered from and logged into the test's
// own lists.
void TestAbout::init()
{
    m_files.clear();
    m_started.clear();
    m_failingPrograms.clear();
    m_messages.clear();
    m_registry = nullptr;

    frmAbout::SystemHooks hooks;
    hooks.isNormalFile = [this](const QString &path) { return m_files.contains(path); };
    hooks.startProgram = [this](const QString &program) {
        if (m_failingPrograms.contains(program))
            return false;
        m_started << program;
        return true;
    };
    hooks.showMessage = [this](QWidget *, const QString &text, const QString &caption) {
        m_messages << Message{text, caption};
    };
    frmAbout::setSystemHooks(hooks);
}

// The box is unloaded and its deletion flushed while the backend and hooks it was built with are
// still in place. Only then are both reset, so the next test starts with no box.
void TestAbout::cleanup()
{
    frmAbout::unloadInstance();
    flushDeletes();
    // Null puts back the default backend, which noRegistryMeansUnavailable and
    // enterPressesFocusedButton rely on.
    reg::setBackend(nullptr);
    m_registry = nullptr;
    frmAbout::setSystemHooks(frmAbout::SystemHooks());
}

void TestAbout::versionLabel()
{
    frmAbout *box = frmAbout::showInstance();
    QVERIFY(box->isVisible());
    QCOMPARE(box->findChild<QLabel *>("lblVersion")->text(), QStringLiteral("Version 4.0.8"));
}

void TestAbout::windowSettings()
{
    frmAbout *box = frmAbout::showInstance();
    QCOMPARE(box->windowTitle(), QStringLiteral("About Tarvik"));
    QVERIFY(box->parentWidget() == nullptr);

    // Fixed client area of 5730 x 3555 twips at 2340, 1935 twips from the
    // primary screen's corner (tst_windowplaces: a screen away from 0, 0).
    QCOMPARE(box->size(), QSize(382, 237));
    // Equal minimum and maximum sizes make the window non-resizable. The pixel figures are the
    // twips divided by 15: 5730 / 15 = 382, 3555 / 15 = 237, 2340 / 15 = 156 and 1935 / 15 = 129.
    QCOMPARE(box->minimumSize(), box->maximumSize());
    QCOMPARE(box->geometry().topLeft() - QGuiApplication::primaryScreen()->geometry().topLeft(),
             QPoint(156, 129));

    const Qt::WindowFlags flags = box->windowFlags();
    // The masked window type must be exactly Dialog; the hints then require a close button and
    // system menu but no minimise or maximise.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    QPushButton *ok = button(box, "cmdOK");
    // OK is the default button and holds focus when shown, so Return presses it.
    QVERIFY(ok->isDefault());
    QCOMPARE(box->focusWidget(), ok);
    QCOMPARE(button(box, "cmdSysInfo")->text(), QStringLiteral("&System Info..."));

    auto *picIcon = box->findChild<QLabel *>("picIcon");
    QCOMPARE(picIcon->pos(), QPoint(8, 16));
    QCOMPARE(picIcon->size(), QSize(48, 48));

    QCOMPARE(box->findChild<QLabel *>("Label1")->text(),
             QStringLiteral("If you have a problem, question or a suggestion please contact:  "
                            "tarvik@example.org"));
    auto *lblTitle = box->findChild<QLabel *>("lblTitle");
    QCOMPARE(lblTitle->text(), QStringLiteral("Tarvik for IL-2 Sturmovik 1946"));
    QVERIFY(lblTitle->font().bold());
    QVERIFY(!box->findChild<QLabel *>("lblDescription")->font().bold());

    // The etched separator: grey above, white below.
    QWidget *grey = box->findChild<QWidget *>("Line1_1");
    QWidget *white = box->findChild<QWidget *>("Line1_0");
    QVERIFY(grey && white);
    QCOMPARE(grey->palette().color(QPalette::Window), QColor(128, 128, 128));
    QCOMPARE(white->palette().color(QPalette::Window), QColor(Qt::white));
    // The white line sits exactly one pixel below the grey one.
    QCOMPARE(white->y(), grey->y() + 1);
}

// Both images are converted to ARGB32 before comparing, so only the pixels count and not the
// stored format.
void TestAbout::referenceWindowsShareTheIcon()
{
    // The About box, the ordnance window and the readme window: one icon,
    // offered at 32 and 48 pixels, the 48 one drawn at that size rather
    // than the 32 one scaled up.
    const QImage drawn48 = QImage(QStringLiteral(":/icons/reference_48.png"))
                               .convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!drawn48.isNull());
    const QList<QWidget *> windows = {frmAbout::showInstance(), frmOrdnance::showInstance(),
                                      frmShowHelp::showInstance()};
    for (const QWidget *window : windows) {
        const QIcon icon = window->windowIcon();
        QList<QSize> sizes = icon.availableSizes();
        // Sorted by width so the comparison does not depend on the order availableSizes returns.
        std::sort(sizes.begin(), sizes.end(),
                  [](const QSize &a, const QSize &b) { return a.width() < b.width(); });
        QCOMPARE(sizes, (QList<QSize>{QSize(32, 32), QSize(48, 48)}));
        QCOMPARE(icon.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32), drawn48);
    }
    // cleanup unloads only the About box, so the other two windows are unloaded here.
    frmOrdnance::unloadInstance();
    frmShowHelp::unloadInstance();
}

// A second showInstance returns the same object, and among top-level widgets exactly one is an
// frmAbout.
void TestAbout::secondShowLeavesOneBox()
{
    frmAbout *first = frmAbout::showInstance();
    frmAbout *second = frmAbout::showInstance();
    QCOMPARE(second, first);
    int boxes = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        boxes += qobject_cast<frmAbout *>(w) != nullptr;
    QCOMPARE(boxes, 1);
}

// Five ways of dismissing the box. The last key row sends keypad Enter to the picture label rather
// than to the OK button.
void TestAbout::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK clicked") << "click";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("Enter on OK") << "enter";
    QTest::newRow("Enter on the picture") << "enter-picture";
    QTest::newRow("close box") << "close";
}

void TestAbout::closing()
{
    QFETCH(QString, how);
    // A QPointer turns null once the object is deleted, which is how the test later proves the box
    // is gone.
    QPointer<frmAbout> box = frmAbout::showInstance();
    QPushButton *ok = button(box, "cmdOK");

    if (how == QLatin1String("click"))
        QTest::mouseClick(ok, Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(ok, Qt::Key_Escape);
    else if (how == QLatin1String("enter"))
        QTest::keyClick(ok, Qt::Key_Return);
    else if (how == QLatin1String("enter-picture"))
        QTest::keyClick(box->findChild<QLabel *>("picIcon"), Qt::Key_Enter, Qt::KeypadModifier);
    else
        box->close();

    // Unloaded at once: a show now loads a new box.
    QVERIFY(frmAbout::instance() == nullptr);
    // instance() is already null before the flush, but the object itself disappears only once
    // deferred deletions run.
    flushDeletes();
    QVERIFY(box.isNull());

    // A reshown box is built afresh, with the same version text and focus on OK as on first show.
    frmAbout *again = frmAbout::showInstance();
    QVERIFY(again->isVisible());
    QCOMPARE(again->findChild<QLabel *>("lblVersion")->text(), QStringLiteral("Version 4.0.8"));
    QCOMPARE(again->focusWidget(), button(again, "cmdOK"));
}

// Return on the focused System Info button runs that button rather than the default OK. With the
// default backend the lookup fails, so one message appears and the box stays open.
void TestAbout::enterPressesFocusedButton()
{
    frmAbout *box = frmAbout::showInstance();
    QPushButton *sysInfo = button(box, "cmdSysInfo");
    sysInfo->setFocus();
    QTest::keyClick(sysInfo, Qt::Key_Return);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(frmAbout::instance(), box);
    QVERIFY(box->isVisible());
}

// present says whether PATH is stored; before is the keyVal passed in; result and after are the
// expected return and keyVal.
void TestAbout::getKeyValue_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<FakeValue>("value");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("after");

    const QString old = QStringLiteral("old");
    QTest::newRow("text: terminating NUL dropped")
        << true << FakeValue{reg::TypeSz, sz("C:\\Tools\\msinfo32.exe")} << QString() << true
        << "C:\\Tools\\msinfo32.exe";
    QTest::newRow("text without NUL kept whole")
        << true << FakeValue{reg::TypeSz, "abc"} << QString() << true << "abc";
    // Only a single trailing NUL is stripped; "ab" plus two NULs comes back as "ab" plus one NUL.
    QTest::newRow("only one NUL dropped")
        << true << FakeValue{reg::TypeSz, QByteArray("ab\0\0", 4)} << QString() << true
        << QString::fromLatin1("ab\0", 3);
    QTest::newRow("empty string") << true << FakeValue{reg::TypeSz, sz("")} << old << true << "";
    QTest::newRow("no data at all") << true << FakeValue{reg::TypeSz, QByteArray()} << old << true
                                    << "";
    // Text stored in the local 8-bit code page is decoded back with that code page.
    QTest::newRow("local code page")
        << true << FakeValue{reg::TypeSz, sz(QStringLiteral("C:\\Übersicht").toLocal8Bit())}
        << QString() << true << QStringLiteral("C:\\Übersicht");
    // 1023 characters plus the NUL make 1024 bytes and still succeed; one more character, 1025
    // bytes, fails and empties keyVal.
    QTest::newRow("exactly 1024 bytes")
        << true << FakeValue{reg::TypeSz, sz(QByteArray(1023, 'x'))} << QString() << true
        << QString(1023, QLatin1Char('x'));
    QTest::newRow("over 1024 bytes fails")
        << true << FakeValue{reg::TypeSz, sz(QByteArray(1024, 'x'))} << old << false << "";
    // A number comes back as decimal digits: 0x12345678 gives "305419896".
    QTest::newRow("number as decimal digits")
        << true << FakeValue{reg::TypeDword, dword(0x12345678)} << QString() << true
        << "305419896";
    QTest::newRow("number zero") << true << FakeValue{reg::TypeDword, dword(0)} << QString()
                                 << true << "0";
    // Any other type still returns true but leaves keyVal exactly as passed in.
    QTest::newRow("other type keeps the old text")
        << true << FakeValue{reg::TypeExpandSz, sz("%SystemRoot%\\msinfo32.exe")} << old << true
        << old;
    QTest::newRow("missing value") << false << FakeValue{} << old << false << "";
}

void TestAbout::getKeyValue()
{
    QFETCH(bool, present);
    QFETCH(FakeValue, value);
    QFETCH(QString, before);
    QFETCH(bool, result);
    QFETCH(QString, after);

    useFakeRegistry();
    // Touching the entry creates the key with no values, so in the "missing value" row the open
    // succeeds and the query fails.
    m_registry->keys[kPathKey];
    if (present)
        m_registry->keys[kPathKey]["PATH"] = value;

    const reg::Key root = reg::LocalMachine;
    const QString keyName = QString::fromLatin1(kPathKey);
    const QString valueName = QStringLiteral("PATH");
    QString keyVal = before;
    QCOMPARE(frmAbout::GetKeyValue(root, keyName, valueName, keyVal), result);
    QCOMPARE(keyVal, after);
    // Whatever the outcome, every handle that opened has been closed.
    QCOMPARE(m_registry->openCount(), 0);
}

// No keys exist at first, so both opens fail, yet both subkeys are asked for with the same access
// mask and two closes are still logged.
void TestAbout::keysOpenedForReadingAndClosed()
{
    useFakeRegistry();
    frmAbout *box = frmAbout::showInstance();
    box->StartSysInfo();

    QCOMPARE(m_registry->openedKeys, (QList<QByteArray>{kPathKey, kFolderKey}));
    // Once PATH holds a value, even one naming no file, the folder key is never opened, so only
    // one close is logged.
    QCOMPARE(m_registry->accessAsked, (QList<quint32>{0x20019u, 0x20019u}));
    QCOMPARE(m_registry->closed.size(), 2);

    // A key that opened is closed again after a successful read.
    m_registry->keys[kPathKey]["PATH"] = FakeValue{reg::TypeSz, sz("C:\\x.exe")};
    m_registry->closed.clear();
    box->StartSysInfo();
    QCOMPARE(m_registry->closed.size(), 1);
    QCOMPARE(m_registry->openCount(), 0);
}

// The rows show the order of decisions. If PATH reads successfully, its text alone decides: it is
// started only when it names an ordinary file, and otherwise the unavailable message appears
// without the folder key being opened. Only when the PATH read fails, because the value is missing
// or longer than 1024 bytes, is MSINFO consulted. For example, DWORD 7 becomes "7" and then
// "7\MSINFO32.EXE".
void TestAbout::sysInfo_data()
{
    // A missing value has type -1.
    QTest::addColumn<int>("pathType");
    QTest::addColumn<QByteArray>("pathData");
    QTest::addColumn<int>("folderType");
    QTest::addColumn<QByteArray>("folderData");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("started");
    QTest::addColumn<bool>("folderAsked");

    const int none = -1;
    const int text = int(reg::TypeSz);
    const QString tool = QStringLiteral("C:\\Program Files\\Tools\\MSINFO32.EXE");
    const QString inFolder = QStringLiteral("C:\\Shared\\MSINFO32.EXE");
    const QStringList both{tool, inFolder};

    QTest::newRow("lookup 1 valid") << text << sz(tool.toLatin1()) << text << sz("C:\\Shared")
                                    << both << tool << false;
    QTest::newRow("lookup 1 names no file")
        << text << sz(tool.toLatin1()) << text << sz("C:\\Shared") << QStringList{inFolder}
        << QString() << false;
    // The whole value is checked as one path, so trailing arguments make it name no file.
    QTest::newRow("lookup 1 with arguments is no file")
        << text << sz((tool + " /report x").toLatin1()) << none << QByteArray() << both
        << QString() << false;
    QTest::newRow("lookup 1 missing, folder holds the program")
        << none << QByteArray() << text << sz("C:\\Shared") << both << inFolder << true;
    QTest::newRow("folder lacks the program")
        << none << QByteArray() << text << sz("C:\\Shared") << QStringList{tool} << QString()
        << true;
    QTest::newRow("both missing") << none << QByteArray() << none << QByteArray() << both
                                  << QString() << true;
    QTest::newRow("lookup 1 of another type")
        << int(reg::TypeExpandSz) << sz(tool.toLatin1()) << text << sz("C:\\Shared") << both
        << QString() << false;
    QTest::newRow("lookup 1 a number") << int(reg::TypeDword) << dword(7) << text
                                       << sz("C:\\Shared") << both << QString() << false;
    QTest::newRow("lookup 1 empty string")
        << text << sz("") << text << sz("C:\\Shared") << both << QString() << false;
    QTest::newRow("lookup 1 empty data")
        << text << QByteArray() << text << sz("C:\\Shared") << both << QString() << false;
    QTest::newRow("lookup 1 over 1024 bytes counts as missing")
        << text << sz(QByteArray(1100, 'x')) << text << sz("C:\\Shared") << both << inFolder
        << true;
    QTest::newRow("lookup 2 a number")
        << none << QByteArray() << int(reg::TypeDword) << dword(7)
        << QStringList{QStringLiteral("7\\MSINFO32.EXE")} << QStringLiteral("7\\MSINFO32.EXE")
        << true;
}

void TestAbout::sysInfo()
{
    QFETCH(int, pathType);
    QFETCH(QByteArray, pathData);
    QFETCH(int, folderType);
    QFETCH(QByteArray, folderData);
    QFETCH(QStringList, files);
    QFETCH(QString, started);
    QFETCH(bool, folderAsked);

    useFakeRegistry();
    m_registry->keys[kPathKey];
    m_registry->keys[kFolderKey];
    // Type -1 leaves the value out while the key itself still exists.
    if (pathType != -1)
        m_registry->keys[kPathKey]["PATH"] = FakeValue{quint32(pathType), pathData};
    if (folderType != -1)
        m_registry->keys[kFolderKey]["MSINFO"] = FakeValue{quint32(folderType), folderData};
    m_files = files;

    frmAbout *box = frmAbout::showInstance();
    QPushButton *sysInfo = button(box, "cmdSysInfo");
    // Nothing is kept between clicks: each one looks up afresh.
    for (int click = 1; click <= 2; ++click) {
        QTest::mouseClick(sysInfo, Qt::LeftButton);
        if (started.isEmpty()) {
            QVERIFY(m_started.isEmpty());
            QCOMPARE(m_messages.size(), click);
            QCOMPARE(m_messages.last().text,
                     QStringLiteral("System Information Is Unavailable At This Time"));
            QCOMPARE(m_messages.last().caption, QStringLiteral("Quenby408"));
        } else {
            QCOMPARE(m_started, QStringList(QVector<QString>(click, started)));
            QVERIFY(m_messages.isEmpty());
        }
        // The folder key is opened once per click, and only in rows where the PATH lookup failed.
        QCOMPARE(m_registry->openedKeys.count(kFolderKey), folderAsked ? click : 0);
    }
    QCOMPARE(frmAbout::instance(), box);
    QVERIFY(box->isVisible());
}

// No fake is installed here, so the default backend left by cleanup answers. The failed read also
// empties keyVal.
void TestAbout::noRegistryMeansUnavailable()
{
    // The default backend holds no keys.
    QString keyVal = QStringLiteral("old");
    QVERIFY(!frmAbout::GetKeyValue(reg::LocalMachine, QString::fromLatin1(kPathKey),
                                   QStringLiteral("PATH"), keyVal));
    QVERIFY(keyVal.isEmpty());

    QTest::mouseClick(button(frmAbout::showInstance(), "cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().caption, QStringLiteral("Quenby408"));
    QVERIFY(m_started.isEmpty());
}

// An exception thrown by queryValue does not escape StartSysInfo; the box shows the unavailable
// message instead.
void TestAbout::runtimeErrorMeansUnavailable()
{
    useFakeRegistry();
    m_registry->keys[kPathKey]["PATH"] = FakeValue{reg::TypeSz, sz("C:\\x.exe")};
    m_registry->throwOnQuery = true;
    m_files << QStringLiteral("C:\\x.exe");
    frmAbout::showInstance()->StartSysInfo();
    QCOMPARE(m_messages.size(), 1);

    // A file that exists but cannot be started ends the same way.
    m_registry->throwOnQuery = false;
    m_failingPrograms << QStringLiteral("C:\\x.exe");
    frmAbout::instance()->StartSysInfo();
    QCOMPARE(m_messages.size(), 2);
    QVERIFY(m_started.isEmpty());
}

// Uses the real default showMessage, which runs a modal box. The zero-delay timer fires inside
// that box's event loop, checks its title, text, icon and buttons, then clicks OK. If no modal
// widget is active yet, it returns and seen stays false.
void TestAbout::messageBoxHasOkOnlyAndNoIcon()
{
    const frmAbout::SystemHooks system = frmAbout::defaultSystemHooks();
    // The box is answered from the event loop it runs. Both timers belong to
    // this function, so that neither outlives it to touch a later test's
    // windows or this function's variables.
    bool seen = false;
    QTimer answer;
    answer.setSingleShot(true);
    connect(&answer, &QTimer::timeout, this, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("Quenby408"));
        QCOMPARE(box->text(), QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        box->button(QMessageBox::Ok)->click();
    });
    // Only against a hang, should the box not be answered.
    QTimer watchdog;
    // At 120000 ms, the watchdog closes any modal widget still open after two minutes.
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    answer.start(0);
    watchdog.start(120000);
    system.showMessage(nullptr, QStringLiteral("System Information Is Unavailable At This Time"),
                       QStringLiteral("Quenby408"));
    QVERIFY(seen);
}

// The default isNormalFile accepts a plain file and rejects a directory, a missing path and an
// empty string. On non-Windows systems it also rejects a dot-prefixed name.
void TestAbout::normalFileTest()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("MSINFO32.EXE"));
    const QString hidden = dir.filePath(QStringLiteral(".msinfo"));
    // Opening for writing creates each file empty, which is all the check needs.
    for (const QString &path : {file, hidden}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));

    const auto isNormalFile = frmAbout::defaultSystemHooks().isNormalFile;
    QVERIFY(isNormalFile(file));
    QVERIFY(!isNormalFile(dir.filePath(QStringLiteral("folder"))));
    QVERIFY(!isNormalFile(dir.filePath(QStringLiteral("missing.exe"))));
#ifndef Q_OS_WIN
    QVERIFY(!isNormalFile(hidden));
#endif
    QVERIFY(!isNormalFile(QString()));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
