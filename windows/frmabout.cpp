#include "windows/frmabout.h"

#include "app/version.h"
#include "platform/controls.h"
#include "platform/formfont.h"
#include "platform/singlewindow.h"
#include "windows/referencewindow.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>

namespace {

SingleWindow<frmAbout> g_window;

const QString kApplicationTitle = QStringLiteral("Quenby408");
const QString kContactAddress = QStringLiteral("tarvik@example.org");
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Where Windows records the System Information tool: its full path, or
// failing that the folder that holds it.
const QString kPathKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kPathValue = QStringLiteral("PATH");
const QString kFolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kFolderValue = QStringLiteral("MSINFO");
const QString kProgramFile = QStringLiteral("\\MSINFO32.EXE");

frmAbout::SystemHooks &hooks()
{
    static frmAbout::SystemHooks current = frmAbout::defaultSystemHooks();
    return current;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &rect, const QString &text,
                  bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    setFormFont(label, bold);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, buttonTextColour());
    label->setPalette(palette);
    return label;
}

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// One stroke of the etched separator: a solid bar of the given colour.
QWidget *makeLine(QWidget *parent, const char *name, const QRect &rect, const QColor &colour)
{
    auto *line = new QWidget(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(rect);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    return line;
}

// A horizontal line from x1 to x2 (twips, the end point not drawn) at y,
// thickness in pixels.
QRect lineRect(int x1, int x2, int y, int thickness)
{
    const int left = twipsToPixels(x1);
    return QRect(left, twipsToPixels(y), twipsToPixels(x2) - left, thickness);
}

// A number value as text: its four bytes, lowest first, read as one
// unsigned number and written in decimal digits.
QString dwordText(const QByteArray &data)
{
    quint32 value = 0;
    for (int i = 0; i < data.size() && i < 4; ++i)
        value |= quint32(quint8(data.at(i))) << (8 * i);
    return QString::number(value);
}

} // namespace

frmAbout::frmAbout()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmAbout"));
    // A fixed dialog frame with a close box and system menu, but neither
    // minimise nor maximise; as a dialog it gets no task-bar button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About Tarvik"));
    setWindowIcon(referenceWindowIcon());
    placeOnPrimaryScreen(this, twipsRect(2340, 1935, 5730, 3555));
    setWindowFormFont(this);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(twipsRect(120, 240, 720, 720));
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picIcon->setFocusPolicy(Qt::TabFocus);
    const QPixmap picture(QStringLiteral(":/icons/about.png"));
    if (!picture.isNull()) {
        picIcon->setPixmap(picture);
        // The box takes the size of its picture.
        picIcon->resize(picture.size());
    }

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(4245, 2625, 1260, 345));
    cmdOK->setDefault(true);

    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setGeometry(twipsRect(4260, 3075, 1245, 345));
    // Enter presses whichever button has the focus.
    cmdSysInfo->setAutoDefault(true);

    Label1 = makeLabel(this, "Label1", twipsRect(240, 2640, 3375, 495),
                       QStringLiteral("If you have a problem, question or a suggestion please "
                                      "contact:  ")
                           + kContactAddress);

    // The etched separator: a grey stroke with a white one just below it.
    Line1[1] = makeLine(this, "Line1_1", lineRect(90, 5654, 2445, 1), QColor(128, 128, 128));
    Line1[0] = makeLine(this, "Line1_0", lineRect(105, 5654, 2460, 2), Qt::white);

    lblDescription = makeLabel(
        this, "lblDescription", twipsRect(1050, 1125, 3885, 1170),
        QStringLiteral("This program lets you compare the data side-by-side from any two aircraft "
                       "used in IL-2 Forgotten Battles / Ace's Expansion Pack / Pacific Fighters "
                       "/ 1946 "));
    setTextColour(lblDescription, Qt::black);

    lblTitle = makeLabel(this, "lblTitle", twipsRect(1050, 240, 4245, 480),
                         QStringLiteral("Tarvik for IL-2 Sturmovik 1946"), true);
    setTextColour(lblTitle, Qt::black);

    lblVersion = makeLabel(this, "lblVersion", twipsRect(1050, 780, 3885, 225), QString());

    setTabOrder(cmdOK, picIcon);
    setTabOrder(picIcon, cmdSysInfo);
    cmdOK->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    Form_Load();
}

frmAbout::~frmAbout() = default;

void frmAbout::Form_Load()
{
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(TarvikVersion::Major)
                            .arg(TarvikVersion::Minor)
                            .arg(TarvikVersion::Revision));
}

void frmAbout::cmdOK_Click()
{
    close();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::StartSysInfo()
{
    SystemHooks &system = hooks();
    // The registry value is started as exactly that file, never through a
    // shell, and only when it is a file that exists.
    const auto startFile = [&system](const QString &file) {
        return system.isNormalFile(file) && system.startProgram(file);
    };

    bool started = false;
    try {
        QString path;
        if (GetKeyValue(reg::LocalMachine, kPathKey, kPathValue, path))
            started = startFile(path);
        else if (GetKeyValue(reg::LocalMachine, kFolderKey, kFolderValue, path))
            started = startFile(path + kProgramFile);
    } catch (...) {
        started = false;
    }

    if (!started)
        system.showMessage(this, kUnavailable, kApplicationTitle);
}

bool frmAbout::GetKeyValue(const reg::Key &KeyRoot, const QString &KeyName,
                           const QString &SubKeyRef, QString &KeyVal)
{
    reg::Backend &registry = reg::backend();
    reg::Key hKey = 0;
    quint32 type = reg::TypeNone;
    QByteArray buffer(int(reg::MaxValueBytes), '\0');
    quint32 size = reg::MaxValueBytes;

    // Reading is all the About box does, so the key is opened for reading.
    if (registry.openKey(KeyRoot, KeyName.toLocal8Bit(), 0, reg::KeyRead, &hKey) == reg::Success
        && registry.queryValue(hKey, SubKeyRef.toLocal8Bit(), &type, buffer.data(), &size)
               == reg::Success
        && size <= reg::MaxValueBytes) {
        const QByteArray data = buffer.left(int(size));
        if (type == reg::TypeSz) {
            // One terminating NUL is not part of the text; no data at all is
            // the empty text.
            QByteArray text = data;
            if (text.endsWith('\0'))
                text.chop(1);
            KeyVal = QString::fromLocal8Bit(text);
        } else if (type == reg::TypeDword) {
            KeyVal = dwordText(data);
        }
        registry.closeKey(hKey);
        return true;
    }

    KeyVal.clear();
    registry.closeKey(hKey);
    return false;
}

frmAbout::SystemHooks frmAbout::defaultSystemHooks()
{
    SystemHooks system;
    system.isNormalFile = [](const QString &path) {
        const QFileInfo info(path);
        return !path.isEmpty() && info.isFile() && !info.isHidden();
    };
    system.startProgram = [](const QString &program) {
        return QProcess::startDetached(program, QStringList());
    };
    system.showMessage = [](QWidget *parent, const QString &text, const QString &caption) {
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
        box.exec();
    };
    return system;
}

void frmAbout::setSystemHooks(const SystemHooks &replacement)
{
    const SystemHooks defaults = defaultSystemHooks();
    SystemHooks &current = hooks();
    current.isNormalFile = replacement.isNormalFile ? replacement.isNormalFile : defaults.isNormalFile;
    current.startProgram = replacement.startProgram ? replacement.startProgram : defaults.startProgram;
    current.showMessage = replacement.showMessage ? replacement.showMessage : defaults.showMessage;
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // OK is both the default and the cancel button. A focused button takes
    // Enter itself; anywhere else Enter, like Esc, presses OK.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            cmdOK->click();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void frmAbout::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    g_window.closed(this, event);
}

frmAbout *frmAbout::instance()
{
    return g_window.instance();
}

frmAbout *frmAbout::showInstance()
{
    return g_window.show([] { return new frmAbout(); });
}

void frmAbout::unloadInstance()
{
    g_window.unload();
}
