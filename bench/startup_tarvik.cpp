// Tarvik's own start-up, as the program runs it, ending once the window is
// shown. Arguments are the program's.

#include "app/startup.h"
#include "startup_common.h"

#include "app/frmmain.h"

int main(int argc, char *argv[])
{
    return runTarvik(argc, argv, [](frmMain &window) { return exitWhenShown(window); });
}
