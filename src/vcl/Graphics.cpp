/*
 * Implements colours, fonts whose native handles are shared and counted across every TFont with
 * the same name, height, charset and style, icons that own their handle, the choice of an icon
 * image for a size, and a thin drawing canvas. A TFont asks AcquireFont for its handle only when
 * Handle() is first called. It gives the handle back through ReleaseFont on every real change and
 * on destruction, so each entry's Users equals the number of TFont objects holding it. A TIcon
 * remembers the file, index and size it was extracted with, so that Reload can extract it again at
 * another size.
 */
#include "Graphics.h"

#include "FormsApi.h"
#include "WinApi.h"

#include <vector>

namespace {

// Native fonts shared by every TFont that describes the same one: controls
// that take their parent's font hold one handle between them, not one each.
struct SharedFont {
    std::wstring Name;
    int Height;
    uint8_t Charset;
    TFontStyles Style;
    TFontHandle Handle;
    // How many TFont objects hold Handle now; the native font is deleted when this reaches zero.
    int Users;
};

// A handful of entries at most: a list beats a map for size and speed.
std::vector<SharedFont>& SharedFonts() {
    // A function-local static, so the list exists from the first call on, whatever the order in
    // which globals are built.
    static std::vector<SharedFont> Fonts;
    return Fonts;
}

TFontHandle AcquireFont(const std::wstring& Name, int Height, uint8_t Charset, TFontStyles Style) {
    // Colour is not part of the key: TextCentered passes it apart from the handle, so fonts that
    // differ only in colour share one native font.
    for (SharedFont& F : SharedFonts())
        if (F.Height == Height && F.Charset == Charset && F.Style == Style && F.Name == Name) {
            ++F.Users;
            return F.Handle;
        }
    TFontHandle H = WinApi::MakeFont(Name, Height, Charset, Style);
    // A failed MakeFont (null) is not listed, and the TFont keeps no handle, so its next Handle()
    // call tries again.
    if (H) SharedFonts().push_back({Name, Height, Charset, Style, H, 1});
    return H;
}

void ReleaseFont(TFontHandle Handle) {
    auto& Fonts = SharedFonts();
    for (size_t I = 0; I < Fonts.size(); ++I)
        if (Fonts[I].Handle == Handle) {
            // A handle not in the list is ignored.
            if (--Fonts[I].Users == 0) {
                WinApi::DeleteFont(Handle);
                Fonts.erase(Fonts.begin() + static_cast<std::ptrdiff_t>(I));
            }
            return;
        }
}

}  // namespace

uint32_t ColorToRGB(TColor Color) {
    uint32_t C = static_cast<uint32_t>(Color);
    // A system colour keeps only its low byte as the index: clBtnFace, 0x8000000F, becomes
    // GetSysColor(15). A plain colour loses its top byte, so clBlue comes back as 0xFF0000.
    if (C & 0x80000000u) return WinApi::GetSysColor(static_cast<int>(C & 0xFFu));
    return C & 0x00FFFFFFu;
}

TFont::TFont() = default;

TFont::~TFont() { FreeHandle(); }

void TFont::SetName(const std::wstring& Value) {
    // Equal values return early, so the handle is kept and OnChange fires only on a real change.
    if (Value == FName) return;
    FName = Value;
    Changed();
}

void TFont::SetCharset(uint8_t Value) {
    if (Value == FCharset) return;
    FCharset = Value;
    Changed();
}

void TFont::SetHeight(int Value) {
    if (Value == FHeight) return;
    FHeight = Value;
    Changed();
}

void TFont::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    Changed();
}

void TFont::SetStyle(TFontStyles Value) {
    if (Value == FStyle) return;
    FStyle = Value;
    Changed();
}

bool TFont::SameAs(const TFont& O) const {
    return FName == O.FName && FCharset == O.FCharset && FHeight == O.FHeight && FColor == O.FColor &&
           FStyle == O.FStyle;
}

void TFont::Assign(const TFont& Source) {
    // SameAs compares colour too, so assigning an identical font keeps the handle and fires no
    // OnChange.
    if (&Source == this || SameAs(Source)) return;
    FName = Source.FName;
    FCharset = Source.FCharset;
    FHeight = Source.FHeight;
    FColor = Source.FColor;
    FStyle = Source.FStyle;
    Changed();
}

TFontHandle TFont::Handle() {
    if (!FHandle) FHandle = AcquireFont(FName, FHeight, FCharset, FStyle);
    return FHandle;
}

void TFont::Changed() {
    // The handle goes first, so an OnChange listener that calls Handle() gets a font made from the
    // new attributes.
    FreeHandle();
    if (OnChange) OnChange();
}

void TFont::FreeHandle() {
    if (FHandle) ReleaseFont(FHandle);
    FHandle = nullptr;
}

TIcon::~TIcon() {
    if (FHandle) WinApi::DestroyIcon(FHandle);
}

void TIcon::Assign(const TIcon* Source) {
    if (Source == this) return;
    // Copy first: the source may hold the same handle value we are about to free.
    TIconHandle Copy = Source && Source->FHandle ? WinApi::CopyIcon(Source->FHandle) : nullptr;
    if (FHandle) WinApi::DestroyIcon(FHandle);
    FHandle = Copy;
    // The source's file, index and size come along, so Reload also works on the copy.
    FFile = Source ? Source->FFile : std::wstring();
    FIndex = Source ? Source->FIndex : 0;
    FSize = Source ? Source->FSize : 0;
}

void TIcon::SetHandle(TIconHandle Value) {
    // Cleared even when Value is the current handle: a handle set directly has no file, so
    // SourceSize gives -1 and Reload does nothing.
    FFile.clear();
    if (Value == FHandle) return;
    if (FHandle) WinApi::DestroyIcon(FHandle);
    FHandle = Value && WinApi::IsIcon(Value) ? Value : nullptr;
}

TIconHandle TIcon::ReleaseHandle() {
    TIconHandle H = FHandle;
    FHandle = nullptr;
    FFile.clear();
    return H;
}

void TIcon::ExtractFrom(const std::wstring& File, unsigned Index, int Size) {
    // SetHandle clears FFile, so the source fields are set after it.
    SetHandle(WinApi::ExtractIcon(File, Index, Size));
    FFile = File;
    FIndex = Index;
    FSize = Size;
}

void TIcon::Reload(int Size) {
    if (FFile.empty() || Size == FSize) return;
    // A copy is needed because ExtractFrom takes File by reference and its SetHandle clears FFile,
    // which would leave an empty file name to store.
    const std::wstring File = FFile;
    ExtractFrom(File, FIndex, Size);
}

int ChooseIconImage(const std::vector<TIconImageInfo>& Images, int Size) {
    int Best = -1;
    for (size_t I = 0; I < Images.size(); ++I) {
        const TIconImageInfo& C = Images[I];
        // Images with no width or height are skipped; the first usable one becomes the first
        // candidate.
        if (C.Width <= 0 || C.Height <= 0) continue;
        if (Best < 0) {
            Best = static_cast<int>(I);
            continue;
        }
        const TIconImageInfo& B = Images[static_cast<size_t>(Best)];
        // For Size 32 and images 16, 48 and 32 pixels, 32 wins: it is large enough and covers less
        // than 48. For Size 64 and images 16 and 48, 48 wins as the largest below.
        const bool CLarge = C.Width >= Size && C.Height >= Size, BLarge = B.Width >= Size && B.Height >= Size;
        const long CArea = long(C.Width) * C.Height, BArea = long(B.Width) * B.Height;
        bool Better;
        if (CLarge != BLarge)
            Better = CLarge;  // one large enough beats one too small
        else if (CArea != BArea)
            Better = CLarge ? CArea < BArea : CArea > BArea;  // the nearest above, or the largest below
        else
            Better = C.BitCount > B.BitCount;
        if (Better) Best = static_cast<int>(I);
    }
    return Best;
}

void TCanvas::DrawIcon(int X, int Y, const TIcon& Icon, int Width, int Height) {
    WinApi::DrawIconEx(FHandle, X, Y, Icon.Handle(), Width, Height, 0, nullptr, WinApi::DI_NORMAL_FLAGS);
}

void TCanvas::FillRect(const TRect& R, TColor Color) {
    // Nothing is drawn without a device context or for an empty rectangle.
    if (!FHandle || R.Width() <= 0 || R.Height() <= 0) return;
    WinApi::FillSolidRect(FHandle, R, ColorToRGB(Color));
}

void TCanvas::TextCentered(const TRect& R, const std::wstring& Text, TFont& Font) {
    if (!FHandle || Text.empty()) return;
    // Font.Handle() may make the shared native font on this first draw.
    WinApi::DrawTextCentered(FHandle, R, Text, Font.Handle(), ColorToRGB(Font.Color()));
}
