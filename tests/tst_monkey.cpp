// A seeded random walk of user actions over the real comparison window:
// choosing names in both lists by code, keyboard and mouse wheel, typing text
// that matches no name and names followed by Enter, pressing every button,
// clicking both pictures, printing into a file, the printer dialog and the
// menu items that open the reference windows. After every action the window
// must still be consistent: each side shows the record its list shows (or
// the record it showed last while typed text leaves the list without a
// selection), the navigation buttons fit each side's position, the ratio row
// shows what byteAltDataFlag says, and the feature icons fit the records.
//
// TARVIK_MONKEY_SEED=<n> replays one walk; TARVIK_MONKEY_STEPS=<n> changes
// its length. A failure names the seed, the step and the last actions.

#include "app/frmmain.h"
#include "app/rules.h"
#include "eventwaits.h"
#include "platform/controls.h"
#include "platform/printersetup.h"
#include "testsupport.h"
#include "windows/frmabout.h"
#include "windows/frmordnance.h"
#include "windows/frmshowhelp.h"

#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QWheelEvent>

namespace {

// Index of the last record. The navigation rules in checkSide expect next and last to be disabled
// here, and first and previous to be disabled at 0.
constexpr int kLast = frmMain::kRecordCount - 1;

// The printer dialog, answered at once; it sometimes turns the page.
class FakePrinterSetup : public PrinterSetup
{
public:
    // The fake dialog draws from the walk's own generator, so its answers belong to the seeded
    // sequence and replaying a seed replays them too.
    explicit FakePrinterSetup(QRandomGenerator *random)
        : m_random(random)
    {
    }
    // Each call counts itself, then a coin decides. Half the time it cancels and leaves the
    // printer untouched. Otherwise it sets a random orientation and accepts, drawing one number
    // more.
    bool run(QPrinter *printer, QWidget *) override
    {
        ++runs;
        if (m_random->bounded(2) == 0)
            return false;
        printer->setPageOrientation(m_random->bounded(2) ? QPageLayout::Landscape : QPageLayout::Portrait);
        return true;
    }
    // Read back through printerDialogs() for the closing report only.
    int runs = 0;

private:
    QRandomGenerator *m_random;
};

// One side's controls, looked up by object name in bind with the side's suffix appended.
struct SideControls
{
    // "Left" or "Right". checkSide also uses its first letter to choose between shownLeft and
    // shownRight.
    const char *suffix;
    NameList *list = nullptr;
    ValueBox *type = nullptr, *country = nullptr, *year = nullptr, *engine = nullptr, *ratio = nullptr;
    TextPane *armament = nullptr;
    FormLabel *ratioLabel = nullptr;
    PictureBox *image = nullptr;
    IconBox *flyable = nullptr;
    // Seven icons, in the same order as the flag pointers in checkSide, which pairs them by index.
    QList<IconBox *> features;
    QPushButton *first = nullptr, *prev = nullptr, *next = nullptr, *last = nullptr, *match = nullptr;
    // The record this side must show: the list's selection, or while the
    // list has none, the record it showed before.
    int expected = 0;
};

// Owns the window under test together with the generator that drives it. act changes the window
// and updates each side's expected record; check then compares the window against those records
// and the flags.
class Monkey
{
public:
    // The argument goes straight to frmMain's constructor. walk_data pairs each argument with a
    // row named for the record the walk starts from.
    Monkey(quint32 seed, const QString &argument, const QString &pdfPath)
        : m_seed(seed)
        , m_random(seed)
        , m_window(argument)
    {
        // The window takes ownership of the fake dialog. The raw pointer is kept only to read its
        // call count, and it stays valid as long as the window lives.
        auto setup = std::make_unique<FakePrinterSetup>(&m_random);
        m_setup = setup.get();
        m_window.setPrinterSetup(std::move(setup));
        // Print goes into a file, never to a real printer.
        m_window.currentPrinter()->setOutputFormat(QPrinter::PdfFormat);
        m_window.currentPrinter()->setOutputFileName(pdfPath);

        bind(m_left, "Left", "cmdGoToStartLeft", "cmdMatchLeft");
        bind(m_right, "Right", "cmdGotoStartRight", "cmdMatchRight");
        // Every button except Print, including navigation, Match, alternate data and advantages.
        // Print is left out so that it is pressed only through the 1% branch in act.
        for (QPushButton *b : m_window.findChildren<QPushButton *>()) {
            if (b->objectName() != QLatin1String("cmdPrint"))
                m_buttons.append(b);
        }
        m_print = child<QPushButton>(m_window, "cmdPrint");
        m_altData = child<QPushButton>(m_window, "cmdShowAltData");
        m_advantages = child<QPushButton>(m_window, "cmdShowAdvantages");
        // Every record name, so that noName can make sure its text equals none of them.
        for (int i = 0; i < frmMain::kRecordCount; ++i)
            m_names.insert(m_window.aircraft(i)->Name);
        // Starts from what the window shows after construction, so a starting argument is already
        // taken into account.
        m_left.expected = m_window.shownLeft();
        m_right.expected = m_window.shownRight();
    }

    ~Monkey()
    {
        // Closes the window, unloads all reference windows and flushes deferred deletes, so the
        // next data row starts with no reference window left over.
        m_window.close();
        frmAbout::unloadInstance();
        frmOrdnance::unloadInstance();
        frmShowHelp::unloadInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmMain &window() { return m_window; }
    // Checks only the button list, Print and both name lists. The other controls are assumed to be
    // found.
    bool complete() const { return !m_buttons.isEmpty() && m_print && m_left.list && m_right.list; }
    int printerDialogs() const { return m_setup->runs; }
    int prints() const { return m_prints; }

    // One random action; returns what it did.
    QString act()
    {
        // The side is drawn on every step, even when the action ignores it, so each action
        // consumes the same draws as in a replay. Shares of the 0..99 pick: code 14%, keyboard
        // 10%, wheel 4%, non-name text 10%, name with Enter 8%, random button 28%, alternate data
        // 6%, advantages 6%, picture 5%, open window 5%, close window 2%, printer dialog 1%, print
        // 1%.
        SideControls &s = m_random.bounded(2) ? m_left : m_right;
        const int pick = int(m_random.bounded(100));
        QString did;
        if (pick < 14)
            did = chooseByCode(s);
        else if (pick < 24)
            did = chooseByKeyboard(s);
        else if (pick < 28)
            did = chooseByWheel(s);
        else if (pick < 38)
            did = typeNoName(s);
        else if (pick < 46)
            did = typeNameAndEnter(s);
        else if (pick < 74)
            did = pressButton();
        else if (pick < 80)
            did = click(m_altData);
        else if (pick < 86)
            did = click(m_advantages);
        else if (pick < 91)
            did = clickPicture(s);
        else if (pick < 96)
            did = openWindow();
        else if (pick < 98)
            did = closeWindow();
        else if (pick < 99)
            did = printerDialog();
        else
            did = print();
        // The new state, as the user's actions leave it.
        for (SideControls *side : {&m_left, &m_right}) {
            // Expected follows the list only while it has a selection. For example, if a side
            // shows record 5 and the user types "abc", listIndex is -1, so expected stays 5 and
            // checkSide insists the side still shows 5.
            if (side->list->listIndex() >= 0)
                side->expected = side->list->listIndex();
        }
        return did;
    }

    // The first broken rule, or an empty text.
    QString check() const
    {
        // Both sides are checked first, then the ranges of the two flags, then that every button
        // is still visible. Only the first failure is reported.
        for (const SideControls *s : {&m_left, &m_right}) {
            const QString e = checkSide(*s);
            if (!e.isEmpty())
                return QStringLiteral("%1 side: %2").arg(QLatin1String(s->suffix), e);
        }
        if (m_window.byteAltDataFlag > 2)
            return QStringLiteral("byteAltDataFlag is %1").arg(m_window.byteAltDataFlag);
        if (m_window.byteShowFeatures > 1)
            return QStringLiteral("byteShowFeatures is %1").arg(m_window.byteShowFeatures);
        if (!m_print->isVisible())
            return QStringLiteral("the print button stayed hidden");
        for (QPushButton *b : m_buttons) {
            if (!b->isVisible())
                return QStringLiteral("%1 stayed hidden").arg(b->objectName());
        }
        return QString();
    }

private:
    // name() appends the suffix, so "cmbName" becomes "cmbNameLeft". The first and match buttons
    // come in whole because their names differ in more than the suffix, for example
    // "cmdGoToStartLeft" and "cmdGotoStartRight".
    void bind(SideControls &s, const char *suffix, const char *first, const char *match)
    {
        s.suffix = suffix;
        const auto name = [&](const char *stem) { return QByteArray(stem) + suffix; };
        s.list = child<NameList>(m_window, name("cmbName"));
        s.type = child<ValueBox>(m_window, name("txtType"));
        s.country = child<ValueBox>(m_window, name("txtCountry"));
        s.year = child<ValueBox>(m_window, name("txtYear"));
        s.engine = child<ValueBox>(m_window, name("txtEngine"));
        s.ratio = child<ValueBox>(m_window, name("txtPowerToWeight"));
        s.armament = child<TextPane>(m_window, name("txtArmament"));
        s.ratioLabel = child<FormLabel>(m_window, name("lblPowerToWeight"));
        s.image = child<PictureBox>(m_window, name("image"));
        s.flyable = child<IconBox>(m_window, name("Picture"));
        // In flag order: extinguisher, gunsight, propeller, canopy, ejector
        // seat, mirror, ammunition counter.
        for (const char *stem : {"PictureExtinguisher", "PictureGunsight", "PictureFeatherProp",
                                 "PictureSlidingCanopy", "PictureEjectorSeat", "PictureRearMirror",
                                 "PictureAmmoCounter"}) {
            QByteArray full = name(stem);
            // Only this one left-side name deviates in case, so it is rewritten before the lookup.
            if (full == "PictureSlidingCanopyLeft")
                full = "PictureSlidingCanopyleft"; // the design's own spelling
            s.features.append(child<IconBox>(m_window, full));
        }
        s.first = child<QPushButton>(m_window, first);
        s.prev = child<QPushButton>(m_window, name("cmdPrev"));
        s.next = child<QPushButton>(m_window, name("cmdNext"));
        s.last = child<QPushButton>(m_window, name("cmdGoToEnd"));
        s.match = child<QPushButton>(m_window, match);
    }

    // Checks in a fixed order: list against shown record, shown record against expected, that the
    // record exists, the text boxes, navigation, Match, the ratio row, then the icons.
    QString checkSide(const SideControls &s) const
    {
        const int shown = s.suffix[0] == 'L' ? m_window.shownLeft() : m_window.shownRight();
        const int listed = s.list->listIndex();
        // A list without a selection (-1) skips this check and is judged against expected alone.
        if (listed >= 0 && shown != listed)
            return QStringLiteral("shows record %1, its list %2").arg(shown).arg(listed);
        if (shown != s.expected)
            return QStringLiteral("shows record %1, expected %2 (list %3, text \"%4\")")
                .arg(shown)
                .arg(s.expected)
                .arg(listed)
                .arg(s.list->currentText().left(60));
        const clsAircraftData *r = m_window.aircraft(shown);
        if (!r)
            return QStringLiteral("shows no record (%1)").arg(shown);
        if (s.type->text() != r->TypeDesignation || s.country->text() != r->Country
            || s.year->text() != r->Year || s.engine->text() != r->Engine
            || s.armament->text() != r->Armament)
            return QStringLiteral("the boxes show \"%1\" \"%2\", not record %3")
                .arg(s.year->text(), s.type->text())
                .arg(shown);
        // First and previous must be enabled exactly when the side is not at record 0. Next and
        // last must be enabled exactly when it is not at kLast.
        if (s.first->isEnabled() != (shown != 0) || s.prev->isEnabled() != (shown != 0))
            return QStringLiteral("first/previous enabled %1/%2 at record %3")
                .arg(s.first->isEnabled())
                .arg(s.prev->isEnabled())
                .arg(shown);
        if (s.next->isEnabled() != (shown != kLast) || s.last->isEnabled() != (shown != kLast))
            return QStringLiteral("next/last enabled %1/%2 at record %3")
                .arg(s.next->isEnabled())
                .arg(s.last->isEnabled())
                .arg(shown);
        if (!s.match->isEnabled())
            return QStringLiteral("Match is disabled");

        QString ratio, caption;
        // The expected ratio text is computed with the same rule functions. Case 1 expects an
        // empty box when the power-to-wing-area value is 0. The default branch covers 2, and any
        // larger flag value is reported by check once both sides pass.
        switch (m_window.byteAltDataFlag) {
        case 0:
            ratio = powerToWeightText(*r);
            caption = QStringLiteral("Power-to-Weight");
            break;
        case 1: {
            const float v = powerToWingArea(*r);
            ratio = v == 0 ? QString() : ratioText(v);
            caption = QStringLiteral("Power-to-Wing Area");
            break;
        }
        default:
            ratio = ratioText(weightToWingArea(*r));
            caption = QStringLiteral("Weight-to-Wing Area");
            break;
        }
        // The value must match exactly. The caption is compared by prefix, since the label may
        // carry more text after it.
        if (s.ratio->text() != ratio || !s.ratioLabel->text().startsWith(caption))
            return QStringLiteral("ratio row \"%1\" / \"%2\" with byteAltDataFlag %3, expected \"%4\" / \"%5...\"")
                .arg(s.ratioLabel->text().simplified(), s.ratio->text())
                .arg(m_window.byteAltDataFlag)
                .arg(caption, ratio);

        // The flyable mark must be visible only when Flyable is exactly 1.
        if (s.flyable->isHidden() != (r->Flyable != 1))
            return QStringLiteral("flyable mark hidden %1 for Flyable %2").arg(s.flyable->isHidden()).arg(r->Flyable);
        const QString *flags[7] = {&r->FireExtinguisher, &r->Gunsight, &r->Propellor, &r->Canopy,
                                   &r->EjectorSeat, &r->RearMirror, &r->AmmoCounter};
        for (int k = 0; k < s.features.size(); ++k) {
            // An icon must show only while features are shown and its flag is exactly "1". Any
            // other flag text hides it.
            const bool shouldShow = m_window.byteShowFeatures == 1 && *flags[k] == QLatin1String("1");
            if (s.features[k]->isHidden() == shouldShow)
                return QStringLiteral("feature icon %1 hidden %2 (byteShowFeatures %3, flag \"%4\")")
                    .arg(s.features[k]->objectName())
                    .arg(s.features[k]->isHidden())
                    .arg(m_window.byteShowFeatures)
                    .arg(*flags[k]);
        }
        return QString();
    }

    // One draw in eight gives 0, one gives kLast, and one gives a value outside 0..kLast. The
    // remaining five are spread evenly over all records.
    int anyIndex()
    {
        // Mostly records, sometimes the ends, now and then outside the list.
        switch (m_random.bounded(8)) {
        case 0:
            return 0;
        case 1:
            return kLast;
        case 2: {
            static const int outside[] = {-1, -2, frmMain::kRecordCount, frmMain::kRecordCount + 1, -32768, 32767};
            return outside[m_random.bounded(int(std::size(outside)))];
        }
        default:
            return int(m_random.bounded(frmMain::kRecordCount));
        }
    }

    QString chooseByCode(SideControls &s)
    {
        const int i = anyIndex();
        // Out-of-range indexes are passed on unchanged. act then takes the resulting selection
        // only if listIndex is not negative.
        s.list->setListIndex(i);
        return QStringLiteral("setListIndex(%1) %2").arg(i).arg(QLatin1String(s.suffix));
    }

    QString chooseByKeyboard(SideControls &s)
    {
        static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp,
                                       Qt::Key_Home, Qt::Key_End};
        static const char *const keyNames[] = {"Down", "Up", "PageDown", "PageUp", "Home", "End"};
        // One key is chosen, then pressed one to three times.
        const int k = int(m_random.bounded(int(std::size(keys))));
        const int times = 1 + int(m_random.bounded(3));
        for (int n = 0; n < times; ++n)
            QTest::keyClick(s.list, keys[k]);
        return QStringLiteral("key %1 x%2 %3").arg(QLatin1String(keyNames[k])).arg(times).arg(QLatin1String(s.suffix));
    }

    QString chooseByWheel(SideControls &s)
    {
        // A single wheel notch of 120, up or down, is sent at the list's centre. The global
        // position is mapped from the same point.
        const int delta = m_random.bounded(2) ? 120 : -120;
        const QPointF at(s.list->width() / 2.0, s.list->height() / 2.0);
        QWheelEvent wheel(at, s.list->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(s.list, &wheel);
        return QStringLiteral("wheel %1 %2").arg(delta).arg(QLatin1String(s.suffix));
    }

    // Text that no name equals: random characters, a name cut short, a name
    // in other case, a name with a blank added, or nothing at all.
    QString noName()
    {
        // Mixes ASCII letters, digits, punctuation and a tab with non-ASCII characters. typeText
        // sends every character outside printable ASCII as text only.
        static const QString alphabet = QStringLiteral("abcXYZ 019-.,\"'()/*&%\u00e9\u00b0\u0416\u65e5\t");
        const QString name = m_window.aircraft(int(m_random.bounded(frmMain::kRecordCount)))->Name;
        QString text;
        // Six cases: empty, a prefix, lower case, a trailing blank, and random characters, which
        // cases 4 and 5 share through the default. The prefix length is drawn from 0..size-1, so
        // it is always shorter than the name; qMax keeps the bound at 1 or more.
        switch (m_random.bounded(6)) {
        case 0:
            return QString();
        case 1:
            text = name.left(int(m_random.bounded(qMax(1, int(name.size())))));
            break;
        case 2:
            text = name.toLower();
            break;
        case 3:
            text = name + QLatin1Char(' ');
            break;
        default:
            for (int n = 1 + int(m_random.bounded(12)); n > 0; --n)
                text += alphabet.at(int(m_random.bounded(int(alphabet.size()))));
        }
        // Any text that still equals some name, for example a name that is already all lower case,
        // gets '~' appended until it matches no name.
        while (m_names.contains(text))
            text += QLatin1Char('~');
        return text;
    }

    // Types the text key by key; characters beyond ASCII arrive as the
    // text of a key the keyboard has no code for, as an input method sends them.
    static void typeText(QWidget *target, const QString &text)
    {
        for (QChar c : text) {
            // Only printable ASCII (0x20..0x7e) goes through keyClick. A tab, accented letters and
            // other scripts arrive as press and release events with Key_unknown and the character
            // as their text.
            if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
                QTest::keyClick(target, char(c.unicode()));
            } else {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(target, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(target, &release);
            }
        }
    }

    void clearText(NameList *list)
    {
        // Select all, then Backspace, empties the edit so the new text replaces the old instead of
        // being appended to it.
        QTest::keyClick(list->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(list->lineEdit(), Qt::Key_Backspace);
    }

    QString typeNoName(SideControls &s)
    {
        const QString text = noName();
        clearText(s.list);
        typeText(s.list->lineEdit(), text);
        // Enter follows the non-name text one time in three, so both committed and uncommitted
        // text get exercised.
        const bool enter = m_random.bounded(3) == 0;
        if (enter)
            QTest::keyClick(s.list->lineEdit(), Qt::Key_Return);
        return QStringLiteral("typed \"%1\"%2 %3").arg(text, enter ? QStringLiteral(" Enter") : QString(),
                                                      QLatin1String(s.suffix));
    }

    QString typeNameAndEnter(SideControls &s)
    {
        const int i = int(m_random.bounded(frmMain::kRecordCount));
        const QString name = m_window.aircraft(i)->Name;
        clearText(s.list);
        // Half the time the name is typed key by key, so the list sees every partial edit.
        // Otherwise it is set at once, and either Return or keypad Enter commits it.
        if (m_random.bounded(2))
            typeText(s.list->lineEdit(), name);
        else
            s.list->lineEdit()->setText(name);
        QTest::keyClick(s.list->lineEdit(), m_random.bounded(2) ? Qt::Key_Return : Qt::Key_Enter);
        return QStringLiteral("typed name of %1, Enter %2").arg(i).arg(QLatin1String(s.suffix));
    }

    QString click(QPushButton *b)
    {
        // Read before clicking, because the click may change it. Clicks on disabled buttons still
        // count as actions and are marked in the log.
        const bool enabled = b->isEnabled();
        QTest::mouseClick(b, Qt::LeftButton);
        return QStringLiteral("click %1%2").arg(b->objectName(), enabled ? QString() : QStringLiteral(" (disabled)"));
    }

    QString pressButton()
    {
        return click(m_buttons.at(int(m_random.bounded(int(m_buttons.size())))));
    }

    QString clickPicture(SideControls &s)
    {
        // Clicks near the picture's top-left corner, inside its area.
        QTest::mouseClick(s.image, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        return QStringLiteral("click image%1").arg(QLatin1String(s.suffix));
    }

    QString openWindow()
    {
        static const char *const items[] = {"mnuOrdnance", "mnuAbout", "mnuReadme"};
        // A missing menu item is logged as the action instead of failing the walk.
        const char *item = items[m_random.bounded(3)];
        if (auto *a = m_window.findChild<QAction *>(QLatin1String(item)))
            a->trigger();
        else
            return QStringLiteral("no menu item %1").arg(QLatin1String(item));
        return QStringLiteral("menu %1").arg(QLatin1String(item));
    }

    QString closeWindow()
    {
        // One of the three kinds is picked. instance() is null for a kind that is not open, and
        // that outcome is logged.
        QWidget *windows[] = {frmOrdnance::instance(), frmAbout::instance(), frmShowHelp::instance()};
        QWidget *w = windows[m_random.bounded(3)];
        if (!w)
            return QStringLiteral("close (none open)");
        // The name is taken before closing, because the flush below deletes a window that deletes
        // itself on close.
        const QString name = w->objectName();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return QStringLiteral("close %1").arg(name);
    }

    QString printerDialog()
    {
        // The action is logged whether or not the item exists.
        if (auto *a = m_window.findChild<QAction *>(QStringLiteral("mnuPrinterSettings")))
            a->trigger();
        return QStringLiteral("menu mnuPrinterSettings");
    }

    QString print()
    {
        // Counted whether or not the button was enabled, so the closing report counts clicks.
        QTest::mouseClick(m_print, Qt::LeftButton);
        ++m_prints;
        return QStringLiteral("click cmdPrint");
    }

    quint32 m_seed;
    // Declared before m_window, so the generator is seeded before the window is built and before
    // the constructor body hands it to the fake dialog.
    QRandomGenerator m_random;
    frmMain m_window;
    FakePrinterSetup *m_setup = nullptr;
    SideControls m_left, m_right;
    QList<QPushButton *> m_buttons;
    QPushButton *m_print = nullptr, *m_altData = nullptr, *m_advantages = nullptr;
    QSet<QString> m_names;
    int m_prints = 0;
};

// An unset or non-numeric variable gives the fallback and reports false through set. For example,
// TARVIK_MONKEY_STEPS=abc leaves 1000 steps.
quint32 envNumber(const char *name, quint32 fallback, bool *set = nullptr)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    if (set)
        *set = ok;
    return ok ? value : fallback;
}

// Kept so that quietHandler can forward to it and cleanupTestCase can restore it.
QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform says so each time a reference window is raised.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Drops only messages that contain this phrase. Everything else goes to the handler that was
    // installed before.
    if (message.contains(QLatin1String("does not support raise()")))
        return;
    g_previousHandler(type, context, message);
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    // Installed once for all rows and restored after the last one.
    void initTestCase() { g_previousHandler = qInstallMessageHandler(quietHandler); }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }
    void walk_data();
    void walk();
};

void TestMonkey::walk_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("argument");
    bool replay = false;
    // A valid seed replaces the fixed rows with one replay row, which always starts with an empty
    // argument.
    const quint32 seed = envNumber("TARVIK_MONKEY_SEED", 0, &replay);
    if (replay) {
        QTest::newRow("replay") << seed << QString();
        return;
    }
    // Fixed walks from different starts, so that every run does the same.
    QTest::newRow("from record 0") << quint32(20261213) << QString();
    QTest::newRow("from the last record") << quint32(4242) << QStringLiteral("YAK_15");
    QTest::newRow("from the middle") << quint32(77777) << QStringLiteral("MOSQUITO6");
}

void TestMonkey::walk()
{
    QFETCH(quint32, seed);
    QFETCH(QString, argument);
    // Length of every row's walk, 1000 steps unless the variable gives a number.
    const int steps = int(envNumber("TARVIK_MONKEY_STEPS", 1000));
    qInfo("monkey seed %u, %d steps (replay with TARVIK_MONKEY_SEED=%u)", seed, steps, seed);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The PDF goes into a temporary directory. Monkey is declared after dir, so it is destroyed
    // first, before the directory is removed.
    Monkey monkey(seed, argument, dir.filePath(QStringLiteral("print.pdf")));
    QVERIFY(monkey.complete());
    monkey.window().show();
    QVERIFY(waitUntilExposed(&monkey.window()));
    // Checked before the first action, so a window that is already inconsistent is reported as
    // such and not blamed on a step.
    const QString start = monkey.check();
    QVERIFY2(start.isEmpty(), qPrintable(QStringLiteral("seed %1, at start: %2").arg(seed).arg(start)));

    QStringList recent;
    // recent keeps the last 12 actions for the failure message. Each step is checked right after
    // its action.
    for (int step = 1; step <= steps; ++step) {
        recent.append(monkey.act());
        if (recent.size() > 12)
            recent.removeFirst();
        // Now and then let the window lay out and paint what changed.
        if (step % 16 == 0)
            QCoreApplication::processEvents();
        const QString broken = monkey.check();
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("seed %1, step %2: %3\nlast actions:\n  %4")
                                                   .arg(seed)
                                                   .arg(step)
                                                   .arg(broken, recent.join(QStringLiteral("\n  ")))));
    }
    // Reported for information only; neither count is checked.
    qInfo("printed %d times, printer dialog %d times", monkey.prints(), monkey.printerDialogs());
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
