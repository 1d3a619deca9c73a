// What painting the main window costs the machine beside it: the game a player keeps open next
// to the program needs its processor more than a 440 x 514 picture needs threads. No paint of
// the main window, the first or any later one, starts a thread of Qt's pool.
#include "Fonts.h"
#include "WindowSet.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QThreadPool>
#include <functional>

namespace {
// The threads of this process that Qt's pool started, by their name; idle ones stay for half
// a minute, so a paint's are still there when it has ended.
int poolThreads()
{
    int pooled = 0;
    for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)")
            ++pooled;
    }
    return pooled;
}

// Ends the pool's idle threads, which earlier paints may have left; the system lists an ended
// thread a moment longer.
void forgetPoolThreads()
{
    QThreadPool::globalInstance()->waitForDone();
    QTRY_COMPARE(poolThreads(), 0);
}

// Lets every update that is asked for be painted.
void paintPending()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void showAndPaint(app::WindowSet &windows, QWidget *window)
{
    windows.show(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    paintPending();
}

// Clicks powders whose texts grow and shrink the panel's labels and description (the longest
// name, the shortest, the two-column ingredients, the finishing powder's "..."), the panel
// repainting after each.
void clickPowders(app::WindowSet &windows)
{
    showAndPaint(windows, &windows.Form1);
    forgetPoolThreads();
    for (const char *name : {"Image31", "Image1", "Image16", "Image41", "Image11", "Image22"}) {
        QTest::mouseClick(windows.Form1.findChild<QWidget *>(QLatin1String(name)), Qt::LeftButton);
        paintPending();
    }
}
}  // namespace

class TestPainting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ui::registerBundledFonts(); }
    void startsNoPoolThread_data();
    void startsNoPoolThread();
};

void TestPainting::startsNoPoolThread_data()
{
    QTest::addColumn<std::function<void(app::WindowSet &)>>("use");
    QTest::newRow("main window's first paint") << std::function([](app::WindowSet &w) { showAndPaint(w, &w.Form1); });
    QTest::newRow("main window, powders clicked") << std::function(clickPowders);
}

void TestPainting::startsNoPoolThread()
{
    QFETCH(std::function<void(app::WindowSet &)>, use);
    forgetPoolThreads();
    app::WindowSet windows;
    use(windows);
    QCOMPARE(poolThreads(), 0);
}

QTEST_MAIN(TestPainting)
#include "tst_painting.moc"
