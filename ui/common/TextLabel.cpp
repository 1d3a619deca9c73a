#include "TextLabel.h"

#include "Art.h"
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
    // Once the faces are registered (after the first frame's pictures, or anew) the text is
    // measured and drawn live. Queued: Qt tells it once per font it registers.
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, &TextLabel::fit, Qt::QueuedConnection);
}

void TextLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    setTextOnly(text);
    fit();
}

void TextLabel::setTextPicture(const QString &text, const QString &picture)
{
    setTextOnly(text);
    m_picture = picture;
    resizeTo(artSize(picture).width());
}

int TextLabel::widthOf(const QFont &font, const QString &text)
{
    return qCeil(QFontMetricsF(font).horizontalAdvance(text));
}

void TextLabel::setTextOnly(const QString &text)
{
    m_text = text;
    QAccessibleEvent changed(this, QAccessible::NameChanged);  // a screen reader names it by its text
    QAccessible::updateAccessibility(&changed);
}

// The live text, as wide as it is in the font as it is set up now: the faces are registered
// first where they wait for it.
void TextLabel::fit()
{
    registerDeferredFonts();
    m_picture.clear();
    resizeTo(widthOf(font(), m_text));
}

void TextLabel::resizeTo(int width)
{
    const int right = geometry().right();
    resize(width, height());
    if (m_rightAligned)
        move(right + 1 - width, y());
    update();
}

void TextLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_picture.isEmpty()) {
        painter.drawPixmap(0, 0, art(m_picture));
        return;
    }
    if (m_background.isValid())
        painter.fillRect(rect(), m_background);
    painter.setPen(m_color);
    const QPointF origin(0, baseline(font().pixelSize()));
    painter.drawText(origin, m_text);
    if (boldByOverstrike(font()))
        painter.drawText(origin + QPointF(1, 0), m_text);
}

}  // namespace ui
