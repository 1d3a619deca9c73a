#include "FirstInput.h"

#include <QCoreApplication>
#include <QInputEvent>

namespace app {

void FirstInput::arm(std::function<void()> action)
{
    m_action = std::move(action);
    QCoreApplication::instance()->installEventFilter(this);
}

void FirstInput::disarm()
{
    QCoreApplication::instance()->removeEventFilter(this);
    m_action = nullptr;
}

namespace {
// The pointer entering, leaving or resting over a window asks nothing of the program: a window
// that maps under the pointer gets these along with its first paint.
bool isOnlyWhereThePointerIs(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        return true;
    default:
        return false;
    }
}
}  // namespace

bool FirstInput::eventFilter(QObject *, QEvent *event)
{
    if (m_action && dynamic_cast<QInputEvent *>(event) && !isOnlyWhereThePointerIs(event)) {
        const auto action = std::move(m_action);
        disarm();
        action();
    }
    return false;
}

}  // namespace app
