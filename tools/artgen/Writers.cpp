#include "Writers.h"

#include <QBuffer>

// Provisional: every format as PNG until the real writers land.
QByteArray encodeArt(const Art &art)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    art.images.front().save(&buffer, "PNG");
    return bytes;
}
