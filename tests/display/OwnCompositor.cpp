#include "OwnCompositor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {
constexpr int kStartMs = 60000;   // the compositor on a busy machine; a second or two when idle
constexpr int kAnswerMs = 30000;  // a script's answer

// Lists KWin's windows into its log, one a line, and says when it is done.
const char kListScript[] = R"js(
var windows = workspace.clientList();
for (var i = 0; i < windows.length; ++i) {
    var w = windows[i];
    print("zelvika-window " + JSON.stringify({title: w.caption, x: w.frameGeometry.x, y: w.frameGeometry.y,
        width: w.frameGeometry.width, height: w.frameGeometry.height}));
}
print("zelvika-listed %1");
)js";
}  // namespace

OwnCompositor::OwnCompositor(Kind kind) : m_kind(kind)
{
    if (!m_session.valid())
        return;
    QProcessEnvironment own = m_session.compositor();
    own.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    own.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    m_compositor.setStandardErrorFile(m_session.file(QStringLiteral("compositor.log")));
    if (kind == Mutter) {
        own.insert(QStringLiteral("MUTTER_DEBUG"), QStringLiteral("geometry,placement,window-state"));
        m_compositor.setProcessEnvironment(own);
        m_compositor.start(QStringLiteral("mutter"), {"--headless", "--wayland", "--no-x11", "--wayland-display", WaylandSession::socket(),
                                                      "--virtual-monitor", "1280x1024"});
    } else {
        // The installed kwin_wayland carries a file capability (cap_sys_resource) that a
        // container may not grant, and then does not start at all; a copy without it runs the same.
        const QString copy = m_session.file(QStringLiteral("kwin_wayland"));
        QFile::copy(QStringLiteral("/usr/bin/kwin_wayland"), copy);
        own.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kwin_scripting.debug=true"));
        m_compositor.setProcessEnvironment(own);
        m_compositor.start(copy, {"--virtual", "--socket", WaylandSession::socket(), "--width", "1280", "--height", "1024", "--no-lockscreen",
                                  "--no-global-shortcuts", "--no-kactivities"});
    }
    // Up once it listens on its socket and has its service on the bus.
    const QString service = kind == Mutter ? QStringLiteral("org.gnome.Mutter.DisplayConfig") : QStringLiteral("org.kde.KWin");
    const QDeadlineTimer deadline(kStartMs);
    while (!deadline.hasExpired() && m_compositor.state() != QProcess::NotRunning && !m_running) {
        if (QFile::exists(m_session.file(WaylandSession::socket()))) {
            QDBusConnection bus = QDBusConnection::connectToBus(m_session.bus(), QStringLiteral("zelvika-compositor"));
            m_running = bus.interface() && bus.interface()->isServiceRegistered(service).value();
            QDBusConnection::disconnectFromBus(QStringLiteral("zelvika-compositor"));
        }
        QTest::qWait(100);
    }
}

OwnCompositor::~OwnCompositor()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("zelvika-input"));  // ends the session
    m_compositor.end(SIGTERM);
    if (QTest::currentTestFailed())
        qInfo("the compositor said:\n%s", qPrintable(log().right(20000)));
}

bool OwnCompositor::click(QPoint at)
{
    if (!startInput())
        return false;
    constexpr int kLeftButton = 0x110;  // BTN_LEFT, as evdev numbers it
    // Moves by steps from where the pointer is: first far out to the left and then to the top,
    // where the screen's edges stop it at 0,0. The button goes once the compositor has taken the
    // moves in.
    const QVariantList step = {double(at.x()), double(at.y())};
    return remoteDesktop(QStringLiteral("NotifyPointerMotionRelative"), {-100000.0, 0.0})
        && remoteDesktop(QStringLiteral("NotifyPointerMotionRelative"), {0.0, -100000.0})
        && takenIn([&] { return remoteDesktop(QStringLiteral("NotifyPointerMotionRelative"), step); }, kAnswerMs)
        && remoteDesktop(QStringLiteral("NotifyPointerButton"), {kLeftButton, true})
        && remoteDesktop(QStringLiteral("NotifyPointerButton"), {kLeftButton, false});
}

bool OwnCompositor::key(const QList<uint> &codes)
{
    return startInput() && takenIn([&] {
        bool sent = true;
        for (uint code : codes)
            sent = sent && remoteDesktop(QStringLiteral("NotifyKeyboardKeycode"), {code, true});
        for (auto code = codes.crbegin(); code != codes.crend(); ++code)
            sent = sent && remoteDesktop(QStringLiteral("NotifyKeyboardKeycode"), {*code, false});
        return sent;
    }, kAnswerMs);
}

// The session lives as long as the connection that made it, which the test keeps to the end.
bool OwnCompositor::startInput()
{
    if (m_kind != Mutter)
        return false;
    if (!m_input.isEmpty())
        return true;
    QDBusConnection bus = QDBusConnection::connectToBus(m_session.bus(), QStringLiteral("zelvika-input"));
    const QDBusMessage made = bus.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Mutter.RemoteDesktop"), QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
        QStringLiteral("org.gnome.Mutter.RemoteDesktop"), QStringLiteral("CreateSession")));
    m_input = made.arguments().value(0).value<QDBusObjectPath>().path();
    if (m_input.isEmpty() || !remoteDesktop(QStringLiteral("Start"), {}))
        return false;
    // Mutter 43 makes a session's pointer and keyboard as they are first used, drops what is
    // sent while it makes them, and only then tells clients that its seat has them: a client
    // takes them up after that first input and misses it (its protocol log shows
    // wl_seat.capabilities change, then no button, or only a key's release). So the pointer is
    // nudged and a lone Shift pressed until the compositor has taken each in; then a click where
    // no window lies, at the screen's bottom right corner.
    constexpr uint kShift = 42;
    return madeByUse([&] { return remoteDesktop(QStringLiteral("NotifyPointerMotionRelative"), {1.0, 1.0}); })
        && madeByUse([&] {
               return remoteDesktop(QStringLiteral("NotifyKeyboardKeycode"), {kShift, true})
                   && remoteDesktop(QStringLiteral("NotifyKeyboardKeycode"), {kShift, false});
           })
        && click(QPoint(1279, 1023));
}

// Sends input again and again until the compositor has taken it in: a device that mutter makes
// as it is first used.
bool OwnCompositor::madeByUse(const std::function<bool()> &send) const
{
    const QDeadlineTimer deadline(kAnswerMs);
    while (!takenIn(send, 2000)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

// Sends input, and waits up to `ms` until the compositor has taken it in: its idle time starts
// afresh at any input. Without input it grows at least by the time between the two answers, so
// one smaller by more than a clock tick tells of input, however late a busy compositor answers.
bool OwnCompositor::takenIn(const std::function<bool()> &send, int ms) const
{
    const auto idleMs = [] {
        const QDBusMessage idle = QDBusConnection(QStringLiteral("zelvika-input"))
                                      .call(QDBusMessage::createMethodCall(
                                          QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                                          QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime")));
        return qint64(idle.arguments().value(0).toULongLong());
    };
    QTest::qWait(100);  // so that the idle time is well past a tick first
    const qint64 before = idleMs();
    QElapsedTimer sinceBefore;
    sinceBefore.start();
    return send() && QTest::qWaitFor([&] {
        const qint64 asked = sinceBefore.elapsed();
        return idleMs() + 20 < before + asked;
    }, ms);
}

bool OwnCompositor::remoteDesktop(const QString &method, const QVariantList &arguments) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Mutter.RemoteDesktop"), m_input,
                                                       QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session"), method);
    call.setArguments(arguments);
    return QDBusConnection(QStringLiteral("zelvika-input")).call(call).type() == QDBusMessage::ReplyMessage;
}

QString OwnCompositor::log() const
{
    QFile file(m_session.file(QStringLiteral("compositor.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QList<OwnCompositor::Window> OwnCompositor::windows() const
{
    return m_kind == Mutter ? mutterWindows() : kwinWindows();
}

// A script of its own for each listing, loaded and run through KWin's scripting service.
QList<OwnCompositor::Window> OwnCompositor::kwinWindows() const
{
    static int listings = 0;
    const QString name = QStringLiteral("zelvika-list-%1").arg(++listings);
    const QString path = m_session.file(name + QStringLiteral(".js"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write(QString::fromLatin1(kListScript).arg(listings).toUtf8());
    script.close();
    const qsizetype from = log().size();
    QDBusConnection bus = QDBusConnection::connectToBus(m_session.bus(), QStringLiteral("zelvika-compositor"));
    const auto scripting = [&](const QString &method, const QVariantList &arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
                                                           QStringLiteral("org.kde.kwin.Scripting"), method);
        call.setArguments(arguments);
        bus.call(call);
    };
    scripting(QStringLiteral("loadScript"), {path, name});
    scripting(QStringLiteral("start"), {});
    const QString done = QStringLiteral("zelvika-listed %1").arg(listings);
    QString said;
    if (!QTest::qWaitFor([&] { return (said = log().mid(from)).contains(done); }, kAnswerMs))
        qWarning("KWin ran no script of the test's within %d s", kAnswerMs / 1000);
    scripting(QStringLiteral("unloadScript"), {name});
    QDBusConnection::disconnectFromBus(QStringLiteral("zelvika-compositor"));
    QList<Window> windows;
    static const QRegularExpression line(QStringLiteral("zelvika-window (\\{.*\\})"));
    for (const QRegularExpressionMatch &match : line.globalMatch(said)) {
        const QJsonObject window = QJsonDocument::fromJson(match.captured(1).toUtf8()).object();
        windows.append({window[QLatin1String("title")].toString(),
                        QRect(window[QLatin1String("x")].toInt(), window[QLatin1String("y")].toInt(),
                              window[QLatin1String("width")].toInt(), window[QLatin1String("height")].toInt())});
    }
    return windows;
}

// Each time mutter constrains a window's place it logs the rectangle after each of its
// constraints: the last one's is where the window went. A window counts from its first
// placement, as it is mapped, and while mutter shows it (not minimised).
QList<OwnCompositor::Window> OwnCompositor::mutterWindows() const
{
    static const QRegularExpression step(QStringLiteral(
        R"(Constraining (W\d+) in move|Placing window (W\d+)|Hiding window (W\d+)|Showing window (W\d+), shaded: 0 iconic: 0 placed: 1|)"
        R"(info->current is (-?\d+),(-?\d+) \+(\d+),(\d+) after constrain_partially_onscreen)"));
    QList<Window> windows;
    QStringList placed;
    QSet<QString> hidden;
    QString current;
    for (const QRegularExpressionMatch &match : step.globalMatch(log())) {
        if (!match.captured(1).isEmpty())
            current = match.captured(1);
        else if (!match.captured(2).isEmpty())
            placed << match.captured(2);
        else if (!match.captured(3).isEmpty())
            hidden.insert(match.captured(3));
        else if (!match.captured(4).isEmpty())
            hidden.remove(match.captured(4));
        if (match.captured(5).isEmpty() || !placed.contains(current))
            continue;
        const QRect place(match.captured(5).toInt(), match.captured(6).toInt(), match.captured(7).toInt(), match.captured(8).toInt());
        const auto known = std::find_if(windows.begin(), windows.end(), [&](const Window &w) { return w.title == current; });
        if (known != windows.end())
            known->place = place;
        else
            windows.append({current, place});
    }
    windows.removeIf([&](const Window &window) { return hidden.contains(window.title); });
    return windows;
}
