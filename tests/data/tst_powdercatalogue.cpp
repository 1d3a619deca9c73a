/*
 * Checks the powder catalogue against a golden table kept with the tests, and checks the lookup by
 * icon name. The tests reach the catalogue through Entries() and FindByIcon(), and compare
 * addresses where it matters that both speak of the same rows. Rows are numbered from 1 in test
 * names and helpers, so indexing subtracts 1. Since rowMatchesTheGoldenTable covers just the rows
 * both tables have, it depends on entriesAreWellFormed to notice a difference in length.
 */
#include "../common/GoldenPowders.h"
#include "PowderCatalogue.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

using Field = std::string_view TPowderEntry::*;

// A string_view need not end in a zero byte, so its length is passed along.
QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Maps each field's name to a pointer to that member, so a test can walk the fields or pick one by
// name. The map is built on the first call and shared afterwards. A field left out here is skipped
// by entriesAreWellFormed.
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
    // Pointer subtraction gives the index, so entry must point into the array behind Entries(); a
    // copy of an entry would not do. The first entry gives 0 + 1 = 1.
    return int(entry - Entries().data()) + 1;
}

QList<int> rowsWhere(const QString& fieldName, const QString& value)
{
    // fieldName must be one of the keys in fields(): for another name value() returns a null
    // member pointer, which cannot be applied to an entry.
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
    void unknownIconFindsNothing_data();
    void unknownIconFindsNothing();
    void sameNameDifferentRecipe_data();
    void sameNameDifferentRecipe();
    void rowMatchesTheGoldenTable_data();
    void rowMatchesTheGoldenTable();
    void entriesAreWellFormed();
    void everyEntryIsFoundByItsIcon();
};

// The near misses differ from a real name by case, a space or tab, a missing number, an extra
// digit or a leading zero. The lookup must therefore match whole names exactly, without trimming
// or reading the number. Row names are put in quotes so that stray spaces show in the test output.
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
    // The view borrows the bytes of icon, which lives until the test returns.
    QCOMPARE(FindByIcon(std::string_view(icon.constData(), icon.size())), nullptr);
}

void TestPowderCatalogue::sameNameDifferentRecipe_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("name");

    // The two icons in a row name different powders that share one title, so a title alone does
    // not identify an entry; the icon does.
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
    // Both pointers are checked before they are used, as FindByIcon returns null for an unknown
    // icon.
    QVERIFY(a && b);
    QVERIFY(a != b);
    QCOMPARE(text(a->Name), name);
    QCOMPARE(text(b->Name), name);
    // These compare the text, not the address, so two entries repeating the same words would fail.
    QVERIFY(a->Element != b->Element);
    QVERIFY(a->Stone != b->Stone);
    QVERIFY(a->Herb != b->Herb);
    QVERIFY(a->Description != b->Description);
    // Exactly two rows may bear the name, so a third entry with the same title fails here.
    QCOMPARE(rowsWhere("Name", name).size(), 2);
}

void TestPowderCatalogue::rowMatchesTheGoldenTable_data()
{
    QTest::addColumn<int>("row");
    // Rows both tables have; entriesAreWellFormed compares their counts.
    for (int row = 1; row <= int(std::min(std::size(kGoldenPowders), Entries().size())); ++row)
        QTest::addRow("row %d, %s", row, kGoldenPowders[row - 1].icon) << row;
}

// The catalogue in the golden table's order, each text exactly as typed there.
void TestPowderCatalogue::rowMatchesTheGoldenTable()
{
    QFETCH(int, row);
    const TPowderEntry &entry = Entries()[row - 1];
    const GoldenPowder &golden = kGoldenPowders[row - 1];
    QCOMPARE(text(entry.IconName), QString::fromLatin1(golden.icon));
    // The order here must be that of the texts in a golden row, because the loop below pairs them
    // by index. The icon name is compared separately above, which leaves nine fields.
    const Field shown[] = {&TPowderEntry::Name,  &TPowderEntry::Degree,      &TPowderEntry::Element,
                           &TPowderEntry::Stone, &TPowderEntry::Herb,        &TPowderEntry::Metal,
                           &TPowderEntry::Finisher, &TPowderEntry::Description, &TPowderEntry::BrewTime};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(text(entry.*shown[i]), QString::fromUtf8(golden.texts[i]));
}

void TestPowderCatalogue::entriesAreWellFormed()
{
    const auto entries = Entries();
    // Entries() must be a view of the catalogue itself. If it handed out a copy, the addresses
    // would differ.
    QCOMPARE(entries.data(), PowderCatalogue.data());
    QCOMPARE(entries.size(), std::size(kGoldenPowders));

    QSet<QString> icons;
    for (const TPowderEntry& entry : entries) {
        const QString icon = text(entry.IconName);
        icons << icon;
        QVERIFY2(icon.startsWith(u"Image"), qPrintable(icon));
        bool isNumber = false;
        // "Image" is five characters long, so the rest must be the number. "Image43" passes and
        // "Image44" does not; "Image07" would read as 7, which is why a leading zero is refused
        // separately.
        const int number = icon.mid(5).toInt(&isNumber);
        QVERIFY2(isNumber && number >= 1 && number <= 43 && !icon.startsWith(u"Image0"),
                 qPrintable(icon));

        for (auto [fieldName, member] : fields().asKeyValueRange()) {
            const std::string_view raw = entry.*member;
            const QString value = text(raw);
            const QString where = icon + ' ' + fieldName + ": " + value;
            QVERIFY2(!raw.empty(), qPrintable(where));
            // Decoding replaces invalid UTF-8 with a substitute character, so broken bytes do not
            // survive the way back. A lone byte FF would return as the three bytes EF BF BD and
            // fail.
            QVERIFY2(value.toUtf8() == QByteArray(raw.data(), qsizetype(raw.size())),
                     qPrintable(where));
            QVERIFY2(!value.contains(u'\n') && !value.contains(u'\r') && !value.contains(u'\t'),
                     qPrintable(where));
        }
    }
    // A repeated icon adds nothing to the set, so this counts distinct names.
    QCOMPARE(icons.size(), 35);
}

// Rows stay where they are: the pointer found is the very row listed.
void TestPowderCatalogue::everyEntryIsFoundByItsIcon()
{
    // Comparing addresses also rules out two rows with the same icon: the lookup gives one pointer
    // for that name, which cannot equal both.
    for (const TPowderEntry& entry : Entries())
        QCOMPARE(FindByIcon(entry.IconName), &entry);
}

// No application object is created, as these tests need neither windows nor an event loop.
QTEST_APPLESS_MAIN(TestPowderCatalogue)

#include "tst_powdercatalogue.moc"
