#include "Art.h"
#include "Picture.h"

#include <QDirIterator>
#include <QIcon>
#include <QPainter>
#include <QResource>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

namespace {
// Used both under the expected image and as the colour of the page that holds the widget. The two
// must stay the same, or see-through pixels would differ between them.
constexpr QRgb kBackground = qRgb(212, 208, 200);

// What the picture must look like: the file's pixels over the background it lies on.
QImage expected(const QString &file, int iconSide)
{
    const QString path = QStringLiteral(":/art/") + file;
    // An icon file holds several sizes, so a positive iconSide asks QIcon for that one; 0 loads
    // the file as a plain picture.
    const QPixmap pixmap = iconSide > 0 ? QIcon(path).pixmap(iconSide) : QPixmap(path);
    QImage image(pixmap.size(), QImage::Format_RGB32);
    image.fill(kBackground);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // image is returned.
    QPainter(&image).drawPixmap(0, 0, pixmap);
    return image;
}

// Every picture stored under :/art/, as the program names them; icon files when asked.
void addStoredFiles(bool withIcons)
{
    QTest::addColumn<QString>("file");
    QDirIterator stored(QStringLiteral(":/art"), QDir::Files, QDirIterator::Subdirectories);
    while (stored.hasNext()) {
        // Cuts the six characters of ":/art/" off the path, so ":/art/skin/close.bmp" becomes
        // "skin/close.bmp", the form that ui::art and ui::Picture are given.
        const QString file = stored.next().mid(QStringLiteral(":/art/").size());
        if (withIcons || !file.endsWith(QLatin1String(".ico")))
            QTest::newRow(qPrintable(file)) << file;
    }
}
}  // namespace

class TestPicture : public QObject
{
    Q_OBJECT
private slots:
    void storedPicturesDecodeAsQtReadsThem_data();
    void storedPicturesDecodeAsQtReadsThem();
    void opaqueExactlyWhenNothingIsSeeThrough_data();
    void opaqueExactlyWhenNothingIsSeeThrough();
    void drawsItsFileAtNaturalSize_data();
    void drawsItsFileAtNaturalSize();
    void clickIsAPressAndReleaseOverIt_data();
    void clickIsAPressAndReleaseOverIt();
    void skinIsDrawnWhereItIsStored();
};

void TestPicture::storedPicturesDecodeAsQtReadsThem_data()
{
    addStoredFiles(false);
}

// The program reads its own bitmaps and headers in place; Qt's reader is the reference.
void TestPicture::storedPicturesDecodeAsQtReadsThem()
{
    QFETCH(QString, file);
    const QImage reference(QStringLiteral(":/art/") + file);
    // A file Qt cannot read stops the test here, so that a null reference is not compared with the
    // program's result.
    QVERIFY(!reference.isNull());
    QCOMPARE(ui::artSize(file), reference.size());
    // Both sides are brought to one format first, so a 16-bit and a 24-bit source are compared by
    // colour and not by storage.
    QCOMPARE(ui::art(file).toImage().convertToFormat(QImage::Format_RGB32),
             reference.convertToFormat(QImage::Format_RGB32));
}

void TestPicture::opaqueExactlyWhenNothingIsSeeThrough_data()
{
    addStoredFiles(true);
}

// A skin that claims to cover its rectangle is drawn over nothing: the window does not paint
// beneath it. Qt's reader says which pixels are see-through. Any other picture lies over a
// skin or a page and claims nothing.
void TestPicture::opaqueExactlyWhenNothingIsSeeThrough()
{
    QFETCH(QString, file);
    const QImage image = QImage(QStringLiteral(":/art/") + file).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    bool seeThrough = false;
    for (int y = 0; y < image.height() && !seeThrough; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        seeThrough = std::any_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) < 255; });
    }
    ui::Picture picture(nullptr, file);
    QVERIFY(!picture.testAttribute(Qt::WA_OpaquePaintEvent));
    picture.setSkin();
    QCOMPARE(picture.testAttribute(Qt::WA_OpaquePaintEvent), !seeThrough);
}

void TestPicture::drawsItsFileAtNaturalSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("iconSide");
    QTest::addColumn<QSize>("size");
    QTest::newRow("16-bit bitmap") << "skin/close.bmp" << 0 << QSize(12, 12);
    QTest::newRow("JPEG") << "skin/help.jpg" << 0 << QSize(12, 12);
    QTest::newRow("24-bit bitmap, wide") << "shelf/Image44.bmp" << 0 << QSize(225, 25);
    QTest::newRow("JPEG, tall") << "help/portrait.jpg" << 0 << QSize(84, 200);
    QTest::newRow("icon, transparent corners") << "help/chart.ico" << 32 << QSize(32, 32);
    QTest::newRow("icon, smallest image") << "help/chart.ico" << 16 << QSize(16, 16);
}

// Sized from the file's header before anything is decoded, and drawn from the file once shown.
void TestPicture::drawsItsFileAtNaturalSize()
{
    QFETCH(QString, file);
    QFETCH(int, iconSide);
    QFETCH(QSize, size);
    QWidget page;
    page.setAutoFillBackground(true);
    page.setPalette(QColor(kBackground));
    auto *picture = new ui::Picture(&page, file, iconSide);
    // Placed away from the corner, so a picture drawn at the wrong offset would not match the area
    // grabbed below.
    picture->move(3, 5);
    // Checked before the page is grabbed, so the size has to be right from construction on.
    QCOMPARE(picture->size(), size);
    // Leaves room for the largest pictures in the table: 3 + 225 = 228 across and 5 + 200 = 205
    // down.
    page.resize(300, 300);
    QCOMPARE(page.grab(picture->geometry()).toImage().convertToFormat(QImage::Format_RGB32), expected(file, iconSide));
}

void TestPicture::clickIsAPressAndReleaseOverIt_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");
    // The picture is 12 by 12, so (5, 5) lies on it and (40, 5) lies to the right of it.
    QTest::newRow("left, released inside") << Qt::LeftButton << QPoint(5, 5) << 1;
    QTest::newRow("left, released outside") << Qt::LeftButton << QPoint(40, 5) << 0;
    QTest::newRow("right") << Qt::RightButton << QPoint(5, 5) << 0;
}

void TestPicture::clickIsAPressAndReleaseOverIt()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);
    ui::Picture picture(nullptr, QStringLiteral("skin/close.bmp"));
    // The spy has to be connected before the press, or a signal sent that early would be missed.
    QSignalSpy clicked(&picture, &ui::Picture::clicked);
    QTest::mousePress(&picture, button, {}, QPoint(5, 5));
    QTest::mouseRelease(&picture, button, {}, releaseAt);
    QCOMPARE(clicked.count(), clicks);
}

// The skin, 900 kB, is held once: its pixels, drawn and cut out, are the executable's own
// bytes, with no decoded copy beside them. They are a screen image's rows, each pixel's fourth
// byte 255 as Qt requires of an opaque 32-bit image.
void TestPicture::skinIsDrawnWhereItIsStored()
{
    const QString file = QStringLiteral("skin/skin.bmp");
    QWidget window;
    auto *skin = new ui::Picture(&window, file);
    window.resize(skin->size());
    QVERIFY(!window.grab().isNull());  // drawn at least once
    const QImage drawn = ui::art(file).toImage();
    const QResource stored(QStringLiteral(":/art/") + file);
    const auto *begin = stored.data();
    const auto *bits = drawn.constBits();
    QVERIFY2(bits >= begin && bits + drawn.sizeInBytes() <= begin + stored.size(), "the skin drawn is a copy");
    QCOMPARE(drawn.format(), QImage::Format_RGB32);
    for (int y = 0; y < drawn.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        const auto *notOpaque = std::find_if(line, line + drawn.width(), [](QRgb pixel) { return pixel >> 24 != 0xFF; });
        QVERIFY2(notOpaque == line + drawn.width(), qPrintable(QStringLiteral("row %1").arg(y)));
    }
}

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
