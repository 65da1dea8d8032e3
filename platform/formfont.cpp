#include "platform/formfont.h"

#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Which form font a widget takes, kept on the widget itself so that its
// window can give it the font again for another screen.
const char *const kBoldProperty = "formFontBold";

QString lookAlikeFamily()
{
    // The bitmap look-alike that Debian's fonts-wine ships; fontconfig hides
    // bitmap fonts, so it is registered with the application by its path.
    static const QString family = [] {
        const QString path = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
        if (QFile::exists(path)) {
            const int id = QFontDatabase::addApplicationFont(path);
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                return families.first();
        }
        return QString();
    }();
    return family;
}

bool formFontIsBitmap(const QScreen *screen)
{
    // The look-alike has a single 13-pixel strike. On a scaled screen Qt
    // stretches a bitmap font's advances but not its glyphs, leaving small,
    // spread-out text, so any device pixel ratio other than 1 takes the
    // scalable font.
    if (screen && !qFuzzyCompare(screen->devicePixelRatio(), qreal(1)))
        return false;
    return !lookAlikeFamily().isEmpty();
}

QFont chosenFont(bool bitmap, bool bold)
{
    QFont font;
    if (!bold && bitmap) {
        // The look-alike's one strike: 13 pixels is 8.25 pt at 96 dots per inch.
        font.setFamily(lookAlikeFamily());
        font.setPixelSize(13);
        return font;
    }
    // The look-alike has no bold strike, and a bitmap font cannot be
    // emboldened: bold captions, and every caption on a scaled screen, use a
    // scalable sans serif of the same size. One family: a list of them makes
    // Qt ask fontconfig for a full fallback list when the font is first
    // used, and fontconfig already stands in a metric twin (Arial) where
    // Liberation Sans is missing.
    font.setFamily(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(bold);
    // Regular text in this face runs about 8 % wider than the look-alike the
    // captions were sized for ("Climb to 10,000m (minutes): *" must fit
    // 136 pixels); a slightly tighter tracking keeps every caption whole
    // without shrinking the letters.
    if (!bold)
        font.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
    return font;
}

// Watches one window's screen and gives the window's form fonts again when
// the screen calls for the other kind of font. A window learns its final
// screen only when shown (and the window system may place it elsewhere), so
// the choice is checked then too.
class ScreenFontKeeper : public QObject
{
public:
    explicit ScreenFontKeeper(QWidget *window)
        : QObject(window)
        , m_window(window)
        , m_bitmap(formFontIsBitmap(window->screen()))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            watchWindowHandle();
            check();
        }
        return false;
    }

private:
    void watchWindowHandle()
    {
        QWindow *handle = m_window->windowHandle();
        if (!handle || handle == m_handle)
            return;
        m_handle = handle;
        connect(handle, &QWindow::screenChanged, this, [this](QScreen *screen) {
            watchScreen(screen);
            check();
        });
        watchScreen(handle->screen());
    }

    // A screen's pixel ratio follows its dots per inch.
    void watchScreen(QScreen *screen)
    {
        disconnect(m_dpi[0]);
        disconnect(m_dpi[1]);
        if (!screen)
            return;
        m_dpi[0] = connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { check(); });
        m_dpi[1] = connect(screen, &QScreen::physicalDotsPerInchChanged, this, [this] { check(); });
    }

    void check()
    {
        const bool bitmap = formFontIsBitmap(m_window->screen());
        if (bitmap == m_bitmap)
            return;
        m_bitmap = bitmap;
        QList<QWidget *> widgets = m_window->findChildren<QWidget *>();
        widgets.prepend(m_window);
        for (QWidget *widget : widgets) {
            const QVariant bold = widget->property(kBoldProperty);
            if (bold.isValid())
                widget->setFont(chosenFont(bitmap, bold.toBool()));
        }
    }

    QWidget *m_window;
    QPointer<QWindow> m_handle;
    QMetaObject::Connection m_dpi[2];
    bool m_bitmap;
};

} // namespace

QFont formFont(const QScreen *screen, bool bold)
{
    return chosenFont(formFontIsBitmap(screen), bold);
}

void setFormFont(QWidget *widget, bool bold)
{
    widget->setProperty(kBoldProperty, bold);
    widget->setFont(formFont(widget->screen(), bold));
}

void setWindowFormFont(QWidget *window)
{
    setFormFont(window);
    new ScreenFontKeeper(window);
}
