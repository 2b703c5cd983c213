// The yardstick for quonta.exe's start-up time and memory: the least a Win32
// program must do to show what quonta.exe shows at start, a window with the
// main window's frame and size holding a three-tab tab control and fifteen
// 40 x 40 owner-drawn buttons, five to a row as on each page.
#include <windows.h>
#include <commctrl.h>

namespace {

LRESULT CALLBACK WndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    switch (Msg) {
        case WM_DRAWITEM: {
            const auto* Item = reinterpret_cast<const DRAWITEMSTRUCT*>(LParam);
            RECT R = Item->rcItem;
            DrawEdge(Item->hDC, &R, EDGE_RAISED, BF_RECT | BF_ADJUST);
            FillRect(Item->hDC, &R, GetSysColorBrush(COLOR_BTNFACE));
            return TRUE;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(Wnd, Msg, WParam, LParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int CmdShow) {
    INITCOMMONCONTROLSEX Init = {sizeof Init, ICC_TAB_CLASSES};
    InitCommonControlsEx(&Init);
    WNDCLASSW Class = {};
    Class.lpfnWndProc = WndProc;
    Class.hInstance = Instance;
    Class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    Class.lpszClassName = L"EmptyWindow";
    if (!RegisterClassW(&Class)) return 1;

    const DWORD Style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT Bounds = {0, 0, 259, 79};
    AdjustWindowRectEx(&Bounds, Style, FALSE, 0);
    HWND Wnd = CreateWindowExW(0, Class.lpszClassName, L"Quonta", Style, 245, 136, Bounds.right - Bounds.left,
                               Bounds.bottom - Bounds.top, nullptr, nullptr, Instance, nullptr);
    if (!Wnd) return 1;
    HWND Tabs = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 260, 80, Wnd,
                                nullptr, Instance, nullptr);
    const wchar_t* Captions[] = {L"1", L"2", L"3"};
    for (int I = 0; I < 3; ++I) {
        TCITEMW Item = {};
        Item.mask = TCIF_TEXT;
        Item.pszText = const_cast<wchar_t*>(Captions[I]);
        SendMessageW(Tabs, TCM_INSERTITEMW, I, reinterpret_cast<LPARAM>(&Item));
    }
    RECT Page;
    GetClientRect(Tabs, &Page);
    SendMessageW(Tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&Page));
    // Only the first page's buttons show, as in quonta.exe.
    for (int N = 0; N < 15; ++N)
        CreateWindowExW(0, L"Button", L"", WS_CHILD | (N < 5 ? WS_VISIBLE : 0) | BS_OWNERDRAW,
                        Page.left + 8 + 50 * (N % 5), Page.top + 8, 40, 40, Wnd, reinterpret_cast<HMENU>(N + 1),
                        Instance, nullptr);
    ShowWindow(Wnd, CmdShow);
    UpdateWindow(Wnd);

    MSG Msg;
    while (GetMessageW(&Msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&Msg);
        DispatchMessageW(&Msg);
    }
    return static_cast<int>(Msg.wParam);
}
