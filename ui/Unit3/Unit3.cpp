#include "Unit3.h"

#include "CloseBoxOnly.h"
#include "Controls.h"
#include "Fonts.h"
#include "KeptAbove.h"
#include "PageControl.h"
#include "Picture.h"
#include "TextLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

using ui::ControlSpec;
using ui::Kind;

namespace {
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kGrey = qRgb(128, 128, 128);
constexpr ui::FontSpec kBold = {11, true};
constexpr ui::FontSpec kNotice = {13, true};
constexpr ui::FontSpec kAddress = {11, true, true};

constexpr QSize kClientSize(337, 233);
// The page area, 329 x 201, inside the page control's border and under its tab row.
constexpr QMargins kPageMargins(4, 28, 4, 4);

constexpr ControlSpec label(const char *name, int x, int y, const char *text,
                            ui::FontSpec font = {}, QRgb color = kBlack)
{
    return {.kind = Kind::Label, .name = name, .x = x, .y = y, .font = font, .color = color, .text = text};
}

constexpr ControlSpec kAbout[] = {
    label("Label1", 48, 8, "Sfera The First Russian MMORPG", kBold),
    label("Label2", 48, 24, "Zelvika | Version 1.1"),
    {.kind = Kind::Picture, .name = "Image1", .x = 8, .y = 14, .picture = "icon/zelvika.ico",
     .accessibleName = "Зельвика"},
    label("Label7", 48, 40, "Date of Production 20.08.04"),
    label("Label8", 16, 72, "Version history", kBold),
    label("Label9", 23, 88, "Версия: 1.1", kBold),
    label("Label10", 31, 104, "- Переработан дизайн книги"),
    label("Label11", 31, 120, "- Порошки рассортированны"),
    label("Label12", 38, 136, "по степени и по стихиям"),
    label("Label13", 23, 152, "Версия: 1.0", kBold),
    label("Label14", 31, 168, "- Список ингрдиентов пополнен"),
    {.kind = Kind::Picture, .name = "Image3", .x = 240, .y = 0, .picture = "help/portrait.jpg",
     .accessibleName = "Эльфийка"},
};

constexpr ControlSpec kCredits[] = {
    label("Label15", 8, 8, "Команда Зельвики", kBold),
    label("Label16", 8, 24, "Zelvika version 0.95 - 1.1"),
    label("Label17", 56, 40, "Дизайн: Анна Зеленова aka Zelva"),
    label("Label18", 56, 56, "Код: Олег Ветровский aka Veter"),
    label("Label19", 56, 72, "Наполнение: Мария Лесникова aka Lesnaya"),
    label("Label20", 8, 88, "При создании программы использовались "),
    label("Label21", 8, 104, "язык C++ и библиотека Qt 6."),
    label("Label22", 8, 120, "При наполнении программы были задействованны "),
    label("Label23", 8, 136, "игровые ресурсы"),
    label("Label24", 100, 136, "первой русской MMORPG \"Сфера\""),
    label("Label3", 14, 184, "© 2004 Зельвика. Все права защищены.", kNotice, kGrey),
    label("Label4", 102, 168, "www.sfera.example", kAddress, kGrey),
};

// A dashed rule: hyphen-minus signs with one blank between each two.
struct Separator {
    const char *name;
    int x;
    int y;
    int hyphens;
};
constexpr Separator kAboutSeparators[] = {{"Label5", 7, 184, 33}, {"Label6", 7, 56, 33}};
constexpr Separator kCreditsSeparators[] = {{"Label25", 7, 152, 46}};

// One image of a multi-image icon file, picked by its size.
struct IconSpec {
    const char *name;
    int x;
    int y;
    const char *file;  // below :/art/
    int size;
    const char *accessibleName;
};
constexpr IconSpec kCreditsIcons[] = {{"Image2", 8, 48, "help/chart.ico", 32, "Диаграмма"}};

struct Page {
    const char *name;
    const char *caption;
    std::span<const ControlSpec> controls;
    std::span<const Separator> separators;
    std::span<const IconSpec> icons;
};
constexpr Page kPages[] = {
    {"TabSheet1", "О программе!", kAbout, kAboutSeparators, {}},
    {"TabSheet2", "Создатели", kCredits, kCreditsSeparators, kCreditsIcons},
    {"TabSheet3", "Руководство/ И помощь по книге", {}, {}, {}},
};

// Item letters are Cyrillic except the Latin "a" of the "Список Ингридиентов" line.
constexpr const char *kGuide =
    "Допустим нам нужно сварит порошок лечения, но мы не \n"
    "знаем его рецепта>\n"
    "1. Нажимаем на иконку порошка (крестик)\n"
    "2. Слева отобразится\n"
    " \u0430. Название выбранного порошка\n"
    " б. Необхадимая минимальная степень мага\n"
    " в. Стихия порошка\n"
    " г. Время варения данного порошка\n"
    " д. Ингридиенты необходимые для варки\n"
    " е. Описание выбраннного порошка\n"
    "3. Допустим мы не знаем как выглядит Чатлит\n"
    " \u0061. Жмем на \"Список Ингридиентов\"\n"
    " б. В списке \"Камни\" находим чатлит и запоминаем его номер\n"
    " в. Далее находим ингрдиент в таблице чуть выше";

// Tahoma draws these blanks 3 px wide on the screen the pages were laid out for; a
// substitute's wider blanks would run the rules into the portrait and off the page.
QFont separatorFont()
{
    QFont font = ui::tahoma(11);
    font.setWordSpacing(3 - QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
    return font;
}

void addSeparator(QWidget *page, const Separator &row)
{
    auto *rule = new ui::TextLabel(page, separatorFont(), QColor(kBlack), QColor());
    rule->setObjectName(QLatin1String(row.name));
    rule->move(row.x, row.y);
    rule->setText(QStringList(row.hyphens, QStringLiteral("-")).join(QLatin1Char(' ')));
    rule->setAccessibleName(rule->text());
}

void addIcon(QWidget *page, const IconSpec &row)
{
    auto *picture = new ui::Picture(page, QLatin1String(row.file), row.size);
    picture->setObjectName(QLatin1String(row.name));
    picture->setAccessibleName(QString::fromUtf8(row.accessibleName));
    picture->move(row.x, row.y);
}

QWidget *makePage(const Page &row)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(row.name));
    ui::buildControls(page, row.controls, QColor());
    for (const Separator &separator : row.separators)
        addSeparator(page, separator);
    for (const IconSpec &icon : row.icons)
        addIcon(page, icon);
    return page;
}

// The guide: editable, wrapped at the box's width, and never scrolled by a bar; the view
// follows the caret instead.
void addGuide(QWidget *page)
{
    auto *memo = new QPlainTextEdit(QString::fromUtf8(kGuide), page);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setAccessibleName(QString::fromUtf8(kPages[2].caption));
    memo->setGeometry(QRect(QPoint(0, 0), kClientSize.shrunkBy(kPageMargins)));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->setTabChangesFocus(true);
    // The selection shows only while the guide has the focus.
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Text));
    memo->setPalette(palette);
}
}  // namespace

TForm3::TForm3()
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Помощь"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(kClientSize);
    setFont(ui::tahoma(11));
    buildPages();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &TForm3::keepAboveWhile);
}

void TForm3::buildPages()
{
    auto *pageControl = new QTabWidget(this);
    pageControl->setObjectName(QStringLiteral("PageControl1"));
    auto *style = new PageControlStyle(kPageMargins);
    style->setParent(pageControl);
    pageControl->setStyle(style);
    pageControl->tabBar()->setStyle(style);
    pageControl->setGeometry(rect());
    for (const Page &page : kPages)
        pageControl->addTab(makePage(page), QString::fromUtf8(page.caption));
    addGuide(pageControl->widget(2));
}

bool TForm3::event(QEvent *event)
{
    // Qt writes its own window-manager hints each time it makes the native window.
    if (event->type() == QEvent::WinIdChange)
        askForCloseBoxOnly(this);
    return QWidget::event(event);
}

// While another application is active its windows may cover the help window.
void TForm3::keepAboveWhile(Qt::ApplicationState state)
{
    setKeptAbove(this, state == Qt::ApplicationActive);
}
