#include "XDesktop.h"

#include "Places.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>  // xcb_poll_for_reply
#include <xcb/xtest.h>

namespace {
// Long enough for a sanitizer build, or Wine's first start in a new prefix, on a busy
// machine; a healthy start takes well under a second (Wine's, a few seconds).
constexpr int kStartMs = 60000;
// An X tool or request answers in milliseconds. A machine that stalls has held a new
// process for over 20 s, unkillable meanwhile: this leaves room for that.
constexpr int kAnswerMs = 30000;

// What a process is doing, from the kernel's view: its state letter (R running, S waiting
// for something such as the X server, D held by the kernel) and where it waits.
QString processState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid)), wchan(QStringLiteral("/proc/%1/wchan").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return QStringLiteral("gone");
    const QByteArray line = stat.readAll();
    const QByteArray state = line.mid(line.lastIndexOf(')') + 2, 1);
    const QByteArray where = wchan.open(QIODevice::ReadOnly) ? wchan.readAll() : QByteArray();
    return QStringLiteral("state %1, waiting in %2")
        .arg(QString::fromLatin1(state), where.isEmpty() || where == "0" ? QStringLiteral("nothing") : QString::fromLatin1(where));
}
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
        qWarning("%s did not end within 10 s of signal %d (%s)", qPrintable(program()), signal,
                 qPrintable(processState(processId())));
}

QString xtool(const QString &program, const QStringList &args)
{
    TestProcess process;
    process.start(program, args);
    if (!process.waitForFinished(kAnswerMs))
        qWarning("%s %s: no answer within %d s (%s)", qPrintable(program), qPrintable(args.join(' ')), kAnswerMs / 1000,
                 qPrintable(processState(process.processId())));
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

    // Whether the server runs rootless, as a Wayland compositor's XWayland does: its root
    // window holds no picture of the screen, which the compositor makes of each window's own,
    // and it refuses to give one. (The XWAYLAND extension, which would say so, is younger
    // than Debian 12's XWayland.)
    bool rootless() const
    {
        xcb_generic_error_t *error = nullptr;
        auto *reply = xcb_get_image_reply(
            m_connection, xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root(), 0, 0, 1, 1, ~0u), &error);
        const bool refused = !reply;
        std::free(reply);
        std::free(error);
        return refused;
    }

    bool hasProperty(xcb_window_t window, const char *name) const
    {
        auto *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, false, window, atom(name), XCB_ATOM_ANY, 0, 1), nullptr);
        const bool has = reply && reply->type != XCB_ATOM_NONE;
        std::free(reply);
        return has;
    }

    // A property's value as it is stored, whatever its type; empty where the window has none.
    QByteArray property(xcb_window_t window, const char *name) const
    {
        auto *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, false, window, atom(name), XCB_ATOM_ANY, 0, 4096), nullptr);
        QByteArray value;
        if (reply)
            value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    }

    xcb_atom_t atom(const char *name) const
    {
        auto *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, false, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    // Whether the server has acted on every request sent so far, within `timeoutMs`. Never
    // waits longer: a server held by another client's grab answers nobody else.
    bool sync(int timeoutMs = kAnswerMs) const
    {
        const unsigned int request = xcb_get_input_focus(m_connection).sequence;
        xcb_flush(m_connection);
        pollfd socket = {xcb_get_file_descriptor(m_connection), POLLIN, 0};
        for (const QDeadlineTimer deadline(timeoutMs); !deadline.hasExpired() && ok();) {
            void *reply = nullptr;
            xcb_generic_error_t *error = nullptr;
            if (xcb_poll_for_reply(m_connection, request, &reply, &error)) {
                const bool answered = reply;
                std::free(reply);
                std::free(error);
                return answered;
            }
            poll(&socket, 1, int(qMin<qint64>(100, deadline.remainingTime())));
        }
        return false;
    }

private:
    xcb_connection_t *m_connection;
};

bool windowManagerAnnounced(const XConnection &x) { return x.hasProperty(x.root(), "_NET_SUPPORTING_WM_CHECK"); }

// Polls `condition` every `intervalMs` until it holds or `timeoutMs` have passed.
template<typename Condition>
bool await(Condition condition, int timeoutMs, int intervalMs = 50)
{
    for (const QDeadlineTimer deadline(timeoutMs); !condition(); QThread::msleep(intervalMs)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}
}  // namespace

namespace {
// A part of a window as the server holds it (24-bit colour, 32 bits a pixel, as the tests'
// servers run); a null image where the server does not give it.
QImage windowImage(const XConnection &x, xcb_window_t window, const QRect &part)
{
    auto cookie = xcb_get_image(x.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, window, int16_t(part.x()), int16_t(part.y()),
                                uint16_t(part.width()), uint16_t(part.height()), ~0u);
    xcb_get_image_reply_t *reply = xcb_get_image_reply(x.get(), cookie, nullptr);
    QImage image;
    if (reply && xcb_get_image_data_length(reply) == part.width() * part.height() * 4) {
        image = QImage(xcb_get_image_data(reply), part.width(), part.height(), part.width() * 4, QImage::Format_RGB32)
                    .copy();
        // The server leaves the fourth byte undefined; the format wants it opaque.
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] |= 0xff000000;
        }
    }
    std::free(reply);
    return image;
}

QSize rootSize(const XConnection &x)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data;
    return {screen->width_in_pixels, screen->height_in_pixels};
}

QList<xcb_window_t> children(const XConnection &x, xcb_window_t window)
{
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(x.get(), xcb_query_tree(x.get(), window), nullptr);
    if (!tree)
        return {};
    const xcb_window_t *first = xcb_query_tree_children(tree);
    const QList<xcb_window_t> found(first, first + xcb_query_tree_children_length(tree));
    std::free(tree);
    return found;
}

bool viewable(const XConnection &x, xcb_window_t window)
{
    auto *attributes = xcb_get_window_attributes_reply(x.get(), xcb_get_window_attributes(x.get(), window), nullptr);
    const bool shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return shown;
}

// The screen as XWayland's compositor shows it, but for its own drawing (the desktop, and
// title bars it draws itself): each shown window drawn in the server's order over black.
QImage composedScreen(const XConnection &x)
{
    QImage screen(rootSize(x), QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter painter(&screen);
    for (const xcb_window_t window : children(x, x.root())) {
        auto *size = xcb_get_geometry_reply(x.get(), xcb_get_geometry(x.get(), window), nullptr);
        const QRect where = size ? QRect(size->x, size->y, size->width, size->height) : QRect();
        std::free(size);
        // Only what lies on the screen can be read.
        const QRect shown = where & screen.rect();
        if (viewable(x, window) && !shown.isEmpty())
            painter.drawImage(shown.topLeft(), windowImage(x, window, shown.translated(-where.topLeft())));
    }
    return screen;
}
}  // namespace

QRgb screenPixel(QPoint at)
{
    const XConnection x;
    if (!x.ok())
        return 0;
    const QImage pixel = x.rootless() ? composedScreen(x).copy(QRect(at, QSize(1, 1)))
                                      : windowImage(x, x.root(), QRect(at, QSize(1, 1)));
    return pixel.isNull() ? 0 : pixel.pixel(0, 0);
}

QImage screenshot()
{
    const XConnection x;
    if (!x.ok())
        return {};
    return x.rootless() ? composedScreen(x) : windowImage(x, x.root(), QRect(QPoint(), rootSize(x)));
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
bool painted(qulonglong window)
{
    static const QImage skin(QStringLiteral(SKIN_BMP));
    const QPoint probe(60, 4);
    const QRgb expected = skin.pixel(probe);
    const QImage pixel = grab(window, QRect(probe * geometry(window).width() / skin.width(), QSize(1, 1)));
    const QRgb seen = pixel.isNull() ? 0 : pixel.pixel(0, 0);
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

bool awaitReady(qulonglong mainWindow, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    return await([&] { return painted(mainWindow); }, int(deadline.remainingTime()))
        && await([&] { return settled(mainWindow); }, int(deadline.remainingTime()));
}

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
    m_main = window(kMainTitle, kStartMs);
    if (until == Await::Mapped)
        return m_main != 0;
    return m_main && awaitReady(m_main, int(deadline.remainingTime()));
}

Program::~Program()
{
    if (QTest::currentTestFailed()) {
        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        reportScene(QStringLiteral("%1-%2%3").arg(QCoreApplication::applicationName(),
                                                   QString::fromUtf8(QTest::currentTestFunction()),
                                                   tag.isEmpty() ? QString() : QLatin1Char('-') + tag));
    }
}

qulonglong Program::window(const QString &title, int timeoutMs) const
{
    qulonglong found = 0;
    // A program that has ended shows nothing more.
    await([&] { return (found = findWindow(m_process.processId(), title)) || m_process.state() == QProcess::NotRunning; },
          timeoutMs);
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

bool Program::running()
{
    return m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(0);
}

namespace {
// The first viewable window at or below `window` that `matches`.
template<typename Match>
xcb_window_t findBelow(const XConnection &x, xcb_window_t window, const Match &matches)
{
    for (const xcb_window_t child : children(x, window)) {
        if (!viewable(x, child))
            continue;  // nor is anything inside it
        if (matches(child))
            return child;
        if (const xcb_window_t found = findBelow(x, child, matches))
            return found;
    }
    return XCB_NONE;
}
}  // namespace

qulonglong findWindow(qint64 pid, const QString &title)
{
    const XConnection x;
    if (!x.ok() || pid <= 0)
        return 0;
    const QByteArray name = title.toUtf8();
    return findBelow(x, x.root(), [&](xcb_window_t window) {
        const QByteArray owner = x.property(window, "_NET_WM_PID");
        if (owner.size() != 4 || *reinterpret_cast<const quint32 *>(owner.constData()) != quint32(pid))
            return false;
        const QByteArray netName = x.property(window, "_NET_WM_NAME");
        return (netName.isEmpty() ? x.property(window, "WM_NAME") : netName) == name;
    });
}

QRect geometry(qulonglong window)
{
    const XConnection x;
    if (!window || !x.ok())
        return {};
    auto *size = xcb_get_geometry_reply(x.get(), xcb_get_geometry(x.get(), xcb_window_t(window)), nullptr);
    auto *place = xcb_translate_coordinates_reply(
        x.get(), xcb_translate_coordinates(x.get(), xcb_window_t(window), x.root(), 0, 0), nullptr);
    const QRect where = size && place ? QRect(place->dst_x, place->dst_y, size->width, size->height) : QRect();
    std::free(size);
    std::free(place);
    return where;
}

QMargins frameExtents(qulonglong window)
{
    const XConnection x;
    const QByteArray value = x.ok() ? x.property(xcb_window_t(window), "_NET_FRAME_EXTENTS") : QByteArray();
    if (value.size() != 4 * 4)
        return {};
    const auto *lrtb = reinterpret_cast<const quint32 *>(value.constData());
    return {int(lrtb[0]), int(lrtb[2]), int(lrtb[1]), int(lrtb[3])};
}

namespace {
// Which of the pointer's buttons the server holds down, as a mask of bits 1 << (button - 1).
int buttonsDown(const XConnection &x)
{
    auto *pointer = xcb_query_pointer_reply(x.get(), xcb_query_pointer(x.get(), x.root()), nullptr);
    const int down = pointer ? (pointer->mask >> 8) & 0x1f : 0;
    std::free(pointer);
    return down;
}

// Sends one XTEST event and waits until the server has acted on it.
bool fakeInput(uint8_t type, uint8_t detail, QPoint at = {})
{
    const XConnection x;
    if (!x.ok())
        return false;
    xcb_test_fake_input(x.get(), type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? x.root() : XCB_NONE,
                        int16_t(at.x()), int16_t(at.y()), 0);
    if (x.sync())
        return true;
    qWarning("the X server did not take the test's input within %d s", kAnswerMs / 1000);
    return false;
}

// A press or release, done once the server holds the button in that state. A window manager
// that grabs the pointer synchronously on a press (for click-to-focus) freezes it until it
// has looked at the press: what comes next waits in the server's queue until then.
bool button(uint8_t type, int number)
{
    if (!fakeInput(type, uint8_t(number)))
        return false;
    const XConnection x;
    const bool pressed = type == XCB_BUTTON_PRESS;
    if (await([&] { return bool(buttonsDown(x) & (1 << (number - 1))) == pressed; }, kAnswerMs, 5))
        return true;
    qWarning("button %d is not %s %d s after the test's %s", number, pressed ? "down" : "up", kAnswerMs / 1000,
             pressed ? "press" : "release");
    return false;
}
}  // namespace

bool mouseTo(QPoint screenPoint)
{
    return fakeInput(XCB_MOTION_NOTIFY, 0, screenPoint);
}

bool mouseDown(int number)
{
    return button(XCB_BUTTON_PRESS, number);
}

bool mouseUp(int number)
{
    return button(XCB_BUTTON_RELEASE, number);
}

bool clickAt(qulonglong window, QPoint point, int number)
{
    const QRect where = geometry(window);
    return !where.isNull() && mouseTo(where.topLeft() + point) && mouseDown(number) && mouseUp(number);
}

bool pointerFree()
{
    const XConnection x;
    if (!x.ok())
        return false;
    if (const int down = buttonsDown(x)) {
        qWarning("buttons %#x are still down: whoever pressed them, the grab is the button's", down);
        return false;
    }
    const auto grabbed = [&] {
        auto cookie = xcb_grab_pointer(x.get(), false, x.root(), XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                                       XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
        xcb_grab_pointer_reply_t *reply = xcb_grab_pointer_reply(x.get(), cookie, nullptr);
        const bool ours = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(reply);
        return ours;
    };
    const bool free = await(grabbed, 5000);
    xcb_ungrab_pointer(x.get(), XCB_CURRENT_TIME);
    xcb_flush(x.get());
    return free;
}

bool awaitFocus(qulonglong window)
{
    return await([&] { return xtool("xdotool", {"getwindowfocus"}).toULongLong() == window; }, 10000);
}

bool noSelectionOwners()
{
    const XConnection x;
    if (!x.ok())
        return false;
    bool none = true;
    for (const char *selection : {"PRIMARY", "CLIPBOARD"}) {
        // At the server's time, so that no owner's later time stamp keeps it.
        xcb_set_selection_owner(x.get(), XCB_NONE, x.atom(selection), XCB_CURRENT_TIME);
        auto *reply = xcb_get_selection_owner_reply(x.get(), xcb_get_selection_owner(x.get(), x.atom(selection)), nullptr);
        if (!reply || reply->owner != XCB_NONE) {
            qWarning("%s is owned by window 0x%x", selection, reply ? reply->owner : 0u);
            none = false;
        }
        std::free(reply);
    }
    return none;
}

QString selectionText(const char *selection)
{
    const XConnection x;
    if (!x.ok())
        return {};
    // A window of its own to be given the text in a property.
    const xcb_window_t window = xcb_generate_id(x.get());
    xcb_create_window(x.get(), XCB_COPY_FROM_PARENT, window, x.root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t into = x.atom("ZELVIKA_TEST_SELECTION");
    xcb_convert_selection(x.get(), window, x.atom(selection), x.atom("UTF8_STRING"), into, XCB_CURRENT_TIME);
    xcb_flush(x.get());
    bool notified = false;
    bool given = false;
    for (QDeadlineTimer deadline(5000); !notified && !deadline.hasExpired();) {
        xcb_generic_event_t *event = xcb_poll_for_event(x.get());
        if (!event) {
            QThread::msleep(10);
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY) {
            notified = true;
            given = reinterpret_cast<xcb_selection_notify_event_t *>(event)->property != XCB_NONE;
        }
        std::free(event);
    }
    const QString text = given ? QString::fromUtf8(x.property(window, "ZELVIKA_TEST_SELECTION")) : QString();
    xcb_destroy_window(x.get(), window);
    return text;
}

bool typeKeys(qulonglong window, const QStringList &keys)
{
    if (!awaitFocus(window)) {
        qWarning("keys %s not typed: window 0x%llx never had the focus", qPrintable(keys.join(' ')), window);
        return false;
    }
    xtool("xdotool", QStringList{"key", "--delay", "60"} + keys);
    return true;
}

QImage grab(qulonglong window, const QRect &part)
{
    const XConnection x;
    if (!x.ok())
        return {};
    // The window's own picture under XWayland, where nothing on the screen covers it.
    if (x.rootless())
        return windowImage(x, xcb_window_t(window), part);
    const QRect onScreen = part.translated(geometry(window).topLeft());
    return QRect(QPoint(), rootSize(x)).contains(onScreen) ? windowImage(x, x.root(), onScreen)
                                                         : screenshot().copy(onScreen);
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

namespace {
// The grabs the X server lists in its log when asked by the XF86LogGrabInfo key, or why not.
QString grabsFromTheServerLog()
{
    QFile log(qEnvironmentVariable("ZELVIKA_X_LOG"));
    if (log.fileName().isEmpty() || !log.open(QIODevice::ReadOnly))
        return QStringLiteral("not known: no server log (ZELVIKA_X_LOG)");
    const qint64 before = log.size();
    xtool(QStringLiteral("xdotool"), {"key", "XF86LogGrabInfo"});
    QByteArray said;
    await([&] {
        log.seek(before);
        said = log.readAll();
        return said.contains("End list of registered passive grabs");
    }, 5000);
    if (said.isEmpty())
        return QStringLiteral("the server wrote nothing on XF86LogGrabInfo");
    // Active grabs whole; of the passive ones (a window manager's key bindings: hundreds),
    // how many each client holds.
    QStringList kept;
    int passive = -1;
    for (const QString &line : QString::fromLocal8Bit(said).split(QLatin1Char('\n'))) {
        const bool client = line.startsWith(QLatin1String("  Printing all registered grabs of client"));
        if (passive >= 0 && (client || line.startsWith(QLatin1String("End list")))) {
            kept.last() += QStringLiteral(": %1 passive grabs").arg(passive);
            passive = -1;
        }
        if (client)
            passive = 0, kept << line;
        else if (passive >= 0)
            passive += line.startsWith(QLatin1String("  grab ")) ? 1 : 0;
        else
            kept << line;
    }
    return kept.join(QLatin1Char('\n')).trimmed();
}
}  // namespace

namespace {
QString windowManagerName(const XConnection &x)
{
    const QByteArray check = x.property(x.root(), "_NET_SUPPORTING_WM_CHECK");
    const QByteArray name = check.size() == 4 ? x.property(*reinterpret_cast<const quint32 *>(check.constData()), "_NET_WM_NAME")
                                              : QByteArray();
    return name.isEmpty() ? QStringLiteral("no-wm") : QString::fromUtf8(name);
}
}  // namespace

QString windowManagerName()
{
    const XConnection x;
    return x.ok() ? windowManagerName(x) : QStringLiteral("no-wm");
}

bool xwayland()
{
    const XConnection x;
    return x.ok() && x.rootless();
}

void endWindowManagersMove(qulonglong window)
{
    const XConnection x;
    if (!x.ok())
        return;
    constexpr uint32_t kCancel = 11, kFromUserTool = 2;
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window);
    message.type = x.atom("_NET_WM_MOVERESIZE");
    message.data.data32[2] = kCancel;
    message.data.data32[4] = kFromUserTool;
    xcb_send_event(x.get(), false, x.root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    x.sync();
}

PausedWindowManager::PausedWindowManager()
{
    const qint64 pid = qEnvironmentVariableIntValue("ZELVIKA_WM_PID");
    if (pid > 0 && ::kill(pid_t(pid), SIGSTOP) == 0)
        m_pid = pid;
}

PausedWindowManager::~PausedWindowManager()
{
    if (m_pid > 0)
        ::kill(pid_t(m_pid), SIGCONT);
}

void reportScene(const QString &label)
{
    const XConnection x;
    if (!x.ok() || !x.sync(5000)) {
        qInfo("scene: the X server %s does not answer within 5 s (another client holds it grabbed, or it stopped)",
              qgetenv("DISPLAY").constData());
        return;
    }
    auto *pointer = xcb_query_pointer_reply(x.get(), xcb_query_pointer(x.get(), x.root()), nullptr);
    if (pointer)
        qInfo("scene: pointer at %d,%d, buttons down %#x", pointer->root_x, pointer->root_y, (pointer->mask >> 8) & 0x1f);
    std::free(pointer);
    qInfo("scene: window tree\n%s", qPrintable(xtool(QStringLiteral("xwininfo"), {"-root", "-tree"})));
    qInfo("scene: grabs\n%s", qPrintable(grabsFromTheServerLog()));
    // The same test runs under each window manager, in one folder.
    QString name = windowManagerName(x) + QLatin1Char('-') + label;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("failures/%1.png").arg(name));
    const bool saved = QDir().mkpath(QFileInfo(path).path()) && screenshot().save(path);
    qInfo("scene: screenshot %s%s", qPrintable(path), saved ? "" : " could not be saved");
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

qulonglong showGuide(Program &program)
{
    clickAt(program.main(), kHelpButton);
    const qulonglong help = program.window(kHelpTitle);
    if (!help)
        return 0;
    const QRect pageArea(kPage, QSize(329, 201));
    QImage page = grab(help, pageArea);
    for (int turn = 0; turn < 2; ++turn) {
        if (!typeKeys(help, {"ctrl+Tab"}))
            return 0;
        page = awaitChange(help, pageArea, page);
    }
    return help;
}

void keepForTheLog(const QList<QImage> &shots)
{
    QString name = QString::fromUtf8(QTest::currentTestFunction()) + QLatin1Char('-') + QString::fromUtf8(QTest::currentDataTag());
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
    for (int i = 0; i < shots.size(); ++i) {
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("failures/%1-%2.png").arg(name).arg(i + 1));
        const bool saved = QDir().mkpath(QFileInfo(path).path()) && shots[i].save(path);
        qInfo("what it saw: %s%s", qPrintable(path), saved ? "" : " could not be saved");
    }
}
