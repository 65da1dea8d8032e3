/*
 * Tests the ordnance window and the five stored texts it shows. It checks each text's line and
 * character counts, its characters, its first and last written lines and some chosen lines, and
 * then the window's tabs, size, flags, screen place, box layout and wrapping. The window is
 * reached only through frmOrdnance's static showInstance, instance and unloadInstance. Cleanup
 * unloads it and flushes deferred deletions after every test function, so each function's first
 * showInstance loads a fresh window. Data-driven functions carry the text getters as TextFn values
 * in their rows.
 */
#include "eventwaits.h"
#include "platform/controls.h"
#include "windows/frmordnance.h"
#include "windows/ordnancetexts.h"

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <functional>

namespace {

using TextFn = std::function<QString()>;

// Listed in tab order, so kBoxNames[i] names the box expected on tab page i in the loops below.
const char *const kBoxNames[] = {"txtOrdnanceGermany", "txtOrdnanceJapan", "txtOrdnanceRussia",
                                 "txtOrdnanceAllied", "txtOrdnanceOthers"};

// Finds a box by object name anywhere under the window and yields null when there is none, which
// texts checks with QVERIFY.
QPlainTextEdit *box(frmOrdnance *window, const char *name)
{
    return window->findChild<QPlainTextEdit *>(QLatin1String(name));
}

// Null when the window has no tab control of that name.
QTabWidget *tabs(frmOrdnance *window)
{
    return window->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
}

// The text a box holds, with its line breaks written as CR LF again.
QString storedForm(const QPlainTextEdit *edit)
{
    // QPlainTextEdit joins its lines with a bare newline, so turning each into CR LF makes the
    // result directly comparable with a stored text; e.g. "A\nB" becomes "A\r\nB", four
    // characters.
    return edit->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void destroyPendingWindows()
{
    // Runs pending deleteLater requests at once, without an event loop, so a closed or unloaded
    // window is destroyed before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The 30-underscore line that each data row expects as a text's last written line; texts uses its
// length of 30 to step past it.
QString underscores() { return QString(30, QLatin1Char('_')); }

} // namespace

// Lets QTest::addColumn and QFETCH carry std::function getters as row values.
Q_DECLARE_METATYPE(TextFn)

class TestOrdnance : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Unloading and then flushing deferred deletions leaves no window, and the check makes a
        // leaked instance fail the function that left it.
        frmOrdnance::unloadInstance();
        destroyPendingWindows();
        QVERIFY(!frmOrdnance::instance());
    }

    void texts_data()
    {
        QTest::addColumn<TextFn>("text");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("characters");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("lastWrittenLine");
        QTest::addColumn<int>("breaksAfterUnderscores");

        // Each row gives the getter, box name, line count, character count with CR LF counted as
        // two, first line, last written line, and how many CR LF follow the last underscores.
        QTest::newRow("Germany") << TextFn(OrdnanceTexts::germany) << "txtOrdnanceGermany" << 71
                                 << 1750 << "" << underscores() << 2;
        QTest::newRow("Japan") << TextFn(OrdnanceTexts::japan) << "txtOrdnanceJapan" << 44 << 794
                               << "" << underscores() << 0;
        QTest::newRow("Russia") << TextFn(OrdnanceTexts::russia) << "txtOrdnanceRussia" << 72
                                << 1375 << "" << underscores() << 1;
        QTest::newRow("Allied") << TextFn(OrdnanceTexts::allied) << "txtOrdnanceAllied" << 73
                                << 1587 << "" << underscores() << 0;
        QTest::newRow("Others") << TextFn(OrdnanceTexts::others) << "txtOrdnanceOthers" << 18
                                << 307 << "Italy:" << underscores() << 2;
    }

    // Lines, characters (CR LF counting two), beginning and ending of each
    // stored text, and the box showing exactly that text after a load.
    void texts()
    {
        QFETCH(TextFn, text);
        QFETCH(QString, boxName);
        QFETCH(int, lines);
        QFETCH(int, characters);
        QFETCH(QString, firstLine);
        QFETCH(QString, lastWrittenLine);
        QFETCH(int, breaksAfterUnderscores);

        const QString stored = text();
        QCOMPARE(stored.size(), characters);

        // Only CR LF pairs break lines; everything else is printable ASCII.
        QString withoutBreaks = stored;
        // Once the pairs are gone, a lone CR or LF falls outside 32..126 and fails, and the
        // message prints its code.
        withoutBreaks.remove(QLatin1String("\r\n"));
        for (const QChar c : withoutBreaks)
            QVERIFY2(c.unicode() >= 32 && c.unicode() < 127, qPrintable(QString::number(c.unicode())));

        // A text that ends with CR LF has as many lines as breaks.
        QStringList split = stored.split(QLatin1String("\r\n"));
        // Splitting "a\r\nb\r\n" gives "a", "b" and an empty string; dropping that last piece
        // makes the count 2, the number of written lines.
        if (stored.endsWith(QLatin1String("\r\n")))
            split.removeLast();
        QCOMPARE(split.size(), lines);
        QCOMPARE(split.first(), firstLine);

        // lastIndexOf finds the final underscore line, and adding 30 steps past it, leaving only
        // the trailing breaks; a text without that line gives -1 + 30, a tail that fails the
        // compare.
        const QString afterUnderscores = stored.mid(stored.lastIndexOf(underscores()) + 30);
        QCOMPARE(afterUnderscores, QString(QLatin1String("\r\n")).repeated(breaksAfterUnderscores));
        // With two trailing breaks the split keeps one empty line after the underscores, so
        // Germany's 71 lines put them at index 69; with one break or none they are the last entry,
        // index lines - 1.
        const int lastWritten = breaksAfterUnderscores == 2 ? lines - 2 : lines - 1;
        QCOMPARE(split.at(lastWritten), lastWrittenLine);
        // Forbids two empty lines in a row anywhere in the text.
        QVERIFY(!stored.contains(QLatin1String("\r\n\r\n\r\n")));

        // Cleanup has unloaded any earlier window, so this is a fresh load, and the cursor and
        // scroll bar must both start at the top.
        frmOrdnance *window = frmOrdnance::showInstance();
        QPlainTextEdit *edit = box(window, qPrintable(boxName));
        QVERIFY(edit);
        QCOMPARE(storedForm(edit), stored);
        QCOMPARE(edit->document()->firstBlock().text(), firstLine);
        QCOMPARE(edit->textCursor().position(), 0);
        QCOMPARE(edit->verticalScrollBar()->value(), 0);
        // The box must stay editable; secondShow_changesNothing types into one.
        QVERIFY(!edit->isReadOnly());
    }

    void particularLines_data()
    {
        QTest::addColumn<TextFn>("text");
        QTest::addColumn<int>("line"); // one-based
        QTest::addColumn<QString>("expected");

        // The two blanks after each full stop must survive in the stored text.
        QTest::newRow("Germany line 3, double blanks")
            << TextFn(OrdnanceTexts::germany) << 3
            << "Type: Air burst munition dispenser carrying \"SD-2\" antipersonnel fragmentation "
               "bombs or \"SD-4\" hollow-charge antitank munition.  AB-250 could carry 144 SD-2s "
               "or 30 SD-4s.  It could also accommodate 224 tiny \"SD-1\" munitions, 17 \"SD-10\" "
               "bombs, 184 \"B-1\" incendiaries, or 116 \"B-2\" steel-nosed incendiaries.";
        QTest::newRow("Germany SC 2000 without Weight") << TextFn(OrdnanceTexts::germany) << 49 << "2000 kg";
        QTest::newRow("Germany SC1000 quotes") << TextFn(OrdnanceTexts::germany) << 39 << "SC1000 \"Hermann\":";
        QTest::newRow("Japan last heading") << TextFn(OrdnanceTexts::japan) << 41 << "Type 91 Torpedo:";
        QTest::newRow("Russia lend-lease") << TextFn(OrdnanceTexts::russia) << 28 << "P-47 D-10, D-22 & D-27:";
        QTest::newRow("Allied inch mark") << TextFn(OrdnanceTexts::allied) << 71
            << "Type: 11.75\" unguided surface attack rocket with 500 lb. (227 kg) semi-armour-piercing warhead";
        QTest::newRow("Others hyphens") << TextFn(OrdnanceTexts::others) << 2 << QString(35, QLatin1Char('-'));
        QTest::newRow("Others Poland") << TextFn(OrdnanceTexts::others) << 11 << "Poland:";
        QTest::newRow("Others first underscores") << TextFn(OrdnanceTexts::others) << 9 << underscores();
    }

    void particularLines()
    {
        QFETCH(TextFn, text);
        QFETCH(int, line);
        QFETCH(QString, expected);
        // A trailing empty piece is not dropped here, which does not matter because every line
        // asked for lies inside the text.
        QCOMPARE(text().split(QLatin1String("\r\n")).at(line - 1), expected);
    }

    void tabs_showOneAmpersandAndNoAccessKey()
    {
        frmOrdnance *window = frmOrdnance::showInstance();
        QTabWidget *tabWidget = tabs(window);
        QVERIFY(tabWidget);
        QCOMPARE(tabWidget->count(), 5);
        QCOMPARE(tabWidget->currentIndex(), 0);

        const QStringList shown = {"Germany", "Japan", "Russia", "U.S.A. & U.K.", "Other Countries"};
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(tabWidget->tabBar());
        QVERIFY(bar);
        for (int i = 0; i < 5; ++i) {
            // A tab caption must yield no access key, yet its accessible name must read as listed,
            // with "U.S.A. & U.K." showing exactly one ampersand.
            QVERIFY2(QKeySequence::mnemonic(tabWidget->tabText(i)).isEmpty(), qPrintable(tabWidget->tabText(i)));
            QAccessibleInterface *tab = bar->child(i);
            QVERIFY(tab);
            QCOMPARE(tab->text(QAccessible::Name), shown.at(i));
            // Each tab holds its own box and nothing else.
            QCOMPARE(tabWidget->widget(i)->findChildren<QPlainTextEdit *>(), 
                     QList<QPlainTextEdit *>{box(window, kBoxNames[i])});
        }
        // One row of tabs, none hidden behind scroll buttons.
        const QRect row = tabWidget->tabBar()->rect();
        for (int i = 0; i < 5; ++i) {
            // Every tab is twipsToPixels(300) high and lies wholly inside the bar's rectangle, so
            // none is hidden behind scroll buttons.
            QCOMPARE(tabWidget->tabBar()->tabRect(i).height(), twipsToPixels(300));
            QVERIFY(row.contains(tabWidget->tabBar()->tabRect(i)));
        }
    }

    void window_settings()
    {
        frmOrdnance *window = frmOrdnance::showInstance();
        QCOMPARE(window->windowTitle(), QStringLiteral("Aircraft Ordnance Descriptions"));
        QVERIFY(!window->parentWidget());
        // Size, minimum and maximum are all equal, so the window cannot be resized, in line with
        // the missing maximize button.
        const QSize client(twipsToPixels(7560), twipsToPixels(6375));
        QCOMPARE(window->size(), client);
        QCOMPARE(window->minimumSize(), client);
        QCOMPARE(window->maximumSize(), client);
        const Qt::WindowFlags flags = window->windowFlags();
        // Masking keeps only the window-type bits, which must say a plain top-level window.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Its design place (554, 375) overhangs the test's 800 x 800 screen:
        // the window is moved in, frame and all (tst_windowplaces has the
        // places on screens of other sizes).
        QVERIFY(waitUntilExposed(window));
        const QRect screen = window->screen()->availableGeometry();
        // The place checks hold only on that 800 x 800 area; the frame's bottom right on the
        // screen's bottom right shows the window was pushed up and left just far enough.
        QCOMPARE(screen.size(), QSize(800, 800));
        QVERIFY(screen.contains(window->frameGeometry()));
        QCOMPARE(window->frameGeometry().bottomRight(), screen.bottomRight());
    }

    // The boxes sit at their place measured from the tab control, fully
    // inside their tab page, wrap long lines and scroll only vertically.
    void boxes_placedAndWrapping()
    {
        frmOrdnance *window = frmOrdnance::showInstance();
        QTabWidget *tabWidget = tabs(window);
        // Measured in the tab control's coordinates, which mapTo gives from the box's own origin.
        const QRect expected = twipsRect(195, 480, 7335, 5655);
        for (int i = 0; i < 5; ++i) {
            // Only the current page is shown, so each box is brought forward before isVisible and
            // its geometry are checked.
            tabWidget->setCurrentIndex(i);
            QPlainTextEdit *edit = box(window, kBoxNames[i]);
            QVERIFY(edit->isVisible());
            QCOMPARE(QRect(edit->mapTo(tabWidget, QPoint(0, 0)), edit->size()), expected);
            QVERIFY(edit->parentWidget()->rect().contains(edit->geometry()));
            QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        }
        tabWidget->setCurrentIndex(0);
        QPlainTextEdit *germany = box(window, "txtOrdnanceGermany");
        // The box lays out the lines it shows as it paints them.
        germany->viewport()->update();
        // Waiting for the paint makes sure the third block is laid out: Germany's long AB-250
        // line, which must wrap to more than one line at the box width.
        waitForEvent(*germany->viewport(), QEvent::Paint);
        QVERIFY(germany->document()->findBlockByNumber(2).layout()->lineCount() > 1);
    }

    // A second show keeps the open window as the user left it.
    void secondShow_changesNothing()
    {
        frmOrdnance *window = frmOrdnance::showInstance();
        QTabWidget *tabWidget = tabs(window);
        QPlainTextEdit *russia = box(window, "txtOrdnanceRussia");
        tabWidget->setCurrentIndex(2);
        // Moves the cursor, adds text, scrolls and minimizes, so the second show can be checked
        // for leaving each of these alone.
        russia->moveCursor(QTextCursor::End);
        russia->insertPlainText(QStringLiteral("typed"));
        russia->verticalScrollBar()->setValue(russia->verticalScrollBar()->maximum());
        const int scroll = russia->verticalScrollBar()->value();
        QVERIFY(scroll > 0);
        window->showMinimized();

        // The second show must return the same object and make it visible again, without reloading
        // the text or resetting the scroll position.
        QCOMPARE(frmOrdnance::showInstance(), window);
        QCOMPARE(frmOrdnance::instance(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(tabWidget->currentIndex(), 2);
        // The edit's text uses bare newlines, so the stored Russia text is converted before
        // "typed" is appended.
        QCOMPARE(russia->toPlainText(), QString(OrdnanceTexts::russia()).replace("\r\n", "\n") + "typed");
        QCOMPARE(russia->verticalScrollBar()->value(), scroll);

        int windows = 0;
        // Counting frmOrdnance top-level widgets proves the second show built no second window.
        for (QWidget *w : QApplication::topLevelWidgets())
            windows += qobject_cast<frmOrdnance *>(w) ? 1 : 0;
        QCOMPARE(windows, 1);
    }

    void closeAndShow_loadsFresh_data()
    {
        QTest::addColumn<bool>("byUnload");
        QTest::newRow("close box") << false;
        QTest::newRow("unloaded by the main window") << true;
    }

    void closeAndShow_loadsFresh()
    {
        QFETCH(bool, byUnload);
        // A QPointer turns null when the window is deleted, which lets the test see when
        // destruction happens.
        QPointer<frmOrdnance> first = frmOrdnance::showInstance();
        tabs(first)->setCurrentIndex(4);
        QPlainTextEdit *germany = box(first, "txtOrdnanceGermany");
        germany->selectAll();
        germany->insertPlainText(QStringLiteral("typed"));

        if (byUnload) {
            frmOrdnance::unloadInstance();
            // Unloading must delete the window at once, so the pointer is already null.
            QVERIFY(!first);
        } else {
            // Closing must clear the instance at once, while the object itself lives until the
            // deferred deletion below.
            QVERIFY(first->close());
            // Gone at once, even before the deferred deletion has run.
            QVERIFY(!frmOrdnance::instance());
        }

        frmOrdnance *second = frmOrdnance::showInstance();
        // In the close case the old window still exists here, so this proves a new object was made
        // rather than the closing one reused.
        QVERIFY(second != first.data());
        destroyPendingWindows();
        QVERIFY(!first);
        QCOMPARE(frmOrdnance::instance(), second);
        // The new window must start on the first tab with the unedited Germany text, not on tab 4
        // with the typed text.
        QCOMPARE(tabs(second)->currentIndex(), 0);
        QPlainTextEdit *fresh = box(second, "txtOrdnanceGermany");
        QCOMPARE(storedForm(fresh), OrdnanceTexts::germany());
        QCOMPARE(fresh->textCursor().position(), 0);
        QCOMPARE(fresh->verticalScrollBar()->value(), 0);
    }

    void unload_whenNotLoaded_doesNothing()
    {
        // Cleanup guarantees no window at the start, so this checks that unloading with nothing
        // loaded neither fails nor creates a window.
        QVERIFY(!frmOrdnance::instance());
        frmOrdnance::unloadInstance();
        QVERIFY(!frmOrdnance::instance());
    }
};


// Builds the application object and runs each private slot; the moc include supplies the Q_OBJECT
// code for a class declared in a .cpp file.
QTEST_MAIN(TestOrdnance)
#include "tst_ordnance.moc"
