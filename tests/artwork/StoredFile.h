#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QStringList>
#include <vector>

// Reading the stored pictures as the program's files, shared by the artwork checks.

// Every file below `folder`, as paths relative to it, sorted.
QStringList filesUnder(const QString &folder);

// Every image in a picture file, in order: one for BMP and JPEG, one per entry of an icon.
// `format` receives the format Qt recognises ("bmp", "jpeg", "ico", "png").
std::vector<QImage> readImages(const QString &path, QByteArray *format = nullptr);

// Bits per pixel of each image as the file's own headers state them; -1 for an image whose
// encoding is not the agreed one (BMP: 24-bit, 5-5-5 bitfields or 32-bit top-down, JPEG:
// baseline 8-bit, ICO: uncompressed entries of exactly their stated size, PNG: not interlaced).
QList<int> headerDepths(const QByteArray &format, const QByteArray &bytes);
