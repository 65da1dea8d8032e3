/*
 * Runs Qt's print dialog modally for the printer; false without a printer or when cancelled.
 */
#include "platform/printersetup.h"

#include <QPrintDialog>

bool PrintDialogSetup::run(QPrinter *printer, QWidget *parent)
{
    if (!printer)
        return false;
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
