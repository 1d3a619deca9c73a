/*
 * Drives a shown TForm1 with synthetic clicks, keys and pointer events and compares its label
 * texts, pixels, focus, accessible strings and position with fixed expected values. init() builds
 * a new form at 200, 150 before each test row and cleanup() deletes it, so no row sees what an
 * earlier one clicked or dragged. The tests find widgets by object name, act through click(),
 * selectByKeys() or send(), and read the outcome with text(), a grabbed image or a signal count. A
 * function ending in _data fills the table that its namesake fetches one row at a time.
 */
#include "../common/GoldenPowders.h"
#include "Accessible.h"
#include "Fonts.h"
#include "Main.h"
#include "TextLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QTest>
#include <qpa/qplatformwindow.h>

namespace {
// One pointer event as the window system would deliver it: to `target`, at a point of
// the screen, the widget-relative position following from where the window is now.
struct Step {
    QEvent::Type type;
    // The button that this event is about; a move is about none, so its steps carry Qt::NoButton.
    Qt::MouseButton button;
    QPoint global;
    // Steps that name no target go to Image2, where a press starts a drag; the rows for an icon
    // and a label name their own.
    const char *target = "Image2";
};
}  // namespace
// Lets a data column hold a list of steps, which addColumn() and QFETCH pass through the metatype
// system. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Step>)

class TestForm1 : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, ahead of the first init(), so the fonts and the accessible descriptions are set
    // up before any form is built or measured.
    void initTestCase()
    {
        ui::registerBundledFonts();
        ui::describeControlsToScreenReaders();
    }
    void init();
    void cleanup() { delete m_form; }

    void startTexts();
    void clickShowsRow_data();
    void clickShowsRow();
    void labelsFitTheirTexts_data();
    void labelsFitTheirTexts();
    void shrinkingLeavesNoTrace();
    void descriptionBoxKeepsItsSize();
    void noClickTakesFocusOnlyVialsAndCloseHaveTooltips();
    void buttonsAskForTheOtherWindows();
    void accessibleNames_data();
    void accessibleNames();
    void descriptionsTellSameNamesApart_data();
    void descriptionsTellSameNamesApart();
    void keysMoveTheSelection_data();
    void keysMoveTheSelection();
    void enterAndSpaceClick_data();
    void enterAndSpaceClick();
    void clickLeavesTheSelection();
    void markShowsFromAKeyUntilAClick();
    void drag_data();
    void drag();
    void dragAfterAPlaceItDidNotAskFor_data();
    void dragAfterAPlaceItDidNotAskFor();

private:
    // Presses and releases at the middle of the widget. The name has to exist in the form, since
    // the result of findChild() is used unchecked.
    void click(const char *name) { QTest::mouseClick(m_form->findChild<QWidget *>(name), Qt::LeftButton); }
    void selectByKeys(const char *name);
    QString text(const char *name) const;
    void send(const Step &step);

    TForm1 *m_form = nullptr;
};

// The fixed place matters: drag_data() and dragAfterAPlaceItDidNotAskFor_data() work out their
// screen points from 200, 150. Waiting for exposure keeps the events from reaching a window that
// is not on screen yet.
void TestForm1::init()
{
    m_form = new TForm1;
    m_form->move(200, 150);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

// The shown texts sit in two kinds of widget, so the lookup tries ui::TextLabel first and then
// QLabel, as for Descr. A name that belongs to neither would dereference null.
QString TestForm1::text(const char *name) const
{
    if (auto *label = m_form->findChild<ui::TextLabel *>(name))
        return label->text();
    return m_form->findChild<QLabel *>(name)->text();
}

// The order is that of GoldenPowder::texts: clickShowsRow() compares entry i here with text i of
// the row. A label added or moved here needs the same change there, and in that loop's bound of 9.
static const char *const kDisplays[] = {"IngrName", "IngrStepen", "Stihia", "Ingr1", "Ingr2",
                                        "Ingr3", "Ingr4", "Descr", "Label18"};

void TestForm1::startTexts()
{
    for (const char *name : kDisplays)
        QCOMPARE(text(name), QStringLiteral("..."));
    // The leading blank is part of the caption, and the comparison is exact.
    QCOMPARE(text("Label3"), QStringLiteral(" Вода"));
    QCOMPARE(text("Label17"), QStringLiteral("Вариться:"));
}

void TestForm1::clickShowsRow_data()
{
    QTest::addColumn<QByteArray>("icon");
    QTest::addColumn<QStringList>("texts");
    for (const GoldenPowder &powder : kGoldenPowders) {
        QStringList texts;
        for (const char *shown : powder.texts)
            texts << QString::fromUtf8(shown);
        // The icon's object name serves both as the row's name in the test log and as the widget
        // to click.
        QTest::newRow(powder.icon) << QByteArray(powder.icon) << texts;
    }
}

void TestForm1::clickShowsRow()
{
    QFETCH(QByteArray, icon);
    QFETCH(QStringList, texts);
    click(icon.constData());
    for (int i = 0; i < 9; ++i)
        QCOMPARE(text(kDisplays[i]), texts[i]);
}

// The columns of a label's picture that hold any letter's ink, white on its black ground.
static QList<bool> inkColumns(QWidget *label)
{
    // A column counts as ink at its first pixel with a grey value above 128, and the inner loop
    // stops there. White text gives 255; a faint smoothed edge of 128 or less counts as blank, so
    // the limits in labelsFitTheirTexts() leave a few columns of slack.
    const QImage image = label->grab().toImage();
    QList<bool> ink(image.width(), false);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height() && !ink[x]; ++y)
            ink[x] = qGray(image.pixel(x, y)) > 128;
    return ink;
}

void TestForm1::labelsFitTheirTexts_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("minGap");  // the widest run of blank columns between letters
    // Row 13: the runs of spaces take their full width, so the second name of each pair stands
    // well apart from the first.
    QTest::newRow("two degrees") << QByteArray("IngrStepen") << 1;
    // The least gap allows three pixels for each space: 18 spaces need 54 blank columns, 21 need
    // 63 and 22 need 66. Runs of spaces collapsed to one would fall far short.
    QTest::newRow("18 spaces") << QByteArray("Ingr1") << 18 * 3;
    QTest::newRow("21 spaces") << QByteArray("Ingr2") << 21 * 3;
    QTest::newRow("22 spaces") << QByteArray("Ingr3") << 22 * 3;
}

// Each label is as wide as what it shows: ink starts at its left edge and ends at its right,
// nothing cut off and no blank strip left over.
void TestForm1::labelsFitTheirTexts()
{
    QFETCH(QByteArray, name);
    QFETCH(int, minGap);
    click("Image16");
    auto *label = m_form->findChild<ui::TextLabel *>(name);
    QCOMPARE(label->height(), 16);
    const QList<bool> ink = inkColumns(label);
    const qsizetype first = ink.indexOf(true);
    const qsizetype last = ink.lastIndexOf(true);
    // A label without any ink gives -1 and stops here, before the loop below uses first as an
    // index.
    QVERIFY2(first >= 0 && first <= 2, qPrintable(QString::number(first)));
    // At most three blank columns may follow the last ink: in a label 100 wide, the last ink has
    // to be in column 96 or later.
    QVERIFY2(last >= ink.size() - 4, qPrintable(QStringLiteral("%1 of %2").arg(last).arg(ink.size())));
    // Finds the longest run of blank columns. It starts and ends on ink, so the margins do not
    // count. For ink, blank, blank, ink, blank, ink, gap goes 0, 1, 2, 0, 1, 0 and widest ends as
    // 2.
    int gap = 0, widest = 0;
    for (qsizetype x = first; x <= last; ++x) {
        gap = ink[x] ? 0 : gap + 1;
        widest = qMax(widest, gap);
    }
    QVERIFY2(widest >= minGap, qPrintable(QString::number(widest)));
}

// Compares a form whose name label went from long to short with a fresh form that showed just the
// short name. Any pixel left over from the long text makes the two pictures differ.
void TestForm1::shrinkingLeavesNoTrace()
{
    click("Image31");  // the longest name
    // Proves that the label really was wide; otherwise the shrinking below would test nothing.
    QVERIFY(m_form->findChild<ui::TextLabel *>("IngrName")->width() > 200);
    click("Image1");
    QApplication::processEvents();
    const QImage afterShrink = m_form->grab().toImage();

    TForm1 fresh;
    fresh.move(200, 150);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QTest::mouseClick(fresh.findChild<QWidget *>("Image1"), Qt::LeftButton);
    QApplication::processEvents();
    QCOMPARE(afterShrink, fresh.grab().toImage());
}

// The longest description is cut off at the box's bottom edge: nothing below the box
// changes, and neither the wheel nor the keyboard scrolls it.
void TestForm1::descriptionBoxKeepsItsSize()
{
    auto *descr = m_form->findChild<QLabel *>("Descr");
    // A strip 40 pixels high that starts right under the box. QRect::bottom() is the last row
    // inside, hence the + 1: with the box at y 304 and 81 high, bottom() is 384 and the strip
    // begins at 385.
    const QRect below(descr->x(), descr->geometry().bottom() + 1, descr->width(), 40);
    const QImage before = m_form->grab(below).toImage();
    for (const char *icon : {"Image14", "Image16", "Image24"}) {
        click(icon);
        QCOMPARE(descr->geometry(), QRect(192, 304, 225, 81));
    }
    // The loop ended on another icon, so the longest text has to be brought back before the strip
    // and the box are compared.
    click("Image14");  // the longest description
    QCOMPARE(m_form->grab(below).toImage(), before);
    const QImage shown = descr->grab().toImage();
    // One notch of the wheel towards the user, sent straight to the label. The keys below also go
    // to it directly, whether or not it has the focus, so a box that could scroll would show it.
    QWheelEvent wheel(QPointF(100, 40), descr->mapToGlobal(QPointF(100, 40)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(descr, &wheel);
    QTest::keyClick(descr, Qt::Key_PageDown);
    QTest::keyClick(descr, Qt::Key_End);
    QApplication::processEvents();
    QCOMPARE(descr->grab().toImage(), shown);
}

void TestForm1::noClickTakesFocusOnlyVialsAndCloseHaveTooltips()
{
    QStringList withTooltip;
    int byKeys = 0;
    for (QWidget *child : m_form->findChildren<QWidget *>()) {
        // Tests the bit rather than the whole value, because Qt::StrongFocus and Qt::WheelFocus
        // include Qt::ClickFocus as well.
        QVERIFY2(!(child->focusPolicy() & Qt::ClickFocus), qPrintable(child->objectName()));
        byKeys += child->focusPolicy() == Qt::TabFocus;
        if (!child->toolTip().isEmpty())
            withTooltip << child->objectName();
    }
    QCOMPARE(byKeys, 35 + 3);  // the powders, the list button and the title's two buttons
    // findChildren() returns widgets in the order of the object tree; sorting makes the comparison
    // independent of how the form creates them.
    withTooltip.sort();
    QCOMPARE(withTooltip, QStringList({"Image36", "Image37", "Image38", "Image39", "Image40"}));
}

void TestForm1::buttonsAskForTheOtherWindows()
{
    int list = 0, help = 0;
    connect(m_form, &TForm1::listRequested, [&] { ++list; });
    connect(m_form, &TForm1::helpRequested, [&] { ++help; });
    click("Image44");
    // Both counters are compared at once, so a button that asks for the wrong window, or for both,
    // fails too.
    QCOMPARE(std::pair(list, help), std::pair(1, 0));
    click("Image25");
    QCOMPARE(std::pair(list, help), std::pair(1, 1));
    // A click on the background or on a vial asks for neither window, so the counts stay as they
    // were.
    click("Image2");
    click("Image36");
    QCOMPARE(std::pair(list, help), std::pair(1, 1));
}

void TestForm1::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // QtTest stores a plain literal in a row as a QString, which fits the two columns here. Tables
    // with a QByteArray column have to wrap the literal themselves.
    QTest::newRow("close button") << "Image40" << "Закрыть";
    QTest::newRow("help button") << "Image25" << "Помощь";
    QTest::newRow("list button") << "Image44" << "Список Ингридиентов";
    QTest::newRow("powder icon") << "Image16" << "Порошок Очищения";
    QTest::newRow("finishing powder") << "Image41" << "Порошок Амилуса";
    QTest::newRow("vial, by its element") << "Image36" << "Огонь";
    QTest::newRow("caption") << "Label10" << "Камень:";
    // A shown value is named by what it shows; its caption is a relation of its own.
    QTest::newRow("name display") << "IngrName" << "Порошок Шока";
    QTest::newRow("stone display") << "Ingr1" << "Пармелит";
    QTest::newRow("description box") << "Descr"
                                     << "Порошок наносит магический урон на большом расстоянии - выбор \"снайперов\"";
}

void TestForm1::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    // Fills the displays first, since the rows for IngrName, Ingr1 and Descr expect the texts of
    // Image1. Qt owns the interface queried below, so the test does not delete it.
    click("Image1");
    QWidget *widget = m_form->findChild<QWidget *>(control);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

// The pairs share one accessible name, so the description has to separate them: the element, a
// comma, then the degree. Image41 has no element, and its description starts with the degree,
// without a comma.
void TestForm1::descriptionsTellSameNamesApart_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("description");
    QTest::newRow("Порошок Усиления, fire") << "Image13" << "Огонь, Неученый (1-5)";
    QTest::newRow("Порошок Усиления, air") << "Image3" << "Воздух, Ученик (11-15)";
    QTest::newRow("Порошок Ослепления, fire") << "Image32" << "Огонь, Абитуриент (16-20)";
    QTest::newRow("Порошок Ослепления, earth") << "Image27" << "Земля, Абитуриент (16-20)";
    QTest::newRow("no blank after the degree") << "Image31" << "Земля, Магистр (31-35)";
    QTest::newRow("the finishing powder, of no element") << "Image41" << "Неученый (1-5)";
    QTest::newRow("vial, its tooltip") << "Image39" << "Под этой пробиркой находятся порошки магии воздуха";
}

void TestForm1::descriptionsTellSameNamesApart()
{
    QFETCH(QString, control);
    QFETCH(QString, description);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(m_form->findChild<QWidget *>(control));
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

// Gives the keyboard's selection to the named control by keys alone, from the first powder.
void TestForm1::selectByKeys(const char *name)
{
    // Keys reach a widget only while its window is active, and focusWidget() may be null before
    // that, so the wait comes before the first look at the focus.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Image11"));
    // The focus is read anew for each Tab, because the last one moved it. The form has 38 stops,
    // so 40 tabs go all the way round; a name that Tab cannot reach ends the loop and fails the
    // comparison below.
    for (int tabs = 0; tabs < 40 && QApplication::focusWidget()->objectName() != QLatin1String(name); ++tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
}

void TestForm1::keysMoveTheSelection_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<QString>("to");
    // Tab goes through the shelf in the catalogue's order, then the list, help and close buttons.
    QTest::newRow("tab down the fire column") << "Image11" << QList{Qt::Key_Tab} << "Image13";
    QTest::newRow("tab from the column's foot to the next's head") << "Image35" << QList{Qt::Key_Tab} << "Image14";
    QTest::newRow("tab from the last powder to the list button") << "Image41" << QList{Qt::Key_Tab} << "Image44";
    // The three steps are Image44 to Image25, then Image40, then round to Image11.
    QTest::newRow("tab past list, help and close back to the first powder") << "Image44"
        << QList{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab} << "Image11";
    QTest::newRow("shift+tab from the first powder to close") << "Image11" << QList{Qt::Key_Backtab} << "Image40";
    QTest::newRow("shift+tab from close to help") << "Image40" << QList{Qt::Key_Backtab} << "Image25";
    // The arrows follow the shelf as it stands.
    QTest::newRow("right along the first row") << "Image11" << QList{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << "Image1";
    QTest::newRow("right at the row's end stays") << "Image1" << QList{Qt::Key_Right} << "Image1";
    QTest::newRow("left from water to fire") << "Image16" << QList{Qt::Key_Left} << "Image10";
    QTest::newRow("right past no icon in the next column stays") << "Image29" << QList{Qt::Key_Right} << "Image29";
    QTest::newRow("down a column") << "Image6" << QList{Qt::Key_Down, Qt::Key_Down} << "Image8";
    QTest::newRow("down over the empty row to the finishing powder") << "Image35" << QList{Qt::Key_Down} << "Image41";
    QTest::newRow("up from the finishing powder") << "Image41" << QList{Qt::Key_Up} << "Image35";
    QTest::newRow("up at the top stays") << "Image14" << QList{Qt::Key_Up} << "Image14";
    QTest::newRow("down at the foot stays") << "Image22" << QList{Qt::Key_Down} << "Image22";
    QTest::newRow("arrows leave the list button") << "Image44" << QList{Qt::Key_Up, Qt::Key_Left} << "Image44";
}

void TestForm1::keysMoveTheSelection()
{
    QFETCH(QString, from);
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(QString, to);
    selectByKeys(qPrintable(from));
    // Each key goes to whatever holds the focus by then, as it would from a real keyboard. Sending
    // them all to the first widget would test a single move.
    for (Qt::Key key : keys)
        QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    QCOMPARE(text("IngrName"), QStringLiteral("..."));  // moving shows nothing yet
}

// The name column is what IngrName shows afterwards, "..." meaning that no powder was chosen. The
// request column is the window asked for, empty for none.
void TestForm1::enterAndSpaceClick_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("request");
    QTest::newRow("Enter on a powder") << "Image16" << Qt::Key_Return << "Порошок Очищения" << "";
    QTest::newRow("Space on a powder") << "Image3" << Qt::Key_Space << "Порошок Усиления" << "";
    QTest::newRow("keypad Enter on the finishing powder") << "Image41" << Qt::Key_Enter << "Порошок Амилуса" << "";
    QTest::newRow("Enter on the list button") << "Image44" << Qt::Key_Return << "..." << "list";
    QTest::newRow("Space on the help button") << "Image25" << Qt::Key_Space << "..." << "help";
    QTest::newRow("another key on a powder") << "Image16" << Qt::Key_A << "..." << "";
}

void TestForm1::enterAndSpaceClick()
{
    QFETCH(QString, control);
    QFETCH(Qt::Key, key);
    QFETCH(QString, name);
    QFETCH(QString, request);
    // Requests are appended, so a key that clicks twice, say on press and again on release, gives
    // "listlist" and fails.
    QString requested;
    connect(m_form, &TForm1::listRequested, [&] { requested += QLatin1String("list"); });
    connect(m_form, &TForm1::helpRequested, [&] { requested += QLatin1String("help"); });
    selectByKeys(qPrintable(control));
    QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(text("IngrName"), name);
    QCOMPARE(requested, request);
}

void TestForm1::clickLeavesTheSelection()
{
    selectByKeys("Image13");
    click("Image16");
    click("Image44");
    click("Image2");
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Image13"));
    // Image16 was the last powder clicked: neither the list button nor the background changes the
    // shown row.
    QCOMPARE(text("IngrName"), QStringLiteral("Порошок Очищения"));
}

void TestForm1::markShowsFromAKeyUntilAClick()
{
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    // The first powder has the focus already, but no key has been pressed, so this picture has no
    // mark in it.
    const QImage untouched = m_form->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // to Image13, at 24, 120
    const QImage marked = m_form->grab().toImage();
    const QRgb bronze = qRgb(244, 206, 128);
    // The icon covers 24 to 55 across and 120 to 151 down, so a ring one pixel outside it runs
    // from 23 to 56 and from 119 to 152. The points are its four corners and one on its top edge.
    for (QPoint ring : {QPoint(23, 119), QPoint(56, 119), QPoint(23, 152), QPoint(56, 152), QPoint(40, 119)})
        QCOMPARE(marked.pixel(ring), bronze);
    // Nothing but the ring changed: the icon and its neighbours keep their pixels within it.
    for (QPoint inside : {QPoint(24, 120), QPoint(55, 151), QPoint(40, 136), QPoint(40, 117), QPoint(22, 136)})
        QCOMPARE(marked.pixel(inside), untouched.pixel(inside));
    click("Image2");
    // The whole form has to match the first picture, although the focus has stayed on Image13: the
    // click takes away the mark, not the selection.
    QCOMPARE(m_form->grab().toImage(), untouched);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Image13"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);  // any key shows it again
    QCOMPARE(m_form->grab().toImage(), marked);
}

void TestForm1::send(const Step &step)
{
    QWidget *target = m_form->findChild<QWidget *>(step.target);
    // Worked out afresh for each step, because an earlier step may have moved the window. Once a
    // drag has taken it from 200, 150 to 220, 170, the screen point 520, 590 is again 300, 420
    // inside it.
    const QPointF local = target->mapFromGlobal(QPointF(step.global));
    // A release no longer counts its own button as held. Moves report none either, so the drag
    // rows pass only if the form remembers the press itself instead of reading the buttons of the
    // move.
    Qt::MouseButtons held = step.type == QEvent::MouseButtonRelease || step.type == QEvent::MouseMove
        ? Qt::NoButton : Qt::MouseButtons(step.button);
    QMouseEvent event(step.type, local, local, QPointF(step.global), step.button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void TestForm1::drag_data()
{
    using S = Step;
    // Short names keep each row's steps on a line or two.
    constexpr auto press = QEvent::MouseButtonPress, move = QEvent::MouseMove,
                   release = QEvent::MouseButtonRelease, dbl = QEvent::MouseButtonDblClick;
    constexpr auto L = Qt::LeftButton, R = Qt::RightButton, N = Qt::NoButton;
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QPoint>("expected");
    QTest::addColumn<int>("starts");  // drags begun, each of which a compositor may take on
    // The window starts at 200, 150; the background point 300, 420 is then at 500, 570.
    QTest::newRow("press, moves, release")
        << QList<S>{{press, L, {500, 570}}, {move, N, {520, 590}}, {move, N, {450, 500}}, {release, L, {450, 500}}}
        << QPoint(150, 80) << 1;
    QTest::newRow("moves after the release do nothing")
        << QList<S>{{press, L, {500, 570}}, {move, N, {510, 570}}, {release, L, {510, 570}}, {move, N, {700, 700}}}
        << QPoint(210, 150) << 1;
    QTest::newRow("move without press") << QList<S>{{move, N, {600, 600}}} << QPoint(200, 150) << 0;
    QTest::newRow("release without press")
        << QList<S>{{release, L, {500, 570}}, {move, N, {600, 600}}} << QPoint(200, 150) << 0;
    // The first drag brings the window to 210, 150. The second press at 510, 600 is the new
    // anchor, so the move to 520, 610 adds 10, 10 and gives 220, 160; measured from the first
    // press it would be 220, 190.
    QTest::newRow("a second press re-anchors")
        << QList<S>{{press, L, {500, 570}}, {move, N, {510, 570}}, {press, L, {510, 600}}, {move, N, {520, 610}}}
        << QPoint(220, 160) << 2;
    QTest::newRow("any button drags")
        << QList<S>{{press, R, {500, 570}}, {move, N, {400, 470}}} << QPoint(100, 50) << 1;
    // The right press begins a second drag, hence 2 starts, and its release ends dragging
    // altogether, so the window stays at 205, 155.
    QTest::newRow("another button's release ends a left drag")
        << QList<S>{{press, L, {500, 570}}, {move, N, {505, 575}}, {press, R, {505, 575}},
                    {release, R, {505, 575}}, {move, N, {600, 600}}}
        << QPoint(205, 155) << 2;
    // The first press counts as a start although the pointer never moved during it, so the double
    // click's press makes it 2.
    QTest::newRow("a double click's second press drags from where it was made")
        << QList<S>{{press, L, {500, 570}}, {release, L, {500, 570}}, {dbl, L, {510, 600}}, {move, N, {520, 610}}}
        << QPoint(210, 160) << 2;
    QTest::newRow("past the screen's left and top edges")
        << QList<S>{{press, L, {500, 570}}, {move, N, {100, 100}}} << QPoint(-200, -320) << 1;
    QTest::newRow("a press on an icon never drags")
        << QList<S>{{press, L, {240, 260}, "Image16"}, {move, N, {300, 300}, "Image16"}} << QPoint(200, 150) << 0;
    QTest::newRow("a press on a label never drags")
        << QList<S>{{press, L, {400, 200}, "Label9"}, {move, N, {450, 250}, "Label9"}} << QPoint(200, 150) << 0;
}

void TestForm1::drag()
{
    QFETCH(QList<Step>, steps);
    QFETCH(QPoint, expected);
    QFETCH(int, starts);
    // Set up before the first step, since a spy records only what is emitted after it is made.
    QSignalSpy begun(m_form, &TForm1::dragStarted);
    for (const Step &step : steps)
        send(step);
    // The window system may apply a move later, so the position is polled until it matches or the
    // time runs out.
    QTRY_COMPARE(m_form->pos(), expected);
    QCOMPARE(begun.count(), starts);
}

void TestForm1::dragAfterAPlaceItDidNotAskFor_data()
{
    QTest::addColumn<UnaskedPlace>("answer");
    QTest::addColumn<QPoint>("expected");
    QTest::addColumn<QList<QPoint>>("handedOver");  // where the window was put, and the pointer then
    // The window starts at 200, 150; the background point 300, 420 is then at 500, 570. The
    // drag takes it to 220, 170; the window system puts it at 260, 100; the pointer goes on to
    // 600, 600.
    QTest::newRow("refused by the window manager: the rest is its own")
        << UnaskedPlace::HandOver << QPoint(260, 100) << QList<QPoint>{{260, 100}, {560, 520}};
    // The last pointer place less the pressed point gives 600 - 300 and 600 - 420, so 300, 180.
    // Nothing is handed over, hence the empty list.
    QTest::newRow("moved by the window system: the pressed point follows the pointer on")
        << UnaskedPlace::KeepFollowing << QPoint(300, 180) << QList<QPoint>{};
}

// A place the drag did not ask for, reported by the platform as the window system's own.
void TestForm1::dragAfterAPlaceItDidNotAskFor()
{
    QFETCH(UnaskedPlace, answer);
    QFETCH(QPoint, expected);
    QFETCH(QList<QPoint>, handedOver);
    m_form->setUnaskedDragPlace(answer);
    QSignalSpy handOvers(m_form, &TForm1::moveHandOverRequested);
    send({QEvent::MouseButtonPress, Qt::LeftButton, {500, 570}});
    send({QEvent::MouseMove, Qt::NoButton, {520, 590}});
    // The drag's own move has to arrive first; otherwise it could be mistaken for the unasked one,
    // or overwrite it.
    QTRY_COMPARE(m_form->pos(), QPoint(220, 170));
    // Goes to the platform window, beneath QWidget and QWindow, so the form learns of this place
    // from outside instead of having asked for it through move().
    m_form->windowHandle()->handle()->setGeometry(QRect(QPoint(260, 100), m_form->size()));
    // The next pointer move may come only after the form has the new place, since that move is
    // where the two answers part.
    QTRY_COMPARE(m_form->pos(), QPoint(260, 100));
    send({QEvent::MouseMove, Qt::NoButton, {600, 600}});
    QTRY_COMPARE(m_form->pos(), expected);
    QList<QPoint> said;
    // Each signal adds two points, the window's place and then the pointer's, so a second
    // hand-over would make the list four long and fail.
    for (const QList<QVariant> &signal : handOvers)
        said << signal.at(0).toPoint() << signal.at(1).toPoint();
    QCOMPARE(said, handedOver);
}

// Builds the QApplication that the widgets need and runs the private slots. The moc output is
// included after the class because Q_OBJECT stands in a source file, and that output needs the
// full definition.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
