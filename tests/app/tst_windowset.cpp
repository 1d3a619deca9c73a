// What the window set decides for the windows: closing the main window ends the program,
// whatever else is shown; closing another window only hides it, with its native window kept.
#include "Fonts.h"
#include "WindowSet.h"

#include <QCloseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {
// How a user closes a window: its own close button, or the window manager's close command.
enum class CloseBy { Button, WindowManager };

void closeWindow(QWidget *window, CloseBy by)
{
    if (by == CloseBy::Button) {
        QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("Image40")), Qt::LeftButton);
        return;
    }
    QCloseEvent closeBox;
    QCoreApplication::sendEvent(window->windowHandle(), &closeBox);
}

// Runs the application's own loop until something ends it, or 10 s pass (code -1).
int runUntilEnded()
{
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    deadline.start(10000);
    return QCoreApplication::exec();
}
}  // namespace

class TestWindowSet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void mainWindowsCloseEndsTheProgram_data();
    void mainWindowsCloseEndsTheProgram();
    void otherWindowsCloseHidesThem_data();
    void otherWindowsCloseHidesThem();
};

void TestWindowSet::initTestCase()
{
    ui::registerBundledFonts();
    // Otherwise Qt ends the loop by itself when the last window goes, and a main window that
    // merely hid would pass.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TestWindowSet::mainWindowsCloseEndsTheProgram_data()
{
    QTest::addColumn<bool>("withList");
    QTest::addColumn<bool>("withHelp");
    QTest::addColumn<CloseBy>("by");
    QTest::newRow("alone, close button") << false << false << CloseBy::Button;
    QTest::newRow("alone, window manager") << false << false << CloseBy::WindowManager;
    QTest::newRow("list shown, close button") << true << false << CloseBy::Button;
    QTest::newRow("help shown, window manager") << false << true << CloseBy::WindowManager;
    QTest::newRow("list and help shown, close button") << true << true << CloseBy::Button;
}

void TestWindowSet::mainWindowsCloseEndsTheProgram()
{
    QFETCH(bool, withList);
    QFETCH(bool, withHelp);
    QFETCH(CloseBy, by);
    app::WindowSet windows;
    windows.show(&windows.Form1);
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Form1));
    if (withList)
        windows.show(&windows.Form2);
    if (withHelp)
        windows.show(&windows.Form3);
    QTimer::singleShot(0, &windows, [&windows, by] { closeWindow(&windows.Form1, by); });
    QCOMPARE(runUntilEnded(), 0);
}

void TestWindowSet::otherWindowsCloseHidesThem_data()
{
    QTest::addColumn<int>("index");  // Form2 or Form3
    QTest::addColumn<CloseBy>("by");
    QTest::newRow("list, close button") << 2 << CloseBy::Button;
    QTest::newRow("list, window manager") << 2 << CloseBy::WindowManager;
    QTest::newRow("help, window manager") << 3 << CloseBy::WindowManager;
}

void TestWindowSet::otherWindowsCloseHidesThem()
{
    QFETCH(int, index);
    QFETCH(CloseBy, by);
    app::WindowSet windows;
    QWidget *window = index == 2 ? static_cast<QWidget *>(&windows.Form2) : &windows.Form3;
    windows.show(&windows.Form1);
    windows.show(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const WId native = window->winId();
    QTimer::singleShot(0, &windows, [window, by] {
        closeWindow(window, by);
        QTimer::singleShot(200, [] { QCoreApplication::exit(1); });
    });
    QCOMPARE(runUntilEnded(), 1);
    QVERIFY(!window->isVisible());
    QVERIFY(windows.Form1.isVisible());
    windows.show(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->winId(), native);
}

QTEST_MAIN(TestWindowSet)
#include "tst_windowset.moc"
