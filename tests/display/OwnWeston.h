#pragma once

#include "WaylandSession.h"

#include <QImage>
#include <QList>
#include <QProcessEnvironment>
#include <QRect>

// A Wayland desktop of the test's own without XWayland: weston on its headless backend,
// drawing on the processor so that its screenshooter has pixels to give, under a plain
// desktop colour and no panel, with a session bus beside it. Its debug protocol, on for
// this, says what the compositor holds: its scene and every request its clients make.
// The headless backend has no input devices: nothing can press or move the pointer.
class OwnWeston
{
public:
    OwnWeston();
    ~OwnWeston();

    // Whether the desktop came up: it shows its background and takes windows in.
    bool running() const { return m_running; }

    // A top-level window as the compositor lists it, from the front.
    struct View {
        QString title;
        qint64 pid = 0;
        QRect place;  // on the screen, with whatever the client draws around its content
    };
    QList<View> views() const;

    // The whole screen as the compositor shows it, or a null image.
    QImage screenshot() const;

    // The requests the compositor's clients have made of it so far, one a line.
    QString requests() const;

    // For a program started on this desktop: its compositor and session bus, no X display,
    // no platform chosen.
    QProcessEnvironment environment() const { return m_session.client(); }
    QString sessionBus() const { return m_session.bus(); }

private:
    QString run(const QString &program, const QStringList &args) const;

    WaylandSession m_session;  // the pictures too
    // Ended in the reverse order: the protocol log, then the compositor. SIGTERM, should the
    // test die, lets the compositor take its socket and lock away.
    TestProcess m_weston{SIGTERM};
    TestProcess m_protocolLog{SIGTERM};
    bool m_running = false;
};
