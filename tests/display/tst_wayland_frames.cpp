// The program on the Wayland desktops most people have, on their compositors' own surfaces
// rather than through XWayland: Qt is never made ready to draw frames of its own, which would
// need its GL client, and the program loads no GL driver, which it never draws with. KDE's KWin
// draws the frames of windows itself; where the compositor leaves them to the program (GNOME's
// mutter), the program draws its help window's title bar itself.
#include "XDesktop.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {
constexpr int kShowMs = 60000;  // the main window's first picture on a busy machine

// Whether the client whose Wayland requests (WAYLAND_DEBUG) the file at `log` holds has handed
// the compositor a first picture: a commit of a surface that a buffer was attached to.
bool firstPictureCommitted(const QString &log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    static const QRegularExpression attached(QStringLiteral(R"(-> wl_surface@(\d+)\.attach\(wl_buffer@)"));
    const QString requests = QString::fromUtf8(file.readAll());
    for (const QRegularExpressionMatch &match : attached.globalMatch(requests)) {
        if (requests.indexOf(QStringLiteral("-> wl_surface@%1.commit()").arg(match.captured(1)), match.capturedEnd()) >= 0)
            return true;
    }
    return false;
}
}  // namespace

class TestWaylandFrames : public QObject
{
    Q_OBJECT
private slots:
    void noGlDriverWhoeverDrawsTheFrames_data();
    void noGlDriverWhoeverDrawsTheFrames();
};

void TestWaylandFrames::noGlDriverWhoeverDrawsTheFrames_data()
{
    QTest::addColumn<QString>("session");  // its folder, as xsession.sh keeps it
    QTest::newRow("KDE's KWin, which draws the frames") << qEnvironmentVariable("ZELVIKA_SESSION_KWIN");
    QTest::newRow("GNOME's mutter, which leaves them to the program") << qEnvironmentVariable("ZELVIKA_SESSION_MUTTER");
}

void TestWaylandFrames::noGlDriverWhoeverDrawsTheFrames()
{
    QFETCH(QString, session);
    QVERIFY(!session.isEmpty());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), session + QStringLiteral("/run"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + session + QStringLiteral("/bus"));
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    TestProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZELVIKA_EXE), {});
    QVERIFY2(QTest::qWaitFor([&] { return firstPictureCommitted(program.errorLog()); }, kShowMs),
             "the main window gave the compositor no picture within 60 s");
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(!mapped.contains("/libEGL_mesa.so"));
    QVERIFY(!mapped.contains("_dri.so"));
    QCOMPARE(program.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TestWaylandFrames)
#include "tst_wayland_frames.moc"
