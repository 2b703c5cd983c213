// Every size of the program's windows is given at 96 dots per inch: layout
// figures, font heights, icons and glyphs. Each passes through the scaler of
// the form it shows on (TControl::Scaler), the one place where it follows the
// resolution of the form's monitor; at 96 dots per inch it comes out unchanged.
#pragma once

#include "Types.h"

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
    bool IsDesign() const { return FPixelsPerInch == DesignPixelsPerInch; }
    // A length of the design, or a font height, at this resolution, rounded
    // half away from zero as MulDiv rounds.
    int Scale(int Design) const;
    // A rectangle of the design by its edges: two controls that meet in the
    // design meet at every resolution, and none gains a gap or an overlap.
    TRect Scale(const TRect& Design) const;
    // The width of a line that is one pixel in the design: whole pixels, so
    // that a bevel ring stays sharp (1 below 144 dots per inch, 2 from 144, 3 from 240).
    int LineWidth() const { return Scale(1); }

private:
    int FPixelsPerInch;
};
