// The program's text boxes select, but never drag, their text; whatever is pasted or dropped
// into them comes in as its plain text or not at all, and never breaks them.
#include "SmallPng.h"
#include "TextBox.h"

#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace {
const QString kStart = QStringLiteral("альфа бета гамма");

// A text box holding kStart as wide and high as the guide and wrapped as it is, shown in a
// window of its own.
struct ShownBox
{
    ShownBox() : box(kStart, &window)
    {
        box.setGeometry(0, 0, 329, 201);
        box.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        window.show();
    }

    QWidget window;
    ui::TextBox box;
};

// What another application offers: formats in its order, each with its bytes.
using Offer = QList<std::pair<QString, QByteArray>>;

QMimeData *mimeData(const Offer &offer)
{
    auto *data = new QMimeData;
    for (const auto &[format, bytes] : offer)
        data->setData(format, bytes);
    return data;
}

// How the text comes in: the keys that paste, the context menu's paste, a drop.
enum class Way { CtrlV, ShiftInsert, Menu, Drop };

// Brings `offer` into `box` by `way` at the very start of its text.
void bringIn(ui::TextBox &box, Way way, const Offer &offer)
{
    QTextCursor start = box.textCursor();
    start.setPosition(0);
    box.setTextCursor(start);
    const QPoint top = box.cursorRect(start).center();
    switch (way) {
    case Way::CtrlV:
        QGuiApplication::clipboard()->setMimeData(mimeData(offer));
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        return;
    case Way::ShiftInsert:
        QGuiApplication::clipboard()->setMimeData(mimeData(offer));
        QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
        return;
    case Way::Menu: {
        QGuiApplication::clipboard()->setMimeData(mimeData(offer));
        std::unique_ptr<QMenu> menu(box.createStandardContextMenu(top));
        QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
        QVERIFY(paste);
        paste->trigger();  // a disabled item does nothing, as a click on it does
        return;
    }
    case Way::Drop: {
        const std::unique_ptr<QMimeData> data(mimeData(offer));
        QWidget *view = box.viewport();
        QDragEnterEvent enter(top, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(view, &enter);
        QDragMoveEvent move(top, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(view, &move);
        if (!move.isAccepted())
            return;  // refused: the user sees a pointer that says so, and nothing drops
        QDropEvent drop(top, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(view, &drop);
        return;
    }
    }
}

// As typed: no heading, and no run of text bold, italic or otherwise set apart.
bool plainThroughout(const QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 0)
            return false;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.fontWeight() > QFont::Normal || format.fontItalic() || format.isAnchor())
                return false;
        }
    }
    return true;
}

QString megabyteOfLines()
{
    QString text;
    for (int line = 0; text.size() < 1024 * 1024; ++line)
        text += QStringLiteral("Строка %1 — порошок лечения, чатлит и ферегона\n").arg(line);
    return text;
}
}  // namespace

class TestTextBox : public QObject
{
    Q_OBJECT
private slots:
    void pressOnTheSelection_data();
    void pressOnTheSelection();
    void whatComesInIsItsText_data();
    void whatComesInIsItsText();
    void inputMethodCommitsItsText_data();
    void inputMethodCommitsItsText();
};

void TestTextBox::pressOnTheSelection_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("selected");  // once the pointer has moved on with the button held
    // A plain press starts a new selection where it lands, as anywhere outside the old one.
    QTest::newRow("plain") << Qt::KeyboardModifiers() << QStringLiteral("бета гамма");
    QTest::newRow("with Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << QStringLiteral("бета гамма");
    // Shift extends the selection that is there.
    QTest::newRow("with Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << QStringLiteral("альфа бета гамма");
}

void TestTextBox::pressOnTheSelection()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, selected);
    ShownBox shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    ui::TextBox &box = shown.box;
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(10, QTextCursor::KeepAnchor);  // "альфа бета"
    box.setTextCursor(cursor);

    // A drag would run its own event loop until a release that the test never sends: end it
    // from there, and say so.
    bool dragged = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, &box, [&] {
        if (box.findChild<QDrag *>()) {
            dragged = true;
            QDrag::cancel();
        }
    });
    watch.start(10);
    const auto at = [&](int position) {
        QTextCursor c = box.textCursor();
        c.setPosition(position);
        return box.cursorRect(c).center();
    };
    QWidget *viewport = box.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, modifiers, at(6));  // on "бета", selected
    QTest::mouseMove(viewport, at(10));
    QTest::mouseMove(viewport, at(16));  // the end: well past the distance that starts a drag
    QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, at(16));
    QVERIFY(!dragged);
    QCOMPARE(box.textCursor().selectedText(), selected);
}

void TestTextBox::whatComesInIsItsText_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<Offer>("offer");
    QTest::addColumn<QString>("inserted");

    const QByteArray markdown = QByteArrayLiteral("# Порошок\n**жирный** _курсив_");
    const QString megabyte = megabyteOfLines();
    const QString longLine(100000, QLatin1Char('x'));
    const struct {
        const char *name;
        Offer offer;
        QString inserted;
    } offers[] = {
        // X11's selection and clipboard while no application owns them: no format at all.
        {"nothing", {}, {}},
        {"a picture", {{QStringLiteral("image/png"), smallPng()}}, {}},
        {"a type nobody knows", {{QStringLiteral("application/x-sfera-recipe"), QByteArrayLiteral("\x01\x02")}}, {}},
        {"text", {{QStringLiteral("text/plain"), QStringLiteral("порошок ").toUtf8()}}, QStringLiteral("порошок ")},
        // The text as it stands, never read as markup.
        {"markdown first, then text",
         {{QStringLiteral("text/markdown"), markdown}, {QStringLiteral("text/plain"), markdown}},
         QString::fromUtf8(markdown)},
        {"markdown alone", {{QStringLiteral("text/markdown"), markdown}}, {}},
        {"html and text",
         {{QStringLiteral("text/html"), QByteArrayLiteral("<b>Mag</b>")}, {QStringLiteral("text/plain"), "Mag"}},
         QStringLiteral("Mag")},
        // A file manager's copied files: their addresses, as Qt's text boxes take them.
        {"a file list", {{QStringLiteral("text/uri-list"), QByteArrayLiteral("file:///home/player/elf.jpg\r\n")}},
         QStringLiteral("file:///home/player/elf.jpg")},
        {"a megabyte", {{QStringLiteral("text/plain"), megabyte.toUtf8()}}, megabyte},
        {"a line of 100000 characters without a blank", {{QStringLiteral("text/plain"), longLine.toLatin1()}}, longLine},
        {"right to left", {{QStringLiteral("text/plain"), QStringLiteral("שלום مرحبا ").toUtf8()}},
         QStringLiteral("שלום مرحبا ")},
        {"combining marks", {{QStringLiteral("text/plain"), QStringLiteral("и\u0306 e\u0301\u0323 ").toUtf8()}},
         QStringLiteral("и\u0306 e\u0301\u0323 ")},
    };
    const std::pair<const char *, Way> ways[] = {
        {"Ctrl+V", Way::CtrlV}, {"Shift+Insert", Way::ShiftInsert}, {"menu", Way::Menu}, {"drop", Way::Drop}};
    for (const auto &[wayName, way] : ways) {
        for (const auto &o : offers)
            QTest::addRow("%s, %s", wayName, o.name) << way << o.offer << o.inserted;
    }
}

void TestTextBox::whatComesInIsItsText()
{
    QFETCH(Way, way);
    QFETCH(Offer, offer);
    QFETCH(QString, inserted);
    ShownBox shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    ui::TextBox &box = shown.box;
    box.setFocus();

    bringIn(box, way, offer);
    QCOMPARE(box.toPlainText(), inserted + kStart);
    QVERIFY(plainThroughout(*box.document()));
    QCOMPARE(box.document()->blockCount(), (inserted + kStart).count(QLatin1Char('\n')) + 1);
    if (inserted.isEmpty()) {
        QVERIFY(!box.document()->isUndoAvailable());
        return;
    }
    // One step back undoes it whole, one step forward brings it back.
    box.undo();
    QCOMPARE(box.toPlainText(), kStart);
    box.redo();
    QCOMPARE(box.toPlainText(), inserted + kStart);
}

void TestTextBox::inputMethodCommitsItsText_data()
{
    QTest::addColumn<QStringList>("preedits");  // what the input method shows while composing
    QTest::addColumn<QString>("committed");
    QTest::newRow("compose: acute, e") << QStringList{QStringLiteral("´")} << QStringLiteral("é");
    QTest::newRow("Cyrillic with a combining breve") << QStringList{QStringLiteral("и")} << QStringLiteral("и\u0306");
    QTest::newRow("right to left, in steps") << QStringList{QStringLiteral("ש"), QStringLiteral("של")}
                                             << QStringLiteral("שלום");
    QTest::newRow("committed at once") << QStringList{} << QStringLiteral("порошок");
}

void TestTextBox::inputMethodCommitsItsText()
{
    QFETCH(QStringList, preedits);
    QFETCH(QString, committed);
    ShownBox shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    ui::TextBox &box = shown.box;
    box.setFocus();
    box.moveCursor(QTextCursor::End);

    for (const QString &preedit : preedits) {
        QInputMethodEvent composing(preedit, {});
        QCoreApplication::sendEvent(&box, &composing);
        QCOMPARE(box.toPlainText(), kStart);  // shown, not yet part of the text
    }
    QInputMethodEvent commit;
    commit.setCommitString(committed);
    QCoreApplication::sendEvent(&box, &commit);
    QCOMPARE(box.toPlainText(), kStart + committed);
    box.undo();
    QCOMPARE(box.toPlainText(), kStart);
}

QTEST_MAIN(TestTextBox)
#include "tst_textbox.moc"
