// What the Windows end-to-end drive reads back from the desktop, as a user
// sees it: each visible top-level window (its process, place, title and
// whether it stays on top) and the clipboard's text.
//   probe windows      one line a window: pid x y width height topmost|normal title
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
    std::wprintf(L"%lu %ld %ld %ld %ld %ls %ls\n", pid, r.left, r.top, r.right - r.left,
                 r.bottom - r.top, topmost ? L"topmost" : L"normal", title);
    return TRUE;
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
    if (command == L"clipboard")
        return clipboard();
    std::fwprintf(stderr, L"usage: probe windows|clipboard\n");
    return 2;
}
