// Draws every picture of the program from the sources under assets/sources and writes
// them under the output folder, with the ones made from them in other forms, byte for byte
// the same on every run.
#include "Artwork.h"
#include "ContactSheet.h"
#include "Writers.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <cstdio>
#include <stdexcept>

namespace {
QString g_sources;

std::vector<Art> allArt()
{
    std::vector<Art> all;
    for (auto theme : {skinArt, powderArt, ingredientArt, helpArt, textArt}) {
        auto part = theme();
        std::move(part.begin(), part.end(), std::back_inserter(all));
    }
    return all;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error(qPrintable("cannot write " + path));
}
} // namespace

QString sourcePath(const QString &relative) { return QDir(g_sources).filePath(relative); }

int main(int argc, char *argv[])
{
    // A command-line tool: it draws into images and needs no display, wherever it runs.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"sources", "Folder of the drawing sources.", "dir"});
    parser.addOption({"out", "Folder to write the pictures to.", "dir"});
    parser.addOption({"sheet", "Also write a contact sheet of every picture to this PNG file.", "file"});
    parser.process(app);
    g_sources = parser.value("sources");
    const QDir out(parser.value("out"));
    if (g_sources.isEmpty() || parser.value("out").isEmpty()) {
        std::fputs("usage: artgen --sources DIR --out DIR [--sheet FILE]\n", stderr);
        return 2;
    }

    try {
        ContactSheet sheet;
        QHash<QString, QByteArray> written;
        for (const Art &art : allArt()) {
            const QByteArray bytes = encodeArt(art);
            writeFile(out.filePath(art.file), bytes);
            sheet.add(art.file, bytes);
            written.insert(art.file, bytes);
        }
        for (const Derived &derived : derivedArt()) {
            const Art art = deriveArt(derived, written.value(derived.from));
            writeFile(out.filePath(art.file), encodeArt(art));
        }
        if (parser.isSet("sheet"))
            writeFile(parser.value("sheet"), sheet.png());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
