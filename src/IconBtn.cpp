#include "IconBtn.h"

#include "ShellFiles.h"

namespace {

struct RestingBevels {
    TPanelBevel Inner;
    TPanelBevel Outer;
};

RestingBevels RestingLook(TButtonStyle Style) {
    switch (Style) {
        case bsLowered:
            return {bvNone, bvLowered};
        case bsRaised:
            return {bvRaised, bvNone};
        case bsFrame:
            return {bvLowered, bvRaised};
        case bsGroove:
            return {bvRaised, bvLowered};
        case bsNone:
        case bsIELike:
        default:
            return {bvNone, bvNone};
    }
}

}  // namespace

TShiftState CurrentShiftState() {
    static constexpr struct {
        int Key;
        TShiftFlag Flag;
    } Keys[] = {{vk::Shift, ssShift}, {vk::Menu, ssAlt},    {vk::Control, ssCtrl},
                   {vk::LButton, ssLeft}, {vk::RButton, ssRight}, {vk::MButton, ssMiddle}};
    uint8_t State[256] = {};
    ReadKeyboardState(State);
    TShiftState Shift;
    for (const auto& K : Keys)
        if (State[K.Key] & 0x80) Shift.Include(K.Flag);
    return Shift;
}

const TClassInfo TIconButton::ClassInfo{&TWinControl::ClassInfo};

TIconButton::TIconButton(TComponent* AOwner) : TCustomPanel(AOwner) {
    SetControlStyle(ControlStyle() & ~static_cast<TControlStyle>(csSetCaption));
    SetButtonStyle(bsFrame);
    FColorChange = true;
    SetCtl3D(true);
    FInColor = clActiveCaption;
    SetOutColor(clBtnFace);
    SetHeight(36);
    SetWidth(36);
    FIcon = std::make_unique<TIcon>();
}

void TIconButton::CreateParams(TCreateParams& Params) {
    TCustomPanel::CreateParams(Params);
    Params.WinClassName = L"TIconButton";
    if (AcceptFiles) Params.ExStyle |= ws::ExAcceptFiles;
}

void TIconButton::WndProc(TMessage& Message) {
    if (Message.Msg == wm::DropFiles) {
        const std::vector<std::wstring> Files = TakeDroppedFiles(Message.WParam);
        Message.Result = 0;
        if (OnDropFiles) OnDropFiles(this, Files);
        return;
    }
    TCustomPanel::WndProc(Message);
}

void TIconButton::Loaded() {
    TCustomPanel::Loaded();
    // Straight to the face: the shown colour keeps what it last applied.
    SetColor(FOutColor);
}

void TIconButton::SetButtonStyle(TButtonStyle Value) {
    if (Value == FButtonStyle) return;
    const RestingBevels Look = RestingLook(Value);
    SetBevelInner(Look.Inner);
    SetBevelOuter(Look.Outer);
    FButtonStyle = Value;
}

void TIconButton::SetIcon(const TIcon* Value) {
    if (Value == FIcon.get()) return;
    FIcon->Assign(Value);
    FIcon->Reload(IconImageSize());
    Invalidate();
}

int TIconButton::IconImageSize() const { return Scaler().IsDesign() ? 0 : DrawnIconSize(); }

void TIconButton::ScaleChanged() {
    TCustomPanel::ScaleChanged();
    FIcon->Reload(IconImageSize());
}

void TIconButton::SetOutColor(TColor Value) {
    if (Value == FOutColor) return;
    FOutColor = Value;
    if (Designing()) SetShownColor(Value);
    Invalidate();
}

void TIconButton::SetStretch(bool Value) {
    if (Value == FStretch) return;
    FStretch = Value;
    Invalidate();
}

void TIconButton::SetShownColor(TColor Value) {
    if (Value == FShownColor) return;
    FShownColor = Value;
    SetColor(Value);
    Invalidate();
}

void TIconButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) {
        switch (FButtonStyle) {
            case bsNone:
            case bsRaised:
            case bsIELike:
                SetBevelOuter(bvLowered);
                break;
            case bsLowered:
                SetBevelInner(bvLowered);
                break;
            case bsFrame:
                SetBevelOuter(bvNone);
                break;
            case bsGroove:
                SetBevelInner(bvNone);
                break;
        }
    }
    TCustomPanel::MouseDown(Button, Shift, X, Y);
}

void TIconButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) ApplyReleaseLook();
    TCustomPanel::MouseUp(Button, Shift, X, Y);
}

// A press whose release will never arrive ends in the look a release gives,
// without the events a release fires.
void TIconButton::MouseCaptureLost() { ApplyReleaseLook(); }

void TIconButton::ApplyReleaseLook() {
    switch (FButtonStyle) {
        case bsNone:
            SetBevelOuter(bvNone);
            break;
        case bsLowered:
            SetBevelInner(bvNone);
            break;
        case bsRaised:
        case bsFrame:
            SetBevelOuter(bvRaised);
            break;
        case bsGroove:
            SetBevelInner(bvRaised);
            break;
        case bsIELike:
            if (BevelOuter() == bvLowered) SetBevelOuter(bvRaised);
            break;
    }
}

void TIconButton::CMMouseEnter(TMessage& Message) {
    TCustomPanel::CMMouseEnter(Message);
    const TShiftState Shift = CurrentShiftState();
    const TPoint P = ScreenToClient(MouseCursorPos());
    MouseEnter(Shift, P.X, P.Y);
}

void TIconButton::CMMouseLeave(TMessage& Message) {
    TCustomPanel::CMMouseLeave(Message);
    const TShiftState Shift = CurrentShiftState();
    const TPoint P = ScreenToClient(MouseCursorPos());
    MouseLeave(Shift, P.X, P.Y);
}

void TIconButton::MouseEnter(TShiftState Shift, int X, int Y) {
    if (OnMouseEnter) OnMouseEnter(this, Shift, X, Y);
    if (FButtonStyle == bsIELike) SetBevelOuter(KeyState(vk::LButton) < -126 ? bvLowered : bvRaised);
    if (FColorChange) SetShownColor(FInColor);
}

void TIconButton::MouseLeave(TShiftState Shift, int X, int Y) {
    if (OnMouseLeave) OnMouseLeave(this, Shift, X, Y);
    if (FButtonStyle == bsIELike) SetBevelOuter(bvNone);
    if (FColorChange) SetShownColor(FOutColor);
}

// The inset counts the bevels, each as wide as a line of the design.
int TIconButton::IconInset() const {
    return ((BevelOuter() != bvNone ? 1 : 0) + (BevelInner() != bvNone ? 1 : 0)) * Scaler().LineWidth();
}

int TIconButton::DrawnIconSize() const {
    if (!FStretch) return Scaler().Scale(LargeIconSize);
    const int D = IconInset();
    const int Size = Width() < Height() ? Width() - 2 * D : Height() - 2 * D;
    return Size > 0 ? Size : 1;
}

void TIconButton::Paint() {
    TCustomPanel::Paint();
    const int D = IconInset();
    const int Size = Scaler().Scale(LargeIconSize);
    if (FStretch)
        Canvas()->DrawIcon(D, D, *FIcon, Width() - 2 * D, Height() - 2 * D);
    else
        Canvas()->DrawIcon(Width() / 2 - Size / 2, Height() / 2 - Size / 2, *FIcon, Size, Size);
}
