#include "HostileDesktop.h"

#include "XDesktop.h"

#include <QDeadlineTimer>
#include <QThread>

OwnXServer::OwnXServer(const QStringList &screens, bool windowManager) : m_display(qgetenv("DISPLAY"))
{
    // -displayfd 1: the server picks a free display and prints its number once it listens.
    m_xvfb.start(QStringLiteral("Xvfb"), QStringList{"-displayfd", "1", "-nolisten", "tcp"} + screens);
    for (QDeadlineTimer deadline(10000); !m_xvfb.canReadLine() && !deadline.hasExpired();)
        m_xvfb.waitForReadyRead(100);
    qputenv("DISPLAY", ":" + m_xvfb.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");  // for the programs started from here on
    if (!windowManager)
        return;
    m_windowManager.start(QStringLiteral("openbox"), {});
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(100))
        if (xtool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains(QLatin1String("window")))
            break;
}

OwnXServer::~OwnXServer()
{
    m_windowManager.kill();
    m_windowManager.waitForFinished();
    kill();
    qputenv("DISPLAY", m_display);
}

void OwnXServer::kill()
{
    m_xvfb.terminate();  // it drops every client at once, and leaves no stale lock behind
    m_xvfb.waitForFinished();
}
