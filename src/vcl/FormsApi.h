// The operating-system calls that forms, the application, tab pages, dialogs
// and the shell need, under their Windows names. As with WinApi.h, the Win32
// backend makes them and the host backend records them (host/HostForms.h).
#pragma once

#include <cstdint>
#include <string>

#include "Events.h"
#include "Types.h"

namespace WinApi {

using TWindowPlacement = ::TWindowPlacement;
void GetWindowPlacement(TWindowHandle Wnd, TWindowPlacement& Placement);
void SetWindowPlacement(TWindowHandle Wnd, const TWindowPlacement& Placement);

// Outer size of a window of the given styles whose client area is Width x
// Height, with the frame the system draws at that many dots per inch.
TRect AdjustWindowRect(int Width, int Height, uint32_t Style, uint32_t ExStyle, int Dpi);
// Dots per inch: of the monitor a window is on, and the system's, which a
// window not yet made is given (the primary monitor's, as the session began).
int WindowDpi(TWindowHandle Wnd);
int SystemDpi();
uint32_t GetWindowStyle(TWindowHandle Wnd);
void SetWindowStyle(TWindowHandle Wnd, uint32_t Style);
void SetWindowIcons(TWindowHandle Wnd, TIconHandle Big, TIconHandle Small);
// An icon of the program's resources for drawing at Size x Size pixels: its
// image of that size, else the next larger one (scaled down when drawn); shared,
// never destroyed.
TIconHandle LoadResourceIcon(const std::wstring& Name, int Size);
void SetControlId(TWindowHandle Wnd, int Id);
void BringToFront(TWindowHandle Wnd);
// Stay on top (HWND_TOPMOST) or not, keeping position and size.
void SetWindowTopmost(TWindowHandle Wnd, bool Topmost);
bool IsWindowEnabled(TWindowHandle Wnd);
bool IsWindowVisible(TWindowHandle Wnd);
// Width and height of the primary screen.
TPoint ScreenSize();
// Restores a minimised window; any other stays as it is.
void RestoreIfMinimized(TWindowHandle Wnd);
// The window of Main's program that takes the user's input: Main when it is
// enabled, else the modal window it owns that was active last.
TWindowHandle InputWindowOf(TWindowHandle Main);

// Whether the system shows keyboard cues (focus rectangles, underlined
// access keys) always, rather than from the first key a window gets on
// (SPI_GETKEYBOARDCUES).
bool KeyboardCuesAlwaysShown();
// Keeps the input method away from a window and all its children: keys reach
// them as keys, never as VK_PROCESSKEY.
void DisableIme(TWindowHandle Wnd);

// The system tab control under a page control.
void TabInsertItem(TWindowHandle Tab, int Index, const std::wstring& Text);
void TabSetItemText(TWindowHandle Tab, int Index, const std::wstring& Text);
int TabGetCurSel(TWindowHandle Tab);
void TabSetCurSel(TWindowHandle Tab, int Index);
// The part of the client rectangle that the pages cover (TCM_ADJUSTRECT).
TRect TabDisplayRect(TWindowHandle Tab);
// The space around each tab's caption (TCM_SETPADDING), and the least width
// of a tab (TCM_SETMINTABWIDTH; -1: the control's own).
void TabSetPadding(TWindowHandle Tab, int Horizontal, int Vertical);
void TabSetMinWidth(TWindowHandle Tab, int Width);
// What the system's tab control takes when it is told none, at 96 dots per inch.
constexpr int TabPaddingX = 6;
constexpr int TabPaddingY = 3;
constexpr int TabMinWidth = 54;
constexpr uint32_t TCS_BOTTOM_STYLE = 0x0002;
constexpr uint32_t TCS_MULTILINE_STYLE = 0x0200;
constexpr uint32_t TCN_SELCHANGE_CODE = static_cast<uint32_t>(-551);

// The application: its hidden owner window, the message loop and its boxes.
void InitCommonControls();
TWindowHandle CreateApplicationWindow(const std::wstring& Title);
// MessageBoxW owned by Owner; returns the button pressed (IDYES = 6, ...).
int MessageBox(TWindowHandle Owner, const std::wstring& Text, const std::wstring& Caption, unsigned Flags);
// Dispatches messages until Done says so or the quit message arrives (then
// false, and the quit message is posted again for the outer loop). Idle runs
// whenever the queue is empty; IsDialog gets each message first.
bool RunMessageLoop(const TEvent<bool()>& Done, const TEvent<void()>& Idle,
                    const TEvent<bool(void* Msg)>& IsDialog);
bool IsDialogMessage(TWindowHandle Dialog, void* Msg);
// The top-level window that a queued message's window belongs to, or none.
TWindowHandle MessageRootWindow(void* Msg);
void PostQuitMessage();
void WinHelp(TWindowHandle Wnd, const std::wstring& File, unsigned Command, uintptr_t Data);
// GetVersionExW. The program's manifest declares Windows 10, so that Windows 10
// and 11 report 10.0 rather than the 6.2 of programs that declare nothing.
TWindowsVersion WindowsVersion();
// Opens File with the program the user's system opens its kind of file with (a
// page: the default browser), owned by Wnd; a failure is the system's to report.
void ShellOpen(TWindowHandle Wnd, const std::wstring& File);

// Tooltips: one window for the application; each tool's text is asked for
// when it is about to show, so a control's Hint needs no syncing.
TWindowHandle CreateToolTip(TWindowHandle Owner);
// The tooltip's text in the system's tooltip font as it is at that many dots
// per inch, its lines at most MaxWidth pixels wide.
void ScaleToolTip(TWindowHandle Tip, int Dpi, int MaxWidth);
void ToolTipAddTool(TWindowHandle Tip, TWindowHandle Owner, TWindowHandle Tool);
// If Message is the tooltip's request for a tool's text, answers it with
// TextOf(tool window) and returns true.
bool AnswerToolTipText(TMessage& Message, const TEvent<std::wstring(TWindowHandle Tool)>& TextOf);
// Shows a tool's tip with its top-left corner at At on the screen, whatever
// the pointer does (Show), or hides it and gives the tool back to the pointer.
void ToolTipTrack(TWindowHandle Tip, TWindowHandle Owner, TWindowHandle Tool, bool Show, TPoint At);

// The first Japanese font the system has of the family, or Fallback's family
// when it lacks Family; empty when it has neither.
std::wstring InstalledFont(const std::wstring& Family, uint8_t Charset);

// Shell: the icon with that index in a program or icon file, or none. At
// Size 0 ExtractIconW gives it at the system's large icon size (LargeIconSize
// at 96 dots per inch); at another size the file's image of that size, else
// the next larger one, else its largest (ChooseIconImage), at its own size.
TIconHandle ExtractIcon(const std::wstring& File, unsigned Index, int Size = 0);

}  // namespace WinApi
