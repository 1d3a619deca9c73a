#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// A small picture as another application offers one, in PNG's bytes.
inline QByteArray smallPng()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
