#include "BaselineWindow.h"

#include <QPainter>

BaselineWindow::BaselineWindow() : m_skin(QStringLiteral(":/art/skin/skin.bmp"))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(440, 514);
}

void BaselineWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, m_skin);
}
