// Qt's own texts, in the text boxes' menus, speak Russian like the rest of the program; they
// are loaded only as the first menu is asked for.
#include "Language.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {
// What a user who asks `target` for its context menu reads in it; the menu is closed again.
QStringList contextMenuOf(QWidget *target)
{
    QStringList texts;
    QTimer reader;  // a menu shown with exec() waits in a loop of its own
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        }
        reader.stop();
        menu->close();
    });
    reader.start(0);
    const QPoint at(4, 4);
    QContextMenuEvent ask(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &ask);
    if (!QTest::qWaitFor([&] { return !reader.isActive(); }, 5000))
        return {QStringLiteral("no menu shown")};
    return texts;
}

// A text of Qt's own, as Qt gives it now.
QString copyText() { return QCoreApplication::translate("QWidgetTextControl", "&Copy"); }
}  // namespace

class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { app::useRussianToolkitTexts(); }
    void notLoadedBeforeAMenu();
    void textBoxMenus_data();
    void textBoxMenus();
};

// Pressing, typing and painting show none of Qt's texts, and load none.
void TestLanguage::notLoadedBeforeAMenu()
{
    QPlainTextEdit box(QStringLiteral("Пример"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseClick(box.viewport(), Qt::LeftButton);
    QTest::keyClick(&box, Qt::Key_A);
    QCOMPARE(copyText(), QStringLiteral("&Copy"));
}

void TestLanguage::textBoxMenus_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("scrollBar");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("list, the first menu") << true << false << QStringList{"Копировать", "Выделить всё"};
    QTest::newRow("guide") << false << false
                           << QStringList{"Отменить действие", "Повторить действие", "Вырезать", "Копировать",
                                          "Вставить", "Удалить", "Выделить всё"};
    QTest::newRow("list's scroll bar") << true << true
                                       << QStringList{"Прокрутить сюда", "Вверх", "Вниз", "На страницу вверх",
                                                      "На страницу вниз", "Прокрутить вверх", "Прокрутить вниз"};
}

// Each menu reads Russian, the first one too.
void TestLanguage::textBoxMenus()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, scrollBar);
    QFETCH(QStringList, entries);
    QPlainTextEdit box(QString(QStringLiteral("Пример\n")).repeated(40));
    box.setReadOnly(readOnly);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.resize(200, 100);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(contextMenuOf(scrollBar ? static_cast<QWidget *>(box.verticalScrollBar()) : box.viewport()), entries);
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
