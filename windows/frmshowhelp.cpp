#include "windows/frmshowhelp.h"

#include "platform/controls.h"
#include "platform/formfont.h"
#include "platform/singlewindow.h"
#include "windows/referencewindow.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBrowser>

namespace {
SingleWindow<frmShowHelp> g_window;

// The document lays its lists out with a bullet or dash, a tab, and a
// hanging indent of 27 px; tab stops every 27 px line the text up with it.
constexpr qreal kListTabStop = 27.0;

// The box takes the keys of a read-only document viewer: besides the arrows
// and Page Up and Down, which Qt's box handles, Home and End, with or without
// Ctrl, go to the top and the bottom of the document, where Qt's box would
// move a caret that it does not show.
class DocumentBox : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        const bool homeOrEnd = event->key() == Qt::Key_Home || event->key() == Qt::Key_End;
        if (homeOrEnd && (modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier)) {
            const bool home = event->key() == Qt::Key_Home;
            // The box lays the document out bit by bit as it is scrolled, and
            // sizes its scroll bar to what is laid out; moving its caret to
            // the end lays out the rest and brings the scroll bar up to date.
            moveCursor(home ? QTextCursor::Start : QTextCursor::End);
            verticalScrollBar()->triggerAction(home ? QAbstractSlider::SliderToMinimum
                                                    : QAbstractSlider::SliderToMaximum);
            event->accept();
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }
};

QString readDocument()
{
    QFile file(frmShowHelp::documentPath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
} // namespace

QString frmShowHelp::documentPath()
{
    return QStringLiteral(":/readme/readme.html");
}

frmShowHelp::frmShowHelp()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmShowHelp"));
    setWindowTitle(QStringLiteral("Tarvik Readme"));
    setWindowIcon(referenceWindowIcon());
    placeOnPrimaryScreen(this, twipsRect(6750, 1800, 9120, 7425));
    setWindowFormFont(this);

    rtbRichTextBox1 = new DocumentBox(this);
    rtbRichTextBox1->setObjectName(QStringLiteral("rtbRichTextBox1"));
    rtbRichTextBox1->setGeometry(twipsRect(120, 120, 8895, 7215));
    rtbRichTextBox1->setOpenLinks(false);
    rtbRichTextBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rtbRichTextBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rtbRichTextBox1->setTabStopDistance(kListTabStop);
    rtbRichTextBox1->setHtml(readDocument());
    rtbRichTextBox1->moveCursor(QTextCursor::Start);
    rtbRichTextBox1->verticalScrollBar()->setValue(0);
    rtbRichTextBox1->setFocus();
}

frmShowHelp::~frmShowHelp() = default;

void frmShowHelp::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    g_window.closed(this, event);
}

frmShowHelp *frmShowHelp::instance()
{
    return g_window.instance();
}

frmShowHelp *frmShowHelp::showInstance()
{
    return g_window.show([] { return new frmShowHelp(); });
}

void frmShowHelp::unloadInstance()
{
    g_window.unload();
}
