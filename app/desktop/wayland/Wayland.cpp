/*
 * Tells whether Qt runs on Wayland and questions the compositor over short-lived connections
 * separate from Qt's. The platform test only reads a name, while the reachability test opens a
 * connection and drops it at once. The frame test collects the compositor's globals in one
 * roundtrip, then sets up a window that never gets a picture and reads the decoration mode in a
 * second. Each connection is closed before its function returns, so no state outlives a call.
 */
#include "Wayland.h"

#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <QGuiApplication>
#include <cstring>
#include <wayland-client.h>

namespace wayland {
namespace {

// The globals a window with a frame needs, bound from the registry.
struct Globals {
    wl_compositor *compositor = nullptr;
    xdg_wm_base *shell = nullptr;
    zxdg_decoration_manager_v1 *decorations = nullptr;

    // Runs once per announced global while the roundtrip dispatches events; interfaces other than
    // these three are passed over, and their pointers stay null.
    static void announced(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
    {
        auto *globals = static_cast<Globals *>(data);
        if (std::strcmp(interface, wl_compositor_interface.name) == 0)
            globals->compositor = static_cast<wl_compositor *>(wl_registry_bind(registry, name, &wl_compositor_interface, 1));
        else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0)
            globals->shell = static_cast<xdg_wm_base *>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
        else if (std::strcmp(interface, zxdg_decoration_manager_v1_interface.name) == 0)
            globals->decorations = static_cast<zxdg_decoration_manager_v1 *>(
                wl_registry_bind(registry, name, &zxdg_decoration_manager_v1_interface, 1));
    }
    // The listener needs a function in this slot, since libwayland calls through it; a global that
    // goes during so brief a query needs no handling.
    static void removed(void *, wl_registry *, uint32_t) {}

    void destroy()
    {
        if (decorations)
            zxdg_decoration_manager_v1_destroy(decorations);
        if (shell)
            xdg_wm_base_destroy(shell);
        if (compositor)
            wl_compositor_destroy(compositor);
    }
};

// The mode the compositor chooses for a new top-level window's frame: 0 until it says.
uint32_t preferredFrameMode(const Globals &globals, wl_display *display)
{
    static const xdg_wm_base_listener pong = {[](void *, xdg_wm_base *shell, uint32_t serial) {
        xdg_wm_base_pong(shell, serial);
    }};
    static const xdg_surface_listener acknowledge = {[](void *, xdg_surface *surface, uint32_t serial) {
        xdg_surface_ack_configure(surface, serial);
    }};
    static const zxdg_toplevel_decoration_v1_listener told = {[](void *data, zxdg_toplevel_decoration_v1 *, uint32_t mode) {
        *static_cast<uint32_t *>(data) = mode;
    }};
    // Written through the listener's data pointer, so the decoration object must be gone before
    // this local is. If the roundtrip fails it stays 0, which counts as not drawn by the
    // compositor.
    uint32_t mode = 0;
    xdg_wm_base_add_listener(globals.shell, &pong, nullptr);
    wl_surface *surface = wl_compositor_create_surface(globals.compositor);
    xdg_surface *role = xdg_wm_base_get_xdg_surface(globals.shell, surface);
    xdg_surface_add_listener(role, &acknowledge, nullptr);
    xdg_toplevel *toplevel = xdg_surface_get_toplevel(role);
    zxdg_toplevel_decoration_v1 *frame = zxdg_decoration_manager_v1_get_toplevel_decoration(globals.decorations, toplevel);
    zxdg_toplevel_decoration_v1_add_listener(frame, &told, &mode);
    // The first commit, without a picture, asks for the first configuration: the frame's mode
    // comes with it.
    wl_surface_commit(surface);
    wl_display_roundtrip(display);
    // Reverse order of creation: the protocol makes it an error to destroy the toplevel before its
    // decoration, or the surface before its role objects.
    zxdg_toplevel_decoration_v1_destroy(frame);
    xdg_toplevel_destroy(toplevel);
    xdg_surface_destroy(role);
    wl_surface_destroy(surface);
    return mode;
}

}  // namespace

bool platformNamed(const QString &platform)
{
    return platform.startsWith(QLatin1String("wayland"));
}

// Before the application object exists the platform name is empty, and the answer is false.
bool native()
{
    return platformNamed(QGuiApplication::platformName());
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
    // Only for the message: with the variable unset it reads cannot connect to Wayland display
    // "wayland-0".
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    return QStringLiteral("cannot connect to Wayland display \"%1\"").arg(name);
}

bool compositorDrawsFrames()
{
    // Connecting would use up the handed-over socket, as in unreachable().
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return false;
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return false;
    static const wl_registry_listener listener = {&Globals::announced, &Globals::removed};
    Globals globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &globals);
    wl_display_roundtrip(display);
    // The null checks come first because preferredFrameMode uses all three globals. Without a
    // decoration manager, for example, no window is made and the result is false, yet destroy()
    // still releases the other two.
    const bool drawn = globals.compositor && globals.shell && globals.decorations
        && preferredFrameMode(globals, display) == ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE;
    globals.destroy();
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return drawn;
}

}  // namespace wayland
