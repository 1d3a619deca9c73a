#include "OwnXServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

namespace {
// A display number that no server uses, neither by its socket file nor by the abstract
// socket that clients try first (a server in another mount namespace shows only that one).
int freeDisplay()
{
    QFile sockets(QStringLiteral("/proc/net/unix"));
    const QByteArray inUse = sockets.open(QIODevice::ReadOnly) ? sockets.readAll() : QByteArray();
    for (;;) {
        const int number = int(QRandomGenerator::global()->bounded(200, 1000));
        const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(number);
        if (!QFile::exists(QString::fromLatin1(socket)) && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
            && !inUse.contains(socket + '\n'))
            return number;
    }
}
}  // namespace

OwnXServer::OwnXServer(const QStringList &screens, bool windowManager)
    : m_display(qgetenv("DISPLAY")), m_log(qgetenv("ZELVIKA_X_LOG"))
{
    const QByteArray display = ":" + QByteArray::number(freeDisplay());
    // -displayfd 1: the server prints the display's number once it listens.
    // -noreset: a server resets whenever its last client leaves, and refuses connections
    // while it does. The tests' own probes (xdotool) come and go while the program starts,
    // and a reset then refused the program's first connection; a real session always has a
    // client of its own connected (the one that started the program, a window manager).
    m_xvfb.start(QStringLiteral("Xvfb"), QStringList{display, "-displayfd", "1", "-nolisten", "tcp", "-noreset"} + screens);
    for (QDeadlineTimer deadline(30000); !m_xvfb.canReadLine() && !deadline.hasExpired();)
        m_xvfb.waitForReadyRead(100);
    qputenv("DISPLAY", display);
    qputenv("ZELVIKA_X_LOG", m_xvfb.errorLog().toLocal8Bit());  // where it lists its grabs
    qputenv("QT_QPA_PLATFORM", "xcb");  // for the programs started from here on
    if (!m_xvfb.canReadLine())
        QFAIL("Xvfb did not start within 30 s");
    if (!windowManager)
        return;
    m_windowManager.start(QStringLiteral("openbox"), {});
    if (!windowManagerReady(30000))
        QFAIL("openbox did not take windows in within 30 s");
}

OwnXServer::~OwnXServer()
{
    m_windowManager.end();
    kill();
    qputenv("DISPLAY", m_display);
    qputenv("ZELVIKA_X_LOG", m_log);
}

void OwnXServer::kill()
{
    m_xvfb.end(SIGTERM);  // it drops every client at once, and leaves no stale lock behind
}
