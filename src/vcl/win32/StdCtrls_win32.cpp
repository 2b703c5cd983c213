/*
 * Thin wrappers that let portable control code call Win32 through opaque handle types. The
 * static_asserts tie each message, notification, style, state and dialog code that the shared
 * header defines under its own name to the matching Windows value. They also check that
 * TDrawItemStruct lines up with DRAWITEMSTRUCT. So a mismatch stops the build instead of sending a
 * wrong number at run time. Each function casts its handles to the Win32 type at the call, adding
 * at most a little buffer or DC housekeeping.
 */
#include <windows.h>
#include <commctrl.h>

#include <cstddef>

#include "../StdCtrlsApi.h"

namespace WinApi {

namespace {
// Only casts and checks nothing, so a null or stale handle goes straight to the system.
HWND H(TWindowHandle Wnd) { return static_cast<HWND>(Wnd); }

static_assert(BM_GETCHECK_MSG == BM_GETCHECK && BM_SETCHECK_MSG == BM_SETCHECK && BM_SETSTYLE_MSG == BM_SETSTYLE,
              "button messages");
static_assert(DM_GETDEFID_MSG == DM_GETDEFID, "dialog messages");
static_assert(BN_CLICKED_CODE == BN_CLICKED && EN_CHANGE_CODE == EN_CHANGE, "notifications");
static_assert(DLGC_WANTARROWS_CODE == DLGC_WANTARROWS && DLGC_WANTMESSAGE_CODE == DLGC_WANTMESSAGE &&
                  DLGC_BUTTON_CODE == DLGC_BUTTON && DLGC_DEFPUSHBUTTON_CODE == DLGC_DEFPUSHBUTTON &&
                  DLGC_UNDEFPUSHBUTTON_CODE == DLGC_UNDEFPUSHBUTTON && DC_HASDEFID_CODE == DC_HASDEFID,
              "dialog codes");
static_assert(BS_PUSHBUTTON_STYLE == BS_PUSHBUTTON && BS_DEFPUSHBUTTON_STYLE == BS_DEFPUSHBUTTON &&
                  BS_AUTORADIOBUTTON_STYLE == BS_AUTORADIOBUTTON && BS_AUTOCHECKBOX_STYLE == BS_AUTOCHECKBOX && BS_GROUPBOX_STYLE == BS_GROUPBOX &&
                  BS_OWNERDRAW_STYLE == BS_OWNERDRAW,
              "button styles");
static_assert(SS_LEFT_STYLE == SS_LEFT && SS_NOPREFIX_STYLE == SS_NOPREFIX && ES_AUTOHSCROLL_STYLE == ES_AUTOHSCROLL,
              "static and edit styles");
static_assert(ODS_SELECTED_STATE == ODS_SELECTED && ODS_DISABLED_STATE == ODS_DISABLED && ODS_FOCUS_STATE == ODS_FOCUS,
              "owner-drawn states");
// Only DC and Item are checked by offset. The size check catches an overall layout that differs,
// as between 32-bit and 64-bit builds.
static_assert(offsetof(TDrawItemStruct, DC) == offsetof(DRAWITEMSTRUCT, hDC) &&
                  offsetof(TDrawItemStruct, Item) == offsetof(DRAWITEMSTRUCT, rcItem) &&
                  sizeof(TDrawItemStruct) == sizeof(DRAWITEMSTRUCT),
              "DRAWITEMSTRUCT");
}  // namespace

// The length is only a hint and can exceed the real text, so the buffer is cut to the count
// actually copied. A window with no text gives an empty string without a second call, and so does
// a failed length query.
std::wstring GetWindowTextW(TWindowHandle Wnd) {
    const int Length = ::GetWindowTextLengthW(H(Wnd));
    if (Length <= 0) return {};
    std::wstring Text(static_cast<size_t>(Length) + 1, L'\0');
    const int Got = ::GetWindowTextW(H(Wnd), &Text[0], Length + 1);
    Text.resize(static_cast<size_t>(Got > 0 ? Got : 0));
    return Text;
}

void EditSetText(TWindowHandle Wnd, const std::wstring& Text) { ::SetWindowTextW(H(Wnd), Text.c_str()); }

// A limit of 0 lifts the edit control's text limit to the largest it allows.
void EditRemoveLimit(TWindowHandle Wnd) { ::SendMessageW(H(Wnd), EM_LIMITTEXT, 0, 0); }

// A three-state box in the indeterminate state reads as unchecked.
bool ButtonGetCheck(TWindowHandle Wnd) { return ::SendMessageW(H(Wnd), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void ButtonSetCheck(TWindowHandle Wnd, bool Checked) {
    ::SendMessageW(H(Wnd), BM_SETCHECK, Checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Measures on the screen DC with the given font, or the stock GUI font when Font is null, and
// selects the old font back before releasing the DC. Empty text would measure 0 by 0, so its
// height comes from the font's tmHeight instead, giving width 0 and a usable line height.
TPoint TextExtent(const std::wstring& Text, TFontHandle Font) {
    HDC DC = ::GetDC(nullptr);
    HGDIOBJ Old = ::SelectObject(DC, Font ? static_cast<HGDIOBJ>(Font) : ::GetStockObject(DEFAULT_GUI_FONT));
    SIZE Size{};
    if (Text.empty()) {
        TEXTMETRICW Metrics{};
        ::GetTextMetricsW(DC, &Metrics);
        Size.cy = Metrics.tmHeight;
    } else {
        ::GetTextExtentPoint32W(DC, Text.c_str(), static_cast<int>(Text.size()), &Size);
    }
    ::SelectObject(DC, Old);
    ::ReleaseDC(nullptr, DC);
    return {Size.cx, Size.cy};
}

// Sets the text and background colours on the control's DC, points the DC brush at the background
// colour, and returns that stock brush as the handle a colour message expects. The DC brush is
// never deleted and its colour lives in the DC, so no brush is created per call.
intptr_t ControlColors(TDCHandle Handle, uint32_t TextRGB, uint32_t BackRGB) {
    HDC DC = static_cast<HDC>(Handle);
    ::SetTextColor(DC, TextRGB);
    ::SetBkColor(DC, BackRGB);
    ::SetDCBrushColor(DC, BackRGB);
    return reinterpret_cast<intptr_t>(::GetStockObject(DC_BRUSH));
}

// DrawFocusRect draws with XOR, so drawing the same rectangle twice erases it.
void DrawFocusRect(TDCHandle DC, const TRect& R) {
    RECT Rc{R.Left, R.Top, R.Right, R.Bottom};
    ::DrawFocusRect(static_cast<HDC>(DC), &Rc);
}

// Previous set to true walks the tab order backwards.
TWindowHandle NextTabItem(TWindowHandle Dialog, TWindowHandle From, bool Previous) {
    return ::GetNextDlgTabItem(H(Dialog), H(From), Previous);
}

bool IsChild(TWindowHandle Parent, TWindowHandle Wnd) { return ::IsChild(H(Parent), H(Wnd)) != FALSE; }

}  // namespace WinApi
