// Panels: a face in one colour framed by up to two bevel rings.
#pragma once

#include "Controls.h"

enum TPanelBevel : uint8_t { bvNone = 0, bvLowered = 1, bvRaised = 2 };

class TCustomPanel : public TCustomControl {
public:
    explicit TCustomPanel(TComponent* AOwner);

    TPanelBevel BevelInner() const { return FBevelInner; }
    TPanelBevel BevelOuter() const { return FBevelOuter; }
    // Both lay the children out again and repaint every time, even when the
    // value is unchanged.
    void SetBevelInner(TPanelBevel Value);
    void SetBevelOuter(TPanelBevel Value);
    // In pixels of the design: a ring of width 1 is the scaler's LineWidth wide.
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value);

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
    TRect AlignRect() override;

private:
    TPanelBevel FBevelInner = bvNone;
    TPanelBevel FBevelOuter = bvRaised;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
};

// Draws a bevel ring on R's edge and shrinks R by its width on every side:
// top and left in TopColor, bottom and right in BottomColor, the top-right and
// bottom-left corners in BottomColor. A ring Width pixels wide is Width rings
// of one pixel, one inside the other, so its corners step as Windows' edges do.
void Frame3D(TCanvas& Canvas, TRect& R, TColor TopColor, TColor BottomColor, int Width = 1);

class TPanel : public TCustomPanel {
public:
    explicit TPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}

protected:
    void CreateParams(TCreateParams& Params) override;
};

// An image that shows an icon of the program's resources, centred.
class TImage : public TCustomControl {
public:
    explicit TImage(TComponent* AOwner);

    // The resource name of the icon shown (L"MAINICON"); the icon is loaded
    // when the window is made, shared and never destroyed.
    std::wstring IconResource;
    // At 96 dots per inch; shown through the form's scaler.
    int IconSize = LargeIconSize;
    void ScaleChanged() override;
    // Sized to the picture when its window is made.
    bool AutoSize = false;
    bool Center = false;
    TIconHandle Picture() const { return FPicture; }

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void Paint() override;

private:
    TIconHandle FPicture = nullptr;
};
