#include "OwnWeston.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace {
constexpr int kStartMs = 60000;   // weston and its shell on a busy machine; a second when idle
constexpr int kAnswerMs = 30000;  // a debug client or the screenshooter, as xtool() allows

// The shell's background is a view of the compositor's scene like any other: once it is
// there, the desktop is drawn and takes windows in.
bool hasBackground(const QString &scene)
{
    return scene.contains(QLatin1String("background for output"));
}
}  // namespace

OwnWeston::OwnWeston()
{
    QFile config(m_session.file(QStringLiteral("weston.ini")));
    if (!m_session.valid() || !config.open(QIODevice::WriteOnly))
        return;
    // No fading in of the desktop or of a window: a picture shows what is there.
    config.write("[shell]\nbackground-color=0xff2a6f4e\npanel-position=none\nstartup-animation=none\n"
                 "animation=none\nclose-animation=none\nfocus-animation=none\n");
    config.close();
    m_weston.setProcessEnvironment(m_session.compositor());
    m_weston.start(QStringLiteral("weston"), {"--backend=headless-backend.so", "--socket=" + WaylandSession::socket(), "--width=1280",
                                               "--height=1024", "--use-pixman", "--debug", "--config=" + config.fileName()});
    const QDeadlineTimer deadline(kStartMs);
    const auto await = [&](const auto &condition) {
        while (!deadline.hasExpired() && m_weston.state() != QProcess::NotRunning) {
            if (condition())
                return true;
            QTest::qWait(100);
        }
        return false;
    };
    const auto scene = [this] { return run(QStringLiteral("weston-debug"), {"scene-graph"}); };
    // Asked once it listens: a debug client that finds no socket says so in the log.
    if (!await([this] { return QFile::exists(m_session.file(WaylandSession::socket())); }) || !await([&] { return hasBackground(scene()); }))
        return;
    const QString log = m_session.file(QStringLiteral("protocol.log"));
    m_protocolLog.setProcessEnvironment(environment());
    m_protocolLog.setStandardOutputFile(log);
    m_protocolLog.start(QStringLiteral("weston-debug"), {"proto"});
    // The log starts once weston-debug is bound to it: from then on a client's requests show.
    m_running = await([&] { return !scene().isEmpty() && QFileInfo(log).size() > 0; });
}

OwnWeston::~OwnWeston()
{
    m_protocolLog.end(SIGTERM);
    m_weston.end(SIGTERM);
}

QString OwnWeston::run(const QString &program, const QStringList &args) const
{
    TestProcess process;
    process.setProcessEnvironment(environment());
    process.setWorkingDirectory(m_session.folder());
    process.start(program, args);
    if (!process.waitForFinished(kAnswerMs))
        qWarning("%s %s: no answer within %d s", qPrintable(program), qPrintable(args.join(' ')), kAnswerMs / 1000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QList<OwnWeston::View> OwnWeston::views() const
{
    // "View 0 (role xdg_toplevel, PID 123, surface ID 7, top-level window 'Title' of app, 0x…):"
    // and on a later line "position: (x1, y1) -> (x2, y2)"; front first within a layer, the
    // front layer first.
    static const QRegularExpression view(QStringLiteral(
        R"(role xdg_toplevel, PID (\d+), surface ID \d+, top-level window '(.*)' of [^\n]*\n\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))"));
    QList<View> views;
    for (const QRegularExpressionMatch &match : view.globalMatch(run(QStringLiteral("weston-debug"), {"scene-graph"}))) {
        const QPoint from(match.captured(3).toInt(), match.captured(4).toInt());
        const QPoint to(match.captured(5).toInt(), match.captured(6).toInt());
        views.append({match.captured(2), match.captured(1).toLongLong(), QRect(from, to - QPoint(1, 1))});
    }
    return views;
}

QImage OwnWeston::screenshot() const
{
    // It writes wayland-screenshot-<time>.png into the folder it runs in.
    const QDir folder(m_session.folder());
    run(QStringLiteral("weston-screenshooter"), {});
    QImage shot;
    for (const QString &name : folder.entryList({QStringLiteral("wayland-screenshot-*.png")})) {
        shot.load(folder.filePath(name));
        QFile::remove(folder.filePath(name));
    }
    return shot.convertToFormat(QImage::Format_RGB32);
}

QString OwnWeston::requests() const
{
    QFile log(m_session.file(QStringLiteral("protocol.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}
