#pragma once

#include <QPixmap>
#include <QWidget>

// The floor the toolkit sets: a bare frameless 440 x 514 window that shows one embedded
// picture and nothing else.
class BaselineWindow : public QWidget
{
public:
    BaselineWindow();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_skin;
};
