// The form controls as they show on screen: icon boxes draw a picture set
// while their window was hidden.

#include "platform/controls.h"
#include "testsupport.h"

#include <QPainter>

class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    void iconShowsPictureSetWhileHidden_data();
    void iconShowsPictureSetWhileHidden();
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
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.hide();
    }
    box->setPictureFile(path);
    hiddenBox->setPictureFile(path);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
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

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
