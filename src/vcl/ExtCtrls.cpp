/*
 * Paints panels framed by bevels and a border, and images that show an icon resource at the form's
 * resolution. Frame3D shrinks the rectangle it is given by each frame it draws, so the panel's
 * outer bevel, border and inner bevel nest inside one another. AlignRect takes the same inset as
 * Paint, so aligned children sit inside the painted frame. An image loads its icon at the scaled
 * size when its window is made, and again on each resolution change.
 */
#include "ExtCtrls.h"

#include "FormsApi.h"
#include "WinApi.h"

// Draws Width one-pixel frames, each inside the last, and leaves R as the area inside them: R
// {0,0,10,10} with Width 2 ends as {2,2,8,8}. A Width of 0 or less draws nothing and leaves R
// unchanged.
void Frame3D(TCanvas& Canvas, TRect& R, TColor TopColor, TColor BottomColor, int Width) {
    for (int I = 0; I < Width; ++I) {
        Canvas.FillRect({R.Left, R.Top, R.Right - 1, R.Top + 1}, TopColor);
        Canvas.FillRect({R.Left, R.Top, R.Left + 1, R.Bottom - 1}, TopColor);
        // The top and left lines stop one pixel short, so the top-right and bottom-left corner
        // pixels take BottomColor.
        Canvas.FillRect({R.Right - 1, R.Top, R.Right, R.Bottom}, BottomColor);
        Canvas.FillRect({R.Left, R.Bottom - 1, R.Right, R.Bottom}, BottomColor);
        R = {R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
    }
}

namespace {

void DrawBevel(TCanvas& Canvas, TRect& R, TPanelBevel Bevel, int Width) {
    if (Bevel == bvNone) return;
    // Only bvRaised lights the top-left edges; any other bevel but bvNone lights the bottom-right
    // ones.
    const TColor Top = Bevel == bvRaised ? clBtnHighlight : clBtnShadow;
    const TColor Bottom = Bevel == bvRaised ? clBtnShadow : clBtnHighlight;
    Frame3D(Canvas, R, Top, Bottom, Width);
}

}  // namespace

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csOpaque | csDoubleClicks |
                    csReplicatable);
    SetBounds(Left(), Top(), 185, 41);
}

void TCustomPanel::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    Params.WinClassName = L"TCustomPanel";
}

void TCustomPanel::SetBevelInner(TPanelBevel Value) {
    FBevelInner = Value;
    // The bevels change AlignRect's inset, so aligned children are laid out again.
    Realign();
    Invalidate();
}

void TCustomPanel::SetBevelOuter(TPanelBevel Value) {
    FBevelOuter = Value;
    Realign();
    Invalidate();
}

void TCustomPanel::SetBevelWidth(int Value) {
    // A bevel width below 1 is ignored, while a border may be 0.
    if (Value < 1 || Value == FBevelWidth) return;
    FBevelWidth = Value;
    Realign();
    Invalidate();
}

void TCustomPanel::SetBorderWidth(int Value) {
    if (Value < 0 || Value == FBorderWidth) return;
    FBorderWidth = Value;
    Realign();
    Invalidate();
}

TRect TCustomPanel::AlignRect() {
    TRect R = ClientRect();
    int Inset = FBorderWidth;
    if (FBevelOuter != bvNone) Inset += FBevelWidth;
    if (FBevelInner != bvNone) Inset += FBevelWidth;
    // Border 2 with both bevels of width 1 at line width 2 gives an inset of (2 + 1 + 1) * 2 = 8.
    Inset *= Scaler().LineWidth();
    return {R.Left + Inset, R.Top + Inset, R.Right - Inset, R.Bottom - Inset};
}

void TCustomPanel::Paint() {
    TCanvas& C = *Canvas();
    TRect R{0, 0, Width(), Height()};
    const int Line = Scaler().LineWidth();
    DrawBevel(C, R, FBevelOuter, FBevelWidth * Line);
    // The border is a frame in the panel's own colour, which only moves the inner bevel inward.
    Frame3D(C, R, Color(), Color(), FBorderWidth * Line);
    DrawBevel(C, R, FBevelInner, FBevelWidth * Line);
    C.FillRect(R, Color());
    C.TextCentered(R, CaptionW(), *Font());
}

void TPanel::CreateParams(TCreateParams& Params) {
    TCustomPanel::CreateParams(Params);
    Params.WinClassName = L"TPanel";
}

TImage::TImage(TComponent* AOwner) : TCustomControl(AOwner) {
    SetControlStyle(csCaptureMouse | csClickEvents | csDoubleClicks | csOpaque | csReplicatable);
    SetBounds(Left(), Top(), 105, 105);
}

void TImage::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    Params.WinClassName = L"TImage";
}

void TImage::CreateWnd() {
    const int Size = Scaler().Scale(IconSize);
    // The icon is loaded only if none is held yet, and AutoSize resizes the control before the
    // window is made, so the window starts at the icon's size.
    if (!FPicture && !IconResource.empty()) FPicture = WinApi::LoadResourceIcon(IconResource, Size);
    if (AutoSize && FPicture) SetBounds(Left(), Top(), Size, Size);
    TCustomControl::CreateWnd();
}

void TImage::ScaleChanged() {
    TCustomControl::ScaleChanged();
    const int Size = Scaler().Scale(IconSize);
    // Before the window exists, nothing is reloaded here; CreateWnd loads the icon at the scale in
    // force then.
    if (!IconResource.empty() && HandleAllocated()) FPicture = WinApi::LoadResourceIcon(IconResource, Size);
    if (AutoSize && FPicture) SetBounds(Left(), Top(), Size, Size);
}

void TImage::Paint() {
    TCanvas& C = *Canvas();
    C.FillRect(ClientRect(), Color());
    if (!FPicture) return;
    const int Size = Scaler().Scale(IconSize);
    // Width 40 with a 32-pixel icon gives X = 4.
    const int X = Center ? (Width() - Size) / 2 : 0;
    const int Y = Center ? (Height() - Size) / 2 : 0;
    WinApi::DrawIconEx(C.Handle(), X, Y, FPicture, Size, Size, 0, nullptr, WinApi::DI_NORMAL_FLAGS);
}
