// What a taskbar click or Alt+Tab makes of a running program's windows: brings the window
// titled by the argument to the foreground and to the top, as they do (Wine's foreground
// alone leaves the order as it was), and prints the titles of that program's visible
// top-level windows in Windows' own stacking order, the front-most first, one a line. Ends
// with status 1 when there is no such window or it does not come to the foreground within 10 s.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {
std::string utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(size > 0 ? size - 1 : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

bool awaitForeground(HWND window)
{
    for (int waited = 0; waited < 10000; waited += 50) {
        if (GetForegroundWindow() == window)
            return true;
        Sleep(50);
    }
    return false;
}
}  // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorder TITLE\n");
        return 2;
    }
    const HWND window = FindWindowW(nullptr, argv[1]);
    if (!window)
        return 1;
    SetForegroundWindow(window);
    if (!awaitForeground(window))
        return 1;
    // Answered by the window's own thread: done once it returns.
    BringWindowToTop(window);
    DWORD program = 0;
    GetWindowThreadProcessId(window, &program);
    // GW_HWNDNEXT walks the top-level windows from the front.
    for (HWND each = GetTopWindow(nullptr); each; each = GetWindow(each, GW_HWNDNEXT)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(each, &owner);
        wchar_t title[256] = {};
        if (owner == program && IsWindowVisible(each) && GetWindowTextW(each, title, 256) > 0)
            std::printf("%s\n", utf8(title).c_str());
    }
    return 0;
}
