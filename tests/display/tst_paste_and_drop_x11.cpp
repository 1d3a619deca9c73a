// What comes into the program's text boxes on a real X desktop: the selection, the clipboard
// and drops of another application (the test's own), and a paste while no application owns
// the selection or the clipboard, as in a fresh session. The guide takes text and nothing
// else, the lists take nothing, and the program goes on running.
#include "Places.h"
#include "SmallPng.h"
#include "XDesktop.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {
// The program's text boxes, each in its window, client-relative.
enum class Box { Guide, Herbs, Stones };
constexpr QRect kGuide(kPage, QSize(329, 201));
constexpr QRect kHerbList(32, 328, 121, 153);

QRect area(Box box)
{
    switch (box) {
    case Box::Guide:
        return kGuide;
    case Box::Herbs:
        return kHerbList;
    case Box::Stones:
        break;
    }
    return kStoneList;
}

// Where a click puts the caret before a paste: away from where textOf() clicks, so that the
// two clicks do not make a double click, which would select a word.
QPoint caretPlace(Box box)
{
    return area(box).topLeft() + QPoint(12, 8);
}

qulonglong open(Program &program, Box box)
{
    if (box == Box::Guide)
        return showGuide(program);
    clickAt(program.main(), kListButton);
    return program.window(kListTitle);
}

// A box's whole text, as a player would take it out: clicked into, all selected, and read
// from the selection. The clipboard stays as it was: some desktops keep what was copied to it
// after its owner has let go.
QString textOf(qulonglong window, Box box)
{
    if (!noSelectionOwners() || !clickAt(window, area(box).center()) || !typeKeys(window, {"ctrl+a"}))
        return QStringLiteral("<not selected>");
    QString text;
    for (QDeadlineTimer deadline(10000); text.isEmpty() && !deadline.hasExpired(); QTest::qWait(100))
        text = selectionText("PRIMARY");
    return text;
}

// What the other application offers, by name; null text for a picture alone.
QMimeData *offer(const QString &text)
{
    auto *data = new QMimeData;
    if (text.isNull())
        data->setData(QStringLiteral("image/png"), smallPng());
    else if (text.startsWith(QLatin1String("file://")))
        data->setData(QStringLiteral("text/uri-list"), text.toUtf8() + "\r\n");
    else if (text.startsWith(QLatin1String("application/")))
        data->setData(text, QByteArrayLiteral("\x01\x02"));
    else
        data->setText(text);
    return data;
}

// The program started with `box`'s window open, and what the box held then.
struct OpenBox
{
    explicit OpenBox(Box shown) : box(shown), window(open(program, shown)), before(window ? textOf(window, shown) : QString()) {}

    bool ready() const { return window && before.size() > 10; }
    // What the box holds once the program has had a while to take in what came.
    QString after()
    {
        giveTimeToReact();
        return program.running() ? textOf(window, box) : QStringLiteral("<the program died>");
    }

    Program program;
    const Box box;
    const qulonglong window;
    const QString before;
};

// How the player pastes: a middle click, a middle-button drag (which pastes where it ends),
// and the two keys that paste the clipboard.
enum class Paste { MiddleClick, MiddleDrag, CtrlV, ShiftInsert };

bool paste(qulonglong window, Box box, Paste how)
{
    const QRect where = area(box).translated(geometry(window).topLeft());
    switch (how) {
    case Paste::MiddleClick:
        return mouseTo(where.center()) && mouseDown(2) && mouseUp(2);
    case Paste::MiddleDrag:
        return mouseTo(where.topLeft() + QPoint(20, 20)) && mouseDown(2) && mouseTo(where.center())
            && mouseTo(where.bottomRight() - QPoint(20, 20)) && mouseUp(2);
    case Paste::CtrlV:
        return typeKeys(window, {"ctrl+v"});
    case Paste::ShiftInsert:
        break;
    }
    return typeKeys(window, {"shift+Insert"});
}

// `after` is `before` with `inserted` put in once, somewhere.
bool holdsOnceMore(const QString &after, const QString &before, const QString &inserted)
{
    const qsizetype at = after.indexOf(inserted);
    return after.size() == before.size() + inserted.size() && at >= 0
        && QString(after).remove(at, inserted.size()) == before;
}

// Another application: a window of the test's own that offers things on the selection or
// the clipboard, or to drag out of it. It lives as long as the test does: the program fetches
// what is offered or dropped when it pastes it, after the drag has ended.
class OtherApplication
{
public:
    OtherApplication()
    {
        // Out of the window manager's hands, so that a press on it does not make another
        // application active: the help window would step back behind the main window.
        m_window.setWindowFlag(Qt::X11BypassWindowManagerHint);
        m_window.setGeometry(20, 20, 80, 80);  // clear of the program's windows, centred on the screen
        m_window.show();
    }

    // Offers `data` on the selection or the clipboard, as an application does on a click: at
    // the click's time, which X asks of a new owner.
    bool offer(QMimeData *data, QClipboard::Mode mode)
    {
        if (!QTest::qWaitForWindowExposed(&m_window))
            return false;
        const int clicks = m_window.releases;
        if (!mouseTo(centre()) || !mouseDown() || !mouseUp() || !QTest::qWaitFor([&] { return m_window.releases > clicks; }))
            return false;
        QGuiApplication::clipboard()->setMimeData(data, mode);
        return QGuiApplication::clipboard()->ownsClipboard() || QGuiApplication::clipboard()->ownsSelection();
    }

    // Drags what `data` offers out of the window and lets go of it over `to` on the screen,
    // moving as a hand does; returns once the drop is made or refused.
    bool drop(QMimeData *data, QPoint to)
    {
        if (!QTest::qWaitForWindowExposed(&m_window))
            return false;
        const QPoint from = centre();
        if (!mouseTo(from) || !mouseDown())
            return false;
        auto *drag = new QDrag(&m_window);
        drag->setMimeData(data);
        int step = 0;
        QTimer hand;
        QObject::connect(&hand, &QTimer::timeout, &m_window, [&] {
            constexpr int kSteps = 12;
            if (++step <= kSteps) {
                mouseTo(from + (to - from) * step / kSteps);
            } else if (step == kSteps + 4) {  // a moment over the box, as a hand lingers
                hand.stop();
                mouseUp();
            }
        });
        hand.start(80);
        QTimer::singleShot(30000, drag, [] { QDrag::cancel(); });  // a drop that never ends
        drag->exec(Qt::CopyAction);
        return true;
    }

private:
    QPoint centre() const { return m_window.mapToGlobal(m_window.rect().center()); }

    struct Window : QWidget
    {
        int releases = 0;
        void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
    } m_window;
};
}  // namespace

class TestPasteAndDropX11 : public QObject
{
    Q_OBJECT
private slots:
    void pasteFromNowhereChangesNothing_data();
    void pasteFromNowhereChangesNothing();
    void pasteFromAnotherApplication_data();
    void pasteFromAnotherApplication();
    void dropFromAnotherApplication_data();
    void dropFromAnotherApplication();
};

void TestPasteAndDropX11::pasteFromNowhereChangesNothing_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<Paste>("how");
    const std::pair<const char *, Box> boxes[] = {{"guide", Box::Guide}, {"herbs", Box::Herbs}, {"stones", Box::Stones}};
    const std::pair<const char *, Paste> ways[] = {{"middle click", Paste::MiddleClick},
                                                   {"middle-button drag", Paste::MiddleDrag},
                                                   {"Ctrl+V", Paste::CtrlV},
                                                   {"Shift+Insert", Paste::ShiftInsert}};
    for (const auto &[boxName, box] : boxes) {
        for (const auto &[wayName, how] : ways)
            QTest::addRow("%s, %s", boxName, wayName) << box << how;
    }
}

void TestPasteAndDropX11::pasteFromNowhereChangesNothing()
{
    QFETCH(Box, box);
    QFETCH(Paste, how);
    OpenBox opened(box);
    QVERIFY2(opened.ready(), qPrintable(opened.before));
    // Clicked into, nothing selected: the program owns neither the selection nor the clipboard.
    QVERIFY(noSelectionOwners());
    QVERIFY(clickAt(opened.window, caretPlace(box)));
    QVERIFY(noSelectionOwners());

    QVERIFY(paste(opened.window, box, how));
    QCOMPARE(opened.after(), opened.before);
}

void TestPasteAndDropX11::pasteFromAnotherApplication_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<Paste>("how");
    QTest::addColumn<QString>("offered");   // see offer()
    QTest::addColumn<QString>("inserted");  // empty: nothing comes in
    const QString text = QStringLiteral("порошок из другой программы ");
    QTest::newRow("guide, middle click, text") << Box::Guide << Paste::MiddleClick << text << text;
    QTest::newRow("guide, Ctrl+V, text") << Box::Guide << Paste::CtrlV << text << text;
    QTest::newRow("guide, Shift+Insert, text") << Box::Guide << Paste::ShiftInsert << text << text;
    QTest::newRow("guide, middle click, a picture") << Box::Guide << Paste::MiddleClick << QString() << QString();
    QTest::newRow("guide, Ctrl+V, a picture") << Box::Guide << Paste::CtrlV << QString() << QString();
    QTest::newRow("guide, Ctrl+V, a type nobody knows")
        << Box::Guide << Paste::CtrlV << QStringLiteral("application/x-sfera-recipe") << QString();
    QTest::newRow("herbs, middle click, text") << Box::Herbs << Paste::MiddleClick << text << QString();
    QTest::newRow("stones, Ctrl+V, text") << Box::Stones << Paste::CtrlV << text << QString();
}

void TestPasteAndDropX11::pasteFromAnotherApplication()
{
    QFETCH(Box, box);
    QFETCH(Paste, how);
    QFETCH(QString, offered);
    QFETCH(QString, inserted);
    OpenBox opened(box);
    QVERIFY2(opened.ready(), qPrintable(opened.before));
    QVERIFY(noSelectionOwners());
    QVERIFY(clickAt(opened.window, caretPlace(box)));
    const bool middle = how == Paste::MiddleClick || how == Paste::MiddleDrag;
    OtherApplication other;
    QVERIFY(other.offer(offer(offered), middle ? QClipboard::Selection : QClipboard::Clipboard));

    QVERIFY(paste(opened.window, box, how));
    const QString after = opened.after();  // meanwhile the test's event loop hands over what it offers
    QVERIFY2(holdsOnceMore(after, opened.before, inserted), qPrintable(after));
}

void TestPasteAndDropX11::dropFromAnotherApplication_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("offered");   // see offer()
    QTest::addColumn<QString>("inserted");  // empty: refused
    const QString text = QStringLiteral("перетащенный текст ");
    const QString file = QStringLiteral("file:///home/player/elf.jpg");
    QTest::newRow("guide, text") << Box::Guide << text << text;
    QTest::newRow("guide, a file") << Box::Guide << file << file;
    QTest::newRow("guide, a picture") << Box::Guide << QString() << QString();
    QTest::newRow("guide, a type nobody knows") << Box::Guide << QStringLiteral("application/x-sfera-recipe") << QString();
    QTest::newRow("stones, text") << Box::Stones << text << QString();
}

void TestPasteAndDropX11::dropFromAnotherApplication()
{
    QFETCH(Box, box);
    QFETCH(QString, offered);
    QFETCH(QString, inserted);
    OpenBox opened(box);
    QVERIFY2(opened.ready(), qPrintable(opened.before));

    OtherApplication other;
    QVERIFY(other.drop(offer(offered), geometry(opened.window).topLeft() + area(box).center()));
    const QString after = opened.after();
    QVERIFY(pointerFree());
    QVERIFY2(holdsOnceMore(after, opened.before, inserted), qPrintable(after));
}

QTEST_MAIN(TestPasteAndDropX11)
#include "tst_paste_and_drop_x11.moc"
