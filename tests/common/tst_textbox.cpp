// The program's text boxes select, but never drag, their text.
#include "TextBox.h"

#include <QDrag>
#include <QTest>
#include <QTimer>

class TestTextBox : public QObject
{
    Q_OBJECT
private slots:
    void pressOnTheSelection_data();
    void pressOnTheSelection();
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
    QWidget window;
    ui::TextBox box(QStringLiteral("альфа бета гамма"), &window);
    box.setGeometry(0, 0, 300, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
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

QTEST_MAIN(TestTextBox)
#include "tst_textbox.moc"
