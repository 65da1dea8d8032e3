#include "windows/frmordnance.h"

#include "platform/controls.h"
#include "platform/formfont.h"
#include "platform/singlewindow.h"
#include "windows/ordnancetexts.h"
#include "windows/referencewindow.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTextOption>

namespace {

SingleWindow<frmOrdnance> g_window;

// Window and control geometry, in twips.
constexpr int kClientWidth = 7560;
constexpr int kClientHeight = 6375;
constexpr int kScreenLeft = 8310;
constexpr int kScreenTop = 5625;
constexpr int kTabsWidth = 7575; // a little wider than the client area
constexpr int kTabsHeight = 6375;
constexpr int kTabHeight = 300;
constexpr int kBoxLeft = 195;
constexpr int kBoxTop = 480; // measured from the tab control's top, below the tab row
constexpr int kBoxWidth = 7335;
constexpr int kBoxHeight = 5655;

// All tabs in one row along the top, sharing the row's width equally like the
// classic tab control's "tabs per row" does, at a fixed height.
class RowTabBar : public QTabBar
{
public:
    RowTabBar(int rowWidth, QWidget *parent)
        : QTabBar(parent)
        , m_rowWidth(rowWidth)
    {
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideNone);
        setDrawBase(true);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        size.setHeight(twipsToPixels(kTabHeight));
        if (count() > 0)
            size.setWidth(qMax(size.width(), m_rowWidth / count()));
        return size;
    }

private:
    int m_rowWidth;
};

class CountryTabs : public QTabWidget
{
public:
    explicit CountryTabs(QWidget *parent)
        : QTabWidget(parent)
    {
        setTabBar(new RowTabBar(twipsToPixels(kTabsWidth), this));
    }
};

// The boxes keep no CR LF: shown as such, a QPlainTextEdit would draw the
// carriage return as a visible mark.
QString forDisplay(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

} // namespace

frmOrdnance::frmOrdnance()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmOrdnance"));
    setWindowTitle(QStringLiteral("Aircraft Ordnance Descriptions"));
    setWindowIcon(referenceWindowIcon());
    placeOnPrimaryScreen(this, twipsRect(kScreenLeft, kScreenTop, kClientWidth, kClientHeight));
    setWindowFormFont(this);

    SSTab1 = new CountryTabs(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(twipsRect(0, 0, kTabsWidth, kTabsHeight));

    struct Tab
    {
        const char *caption;
        const char *boxName;
        QPlainTextEdit **box;
    };
    const Tab tabs[] = {
        {"Germany", "txtOrdnanceGermany", &txtOrdnanceGermany},
        {"Japan", "txtOrdnanceJapan", &txtOrdnanceJapan},
        {"Russia", "txtOrdnanceRussia", &txtOrdnanceRussia},
        // "&&" is one literal ampersand and leaves the tab without an access key.
        {"U.S.A. && U.K.", "txtOrdnanceAllied", &txtOrdnanceAllied},
        {"Other Countries", "txtOrdnanceOthers", &txtOrdnanceOthers},
    };
    QWidget *previous = SSTab1;
    for (const Tab &tab : tabs) {
        auto *page = new QWidget;
        auto *box = new QPlainTextEdit(page);
        box->setObjectName(QLatin1String(tab.boxName));
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setTabChangesFocus(true);
        box->setGeometry(twipsRect(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight));
        SSTab1->addTab(page, QLatin1String(tab.caption));
        *tab.box = box;
        setTabOrder(previous, box);
        previous = box;
    }
    SSTab1->setCurrentIndex(0);

    Form_Load();
}

frmOrdnance::~frmOrdnance() = default;

void frmOrdnance::Form_Load()
{
    txtOrdnanceGermany->setPlainText(forDisplay(OrdnanceTexts::germany()));
    txtOrdnanceJapan->setPlainText(forDisplay(OrdnanceTexts::japan()));
    txtOrdnanceRussia->setPlainText(forDisplay(OrdnanceTexts::russia()));
    txtOrdnanceAllied->setPlainText(forDisplay(OrdnanceTexts::allied()));
    txtOrdnanceOthers->setPlainText(forDisplay(OrdnanceTexts::others()));
}

// The boxes sit at a fixed place measured from the tab control's top-left
// corner, while their parents are the tab pages below the tab row; the
// pages' place is known only once the tab control has laid itself out.
void frmOrdnance::placeTextBoxes()
{
    const QWidget *page = SSTab1->currentWidget();
    if (!page)
        return;
    const QPoint pageOffset = page->mapTo(SSTab1, QPoint(0, 0));
    const QRect place = twipsRect(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight).translated(-pageOffset);
    for (QPlainTextEdit *box : {txtOrdnanceGermany, txtOrdnanceJapan, txtOrdnanceRussia,
                                txtOrdnanceAllied, txtOrdnanceOthers})
        box->setGeometry(place);
}

void frmOrdnance::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeTextBoxes();
}

void frmOrdnance::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    g_window.closed(this, event);
}

frmOrdnance *frmOrdnance::instance()
{
    return g_window.instance();
}

frmOrdnance *frmOrdnance::showInstance()
{
    return g_window.show([] { return new frmOrdnance(); });
}

void frmOrdnance::unloadInstance()
{
    g_window.unload();
}
