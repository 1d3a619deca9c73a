// The program on desktops it was not drawn for: no window manager, a screen smaller than
// the main window, two copies at once.
#include "HostileDesktop.h"
#include "XDesktop.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QPoint kHelpButton(21, 13), kCloseButton(420, 13), kListButton(300, 268), kBackground(300, 420);

// Every file and folder below `root`, relative to it.
QStringList contents(const QString &root)
{
    QStringList found;
    for (QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext();)
        found << QDir(root).relativeFilePath(it.next());
    found.sort();
    return found;
}

QString screen(QSize size) { return QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()); }

void dragBy(QPoint from, QPoint by)
{
    const QPoint to = from + by;
    xtool("xdotool", {"mousemove", "--sync", QString::number(from.x()), QString::number(from.y()), "mousedown", "1",
                      "mousemove", "--sync", QString::number(to.x()), QString::number(to.y()), "mouseup", "1"});
    QTest::qWait(300);
}
}  // namespace

class TestHostileDesktops : public QObject
{
    Q_OBJECT
private slots:
    void withoutWindowManager();
    void smallScreenStartsAtZero_data();
    void smallScreenStartsAtZero();
    void twoCopiesEachWithOwnWindows();
    void writesNothing();
};

void TestHostileDesktops::withoutWindowManager()
{
    OwnXServer server({"-screen", "0", "1280x1024x24"}, false);
    Program program;
    QVERIFY(program.main());
    const QRect main = geometry(program.main());
    QCOMPARE(main, QRect(420, 255, 440, 514));

    clickAt(program.main(), kListButton);
    const qulonglong list = program.window(QStringLiteral("Список Ингридиентов"));
    QCOMPARE(geometry(list), main);
    clickAt(list, QPoint(420, 13));  // the list's own close button hides it again
    QTRY_VERIFY(!program.window(QStringLiteral("Список Ингридиентов"), 0));
    clickAt(program.main(), kHelpButton);  // no frame: centred by its client size
    QCOMPARE(geometry(program.window(QStringLiteral("Помощь"))),
             QRect(QPoint(420 + (440 - 337) / 2, 255 + (514 - 233) / 2), QSize(337, 233)));

    dragBy(main.topLeft() + kBackground, QPoint(-150, 90));
    QCOMPARE(geometry(program.main()).topLeft(), main.topLeft() + QPoint(-150, 90));
    clickAt(program.main(), kCloseButton);
    QCOMPARE(program.waitForExit(), 0);
}

void TestHostileDesktops::smallScreenStartsAtZero_data()
{
    QTest::addColumn<QSize>("screenSize");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("smaller both ways") << QSize(400, 300) << QPoint(0, 0);
    QTest::newRow("too low") << QSize(1024, 400) << QPoint(292, 0);
    QTest::newRow("too narrow") << QSize(320, 768) << QPoint(0, 127);
    QTest::newRow("one pixel short") << QSize(439, 513) << QPoint(0, 0);
}

void TestHostileDesktops::smallScreenStartsAtZero()
{
    QFETCH(QSize, screenSize);
    QFETCH(QPoint, topLeft);
    OwnXServer server({"-screen", "0", screen(screenSize)});
    Program program;
    QVERIFY(program.main());
    QCOMPARE(geometry(program.main()), QRect(topLeft, QSize(440, 514)));
}

void TestHostileDesktops::twoCopiesEachWithOwnWindows()
{
    OwnXServer server;
    Program first;
    Program second;
    QVERIFY(first.main());
    QVERIFY(second.main());
    QVERIFY(first.main() != second.main());

    clickAt(second.main(), kHelpButton);
    QVERIFY(second.window(QStringLiteral("Помощь")));
    QVERIFY(!first.window(QStringLiteral("Помощь"), 500));

    clickAt(second.main(), kCloseButton);
    QCOMPARE(second.waitForExit(), 0);
    QCOMPARE(first.window(QStringLiteral("Зельвика v1.1"), 500), first.main());
    clickAt(first.main(), kHelpButton);
    QVERIFY(first.window(QStringLiteral("Помощь")));
    clickAt(first.main(), kCloseButton);
    QCOMPARE(first.waitForExit(), 0);
}

void TestHostileDesktops::writesNothing()
{
    OwnXServer server;
    QTemporaryDir root;
    const QStringList homes = {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                               "XDG_RUNTIME_DIR"};
    QHash<QString, QByteArray> before;
    for (const QString &name : homes) {
        before[name] = qgetenv(name.toLatin1());
        QVERIFY(QDir(root.path()).mkdir(name));
        QFile::setPermissions(root.filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name.toLatin1(), root.filePath(name).toUtf8());
    }
    {
        Program program;
        QVERIFY(program.main());
        for (QPoint at : {QPoint(80, 168), kListButton})
            clickAt(program.main(), at);
        clickAt(program.window(QStringLiteral("Список Ингридиентов")), QPoint(420, 13));
        clickAt(program.main(), kHelpButton);
        clickAt(program.main(), kCloseButton);
        QCOMPARE(program.waitForExit(), 0);
    }
    for (const QString &name : homes)
        qputenv(name.toLatin1(), before[name]);
    // fontconfig may cache its scan of the font folders when the system's cache is stale:
    // that file is the library's, not the program's.
    QStringList left = contents(root.path());
    left.removeIf([](const QString &path) { return path.startsWith(QLatin1String("XDG_CACHE_HOME/fontconfig")); });
    QStringList expected = homes;
    expected.sort();
    QCOMPARE(left, expected);
}

QTEST_MAIN(TestHostileDesktops)
#include "tst_hostile_desktops.moc"
