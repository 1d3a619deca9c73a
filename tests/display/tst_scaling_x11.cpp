// The main window on a scaled display (QT_SCALE_FACTOR): it grows as a whole, its cut-out
// shape stays in register with the picture, pictures are smoothed and texts drawn anew.
#include "Places.h"
#include "XDesktop.h"

#include <QDeadlineTimer>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

// Sum of the channel differences.
int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// What the program shows at `factor`: its window as seen on screen (the part on the screen),
// its size and the desktop's colour.
struct Shown
{
    QImage window;
    QSize size;
    QRgb desktop;
};

Shown showAt(const QByteArray &factor)
{
    qputenv("QT_SCALE_FACTOR", factor);
    Program program;
    qunsetenv("QT_SCALE_FACTOR");
    const QRect where = geometry(program.main());
    // A large window may still be painting: wait until the screen holds still.
    QImage shot = screenshot();
    const QDeadlineTimer deadline(10000);
    for (QImage before; shot != before; shot = screenshot()) {
        if (deadline.hasExpired()) {
            QTest::qFail("the screen did not hold still within 10 s", __FILE__, __LINE__);
            break;
        }
        before = shot, QTest::qWait(100);
    }
    return {shot.copy(where.intersected(shot.rect())), where.size(), shot.pixel(shot.width() - 1, shot.height() - 1)};
}

// Share of the 2x2 blocks of `area` whose four pixels are not all alike: a picture or text
// enlarged pixel by pixel has none.
double unevenBlocks(const QImage &area)
{
    int uneven = 0, blocks = 0;
    for (int y = 0; y + 1 < area.height(); y += 2) {
        for (int x = 0; x + 1 < area.width(); x += 2, ++blocks) {
            const QRgb p = area.pixel(x, y);
            if (area.pixel(x + 1, y) != p || area.pixel(x, y + 1) != p || area.pixel(x + 1, y + 1) != p)
                ++uneven;
        }
    }
    return blocks ? double(uneven) / blocks : 0;
}
}  // namespace

class TestScalingX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void windowScalesAsAWhole_data();
    void windowScalesAsAWhole();
    void cutOutStaysInRegister_data() { windowScalesAsAWhole_data(); }
    void cutOutStaysInRegister();
    void noAquaFringe_data() { windowScalesAsAWhole_data(); }
    void noAquaFringe();
    void picturesAndTextsAreDrawnAtTheNewSize_data();
    void picturesAndTextsAreDrawnAtTheNewSize();

private:
    QImage m_skin;
    QImage m_unscaled;
};

void TestScalingX11::initTestCase()
{
    m_skin = QImage(QStringLiteral(SKIN_BMP)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!m_skin.isNull());
    m_unscaled = showAt("1").window;
    QCOMPARE(m_unscaled.size(), m_skin.size());
}

void TestScalingX11::windowScalesAsAWhole_data()
{
    QTest::addColumn<QByteArray>("factor");
    QTest::addColumn<QSize>("size");
    QTest::newRow("2") << QByteArray("2") << QSize(880, 1028);
    QTest::newRow("1.5") << QByteArray("1.5") << QSize(660, 771);
}

void TestScalingX11::windowScalesAsAWhole()
{
    QFETCH(QByteArray, factor);
    QFETCH(QSize, size);
    const Shown shown = showAt(factor);
    QCOMPARE(shown.size, size);
    // Brought back to the unscaled size, every part of the window looks as it does unscaled:
    // nothing moved, clipped, lost or grown apart from the rest. Only rows on screen count.
    const int rows = shown.window.height() * m_unscaled.width() / shown.window.width();
    const QImage back = shown.window.scaled(m_unscaled.width(), rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Text drawn anew at the larger size differs a little from the unscaled one (up to about
    // 45 in a tile); a lost, moved or cut-off picture or caption differs far more.
    constexpr int kTile = 20;
    for (int top = 0; top + kTile <= rows; top += kTile) {
        for (int left = 0; left + kTile <= back.width(); left += kTile) {
            int total = 0;
            for (int y = top; y < top + kTile; ++y) {
                for (int x = left; x < left + kTile; ++x)
                    total += distance(back.pixel(x, y), m_unscaled.pixel(x, y));
            }
            const double mean = double(total) / (kTile * kTile);
            QVERIFY2(mean < 80, qPrintable(QStringLiteral("%1,%2 differs by %3").arg(left).arg(top).arg(mean)));
        }
    }
}

void TestScalingX11::cutOutStaysInRegister()
{
    QFETCH(QByteArray, factor);
    const Shown shown = showAt(factor);
    const double f = factor.toDouble();
    int cut = 0;
    for (int y = 0; y < m_skin.height(); ++y) {
        for (int x = 0; x < m_skin.width(); ++x) {
            const QPoint at(int((x + 0.5) * f), int((y + 0.5) * f));
            if (!shown.window.rect().contains(at))
                continue;
            const QRgb seen = shown.window.pixel(at);
            // Well inside the cut-out the desktop shows through; well inside the picture it does not.
            const QRect around(x - 1, y - 1, 3, 3);
            bool allCut = true, noneCut = true;
            for (int v = around.top(); v <= around.bottom(); ++v) {
                for (int u = around.left(); u <= around.right(); ++u) {
                    const bool isCut = !m_skin.rect().contains(u, v) || m_skin.pixel(u, v) == kSkinKey;
                    allCut &= isCut;
                    noneCut &= !isCut;
                }
            }
            if (allCut && (++cut, seen != shown.desktop))
                QFAIL(qPrintable(QStringLiteral("the cut-out at %1,%2 hides the desktop").arg(x).arg(y)));
            if (noneCut && seen == shown.desktop)
                QFAIL(qPrintable(QStringLiteral("the picture at %1,%2 is cut out %3").arg(x).arg(y)));
        }
    }
    QVERIFY(cut > 100);
}

void TestScalingX11::noAquaFringe()
{
    QFETCH(QByteArray, factor);
    const Shown shown = showAt(factor);
    const double f = factor.toDouble();
    // The frame round the window: bronze, wood and vines, never tinted towards aqua. Smoothing
    // that reached the cut-out pixels would leave a bluish-green seam along its edge.
    const QRect inner = QRectF(9 * f, 9 * f, 422 * f, 496 * f).toRect();
    for (int y = 0; y < shown.window.height(); ++y) {
        for (int x = 0; x < shown.window.width(); ++x) {
            const QRgb seen = shown.window.pixel(x, y);
            if (inner.contains(x, y) || seen == shown.desktop)
                continue;
            if (std::min(qGreen(seen), qBlue(seen)) - qRed(seen) > 40)
                QFAIL(qPrintable(QStringLiteral("aqua tint at %1,%2").arg(x).arg(y)));
        }
    }
}

void TestScalingX11::picturesAndTextsAreDrawnAtTheNewSize_data()
{
    QTest::addColumn<QRect>("area");
    QTest::newRow("skin's carved banner") << QRect(40, 6, 90, 12);
    QTest::newRow("powder icon Image16") << QRect(64, 152, 32, 32);
    QTest::newRow("close button") << QRect(415, 8, 12, 12);
    QTest::newRow("caption") << QRect(192, 40, 200, 16);
}

void TestScalingX11::picturesAndTextsAreDrawnAtTheNewSize()
{
    QFETCH(QRect, area);
    const Shown shown = showAt("2");
    const QImage seen = shown.window.copy(QRect(area.topLeft() * 2, area.size() * 2));
    QVERIFY2(unevenBlocks(seen) > 0.2, qPrintable(QString::number(unevenBlocks(seen))));
}

QTEST_MAIN(TestScalingX11)
#include "tst_scaling_x11.moc"
