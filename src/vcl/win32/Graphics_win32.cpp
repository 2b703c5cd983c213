/*
 * Thin wrappers over Win32 painting calls: each casts the library's opaque handles to Win32 types
 * and calls the system. BeginPaint allocates a PAINTSTRUCT and hands it out through PaintData, and
 * EndPaint must get that same pointer back, since it frees it. The drawing helpers put back or
 * delete every GDI object they select or create, so the device context leaves as it came.
 */
#include <windows.h>

#include <cwchar>

#include "../Graphics.h"
#include "../WinApi.h"

namespace WinApi {

// The PAINTSTRUCT lives on the heap so it outlasts this call; without a matching EndPaint it
// leaks.
TDCHandle BeginPaint(TWindowHandle Wnd, void*& PaintData) {
    auto* Ps = new PAINTSTRUCT{};
    PaintData = Ps;
    return ::BeginPaint(static_cast<HWND>(Wnd), Ps);
}

void EndPaint(TWindowHandle Wnd, void* PaintData) {
    auto* Ps = static_cast<PAINTSTRUCT*>(PaintData);
    ::EndPaint(static_cast<HWND>(Wnd), Ps);
    delete Ps;
}

uint32_t GetSysColor(int Index) { return ::GetSysColor(Index); }

void FillSolidRect(TDCHandle DC, const TRect& R, uint32_t RGB) {
    HBRUSH Brush = CreateSolidBrush(RGB);
    RECT Rc{R.Left, R.Top, R.Right, R.Bottom};
    ::FillRect(static_cast<HDC>(DC), &Rc, Brush);
    DeleteObject(Brush);
}

void DrawTextCentered(TDCHandle Handle, const TRect& R, const std::wstring& Text, TFontHandle Font, uint32_t RGB) {
    HDC DC = static_cast<HDC>(Handle);
    // A null Font falls back to the stock GUI font, which must never be deleted.
    HGDIOBJ OldFont = SelectObject(DC, Font ? static_cast<HGDIOBJ>(Font) : GetStockObject(DEFAULT_GUI_FONT));
    const int OldMode = SetBkMode(DC, TRANSPARENT);
    const COLORREF OldColor = SetTextColor(DC, RGB);
    RECT Rc{R.Left, R.Top, R.Right, R.Bottom};
    // DT_VCENTER takes effect only with DT_SINGLELINE; DT_NOPREFIX draws '&' as itself.
    DrawTextW(DC, Text.c_str(), static_cast<int>(Text.size()), &Rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(DC, OldColor);
    SetBkMode(DC, OldMode);
    SelectObject(DC, OldFont);
}

bool DrawIconEx(TDCHandle DC, int X, int Y, TIconHandle Icon, int Width, int Height, unsigned Step,
                void* FlickerFreeBrush, unsigned Flags) {
    return ::DrawIconEx(static_cast<HDC>(DC), X, Y, static_cast<HICON>(Icon), Width, Height, Step,
                        static_cast<HBRUSH>(FlickerFreeBrush), Flags) != 0;
}

// A null or non-icon handle gives nullptr without calling CopyIcon.
TIconHandle CopyIcon(TIconHandle Icon) { return IsIcon(Icon) ? ::CopyIcon(static_cast<HICON>(Icon)) : nullptr; }

void DestroyIcon(TIconHandle Icon) { ::DestroyIcon(static_cast<HICON>(Icon)); }

bool IsIcon(TIconHandle Icon) {
    if (!Icon) return false;
    ICONINFO Info{};
    // GetIconInfo hands back bitmaps the caller owns, so both are deleted to avoid leaking them.
    if (!GetIconInfo(static_cast<HICON>(Icon), &Info)) return false;
    if (Info.hbmMask) DeleteObject(Info.hbmMask);
    if (Info.hbmColor) DeleteObject(Info.hbmColor);
    return true;
}

TFontHandle MakeFont(const std::wstring& Name, int Height, uint8_t Charset, uint8_t Style) {
    LOGFONTW Lf{};
    Lf.lfHeight = Height;
    Lf.lfWeight = (Style & fsBold) ? FW_BOLD : FW_NORMAL;
    Lf.lfItalic = (Style & fsItalic) ? 1 : 0;
    Lf.lfUnderline = (Style & fsUnderline) ? 1 : 0;
    Lf.lfStrikeOut = (Style & fsStrikeOut) ? 1 : 0;
    Lf.lfCharSet = Charset;
    Lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    Lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    Lf.lfQuality = DEFAULT_QUALITY;
    Lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // Lf starts zeroed and at most LF_FACESIZE-1 characters are copied, so a longer name is cut
    // but stays terminated.
    wcsncpy(Lf.lfFaceName, Name.c_str(), LF_FACESIZE - 1);
    return CreateFontIndirectW(&Lf);
}

void DeleteFont(TFontHandle Font) { DeleteObject(static_cast<HGDIOBJ>(Font)); }

}  // namespace WinApi
