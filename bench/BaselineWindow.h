#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

// The floor the toolkit sets: a bare frameless 440 x 514 window that shows one embedded
// picture and nothing else; with `withText`, also one line of Tahoma, as the font set-up
// that any window with text pays is part of the floor for such a window. `afterFirstPaint`
// runs once, as soon as the first paint is done.
class BaselineWindow : public QWidget
{
public:
    explicit BaselineWindow(bool withText = false, std::function<void()> afterFirstPaint = {});

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_skin;
    bool m_withText;
    std::function<void()> m_afterFirstPaint;
};
