// Colours, fonts, icons and the canvas a control paints on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes.h"
#include "Events.h"
#include "Scaling.h"
#include "Types.h"

// A plain colour is 0x00BBGGRR; a system colour has bit 31 set and the
// system colour's index (COLOR_*) in the low bits.
using TColor = int32_t;

constexpr TColor SystemColor(int Index) { return static_cast<TColor>(0x80000000u | static_cast<uint32_t>(Index)); }

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor clInfoBk = SystemColor(24);

// 0x00BBGGRR as the display shows it, system colours looked up.
uint32_t ColorToRGB(TColor Color);

enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint8_t;  // an or of TFontStyle flags

// Character sets by their Windows numbers (DEFAULT_CHARSET, SHIFTJIS_CHARSET).
constexpr uint8_t DefaultCharset = 1;
constexpr uint8_t ShiftJisCharset = 128;

// The name is wide text so that "ＭＳ Ｐゴシック" reaches the system intact
// whatever the code page. The native font is made on first use and again after
// any change.
class TFont : public TPersistent {
public:
    TFont();
    ~TFont() override;
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    const std::wstring& Name() const { return FName; }
    void SetName(const std::wstring& Value);
    uint8_t Charset() const { return FCharset; }
    void SetCharset(uint8_t Value);
    // Negative: character height in pixels; positive: cell height.
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);

    void Assign(const TFont& Source);
    bool SameAs(const TFont& O) const;
    TFontHandle Handle();

    // Called after every change; the control that owns the font sets it.
    TEvent<void()> OnChange;

private:
    void Changed();
    void FreeHandle();

    std::wstring FName = L"ＭＳ Ｐゴシック";
    uint8_t FCharset = ShiftJisCharset;
    int FHeight = DefaultFontHeight;
    TColor FColor = clWindowText;
    TFontStyles FStyle = 0;
    TFontHandle FHandle = nullptr;
};

// An optional icon image that the object owns. Every handle it holds is its
// own copy or one it was given to own, so nobody else can free it from under it.
class TIcon : public TPersistent {
public:
    TIcon() = default;
    ~TIcon() override;
    TIcon(const TIcon&) = delete;
    TIcon& operator=(const TIcon&) = delete;

    // The native icon, 0 when empty.
    TIconHandle Handle() const { return FHandle; }
    bool Empty() const { return FHandle == nullptr; }
    // Copies Source's image (none makes this icon empty). Source keeps its own
    // and may be freed at once; a source whose handle is no icon leaves this empty.
    void Assign(const TIcon* Source);
    // Takes ownership of a native icon, as ExtractIconW returns it. A handle
    // that is not an icon (ExtractIconW's 1 for "no icons") is not kept.
    void SetHandle(TIconHandle Value);
    // Gives up the handle without destroying it.
    TIconHandle ReleaseHandle();
    // Takes the icon with that index out of a program or icon file; none
    // found leaves the icon empty. Size 0 asks the shell's ExtractIcon, which
    // gives the system's large icon; another size takes the file's image of
    // that size or the next larger one, else its largest. The icon remembers
    // where it came from, so that Reload can take it again.
    void ExtractFrom(const std::wstring& File, unsigned Index, int Size = 0);
    // The same icon of the same file for another size; an icon that came from
    // no file, or already has that size, stays as it is.
    void Reload(int Size);
    // The size ExtractFrom was given; -1 for an icon that came from no file.
    int SourceSize() const { return FFile.empty() ? -1 : FSize; }

private:
    TIconHandle FHandle = nullptr;
    std::wstring FFile;
    unsigned FIndex = 0;
    int FSize = 0;
};

// One image of an icon, as the icon's directory lists it.
struct TIconImageInfo {
    int Width, Height, BitCount;
};
// The image to draw at Size x Size pixels, scaled down only where it can be:
// the smallest at least that large, else the largest; of two the same size,
// the one with more colours. -1 when there is none.
int ChooseIconImage(const std::vector<TIconImageInfo>& Images, int Size);

// The drawing surface of a control while it paints.
class TCanvas : public TPersistent {
public:
    // The device context during painting, 0 otherwise.
    TDCHandle Handle() const { return FHandle; }
    void SetHandle(TDCHandle Value) { FHandle = Value; }

    void FillRect(const TRect& R, TColor Color);
    // Draws the icon scaled to Width x Height with its top-left corner at (X, Y).
    void DrawIcon(int X, int Y, const TIcon& Icon, int Width, int Height);
    // Draws one line of text centred in R, transparently, in Font.
    void TextCentered(const TRect& R, const std::wstring& Text, TFont& Font);

private:
    TDCHandle FHandle = nullptr;
};
