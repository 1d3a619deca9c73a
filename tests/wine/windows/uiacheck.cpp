// What a Windows screen reader first learns of the running program through UI Automation, the
// interface it reads Qt programs through: the element of the window titled by the argument,
// as one line
//   <framework> | <control type id> | <name>
// Ends with status 1 when there is no such window, or UI Automation gives no element for it.
// (Wine 8.0's UI Automation has no UiaNodeFromPoint, and its UiaNavigate into another process
// does not answer: the window's own element is as far as a test under Wine can go.)
//
// MinGW-w64 declares neither the client functions nor their import library: they are taken
// from uiautomationcore.dll by name, with their documented signatures.
#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <string>

namespace {
using Node = void *;  // HUIANODE
using NodeFromHandle = HRESULT(WINAPI *)(HWND, Node *);
using GetPropertyValue = HRESULT(WINAPI *)(Node, int, VARIANT *);
using NodeRelease = BOOL(WINAPI *)(Node);

constexpr int kControlType = 30003, kName = 30005, kFrameworkId = 30024;  // UIA_*PropertyId

struct Uia
{
    NodeFromHandle fromHandle;
    GetPropertyValue property;
    NodeRelease release;
};

std::string utf8(const wchar_t *text)
{
    const int size = text ? WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr) : 0;
    std::string bytes(size_t(size > 0 ? size - 1 : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::string text(const Uia &uia, Node node, int property)
{
    VARIANT value;
    VariantInit(&value);
    std::string said;
    if (SUCCEEDED(uia.property(node, property, &value))) {
        if (value.vt == VT_BSTR)
            said = utf8(value.bstrVal);
        else if (value.vt == VT_I4)
            said = std::to_string(value.lVal);
    }
    VariantClear(&value);
    return said;
}
}  // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: uiacheck TITLE\n");
        return 2;
    }
    const HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
    const HWND window = FindWindowW(nullptr, argv[1]);
    if (!library || !window || FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
        return 1;
    const auto find = [&](const char *name) { return reinterpret_cast<void *>(GetProcAddress(library, name)); };
    const Uia uia{reinterpret_cast<NodeFromHandle>(find("UiaNodeFromHandle")),
                  reinterpret_cast<GetPropertyValue>(find("UiaGetPropertyValue")),
                  reinterpret_cast<NodeRelease>(find("UiaNodeRelease"))};
    if (!uia.fromHandle || !uia.property || !uia.release)
        return 1;
    Node root = nullptr;
    const bool found = SUCCEEDED(uia.fromHandle(window, &root)) && root;
    if (found) {
        std::printf("%s | %s | %s\n", text(uia, root, kFrameworkId).c_str(), text(uia, root, kControlType).c_str(),
                    text(uia, root, kName).c_str());
        uia.release(root);
    }
    CoUninitialize();
    return found ? 0 : 1;
}
