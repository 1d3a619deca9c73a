#pragma once

#include <QImage>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryFile>
#include <csignal>

struct xcb_connection_t;

// A process a test starts. It ends with this guard whatever happens to the test, and with
// the test process itself should that die first (a crash, ctest's timeout): `deathSignal`
// reaches it then. What it writes on standard error goes to a file, never into the pipes
// ctest reads the test through, and reaches the test's log when it ends.
class TestProcess : public QProcess
{
public:
    explicit TestProcess(int deathSignal = SIGKILL);
    ~TestProcess() override;

    // Ends it now, if it runs: by `signal`, waiting a few seconds at most.
    void end(int signal = SIGKILL);
    // The file its standard error goes to.
    QString errorLog() const { return m_errors.fileName(); }

private:
    QTemporaryFile m_errors;
};

// Runs an X tool (xdotool, xprop, wmctrl) and returns what it printed. One that has not
// ended within 30 s is said, with what its process was doing then, and ended.
QString xtool(const QString &program, const QStringList &args);

// The whole screen as the user sees it, read from the X server named by DISPLAY. Under
// XWayland, which keeps no picture of the screen, the shown windows each drawn in their place
// over black: without the desktop and the title bars the compositor draws itself.
QImage screenshot();

// One pixel of the screen, read as screenshot() reads it.
QRgb screenPixel(QPoint at);

// Whether a window manager manages the display named by DISPLAY: it has announced itself,
// and a window mapped now is taken in (given its WM_STATE) within `timeoutMs`.
bool windowManagerReady(int timeoutMs);

// A window manager that only promises: it says on the root window which of EWMH's hints it
// supports, and does none of them. Connected while it lives, as a window manager is, so
// the server keeps what it said.
class PromisingWindowManager
{
public:
    explicit PromisingWindowManager(const QList<QByteArray> &hints);
    ~PromisingWindowManager();
    PromisingWindowManager(const PromisingWindowManager &) = delete;
    PromisingWindowManager &operator=(const PromisingWindowManager &) = delete;

private:
    xcb_connection_t *m_connection;
};

// A running copy of the program, found and driven from outside as a user would.
class Program
{
public:
    // How far the start is awaited: the main window painted and taken in by the window
    // manager, or only mapped, for a test that acts the moment it shows.
    enum class Await { Settled, Mapped };

    // Starts it (through `launcher`, a command that ends by running the program it is given)
    // and waits for its main window. `executable` is this build's program unless another is
    // named (the Windows build, which `wine` runs).
    explicit Program(const QStringList &launcher = {}, Await until = Await::Settled,
                     const QString &executable = QStringLiteral(ZELVIKA_EXE));
    // Ends it if the test has not; first, if the test has failed, reports the scene
    // (reportScene) while the program still shows it.
    ~Program();

    // The id of the program's visible window titled `title`, or 0 after `timeoutMs`.
    qulonglong window(const QString &title, int timeoutMs = 10000) const;
    qulonglong main() const { return m_main; }

    // Exit status once the program ended within `timeoutMs`, or -1.
    int waitForExit(int timeoutMs = 10000);
    // Whether it is still running: neither ended nor killed by a crash.
    bool running();
    qint64 pid() const { return m_process.processId(); }

private:
    bool started(Await until);

    TestProcess m_process;
    qulonglong m_main = 0;
};

// The visible window of process `pid` titled `title` (its _NET_WM_PID and _NET_WM_NAME), or 0.
qulonglong findWindow(qint64 pid, const QString &title);

// Waits until the program's main window is painted and taken in by the window manager, where
// one runs: a click reaches it then.
bool awaitReady(qulonglong mainWindow, int timeoutMs);

// Client geometry of a window on the screen, and the frame the window manager put around it.
QRect geometry(qulonglong window);
QMargins frameExtents(qulonglong window);

// The pointer, moved and pressed as XTEST input on the test's own connection to the X
// server. Each returns once the server has acted on it (false, said, if it did not answer
// within a while): no helper process stands between a press and its release that could be
// cut short and leave the button held.
bool mouseTo(QPoint screenPoint);
bool mouseDown(int button = 1);
bool mouseUp(int button = 1);
// A click at a point relative to a window's top-left corner.
bool clickAt(qulonglong window, QPoint point, int button = 1);

// Whether no client holds the pointer: the test can grab it itself (and lets it go at once).
// Waits a few seconds for a grab to end; one that outlasts them holds the pointer for good.
// A button still held down (an implicit grab) is said as such.
bool pointerFree();

// Waits until the window has the keyboard focus, so that keys typed next reach it.
bool awaitFocus(qulonglong window);
// Leaves the selection and the clipboard without an owner, as when the application that
// last selected or copied text has closed; false, said, where another client takes one of
// them back at once (a desktop's clipboard manager).
bool noSelectionOwners();
// The text that `selection` ("PRIMARY", "CLIPBOARD") holds, as UTF-8, asked of its owner as
// any X client asks; empty when it has no owner or the owner does not answer within a few
// seconds.
QString selectionText(const char *selection);
// Types `keys` (xdotool's names: "ctrl+a", "Return") into `window` once it has the focus.
bool typeKeys(qulonglong window, const QStringList &keys);

// A part of a window as the screen shows it (under XWayland, the window's own picture, as the
// screen shows it where nothing covers it): now, and once it shows something other than
// `before` and holds still.
QImage grab(qulonglong window, const QRect &part);
QImage awaitChange(qulonglong window, const QRect &part, const QImage &before);

// Before checking that something did not happen: that cannot be awaited, so the program gets
// a fixed while to do it wrongly.
void giveTimeToReact();

// What the window manager on the display calls itself (_NET_WM_NAME), or "no-wm".
QString windowManagerName();

// Whether the X server named by DISPLAY is a Wayland compositor's XWayland. Debian 12's hands
// the tests' XTEST input to X clients alone: the compositor's own pointer, which its title
// bars and its own moves of a window follow, never moves.
bool xwayland();

// Ends the move the window manager makes of `window` by the user's pointer, as letting go of
// the button would (_NET_WM_MOVERESIZE_CANCEL): under XWayland that is the compositor's
// pointer, whose button the tests' XTEST input never lets go of.
void endWindowManagersMove(qulonglong window);

// Holds the session's window manager still (SIGSTOP) while it lives, as a machine too busy to
// run it would: what is asked of it waits until then. Its process is ZELVIKA_WM_PID, which
// with-display.sh names.
class PausedWindowManager
{
public:
    PausedWindowManager();
    ~PausedWindowManager();
    PausedWindowManager(const PausedWindowManager &) = delete;
    PausedWindowManager &operator=(const PausedWindowManager &) = delete;

    bool held() const { return m_pid > 0; }

private:
    qint64 m_pid = 0;
};

// Whether `upper` lies above `lower` on the screen.
bool above(qulonglong upper, qulonglong lower);

// What the X server shows, for a failure on a machine nobody can log into: the window tree,
// where the pointer is and which buttons are down, the grabs as the server lists them in its
// log (ZELVIKA_X_LOG names it), and a screenshot saved as failures/LABEL.png under the working
// folder, its path said. Each part has a deadline: a server that does not answer is said.
void reportScene(const QString &label);

// The help window's first `pages` pages, opened by the main window's help button, each once
// it is drawn and holds still (Ctrl+Tab turns to the next), nothing hovered; with `away`, the
// main window is made active first, so that no keyboard focus is marked. None when the help
// window does not show.
QList<QImage> helpPages(Program &program, int pages, bool away = false);

// The help window, opened by the main window's help button and turned to its guide page
// (Ctrl+Tab twice, each page awaited); 0 when it does not show.
qulonglong showGuide(Program &program);

// Saves what a failing test saw as failures/TEST-ROW-N.png under the folder it runs in, beside
// reportScene()'s screenshots, and says where in the log.
void keepForTheLog(const QList<QImage> &shots);
