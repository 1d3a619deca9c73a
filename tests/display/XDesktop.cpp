#include "XDesktop.h"

#include "Places.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <sys/prctl.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {
// Long enough for a sanitizer build, or Wine's first start in a new prefix, on a busy
// machine; a healthy start takes well under a second (Wine's, a few seconds).
constexpr int kStartMs = 60000;
}  // namespace

TestProcess::TestProcess(int deathSignal)
{
    const pid_t test = getpid();
    setChildProcessModifier([test, deathSignal] {
        prctl(PR_SET_PDEATHSIG, deathSignal);
        if (getppid() != test)  // the test died before the line above took hold
            _exit(127);
    });
    if (m_errors.open())
        setStandardErrorFile(m_errors.fileName());
}

TestProcess::~TestProcess()
{
    end();
    const QByteArray said = m_errors.readAll().trimmed();
    if (!said.isEmpty())
        qInfo("%s said:\n%s", qPrintable(program()), said.constData());
}

void TestProcess::end(int signal)
{
    if (state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(processId()), signal);
    if (!waitForFinished(10000))
        qWarning("%s did not end within 10 s of signal %d", qPrintable(program()), signal);
}

QString xtool(const QString &program, const QStringList &args)
{
    TestProcess process;
    process.start(program, args);
    if (!process.waitForFinished(10000))
        qWarning("%s %s: no answer within 10 s", qPrintable(program), qPrintable(args.join(' ')));
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

namespace {
// A connection of the test's own to the X server named by DISPLAY: the test's own Qt may
// run on another platform.
class XConnection
{
public:
    XConnection() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~XConnection() { xcb_disconnect(m_connection); }
    XConnection(const XConnection &) = delete;
    XConnection &operator=(const XConnection &) = delete;

    xcb_connection_t *get() const { return m_connection; }
    bool ok() const { return !xcb_connection_has_error(m_connection); }
    xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root; }

    bool hasProperty(xcb_window_t window, const char *name) const
    {
        const xcb_atom_t property = atom(name);
        auto *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, false, window, property, XCB_ATOM_ANY, 0, 1), nullptr);
        const bool has = reply && reply->type != XCB_ATOM_NONE;
        std::free(reply);
        return has;
    }

private:
    xcb_atom_t atom(const char *name) const
    {
        auto *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, false, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    xcb_connection_t *m_connection;
};

bool windowManagerAnnounced(const XConnection &x) { return x.hasProperty(x.root(), "_NET_SUPPORTING_WM_CHECK"); }

// Polls `condition` until it holds or `timeoutMs` have passed.
template<typename Condition>
bool await(Condition condition, int timeoutMs)
{
    for (const QDeadlineTimer deadline(timeoutMs); !condition(); QThread::msleep(50)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}
}  // namespace

QRgb screenPixel(QPoint at)
{
    const XConnection x;
    if (!x.ok())
        return 0;
    auto cookie = xcb_get_image(x.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, x.root(), int16_t(at.x()), int16_t(at.y()), 1, 1, ~0u);
    xcb_get_image_reply_t *reply = xcb_get_image_reply(x.get(), cookie, nullptr);
    QRgb pixel = 0;
    if (reply && xcb_get_image_data_length(reply) >= 4) {
        uint32_t value = 0;
        std::memcpy(&value, xcb_get_image_data(reply), 4);
        pixel = qRgb(int(value >> 16) & 0xff, int(value >> 8) & 0xff, int(value) & 0xff);
    }
    std::free(reply);
    return pixel;
}

QImage screenshot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

PromisingWindowManager::PromisingWindowManager(const QList<QByteArray> &hints) : m_connection(xcb_connect(nullptr, nullptr))
{
    const auto atom = [&](const char *name) {
        auto *reply = xcb_intern_atom_reply(m_connection,
                                            xcb_intern_atom(m_connection, false, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    };
    QList<xcb_atom_t> atoms;
    for (const QByteArray &hint : hints)
        atoms << atom(hint.constData());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 32,
                        uint32_t(atoms.size()), atoms.constData());
    // Said once the server has answered a request sent after it.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

PromisingWindowManager::~PromisingWindowManager()
{
    xcb_disconnect(m_connection);
}

bool windowManagerReady(int timeoutMs)
{
    const XConnection x;
    const QDeadlineTimer deadline(timeoutMs);
    if (!x.ok() || !await([&] { return windowManagerAnnounced(x); }, int(deadline.remainingTime())))
        return false;
    // Some announce themselves before they take windows in, and a window mapped in between
    // stays unmanaged for good: a probe window, mapped anew every half second, shows when
    // they do.
    const xcb_window_t probe = xcb_generate_id(x.get());
    xcb_create_window(x.get(), XCB_COPY_FROM_PARENT, probe, x.root(), 0, 0, 16, 16, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    bool managed = false;
    while (!managed && !deadline.hasExpired()) {
        xcb_map_window(x.get(), probe);
        xcb_flush(x.get());
        managed = await([&] { return x.hasProperty(probe, "WM_STATE"); }, int(qMin(500, deadline.remainingTime())));
        xcb_unmap_window(x.get(), probe);
    }
    xcb_destroy_window(x.get(), probe);
    xcb_flush(x.get());
    return managed;
}

namespace {
// Whether a point of the title banner shows the skin's colour there (near it, for a display
// that scales and smooths the window).
bool painted(const QRect &window)
{
    static const QImage skin(QStringLiteral(SKIN_BMP));
    const QPoint probe(60, 4);
    const QRgb expected = skin.pixel(probe);
    const QRgb seen = screenPixel(window.topLeft() + probe * window.width() / skin.width());
    return std::abs(qRed(seen) - qRed(expected)) + std::abs(qGreen(seen) - qGreen(expected))
        + std::abs(qBlue(seen) - qBlue(expected)) < 60;
}

// Whether the window manager, where one runs, has taken the window in.
bool settled(qulonglong window)
{
    const XConnection x;
    return !windowManagerAnnounced(x) || x.hasProperty(xcb_window_t(window), "WM_STATE");
}
}  // namespace

Program::Program(const QStringList &launcher, Await until, const QString &executable)
{
    // One start that failed fails the rest of the run at once: they would each wait as long
    // for the same fault.
    static bool failedBefore = false;
    if (failedBefore)
        QFAIL("the program did not start in an earlier test");
    const QStringList command = launcher + QStringList{executable};
    m_process.start(command.first(), command.mid(1));
    if (started(until))
        return;
    failedBefore = true;
    m_process.end();
    m_main = 0;
    QFAIL("the program's main window did not show, painted, within 60 s");
}

bool Program::started(Await until)
{
    // Ready once it is painted and the window manager has taken it in: a slow start (a
    // sanitizer build, a busy machine) would otherwise miss the test's first click.
    const QDeadlineTimer deadline(kStartMs);
    m_main = window(QStringLiteral("Зельвика v1.1"), kStartMs);
    if (until == Await::Mapped)
        return m_main != 0;
    return m_main && await([&] { return painted(geometry(m_main)); }, int(deadline.remainingTime()))
        && await([&] { return settled(m_main); }, int(deadline.remainingTime()));
}

Program::~Program() = default;

qulonglong Program::window(const QString &title, int timeoutMs) const
{
    // xdotool's own name matching is unreliable with Cyrillic titles: compare here instead.
    const QStringList search = {"search", "--onlyvisible", "--pid", QString::number(m_process.processId())};
    qulonglong found = 0;
    const auto shown = [&] {
        for (const QString &id : xtool("xdotool", search).split('\n', Qt::SkipEmptyParts)) {
            if (xtool("xdotool", {"getwindowname", id}) == title)
                return found = id.toULongLong(), true;
        }
        // A program that has ended shows nothing more.
        return m_process.state() == QProcess::NotRunning;
    };
    await(shown, timeoutMs);
    return found;
}

int Program::waitForExit(int timeoutMs)
{
    // waitForFinished() says false for a process that has already ended.
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(timeoutMs))
        return -1;
    if (m_process.exitStatus() != QProcess::NormalExit)
        return -1;
    return m_process.exitCode();
}

QRect geometry(qulonglong window)
{
    if (!window)
        return {};  // xwininfo would wait for the user to pick one
    // xwininfo, not xdotool: xdotool adds a framed window's offset in its frame twice.
    const QString info = xtool("xwininfo", {"-id", QString::number(window)});
    const auto value = [&](const char *key) {
        return QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(key))).match(info).captured(1).toInt();
    };
    return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")};
}

QMargins frameExtents(qulonglong window)
{
    const QString line = xtool("xprop", {"-id", QString::number(window), "_NET_FRAME_EXTENTS"});
    const QStringList lrtb = line.section('=', 1).split(',', Qt::SkipEmptyParts);
    if (lrtb.size() != 4)
        return {};
    return {lrtb[0].toInt(), lrtb[2].toInt(), lrtb[1].toInt(), lrtb[3].toInt()};
}

void clickAt(qulonglong window, QPoint point)
{
    mouseTo(geometry(window).topLeft() + point);
    xtool("xdotool", {"click", "1"});
}

void mouseTo(QPoint screenPoint)
{
    // --sync waits for the pointer to move, forever when it is there already.
    const QString here = xtool("xdotool", {"getmouselocation", "--shell"});
    if (here.startsWith(QStringLiteral("X=%1\nY=%2\n").arg(screenPoint.x()).arg(screenPoint.y())))
        return;
    xtool("xdotool", {"mousemove", "--sync", QString::number(screenPoint.x()), QString::number(screenPoint.y())});
}

bool pointerFree()
{
    const XConnection x;
    const auto grabbed = [&] {
        auto cookie = xcb_grab_pointer(x.get(), false, x.root(), XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                                       XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
        xcb_grab_pointer_reply_t *reply = xcb_grab_pointer_reply(x.get(), cookie, nullptr);
        const bool ours = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(reply);
        return ours;
    };
    const bool free = x.ok() && await(grabbed, 5000);
    xcb_ungrab_pointer(x.get(), XCB_CURRENT_TIME);
    xcb_flush(x.get());
    return free;
}

bool awaitFocus(qulonglong window)
{
    return await([&] { return xtool("xdotool", {"getwindowfocus"}).toULongLong() == window; }, 10000);
}

QImage grab(qulonglong window, const QRect &part)
{
    return screenshot().copy(part.translated(geometry(window).topLeft()));
}

QImage awaitChange(qulonglong window, const QRect &part, const QImage &before)
{
    // Changed, and the same in three grabs in a row: a repaint may reach the screen in parts,
    // and keys typed in a row are taken in one by one, which a program starved of the
    // processor for a moment can pause between. (A caret blinks every half second; three
    // grabs fit between two blinks.)
    QImage now;
    int unchanged = 0;
    await([&] {
        const QImage last = std::exchange(now, grab(window, part));
        unchanged = now == last ? unchanged + 1 : 0;
        return now != before && unchanged >= 2;
    }, 10000);
    return now;
}

void giveTimeToReact()
{
    QTest::qWait(500);
}

namespace {
// The window's ancestor that is a child of the root: its frame, or itself where it has none.
xcb_window_t topLevel(const XConnection &x, xcb_window_t window)
{
    for (;;) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(x.get(), xcb_query_tree(x.get(), window), nullptr);
        if (!tree)
            return XCB_NONE;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == x.root() || parent == XCB_NONE)
            return window;
        window = parent;
    }
}
}  // namespace

bool above(qulonglong upper, qulonglong lower)
{
    // The X server's own order of the root's children, bottom to top: what the screen shows.
    // (Some window managers, icewm among them, list their layers out of that order in
    // _NET_CLIENT_LIST_STACKING.)
    const XConnection x;
    const xcb_window_t upperFrame = topLevel(x, xcb_window_t(upper)), lowerFrame = topLevel(x, xcb_window_t(lower));
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(x.get(), xcb_query_tree(x.get(), x.root()), nullptr);
    if (!tree)
        return false;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const QList<xcb_window_t> order(children, children + xcb_query_tree_children_length(tree));
    std::free(tree);
    const qsizetype lowerAt = order.indexOf(lowerFrame);
    return lowerAt >= 0 && order.indexOf(upperFrame) > lowerAt;
}

QList<QImage> helpPages(Program &program, int pages, bool away)
{
    clickAt(program.main(), kHelpButton);
    const qulonglong help = program.window(kHelpTitle);
    if (!help)
        return {};
    mouseTo({0, 0});
    if (away)
        xtool("xdotool", {"windowactivate", QString::number(program.main())});
    const QRect client(QPoint(), geometry(help).size());
    QList<QImage> shown;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)  // the tab row has the focus
            xtool("xdotool", {"key", "ctrl+Tab"});
        QImage now = grab(help, client), last;
        for (QDeadlineTimer deadline(20000); !deadline.hasExpired() && (last != now || (page > 0 && now == shown.last()));) {
            QTest::qWait(400);
            last = std::exchange(now, grab(help, client));
        }
        shown << now;
    }
    return shown;
}

void keepForTheLog(const QList<QImage> &shots)
{
    const QString test = QString::fromUtf8(QTest::currentTestFunction()) + '_' + QString::fromUtf8(QTest::currentDataTag());
    for (int i = 0; i < shots.size(); ++i) {
        const QString file = QStringLiteral("%1_%2.png").arg(test).arg(i + 1).replace(QRegularExpression("\\W+"), "_");
        shots[i].save(file);
        qInfo("what it saw: %s", qPrintable(QDir::current().filePath(file)));
    }
}
