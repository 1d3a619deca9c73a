// Draws every picture of the program from the sources under assets/sources and writes
// them under the output folder, byte for byte the same on every run.
#include "Art.h"
#include "Writers.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {
QString g_sources;
}

QString sourcePath(const QString &relative) { return QDir(g_sources).filePath(relative); }

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"sources", "Folder of the drawing sources.", "dir"});
    parser.addOption({"out", "Folder to write the pictures to.", "dir"});
    parser.process(app);
    g_sources = parser.value("sources");
    const QDir out(parser.value("out"));
    if (g_sources.isEmpty() || parser.value("out").isEmpty()) {
        std::fputs("usage: artgen --sources DIR --out DIR\n", stderr);
        return 2;
    }

    std::vector<Art> all;
    for (auto theme : {skinArt, powderArt, ingredientArt, helpArt}) {
        auto part = theme();
        std::move(part.begin(), part.end(), std::back_inserter(all));
    }
    for (const Art &art : all) {
        const QString path = out.filePath(art.file);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(encodeArt(art)) < 0) {
            std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
