#pragma once

// What the process settles before the application object exists: which platform it runs on,
// whether that one can start, and what it tells other programs; and, once it exists, how the
// first frame draws its texts. One implementation per window system, which the
// build picks: X11's (with the wayland helpers for Wayland sessions) and Windows'.
#include <QString>
#include <memory>

namespace app {

// Lets the installer and uninstaller see that a copy of the program runs, so that they touch
// none of its files: on Windows a named mutex, held until the process ends, which
// the installer's script asks for by its name. Nothing on Linux, where the package
// manager replaces a running program's files safely.
void announceRunning();

// Prefers the X11 platform (XWayland on Wayland desktops): the program places and moves its
// windows itself, which Wayland does not allow. A Wayland session without XWayland gets
// Wayland itself, where the compositor does those. A platform the user chose is respected.
void choosePlatform();

// Where no session bus runs, keeps libdbus (loaded by Qt for accessibility and the desktop's
// settings) from starting one through dbus-launch: that one writes under ~/.dbus and stays
// running after the program ends. A bus that exists is used as before. Call before the
// application object exists.
void startNoSessionBus();

// On Wayland, keeps Qt from drawing window frames of its own: the compositor draws them where
// it does (KWin), and elsewhere (weston, GNOME) the program draws the help window's title bar
// itself (drawTitleBarWhereNoneIs), as Qt 6.4's offers minimise and maximise whatever the
// window's flags say. Nor does Qt then load the GL driver that it needs for its frames, which
// the program, drawing with the processor, never uses otherwise. A choice the user made is
// respected. Call after choosePlatform, before the application object exists.
void leaveFramesToTheCompositor();

// Whether the X11 or Wayland platform chosen for this run has a display to open; ask before
// the application object exists, as Qt would abort with a core dump instead. The X11 probe's
// connection stays open while it lives: a bare X server resets, or with -terminate ends,
// when its only client leaves, and Qt's own connection would come too late.
class DisplayProbe
{
public:
    DisplayProbe();
    ~DisplayProbe();
    DisplayProbe(const DisplayProbe &) = delete;
    DisplayProbe &operator=(const DisplayProbe &) = delete;

    // Why there is no display, or empty when there is one (or another platform was chosen).
    QString missing() const { return m_missing; }

private:
    struct Connection;  // the window system's, where it has one to open
    std::unique_ptr<Connection> m_connection;
    QString m_missing;
};

// Whether the main window's fixed texts, drawn live on this desktop, would be pixel for pixel
// the picture generator's drawings of them (fonts-wine's faces under Debian's stock font
// rules, at scale 1), so that its first frame may show those (ui::deferFontsToPictures) and
// load no font before it: font work was most of the first paint's cost. Not where that may
// differ: the faces missing, the user's or the administrator's own font settings or fonts, a
// scaled screen. Call once the application object exists, before any font is asked for.
bool firstTextsMatchPictures();

}  // namespace app
