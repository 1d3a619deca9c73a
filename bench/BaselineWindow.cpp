#include "BaselineWindow.h"

#include <QFontDatabase>
#include <QPainter>
#include <QStringList>

BaselineWindow::BaselineWindow(bool withText)
    : m_skin(QStringLiteral(":/art/skin/skin.bmp")), m_withText(withText)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(440, 514);
    if (withText && !QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
}

void BaselineWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_skin);
    if (!m_withText)
        return;
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(200, 300, QStringLiteral("Зельвика v1.1"));
}
