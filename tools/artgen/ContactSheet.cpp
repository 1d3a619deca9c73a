/*
 * Decodes encoded picture files and tiles the results on one sheet. add() appends decoded frames
 * to m_entries; png() then makes two passes over them, first fixing each position and the sheet's
 * size, then painting. cellSize() and drawCell() must agree on gaps and label height, or
 * neighbours overlap. Measuring and drawing text needs a running QGuiApplication.
 */
#include "ContactSheet.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

namespace {
constexpr int Zoom = 4;
constexpr int Gap = 12;
constexpr int LabelHeight = 16;
constexpr int SheetWidth = 2400;
const QColor Backdrop(96, 96, 104);

QSize cellSize(const QString &label, const QImage &image)
{
    const int labelWidth = QFontMetrics(QFont()).horizontalAdvance(label) + 2 * Gap;
    // A 32x32 image with a short label needs 32 * 5 + 36 = 196 by 128 + 16 + 24 = 168 pixels.
    return {std::max(labelWidth, image.width() * (1 + Zoom) + 3 * Gap), image.height() * Zoom + LabelHeight + 2 * Gap};
}

void drawCell(QPainter &painter, QPoint at, const QString &label, const QImage &image)
{
    painter.drawImage(at + QPoint(Gap, Gap), image);
    painter.drawImage(QRect(at + QPoint(2 * Gap + image.width(), Gap), image.size() * Zoom), image);
    painter.drawText(at + QPoint(Gap, Gap + image.height() * Zoom + LabelHeight - 3), label);
}
} // namespace

void ContactSheet::add(const QString &file, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // imageCount() is 0 for formats that cannot report a count, so one read is still tried.
    const int count = std::max(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        reader.jumpToImage(i);
        const QImage image = reader.read();
        const QString label = count > 1 ? QStringLiteral("%1 [%2: %3x%4]").arg(file).arg(i).arg(image.width()).arg(image.height())
                                        : file;
        // A failed read gives a null image, which still gets a labelled but empty cell.
        m_entries.push_back({label, image});
    }
}

QByteArray ContactSheet::png() const
{
    // Lay the cells out in rows, left to right, wrapping at the sheet's width.
    std::vector<QPoint> places;
    QPoint at(0, 0);
    int rowHeight = 0;
    int width = SheetWidth;
    for (const Entry &e : m_entries) {
        const QSize cell = cellSize(e.label, e.image);
        // The x > 0 test keeps an overwide cell from leaving an empty row before it; the sheet
        // widens instead.
        if (at.x() > 0 && at.x() + cell.width() > SheetWidth) {
            at = QPoint(0, at.y() + rowHeight);
            rowHeight = 0;
        }
        places.push_back(at);
        at.rx() += cell.width();
        rowHeight = std::max(rowHeight, cell.height());
        width = std::max(width, at.x());
    }
    // With no entries the height stays 1, since a zero-height QImage is null and cannot be
    // painted.
    QImage sheet(width, std::max(1, at.y() + rowHeight), QImage::Format_RGB32);
    sheet.fill(Backdrop);
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    for (size_t i = 0; i < m_entries.size(); ++i)
        drawCell(painter, places[i], m_entries[i].label, m_entries[i].image);
    painter.end();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    sheet.save(&buffer, "PNG");
    return bytes;
}
