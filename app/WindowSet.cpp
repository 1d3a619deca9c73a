#include "WindowSet.h"

#include "Desktop.h"
#include "Fonts.h"
#include "Placement.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

namespace app {

namespace {
// How long the window manager may take to tell the help window's frame, from the start.
constexpr int kFrameAnswerMs = 250;
// And how long, from its first mapping, one that tells it only as it takes the window in.
constexpr int kFrameOnMappingMs = 500;
// How long a busy window manager may take to let go of a hidden window.
constexpr int kLetGoMs = 1000;
// And to activate a window the program asks it to.
constexpr int kActivationMs = 1000;
}  // namespace

struct WindowSet::Later {
    TForm2 Form2;  // made in this order
    TForm3 Form3;
};

WindowSet::WindowSet()
{
    QObject::connect(&Form1, &TForm1::listRequested, [this] { show(&Form2()); });
    QObject::connect(&Form1, &TForm1::helpRequested, [this] { show(&Form3()); });
    // Help from whichever window is active, as the help buttons give it.
    new QShortcut(QKeySequence(Qt::Key_F1), &Form1, [this] { show(&Form3()); }, Qt::ApplicationShortcut);
    QObject::connect(&Form1, &TForm1::dragStarted, [this] { letCompositorMove(&Form1); });
    QObject::connect(&Form1, &TForm1::moveHandOverRequested,
                     [this](QPoint placed, QPoint pointer) { handMoveToWindowManager(&Form1, placed, pointer); });
    Form1.setUnaskedDragPlace(refusesDragPlaces() ? UnaskedPlace::HandOver : UnaskedPlace::KeepFollowing);
    offerMinimise(&Form1);
    showCutOutThrough(&Form1);
    followScaleChanges(&Form1);
    Form1.installEventFilter(this);
    m_firstInput.arm([this] { complete(); });
}

WindowSet::~WindowSet() = default;

TForm2 &WindowSet::Form2()
{
    complete();
    return m_later->Form2;
}

TForm3 &WindowSet::Form3()
{
    complete();
    return m_later->Form3;
}

// The rest of the start: the program's faces where the first frame's texts were pictures, the
// list and help windows, and the icon, which the first paint of a frameless window does not show.
void WindowSet::complete()
{
    if (m_later)
        return;
    m_firstInput.disarm();
    ui::registerDeferredFonts();
    m_later = std::make_unique<Later>();
    QObject::connect(&m_later->Form2, &TForm2::helpRequested, [this] { show(&Form3()); });
    // While another application is active its windows may cover the help window.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this] { keepHelpAbove(); });
    // Before any native window exists: the help window's first one must get its hints too.
    m_later->Form2.installEventFilter(this);
    m_later->Form3.installEventFilter(this);
    if (!embedInMainWindow(&m_later->Form2, &Form1)) {
        showCutOutThrough(&m_later->Form2);
        followScaleChanges(&m_later->Form2);
        attachToMainWindow(&m_later->Form2, &Form1);
    }
    attachToMainWindow(&m_later->Form3, &Form1);
    drawTitleBarWhereNoneIs(&m_later->Form3);
    askFrameExtents(&m_later->Form3);
    m_frameAnswered = QDeadlineTimer(kFrameAnswerMs);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/icon/zelvika.ico")));
}

bool WindowSet::eventFilter(QObject *watched, QEvent *event)
{
    // The main window paints itself while its exposure is handled; what is queued here
    // comes after that paint is on the screen.
    if (watched == &Form1 && event->type() == QEvent::WinIdChange && Form1.windowHandle())
        Form1.windowHandle()->installEventFilter(this);
    if (!m_later && watched == Form1.windowHandle() && event->type() == QEvent::Expose
        && Form1.windowHandle()->isExposed())
        QMetaObject::invokeMethod(this, [this] { complete(); }, Qt::QueuedConnection);
    if (watched == &Form1 && event->type() == QEvent::WindowStateChange)
        followMainWindow(Form1.isMinimized());
    // Qt writes its own window-manager hints each time it makes the native window.
    if (m_later && watched == &m_later->Form3 && event->type() == QEvent::WinIdChange)
        askForCloseBoxOnly(&m_later->Form3);
    if (event->type() == QEvent::Hide && watched->isWidgetType() && watched != &Form1)
        m_hiddenAt.insert(static_cast<QWidget *>(watched), static_cast<QWidget *>(watched)->geometry().topLeft());
    if (m_later && watched == &m_later->Form3 && event->type() == QEvent::Show)
        QMetaObject::invokeMethod(this, [this] { keepHelpAbove(); }, Qt::QueuedConnection);
    if (event->type() == QEvent::Close && watched->isWidgetType())
        return closing(static_cast<QWidget *>(watched), event);
    return false;
}

// The help window is above every other window while the program is active, and may be covered
// while another application is. It is put there by request once it is mapped: a window
// mapped with the state already set keeps it under some window managers (icewm), whatever
// is asked later.
void WindowSet::keepHelpAbove()
{
    setKeptAbove(&Form3(), QGuiApplication::applicationState() == Qt::ApplicationActive, {&Form1, &Form2()});
}

bool WindowSet::closing(QWidget *window, QEvent *event)
{
    if (window == &Form1) {
        // Closing the main window ends the program, whatever else is shown.
        QCoreApplication::exit(0);  // plain exit: quit() would first ask every window to close
        return false;
    }
    // An accepted close makes Qt destroy the native window, and the next showing makes a
    // new one: refuse it and hide instead, so the window keeps its identity for good.
    event->ignore();
    if (window->isActiveWindow())
        passActivationFrom(window);
    window->hide();
    // As a window's activation gives the keyboard back where it was in that window.
    if (!window->isWindow() && m_focusUnderPart)
        m_focusUnderPart->setFocus(Qt::ActiveWindowFocusReason);
    keepInOrder();
    return true;
}

// To the program's front-most shown ordinary window, else to help: asked and awaited while
// `window` is still shown, so that the window manager does not choose as it goes.
void WindowSet::passActivationFrom(QWidget *window)
{
    const QList<QWidget *> frontToBack = {&Form2(), &Form1, &Form3()};  // as keepInOrder stacks them
    for (QWidget *next : frontToBack) {
        if (next != window && next->isVisible() && !next->isMinimized()) {
            next->activateWindow();
            awaitActivation(next, kActivationMs);
            return;
        }
    }
}

// The list lies above the main window and help above both, however the desktop raises any of
// them: help goes with the list while that is shown.
void WindowSet::keepInOrder()
{
    if (!m_later)
        return;  // not made yet: nothing to order
    keepOver(&Form2(), &Form1);
    keepOver(&Form3(), Form2().isVisible() ? static_cast<QWidget *>(&Form2()) : &Form1);
}

// The program minimises and comes back as a whole: the other windows have no taskbar entry
// of their own to come back through.
void WindowSet::followMainWindow(bool minimized)
{
    if (!m_later)
        return;  // nothing else to hide yet
    for (QWidget *window : {static_cast<QWidget *>(&m_later->Form2), static_cast<QWidget *>(&m_later->Form3)}) {
        if (minimized && window->isVisible()) {
            m_hiddenWithMain.insert(window);
            window->hide();
        } else if (!minimized && m_hiddenWithMain.remove(window)) {
            showAgain(window);
            keepInOrder();
            // Normal: window managers that minimise the windows kept over the main window
            // with it have Qt mark them minimised, and Qt would map them minimised again.
            window->showNormal();
            keepInOrder();
        }
    }
}

void WindowSet::show(QWidget *window)
{
    if (!window->isVisible()) {
        bool placedByFrame = true;
        // A part of the main window (embedInMainWindow) has its place there for good.
        if (window->isWindow() && !m_placed.contains(window)) {
            placedByFrame = placeFirstTime(window);
            m_placed.insert(window);
        }
        showAgain(window);
        applyMonitorRule(window);
        keepInOrder();
        if (QWidget *focus = QApplication::focusWidget(); !window->isWindow())
            m_focusUnderPart = Form1.isAncestorOf(focus) ? focus : nullptr;
        window->showNormal();
        keepInOrder();
        if (!placedByFrame)
            placeOnceFramed(window);
    } else if (window->isMinimized()) {
        // Some window managers minimise a window that asks for no minimise button; without a
        // taskbar entry of its own, only this brings it back.
        window->showNormal();
    }
    window->raise();
    window->activateWindow();
}

// What a hidden window needs before it is shown again: its place, and its states.
void WindowSet::showAgain(QWidget *window)
{
    if (window == &Form1)
        return;
    // Where it was last seen. Some window managers (metacity, mutter) hand a hidden window back
    // at its frame's corner, whatever its gravity says, and Qt would take that for its place:
    // each showing would then put it higher by its title bar. A busy one does it late: Qt is
    // to hear of it before the place is compared.
    if (const auto at = m_hiddenAt.constFind(window); at != m_hiddenAt.cend()) {
        awaitLetGo(window, kLetGoMs);
        if (*at != window->geometry().topLeft())
            window->setGeometry(QRect(*at, window->size()));
    }
    // The window manager forgets a window's states when it is hidden: ask again each time.
    keepOffTaskbar(window);
}

// Whether the window went where its outer size belongs: false for a framed window whose
// frame the window manager has not told in advance, which went by its client area instead.
bool WindowSet::placeFirstTime(QWidget *window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint) {
        centre(window, QMargins());
        return true;
    }
    // Asked for at start; a window manager that has not answered by now hardly ever will.
    const QMargins frame = frameExtents(window, int(m_frameAnswered.remainingTime()));
    centre(window, frame);
    return !frame.isNull();
}

// Some window managers tell no frame before they take the window in (KWin on Wayland does
// not answer the request): the frame comes as the window is mapped, and the window moves to
// its place before the program first paints it, so a compositor has nothing of it to show
// at the other place.
void WindowSet::placeOnceFramed(QWidget *window)
{
    const QMargins frame = frameExtents(window, kFrameOnMappingMs);
    if (frame.isNull())
        return;  // unframed after all, or too slow to wait for: it stays where it is
    centre(window, frame);
    applyMonitorRule(window);
}

void WindowSet::centre(QWidget *window, const QMargins &frame)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect area = window == &Form1 ? screen : Form1.frameGeometry();
    // Placed by its outer size, but given by its client area: before the first mapping Qt
    // does not know the frame, and would put the client where the frame should go.
    const QPoint outer = centredOn(area, window->size().grownBy(frame), screen.topLeft());
    window->setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), window->size()));
}

void WindowSet::applyMonitorRule(QWidget *window)
{
    const QWidget *active = QApplication::activeWindow();
    if (!active || active == window || !window->isWindow())
        return;
    const QScreen *target = active->screen();
    const QScreen *current = QGuiApplication::screenAt(window->frameGeometry().center());
    if (!current || !target || current == target)
        return;
    window->move(onMonitor(window->frameGeometry(), current->geometry(), target->geometry()));
}

}  // namespace app
