#pragma once

#include <functional>

class frmMain;

// Starts the program: the whole command line after the program's name is
// the aircraft code, so Qt is given only the program's own name and takes
// none of the arguments as its options (the platform still comes from
// QT_QPA_PLATFORM and DISPLAY). The comparison window is made and shown,
// then `run` takes over; by default that is the event loop until the last
// window closes. Returns the program's exit code.
int runTarvik(int argc, char *argv[], const std::function<int(frmMain &)> &run = nullptr);
