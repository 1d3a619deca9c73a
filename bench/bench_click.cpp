// In-process cost of a powder click: ShowPowder plus the repaint of the whole main window,
// beside the toolkit's floor, a repaint of the bare window that shows only the skin.

#include "BaselineWindow.h"
#include "Fonts.h"
#include "Main.h"

#include <QTest>

namespace {
const TPowderEntry &row(const QString &icon)
{
    const TPowderEntry *entry = FindByIcon(icon.toStdString());
    Q_ASSERT(entry);
    return *entry;
}
}  // namespace

class BenchClick : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ui::registerBundledFonts(); }
    void baselineRepaint();
    void click_data();
    void click();
};

void BenchClick::baselineRepaint()
{
    BaselineWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QBENCHMARK {
        window.repaint();
    }
}

void BenchClick::click_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Every click changes all texts that differ: long and short names, two-name
    // ingredients with their runs of spaces, the finishing powder's "..." texts.
    QTest::newRow("Image31/Image1") << "Image31" << "Image1";
    QTest::newRow("Image16/Image41") << "Image16" << "Image41";
}

void BenchClick::click()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    const TPowderEntry *rows[] = {&row(first), &row(second)};
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    int next = 0;
    QBENCHMARK {
        form.ShowPowder(*rows[next]);
        next = 1 - next;
        form.repaint();
    }
}

QTEST_MAIN(BenchClick)
#include "bench_click.moc"
