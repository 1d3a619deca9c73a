// The start-up of Startup.h on X11, and on a Wayland session without it (Wayland.h).
#include "Startup.h"

#include "Wayland.h"

#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace app {

// The package manager replaces a running program's files safely: nobody needs to know.
void announceRunning() {}

void choosePlatform()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "wayland");
}

void leaveFramesToTheCompositor()
{
    if (wayland::platformNamed(qEnvironmentVariable("QT_QPA_PLATFORM"))
        && !qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

void startNoSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // libdbus's own look-up: a socket of this user's at $XDG_RUNTIME_DIR/bus.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus = {};
    if (!runtime.isEmpty() && stat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode)
        && bus.st_uid == getuid())
        return;
    // An address of a kind libdbus does not know: connecting fails at once, without a fallback.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

struct DisplayProbe::Connection {
    xcb_connection_t *x = nullptr;
    ~Connection() { xcb_disconnect(x); }
};

DisplayProbe::DisplayProbe()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (wayland::platformNamed(platform)) {
        m_missing = wayland::unreachable();
        return;
    }
    if (platform != QLatin1String("xcb") && !platform.isEmpty())
        return;
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) {
        m_missing = QStringLiteral("no display: DISPLAY is not set");
        return;
    }
    m_connection = std::make_unique<Connection>(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(m_connection->x))
        m_missing = QStringLiteral("cannot open display \"%1\"").arg(display);
}

DisplayProbe::~DisplayProbe() = default;

}  // namespace app
