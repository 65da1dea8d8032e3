// The module that brings Qt's print support; loaded on first use.

#include "platform/printsupport.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// A printer that can take a job: a real printer, or a file to print into.
bool canPrint(const QPrinter &printer)
{
    // A PDF printer needs only an output file name; without one the job has nowhere to go.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    // Any other output needs a valid printer that has a name.
    return printer.isValid() && !printer.printerName().isEmpty();
}

class QtPrintSupport : public PrintSupport
{
public:
    QPrinter *newPrinter() override { return new QPrinter(QPrinter::HighResolution); }

    void deletePrinter(QPrinter *printer) override { delete printer; }

    void printImage(QPrinter *printer, const QImage &image,
                    const std::function<void(const QImage &)> &observer) override
    {
        // Each early return prints nothing and skips the observer, so the observer only sees
        // images whose job begin() accepted.
        if (!printer || image.isNull() || !canPrint(*printer))
            return;
        QPainter painter;
        if (!painter.begin(printer))
            return;
        // The image is scaled to the viewport keeping its proportions: a 400x300 image on a
        // 4800x6600 page becomes 4800x3600, drawn from the top left.
        const QRect page = painter.viewport();
        const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(page.topLeft(), size), image);
        // The observer runs while the page is still open, before end() finishes the job.
        if (observer)
            observer(image);
        painter.end();
    }

    bool runPrintDialog(QPrinter *printer, QWidget *parent) override
    {
        if (!printer)
            return false;
        QPrintDialog dialog(printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

} // namespace

// Looked up by this name once the module is loaded; extern "C" keeps the name unmangled.
extern "C" Q_DECL_EXPORT PrintSupport *tarvikPrintSupport()
{
    // One object for the process, built on the first call, so repeated calls return the same
    // pointer.
    static QtPrintSupport support;
    return &support;
}
