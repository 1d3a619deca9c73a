// The main window on a scaled display (QT_SCALE_FACTOR): it grows as a whole, its cut-out
// shape stays in register with the picture, pictures are smoothed and texts drawn anew. And
// beside a monitor of another scale (QT_SCREEN_SCALE_FACTORS): dragged from one onto the
// other, it keeps its cut-out in register and ends where the pointer puts it, and the list
// shown from it there has its cut-out in register too.
#include "OwnXServer.h"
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

// Where the skin's cut-out does not match what the screen shows of the window at `factor`,
// said; empty where it matches. Well inside the cut-out the desktop shows through, well
// inside the picture it does not.
QString cutOutFault(const QImage &skin, const QImage &window, double factor, QRgb desktop)
{
    int cut = 0;
    for (int y = 0; y < skin.height(); ++y) {
        for (int x = 0; x < skin.width(); ++x) {
            const QPoint at(int((x + 0.5) * factor), int((y + 0.5) * factor));
            if (!window.rect().contains(at))
                continue;
            const QRgb seen = window.pixel(at);
            const QRect around(x - 1, y - 1, 3, 3);
            bool allCut = true, noneCut = true;
            for (int v = around.top(); v <= around.bottom(); ++v) {
                for (int u = around.left(); u <= around.right(); ++u) {
                    const bool isCut = !skin.rect().contains(u, v) || skin.pixel(u, v) == kSkinKey;
                    allCut &= isCut;
                    noneCut &= !isCut;
                }
            }
            if (allCut && (++cut, seen != desktop))
                return QStringLiteral("the cut-out at %1,%2 hides the desktop").arg(x).arg(y);
            if (noneCut && seen == desktop)
                return QStringLiteral("the picture at %1,%2 is cut out").arg(x).arg(y);
        }
    }
    return cut > 100 ? QString() : QStringLiteral("only %1 cut-out pixels on the screen").arg(cut);
}

// What is wrong with `window` once it should lie at `place` with the skin's cut-out at `scale`,
// awaited: its place, then its picture until it holds its shape. Empty where nothing is.
QString shapeFault(const QImage &skin, qulonglong window, const QRect &place, double scale, QRgb desktop)
{
    QRect now;
    if (!QTest::qWaitFor([&] { return (now = geometry(window)) == place; }, 10000))
        return QStringLiteral("it lies at %1,%2 %3x%4").arg(now.x()).arg(now.y()).arg(now.width()).arg(now.height());
    QString fault;
    const bool shaped = QTest::qWaitFor([&] {
        return (fault = cutOutFault(skin, screenshot().copy(place), scale, desktop)).isEmpty();
    }, 10000);
    return shaped ? QString() : fault;
}

// Two monitors side by side on an X server of the test's own, as RandR names them: "A", the
// primary, 1280 x 1024 at the left, and "B", 2560 x 1536 beside it, at Qt's scale `factor`
// for the programs started while this lives.
class TwoMonitors
{
public:
    explicit TwoMonitors(const QByteArray &factor) : m_server({"-screen", "0", "3840x1536x24"})
    {
        xtool("xrandr", {"--setmonitor", "A", "1280/338x1024/270+0+0", "screen"});
        xtool("xrandr", {"--setmonitor", "B", "2560/677x1536/406+1280+0", "none"});
        xtool("xrandr", {"--output", "screen", "--primary"});
        xtool("xsetroot", {"-solid", "#2a6f4e"});  // the session's colour, apart from the skin's
        qputenv("QT_SCREEN_SCALE_FACTORS", "A=1;B=" + factor);
    }
    ~TwoMonitors() { qunsetenv("QT_SCREEN_SCALE_FACTORS"); }

private:
    OwnXServer m_server;
};

// Takes the pointer along `path`, from its first point on, a step a few pixels long at a time.
bool moveAlong(const QList<QPoint> &path)
{
    for (qsizetype leg = 1; leg < path.size(); ++leg) {
        const QPoint from = path[leg - 1], to = path[leg];
        const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())) / 10;
        for (int step = 1; step <= steps; ++step) {
            if (!mouseTo(from + (to - from) * step / steps))
                return false;
            QTest::qWait(10);
        }
    }
    return true;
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
    void ontoAnotherScale_data();
    void ontoAnotherScale();
    void listOntoAnotherScale_data() { ontoAnotherScale_data(); }
    void listOntoAnotherScale();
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
    QTest::newRow("1.25") << QByteArray("1.25") << QSize(550, 643);
    QTest::newRow("1.5") << QByteArray("1.5") << QSize(660, 771);
    QTest::newRow("1.75") << QByteArray("1.75") << QSize(770, 900);
    QTest::newRow("2") << QByteArray("2") << QSize(880, 1028);
    QTest::newRow("2.25") << QByteArray("2.25") << QSize(990, 1157);
    QTest::newRow("2.5") << QByteArray("2.5") << QSize(1100, 1285);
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
    const QString fault = cutOutFault(m_skin, shown.window, factor.toDouble(), shown.desktop);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestScalingX11::ontoAnotherScale_data()
{
    QTest::addColumn<QByteArray>("factor");  // monitor B's
    for (const char *factor : {"1.25", "1.5", "1.75", "2", "2.25", "2.5"})
        QTest::newRow(factor) << QByteArray(factor);
}

// Dragged from monitor A at scale 1 onto B at another and back, the main window keeps its
// cut-out in register with the picture on each, and ends where the pointer puts it: the
// pressed point of the picture under the pointer, also while the pointer has just crossed.
void TestScalingX11::ontoAnotherScale()
{
    QFETCH(QByteArray, factor);
    const double f = factor.toDouble();
    const TwoMonitors monitors(factor);
    Program program;
    QVERIFY(program.main());
    const QRect start = geometry(program.main());
    QCOMPARE(start, QRect(QPoint(420, 255), kMainSize));
    const QPoint pressed = start.topLeft() + kMainBackground;
    const QRgb desktop = screenPixel({5, 5});
    // Just over the border, then well inside B, where the window lies whole on it.
    // (Distances from B's corner that every factor divides, so that Qt's coordinates there are
    // whole numbers.)
    const QPoint crossed(1290, 800), onB(2540, 1260), backOnA(700, 600);
    QVERIFY(mouseTo(pressed) && mouseDown() && moveAlong({pressed, crossed}));
    // Where the pressed point is, against the pointer's place, in the screen's pixels.
    const auto lag = [&program](QPoint pointer) {
        const QRect now = geometry(program.main());
        return now.topLeft() + kMainBackground * (now.width() / double(kMainSize.width())) - pointer;
    };
    QPoint off;
    const bool follows = QTest::qWaitFor([&] {
        off = lag(crossed);
        return std::max(std::abs(off.x()), std::abs(off.y())) <= 2;
    }, 10000);
    QVERIFY2(follows, qPrintable(QStringLiteral("just over the border the pressed point is %1,%2 off").arg(off.x()).arg(off.y())));

    QVERIFY(moveAlong({crossed, onB}) && mouseUp());
    QString fault = shapeFault(m_skin, program.main(), QRect(onB - kMainBackground * f, kMainSize * f), f, desktop);
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("on B: ") + fault));
    QVERIFY(mouseDown() && moveAlong({onB, backOnA}) && mouseUp());
    fault = shapeFault(m_skin, program.main(), QRect(backOnA - kMainBackground, kMainSize), 1, desktop);
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("back on A: ") + fault));
}

// The list, shown on monitor A and closed, then shown again from the main window dragged onto
// B, comes onto B with its cut-out in register there.
void TestScalingX11::listOntoAnotherScale()
{
    QFETCH(QByteArray, factor);
    const double f = factor.toDouble();
    const TwoMonitors monitors(factor);
    Program program;
    QVERIFY(program.main());
    QVERIFY(clickAt(program.main(), kListButton));
    const qulonglong list = program.window(kListTitle);
    QVERIFY(list);
    QVERIFY(clickAt(list, kCloseButton));
    QTRY_VERIFY(!program.window(kListTitle, 0));
    const QRgb desktop = screenPixel({5, 5});
    const QPoint pressed = geometry(program.main()).topLeft() + kMainBackground, onB(2540, 1260);
    QVERIFY(mouseTo(pressed) && mouseDown() && moveAlong({pressed, onB}) && mouseUp());
    const QRect main(onB - kMainBackground * f, kMainSize * f);
    QTRY_COMPARE_WITH_TIMEOUT(geometry(program.main()), main, 10000);

    QVERIFY(clickAt(program.main(), kListButton * f));
    QVERIFY(program.window(kListTitle));
    const QRect shown = geometry(list);
    QCOMPARE(shown.size(), kMainSize * f);
    // The main window back onto A, by its bottom banner's left end, which the list leaves
    // uncovered: the list alone over the desktop.
    const QPoint banner = main.topLeft() + QPoint(20, 502) * f, backOnA(700, 600);
    QVERIFY(mouseTo(banner) && mouseDown() && moveAlong({banner, backOnA}) && mouseUp());
    QTRY_COMPARE_WITH_TIMEOUT(geometry(program.main()), QRect(backOnA - QPoint(20, 502), kMainSize), 10000);
    const QString fault = shapeFault(m_skin, list, shown, f, desktop);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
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
