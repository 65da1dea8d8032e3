// Printing the comparison window and the printer dialog: the window is white
// and without its buttons only while it is printed, comes back exactly as it
// was, and prints nothing and says nothing when there is no printer.
//
// The test makes its own machine without printers: the print server it is
// pointed at does not exist. Every print goes into a file, and a printer the
// developer has set up is never reached, however the test is started.

#include "app/frmmain.h"
#include "eventwaits.h"
#include "platform/controls.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTransform>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Before Qt's print support first asks for the printers.
void useNoPrintServer()
{
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
}
Q_CONSTRUCTOR_FUNCTION(useNoPrintServer)

const char *const kLabels[] = {
    "lblAdvantagesLeft", "lblAdvantagesRight", "lblArmamentLeft", "lblArmamentRight",
    "lblCeilingLeft", "lblCeilingRight", "lblMaxDiveSpeedLeft", "lblMaxDiveSpeedRight",
    "lblClimbTimeLeft", "lblClimbTimeRight", "lblCountryLeft", "lblCountryRight",
    "lblDisadvantagesLeft", "lblDisadvantagesRight", "lblEngineLeft", "lblEngineRight",
    "lblLengthRight", "lblLengthLeft", "lblNameLeft", "lblNameRight", "lblOrdnanceLeft",
    "lblOrdnanceRight", "lblPowerBoostLeft", "lblPowerBoostRight", "lblPowerLeft",
    "lblPowerRight", "lblPowerToWeightLeft", "lblPowerToWeightRight", "lblRangeLeft",
    "lblRangeRight", "lblSpeedAtAltLeft", "lblSpeedAtAltRight", "lblSpeedSeaLevelLeft",
    "lblSpeedSeaLevelRight", "lblTurnTimeLowerLeft", "lblTurnTimeLowerRight", "lblTypeLeft",
    "lblTypeRight", "lblWeightEmptyRight", "lblWeightEmptyLeft", "lblWeightTakeoffLeft",
    "lblWeightTakeoffRight", "lblWingAreaLeft", "lblWingAreaRight", "lblWingSpanLeft",
    "lblWingSpanRight", "lblYearLeft", "lblYearRight"};

const char *const kButtons[] = {
    "cmdGoToEndLeft", "cmdGoToEndRight", "cmdGoToStartLeft", "cmdGotoStartRight",
    "cmdMatchLeft", "cmdMatchRight", "cmdNextLeft", "cmdNextRight", "cmdPrevLeft",
    "cmdPrevRight", "cmdPrint", "cmdShowAdvantages", "cmdShowAltData"};

bool isRed(QRgb pixel)
{
    return qRed(pixel) >= 192 && qGreen(pixel) <= 64 && qBlue(pixel) <= 64;
}

int redPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += isRed(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Everything Print touches, and what it must leave alone.
struct WindowState
{
    QColor clientBack;
    QStringList labelBacks;
    QStringList labelFores;
    QList<bool> buttonsShown;
    QList<bool> buttonsEnabled;
    bool ordnanceShown = false;
    QColor label2Back;
    QImage picture;

    static WindowState of(QWidget *client)
    {
        WindowState s;
        const auto *form = qobject_cast<FormClient *>(client);
        s.clientBack = form ? form->backColor() : QColor();
        for (const char *name : kLabels) {
            auto *label = client->findChild<FormLabel *>(QLatin1String(name));
            s.labelBacks << (label ? label->backColor().name() : QStringLiteral("missing"));
            s.labelFores << (label ? label->foreColor().name() : QStringLiteral("missing"));
        }
        for (const char *name : kButtons) {
            auto *button = client->findChild<QPushButton *>(QLatin1String(name));
            s.buttonsShown << (button && button->isVisibleTo(client));
            s.buttonsEnabled << (button && button->isEnabled());
        }
        s.ordnanceShown = client->findChild<QPushButton *>(QStringLiteral("cmdShowOrdnance"))
                              ->isVisibleTo(client);
        s.label2Back = client->findChild<FormLabel *>(QStringLiteral("Label2"))->backColor();
        s.picture = client->grab().toImage();
        return s;
    }

    bool operator==(const WindowState &o) const
    {
        return clientBack == o.clientBack && labelBacks == o.labelBacks
            && labelFores == o.labelFores && buttonsShown == o.buttonsShown
            && buttonsEnabled == o.buttonsEnabled && ordnanceShown == o.ordnanceShown
            && label2Back == o.label2Back && picture == o.picture;
    }
};

// A point of the label that shows its background: the bottom row is below
// the top-aligned caption.
QPoint backgroundPointOf(const QWidget *client, const QWidget *label)
{
    const QRect r = label->geometry();
    for (const QPoint p : {QPoint(r.left() + 1, r.bottom() - 1), QPoint(r.right() - 1, r.bottom() - 1)}) {
        if (client->childAt(p) == label)
            return p;
    }
    return QPoint(-1, -1);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where a one-page PDF shows its images, in points from the page's top left:
// the page's drawing commands replayed, their matrices composed as PDF does.
QList<QRectF> placedImages(const QByteArray &pdf, qreal pageHeight)
{
    QList<QRectF> placed;
    const QString text = QString::fromLatin1(pdf);
    const QRegularExpression streams(QStringLiteral("/FlateDecode\\s*>>\\s*stream\\r?\\n"));
    for (auto it = streams.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const qsizetype start = match.capturedEnd();
        const qsizetype end = text.indexOf(QStringLiteral("endstream"), start);
        if (end < 0)
            continue;
        // qUncompress wants the zlib data behind a size hint.
        QByteArray packed = pdf.mid(start, end - start);
        packed.prepend(QByteArray::fromHex("00100000"));
        const QByteArray content = qUncompress(packed);

        QTransform ctm;
        QList<QTransform> saved;
        QList<qreal> operands;
        for (const QByteArray &token : content.simplified().split(' ')) {
            bool number = false;
            const qreal value = token.toDouble(&number);
            if (number) {
                operands << value;
                continue;
            }
            if (token == "q") {
                saved << ctm;
            } else if (token == "Q" && !saved.isEmpty()) {
                ctm = saved.takeLast();
            } else if (token == "cm" && operands.size() >= 6) {
                const qreal *m = operands.constData() + operands.size() - 6;
                ctm = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]) * ctm;
            } else if (token == "Do") {
                const QRectF r = ctm.mapRect(QRectF(0, 0, 1, 1));
                placed << QRectF(r.left(), pageHeight - r.bottom(), r.width(), r.height());
            }
            operands.clear();
        }
    }
    return placed;
}

// Compares the printed image with the window as it stood just before Print,
// pixel by pixel, by what the screen showed there: the window's own
// background must be white, every kept control (name lists, boxes, text
// panes with their scroll bars, pictures, icons, the ordnance button,
// Label2) unchanged. The print labels and the hidden buttons are left out.
// Returns one line per place that differs, e.g. "txtArmamentLeft: 750 pixels".
QStringList printDifferences(const QWidget *client, const QImage &screen, const QImage &printed)
{
    QSet<QString> printChanges;
    for (const char *name : kLabels)
        printChanges.insert(QLatin1String(name));
    for (const char *name : kButtons)
        printChanges.insert(QLatin1String(name));

    // Which control the screen showed at each pixel: children are stacked
    // in the order of children(), the last one on top.
    const int width = screen.width();
    std::vector<const QWidget *> owner(size_t(width) * size_t(screen.height()), nullptr);
    for (const QObject *object : client->children()) {
        const auto *widget = qobject_cast<const QWidget *>(object);
        if (!widget || !widget->isVisibleTo(client))
            continue;
        QRect area = widget->geometry() & screen.rect();
        // A picture is drawn on the window: beyond its bitmap the window shows.
        if (const auto *picture = qobject_cast<const PictureBox *>(widget))
            area &= QRect(widget->pos(), picture->pixmap().size());
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::fill_n(owner.begin() + y * width + area.left(), area.width(), widget);
    }

    QMap<QString, int> differing;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const QWidget *widget = owner[size_t(y) * size_t(width) + size_t(x)];
            if (!widget) {
                if (printed.pixel(x, y) != qRgb(255, 255, 255))
                    ++differing[QStringLiteral("window background")];
            } else if (!printChanges.contains(widget->objectName())
                       && printed.pixel(x, y) != screen.pixel(x, y)) {
                ++differing[widget->objectName()];
            }
        }
    }
    QStringList lines;
    for (auto it = differing.cbegin(); it != differing.cend(); ++it)
        lines << QStringLiteral("%1: %2 pixels").arg(it.key()).arg(it.value());
    return lines;
}

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void printToPdf();
    void nothingToPrintOn_data();
    void nothingToPrintOn();
    void printerDialogChoosesThePrinter_data();
    void printerDialogChoosesThePrinter();

private:
    QWidget *client() const { return m_window->centralWidget(); }

    std::unique_ptr<frmMain> m_window;
};

void TestPrinting::initTestCase()
{
    QVERIFY2(QPrinterInfo::availablePrinterNames().isEmpty(), "a printer is reachable; no test may print on it");
    m_window = std::make_unique<frmMain>();
    m_window->show();
    QVERIFY(waitUntilExposed(m_window.get()));
    QCOMPARE(client()->objectName(), QStringLiteral("frmMainClient"));
}

void TestPrinting::init()
{
    m_window->setPrintObserver(nullptr);
}

void TestPrinting::cleanupTestCase()
{
    m_window.reset();
}

void TestPrinting::printToPdf()
{
    // A comparison with red marks, and navigation buttons disabled at the
    // start of the left list.
    child<NameList>(*m_window, "cmbNameLeft")->setListIndex(0);
    child<NameList>(*m_window, "cmbNameRight")->setListIndex(12);
    m_window->cmdShowAdvantages_Click();
    QVERIFY(!child<QPushButton>(*m_window, "cmdPrevLeft")->isEnabled());
    QVERIFY(!child<QPushButton>(*m_window, "cmdGoToStartLeft")->isEnabled());
    QVERIFY(!child<QPushButton>(*m_window, "cmdShowAdvantages")->isEnabled());
    QList<FormLabel *> redLabels;
    for (auto *label : client()->findChildren<FormLabel *>()) {
        if (label->foreColor() == QColor(255, 0, 0))
            redLabels << label;
    }
    QVERIFY(!redLabels.isEmpty());
    auto *plainLabel = child<FormLabel>(*m_window, "lblTypeLeft");
    QCOMPARE(plainLabel->foreColor(), buttonTextColour());

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("window.pdf"));
    QPrinter *printer = m_window->currentPrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);

    // What the window looks like at the moment it is printed.
    int prints = 0;
    WindowState during;
    QList<QPoint> labelPoints;
    QList<QPoint> freedPoints;
    QPoint label2Point;
    m_window->setPrintObserver([&](const QImage &image) {
        ++prints;
        during = WindowState::of(client());
        during.picture = image;
        for (const char *name : kLabels)
            labelPoints << backgroundPointOf(client(), client()->findChild<QWidget *>(QLatin1String(name)));
        // Where the hidden buttons were, the window's own background shows.
        for (const char *name : kButtons) {
            const QPoint centre = client()->findChild<QWidget *>(QLatin1String(name))->geometry().center();
            if (!client()->childAt(centre))
                freedPoints << centre;
        }
        label2Point = backgroundPointOf(client(), client()->findChild<QWidget *>(QStringLiteral("Label2")));
    });

    // The click gives the print button the focus, and hiding it hands the
    // focus on; afterwards the focus is back on the button.
    auto *print = child<QPushButton>(*m_window, "cmdPrint");
    m_window->activateWindow();
    QVERIFY(waitUntilActive(m_window.get()));
    print->setFocus();
    const WindowState before = WindowState::of(client());
    const int windowsBefore = int(QApplication::topLevelWidgets().size());
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(prints, 1);

    // While printed: white window and labels, no buttons but the ordnance one.
    QCOMPARE(during.clientBack, QColor(Qt::white));
    for (const QString &back : std::as_const(during.labelBacks))
        QCOMPARE(back, QColor(Qt::white).name());
    QCOMPARE(during.buttonsShown, QList<bool>(13, false));
    QCOMPARE(during.buttonsEnabled, before.buttonsEnabled);
    QVERIFY(during.ordnanceShown);
    QCOMPARE(during.label2Back, buttonFaceColour());

    // The image is the client area as it then stood.
    const QImage &printed = during.picture;
    QCOMPARE(printed.size(), client()->size());
    for (int i = 0; i < labelPoints.size(); ++i) {
        QVERIFY2(labelPoints[i].x() >= 0, kLabels[i]);
        QVERIFY2(printed.pixel(labelPoints[i]) == qRgb(255, 255, 255), kLabels[i]);
    }
    QVERIFY(freedPoints.size() >= 10);
    for (const QPoint &p : std::as_const(freedPoints))
        QCOMPARE(QColor(printed.pixel(p)), QColor(Qt::white));
    QVERIFY(label2Point.x() >= 0);
    QCOMPARE(QColor(printed.pixel(label2Point)), buttonFaceColour());
    for (FormLabel *label : std::as_const(redLabels))
        QVERIFY2(redPixels(printed, label->geometry()) > 0, qPrintable(label->objectName()));
    QCOMPARE(redPixels(printed, plainLabel->geometry()), 0);
    // Everything else prints as the screen showed it.
    QCOMPARE(printed.size(), before.picture.size());
    const QStringList differences = printDifferences(
        client(), before.picture.convertToFormat(QImage::Format_RGB32),
        printed.convertToFormat(QImage::Format_RGB32));
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));

    // The printer received that image, in a PDF.
    const QByteArray pdf = readFile(file);
    QVERIFY(pdf.startsWith("%PDF-"));
    const QRegularExpression imageSize(QStringLiteral("/Subtype\\s*/Image\\s*/Width\\s+(\\d+)\\s*/Height\\s+(\\d+)"));
    const QRegularExpressionMatch match = imageSize.match(QString::fromLatin1(pdf));
    QVERIFY(match.hasMatch());
    QCOMPARE(match.captured(1).toInt(), printed.width());
    QCOMPARE(match.captured(2).toInt(), printed.height());
    // On one page, as large as the printable area allows without changing
    // its proportions, from that area's top left.
    QCOMPARE(pdf.count("/Type /Page\n"), 1);
    const QPageLayout layout = printer->pageLayout();
    const QRectF area = layout.paintRect(QPageLayout::Point);
    const QList<QRectF> placed = placedImages(pdf, layout.fullRect(QPageLayout::Point).height());
    QCOMPARE(placed.size(), 1);
    const QSizeF fitted = QSizeF(printed.size()).scaled(area.size(), Qt::KeepAspectRatio);
    const QRectF expected(area.topLeft(), fitted);
    const auto near = [](qreal a, qreal b) { return qAbs(a - b) < 0.5; };
    QVERIFY2(near(placed[0].left(), expected.left()) && near(placed[0].top(), expected.top())
                 && near(placed[0].width(), expected.width())
                 && near(placed[0].height(), expected.height()),
             qPrintable(QStringLiteral("image at %1,%2 %3x%4 pt, expected %5,%6 %7x%8 pt")
                            .arg(placed[0].left()).arg(placed[0].top())
                            .arg(placed[0].width()).arg(placed[0].height())
                            .arg(expected.left()).arg(expected.top())
                            .arg(expected.width()).arg(expected.height())));

    // Afterwards the window is exactly as it was, red marks included.
    const WindowState after = WindowState::of(client());
    QCOMPARE(after.clientBack, buttonFaceColour());
    for (const QString &back : std::as_const(after.labelBacks))
        QCOMPARE(back, buttonFaceColour().name());
    QCOMPARE(after.buttonsShown, QList<bool>(13, true));
    QCOMPARE(after.buttonsEnabled, before.buttonsEnabled);
    QVERIFY(!child<QPushButton>(*m_window, "cmdPrevLeft")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), print);
    QVERIFY(after == before);
    QCOMPARE(int(QApplication::topLevelWidgets().size()), windowsBefore);
}

void TestPrinting::nothingToPrintOn_data()
{
    QTest::addColumn<bool>("native");
    QTest::addColumn<QString>("fileName");
    // The file name is relative to the temporary folder.
    QTest::newRow("no printer installed") << true << QString();
    QTest::newRow("file output without a file") << false << QString();
    QTest::newRow("printer refuses the job") << false << QStringLiteral("missing/folder/out.pdf");
}

void TestPrinting::nothingToPrintOn()
{
    QFETCH(bool, native);
    QFETCH(QString, fileName);

    QTemporaryDir dir;
    QPrinter *printer = m_window->currentPrinter();
    if (native) {
        printer->setOutputFileName(QString());
        printer->setOutputFormat(QPrinter::NativeFormat);
        printer->setPrinterName(QString());
    } else {
        // An empty file name turns the printer back to the system's default,
        // so the format comes after it.
        printer->setOutputFileName(fileName.isEmpty() ? QString() : dir.filePath(fileName));
        printer->setOutputFormat(QPrinter::PdfFormat);
    }

    int prints = 0;
    m_window->setPrintObserver([&](const QImage &) { ++prints; });
    m_window->cmdShowAdvantages_Click();
    const WindowState before = WindowState::of(client());
    const QList<QWidget *> windowsBefore = QApplication::topLevelWidgets();

    // Anything written relative to the working folder would land here.
    const QString workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    m_window->cmdPrint_Click();
    QVERIFY(QDir::setCurrent(workingFolder));

    QCOMPARE(prints, 0);
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    QCOMPARE(QApplication::topLevelWidgets(), windowsBefore);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(WindowState::of(client()) == before);

    // The printer is not left half-started: pointed at a file, it prints.
    const QString later = dir.filePath(QStringLiteral("later.pdf"));
    printer->setOutputFileName(later);
    printer->setOutputFormat(QPrinter::PdfFormat);
    m_window->cmdPrint_Click();
    QCOMPARE(prints, 1);
    QVERIFY(readFile(later).startsWith("%PDF-"));
}

void TestPrinting::printerDialogChoosesThePrinter_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("print to file chosen") << true;
    QTest::newRow("dialog cancelled") << false;
}

void TestPrinting::printerDialogChoosesThePrinter()
{
    QFETCH(bool, accept);

    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("chosen.pdf"));
    // Where there is a default printer, Qt's dialog puts the printer on it as
    // it opens, cancelled or not; here there is none, so a cancelled dialog
    // leaves nothing to print on.
    QPrinter *printer = m_window->currentPrinter();
    printer->setOutputFileName(QString());
    printer->setOutputFormat(QPrinter::PdfFormat);

    // The dialog is modal: answer it from the event loop it runs.
    bool seen = false;
    QPrinter *dialogPrinter = nullptr;
    QWidget *dialogParent = nullptr;
    QTimer answer;
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.stop();
        seen = true;
        dialogPrinter = dialog->printer();
        dialogParent = dialog->parentWidget();
        if (!accept) {
            dialog->reject();
            return;
        }
        // Print to file is the last entry of the printer list.
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        if (printers && fileName) {
            printers->setCurrentIndex(printers->count() - 1);
            fileName->setText(chosen);
        }
        dialog->accept();
    });
    // Only against a hang, should the dialog be one the answer does not
    // know: answering takes a few events, however slow the machine.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    answer.start();
    watchdog.start(120000);

    auto *action = m_window->findChild<QAction *>(QStringLiteral("mnuPrinterSettings"));
    QVERIFY(action);
    action->trigger();

    QVERIFY(seen);
    QCOMPARE(dialogPrinter, printer);
    QCOMPARE(dialogParent, static_cast<QWidget *>(m_window.get()));
    QVERIFY(!QApplication::activeModalWidget());

    int prints = 0;
    m_window->setPrintObserver([&](const QImage &) { ++prints; });
    m_window->cmdPrint_Click();
    if (accept) {
        QCOMPARE(printer->outputFileName(), chosen);
        QCOMPARE(prints, 1);
        QVERIFY(readFile(chosen).startsWith("%PDF-"));
    } else {
        QVERIFY(printer->outputFileName().isEmpty());
        QCOMPARE(prints, 0);
        QVERIFY(!QFile::exists(chosen));
    }
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
