#pragma once

// Small stand-ins for the classic form controls the comparison window is
// drawn with: positions in twips, opaque labels, borderless disabled value
// boxes, read-only text panes, name lists whose typed text never becomes an
// item, icon boxes, unscaled picture boxes and one-based image lists.

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QStringList>

#include <functional>

class QIcon;
class QPixmap;

// 15 twips are one pixel at 96 dots per inch.
constexpr int twipsToPixels(int twips)
{
    return (twips + 7) / 15;
}
QRect twipsRect(int left, int top, int width, int height);

// A PNG picture or icon from the resources, read once and kept in the pixmap
// cache. Qt's built-in reader reads it: probing the image plugins for a
// file's format loads them, which costs start-up time.
QPixmap pngPixmap(const QString &path);
QIcon pngIcon(const QString &path);

// The system colours the forms use.
QColor buttonFaceColour();
QColor buttonTextColour();

// A form's client area, painted in a background colour of its own. The
// colour stays out of the palette on purpose: the controls on the form
// inherit the palette, and their frames, scroll bars and button faces must
// not follow when the form alone changes colour, as it does while printed.
// Its palette holds the design colours of the labels and value boxes on it.
class FormClient : public QWidget
{
    Q_OBJECT
public:
    explicit FormClient(QWidget *parent = nullptr);
    void setBackColor(const QColor &colour);
    QColor backColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_backColor;
};

// A caption on an opaque background; its text colour and background can be
// set on their own, as the advantage marks and printing do.
class FormLabel : public QLabel
{
    Q_OBJECT
public:
    explicit FormLabel(QWidget *parent = nullptr);
    void setForeColor(const QColor &colour);
    QColor foreColor() const;
    void setBackColor(const QColor &colour);
    QColor backColor() const;
};

// A single-line figure the user can neither edit nor focus. It shows the
// start of its text, as the classic boxes do, not the end. On a form
// client it reads as well as an enabled box.
class ValueBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit ValueBox(QWidget *parent = nullptr);
    void setText(const QString &text);
    // Lets a box too narrow for some of its figures widen into the free
    // space between left and right (pixels) when a text does not fit.
    void allowWidening(int left, int right);

protected:
    // A new font, as on another screen, measures the figure anew.
    void changeEvent(QEvent *event) override;

private:
    void fitText();

    QRect m_design;
    int m_spanLeft = 0;
    int m_spanRight = -1;
};

// A push button whose caption wraps onto further lines when it is wider
// than the button, as the classic buttons do. Like the name list, it covers
// its whole rectangle, rounded corners included, in its own face colour.
// Enter presses it while it has the focus, as Space does.
class FormButton : public QPushButton
{
    Q_OBJECT
public:
    explicit FormButton(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// A multi-line text the user can scroll and select but not edit. Texts keep
// their CR LF line breaks in text(); the pane shows them as line breaks.
class TextPane : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TextPane(QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showText();

    QString m_text;
    bool m_textPending = false;
};

// A drop-down name list with an editable text field. Typing never adds an
// item; typed text that is not the selected item's name leaves the list
// without a selection (listIndex() -1). Choosing an item, by the user or by
// setListIndex(), runs the click handler at once.
class NameList : public QComboBox
{
    Q_OBJECT
public:
    explicit NameList(QWidget *parent = nullptr);
    int listIndex() const;
    // Selects the item and runs the click handler, also when the item was
    // already selected. An index outside the list is ignored.
    void setListIndex(int index);
    int listCount() const;
    void setClickHandler(std::function<void()> handler);
    // Drops the list down at least as wide as its widest name, each name
    // whole; the box itself keeps its size.
    void showPopup() override;

private:
    std::function<void()> m_click;
    bool m_textEdited = false;
};

// A borderless box showing one small icon at its own size, on a background
// of its own where the icon is transparent.
class IconBox : public QLabel
{
    Q_OBJECT
public:
    explicit IconBox(QWidget *parent = nullptr);
    // The picture is read from the PNG file when the box is next on
    // screen: most feature icons stay hidden for most records.
    void setPictureFile(const QString &path);

protected:
    // Qt sends a show event whenever the box comes on screen, also when it
    // comes with its window; setVisible() is not called then.
    void showEvent(QShowEvent *event) override;

private:
    void showPicture();

    QString m_pictureFile;
    bool m_picturePending = false;
};

// A picture shown unscaled from the top left corner; clickable. A
// double-click is one click: its second press is a double-click, not a
// click of its own.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
    void setClickHandler(std::function<void()> handler);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_click;
    bool m_doubleClicked = false;
};

// An ordered store of pictures addressed by a one-based position. Pictures
// are resource paths, named by pathOf for a position when first asked for.
class ImageList : public QObject
{
    Q_OBJECT
public:
    ImageList(int count, std::function<QString(int position)> pathOf, QObject *parent = nullptr);
    int count() const;
    // A null pixmap for a position outside 1..count().
    QPixmap picture(int position) const;
    QString path(int position) const;

private:
    int m_count;
    std::function<QString(int)> m_pathOf;
};
