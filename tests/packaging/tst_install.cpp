// What `cmake --install` lays out: the program, its desktop entry and metadata, the icon in
// the theme, and the licences and credits of everything borrowed.
#include "Installed.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

// Compares the tree installed under ROOT with the source tree and the build's own constants. Each
// slot opens its files afresh and shares no state with the others, so they can run in any order,
// but the install must already have happened. The desktop entry links several checks: its values
// are followed to the program and icons on disk, and the AppStream metadata is then held against
// the same values.
class TestInstall : public QObject
{
    Q_OBJECT
private slots:
    void installsFile_data();
    void installsFile();
    void themeIconIsTheWindowIcon();
    void desktopEntryNamesWhatIsInstalled();
    void metadataMatchesTheDesktopEntry();
    void creditsOfEverySourceFolderAreInstalled();
    void copyrightNamesFilesThatExist();
};

void TestInstall::installsFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    QTest::newRow("program, with the games") << "games/zelvika" << true;
    QTest::newRow("manual page") << "share/man/man6/zelvika.6.gz" << false;
    QTest::newRow("desktop entry") << "share/applications/" APP_ID ".desktop" << false;
    QTest::newRow("AppStream metadata") << "share/metainfo/" APP_ID ".metainfo.xml" << false;
    QTest::newRow("32 px icon") << "share/icons/hicolor/32x32/apps/zelvika.png" << false;
    QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/zelvika.svg" << false;
    QTest::newRow("licences and credits") << "share/doc/zelvika/copyright" << false;
    QTest::newRow("changelog") << "share/doc/zelvika/changelog.gz" << false;
    QTest::newRow("font licence") << "share/doc/zelvika/credits/fonts/OFL.txt" << false;
}

void TestInstall::installsFile()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);
    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile() && file.size() > 0, qPrintable(file.filePath()));
    // Compared in both directions: a data file carrying the executable bit fails just as a program
    // lacking it does.
    QCOMPARE(file.isExecutable(), executable);
}

void TestInstall::themeIconIsTheWindowIcon()
{
    const QImage png(installed(QStringLiteral("share/icons/hicolor/32x32/apps/zelvika.png")), "PNG");
    const QImage ico(QStringLiteral(SOURCE_DIR "/assets/art/icon/zelvika.ico"));
    // An image that fails to load is null and measures 0x0. Stopping here matters because two null
    // images would compare equal below.
    QCOMPARE(png.size(), QSize(32, 32));
    // QImage counts images of different pixel formats as unequal, so both are brought to one
    // format first.
    QCOMPARE(png.convertToFormat(QImage::Format_ARGB32), ico.convertToFormat(QImage::Format_ARGB32));
}

void TestInstall::desktopEntryNamesWhatIsInstalled()
{
    const auto entry = desktopEntry();
    QCOMPARE(entry.value("Name"), QStringLiteral("Зельвика"));
    // Exec may carry arguments after the command: "prog %f" is cut to "prog" before the lookup.
    QVERIFY(QFileInfo(installed("games/" + entry.value("Exec").section(' ', 0, 0))).isExecutable());
    QVERIFY(QFileInfo(installed("games/" + entry.value("TryExec"))).isExecutable());
    // Icon holds a bare theme name, so each size folder adds its own extension: %1 becomes that
    // name.
    for (const char *theme : {"32x32/apps/%1.png", "scalable/apps/%1.svg"})
        QVERIFY(QFileInfo::exists(installed("share/icons/hicolor/" + QString::fromLatin1(theme).arg(entry.value("Icon")))));
    QCOMPARE(entry.value("X-Zelvika-FileVersion"), QStringLiteral(VERSION));
}

void TestInstall::metadataMatchesTheDesktopEntry()
{
    QFile file(installed(QStringLiteral("share/metainfo/" APP_ID ".metainfo.xml")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    // Returns the first match's only capture group, or an empty string when the element is absent.
    const auto element = [&](const QString &pattern) { return QRegularExpression(pattern).match(xml).captured(1); };
    QCOMPARE(element("<id>([^<]*)</id>"), QStringLiteral(APP_ID));
    QCOMPARE(element("<launchable type=\"desktop-id\">([^<]*)</launchable>"), QFileInfo(desktopEntryPath()).fileName());
    QCOMPARE(element("<name>([^<]*)</name>"), desktopEntry().value("Name"));
    // Only the first release element is read, so the entry for VERSION has to stand ahead of older
    // ones.
    QCOMPARE(element("<release version=\"([^\"]*)\""), QStringLiteral(VERSION));
    QCOMPARE(element("<binary>([^<]*)</binary>"), desktopEntry().value("TryExec"));
    // The screenshot is published from the copy kept in the project.
    const QString shot = element("<image>[^<]*/([^/<]*)</image>");
    // The greedy pattern keeps what follows the last slash, so "a/b/main.png" gives "main.png". A
    // missing or unreadable picture measures 0x0 and fails too.
    QCOMPARE(QImage(QStringLiteral(SOURCE_DIR "/packaging/screenshots/") + shot).size(), QSize(440, 514));
}

void TestInstall::creditsOfEverySourceFolderAreInstalled()
{
    const QDir sources(QStringLiteral(SOURCE_DIR "/assets/sources"));
    // The list comes from the source tree, so a newly added folder is covered at once and must
    // bring its own SOURCES.md.
    const QStringList folders = sources.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // With no folders the loop would check nothing and the test would pass.
    QVERIFY(!folders.isEmpty());
    for (const QString &folder : folders) {
        QFile original(sources.filePath(folder + "/SOURCES.md"));
        QFile copy(installed("share/doc/zelvika/credits/" + folder + "/SOURCES.md"));
        QVERIFY2(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly), qPrintable(folder));
        QCOMPARE(copy.readAll(), original.readAll());
    }
}

void TestInstall::copyrightNamesFilesThatExist()
{
    QFile file(installed(QStringLiteral("share/doc/zelvika/copyright")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A Files field lists paths on its first line and on the indented lines that follow it.
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    int named = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(QLatin1String("Files:")))
            continue;
        QStringList paths = lines[i].mid(6).split(' ', Qt::SkipEmptyParts);
        // "Files: a b" followed by " c" yields a, b and c; the first unindented line ends the
        // field. The outer loop passes over the continuation lines again, but their leading space
        // keeps them from matching "Files:".
        for (qsizetype j = i + 1; j < lines.size() && lines[j].startsWith(' '); ++j)
            paths += lines[j].split(' ', Qt::SkipEmptyParts);
        for (const QString &path : paths) {
            if (path == QLatin1String("*"))
                continue;
            QVERIFY2(QFileInfo::exists(QStringLiteral(SOURCE_DIR "/") + path), qPrintable(path));
            ++named;
        }
    }
    // Fails when no Files field was recognised or all of them held just "*", as nothing would have
    // been verified.
    QVERIFY(named > 0);
}

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
