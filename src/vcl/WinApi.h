// The operating-system calls the portable part of the class library makes,
// under their Windows names. The Win32 backend makes them; the host backend
// records them and answers with what tests have set (host/HostGui.h).
#pragma once

#include <cstdint>
#include <string>

#include "Types.h"

namespace WinApi {

// Every message of a window made by CreateControlWindow goes to this one
// handler, with the object the window was made for, from WM_NCCREATE (before
// CreateControlWindow returns) to WM_NCDESTROY. The class library sets it.
using TMessageHandler = intptr_t (*)(void* Object, TWindowHandle Wnd, TMessage& Message);
void SetMessageHandler(TMessageHandler Handler);

// Windows
TWindowHandle CreateControlWindow(void* Object, const TCreateParams& Params);
void DestroyWindow(TWindowHandle Wnd);
// The object a window of ours was made for, or none.
void* ObjectOfWindow(TWindowHandle Wnd);
TWindowHandle GetParent(TWindowHandle Wnd);
void SetParent(TWindowHandle Wnd, TWindowHandle NewParent);
void SetWindowPos(TWindowHandle Wnd, int X, int Y, int Width, int Height);
// Stacks a child right under After among its siblings, or on top of them all.
void SetWindowZOrder(TWindowHandle Wnd, TWindowHandle After);
// Sets or clears some style bits of an existing window.
void SetWindowStyleBits(TWindowHandle Wnd, uint32_t Bits, bool On);
// The window's rectangle in its parent's client coordinates (screen ones for top-level windows).
TRect GetWindowBounds(TWindowHandle Wnd);
TRect GetClientRect(TWindowHandle Wnd);
void ShowWindow(TWindowHandle Wnd, bool Visible);
void EnableWindow(TWindowHandle Wnd, bool Enabled);
void SetWindowTextW(TWindowHandle Wnd, const std::wstring& Text);
void InvalidateRect(TWindowHandle Wnd, bool Erase);
intptr_t CallDefaultProc(TWindowHandle Wnd, TMessage& Message);
void SetFocus(TWindowHandle Wnd);
TWindowHandle GetFocus();
TWindowHandle GetActiveWindow();
TPoint ScreenToClient(TWindowHandle Wnd, TPoint P);
TPoint ClientToScreen(TWindowHandle Wnd, TPoint P);
// The topmost window under a screen point, as WindowFromPoint finds it.
TWindowHandle WindowFromPoint(TPoint P);
void SendFont(TWindowHandle Wnd, TFontHandle Font);

// Mouse and keyboard
TWindowHandle SetCapture(TWindowHandle Wnd);
void ReleaseCapture();
TWindowHandle GetCapture();
TPoint GetCursorPos();
void GetKeyboardState(uint8_t (&State)[256]);
int16_t GetKeyState(int VirtualKey);
void SetCursor(TCursor Cursor);

// Painting
TDCHandle BeginPaint(TWindowHandle Wnd, void*& PaintData);
void EndPaint(TWindowHandle Wnd, void* PaintData);
uint32_t GetSysColor(int Index);
void FillSolidRect(TDCHandle DC, const TRect& R, uint32_t RGB);
void DrawTextCentered(TDCHandle DC, const TRect& R, const std::wstring& Text, TFontHandle Font, uint32_t RGB);
constexpr unsigned DI_NORMAL_FLAGS = 0x0003;
bool DrawIconEx(TDCHandle DC, int X, int Y, TIconHandle Icon, int Width, int Height, unsigned Step, void* FlickerFreeBrush,
                unsigned Flags);

// Icons and fonts
TIconHandle CopyIcon(TIconHandle Icon);
void DestroyIcon(TIconHandle Icon);
bool IsIcon(TIconHandle Icon);
TFontHandle MakeFont(const std::wstring& Name, int Height, uint8_t Charset, uint8_t Style);
void DeleteFont(TFontHandle Font);

void ShowErrorBox(const std::wstring& Message);

}  // namespace WinApi
