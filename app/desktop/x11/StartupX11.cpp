// The start-up of Startup.h on X11, and on a Wayland session without it (namespace wayland).
#include "Startup.h"

#include "Fonts.h"
#include "Wayland.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace app {

namespace {
// Whether the user or the administrator may have set fonts up their own way: settings or
// fonts of their own where fontconfig looks for them (and only finds them by parsing the
// whole set-up). A system-wide font of the program's faces' names is not seen here.
bool fontsSetUpTheirOwnWay()
{
    for (const char *variable : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"}) {
        if (qEnvironmentVariableIsSet(variable))
            return true;
    }
    const QString home = QDir::homePath();
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME", home + QLatin1String("/.config"));
    const QString data = qEnvironmentVariable("XDG_DATA_HOME", home + QLatin1String("/.local/share"));
    for (const QString &path : {config + QLatin1String("/fontconfig"), data + QLatin1String("/fonts"),
                                home + QLatin1String("/.fonts.conf"), home + QLatin1String("/.fonts.conf.d"),
                                home + QLatin1String("/.fonts"), QStringLiteral("/etc/fonts/local.conf")}) {
        if (QFileInfo::exists(path))
            return true;
    }
    // How faces are drawn is chosen by the rules linked in as 10-* and 11-* (Debian's
    // dpkg-reconfigure fontconfig-config): the picture generator draws with the stock choice.
    const QStringList drawing = QDir(QStringLiteral("/etc/fonts/conf.d"))
                                    .entryList({QStringLiteral("1?-*.conf")}, QDir::Files, QDir::Name);
    return drawing != QStringList{QStringLiteral("10-hinting-slight.conf"), QStringLiteral("10-scale-bitmap-fonts.conf"),
                                  QStringLiteral("10-yes-antialias.conf"), QStringLiteral("11-lcdfilter-default.conf")};
}
}  // namespace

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

bool firstTextsMatchPictures()
{
    return ui::bundledFontsInstalled() && !fontsSetUpTheirOwnWay() && qGuiApp->devicePixelRatio() == 1.0;
}

}  // namespace app
