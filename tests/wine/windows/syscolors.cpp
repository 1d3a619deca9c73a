// Sets Windows' system colours as the Control Panel does when the user picks a colour scheme:
// for the running session (SetSysColors, which tells every window) and for later ones (the
// registry, which SetSysColors writes under Wine). Each argument is NAME=R,G,B with the
// registry's name of a colour (ButtonFace, WindowText, ...). Prints the colours it replaced in
// the same form, a line each, to set them back with. Ends with status 1 on a name it does not
// know or a colour it could not set.
//
// A registry value alone does not reach a running Wine session: its server keeps the colours
// it read at its start.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {
struct Element
{
    const char *name;
    int index;
};

constexpr Element kElements[] = {
    {"ButtonFace", COLOR_BTNFACE},       {"ButtonText", COLOR_BTNTEXT},       {"Window", COLOR_WINDOW},
    {"WindowText", COLOR_WINDOWTEXT},    {"ButtonHilight", COLOR_BTNHIGHLIGHT}, {"ButtonLight", COLOR_3DLIGHT},
    {"ButtonShadow", COLOR_BTNSHADOW},   {"ButtonDkShadow", COLOR_3DDKSHADOW}, {"Menu", COLOR_MENU},
    {"MenuText", COLOR_MENUTEXT},        {"InfoWindow", COLOR_INFOBK},        {"InfoText", COLOR_INFOTEXT},
};
}  // namespace

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        char name[64];
        int r, g, b;
        if (std::sscanf(argv[i], "%63[^=]=%d,%d,%d", name, &r, &g, &b) != 4)
            return 1;
        const Element *element = nullptr;
        for (const Element &known : kElements)
            element = std::strcmp(known.name, name) == 0 ? &known : element;
        if (!element)
            return 1;
        const COLORREF before = GetSysColor(element->index);
        const COLORREF colour = RGB(r, g, b);
        if (!SetSysColors(1, &element->index, &colour))
            return 1;
        std::printf("%s=%d,%d,%d\n", name, GetRValue(before), GetGValue(before), GetBValue(before));
    }
    return 0;
}
