/*
 * Describes the three pages of the help window as compile-time tables of control rows, so text,
 * place, font and colour live here and not in window code. TForm3::buildPages first builds the tab
 * pages from kSheets, then passes each page as the parent for its own table, so a row's x and y
 * count from that page's corner. The same three content tables are also read by inks(), which
 * gathers the colours of label, link and rule rows for PageControl.
 */
#pragma once

#include "Controls.h"

// The help window's pages, in tab order (kSheets), each with its controls in declared order.
// The window wires them by name, checked while compiling (ui::Built).
namespace form3 {

// buildPages fetches these rows by name to get the parents of the other tables. A further page
// needs a row here, a table of its own, a buildControls call in buildPages and an entry in the
// list inside inks(), or its text colours never reach PageControl.
inline constexpr ui::ControlSpec kSheets[] = {
    {.kind = ui::Kind::TabPage, .name = "TabSheet1", .text = "О программе!"},
    {.kind = ui::Kind::TabPage, .name = "TabSheet2", .text = "Создатели"},
    {.kind = ui::Kind::TabPage, .name = "TabSheet3", .text = "Руководство/ И помощь по книге"},
};

// The colour label() falls back on. inks() meets it first, in the first row of kAbout, and drops
// later repeats.
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
// Two credits rows use it, Label3 and Label4; inks() adds it once, so its list ends as black, then
// grey.
inline constexpr QRgb kGrey = qRgb(128, 128, 128);
// The 11 matches the size TForm3 gives the window's own font, so change the two together.
inline constexpr ui::FontSpec kBold = {11, true};
// Used for the notice at y 184 of a page 201 high, which leaves 17 px for the line.
inline constexpr ui::FontSpec kNotice = {13, true};

// Being consteval, it accepts constant arguments only. Font comes before colour, so a row that
// needs another colour must also pass a font, as Label3 does.
consteval ui::ControlSpec label(const char *name, int x, int y, const char *text, ui::FontSpec font = {},
                                QRgb color = kBlack)
{
    // Designated initialisers must follow the order in which ControlSpec declares its fields;
    // those left out keep its defaults.
    return {.kind = ui::Kind::Label, .name = name, .x = x, .y = y, .font = font, .color = color, .text = text};
}

// A dashed rule: hyphen-minus signs with one blank between each two.
consteval ui::ControlSpec rule(const char *name, int x, int y, const char *text)
{
    // The colour is set here because inks() reads it from rule rows too.
    return {.kind = ui::Kind::Rule, .name = name, .x = x, .y = y, .color = kBlack, .text = text};
}
// Shared by both rules of the about page, at y 56 and 184, so they stay equally long.
inline constexpr const char *k33Hyphens = "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -";
// The longer run, for the single rule of the credits page.
inline constexpr const char *k46Hyphens = "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -";

// The about page: the program, its version history and the portrait.
inline constexpr ui::ControlSpec kAbout[] = {
    label("Label1", 48, 8, "Sfera The First Russian MMORPG", kBold),
    label("Label2", 48, 24, "Zelvika | Version 1.1"),
    {.kind = ui::Kind::Picture, .name = "Image1", .x = 8, .y = 14, .picture = "icon/zelvika.ico",
     .accessibleName = "Зельвика"},
    label("Label7", 48, 40, "Date of Production 20.08.04"),
    label("Label8", 16, 72, "Version history", kBold),
    label("Label9", 23, 88, "Версия: 1.1", kBold),
    label("Label10", 31, 104, "- Переработан дизайн книги"),
    label("Label11", 31, 120, "- Порошки рассортированны"),
    label("Label12", 38, 136, "по степени и по стихиям"),
    label("Label13", 23, 152, "Версия: 1.0", kBold),
    label("Label14", 31, 168, "- Список ингрдиентов пополнен"),
    {.kind = ui::Kind::Picture, .name = "Image3", .x = 240, .y = 0, .picture = "help/portrait.jpg",
     .accessibleName = "Эльфийка"},
    rule("Label5", 7, 184, k33Hyphens),
    rule("Label6", 7, 56, k33Hyphens),
};

// The credits page.
inline constexpr ui::ControlSpec kCredits[] = {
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
    {.kind = ui::Kind::Link, .name = "Label4", .x = 102, .y = 168, .font = kBold, .color = kGrey, .text = "www.sfera.example"},
    rule("Label25", 7, 152, k46Hyphens),
    {.kind = ui::Kind::Icon, .name = "Image2", .x = 8, .y = 48, .width = 32, .picture = "help/chart.ico",
     .accessibleName = "Диаграмма"},
};

// Item letters are Cyrillic except the Latin "a" of the "Список Ингридиентов" line.
inline constexpr const char *kGuideText =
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

// The how-to page: its editable text alone (guide).
inline constexpr ui::ControlSpec kGuide[] = {
    {.kind = ui::Kind::TextBox, .name = "Memo1", .width = 329, .height = 201, .text = kGuideText,
     .accessibleName = "Руководство/ И помощь по книге"},
};

}  // namespace form3
