#pragma once

#include <QWidget>

namespace ui {

// A title bar of the program's own, for a framed window that nothing else gives one: the
// window's icon and title, and a close box, no other button. A press elsewhere on it hands
// the window's move to the window system (QWindow::startSystemMove), as a title bar's does.
class TitleBar : public QWidget
{
public:
    explicit TitleBar(QWidget *window);

    static constexpr int kHeight = 24;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

// Puts a TitleBar along the top of the fixed-size `window`, whose content moves down under it.
// Call before the window is first shown.
void addTitleBar(QWidget *window);

}  // namespace ui
