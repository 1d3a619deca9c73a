// Started where there is no display to open, the program says so in one line on standard
// error and ends with status 1: never Qt's abort with its core dump. Neither an X server nor a
// Wayland compositor: a Wayland session's display is looked for under XDG_RUNTIME_DIR, here
// an empty folder of the test's own.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

// Runs the real program as a child process once per data row, in an environment where every
// display it could try is missing. A row gives the platform and display variables to set and the
// text expected in the error. The test rebuilds the environment from those, waits for the program
// to end, then checks how it ended and what it wrote.
class TestNoDisplay : public QObject
{
    Q_OBJECT
private slots:
    void oneLineAndStatusOne_data();
    void oneLineAndStatusOne();
};

void TestNoDisplay::oneLineAndStatusOne_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("says");
    QTest::newRow("nothing set") << "" << "" << "" << "DISPLAY is not set";
    QTest::newRow("x11 chosen, nothing set") << "xcb" << "" << "" << "DISPLAY is not set";
    QTest::newRow("no server there") << "" << ":4913" << "" << "cannot open display \":4913\"";
    QTest::newRow("x11 chosen, no server there") << "xcb" << ":4913.0" << "" << "cannot open display \":4913.0\"";
    QTest::newRow("not a display name") << "" << "no such place" << "" << "cannot open display \"no such place\"";
    QTest::newRow("x11 preferred on a wayland session") << "" << ":4913" << "wayland-7" << "cannot open display \":4913\"";
    QTest::newRow("x11 chosen, wayland session") << "xcb" << "" << "wayland-7" << "DISPLAY is not set";
    QTest::newRow("wayland session, no compositor there")
        << "" << "" << "wayland-7" << "cannot connect to Wayland display \"wayland-7\"";
    QTest::newRow("wayland chosen, no compositor there")
        << "wayland" << ":4913" << "wayland-7" << "cannot connect to Wayland display \"wayland-7\"";
    // Qt's names for its Wayland platform all begin so; many guides still advise wayland-egl.
    QTest::newRow("wayland-egl chosen, no compositor there")
        << "wayland-egl" << "" << "wayland-7" << "cannot connect to Wayland display \"wayland-7\"";
    QTest::newRow("wayland chosen, nothing set")
        << "wayland" << "" << "" << "cannot connect to Wayland display \"wayland-0\"";
    QTest::newRow("wayland session, socket path nowhere")
        << "" << "" << "/nonexistent/wayland-7" << "cannot connect to Wayland display \"/nonexistent/wayland-7\"";
}

void TestNoDisplay::oneLineAndStatusOne()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, says);
    const QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Cleared first so that the session running the test cannot lend the program a working
    // display; WAYLAND_SOCKET would even hand over an open connection.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const auto &[name, value] : {std::pair{"QT_QPA_PLATFORM", platform}, std::pair{"DISPLAY", display},
                                      std::pair{"WAYLAND_DISPLAY", waylandDisplay}}) {
        // A variable set to nothing is not the same as an unset one, so empty values are not
        // inserted.
        if (!value.isEmpty())
            environment.insert(QLatin1String(name), value);
    }

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZELVIKA_EXE), {});
    // Also false on a timeout: a program that hangs or keeps running instead of giving up fails
    // here after ten seconds.
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);  // no signal, so no core dump
    QCOMPARE(program.exitCode(), 1);
    const QString error = QString::fromUtf8(program.readAllStandardError());
    // One newline in all, and at the very end, together mean a single complete line.
    QCOMPARE(error.count(QLatin1Char('\n')), 1);
    QVERIFY(error.endsWith(QLatin1Char('\n')));
    QVERIFY2(error.startsWith(QLatin1String("zelvika: ")) && error.contains(says), qPrintable(error));
    QVERIFY(program.readAllStandardOutput().isEmpty());
}

// Without a GUI application object the test itself needs no display.
QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_no_display.moc"
