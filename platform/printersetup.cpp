#include "platform/printersetup.h"

#include "platform/printsupport.h"

bool PrintDialogSetup::run(QPrinter *printer, QWidget *parent)
{
    PrintSupport *support = printSupport();
    return support && support->runPrintDialog(printer, parent);
}
