#include "TextLabel.h"

#include "Fonts.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QtMath>

namespace ui {

TextLabel::TextLabel(QWidget *parent, const QFont &font, QColor color, QColor background)
    : QWidget(parent), m_color(color), m_background(background)
{
    setFont(font);
    resize(0, lineHeight(font.pixelSize()));
    // Fonts set up anew (the desktop's taking over from the first frame's) may measure and
    // draw the text otherwise. Queued: Qt tells it once per font it registers.
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, &TextLabel::fit, Qt::QueuedConnection);
}

void TextLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    QAccessibleEvent changed(this, QAccessible::NameChanged);  // a screen reader names it by its text
    QAccessible::updateAccessibility(&changed);
    fit();
}

int TextLabel::widthOf(const QFont &font, const QString &text)
{
    return qCeil(QFontMetricsF(font).horizontalAdvance(text));
}

// As wide as the text, in the font as it is set up now.
void TextLabel::fit()
{
    const int width = widthOf(font(), m_text);
    const int right = geometry().right();
    resize(width, height());
    if (m_rightAligned)
        move(right + 1 - width, y());
    update();
}

void TextLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_background.isValid())
        painter.fillRect(rect(), m_background);
    painter.setPen(m_color);
    const QPointF origin(0, baseline(font().pixelSize()));
    painter.drawText(origin, m_text);
    if (boldByOverstrike(font()))
        painter.drawText(origin + QPointF(1, 0), m_text);
}

}  // namespace ui
