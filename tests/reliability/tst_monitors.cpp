// Monitors side by side (three virtual ones, see three-monitors.json): a window shown while
// the main window is active on another monitor comes onto that monitor, at its old offset
// from the monitor's corner and inside it. And monitors of different scales: the skinned
// windows' shape follows the scale, and a drag from one to the other follows the pointer.
#include "Fonts.h"
#include "../common/Places.h"
#include "WindowSet.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QTest>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

namespace {
struct Monitor {
    QString name;
    QRect geometry;  // in the program's pixels, which are the monitor's own at 96 dpi
    int dpi = 96;
};

// What a change of arrangement makes of the screens: new ones, or the same ones changed. The
// platform keeps a screen whose name it knows, and changes its scale in place.
enum class Screens { New, Same };

// Puts the offscreen platform's screens where `monitors` say, the first of them primary.
void arrange(const QList<Monitor> &monitors, Screens screensAre = Screens::New)
{
    static int arrangement = 0;
    if (screensAre == Screens::New)
        ++arrangement;
    QJsonArray screens;
    for (const Monitor &monitor : monitors) {
        // The platform takes a screen's place in its own pixels, and its corner stays put.
        const QRect &g = monitor.geometry;
        const QSize own = g.size() * monitor.dpi / 96;
        screens.append(QJsonObject{{"name", QStringLiteral("%1 %2").arg(monitor.name).arg(arrangement)}, {"x", g.x()}, {"y", g.y()}, {"width", own.width()},
                                   {"height", own.height()}, {"logicalDpi", monitor.dpi}});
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

// How often Qt has handed the offscreen platform a window's shape, which it keeps nowhere but
// says so each time: the shape is handed on in the screen's own pixels, so a change of scale
// must hand it on again.
class ShapesHandedOn
{
public:
    ShapesHandedOn() { s_previous = qInstallMessageHandler(&ShapesHandedOn::take); s_count = 0; }
    ~ShapesHandedOn() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count; }

private:
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message == QLatin1String("This plugin does not support setting window masks"))
            ++s_count;
        else
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline int s_count = 0;
};

// How far the pressed point may lag behind the pointer. Qt puts a window on the screen that
// holds its centre, at that screen's scale: near the border no place puts the pressed point
// under the pointer for either screen's scale, and the window waits there, for two of the
// test's moves at most.
constexpr int kBorderWait = 40;

// The pointer as the platform reports it while the left button is held, in the screen's own
// pixels: to the main window, which holds it from the press on.
void pointerAt(QWindow *window, QPoint at, QEvent::Type type)
{
    const QPoint local = at - window->handle()->geometry().topLeft();
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, local, at, held, Qt::LeftButton, type);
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
    void shapeFollowsTheScale_data();
    void shapeFollowsTheScale();
    void dragFollowsThePointerAcrossScales_data();
    void dragFollowsThePointerAcrossScales();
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

void TestMonitors::shapeFollowsTheScale_data()
{
    QTest::addColumn<bool>("list");     // the list window, else the main window
    QTest::addColumn<int>("fromDpi");   // the primary monitor's, where the program starts
    QTest::addColumn<int>("toDpi");     // the other monitor's, or the primary's once changed
    QTest::addColumn<bool>("inPlace");  // the primary's scale changed, the window left on it
    for (const int dpi : {120, 144, 168, 192, 216, 240}) {
        QTest::addRow("main window onto a monitor at %d dpi", dpi) << false << 96 << dpi << false;
        QTest::addRow("main window's monitor set to %d dpi", dpi) << false << 96 << dpi << true;
    }
    QTest::newRow("main window from 144 dpi onto 96") << false << 144 << 96 << false;
    QTest::newRow("main window's monitor set from 240 dpi to 96") << false << 240 << 96 << true;
    QTest::newRow("list onto a monitor at 144 dpi") << true << 96 << 144 << false;
    QTest::newRow("list's monitor set to 240 dpi") << true << 96 << 240 << true;
}

// A skinned window moved onto a monitor of another scale, or left on one whose scale changes,
// has its shape handed to the platform again, in that scale's pixels.
void TestMonitors::shapeFollowsTheScale()
{
    QFETCH(bool, list);
    QFETCH(int, fromDpi);
    QFETCH(int, toDpi);
    QFETCH(bool, inPlace);
    const QRect primary(0, 0, 1280, 1024);
    const QRect other(primary.width() * fromDpi / 96, 0, 1280, 1024);
    arrange({{"primary", primary, fromDpi}, {"other", other, inPlace ? fromDpi : toDpi}});
    app::WindowSet windows;
    windows.show(&windows.Form1);
    QWidget *shaped = &windows.Form1;
    if (list) {
        windows.show(&windows.Form2());
        shaped = &windows.Form2();
    }
    QCOMPARE(shaped->devicePixelRatioF(), fromDpi / 96.0);
    QCoreApplication::processEvents();  // whatever showing queued

    const ShapesHandedOn shapes;
    if (inPlace)
        arrange({{"primary", primary, toDpi}, {"other", other, fromDpi}}, Screens::Same);
    else
        shaped->move(other.topLeft() + QPoint(100, 100));
    QTRY_COMPARE(shaped->devicePixelRatioF(), toDpi / 96.0);
    QTRY_VERIFY(shapes.count() > 0);
}

void TestMonitors::dragFollowsThePointerAcrossScales_data()
{
    QTest::addColumn<QList<Monitor>>("monitors");  // the primary first, where the program starts
    QTest::addColumn<QList<QPoint>>("path");       // the pointer's, from the press on the picture
    QTest::addColumn<QRect>("ends");
    // All in the screens' own pixels. The press is on the bare picture at 300, 420 of the
    // window, which is 450, 630 of the screen's pixels at 144 dpi.
    const QList<Monitor> rightAt144 = {{"left", QRect(0, 0, 1280, 1024)}, {"right", QRect(1280, 0, 1280, 1024), 144}};
    QTest::newRow("from 96 dpi onto 144") << rightAt144 << QList<QPoint>{{720, 675}, {2480, 1125}}
                                          << QRect(2030, 495, 660, 771);
    QTest::newRow("onto 144 dpi and back") << rightAt144 << QList<QPoint>{{720, 675}, {2480, 1125}, {900, 700}}
                                           << QRect(600, 280, 440, 514);
    const QList<Monitor> leftAt144 = {{"left", QRect(0, 0, 1280, 1024), 144}, {"right", QRect(1920, 0, 1280, 1024)}};
    QTest::newRow("from 144 dpi onto 96") << leftAt144 << QList<QPoint>{{1080, 1013}, {2400, 700}}
                                          << QRect(2100, 280, 440, 514);
}

// The pressed point of the picture follows the pointer from one monitor onto another of
// another scale: the window grows or shrinks with the scale alone, and ends where the pointer
// has put it.
void TestMonitors::dragFollowsThePointerAcrossScales()
{
    QFETCH(QList<Monitor>, monitors);
    QFETCH(QList<QPoint>, path);
    QFETCH(QRect, ends);
    arrange(monitors);
    app::WindowSet windows;
    windows.show(&windows.Form1);
    QWindow *window = windows.Form1.windowHandle();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const qreal startRatio = window->devicePixelRatio();
    QCOMPARE(path.first(), window->handle()->geometry().topLeft() + kMainBackground * startRatio);
    pointerAt(window, path.first(), QEvent::MouseButtonPress);
    for (qsizetype leg = 1; leg < path.size(); ++leg) {
        const QPoint from = path[leg - 1], to = path[leg];
        const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())) / 20;
        for (int step = 1; step <= steps; ++step) {
            const QPoint at = from + (to - from) * step / steps;
            pointerAt(window, at, QEvent::MouseMove);
            const qreal ratio = window->devicePixelRatio();
            QCOMPARE(windows.Form1.size(), kMainSize);
            QCOMPARE(window->handle()->geometry().size(), kMainSize * ratio);
            const QPoint off = window->handle()->geometry().topLeft() + kMainBackground * ratio - at;
            QVERIFY2(std::max(std::abs(off.x()), std::abs(off.y())) <= kBorderWait,
                     qPrintable(QStringLiteral("with the pointer at %1,%2 the pressed point is %3,%4 off")
                                    .arg(at.x()).arg(at.y()).arg(off.x()).arg(off.y())));
        }
    }
    pointerAt(window, path.last(), QEvent::MouseButtonRelease);
    QCOMPARE(window->handle()->geometry(), ends);
}

QTEST_MAIN(TestMonitors)
#include "tst_monitors.moc"
