#include "app/frmmain.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    // The aircraft code is the command line after the program's name, taken
    // before Qt removes the options it knows; the platform hands over
    // separate arguments, joined here by single blanks.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QApplication app(argc, argv);
    frmMain window(arguments.join(QLatin1Char(' ')));
    window.show();
    return app.exec();
}
