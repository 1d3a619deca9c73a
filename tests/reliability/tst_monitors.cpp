// Monitors side by side (three virtual ones, see three-monitors.json): a window shown while
// the main window is active on another monitor comes onto that monitor, at its old offset
// from the monitor's corner and inside it.
#include "Fonts.h"
#include "WindowSet.h"

#include <QScreen>
#include <QTest>

class TestMonitors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void shownOnTheActiveWindowsMonitor_data();
    void shownOnTheActiveWindowsMonitor();
};

void TestMonitors::initTestCase()
{
    ui::registerBundledFonts();
    QCOMPARE(QGuiApplication::screens().size(), 3);
}

void TestMonitors::shownOnTheActiveWindowsMonitor_data()
{
    QTest::addColumn<QPoint>("mainMovedTo");
    QTest::addColumn<QPoint>("helpAt");
    // Help first shows centred on the main window at (420, 255): at (471, 395) on "left".
    QTest::newRow("to the right monitor") << QPoint(1280 + 100, 300) << QPoint(1280 + 471, 395);
    QTest::newRow("to a smaller, lower one") << QPoint(2560 + 10, 150) << QPoint(2560 + 800 - 337, 100 + 600 - 233);
    QTest::newRow("same monitor: stays") << QPoint(30, 40) << QPoint(471, 395);
}

void TestMonitors::shownOnTheActiveWindowsMonitor()
{
    QFETCH(QPoint, mainMovedTo);
    QFETCH(QPoint, helpAt);
    app::WindowSet windows;
    windows.show(&windows.Form1);
    QCOMPARE(windows.Form1.pos(), QPoint(420, 255));
    windows.show(&windows.Form3());
    QCOMPARE(windows.Form3().pos(), QPoint(471, 395));
    windows.Form3().close();

    windows.Form1.move(mainMovedTo);
    windows.show(&windows.Form1);
    QTRY_COMPARE(QApplication::activeWindow(), &windows.Form1);
    windows.show(&windows.Form3());
    QCOMPARE(windows.Form3().pos(), helpAt);
}

QTEST_MAIN(TestMonitors)
#include "tst_monitors.moc"
