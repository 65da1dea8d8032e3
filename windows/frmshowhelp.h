#pragma once

#include <QWidget>

class QCloseEvent;
class QTextBrowser;

// The readme window: one read-only rich-text box showing the readme document
// that is built into the program.
//
// One modeless window for the whole program: created and loaded on its first
// show, shown again (never duplicated) while open, destroyed when closed.
class frmShowHelp : public QWidget
{
    Q_OBJECT

public:
    // Makes the one window visible, creating it first when it is not open.
    // An open window keeps its scroll position; a minimised one is restored.
    static frmShowHelp *showInstance();
    // Closes and destroys the window if it is open; nothing otherwise.
    static void unloadInstance();
    // The open window, or nullptr.
    static frmShowHelp *instance();

    // The resource the document is read from.
    static QString documentPath();

    QTextBrowser *richTextBox() const { return rtbRichTextBox1; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    frmShowHelp();
    ~frmShowHelp() override;

    QTextBrowser *rtbRichTextBox1 = nullptr;
};
