#pragma once

#include "WaylandSession.h"

#include <QList>
#include <functional>
#include <QRect>

// A Wayland desktop of the test's own without XWayland, as GNOME's or KDE's session has it: its
// compositor (mutter or KWin) on a virtual screen of 1280 x 1024, with a session bus beside it.
// What the compositor makes of the program's windows is read from the compositor itself: KWin
// runs a script of the test's that lists its windows, mutter writes where it places and puts
// each one, and when it shows and hides it, to its log (MUTTER_DEBUG). Neither has input devices.
class OwnCompositor
{
public:
    enum Kind { Mutter, KWin };
    explicit OwnCompositor(Kind kind);
    ~OwnCompositor();

    // Whether the compositor came up: it takes clients in and answers on the session bus.
    bool running() const { return m_running; }

    // A top-level window as the compositor holds it. Mutter names none of them: its windows
    // are told apart by the order in which they came ("W0", "W1"...).
    struct Window {
        QString title;
        QRect place;  // on the screen, with whatever frame the compositor draws
        bool operator==(const Window &) const = default;
    };
    QList<Window> windows() const;

    // Clicks the left button at `at` on the screen as the user's pointer would, through the
    // compositor's own remote-desktop service (mutter's); false where there is none to ask.
    bool click(QPoint at);
    // Presses the keys of evdev codes `codes` in that order (modifiers first), and releases
    // them the other way round, the same way.
    bool key(const QList<uint> &codes);

    // For a program started on this desktop: its compositor and session bus, no X display,
    // no platform chosen.
    QProcessEnvironment environment() const { return m_session.client(); }
    QString sessionBus() const { return m_session.bus(); }

private:
    QList<Window> kwinWindows() const;
    QList<Window> mutterWindows() const;
    QString log() const;

    bool startInput();
    bool madeByUse(const std::function<bool()> &send) const;
    bool takenIn(const std::function<bool()> &send, int ms) const;
    bool remoteDesktop(const QString &method, const QVariantList &arguments) const;

    Kind m_kind;
    QString m_input;  // the remote-desktop session, once one is started
    WaylandSession m_session;  // the log and the scripts too
    TestProcess m_compositor{SIGTERM};
    bool m_running = false;
};
