// The Windows build under Wine, driven from outside as the Linux build's window tests drive
// that one, in the Wine session of winesession.sh: where it shows, its shape, its windows,
// its exit status, its faces; its pictures beside the Linux build's at the same state; and
// its installer, silent, then the uninstaller, also beside a running copy and over an earlier
// version, and through its pages to the finish page's start; the help window's tab row and
// labels under a dark and a high-contrast scheme.
#include "Captions.h"
#include "HelpLabels.h"
#include "Main.h"
#include "PowderCatalogue.h"
#include "Picture.h"
#include "Places.h"
#include "Unit2.h"
#include "Unit3Layout.h"
#include "XDesktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QHash>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {
const QString kWindowsExe = QStringLiteral(WINDOWS_BUILD "/stage/zelvika.exe");

// Wine in the session's prefix (its environment comes from the session, through with-display.sh).
const QStringList kWine = {QStringLiteral("wine")};

// Runs a Windows program to its end under Wine, in `folder` where one is named; its exit
// status, or -1. `output` gets what it printed, and on a failure its errors too.
int runWine(const QStringList &args, int timeoutMs, QByteArray *output = nullptr, const QString &folder = {})
{
    TestProcess process;
    process.setWorkingDirectory(folder);
    process.start(kWine.first(), kWine.mid(1) + args);
    if (!process.waitForFinished(timeoutMs))
        return -1;
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (output) {
        *output = process.readAllStandardOutput();
        // Why it failed, for the test to say.
        QFile errors(process.errorLog());
        if (status != 0 && errors.open(QIODevice::ReadOnly))
            *output += errors.readAll();
    }
    return status;
}

// The silent installer's and uninstaller's status when a running copy stopped them.
constexpr int kRefused = 2;

const QString kUninstallKey = QStringLiteral(R"(HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelvika)");

QDir driveC()
{
    return QDir(qEnvironmentVariable("WINEPREFIX") + QStringLiteral("/drive_c"));
}

QString startMenuShortcut()
{
    return driveC().filePath(QStringLiteral("ProgramData/Microsoft/Windows/Start Menu/Programs/Зельвика.lnk"));
}

// Every file below `folder`, with its size and time, relative to it.
QStringList filesIn(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        found << QStringLiteral("%1 %2 %3").arg(QDir(folder).relativeFilePath(it.filePath())).arg(it.fileInfo().size())
                     .arg(it.fileInfo().lastModified().toMSecsSinceEpoch());
    }
    found.sort();
    return found;
}

// The value `name` of the program's uninstall entry, or empty. reg writes in the console's
// code page: only a value in ASCII reads back as it is.
QString uninstallEntry(const QString &name)
{
    QByteArray said;
    if (runWine({"reg", "query", kUninstallKey, "/v", name}, 30000, &said) != 0)
        return {};
    return QString::fromUtf8(said).section(QStringLiteral("REG_SZ"), 1).trimmed();
}

// A process of the session whose command line passes `matches` (a Wine program's is its
// Windows one, as /proc shows it), or 0.
qint64 processWhose(const std::function<bool(const QByteArray &)> &matches)
{
    for (const QString &pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile cmdline("/proc/" + pid + "/cmdline");
        if (pid.toLongLong() && cmdline.open(QIODevice::ReadOnly) && matches(cmdline.readAll()))
            return pid.toLongLong();
    }
    return 0;
}

// The copy of the program at Windows path `exe` that something other than the test started:
// awaited until its main window takes a click, then closed by its close button and awaited
// until it has ended. What went wrong, or nothing.
QString closeCopyStartedFrom(const QString &exe)
{
    const QByteArray path = exe.toUtf8();
    qint64 started = 0;
    const auto startedThere = [&](const QByteArray &line) { return line.startsWith(path); };
    if (!QTest::qWaitFor([&] { return (started = processWhose(startedThere)) != 0; }, 60000))
        return QStringLiteral("no copy of %1 started").arg(exe);
    qulonglong main = 0;
    if (!QTest::qWaitFor([&] { return (main = findWindow(started, kMainTitle)) != 0; }, 60000)
        || !awaitReady(main, 60000))
        return QStringLiteral("the main window of %1 did not show, painted").arg(exe);
    clickAt(main, kCloseButton);
    if (!QTest::qWaitFor([&] { return !QFile::exists(QStringLiteral("/proc/%1").arg(started)); }, 30000))
        return QStringLiteral("%1 did not end at its close button").arg(exe);
    return {};
}

// Runs the uninstaller of the copy in Windows folder `folder` as its own copy in the
// temporary folder runs (_?=), which Windows' list of programs starts and then loses sight of:
// so its status comes back. Through cmd, as NSIS reads _?= only unquoted, and Wine would quote
// an argument with a space.
int uninstall(const QString &folder, const QString &unixFolder)
{
    QTemporaryDir copy;
    if (!copy.isValid() || !QFile::copy(unixFolder + "/uninstall.exe", copy.filePath("uninstall.exe")))
        return -1;
    const QString onDriveZ = QStringLiteral("Z:") + copy.filePath("uninstall.exe").replace(QLatin1Char('/'), QLatin1Char('\\'));
    return runWine({"cmd", "/c", onDriveZ + " /S _?=" + folder}, 120000);
}

// Where a window's controls that draw text lie, in the window's coordinates: what another
// font engine draws otherwise. (A control hidden from the start, the keyboard's mark, shows
// nothing to a mouse user.)
QList<QRect> textRects(const QWidget &window)
{
    QList<QRect> rects;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        if (!control->objectName().isEmpty() && !control->isHidden() && !dynamic_cast<const ui::Picture *>(control)
            && !dynamic_cast<const ui::Picture *>(control->parentWidget()))
            rects << QRect(control->mapTo(&window, QPoint()), control->size());
    }
    return rects;
}

// The bounding box of a text's ink: the pixels of another colour than the part's commonest.
QRect ink(const QImage &image, const QRect &part)
{
    QHash<QRgb, int> counts;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(background, -1))
            background = it.key();
    }
    QRect box;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// A folder that holds the program's files as the stage has them and, beside them, one of the
// test helpers built with it, which then runs with the program's DLLs and plug-ins.
bool besideTheProgram(const QTemporaryDir &folder, const QString &helper)
{
    const QDir stage(QStringLiteral(WINDOWS_BUILD "/stage"));
    for (const QString &entry : stage.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!QFile::link(stage.filePath(entry), folder.filePath(entry)))
            return false;
    }
    return QFile::link(QStringLiteral(WINDOWS_BUILD "/") + helper, folder.filePath(helper));
}

// A Wine command that did not end well, as a failing test says it.
QString wineFailure(const QStringList &command, int status, const QByteArray &said)
{
    return QStringLiteral("wine %1 ended with %2: %3")
        .arg(command.join(QLatin1Char(' ')), status < 0 ? QStringLiteral("no status in time") : QString::number(status),
             QString::fromLocal8Bit(said.trimmed()));
}

// Values of the current user's registry, each a string: key, name, value.
struct Setting {
    QString key, name, value;
};

// Registry values set in the session's prefix for as long as this lives; then those they had
// before, or none where they had none.
class Settings
{
public:
    explicit Settings(const QList<Setting> &settings)
    {
        for (const Setting &setting : settings) {
            QByteArray said;
            runWine({"reg", "query", setting.key, "/v", setting.name}, 30000, &said);
            const QRegularExpressionMatch before =
                QRegularExpression(QStringLiteral("REG_SZ\\s+([^\\r\\n]*)")).match(QString::fromLocal8Bit(said));
            m_before.append({setting.key, setting.name, before.hasMatch() ? before.captured(1) : QString()});
            const QStringList add = {"reg", "add", setting.key, "/v", setting.name, "/t", "REG_SZ", "/d", setting.value, "/f"};
            const int status = runWine(add, 30000, &said);
            if (status != 0 && m_failure.isEmpty())
                m_failure = wineFailure(add, status, said);
        }
    }
    ~Settings()
    {
        for (const Setting &setting : m_before) {
            if (setting.value.isNull())
                runWine({"reg", "delete", setting.key, "/v", setting.name, "/f"}, 30000);
            else
                runWine({"reg", "add", setting.key, "/v", setting.name, "/t", "REG_SZ", "/d", setting.value, "/f"}, 30000);
        }
    }
    // What went wrong in setting them, or empty.
    QString failure() const { return m_failure; }

private:
    QList<Setting> m_before;
    QString m_failure;
};

// Windows' system colours set as the Control Panel sets a colour scheme (the helper syscolors,
// each NAME=R,G,B), for as long as this lives; then those they replaced.
class SystemColours
{
public:
    explicit SystemColours(const QStringList &colours)
    {
        const QStringList set = QStringList{QStringLiteral(WINDOWS_BUILD "/syscolors.exe")} + colours;
        QByteArray replaced;
        const int status = runWine(set, 30000, &replaced);
        if (status != 0)
            m_failure = wineFailure(set, status, replaced);
        m_before = QString::fromLatin1(replaced).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    }
    ~SystemColours()
    {
        if (!m_before.isEmpty())
            runWine(QStringList{QStringLiteral(WINDOWS_BUILD "/syscolors.exe")} + m_before, 30000);
    }
    // What went wrong in setting them, or empty.
    QString failure() const { return m_failure; }

private:
    QStringList m_before;
    QString m_failure;
};

// Waits until `holds` is true and has stayed so for a second. While Wine and the window
// manager take the windows away or bring them back, one may go and come again: a state seen
// once may be gone at the next look (as QTRY_VERIFY looks once more at the end).
bool awaitSteady(const std::function<bool()> &holds, int timeoutMs = 20000)
{
    QDeadlineTimer steady;
    bool held = false;
    for (QDeadlineTimer deadline(timeoutMs); !deadline.hasExpired(); QTest::qWait(100)) {
        const bool now = holds();
        if (now && !held)
            steady.setRemainingTime(1000);
        if (now && steady.hasExpired())
            return true;
        held = now;
    }
    return false;
}

// What the program shows in a state reached from start by `steps` (clicks on the main
// window), grabbed from the window titled `title`.
QImage shown(Program &program, const QList<QPoint> &steps, const QString &title)
{
    for (const QPoint &step : steps)
        clickAt(program.main(), step);
    const qulonglong window = program.window(title);
    if (!window)
        return {};
    const QRect whole(QPoint(), geometry(window).size());
    // Drawn and holding still: alike in two grabs a while apart.
    QImage now = grab(window, whole);
    for (const QDeadlineTimer deadline(30000); !deadline.hasExpired();) {
        QTest::qWait(700);
        if (std::exchange(now, grab(window, whole)) == now)
            return now;
    }
    return {};
}
}  // namespace

class TestWine : public QObject
{
    Q_OBJECT
private slots:
    void startsCentredAndShaped();
    void dragMovesByThePointersDistance_data();
    void dragMovesByThePointersDistance();
    void looksAsTheLinuxBuild_data();
    void looksAsTheLinuxBuild();
    void buttonsShowTheirWindowsWithOneTaskbarEntry();
    void helpStepsBackWhileAnotherProgramIsActive();
    void closeButtonEndsWithStatusZero();
    void pasteFromAnEmptyClipboardChangesNothing_data();
    void pasteFromAnEmptyClipboardChangesNothing();
    void labelsAreDrawnInTahoma();
    void helpReadsUnderEveryColourScheme_data();
    void helpReadsUnderEveryColourScheme();
    void helpTabsStandWholeInTheirRow();
    void screenReadersFindItThroughUiAutomation();
    void installsStartsFromTheMenuAndUninstalls();
    void minimisesAndComesBackAsAWhole();
    void shownWindowComesToTheFront();
    void comingBackShowsTheProgramAsItWasLeft_data();
    void comingBackShowsTheProgramAsItWasLeft();
    void runningCopyKeepsInstallerAndUninstallerOff();
    void updateReplacesTheInstalledCopyWhereItIs();
    void finishPageStartsTheInstalledCopy();
};

void TestWine::startsCentredAndShaped()
{
    const QImage skin(QStringLiteral(SKIN_BMP));
    Program program(kWine, Program::Await::Settled, kWindowsExe);
    QVERIFY(program.main());
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QRect where = geometry(program.main());
    QCOMPARE(where, QRect(QPoint(screen.width() - kMainSize.width(), screen.height() - kMainSize.height()) / 2, kMainSize));
    // Every cut-out pixel of the skin shows the desktop; the frame strips, the picture.
    const QImage shot = screenshot();
    const QRgb desktop = shot.pixel(5, 5);
    int cut = 0;
    for (int y = 0; y < kMainSize.height(); ++y) {
        for (int x = 0; x < kMainSize.width(); ++x) {
            const bool key = skin.pixel(x, y) == kSkinKey;
            const bool strip = x < 9 || x > 430;
            if (!key && !strip)
                continue;
            cut += key;
            const QRgb expected = key ? desktop : skin.pixel(x, y);
            if (shot.pixel(where.topLeft() + QPoint(x, y)) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 of the window is wrong").arg(x).arg(y)));
        }
    }
    QVERIFY(cut > 1000);
}

void TestWine::dragMovesByThePointersDistance_data()
{
    QTest::addColumn<QPoint>("by");
    QTest::newRow("left and down") << QPoint(-150, 90);
    QTest::newRow("partly off the screen's top") << QPoint(200, -400);
}

// Pressing on the picture and moving the pointer moves the main window with it, the pressed
// point under the pointer, to where the pointer is let go.
void TestWine::dragMovesByThePointersDistance()
{
    QFETCH(QPoint, by);
    Program program(kWine, Program::Await::Settled, kWindowsExe);
    QVERIFY(program.main());
    const QPoint start = geometry(program.main()).topLeft();
    const QPoint from = start + kMainBackground;
    QVERIFY(mouseTo(from) && mouseDown());
    constexpr int kSteps = 20;
    for (int step = 1; step <= kSteps; ++step) {
        QVERIFY(mouseTo(from + by * step / kSteps));
        QTest::qWait(15);
    }
    QVERIFY(mouseUp());
    QTRY_COMPARE(geometry(program.main()), QRect(start + by, kMainSize));
}

void TestWine::looksAsTheLinuxBuild_data()
{
    QTest::addColumn<QList<QPoint>>("steps");
    QTest::addColumn<QString>("title");
    QTest::newRow("at start") << QList<QPoint>{} << kMainTitle;
    QTest::newRow("a powder clicked") << QList<QPoint>{kImage16} << kMainTitle;
    QTest::newRow("the list") << QList<QPoint>{kListButton} << kListTitle;
}

// Both builds show the same pictures, pixel for pixel, and the same texts at the same places.
// Wine draws text with its own engine (without smoothing, and with fonts-wine's Tahoma Bold,
// whose strokes are the regular face's, where Windows has the real face), so a text control
// is held to the place of its ink, not to its pixels.
void TestWine::looksAsTheLinuxBuild()
{
    QFETCH(const QList<QPoint>, steps);
    QFETCH(const QString, title);
    QImage linux;
    {
        Program program;
        QVERIFY(program.main());
        linux = shown(program, steps, title);
    }
    QImage windows;
    {
        Program program(kWine, Program::Await::Settled, kWindowsExe);
        QVERIFY(program.main());
        windows = shown(program, steps, title);
    }
    QVERIFY(!linux.isNull());
    QCOMPARE(windows.size(), linux.size());

    // The text controls' places, from windows made here in the same state.
    TForm1 mainWindow;
    if (!steps.isEmpty() && steps.first() == kImage16)
        mainWindow.ShowPowder(*FindByIcon("Image16"));
    const TForm2 list;
    const QList<QRect> texts = textRects(title == kListTitle ? static_cast<const QWidget &>(list) : mainWindow);
    QVERIFY(texts.size() > 10);
    const auto inText = [&](QPoint p) {
        return std::any_of(texts.begin(), texts.end(), [&](const QRect &r) { return r.contains(p); });
    };
    for (int y = 0; y < linux.height(); ++y) {
        for (int x = 0; x < linux.width(); ++x) {
            if (!inText({x, y}) && windows.pixel(x, y) != linux.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("picture pixel %1,%2 differs").arg(x).arg(y)));
        }
    }
    for (const QRect &text : texts) {
        const QRect part = text & linux.rect();
        const QRect seen = ink(windows, part), expected = ink(linux, part);
        const QMargins off(std::abs(seen.left() - expected.left()), std::abs(seen.top() - expected.top()),
                           std::abs(seen.right() - expected.right()), std::abs(seen.bottom() - expected.bottom()));
        // The engines round glyph advances apart, a few pixels over a line (up to a tenth of a
        // short bold one), and GDI's line spacing puts a text box's lines up to 3 px lower.
        const int slack = 3 + expected.width() / 8;
        QVERIFY2(seen.isNull() == expected.isNull() && off.top() <= 3 && off.bottom() <= 3 && off.left() <= slack
                     && off.right() <= slack,
                 qPrintable(QStringLiteral("text at %1,%2 %3x%4: ink %5,%6 %7x%8 on Windows, %9,%10 %11x%12 on Linux")
                                .arg(text.x()).arg(text.y()).arg(text.width()).arg(text.height())
                                .arg(seen.x()).arg(seen.y()).arg(seen.width()).arg(seen.height())
                                .arg(expected.x()).arg(expected.y()).arg(expected.width()).arg(expected.height())));
    }
}

void TestWine::buttonsShowTheirWindowsWithOneTaskbarEntry()
{
    Program program(kWine, Program::Await::Settled, kWindowsExe);
    QVERIFY(program.main());
    clickAt(program.main(), kHelpButton);
    const qulonglong help = program.window(kHelpTitle);
    QVERIFY(help);
    QTRY_VERIFY(above(help, program.main()));
    xtool("wmctrl", {"-i", "-c", QString::number(help)});
    QTRY_VERIFY(!program.window(kHelpTitle, 0));

    clickAt(program.main(), kListButton);
    const qulonglong list = program.window(kListTitle);
    QVERIFY(list);
    QTRY_COMPARE(geometry(list), geometry(program.main()));
    clickAt(list, kHelpButton);
    QVERIFY(program.window(kHelpTitle));
    QTRY_VERIFY(above(program.window(kHelpTitle), list));

    int entries = 0;
    for (const QString &title : {kMainTitle, kListTitle, kHelpTitle}) {
        const QString state = xtool("xprop", {"-id", QString::number(program.window(title)), "_NET_WM_STATE"});
        entries += !state.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR"));
    }
    QCOMPARE(entries, 1);
}

// The help window is kept above while the program is active, and steps back while another
// application (here the Linux build) is: above the program's own windows, under the other's.
void TestWine::helpStepsBackWhileAnotherProgramIsActive()
{
    const auto keptAbove = [](qulonglong window) {
        return xtool("xprop", {"-id", QString::number(window), "_NET_WM_STATE"}).contains(QLatin1String("_NET_WM_STATE_ABOVE"));
    };
    Program program(kWine, Program::Await::Settled, kWindowsExe);
    QVERIFY(program.main());
    clickAt(program.main(), kHelpButton);
    const qulonglong help = program.window(kHelpTitle);
    QVERIFY(help);
    QTRY_VERIFY(keptAbove(help));

    Program other;
    xtool("wmctrl", {"-i", "-a", QString::number(other.main())});
    QTRY_VERIFY(xtool("xdotool", {"getwindowfocus"}).toULongLong() == other.main());
    QTRY_VERIFY(!keptAbove(help));
    QTRY_VERIFY(above(other.main(), help));
    QVERIFY(above(help, program.main()));

    xtool("wmctrl", {"-i", "-a", QString::number(program.main())});
    QTRY_VERIFY(keptAbove(help));
    QTRY_VERIFY(above(help, other.main()));
}

void TestWine::closeButtonEndsWithStatusZero()
{
    Program program(kWine, Program::Await::Settled, kWindowsExe);
    QVERIFY(program.main());
    clickAt(program.main(), kHelpButton);
    QVERIFY(program.window(kHelpTitle));
    clickAt(program.main(), kCloseButton);
    QCOMPARE(program.waitForExit(30000), 0);
}

void TestWine::pasteFromAnEmptyClipboardChangesNothing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("Ctrl+V") << QStringLiteral("ctrl+v");
    QTest::newRow("Shift+Insert") << QStringLiteral("shift+Insert");
}

// With nothing on the clipboard, as after a start with nothing copied, the keys that paste
// change nothing in the guide, and the program goes on.
void TestWine::pasteFromAnEmptyClipboardChangesNothing()
{
    QFETCH(QString, keys);
    Program program(kWine, Program::Await::Settled, kWindowsExe);
    const qulonglong help = showGuide(program);
    QVERIFY(help);
    QVERIFY(clickAt(help, kPage + QPoint(60, 40)));
    // Wine's clipboard is the X server's: with no owner there, Windows' is empty.
    QVERIFY(noSelectionOwners());
    QVERIFY(typeKeys(help, {keys}));
    giveTimeToReact();
    // Wine keeps a crashed program's process for its debugger, without its windows.
    QVERIFY2(program.running() && program.window(kHelpTitle, 0) == help, "the program died");

    QVERIFY(typeKeys(help, {"ctrl+a", "ctrl+c"}));
    QString copied;
    QVERIFY(QTest::qWaitFor([&] { return !(copied = selectionText("CLIPBOARD")).isEmpty(); }, 10000));
    QCOMPARE(copied.replace(QLatin1String("\r\n"), QLatin1String("\n")), QString::fromUtf8(form3::kGuide[0].text));
}

// The helper fontcheck makes the three windows and says which face each text control got;
// it runs beside the program's own DLLs and plug-ins, as the program does.
void TestWine::labelsAreDrawnInTahoma()
{
    QTemporaryDir beside;
    QVERIFY(beside.isValid() && besideTheProgram(beside, QStringLiteral("fontcheck.exe")));
    QByteArray said;
    const int status = runWine({beside.filePath("fontcheck.exe")}, 60000, &said);
    QVERIFY2(status == 0, said.constData());
    QVERIFY2(said.count("Tahoma -> Tahoma") > 100, said.constData());
}

// The help window's captions as the helper tabcaptions draws them with the program's
// style and font engine, on tabs with room to spare: a drawing each, in the row's order; none
// where it failed.
QList<QList<Caption>> drawnCaptions()
{
    QTemporaryDir beside;
    if (!beside.isValid() || !besideTheProgram(beside, QStringLiteral("tabcaptions.exe"))
        || runWine({beside.filePath("tabcaptions.exe")}, 60000, nullptr, beside.path()) != 0)
        return {};
    QList<QList<Caption>> drawings;
    for (int i = 1; i <= 3; ++i) {
        const QImage drawn(beside.filePath(QStringLiteral("caption%1.png").arg(i)));
        if (drawn.isNull())
            return {};
        drawings.append({captionFromDrawing(QStringLiteral("tab %1").arg(i), drawn.convertToFormat(QImage::Format_ARGB32))});
    }
    return drawings;
}

void TestWine::helpReadsUnderEveryColourScheme_data()
{
    QTest::addColumn<QStringList>("colours");  // syscolors' NAME=R,G,B
    // Windows has no visual style under a high-contrast scheme; under another scheme its
    // visual style draws the tabs in colours of its own.
    QTest::addColumn<bool>("visualStyle");
    const auto scheme = [](const char *face, const char *text, const char *window, const char *light, const char *shadow) {
        QStringList colours;
        for (auto [name, value] : {std::pair{"ButtonFace", face}, {"ButtonText", text}, {"Window", window}, {"WindowText", text},
                                   {"ButtonHilight", light}, {"ButtonLight", light}, {"ButtonShadow", shadow},
                                   {"ButtonDkShadow", shadow}, {"Menu", face}, {"MenuText", text}})
            colours << QStringLiteral("%1=%2").arg(QLatin1String(name), QLatin1String(value));
        return colours;
    };
    const QStringList dark = scheme("32,32,32", "255,255,255", "25,25,25", "64,64,64", "16,16,16");
    QTest::newRow("dark") << dark << false;
    QTest::newRow("dark, visual style") << dark << true;
    QTest::newRow("black, high contrast") << scheme("0,0,0", "255,255,255", "0,0,0", "255,255,255", "128,128,128") << false;
}

// Under a dark colour scheme, which makes Windows' pages dark, every label of the help window
// reads at least as well as under the prefix's own colours, or at 4.5:1 (WCAG's floor for
// text) where those show less, and every tab's caption at 4.5:1 on its tab.
void TestWine::helpReadsUnderEveryColourScheme()
{
    QFETCH(const QStringList, colours);
    QFETCH(const bool, visualStyle);
    QHash<QString, double> onDefault;
    {
        Program program(kWine, Program::Await::Settled, kWindowsExe);
        QVERIFY(program.main());
        onDefault = labelContrasts(helpPages(program, 2));
    }
    QVERIFY(onDefault.size() > 20);
    // Each program reads this at its start.
    const Settings style({{R"(HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager)", "ThemeActive", visualStyle ? "1" : "0"}});
    QVERIFY2(style.failure().isEmpty(), qPrintable(style.failure()));
    const SystemColours scheme(colours);
    QVERIFY2(scheme.failure().isEmpty(), qPrintable(scheme.failure()));
    const QList<QList<Caption>> drawings = drawnCaptions();
    QCOMPARE(drawings.size(), 3);
    Program program(kWine, Program::Await::Settled, kWindowsExe);
    QVERIFY(program.main());
    const QList<QImage> shown = helpPages(program, 2);
    QCOMPARE(shown.size(), 2);
    // The scheme is in effect: the tab row, which follows it where no visual style draws it, is dark.
    const QRgb row = commonest(shown[0], kTabRow);
    const bool rowFollows = visualStyle || contrast(row, qRgb(0, 0, 0)) < 4.5;
    double least = 0;
    const QStringList unreadable = readWorse(labelContrasts(shown), onDefault, &least);
    qInfo("the least readable label at %.2f of what it needs", least);
    if (!rowFollows || !unreadable.isEmpty())
        keepForTheLog(shown);
    QVERIFY2(rowFollows, qPrintable(QString::number(row, 16)));
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join('\n')));
    // The focus mark around the current tab's caption would stand in the way.
    const QStringList faint = captionsFaint(helpPages(program, 1, true), drawings);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
}

// Each caption of the help window's tab row shows whole, in the row's order: none is cut,
// scrolled away or covered by scroll arrows.
void TestWine::helpTabsStandWholeInTheirRow()
{
    const QList<QList<Caption>> drawings = drawnCaptions();
    QCOMPARE(drawings.size(), 3);
    Program program(kWine, Program::Await::Settled, kWindowsExe);
    QVERIFY(program.main());
    // The focus mark around the current tab's caption would stand in the way.
    const QList<QImage> shown = helpPages(program, 1, true);
    QCOMPARE(shown.size(), 1);
    const QString cut = captionsCut(shown, drawings);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
}

// The helper uiacheck asks UI Automation for the main window's element, as a Windows
// screen reader does first: Qt's own provider answers it.
void TestWine::screenReadersFindItThroughUiAutomation()
{
    Program program(kWine, Program::Await::Settled, kWindowsExe);
    QVERIFY(program.main());
    QByteArray said;
    QCOMPARE(runWine({QStringLiteral(WINDOWS_BUILD "/uiacheck.exe"), kMainTitle}, 60000, &said), 0);
    QCOMPARE(QString::fromUtf8(said).trimmed(), QStringLiteral("Qt | 50032 | ") + kMainTitle);  // a window
}

// Installed silently for the machine, started as the Start menu's entry starts it, and
// uninstalled silently: afterwards the prefix holds no file and no registry entry of it.
void TestWine::installsStartsFromTheMenuAndUninstalls()
{
    const QDir drive = driveC();
    const auto files = [&] {
        QStringList found;
        QDirIterator it(drive.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << drive.relativeFilePath(it.next());
        found.sort();
        return found;
    };
    const QStringList before = files();
    // Registry lines that name the program: the runs of the tests before may have left some
    // (Wine's own records of programs it ran); the installed program may leave none more.
    const auto registryLines = [] {
        QTemporaryDir exported;
        QStringList lines;
        if (!exported.isValid() || runWine({"regedit", "/E", exported.filePath("all.reg")}, 60000) != 0)
            return QStringList{QStringLiteral("(no registry export)")};
        QFile file(exported.filePath("all.reg"));
        if (!file.open(QIODevice::ReadOnly))
            return QStringList{QStringLiteral("(no registry export)")};
        const QByteArray bytes = file.readAll();
        const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
        for (const QString &line : text.split(QStringLiteral("\r\n"))) {
            if (line.contains(QLatin1String("zelvika"), Qt::CaseInsensitive) || line.contains(QStringLiteral("Зельвика")))
                lines << line;
        }
        return lines;
    };
    const QStringList namedBefore = registryLines();
    QVERIFY(!namedBefore.contains(QStringLiteral("(no registry export)")));

    QCOMPARE(runWine({QStringLiteral(WINDOWS_SETUP), "/S"}, 120000), 0);
    const QString folder = drive.filePath(QStringLiteral("Program Files/Зельвика"));
    const QString shortcut = startMenuShortcut();
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(folder + "/uninstall.exe"); }, 60000));
    QVERIFY(QFile::exists(folder + "/zelvika.exe") && QFile::exists(folder + "/platforms/qwindows.dll"));
    QVERIFY(QFile::exists(shortcut));
    QByteArray entry;
    QCOMPARE(runWine({"reg", "query", kUninstallKey}, 30000, &entry), 0);
    QVERIFY2(entry.contains("DisplayVersion    REG_SZ    " ZELVIKA_VERSION), entry.constData());
    QVERIFY2(entry.contains("UninstallString") && entry.contains("DisplayName") && entry.contains("Publisher"),
             entry.constData());

    // The shortcut opened as the Start menu opens it: the installed program starts.
    TestProcess start;
    start.start(kWine.first(), kWine.mid(1) + QStringList{"start", "/unix", shortcut});
    const QString closed = closeCopyStartedFrom(QStringLiteral(R"(C:\Program Files\Зельвика\zelvika.exe)"));
    QVERIFY2(closed.isEmpty(), qPrintable(closed));

    // The uninstaller runs on from a copy of itself in the temporary folder, after this call
    // has returned, and leaves that copy to be deleted at the next start of Windows: Wine's
    // restart does that. The folder goes first, the shortcut and then the entry last.
    QCOMPARE(runWine({folder + "/uninstall.exe", "/S"}, 60000), 0);
    QVERIFY(QTest::qWaitFor([&] { return runWine({"reg", "query", kUninstallKey}, 30000) != 0; }, 60000));
    QVERIFY(!QFile::exists(folder));
    QVERIFY(!QFile::exists(shortcut));
    QCOMPARE(runWine({"wineboot", "-r"}, 60000), 0);
    QCOMPARE(files(), before);
    QCOMPARE(registryLines(), namedBefore);
}

// The taskbar's minimise (here the window manager's, which Wine passes on as Windows' own)
// takes the whole program away, and its restore brings every window back where it was,
// the help above.
void TestWine::minimisesAndComesBackAsAWhole()
{
    Program program(kWine, Program::Await::Settled, kWindowsExe);
    QVERIFY(program.main());
    clickAt(program.main(), kListButton);
    const qulonglong list = program.window(kListTitle);
    QVERIFY(list);
    clickAt(list, kHelpButton);
    QVERIFY(program.window(kHelpTitle));
    QTRY_VERIFY(above(program.window(kHelpTitle), list));
    const QRect listWhere = geometry(list), helpWhere = geometry(program.window(kHelpTitle));

    xtool("xdotool", {"windowminimize", "--sync", QString::number(program.main())});
    QVERIFY(awaitSteady([&] { return !program.window(kListTitle, 0) && !program.window(kHelpTitle, 0); }));
    xtool("wmctrl", {"-i", "-a", QString::number(program.main())});
    QVERIFY(awaitSteady([&] {
        return program.window(kMainTitle, 0) && program.window(kListTitle, 0) && program.window(kHelpTitle, 0);
    }));
    QCOMPARE(geometry(program.window(kListTitle)), listWhere);
    QCOMPARE(geometry(program.window(kHelpTitle)), helpWhere);
    QTRY_VERIFY(above(program.window(kHelpTitle), program.window(kListTitle))
                && above(program.window(kHelpTitle), program.main()));
}

// After the program came back from the taskbar, the list stays above the main window made
// active, and is shown again at its button, pressed by keys (the list covers it), where it is.
void TestWine::shownWindowComesToTheFront()
{
    const auto activeWindow = [] { return xtool("xdotool", {"getactivewindow"}).toULongLong(); };
    Program program(kWine, Program::Await::Settled, kWindowsExe);
    QVERIFY(program.main());
    QVERIFY(awaitFocus(program.main()));
    // Back from the first powder past the close and help buttons to the list button.
    xtool("xdotool", {"key", "--delay", "60", "shift+Tab", "shift+Tab", "shift+Tab", "Return"});
    QVERIFY(program.window(kListTitle));
    xtool("xdotool", {"windowminimize", "--sync", QString::number(program.main())});
    QVERIFY(awaitSteady([&] { return !program.window(kMainTitle, 0); }));
    xtool("wmctrl", {"-i", "-a", QString::number(program.main())});
    QVERIFY(awaitSteady([&] { return program.window(kMainTitle, 0) && program.window(kListTitle, 0); }));
    const qulonglong list = program.window(kListTitle);
    const QRect where = geometry(list);
    xtool("wmctrl", {"-i", "-a", QString::number(program.main())});
    QVERIFY(awaitFocus(program.main()));
    giveTimeToReact();
    QVERIFY(above(list, program.main()));
    xtool("xdotool", {"key", "Return"});  // the list button still has the selection
    QTRY_VERIFY(above(list, program.main()));
    QCOMPARE(geometry(list), where);
    QEXPECT_FAIL("", "Wine 8.0's X11 driver never asks the window manager to activate a window (its winex11 "
                     "has no _NET_ACTIVE_WINDOW); xfwm4 activates a window that comes to the front of its own "
                     "accord, but the list is in front already", Continue);
    QVERIFY(QTest::qWaitFor([&] { return activeWindow() == list; }, 5000));
}

void TestWine::comingBackShowsTheProgramAsItWasLeft_data()
{
    QTest::addColumn<bool>("help");
    QTest::newRow("the list") << false;
    QTest::newRow("the list and help") << true;
}

// Brought to the foreground by its main window, as a taskbar click or Alt+Tab brings it
// (the helper zorder), the program keeps the list above the main window and help above
// both: in Windows' own order, and on the screen.
void TestWine::comingBackShowsTheProgramAsItWasLeft()
{
    QFETCH(bool, help);
    Program program(kWine, Program::Await::Settled, kWindowsExe);
    QVERIFY(program.main());
    clickAt(program.main(), kListButton);
    const qulonglong list = program.window(kListTitle);
    QVERIFY(list);
    QStringList frontToBack = {kListTitle, kMainTitle};
    if (help) {
        clickAt(list, kHelpButton);
        QVERIFY(program.window(kHelpTitle));
        QTRY_VERIFY(above(program.window(kHelpTitle), list));
        frontToBack.prepend(kHelpTitle);
    }
    const QStringList command = {QStringLiteral(WINDOWS_BUILD "/zorder.exe"), kMainTitle};
    QByteArray said;
    const int status = runWine(command, 60000, &said);
    QVERIFY2(status == 0, qPrintable(wineFailure(command, status, said)));
    QCOMPARE(QString::fromUtf8(said).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts), frontToBack);
    giveTimeToReact();
    QVERIFY(above(list, program.main()));
    QVERIFY(!help || above(program.window(kHelpTitle), list));
}

// While a copy runs, neither the silent installer nor the silent uninstaller changes a thing,
// and both say so; once it has ended, the uninstaller removes everything.
void TestWine::runningCopyKeepsInstallerAndUninstallerOff()
{
    QCOMPARE(runWine({QStringLiteral(WINDOWS_SETUP), "/S"}, 120000), 0);
    const QString windowsFolder = QStringLiteral(R"(C:\Program Files\Зельвика)");
    const QString folder = driveC().filePath(QStringLiteral("Program Files/Зельвика"));
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(folder + "/uninstall.exe"); }, 60000));
    const QStringList installed = filesIn(folder);
    QVERIFY(installed.size() > 10);

    Program program(kWine, Program::Await::Settled, folder + "/zelvika.exe");
    QVERIFY(program.main());
    QCOMPARE(uninstall(windowsFolder, folder), kRefused);
    // As Windows' list of programs starts it: it runs on from a copy, whose status is lost;
    // that copy, which has started once the uninstaller has ended, is awaited to its end too.
    QCOMPARE(runWine({folder + "/uninstall.exe", "/S"}, 60000), 0);
    const QByteArray copyFor = "_?=" + windowsFolder.toUtf8();
    QVERIFY(QTest::qWaitFor([&] { return !processWhose([&](const QByteArray &line) { return line.contains(copyFor); }); },
                            60000));
    QCOMPARE(runWine({QStringLiteral(WINDOWS_SETUP), "/S"}, 120000), kRefused);
    QCOMPARE(filesIn(folder), installed);
    QVERIFY(QFile::exists(startMenuShortcut()));
    QCOMPARE(uninstallEntry("DisplayVersion"), QStringLiteral(ZELVIKA_VERSION));

    clickAt(program.main(), kCloseButton);
    QCOMPARE(program.waitForExit(30000), 0);
    QCOMPARE(uninstall(windowsFolder, folder), 0);
    QVERIFY(!QFile::exists(folder));
    QVERIFY(!QFile::exists(startMenuShortcut()));
    QVERIFY(runWine({"reg", "query", kUninstallKey}, 30000) != 0);
}

// An update, as a second install runs silently, goes to the folder the user chose the first
// time, and takes away what the earlier version shipped and this one does not: one copy, one
// entry. The earlier version is this installer with one file more.
void TestWine::updateReplacesTheInstalledCopyWhereItIs()
{
    QTemporaryDir earlier;
    QVERIFY(earlier.isValid());
    const QString lists = QStringLiteral(WINDOWS_BUILD "/installer/");
    const auto listWith = [&](const QString &list, const QByteArray &more) {
        QFile from(lists + list), to(earlier.filePath(list));
        if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly))
            return false;
        return to.write(from.readAll() + more) > 0;
    };
    QFile retired(earlier.filePath("retired.txt"));
    QVERIFY(retired.open(QIODevice::WriteOnly) && retired.write("shipped by the earlier version only\n") > 0);
    retired.close();
    QVERIFY(listWith("files.nsh", "SetOutPath \"$INSTDIR\"\nFile \"" + retired.fileName().toUtf8() + "\"\n"));
    QVERIFY(listWith("unfiles.nsh", "Delete \"$INSTDIR\\retired.txt\"\n"));
    QVERIFY(listWith("undirs.nsh", ""));
    const QString setup = earlier.filePath("zelvika-1.0.0.0-windows-x64-setup.exe");
    TestProcess makensis;
    makensis.start(QStringLiteral("makensis"),
                   {"-V2", "-WX", "-INPUTCHARSET", "UTF8", "-DVERSION=1.0.0.0", "-DOUTFILE=" + setup,
                    "-DICON=" ICON_ICO, "-DSIZE_KB=1", "-DFILES=" + earlier.filePath("files.nsh"),
                    "-DUNFILES=" + earlier.filePath("unfiles.nsh"), "-DUNDIRS=" + earlier.filePath("undirs.nsh"),
                    INSTALLER_SCRIPT});
    QVERIFY(makensis.waitForFinished(120000));
    QVERIFY2(makensis.exitCode() == 0, makensis.readAllStandardOutput().constData());

    const QString chosen = QStringLiteral(R"(C:\Games\Z)");
    const QString folder = driveC().filePath(QStringLiteral("Games/Z"));
    QCOMPARE(runWine({setup, "/S", "/D=" + chosen}, 120000), 0);
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(folder + "/uninstall.exe"); }, 60000));
    QVERIFY(QFile::exists(folder + "/retired.txt"));

    QCOMPARE(runWine({QStringLiteral(WINDOWS_SETUP), "/S"}, 120000), 0);
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(folder + "/uninstall.exe"); }, 60000));
    QVERIFY(QFile::exists(folder + "/zelvika.exe"));
    QVERIFY(!QFile::exists(folder + "/retired.txt"));
    QVERIFY(!QFile::exists(driveC().filePath(QStringLiteral("Program Files/Зельвика"))));
    QCOMPARE(uninstallEntry("InstallLocation"), chosen);
    QCOMPARE(uninstallEntry("DisplayVersion"), QStringLiteral(ZELVIKA_VERSION));
    QVERIFY(QFile::exists(startMenuShortcut()));

    QCOMPARE(uninstall(chosen, folder), 0);
    QVERIFY(!QFile::exists(folder));
    QVERIFY(!QFile::exists(startMenuShortcut()));
    QVERIFY(runWine({"reg", "query", kUninstallKey}, 30000) != 0);
    QVERIFY(driveC().rmdir(QStringLiteral("Games")));
}

// The finish page's start, checked from the first, starts the installed copy, with the
// folder's path whole although it holds a blank and a comma (explorer.exe, which is asked to
// start it, takes an unquoted path apart at both). The pages as a user goes through them, the
// folder typed over the one the installer offers. Wine has no elevation: that the copy runs
// as the desktop's user, not as the installer's administrator, cannot show here.
void TestWine::finishPageStartsTheInstalledCopy()
{
    const QString chosen = QStringLiteral(R"(C:\Games, old\Z)");
    const QString folder = driveC().filePath(QStringLiteral("Games, old/Z"));
    TestProcess setup;
    setup.start(kWine.first(), kWine.mid(1) + QStringList{QStringLiteral(WINDOWS_SETUP)});
    qulonglong window = 0;
    const QString title = QStringLiteral("Установка программы «Зельвика»");
    QVERIFY(QTest::qWaitFor([&] { return (window = findWindow(setup.processId(), title)) != 0; }, 60000));
    const QRect whole(QPoint(), geometry(window).size());
    const QImage welcome = awaitChange(window, whole, QImage());
    QVERIFY(!welcome.isNull());
    // Made active as a click on it would: started from the test, it may open behind.
    xtool("wmctrl", {"-i", "-a", QString::number(window)});
    QVERIFY(typeKeys(window, {"Return"}));
    QVERIFY2(awaitChange(window, whole, welcome) != welcome, "no page for the folder");
    // The offered folder is selected in its box, which has the keyboard.
    xtool("xdotool", {"type", "--delay", "30", chosen});
    QVERIFY(typeKeys(window, {"Return"}));
    // The welcome and finish pages alone show the wizard's picture down their left side.
    const QRect picture(0, 0, 150, 300);
    QVERIFY2(QTest::qWaitFor([&] { return grab(window, picture) == welcome.copy(picture); }, 120000), "no finish page");
    QVERIFY(typeKeys(window, {"Return"}));
    QVERIFY(setup.waitForFinished(60000));
    QCOMPARE(setup.exitCode(), 0);

    const QString closed = closeCopyStartedFrom(chosen + QStringLiteral(R"(\zelvika.exe)"));
    QVERIFY2(closed.isEmpty(), qPrintable(closed));
    QCOMPARE(uninstall(chosen, folder), 0);
    QVERIFY(!QFile::exists(folder));
    QVERIFY(driveC().rmdir(QStringLiteral("Games, old")));
}

QTEST_MAIN(TestWine)
#include "tst_wine.moc"
