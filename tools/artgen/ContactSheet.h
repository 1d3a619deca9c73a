#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

// One PNG showing every written picture at its own size and at 4x, with its file name.
// It decodes the written bytes, so it shows what the program will show (JPEG artefacts,
// reduced icon colours) rather than the drawing.
class ContactSheet {
public:
    void add(const QString &file, const QByteArray &bytes);
    QByteArray png() const;

private:
    struct Entry {
        QString label;
        QImage image;
    };
    std::vector<Entry> m_entries;
};
