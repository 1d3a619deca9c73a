#include "../common/GoldenPowders.h"
#include "PowderCatalogue.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <algorithm>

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

} // namespace

class TestPowderCatalogue : public QObject {
    Q_OBJECT

private slots:
    void shelfIconFindsItsRow_data();
    void shelfIconFindsItsRow();
    void unknownIconFindsNothing_data();
    void unknownIconFindsNothing();
    void descriptionKeepsItsQuotes_data();
    void descriptionKeepsItsQuotes();
    void shortestDescription();
    void sameNameDifferentRecipe_data();
    void sameNameDifferentRecipe();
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
