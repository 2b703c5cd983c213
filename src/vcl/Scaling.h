// Every size of the program's windows is given at 96 dots per inch: layout
// figures, font heights, icons and glyphs. Each passes through the scaler of
// the form it shows on (TControl::Scaler), the one place where it would
// follow the screen's resolution; at 96 dots per inch it comes out unchanged.
#pragma once

constexpr int DesignPixelsPerInch = 96;

// Sizes at 96 dots per inch: the system's large and small icons, the bitmap
// buttons' glyphs, and the height of the program's text (negative: the
// characters' height in pixels).
constexpr int LargeIconSize = 32;
constexpr int SmallIconSize = 16;
constexpr int GlyphSize = 16;
constexpr int DefaultFontHeight = -12;

class TScaler {
public:
    constexpr explicit TScaler(int PixelsPerInch = DesignPixelsPerInch) : FPixelsPerInch(PixelsPerInch) {}
    int PixelsPerInch() const { return FPixelsPerInch; }
    // A length of the design, or a font height, at this resolution, rounded
    // half away from zero as MulDiv rounds.
    int Scale(int Design) const;

private:
    int FPixelsPerInch;
};
