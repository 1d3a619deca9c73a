// The installed desktop entry, launched as a desktop's menu would: its command starts the
// program, and the launcher finds the program's windows by the entry's window class.
#include "Installed.h"
#include "XDesktop.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

class TestDesktopLaunchX11 : public QObject
{
    Q_OBJECT
private slots:
    void entryStartsTheProgramUnderItsWindowClass();
};

void TestDesktopLaunchX11::entryStartsTheProgramUnderItsWindowClass()
{
    const auto entry = desktopEntry();
    const QStringList command = entry.value("Exec").split(' ', Qt::SkipEmptyParts);
    QVERIFY(!command.isEmpty());
    TestProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", installed("games") + ':' + environment.value("PATH"));
    environment.remove("QT_QPA_PLATFORM");  // as a desktop session starts it
    program.setProcessEnvironment(environment);
    // The shell finds the command on the PATH given to it, as a launcher does.
    program.start(QStringLiteral("/bin/sh"), QStringList{"-c", "exec \"$0\" \"$@\""} + command);
    QVERIFY(program.waitForStarted());
    // The launcher's rule: a visible window of the program whose class is StartupWMClass.
    const QStringList search = {"search", "--all", "--onlyvisible", "--pid", QString::number(program.processId()),
                                "--class", "^" + QRegularExpression::escape(entry.value("StartupWMClass")) + "$"};
    QString found;
    for (QDeadlineTimer deadline(30000); found.isEmpty() && !deadline.hasExpired(); QThread::msleep(50))
        found = xtool(QStringLiteral("xdotool"), search);
    QVERIFY2(!found.isEmpty(), "no window of the program has the entry's window class");
}

QTEST_MAIN(TestDesktopLaunchX11)
#include "tst_desktop_launch_x11.moc"
