// TIconButton: a push button that shows an icon on a plain face framed by
// bevels, with six bevel styles, a pressed look and a hover colour.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Accessible.h"
#include "ExtCtrls.h"
#include "Graphics.h"

// Global names, as the rest of the class library's enumerations are; a form
// border style enumeration must not declare another bsNone next to this one.
enum TButtonStyle : uint8_t { bsNone = 0, bsLowered = 1, bsRaised = 2, bsFrame = 3, bsGroove = 4, bsIELike = 5 };

// The shift state made from the keyboard state; never contains ssDouble.
TShiftState CurrentShiftState();

class TIconButton : public TCustomPanel {
public:
    DECLARE_CLASS_INFO
    explicit TIconButton(TComponent* AOwner);

    void Loaded() override;

    TButtonStyle ButtonStyle() const { return FButtonStyle; }
    void SetButtonStyle(TButtonStyle Value);
    bool ColorChange() const { return FColorChange; }
    void SetColorChange(bool Value) { FColorChange = Value; }
    // Reading gives the button's own icon object; writing copies into it. An
    // icon taken from a file for another size is taken again for the button's.
    TIcon* Icon() const { return FIcon.get(); }
    void SetIcon(const TIcon* Value);
    // The size of image to take from a file for this button (TIcon::ExtractFrom):
    // the size the icon is drawn at, or 0 at 96 dots per inch, where the shell's
    // large icon is drawn, as it always has been.
    int IconImageSize() const;
    void ScaleChanged() override;
    TColor InColor() const { return FInColor; }
    void SetInColor(TColor Value) { FInColor = Value; }
    TColor OutColor() const { return FOutColor; }
    void SetOutColor(TColor Value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);
    // The colour most recently applied by SetShownColor.
    TColor ShownColor() const { return FShownColor; }

    TMouseMoveEvent OnMouseEnter;
    TMouseMoveEvent OnMouseLeave;

    // What a screen reader announces: a push button of this name, with the
    // default action "押す", unavailable while AccessibleUnavailable is set.
    std::wstring AccessibleName;
    bool AccessibleUnavailable = false;
    // The owner has changed the two above: readers hear of it.
    void AccessibleChanged();

    // Files dropped from Explorer or, under Wine, from an X11 file manager:
    // with AcceptFiles set before the window is made, the button takes them and
    // hands their paths, in the order dropped, to OnDropFiles.
    bool AcceptFiles = false;
    TEvent<void(TObject* Sender, const std::vector<std::wstring>& Files)> OnDropFiles;

protected:
    void CreateParams(TCreateParams& Params) override;
    void WndProc(TMessage& Message) override;
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseCaptureLost() override;
    // Enter and Space press the button and let go of it as the left mouse
    // button does; the arrows, Home and End move the focus among its siblings.
    void KeyDown(uint16_t& Key, TShiftState Shift, bool Repeat) override;
    void KeyUp(uint16_t& Key, TShiftState Shift) override;
    void CMMouseEnter(TMessage& Message) override;
    void CMMouseLeave(TMessage& Message) override;
    virtual void MouseEnter(TShiftState Shift, int X, int Y);
    virtual void MouseLeave(TShiftState Shift, int X, int Y);
    void SetShownColor(TColor Value);

private:
    void ApplyPressLook();
    void ApplyReleaseLook();
    // Ends a press by key, with a click when Click says so.
    void EndKeyPress(bool Click);
    void FocusNeighbour(uint16_t Key);
    // The focus rectangle shows: the button has the focus and its form shows
    // keyboard cues.
    bool ShowsFocus();
    void AnswerAccessibility(TAccessibleInfo& Info);

    // The key (Enter or Space) that holds the button pressed, or 0.
    uint16_t FKeyPressed = 0;
    // The icon's edge inside the bevels, and its size, as Paint draws it now.
    int IconInset() const;
    int DrawnIconSize() const;

    TColor FShownColor = clBlack;
    TButtonStyle FButtonStyle = bsNone;
    bool FColorChange = false;
    std::unique_ptr<TIcon> FIcon;
    TColor FInColor = clBlack;
    TColor FOutColor = clBlack;
    bool FStretch = false;
};
