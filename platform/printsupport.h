#pragma once

// Qt's print support, kept out of start-up: the program does not link it,
// and loads it, through a small module of ours, the first time it prints or
// shows the printer dialog. Starting the program then neither loads nor
// relocates the print-support library.

#include <functional>
#include <memory>

class QImage;
class QPrinter;
class QWidget;

class PrintSupport
{
public:
    virtual ~PrintSupport() = default;
    // A printer set up for the default printer, at the printer's resolution.
    virtual QPrinter *newPrinter() = 0;
    virtual void deletePrinter(QPrinter *printer) = 0;
    // Prints the image on one page, scaled to fit it and keeping its
    // proportions, from the top left. Nothing is printed when the printer can
    // take no job (no printer, or file output without a file) or refuses it;
    // the observer sees the image once the printer has taken the job.
    virtual void printImage(QPrinter *printer, const QImage &image,
                            const std::function<void(const QImage &)> &observer) = 0;
    // The platform's printer dialog for the printer; true when accepted.
    virtual bool runPrintDialog(QPrinter *printer, QWidget *parent) = 0;
};

// The loaded module; nullptr when it cannot be loaded, and then nothing
// prints.
PrintSupport *printSupport();

struct PrinterDeleter
{
    void operator()(QPrinter *printer) const;
};
using PrinterPointer = std::unique_ptr<QPrinter, PrinterDeleter>;
