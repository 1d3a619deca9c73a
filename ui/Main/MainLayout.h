#pragma once

#include "Controls.h"

// The main window's controls, in stacking order (each table over the ones before it). The
// window wires them by name, checked while compiling (ui::Built).
namespace form1 {

inline constexpr QRgb kSilver = qRgb(192, 192, 192);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kGrey = qRgb(128, 128, 128);
// What the labels are drawn on: the skin's black.
inline constexpr QRgb kLabelGround = qRgb(0, 0, 0);
inline constexpr ui::FontSpec kBold13 = {13, true};
inline constexpr ui::FontSpec kBold11 = {11, true};

// The help and close buttons on the skin's title banner. The background picture lies beneath
// them and is the window's own (it drags the window).
inline constexpr ui::ControlSpec kFrame[] = {
    {.kind = ui::Kind::Picture, .name = "Image25", .x = 16, .y = 8, .picture = "skin/help.jpg", .accessibleName = "Помощь"},  // helpButton
    {.kind = ui::Kind::Picture, .name = "Image40", .x = 415, .y = 8, .picture = "skin/close.bmp", .tooltip = "Закрыть"},  // closeButton
};

// The four vials and their element labels above the shelf's columns. A vial is named by its
// element; its tooltip says the rest.
inline constexpr ui::ControlSpec kHeaders[] = {
    {.kind = ui::Kind::Picture, .name = "Image36", .x = 24, .y = 40, .picture = "shelf/Image36.bmp",
     .tooltip = "Под этой пробиркой находятся порошки магии огня", .accessibleName = "Огонь"},
    {.kind = ui::Kind::Picture, .name = "Image37", .x = 64, .y = 40, .picture = "shelf/Image37.bmp",
     .tooltip = "Под этой пробиркой находятся порошки магии воды", .accessibleName = "Вода"},
    {.kind = ui::Kind::Picture, .name = "Image38", .x = 104, .y = 40, .picture = "shelf/Image38.bmp",
     .tooltip = "Под этой пробиркой находятся порошки магии земли", .accessibleName = "Земля"},
    {.kind = ui::Kind::Picture, .name = "Image39", .x = 144, .y = 40, .picture = "shelf/Image39.bmp",
     .tooltip = "Под этой пробиркой находятся порошки магии воздуха", .accessibleName = "Воздух"},
    {.kind = ui::Kind::Label, .name = "Label2", .x = 24, .y = 72, .color = qRgb(255, 0, 0), .text = "Огонь", .picture = "text/fire.bmp"},
    {.kind = ui::Kind::Label, .name = "Label3", .x = 64, .y = 72, .color = qRgb(0, 0, 255), .text = " Вода", .picture = "text/water.bmp"},
    {.kind = ui::Kind::Label, .name = "Label4", .x = 104, .y = 72, .color = qRgb(0, 128, 0), .text = "Земля", .picture = "text/earth.bmp"},
    {.kind = ui::Kind::Label, .name = "Label5", .x = 144, .y = 72, .color = qRgb(255, 255, 0), .text = "Воздух", .picture = "text/air.bmp"},
};

// The 35 powder icons of the shelf: element columns at x 24, 64, 104, 144; rows 32 px apart
// from y 88. Each row is a powderIcon, named as the catalogue row it shows.
consteval ui::ControlSpec shelfIcon(const char *name, const char *picture, int column, int row)
{
    return {.kind = ui::Kind::Picture, .name = name, .x = 24 + 40 * column, .y = 88 + 32 * row, .picture = picture};
}

inline constexpr ui::ControlSpec kShelf[] = {
    shelfIcon("Image11", "shelf/Image11.bmp", 0, 0),
    shelfIcon("Image13", "shelf/Image13.bmp", 0, 1),
    shelfIcon("Image10", "shelf/Image10.bmp", 0, 2),
    shelfIcon("Image24", "shelf/Image24.bmp", 0, 3),
    shelfIcon("Image12", "shelf/Image12.bmp", 0, 4),
    shelfIcon("Image32", "shelf/Image32.bmp", 0, 5),
    shelfIcon("Image20", "shelf/Image20.bmp", 0, 6),
    shelfIcon("Image28", "shelf/Image28.bmp", 0, 7),
    shelfIcon("Image30", "shelf/Image30.bmp", 0, 8),
    shelfIcon("Image35", "shelf/Image35.bmp", 0, 9),
    shelfIcon("Image14", "shelf/Image14.bmp", 1, 0),
    shelfIcon("Image15", "shelf/Image15.bmp", 1, 1),
    shelfIcon("Image16", "shelf/Image16.bmp", 1, 2),
    shelfIcon("Image21", "shelf/Image21.bmp", 1, 3),
    shelfIcon("Image33", "shelf/Image33.bmp", 1, 4),
    shelfIcon("Image17", "shelf/Image17.bmp", 1, 5),
    shelfIcon("Image34", "shelf/Image34.bmp", 1, 6),
    shelfIcon("Image43", "shelf/Image43.bmp", 1, 7),
    shelfIcon("Image29", "shelf/Image29.bmp", 1, 8),
    shelfIcon("Image6", "shelf/Image6.bmp", 2, 0),
    shelfIcon("Image7", "shelf/Image7.bmp", 2, 1),
    shelfIcon("Image8", "shelf/Image8.bmp", 2, 2),
    shelfIcon("Image19", "shelf/Image19.bmp", 2, 3),
    shelfIcon("Image23", "shelf/Image23.bmp", 2, 4),
    shelfIcon("Image27", "shelf/Image27.bmp", 2, 5),
    shelfIcon("Image31", "shelf/Image31.bmp", 2, 6),
    shelfIcon("Image9", "shelf/Image9.bmp", 2, 7),
    shelfIcon("Image1", "shelf/Image1.bmp", 3, 0),
    shelfIcon("Image3", "shelf/Image3.bmp", 3, 1),
    shelfIcon("Image4", "shelf/Image4.bmp", 3, 2),
    shelfIcon("Image5", "shelf/Image5.bmp", 3, 3),
    shelfIcon("Image18", "shelf/Image18.bmp", 3, 4),
    shelfIcon("Image26", "shelf/Image26.bmp", 3, 5),
    shelfIcon("Image22", "shelf/Image22.bmp", 3, 6),
    shelfIcon("Image41", "ingredients/amilus.jpg", 0, 11),  // the finishing powder, apart below the fire column
};

// The recipe panel's captions and displays, the list button and the footer.
inline constexpr ui::ControlSpec kPanel[] = {
    {.kind = ui::Kind::Label, .name = "Label9", .x = 192, .y = 40, .font = kBold13, .color = kSilver, .text = "Название магического порошка:", .picture = "text/name-caption.bmp"},
    {.kind = ui::Kind::Label, .name = "IngrName", .x = 192, .y = 56, .font = kBold13, .color = kWhite, .text = "...", .picture = "text/none.bmp", .caption = "Label9"},  // the powder's name
    {.kind = ui::Kind::Label, .name = "Label6", .x = 192, .y = 72, .font = kBold13, .color = kSilver, .text = "Требуемая степень мага:", .picture = "text/degree-caption.bmp"},
    {.kind = ui::Kind::Label, .name = "IngrStepen", .x = 192, .y = 88, .font = kBold13, .color = kWhite, .text = "...", .picture = "text/none.bmp", .caption = "Label6"},  // its degree
    {.kind = ui::Kind::Label, .name = "Label7", .x = 192, .y = 104, .font = kBold13, .color = kSilver, .text = "Стихия для развития:", .picture = "text/element-caption.bmp"},
    {.kind = ui::Kind::Label, .name = "Stihia", .x = 192, .y = 120, .font = kBold13, .color = kWhite, .text = "...", .picture = "text/none.bmp", .caption = "Label7"},  // its element
    {.kind = ui::Kind::Label, .name = "Label17", .x = 192, .y = 136, .font = kBold13, .color = kSilver, .text = "Вариться:", .picture = "text/brew-caption.bmp"},
    {.kind = ui::Kind::Label, .name = "Label18", .x = 192, .y = 152, .font = kBold13, .color = kWhite, .text = "...", .picture = "text/none.bmp", .caption = "Label17"},  // brewTimeLabel
    {.kind = ui::Kind::Label, .name = "Label8", .x = 192, .y = 168, .font = kBold13, .color = kSilver, .text = "Ингридиенты:", .picture = "text/ingredients-caption.bmp"},
    {.kind = ui::Kind::Label, .name = "Label10", .x = 192, .y = 184, .font = kBold11, .color = kSilver, .text = "Камень:", .picture = "text/stone-caption.bmp"},
    {.kind = ui::Kind::Label, .name = "Ingr1", .x = 248, .y = 183, .font = kBold13, .color = kWhite, .text = "...", .picture = "text/none.bmp", .caption = "Label10"},  // the stone
    {.kind = ui::Kind::Label, .name = "Label11", .x = 200, .y = 200, .font = kBold11, .color = kSilver, .text = "Трава:", .picture = "text/herb-caption.bmp"},
    {.kind = ui::Kind::Label, .name = "Ingr2", .x = 248, .y = 198, .font = kBold13, .color = kWhite, .text = "...", .picture = "text/none.bmp", .caption = "Label11"},  // the herb
    {.kind = ui::Kind::Label, .name = "Label13", .x = 190, .y = 216, .font = kBold11, .color = kSilver, .text = "Металл:", .picture = "text/metal-caption.bmp"},
    {.kind = ui::Kind::Label, .name = "Ingr3", .x = 248, .y = 214, .font = kBold13, .color = kWhite, .text = "...", .picture = "text/none.bmp", .caption = "Label13"},  // the metal
    {.kind = ui::Kind::Label, .name = "Label14", .x = 189, .y = 232, .font = kBold11, .color = kSilver, .text = "В конце:", .picture = "text/finisher-caption.bmp"},
    {.kind = ui::Kind::Label, .name = "Ingr4", .x = 248, .y = 230, .font = kBold13, .color = kWhite, .text = "...", .picture = "text/none.bmp", .caption = "Label14"},  // the finisher
    {.kind = ui::Kind::Picture, .name = "Image44", .x = 192, .y = 256, .picture = "shelf/Image44.bmp",
     .accessibleName = "Список Ингридиентов"},  // listButton
    {.kind = ui::Kind::Label, .name = "Label12", .x = 192, .y = 288, .font = kBold13, .color = kSilver, .text = "Описание:", .picture = "text/description-caption.bmp"},  // descriptionCaption, over the description box Descr (TForm1::buildDescription)
    {.kind = ui::Kind::Link, .name = "Label19", .x = 89, .y = 456, .font = kBold11, .color = kGrey, .text = "www.klan.example", .picture = "text/clan-link.bmp"},
    {.kind = ui::Kind::Link, .name = "Label16", .x = 265, .y = 456, .font = kBold11, .color = kGrey, .text = "www.sfera.example", .picture = "text/sfera-link.bmp"},
    {.kind = ui::Kind::Label, .name = "Label15", .x = 90, .y = 472, .font = kBold11, .color = qRgb(69, 69, 69),
     .text = "© 2004 Команда «Зельвика». Все права защищены.", .picture = "text/copyright.bmp"},
};

// The tables of the labels whose first texts the picture generator draws (with kDescription).
inline constexpr std::span<const ui::ControlSpec> kTextTables[] = {kHeaders, kPanel};

// The description box, made apart (TForm1::buildDescription) as a box of `width` x `height`
// whose text wraps, on the skin's black.
inline constexpr ui::ControlSpec kDescription = {
    .kind = ui::Kind::Label, .name = "Descr", .x = 192, .y = 304, .width = 225, .height = 81, .color = kWhite, .text = "...", .picture = "text/no-description.bmp"};
}  // namespace form1
