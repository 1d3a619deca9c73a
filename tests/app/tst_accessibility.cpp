// A screen reader can tell what every control of the three windows is.
#include "Accessible.h"
#include "Fonts.h"
#include "Main.h"
#include "Picture.h"
#include "TextLabel.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {
// A widget without an accessible interface counts as one with an empty name, so a check for a name
// fails in the ordinary way instead of dereferencing null.
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The casts accept subclasses too. Widgets of other kinds, such as plain containers, are passed
// over by everyControlHasAName.
bool userFacing(QWidget *widget)
{
    return qobject_cast<ui::TextLabel *>(widget) || qobject_cast<ui::Picture *>(widget)
        || qobject_cast<QLabel *>(widget) || qobject_cast<QPlainTextEdit *>(widget);
}

// The widgets a screen reader reaches by walking down from `node`.
void collectReachable(QAccessibleInterface *node, QList<QWidget *> &reached)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        // A child that is not a widget adds nothing to the list, but its own children are still
        // walked.
        if (auto *widget = qobject_cast<QWidget *>(child->object()))
            reached.append(widget);
        collectReachable(child, reached);
    }
}

// Lists the descendants depth first, each parent before its children; the window itself is not in
// the list.
QList<QWidget *> reachable(QWidget *window)
{
    QList<QWidget *> reached;
    collectReachable(QAccessible::queryAccessibleInterface(window), reached);
    return reached;
}
}  // namespace

// Checks the accessible tree of three forms that all the tests share. Qt Test runs the slots in
// the order they are declared, and the tests that press an icon leave its texts on the form, so
// the order here matters: names() has to come before them.
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyControlHasAName();
    void skinsAreLeftOut();
    void names_data();
    void names();
    void roles_data();
    void roles();
    void captions_data();
    void captions();
    void pressIsAClick();
    void decorationIsSilent_data();
    void decorationIsSilent();
    void twoNamesAreReadApart();
    void tabsSayWhichIsSelected();
    void pagesAreNamedAfterTheirTabs();

private:
    // Pointers, because the test object is constructed before initTestCase runs, and the forms
    // have to wait for the fonts and descriptions registered there.
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm3> m_form3;
    QWidget *form(const QString &name) const;
};

void TestAccessibility::initTestCase()
{
    // Both registrations come before the first form, as they do in main().
    ui::registerBundledFonts();
    ui::describeControlsToScreenReaders();
    m_form1 = std::make_unique<TForm1>();
    m_form2 = std::make_unique<TForm2>();
    m_form3 = std::make_unique<TForm3>();
}

// Compares the windows' own object names, which findChild would not do, as it searches below a
// window. An unknown name gives nullptr, and the callers use the result unchecked, so a data row
// must name Form1, Form2 or Form3.
QWidget *TestAccessibility::form(const QString &name) const
{
    for (QWidget *window : {static_cast<QWidget *>(m_form1.get()), static_cast<QWidget *>(m_form2.get()),
                            static_cast<QWidget *>(m_form3.get())}) {
        if (window->objectName() == name)
            return window;
    }
    return nullptr;
}

void TestAccessibility::everyControlHasAName()
{
    int checked = 0;
    for (const char *window : {"Form1", "Form2", "Form3"}) {
        for (QWidget *control : reachable(form(window))) {
            if (!userFacing(control))
                continue;
            ++checked;
            QVERIFY2(!accessibleName(control).isEmpty(),
                     qPrintable(QStringLiteral("%1.%2 has no accessible name").arg(window, control->objectName())));
        }
    }
    // Keeps the test from passing on an empty or shortened walk, where the loop would have found
    // little or nothing to check.
    QVERIFY(checked > 150);
}

// The window column is needed because object names repeat between forms: Image40 is a close button
// in both Form1 and Form2.
void TestAccessibility::names_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("main close") << "Form1" << "Image40" << "Закрыть";
    QTest::newRow("main help") << "Form1" << "Image25" << "Помощь";
    QTest::newRow("list button") << "Form1" << "Image44" << "Список Ингридиентов";
    QTest::newRow("powder icon") << "Form1" << "Image31" << "Порошок Здоровья (Увеличение)";
    QTest::newRow("caption") << "Form1" << "Label6" << "Требуемая степень мага:";
    // Expects the text from before a powder is chosen. Pressing Image16, as twoNamesAreReadApart
    // does, puts a degree in its place.
    QTest::newRow("value, by what it shows") << "Form1" << "IngrStepen" << "...";
    QTest::newRow("list close") << "Form2" << "Image40" << "Закрыть";
    QTest::newRow("list help") << "Form2" << "Image56" << "Помощь";
    QTest::newRow("metal") << "Form2" << "Image55" << "Алюминий";
    QTest::newRow("stone list") << "Form2" << "Memo2" << "Камни:";
    QTest::newRow("guide") << "Form3" << "Memo1" << "Руководство/ И помощь по книге";
    QTest::newRow("credits caption") << "Form3" << "Label20" << "При создании программы использовались ";
}

void TestAccessibility::names()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget *widget = form(window)->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(accessibleName(widget), name);
}

// The controls that must be present show that the walk got into each window, so a skin's absence
// is not just the result of an empty list.
void TestAccessibility::skinsAreLeftOut()
{
    const QList<QWidget *> main = reachable(m_form1.get());
    const QList<QWidget *> list = reachable(m_form2.get());
    QVERIFY(main.contains(m_form1->findChild<QWidget *>(QStringLiteral("Image25"))));
    QVERIFY(!main.contains(m_form1->findChild<QWidget *>(QStringLiteral("Image2"))));
    QVERIFY(list.contains(m_form2->findChild<QWidget *>(QStringLiteral("Image56"))));
    QVERIFY(!list.contains(m_form2->findChild<QWidget *>(QStringLiteral("Image4"))));
}

void TestAccessibility::roles_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("main close") << "Form1" << "Image40" << QAccessible::Button;
    QTest::newRow("main help") << "Form1" << "Image25" << QAccessible::Button;
    QTest::newRow("list button") << "Form1" << "Image44" << QAccessible::Button;
    QTest::newRow("powder icon") << "Form1" << "Image41" << QAccessible::Button;
    QTest::newRow("vial") << "Form1" << "Image36" << QAccessible::Graphic;
    QTest::newRow("element label") << "Form1" << "Label3" << QAccessible::StaticText;
    QTest::newRow("caption") << "Form1" << "Label10" << QAccessible::StaticText;
    QTest::newRow("value") << "Form1" << "Ingr1" << QAccessible::StaticText;
    QTest::newRow("description") << "Form1" << "Descr" << QAccessible::StaticText;
    QTest::newRow("list close") << "Form2" << "Image40" << QAccessible::Button;
    QTest::newRow("list help") << "Form2" << "Image56" << QAccessible::Button;
    QTest::newRow("ingredient") << "Form2" << "Image9" << QAccessible::Graphic;
    QTest::newRow("stone list") << "Form2" << "Memo2" << QAccessible::EditableText;
    QTest::newRow("portrait") << "Form3" << "Image3" << QAccessible::Graphic;
    // Asks the control's own interface, so it holds even though decorationIsSilent expects the
    // same Label25 to be missing from the tree walk.
    QTest::newRow("separator") << "Form3" << "Label25" << QAccessible::StaticText;
    QTest::newRow("guide") << "Form3" << "Memo1" << QAccessible::EditableText;
}

void TestAccessibility::roles()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QWidget *widget = form(window)->findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(accessible->role(), role);
    const bool button = role == QAccessible::Button;
    // Works both ways: a button without a press action fails, and so does a picture or label that
    // offers one. Image41 must have it, Image36 must not.
    QCOMPARE(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()), button);
    // For these rows the full text and the name agree. They may differ once a value holds two
    // names, as Ingr1 does after twoNamesAreReadApart has pressed Image16.
    if (role == QAccessible::StaticText)
        QCOMPARE(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()),
                 accessible->text(QAccessible::Name));
}

void TestAccessibility::captions_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("caption");
    QTest::newRow("name") << "IngrName" << "Название магического порошка:";
    QTest::newRow("degree") << "IngrStepen" << "Требуемая степень мага:";
    QTest::newRow("element") << "Stihia" << "Стихия для развития:";
    QTest::newRow("brewing time") << "Label18" << "Вариться:";
    QTest::newRow("stone") << "Ingr1" << "Камень:";
    QTest::newRow("herb") << "Ingr2" << "Трава:";
    QTest::newRow("metal") << "Ingr3" << "Металл:";
    QTest::newRow("finisher") << "Ingr4" << "В конце:";
    QTest::newRow("description") << "Descr" << "Описание:";
}

// Follows the relation there and back: from IngrName to its caption, then from that caption to the
// value it labels, which must be IngrName again. Requiring exactly one relation each way also
// rules out a caption shared by two values.
void TestAccessibility::captions()
{
    QFETCH(QString, value);
    QFETCH(QString, caption);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(m_form1->findChild<QWidget *>(value));
    const auto labels = accessible->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), caption);
    const auto labelled = labels.first().first->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.first().first->object(), accessible->object());
}

void TestAccessibility::pressIsAClick()
{
    // The press is judged by its effect, the powder's name in the recipe panel. That is read
    // straight after the action with no event processing between, so the press has to act at once.
    QAccessibleInterface *icon = QAccessible::queryAccessibleInterface(m_form1->findChild<QWidget *>(QStringLiteral("Image41")));
    icon->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_form1->findChild<ui::TextLabel *>(QStringLiteral("IngrName"))->text(), QStringLiteral("Порошок Амилуса"));
}

void TestAccessibility::decorationIsSilent_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::newRow("main skin") << "Form1" << "Image2";
    QTest::newRow("main window's keyboard mark") << "Form1" << "SelectionMark";
    QTest::newRow("list skin") << "Form2" << "Image4";
    QTest::newRow("number 17, said with its picture") << "Form2" << "Label27";
    QTest::newRow("number 15, over its picture") << "Form2" << "Label24";
    QTest::newRow("list window's keyboard mark") << "Form2" << "SelectionMark";
    QTest::newRow("about page's upper rule") << "Form3" << "Label6";
    QTest::newRow("about page's lower rule") << "Form3" << "Label5";
    QTest::newRow("credits page's rule") << "Form3" << "Label25";
}

void TestAccessibility::decorationIsSilent()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QWidget *widget = form(window)->findChild<QWidget *>(control);
    // Without this, a mistyped name would give a null pointer, which is in no list, and the next
    // check would pass without testing anything.
    QVERIFY(widget);
    QVERIFY(!reachable(form(window)).contains(widget));
}

// "Бирюза" and "Чатлит" stand apart as two columns; a listener hears two names.
void TestAccessibility::twoNamesAreReadApart()
{
    QAccessible::queryAccessibleInterface(m_form1->findChild<QWidget *>(QStringLiteral("Image16")))
        ->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // 6 letters, 18 blanks and 6 letters make 30 characters. The name turns the run of blanks into
    // a comma and one blank, while the text interface must still return all 30 as shown.
    const QString shown = QStringLiteral("Бирюза") + QString(18, u' ') + QStringLiteral("Чатлит");
    auto *stone = m_form1->findChild<ui::TextLabel *>(QStringLiteral("Ingr1"));
    QCOMPARE(stone->text(), shown);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(stone);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Бирюза, Чатлит"));
    QCOMPARE(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()), shown);
    // One blank, or blanks at an end, are the text's own.
    const QString degree = QStringLiteral("Кандидат(6-10) Велик.Маг(56-60)");
    // This degree also comes from pressing Image16; its single blank must not become a comma.
    QCOMPARE(QAccessible::queryAccessibleInterface(m_form1->findChild<QWidget *>(QStringLiteral("IngrStepen")))
                 ->text(QAccessible::Name), degree);
    QCOMPARE(QAccessible::queryAccessibleInterface(m_form3->findChild<QWidget *>(QStringLiteral("Label20")))
                 ->text(QAccessible::Name), QStringLiteral("При создании программы использовались "));
}

void TestAccessibility::tabsSayWhichIsSelected()
{
    auto *pages = m_form3->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(pages->tabBar());
    QCOMPARE(row->role(), QAccessible::PageTabList);
    QCOMPARE(row->childCount(), 3);
    const QStringList captions = {"О программе!", "Создатели", "Руководство/ И помощь по книге"};
    // Jumps forward and then back, so the selection is not simply tested in rising order. With 2
    // shown, the row takes the third caption as its name and tab 2 alone reports itself selected.
    for (int shown : {0, 2, 1}) {
        pages->setCurrentIndex(shown);
        QCOMPARE(row->text(QAccessible::Name), captions[shown]);
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface *tab = row->child(i);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->text(QAccessible::Name), captions[i]);
            QCOMPARE(tab->parent()->object(), pages->tabBar());
            QCOMPARE(row->indexOfChild(tab), i);
            QVERIFY(tab->state().selectable);
            // The state flags are bit-fields, so this one is converted to bool to match the type
            // of the comparison beside it.
            QCOMPARE(bool(tab->state().selected), i == shown);
        }
    }
    // Pressed, a tab shows its page.
    row->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The loop ended on page 1, so reaching page 2 shows that the press worked.
    QCOMPARE(pages->currentIndex(), 2);
    // Leaves the shared form on its first page for the test that follows.
    pages->setCurrentIndex(0);
}

void TestAccessibility::pagesAreNamedAfterTheirTabs()
{
    for (const char *page : {"TabSheet1", "TabSheet2", "TabSheet3"}) {
        QWidget *sheet = m_form3->findChild<QWidget *>(QLatin1String(page));
        auto *pages = m_form3->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        QCOMPARE(accessibleName(sheet), pages->tabText(pages->indexOf(sheet)));
        // Needed beside the comparison: for a widget that is not a page, indexOf gives -1 and
        // tabText an empty string, which would equal an empty name.
        QVERIFY(!accessibleName(sheet).isEmpty());
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
