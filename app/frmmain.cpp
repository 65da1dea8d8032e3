#include "app/frmmain.h"
#include "app/frmmain_side.h"
#include "app/rules.h"
#include "platform/controls.h"
#include "platform/formfont.h"
#include "platform/printersetup.h"
#include "windows/frmabout.h"
#include "windows/frmordnance.h"
#include "windows/frmshowhelp.h"

#include <QCloseEvent>
#include <QPrinter>
#include <QStringListModel>

frmMain::frmMain(const QString &argumentText, QWidget *parent)
    : QMainWindow(parent)
    , m_argumentText(argumentText)
    , m_left(std::make_unique<Side>())
    , m_right(std::make_unique<Side>())
    , CommonDialog1(std::make_unique<PrintDialogSetup>())
{
    setObjectName(QStringLiteral("frmMain"));
    // Set before any control exists, so that every control is made in the
    // form's font rather than laid out once in the default one.
    setWindowFormFont(this);
    buildLayout();
    buildMenus();
    Form_Load();
    // The window's size is fixed: the client area below the menu bar.
    adjustSize();
    setFixedSize(sizeHint());
}

frmMain::~frmMain()
{
    // Qt deletes the controls only after this window's own members, and a
    // control can still act on its way out: hiding the window takes the
    // focus from a name box, which then commits a name typed into it. From
    // here on no control reaches the window.
    for (Side *side : {m_left.get(), m_right.get()}) {
        side->cmbName->setClickHandler(nullptr);
        side->image->setClickHandler(nullptr);
    }
    const QList<QObject *> controls = findChildren<QObject *>();
    for (QObject *control : controls)
        control->disconnect(this);
}

void frmMain::Form_Load()
{
    byteAltDataFlag = 0;
    byteShowFeatures = 1;
    CreateRecords0To33();
    // The loader chain builds the rest of the catalogue and ends with the
    // command-line selection.
    LoadAircraftData34To62();
}

void frmMain::SelectFromCommandLine()
{
    fillNameLists();
    int left = recordForArgument(m_argumentText);
    // A code whose record the catalogue does not hold falls back to record 0.
    if (!aircraft(left))
        left = 0;
    m_left->cmbName->setListIndex(left);
    m_right->cmbName->setListIndex(0);
}

clsAircraftData *frmMain::newRecord(int index)
{
    arrAircraftData.at(size_t(index)) = std::make_unique<clsAircraftData>();
    return arrAircraftData[size_t(index)].get();
}

void frmMain::putText(QString &field, const char16_t *text, qsizetype length)
{
    field = QString::fromRawData(reinterpret_cast<const QChar *>(text), length);
}

void frmMain::addNameToLists(int index)
{
    // Names are gathered in catalogue order and go into both lists at once
    // when the catalogue is complete, before anything is selected.
    m_pendingNames.append(arrAircraftData.at(size_t(index))->Name);
}

void frmMain::fillNameLists()
{
    // Both lists hold the same names in the same order, so they show one
    // model: the names are not copied into an item per name and list.
    auto *names = new QStringListModel(m_pendingNames, this);
    m_left->cmbName->setModel(names);
    m_right->cmbName->setModel(names);
    m_pendingNames.clear();
}

const clsAircraftData *frmMain::aircraft(int index) const
{
    if (index < 0 || index >= kRecordCount)
        return nullptr;
    return arrAircraftData[size_t(index)].get();
}

int frmMain::shownLeft() const
{
    return m_left->shown;
}

int frmMain::shownRight() const
{
    return m_right->shown;
}

QPrinter *frmMain::currentPrinter()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_printer.get();
}

void frmMain::setPrinterSetup(std::unique_ptr<PrinterSetup> setup)
{
    CommonDialog1 = std::move(setup);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void frmMain::Form_Unload()
{
    // The reference windows go with the comparison window; the About box
    // stays until the user closes it.
    frmOrdnance::unloadInstance();
    frmShowHelp::unloadInstance();
}

void frmMain::mnuClose_Click()
{
    close();
    frmShowHelp::unloadInstance();
    frmOrdnance::unloadInstance();
}

void frmMain::cmdShowOrdnance_Click()
{
    frmOrdnance::showInstance();
}

void frmMain::mnuOrdnance_Click()
{
    frmOrdnance::showInstance();
}

void frmMain::mnuAbout_Click()
{
    frmAbout::showInstance();
}

void frmMain::mnuReadme_Click()
{
    frmShowHelp::showInstance();
}
