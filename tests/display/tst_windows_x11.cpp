// The ingredient list and help windows on a real X server with a real window manager:
// where they appear, what they keep while hidden, and how they stack.
#include "Places.h"
#include "XDesktop.h"

#include <QRegularExpression>
#include <QTest>

namespace {
const QRect kPageArea(4, 28, 329, 201);        // the help window's page area, client-relative

// Keys typed into `window` once it has the keyboard focus.
void key(qulonglong window, const QString &keys)
{
    QVERIFY(awaitFocus(window));
    xtool("xdotool", {"key", "--delay", "30", keys});
}

bool keptAbove(qulonglong window)
{
    return xtool("xprop", {"-id", QString::number(window), "_NET_WM_STATE"}).contains(QLatin1String("_NET_WM_STATE_ABOVE"));
}

qulonglong showList(Program &program)
{
    clickAt(program.main(), kListButton);
    return program.window(kListTitle);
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
    void helpFromTheListIsCentredOnTheMainWindowAndAbove();
    void helpKeepsItsPageAndTypedText();
    void helpStepsBackWhileAnotherProgramIsActive();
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
    key(list, "ctrl+End");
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
    xtool("xdotool", {"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1",
                      "mousemove", QString::number(from.x() + 40), QString::number(from.y() + 30),
                      "mousemove", QString::number(from.x() + 90), QString::number(from.y() + 60), "mouseup", "1"});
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
    QVERIFY(program.window(QStringLiteral("Зельвика v1.1"), 0));
    QCOMPARE(program.waitForExit(300), -1);  // still running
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
    const QRect main = geometry(program.main());
    const QRect outer = geometry(help).marginsAdded(frameExtents(help));
    QCOMPARE(outer.topLeft(), QPoint(main.x() + (main.width() - outer.width()) / 2,
                                     main.y() + (main.height() - outer.height()) / 2));
    QTRY_VERIFY(above(help, list) && above(help, program.main()));
    // The main window comes to the front (the list covers it whole, so not by a click);
    // the help stays above.
    xtool("wmctrl", {"-i", "-a", QString::number(program.main())});
    QTRY_VERIFY(above(program.main(), list));
    QVERIFY(above(help, program.main()));
}

void TestWindowsX11::helpKeepsItsPageAndTypedText()
{
    Program program;
    QVERIFY(program.main());
    clickAt(program.main(), kHelpButton);
    qulonglong help = program.window(kHelpTitle);
    QVERIFY(help);
    const QImage about = grab(help, kPageArea);
    key(help, "ctrl+Tab");  // "Создатели"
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

    key(help, "ctrl+Tab");  // the guide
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
    QTRY_COMPARE(grab(help, kPageArea), typed);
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

QTEST_MAIN(TestWindowsX11)
#include "tst_windows_x11.moc"
