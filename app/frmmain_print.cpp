// Printing the window and the printer dialog.

#include "app/frmmain.h"
#include "app/frmmain_side.h"
#include "platform/printersetup.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>

#include <functional>

namespace {

// Every label but Label2, in the order they are whitened and restored.
const char *const kPrintLabels[] = {
    "lblAdvantagesLeft", "lblAdvantagesRight", "lblArmamentLeft", "lblArmamentRight",
    "lblCeilingLeft", "lblCeilingRight", "lblMaxDiveSpeedLeft", "lblMaxDiveSpeedRight",
    "lblClimbTimeLeft", "lblClimbTimeRight", "lblCountryLeft", "lblCountryRight",
    "lblDisadvantagesLeft", "lblDisadvantagesRight", "lblEngineLeft", "lblEngineRight",
    "lblLengthRight", "lblLengthLeft", "lblNameLeft", "lblNameRight", "lblOrdnanceLeft",
    "lblOrdnanceRight", "lblPowerBoostLeft", "lblPowerBoostRight", "lblPowerLeft",
    "lblPowerRight", "lblPowerToWeightLeft", "lblPowerToWeightRight", "lblRangeLeft",
    "lblRangeRight", "lblSpeedAtAltLeft", "lblSpeedAtAltRight", "lblSpeedSeaLevelLeft",
    "lblSpeedSeaLevelRight", "lblTurnTimeLowerLeft", "lblTurnTimeLowerRight", "lblTypeLeft",
    "lblTypeRight", "lblWeightEmptyRight", "lblWeightEmptyLeft", "lblWeightTakeoffLeft",
    "lblWeightTakeoffRight", "lblWingAreaLeft", "lblWingAreaRight", "lblWingSpanLeft",
    "lblWingSpanRight", "lblYearLeft", "lblYearRight"};

// Every button but the ordnance button, hidden while the window is printed.
const char *const kPrintButtons[] = {
    "cmdGoToEndLeft", "cmdGoToEndRight", "cmdGoToStartLeft", "cmdGotoStartRight",
    "cmdMatchLeft", "cmdMatchRight", "cmdNextLeft", "cmdNextRight", "cmdPrevLeft",
    "cmdPrevRight", "cmdPrint", "cmdShowAdvantages", "cmdShowAltData"};

// A printer that can take a job: a real printer, or a file to print into.
bool canPrint(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return printer.isValid() && !printer.printerName().isEmpty();
}

// Prints the image on one page, scaled to fit it and keeping its proportions,
// from the top left. Nothing is printed when the printer can take no job or
// refuses it; the observer sees the image once the printer has taken the job.
void printImage(QPrinter &printer, const QImage &image,
                const std::function<void(const QImage &)> &observer)
{
    if (image.isNull() || !canPrint(printer))
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QRect page = painter.viewport();
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(page.topLeft(), size), image);
    if (observer)
        observer(image);
    painter.end();
}

} // namespace

void frmMain::setWindowWhite(bool white)
{
    // Only the window's own background: the controls keep their colours.
    m_client->setBackColor(white ? QColor(Qt::white) : buttonFaceColour());
}

void frmMain::cmdPrint_Click()
{
    // Each step goes on whatever the one before did; nothing is reported.
    // Hiding the focused button hands the focus on; it comes back at the end.
    const QPointer<QWidget> focused = focusWidget();
    setWindowWhite(true);
    for (const char *name : kPrintLabels) {
        if (auto *label = m_client->findChild<FormLabel *>(QLatin1String(name)))
            label->setBackColor(Qt::white);
    }
    for (const char *name : kPrintButtons) {
        if (auto *button = m_client->findChild<QPushButton *>(QLatin1String(name)))
            button->setVisible(false);
    }
    m_client->repaint();
    printImage(*currentPrinter(), m_client->grab().toImage(), m_printObserver);
    setWindowWhite(false);
    for (const char *name : kPrintButtons) {
        if (auto *button = m_client->findChild<QPushButton *>(QLatin1String(name)))
            button->setVisible(true);
    }
    for (const char *name : kPrintLabels) {
        if (auto *label = m_client->findChild<FormLabel *>(QLatin1String(name)))
            label->setBackColor(buttonFaceColour());
    }
    if (focused && focusWidget() != focused)
        focused->setFocus(Qt::OtherFocusReason);
}

void frmMain::setPrintObserver(std::function<void(const QImage &)> observer)
{
    m_printObserver = std::move(observer);
}

void frmMain::mnuPrinterSettings_Click()
{
    // The printer chosen here is the one Print uses; nothing else is read back.
    if (CommonDialog1)
        CommonDialog1->run(currentPrinter(), this);
}
