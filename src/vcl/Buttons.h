// The bitmap button: a push button that shows a small picture beside its
// caption. The kinds used here carry our own pictures: a check mark (OK), a
// cancel sign (Cancel) and a turning arrow (Retry).
#pragma once

#include <string>
#include <vector>

#include "StdCtrls.h"

enum TBitBtnKind : uint8_t { bkCustom, bkOK, bkCancel, bkRetry };

// The kind's picture, GlyphSize x GlyphSize at 96 dots per inch, one letter
// per pixel: '.' shows the face.
const char* const* BitBtnGlyph(TBitBtnKind Kind);
// The same picture twice as large for the resolutions that draw the glyph
// larger than the design (EPX, "Scale2x"): every pixel becomes four, and
// where two outlines meet on a diagonal the step is halved, so the larger
// picture keeps the style and loses the blocks.
std::vector<std::string> DoubledGlyph(const char* const* Glyph);

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* AOwner);

    TBitBtnKind Kind() const { return FKind; }
    // OK makes the button the default one, Cancel the cancel one; the
    // caption stays as it is set.
    void SetKind(TBitBtnKind Value);
    void WndProc(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    // Draws the whole button on the canvas: face, frame, picture, caption.
    virtual void DrawButton(TCanvas& Canvas, const TRect& R, bool Pressed, bool Focused, bool Disabled);

private:
    TBitBtnKind FKind = bkCustom;
    std::unique_ptr<TCanvas> FCanvas;
};
