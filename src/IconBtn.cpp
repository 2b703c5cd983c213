/*
 * Implements a panel-based push button whose bevels show its state. Each style has a resting pair
 * of inner and outer bevels. A left mouse press, or Enter or Space held down, swaps one bevel for
 * the pressed look, and release, capture loss or focus loss restores it. Entering and leaving with
 * the mouse switch the face between the in and out colours and, for the IE-like style, raise or
 * flatten the outer bevel. Paint draws the icon, centred or stretched inside the bevels, with a
 * focus rectangle when keyboard cues show.
 */
#include "IconBtn.h"

#include "FormsApi.h"
#include "ShellFiles.h"
#include "StdCtrlsApi.h"
#include "SysUtils.h"

namespace {

// Pixels at 96 dots per inch between the bevels and the focus rectangle.
constexpr int FocusInset = 2;

struct RestingBevels {
    TPanelBevel Inner;
    TPanelBevel Outer;
};

// The bevels a style shows when not pressed; for example bsFrame rests with a lowered inner and a
// raised outer bevel. bsNone and bsIELike rest flat, and so does any value outside the
// enumeration.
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
    // Each of the 256 bytes holds one virtual key, and a key or button counts as down when the
    // byte's 0x80 bit is set.
    uint8_t State[256] = {};
    ReadKeyboardState(State);
    TShiftState Shift;
    for (const auto& K : Keys)
        if (State[K.Key] & 0x80) Shift.Include(K.Flag);
    return Shift;
}

const TClassInfo TIconButton::ClassInfo{&TWinControl::ClassInfo};

// SetButtonStyle and SetOutColor differ from the fields' initial bsNone and clBlack, so both take
// effect here. At run time the face only gets the out colour in Loaded.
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
    // Read only when the window is made, so AcceptFiles set afterwards has no effect until the
    // window is recreated.
    if (AcceptFiles) Params.ExStyle |= ws::ExAcceptFiles;
}

void TIconButton::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case wm::DropFiles: {
            // The dropped paths are handed to OnDropFiles, and the message is answered here
            // without reaching the panel.
            const std::vector<std::wstring> Files = TakeDroppedFiles(Message.WParam);
            Message.Result = 0;
            if (OnDropFiles) OnDropFiles(this, Files);
            return;
        }
        case wm::GetDlgCode: {
            // A button for the dialog keys, which keeps the arrows and Enter:
            // Enter presses it rather than the window's default command.
            Message.Result = WinApi::DLGC_BUTTON_CODE | WinApi::DLGC_WANTARROWS_CODE;
            // LParam may be null or point to the message being asked about; only a queued Enter
            // key-down adds the want-message code.
            const auto* Queued = reinterpret_cast<const TQueuedMessage*>(Message.LParam);
            if (Queued && Queued->Message == wm::KeyDown && Queued->WParam == vk::Return)
                Message.Result |= WinApi::DLGC_WANTMESSAGE_CODE;
            return;
        }
        case wm::LButtonDown:
        case wm::LButtonDblClk:
            // A click gives the button the focus, as it does a system button;
            // a press by key gives way to it.
            EndKeyPress(false);
            if (!Designing() && HandleAllocated() && !Focused()) SetFocus();
            break;
        case wm::SetFocus:
        case wm::KillFocus:
            // Losing the focus drops a key press unclicked; gaining or losing it repaints to add
            // or remove the focus rectangle.
            if (Message.Msg == wm::KillFocus) EndKeyPress(false);
            Invalidate();
            break;
        case wm::UpdateUIState:
            // A change in whether keyboard cues show matters only to a focused button, whose focus
            // rectangle depends on it.
            if (Focused()) Invalidate();
            break;
        case wm::GetObj:
            if (static_cast<int32_t>(Message.LParam) == acc::ObjIdClient && HandleAllocated()) {
                Message.Result = WinApi::AccessibleObject(Handle(), Message.WParam);
                // A zero answer falls through to the panel's own handling.
                if (Message.Result) return;
            }
            break;
        case CM_GETACCESSIBLE:
            AnswerAccessibility(*reinterpret_cast<TAccessibleInfo*>(Message.LParam));
            Message.Result = 1;
            return;
        case CM_ACCDEFAULTACTION:
            // A screen reader's default action clicks only an enabled button; the message is
            // handled either way.
            if (Enabled()) Click();
            Message.Result = 0;
            return;
        default:
            break;
    }
    TCustomPanel::WndProc(Message);
}

void TIconButton::AnswerAccessibility(TAccessibleInfo& Info) {
    Info.Role = acc::RolePushButton;
    Info.Name = AccessibleName;
    Info.DefaultAction = L"押す";
    Info.State = acc::StateFocusable;
    if (Focused()) Info.State |= acc::StateFocused;
    if (!Enabled() || AccessibleUnavailable) Info.State |= acc::StateUnavailable;
    // A button without a window handle is reported invisible as well.
    if (!HandleAllocated() || !WinApi::IsWindowVisible(Handle())) Info.State |= acc::StateInvisible;
}

void TIconButton::AccessibleChanged() {
    // Without a window handle there is nothing to notify.
    if (HandleAllocated()) WinApi::NotifyAccessibleChange(Handle());
}

void TIconButton::KeyDown(uint16_t& Key, TShiftState Shift, bool Repeat) {
    switch (Key) {
        case vk::Return:
        case vk::Space:
            // A key held down presses once, as a held mouse button does.
            if (!Repeat && !FKeyPressed && !LeftPressed()) {
                FKeyPressed = Key;
                ApplyPressLook();
            }
            Key = 0;
            return;
        case vk::Left:
        case vk::Right:
        case vk::Up:
        case vk::Down:
        case vk::Home:
        case vk::End:
            // Moves the focus among siblings instead of letting the panel handle the arrow, Home
            // or End key.
            FocusNeighbour(Key);
            Key = 0;
            return;
        default:
            TCustomPanel::KeyDown(Key, Shift, Repeat);
    }
}

void TIconButton::KeyUp(uint16_t& Key, TShiftState Shift) {
    // Only the key that began the press ends it with a click; for example Space released while
    // Enter holds the button goes to the panel.
    if (FKeyPressed && Key == FKeyPressed) {
        Key = 0;
        EndKeyPress(true);
        return;
    }
    TCustomPanel::KeyUp(Key, Shift);
}

void TIconButton::EndKeyPress(bool Clicked) {
    if (!FKeyPressed) return;
    // Cleared before Click, so a call made during the click, such as on focus loss, returns at
    // once. If Click throws, the release look is still applied before the exception goes on.
    FKeyPressed = 0;
    // As with the mouse, the click runs while the button still looks pressed.
    if (Clicked) {
        try {
            Click();
        } catch (...) {
            ApplyReleaseLook();
            throw;
        }
    }
    ApplyReleaseLook();
}

void TIconButton::FocusNeighbour(uint16_t Key) {
    if (!Parent()) return;
    std::vector<TWinControl*> Stops;
    for (TWinControl* C : Parent()->TabList())
        if (C->TabStop() && C->Visible() && C->Enabled()) Stops.push_back(C);
    if (Stops.empty()) return;
    // Back and on in tab order, as the arrows go among a group's buttons.
    const size_t Last = Stops.size() - 1;
    size_t At = 0;
    while (At < Last && Stops[At] != this) ++At;
    TWinControl* Target = nullptr;
    if (Key == vk::Home) Target = Stops.front();
    if (Key == vk::End) Target = Stops.back();
    if ((Key == vk::Left || Key == vk::Up) && At > 0) Target = Stops[At - 1];
    if ((Key == vk::Right || Key == vk::Down) && At < Last) Target = Stops[At + 1];
    if (Target && Target != this) Target->SetFocus();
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
    // Assigning the button's own icon to itself is skipped; any other icon is copied in and
    // reloaded at the size this button draws it.
    if (Value == FIcon.get()) return;
    FIcon->Assign(Value);
    FIcon->Reload(IconImageSize());
    Invalidate();
}

int TIconButton::IconImageSize() const { return Scaler().IsDesign() ? 0 : DrawnIconSize(); }

void TIconButton::ScaleChanged() {
    TCustomPanel::ScaleChanged();
    // The drawn size follows the scale, so the image is taken again at the new size.
    FIcon->Reload(IconImageSize());
}

void TIconButton::SetOutColor(TColor Value) {
    if (Value == FOutColor) return;
    FOutColor = Value;
    // At design time the face follows the out colour at once; at run time it shows on the next
    // mouse leave while ColorChange is set, or in Loaded.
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
    // Only the left button changes the look, and the change comes before the panel handles the
    // press.
    if (Button == mbLeft) ApplyPressLook();
    TCustomPanel::MouseDown(Button, Shift, X, Y);
}

void TIconButton::ApplyPressLook() {
    switch (FButtonStyle) {
        case bsNone:
        case bsRaised:
        case bsIELike:
            // Each style changes exactly one bevel of its resting pair; ApplyReleaseLook puts that
            // bevel back.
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
            // An IE-like button is raised again only if it was pressed, so one that the mouse has
            // left stays flat.
            if (BevelOuter() == bvLowered) SetBevelOuter(bvRaised);
            break;
    }
}

void TIconButton::CMMouseEnter(TMessage& Message) {
    TCustomPanel::CMMouseEnter(Message);
    // The current keyboard state and cursor position are read here and converted to client
    // coordinates for MouseEnter.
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
    // The owner's handler runs before the look changes. An IE-like button entered with the left
    // button down, as KeyState reports it, shows lowered; otherwise it shows raised.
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
    // For example, the resting bsFrame look has both bevels, so with a line width of 1 the inset
    // is 2.
    return ((BevelOuter() != bvNone ? 1 : 0) + (BevelInner() != bvNone ? 1 : 0)) * Scaler().LineWidth();
}

int TIconButton::DrawnIconSize() const {
    if (!FStretch) return Scaler().Scale(LargeIconSize);
    const int D = IconInset();
    // Stretching fits the smaller side: a 36 by 40 button with an inset of 2 gives 36 − 4 = 32.
    // The result is never less than 1.
    const int Size = Width() < Height() ? Width() - 2 * D : Height() - 2 * D;
    return Size > 0 ? Size : 1;
}

void TIconButton::Paint() {
    TCustomPanel::Paint();
    const int D = IconInset();
    const int Size = Scaler().Scale(LargeIconSize);
    // Stretched, the icon fills the whole inner rectangle and is not kept square. Otherwise it is
    // centred: a width of 36 and a size of 32 put it at x = 18 − 16 = 2.
    if (FStretch)
        Canvas()->DrawIcon(D, D, *FIcon, Width() - 2 * D, Height() - 2 * D);
    else
        Canvas()->DrawIcon(Width() / 2 - Size / 2, Height() / 2 - Size / 2, *FIcon, Size, Size);
    if (ShowsFocus()) {
        // The focus rectangle sits the scaled FocusInset inside the bevels.
        const int I = D + Scaler().Scale(FocusInset);
        WinApi::DrawFocusRect(Canvas()->Handle(), {I, I, Width() - I, Height() - I});
    }
}

bool TIconButton::ShowsFocus() {
    // Never at design time, and only while the form is not hiding focus cues.
    return !Designing() && Focused() && !(Perform(wm::QueryUIState) & uis::HideFocus);
}
