#pragma once

#include <QObject>
#include <functional>

namespace app {

// Runs an action once, just before the application delivers its first input event (a key,
// a button or move of the pointer, the wheel, a touch) to any window or widget, so whatever
// handles that input finds the action done. The pointer merely entering or leaving a window
// does not count.
class FirstInput : public QObject
{
public:
    void arm(std::function<void()> action);
    void disarm();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_action;
};

}  // namespace app
