/*
 * Builds a text box's standard context menu, read-only and editable, and checks its entries
 * against the Russian words listed per data row.
 */
#include "Language.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

// The text boxes' own menus speak Russian like the rest of the program.
class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the data rows, so the texts are in place before a menu is built.
    void initTestCase() { app::useRussianToolkitTexts(); }
    void textBoxMenus_data();
    void textBoxMenus();
};

void TestLanguage::textBoxMenus_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("list") << true << QStringList{"Копировать", "Выделить всё"};
    QTest::newRow("guide") << false << QStringList{"Отменить", "Вырезать", "Копировать", "Вставить", "Удалить", "Выделить всё"};
}

void TestLanguage::textBoxMenus()
{
    QFETCH(bool, readOnly);
    QFETCH(QStringList, entries);
    QPlainTextEdit box(QStringLiteral("Пример"));
    box.setReadOnly(readOnly);
    // The caller owns the returned menu.
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    // Drops mnemonic ampersands and the shortcut after the tab, leaving the bare label; extra
    // entries and order go unchecked.
    for (const QAction *action : menu->actions())
        texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    for (const QString &entry : entries)
        QVERIFY2(std::any_of(texts.begin(), texts.end(), [&](const QString &t) { return t.startsWith(entry); }),
                 qPrintable(texts.join(QLatin1String(" | "))));
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
