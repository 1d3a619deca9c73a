// The program on desktops it was not drawn for: no window manager, a screen smaller than
// the main window, two copies at once, a session bus or none.
#include "OwnXServer.h"
#include "Places.h"
#include "XDesktop.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {
// A client point of the main window, not a screen point: add the window's top-left before handing
// it to dragBy.
const QPoint kBackground(300, 420);

// Every file and folder below `root`, relative to it.
QStringList contents(const QString &root)
{
    QStringList found;
    // Hidden entries and folders count too, so even an empty dot folder shows up. The iterator
    // promises no order, hence the sort before lists are compared.
    for (QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext();)
        found << QDir(root).relativeFilePath(it.next());
    found.sort();
    return found;
}

QString screen(QSize size) { return QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()); }

// Both moves are in screen coordinates, and the chain stops at the first step that fails.
bool dragBy(QPoint from, QPoint by)
{
    return mouseTo(from) && mouseDown() && mouseTo(from + by) && mouseUp();
}

// The processes whose environment names this process's display, other than this one: what
// the program leaves running on the desktop.
QStringList processesOnThisDisplay()
{
    // Compared as a whole environment entry, so DISPLAY=:1 does not match a process on
    // DISPLAY=:10.
    const QByteArray display = "DISPLAY=" + qgetenv("DISPLAY");
    QStringList found;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList({"[0-9]*"}, QDir::Dirs)) {
        QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
        // Processes of other users, or ones that ended since the listing, cannot be opened and are
        // passed over.
        if (pid.toLongLong() == getpid() || !environment.open(QIODevice::ReadOnly))
            continue;
        if (environment.readAll().split('\0').contains(display)) {
            QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
            command.open(QIODevice::ReadOnly);
            // The kernel separates arguments with NUL bytes; spaces make the entry readable in a
            // failure message.
            found << pid + ' ' + QString::fromLocal8Bit(command.readAll().replace('\0', ' ')).trimmed();
        }
    }
    found.sort();
    return found;
}

// Points the program's session-bus variables at the test's own folders while it lives.
class SessionFolders
{
public:
    // Each variable gets a folder of its own name below `root`. Programs started while this object
    // lives inherit the changed environment, so construct it before them.
    explicit SessionFolders(const QString &root)
    {
        for (const char *name : kNames) {
            m_before << qgetenv(name);
            QDir(root).mkdir(QLatin1String(name));
            // Owner-only access is what the XDG rules demand of XDG_RUNTIME_DIR; the other folders
            // simply get the same.
            QFile::setPermissions(QDir(root).filePath(QLatin1String(name)),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv(name, QDir(root).filePath(QLatin1String(name)).toUtf8());
        }
        // Removed so that the program does not inherit the desktop's bus. A test that wants a bus
        // sets the variable after constructing this object, and the destructor overwrites that
        // value.
        m_bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    ~SessionFolders()
    {
        for (qsizetype i = 0; i < m_before.size(); ++i)
            qputenv(kNames[i], m_before[i]);
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus);
    }
    // A copy would write the saved values back a second time when it is destroyed.
    SessionFolders(const SessionFolders &) = delete;
    SessionFolders &operator=(const SessionFolders &) = delete;

    static QStringList names() { return {std::begin(kNames), std::end(kNames)}; }

private:
    // The order matters: m_before holds the old values by the same index, and the destructor pairs
    // them up again.
    static constexpr const char *kNames[] = {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                                             "XDG_STATE_HOME", "XDG_RUNTIME_DIR"};
    QList<QByteArray> m_before;
    QByteArray m_bus;
};

// A session bus of the test's own.
class SessionBus
{
public:
    explicit SessionBus(const QString &socket)
    {
        // With --nofork the daemon stays the process started here instead of detaching. It prints
        // its address to standard output, which is where the constructor reads it.
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {"--session", "--nofork", "--print-address=1", "--address=unix:path=" + socket});
        // Waits in steps of 100 ms, 30 seconds at most. If nothing was printed by then the address
        // is empty, which the test checks before using the bus.
        for (QDeadlineTimer deadline(30000); !m_daemon.canReadLine() && !deadline.hasExpired();)
            m_daemon.waitForReadyRead(100);
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }

    QString address() const { return m_address; }

    // The process ids of the bus's clients.
    QStringList clients() const
    {
        const QStringList call = {"--bus=" + m_address, "--print-reply", "--dest=org.freedesktop.DBus", "/"};
        QStringList pids;
        const QString names = xtool("dbus-send", call + QStringList{"org.freedesktop.DBus.ListNames"});
        // ListNames gives well-known names as well as unique ones such as ":1.5". Only those
        // starting with a colon are taken, so a client that owns several names is asked about
        // once.
        for (const auto &name : QRegularExpression(QStringLiteral("\"(:[^\"]+)\"")).globalMatch(names)) {
            const QString pid = xtool("dbus-send", call + QStringList{"org.freedesktop.DBus.GetConnectionUnixProcessID",
                                                                      "string:" + name.captured(1)});
            // The reply ends in the number, as in "uint32 4242", so the last word is the process
            // id. The dbus-send that fetched the names is listed too but may be gone by now, so
            // look for a known id here rather than counting entries.
            pids << pid.section(' ', -1);
        }
        return pids;
    }

private:
    TestProcess m_daemon;
    QString m_address;
};
}  // namespace

// Each test declares its server before the program: the program then starts on that display and is
// destroyed before the server is.
class TestHostileDesktops : public QObject
{
    Q_OBJECT
private slots:
    void withoutWindowManager();
    void frameNeverTold();
    void smallScreenStartsAtZero_data();
    void smallScreenStartsAtZero();
    void twoCopiesEachWithOwnWindows();
    void writesNothingStartsNothing();
    void usesTheSessionBusThereIs_data();
    void usesTheSessionBusThereIs();
};

void TestHostileDesktops::withoutWindowManager()
{
    OwnXServer server({"-screen", "0", "1280x1024x24"}, false);
    Program program;
    QVERIFY(program.main());
    const QRect main = geometry(program.main());
    // Centred on the screen: (1280 - 440) / 2 = 420 and (1024 - 514) / 2 = 255.
    QCOMPARE(main, QRect(QPoint(420, 255), kMainSize));

    clickAt(program.main(), kListButton);
    const qulonglong list = program.window(kListTitle);
    QCOMPARE(geometry(list), main);
    clickAt(list, QPoint(420, 13));  // the list's own close button hides it again
    QTRY_VERIFY(!program.window(kListTitle, 0));
    // Integer division gives offsets of 51 and 140, so help is expected at 471, 395.
    clickAt(program.main(), kHelpButton);  // no frame: centred by its client size
    QCOMPARE(geometry(program.window(kHelpTitle)),
             QRect(QPoint(420 + (440 - 337) / 2, 255 + (514 - 233) / 2), QSize(337, 233)));

    QVERIFY(dragBy(main.topLeft() + kBackground, QPoint(-150, 90)));
    QTRY_COMPARE(geometry(program.main()).topLeft(), main.topLeft() + QPoint(-150, 90));
    clickAt(program.main(), kCloseButton);
    QCOMPARE(program.waitForExit(), 0);
}

// A desktop that says it tells a window's frame before mapping and never does: the help
// window does not keep the program waiting for it, and shows as fast as the list does.
void TestHostileDesktops::frameNeverTold()
{
    OwnXServer server({"-screen", "0", "1280x1024x24"}, false);
    const PromisingWindowManager promises({"_NET_REQUEST_FRAME_EXTENTS"});
    Program program;
    QVERIFY(program.main());
    // Milliseconds from the click until the window is found. A window that never comes counts as
    // 100000, so a missing help window fails the comparison with an ordinary list time.
    const auto showing = [&](QPoint button, const QString &title) {
        QElapsedTimer clock;
        clock.start();
        clickAt(program.main(), button);
        return program.window(title) ? clock.elapsed() : 100000;
    };
    const qint64 list = showing(kListButton, kListTitle);
    // The list now covers the main window, but its own help button lies at the same client point.
    // The list's time is the yardstick for this machine: if it took 120 ms, help must take less
    // than 420.
    const qint64 help = showing(kHelpButton, kHelpTitle);
    QVERIFY2(help < list + 300, qPrintable(QStringLiteral("list in %1 ms, help in %2 ms").arg(list).arg(help)));
}

void TestHostileDesktops::smallScreenStartsAtZero_data()
{
    QTest::addColumn<QSize>("screenSize");
    QTest::addColumn<QPoint>("topLeft");
    // Plain centring would give -20, -107 here, putting the window's top-left corner off the
    // screen; a negative coordinate must become 0.
    QTest::newRow("smaller both ways") << QSize(400, 300) << QPoint(0, 0);
    // Each axis is handled by itself: (1024 - 440) / 2 = 292 still centres, while the height is
    // too small and gives 0. The next row is the reverse, with (768 - 514) / 2 = 127.
    QTest::newRow("too low") << QSize(1024, 400) << QPoint(292, 0);
    QTest::newRow("too narrow") << QSize(320, 768) << QPoint(0, 127);
    // The difference is -1 on both axes, where halving by rounding down would give -1 instead of
    // 0.
    QTest::newRow("one pixel short") << QSize(439, 513) << QPoint(0, 0);
}

void TestHostileDesktops::smallScreenStartsAtZero()
{
    QFETCH(QSize, screenSize);
    QFETCH(QPoint, topLeft);
    OwnXServer server({"-screen", "0", screen(screenSize)});
    Program program;
    QVERIFY(program.main());
    QCOMPARE(geometry(program.main()), QRect(topLeft, kMainSize));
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
    QVERIFY(second.window(kHelpTitle));
    // The 500 ms leave a wrongly opened window time to appear; an immediate look could miss it.
    QVERIFY(!first.window(kHelpTitle, 500));

    clickAt(second.main(), kCloseButton);
    QCOMPARE(second.waitForExit(), 0);
    QCOMPARE(first.window(kMainTitle, 500), first.main());
    clickAt(first.main(), kHelpButton);
    QVERIFY(first.window(kHelpTitle));
    clickAt(first.main(), kCloseButton);
    QCOMPARE(first.waitForExit(), 0);
}

// No session bus anywhere: the program must not start one of its own either.
void TestHostileDesktops::writesNothingStartsNothing()
{
    OwnXServer server;
    QTemporaryDir root;
    QStringList leftRunning;
    // Taken once the server is up, so that whatever came with it belongs to the baseline.
    const QStringList runningBefore = processesOnThisDisplay();
    {
        const SessionFolders folders(root.path());
        Program program;
        QVERIFY(program.main());
        for (QPoint at : {QPoint(80, 168), kListButton})
            clickAt(program.main(), at);
        clickAt(program.window(kListTitle), kCloseButton);
        QTRY_VERIFY(!program.window(kListTitle, 0));
        clickAt(program.main(), kHelpButton);
        QVERIFY(program.window(kHelpTitle));
        clickAt(program.main(), kCloseButton);
        QCOMPARE(program.waitForExit(), 0);
        // Listed only after the program has exited, so an entry beyond the baseline is something
        // that outlived it.
        leftRunning = processesOnThisDisplay();
    }
    QVERIFY2(leftRunning == runningBefore, qPrintable(leftRunning.join('\n')));
    // fontconfig may cache its scan of the font folders when the system's cache is stale:
    // that file is the library's, not the program's.
    QStringList left = contents(root.path());
    // The prefix drops the fontconfig folder and all below it; XDG_CACHE_HOME itself stays and is
    // expected.
    left.removeIf([](const QString &path) { return path.startsWith(QLatin1String("XDG_CACHE_HOME/fontconfig")); });
    QStringList expected = SessionFolders::names();
    expected.sort();
    QCOMPARE(left, expected);
}

void TestHostileDesktops::usesTheSessionBusThereIs_data()
{
    QTest::addColumn<bool>("named");
    QTest::newRow("named by DBUS_SESSION_BUS_ADDRESS") << true;
    QTest::newRow("at XDG_RUNTIME_DIR/bus") << false;
}

void TestHostileDesktops::usesTheSessionBusThereIs()
{
    QFETCH(bool, named);
    OwnXServer server;
    QTemporaryDir root;
    const SessionFolders folders(root.path());
    // The path is read after SessionFolders has redirected XDG_RUNTIME_DIR. In the named case the
    // socket is deliberately not called "bus", so a program that ignored the address variable
    // would find nothing at the default place.
    const SessionBus bus(QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(named ? "named-bus" : "bus"));
    QVERIFY(!bus.address().isEmpty());
    if (named)
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    Program program;
    QVERIFY(program.main());
    // The connection may come later than the main window, so the bus is asked repeatedly for up to
    // 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(bus.clients().contains(QString::number(program.pid())), 10000);
}

QTEST_MAIN(TestHostileDesktops)
#include "tst_hostile_desktops.moc"
