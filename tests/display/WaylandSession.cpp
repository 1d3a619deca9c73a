/*
 * Starts a private session bus in a temporary folder and builds the environments that lead a
 * compositor and its clients to it. Both start from the test's own environment, drop what points
 * to another desktop, and get the same folder and bus address. The bus is up, or its wait has run
 * out, before the constructor returns.
 */
#include "WaylandSession.h"

#include <QFile>
#include <QTest>

namespace {
constexpr int kBusMs = 30000;  // dbus-daemon on a busy machine
}  // namespace

WaylandSession::WaylandSession()
{
    if (!m_runtime.isValid())
        return;
    QProcessEnvironment own = compositor();
    own.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_bus.setProcessEnvironment(own);
    // With --nofork the daemon stays this process's direct child, so ending m_bus ends the bus
    // itself.
    m_bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--address=" + bus()});
    // Listening before the compositor starts, which offers its services there at once.
    if (!QTest::qWaitFor([this] { return QFile::exists(file(QStringLiteral("bus"))); }, kBusMs))
        qWarning("no session bus within %d s", kBusMs / 1000);
}

WaylandSession::~WaylandSession()
{
    // Ended while the runtime folder, destroyed after this body, still holds its socket.
    m_bus.end(SIGTERM);
}

QString WaylandSession::bus() const
{
    return "unix:path=" + file(QStringLiteral("bus"));
}

QProcessEnvironment WaylandSession::compositor() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // WAYLAND_DISPLAY goes too, so that the compositor does not find another one to connect to.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder());
    environment.insert(QStringLiteral("HOME"), folder());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus());
    return environment;
}

QProcessEnvironment WaylandSession::client() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "WAYLAND_SOCKET"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder());
    // Replaces any inherited value; HOME, unlike the compositor's, stays the test's own.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus());
    return environment;
}
