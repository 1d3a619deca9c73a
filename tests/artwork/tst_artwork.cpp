// Checks the committed pictures: the files the program embeds, their formats and sizes,
// the colour-key pattern of the skin, and that no picture is a near copy of another.
#include "../common/Places.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <cstdlib>
#include <tuple>

#include "StoredFile.h"

namespace {

// The size of the skin bitmap in pixels. The row and column limits in the skin checks below are
// written out for this size, such as last row 513 and last column 439, so a change here means
// changing those as well.
constexpr int SkinWidth = 440;
constexpr int SkinHeight = 514;

// One picture as the checks expect it. sizes and depths run in parallel, in the order the images
// stand in the file, so both lists need the same length. bytes left at 0 means that the file size
// is not checked.
struct Expected {
    QString file;
    QByteArray format;   // as QImageReader names it
    QList<QSize> sizes;  // one per image in the file
    QList<int> depths;   // bits per pixel, one per image
    int bytes = 0;       // file size where it is fixed
};

// Gives every side twice in a row, for an icon that stores each size in two depths: {48, 32, 16}
// becomes 48, 48, 32, 32, 16, 16, which lines up with the depths 8, 32, 8, 32, 8, 32.
QList<QSize> squares(std::initializer_list<int> sides)
{
    QList<QSize> sizes;
    for (int side : sides)
        sizes += {QSize(side, side), QSize(side, side)};
    return sizes;
}

// Every committed picture: the ones the program embeds, named as the program loads them, and
// the ones written again from those in other forms.
std::vector<Expected> expectedPictures()
{
    std::vector<Expected> all{
        {"skin/skin.bmp", "bmp", {{SkinWidth, SkinHeight}}, {24}, 678534},
        {"skin/close.bmp", "bmp", {{12, 12}}, {16}, 354},
        {"skin/help.jpg", "jpeg", {{12, 12}}, {24}, 697},
        {"icon/zelvika.ico", "ico", {{32, 32}}, {8}, 6 + 16 + 2216},
        {"help/chart.ico", "ico", squares({48, 32, 16}), {8, 32, 8, 32, 8, 32}},
        {"help/portrait.jpg", "jpeg", {{84, 200}}, {24}},
        {"shelf/Image44.bmp", "bmp", {{225, 25}}, {24}, 54 + 25 * 676},
    };
    // The shelf's powder icons and vials; Image2, Image25 and Image40 are the skin and its
    // buttons, Image41 is the ingredient picture of Амилус, and there is no Image42 on the shelf.
    for (int n = 1; n <= 43; ++n)
        if (n != 2 && n != 25 && n != 40 && n != 41 && n != 42)
            all.push_back({QStringLiteral("shelf/Image%1.bmp").arg(n), "bmp", {{32, 32}}, {24}, 54 + 32 * 96});
    QStringList ingredients;
    for (int n = 1; n <= 47; ++n)
        ingredients << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    for (const char *metal : {"gold", "silver", "copper", "iron", "aluminium"})
        ingredients << QStringLiteral("metal-%1").arg(QLatin1String(metal));
    ingredients << "amilus" << "final";
    for (const QString &name : ingredients)
        all.push_back({"ingredients/" + name + ".jpg", "jpeg", {{32, 32}}, {24}});
    // The main window's first texts as its labels draw them, on black, each once: as large as
    // its labels (the description box's as its first line).
    const std::tuple<const char *, int, int> texts[] = {
        {"fire", 30, 13},
        {"water", 28, 13},
        {"earth", 31, 13},
        {"air", 35, 13},
        {"name-caption", 223, 16},
        {"none", 13, 16},
        {"degree-caption", 171, 16},
        {"element-caption", 148, 16},
        {"brew-caption", 68, 16},
        {"ingredients-caption", 98, 16},
        {"stone-caption", 47, 13},
        {"herb-caption", 38, 13},
        {"metal-caption", 47, 13},
        {"finisher-caption", 50, 13},
        {"description-caption", 71, 16},
        {"clan-link", 107, 13},
        {"sfera-link", 111, 13},
        {"copyright", 301, 13},
        {"no-description", 10, 11},
    };
    for (const auto &[name, width, height] : texts)
        all.push_back({QStringLiteral("text/%1.bmp").arg(QLatin1String(name)), "bmp", {{width, height}}, {24},
                       54 + height * ((width * 3 + 3) / 4 * 4)});
    // Written again from those in the forms other readers take: 24-bit twins of what the main
    // window's first paint shows, the skin as a screen image holds it, the icon theme's PNG.
    all.push_back({"derived/bmp24/skin/help.jpg.bmp", "bmp", {{12, 12}}, {24}, 54 + 12 * 36});
    all.push_back({"derived/bmp24/skin/close.bmp.bmp", "bmp", {{12, 12}}, {24}, 54 + 12 * 36});
    all.push_back({"derived/bmp24/ingredients/amilus.jpg.bmp", "bmp", {{32, 32}}, {24}, 54 + 32 * 96});
    all.push_back({"derived/bmp32/skin/skin.bmp.bmp", "bmp", {{SkinWidth, SkinHeight}}, {32}, 60 + SkinWidth * SkinHeight * 4});
    all.push_back({"derived/png/icon/zelvika.ico.png", "png", {{32, 32}}, {32}});
    return all;
}

// The picture a file under derived/<form>/ is written from (its name there without the last
// suffix); any other file is its own.
QString pictureOf(const QString &file)
{
    if (!file.startsWith(QLatin1String("derived/")))
        return file;
    return file.section(QLatin1Char('/'), 2).section(QLatin1Char('.'), 0, -2);
}

QString artPath(const QString &file) { return QDir(QStringLiteral(ZELVIKA_ART_DIR)).filePath(file); }

// A file that cannot be opened gives an empty array, just as an empty file does; format() reports
// both as missing.
QByteArray fileBytes(const QString &file)
{
    QFile f(artPath(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList committedFiles() { return filesUnder(QStringLiteral(ZELVIKA_ART_DIR)); }

// True within 39 steps of aqua in all three channels at once: (39, 216, 216) is near, while (40,
// 255, 255) is not because of its red.
bool nearKey(QRgb c)
{
    return qRed(c) < 40 && std::abs(qGreen(c) - 255) < 40 && std::abs(qBlue(c) - 255) < 40;
}

// The skin's cut-out margin in row y, counted from one edge inward.
int margin(const QImage &skin, int y, bool fromRight)
{
    // The width test comes first so that a row made up of key pixels ends the count at the width
    // instead of reading outside the image. From the right, n = 0 is column 439.
    int n = 0;
    while (n < skin.width() && skin.pixel(fromRight ? skin.width() - 1 - n : n, y) == kSkinKey)
        ++n;
    return n;
}

// The only key pixels apart from the margins: a slit in each end ornament of the rods.
bool isSlit(int x, int y) { return (x == 3 || x == 436) && (y == 56 || y == 57 || (y >= 456 && y <= 460)); }

// RGB32 pixels read back with alpha 255, as kSkinKey has, so the checks can compare whole pixel
// values with ==.
QImage skin() { return QImage(artPath("skin/skin.bmp")).convertToFormat(QImage::Format_RGB32); }

// Small opaque copies for comparing pictures of any size; transparency shows black.
QImage thumbnail(const QImage &image)
{
    // Scaling works on premultiplied colours, so the hidden colour of a transparent pixel does not
    // bleed into its neighbours. The aspect ratio is given up to make every thumbnail 32 by 32,
    // which meanDifference relies on.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// The average difference per colour channel, from 0 for equal pictures to 255. Both images must
// have the same size, since a's bounds are used to read b. If every pixel differs by 9 in red
// alone, the result is 9 / 3 = 3.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the test of the same name, which then runs once per row.
class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureIsThere();
    void format_data();
    void format();
    void skinMargins_data();
    void skinMargins();
    void skinRodBands();
    void skinKeyPixels();
    void skinPanelIsBlack();
    void noKeyColour_data();
    void noKeyColour();
    void picturesDistinct();
};

void ArtworkTest::everyPictureIsThere()
{
    // Comparing the whole sorted lists catches a missing picture as well as a stray one. The sort
    // is needed because filesUnder returns its paths sorted, while the expected list is built by
    // kind of picture.
    QStringList expected;
    for (const Expected &e : expectedPictures())
        expected << e.file;
    expected.sort();
    QCOMPARE(committedFiles(), expected);
}

void ArtworkTest::format_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<QList<int>>("depths");
    QTest::addColumn<int>("bytes");
    for (const Expected &e : expectedPictures())
        QTest::newRow(qPrintable(e.file)) << e.file << e.format << e.sizes << e.depths << e.bytes;
}

void ArtworkTest::format()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(QList<QSize>, sizes);
    QFETCH(QList<int>, depths);
    QFETCH(int, bytes);

    const QByteArray data = fileBytes(file);
    QVERIFY2(!data.isEmpty(), "missing");
    // The sizes are gathered in file order, so the comparison below also fails when an icon has an
    // image too many, one too few, or two swapped.
    QByteArray readFormat;
    QList<QSize> readSizes;
    for (const QImage &image : readImages(artPath(file), &readFormat)) {
        QVERIFY2(!image.isNull(), "Qt cannot read it");
        readSizes << image.size();
    }
    QCOMPARE(readFormat, format);
    QCOMPARE(readSizes, sizes);
    // The depths come from the raw bytes, because a decoded QImage may use another depth than the
    // file. An encoding that is not the agreed one gives -1 and so matches no expected depth.
    QCOMPARE(headerDepths(format, data), depths);
    if (bytes > 0)
        QCOMPARE(data.size(), bytes);
}

void ArtworkTest::skinMargins_data()
{
    // The rows of this table join without a gap from 0 to 513, so each line of the skin is checked
    // once. When a range is split or moved, its neighbours have to follow.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QList<int>>("exact");  // per row; when empty, minimum and maximum apply
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::newRow("rounded top corners") << 0 << 4 << QList<int>{6, 5, 3, 2, 2} << 0 << 0;
    QTest::newRow("top banner and filigree") << 5 << 49 << QList<int>{} << 1 << 3;
    QTest::newRow("top rod ends reach the edge") << 50 << 57 << QList<int>{} << 0 << 0;
    QTest::newRow("beside the rods") << 58 << 455 << QList<int>{} << 3 << 4;
    QTest::newRow("bottom rod ends reach the edge") << 456 << 463 << QList<int>{} << 0 << 0;
    QTest::newRow("bottom filigree and banner") << 464 << 508 << QList<int>{} << 1 << 3;
    QTest::newRow("rounded bottom corners") << 509 << 513 << QList<int>{1, 2, 3, 5, 6} << 0 << 0;
}

void ArtworkTest::skinMargins()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QList<int>, exact);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    const QImage image = skin();
    for (int y = first; y <= last; ++y)
        for (bool right : {false, true}) {
            const int m = margin(image, y, right);
            // exact is indexed from the first row of its range, so it needs last - first + 1
            // entries. For the bottom corners, row 511 reads exact[511 - 509], which is 3.
            const bool ok = exact.isEmpty() ? m >= minimum && m <= maximum : m == exact[y - first];
            QVERIFY2(ok, qPrintable(QStringLiteral("row %1, %2 margin %3").arg(y).arg(right ? "right" : "left").arg(m)));
        }
}

// Beside the twisted rods the margin alternates between bands of 4 and 3 pixels.
void ArtworkTest::skinRodBands()
{
    const QImage image = skin();
    for (bool right : {false, true}) {
        // Run-length coding of the margins: a new band opens whenever the margin differs from the
        // last one, and the row is then added to the open band. Neighbouring bands therefore
        // differ in margin.
        QList<std::pair<int, int>> bands;  // margin, height
        for (int y = 58; y <= 455; ++y) {
            const int m = margin(image, y, right);
            if (bands.isEmpty() || bands.last().first != m)
                bands.append({m, 0});
            ++bands.last().second;
        }
        // The first band is cut off by the rod end above it, so it has its own rule: margin 4 for
        // six rows, 58 to 63. The bands after it must be 8 to 12 rows high.
        QCOMPARE(bands.first(), std::make_pair(4, 6));
        for (qsizetype i = 1; i < bands.size(); ++i)
            QVERIFY2(bands[i].second >= 8 && bands[i].second <= 12,
                     qPrintable(QStringLiteral("band %1 is %2 rows high").arg(i).arg(bands[i].second)));
    }
}

void ArtworkTest::skinKeyPixels()
{
    const QImage image = skin();
    int keys = 0;
    int slits = 0;
    int asymmetricRows = 0;
    for (int y = 0; y < image.height(); ++y) {
        const int left = margin(image, y, false);
        const int right = margin(image, y, true);
        // The two sides may differ by one pixel in a row, and the check after the loop limits how
        // many rows may do so: 514 / 20 gives 25.
        QVERIFY2(std::abs(left - right) <= 1, qPrintable(QStringLiteral("row %1 is lopsided").arg(y)));
        asymmetricRows += left != right;
        // Only the columns between the two margins are searched, so margin pixels are not mistaken
        // for strays and are not counted twice.
        for (int x = left; x < image.width() - right; ++x) {
            if (image.pixel(x, y) != kSkinKey)
                continue;
            QVERIFY2(isSlit(x, y), qPrintable(QStringLiteral("stray key pixel at %1, %2").arg(x).arg(y)));
            ++slits;
        }
        keys += left + right;
    }
    QVERIFY(asymmetricRows <= image.height() / 20);
    QCOMPARE(slits, 14);
    // The total pins the outline down where skinMargins allows a range: 3144 margin pixels and 14
    // slit pixels make 3158.
    QCOMPARE(keys + slits, 3158);
}

void ArtworkTest::skinPanelIsBlack()
{
    const QImage image = skin();
    // The rectangle lies centred in the skin: 9 + 430 = 439 and 24 + 489 = 513. Black must be
    // exact here, with no tolerance.
    for (int y = 24; y <= 489; ++y)
        for (int x = 9; x <= 430; ++x)
            QVERIFY2(image.pixel(x, y) == qRgb(0, 0, 0), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
}

void ArtworkTest::noKeyColour_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : committedFiles())
        QTest::newRow(qPrintable(file)) << file;
}

// The skin's own key pixels are exact; nothing anywhere else may come near the key.
void ArtworkTest::noKeyColour()
{
    QFETCH(QString, file);
    const bool isSkin = pictureOf(file) == "skin/skin.bmp";
    for (const QImage &source : readImages(artPath(file))) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                const bool allowed = qAlpha(c) < 128 || (isSkin && c == kSkinKey) || !nearKey(c);
                QVERIFY2(allowed, qPrintable(QStringLiteral("%1, %2 is near aqua").arg(x).arg(y)));
            }
    }
}

// Each drawing once: the forms derived from a picture are that picture.
void ArtworkTest::picturesDistinct()
{
    QStringList files = committedFiles();
    files.removeIf([](const QString &file) { return pictureOf(file) != file; });
    std::vector<QImage> thumbs;
    for (const QString &file : files)
        thumbs.push_back(thumbnail(readImages(artPath(file)).front()));
    QStringList twins;
    for (size_t i = 0; i < thumbs.size(); ++i)
        for (size_t j = i + 1; j < thumbs.size(); ++j)
            if (meanDifference(thumbs[i], thumbs[j]) < 3.0)
                twins << files[int(i)] + " ~ " + files[int(j)];
    QVERIFY2(twins.isEmpty(), qPrintable(twins.join(", ")));
}

// The test class is defined in this source file, so the code moc generates for it has to be
// included here, after the class.
QTEST_MAIN(ArtworkTest)
#include "tst_artwork.moc"
