// The form controls as they show on screen: icon boxes draw a picture set
// while their window was hidden, dropped-down name lists show every name
// whole, and captions leave the pictures' frames alone.

#include "app/frmmain.h"
#include "eventwaits.h"
#include "platform/controls.h"
#include "coveredrows.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QScreen>

class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    void iconShowsPictureSetWhileHidden_data();
    void iconShowsPictureSetWhileHidden();
    void droppedDownNamesAreWhole_data();
    void droppedDownNamesAreWhole();
    void dropDownStaysOnTheScreen();
    void picturesAreWhole();
};

void TestWidgets::iconShowsPictureSetWhileHidden_data()
{
    QTest::addColumn<bool>("windowShownBefore");
    QTest::newRow("window not yet shown") << false;
    QTest::newRow("window hidden again") << true;
}

// The box was shown on its own before; it comes on screen with its window,
// which Qt does without calling the box's setVisible().
void TestWidgets::iconShowsPictureSetWhileHidden()
{
    QFETCH(bool, windowShownBefore);
    const QString path = QStringLiteral(":/icons/feature_extinguisher.png");
    const QPixmap picture = pngPixmap(path);
    QVERIFY(!picture.isNull());

    QWidget window;
    window.resize(120, 60);
    auto *box = new IconBox(&window);
    box->setGeometry(0, 0, picture.width(), picture.height());
    // Hidden boxes never read their picture.
    auto *hiddenBox = new IconBox(&window);
    hiddenBox->setGeometry(60, 0, picture.width(), picture.height());
    hiddenBox->hide();
    box->show();
    if (windowShownBefore) {
        window.show();
        QVERIFY(waitUntilExposed(&window));
        window.hide();
    }
    box->setPictureFile(path);
    hiddenBox->setPictureFile(path);
    window.show();
    QVERIFY(waitUntilExposed(&window));
    QVERIFY(box->isVisible());
    QCOMPARE(box->pixmap().toImage(), picture.toImage());
    QVERIFY(hiddenBox->pixmap().isNull());

    // What the window shows is the picture on the box's background.
    QImage expected(picture.size(), QImage::Format_RGB32);
    expected.fill(box->palette().color(box->backgroundRole()));
    {
        QPainter painter(&expected);
        painter.drawPixmap(0, 0, picture);
    }
    const QImage shown = window.grab(box->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, expected);
}

void TestWidgets::droppedDownNamesAreWhole_data()
{
    QTest::addColumn<QString>("list");
    QTest::newRow("left") << QStringLiteral("cmbNameLeft");
    QTest::newRow("right") << QStringLiteral("cmbNameRight");
}

void TestWidgets::droppedDownNamesAreWhole()
{
    QFETCH(QString, list);
    frmMain w;
    w.show();
    QVERIFY(waitUntilExposed(&w));
    auto *names = child<NameList>(w, list.toLatin1().constData());
    const QRect box = names->geometry();
    names->showPopup();
    QAbstractItemView *view = names->view();
    QWidget *dropDown = view->window();
    QVERIFY(dropDown->isVisible());

    // The drop-down stays on the screen; the box keeps its place and size.
    QVERIFY(names->screen()->availableGeometry().contains(dropDown->geometry()));
    QCOMPARE(names->geometry(), box);

    // Each name's row, as far as it lies in the list's visible width, holds
    // all the room its name asks for.
    const int width = view->viewport()->width();
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    QStringList cut;
    for (int row = 0; row < names->count(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        const int needed = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
        const QRect item = view->visualRect(index);
        const int shown = qMin(item.right(), width - 1) - qMax(item.left(), 0) + 1;
        if (shown < needed)
            cut << QStringLiteral("\"%1\" needs %2 px, shows %3").arg(index.data().toString()).arg(needed).arg(shown);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    names->hidePopup();
    QVERIFY(!dropDown->isVisible());
    QCOMPARE(names->geometry(), box);
}

// A name wider than the screen: the drop-down is as wide as the screen and
// no wider, the box keeps its size.
void TestWidgets::dropDownStaysOnTheScreen()
{
    QWidget window;
    auto *names = new NameList(&window);
    names->setGeometry(10, 10, 150, 22);
    const QString longName = QStringLiteral("Spitfire LF Mk.V B clipped wing, Supermarine ").repeated(20);
    names->addItems({QStringLiteral("Bf-109 E-4"), longName});
    window.show();
    QVERIFY(waitUntilExposed(&window));
    const QRect screen = names->screen()->availableGeometry();
    QVERIFY(names->fontMetrics().horizontalAdvance(longName) > screen.width());
    names->showPopup();
    QWidget *dropDown = names->view()->window();
    QVERIFY(dropDown->isVisible());
    QVERIFY2(screen.contains(dropDown->geometry()),
             qPrintable(QStringLiteral("%1 px wide").arg(dropDown->width())));
    QCOMPARE(names->size(), QSize(150, 22));
    names->hidePopup();
}

// Where a caption reaches into a picture's place, the picture is on top:
// the window shows each picture as the picture itself draws it.
void TestWidgets::picturesAreWhole()
{
    frmMain w;
    // A record without feature icons, which lie over the picture's foot.
    child<NameList>(w, "cmbNameLeft")->setListIndex(241);
    child<NameList>(w, "cmbNameRight")->setListIndex(241);
    w.show();
    QVERIFY(waitUntilExposed(&w));
    auto *client = child<QWidget>(w, "frmMainClient");
    for (const char *name : {"imageLeft", "imageRight"}) {
        auto *picture = child<PictureBox>(w, name);
        QVERIFY(!picture->pixmap().isNull());
        QVERIFY(picture->parentWidget() == client);
        QVERIFY2(coveredRows(picture) == 0, name);
    }
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
