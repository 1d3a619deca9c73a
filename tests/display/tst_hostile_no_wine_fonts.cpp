// Debian's fonts-wine missing: an empty folder is mounted over its fonts in a mount
// namespace of the program's own (in a user namespace, so no root is needed), and the
// program must still start and draw its texts, in the fallback face.
#include "XDesktop.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
const QRect kTitleLabel(192, 40, 230, 16);  // "Название магического порошка:"

QImage titleLabel(qulonglong window)
{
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
    QImage withWine;
    {
        Program program;
        QVERIFY(program.main());
        withWine = titleLabel(program.main());
    }

    QTemporaryDir empty;
    const Program program({"unshare", "--user", "--map-root-user", "--mount", "sh", "-c",
                           "mount --bind \"$0\" /usr/share/wine/fonts && exec \"$1\"", empty.path()});
    QVERIFY2(program.main(), "no main window without the wine fonts");
    const QImage fallback = titleLabel(program.main());

    QVERIFY(inkedPixels(withWine) > 100);
    QVERIFY2(inkedPixels(fallback) > 100, "the fallback face drew no text");
    QVERIFY2(fallback != withWine, "the wine fonts were not hidden");
}

QTEST_MAIN(TestNoWineFonts)
#include "tst_hostile_no_wine_fonts.moc"
