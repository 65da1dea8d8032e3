#include "app/frmmain.h"
#include "platform/controls.h"
#include "testsupport.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void windowFrame();
};

void TestStartup::windowFrame()
{
    frmMain w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Tarvik 4.08"));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w.byteAltDataFlag, quint8(0));
    QCOMPARE(w.byteShowFeatures, quint8(1));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
