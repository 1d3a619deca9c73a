// What the window set decides for the windows: the main window is made and painted first,
// the other two follow before any input; closing the main window ends the program, whatever
// else is shown; closing another window only hides it, with its native window and all the
// user left in it kept.
#include "Fonts.h"
#include "WindowSet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <functional>

namespace {
// How a user closes a window: its own close button, or the window manager's close command.
enum class CloseBy { Button, WindowManager, Escape };

void closeWindow(QWidget *window, CloseBy by)
{
    if (by == CloseBy::Button) {
        QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("Image40")), Qt::LeftButton);
        return;
    }
    if (by == CloseBy::Escape) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
        return;
    }
    QCloseEvent closeBox;
    QCoreApplication::sendEvent(window->windowHandle(), &closeBox);
}

// What the user leaves in a window: the page shown, and each text box's text, caret,
// selection and scroll position.
QStringList stateOf(const QWidget *window)
{
    QStringList state;
    for (const QTabWidget *pages : window->findChildren<QTabWidget *>())
        state << pages->objectName() + ": page " + QString::number(pages->currentIndex());
    for (const QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>()) {
        const QTextCursor cursor = box->textCursor();
        state << box->objectName() + ": " + box->toPlainText()
              << QStringLiteral("caret %1, anchor %2, scrolled %3")
                     .arg(cursor.position()).arg(cursor.anchor()).arg(box->verticalScrollBar()->value());
    }
    return state;
}

// Leaves a window as a user might: on its last page, with text typed where it can be, a
// character selected and every text box scrolled.
void useWindow(QWidget *window)
{
    for (QTabWidget *pages : window->findChildren<QTabWidget *>())
        pages->setCurrentIndex(pages->count() - 1);
    for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>()) {
        box->moveCursor(QTextCursor::End);
        if (!box->isReadOnly())
            box->insertPlainText(QStringLiteral(" typed"));
        box->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
        box->verticalScrollBar()->setValue(1);
    }
}

// The program's windows that exist now, by name.
QStringList windowsMade()
{
    QStringList names;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName().startsWith(QLatin1String("Form")))
            names << window->objectName();
    }
    names.sort();
    return names;
}

QWidget *madeWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            return window;
    }
    return nullptr;
}

// Whether an image plug-in (and with it a decoder library) has been loaded into the process.
bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return !maps.open(QIODevice::ReadOnly) || maps.readAll().contains("/imageformats/");
}

// Everything a window holds, control by control: name, kind, place and text.
QStringList contentOf(const QWidget *window)
{
    QStringList content;
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        content << QStringLiteral("%1 %2 %3,%4 %5x%6 %7")
                       .arg(control->objectName(), QLatin1String(control->metaObject()->className()))
                       .arg(control->x()).arg(control->y()).arg(control->width()).arg(control->height())
                       .arg(control->property("text").toString() + control->property("plainText").toString());
    }
    return content;
}

// Whether the list and help windows exist, hidden, and hold all that a fresh one holds.
bool restIsWhole()
{
    const QWidget *list = madeWindow(QStringLiteral("Form2"));
    const QWidget *help = madeWindow(QStringLiteral("Form3"));
    const TForm2 freshList;
    const TForm3 freshHelp;
    return list && help && !list->isVisible() && !help->isVisible()
        && contentOf(list) == contentOf(&freshList) && contentOf(help) == contentOf(&freshHelp);
}

// Calls `seen` when `watched` receives an event of `type`, after the application's filters.
class EventSpy : public QObject
{
public:
    EventSpy(QObject *watched, QEvent::Type type, std::function<void()> seen)
        : m_type(type), m_seen(std::move(seen))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            m_seen();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_seen;
};

// The ways a user's first input can reach the main window.
enum class FirstInput { ListButtonClick, KeyPress, WheelTurn, PointerEnters };

QEvent::Type firstEventOf(FirstInput input)
{
    switch (input) {
    case FirstInput::ListButtonClick: return QEvent::MouseButtonPress;
    case FirstInput::KeyPress: return QEvent::KeyPress;
    case FirstInput::WheelTurn: return QEvent::Wheel;
    case FirstInput::PointerEnters: return QEvent::Enter;
    }
    return QEvent::None;
}

void give(FirstInput input, TForm1 &form, QWidget *listButton)
{
    switch (input) {
    case FirstInput::ListButtonClick:
        QTest::mouseClick(listButton, Qt::LeftButton);
        break;
    case FirstInput::KeyPress:
        QTest::keyClick(&form, Qt::Key_Down);
        break;
    case FirstInput::WheelTurn: {
        QWheelEvent turn(QPointF(100, 100), form.mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&form, &turn);
        break;
    }
    case FirstInput::PointerEnters: {
        QEnterEvent enter(QPointF(100, 100), QPointF(100, 100), form.mapToGlobal(QPointF(100, 100)));
        QApplication::sendEvent(&form, &enter);
        break;
    }
    }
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
    void mainWindowIsPaintedAlone();
    void firstInputFindsTheWholeSet_data();
    void firstInputFindsTheWholeSet();
    void mainWindowsCloseEndsTheProgram_data();
    void mainWindowsCloseEndsTheProgram();
    void otherWindowsCloseHidesThem_data();
    void otherWindowsCloseHidesThem();
    void f1ShowsHelp_data();
    void f1ShowsHelp();
    void firstShowingLooksAsEveryLaterOne_data();
    void firstShowingLooksAsEveryLaterOne();
};

void TestWindowSet::initTestCase()
{
    ui::registerBundledFonts();
    // Otherwise Qt ends the loop by itself when the last window goes, and a main window that
    // merely hid would pass.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TestWindowSet::mainWindowIsPaintedAlone()
{
    app::WindowSet windows;
    QCOMPARE(windowsMade(), QStringList{"Form1"});
    QStringList madeAtFirstPaint;
    bool pluginBeforePaint = true;
    // The skin is painted first, the controls on it next; the spy on the last of them sees
    // the whole first paint done. (The keyboard's mark, hidden, is not painted.)
    QWidget *lastPainted = nullptr;
    for (QWidget *control : windows.Form1.findChildren<QWidget *>()) {
        if (!control->isHidden())
            lastPainted = control;
    }
    const EventSpy paint(lastPainted, QEvent::Paint, [&] {
        if (madeAtFirstPaint.isEmpty()) {
            madeAtFirstPaint = windowsMade();
            pluginBeforePaint = imagePluginLoaded();
        }
    });
    windows.show(&windows.Form1);
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Form1));
    QTRY_VERIFY(!madeAtFirstPaint.isEmpty());
    QCOMPARE(madeAtFirstPaint, QStringList{"Form1"});
    // Every picture of it is read in place: no image plug-in or decoder library is loaded.
    QVERIFY(!pluginBeforePaint);
    // Then the rest follows by itself, with no input, hidden, whole, with the program's icon.
    QTRY_COMPARE(windowsMade(), (QStringList{"Form1", "Form2", "Form3"}));
    QVERIFY(restIsWhole());
    QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
}

void TestWindowSet::firstInputFindsTheWholeSet_data()
{
    QTest::addColumn<FirstInput>("input");
    QTest::addColumn<bool>("makesTheRest");
    QTest::newRow("list button clicked") << FirstInput::ListButtonClick << true;
    QTest::newRow("key pressed") << FirstInput::KeyPress << true;
    QTest::newRow("wheel turned") << FirstInput::WheelTurn << true;
    QTest::newRow("pointer only enters") << FirstInput::PointerEnters << false;
}

// Input that comes before the main window's first paint (here: before its first exposure is
// even handled) finds the other windows made, in order and whole, before it is handled.
void TestWindowSet::firstInputFindsTheWholeSet()
{
    QFETCH(FirstInput, input);
    QFETCH(bool, makesTheRest);
    app::WindowSet windows;
    windows.show(&windows.Form1);
    QCOMPARE(windowsMade(), QStringList{"Form1"});
    QWidget *listButton = windows.Form1.findChild<QWidget *>(QStringLiteral("Image44"));
    QWidget *receiver = input == FirstInput::ListButtonClick ? listButton : &windows.Form1;
    bool seen = false, wholeWhenSeen = false;
    const EventSpy spy(receiver, firstEventOf(input), [&] {
        if (!seen)
            wholeWhenSeen = restIsWhole();
        seen = true;
    });
    give(input, windows.Form1, listButton);
    QVERIFY(seen);
    QCOMPARE(wholeWhenSeen, makesTheRest);
    if (input == FirstInput::ListButtonClick) {
        // Shown by that very click, placed as on any first showing: over the main window.
        QTRY_VERIFY(windows.Form2().isVisible());
        QCOMPARE(windows.Form2().geometry(), windows.Form1.geometry());
    }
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
        windows.show(&windows.Form2());
    if (withHelp)
        windows.show(&windows.Form3());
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
    QTest::newRow("list, Escape") << 2 << CloseBy::Escape;
    QTest::newRow("help, Escape") << 3 << CloseBy::Escape;
}

void TestWindowSet::otherWindowsCloseHidesThem()
{
    QFETCH(int, index);
    QFETCH(CloseBy, by);
    app::WindowSet windows;
    QWidget *window = index == 2 ? static_cast<QWidget *>(&windows.Form2()) : &windows.Form3();
    windows.show(&windows.Form1);
    windows.show(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const WId native = window->winId();
    const QStringList fresh = stateOf(window);
    useWindow(window);
    const QStringList used = stateOf(window);
    QVERIFY(used != fresh);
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
    QCOMPARE(stateOf(window), used);
}

void TestWindowSet::f1ShowsHelp_data()
{
    QTest::addColumn<int>("index");  // of the window F1 is pressed in
    QTest::newRow("in the main window") << 1;
    QTest::newRow("in the list") << 2;
}

void TestWindowSet::f1ShowsHelp()
{
    QFETCH(int, index);
    app::WindowSet windows;
    windows.show(&windows.Form1);
    QWidget *window = index == 1 ? static_cast<QWidget *>(&windows.Form1) : &windows.Form2();
    windows.show(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(!windows.Form3().isVisible());
    QTest::keyClick(window->focusWidget(), Qt::Key_F1);
    QTRY_VERIFY(windows.Form3().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&windows.Form3()));
}

void TestWindowSet::firstShowingLooksAsEveryLaterOne_data()
{
    QTest::addColumn<bool>("list");
    QTest::newRow("list") << true;
    QTest::newRow("help") << false;
}

// The list and help windows' first paint, as they first show, draws every pixel as each
// later paint does: their text boxes' glyphs too, after the labels drawn before them.
void TestWindowSet::firstShowingLooksAsEveryLaterOne()
{
    QFETCH(bool, list);
    app::WindowSet windows;
    QWidget &window = list ? static_cast<QWidget &>(windows.Form2()) : windows.Form3();
    const QImage first = window.grab().toImage();
    QCOMPARE(window.grab().toImage(), first);
}

QTEST_MAIN(TestWindowSet)
#include "tst_windowset.moc"
