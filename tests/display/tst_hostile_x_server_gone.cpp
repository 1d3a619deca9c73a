// The X server goes away under the running program: it ends at once with a message of
// Qt's, never hanging on a connection that is gone and never crashing on the way out.
#include "OwnXServer.h"
#include "XDesktop.h"

#include <QElapsedTimer>
#include <QTest>

class TestXServerGone : public QObject
{
    Q_OBJECT
private slots:
    void programEndsPromptly_data();
    void programEndsPromptly();
};

void TestXServerGone::programEndsPromptly_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<bool>("helpShown");
    QTest::newRow("bare server") << false << false;
    QTest::newRow("with a window manager, help shown") << true << true;
}

void TestXServerGone::programEndsPromptly()
{
    QFETCH(bool, windowManager);
    QFETCH(bool, helpShown);
    OwnXServer server({"-screen", "0", "1280x1024x24"}, windowManager);
    Program program;
    QVERIFY(program.main());
    if (helpShown) {
        clickAt(program.main(), QPoint(21, 13));
        QVERIFY(program.window(QStringLiteral("Помощь")));
    }

    QElapsedTimer ended;
    ended.start();
    server.kill();
    const int status = program.waitForExit(3000);
    QVERIFY2(status > 0, "no prompt, orderly exit after the X server went away");
    qInfo("ended %lld ms after the server, status %d", ended.elapsed(), status);
}

QTEST_MAIN(TestXServerGone)
#include "tst_hostile_x_server_gone.moc"
