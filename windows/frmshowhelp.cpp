#include "windows/frmshowhelp.h"

#include "platform/controls.h"
#include "platform/formfont.h"
#include "platform/singlewindow.h"
#include "windows/referencewindow.h"

#include <QCloseEvent>
#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>

namespace {
SingleWindow<frmShowHelp> g_window;

// The document lays its lists out with a bullet or dash, a tab, and a
// hanging indent of 27 px; tab stops every 27 px line the text up with it.
constexpr qreal kListTabStop = 27.0;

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

    rtbRichTextBox1 = new QTextBrowser(this);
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
