#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

// What the tests know of the program's windows, written out here rather than taken from the
// program: titles, the main window's size, the skins' cut-out colour, and client-relative
// points of the skinned windows.
inline const QString kMainTitle = QStringLiteral("Зельвика v1.1");
inline constexpr QSize kMainSize(440, 514);
inline constexpr QRgb kSkinKey = qRgb(0, 255, 255);  // aqua: cut out of the window
inline const QString kListTitle = QStringLiteral("Список Ингридиентов");
inline const QString kHelpTitle = QStringLiteral("Помощь");
inline constexpr QSize kHelpSize(337, 233);  // its client area
inline constexpr QPoint kHelpButton(21, 13), kCloseButton(420, 13), kListButton(300, 268);
inline constexpr QPoint kImage16(80, 168);             // a powder icon on the shelf
inline constexpr QPoint kMainBackground(300, 420);      // bare skin right of the shelf: a press drags
inline constexpr QRect kPanel(192, 56, 225, 200);       // the recipe panel's texts
inline constexpr QPoint kListBackground(420, 480);      // bare skin right of the stone list
inline constexpr QPoint kBareSkin(300, 420);            // the main window's skin, where no control lies
inline constexpr QRect kStoneList(288, 328, 121, 153);  // Memo2
inline constexpr QPoint kPage(4, 28);  // the help window's page area, client-relative
inline constexpr QRect kTabRow(0, 0, 337, 24);  // its 18 px tabs and what a style draws around them
