// The yardstick for quonta.exe's start-up time and memory: the least a Win32
// program must do to show a window with the main window's frame and size.
#include <windows.h>

namespace {

LRESULT CALLBACK WndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(Wnd, Msg, WParam, LParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int CmdShow) {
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
    ShowWindow(Wnd, CmdShow);
    UpdateWindow(Wnd);

    MSG Msg;
    while (GetMessageW(&Msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&Msg);
        DispatchMessageW(&Msg);
    }
    return static_cast<int>(Msg.wParam);
}
