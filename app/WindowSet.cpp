#include "WindowSet.h"

#include "Desktop.h"
#include "Placement.h"

#include <QApplication>
#include <QScreen>

namespace app {

namespace {
// The window's outer size: for a framed window that has never been shown, its client size
// plus the frame the window manager will give it.
QSize outerSize(QWidget *window)
{
    if (window->testAttribute(Qt::WA_WState_Created) && window->isVisible())
        return window->frameGeometry().size();
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return window->size();
    return window->size().grownBy(frameExtents(window));
}
}  // namespace

WindowSet::WindowSet()
{
    QObject::connect(&Form1, &TForm1::listRequested, [this] { show(&Form2); });
    QObject::connect(&Form1, &TForm1::helpRequested, [this] { show(&Form3); });
    QObject::connect(&Form2, &TForm2::helpRequested, [this] { show(&Form3); });
}

void WindowSet::show(QWidget *window)
{
    if (!window->isVisible()) {
        if (!m_placed.contains(window)) {
            placeFirstTime(window);
            m_placed.insert(window);
        }
        applyMonitorRule(window);
        // The window manager forgets a window's states when it is hidden: ask again each time.
        if (window != &Form1)
            keepOffTaskbar(window);
        window->showNormal();
    }
    window->raise();
    window->activateWindow();
}

void WindowSet::placeFirstTime(QWidget *window)
{
    const QRect area = window == &Form1
        ? QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->size())
        : Form1.frameGeometry();
    window->move(centredOn(area, outerSize(window)));
}

void WindowSet::applyMonitorRule(QWidget *window)
{
    const QWidget *active = QApplication::activeWindow();
    if (!active || active == window)
        return;
    const QScreen *target = active->screen();
    const QScreen *current = QGuiApplication::screenAt(window->frameGeometry().center());
    if (!current || !target || current == target)
        return;
    window->move(onMonitor(window->frameGeometry(), current->geometry(), target->geometry()));
}

}  // namespace app
