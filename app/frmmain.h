#pragma once

#include "app/clsaircraftdata.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QImage;
class QPrinter;
class QPushButton;
class QStatusBar;
class QWidget;
class FormClient;
class ImageList;
class PrinterSetup;

// The comparison window: two catalogue records side by side, row by row.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kRecordCount = 290;

    // Builds the window in its design state and runs Form_Load, which builds
    // the whole catalogue and makes the two first selections. The argument
    // text is the command line without the program's own name.
    explicit frmMain(const QString &argumentText = QString(), QWidget *parent = nullptr);
    ~frmMain() override;

    // The shared state of the comparison.
    float sngPowerToWingAreaLeft = 0;
    float sngWeightToWingAreaLeft = 0;
    float sngPowerToWingAreaRight = 0;
    float sngWeightToWingAreaRight = 0;
    quint8 byteAltDataFlag = 0;
    quint8 byteShowFeatures = 0;

    // Read access to the catalogue; nullptr outside 0..289 or for a record
    // that no loader has created.
    const clsAircraftData *aircraft(int index) const;

    // The record each side shows, -1 before its first selection.
    int shownLeft() const;
    int shownRight() const;

    // The printer that Print uses and the printer dialog sets up.
    QPrinter *currentPrinter();
    // Test seam: the printer dialog.
    void setPrinterSetup(std::unique_ptr<PrinterSetup> setup);
    // Sees the image Print sends once the printer has taken the job, while
    // the window still wears its print colours.
    void setPrintObserver(std::function<void(const QImage &)> observer);

    // Handlers, public so that tests and tools can drive them as the
    // controls do.
    void cmbNameLeft_Click();
    void cmbNameRight_Click();
    void cmdShowAltData_Click();
    void cmdShowAdvantages_Click();
    void imageLeft_Click();
    void imageRight_Click();
    void cmdGoToStartLeft_Click();
    void cmdGotoStartRight_Click();
    void cmdPrevLeft_Click();
    void cmdPrevRight_Click();
    void cmdNextLeft_Click();
    void cmdNextRight_Click();
    void cmdGoToEndLeft_Click();
    void cmdGoToEndRight_Click();
    void cmdMatchLeft_Click();
    void cmdMatchRight_Click();
    void cmdPrint_Click();
    void mnuPrinterSettings_Click();
    void cmdShowOrdnance_Click();
    void mnuOrdnance_Click();
    void mnuAbout_Click();
    void mnuReadme_Click();
    void mnuClose_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Side;

    // Start-up.
    void Form_Load();
    void Form_Unload();
    void SelectFromCommandLine();

    // The loader chain; each creates its records and calls the next one.
    void CreateRecords0To33();
    void LoadAircraftData34To62();
    void LoadAircraftData63To92();
    void LoadAircraftData93To126();
    void LoadAircraftData127To164();
    void LoadAircraftData165To202();
    void LoadAircraftData203To237();
    void LoadAircraftData238To269();
    void LoadAircraftData270To289();

    // Building one record: a new record at the index, then its name for both
    // lists, which are filled once the catalogue is complete.
    clsAircraftData *newRecord(int index);
    void addNameToLists(int index);
    // A record's text is the catalogue's own literal, not a copy of it. One
    // call per text keeps the loaders' code small: it is run once, and
    // loading it costs more than running it.
    template <qsizetype N>
    static void putText(QString &field, const char16_t (&text)[N])
    {
        putText(field, text, N - 1);
    }
    static void putText(QString &field, const char16_t *text, qsizetype length);
    void fillNameLists();

    // Side display, ratio row, features and advantages.
    void showSide(Side &side);
    void ShowPowerToWeightLeft();
    void ShowPowerToWeightRight();
    void showPowerToWeight(Side &side);
    void ShowFeaturesLeft();
    void ShowFeaturesRight();
    void showFeatures(Side &side);
    void ClearAdvantageHighlights();
    void setSelection(Side &side, int index);
    const clsAircraftData &shownRecord(const Side &side) const;

    // Layout.
    void buildLayout();
    void buildMenus();

    void setWindowWhite(bool white);

    QString m_argumentText;
    QStringList m_pendingNames;
    std::array<std::unique_ptr<clsAircraftData>, kRecordCount> arrAircraftData;

    std::unique_ptr<Side> m_left;
    std::unique_ptr<Side> m_right;

    FormClient *m_client = nullptr;
    ImageList *imgImageList = nullptr;
    ImageList *imgImageList1 = nullptr;
    QPushButton *cmdShowAdvantages = nullptr;
    QPushButton *cmdShowAltData = nullptr;
    QPushButton *cmdShowOrdnance = nullptr;
    QPushButton *cmdPrint = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<PrinterSetup> CommonDialog1;
    std::function<void(const QImage &)> m_printObserver;
};
