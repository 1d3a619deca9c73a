/*
 * Paints a stored picture while m_picture names one, else the label's live text; the setters and
 * the font signal switch between them through that field.
 */
#include "DescriptionBox.h"

#include "Art.h"
#include "Fonts.h"

#include <QGuiApplication>
#include <QPainter>

DescriptionBox::DescriptionBox(QWidget *parent) : QLabel(parent)
{
    // Drawn live as the labels are once the faces are registered, or anew.
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, &DescriptionBox::drawLive, Qt::QueuedConnection);
}

void DescriptionBox::setTextPicture(const QString &text, const QString &picture)
{
    m_picture = picture;
    // Qualified, because this class's own setText would clear the picture name just stored.
    QLabel::setText(text);
}

void DescriptionBox::setText(const QString &text)
{
    ui::registerDeferredFonts();
    m_picture.clear();
    QLabel::setText(text);
}

void DescriptionBox::drawLive()
{
    m_picture.clear();
    // The text has not changed, so the repaint must be requested here.
    update();
}

void DescriptionBox::paintEvent(QPaintEvent *event)
{
    if (m_picture.isEmpty())
        return QLabel::paintEvent(event);
    QPainter(this).drawPixmap(0, 0, ui::art(m_picture));
}
