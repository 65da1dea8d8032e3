/*
 * Checks the aircraft pictures and icons built into the resources against the main window's image
 * lists and the catalogue. One frmMain is created in initTestCase and kept for the tests that need
 * its image lists or records; the tests that read resources by path do not use it. Pictures are
 * compared through digest, which hashes the ARGB32 pixel rows, so a pixmap from a list and an
 * image from a file match by pixel content whatever format each was loaded in. The scale test
 * measures the dark silhouette's width against each record's wingspan, and the icon tests check
 * size, that something is drawn, and that the feature icons differ.
 */
#include "app/frmmain.h"
#include "app/rules.h"
#include "platform/controls.h"

#include <QColor>
#include <QCryptographicHash>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTest>

#include <cmath>
#include <memory>

// The aircraft pictures drawn from the catalogue at build time, and the
// committed icons, as the program finds them in its resources.
class tst_artwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRecordHasItsPictureInTheRightList();
    void picturesAreAllDifferent();
    void picturesShareOneScale_data();
    void picturesShareOneScale();
    void iconsLoadAtTheirSize_data();
    void iconsLoadAtTheirSize();
    void featureIconsAreDistinct();

private:
    // Created once in initTestCase and shared by everyRecordHasItsPictureInTheRightList and
    // picturesShareOneScale.
    std::unique_ptr<frmMain> m_window;
};

namespace {

QString picturePath(int record)
{
    // Pads the record index to three digits, so record 5 gives ":/pictures/aircraft_005.png" and
    // record 289 gives ":/pictures/aircraft_289.png".
    return QStringLiteral(":/pictures/aircraft_%1.png").arg(record, 3, 10, QLatin1Char('0'));
}

QByteArray digest(const QImage &image)
{
    // Converting to one format first lets a pixmap from an image list and a PNG from the resources
    // hash alike when their pixels are the same; each row then adds exactly width*4 bytes, four
    // per ARGB32 pixel.
    const QImage canonical = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < canonical.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(canonical.constScanLine(y)),
                                    canonical.width() * 4));
    return hash.result();
}

// Columns of the aircraft band that hold a dark (painted) pixel: the
// silhouette's width in pixels.
int silhouetteWidth(const QImage &picture)
{
    // Starting left at the width and right at -1 means that when no dark pixel is found, right <
    // left holds and the width returned is 0.
    int left = picture.width();
    int right = -1;
    // Only rows 30 to 138 and columns 1 to width-2 are scanned, and a pixel counts as painted when
    // its lightness is below 140; dark pixels found at x=10 and x=100 give a width of 91.
    for (int y = 30; y < 139; ++y) {
        for (int x = 1; x < picture.width() - 1; ++x) {
            if (QColor(picture.pixel(x, y)).lightness() < 140) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right < left ? 0 : right - left + 1;
}

} // namespace

void tst_artwork::initTestCase()
{
    m_window = std::make_unique<frmMain>();
}

void tst_artwork::everyRecordHasItsPictureInTheRightList()
{
    auto *first = m_window->findChild<ImageList *>(QStringLiteral("imgImageList"));
    auto *second = m_window->findChild<ImageList *>(QStringLiteral("imgImageList1"));
    QVERIFY(first);
    QVERIFY(second);
    // Together the two lists hold 153 + 137 = 290 pictures.
    QCOMPARE(first->count(), 153);
    QCOMPARE(second->count(), 137);
    const ImageList *lists[] = {first, second};

    for (int i = 0; i < frmMain::kRecordCount; ++i) {
        const PicturePlace place = pictureOf(i);
        // The list index is checked before it indexes lists[], so a bad value fails the test
        // instead of reading past the two-entry array.
        QVERIFY(place.list == 0 || place.list == 1);
        const QPixmap shown = lists[place.list]->picture(place.position);
        const QImage own(picturePath(i));
        QVERIFY2(!own.isNull(), qPrintable(picturePath(i)));
        QVERIFY2(!shown.isNull(), qPrintable(QStringLiteral("record %1").arg(i)));
        QCOMPARE(shown.width(), 215);
        // Every picture is 215 px wide, and its height may vary between 152 and 202 px.
        QVERIFY2(shown.height() >= 152 && shown.height() <= 202, qPrintable(QString::number(shown.height())));
        // The list position leads to this record's own picture.
        QCOMPARE(digest(shown.toImage()), digest(own));
    }
    // The seams between the two lists.
    QCOMPARE(digest(first->picture(153).toImage()), digest(QImage(picturePath(152))));
    // List positions count from 1: slot 153 of the first list holds record 152, slot 1 of the
    // second holds record 153, and slot 137 holds record 289.
    QCOMPARE(digest(second->picture(1).toImage()), digest(QImage(picturePath(153))));
    QCOMPARE(digest(second->picture(137).toImage()), digest(QImage(picturePath(289))));
    // Asking for a slot past the end of the second list must give a null pixmap.
    QVERIFY(second->picture(138).isNull());
}

void tst_artwork::picturesAreAllDifferent()
{
    // Maps each digest to the first record that produced it, so the failure message can name both
    // records that look the same.
    QHash<QByteArray, int> seen;
    for (int i = 0; i < frmMain::kRecordCount; ++i) {
        const QByteArray key = digest(QImage(picturePath(i)));
        QVERIFY2(!seen.contains(key),
                 qPrintable(QStringLiteral("records %1 and %2 look the same").arg(seen.value(key)).arg(i)));
        seen.insert(key, i);
    }
}

void tst_artwork::picturesShareOneScale_data()
{
    QTest::addColumn<int>("record");
    // The rows cover the widest spans and the smallest rocket, so a picture drawn at another scale
    // shows up at either end of the range.
    QTest::newRow("largest span, glider") << 184;
    QTest::newRow("largest span, six engines") << 185;
    QTest::newRow("heavy bomber") << 24;
    QTest::newRow("twin-engined") << 0;
    QTest::newRow("single-engined fighter") << 110;
    QTest::newRow("twin jet") << 180;
    QTest::newRow("smallest rocket") << 45;
}

void tst_artwork::picturesShareOneScale()
{
    QFETCH(int, record);
    const clsAircraftData *r = m_window->aircraft(record);
    QVERIFY2(r, "the record is not in the catalogue");
    const QImage picture(picturePath(record));
    // One scale for all: the silhouette's width is the span at 3.8 px/m.
    const double expected = r->Wingspan * 3.8;
    const int measured = silhouetteWidth(picture);
    QVERIFY2(std::abs(measured - expected) <= 4.0,
             qPrintable(QStringLiteral("%1: %2 px for %3 m").arg(r->Name).arg(measured).arg(r->Wingspan)));
}

void tst_artwork::iconsLoadAtTheirSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // All nine feature icons, including flyable and ordnance, share this 35 by 32 size.
    const QSize feature(35, 32);
    for (const char *name : {"feature_extinguisher", "feature_gunsight", "feature_featherprop", "feature_canopy",
                             "feature_ejectorseat", "feature_mirror", "feature_ammocounter", "flyable", "ordnance"})
        QTest::newRow(name) << QStringLiteral(":/icons/%1.png").arg(QLatin1String(name)) << feature;
    QTest::newRow("window") << QStringLiteral(":/icons/window.png") << QSize(16, 16);
    QTest::newRow("reference") << QStringLiteral(":/icons/reference.png") << QSize(32, 32);
    QTest::newRow("reference 48") << QStringLiteral(":/icons/reference_48.png") << QSize(48, 48);
    QTest::newRow("about") << QStringLiteral(":/icons/about.png") << QSize(48, 48);
}

void tst_artwork::iconsLoadAtTheirSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage icon(path);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), size);
    // Something is drawn: not one flat colour.
    const QRgb centre = icon.pixel(size.width() / 2, size.height() / 2);
    bool varied = false;
    for (int y = 0; y < icon.height() && !varied; ++y)
        for (int x = 0; x < icon.width() && !varied; ++x)
            varied = icon.pixel(x, y) != centre;
    QVERIFY(varied);
}

void tst_artwork::featureIconsAreDistinct()
{
    // Goes through the same nine icons as iconsLoadAtTheirSize_data; the failure names the icon
    // whose digest repeats an earlier one.
    QSet<QByteArray> seen;
    for (const char *name : {"feature_extinguisher", "feature_gunsight", "feature_featherprop", "feature_canopy",
                             "feature_ejectorseat", "feature_mirror", "feature_ammocounter", "flyable", "ordnance"}) {
        const QByteArray key = digest(QImage(QStringLiteral(":/icons/%1.png").arg(QLatin1String(name))));
        QVERIFY2(!seen.contains(key), name);
        seen.insert(key);
    }
}

QTEST_MAIN(tst_artwork)
#include "tst_artwork.moc"
