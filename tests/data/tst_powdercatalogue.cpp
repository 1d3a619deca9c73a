#include "../common/GoldenPowders.h"
#include "PowderCatalogue.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <numeric>

namespace {

using Field = std::string_view TPowderEntry::*;

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Characters as the user sees them, not UTF-8 bytes.
qsizetype codePoints(std::string_view utf8)
{
    return text(utf8).toUcs4().size();
}

const QHash<QString, Field>& fields()
{
    static const QHash<QString, Field> byName{
        {"IconName", &TPowderEntry::IconName}, {"Name", &TPowderEntry::Name},
        {"Degree", &TPowderEntry::Degree},     {"Element", &TPowderEntry::Element},
        {"Stone", &TPowderEntry::Stone},       {"Herb", &TPowderEntry::Herb},
        {"Metal", &TPowderEntry::Metal},       {"Finisher", &TPowderEntry::Finisher},
        {"Description", &TPowderEntry::Description}, {"BrewTime", &TPowderEntry::BrewTime},
    };
    return byName;
}

// 1-based catalogue row of an entry handed out by the catalogue.
int rowOf(const TPowderEntry* entry)
{
    return int(entry - Entries().data()) + 1;
}

QList<int> rowsWhere(const QString& fieldName, const QString& value)
{
    const Field field = fields().value(fieldName);
    QList<int> rows;
    for (const TPowderEntry& entry : Entries())
        if (text(entry.*field) == value)
            rows << rowOf(&entry);
    return rows;
}

QList<int> rowRange(int first, int last)
{
    QList<int> rows(last - first + 1);
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}

// Row 13 puts two ingredient names side by side, apart by a run of spaces.
QString twoColumns(const char* first, int gap, const char* second)
{
    return QString::fromUtf8(first) + QString(gap, u' ') + QString::fromUtf8(second);
}

const QString row13Degree = QStringLiteral("Кандидат(6-10) Велик.Маг(56-60)");
const QString row13Stone = twoColumns("Бирюза", 18, "Чатлит");
const QString row13Herb = twoColumns("Парис", 21, "Кледер");
const QString row13Metal = twoColumns("Медь", 22, "Железо");

} // namespace

class TestPowderCatalogue : public QObject {
    Q_OBJECT

private slots:
    void shelfIconFindsItsRow_data();
    void shelfIconFindsItsRow();
    void unknownIconFindsNothing_data();
    void unknownIconFindsNothing();
    void textIsExact_data();
    void textIsExact();
    void descriptionKeepsItsQuotes_data();
    void descriptionKeepsItsQuotes();
    void longestText_data();
    void longestText();
    void shortestDescription();
    void sameNameDifferentRecipe_data();
    void sameNameDifferentRecipe();
    void valueRows_data();
    void valueRows();
    void valueSet_data();
    void valueSet();
    void rowMatchesTheGoldenTable_data();
    void rowMatchesTheGoldenTable();
    void entriesAreWellFormed();
    void everyEntryIsFoundByItsIcon();
};

// The main window's shelf: column element, icon and the row it shows.
void TestPowderCatalogue::shelfIconFindsItsRow_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("element");

    const struct {
        const char16_t* element;
        QList<std::pair<const char*, int>> icons;
    } columns[] = {
        {u"Огонь",
         {{"Image11", 1}, {"Image13", 2}, {"Image10", 3}, {"Image24", 4}, {"Image12", 5},
          {"Image32", 6}, {"Image20", 7}, {"Image28", 8}, {"Image30", 9}, {"Image35", 10}}},
        {u"Вода",
         {{"Image14", 11}, {"Image15", 12}, {"Image16", 13}, {"Image21", 14}, {"Image33", 15},
          {"Image17", 16}, {"Image34", 17}, {"Image43", 18}, {"Image29", 19}}},
        {u"Земля",
         {{"Image6", 20}, {"Image7", 21}, {"Image8", 22}, {"Image19", 23}, {"Image23", 24},
          {"Image27", 25}, {"Image31", 26}, {"Image9", 27}}},
        {u"Воздух",
         {{"Image1", 28}, {"Image3", 29}, {"Image4", 30}, {"Image5", 31}, {"Image18", 32},
          {"Image26", 33}, {"Image22", 34}}},
        {u"...", {{"Image41", 35}}},
    };
    for (const auto& column : columns)
        for (const auto& [icon, row] : column.icons)
            QTest::newRow(icon) << QString::fromLatin1(icon) << row
                                << QString::fromUtf16(column.element);
}

void TestPowderCatalogue::shelfIconFindsItsRow()
{
    QFETCH(QString, icon);
    QFETCH(int, row);
    QFETCH(QString, element);

    const QByteArray name = icon.toLatin1();
    const TPowderEntry* entry = FindByIcon(std::string_view(name.constData(), name.size()));
    QVERIFY(entry);
    QCOMPARE(rowOf(entry), row);
    QCOMPARE(text(entry->IconName), icon);
    QCOMPARE(text(entry->Element), element);
}

void TestPowderCatalogue::unknownIconFindsNothing_data()
{
    QTest::addColumn<QByteArray>("icon");

    // Other pictures of the main window, and near misses of real icon names.
    for (const char* icon : {"Image44", "Image2", "Image25", "Image36", "Image40", "Image42", "",
                             "image11", "IMAGE11", "Image11 ", " Image11", "Image", "Image111",
                             "Image011", "Image4\t"})
        QTest::newRow(qPrintable('"' + QString::fromLatin1(icon) + '"')) << QByteArray(icon);
}

void TestPowderCatalogue::unknownIconFindsNothing()
{
    QFETCH(QByteArray, icon);
    QCOMPARE(FindByIcon(std::string_view(icon.constData(), icon.size())), nullptr);
}

void TestPowderCatalogue::textIsExact_data()
{
    QTest::addColumn<QByteArray>("icon");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("length");

    QTest::newRow("two degrees") << QByteArray("Image16") << "Degree" << row13Degree << 31;
    QTest::newRow("two stones") << QByteArray("Image16") << "Stone" << row13Stone << 30;
    QTest::newRow("two herbs") << QByteArray("Image16") << "Herb" << row13Herb << 32;
    QTest::newRow("two metals") << QByteArray("Image16") << "Metal" << row13Metal << 32;
    QTest::newRow("one finisher for both") << QByteArray("Image16") << "Finisher" << "Амилус" << 6;
    QTest::newRow("degree with trailing space")
        << QByteArray("Image35") << "Degree" << "Великий Магистр (56-60) " << 24;
    QTest::newRow("same degree without it")
        << QByteArray("Image29") << "Degree" << "Великий Магистр (56-60)" << 23;
    for (const char* icon : {"Image34", "Image31", "Image26"})
        QTest::addRow("%s magistr degree", icon)
            << QByteArray(icon) << "Degree" << "Магистр (31-35) " << 16;
    QTest::newRow("stone with trailing space") << QByteArray("Image34") << "Stone" << "Уголь " << 6;
    QTest::newRow("small initial") << QByteArray("Image19") << "Degree" << "ученик (11-15)" << 14;
    QTest::newRow("missing letter") << QByteArray("Image10") << "Name" << "Порошо Огненных Шаров" << 21;
    QTest::newRow("latin letters") << QByteArray("Image21") << "Name" << "Порошок яда - Poison" << 20;
    QTest::newRow("finishing powder name")
        << QByteArray("Image41") << "Name" << "Порошок Амилуса" << 15;
    QTest::newRow("finishing powder element") << QByteArray("Image41") << "Element" << "..." << 3;
    QTest::newRow("finishing powder metal") << QByteArray("Image41") << "Metal" << "..." << 3;
    QTest::newRow("finishing powder finisher")
        << QByteArray("Image41") << "Finisher" << "Файналь" << 7;
    QTest::newRow("shortest description")
        << QByteArray("Image16") << "Description" << "Снимает один мутатор" << 20;
}

void TestPowderCatalogue::textIsExact()
{
    QFETCH(QByteArray, icon);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QFETCH(int, length);

    const TPowderEntry* entry = FindByIcon(std::string_view(icon.constData(), icon.size()));
    QVERIFY(entry);
    QVERIFY(fields().contains(field));
    const std::string_view actual = entry->*fields().value(field);
    QCOMPARE(text(actual), expected);
    QCOMPARE(codePoints(actual), length);
}

void TestPowderCatalogue::descriptionKeepsItsQuotes_data()
{
    QTest::addColumn<QByteArray>("icon");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("quotes");
    QTest::addColumn<int>("openParens");
    QTest::addColumn<int>("closeParens");

    QTest::newRow("row 11") << QByteArray("Image14") << "на \"нездоровых\" прохожих" << 2 << 0 << 0;
    QTest::newRow("row 15") << QByteArray("Image33") << "(подобно \"Серному дождю\")" << 2 << 1 << 1;
    QTest::newRow("row 24 never closes its quote")
        << QByteArray("Image23") << "(подобно \"Серному дождю)" << 1 << 1 << 1;
    QTest::newRow("row 28 ends on a quote")
        << QByteArray("Image1") << "выбор \"снайперов\"" << 2 << 0 << 0;
    QTest::newRow("row 30 never closes its parenthesis")
        << QByteArray("Image4") << "(мощнее чем \"Шоки\"" << 2 << 1 << 0;
}

void TestPowderCatalogue::descriptionKeepsItsQuotes()
{
    QFETCH(QByteArray, icon);
    QFETCH(QString, ending);
    QFETCH(int, quotes);
    QFETCH(int, openParens);
    QFETCH(int, closeParens);

    const TPowderEntry* entry = FindByIcon(std::string_view(icon.constData(), icon.size()));
    QVERIFY(entry);
    const QString description = text(entry->Description);
    QVERIFY2(description.endsWith(ending), qPrintable(description));
    QCOMPARE(description.count(u'"'), quotes);
    QCOMPARE(description.count(u'('), openParens);
    QCOMPARE(description.count(u')'), closeParens);
}

void TestPowderCatalogue::longestText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("row");

    QTest::newRow("Name") << "Name" << 29 << 26;
    QTest::newRow("Degree") << "Degree" << 31 << 13;
    QTest::newRow("Stone") << "Stone" << 30 << 13;
    QTest::newRow("Herb") << "Herb" << 32 << 13;
    QTest::newRow("Metal") << "Metal" << 32 << 13;
    QTest::newRow("Description") << "Description" << 211 << 11;
}

// Exactly one row reaches the stated maximum.
void TestPowderCatalogue::longestText()
{
    QFETCH(QString, field);
    QFETCH(int, length);
    QFETCH(int, row);

    const Field member = fields().value(field);
    const auto entries = Entries();
    const auto longest = std::ranges::max(entries, {}, [member](const TPowderEntry& e) {
        return codePoints(e.*member);
    });
    QCOMPARE(codePoints(longest.*member), length);
    QCOMPARE(std::ranges::count_if(entries, [&](const TPowderEntry& e) {
                 return codePoints(e.*member) == length;
             }),
             1);
    QCOMPARE(codePoints(entries[row - 1].*member), length);
}

void TestPowderCatalogue::shortestDescription()
{
    const auto entries = Entries();
    const auto shortest = std::ranges::min_element(entries, {}, [](const TPowderEntry& e) {
        return codePoints(e.Description);
    });
    QCOMPARE(rowOf(&*shortest), 13);
    QCOMPARE(codePoints(shortest->Description), 20);
}

void TestPowderCatalogue::sameNameDifferentRecipe_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("name");

    QTest::newRow("fire and air") << QByteArray("Image13") << QByteArray("Image3") << "Порошок Усиления";
    QTest::newRow("fire and earth")
        << QByteArray("Image32") << QByteArray("Image27") << "Порошок Ослепления";
}

void TestPowderCatalogue::sameNameDifferentRecipe()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QString, name);

    const TPowderEntry* a = FindByIcon(std::string_view(first.constData(), first.size()));
    const TPowderEntry* b = FindByIcon(std::string_view(second.constData(), second.size()));
    QVERIFY(a && b);
    QVERIFY(a != b);
    QCOMPARE(text(a->Name), name);
    QCOMPARE(text(b->Name), name);
    QVERIFY(a->Element != b->Element);
    QVERIFY(a->Stone != b->Stone);
    QVERIFY(a->Herb != b->Herb);
    QVERIFY(a->Description != b->Description);
    QCOMPARE(rowsWhere("Name", name).size(), 2);
}

// Which rows carry a value, as the value lists name them.
void TestPowderCatalogue::valueRows_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<int>>("rows");

    QTest::newRow("fire") << "Element" << "Огонь" << rowRange(1, 10);
    QTest::newRow("water") << "Element" << "Вода" << rowRange(11, 19);
    QTest::newRow("earth") << "Element" << "Земля" << rowRange(20, 27);
    QTest::newRow("air") << "Element" << "Воздух" << rowRange(28, 34);
    QTest::newRow("no element") << "Element" << "..." << QList<int>{35};

    QTest::newRow("Неученый") << "Degree" << "Неученый (1-5)" << QList<int>{1, 2, 11, 12, 20, 21, 28, 35};
    QTest::newRow("Кандидат") << "Degree" << "Кандидат (6-10)" << QList<int>{22};
    QTest::newRow("Ученик") << "Degree" << "Ученик (11-15)" << QList<int>{3, 4, 5, 14, 29};
    QTest::newRow("ученик") << "Degree" << "ученик (11-15)" << QList<int>{23};
    QTest::newRow("Абитуриент") << "Degree" << "Абитуриент (16-20)" << QList<int>{6, 25, 30};
    QTest::newRow("Студент") << "Degree" << "Студент (21-25)" << QList<int>{7, 16, 24, 31, 32};
    QTest::newRow("Бакалавр") << "Degree" << "Бакалавр (26-30)" << QList<int>{15};
    QTest::newRow("Магистр") << "Degree" << "Магистр (31-35) " << QList<int>{17, 26, 33};
    QTest::newRow("Доктор") << "Degree" << "Доктор (36-40)" << QList<int>{8, 34};
    QTest::newRow("Декан") << "Degree" << "Декан (46-50)" << QList<int>{9, 27};
    QTest::newRow("Ректор") << "Degree" << "Ректор (51-55)" << QList<int>{18};
    QTest::newRow("Великий Магистр with space") << "Degree" << "Великий Магистр (56-60) " << QList<int>{10};
    QTest::newRow("Великий Магистр") << "Degree" << "Великий Магистр (56-60)" << QList<int>{19};
    QTest::newRow("two degrees") << "Degree" << row13Degree << QList<int>{13};

    QTest::newRow("morning") << "BrewTime" << "Утром" << QList<int>{6, 11, 19, 21, 22, 35};
    QTest::newRow("day") << "BrewTime" << "Днем" << QList<int>{2, 13, 16, 26, 27, 29};
    QTest::newRow("evening") << "BrewTime" << "Вечером"
                             << QList<int>{1, 3, 7, 8, 9, 10, 12, 15, 18, 20, 23, 24, 25, 28, 30, 31, 33};
    QTest::newRow("night") << "BrewTime" << "Ночью" << QList<int>{4, 5, 14, 17, 32, 34};

    QTest::newRow("Амилус") << "Finisher" << "Амилус" << rowRange(1, 34);
    QTest::newRow("Файналь") << "Finisher" << "Файналь" << QList<int>{35};
}

void TestPowderCatalogue::valueRows()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QList<int>, rows);

    QVERIFY(fields().contains(field));
    QCOMPARE(rowsWhere(field, value), rows);
}

// The catalogue holds these values, each at least once, and no others.
void TestPowderCatalogue::valueSet_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("Element") << "Element" << QStringList{"Огонь", "Вода", "Земля", "Воздух", "..."};
    QTest::newRow("Degree") << "Degree"
                            << QStringList{"Неученый (1-5)", "Кандидат (6-10)", "Ученик (11-15)",
                                           "ученик (11-15)", "Абитуриент (16-20)", "Студент (21-25)",
                                           "Бакалавр (26-30)", "Магистр (31-35) ", "Доктор (36-40)",
                                           "Декан (46-50)", "Ректор (51-55)",
                                           "Великий Магистр (56-60) ", "Великий Магистр (56-60)",
                                           row13Degree};
    QTest::newRow("BrewTime") << "BrewTime" << QStringList{"Утром", "Днем", "Вечером", "Ночью"};
    QTest::newRow("Metal") << "Metal"
                           << QStringList{"Медь", "Железо", "Серебро", "Свинец", "Золото",
                                          row13Metal, "..."};
    QTest::newRow("Finisher") << "Finisher" << QStringList{"Амилус", "Файналь"};
    QTest::newRow("Stone") << "Stone"
                           << QStringList{"Сердолик", "Сапронак", "Фейрик", "Эритрит", "Флема",
                                          "Галеонат", "Чатлит", "Фитолит", "Аквамарин", "Ардамат",
                                          "Уголь ", "Терратон", "Мелеозит", "Сферит", "Кремень",
                                          "Форвес", "Гранит", "Пармелит", "Камелик", "Пирит",
                                          "Берманат", row13Stone};
    QTest::newRow("Herb") << "Herb"
                          << QStringList{"Циркулония", "Самалья", "Флорус", "Креатолус", "Кледер",
                                         "Легра", "Ферегона", "Парис", "Мельвера", "Мандрагора",
                                         "Целеста", "Желена", "Сердень", "Серепей", "Папоротник",
                                         row13Herb};
}

void TestPowderCatalogue::valueSet()
{
    QFETCH(QString, field);
    QFETCH(QStringList, values);

    QVERIFY(fields().contains(field));
    const Field member = fields().value(field);
    QSet<QString> used;
    for (const TPowderEntry& entry : Entries())
        used << text(entry.*member);
    QCOMPARE(used, QSet<QString>(values.cbegin(), values.cend()));
}

void TestPowderCatalogue::rowMatchesTheGoldenTable_data()
{
    QTest::addColumn<int>("row");
    for (int row = 1; row <= int(std::size(kGoldenPowders)); ++row)
        QTest::addRow("row %d, %s", row, kGoldenPowders[row - 1].icon) << row;
}

// The catalogue in the golden table's order, each text exactly as typed there.
void TestPowderCatalogue::rowMatchesTheGoldenTable()
{
    QFETCH(int, row);
    QCOMPARE(Entries().size(), std::size(kGoldenPowders));
    const TPowderEntry &entry = Entries()[row - 1];
    const GoldenPowder &golden = kGoldenPowders[row - 1];
    QCOMPARE(text(entry.IconName), QString::fromLatin1(golden.icon));
    const Field shown[] = {&TPowderEntry::Name,  &TPowderEntry::Degree,      &TPowderEntry::Element,
                           &TPowderEntry::Stone, &TPowderEntry::Herb,        &TPowderEntry::Metal,
                           &TPowderEntry::Finisher, &TPowderEntry::Description, &TPowderEntry::BrewTime};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(text(entry.*shown[i]), QString::fromUtf8(golden.texts[i]));
}

void TestPowderCatalogue::entriesAreWellFormed()
{
    const auto entries = Entries();
    QCOMPARE(entries.size(), 35u);
    QCOMPARE(entries.data(), PowderCatalogue.data());

    QSet<QString> icons;
    for (const TPowderEntry& entry : entries) {
        const QString icon = text(entry.IconName);
        icons << icon;
        QVERIFY2(icon.startsWith(u"Image"), qPrintable(icon));
        bool isNumber = false;
        const int number = icon.mid(5).toInt(&isNumber);
        QVERIFY2(isNumber && number >= 1 && number <= 43 && !icon.startsWith(u"Image0"),
                 qPrintable(icon));

        for (auto [fieldName, member] : fields().asKeyValueRange()) {
            const std::string_view raw = entry.*member;
            const QString value = text(raw);
            const QString where = icon + ' ' + fieldName + ": " + value;
            QVERIFY2(!raw.empty(), qPrintable(where));
            QVERIFY2(value.toUtf8() == QByteArray(raw.data(), qsizetype(raw.size())),
                     qPrintable(where));
            QVERIFY2(!value.contains(u'\n') && !value.contains(u'\r') && !value.contains(u'\t'),
                     qPrintable(where));
        }
    }
    QCOMPARE(icons.size(), 35);
}

// Rows stay where they are: the pointer found is the very row listed.
void TestPowderCatalogue::everyEntryIsFoundByItsIcon()
{
    for (const TPowderEntry& entry : Entries())
        QCOMPARE(FindByIcon(entry.IconName), &entry);
}

QTEST_APPLESS_MAIN(TestPowderCatalogue)

#include "tst_powdercatalogue.moc"
