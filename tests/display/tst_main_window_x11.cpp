// The main window on a real X server with a real window manager: placement, frame,
// cut-out shape, drag, buttons, taskbar and exit status.
#include "Places.h"
#include "XDesktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {
const QPoint kBackground(300, 420);  // bare skin: no control lies there
// Why no test drags a window past the screen's top edge on XWayland.
const char *const kCompositorsMoveUndriven =
    "on XWayland the compositor keeps the window below the screen's top edge and takes over the drag there, "
    "but its move follows its own pointer, which the test's XTEST input does not move";

QRect frameGeometry(qulonglong window) { return geometry(window).marginsAdded(frameExtents(window)); }

// Presses at `from` (screen), moves the pointer by `by` in `steps` moves and releases.
// With `burst` all moves go out at once, faster than the window can follow; without, they
// come at a hand's pace, which is a while between moves rather than anything to wait for.
bool dragBy(QPoint from, QPoint by, int steps, bool burst)
{
    if (!mouseTo(from) || !mouseDown())
        return false;
    for (int i = 1; i <= steps; ++i) {
        if (!mouseTo(from + by * i / steps))
            return false;
        if (!burst)
            QTest::qWait(15);
    }
    return mouseUp();
}

// The icon a taskbar or window switcher shows for `window`: width, height, then each pixel
// as ARGB, row by row; empty while the window has none.
QList<quint32> netWmIcon(qulonglong window)
{
    const QString numbers = xtool("xprop", {"-id", QString::number(window), "-notype", "-f", "_NET_WM_ICON", "32c",
                                            "=$0+", "_NET_WM_ICON"}).section('=', 1);
    QList<quint32> values;
    for (const QString &number : numbers.split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        values << number.trimmed().toUInt(&ok);
        if (!ok)
            return {};
    }
    return values;
}

QList<quint32> programIcon()
{
    const QImage icon = QImage(QStringLiteral(ICON_ICO)).convertToFormat(QImage::Format_ARGB32);
    QList<quint32> values = {quint32(icon.width()), quint32(icon.height())};
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x)
            values << icon.pixel(x, y);
    }
    return values;
}

QStringList netWmState(qulonglong window) { return {xtool("xprop", {"-id", QString::number(window), "_NET_WM_STATE"})}; }
}  // namespace

class TestMainWindowX11 : public QObject
{
    Q_OBJECT
private slots:
    void appearsFramelessAndCentred();
    void cutOutPixelsShowTheDesktop();
    void pressOnCutOutMissesTheProgram();
    void dragMovesByThePointersDistance_data();
    void dragMovesByThePointersDistance();
    void stillAnswersAfterTheWindowManagerTookOverADrag();
    void pressOnControlsNeverDrags_data();
    void pressOnControlsNeverDrags();
    void iconClickChangesThePanel();
    void pictureButtonShowsListOverMain();
    void listButtonWorksTheMomentTheWindowShows();
    void everyWindowCarriesTheProgramsIcon();
    void helpButtonShowsHelpCentred();
    void oneTaskbarEntry();
    void minimisesAndComesBackAsAWhole();
    void closeButtonEndsWithHelpShown();
    void windowManagerCloseEnds();
};

void TestMainWindowX11::appearsFramelessAndCentred()
{
    Program program;
    QVERIFY(program.main());
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QCOMPARE(geometry(program.main()),
             QRect(QPoint(screen.width() - kMainSize.width(), screen.height() - kMainSize.height()) / 2, kMainSize));
    QCOMPARE(frameExtents(program.main()), QMargins());
}

void TestMainWindowX11::cutOutPixelsShowTheDesktop()
{
    const QImage skin(QStringLiteral(SKIN_BMP));
    QVERIFY(!skin.isNull());
    Program program;
    QVERIFY(program.main());
    const QRect where = geometry(program.main());
    const QImage shot = screenshot();
    const QRgb desktop = shot.pixel(5, 5);
    int cut = 0;
    for (int y = 0; y < kMainSize.height(); ++y) {
        // The frame strips at the sides, where no control lies over the picture.
        for (int x : {0, 1, 2, 3, 4, 5, 6, 7, 8, 431, 432, 433, 434, 435, 436, 437, 438, 439}) {
            const QRgb expected = skin.pixel(x, y) == kSkinKey ? (++cut, desktop) : skin.pixel(x, y);
            if (shot.pixel(where.topLeft() + QPoint(x, y)) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 of the window is wrong").arg(x).arg(y)));
        }
    }
    QVERIFY(cut > 1000);
}

void TestMainWindowX11::pressOnCutOutMissesTheProgram()
{
    Program program;
    QVERIFY(program.main());
    const QRect before = geometry(program.main());
    mouseTo(before.topLeft());  // the top-left corner pixel is cut out
    const QString under = xtool("xdotool", {"getmouselocation", "--shell"});
    QVERIFY2(!under.contains(QStringLiteral("WINDOW=%1").arg(program.main())), qPrintable(under));
    QVERIFY(dragBy(before.topLeft(), {60, 40}, 5, false));
    giveTimeToReact();
    QCOMPARE(geometry(program.main()), before);
}

void TestMainWindowX11::dragMovesByThePointersDistance_data()
{
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("burst");
    QTest::addColumn<bool>("pastTheEdges");
    QTest::newRow("slow") << QPoint(200, 120) << 20 << false << false;
    QTest::newRow("fast, many small moves in one burst") << QPoint(200, 120) << 100 << true << false;
    QTest::newRow("up and left") << QPoint(-150, -90) << 30 << true << false;
    // At a hand's pace: a window manager that keeps windows on the screen (metacity) lets
    // only its own moves take one past the edges, and takes over the drag while the button
    // is still held, which a burst that is over before the program reads it never is.
    QTest::newRow("past the screen's left and top edges") << QPoint(-600, -400) << 60 << false << true;
}

void TestMainWindowX11::dragMovesByThePointersDistance()
{
    QFETCH(QPoint, by);
    QFETCH(int, steps);
    QFETCH(bool, burst);
    QFETCH(bool, pastTheEdges);
    if (pastTheEdges && xwayland())
        QSKIP(kCompositorsMoveUndriven);
    Program program;
    QVERIFY(program.main());
    const QRect before = geometry(program.main());
    QVERIFY(dragBy(before.topLeft() + kBackground, by, steps, burst));
    QTRY_COMPARE(geometry(program.main()), before.translated(by));
}

// A drag past the screen's edges, which some window managers (metacity) finish themselves:
// afterwards the program's pointer is as before, so a second drag and a click work.
void TestMainWindowX11::stillAnswersAfterTheWindowManagerTookOverADrag()
{
    Program program;
    QVERIFY(program.main());
    const QRect start = geometry(program.main());
    QVERIFY(dragBy(start.topLeft() + kBackground, {-600, -400}, 60, false));
    if (xwayland()) {
        // Not awaited: a failing QTRY_COMPARE waits three times as long to say when it would
        // have held.
        giveTimeToReact();
        QEXPECT_FAIL("", kCompositorsMoveUndriven, Continue);
        QCOMPARE(geometry(program.main()), start.translated(-600, -400));
        endWindowManagersMove(program.main());  // the user's own release, which ends it
    } else {
        QTRY_COMPARE(geometry(program.main()), start.translated(-600, -400));
    }

    const QRect before = geometry(program.main());
    QVERIFY(dragBy(before.topLeft() + kBackground, {500, 300}, 20, false));
    QTRY_COMPARE(geometry(program.main()), before.translated(500, 300));
    const QImage panel = grab(program.main(), kPanel);
    clickAt(program.main(), kImage16);
    QVERIFY(awaitChange(program.main(), kPanel, panel) != panel);
}

void TestMainWindowX11::pressOnControlsNeverDrags_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::newRow("powder icon") << kImage16;
    QTest::newRow("caption") << QPoint(200, 45);
    QTest::newRow("vial") << QPoint(40, 56);
    QTest::newRow("description box") << QPoint(250, 330);
    QTest::newRow("picture button") << kListButton;
}

void TestMainWindowX11::pressOnControlsNeverDrags()
{
    QFETCH(QPoint, at);
    Program program;
    QVERIFY(program.main());
    const QRect before = geometry(program.main());
    QVERIFY(dragBy(before.topLeft() + at, {70, 50}, 10, false));
    giveTimeToReact();
    QCOMPARE(geometry(program.main()), before);
}

void TestMainWindowX11::iconClickChangesThePanel()
{
    Program program;
    QVERIFY(program.main());
    const QRect panel = kPanel.translated(geometry(program.main()).topLeft());
    const QImage before = screenshot().copy(panel);
    clickAt(program.main(), kImage16);
    QTRY_VERIFY(screenshot().copy(panel) != before);
}

void TestMainWindowX11::pictureButtonShowsListOverMain()
{
    Program program;
    QVERIFY(program.main());
    clickAt(program.main(), kListButton);
    const qulonglong list = program.window(kListTitle);
    QVERIFY(list);
    QTRY_COMPARE(geometry(list), geometry(program.main()));
}

void TestMainWindowX11::listButtonWorksTheMomentTheWindowShows()
{
    Program program({}, Program::Await::Mapped);
    QVERIFY(program.main());
    clickAt(program.main(), kListButton);
    const qulonglong list = program.window(kListTitle);
    QVERIFY(list);
    QTRY_COMPARE(geometry(list), geometry(program.main()));
    // Shown whole: its pictures and lists, as on any later showing. Once it is active: its
    // first list then shows the focus, which a busy window manager gives it well after the
    // list first shows.
    const QRect lists = kStoneList.adjusted(-280, -320, 0, 0);
    QVERIFY(awaitFocus(list));
    const QImage first = awaitChange(list, lists, QImage());
    clickAt(list, kCloseButton);
    QTRY_VERIFY(!program.window(kListTitle, 0));
    clickAt(program.main(), kListButton);
    QVERIFY(program.window(kListTitle));
    QVERIFY(awaitFocus(list));
    QTRY_COMPARE(grab(list, lists), first);
}

void TestMainWindowX11::everyWindowCarriesTheProgramsIcon()
{
    const QList<quint32> icon = programIcon();
    QCOMPARE(icon.size(), 2 + 32 * 32);
    Program program;
    QVERIFY(program.main());
    QTRY_COMPARE(netWmIcon(program.main()), icon);
    clickAt(program.main(), kListButton);
    QVERIFY(program.window(kListTitle));
    QCOMPARE(netWmIcon(program.window(kListTitle)), icon);
    clickAt(program.main(), kHelpButton);
    QVERIFY(program.window(kHelpTitle));
    QCOMPARE(netWmIcon(program.window(kHelpTitle)), icon);
}

void TestMainWindowX11::helpButtonShowsHelpCentred()
{
    Program program;
    QVERIFY(program.main());
    clickAt(program.main(), kHelpButton);
    const qulonglong help = program.window(kHelpTitle);
    QVERIFY(help);
    const QRect main = geometry(program.main());
    QTRY_VERIFY(!frameExtents(help).isNull());
    // A window manager that tells the frame only as it takes the window in (KWin) has the
    // program move the window then: its place is awaited.
    const auto centred = [&] {
        const QSize outer = frameGeometry(help).size();
        return QPoint(main.x() + (main.width() - outer.width()) / 2, main.y() + (main.height() - outer.height()) / 2);
    };
    QTRY_COMPARE(frameGeometry(help).topLeft(), centred());
}

void TestMainWindowX11::oneTaskbarEntry()
{
    Program program;
    QVERIFY(program.main());
    const auto countEntries = [&] {
        int entries = 0;
        for (const QString &title : {kMainTitle, kListTitle, kHelpTitle}) {
            if (!netWmState(program.window(title)).join(' ').contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")))
                ++entries;
        }
        return entries;
    };
    clickAt(program.main(), kListButton);
    QVERIFY(program.window(kListTitle));
    clickAt(program.window(kListTitle), kHelpButton);
    QVERIFY(program.window(kHelpTitle));
    QCOMPARE(countEntries(), 1);
    QVERIFY(!netWmState(program.main()).join(' ').contains(QLatin1String("SKIP_TASKBAR")));

    // Hidden and shown again, through their own close buttons and the window manager's.
    xtool("wmctrl", {"-i", "-c", QString::number(program.window(kHelpTitle))});
    clickAt(program.window(kListTitle), kCloseButton);
    QTRY_VERIFY(!program.window(kListTitle, 0) && !program.window(kHelpTitle, 0));
    clickAt(program.main(), kListButton);
    QVERIFY(program.window(kListTitle));
    clickAt(program.main(), kHelpButton);
    QVERIFY(program.window(kHelpTitle));
    QCOMPARE(countEntries(), 1);
}

void TestMainWindowX11::minimisesAndComesBackAsAWhole()
{
    Program program;
    QVERIFY(program.main());
    clickAt(program.main(), kListButton);
    const qulonglong list = program.window(kListTitle);
    QVERIFY(list);
    xtool("xdotool", {"mousemove", "--sync", "0", "0"});
    xtool("xdotool", {"key", "--window", QString::number(list), "ctrl+End"});  // some state to keep
    const QRect listWhere = geometry(list);
    xtool("xdotool", {"windowminimize", "--sync", QString::number(program.main())});
    QTRY_VERIFY(!program.window(kListTitle, 0));
    xtool("wmctrl", {"-i", "-a", QString::number(program.main())});
    QTRY_VERIFY(program.window(kMainTitle, 0) && program.window(kListTitle, 0));
    QCOMPARE(geometry(program.window(kListTitle)), listWhere);
    QVERIFY(netWmState(program.window(kListTitle)).join(' ').contains(QLatin1String("SKIP_TASKBAR")));
}

void TestMainWindowX11::closeButtonEndsWithHelpShown()
{
    Program program;
    QVERIFY(program.main());
    clickAt(program.main(), kHelpButton);
    QVERIFY(program.window(kHelpTitle));
    clickAt(program.main(), kCloseButton);
    QCOMPARE(program.waitForExit(), 0);
}

void TestMainWindowX11::windowManagerCloseEnds()
{
    Program program;
    QVERIFY(program.main());
    clickAt(program.main(), kListButton);
    QVERIFY(program.window(kListTitle));
    xtool("wmctrl", {"-i", "-c", QString::number(program.main())});
    QCOMPARE(program.waitForExit(), 0);
}

QTEST_MAIN(TestMainWindowX11)
#include "tst_main_window_x11.moc"
