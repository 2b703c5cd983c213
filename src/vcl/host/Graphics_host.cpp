/*
 * Handles icons, fonts, system colours and painting calls for the host backend. Icon and font
 * handles come from HostGui's shared counter, and drawing calls are only recorded. LiveIcons
 * tracks icon lifetimes, so DrawIconEx and DestroyIcon can count uses of icons that are not alive
 * for tests to check.
 */
#include "../WinApi.h"
#include "HostGui.h"

namespace {
HostGui& G() { return HostGui::Get(); }
}  // namespace

TIconHandle HostGui::NewIcon() {
    TIconHandle H = reinterpret_cast<TIconHandle>(NextHandle);
    NextHandle += 0x10;
    // The icon stays live until DestroyIcon removes it.
    LiveIcons.insert(H);
    return H;
}

// The classic Windows scheme, so that expected pixels read like the real ones.
uint32_t HostGui::DefaultSysColor(int Index) {
    switch (Index) {
        case 2:
            return 0x6A240A;  // active caption
        case 5:
            return 0xFFFFFF;
        case 8:
            return 0x000000;
        case 15:
            return 0xC0C0C0;  // button face
        case 16:
            return 0x808080;  // button shadow
        case 20:
            return 0xFFFFFF;  // button highlight
        default:
            // Any other index repeats itself in each byte; for example, 3 gives 0x030303.
            return 0x010101u * static_cast<uint32_t>(Index);
    }
}

namespace WinApi {

TDCHandle BeginPaint(TWindowHandle Wnd, void*& PaintData) {
    PaintData = Wnd;
    // The DC is the window's handle plus one, so FillRect and DrawTextW records can be traced back
    // to the painted window.
    TDCHandle DC = reinterpret_cast<TDCHandle>(reinterpret_cast<uintptr_t>(Wnd) + 1);
    G().Record("BeginPaint", Wnd, {reinterpret_cast<intptr_t>(DC)});
    return DC;
}

void EndPaint(TWindowHandle Wnd, void*) { G().Record("EndPaint", Wnd); }

uint32_t GetSysColor(int Index) { return HostGui::DefaultSysColor(Index); }

void FillSolidRect(TDCHandle DC, const TRect& R, uint32_t RGB) {
    G().Record("FillRect", DC, {R.Left, R.Top, R.Right, R.Bottom, static_cast<intptr_t>(RGB)});
}

void DrawTextCentered(TDCHandle DC, const TRect& R, const std::wstring& Text, TFontHandle Font, uint32_t RGB) {
    G().Record("DrawTextW", DC, {R.Left, R.Top, R.Right, R.Bottom, reinterpret_cast<intptr_t>(Font),
                                 static_cast<intptr_t>(RGB)},
               Text);
}

bool DrawIconEx(TDCHandle DC, int X, int Y, TIconHandle Icon, int Width, int Height, unsigned Step,
                void* FlickerFreeBrush, unsigned Flags) {
    G().Record("DrawIconEx", DC,
               {X, Y, reinterpret_cast<intptr_t>(Icon), Width, Height, static_cast<intptr_t>(Step),
                reinterpret_cast<intptr_t>(FlickerFreeBrush), static_cast<intptr_t>(Flags)});
    // The call is recorded first. A null icon then fails, and an icon that is not live fails and
    // is counted in DeadIconDraws.
    if (!Icon) return false;
    if (!G().LiveIcons.count(Icon)) {
        ++G().DeadIconDraws;
        return false;
    }
    return true;
}

TIconHandle CopyIcon(TIconHandle Icon) {
    G().Record("CopyIcon", nullptr, {reinterpret_cast<intptr_t>(Icon)});
    // Only a live icon is copied, into a new live handle.
    return G().LiveIcons.count(Icon) ? G().NewIcon() : nullptr;
}

void DestroyIcon(TIconHandle Icon) {
    G().Record("DestroyIcon", nullptr, {reinterpret_cast<intptr_t>(Icon)});
    // Destroying an icon that is not live, whether already destroyed or never made, is counted in
    // BadIconDestroys.
    if (!G().LiveIcons.erase(Icon)) ++G().BadIconDestroys;
}

bool IsIcon(TIconHandle Icon) { return G().LiveIcons.count(Icon) != 0; }

TFontHandle MakeFont(const std::wstring& Name, int Height, uint8_t Charset, uint8_t Style) {
    G().Record("CreateFontIndirectW", nullptr, {Height, Charset, Style}, Name);
    // LiveFonts counts makes minus deletes.
    ++G().LiveFonts;
    TFontHandle H = reinterpret_cast<TFontHandle>(G().NextHandle);
    G().NextHandle += 0x10;
    // Stored as a magnitude, so -12 and 12 both record 12.
    G().FontHeights[H] = Height < 0 ? -Height : Height;
    return H;
}

void DeleteFont(TFontHandle Font) {
    G().Record("DeleteObject", Font);
    // Decrements for any handle, known or not.
    --G().LiveFonts;
}

}  // namespace WinApi
