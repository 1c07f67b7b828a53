// SPDX-License-Identifier: MIT
// What the Windows end-to-end drive reads back from the desktop, as a user
// sees it: each visible top-level window (its process, place, title and
// whether it stays on top) and the clipboard's text.
//   probe windows      one line a window:
//                      pid x y width height topmost|normal framed|frameless title
//   probe splash       watches the program's windows start: 0 once the main
//                      window shows alone after the splash, 1 if it came
//                      without one, 2 if nothing came within a minute
//   probe clipboard    the clipboard's text
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

BOOL CALLBACK listWindow(HWND window, LPARAM)
{
    if (!IsWindowVisible(window))
        return TRUE;
    wchar_t title[512] = L"";
    GetWindowTextW(window, title, 512);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    RECT r{};
    GetWindowRect(window, &r);
    const bool topmost = GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST;
    const bool framed = (GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
    std::wprintf(L"%lu %ld %ld %ld %ld %ls %ls %ls\n", pid, r.left, r.top, r.right - r.left,
                 r.bottom - r.top, topmost ? L"topmost" : L"normal",
                 framed ? L"framed" : L"frameless", title);
    return TRUE;
}

struct Seen
{
    bool splash = false; // a frameless window titled Cirranox
    bool main = false;   // a framed one
};

BOOL CALLBACK watchWindow(HWND window, LPARAM seen)
{
    wchar_t title[64] = L"";
    if (!IsWindowVisible(window) || !GetWindowTextW(window, title, 64) ||
        std::wcscmp(title, L"Cirranox") != 0)
        return TRUE;
    auto* now = reinterpret_cast<Seen*>(seen);
    if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION)
        now->main = true;
    else
        now->splash = true;
    return TRUE;
}

int splash()
{
    bool splashSeen = false;
    for (int i = 0; i < 6000; ++i) {
        Seen now;
        EnumWindows(watchWindow, reinterpret_cast<LPARAM>(&now));
        if (now.splash && !splashSeen)
            std::wprintf(L"the splash\n");
        splashSeen = splashSeen || now.splash;
        if (now.main && !splashSeen) {
            std::wprintf(L"the main window, without the splash\n");
            return 1;
        }
        if (now.main && !now.splash) {
            std::wprintf(L"the main window alone\n");
            return 0;
        }
        Sleep(10);
    }
    return 2;
}

int clipboard()
{
    if (!OpenClipboard(nullptr))
        return 1;
    int status = 1;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            std::wprintf(L"%ls\n", text);
            GlobalUnlock(data);
            status = 0;
        }
    }
    CloseClipboard();
    return status;
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"windows")
        return EnumWindows(listWindow, 0) ? 0 : 1;
    if (command == L"splash")
        return splash();
    if (command == L"clipboard")
        return clipboard();
    std::fwprintf(stderr, L"usage: probe windows|splash|clipboard\n");
    return 2;
}
