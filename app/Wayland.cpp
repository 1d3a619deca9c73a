#include "Wayland.h"

#include <QGuiApplication>
#include <wayland-client.h>

namespace wayland {

bool native()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QString unreachable()
{
    // A socket the compositor handed over is there; a connection made here would take it
    // from Qt.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return {};
    // Looked up as libwayland looks it up for Qt: the name, its default, under XDG_RUNTIME_DIR.
    wl_display *display = wl_display_connect(nullptr);
    if (display) {
        wl_display_disconnect(display);
        return {};
    }
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    return QStringLiteral("cannot connect to Wayland display \"%1\"").arg(name);
}

}  // namespace wayland
