// Debian's fonts-wine missing: an empty folder is mounted over its fonts in a mount
// namespace of the program's own (so this needs root), and the program must still start
// and draw its texts, in the fallback face.
#include "XDesktop.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <unistd.h>

namespace {
const QRect kTitleLabel(192, 40, 230, 16);  // "Название магического порошка:"

qulonglong mainWindowOf(qint64 pid)
{
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(50)) {
        const QString found = xtool("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid),
                                                "--name", QStringLiteral("^Зельвика v1.1$")});
        if (!found.isEmpty())
            return found.section('\n', 0, 0).toULongLong();
    }
    return 0;
}

QImage titleLabel(qulonglong window)
{
    QTest::qWait(300);
    return screenshot().copy(kTitleLabel.translated(geometry(window).topLeft()));
}

int inkedPixels(const QImage &image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qGray(image.pixel(x, y)) > 96;
    return inked;
}
}  // namespace

class TestNoWineFonts : public QObject
{
    Q_OBJECT
private slots:
    void startsWithTheFallbackFace();
};

void TestNoWineFonts::startsWithTheFallbackFace()
{
    if (geteuid() != 0)
        QSKIP("hiding the fonts needs a mount namespace, which needs root");
    QImage withWine;
    {
        Program program;
        QVERIFY(program.main());
        withWine = titleLabel(program.main());
    }

    QTemporaryDir empty;
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral("unshare"),
                  {"--mount", "sh", "-c", "mount --bind \"$0\" /usr/share/wine/fonts && exec \"$1\"",
                   empty.path(), QStringLiteral(ZELVIKA_EXE)});
    const qulonglong main = mainWindowOf(program.processId());
    QVERIFY2(main, "no main window without the wine fonts");
    const QImage fallback = titleLabel(main);
    program.kill();
    program.waitForFinished();

    QVERIFY(inkedPixels(withWine) > 100);
    QVERIFY2(inkedPixels(fallback) > 100, "the fallback face drew no text");
    QVERIFY2(fallback != withWine, "the wine fonts were not hidden");
}

QTEST_MAIN(TestNoWineFonts)
#include "tst_hostile_no_wine_fonts.moc"
