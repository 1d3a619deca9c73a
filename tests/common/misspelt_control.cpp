// A window asks its layout table for a control the table cannot give it: each case, compiled
// alone, must stop the compiler, for the reason the test that compiles it names.
#include "MainLayout.h"

namespace {
// A shown value whose caption row comes after it.
inline constexpr ui::ControlSpec kCaptionAfter[] = {
    {.kind = ui::Kind::Label, .name = "IngrName", .text = "...", .caption = "Label9"},
    {.kind = ui::Kind::Label, .name = "Label9", .text = "Название магического порошка:"},
};
}  // namespace

void wire(QWidget *window)
{
#if defined(NO_SUCH_ROW)
    ui::buildControls<form1::kPanel>(window, Qt::black).get<ui::Picture>("Image45");  // the list button is Image44
#elif defined(NOT_ITS_CLASS)
    ui::buildControls<form1::kPanel>(window, Qt::black).get<ui::TextLabel>("Image44");  // a picture
#elif defined(NOT_ALL_OF_ITS_CLASS)
    ui::buildControls<form1::kPanel>(window, Qt::black).all<ui::Picture>();  // labels, and one picture
#elif defined(CAPTION_AFTER)
    ui::buildControls<kCaptionAfter>(window, Qt::black);
#endif
}
