#include "platform/printersetup.h"

#include <QPrintDialog>
#include <QPrinter>

bool PrintDialogSetup::run(QPrinter *printer, QWidget *parent)
{
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
