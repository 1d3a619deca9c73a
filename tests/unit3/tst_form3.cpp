/*
 * Checks the tabbed window TForm3: the layout and wording of its three pages, the editable guide,
 * keyboard handling and how well text reads in different palettes. init() builds, shows and
 * activates a new form before each test function and each data row, and cleanup() deletes it, so
 * typed text and palettes do not carry over. Tests reach widgets by object name through child(),
 * with pages() and guide() for the two used most. Colour checks grab the widgets as images and
 * measure the pixels, using inkContrast() where a contrast ratio is wanted.
 */
#include "../common/Contrast.h"
#include "Fonts.h"
#include "TextLabel.h"
#include "Unit3.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {
// Leaves 4 px of the 337 by 233 control free at the left, right and bottom: 4 + 329 + 4 = 337 and
// 28 + 201 + 4 = 233. pageControl() checks the same page size.
const QRect kPageArea(4, 28, 329, 201);  // within the window, under the tab row

QString qs(const char *utf8) { return QString::fromUtf8(utf8); }

// The darkest grey level of the label's drawn pixels: its colour where a stroke covers them fully.
int darkestLevel(QWidget *label)
{
    const QImage image = label->grab().toImage();
    // Starts at white, so an empty image gives 255. The smoothed edges of letters are lighter than
    // their cores and do not affect the minimum, but the ground has to be lighter than the ink.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
    return darkest;
}
}  // namespace

// Qt Test calls init() and cleanup() around every test and every data row. The form belongs to
// this class between those two calls.
class TestForm3 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ui::registerBundledFonts(); }
    void init();
    // Runs after a failed test too, so the form is freed however the test ended.
    void cleanup() { delete m_form; }

    void pageControl();
    void guideLines_data();
    void guideLines();
    void guideLettersAndBlanks();
    void separators_data();
    void separators();
    void labels_data();
    void labels();
    void pictures_data();
    void pictures();
    void noTooltips();
    void tabOrder();
    void ctrlTabWraps_data();
    void ctrlTabWraps();
    void guideNeverShowsScrollBars();
    void tabInsertsNothing();
    void undo();
    void selectionShowsOnlyWithFocus();
    void escapeHides_data();
    void escapeHides();
    void labelsReadInEveryColourScheme_data();
    void labelsReadInEveryColourScheme();
    void tabCaptionsReadOnTheirTabs_data();
    void tabCaptionsReadOnTheirTabs();

private:
    // Ends the whole test program when the name or the type does not fit, which is why callers use
    // the result unchecked. Without a template argument it finds a widget of whatever type.
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        auto *widget = m_form->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no %s", name);
        return widget;
    }
    QTabWidget *pages() const { return child<QTabWidget>("PageControl1"); }
    QPlainTextEdit *guide() const { return child<QPlainTextEdit>("Memo1"); }
    void focusGuide();

    // Valid from init() to cleanup(); each init() replaces the pointer.
    TForm3 *m_form = nullptr;
};

void TestForm3::init()
{
    m_form = new TForm3;
    m_form->show();
    // hasFocus() and the painting of the selection depend on an active window, so no test starts
    // before that.
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void TestForm3::focusGuide()
{
    // The page has to be current first, because a widget on a hidden page cannot receive the
    // focus.
    pages()->setCurrentIndex(2);
    guide()->setFocus();
    QVERIFY(guide()->hasFocus());
}

void TestForm3::pageControl()
{
    QTabWidget *control = pages();
    QCOMPARE(control->geometry(), QRect(0, 0, 337, 233));
    QCOMPARE(control->currentIndex(), 0);
    QTabBar *tabs = control->tabBar();
    const QStringList captions = {qs("О программе!"), qs("Создатели"), qs("Руководство/ И помощь по книге")};
    const QStringList names = {"TabSheet1", "TabSheet2", "TabSheet3"};
    QCOMPARE(tabs->count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(tabs->tabText(i), captions[i]);
        QCOMPARE(control->widget(i)->objectName(), names[i]);
        // A stacked page is fitted to its area when it becomes current, so each one is selected
        // before its size is read.
        control->setCurrentIndex(i);
        QCOMPARE(control->widget(i)->size(), QSize(329, 201));
        // One row: every tab 18 px high, side by side.
        QCOMPARE(tabs->tabRect(i).height(), 18);
        QCOMPARE(tabs->tabRect(i).top(), tabs->tabRect(0).top());
    }
    QCOMPARE(tabs->height(), 18);
    // ... and the whole row fits the control, with nothing to scroll.
    QVERIFY(tabs->tabRect(2).right() - tabs->tabRect(0).left() < control->width());
    // Relies on the loop having left the third page, the guide's own, current.
    QCOMPARE(guide()->geometry(), QRect(0, 0, 329, 201));
}

void TestForm3::guideLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    // Compared character for character, so spelling, leading blanks and the blank after the first
    // line are all part of what is expected.
    const char *lines[] = {
        "Допустим нам нужно сварит порошок лечения, но мы не ",
        "знаем его рецепта>",
        "1. Нажимаем на иконку порошка (крестик)",
        "2. Слева отобразится",
        " а. Название выбранного порошка",
        " б. Необхадимая минимальная степень мага",
        " в. Стихия порошка",
        " г. Время варения данного порошка",
        " д. Ингридиенты необходимые для варки",
        " е. Описание выбраннного порошка",
        "3. Допустим мы не знаем как выглядит Чатлит",
        " a. Жмем на \"Список Ингридиентов\"",
        " б. В списке \"Камни\" находим чатлит и запоминаем его номер",
        " в. Далее находим ингрдиент в таблице чуть выше",
    };
    for (int i = 0; i < 14; ++i)
        QTest::addRow("line %d", i + 1) << i << qs(lines[i]);
}

void TestForm3::guideLines()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    const QStringList lines = guide()->toPlainText().split(QLatin1Char('\n'));
    // Checked before indexing, so that every row from 0 to 13 is within the list.
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines[line], text);
}

// The characters a retyped line most easily gets wrong, by code point.
void TestForm3::guideLettersAndBlanks()
{
    const QStringList lines = guide()->toPlainText().split(QLatin1Char('\n'));
    // The blank that ends the first line is easily lost when the text is edited.
    QCOMPARE(lines[0].back(), QChar(u' '));
    QCOMPARE(lines[4][1].unicode(), 0x0430);   // Cyrillic а
    QCOMPARE(lines[11][1].unicode(), 0x0061);  // Latin a
    // The indented sub-items, counted from 0: the six under step 2 and the three under step 3.
    // Each starts with exactly one blank.
    for (int i : {4, 5, 6, 7, 8, 9, 11, 12, 13}) {
        QVERIFY2(lines[i].startsWith(u' ') && !lines[i].startsWith(u"  "), qPrintable(lines[i]));
        QVERIFY2(i == 11 || lines[i][1].script() == QChar::Script_Cyrillic, qPrintable(lines[i]));
    }
    QVERIFY(!guide()->toPlainText().contains(u'\r'));
}

void TestForm3::separators_data()
{
    // The position is relative to the page, and hyphens counts the hyphens alone, not the blanks
    // between them.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("hyphens");
    QTest::addColumn<int>("rightLimit");  // the portrait's left edge, or the page's right edge
    QTest::newRow("Label5") << QByteArray("Label5") << QPoint(7, 184) << 33 << 240;
    QTest::newRow("Label6") << QByteArray("Label6") << QPoint(7, 56) << 33 << 240;
    QTest::newRow("Label25") << QByteArray("Label25") << QPoint(7, 152) << 46 << 329;
}

void TestForm3::separators()
{
    QFETCH(QByteArray, name);
    QFETCH(QPoint, position);
    QFETCH(int, hyphens);
    QFETCH(int, rightLimit);
    auto *rule = child<ui::TextLabel>(name.constData());
    const QString text = rule->text();
    // Blanks stand only between hyphens: 33 hyphens and 32 blanks make 65 characters, 46 and 45
    // make 91.
    QCOMPARE(text.size(), 2 * hyphens - 1);
    // Even places hold a hyphen and odd places a blank, so the text begins and ends with a hyphen.
    for (int i = 0; i < text.size(); ++i)
        QCOMPARE(text[i], QChar(i % 2 ? u' ' : u'-'));
    QCOMPARE(rule->pos(), position);
    // right() is the last column inside the label, so it may touch the limit but not enter it.
    // From x 7 with a limit of 240 the width can be at most 233, as 7 + 233 - 1 = 239.
    QVERIFY2(rule->geometry().right() < rightLimit, qPrintable(QString::number(rule->width())));
}

void TestForm3::labels_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<int>("level");  // grey level of the text colour
    // Derives the expected height from the font size. A size other than 11 or 13 gives -1, which
    // no label can have, so a row with a new size fails until its height is added here.
    auto row = [](const char *name, QPoint pos, const char *text, int px, bool bold, bool underline, int level) {
        // A line of Tahoma, ascent and descent: 13 px high at 11 px, 16 px at 13 px.
        const int height = px == 11 ? 13 : px == 13 ? 16 : -1;
        QTest::newRow(name) << QByteArray(name) << pos << qs(text) << px << height << bold << underline << level;
    };
    row("Label1", {48, 8}, "Sfera The First Russian MMORPG", 11, true, false, 0);
    row("Label2", {48, 24}, "Zelvika | Version 1.1", 11, false, false, 0);
    row("Label9", {23, 88}, "Версия: 1.1", 11, true, false, 0);
    row("Label11", {31, 120}, "- Порошки рассортированны", 11, false, false, 0);
    row("Label12", {38, 136}, "по степени и по стихиям", 11, false, false, 0);
    row("Label14", {31, 168}, "- Список ингрдиентов пополнен", 11, false, false, 0);
    row("Label20", {8, 88}, "При создании программы использовались ", 11, false, false, 0);
    row("Label22", {8, 120}, "При наполнении программы были задействованны ", 11, false, false, 0);
    row("Label24", {100, 136}, "первой русской MMORPG \"Сфера\"", 11, false, false, 0);
    // Level 128 is a middle grey, against 0 for the black labels.
    row("Label3", {14, 184}, "© 2004 Зельвика. Все права защищены.", 13, true, false, 128);
    row("Label4", {102, 168}, "www.sfera.example", 11, true, true, 128);
}

void TestForm3::labels()
{
    QFETCH(QByteArray, name);
    QFETCH(QPoint, position);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(int, height);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(int, level);
    auto *label = child<ui::TextLabel>(name.constData());
    // Brings the label's page to the front before it is measured and drawn. This takes the label's
    // direct parent to be the page itself.
    pages()->setCurrentWidget(label->parentWidget());
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), position);
    QCOMPARE(label->height(), height);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().underline(), underline);
    // Reaches the exact level only if some stroke fills a whole pixel; smoothed pixels alone would
    // give a lighter value.
    QCOMPARE(darkestLevel(label), level);
}

void TestForm3::pictures_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Image1") << QByteArray("Image1") << QRect(8, 14, 32, 32);
    QTest::newRow("Image2") << QByteArray("Image2") << QRect(8, 48, 32, 32);
    // The left edge at 240 is the right limit that separators_data() gives for Label5 and Label6,
    // so the two have to change together.
    QTest::newRow("Image3") << QByteArray("Image3") << QRect(240, 0, 84, 200);
}

void TestForm3::pictures()
{
    QFETCH(QByteArray, name);
    QFETCH(QRect, geometry);
    QCOMPARE(child(name.constData())->geometry(), geometry);
}

void TestForm3::noTooltips()
{
    // Searches all levels, so the widgets Qt creates inside the tab control and the guide are
    // covered too.
    for (QWidget *widget : m_form->findChildren<QWidget *>())
        QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
}

// The tab row comes first; Tab goes between it and the guide, the guide only on its page.
void TestForm3::tabOrder()
{
    QTabBar *tabs = pages()->tabBar();
    QCOMPARE(m_form->focusWidget(), tabs);
    QTest::keyClick(tabs, Qt::Key_Tab);
    // On the first page nothing else takes the focus, so Tab comes back to the tab row.
    QCOMPARE(m_form->focusWidget(), tabs);
    pages()->setCurrentIndex(2);
    QTest::keyClick(tabs, Qt::Key_Tab);
    QCOMPARE(m_form->focusWidget(), guide());
    // Tab has to leave the guide, although a text box would by default insert it as a character.
    QTest::keyClick(guide(), Qt::Key_Tab);
    QCOMPARE(m_form->focusWidget(), tabs);
}

void TestForm3::ctrlTabWraps_data()
{
    // Page indexes count from 0, whereas the row names count from 1: "3 -> 1" goes from index 2 to
    // 0.
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("inGuide");
    QTest::addColumn<bool>("back");
    QTest::addColumn<int>("to");
    QTest::newRow("tab row, 3 -> 1") << 2 << false << false << 0;
    QTest::newRow("tab row, 1 -> 3") << 0 << false << true << 2;
    QTest::newRow("tab row, 1 -> 2") << 0 << false << false << 1;
    QTest::newRow("guide, 3 -> 1") << 2 << true << false << 0;
    QTest::newRow("guide, 3 -> 2") << 2 << true << true << 1;
}

void TestForm3::ctrlTabWraps()
{
    QFETCH(int, from);
    QFETCH(bool, inGuide);
    QFETCH(bool, back);
    QFETCH(int, to);
    pages()->setCurrentIndex(from);
    // The two widgets have unrelated pointer types, so one needs the cast for the conditional to
    // have a common type.
    QWidget *focus = inGuide ? static_cast<QWidget *>(guide()) : pages()->tabBar();
    focus->setFocus();
    QVERIFY(focus->hasFocus());
    const QString before = guide()->toPlainText();
    // The keys as X11 delivers them: Shift+Tab arrives as Backtab.
    if (back)
        QTest::keyClick(focus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    else
        QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages()->currentIndex(), to);
    // Ctrl+Tab pressed in the guide must switch pages without leaving a tab character in the text.
    QCOMPARE(guide()->toPlainText(), before);
}

void TestForm3::guideNeverShowsScrollBars()
{
    focusGuide();
    QPlainTextEdit *memo = guide();
    memo->moveCursor(QTextCursor::End);
    // A run without blanks offers no place to wrap between words, so it has to break inside the
    // word for the horizontal range below to stay 0.
    QTest::keyClicks(memo, QString(120, u'x'));  // one word wider than the box
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("line"));
    }
    // The 120 letters extend the last of the 14 lines; only the 200 Return presses add blocks,
    // which makes 214.
    QCOMPARE(memo->document()->blockCount(), 14 + 200);
    QVERIFY(!memo->verticalScrollBar()->isVisible());
    QVERIFY(!memo->horizontalScrollBar()->isVisible());
    QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
    // Without bars the view must still follow the cursor, here to the end of the text and below
    // back to its start.
    QVERIFY(memo->viewport()->rect().contains(memo->cursorRect()));
    memo->moveCursor(QTextCursor::Start);
    QVERIFY(memo->viewport()->rect().contains(memo->cursorRect()));
}

void TestForm3::tabInsertsNothing()
{
    focusGuide();
    const QString before = guide()->toPlainText();
    QTest::keyClick(guide(), Qt::Key_Tab);
    // Tab has to move the focus on, not just be swallowed.
    QVERIFY(!guide()->hasFocus());
    QCOMPARE(guide()->toPlainText(), before);
    QCOMPARE(pages()->currentIndex(), 2);
}

void TestForm3::undo()
{
    focusGuide();
    const QString before = guide()->toPlainText();
    // A new form has its cursor at the start of the guide, so the typing lands before the first
    // line.
    QTest::keyClick(guide(), Qt::Key_Return);
    QTest::keyClicks(guide(), QStringLiteral("abc"));
    QCOMPARE(guide()->toPlainText(), QStringLiteral("\nabc") + before);
    // More presses than the typing should need. The surplus ones must do nothing, so the guide's
    // initial text must not be an undoable step itself, or they would remove it.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(guide(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(guide()->toPlainText(), before);
}

void TestForm3::selectionShowsOnlyWithFocus()
{
    focusGuide();
    QPlainTextEdit *memo = guide();
    memo->selectAll();
    // The colour for an active window, since the form stays active while the focus moves inside
    // it.
    const QRgb highlight = memo->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    // True as soon as one pixel has exactly the highlight colour, so it works only while no
    // ordinary text or ground shares that colour.
    auto highlighted = [memo, highlight] {
        const QImage image = memo->viewport()->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == highlight)
                    return true;
        return false;
    };
    // Shows that the search does find a painted selection; otherwise its absence below would mean
    // little.
    QVERIFY(highlighted());
    pages()->tabBar()->setFocus();
    QVERIFY(!highlighted());
    // The selection is merely not painted: it still exists and can come back with the focus.
    QVERIFY(memo->textCursor().hasSelection());
}

void TestForm3::escapeHides_data()
{
    QTest::addColumn<bool>("inGuide");
    QTest::newRow("from the tab row") << false;
    QTest::newRow("from the guide, keeping what was typed") << true;
}

void TestForm3::escapeHides()
{
    QFETCH(bool, inGuide);
    if (inGuide) {
        focusGuide();
        QTest::keyClicks(guide(), QStringLiteral("typed"));
    }
    // Read after the typing, so the last check requires the edit to outlive the hiding.
    const QString text = guide()->toPlainText();
    QTest::keyClick(m_form->focusWidget(), Qt::Key_Escape);
    QVERIFY(!m_form->isVisible());
    QCOMPARE(guide()->toPlainText(), text);
}

// A desktop's colour scheme: its window, text-box and button colours with their texts', as a
// platform theme hands them to the program (Windows' own from its system colours).
QPalette scheme(QRgb window, QRgb windowText, QRgb base, QRgb text)
{
    // Serves as both button and window colour, with the light, dark and mid shades derived from
    // it. For black these shades all stay black, because lighter() and darker() scale the
    // brightness.
    const QColor face = QColor::fromRgb(window);
    // QPalette takes window text, button, light, dark, mid, text, bright text, base and window, in
    // that order.
    return QPalette(QColor::fromRgb(windowText), face, face.lighter(), face.darker(), face.darker(120),
                    QColor::fromRgb(text), QColor::fromRgb(windowText), QColor::fromRgb(base), face);
}

void TestForm3::labelsReadInEveryColourScheme_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("keepsItsPage");  // the scheme's own page reads well already
    QTest::newRow("default") << QPalette() << true;
    QTest::newRow("white, high contrast") << scheme(qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0)) << true;
    // The labels of grey level 128 explain the false: they read at about 3.9:1 on white but only
    // about 2.6:1 on this grey, so the form has to show another page colour.
    QTest::newRow("classic grey") << scheme(qRgb(212, 208, 200), qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0)) << false;
    QTest::newRow("dark") << scheme(qRgb(32, 32, 32), qRgb(255, 255, 255), qRgb(25, 25, 25), qRgb(255, 255, 255)) << false;
    QTest::newRow("black, high contrast") << scheme(qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 255, 0)) << false;
}

// Every label of the about and credits pages, in its own colour, reads at least as well as on
// the default page, or at 4.5:1 (WCAG's floor for text) where the default shows less; a
// scheme whose own page reads that well keeps it.
void TestForm3::labelsReadInEveryColourScheme()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, keepsItsPage);
    // What the labels read at on the default page, and the page a plain tab widget shows in
    // this scheme.
    const auto figures = [this] {
        // Keyed by object name, so the names of the labels must differ, or a later one would
        // replace an earlier one.
        QHash<QString, double> figures;
        for (ui::TextLabel *label : m_form->findChildren<ui::TextLabel *>()) {
            pages()->setCurrentWidget(label->parentWidget());
            const QImage shown = m_form->grab().toImage();
            // The grab covers the whole window, so the label's origin is mapped from its page to
            // window coordinates.
            figures.insert(label->objectName(), inkContrast(shown, QRect(label->mapTo(m_form, QPoint()), label->size())));
        }
        return figures;
    };
    // Has to be measured before setPalette() below, as it is the standard the scheme is held to.
    const QHash<QString, double> onDefault = figures();
    QTabWidget plain;
    plain.setPalette(palette);
    plain.addTab(new QWidget, QStringLiteral("x"));
    plain.resize(337, 233);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    // A point in the middle of the empty page, clear of the tab row and the frame.
    const QRgb itsPage = plain.grab().toImage().pixel(160, 120);

    m_form->setPalette(palette);
    const QHash<QString, double> seen = figures();
    QStringList unreadable;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        // A label that reads at 21:1 by default has to reach 4.5, while one at 3.9:1 only has to
        // keep 3.9.
        const double wanted = std::min(4.5, onDefault.value(it.key()));
        // The margin of 0.01 absorbs rounding. Failures are collected so that one run reports
        // every label that falls short.
        if (it.value() < wanted - 0.01)
            unreadable << QStringLiteral("%1: %2:1, wanted %3:1").arg(it.key()).arg(it.value(), 0, 'f', 2).arg(wanted, 0, 'f', 2);
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join('\n')));
    // figures() leaves the page of the last label current, so the first page is chosen again
    // before sampling.
    pages()->setCurrentIndex(0);
    // Window point 8, 58, which is 4, 30 on the page: left of the labels and pictures tested
    // above, which begin at x 7 or further right, so the pixel shows bare page.
    const QRgb page = m_form->grab().toImage().pixel(kPageArea.topLeft() + QPoint(4, 30));
    // Works both ways: a page that reads well must be left alone, and one that does not must have
    // been changed.
    QCOMPARE(page == itsPage, keepsItsPage);
}

void TestForm3::tabCaptionsReadOnTheirTabs_data()
{
    QTest::addColumn<QPalette>("palette");
    // The program's own palette, as the baseline for the three schemes below.
    QTest::newRow("default") << QPalette();
    QTest::newRow("dark") << scheme(qRgb(32, 32, 32), qRgb(255, 255, 255), qRgb(25, 25, 25), qRgb(255, 255, 255));
    QTest::newRow("black, high contrast") << scheme(qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 255, 0));
    // A dark scheme's white ink on light tabs, as Windows' visual styles draw theirs whatever
    // the colour scheme.
    QTest::newRow("white ink, light tabs") << scheme(qRgb(224, 224, 224), qRgb(255, 255, 255), qRgb(25, 25, 25), qRgb(255, 255, 255));
}

// Each tab's caption reads at 4.5:1 (WCAG's floor for text) or better on its tab, selected or
// not.
void TestForm3::tabCaptionsReadOnTheirTabs()
{
    QFETCH(QPalette, palette);
    m_form->setPalette(palette);
    const QTabBar *tabs = pages()->tabBar();
    // With the first and then the second tab current, both of them are seen selected and
    // unselected.
    for (int current = 0; current < 2; ++current) {
        pages()->setCurrentIndex(current);
        // Grabbed again for each selection, because a tab is drawn differently when it is current.
        const QImage shown = m_form->grab().toImage();
        for (int i = 0; i < tabs->count(); ++i) {
            // Inside the tab's edges, which are no ink.
            const QRect caption = tabs->tabRect(i).adjusted(3, 3, -3, -3).translated(tabs->mapTo(m_form, QPoint()));
            // The caption rectangle is in window coordinates, matching the grabbed image.
            const double seen = inkContrast(shown, caption);
            QVERIFY2(seen >= 4.5, qPrintable(QStringLiteral("tab %1 with tab %2 current: %3:1").arg(i + 1).arg(current + 1).arg(seen, 0, 'f', 2)));
        }
    }
}

// The moc include has to follow the class, whose Q_OBJECT code it defines.
QTEST_MAIN(TestForm3)
#include "tst_form3.moc"
