#pragma once

#include <QFile>
#include <QMap>
#include <QString>

// A file of the tree that install_tree laid out, by its path under /usr.
inline QString installed(const QString &path)
{
    return QStringLiteral(ROOT "/usr/") + path;
}

inline QString desktopEntryPath()
{
    return installed(QStringLiteral("share/applications/" APP_ID ".desktop"));
}

// The keys of a desktop entry's main group; empty when the file cannot be read.
inline QMap<QString, QString> desktopEntry()
{
    QFile file(desktopEntryPath());
    QMap<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    bool inMain = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith('['))
            inMain = line == QLatin1String("[Desktop Entry]");
        else if (inMain && line.contains('='))
            keys.insert(line.section('=', 0, 0), line.section('=', 1));
    }
    return keys;
}
