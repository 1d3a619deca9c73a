#pragma once

#include "XDesktop.h"

#include <QStringList>

// An X server of the test's own (Xvfb), with or without a window manager. While it runs,
// this process's DISPLAY names it, so Program and the X tools that TestProcess runs use it.
// Not xsession.sh's shared session: each row gets a fresh server of its own screen size,
// may lose it under the program, and its processes die with the test even when it is killed
// (the session's daemons are detached, and only a ctest fixture ends them).
class OwnXServer
{
public:
    explicit OwnXServer(const QStringList &screens = {"-screen", "0", "1280x1024x24"},
                        bool windowManager = true);
    ~OwnXServer();

    bool running() const { return m_xvfb.state() == QProcess::Running; }
    void kill();  // the server goes away under its clients

private:
    // Declared first, so ended last: its clients go before it. SIGTERM, should the test die,
    // lets it remove its lock file.
    TestProcess m_xvfb{SIGTERM};
    TestProcess m_windowManager;
    QByteArray m_display;  // DISPLAY and ZELVIKA_X_LOG before this server
    QByteArray m_log;
};
