// Monitors side by side (three virtual ones, see three-monitors.json): a window shown while
// the main window is active on another monitor comes onto that monitor, at its old offset
// from the monitor's corner and inside it.
#include "Fonts.h"
#include "WindowSet.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QTest>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

namespace {
struct Monitor {
    QString name;
    QRect geometry;
};

// Puts the offscreen platform's screens where `monitors` say, the first of them primary. Each
// arrangement's screens are new ones: the platform keeps a screen whose name it knows.
void arrange(const QList<Monitor> &monitors)
{
    static int arrangement = 0;
    ++arrangement;
    QJsonArray screens;
    for (const Monitor &monitor : monitors) {
        const QRect &g = monitor.geometry;
        screens.append(QJsonObject{{"name", QStringLiteral("%1 %2").arg(monitor.name).arg(arrangement)}, {"x", g.x()}, {"y", g.y()}, {"width", g.width()},
                                   {"height", g.height()}, {"logicalDpi", 96}});
    }
    QPlatformNativeInterface *platform = QGuiApplication::platformNativeInterface();
    using SetConfiguration = void (*)(QJsonObject, QPlatformNativeInterface *);
    const auto set = reinterpret_cast<SetConfiguration>(platform->nativeResourceForIntegration("setConfiguration"));
    QVERIFY(set);
    set(QJsonObject{{"windowFrameMargins", false}, {"screens", screens}}, platform);
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->geometry() == monitors.first().geometry)
            QWindowSystemInterface::handlePrimaryScreenChanged(screen->handle());
    }
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), monitors.first().geometry);
}
}  // namespace

class TestMonitors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void shownOnTheActiveWindowsMonitor_data();
    void shownOnTheActiveWindowsMonitor();
    void firstPlacementOnThePrimaryScreen_data();
    void firstPlacementOnThePrimaryScreen();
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

void TestMonitors::firstPlacementOnThePrimaryScreen_data()
{
    QTest::addColumn<QList<Monitor>>("monitors");  // the primary first
    QTest::addColumn<QPoint>("main");
    QTest::addColumn<QPoint>("list");
    QTest::addColumn<QPoint>("help");              // the offscreen platform draws no frames
    const Monitor other{"other", QRect(0, 0, 1920, 1080)};
    QTest::newRow("primary at the origin") << QList<Monitor>{{"primary", QRect(0, 0, 1280, 1024)}, {"right", QRect(1280, 0, 1920, 1080)}}
                                           << QPoint(420, 255) << QPoint(420, 255) << QPoint(471, 395);
    QTest::newRow("primary right of another") << QList<Monitor>{{"primary", QRect(1920, 0, 1280, 1024)}, other}
                                              << QPoint(2340, 255) << QPoint(2340, 255) << QPoint(2391, 395);
    QTest::newRow("primary below another") << QList<Monitor>{{"primary", QRect(0, 1080, 1280, 1024)}, other}
                                           << QPoint(420, 1335) << QPoint(420, 1335) << QPoint(471, 1475);
    QTest::newRow("primary at negative coordinates") << QList<Monitor>{{"primary", QRect(-1280, -200, 1280, 1024)}, other}
                                                     << QPoint(-860, 55) << QPoint(-860, 55) << QPoint(-809, 195);
    QTest::newRow("primary smaller than the window") << QList<Monitor>{{"primary", QRect(1920, 0, 400, 300)}, other}
                                                     << QPoint(1920, 0) << QPoint(1920, 0) << QPoint(1971, 140);
}

// The main window starts centred on the primary monitor, wherever that lies among the others,
// and the list and help windows first show centred on the main window.
void TestMonitors::firstPlacementOnThePrimaryScreen()
{
    QFETCH(QList<Monitor>, monitors);
    QFETCH(QPoint, main);
    QFETCH(QPoint, list);
    QFETCH(QPoint, help);
    arrange(monitors);
    app::WindowSet windows;
    windows.show(&windows.Form1);
    QCOMPARE(windows.Form1.pos(), main);
    windows.show(&windows.Form2());
    QCOMPARE(windows.Form2().pos(), list);
    windows.show(&windows.Form3());
    QCOMPARE(windows.Form3().pos(), help);
}

QTEST_MAIN(TestMonitors)
#include "tst_monitors.moc"
