// Draws every picture afresh and holds the committed ones against that drawing. Decoded
// pixels may differ by a little colour (JPEG and palette choice magnify the last bit of a
// drawing); everything else must match exactly: the file list, formats, image sizes and
// depths, alpha, and where the skin's aqua key lies. A second drawing must give the same bytes.
#include "../common/Places.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <cstdlib>
#include <memory>

#include "StoredFile.h"

namespace {

constexpr int ColourTolerance = 2;
constexpr int DrawingDeadlineMs = 5 * 60 * 1000;  // a few seconds alone; room for a busy machine

QString committedDir() { return QStringLiteral(ZELVIKA_ART_DIR); }

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList unionOf(QStringList a, const QStringList &b)
{
    a += b;
    a.removeDuplicates();
    a.sort();
    return a;
}

// The picture as seen on any background: colour weighted by alpha, alpha itself.
std::array<int, 4> seen(QRgb c)
{
    const int a = qAlpha(c);
    const auto weighted = [a](int v) { return (v * a + 127) / 255; };
    return {weighted(qRed(c)), weighted(qGreen(c)), weighted(qBlue(c)), a};
}

// Empty when the two decoded images agree; otherwise how many pixels do not, and the first.
QString pixelDifference(const QImage &committedImage, const QImage &freshImage)
{
    const QImage a = committedImage.convertToFormat(QImage::Format_ARGB32);
    const QImage b = freshImage.convertToFormat(QImage::Format_ARGB32);
    int wrong = 0;
    QString first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const auto s = seen(p), t = seen(q);
            bool same = s[3] == t[3] && (p == kSkinKey) == (q == kSkinKey);
            for (size_t i = 0; i < 3; ++i)
                same = same && std::abs(s[i] - t[i]) <= ColourTolerance;
            if (same)
                continue;
            if (wrong++ == 0)
                first = QStringLiteral("at %1,%2, committed #%3, fresh #%4")
                            .arg(x).arg(y).arg(p, 8, 16, QLatin1Char('0')).arg(q, 8, 16, QLatin1Char('0'));
        }
    return wrong == 0 ? QString() : QStringLiteral("%1 pixels differ, first %2").arg(wrong).arg(first);
}

// Runs the generator into each folder at once; empty when every run succeeded. A run still
// going when this returns is ended with its QProcess. The generator is run as from a shell
// with no display and no platform chosen: it must need neither.
QString draw(const QStringList &folders)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const QString &folder : folders) {
        runs.push_back(std::make_unique<QProcess>());
        runs.back()->setProcessEnvironment(environment);
        runs.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        runs.back()->start(QStringLiteral(ZELVIKA_ARTGEN),
                           {"--sources", QStringLiteral(ZELVIKA_ART_SOURCES), "--out", folder});
    }
    for (const auto &run : runs) {
        if (!run->waitForFinished(DrawingDeadlineMs))
            return "artgen did not finish in time: " + run->errorString();
        if (run->exitStatus() != QProcess::NormalExit || run->exitCode() != 0)
            return QStringLiteral("artgen failed with exit code %1").arg(run->exitCode());
    }
    return {};
}

} // namespace

class FreshArtTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sameBytesTwice_data();
    void sameBytesTwice();
    void committedMatchesFresh_data();
    void committedMatchesFresh();

private:
    QTemporaryDir m_first;
    QTemporaryDir m_second;
};

void FreshArtTest::initTestCase()
{
    QVERIFY(m_first.isValid() && m_second.isValid());
    const QString failure = draw({m_first.path(), m_second.path()});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(!filesUnder(m_first.path()).isEmpty(), "artgen drew nothing");
}

void FreshArtTest::sameBytesTwice_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : unionOf(filesUnder(m_first.path()), filesUnder(m_second.path())))
        QTest::newRow(qPrintable(file)) << file;
}

void FreshArtTest::sameBytesTwice()
{
    QFETCH(QString, file);
    const QByteArray first = fileBytes(QDir(m_first.path()).filePath(file));
    QVERIFY2(!first.isEmpty(), "missing from the first drawing");
    QVERIFY2(first == fileBytes(QDir(m_second.path()).filePath(file)), "the second drawing differs");
}

void FreshArtTest::committedMatchesFresh_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : unionOf(filesUnder(committedDir()), filesUnder(m_first.path())))
        QTest::newRow(qPrintable(file)) << file;
}

void FreshArtTest::committedMatchesFresh()
{
    QFETCH(QString, file);
    const QString committedPath = QDir(committedDir()).filePath(file);
    const QString freshPath = QDir(m_first.path()).filePath(file);
    QVERIFY2(QFile::exists(freshPath), "no longer drawn: remove it from assets/art");
    QVERIFY2(QFile::exists(committedPath), "not committed: build the artwork target");

    QByteArray committedFormat, freshFormat;
    const std::vector<QImage> committed = readImages(committedPath, &committedFormat);
    const std::vector<QImage> fresh = readImages(freshPath, &freshFormat);
    QCOMPARE(committedFormat, freshFormat);
    QCOMPARE(headerDepths(committedFormat, fileBytes(committedPath)), headerDepths(freshFormat, fileBytes(freshPath)));
    QCOMPARE(committed.size(), fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) {
        QVERIFY2(!fresh[i].isNull() && !committed[i].isNull(), "Qt cannot read it");
        QCOMPARE(committed[i].size(), fresh[i].size());
        const QString difference = pixelDifference(committed[i], fresh[i]);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("image %1: %2; build the artwork target").arg(i).arg(difference)));
    }
}

QTEST_MAIN(FreshArtTest)
#include "tst_freshart.moc"
