// The start-up of Startup.h on X11, and on a Wayland session without it (namespace wayland).
#include "Startup.h"

#include "Fonts.h"
#include "Wayland.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <xcb/xcb.h>

namespace app {

namespace {
// What Debian's stock rules make of the program's faces (slight hinting, grey anti-aliasing,
// the default LCD filter), all that Qt reads of a face's rules to draw it.
constexpr const char *kOwnFacesRules = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="pattern">
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
</fontconfig>)";

bool g_ownFacesFirst = false;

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
    // dpkg-reconfigure fontconfig-config): kOwnFacesRules repeats only the stock choice.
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

void drawFirstFrameInOwnFaces()
{
    if (!ui::bundledFontsInstalled() || fontsSetUpTheirOwnWay() || qGuiApp->devicePixelRatio() != 1.0)
        return;
    FcConfig *own = FcConfigCreate();
    g_ownFacesFirst = FcConfigParseAndLoadFromMemory(own, reinterpret_cast<const FcChar8 *>(kOwnFacesRules), FcTrue)
        && FcConfigSetCurrent(own);
    FcConfigDestroy(own);  // the current configuration holds a reference of its own
}

bool takeDesktopFonts()
{
    if (!std::exchange(g_ownFacesFirst, false))
        return false;
    // As Qt's own start would have set it up, from the same files and variables.
    FcConfig *desktop = FcInitLoadConfigAndFonts();
    FcConfigSetCurrent(desktop);
    FcConfigDestroy(desktop);
    // Qt lists the fonts again, and measures and draws with the new set-up, when next asked.
    QFontDatabase::removeAllApplicationFonts();
    return true;
}

}  // namespace app
