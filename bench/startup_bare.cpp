// The yardstick for Tarvik's start-up: a bare Qt main window with one
// 290-item combo box, ending once the window is shown.

#include "startup_common.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *list = new QComboBox(&window);
    for (int i = 0; i < 290; ++i)
        list->addItem(QStringLiteral("Aircraft %1").arg(i));
    window.setCentralWidget(list);
    window.show();
    return exitWhenShown(window);
}
