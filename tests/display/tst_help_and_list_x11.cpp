// The help and ingredient list windows as a user meets them on a real desktop: drawn without
// stale pixels, never lost to the window manager's minimise, and the same windows for the
// program's whole life.
#include "Places.h"
#include "XDesktop.h"

#include <QTest>

namespace {
const QPoint kAboutIcon = kPage + QPoint(8, 14);
const QPoint kBarePage = kPage + QPoint(4, 30);  // left of the icon, nothing drawn there
const QPoint kAboutTab(25, 12);

qulonglong showList(Program &program)
{
    clickAt(program.main(), kListButton);
    return program.window(kListTitle);
}

qulonglong showHelp(Program &program)
{
    clickAt(program.main(), kHelpButton);
    return program.window(kHelpTitle);
}

qulonglong activeWindow()
{
    return xtool("xdotool", {"getactivewindow"}).toULongLong();
}

// The icon's see-through pixels that do not show the page's colour, as "x,y" for the log.
QStringList staleIconPixels(qulonglong help)
{
    static const QImage icon = QImage(QStringLiteral(ICON_ICO)).convertToFormat(QImage::Format_ARGB32);
    const QImage shown = grab(help, QRect(kAboutIcon, icon.size()));
    const QRgb page = grab(help, QRect(kBarePage, QSize(1, 1))).pixel(0, 0);
    QStringList stale;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (qAlpha(icon.pixel(x, y)) == 0 && shown.pixel(x, y) != page)
                stale << QStringLiteral("%1,%2").arg(x).arg(y);
        }
    }
    return stale;
}

// Motif window-manager hints: which functions and decorations a window asks for.
constexpr quint32 kMwmFunctions = 1, kMwmDecorations = 2;
constexpr quint32 kFuncAll = 1, kFuncResize = 2, kFuncMinimize = 8, kFuncMaximize = 16, kFuncClose = 32;
constexpr quint32 kDecorAll = 1, kDecorResize = 4, kDecorMinimize = 32, kDecorMaximize = 64;

QList<quint32> motifHints(qulonglong window)
{
    const QString line = xtool("xprop", {"-id", QString::number(window), "_MOTIF_WM_HINTS"});
    QList<quint32> values;
    for (const QString &value : line.section('=', 1).split(',', Qt::SkipEmptyParts))
        values << value.trimmed().toUInt(nullptr, 0);
    return values;
}
}  // namespace

class TestHelpAndListX11 : public QObject
{
    Q_OBJECT
private slots:
    void aboutIconShowsThePageThroughIt();
    void helpAsksForACloseBoxOnly();
    void minimisedWindowComesBackAtItsButton_data();
    void minimisedWindowComesBackAtItsButton();
    void closingKeepsTheNativeWindow_data();
    void closingKeepsTheNativeWindow();
    void scrolledListLooksAsIfDrawnAfresh_data();
    void scrolledListLooksAsIfDrawnAfresh();
};

void TestHelpAndListX11::aboutIconShowsThePageThroughIt()
{
    Program program;
    const qulonglong help = showHelp(program);
    QVERIFY(help);
    QTRY_COMPARE(staleIconPixels(help), QStringList());

    // The guide's text fills the page area where the icon stands; back on the about page
    // none of it may show through the icon.
    // Each page awaited in turn: the credits, then the guide.
    const QRect pageArea(kPage, QSize(329, 201));
    QImage shown = grab(help, pageArea);
    for (int page = 1; page <= 2; ++page) {
        const QImage before = shown;
        xtool("xdotool", {"key", "ctrl+Tab"});
        shown = awaitChange(help, pageArea, before);
        QVERIFY2(shown != before, qPrintable(QStringLiteral("page %1 did not show").arg(page + 1)));
    }
    clickAt(help, kAboutTab);
    QTRY_COMPARE(staleIconPixels(help), QStringList());
}

void TestHelpAndListX11::helpAsksForACloseBoxOnly()
{
    Program program;
    const qulonglong help = showHelp(program);
    QVERIFY(help);
    const QList<quint32> hints = motifHints(help);  // flags, functions, decorations, ...
    QVERIFY2(hints.size() >= 3, "no Motif hints");
    QVERIFY(hints[0] & kMwmFunctions);
    QCOMPARE(hints[1] & (kFuncAll | kFuncResize | kFuncMinimize | kFuncMaximize | kFuncClose), kFuncClose);
    QVERIFY(hints[0] & kMwmDecorations);
    QCOMPARE(hints[2] & (kDecorAll | kDecorResize | kDecorMinimize | kDecorMaximize), 0u);
    // A fixed size: the smallest and the largest size are the window's own.
    const QString normal = xtool("xprop", {"-id", QString::number(help), "WM_NORMAL_HINTS"});
    QVERIFY2(normal.contains(QLatin1String("minimum size: 337 by 233"))
                 && normal.contains(QLatin1String("maximum size: 337 by 233")),
             qPrintable(normal));
}

void TestHelpAndListX11::minimisedWindowComesBackAtItsButton_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QPoint>("button");
    QTest::addColumn<bool>("buttonOnList");
    QTest::newRow("help, by the main window's help button") << kHelpTitle << kHelpButton << false;
    QTest::newRow("help, by the list's help button") << kHelpTitle << kHelpButton << true;
    QTest::newRow("list, by the main window's list button") << kListTitle << kListButton << false;
}

// The window manager may minimise a window that asks for no minimise button; with no taskbar
// entry of its own, its button is the way back (or the main window's entry, where the program
// went with it).
void TestHelpAndListX11::minimisedWindowComesBackAtItsButton()
{
    QFETCH(QString, title);
    QFETCH(QPoint, button);
    QFETCH(bool, buttonOnList);
    Program program;
    // The list covers the main window whole: shown only when the button pressed is on it or
    // is its own.
    const qulonglong list = buttonOnList || title == kListTitle ? showList(program) : 0;
    const qulonglong opener = buttonOnList ? list : program.main();
    qulonglong window = list;
    if (title == kHelpTitle) {
        clickAt(opener, button);
        window = program.window(title);
    }
    QVERIFY(window);

    xtool("xdotool", {"windowminimize", QString::number(window)});
    QTRY_VERIFY(!program.window(title, 0));
    // openbox minimises a window together with those it is kept above: the program as a
    // whole, which then comes back as a whole through its taskbar entry.
    giveTimeToReact();
    if (!program.window(kMainTitle, 0)) {
        xtool("wmctrl", {"-i", "-a", QString::number(program.main())});
        QTRY_VERIFY(program.window(kMainTitle, 0) && (!list || program.window(kListTitle, 0)));
    }
    clickAt(opener, button);
    QTRY_COMPARE(program.window(title, 0), window);
    QTRY_COMPARE(activeWindow(), window);
    QTRY_VERIFY(above(window, program.main()));
    QVERIFY(window == list || !list || above(window, list));
}

void TestHelpAndListX11::closingKeepsTheNativeWindow_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("byCloseButton");
    QTest::newRow("list, by its close button") << kListTitle << true;
    QTest::newRow("list, by the window manager") << kListTitle << false;
    QTest::newRow("help, by the window manager") << kHelpTitle << false;
}

// Whatever holds the window (accessibility tools, window-manager rules) keeps holding it.
void TestHelpAndListX11::closingKeepsTheNativeWindow()
{
    QFETCH(QString, title);
    QFETCH(bool, byCloseButton);
    Program program;
    const auto show = [&] { return title == kListTitle ? showList(program) : showHelp(program); };
    const qulonglong before = show();
    QVERIFY(before);
    for (int round = 0; round < 2; ++round) {
        if (byCloseButton)
            clickAt(before, kCloseButton);
        else
            xtool("wmctrl", {"-i", "-c", QString::number(before)});
        QTRY_VERIFY(!program.window(title, 0));
        QCOMPARE(show(), before);
    }
}

void TestHelpAndListX11::scrolledListLooksAsIfDrawnAfresh_data()
{
    // Client points of the list window; the scroll bar runs down Memo2's right edge.
    const QPoint centre = kStoneList.center();
    const QPoint bar(kStoneList.right() - 7, 0);
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("times");
    QTest::newRow("wheel, one notch") << centre << centre << 5 << 1;
    QTest::newRow("wheel, three notches") << centre << centre << 5 << 3;
    QTest::newRow("scroll bar, down arrow") << bar + QPoint(0, kStoneList.bottom() - 7)
                                            << bar + QPoint(0, kStoneList.bottom() - 7) << 1 << 3;
    QTest::newRow("scroll bar, below the handle") << bar + QPoint(0, kStoneList.top() + 110)
                                                  << bar + QPoint(0, kStoneList.top() + 110) << 1 << 1;
    QTest::newRow("scroll bar, handle dragged") << bar + QPoint(0, kStoneList.top() + 30)
                                                << bar + QPoint(0, kStoneList.top() + 53) << 1 << 1;
}

// Hidden and shown again, the window is painted whole: that is the list drawn afresh.
void TestHelpAndListX11::scrolledListLooksAsIfDrawnAfresh()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, button);
    QFETCH(int, times);
    Program program;
    qulonglong list = showList(program);
    QVERIFY(list);
    // The list's lines, without its scroll bar (at most 16 px wide in the tests' styles), which
    // looks otherwise while the pointer is over it or has just left it.
    const QRect lines = kStoneList.adjusted(0, 0, -16, 0);
    const QImage atStart = grab(list, lines);
    const QPoint origin = geometry(list).topLeft();
    QVERIFY(mouseTo(origin + from));
    // Each click's scroll awaited before the next, so that none is lost or taken as a double
    // click.
    QImage scrolled = atStart;
    if (from == to) {
        for (int i = 0; i < times; ++i) {
            const QImage before = scrolled;
            QVERIFY(mouseDown(button) && mouseUp(button));
            scrolled = awaitChange(list, lines, before);
            QVERIFY2(scrolled != before, qPrintable(QStringLiteral("click %1 did not scroll").arg(i + 1)));
        }
    } else {
        QVERIFY(mouseDown(button) && mouseTo(origin + to) && mouseUp(button));
        scrolled = awaitChange(list, lines, atStart);
        QVERIFY(scrolled != atStart);
    }

    clickAt(list, kCloseButton);
    QTRY_VERIFY(!program.window(kListTitle, 0));
    list = showList(program);
    QVERIFY(list);
    QTRY_COMPARE(grab(list, lines), scrolled);
}

QTEST_MAIN(TestHelpAndListX11)
#include "tst_help_and_list_x11.moc"
