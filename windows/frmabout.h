#pragma once

#include "platform/registry.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// The About box: program name, version, what the program does, the
// maintainer's contact line and a button that starts the system's System
// Information tool. One modeless window for the whole program: created and
// loaded on its first show, shown again (never duplicated) while open,
// destroyed when closed. It has no parent, so it outlives the comparison
// window.
class frmAbout : public QWidget
{
    Q_OBJECT

public:
    // Makes the one window visible, creating it first when it is not open.
    static frmAbout *showInstance();
    // Closes and destroys the window if it is open; nothing otherwise.
    static void unloadInstance();
    // The open window, or nullptr.
    static frmAbout *instance();

    // What "System Info..." needs of the system, replaceable so that tests
    // neither start programs nor block on a real message box.
    struct SystemHooks
    {
        // True when the path names an existing normal file (not a folder,
        // not hidden).
        std::function<bool(const QString &path)> isNormalFile;
        // Starts the program without arguments and without waiting; true
        // when it was started.
        std::function<bool(const QString &program)> startProgram;
        // A modal message box with an OK button only and no icon.
        std::function<void(QWidget *parent, const QString &text, const QString &caption)>
            showMessage;
    };
    static SystemHooks defaultSystemHooks();
    // Members left empty keep the system's own behaviour.
    static void setSystemHooks(const SystemHooks &hooks);

    // Handlers, public so that tests can drive them as the controls do.
    void cmdOK_Click();
    void cmdSysInfo_Click();

    // Starts the System Information tool or tells the user it is unavailable.
    void StartSysInfo();
    // Reads one value below KeyRoot\KeyName into KeyVal; true when it was
    // read. Text values arrive without their terminating NUL, a number as
    // its decimal digits; a value of any other type leaves KeyVal as it was.
    // On failure KeyVal becomes empty.
    static bool GetKeyValue(const reg::Key &KeyRoot, const QString &KeyName,
                            const QString &SubKeyRef, QString &KeyVal);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    frmAbout();
    ~frmAbout() override;

    void Form_Load();

    QLabel *picIcon = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSysInfo = nullptr;
    QLabel *Label1 = nullptr;
    QWidget *Line1[2] = {nullptr, nullptr};
    QLabel *lblDescription = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
};
