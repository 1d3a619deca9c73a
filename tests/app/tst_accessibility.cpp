// A screen reader can tell what every control of the three windows is.
#include "Fonts.h"
#include "Main.h"
#include "Picture.h"
#include "TextLabel.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace {
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

bool userFacing(QWidget *widget)
{
    return qobject_cast<ui::TextLabel *>(widget) || qobject_cast<ui::Picture *>(widget)
        || qobject_cast<QLabel *>(widget) || qobject_cast<QPlainTextEdit *>(widget);
}
}  // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyControlHasAName();
    void names_data();
    void names();

private:
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm3> m_form3;
    QWidget *form(const QString &name) const;
};

void TestAccessibility::initTestCase()
{
    ui::registerBundledFonts();
    m_form1 = std::make_unique<TForm1>();
    m_form2 = std::make_unique<TForm2>();
    m_form3 = std::make_unique<TForm3>();
}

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
        for (QWidget *control : form(window)->findChildren<QWidget *>()) {
            if (!userFacing(control))
                continue;
            ++checked;
            QVERIFY2(!accessibleName(control).isEmpty(),
                     qPrintable(QStringLiteral("%1.%2 has no accessible name").arg(window, control->objectName())));
        }
    }
    QVERIFY(checked > 200);
}

void TestAccessibility::names_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("main close") << "Form1" << "Image40" << "Закрыть";
    QTest::newRow("main help") << "Form1" << "Image25" << "Помощь";
    QTest::newRow("list button") << "Form1" << "Image44" << "Список Ингридиентов";
    QTest::newRow("powder icon") << "Form1" << "Image31" << "Порошок Здоровья (Увеличение)";
    QTest::newRow("name display") << "Form1" << "IngrStepen" << "Требуемая степень мага:";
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

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
