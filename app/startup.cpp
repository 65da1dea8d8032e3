#include "app/startup.h"

#include "app/frmmain.h"

#include <QApplication>
#include <QStringList>

int runTarvik(int argc, char *argv[], const std::function<int(frmMain &)> &run)
{
    // The platform hands over separate arguments; the program reads them as
    // one text, joined by single blanks.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    // Qt would otherwise read "-reverse", "-platform", "-stylesheet FILE" and
    // its other options out of the command line. QApplication keeps
    // references to both, so they live as long as it does.
    char *programName = argc > 0 ? argv[0] : nullptr;
    char fallbackName[] = "tarvik";
    char *qtArgv[] = {programName ? programName : fallbackName, nullptr};
    int qtArgc = 1;
    QApplication app(qtArgc, qtArgv);

    frmMain window(arguments.join(QLatin1Char(' ')));
    window.show();
    return run ? run(window) : app.exec();
}
