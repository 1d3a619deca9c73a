// Started where there is no display to open, the program says so in one line on standard
// error and ends with status 1: never Qt's abort with its core dump.
#include <QProcess>
#include <QTest>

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
    QTest::addColumn<QString>("says");
    QTest::newRow("nothing set") << "" << "" << "DISPLAY is not set";
    QTest::newRow("x11 chosen, nothing set") << "xcb" << "" << "DISPLAY is not set";
    QTest::newRow("no server there") << "" << ":4913" << "cannot open display \":4913\"";
    QTest::newRow("x11 chosen, no server there") << "xcb" << ":4913.0" << "cannot open display \":4913.0\"";
    QTest::newRow("not a display name") << "" << "no such place" << "cannot open display \"no such place\"";
}

void TestNoDisplay::oneLineAndStatusOne()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, says);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZELVIKA_EXE), {});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);  // no signal, so no core dump
    QCOMPARE(program.exitCode(), 1);
    const QString error = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(error.count(QLatin1Char('\n')), 1);
    QVERIFY(error.endsWith(QLatin1Char('\n')));
    QVERIFY2(error.startsWith(QLatin1String("zelvika: ")) && error.contains(says), qPrintable(error));
    QVERIFY(program.readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_no_display.moc"
