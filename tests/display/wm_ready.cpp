// Ends with status 0 once the window manager on DISPLAY takes windows in, 1 after 30 s.
#include "XDesktop.h"

int main()
{
    return windowManagerReady(30000) ? 0 : 1;
}
