#pragma once

#include "Controls.h"

#include <QString>
#include <array>

// The ingredient list window's controls, in stacking order (each table over the ones before
// it): kFixed, kGridControls, kLinks, kLists. The window wires them by name, checked while
// compiling (ui::Built).
namespace form2 {

inline constexpr QRgb kSilver = qRgb(192, 192, 192);
inline constexpr ui::FontSpec kRegular11 = {11, false};
inline constexpr ui::FontSpec kBold11 = {11, true};

// One numbered ingredient: its name in the lists, its picture and its number label.
struct GridEntry {
    int number;
    const char *name;
    const char *picture;
    int pictureX;
    int pictureY;
    const char *label;
    int labelX;
    int labelY;
};

// In number order.
inline constexpr GridEntry kGrid[] = {
    {1, "Ферегона", "Image11", 32, 64, "Label11", 24, 80},
    {2, "Целеста", "Image10", 32, 96, "Label14", 24, 112},
    {3, "Кледер", "Image12", 32, 128, "Label15", 24, 146},
    {4, "Парис", "Image13", 32, 160, "Label16", 24, 178},
    {5, "Креатолус", "Image20", 32, 192, "Label19", 24, 211},
    {6, "Мандрагора", "Image24", 32, 224, "Label20", 24, 243},
    {7, "Легра", "Image32", 32, 256, "Label23", 24, 275},
    {8, "Желена", "Image2", 80, 64, "Label12", 73, 80},
    {9, "Циркулоний", "Image3", 80, 96, "Label13", 73, 112},
    {10, "Мельвера", "Image5", 80, 128, "Label18", 68, 146},
    {11, "Сердень", "Image6", 80, 160, "Label17", 67, 178},
    {12, "Папоротник", "Image7", 80, 192, "Label22", 68, 211},
    {13, "Пишаль", "Image28", 80, 224, "Label21", 67, 243},
    {14, "Серепей", "Image30", 80, 256, "Label26", 68, 275},
    {15, "Самалья", "Image35", 59, 288, "Label24", 52, 307},
    {16, "Герудит", "Image8", 136, 64, "Label25", 120, 80},
    {17, "Бирюза", "Image9", 136, 96, "Label27", 120, 112},
    {18, "Сердолик", "Image14", 136, 128, "Label28", 120, 146},
    {19, "Агат", "Image15", 136, 160, "Label29", 120, 178},
    {20, "Сферит", "Image16", 136, 192, "Label30", 120, 211},
    {21, "Терратон", "Image17", 136, 224, "Label31", 120, 243},
    {22, "Астрамат", "Image18", 136, 256, "Label32", 120, 275},
    {23, "Марсолик", "Image29", 136, 288, "Label61", 120, 307},
    {24, "Пармелит", "Image19", 192, 64, "Label33", 176, 80},
    {25, "Малахит", "Image21", 192, 96, "Label34", 176, 112},
    {26, "Аквамарин", "Image22", 192, 128, "Label35", 176, 146},
    {27, "Содалит", "Image23", 192, 160, "Label36", 176, 178},
    {28, "Эритрит", "Image25", 192, 192, "Label37", 176, 211},
    {29, "Маринит", "Image26", 192, 224, "Label38", 176, 243},
    {30, "Гиперит", "Image27", 192, 256, "Label39", 176, 275},
    {31, "Фитолит", "Image31", 192, 288, "Label62", 176, 307},
    {32, "Камелик", "Image33", 240, 64, "Label40", 224, 80},
    {33, "Кремень", "Image34", 240, 96, "Label41", 224, 112},
    {34, "Уголь", "Image36", 240, 128, "Label42", 224, 146},
    {35, "Сапронак", "Image37", 240, 160, "Label43", 224, 178},
    {36, "Форвес", "Image38", 240, 192, "Label44", 224, 211},
    {37, "Флема", "Image39", 240, 224, "Label45", 224, 243},
    {38, "Веорант", "Image41", 240, 256, "Label46", 224, 275},
    {39, "Патронит", "Image42", 240, 288, "Label63", 224, 307},
    {40, "Пирит", "Image43", 288, 64, "Label47", 272, 80},
    {41, "Ардамат", "Image44", 288, 96, "Label48", 272, 112},
    {42, "Мелеозит", "Image45", 288, 128, "Label49", 272, 146},
    {43, "Фейрик", "Image46", 288, 160, "Label50", 272, 178},
    {44, "Чатлит", "Image47", 288, 192, "Label51", 272, 211},
    {45, "Берманат", "Image48", 288, 224, "Label52", 272, 243},
    {46, "Гранит", "Image49", 288, 256, "Label53", 272, 275},
    {47, "Галеонат", "Image50", 288, 288, "Label64", 272, 307},
};

// Background, buttons, title and headings, the metals and the finishing pair. The title is
// centred in its box; the names of the metals and finishing powders are right-aligned on x,
// their right edge.
inline constexpr ui::ControlSpec kFixed[] = {
    {.kind = ui::Kind::Picture, .name = "Image4", .x = 0, .y = 0, .picture = "skin/skin.bmp"},  // skin
    {.kind = ui::Kind::Picture, .name = "Image56", .x = 16, .y = 8, .picture = "skin/help.jpg", .accessibleName = "Помощь"},  // helpButton
    {.kind = ui::Kind::Picture, .name = "Image40", .x = 415, .y = 8, .picture = "skin/close.bmp", .tooltip = "Закрыть"},  // closeButton
    {.kind = ui::Kind::Label, .name = "Label1", .x = 133, .y = 25, .width = 175, .align = ui::Align::Centre, .font = {13, true}, .color = kSilver, .text = "~СПИСОК ИНГРИДИЕНТОВ~"},
    {.kind = ui::Kind::Label, .name = "Label2", .x = 24, .y = 48, .font = kBold11, .text = "Цветы - Травы"},
    {.kind = ui::Kind::Label, .name = "Label3", .x = 160, .y = 48, .font = kBold11, .text = "Полезные Ископаемые"},
    {.kind = ui::Kind::Label, .name = "Label4", .x = 352, .y = 48, .font = kBold11, .text = "Металлы"},
    {.kind = ui::Kind::Label, .name = "Label5", .x = 336, .y = 232, .font = kBold11, .text = "Завершающие"},
    {.kind = ui::Kind::Label, .name = "Label6", .x = 352, .y = 245, .font = kBold11, .text = "порошки"},

    {.kind = ui::Kind::Picture, .name = "Image51", .x = 380, .y = 64, .picture = "ingredients/metal-gold.jpg", .accessibleName = "Золото"},
    {.kind = ui::Kind::Label, .name = "Label54", .x = 375, .y = 72, .align = ui::Align::Right, .font = kRegular11, .text = "Золото"},
    {.kind = ui::Kind::Picture, .name = "Image52", .x = 380, .y = 96, .picture = "ingredients/metal-silver.jpg", .accessibleName = "Серебро"},
    {.kind = ui::Kind::Label, .name = "Label55", .x = 375, .y = 104, .align = ui::Align::Right, .font = kRegular11, .text = "Серебро"},
    {.kind = ui::Kind::Picture, .name = "Image53", .x = 380, .y = 128, .picture = "ingredients/metal-copper.jpg", .accessibleName = "Медь"},
    {.kind = ui::Kind::Label, .name = "Label56", .x = 375, .y = 138, .align = ui::Align::Right, .font = kRegular11, .text = "Медь"},
    {.kind = ui::Kind::Picture, .name = "Image54", .x = 380, .y = 160, .picture = "ingredients/metal-iron.jpg", .accessibleName = "Железо"},
    {.kind = ui::Kind::Label, .name = "Label57", .x = 375, .y = 170, .align = ui::Align::Right, .font = kRegular11, .text = "Железо"},
    {.kind = ui::Kind::Picture, .name = "Image55", .x = 380, .y = 192, .picture = "ingredients/metal-aluminium.jpg", .accessibleName = "Алюминий"},
    {.kind = ui::Kind::Label, .name = "Label58", .x = 374, .y = 203, .align = ui::Align::Right, .font = kRegular11, .text = "Алюминий"},

    {.kind = ui::Kind::Picture, .name = "Image58", .x = 333, .y = 264, .picture = "ingredients/amilus.jpg", .accessibleName = "Амилус"},
    {.kind = ui::Kind::Label, .name = "Label60", .x = 368, .y = 299, .align = ui::Align::Right, .font = kRegular11, .text = "Амилус"},
    {.kind = ui::Kind::Picture, .name = "Image59", .x = 389, .y = 264, .picture = "ingredients/final.jpg", .accessibleName = "Файналь"},
    {.kind = ui::Kind::Label, .name = "Label59", .x = 428, .y = 299, .align = ui::Align::Right, .font = kRegular11, .text = "Файналь"},
};

// The links block. The addresses are placeholders under reserved example domains, not real
// sites. Each is centred on x 222, in the box from x 170 to 274.
inline constexpr ui::ControlSpec kLinks[] = {
    {.kind = ui::Kind::Label, .name = "Label65", .x = 170, .y = 328, .width = 104, .align = ui::Align::Centre, .font = kBold11, .text = "MMORPG \"Сфера\"",
     .tooltip = "Официальный сайт первой Русской Онлайновой РПГ - \"Сфера\""},
    {.kind = ui::Kind::Link, .name = "Label66", .x = 170, .y = 341, .width = 104, .align = ui::Align::Centre, .font = kBold11, .text = "www.sfera.example",
     .tooltip = "HTTP://WWW.SFERA.EXAMPLE"},
    {.kind = ui::Kind::Label, .name = "Label9", .x = 170, .y = 368, .width = 104, .align = ui::Align::Centre, .font = kBold11, .text = "Травники",
     .tooltip = "Клан \"Травники\""},
    {.kind = ui::Kind::Link, .name = "Label7", .x = 170, .y = 381, .width = 104, .align = ui::Align::Centre, .font = kBold11, .text = "travniki.example.org",
     .tooltip = "HTTP://TRAVNIKI.EXAMPLE.ORG"},
    {.kind = ui::Kind::Label, .name = "Label8", .x = 170, .y = 408, .width = 104, .align = ui::Align::Centre, .font = kBold11, .text = "Алхимики в Сфере",
     .tooltip = "\"Алхимики\" - клан мастеров зельеварения"},
    {.kind = ui::Kind::Link, .name = "Label10", .x = 170, .y = 421, .width = 104, .align = ui::Align::Centre, .font = kBold11, .text = "alhimiki.example.org",
     .tooltip = "HTTP://ALHIMIKI.EXAMPLE.ORG"},
    {.kind = ui::Kind::Label, .name = "Label67", .x = 170, .y = 448, .width = 104, .align = ui::Align::Centre, .font = kBold11, .text = "Стражи Рассвета",
     .tooltip = "\"Стражи\" - клан, что первым встал на защиту Сферы от Тьмы."},
    {.kind = ui::Kind::Link, .name = "Label68", .x = 170, .y = 462, .width = 104, .align = ui::Align::Centre, .font = kBold11, .text = "strazhi.example.org",
     .tooltip = "HTTP://STRAZHI.EXAMPLE.ORG"},
};

// A grid entry's texts, spelt out when the program is compiled (a name too long for its
// buffer stops the compiler): its number, its picture's file and the line of the lists that
// names it.
struct GridTexts {
    char number[3] = {};
    char file[24] = {};
    char line[48] = {};
};

consteval char *append(char *to, const char *text)
{
    while (*text)
        *to++ = *text++;
    return to;
}

consteval GridTexts gridTexts(const GridEntry &entry)
{
    const char twoDigits[] = {char('0' + entry.number / 10), char('0' + entry.number % 10), 0};
    GridTexts texts;
    append(texts.number, entry.number < 10 ? twoDigits + 1 : twoDigits);
    append(append(append(texts.file, "ingredients/"), twoDigits), ".jpg");
    append(append(append(texts.line, texts.number), ") "), entry.name);
    return texts;
}

inline constexpr auto kGridTexts = []() consteval {
    std::array<GridTexts, std::size(kGrid)> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = gridTexts(kGrid[i]);
    return texts;
}();

// The 47 numbered herbs (1 to 15) and stones (16 to 47): each picture, then its number label,
// after it so that "15" is drawn over the edge of picture 15. A screen reader names a picture
// as the list does, and so hears its number once, with it.
inline constexpr auto kGridControls = []() consteval {
    std::array<ui::ControlSpec, 2 * std::size(kGrid)> rows{};
    for (std::size_t i = 0; i < std::size(kGrid); ++i) {
        const GridEntry &e = kGrid[i];
        rows[2 * i] = {.kind = ui::Kind::Picture, .name = e.picture, .x = e.pictureX, .y = e.pictureY,
                       .picture = kGridTexts[i].file, .accessibleName = kGridTexts[i].line};
        rows[2 * i + 1] = {.kind = ui::Kind::Label, .name = e.label, .x = e.labelX, .y = e.labelY,
                           .font = kRegular11, .text = kGridTexts[i].number, .silent = true};
    }
    return rows;
}();

// The two lists, each holding its heading, above all pictures and labels; their lines are the
// grid's.
inline constexpr ui::ControlSpec kLists[] = {
    {.kind = ui::Kind::TextBox, .name = "Memo1", .x = 32, .y = 328, .width = 121, .height = 153, .text = "Цветы и Травы:"},  // herbList
    {.kind = ui::Kind::TextBox, .name = "Memo2", .x = 288, .y = 328, .width = 121, .height = 153, .text = "Камни:"},  // stoneList
};

// A list's text: its heading, then a line "n) name" for each number from first to last.
QString listText(const QString &heading, int first, int last);

}  // namespace form2
