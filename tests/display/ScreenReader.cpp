/*
 * Finds and works a program's windows over the accessibility bus, blocking on each D-Bus call. The
 * constructor switches accessibility on over the session bus and learns the second bus's address
 * there; every later question goes over that second bus. A process id is first turned into its
 * connection name on the bus, and object paths are then followed down from the root object by
 * name. The waiting methods repeat this whole path each round, since the program, its window or
 * its objects may appear late; the focus query looks once.
 */
#include "ScreenReader.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QTest>

namespace {
constexpr int kShowMs = 60000;  // a window shown on a busy machine
const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
constexpr uint kPushButton = 43;  // ATSPI_ROLE_PUSH_BUTTON
constexpr uint kShowing = 25;     // ATSPI_STATE_SHOWING, a bit of the state set's first word
constexpr uint kFocused = 12;     // ATSPI_STATE_FOCUSED
}  // namespace

// Both connections are registered process-wide under fixed names, and connecting under a name
// already in use returns the existing connection. So only one of these may live at a time.
ScreenReader::ScreenReader(const QString &sessionBus)
    : m_session(QDBusConnection::connectToBus(sessionBus, QStringLiteral("zelvika-session")))
{
    QDBusMessage enable = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                         QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
    // Properties.Set takes its value as a D-Bus variant, hence the QDBusVariant wrapping. The call
    // waits for its reply, so the switch is on before the address is asked for.
    enable << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled") << QVariant::fromValue(QDBusVariant(true));
    m_session.call(enable);
    const QDBusMessage address = m_session.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
    // Without an address m_bus stays the unconnected one it was initialised as, and lookups over
    // it find nothing.
    if (!address.arguments().isEmpty())
        m_bus = QDBusConnection::connectToBus(address.arguments().first().toString(), QStringLiteral("zelvika-a11y"));
}

ScreenReader::~ScreenReader()
{
    // This frees the names for a later ScreenReader on another bus. The members still hold
    // references, so the connections themselves close once those are destroyed, after this body.
    QDBusConnection::disconnectFromBus(QStringLiteral("zelvika-a11y"));
    QDBusConnection::disconnectFromBus(QStringLiteral("zelvika-session"));
}

bool ScreenReader::press(qint64 pid, const QString &window, const QString &button)
{
    // The deadline is looked at only between rounds, so a round under way is finished even when it
    // runs past it.
    for (const QDeadlineTimer deadline(kShowMs); !deadline.hasExpired(); QTest::qWait(100)) {
        const std::optional<QString> program = connectionOf(pid);
        const std::optional<QString> frame = program ? this->frame(*program, window) : std::nullopt;
        std::optional<QString> found = frame ? child(*program, *frame, button, kPushButton) : std::nullopt;
        // A button directly in the window wins; its parts are searched only when there is none,
        // and no deeper than one level.
        for (const QString &part : frame && !found ? children(*program, *frame) : QStringList()) {
            if (!found)
                found = child(*program, part, button, kPushButton);
        }
        // Index 0 is the button's first action. The answer is returned at once, with no second
        // try, so a button is not pressed twice.
        if (found)
            return call(*program, *found, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {0})
                .arguments()
                .value(0)
                .toBool();
    }
    return false;
}

bool ScreenReader::awaitShowing(qint64 pid, const QString &window, bool shown)
{
    for (const QDeadlineTimer deadline(kShowMs); !deadline.hasExpired(); QTest::qWait(100)) {
        const std::optional<QString> program = connectionOf(pid);
        const std::optional<QString> frame = program ? this->frame(*program, window) : std::nullopt;
        // A window that cannot be found counts as neither shown nor hidden: even with `shown`
        // false, the wait goes on until the object exists and says so.
        if (!frame)
            continue;
        const QList<uint> words = states(*program, *frame);
        // The cast matters: the masked bit is 1u << 25, or 33554432, which would never equal
        // `true` (1) without it.
        if (!words.isEmpty() && bool(words.first() & (1u << kShowing)) == shown)
            return true;
    }
    return false;
}

QString ScreenReader::focused(qint64 pid) const
{
    const std::optional<QString> program = connectionOf(pid);
    return program ? focusedUnder(*program, kRoot) : QString();
}

// Down the shown objects only: a hidden window's controls have no keyboard to hold.
QString ScreenReader::focusedUnder(const QString &program, const QString &path) const
{
    for (const QString &child : children(program, path)) {
        const QList<uint> words = states(program, child);
        // Skipping the object skips everything below it too.
        if (words.isEmpty() || !(words.first() & (1u << kShowing)))
            continue;
        // A word of 0x02001000 has bits 25 and 12 set: showing and focused. The object is tested
        // before its descendants, so the outermost focused one is named.
        if (words.first() & (1u << kFocused))
            return name(program, child);
        if (const QString below = focusedUnder(program, child); !below.isEmpty())
            return below;
    }
    return {};
}

QList<uint> ScreenReader::states(const QString &program, const QString &path) const
{
    QList<uint> words;
    // The state set arrives as an array of 32-bit words, read through QDBusArgument. A reply
    // without one leaves the list empty, so callers check that before taking the first word.
    call(program, path, kAccessible, QStringLiteral("GetState")).arguments().value(0).value<QDBusArgument>() >> words;
    return words;
}

QDBusMessage ScreenReader::call(const QString &service, const QString &path, const QString &interface, const QString &method,
                                const QVariantList &arguments) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    // The QVariant types decide the D-Bus signature: the {0} that press() passes goes out as a
    // signed 32-bit integer.
    message.setArguments(arguments);
    return m_bus.call(message);
}

std::optional<QString> ScreenReader::connectionOf(qint64 pid) const
{
    const QString bus = QStringLiteral("org.freedesktop.DBus");
    const QStringList names =
        call(bus, QStringLiteral("/org/freedesktop/DBus"), bus, QStringLiteral("ListNames")).arguments().value(0).toStringList();
    for (const QString &name : names) {
        const QVariant owner =
            call(bus, QStringLiteral("/org/freedesktop/DBus"), bus, QStringLiteral("GetConnectionUnixProcessID"), {name})
                .arguments()
                .value(0);
        // ListNames gives well-known names as well as unique ones; only the unique ones, such as
        // ":1.7", are accepted. A connection gone since the listing yields no process id and is
        // passed over.
        if (name.startsWith(QLatin1Char(':')) && owner.toLongLong() == pid)
            return name;
    }
    return std::nullopt;
}

// The object paths of `parent`'s children.
QStringList ScreenReader::children(const QString &program, const QString &parent) const
{
    const QVariant reply = call(program, parent, kAccessible, QStringLiteral("GetChildren")).arguments().value(0);
    const auto list = reply.value<QDBusArgument>();
    QStringList paths;
    list.beginArray();
    while (!list.atEnd()) {
        QString service;
        QDBusObjectPath path;
        list.beginStructure();
        // Each entry is a pair of connection name and object path. The name must be read to reach
        // the path but is then dropped: callers address the child through `program`.
        list >> service >> path;
        list.endStructure();
        paths << path.path();
    }
    list.endArray();
    return paths;
}

// The window named `name`, or the part of a window so named (a window the program shows within
// another): anything but a button, at the top or one level down.
std::optional<QString> ScreenReader::frame(const QString &program, const QString &name) const
{
    const QStringList windows = children(program, kRoot);
    // All top-level windows are tried before any part, so a window wins over a part of the same
    // name.
    for (const QString &window : windows) {
        if (this->name(program, window) == name)
            return window;
    }
    for (const QString &window : windows) {
        for (const QString &part : children(program, window)) {
            // The role costs another bus call, so it is asked only once the name fits.
            if (this->name(program, part) == name && role(program, part) != kPushButton)
                return part;
        }
    }
    return std::nullopt;
}

QString ScreenReader::name(const QString &program, const QString &path) const
{
    // The string comes wrapped in a variant, which is unwrapped here; a failed call ends as an
    // empty name.
    return call(program, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                {kAccessible, QStringLiteral("Name")})
        .arguments()
        .value(0)
        .value<QDBusVariant>()
        .variant()
        .toString();
}

uint ScreenReader::role(const QString &program, const QString &path) const
{
    return call(program, path, kAccessible, QStringLiteral("GetRole")).arguments().value(0).toUInt();
}

// The child of `parent` named `name` (and of `role`, where given).
std::optional<QString> ScreenReader::child(const QString &program, const QString &parent, const QString &name,
                                           std::optional<uint> role) const
{
    for (const QString &path : children(program, parent)) {
        // The first match in the program's own order wins; with a role given, a label of the same
        // name ahead of the button is passed over.
        if (this->name(program, path) == name && (!role || this->role(program, path) == *role))
            return path;
    }
    return std::nullopt;
}
