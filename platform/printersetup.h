#pragma once

class QPrinter;
class QWidget;

// The printer-setup dialog: lets the user choose the printer that printing
// uses. An interface so that tests can answer it without a modal dialog.
class PrinterSetup
{
public:
    virtual ~PrinterSetup() = default;
    // Shows the dialog for the printer; true when the user accepted it.
    virtual bool run(QPrinter *printer, QWidget *parent) = 0;
};

// The platform's own print dialog.
class PrintDialogSetup : public PrinterSetup
{
public:
    bool run(QPrinter *printer, QWidget *parent) override;
};
