// The system calls behind the standard controls (edits, buttons, labels, the
// bitmap button's owner drawing), under their Windows names. The Win32 backend
// makes them; the host backend records them (host/HostStdCtrls.h).
#pragma once

#include <cstdint>
#include <string>

#include "Types.h"

namespace WinApi {

// Button and edit messages and notifications the controls use, by their
// Windows numbers (the Win32 backend checks them).
constexpr uint32_t BM_GETCHECK_MSG = 0x00F0;
constexpr uint32_t BM_SETCHECK_MSG = 0x00F1;
constexpr uint32_t BM_SETSTYLE_MSG = 0x00F4;
constexpr uint32_t DM_GETDEFID_MSG = 0x0400;
constexpr uint16_t BN_CLICKED_CODE = 0;
constexpr uint16_t EN_CHANGE_CODE = 0x0300;
constexpr intptr_t DLGC_WANTARROWS_CODE = 0x0001;
constexpr intptr_t DLGC_WANTMESSAGE_CODE = 0x0004;
constexpr intptr_t DLGC_BUTTON_CODE = 0x2000;
constexpr intptr_t DLGC_DEFPUSHBUTTON_CODE = 0x0010;
constexpr intptr_t DLGC_UNDEFPUSHBUTTON_CODE = 0x0020;
constexpr intptr_t DC_HASDEFID_CODE = 0x534B;

// Button styles (BS_*), static and edit styles (SS_*, ES_*).
constexpr uint32_t BS_PUSHBUTTON_STYLE = 0x0000;
constexpr uint32_t BS_DEFPUSHBUTTON_STYLE = 0x0001;
constexpr uint32_t BS_AUTORADIOBUTTON_STYLE = 0x0009;
constexpr uint32_t BS_AUTOCHECKBOX_STYLE = 0x0003;
constexpr uint32_t BS_GROUPBOX_STYLE = 0x0007;
constexpr uint32_t BS_OWNERDRAW_STYLE = 0x000B;
constexpr uint32_t SS_LEFT_STYLE = 0x0000;
constexpr uint32_t SS_NOPREFIX_STYLE = 0x0080;
constexpr uint32_t ES_AUTOHSCROLL_STYLE = 0x0080;

// Owner-drawn item states (ODS_*).
constexpr uint32_t ODS_SELECTED_STATE = 0x0001;
constexpr uint32_t ODS_DISABLED_STATE = 0x0004;
constexpr uint32_t ODS_FOCUS_STATE = 0x0010;

// The whole DRAWITEMSTRUCT, laid out as Windows lays it out.
struct TDrawItemStruct {
    TDrawItemHeader Head;
    TDCHandle DC;
    TRect Item;
    uintptr_t Data;
};

std::wstring GetWindowTextW(TWindowHandle Wnd);
// Sets an edit's text.
void EditSetText(TWindowHandle Wnd, const std::wstring& Text);
// EM_LIMITTEXT 0: as long as the system allows.
void EditRemoveLimit(TWindowHandle Wnd);
bool ButtonGetCheck(TWindowHandle Wnd);
void ButtonSetCheck(TWindowHandle Wnd, bool Checked);
// The size of one line of text in the font.
TPoint TextExtent(const std::wstring& Text, TFontHandle Font);
// Answers WM_CTLCOLORSTATIC/BTN/EDIT: text and background colours on the
// device context, and a brush of the background colour that nobody frees.
intptr_t ControlColors(TDCHandle DC, uint32_t TextRGB, uint32_t BackRGB);
void DrawFocusRect(TDCHandle DC, const TRect& R);
// The next (or previous) control that Tab reaches in a window, as the dialog
// manager finds it, or none.
TWindowHandle NextTabItem(TWindowHandle Dialog, TWindowHandle From, bool Previous);
bool IsChild(TWindowHandle Parent, TWindowHandle Wnd);

}  // namespace WinApi
