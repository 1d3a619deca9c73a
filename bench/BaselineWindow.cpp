/*
 * Paints a fixed-size frameless window from one picture, with a line of text over it on request,
 * and reports its first paint through a callback.
 */
#include "BaselineWindow.h"

#include <QFontDatabase>
#include <QPainter>
#include <QStringList>
#include <QTimer>

BaselineWindow::BaselineWindow(bool withText, std::function<void()> afterFirstPaint)
    : m_skin(QStringLiteral(":/art/skin/skin.bmp")), m_withText(withText), m_afterFirstPaint(std::move(afterFirstPaint))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(440, 514);
    if (withText && !QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
}

void BaselineWindow::paintEvent(QPaintEvent *)
{
    // The exchange empties the member, so later paints schedule nothing. The zero timer holds the
    // callback back until control has returned to the event loop.
    if (m_afterFirstPaint)
        QTimer::singleShot(0, this, std::exchange(m_afterFirstPaint, {}));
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
