// Resolution: the dots per inch of the system and of a window's monitor, the
// frame the system draws at one, and the tooltip's font there. Each call comes
// from the newest system that has it (Windows 10, then 8.1), looked up once,
// with the oldest way as the fallback, so that the program still starts on
// Windows XP and under Wine.
#include <windows.h>
#include <commctrl.h>

#include "../FormsApi.h"
#include "DpiNumbers.h"
#include "SystemDll.h"

namespace WinApi {

namespace {

HWND H(TWindowHandle Wnd) { return static_cast<HWND>(Wnd); }

// NONCLIENTMETRICSW as Windows Vista and later have it: what the
// resolution-aware call wants, where the older one takes the shorter record.
struct NonClientMetrics {
    NONCLIENTMETRICSW Xp;
    int PaddedBorderWidth;
};
static_assert(sizeof(NonClientMetrics) == sizeof(NONCLIENTMETRICSW) + sizeof(int), "NONCLIENTMETRICSW of Vista");

// The system's tooltip font at Dpi: Windows 10 says it; before, the font at
// the system's resolution is scaled to Dpi.
bool StatusFont(int Dpi, LOGFONTW& Font) {
    using ForDpiFn = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
    static const ForDpiFn ForDpi = LoadedProc<ForDpiFn>(L"user32.dll", "SystemParametersInfoForDpi");
    NonClientMetrics M{};
    if (ForDpi) {
        M.Xp.cbSize = sizeof M;
        if (!ForDpi(SPI_GETNONCLIENTMETRICS, sizeof M, &M, 0, static_cast<UINT>(Dpi))) return false;
        Font = M.Xp.lfStatusFont;
        return true;
    }
    M.Xp.cbSize = sizeof M.Xp;
    if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof M.Xp, &M.Xp, 0)) return false;
    Font = M.Xp.lfStatusFont;
    Font.lfHeight = ::MulDiv(Font.lfHeight, Dpi, SystemDpi());
    return true;
}

}  // namespace

int SystemDpi() {
    // Fixed for the process's life: Windows changes it only at the next sign-in.
    static const int Dpi = [] {
        HDC DC = ::GetDC(nullptr);
        const int Y = DC ? ::GetDeviceCaps(DC, LOGPIXELSY) : 0;
        if (DC) ::ReleaseDC(nullptr, DC);
        return Y > 0 ? Y : 96;
    }();
    return Dpi;
}

int WindowDpi(TWindowHandle Wnd) {
    using ForWindowFn = UINT(WINAPI*)(HWND);
    using ForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const ForWindowFn ForWindow = LoadedProc<ForWindowFn>(L"user32.dll", "GetDpiForWindow");
    if (ForWindow) {
        if (const UINT Dpi = ForWindow(H(Wnd))) return static_cast<int>(Dpi);
        return SystemDpi();
    }
    // Windows 8.1 tells the monitor's; shcore is loaded only there.
    static const ForMonitorFn ForMonitor = SystemProc<ForMonitorFn>(L"shcore.dll", "GetDpiForMonitor");
    UINT X = 0, Y = 0;
    if (ForMonitor && ForMonitor(::MonitorFromWindow(H(Wnd), MONITOR_DEFAULTTONEAREST), MdtEffectiveDpi, &X, &Y) == S_OK &&
        Y > 0)
        return static_cast<int>(Y);
    return SystemDpi();
}

TRect AdjustWindowRect(int Width, int Height, uint32_t Style, uint32_t ExStyle, int Dpi) {
    using ForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const ForDpiFn ForDpi = LoadedProc<ForDpiFn>(L"user32.dll", "AdjustWindowRectExForDpi");
    RECT R{0, 0, Width, Height};
    // At the system's resolution both agree. Where the newer call is missing,
    // the frame is the system's on every monitor (Windows 8.1 does not scale it).
    if (ForDpi && Dpi != SystemDpi())
        ForDpi(&R, Style, FALSE, ExStyle, static_cast<UINT>(Dpi));
    else
        ::AdjustWindowRectEx(&R, Style, FALSE, ExStyle);
    return {R.left, R.top, R.right, R.bottom};
}

void ScaleToolTip(TWindowHandle Tip, int Dpi, int MaxWidth) {
    ::SendMessageW(H(Tip), TTM_SETMAXTIPWIDTH, 0, MaxWidth);
    // The tooltip made its font at the system's resolution: ours takes its
    // place only at another one, and stays once made.
    static HFONT Font = nullptr;
    if (!Font && Dpi == SystemDpi()) return;
    LOGFONTW Want{};
    if (!StatusFont(Dpi, Want)) return;
    HFONT Made = ::CreateFontIndirectW(&Want);
    if (!Made) return;
    ::SendMessageW(H(Tip), WM_SETFONT, reinterpret_cast<WPARAM>(Made), TRUE);
    if (Font) ::DeleteObject(Font);
    Font = Made;
}

}  // namespace WinApi
