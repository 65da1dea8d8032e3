#include "windows/frmshowhelp.h"

#include <QPointer>

namespace {
QPointer<frmShowHelp> g_instance;
}

frmShowHelp::frmShowHelp()
{
    setAttribute(Qt::WA_DeleteOnClose);
}

frmShowHelp::~frmShowHelp() = default;

frmShowHelp *frmShowHelp::instance()
{
    return g_instance.data();
}

frmShowHelp *frmShowHelp::showInstance()
{
    if (!g_instance)
        g_instance = new frmShowHelp();
    g_instance->show();
    g_instance->raise();
    return g_instance.data();
}

void frmShowHelp::unloadInstance()
{
    if (g_instance)
        delete g_instance.data();
}
