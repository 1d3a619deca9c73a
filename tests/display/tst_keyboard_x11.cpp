// The program without a mouse, on a real X server with a real window manager: keys alone show
// a recipe, open and close the list and help windows and end the program, and the keyboard's
// mark shows from a key until the next click.
#include "Places.h"
#include "XDesktop.h"

#include <QTest>

namespace {
constexpr int kWaitMs = 20000;                 // for a window to come or go on a busy machine
const QRect kMainWindow(QPoint(), kMainSize);

bool hidden(const Program &program, const QString &title)
{
    return program.window(title, 0) == 0;
}
}  // namespace

class TestKeyboardX11 : public QObject
{
    Q_OBJECT
private slots:
    void keysAloneShowARecipe();
    void keysOpenAndCloseTheListAndHelp();
    void keysEndTheProgram();
    void markShowsFromAKeyUntilAClick();
};

void TestKeyboardX11::keysAloneShowARecipe()
{
    QImage byKeys;
    {
        Program program;
        QVERIFY(program.main());
        const QImage start = grab(program.main(), kPanel);
        // From the first powder, along the first row to the water column and down it.
        QVERIFY(typeKeys(program.main(), {"Right", "Down", "Down", "Return"}));
        byKeys = awaitChange(program.main(), kPanel, start);
    }
    // The panel reads as a click on that powder, Image16, makes it read.
    Program program;
    QVERIFY(program.main());
    const QImage start = grab(program.main(), kPanel);
    clickAt(program.main(), kImage16);
    QCOMPARE(awaitChange(program.main(), kPanel, start), byKeys);
}

void TestKeyboardX11::keysOpenAndCloseTheListAndHelp()
{
    Program program;
    QVERIFY(program.main());
    // Back from the first powder past the close and help buttons to the list button.
    const QStringList toListButton = {"shift+Tab", "shift+Tab", "shift+Tab"};
    QVERIFY(typeKeys(program.main(), toListButton + QStringList{"Return"}));
    const qulonglong list = program.window(kListTitle, kWaitMs);
    QVERIFY(list);
    QVERIFY(typeKeys(list, {"Escape"}));
    QTRY_VERIFY_WITH_TIMEOUT(hidden(program, kListTitle), kWaitMs);

    QVERIFY(typeKeys(program.main(), {"F1"}));
    const qulonglong help = program.window(kHelpTitle, kWaitMs);
    QVERIFY(help);
    QVERIFY(typeKeys(help, {"Escape"}));
    QTRY_VERIFY_WITH_TIMEOUT(hidden(program, kHelpTitle), kWaitMs);

    // The list's help button, past its two lists. (Whichever window the window manager then
    // hands the focus to is its affair, as after the help window's close box.)
    QVERIFY(typeKeys(program.main(), {"Return"}));  // the list button still has the selection
    QCOMPARE(program.window(kListTitle, kWaitMs), list);
    QVERIFY(typeKeys(list, {"Tab", "Tab", "Return"}));
    QCOMPARE(program.window(kHelpTitle, kWaitMs), help);
    QVERIFY(typeKeys(help, {"Escape"}));
    QTRY_VERIFY_WITH_TIMEOUT(hidden(program, kHelpTitle), kWaitMs);
    QVERIFY(!hidden(program, kListTitle));
}

void TestKeyboardX11::keysEndTheProgram()
{
    Program program;
    QVERIFY(program.main());
    QVERIFY(typeKeys(program.main(), {"shift+Tab", "Return"}));  // from the first powder back to close
    QCOMPARE(program.waitForExit(kWaitMs), 0);
}

void TestKeyboardX11::markShowsFromAKeyUntilAClick()
{
    Program program;
    QVERIFY(program.main());
    QVERIFY(awaitFocus(program.main()));
    const QImage untouched = grab(program.main(), kMainWindow);
    QVERIFY(typeKeys(program.main(), {"Down"}));  // to Image13, at 24, 120
    const QImage marked = awaitChange(program.main(), kMainWindow, untouched);
    QCOMPARE(marked.pixel(23, 119), qRgb(244, 206, 128));
    QCOMPARE(marked.pixel(56, 152), qRgb(244, 206, 128));
    clickAt(program.main(), kBareSkin);
    QTRY_COMPARE_WITH_TIMEOUT(grab(program.main(), kMainWindow), untouched, kWaitMs);
}

QTEST_MAIN(TestKeyboardX11)
#include "tst_keyboard_x11.moc"
