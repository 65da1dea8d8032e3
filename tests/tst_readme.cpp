// The readme window and the document it shows.

#include "eventwaits.h"
#include "windows/frmshowhelp.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

const QStringList kSections = {
    "ReadMe for Tarvik for IL-2 FB / AEP / Pacific Fighters Merged / IL-2 Sturmovik: 1946 - Version 4.08",
    "Introduction:",
    "Changes: (Version 4.08):",
    "Installation:",
    "Changes: (Version 4.06)",
    "Fixed Problems (Version 4.06 +)",
    "Changes: (Version 4.04)",
    "Changes: (Version 4.02)",
    "Changes: (Pacific Fighters version)",
    "Changes: (AEP version)",
    "Resolution:",
    "System Requirements:",
    "Installation:",
    "Un-Installation:",
    "Known Problems/Considerations:",
    "Program Features:",
    "Special Thanks:",
    "Fixed problems (Original Version):",
    "DISCLAIMER:",
    "TRADEMARKS:",
};

const QStringList kFeatures = {
    "\"Name\" drop-down list Boxes:",
    "\"Match\" buttons:",
    "\"Previous Record\" and \"Next  Record\" buttons:",
    "\"Go to First Record\" |<< and \"Go to Last Record\" >>| buttons:",
    "Image Box:",
    "\"Show Advantages\" Button:",
    "\"Display Alternate Data\" Button (Not Labelled):",
    "\"Print\" Button:",
    "\"Armament\" Text Box:",
    "\"Ordnance Loadout\" Text Box:",
    "\"Advantages\" Text Box:",
    "\"Disadvantages\" Text Box:",
    "Labels with Asterisks \" * \":",
    "Displaying the \"Climb to Altitude\" data:",
    "Menu Items:",
    "\"File\" Menu:",
    "\"View\" Menu:",
    "\"Help\" Menu:",
    "The \"Ordnance Description\" form:",
    "The \"About\" Form:",
};

// The document marks its headings by the paragraph's user state: 1 the
// title, 2 the sections, 3 the entries of "Program Features:", 4 the other
// sub-headings.
QStringList headings(const QTextDocument *doc, int minLevel, int maxLevel)
{
    QStringList out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const int level = b.userState();
        if (level >= minLevel && level <= maxLevel)
            out << b.text();
    }
    return out;
}

// The size the fragment is drawn in, not just the size it asks for.
qreal drawnPointSize(const QTextBlock &block)
{
    return block.begin().fragment().charFormat().font().pointSizeF();
}

QTextBlock findBlock(const QTextDocument *doc, const QString &text, int from = 0)
{
    int seen = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b.text() == text && seen++ >= from)
            return b;
    }
    return QTextBlock();
}

// Every fragment of the block has the weight; the block is not empty.
bool allBold(const QTextBlock &block, bool bold)
{
    bool any = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        any = true;
        if ((it.fragment().charFormat().fontWeight() >= QFont::Bold) != bold)
            return false;
    }
    return any;
}

} // namespace

class TestReadme : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowSettings();
    void documentOutline();
    void documentFormatting();
    void showKeepsPlaceAndReloadStartsAtTop();
    void keysScrollTheDocument_data();
    void keysScrollTheDocument();
    void unloadWhenNotOpen();
};

void TestReadme::cleanup()
{
    frmShowHelp::unloadInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!frmShowHelp::instance());
}

void TestReadme::windowSettings()
{
    frmShowHelp *w = frmShowHelp::showInstance();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Tarvik Readme"));
    QVERIFY(w->isWindow());
    QVERIFY(w->isVisible());
    QVERIFY(!w->parentWidget()); // its own task-bar entry

    // 9120 x 7425 twips of client area, not resizable.
    QCOMPARE(w->size(), QSize(608, 495));
    QCOMPARE(w->minimumSize(), QSize(608, 495));
    QCOMPARE(w->maximumSize(), QSize(608, 495));

    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));

    auto *box = w->findChild<QTextBrowser *>(QStringLiteral("rtbRichTextBox1"));
    QVERIFY(box);
    QCOMPARE(box, w->richTextBox());
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->geometry(), QRect(8, 8, 593, 481));
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(box->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
}

void TestReadme::documentOutline()
{
    // The document is embedded, and the window shows it.
    QFile file(frmShowHelp::documentPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.size() > 10000);

    frmShowHelp *w = frmShowHelp::showInstance();
    const QTextDocument *doc = w->richTextBox()->document();

    QCOMPARE(headings(doc, 1, 2), kSections);
    QCOMPARE(headings(doc, 1, 1), QStringList{kSections.first()});
    QCOMPARE(doc->firstBlock().text(), kSections.first());
    QCOMPARE(headings(doc, 3, 3), kFeatures);

    // The byline and contact line follow the title.
    const QString plain = doc->toPlainText();
    QVERIFY(plain.contains(QStringLiteral("the Tarvik developers")));
    QVERIFY(plain.contains(QStringLiteral("tarvik@example.org")));
    QVERIFY(plain.contains(QStringLiteral("SPITFIRE9E")));
}

void TestReadme::documentFormatting()
{
    frmShowHelp *w = frmShowHelp::showInstance();
    QTextDocument *doc = w->richTextBox()->document();
    doc->documentLayout()->documentSize(); // lays the whole document out

    // Title bold 12 pt; the first three section headings bold, later ones not.
    const QTextBlock title = doc->firstBlock();
    QVERIFY(allBold(title, true));
    QCOMPARE(drawnPointSize(title), 12.0);
    for (int i = 1; i < kSections.size(); ++i) {
        const int nth = (i == 12) ? 1 : 0; // the second "Installation:"
        const QTextBlock heading = findBlock(doc, kSections.at(i), nth);
        QVERIFY2(heading.isValid(), qPrintable(kSections.at(i)));
        QVERIFY2(allBold(heading, i <= 3), qPrintable(kSections.at(i)));
        QCOMPARE(drawnPointSize(heading), 10.0);
    }

    // Separators: paragraphs of 58 and of 5 hyphens.
    QVERIFY(findBlock(doc, QString(58, QLatin1Char('-'))).isValid());
    QVERIFY(findBlock(doc, QString(5, QLatin1Char('-'))).isValid());

    // Underlined sub-headings: the words underlined, the closing colon not.
    for (const QString &words : {QStringLiteral("Creating a Desktop short cut"),
                                 QStringLiteral("Selecting a desktop short cut icon"),
                                 QStringLiteral("Running the program"), QStringLiteral("Caution"),
                                 QStringLiteral("Name"), QStringLiteral("Call sign")}) {
        const QTextBlock b = findBlock(doc, words + QLatin1Char(':'));
        QVERIFY2(b.isValid(), qPrintable(words));
        auto it = b.begin();
        QCOMPARE(it.fragment().text(), words);
        QVERIFY(it.fragment().charFormat().fontUnderline());
        ++it;
        QCOMPARE(it.fragment().text(), QStringLiteral(":"));
        QVERIFY(!it.fragment().charFormat().fontUnderline());
    }

    // The version 4.08 change list: fifteen bullets with a hanging indent,
    // the text after the tab lining up with the left indent.
    int bullets = 0;
    const QTextBlock changes = findBlock(doc, kSections.at(2));
    for (QTextBlock b = changes.next(); b.isValid() && b.userState() <= 0; b = b.next()) {
        if (!b.text().startsWith(QStringLiteral("\u2022\t")))
            continue;
        ++bullets;
        QVERIFY(b.blockFormat().textIndent() < 0);
        QVERIFY(b.blockFormat().leftMargin() > 0);
        const QTextLine first = b.layout()->lineAt(0);
        QCOMPARE(first.cursorToX(2), b.blockFormat().leftMargin());
    }
    QCOMPARE(bullets, 15);
}

void TestReadme::showKeepsPlaceAndReloadStartsAtTop()
{
    frmShowHelp *w = frmShowHelp::showInstance();
    w->richTextBox()->document()->documentLayout()->documentSize();
    QScrollBar *bar = w->richTextBox()->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QVERIFY(bar->maximum() > 0); // far longer than the box
    QVERIFY(w->richTextBox()->textCursor().atStart());

    const int middle = bar->maximum() / 2;
    bar->setValue(middle);

    // A second show while open: the same window, the same place.
    QCOMPARE(frmShowHelp::showInstance(), w);
    QCOMPARE(frmShowHelp::instance(), w);
    QCOMPARE(bar->value(), middle);

    // Shown while minimised: restored, still the same place.
    w->showMinimized();
    QCOMPARE(frmShowHelp::showInstance(), w);
    QVERIFY(!w->isMinimized());
    QCOMPARE(bar->value(), middle);

    // Closed by the user and shown at once, before the old window is gone:
    // a fresh window at the top.
    QSignalSpy destroyed(w, &QObject::destroyed);
    QVERIFY(w->close());
    QVERIFY(!frmShowHelp::instance());
    frmShowHelp *again = frmShowHelp::showInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(destroyed.count(), 1);
    QVERIFY(again->isVisible());
    QCOMPARE(frmShowHelp::instance(), again);
    QCOMPARE(again->richTextBox()->verticalScrollBar()->value(), 0);

    // Unloaded by the main window, then shown: at the top again.
    again->richTextBox()->verticalScrollBar()->setValue(middle);
    frmShowHelp::unloadInstance();
    QVERIFY(!frmShowHelp::instance());
    frmShowHelp *third = frmShowHelp::showInstance();
    QCOMPARE(third->richTextBox()->verticalScrollBar()->value(), 0);
}

// Where the document stands, as the share of the way down it is scrolled.
enum class Place { Top, Middle, Bottom, Higher, Lower };
Q_DECLARE_METATYPE(Place)

void TestReadme::keysScrollTheDocument_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Place>("from");
    QTest::addColumn<Place>("to");
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    QTest::newRow("Down") << int(Qt::Key_Down) << none << Place::Middle << Place::Lower;
    QTest::newRow("Up") << int(Qt::Key_Up) << none << Place::Middle << Place::Higher;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << Place::Middle << Place::Lower;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << Place::Middle << Place::Higher;
    QTest::newRow("End") << int(Qt::Key_End) << none << Place::Middle << Place::Bottom;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << Place::Middle << Place::Top;
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << ctrl << Place::Top << Place::Bottom;
    QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << ctrl << Place::Bottom << Place::Top;
    QTest::newRow("Ctrl+End from the middle") << int(Qt::Key_End) << ctrl << Place::Middle << Place::Bottom;
    QTest::newRow("Ctrl+Home from the middle") << int(Qt::Key_Home) << ctrl << Place::Middle << Place::Top;
}

// The keys of a read-only document viewer, pressed in the window as the
// user does, with the box holding the focus as the window opens.
void TestReadme::keysScrollTheDocument()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Place, from);
    QFETCH(Place, to);

    frmShowHelp *w = frmShowHelp::showInstance();
    QApplication::setActiveWindow(w);
    QVERIFY(waitUntilActive(w));
    QTextBrowser *box = w->richTextBox();
    QCOMPARE(QApplication::focusWidget(), box);
    QScrollBar *bar = box->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    const int start = from == Place::Top ? 0 : from == Place::Bottom ? bar->maximum() : bar->maximum() / 2;
    bar->setValue(start);
    QTest::keyClick(w->windowHandle(), Qt::Key(key), modifiers);
    switch (to) {
    case Place::Top:
        QCOMPARE(bar->value(), 0);
        break;
    case Place::Bottom:
        QCOMPARE(bar->value(), bar->maximum());
        break;
    case Place::Higher:
        QVERIFY(bar->value() < start);
        break;
    case Place::Lower:
        QVERIFY(bar->value() > start);
        break;
    case Place::Middle:
        QFAIL("no key leaves the document in the middle");
    }
    // The document stays as it is.
    QVERIFY(box->isReadOnly());
    QVERIFY(box->toPlainText().size() > 10000);
}

void TestReadme::unloadWhenNotOpen()
{
    QVERIFY(!frmShowHelp::instance());
    frmShowHelp::unloadInstance();
    frmShowHelp::unloadInstance();
    QVERIFY(!frmShowHelp::instance());
}

QTEST_MAIN(TestReadme)
#include "tst_readme.moc"
