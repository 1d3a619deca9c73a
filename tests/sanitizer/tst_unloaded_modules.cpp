// A leak whose stack runs through a module that was unloaded before LeakSanitizer's check:
// the report shows its frames as "<unknown module>", or under a file mapped there since, and
// must still say, beside them, which module each lies in.
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {
constexpr int kRunMs = 60000;  // a sanitized program and its leak check on a busy machine

// A module the report lists as unloaded, and where it lay.
struct Unloaded {
    QString path;
    quint64 start = 0;
    quint64 end = 0;
};
}  // namespace

class TestUnloadedModules : public QObject
{
    Q_OBJECT
private slots:
    void allocatingFrameLiesInTheModuleListed_data();
    void allocatingFrameLiesInTheModuleListed();
};

void TestUnloadedModules::allocatingFrameLiesInTheModuleListed_data()
{
    QTest::addColumn<QString>("keeper");
    QTest::addColumn<QString>("module");  // the one the allocating frame lies in
    QTest::newRow("a plug-in's own") << "plugin" << LEAKY_PLUGIN;
    QTest::newRow("a library the plug-in brought along") << "dependency" << LEAKY_DEPENDENCY;
}

void TestUnloadedModules::allocatingFrameLiesInTheModuleListed()
{
    QFETCH(QString, keeper);
    QFETCH(QString, module);
    QProcess program;
    program.start(QStringLiteral(UNLOAD_LEAKY), {keeper});
    QVERIFY(program.waitForFinished(kRunMs));
    const QString report = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(report.contains(QLatin1String("LeakSanitizer: detected memory leaks")), qPrintable(report));

    QList<Unloaded> listed;
    static const QRegularExpression line(QStringLiteral(R"(^  0x([0-9a-f]+)-0x([0-9a-f]+) (\S+)$)"),
                                         QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : line.globalMatch(report))
        listed.append({match.captured(3), match.captured(1).toULongLong(nullptr, 16), match.captured(2).toULongLong(nullptr, 16)});
    const auto holder = [&](quint64 address) -> QString {
        for (const Unloaded &unloaded : listed) {
            if (unloaded.start <= address && address < unloaded.end)
                return unloaded.path;
        }
        return {};
    };
    // The frame that called the allocator, whatever name the report gives its module.
    static const QRegularExpression caller(QStringLiteral(R"(#1 0x([0-9a-f]+) )"));
    const QRegularExpressionMatch frame = caller.match(report);
    QVERIFY2(frame.hasMatch(), qPrintable(report));
    QVERIFY2(holder(frame.captured(1).toULongLong(nullptr, 16)).endsWith(QLatin1Char('/') + module), qPrintable(report));
}

QTEST_GUILESS_MAIN(TestUnloadedModules)
#include "tst_unloaded_modules.moc"
