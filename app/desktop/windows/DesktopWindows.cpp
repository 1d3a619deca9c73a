// The requests of Desktop.h on Windows, made of the window system through Win32 where Qt has
// no call for them. There the build takes these instead of X11's and Wayland's.
#include "Desktop.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include <windows.h>

namespace app {

namespace {
HWND handleOf(QWidget *window) { return reinterpret_cast<HWND>(window->winId()); }

// The program's front-most visible window outside the kept-above layer, other than `except`.
HWND frontOrdinaryWindow(HWND except)
{
    const DWORD thread = GetCurrentThreadId();
    for (HWND hwnd = GetTopWindow(nullptr); hwnd; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
        if (hwnd == except || !IsWindowVisible(hwnd) || GetWindowThreadProcessId(hwnd, nullptr) != thread)
            continue;
        if (!(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST))
            return hwnd;
    }
    return nullptr;
}

// Qt 6.4 applies the place and size that Windows gives a frameless window for a new scale
// (WM_DPICHANGED) without reading them back, as later Qt does on its own. A move report
// makes it read them, once the window's size in Windows' pixels is the one Qt reckons with at
// its scale: read in the other scale, the window would be taken for that much larger or
// smaller. Which comes first, the message or Qt's news of the screen's new scale, Windows
// does not say: the report waits for both.
class ScaleFollower : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit ScaleFollower(QWidget *window) : QObject(window), m_window(window)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
        for (QScreen *screen : QGuiApplication::screens())
            watch(screen);
        connect(qGuiApp, &QGuiApplication::screenAdded, this, &ScaleFollower::watch);
    }

    bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
    {
        const auto *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_DPICHANGED && msg->hwnd == reinterpret_cast<HWND>(m_window->internalWinId()))
            reportPlaceLater();
        return false;
    }

private:
    void watch(QScreen *screen)
    {
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScaleFollower::reportPlaceLater);
    }
    // After Qt's own handling of what has just come.
    void reportPlaceLater() { QMetaObject::invokeMethod(this, &ScaleFollower::reportPlace, Qt::QueuedConnection); }
    void reportPlace()
    {
        const auto hwnd = reinterpret_cast<HWND>(m_window->internalWinId());
        RECT client = {0, 0, 0, 0};
        if (!hwnd || !GetClientRect(hwnd, &client))
            return;
        // Within a pixel: Windows and Qt round the scaled size each their own way.
        const QSize reckoned = m_window->size() * m_window->devicePixelRatioF();
        if (std::abs(client.right - reckoned.width()) > 1 || std::abs(client.bottom - reckoned.height()) > 1)
            return;
        POINT corner = {0, 0};
        ClientToScreen(hwnd, &corner);
        SendMessageW(hwnd, WM_MOVE, 0, MAKELPARAM(corner.x, corner.y));
    }

    QWidget *m_window;
};
}  // namespace

// Windows gives a top-level window a taskbar button unless another window owns it, which
// keepOver sees to.
void keepOffTaskbar(QWidget *) {}

void keepOver(QWidget *window, QWidget *under)
{
    window->winId();  // the native windows, with their QWindows
    under->winId();
    // Qt sets a window's owner from its transient parent each time it shows it.
    window->windowHandle()->setTransientParent(under->windowHandle());
    if (window->isVisible())
        SetWindowLongPtrW(handleOf(window), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(handleOf(under)));
}

// Windows works the frame out from the window's styles at once: nothing to ask beforehand.
void askFrameExtents(QWidget *) {}

QMargins frameExtents(QWidget *window, int)
{
    const HWND hwnd = handleOf(window);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
    RECT frame = {0, 0, 0, 0};
    if (!AdjustWindowRectExForDpi(&frame, style, FALSE, exStyle, GetDpiForWindow(hwnd)))
        return {};
    // In device pixels; the program places its windows in Qt's.
    const qreal ratio = window->devicePixelRatioF();
    return QMargins(qRound(-frame.left / ratio), qRound(-frame.top / ratio), qRound(frame.right / ratio),
                    qRound(frame.bottom / ratio));
}

// The program's front-most ordinary window is found in the system's own z-order.
void setKeptAbove(QWidget *window, bool above, const QList<QWidget *> &)
{
    if (!window->isVisible())
        return;
    const HWND hwnd = handleOf(window);
    constexpr UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    if (above) {
        SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, keep);
        return;
    }
    // Out of the topmost layer, which puts it at the top of the ordinary windows, over the
    // active application's; then just above the program's front-most ordinary window, under
    // whatever of another application's lies above that one.
    SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, keep);
    const HWND front = frontOrdinaryWindow(hwnd);
    const HWND aboveFront = front ? GetWindow(front, GW_HWNDPREV) : nullptr;
    if (aboveFront && aboveFront != hwnd)
        SetWindowPos(hwnd, aboveFront, 0, 0, 0, 0, keep);
}

void askForCloseBoxOnly(QWidget *window)
{
    // Qt's flags already give the title bar with the icon and the close box alone; the frame
    // Qt draws around a window of fixed size is still the resizing one. Its flag for a thin
    // fixed border has Qt change the styles and the frame it reckons with together.
    window->winId();
    if (QWindow *handle = window->windowHandle())
        handle->setFlags(handle->flags() | Qt::MSWindowsFixedSizeDialogHint);
}

// Windows puts a window where the program asks and leaves the moving to it: nothing to hand.
void handMoveToWindowManager(QWidget *, QPoint, QPoint) {}

// Windows keeps a hidden window where it was.
void awaitLetGo(QWidget *, int) {}

// Nothing to wait for.
void awaitActivation(QWidget *, int) {}

bool refusesDragPlaces()
{
    return false;
}

// Qt gives a frameless window a minimise box and a system menu for these flags, and no frame.
void offerMinimise(QWidget *window)
{
    window->setWindowFlags(window->windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
}

void followScaleChanges(QWidget *window)
{
    new ScaleFollower(window);
}

// Windows stacks an owned window above its owner itself (keepOver).
void attachToMainWindow(QWidget *, QWidget *) {}

// Windows draws the title bar of every framed window, with the buttons its styles ask for.
void drawTitleBarWhereNoneIs(QWidget *) {}

// Windows places the list over the main window where the program asks.
bool embedInMainWindow(QWidget *, QWidget *) { return false; }

// Windows lets the program place its windows: the drag moves the window itself.
void letCompositorMove(QWidget *) {}

// Windows cuts the shape out of the window: nothing is left to see through.
void showCutOutThrough(QWidget *) {}

}  // namespace app
