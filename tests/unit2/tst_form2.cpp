/*
 * Builds a real TForm2 in each test and compares its layout, painting, lists, focus, keys and
 * clicks with fixed expectations. No window is shared between tests, so scroll position, selection
 * and focus start fresh; the clipboard belongs to the whole application, so a test that reads it
 * sets or clears it first. Controls are found by object name or by walking the form's direct
 * children, and where keys or focus matter the window must be shown and active before the first
 * event is sent. Pixel checks read either the skin picture or a grab of the window.
 */
#include "Fonts.h"
#include "Art.h"
#include "Picture.h"
#include "TextLabel.h"
#include "Unit2.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// Direct children only: a text edit has a viewport and scroll bars of its own, and a recursive
// search would count those as controls of the window. Qt keeps child widgets in stacking order,
// lowest first, which the overlap test relies on.
QList<QWidget *> controls(const TForm2 &form)
{
    return form.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// The window's labels (plain C++ casts: the label class need not carry Qt's type information).
QList<const ui::TextLabel *> labels(const TForm2 &form)
{
    QList<const ui::TextLabel *> found;
    for (const QWidget *control : controls(form)) {
        if (const auto *label = dynamic_cast<const ui::TextLabel *>(control))
            found << label;
    }
    return found;
}

// The edit belongs to the form, so the pointer is good only as long as that form lives.
QPlainTextEdit *memo(const TForm2 &form, const QString &name)
{
    auto *edit = form.findChild<QPlainTextEdit *>(name);
    Q_ASSERT(edit);
    return edit;
}

// The number at the start of a list line "n) name", or 0 for a line of another form.
int lineNumber(const QString &line)
{
    // "12) name" gives 12. "0) name", "012) name", "12)name" and "12) name " with a space at its
    // end all give 0, so a badly formed line fails the callers' comparison with the expected
    // number. A name of one character is accepted.
    static const QRegularExpression form(QStringLiteral("^([1-9][0-9]*)\\) \\S(.*\\S)?$"));
    const QRegularExpressionMatch match = form.match(line);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Key presses go to QApplication::focusWidget() in several tests, and that is null until a window
// of the application is active. activateWindow() only asks the window system for this, hence the
// wait.
void showActive(TForm2 &form)
{
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

}  // namespace

// Qt Test finds its tests through the private slots, so a new test has to be declared here to run.
// A slot whose name ends in _data fills the table of rows for the slot without that ending, which
// then runs once for each row.
class TestForm2 : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once ahead of the tests, so the fonts are registered before any form is
    // built.
    void initTestCase() { ui::registerBundledFonts(); }

    void everyNumberOnceOnTheGridAndOnceInTheLists();
    void everyNumberStandsJustLeftOfItsOwnPicture();
    void noControlsOverlapButLabel15OverPicture15();
    void labelsLieOnBlackSkin();
    void onlyTheSkinsAquaPixelsAreCutOut();
    void listsAreReadOnlyScrollingBoxes_data();
    void listsAreReadOnlyScrollingBoxes();
    void listsLookTheSameWhateverWasDrawnBefore_data();
    void listsLookTheSameWhateverWasDrawnBefore();
    void typingIntoAListChangesNothing_data();
    void typingIntoAListChangesNothing();
    void droppingOnAListChangesNothing_data();
    void droppingOnAListChangesNothing();
    void selectedTextCanBeCopied_data();
    void selectedTextCanBeCopied();
    void onlyListsAndButtonsTakeFocus();
    void keysActAsTheButtons_data();
    void keysActAsTheButtons();
    void markShowsOnTheButtonsOnly();
    void hidingKeepsScrollSelectionAndFocus();
    void buttons_data();
    void buttons();
    void backgroundDoesNotDrag();
    void onlyCloseButtonAndLinksShowTooltips();
    void titleIsCentredOnTheWindow();
};

void TestForm2::everyNumberOnceOnTheGridAndOnceInTheLists()
{
    TForm2 form;
    QList<int> onGrid;
    for (const ui::TextLabel *label : labels(form)) {
        bool isNumber = false;
        // Labels with other text, such as the title, leave isNumber false and are passed over;
        // only a label that is a number as a whole counts.
        const int n = label->text().toInt(&isNumber);
        if (isNumber)
            onGrid << n;
    }
    // The labels come in stacking order, which says nothing of their numbers. Once sorted, a
    // missing or doubled number shows as a difference from the run 1 to 47.
    std::sort(onGrid.begin(), onGrid.end());

    QList<int> expected(47);
    std::iota(expected.begin(), expected.end(), 1);
    QCOMPARE(onGrid, expected);

    // Each list: a heading without a number, then its own numbers in order, nothing else.
    QList<int> inLists;
    // The two ranges together must make up 1 to 47 without a gap, since inLists is compared
    // unsorted with the same list as the grid.
    for (const auto &[name, first, last] : {std::tuple{"Memo1", 1, 15}, std::tuple{"Memo2", 16, 47}}) {
        const QStringList lines = memo(form, QLatin1String(name))->toPlainText().split(QLatin1Char('\n'));
        QVERIFY(!lines.first().isEmpty());
        QCOMPARE(lineNumber(lines.first()), 0);
        // One line for the heading and one for each number: 15 - 1 + 2 = 16 lines in the first
        // list, 47 - 16 + 2 = 33 in the second. An empty line at the end would make one too many.
        QCOMPARE(lines.size(), last - first + 2);
        for (int i = 1; i < lines.size(); ++i) {
            QCOMPARE(lineNumber(lines[i]), first + i - 1);
            inLists << lineNumber(lines[i]);
        }
    }
    QCOMPARE(inLists, expected);
}

void TestForm2::everyNumberStandsJustLeftOfItsOwnPicture()
{
    TForm2 form;
    const QList<ui::Picture *> pictures = form.findChildren<ui::Picture *>();
    // Pictures already matched to a number. Without it two labels could both pass on the strength
    // of the same picture.
    QSet<const ui::Picture *> claimed;
    for (const ui::TextLabel *label : labels(form)) {
        bool isNumber = false;
        label->text().toInt(&isNumber);
        if (!isNumber)
            continue;
        const QRect box = label->geometry();
        // Its picture starts at most 4 px after the label's end (or, for "15", 5 px under it)
        // and the label stands in the picture's row.
        const auto mine = std::find_if(pictures.begin(), pictures.end(), [&](const ui::Picture *p) {
            // QRect::right() is the last column inside the box, so the label ends at right() + 1.
            // A label at x 10, 12 px wide, has right() 21; a picture at x 24 then gives 24 - 22 =
            // 2, which passes. A negative gap means that the picture starts under the label's end.
            const int gap = p->x() - (box.right() + 1);
            return gap >= -5 && gap <= 4 && box.top() >= p->y() && box.bottom() < p->y() + 32;
        });
        QVERIFY2(mine != pictures.end(), qPrintable(label->text()));
        QVERIFY2(!claimed.contains(*mine), qPrintable(label->text()));
        claimed << *mine;
    }
    QCOMPARE(claimed.size(), 47);
}

void TestForm2::noControlsOverlapButLabel15OverPicture15()
{
    TForm2 form;
    QList<QWidget *> all = controls(form);
    // isHidden() and not !isVisible(): the form is never shown in this test, so isVisible() would
    // be false for every control and nothing would be left to compare.
    all.removeIf([](const QWidget *control) { return control->isHidden(); });  // the keyboard's mark
    const QWidget *background = form.findChild<QWidget *>(QStringLiteral("Image4"));
    QVERIFY(background);
    QCOMPARE(all.first(), background);  // lowest in the stacking

    QStringList overlaps;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QRect box = all[i]->geometry();
        // A control with an empty box, such as one without a picture, is let through here; it
        // cannot overlap anything either.
        QVERIFY2(box.isEmpty() || form.rect().contains(box), qPrintable(all[i]->objectName()));
        // Starting at i + 1 takes each pair once, with the lower control first. The background is
        // the first entry, so it can only ever be all[i], and testing that side is enough to leave
        // it out.
        for (qsizetype j = i + 1; j < all.size(); ++j) {
            if (all[i] != background && all[i]->geometry().intersects(all[j]->geometry()))
                overlaps << all[i]->objectName() + QLatin1Char('/') + all[j]->objectName();
        }
    }
    // Listed lower first: the label is drawn above the picture.
    QCOMPARE(overlaps, QStringList{QStringLiteral("Image35/Label24")});
    // Ties the object name in the overlap above to the number the label really shows.
    QCOMPARE(dynamic_cast<ui::TextLabel *>(form.findChild<QWidget *>(QStringLiteral("Label24")))->text(), QStringLiteral("15"));
}

void TestForm2::labelsLieOnBlackSkin()
{
    const QImage skin = ui::art(QStringLiteral("skin/skin.bmp")).toImage();
    QVERIFY2(!skin.isNull(), "skin/skin.bmp is missing");
    TForm2 form;
    for (const ui::TextLabel *label : labels(form)) {
        // The label's place in the form is used unchanged as a place in the skin. That holds only
        // while the skin is drawn from the form's top left corner at its own size.
        const QRect box = label->geometry();
        // bottom() and right() are the last row and column inside the box, hence <= in both loops.
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x)
                QVERIFY2(skin.pixel(x, y) == qRgb(0, 0, 0), qPrintable(label->objectName()));
        }
    }
}

void TestForm2::onlyTheSkinsAquaPixelsAreCutOut()
{
    const QImage skin(QStringLiteral(":/art/skin/skin.bmp"));  // as stored, key pixels and all
    QVERIFY2(!skin.isNull(), "skin/skin.bmp is missing");
    TForm2 form;
    const QRegion shape = form.mask();
    qsizetype cut = 0;
    for (int y = 0; y < skin.height(); ++y) {
        for (int x = 0; x < skin.width(); ++x) {
            if (skin.pixel(x, y) == ui::kSkinKey) {
                QVERIFY2(!shape.contains(QPoint(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++cut;
            }
        }
    }
    // A skin without a single key pixel would otherwise pass without having tested the cut.
    QVERIFY(cut > 0);
    // The rectangles of a QRegion do not overlap, so the sum of their areas is the number of
    // pixels in the shape.
    qsizetype kept = 0;
    for (const QRect &r : shape)
        kept += qsizetype(r.width()) * r.height();
    // The loop above shows only that key pixels are outside the shape; this shows that nothing
    // else is. A form of 100 by 50 with 30 key pixels must keep 4970.
    QCOMPARE(kept, qsizetype(form.width()) * form.height() - cut);
}

void TestForm2::listsAreReadOnlyScrollingBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("herbs") << QStringLiteral("Memo1");
    QTest::newRow("stones") << QStringLiteral("Memo2");
}

void TestForm2::listsAreReadOnlyScrollingBoxes()
{
    QFETCH(QString, name);
    TForm2 form;
    showActive(form);
    QPlainTextEdit *edit = memo(form, name);
    edit->setFocus();  // focus must not bring an input method back

    QCOMPARE(edit->size(), QSize(121, 153));
    QVERIFY(edit->isReadOnly());
    QVERIFY(!edit->testAttribute(Qt::WA_InputMethodEnabled));
    QCOMPARE(edit->frameWidth(), 1);
    QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(edit->verticalScrollBar()->isVisible());
    // A maximum of 0 would mean that the whole text fits and there is nothing to scroll.
    QVERIFY2(edit->verticalScrollBar()->maximum() > 0, "the list must scroll from the start");
    // pixelSize() is -1 for a font whose size was set in points, so this also requires a size
    // given in pixels.
    QCOMPARE(edit->font().pixelSize(), 11);
    QVERIFY(edit->font().bold());
    QCOMPARE(edit->palette().color(QPalette::Base), QColor(Qt::black));
    QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::white));
}

void TestForm2::listsLookTheSameWhateverWasDrawnBefore_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("at");      // where within a pixel the other text begins
    QTest::addColumn<int>("pixelSize");  // one drawn nowhere else, so its glyph is drawn afresh
    QTest::newRow("herbs, after text a quarter into a pixel") << QStringLiteral("Memo1") << 0.25 << 23;
    QTest::newRow("herbs, after text half into a pixel") << QStringLiteral("Memo1") << 0.5 << 29;
    QTest::newRow("stones, after text three quarters into a pixel") << QStringLiteral("Memo2") << 0.75 << 31;
}

// Bold text elsewhere in the lists' face, begun part-way into a pixel as the labels' glyphs
// after the first are, changes nothing in the lists.
void TestForm2::listsLookTheSameWhateverWasDrawnBefore()
{
    QFETCH(QString, name);
    QFETCH(qreal, at);
    QFETCH(int, pixelSize);
    TForm2 form;
    QPlainTextEdit *list = memo(form, name);
    // grab() paints the widget without its window being shown. The first picture has to be taken
    // before the other text is drawn, or there would be nothing to compare with.
    const QImage before = list->grab().toImage();
    // Twice the font size each way leaves room for the glyph: at 23 px the image is 46 by 46 and
    // the baseline lies at y = 23.
    QImage elsewhere(2 * pixelSize, 2 * pixelSize, QImage::Format_RGB32);
    elsewhere.fill(Qt::black);
    QPainter painter(&elsewhere);
    painter.setFont(ui::tahoma(pixelSize, true));
    // The QPointF overload keeps the fraction in x; with a QPoint the text would begin on a whole
    // pixel and the case would not be tested.
    painter.drawText(QPointF(at, pixelSize), QStringLiteral("Ж"));
    painter.end();
    QCOMPARE(list->grab().toImage(), before);
}

void TestForm2::typingIntoAListChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("clipboardEmpty");  // as X11's is while no application owns it
    // Seven rows for each list, named after both, such as "Memo1 paste".
    for (const char *name : {"Memo1", "Memo2"}) {
        const auto row = [&](const char *what, const QKeySequence &keys, bool empty = false) {
            QTest::addRow("%s %s", name, what) << QString::fromLatin1(name) << keys << empty;
        };
        row("letter", QKeySequence(Qt::Key_X));
        row("return", QKeySequence(Qt::Key_Return));
        row("backspace", QKeySequence(Qt::Key_Backspace));
        row("delete", QKeySequence(Qt::Key_Delete));
        row("paste", QKeySequence::Paste);
        row("paste with the clipboard empty", QKeySequence::Paste, true);
        row("cut", QKeySequence::Cut);
    }
}

void TestForm2::typingIntoAListChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QKeySequence, keys);
    QFETCH(bool, clipboardEmpty);
    TForm2 form;
    showActive(form);
    QPlainTextEdit *edit = memo(form, name);
    edit->setFocus();
    const QString before = edit->toPlainText();
    // QString() compares equal to the empty text that a clipboard without any format returns, so
    // one comparison at the end serves both cases.
    const QString held = clipboardEmpty ? QString() : QStringLiteral("вставка");
    // The clipboard takes ownership of the QMimeData given to it, so it is not deleted here.
    if (clipboardEmpty)
        QApplication::clipboard()->setMimeData(new QMimeData);
    else
        QApplication::clipboard()->setText(held);

    // With everything selected, so that a deleting key has something to delete.
    QTest::keySequence(edit, QKeySequence::SelectAll);
    QTest::keySequence(edit, keys);
    // Everything may still be selected at this point, so in an editable list these letters would
    // replace the whole text.
    QTest::keyClicks(edit, QStringLiteral("ab"));

    QCOMPARE(edit->toPlainText(), before);
    // The list may not write to the clipboard either: a cut that left the text alone but copied
    // the selection would fail here.
    QCOMPARE(QApplication::clipboard()->text(), held);
}

void TestForm2::droppingOnAListChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("dropped");  // null: a drop that carries no format at all
    for (const char *name : {"Memo1", "Memo2"}) {
        QTest::addRow("%s text", name) << QString::fromLatin1(name) << QStringLiteral("вставка");
        QTest::addRow("%s nothing", name) << QString::fromLatin1(name) << QString();
    }
}

void TestForm2::droppingOnAListChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, dropped);
    TForm2 form;
    showActive(form);
    QPlainTextEdit *edit = memo(form, name);
    const QString before = edit->toPlainText();
    QMimeData data;
    // isNull() tells the row without any format from one with text; for that row data stays as
    // constructed.
    if (!dropped.isNull())
        data.setText(dropped);

    // In a scroll area it is the viewport that receives the drag and drop events, not the edit
    // around it.
    QWidget *view = edit->viewport();
    const QPoint at = view->rect().center();
    // No real drag takes place. The three events are sent straight to the viewport in the order in
    // which Qt delivers them, and sendEvent() returns only once each is handled, so data can live
    // on the stack.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &move);
    QVERIFY2(!move.isAccepted(), "the list offers to take the drop");
    // Sent although the move was refused, so that the text is shown to survive even a drop that
    // arrives regardless.
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &drop);
    QCOMPARE(edit->toPlainText(), before);
}

void TestForm2::selectedTextCanBeCopied_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("all");
    QTest::newRow("Memo1 all") << QStringLiteral("Memo1") << true;
    QTest::newRow("Memo1 heading") << QStringLiteral("Memo1") << false;
    QTest::newRow("Memo2 all") << QStringLiteral("Memo2") << true;
    QTest::newRow("Memo2 heading") << QStringLiteral("Memo2") << false;
}

void TestForm2::selectedTextCanBeCopied()
{
    QFETCH(QString, name);
    QFETCH(bool, all);
    TForm2 form;
    showActive(form);
    QPlainTextEdit *edit = memo(form, name);
    edit->setFocus();
    // Without this, text left by an earlier row or test could pass for a copy that never happened.
    QApplication::clipboard()->clear();

    if (all) {
        QTest::keySequence(edit, QKeySequence::SelectAll);
    } else {
        // The cursor goes to the very start first, so that the selection covers the first line
        // from its beginning. The lists wrap, and the next key selects to the end of the line as
        // laid out, so the heading has to fit on one such line.
        QTest::keySequence(edit, QKeySequence::MoveToStartOfDocument);
        QTest::keySequence(edit, QKeySequence::SelectEndOfLine);
    }
    QTest::keySequence(edit, QKeySequence::Copy);

    const QString text = edit->toPlainText();
    QCOMPARE(QApplication::clipboard()->text(), all ? text : text.section(QLatin1Char('\n'), 0, 0));
}

void TestForm2::onlyListsAndButtonsTakeFocus()
{
    TForm2 form;
    QPlainTextEdit *memo1 = memo(form, QStringLiteral("Memo1"));
    QPlainTextEdit *memo2 = memo(form, QStringLiteral("Memo2"));
    QWidget *help = form.findChild<QWidget *>(QStringLiteral("Image56"));
    QWidget *close = form.findChild<QWidget *>(QStringLiteral("Image40"));
    // Hidden children are included here, unlike in the overlap test, so a hidden control may not
    // take focus either.
    for (const QWidget *control : controls(form)) {
        if (control == help || control == close)
            QCOMPARE(control->focusPolicy(), Qt::TabFocus);  // from the keyboard, never a click
        else if (control != memo1 && control != memo2)
            QVERIFY2(control->focusPolicy() == Qt::NoFocus, qPrintable(control->objectName()));
    }

    showActive(form);
    QCOMPARE(QApplication::focusWidget(), memo1);
    // Each Tab goes to whichever widget has focus at that moment, so the loop walks the chain and
    // ends where it began. It also shows that Tab leaves a list instead of being typed into it.
    // The casts give the braced list a single element type.
    for (QWidget *next : {static_cast<QWidget *>(memo2), help, close, static_cast<QWidget *>(memo1)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(memo1, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), close);
    // Focus is on the close button before the click and must still be there after it, as
    // Qt::TabFocus does not include focus by click.
    QTest::mouseClick(help, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), close);
}

void TestForm2::keysActAsTheButtons_data()
{
    // 0 stays in the first list, 1 is the second list, 2 the help button and 3 the close button,
    // in the order that onlyListsAndButtonsTakeFocus() checks. A change of the tab order means
    // changing these counts.
    QTest::addColumn<int>("tabs");  // from the herb list
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("helpRequests");
    QTest::newRow("Enter on help") << 2 << Qt::Key_Return << true << 1;
    QTest::newRow("Space on close") << 3 << Qt::Key_Space << false << 0;
    QTest::newRow("Escape in a list") << 0 << Qt::Key_Escape << false << 0;
    QTest::newRow("Escape on help") << 2 << Qt::Key_Escape << false << 0;
    QTest::newRow("Enter in a list") << 1 << Qt::Key_Return << true << 0;
}

void TestForm2::keysActAsTheButtons()
{
    QFETCH(int, tabs);
    QFETCH(Qt::Key, key);
    QFETCH(bool, shown);
    QFETCH(int, helpRequests);
    TForm2 form;
    int requests = 0;
    connect(&form, &TForm2::helpRequested, [&] { ++requests; });
    showActive(form);
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // focusWidget() is asked again after the Tabs, so the key reaches the control they led to.
    QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(form.isVisible(), shown);
    QCOMPARE(requests, helpRequests);
}

// The keyboard's mark is drawn around a picture button, never around a list, which shows its
// focus its own way.
void TestForm2::markShowsOnTheButtonsOnly()
{
    TForm2 form;
    showActive(form);
    // Taken while the first list has focus, so no button is marked in it.
    const QImage untouched = form.grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to the stone list
    QCOMPARE(form.grab().toImage().pixel(15, 7), untouched.pixel(15, 7));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to help, at 16, 8
    const QImage marked = form.grab().toImage();
    // The four corners of a frame one pixel outside the button: it starts at 16, 8, and 16 - 1 =
    // 15 and 16 + 12 = 28 enclose a width of 12 px, with 7 and 20 doing the same for the height.
    for (QPoint ring : {QPoint(15, 7), QPoint(28, 7), QPoint(15, 20), QPoint(28, 20)})
        QCOMPARE(marked.pixel(ring), qRgb(244, 206, 128));
    // The button's own first pixel is unchanged, so the mark lies around the picture and not over
    // it.
    QCOMPARE(marked.pixel(16, 8), untouched.pixel(16, 8));
}

void TestForm2::hidingKeepsScrollSelectionAndFocus()
{
    TForm2 form;
    QPlainTextEdit *memo1 = memo(form, QStringLiteral("Memo1"));
    QPlainTextEdit *memo2 = memo(form, QStringLiteral("Memo2"));
    showActive(form);
    QTest::keySequence(memo1, QKeySequence::SelectEndOfLine);
    // Moves focus off the list that a new window starts with; otherwise a focus that was reset on
    // showing would look like one that was kept.
    QTest::keyClick(memo1, Qt::Key_Tab);
    // Scrolled to the end for the same reason: a list that went back to its top would have the
    // value 0, which the check on end rules out.
    memo2->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    const int end = memo2->verticalScrollBar()->maximum();
    QVERIFY(end > 0);
    QCOMPARE(memo2->verticalScrollBar()->value(), end);
    const QString selected = memo1->textCursor().selectedText();
    QVERIFY(!selected.isEmpty());

    // close() has to leave the form hidden but alive: it is a local variable here and is shown
    // again below.
    form.close();
    QVERIFY(form.isHidden());
    showActive(form);

    QCOMPARE(memo2->verticalScrollBar()->value(), end);
    QCOMPARE(memo1->textCursor().selectedText(), selected);
    QCOMPARE(QApplication::focusWidget(), memo2);
}

void TestForm2::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("staysShown");
    QTest::addColumn<int>("helpRequests");
    QTest::newRow("close") << QStringLiteral("Image40") << false << 0;
    QTest::newRow("help") << QStringLiteral("Image56") << true << 1;
}

void TestForm2::buttons()
{
    QFETCH(QString, button);
    QFETCH(bool, staysShown);
    QFETCH(int, helpRequests);
    TForm2 form;
    QSignalSpy help(&form, &TForm2::helpRequested);
    showActive(form);
    // Read after showing, since the window system may place the window only then.
    const QPoint at = form.pos();
    QWidget *picture = form.findChild<QWidget *>(button);
    QVERIFY2(!picture->size().isEmpty(), "the skin's button pictures are missing");

    // The point is relative to the picture, so it must be at least 7 px wide and high to be hit.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(6, 6));

    QCOMPARE(form.isVisible(), staysShown);
    QCOMPARE(help.size(), helpRequests);
    QCOMPARE(form.pos(), at);
}

void TestForm2::backgroundDoesNotDrag()
{
    TForm2 form;
    showActive(form);
    QWidget *background = form.findChild<QWidget *>(QStringLiteral("Image4"));
    QVERIFY2(!background->size().isEmpty(), "skin/skin.bmp is missing");
    const QPoint at = form.pos();
    const QPoint press(200, 500);  // on the bottom banner, where no other control lies
    // Makes sure that the point still lies on the bare background; a control moved there would
    // take the press in real use and the test would prove nothing.
    QCOMPARE(form.childAt(press), background);

    QTest::mousePress(background, Qt::LeftButton, {}, press);
    // Built by hand to state the left button as held while no button causes the event, as in the
    // moves of a real drag. The global position agrees with the local one, so code that drags by
    // either would move the window by 40, 30.
    QMouseEvent move(QEvent::MouseMove, QPointF(press + QPoint(40, 30)), QPointF(form.mapToGlobal(press + QPoint(40, 30))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(background, &move);
    QTest::mouseRelease(background, Qt::LeftButton, {}, press + QPoint(40, 30));

    QCOMPARE(form.pos(), at);
}

void TestForm2::onlyCloseButtonAndLinksShowTooltips()
{
    TForm2 form;
    QWidget *close = form.findChild<QWidget *>(QStringLiteral("Image40"));
    QCOMPARE(close->toolTip(), QStringLiteral("Закрыть"));

    // Lower-case letters, digits and dots, then "example" as the last part, or the last but one
    // before org, com or net. These names are reserved for examples, so no link can lead to a real
    // site.
    static const QRegularExpression reserved(QStringLiteral("^[a-z0-9.]+\\.example(\\.(org|com|net))?$"));
    int links = 0;
    for (const QWidget *control : controls(form)) {
        if (control == close || control->toolTip().isEmpty())
            continue;
        // A link: centred between the lists; an address shows itself, capitalised, as its tooltip.
        const auto *label = dynamic_cast<const ui::TextLabel *>(control);
        QVERIFY2(label, qPrintable(control->objectName()));
        // Only the horizontal centre is checked. Dividing by 2.0 keeps the half pixel: x 180 and
        // width 85 give 222.5, which is within the 1 px allowed.
        QVERIFY2(qAbs(label->x() + label->width() / 2.0 - 222) <= 1, qPrintable(label->objectName()));
        if (label->font().underline()) {
            QVERIFY2(reserved.match(label->text()).hasMatch(), qPrintable(label->text()));
            QCOMPARE(label->toolTip(), QStringLiteral("HTTP://") + label->text().toUpper());
        }
        // Counts links with and without underlining; the close button was skipped above and is not
        // among the eight.
        ++links;
    }
    QCOMPARE(links, 8);
}

void TestForm2::titleIsCentredOnTheWindow()
{
    TForm2 form;
    const QWidget *title = form.findChild<QWidget *>(QStringLiteral("Label1"));
    // The 1 px allows for whole-pixel positions: in a form 445 px wide a title 100 px wide at x
    // 172 has its centre at 222, against 222.5.
    QVERIFY(qAbs(title->x() + title->width() / 2.0 - form.width() / 2.0) <= 1);
}

// QTEST_MAIN creates a QApplication, which the widgets, focus and clipboard used here need; the
// guiless variant would not do.
QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
