// The program on desktops it was not drawn for: no window manager, a screen smaller than
// the main window, two copies at once.
#include "HostileDesktop.h"
#include "XDesktop.h"

#include <QTest>

namespace {
const QPoint kHelpButton(21, 13), kCloseButton(420, 13), kListButton(300, 268), kBackground(300, 420);

QString screen(QSize size) { return QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()); }

void dragBy(QPoint from, QPoint by)
{
    const QPoint to = from + by;
    xtool("xdotool", {"mousemove", "--sync", QString::number(from.x()), QString::number(from.y()), "mousedown", "1",
                      "mousemove", "--sync", QString::number(to.x()), QString::number(to.y()), "mouseup", "1"});
    QTest::qWait(300);
}
}  // namespace

class TestHostileDesktops : public QObject
{
    Q_OBJECT
private slots:
    void withoutWindowManager();
    void smallScreenStartsAtZero_data();
    void smallScreenStartsAtZero();
    void twoCopiesEachWithOwnWindows();
};

void TestHostileDesktops::withoutWindowManager()
{
    OwnXServer server({"-screen", "0", "1280x1024x24"}, false);
    Program program;
    QVERIFY(program.main());
    const QRect main = geometry(program.main());
    QCOMPARE(main, QRect(420, 255, 440, 514));

    clickAt(program.main(), kListButton);
    const qulonglong list = program.window(QStringLiteral("Список Ингридиентов"));
    QCOMPARE(geometry(list), main);
    clickAt(list, QPoint(420, 13));  // the list's own close button hides it again
    QTRY_VERIFY(!program.window(QStringLiteral("Список Ингридиентов"), 0));
    clickAt(program.main(), kHelpButton);  // no frame: centred by its client size
    QCOMPARE(geometry(program.window(QStringLiteral("Помощь"))),
             QRect(QPoint(420 + (440 - 337) / 2, 255 + (514 - 233) / 2), QSize(337, 233)));

    dragBy(main.topLeft() + kBackground, QPoint(-150, 90));
    QCOMPARE(geometry(program.main()).topLeft(), main.topLeft() + QPoint(-150, 90));
    clickAt(program.main(), kCloseButton);
    QCOMPARE(program.waitForExit(), 0);
}

void TestHostileDesktops::smallScreenStartsAtZero_data()
{
    QTest::addColumn<QSize>("screenSize");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("smaller both ways") << QSize(400, 300) << QPoint(0, 0);
    QTest::newRow("too low") << QSize(1024, 400) << QPoint(292, 0);
    QTest::newRow("too narrow") << QSize(320, 768) << QPoint(0, 127);
    QTest::newRow("one pixel short") << QSize(439, 513) << QPoint(0, 0);
}

void TestHostileDesktops::smallScreenStartsAtZero()
{
    QFETCH(QSize, screenSize);
    QFETCH(QPoint, topLeft);
    OwnXServer server({"-screen", "0", screen(screenSize)});
    Program program;
    QVERIFY(program.main());
    QCOMPARE(geometry(program.main()), QRect(topLeft, QSize(440, 514)));
}

void TestHostileDesktops::twoCopiesEachWithOwnWindows()
{
    OwnXServer server;
    Program first;
    Program second;
    QVERIFY(first.main());
    QVERIFY(second.main());
    QVERIFY(first.main() != second.main());

    clickAt(second.main(), kHelpButton);
    QVERIFY(second.window(QStringLiteral("Помощь")));
    QVERIFY(!first.window(QStringLiteral("Помощь"), 500));

    clickAt(second.main(), kCloseButton);
    QCOMPARE(second.waitForExit(), 0);
    QCOMPARE(first.window(QStringLiteral("Зельвика v1.1"), 500), first.main());
    clickAt(first.main(), kHelpButton);
    QVERIFY(first.window(QStringLiteral("Помощь")));
    clickAt(first.main(), kCloseButton);
    QCOMPARE(first.waitForExit(), 0);
}

QTEST_MAIN(TestHostileDesktops)
#include "tst_hostile_desktops.moc"
