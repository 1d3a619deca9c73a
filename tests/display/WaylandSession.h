#pragma once

#include "XDesktop.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>

// What a Wayland desktop of the test's own runs in (OwnWeston, OwnCompositor): a runtime folder
// of its own, which holds the compositor's socket (one name serves all: each desktop has its
// own folder), and a session bus, started here and ended when this ends (after the
// compositor, which the owner ends first).
class WaylandSession
{
public:
    WaylandSession();
    ~WaylandSession();

    bool valid() const { return m_runtime.isValid(); }
    // A file of the runtime folder.
    QString file(const QString &name) const { return m_runtime.filePath(name); }
    QString folder() const { return m_runtime.path(); }
    QString bus() const;
    // The name the compositor is to give its socket.
    static QString socket() { return QStringLiteral("zelvika-wayland"); }

    // For the compositor: the runtime folder (also as its home) and the bus.
    QProcessEnvironment compositor() const;
    // For a program started on the desktop: its compositor and session bus, no X display,
    // no platform chosen.
    QProcessEnvironment client() const;

private:
    QTemporaryDir m_runtime;
    TestProcess m_bus{SIGTERM};  // SIGTERM, should the test die, lets it take its socket away
};
