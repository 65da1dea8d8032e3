// The program as it starts for a user, reporting what it shows. Tests run it
// as a separate process when what they check is fixed at start-up: the
// application object and its command line, or the screen's scale factor.
//
//   tarvik_probe state [ARGUMENTS...]   the window the arguments give
//   tarvik_probe scaling                fonts, clipped texts, ink, places,
//                                       covered pictures
//
// It prints "key=value" lines and exits 0 once it has looked; the tests read
// the lines. The state is looked at once the window has been shown and
// painted.

#include "app/frmmain.h"
#include "app/startup.h"
#include "coveredrows.h"
#include "eventwaits.h"
#include "platform/controls.h"
#include "windows/frmabout.h"
#include "windows/frmordnance.h"
#include "windows/frmshowhelp.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextStream>

#include <cstring>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

void report(const QString &key, const QString &value)
{
    out() << key << '=' << value << '\n';
    out().flush();
}

// What the window shows, reported once the window is up: exposed and painted
// once, so that a fault in showing or painting it ends the probe without a
// report.
int reportState(frmMain &window)
{
    if (!waitUntilExposed(&window)) {
        QTextStream(stderr) << "the window was not shown\n";
        return 1;
    }
    // Exposure paints the window at once here; a platform that posts the
    // paint instead has it done now.
    QCoreApplication::processEvents();
    report(QStringLiteral("left"), QString::number(window.shownLeft()));
    report(QStringLiteral("right"), QString::number(window.shownRight()));
    report(QStringLiteral("title"), window.windowTitle());
    report(QStringLiteral("direction"),
           window.layoutDirection() == Qt::RightToLeft || QApplication::isRightToLeft()
               ? QStringLiteral("rtl")
               : QStringLiteral("ltr"));
    report(QStringLiteral("platform"), QApplication::platformName());
    report(QStringLiteral("style"), QApplication::style()->name());
    report(QStringLiteral("stylesheet"), qApp->styleSheet());
    report(QStringLiteral("size"), QStringLiteral("%1x%2").arg(window.width()).arg(window.height()));
    report(QStringLiteral("arguments"), QApplication::arguments().mid(1).join(QLatin1Char(' ')));
    return 0;
}

// Texts that do not fit their control, as "control: text" descriptions.
class ClipCheck
{
public:
    void label(const QLabel *label)
    {
        QString text = label->text();
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        fits(label, label->contentsRect(), flags, text);
    }

    // A button's caption wraps within the style's contents area.
    void button(const QPushButton *button)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        fits(button, area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, button->text());
    }

    // The text area of a value box is the box less a small margin on each side.
    void box(const QLineEdit *box)
    {
        const int needed = box->fontMetrics().horizontalAdvance(box->text()) + 5;
        if (needed > box->width())
            m_found << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                           .arg(box->objectName(), box->text())
                           .arg(needed)
                           .arg(box->width());
    }

    QStringList found() const { return m_found; }

private:
    void fits(const QWidget *control, const QRect &area, int flags, const QString &text)
    {
        const QRect needed = control->fontMetrics().boundingRect(area, flags, text);
        if (needed.width() > area.width() || needed.height() > area.height())
            m_found << QStringLiteral("%1: \"%2\" needs %3x%4 px, has %5x%6")
                           .arg(control->objectName(), text)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(area.width())
                           .arg(area.height());
    }

    QStringList m_found;
};

// Every caption, button caption and ratio figure, for every record on both
// sides in every state of the ratio row.
QStringList clippedTexts(frmMain &window)
{
    auto *left = window.findChild<NameList *>(QStringLiteral("cmbNameLeft"));
    auto *right = window.findChild<NameList *>(QStringLiteral("cmbNameRight"));
    const QList<FormLabel *> labels = window.findChildren<FormLabel *>();
    const QList<QPushButton *> buttons = window.findChildren<QPushButton *>();
    const QList<ValueBox *> ratios = {window.findChild<ValueBox *>(QStringLiteral("txtPowerToWeightLeft")),
                                      window.findChild<ValueBox *>(QStringLiteral("txtPowerToWeightRight"))};
    QStringList found;
    for (int record = 0; record < frmMain::kRecordCount; ++record) {
        left->setListIndex(record);
        right->setListIndex(record);
        for (int state = 0; state < 3; ++state) {
            ClipCheck check;
            for (const FormLabel *label : labels)
                check.label(label);
            for (const QPushButton *button : buttons)
                check.button(button);
            for (const ValueBox *box : ratios)
                check.box(box);
            for (const QString &clipped : check.found())
                found << QStringLiteral("record %1, ratio state %2, %3").arg(record).arg(state).arg(clipped);
            window.cmdShowAltData_Click();
        }
        // One report per control and text is enough.
        found.removeDuplicates();
        if (found.size() > 20)
            break;
    }
    return found;
}

// Rows of the label's rendered text that hold dark pixels, in device pixels.
int inkRows(QWidget *label)
{
    const QImage image = label->grab().toImage();
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

QString placeOf(const QWidget *widget)
{
    const QRect r = widget->geometry();
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Widgets, the windows and their menus included, whose font is not smoothly
// scalable (the bitmap look-alike).
QStringList bitmapFontUsers(const QList<QWidget *> &windows)
{
    QStringList users;
    for (QWidget *window : windows) {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (const QWidget *widget : widgets) {
            const QFontInfo info(widget->font());
            if (!QFontDatabase::isSmoothlyScalable(info.family(), info.styleName()))
                users << window->objectName() + QLatin1Char('/') + widget->objectName();
        }
    }
    return users;
}

int reportScaling(frmMain &window)
{
    report(QStringLiteral("ratio"), QString::number(window.devicePixelRatioF()));
    const QList<QWidget *> windows = {&window, frmOrdnance::showInstance(), frmAbout::showInstance(),
                                      frmShowHelp::showInstance()};
    const QStringList bitmap = bitmapFontUsers(windows);
    report(QStringLiteral("bitmap-fonts"), QString::number(bitmap.size()));
    report(QStringLiteral("bitmap-font-users"), bitmap.mid(0, 5).join(QLatin1Char(' ')));
    for (const char *name : {"lblWeightEmptyLeft", "lblTypeLeft", "lblPowerToWeightRight"})
        report(QStringLiteral("ink-") + QLatin1String(name),
               QString::number(inkRows(window.findChild<QWidget *>(QLatin1String(name)))));
    for (const QWidget *widget : window.findChildren<QLabel *>()) {
        if (qobject_cast<const PictureBox *>(widget) || qobject_cast<const IconBox *>(widget))
            report(QStringLiteral("place-") + widget->objectName(), placeOf(widget));
    }
    // A record on each side without feature icons, which lie over the
    // pictures' foot on purpose.
    window.findChild<NameList *>(QStringLiteral("cmbNameLeft"))->setListIndex(241);
    window.findChild<NameList *>(QStringLiteral("cmbNameRight"))->setListIndex(241);
    for (PictureBox *picture : window.findChildren<PictureBox *>())
        report(QStringLiteral("covered-rows-") + picture->objectName(), QString::number(coveredRows(picture)));
    for (const QString &clipped : clippedTexts(window))
        report(QStringLiteral("clipped"), clipped);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    const bool scaling = std::strcmp(argv[1], "scaling") == 0;
    // The mode is the probe's; the program sees its own name and the rest.
    argv[1] = argv[0];
    return runTarvik(argc - 1, argv + 1, scaling ? reportScaling : reportState);
}
