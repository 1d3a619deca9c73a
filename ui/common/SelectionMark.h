#pragma once

#include <QList>
#include <QWidget>

namespace ui {

// The keyboard's way through a window: the picture buttons of `order`, which a click never
// gives the focus, take it from Tab and Shift+Tab in that order, among the window's other
// controls listed there; the first has it when the window first becomes active. A thin
// bronze frame marks the picture that has it, from the first key pressed in the window until
// the next click, as a desktop shows the focus only to those who use the keyboard: a window
// used with the mouse alone looks as it always did.
class SelectionMark : public QWidget
{
    Q_OBJECT
public:
    SelectionMark(QWidget *window, const QList<QWidget *> &order);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();

    QList<QWidget *> m_pictures;
    bool m_keysUsed = false;
};

}  // namespace ui
