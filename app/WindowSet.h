#pragma once

#include "FirstInput.h"
#include "Main.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <memory>

namespace app {

// The program's three windows, created in order, hidden, with all their content; they live
// until the program ends. `show` and `close` are the only ways they appear and go. The set
// makes every decision that needs the whole program or the window manager (ending, layers,
// hints, taskbar entries); the windows only say what the user asked for.
//
// The main window comes first and alone, so that nothing else stands between launch and its
// first paint. The list and help windows follow right after that paint, and in any case
// before the program handles its first input, or sooner where anything asks for them: no
// user, screen reader or caller ever finds them missing.
class WindowSet : public QObject
{
public:
    WindowSet();
    ~WindowSet() override;

    TForm1 Form1;     // the main window
    TForm2 &Form2();  // the ingredient list
    TForm3 &Form3();  // the help window

    // Makes a hidden or minimised window visible (placing it first on its first showing),
    // then brings it to the front and activates it. A window already shown does not move.
    void show(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Later;
    void complete();
    bool closing(QWidget *window, QEvent *event);
    void followMainWindow(bool minimized);
    void keepHelpAbove();
    void keepInOrder();
    void passActivationFrom(QWidget *window);
    bool placeFirstTime(QWidget *window);
    void placeOnceFramed(QWidget *window);
    void centre(QWidget *window, const QMargins &frame);
    void showAgain(QWidget *window);
    void applyMonitorRule(QWidget *window);

    FirstInput m_firstInput;                     // makes the later windows before any input
    QSet<const QWidget *> m_placed;              // windows whose first placement is spent
    QHash<const QWidget *, QPoint> m_hiddenAt;   // where each hidden window's client area was
    QSet<QWidget *> m_hiddenWithMain;            // shown when the main window was minimised
    QDeadlineTimer m_frameAnswered;              // when the help window's frame is known at the latest
    QPointer<QWidget> m_focusUnderPart;          // the keyboard's place before a part of the main window covered it
    // Last, so that the windows go first: what they do as they go reaches the members above.
    std::unique_ptr<Later> m_later;              // the list and help windows, once made
};

}  // namespace app
