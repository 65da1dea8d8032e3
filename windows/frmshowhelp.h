#pragma once

#include <QWidget>

// One modeless window for the whole program: created and loaded on its first
// show, shown again (never duplicated) while open, destroyed when closed.
class frmShowHelp : public QWidget
{
    Q_OBJECT

public:
    // Makes the one window visible, creating it first when it is not open.
    static frmShowHelp *showInstance();
    // Closes and destroys the window if it is open; nothing otherwise.
    static void unloadInstance();
    // The open window, or nullptr.
    static frmShowHelp *instance();

private:
    frmShowHelp();
    ~frmShowHelp() override;
};
