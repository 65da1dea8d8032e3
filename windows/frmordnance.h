#pragma once

#include <QWidget>

class QPlainTextEdit;
class QTabWidget;

// The aircraft ordnance descriptions: five fixed texts, one editable box per
// country tab. One modeless window for the whole program: created and loaded
// on its first show, shown again (never duplicated) while open, destroyed
// when closed.
class frmOrdnance : public QWidget
{
    Q_OBJECT

public:
    // Makes the one window visible, creating it first when it is not open.
    static frmOrdnance *showInstance();
    // Closes and destroys the window if it is open; nothing otherwise.
    static void unloadInstance();
    // The open window, or nullptr.
    static frmOrdnance *instance();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    frmOrdnance();
    ~frmOrdnance() override;

    void Form_Load();
    void placeTextBoxes();

    QTabWidget *SSTab1 = nullptr;
    QPlainTextEdit *txtOrdnanceGermany = nullptr;
    QPlainTextEdit *txtOrdnanceJapan = nullptr;
    QPlainTextEdit *txtOrdnanceRussia = nullptr;
    QPlainTextEdit *txtOrdnanceAllied = nullptr;
    QPlainTextEdit *txtOrdnanceOthers = nullptr;
};
