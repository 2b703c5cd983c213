// The host backend's window system: what the class library asked of it, and
// the answers that tests set (cursor, keys, capture, system colours, icons).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "WinApi.h"

struct HostCall {
    std::string Name;             // the Windows function, e.g. "DrawIconEx"
    void* Target = nullptr;       // the window or device context it was asked of
    std::vector<intptr_t> Args;   // its other arguments, in the function's order
    std::wstring Text;
};

struct HostWindow {
    void* Object = nullptr;  // what the window was made for
    // A child window's parent; a top-level window has none, but may have an owner.
    TWindowHandle Parent = nullptr;
    TWindowHandle Owner = nullptr;
    std::wstring ClassName;
    std::wstring SysClassName;
    uint32_t Style = 0;
    uint32_t ExStyle = 0;
    TRect Bounds;  // in the parent's client coordinates; screen ones at the top
    std::wstring Text;
    bool Visible = false;
    bool Enabled = true;
    // The icons the window shows, large and small: its class's, or its own.
    TIconHandle Icon = nullptr, SmallIcon = nullptr;
};

struct HostGui {
    std::vector<HostCall> Calls;

    TPoint CursorPos;
    uint8_t KeyState[256] = {};
    TWindowHandle WindowAtPointer = nullptr;
    TWindowHandle Capture = nullptr;
    TWindowHandle Focus = nullptr;
    // The active top-level window; BringToFront makes a window active.
    TWindowHandle Active = nullptr;
    // Index among the root's items that the next popup "chooses"; -1 for none.
    int PopupChoice = -1;

    std::map<TWindowHandle, HostWindow> Windows;
    // The icons each window class was registered with, by its first window.
    std::map<std::wstring, std::pair<TIconHandle, TIconHandle>> ClassIcons;
    // Every window, top first: a new one goes under all others, as a new
    // child goes under its siblings; SetWindowZOrder moves one.
    std::vector<TWindowHandle> ZOrder;
    // The class library's handler for every message (WinApi::SetMessageHandler).
    WinApi::TMessageHandler Handler = nullptr;
    std::set<TIconHandle> LiveIcons;
    // Misuse the Win32 backend would pay for dearly: drawing or destroying an
    // icon that is not (or no longer) one.
    int DeadIconDraws = 0;
    int BadIconDestroys = 0;
    int LiveFonts = 0;
    // The character height each font was made with, for measuring text.
    std::map<TFontHandle, int> FontHeights;
    uintptr_t NextHandle = 0x10000;
    // Dots per inch: the system's (the primary monitor's, 1024 x 768 at the
    // origin), and further monitors of other resolutions that tests set up.
    int SystemDpi = 96;
    struct Monitor {
        TRect Area;
        int Dpi;
    };
    std::vector<Monitor> Monitors;
    // A window's: that of the monitor the middle of its top-level window is on.
    int DpiOf(TWindowHandle Wnd) const;

    static HostGui& Get();
    // Back to a fresh state; fixtures call it before making controls.
    static void Reset();

    TIconHandle NewIcon();
    // Sends a message to a window as SendMessage would, through the same
    // exception guard as a window procedure.
    intptr_t Send(TWindowHandle Wnd, uint32_t Msg, uintptr_t WParam = 0, intptr_t LParam = 0);

    std::vector<HostCall> CallsNamed(const std::string& Name, const void* Target = nullptr) const;
    size_t CountOf(const std::string& Name, const void* Target = nullptr) const { return CallsNamed(Name, Target).size(); }
    void Record(const std::string& Name, void* Target, std::vector<intptr_t> Args = {}, std::wstring Text = {});

    static uint32_t DefaultSysColor(int Index);
    // How far the client area lies inside the window on each side, for a
    // window of these styles: the frame and the caption bar, with the
    // classic metrics (3-pixel dialog frame, 19-pixel caption) at 96 dots per
    // inch, scaled at another resolution.
    static TRect FrameInsets(uint32_t Style, uint32_t ExStyle, int Dpi = 96);
};
