#include "platform/controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QImageReader>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <utility>

QRect twipsRect(int left, int top, int width, int height)
{
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    // Size from the far edge, so that neighbours that touch in twips touch on screen.
    return QRect(x, y, twipsToPixels(left + width) - x, twipsToPixels(top + height) - y);
}

QPixmap pngPixmap(const QString &path)
{
    // Icons shown in several places are read once.
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    // A picture that is not there is an empty one, without a warning.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return pixmap;
    // Without detection the reader uses the format it is given and never
    // asks the plugins whether they know the file better.
    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    pixmap = QPixmap::fromImage(reader.read());
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

QIcon pngIcon(const QString &path)
{
    return QIcon(pngPixmap(path));
}

QColor buttonFaceColour()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor buttonTextColour()
{
    return QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
}

FormClient::FormClient(QWidget *parent)
    : QWidget(parent)
    , m_backColor(buttonFaceColour())
{
    // The controls draw in the window's design colours whatever the form's
    // background is at the moment. Set here once for every control on the
    // form, rather than on each: captions in the button colours, and the
    // disabled value boxes as readable as enabled ones.
    QPalette p = palette();
    p.setColor(QPalette::Window, buttonFaceColour());
    p.setColor(QPalette::WindowText, buttonTextColour());
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Active, QPalette::Base));
    setPalette(p);
}

void FormClient::setBackColor(const QColor &colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    update();
}

QColor FormClient::backColor() const
{
    return m_backColor;
}

void FormClient::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_backColor);
}

FormLabel::FormLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
}

namespace {

void setRoleColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(role, colour);
    // Most calls change nothing, such as clearing marks that are not there,
    // and each change is sent to the widget.
    if (p == widget->palette())
        return;
    widget->setPalette(p);
}

} // namespace

void FormLabel::setForeColor(const QColor &colour)
{
    setRoleColour(this, QPalette::WindowText, colour);
}

QColor FormLabel::foreColor() const
{
    return palette().color(QPalette::WindowText);
}

void FormLabel::setBackColor(const QColor &colour)
{
    setRoleColour(this, QPalette::Window, colour);
}

QColor FormLabel::backColor() const
{
    return palette().color(QPalette::Window);
}

ValueBox::ValueBox(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    // Disabled, yet the figure is what the user came for: the form's
    // palette keeps it as readable as an enabled one.
}

FormButton::FormButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setAutoFillBackground(true);
}

void FormButton::paintEvent(QPaintEvent *event)
{
    if (text().isEmpty()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    option.text = caption;
    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (isDown())
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    painter.drawItemText(area, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, palette(),
                         isEnabled(), caption, QPalette::ButtonText);
}

void FormButton::keyPressEvent(QKeyEvent *event)
{
    // Outside a dialog Qt's buttons take Enter only as default buttons; made
    // one, a button would be drawn and sized as such. Only a plain Enter
    // counts, the keypad's included, as for a dialog's buttons.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ValueBox::setText(const QString &text)
{
    QLineEdit::setText(text);
    setCursorPosition(0);
    fitText();
}

void ValueBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitText();
}

void ValueBox::fitText()
{
    if (m_spanRight < m_spanLeft)
        return;
    // The text area is the box less a small margin on either side.
    const int needed = fontMetrics().horizontalAdvance(text()) + 5;
    if (needed <= m_design.width()) {
        setGeometry(m_design);
        return;
    }
    const int width = qMin(needed, m_spanRight - m_spanLeft + 1);
    int x = m_design.left();
    if (x + width - 1 > m_spanRight)
        x = m_spanRight - width + 1;
    setGeometry(QRect(qMax(x, m_spanLeft), m_design.top(), width, m_design.height()));
}

void ValueBox::allowWidening(int left, int right)
{
    m_design = geometry();
    m_spanLeft = left;
    m_spanRight = right;
}

TextPane::TextPane(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TextPane::setText(const QString &text)
{
    if (text == m_text && (m_textPending || !document()->isEmpty()))
        return;
    m_text = text;
    // A pane whose window is not on screen yet learns its size only as it is
    // shown: its text would be laid out once for a first guess at its width
    // and again for its real one. It is laid out once, on showing.
    m_textPending = !isVisible();
    if (!m_textPending)
        showText();
}

void TextPane::showText()
{
    m_textPending = false;
    QString shown = m_text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(shown);
}

void TextPane::showEvent(QShowEvent *event)
{
    if (m_textPending)
        showText();
    QPlainTextEdit::showEvent(event);
}

QString TextPane::text() const
{
    return m_text;
}

NameList::NameList(QWidget *parent)
    : QComboBox(parent)
{
    // Editable through a line edit of its own: setEditable() would also
    // build the drop-down list at once, set up for a list that is not yet
    // editable. This way it is built, as an editable list's, when first
    // dropped down.
    setLineEdit(new QLineEdit(this));
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(20);
    // The style rounds the frame's corners; what shows there is the list's
    // own face, not whatever the window behind it is painted in.
    setAutoFillBackground(true);
    connect(this, &QComboBox::activated, this, [this](int) {
        if (m_click)
            m_click();
    });
}

int NameList::listIndex() const
{
    const int current = currentIndex();
    if (current < 0)
        return -1;
    // Typed text that is not the selected name leaves no item selected.
    if (lineEdit() && lineEdit()->text() != itemText(current))
        return -1;
    return current;
}

void NameList::setListIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    setCurrentIndex(index);
    // setCurrentIndex leaves typed text alone when the index did not change.
    if (lineEdit() && lineEdit()->text() != itemText(index))
        lineEdit()->setText(itemText(index));
    if (m_click)
        m_click();
}

int NameList::listCount() const
{
    return count();
}

void NameList::setClickHandler(std::function<void()> handler)
{
    m_click = std::move(handler);
}

void NameList::showPopup()
{
    // Qt makes the list as wide as the box, eliding longer names. The list
    // is measured at each drop-down (a millisecond or two for the whole
    // catalogue), so it follows any change of names or font; view() builds
    // it on the first drop-down, as before. The scroll bar is counted
    // always: the catalogue holds far more names than the list shows at once.
    QAbstractItemView *list = view();
    list->setTextElideMode(Qt::ElideNone);
    const int names = list->sizeHintForColumn(0);
    const int width = names + list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth();
    list->setMinimumWidth(width);
    // No wider than the screen, frame included: Qt fits the drop-down into
    // the screen, but not below the least width of what it holds.
    const QWidget *dropDown = list->parentWidget();
    if (dropDown && screen()) {
        const int excess = dropDown->minimumSizeHint().width() - screen()->availableGeometry().width();
        if (excess > 0)
            list->setMinimumWidth(qMax(0, width - excess));
    }
    QComboBox::showPopup();
}

IconBox::IconBox(QWidget *parent)
    : QLabel(parent)
{
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void IconBox::setPictureFile(const QString &path)
{
    m_pictureFile = path;
    m_picturePending = !isVisible();
    if (m_picturePending)
        setPixmap(QPixmap());
    else
        showPicture();
}

void IconBox::showPicture()
{
    m_picturePending = false;
    setPixmap(m_pictureFile.isEmpty() ? QPixmap() : pngPixmap(m_pictureFile));
}

void IconBox::showEvent(QShowEvent *event)
{
    if (m_picturePending)
        showPicture();
    QLabel::showEvent(event);
}

PictureBox::PictureBox(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
}

void PictureBox::setClickHandler(std::function<void()> handler)
{
    m_click = std::move(handler);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_doubleClicked = false;
    QLabel::mousePressEvent(event);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt's default passes the second press on as a press; it ends no click.
    QLabel::mouseDoubleClickEvent(event);
    m_doubleClicked = true;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    const bool secondOfDouble = std::exchange(m_doubleClicked, false);
    if (event->button() == Qt::LeftButton && !secondOfDouble && rect().contains(event->position().toPoint())
        && m_click)
        m_click();
}

ImageList::ImageList(int count, std::function<QString(int position)> pathOf, QObject *parent)
    : QObject(parent)
    , m_count(count)
    , m_pathOf(std::move(pathOf))
{
}

int ImageList::count() const
{
    return m_count;
}

QString ImageList::path(int position) const
{
    if (position < 1 || position > count())
        return QString();
    return m_pathOf(position);
}

QPixmap ImageList::picture(int position) const
{
    const QString file = path(position);
    if (file.isEmpty())
        return QPixmap();
    return pngPixmap(file);
}
