// What is published is the same bytes from the same commit: rebuild.sh makes it all once more
// in another folder, on another file system, with another umask, time zone and locale, and
// later; every file must come out byte for byte as the test command's own build made it.
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

const QString out = QStringLiteral(OUT_DIR);

// The first offset at which two files differ, or -1 where they are the same bytes.
qint64 firstDifference(const QByteArray &a, const QByteArray &b)
{
    const qint64 common = std::min(a.size(), b.size());
    for (qint64 i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return i;
    }
    return a.size() == b.size() ? -1 : common;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// diffoscope's account of the difference: which member of an archive, which section, which
// field. Its start says enough; the whole can run to megabytes.
QStringList diffoscope(const QString &reference, const QString &rebuilt)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("diffoscope"));
    if (program.isEmpty())
        return {QStringLiteral("(diffoscope, of Debian's diffoscope-minimal, would say why)")};
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {QStringLiteral("--no-progress"), QStringLiteral("--text"), QStringLiteral("-"),
                            QStringLiteral("--max-text-report-size"), QStringLiteral("20000"), reference, rebuilt});
    if (!process.waitForFinished(300'000))
        process.kill();
    process.waitForFinished();
    return QString::fromUtf8(process.readAll()).split(QLatin1Char('\n')).mid(0, 80);
}

// The one file in FOLDER whose name ends in SUFFIX.
QString onlyFile(const QString &folder, const QString &suffix)
{
    const QStringList found = QDir(folder).entryList({QLatin1Char('*') + suffix}, QDir::Files);
    return found.size() == 1 ? folder + QLatin1Char('/') + found.first() : folder + QStringLiteral("/(no single *") + suffix + QLatin1Char(')');
}

}

class TestSameBytes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sameBytes_data();
    void sameBytes();
    void sumsNameEveryArtefact_data();
    void sumsNameEveryArtefact();
};

void TestSameBytes::initTestCase()
{
    QProcess rebuild;
    rebuild.setProcessChannelMode(QProcess::MergedChannels);
    rebuild.setStandardOutputFile(out + QStringLiteral(".log"));
    rebuild.start(QStringLiteral(REBUILD), {QStringLiteral(SOURCE_DIR), QStringLiteral(BUILD_DIR), QStringLiteral(EPOCH), out});
    // The Windows and the Linux build once more: a few minutes on two cores.
    QVERIFY(rebuild.waitForFinished(25 * 60'000));
    QVERIFY2(rebuild.exitStatus() == QProcess::NormalExit && rebuild.exitCode() == 0,
             qPrintable(QStringLiteral("the rebuild failed; its log: ") + out + QStringLiteral(".log:\n")
                        + QString::fromUtf8(contents(out + QStringLiteral(".log")).right(4000))));
}

void TestSameBytes::sameBytes_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("rebuilt");
    const QString dist = QStringLiteral(SOURCE_DIR "/dist/zelvika-" VERSION "-windows-x64");
    const QString rebuiltDist = out + QStringLiteral("/rebuilt/dist/zelvika-" VERSION "-windows-x64");
    QTest::newRow("Debian package") << onlyFile(out + QStringLiteral("/reference"), QStringLiteral(".deb"))
                                    << onlyFile(out + QStringLiteral("/rebuilt"), QStringLiteral(".deb"));
    QTest::newRow("program with its debug information")
        << QStringLiteral(BUILD_DIR "/zelvika") << out + QStringLiteral("/rebuilt/zelvika");
    QTest::newRow("Windows zip") << dist + QStringLiteral(".zip") << rebuiltDist + QStringLiteral(".zip");
    QTest::newRow("Windows installer") << dist + QStringLiteral("-setup.exe") << rebuiltDist + QStringLiteral("-setup.exe");
}

void TestSameBytes::sameBytes()
{
    QFETCH(QString, reference);
    QFETCH(QString, rebuilt);
    QVERIFY2(QFile::exists(reference), qPrintable(reference));
    QVERIFY2(QFile::exists(rebuilt), qPrintable(rebuilt));
    const QByteArray a = contents(reference);
    const QByteArray b = contents(rebuilt);
    const qint64 at = firstDifference(a, b);
    // Line by line: the test log cuts a long message short.
    if (at >= 0) {
        for (const QString &line : diffoscope(reference, rebuilt))
            qInfo().noquote() << line;
    }
    QVERIFY2(at < 0, qPrintable(QStringLiteral("%1 (%2 bytes) differs from %3 (%4 bytes) first at byte %5 (0x%6)")
                                    .arg(rebuilt).arg(b.size()).arg(reference).arg(a.size()).arg(at).arg(at, 0, 16)));
}

void TestSameBytes::sumsNameEveryArtefact_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("artefacts");
    const QString windows = QStringLiteral("zelvika-" VERSION "-windows-x64");
    QTest::newRow("beside the Debian package") << out + QStringLiteral("/reference")
        << QStringList{QFileInfo(onlyFile(out + QStringLiteral("/reference"), QStringLiteral(".deb"))).fileName()};
    QTest::newRow("beside the zip and the installer") << QStringLiteral(SOURCE_DIR "/dist")
        << QStringList{windows + QStringLiteral("-setup.exe"), windows + QStringLiteral(".zip")};
}

// Each line as sha256sum writes and checks it: the hash, two spaces, the file's name; one line
// for each artefact of the folder, in the order of their names.
void TestSameBytes::sumsNameEveryArtefact()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, artefacts);
    const QByteArray sums = contents(folder + QStringLiteral("/SHA256SUMS"));
    QVERIFY2(!sums.isEmpty(), qPrintable(folder + QStringLiteral("/SHA256SUMS is missing or empty")));
    QByteArray expected;
    for (const QString &name : artefacts) {
        const QByteArray hash = QCryptographicHash::hash(contents(folder + QLatin1Char('/') + name), QCryptographicHash::Sha256);
        expected += hash.toHex() + "  " + name.toUtf8() + '\n';
    }
    QCOMPARE(sums, expected);
}

QTEST_GUILESS_MAIN(TestSameBytes)
#include "tst_same_bytes.moc"
