// The program on a Wayland compositor's own surfaces, with no X server anywhere: weston's
// headless desktop (OwnWeston). It starts and stays up, draws no aqua pixel, its skin's
// cut-out shows the desktop, its list lies over the main window as a part of it, help is the
// main window's child with a close box of the program's own, and its close button ends it
// with status 0. The compositor has no input devices: the buttons are pressed as a screen
// reader presses them, through AT-SPI (ScreenReader), and no drag can be tried.
#include "OwnWeston.h"
#include "Places.h"
#include "ScreenReader.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <optional>

namespace {
constexpr int kShowMs = 60000;  // a window shown, or the program ended, on a busy machine
constexpr QPoint kFirstHerb(32, 64);  // the list's picture of herb 1, client-relative
}  // namespace

class TestNativeWayland : public QObject
{
    Q_OBJECT
private slots:
    void startsWithTheCutOutSeeThrough_data();
    void startsWithTheCutOutSeeThrough();
    void listLiesOverTheMainWindowAndHelpAboveIt();
    void helpsOwnCloseBoxClosesIt();
    void closeButtonEndsWithStatusZero();

private:
    static QRect start(TestProcess &program, const OwnWeston &desktop, const QProcessEnvironment &environment);
    static std::optional<OwnWeston::View> view(const OwnWeston &desktop, qint64 pid, const QString &title);
    static QRect awaitView(const OwnWeston &desktop, qint64 pid, const QString &title);
    static int desktopThroughCutOuts(const QImage &shot, const QList<OwnWeston::View> &views, const QStringList &skinned);
    static bool shows(const QImage &shot, QPoint at, const QImage &picture);
    static bool skinFrameAt(const QImage &shot, QPoint topLeft);
};

// Starts the program and waits for its main window to be on the screen: where it is then, or
// empty where it did not come.
QRect TestNativeWayland::start(TestProcess &program, const OwnWeston &desktop, const QProcessEnvironment &environment)
{
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZELVIKA_EXE), {});
    return awaitView(desktop, program.processId(), kMainTitle);
}

std::optional<OwnWeston::View> TestNativeWayland::view(const OwnWeston &desktop, qint64 pid, const QString &title)
{
    for (const OwnWeston::View &view : desktop.views()) {
        if (view.pid == pid && view.title == title)
            return view;
    }
    return std::nullopt;
}

// Where the compositor shows the window, once it does; empty after a while.
QRect TestNativeWayland::awaitView(const OwnWeston &desktop, qint64 pid, const QString &title)
{
    std::optional<OwnWeston::View> shown;
    if (!QTest::qWaitFor([&] { return (shown = view(desktop, pid, title)).has_value(); }, kShowMs))
        return {};
    return shown->place;
}

// Holds every pixel of `shot` against the windows `views` (from the front): none is aqua, and
// where the front window there is one of the `skinned` and is cut out, with no window beneath
// it, the desktop shows. How many pixels showed it through a cut-out; -1, said and the
// picture kept for the log, at the first pixel that is wrong.
int TestNativeWayland::desktopThroughCutOuts(const QImage &shot, const QList<OwnWeston::View> &views,
                                             const QStringList &skinned)
{
    static const QImage skin(QStringLiteral(SKIN_BMP));
    const auto bare = [&](QPoint at) {
        return std::none_of(views.begin(), views.end(), [at](const OwnWeston::View &view) { return view.place.contains(at); });
    };
    const QRect screen = shot.rect();
    const QList<QPoint> corners = {screen.topLeft(), screen.topRight(), screen.bottomLeft(), screen.bottomRight()};
    const QRgb desktopColour = shot.pixel(*std::find_if(corners.begin(), corners.end(), bare));
    int through = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QPoint at(x, y);
            const auto front = std::find_if(views.begin(), views.end(), [at](const OwnWeston::View &view) { return view.place.contains(at); });
            const bool cutOut = front != views.end() && skinned.contains(front->title)
                && skin.pixel(at - front->place.topLeft()) == kSkinKey
                && std::none_of(front + 1, views.end(), [at](const OwnWeston::View &view) { return view.place.contains(at); });
            through += cutOut;
            if (shot.pixel(at) == kSkinKey || (cutOut && shot.pixel(at) != desktopColour)) {
                qWarning("screen pixel %d,%d is %s", x, y, shot.pixel(at) == kSkinKey ? "aqua" : "not the desktop");
                keepForTheLog({shot});
                return -1;
            }
        }
    }
    return through;
}

// Whether `shot` shows `picture` at `at`, pixel for pixel.
bool TestNativeWayland::shows(const QImage &shot, QPoint at, const QImage &picture)
{
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    return shot.copy(QRect(at, opaque.size())) == opaque;
}

// Whether the skin's frame strips at the sides, where no control of either skinned window lies
// over it, show at `topLeft` as in the picture; said, and the picture kept, where not.
bool TestNativeWayland::skinFrameAt(const QImage &shot, QPoint topLeft)
{
    static const QImage skin(QStringLiteral(SKIN_BMP));
    for (int y = 0; y < kMainSize.height(); ++y) {
        for (int x : {0, 1, 2, 3, 4, 5, 6, 7, 8, 431, 432, 433, 434, 435, 436, 437, 438, 439}) {
            if (skin.pixel(x, y) != kSkinKey && shot.pixel(topLeft + QPoint(x, y)) != skin.pixel(x, y)) {
                qWarning("pixel %d,%d of the skin is wrong on the screen", x, y);
                keepForTheLog({shot});
                return false;
            }
        }
    }
    return true;
}

void TestNativeWayland::startsWithTheCutOutSeeThrough_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::newRow("a wayland session without xwayland") << "" << "";
    // An X display no server answers on: the program must not turn to it.
    QTest::newRow("wayland chosen by the user") << "wayland" << ":4913";
}

// The main window whole, no aqua anywhere, and the desktop wherever the skin is aqua.
void TestNativeWayland::startsWithTheCutOutSeeThrough()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QVERIFY(!QImage(QStringLiteral(SKIN_BMP)).isNull());
    OwnWeston desktop;
    QVERIFY2(desktop.running(), "weston did not show its desktop within 60 s");
    QProcessEnvironment environment = desktop.environment();
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    TestProcess program;
    const QRect where = start(program, desktop, environment);
    QCOMPARE(where.size(), kMainSize);
    const QImage shot = desktop.screenshot();
    QVERIFY(!shot.isNull());
    QCOMPARE(desktopThroughCutOuts(shot, desktop.views(), {kMainTitle}), 3158);  // every aqua pixel of the skin
    QVERIFY(skinFrameAt(shot, where.topLeft()));
    QCOMPARE(program.state(), QProcess::Running);
}

// The list lies exactly over the main window, as a part of it: the compositor has no window
// of its own for it, to put elsewhere or to give a taskbar entry. Its first herb shows where the
// list's layout puts it, the skin's frame strips and cut-out where the main window's are. Help
// is told the main window for its parent (xdg_toplevel.set_parent) and lies above it.
void TestNativeWayland::listLiesOverTheMainWindowAndHelpAboveIt()
{
    const QImage herb(QStringLiteral(ART_DIR "/ingredients/01.jpg"));
    QVERIFY(!herb.isNull());
    OwnWeston desktop;
    QVERIFY2(desktop.running(), "weston did not show its desktop within 60 s");
    ScreenReader reader(desktop.sessionBus());
    TestProcess program;
    const QRect main = start(program, desktop, desktop.environment());
    QVERIFY2(!main.isEmpty(), "the main window did not show");
    QVERIFY2(reader.press(program.processId(), kMainTitle, kListTitle), "no list button to press");
    QImage shot;
    const bool herbShown = QTest::qWaitFor([&] {
        shot = desktop.screenshot();
        return shows(shot, main.topLeft() + kFirstHerb, herb);
    }, kShowMs);
    if (!herbShown)
        keepForTheLog({shot});
    QVERIFY2(herbShown, "the list's first herb did not show at 32,64 of the main window's place");
    QVERIFY(skinFrameAt(shot, main.topLeft()));
    QVERIFY2(reader.press(program.processId(), kListTitle, QStringLiteral("Помощь")), "no help button to press");
    const QRect help = awaitView(desktop, program.processId(), kHelpTitle);
    QVERIFY(!help.isEmpty());

    QStringList order;
    for (const OwnWeston::View &view : desktop.views())
        order << view.title;
    QCOMPARE(order, (QStringList{kHelpTitle, kMainTitle}));  // from the front
    QCOMPARE(view(desktop, program.processId(), kMainTitle)->place, main);
    const QString requests = desktop.requests();
    QHash<QString, QString> toplevelOf;  // title -> its xdg_toplevel
    static const QRegularExpression titled(QStringLiteral(R"re((xdg_toplevel@\d+)\.set_title\("(.*)"\))re"));
    for (const QRegularExpressionMatch &match : titled.globalMatch(requests))
        toplevelOf.insert(match.captured(2), match.captured(1));
    QVERIFY2(toplevelOf.size() == 2, qPrintable(requests.right(4000)));
    static const QRegularExpression parented(QStringLiteral(R"re((xdg_toplevel@\d+)\.set_parent\((.*)\))re"));
    QHash<QString, QString> parentOf;
    for (const QRegularExpressionMatch &match : parented.globalMatch(requests))
        parentOf.insert(match.captured(1), match.captured(2));
    QCOMPARE(parentOf.value(toplevelOf.value(kHelpTitle)), toplevelOf.value(kMainTitle));
    QVERIFY(!parentOf.contains(toplevelOf.value(kMainTitle)));

    shot = desktop.screenshot();
    QVERIFY(!shot.isNull());
    QVERIFY(shows(shot, main.topLeft() + kFirstHerb, herb));
    // Every aqua pixel that help, wherever the compositor put it, leaves uncovered.
    static const QImage skin(QStringLiteral(SKIN_BMP));
    int uncovered = 0;
    for (int y = 0; y < skin.height(); ++y) {
        for (int x = 0; x < skin.width(); ++x)
            uncovered += skin.pixel(x, y) == kSkinKey && !help.contains(main.topLeft() + QPoint(x, y));
    }
    QCOMPARE(desktopThroughCutOuts(shot, desktop.views(), {kMainTitle}), uncovered);
    QCOMPARE(program.state(), QProcess::Running);
}

// Weston draws no frames: help's title bar is the program's, and its close box closes help.
void TestNativeWayland::helpsOwnCloseBoxClosesIt()
{
    OwnWeston desktop;
    QVERIFY2(desktop.running(), "weston did not show its desktop within 60 s");
    ScreenReader reader(desktop.sessionBus());
    TestProcess program;
    QVERIFY2(!start(program, desktop, desktop.environment()).isEmpty(), "the main window did not show");
    QVERIFY2(reader.press(program.processId(), kMainTitle, kHelpTitle), "no help button to press");
    QVERIFY(!awaitView(desktop, program.processId(), kHelpTitle).isEmpty());
    QVERIFY2(reader.press(program.processId(), kHelpTitle, QStringLiteral("Закрыть")), "no close box to press");
    QVERIFY2(QTest::qWaitFor([&] { return !view(desktop, program.processId(), kHelpTitle); }, kShowMs),
             "help still shows after its close box was pressed");
    QVERIFY(view(desktop, program.processId(), kMainTitle));
    QCOMPARE(program.state(), QProcess::Running);
}

void TestNativeWayland::closeButtonEndsWithStatusZero()
{
    OwnWeston desktop;
    QVERIFY2(desktop.running(), "weston did not show its desktop within 60 s");
    ScreenReader reader(desktop.sessionBus());
    TestProcess program;
    QVERIFY2(!start(program, desktop, desktop.environment()).isEmpty(), "the main window did not show");
    QVERIFY2(reader.press(program.processId(), kMainTitle, QStringLiteral("Закрыть")), "no close button to press");
    QVERIFY(program.waitForFinished(kShowMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestNativeWayland)
#include "tst_native_wayland.moc"
