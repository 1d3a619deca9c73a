/*
 * Checks two pure geometry functions against tables of rectangles and expected top-left corners.
 * One centres a window on an area without letting it start left of or above a given corner; the
 * other carries a window from one monitor to another. Each data function feeds the test of the
 * same name, one run per row.
 */
#include "Placement.h"

#include <QTest>

class TestPlacement : public QObject
{
    Q_OBJECT
private slots:
    void centred_data();
    void centred();
    void monitor_data();
    void monitor();
};

void TestPlacement::centred_data()
{
    // Expected is area corner plus half the size difference, then raised to at least start on each
    // axis separately.
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("start");  // the primary screen's top-left corner
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("main window on a 1280x1024 screen") << QRect(0, 0, 1280, 1024) << QSize(440, 514) << QPoint(0, 0) << QPoint(420, 255);
    QTest::newRow("odd differences truncate") << QRect(0, 0, 1281, 1025) << QSize(440, 514) << QPoint(0, 0) << QPoint(420, 255);
    QTest::newRow("list window exactly over the main window") << QRect(245, 137, 440, 514) << QSize(440, 514) << QPoint(0, 0) << QPoint(245, 137);
    // Both differences are odd or uneven: 420 + 101 / 2 = 470 and 255 + 259 / 2 = 384.
    QTest::newRow("help window, frame included") << QRect(420, 255, 440, 514) << QSize(339, 255) << QPoint(0, 0) << QPoint(470, 384);
    // Here -3 / 2 gives -1, so 100 becomes 99; rounding down would give 98.
    QTest::newRow("odd negative half truncates toward zero, not down")
        << QRect(100, 100, 440, 514) << QSize(443, 517) << QPoint(0, 0) << QPoint(99, 99);
    QTest::newRow("main window past the left edge: left clamps to 0") << QRect(-10, 40, 440, 514) << QSize(440, 514) << QPoint(0, 0) << QPoint(0, 40);
    QTest::newRow("main window past the top edge: top clamps to 0") << QRect(40, -1, 440, 514) << QSize(440, 514) << QPoint(0, 0) << QPoint(40, 0);
    // The clamp applies to the result, not the area: -50 + 50 = 0 and -100 + 129 = 29.
    QTest::newRow("small window stays while the centre is on screen") << QRect(-50, -100, 440, 514) << QSize(339, 255) << QPoint(0, 0) << QPoint(0, 29);
    QTest::newRow("screen narrower than the window") << QRect(0, 0, 400, 768) << QSize(440, 514) << QPoint(0, 0) << QPoint(0, 127);
    QTest::newRow("screen shorter than the window") << QRect(0, 0, 1024, 480) << QSize(440, 514) << QPoint(0, 0) << QPoint(292, 0);
    // Centring gives 1900, -107; the corner raises it to 1920, 0.
    QTest::newRow("primary screen right of another: from its own corner")
        << QRect(1920, 0, 400, 300) << QSize(440, 514) << QPoint(1920, 0) << QPoint(1920, 0);
    QTest::newRow("primary screen below another") << QRect(0, 1080, 1280, 1024) << QSize(440, 514) << QPoint(0, 1080)
                                                  << QPoint(420, 1335);
    // The limit is the corner, not zero: -1280 + 420 = -860 must survive.
    QTest::newRow("primary screen at negative coordinates")
        << QRect(-1280, -200, 1280, 1024) << QSize(440, 514) << QPoint(-1280, -200) << QPoint(-860, 55);
    QTest::newRow("list window left of the primary screen's corner")
        << QRect(1900, 40, 440, 514) << QSize(440, 514) << QPoint(1920, 0) << QPoint(1920, 40);
    QTest::newRow("nothing limits the right and bottom") << QRect(2000, 1500, 440, 514) << QSize(339, 255) << QPoint(0, 0) << QPoint(2050, 1629);
}

void TestPlacement::centred()
{
    QFETCH(QRect, area);
    QFETCH(QSize, window);
    QFETCH(QPoint, start);
    QFETCH(QPoint, expected);
    QCOMPARE(app::centredOn(area, window, start), expected);
}

void TestPlacement::monitor_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("from");
    QTest::addColumn<QRect>("to");
    QTest::addColumn<QPoint>("expected");

    // The offset from the old monitor's corner is added to the new one's, then limited so the
    // window fits.
    const QRect left(0, 0, 1280, 1024), right(1280, 0, 1920, 1080), small(1280, 0, 800, 600);
    QTest::newRow("same monitor: stays") << QRect(100, 50, 440, 514) << left << left << QPoint(100, 50);
    QTest::newRow("keeps its offset on the other monitor") << QRect(100, 50, 440, 514) << left << right << QPoint(1380, 50);
    QTest::newRow("back to the first monitor") << QRect(1380, 60, 440, 514) << right << left << QPoint(100, 60);
    // Unlimited this would be 2280, 900; the limits are 1280 + 800 - 440 = 1640 and 600 - 514 =
    // 86.
    QTest::newRow("stays inside the target") << QRect(1000, 900, 440, 514) << left << small << QPoint(1640, 86);
    // Fitting the far edges would give 1180, -100, so the near corner must win over them.
    QTest::newRow("larger than the target: its corner") << QRect(10, 10, 900, 700) << left << small << QPoint(1280, 0);
}

void TestPlacement::monitor()
{
    QFETCH(QRect, window);
    QFETCH(QRect, from);
    QFETCH(QRect, to);
    QFETCH(QPoint, expected);
    QCOMPARE(app::onMonitor(window, from, to), expected);
}

// No application object is created, as only plain geometry values are used.
QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"
