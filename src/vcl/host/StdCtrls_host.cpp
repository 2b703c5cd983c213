#include "../WinApi.h"
#include "HostGui.h"
#include "HostStdCtrls.h"

HostStdCtrls& HostStdCtrls::Get() {
    static HostStdCtrls S;
    return S;
}

void HostStdCtrls::Reset() { Get() = HostStdCtrls(); }

void HostStdCtrls::Type(TWindowHandle Edit, const std::wstring& Text) {
    HostGui::Get().Windows[Edit].Text = Text;
    Get().Modified.insert(Edit);
}

namespace WinApi {

std::wstring GetWindowTextW(TWindowHandle Wnd) {
    auto It = HostGui::Get().Windows.find(Wnd);
    return It == HostGui::Get().Windows.end() ? std::wstring() : It->second.Text;
}

void EditSetText(TWindowHandle Wnd, const std::wstring& Text) {
    HostGui::Get().Record("SetWindowTextW", Wnd, {}, Text);
    HostGui::Get().Windows[Wnd].Text = Text;
    HostStdCtrls::Get().Modified.erase(Wnd);
}

void EditRemoveLimit(TWindowHandle Wnd) { HostGui::Get().Record("EM_LIMITTEXT", Wnd, {0}); }

bool ButtonGetCheck(TWindowHandle Wnd) {
    auto It = HostStdCtrls::Get().Checks.find(Wnd);
    return It != HostStdCtrls::Get().Checks.end() && It->second;
}

void ButtonSetCheck(TWindowHandle Wnd, bool Checked) {
    HostGui::Get().Record("BM_SETCHECK", Wnd, {Checked});
    HostStdCtrls::Get().Checks[Wnd] = Checked;
}

// Six pixels a character and the font's height: enough to tell sizes apart.
TPoint TextExtent(const std::wstring& Text, TFontHandle) { return {static_cast<int32_t>(6 * Text.size()), 12}; }

intptr_t ControlColors(TDCHandle DC, uint32_t TextRGB, uint32_t BackRGB) {
    HostGui::Get().Record("ControlColors", DC, {static_cast<intptr_t>(TextRGB), static_cast<intptr_t>(BackRGB)});
    return 0x7B00;
}

void DrawFocusRect(TDCHandle DC, const TRect& R) {
    HostGui::Get().Record("DrawFocusRect", DC, {R.Left, R.Top, R.Right, R.Bottom});
}

TWindowHandle NextTabItem(TWindowHandle, TWindowHandle, bool) { return HostStdCtrls::Get().NextTab; }

bool IsChild(TWindowHandle Parent, TWindowHandle Wnd) {
    for (TWindowHandle W = GetParent(Wnd); W; W = GetParent(W))
        if (W == Parent) return true;
    return false;
}

}  // namespace WinApi
