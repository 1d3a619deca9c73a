// The ingredient list and help windows on a real X server with a real window manager:
// where they appear, what they keep while hidden, and how they stack.
#include "Places.h"
#include "XDesktop.h"

#include <QRegularExpression>
#include <QTest>

namespace {
const QRect kPageArea(4, 28, 329, 201);        // the help window's page area, client-relative

QPoint frameCorner(qulonglong window)
{
    return geometry(window).marginsAdded(frameExtents(window)).topLeft();
}

// Where the help window's frame goes on its first showing: centred on the main window. A
// window manager that tells the frame only as it takes the window in (KWin) has the program
// move the window there a moment after it is mapped, so it is awaited.
QPoint centredOnMain(qulonglong help, qulonglong main)
{
    const QRect outer = geometry(help).marginsAdded(frameExtents(help)), on = geometry(main);
    return {on.x() + (on.width() - outer.width()) / 2, on.y() + (on.height() - outer.height()) / 2};
}

qulonglong activeWindow()
{
    return xtool("xdotool", {"getactivewindow"}).toULongLong();
}

bool keptAbove(qulonglong window)
{
    return xtool("xprop", {"-id", QString::number(window), "_NET_WM_STATE"}).contains(QLatin1String("_NET_WM_STATE_ABOVE"));
}

// Whether two pictures of a text box show the same, but for the caret: one blinks while it
// is taken, and at times it shows steadily once the window is shown again.
bool sameButTheCaret(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    QRect differs;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                differs |= QRect(x, y, 1, 1);
        }
    }
    return differs.width() <= 2 && differs.height() <= 20;
}

qulonglong showList(Program &program)
{
    clickAt(program.main(), kListButton);
    return program.window(kListTitle);
}

// Whether each window lies above the one before it.
bool stackedInOrder(const QList<qulonglong> &bottomToTop)
{
    for (qsizetype i = 1; i < bottomToTop.size(); ++i) {
        if (!above(bottomToTop[i], bottomToTop[i - 1]))
            return false;
    }
    return true;
}

// The program's windows from the bottom: the main window, then the list where `list` says
// and help where `help` says, shown from the front-most of those by its help button; 0 for
// one that did not show.
QList<qulonglong> showWindows(Program &program, bool list, bool help)
{
    QList<qulonglong> shown = {program.main()};
    if (list) {
        shown << showList(program);
        // Over the main window before it is clicked (KWin gives it its place a moment after it
        // shows), or none.
        if (!QTest::qWaitFor([&] { return geometry(shown.last()) == geometry(program.main()); }))
            shown.last() = 0;
    }
    if (help) {
        clickAt(shown.last(), kHelpButton);
        shown << program.window(kHelpTitle);
    }
    return shown;
}

// Presses the left button at `from`, jumps to `to` while it is held, and lets go a second later.
bool pressJumpRelease(QPoint from, QPoint to)
{
    if (!mouseTo(from) || !mouseDown() || !mouseTo(to))
        return false;
    QTest::qWait(1000);
    return mouseUp();
}
}  // namespace

class TestWindowsX11 : public QObject
{
    Q_OBJECT
private slots:
    void listCoversTheMainWindowExactly();
    void listKeepsItsScrollPosition();
    void listBackgroundDoesNotDrag();
    void listCloseButtonOnlyHides();
    void shownWindowComesToTheFront_data();
    void shownWindowComesToTheFront();
    void helpFromTheListIsCentredOnTheMainWindowAndAbove();
    void helpKeepsItsPageAndTypedText();
    void helpStepsBackWhileAnotherProgramIsActive();
    void comingBackShowsTheProgramAsItWasLeft_data();
    void comingBackShowsTheProgramAsItWasLeft();
    void closingHandsTheKeyboardToTheProgram_data();
    void closingHandsTheKeyboardToTheProgram();
    void helpComesBackWhereItWas_data();
    void helpComesBackWhereItWas();
    void textIsNeverDraggedAway_data();
    void textIsNeverDraggedAway();
};

void TestWindowsX11::listCoversTheMainWindowExactly()
{
    Program program;
    const qulonglong list = showList(program);
    QVERIFY(list);
    QCOMPARE(geometry(list), geometry(program.main()));
    QVERIFY(above(list, program.main()));
}

void TestWindowsX11::listKeepsItsScrollPosition()
{
    Program program;
    qulonglong list = showList(program);
    QVERIFY(list);
    const QImage atStart = grab(list, kStoneList);
    clickAt(list, kStoneList.center());
    QVERIFY(typeKeys(list, {"ctrl+End"}));
    const QImage atEnd = awaitChange(list, kStoneList, atStart);
    QVERIFY(atEnd != atStart);
    clickAt(list, kCloseButton);
    QTRY_VERIFY(!program.window(kListTitle, 0));
    list = showList(program);
    QVERIFY(list);
    QTRY_COMPARE(grab(list, kStoneList), atEnd);
}

void TestWindowsX11::listBackgroundDoesNotDrag()
{
    Program program;
    const qulonglong list = showList(program);
    QVERIFY(list);
    const QRect before = geometry(list);
    const QPoint from = before.topLeft() + kListBackground;
    QVERIFY(mouseTo(from) && mouseDown() && mouseTo(from + QPoint(40, 30)) && mouseTo(from + QPoint(90, 60)) && mouseUp());
    giveTimeToReact();
    QCOMPARE(geometry(list), before);
}

void TestWindowsX11::listCloseButtonOnlyHides()
{
    Program program;
    const qulonglong list = showList(program);
    QVERIFY(list);
    clickAt(list, kCloseButton);
    QTRY_VERIFY(!program.window(kListTitle, 0));
    QVERIFY(program.window(kMainTitle, 0));
    QCOMPARE(program.waitForExit(300), -1);  // still running
}

void TestWindowsX11::shownWindowComesToTheFront_data()
{
    QTest::addColumn<QStringList>("toButton");  // keys on the main window, from its first powder
    QTest::addColumn<QString>("title");
    QTest::newRow("the list, over the main window made active") << QStringList{"shift+Tab", "shift+Tab", "shift+Tab"}
                                                                << kListTitle;
    QTest::newRow("help, the main window active") << QStringList{"shift+Tab", "shift+Tab"} << kHelpTitle;
}

// Shown while already visible, a window comes to the front and becomes active, where it is.
// Its button is pressed by keys: the list, which stays above the main window, covers it.
void TestWindowsX11::shownWindowComesToTheFront()
{
    QFETCH(QStringList, toButton);
    QFETCH(QString, title);
    Program program;
    QVERIFY(program.main());
    QVERIFY(awaitFocus(program.main()));
    xtool("xdotool", QStringList{"key", "--delay", "60"} + toButton + QStringList{"Return"});
    const qulonglong window = program.window(title);
    QVERIFY(window);
    QTRY_COMPARE(activeWindow(), window);
    const QRect where = geometry(window);
    xtool("wmctrl", {"-i", "-a", QString::number(program.main())});
    QTRY_COMPARE(activeWindow(), program.main());
    QVERIFY(typeKeys(program.main(), {"Return"}));  // the button still has the selection
    QTRY_VERIFY(above(window, program.main()));
    QTRY_COMPARE(activeWindow(), window);
    QCOMPARE(geometry(window), where);
}

void TestWindowsX11::helpFromTheListIsCentredOnTheMainWindowAndAbove()
{
    Program program;
    const qulonglong list = showList(program);
    QVERIFY(list);
    clickAt(list, kHelpButton);
    const qulonglong help = program.window(kHelpTitle);
    QVERIFY(help);
    QVERIFY(program.window(kListTitle, 0));  // the list stays shown
    QTRY_VERIFY(!frameExtents(help).isNull());
    QTRY_COMPARE(frameCorner(help), centredOnMain(help, program.main()));
    QTRY_VERIFY(above(help, list) && above(help, program.main()));
}

void TestWindowsX11::helpKeepsItsPageAndTypedText()
{
    Program program;
    QVERIFY(program.main());
    clickAt(program.main(), kHelpButton);
    qulonglong help = program.window(kHelpTitle);
    QVERIFY(help);
    const QImage about = grab(help, kPageArea);
    QVERIFY(typeKeys(help, {"ctrl+Tab"}));  // "Создатели"
    const QImage credits = awaitChange(help, kPageArea, about);
    QVERIFY(credits != about);
    xtool("wmctrl", {"-i", "-c", QString::number(help)});
    QTRY_VERIFY(!program.window(kHelpTitle, 0));

    // Shown again from the ingredient list's help button: still on "Создатели".
    const qulonglong list = showList(program);
    QVERIFY(list);
    clickAt(list, kHelpButton);
    help = program.window(kHelpTitle);
    QVERIFY(help);
    QTRY_COMPARE(grab(help, kPageArea), credits);

    QVERIFY(typeKeys(help, {"ctrl+Tab"}));  // the guide
    const QImage guide = awaitChange(help, kPageArea, credits);
    QVERIFY(guide != credits);
    clickAt(help, kPageArea.center());
    xtool("xdotool", {"type", "--delay", "20", "zelvika"});
    const QImage typed = awaitChange(help, kPageArea, guide);
    xtool("wmctrl", {"-i", "-c", QString::number(help)});
    QTRY_VERIFY(!program.window(kHelpTitle, 0));
    clickAt(program.main(), kHelpButton);
    help = program.window(kHelpTitle);
    QVERIFY(help);
    QTRY_VERIFY(sameButTheCaret(grab(help, kPageArea), typed));
}

void TestWindowsX11::helpStepsBackWhileAnotherProgramIsActive()
{
    Program program;
    clickAt(program.main(), kHelpButton);
    const qulonglong help = program.window(kHelpTitle);
    QVERIFY(help);
    QTRY_VERIFY(keptAbove(help));

    Program other;  // another application, its window over ours
    xtool("wmctrl", {"-i", "-a", QString::number(other.main())});
    QTRY_VERIFY(!keptAbove(help));
    QTRY_VERIFY(above(other.main(), help));

    xtool("wmctrl", {"-i", "-a", QString::number(program.main())});
    QTRY_VERIFY(keptAbove(help));
    QTRY_VERIFY(above(help, other.main()));
}

void TestWindowsX11::comingBackShowsTheProgramAsItWasLeft_data()
{
    QTest::addColumn<bool>("list");
    QTest::addColumn<bool>("help");
    QTest::addColumn<QString>("tool");  // what brings the main window back, given its id
    QTest::addColumn<QStringList>("args");
    const QStringList taskbar = {"-i", "-a"}, raise = {"windowraise"};  // a taskbar click or Alt+Tab
    QTest::newRow("the list, through the taskbar") << true << false << "wmctrl" << taskbar;
    QTest::newRow("the list, raised") << true << false << "xdotool" << raise;
    QTest::newRow("the list and help, through the taskbar") << true << true << "wmctrl" << taskbar;
    QTest::newRow("the list and help, raised") << true << true << "xdotool" << raise;
    QTest::newRow("help, through the taskbar") << false << true << "wmctrl" << taskbar;
    QTest::newRow("help, raised") << false << true << "xdotool" << raise;
}

// The list lies above the main window and help above both while another application is
// active, and again once the main window is brought back, whichever way.
void TestWindowsX11::comingBackShowsTheProgramAsItWasLeft()
{
    QFETCH(bool, list);
    QFETCH(bool, help);
    QFETCH(QString, tool);
    QFETCH(QStringList, args);
    Program program;
    QVERIFY(program.main());
    const QList<qulonglong> shown = showWindows(program, list, help);
    QVERIFY(!shown.contains(0));
    QTRY_VERIFY(stackedInOrder(shown));

    Program other;
    xtool("wmctrl", {"-i", "-a", QString::number(other.main())});
    QTRY_COMPARE(activeWindow(), other.main());
    QTRY_VERIFY(above(other.main(), shown.last()));
    giveTimeToReact();
    QVERIFY(stackedInOrder(shown));

    xtool(tool, args << QString::number(program.main()));
    if (tool == QLatin1String("wmctrl"))
        QTRY_COMPARE(activeWindow(), program.main());
    giveTimeToReact();
    QVERIFY(stackedInOrder(shown));
}

void TestWindowsX11::closingHandsTheKeyboardToTheProgram_data()
{
    QTest::addColumn<bool>("list");
    QTest::addColumn<bool>("help");
    QTest::newRow("help over the list, then the list") << true << true;
    QTest::newRow("the list") << true << false;
    QTest::newRow("help over the main window") << false << true;
}

// Another application's window over the program's, the program is made active again, and its
// windows are closed by Escape, the front-most first: each time the program's front-most
// window left takes the keyboard.
void TestWindowsX11::closingHandsTheKeyboardToTheProgram()
{
    QFETCH(bool, list);
    QFETCH(bool, help);
    Program program;
    QVERIFY(program.main());
    QList<qulonglong> shown = showWindows(program, list, help);
    QVERIFY(!shown.contains(0));
    QTRY_VERIFY(stackedInOrder(shown));

    // Centred as the program's own main window is: moved to leave the help buttons uncovered.
    Program other;
    const QRect over = geometry(program.main()).translated(-100, 60);
    xtool("xdotool", {"windowmove", QString::number(other.main()), QString::number(over.x()), QString::number(over.y())});
    QTRY_COMPARE(geometry(other.main()).topLeft(), over.topLeft());
    xtool("wmctrl", {"-i", "-a", QString::number(other.main())});
    QTRY_COMPARE(activeWindow(), other.main());
    QTRY_VERIFY(above(other.main(), shown.last()));

    // Back by help's button, or to the list by the window manager (a click does not activate
    // a window under XWayland, whose compositor sees none of the tests' input).
    if (help)
        clickAt(shown.at(shown.size() - 2), kHelpButton);
    else
        xtool("wmctrl", {"-i", "-a", QString::number(shown.last())});
    QTRY_COMPARE(activeWindow(), shown.last());
    while (shown.size() > 1) {
        QVERIFY(typeKeys(shown.takeLast(), {"Escape"}));
        QTRY_COMPARE(activeWindow(), shown.last());
    }
    giveTimeToReact();
    QCOMPARE(activeWindow(), program.main());
}

enum class Away { CloseBox, WindowManagersClose, ProgramMinimised, EscapeWindowManagerBusy };

void TestWindowsX11::helpComesBackWhereItWas_data()
{
    QTest::addColumn<Away>("away");
    QTest::newRow("close box") << Away::CloseBox;
    QTest::newRow("window manager's close") << Away::WindowManagersClose;
    QTest::newRow("program minimised") << Away::ProgramMinimised;
    // Hidden and shown again before the window manager has let go of it.
    QTest::newRow("Escape, the window manager busy") << Away::EscapeWindowManagerBusy;
}

// Its place is decided once, at its first showing: hidden and shown again, however often and
// by whatever way, the help window comes back to the pixel.
void TestWindowsX11::helpComesBackWhereItWas()
{
    QFETCH(Away, away);
    if (away == Away::CloseBox && xwayland())
        QSKIP("on XWayland the compositor's title bar takes input from its own pointer alone, which the test's "
              "XTEST clicks do not reach (the window manager's close is the next row)");
    if (away == Away::EscapeWindowManagerBusy && !xwayland())
        QSKIP("on Xvfb these window managers take each click on a window first (to focus it): a paused one holds "
              "the pointer, and the program sees the click only once the window manager has let go of the help");
    Program program;
    clickAt(program.main(), kHelpButton);
    const qulonglong help = program.window(kHelpTitle);
    QVERIFY(help);
    QTRY_VERIFY(!frameExtents(help).isNull());
    QTRY_COMPARE(frameCorner(help), centredOnMain(help, program.main()));
    const QRect first = geometry(help);
    for (int showing = 2; showing <= 5; ++showing) {
        if (away == Away::ProgramMinimised) {
            xtool("xdotool", {"windowminimize", "--sync", QString::number(program.main())});
            QTRY_VERIFY(!program.window(kHelpTitle, 0));
            xtool("wmctrl", {"-i", "-a", QString::number(program.main())});
        } else if (away == Away::EscapeWindowManagerBusy) {
            QVERIFY(awaitFocus(help));
            const PausedWindowManager busy;
            QVERIFY(busy.held());
            xtool("xdotool", {"key", "Escape"});
            QTRY_VERIFY(!program.window(kHelpTitle, 0));
            clickAt(program.main(), kHelpButton);
            // The program shows it again now, and the window manager lets go of it a moment
            // later: briefly, as a busy one does, not as one that hangs.
            QTest::qWait(300);
        } else {
            if (away == Away::CloseBox) {
                // Every window manager here puts it at the title bar's right end.
                const QMargins frame = frameExtents(help);
                const QRect outer = geometry(help).marginsAdded(frame);
                mouseTo({outer.right() - frame.right() - frame.top() / 2, outer.top() + frame.top() / 2});
                xtool("xdotool", {"click", "1"});
            } else {
                xtool("wmctrl", {"-i", "-c", QString::number(help)});
            }
            QTRY_VERIFY(!program.window(kHelpTitle, 0));
            clickAt(program.main(), kHelpButton);
        }
        QCOMPARE(program.window(kHelpTitle), help);
        QTRY_VERIFY(!frameExtents(help).isNull());
        const QRect now = geometry(help);
        QVERIFY2(now == first, qPrintable(QStringLiteral("showing %1: the client area at %2,%3, first at %4,%5")
                                              .arg(showing).arg(now.x()).arg(now.y()).arg(first.x()).arg(first.y())));
    }
}

void TestWindowsX11::textIsNeverDraggedAway_data()
{
    QTest::addColumn<bool>("guide");    // the help window's guide, else the ingredient list
    QTest::addColumn<QPoint>("inBox");  // client points: where the box takes the focus,
    QTest::addColumn<QPoint>("press");  // a point of the selected text near the box's edge,
    QTest::addColumn<QPoint>("out");    // and one out of the box
    QTest::newRow("herbs and flowers, out at the bottom") << false << QPoint(90, 400) << QPoint(54, 470) << QPoint(54, 560);
    QTest::newRow("stones, out at the bottom") << false << QPoint(340, 400) << QPoint(310, 470) << QPoint(310, 560);
    QTest::newRow("guide, out at the right") << true << QPoint(160, 150) << QPoint(290, 39) << QPoint(420, 39);
}

// Text selected whole and pressed on near the box's edge, the pointer jumping out of the
// box: whatever the box makes of it, the pointer is every application's again once the
// button is up, and the program still answers clicks.
void TestWindowsX11::textIsNeverDraggedAway()
{
    QFETCH(bool, guide);
    QFETCH(QPoint, inBox);
    QFETCH(QPoint, press);
    QFETCH(QPoint, out);
    Program program;
    QVERIFY(program.main());
    const qulonglong window = guide ? showGuide(program) : showList(program);
    QVERIFY(window);
    clickAt(window, inBox);
    QVERIFY(typeKeys(window, {"ctrl+a"}));
    const QPoint origin = geometry(window).topLeft();
    QVERIFY(pressJumpRelease(origin + press, origin + out));
    giveTimeToReact();  // a drag that comes late must not find the test holding the pointer
    QVERIFY(pointerFree());

    xtool("wmctrl", {"-i", "-c", QString::number(window)});
    QTRY_VERIFY(!program.window(guide ? kHelpTitle : kListTitle, 0));
    const QImage panel = grab(program.main(), kPanel);
    clickAt(program.main(), kImage16);
    QVERIFY(awaitChange(program.main(), kPanel, panel) != panel);
}

QTEST_MAIN(TestWindowsX11)
#include "tst_windows_x11.moc"
