/*
 * Plays edits and buttons on the host. Window text lives in HostGui::Windows; check marks, the
 * modified flag and the next tab stop live in HostStdCtrls. Each setter records its Windows call
 * in HostGui::Calls before it changes state. Typing through Type marks an edit modified, while
 * text set by the program clears that mark.
 */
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
    // A button whose check was never set reads as unchecked.
    return It != HostStdCtrls::Get().Checks.end() && It->second;
}

void ButtonSetCheck(TWindowHandle Wnd, bool Checked) {
    HostGui::Get().Record("BM_SETCHECK", Wnd, {Checked});
    HostStdCtrls::Get().Checks[Wnd] = Checked;
}

// Six pixels a character and the font's height: enough to tell sizes apart.
// Every character half as wide as the font is high: 6 x 12 in the program's font.
TPoint TextExtent(const std::wstring& Text, TFontHandle Font) {
    const auto& Heights = HostGui::Get().FontHeights;
    const auto It = Heights.find(Font);
    const int Height = It == Heights.end() ? 12 : It->second;
    // Height / 2 is taken first in integer division: height 12 and the text "abc" give 6 x 3 = 18
    // wide by 12 high, and an odd height 13 still gives 6 per character.
    return {static_cast<int32_t>(Height / 2 * static_cast<int>(Text.size())), Height};
}

intptr_t ControlColors(TDCHandle DC, uint32_t TextRGB, uint32_t BackRGB) {
    HostGui::Get().Record("ControlColors", DC, {static_cast<intptr_t>(TextRGB), static_cast<intptr_t>(BackRGB)});
    return 0x7B00;
}

void DrawFocusRect(TDCHandle DC, const TRect& R) {
    HostGui::Get().Record("DrawFocusRect", DC, {R.Left, R.Top, R.Right, R.Bottom});
}

// The start window and the direction are ignored: tests set the one answer in NextTab.
TWindowHandle NextTabItem(TWindowHandle, TWindowHandle, bool) { return HostStdCtrls::Get().NextTab; }

bool IsChild(TWindowHandle Parent, TWindowHandle Wnd) {
    // Walks up through GetParent, so a grandchild counts as a child too. A window is never its own
    // child, and the walk stops at a window with no parent.
    for (TWindowHandle W = GetParent(Wnd); W; W = GetParent(W))
        if (W == Parent) return true;
    return false;
}

}  // namespace WinApi
