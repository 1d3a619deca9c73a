// The program on GNOME's and KDE's compositors, mutter and KWin, with no X server anywhere
// (OwnCompositor.h): what each makes of the program's windows, read from the compositor itself.
// Neither has input devices: the buttons are pressed as a screen reader presses them, through
// AT-SPI (ScreenReader.h).
#include "OwnCompositor.h"
#include "Places.h"
#include "ScreenReader.h"

#include <QTest>
#include <algorithm>

namespace {
constexpr int kShowMs = 60000;  // a window shown on a busy machine
}  // namespace

class TestWaylandCompositors : public QObject
{
    Q_OBJECT
private slots:
    void listIsNoWindowOfItsOwn_data();
    void listIsNoWindowOfItsOwn();
    void helpsTitleBarHasACloseBoxAlone();
    void escapeGivesTheKeyboardBackToTheListButton();

private:
    static QList<OwnCompositor::Window> start(TestProcess &program, const OwnCompositor &desktop);
    static QList<OwnCompositor::Window> awaitWindows(const OwnCompositor &desktop, QSize size, bool other);
};

// Starts the program on the compositor and waits for its main window: the compositor's windows
// then.
QList<OwnCompositor::Window> TestWaylandCompositors::start(TestProcess &program, const OwnCompositor &desktop)
{
    program.setProcessEnvironment(desktop.environment());
    program.start(QStringLiteral(ZELVIKA_EXE), {});
    return awaitWindows(desktop, kMainSize, false);
}

// The compositor's windows once one of them is of `size`, or once one is of another size than
// that (and more than the pixel that mutter gives a window before it knows its size); what it
// holds after a while where it never does.
QList<OwnCompositor::Window> TestWaylandCompositors::awaitWindows(const OwnCompositor &desktop, QSize size, bool other)
{
    QList<OwnCompositor::Window> windows;
    const auto found = [&] {
        windows = desktop.windows();
        return std::any_of(windows.begin(), windows.end(), [&](const OwnCompositor::Window &window) {
            return other ? window.place.size() != size && window.place.width() > 1 : window.place.size() == size;
        });
    };
    if (!QTest::qWaitFor(found, kShowMs))
        qWarning("the compositor holds no window %s %d x %d", other ? "other than" : "of", size.width(), size.height());
    return windows;
}

void TestWaylandCompositors::listIsNoWindowOfItsOwn_data()
{
    QTest::addColumn<int>("compositor");
    QTest::newRow("mutter, which put it beside the main window") << int(OwnCompositor::Mutter);
    QTest::newRow("kwin, which put it a pixel off and gave it a taskbar entry") << int(OwnCompositor::KWin);
}

// The list covers the main window whole and never moves apart from it: the compositor, which
// places and stacks top-level windows as it likes, has no window of the list's to place. With
// the list and help shown it holds the main window and help alone, and the main window where
// it was.
void TestWaylandCompositors::listIsNoWindowOfItsOwn()
{
    QFETCH(int, compositor);
    OwnCompositor desktop{OwnCompositor::Kind(compositor)};
    QVERIFY2(desktop.running(), "the compositor did not come up within 60 s");
    ScreenReader reader(desktop.sessionBus());
    TestProcess program;
    const QList<OwnCompositor::Window> before = start(program, desktop);
    QCOMPARE(before.size(), 1);
    QVERIFY2(reader.press(program.processId(), kMainTitle, kListTitle), "no list button to press");
    QVERIFY2(reader.awaitShowing(program.processId(), kListTitle), "the list did not show");
    QVERIFY2(reader.press(program.processId(), kListTitle, QStringLiteral("Помощь")), "no help button to press");
    // Help comes after the list: once the compositor holds it, it holds any window of the list's.
    const QList<OwnCompositor::Window> after = awaitWindows(desktop, kMainSize, true);
    QStringList seen;
    for (const OwnCompositor::Window &window : after)
        seen << QStringLiteral("%1 at %2,%3 %4 x %5").arg(window.title).arg(window.place.x()).arg(window.place.y())
                    .arg(window.place.width()).arg(window.place.height());
    const QByteArray said = seen.join(QStringLiteral("; ")).toUtf8();
    QVERIFY2(after.size() == 2, said.constData());
    QVERIFY2(std::count_if(after.begin(), after.end(), [](const OwnCompositor::Window &window) {
                 return window.place.size() == kMainSize;
             }) == 1, said.constData());
    QVERIFY2(after.contains(before.first()), said.constData());  // the main window, where it was
    QVERIFY2(std::none_of(after.begin(), after.end(), [](const OwnCompositor::Window &window) {
                 return window.title == kListTitle;
             }), said.constData());
    QCOMPARE(program.state(), QProcess::Running);
}

// Where the compositor draws no frames (mutter), help's title bar has a close box and no other
// button. Clicked where Qt's own title bar has its maximise and minimise buttons, help stays
// where it is, shown; clicked on the close box at the right end, it goes.
void TestWaylandCompositors::helpsTitleBarHasACloseBoxAlone()
{
    OwnCompositor desktop(OwnCompositor::Mutter);
    QVERIFY2(desktop.running(), "the compositor did not come up within 60 s");
    ScreenReader reader(desktop.sessionBus());
    TestProcess program;
    start(program, desktop);
    QVERIFY2(reader.press(program.processId(), kMainTitle, kHelpTitle), "no help button to press");
    const QList<OwnCompositor::Window> shown = awaitWindows(desktop, kMainSize, true);
    const auto help = std::find_if(shown.begin(), shown.end(), [](const OwnCompositor::Window &window) {
        return window.place.size() != kMainSize;
    });
    QVERIFY(help != shown.end());
    const QRect place = help->place;
    // Qt's maximise and minimise buttons, 18 px wide, 5 px apart, 8 px from the right edge; its
    // close box the right-most; all in the middle of its 30 px title bar.
    for (int fromRight : {40, 63}) {
        QVERIFY(desktop.click(QPoint(place.right() - fromRight, place.top() + 12)));
        QVERIFY2(!QTest::qWaitFor([&] { return !desktop.windows().contains(*help); }, 2000),
                 qPrintable(QStringLiteral("help moved from %1,%2, or went, when clicked %3 px from the right of its title bar")
                                .arg(place.x()).arg(place.y()).arg(fromRight)));
        QVERIFY2(reader.awaitShowing(program.processId(), kHelpTitle), "help went when clicked on its title bar");
    }
    QVERIFY(desktop.click(QPoint(place.right() - 14, place.top() + 12)));
    QVERIFY2(reader.awaitShowing(program.processId(), kHelpTitle, false), "help did not go when its close box was clicked");
    QCOMPARE(program.state(), QProcess::Running);
}

// Where the list is a part of the main window, the keyboard goes as where it is a window of its
// own: the list opened by Enter on the main window's list button and closed by Escape, the
// keyboard is on the list button again, as the main window had it.
void TestWaylandCompositors::escapeGivesTheKeyboardBackToTheListButton()
{
    constexpr uint kEscape = 1, kTab = 15, kEnter = 28, kShift = 42;  // as evdev numbers the keys
    OwnCompositor desktop(OwnCompositor::Mutter);
    QVERIFY2(desktop.running(), "the compositor did not come up within 60 s");
    ScreenReader reader(desktop.sessionBus());
    TestProcess program;
    const QList<OwnCompositor::Window> shown = start(program, desktop);
    QVERIFY(!shown.isEmpty());
    // Clicked into, as a user would first: the keyboard goes to the window the pointer chose.
    QVERIFY(desktop.click(shown.first().place.topLeft() + kBareSkin));
    // Back from the first powder, which has the keyboard at start, to the list button.
    QString focused;
    QVERIFY2(QTest::qWaitFor([&] { return !(focused = reader.focused(program.processId())).isEmpty(); }, kShowMs),
             "nothing has the keyboard at start");
    for (int tabs = 0; focused != kListTitle; ++tabs) {
        QVERIFY2(tabs < 80, "Shift+Tab never reached the list button");
        QVERIFY(desktop.key({kShift, kTab}));
        const QString before = focused;
        QVERIFY2(QTest::qWaitFor([&] { return (focused = reader.focused(program.processId())) != before; }, kShowMs),
                 qPrintable(QStringLiteral("Shift+Tab left the keyboard on \"%1\"").arg(before)));
    }
    QVERIFY(desktop.key({kEnter}));
    QVERIFY2(reader.awaitShowing(program.processId(), kListTitle), "Enter on the list button did not show the list");
    QVERIFY2(QTest::qWaitFor([&] { return reader.focused(program.processId()) != kListTitle; }, kShowMs),
             "the list did not take the keyboard");
    QVERIFY(desktop.key({kEscape}));
    QVERIFY2(reader.awaitShowing(program.processId(), kListTitle, false), "Escape did not close the list");
    QVERIFY2(QTest::qWaitFor([&] { return (focused = reader.focused(program.processId())) == kListTitle; }, kShowMs),
             qPrintable(QStringLiteral("after Escape the keyboard is on \"%1\"").arg(focused)));
    QCOMPARE(program.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TestWaylandCompositors)
#include "tst_wayland_compositors.moc"
