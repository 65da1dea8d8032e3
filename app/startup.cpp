#include "app/startup.h"

#include "app/frmmain.h"
#include "platform/controls.h"

#include <QApplication>
#include <QFont>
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
    installFormStyle();

    // Qt's text fields first lay out their empty text in the application's
    // font and only then take the form's; with the form's font as the
    // application's while the window is made, no font is loaded for that
    // alone. Tooltips, message boxes and dialogs keep the application's font.
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(formFont());
    frmMain window(arguments.join(QLatin1Char(' ')));
    QApplication::setFont(applicationFont);
    window.show();
    return run ? run(window) : app.exec();
}
