/*
 * Base of every control: bounds, visibility, fonts, captions, popup menus and mouse message
 * handling, plus the program's one path for reporting failures. A failure caught anywhere goes
 * through HandleException, which turns the exception into a wide message and hands it to the hook
 * set by SetExceptionHook, or else to an error box. A system message reaches a control through
 * Perform and WndProc, and WMMouseButton turns button messages into MouseDown, MouseUp, Click and
 * DblClick while tracking a left press. UpdateControlUnderPointer keeps GMouseControl, the control
 * under the pointer, and sends CM_MOUSELEAVE and CM_MOUSEENTER, which then climb the parent chain.
 */
#include "Controls.h"

#include <algorithm>
#include <exception>

#include "Menus.h"
#include "SysUtils.h"
#include "WinApi.h"

namespace {

TEvent<void(const Exception&)>& ExceptionHook() {
    // A function-local static, so the hook exists on first use, whatever order other statics are
    // built in.
    static TEvent<void(const Exception&)> Hook;
    return Hook;
}

// Cleared by the destructor of the control it points to.
TControl* GMouseControl = nullptr;

// True while a failure is being reported. The report is a modal box whose
// loop dispatches paints and clicks; what fails under it again must not stack
// a second box on the first.
bool GReporting = false;

// The guard is cleared once the hook or box returns, also when the hook threw, so the next failure
// is reported again.
void Report(const Exception& E) noexcept {
    if (GReporting) return;
    GReporting = true;
    try {
        if (ExceptionHook())
            ExceptionHook()(E);
        else
            WinApi::ShowErrorBox(E.Message());
    } catch (...) {
        // The hook itself failed; there is nobody left to tell.
    }
    GReporting = false;
}

// Low word as a signed 16-bit value, so a point left of or above the window is negative: LParam
// 0x0014FFF6 gives X -10 and Y 20.
int MouseX(intptr_t LParam) { return static_cast<int16_t>(LParam & 0xFFFF); }
int MouseY(intptr_t LParam) { return static_cast<int16_t>((LParam >> 16) & 0xFFFF); }

TShiftState KeysToShift(uintptr_t Keys) {
    TShiftState S;
    if (Keys & mk::Shift) S.Include(ssShift);
    if (Keys & mk::Control) S.Include(ssCtrl);
    if (Keys & mk::LButton) S.Include(ssLeft);
    if (Keys & mk::RButton) S.Include(ssRight);
    if (Keys & mk::MButton) S.Include(ssMiddle);
    // The mouse key flags carry no Alt, so it is read from the keyboard; a negative GetKeyState
    // means the key is down.
    if (WinApi::GetKeyState(vk::Menu) < 0) S.Include(ssAlt);
    return S;
}

// While some window holds the capture, only its control hears of the pointer.
bool MayTellOfPointer(TControl* C, TWindowHandle Capture) { return !Capture || C->MouseCapture(); }

void SendPointerNotification(TControl* C, uint32_t Msg) {
    try {
        // LParam carries the control itself. A failure is reported here and not thrown on, so the
        // other control of the pair still hears.
        C->Perform(Msg, 0, reinterpret_cast<intptr_t>(C));
    } catch (...) {
        HandleException();
    }
}

}  // namespace

void SetExceptionHook(TEvent<void(const Exception&)> Hook) { ExceptionHook() = std::move(Hook); }

// Must be called inside a catch block, because the bare throw rethrows the exception in hand. An
// Exception is reported as it is, a standard exception with its what() text converted from ANSI,
// and anything else with a fixed text.
void HandleException() noexcept {
    try {
        throw;
    } catch (const Exception& E) {
        Report(E);
    } catch (const std::exception& E) {
        Report(Exception(AnsiToWide(E.what())));
    } catch (...) {
        Report(Exception(L"不明なエラーが発生しました"));
    }
}

TControl* ControlUnderPointer() { return GMouseControl; }

TPoint MouseCursorPos() { return WinApi::GetCursorPos(); }

void ReadKeyboardState(uint8_t (&State)[256]) { WinApi::GetKeyboardState(State); }

int16_t KeyState(int VirtualKey) { return WinApi::GetKeyState(VirtualKey); }

TShiftState KeyShiftState() {
    TShiftState S;
    if (KeyState(vk::Shift) < 0) S.Include(ssShift);
    if (KeyState(vk::Control) < 0) S.Include(ssCtrl);
    if (KeyState(vk::Menu) < 0) S.Include(ssAlt);
    return S;
}

void UpdateControlUnderPointer() {
    TControl* Found = nullptr;
    try {
        // Climbs from the window under the cursor through its parents to the first one that
        // belongs to a TWinControl.
        for (TWindowHandle W = WinApi::WindowFromPoint(WinApi::GetCursorPos()); W && !Found; W = WinApi::GetParent(W))
            Found = TWinControl::FromHandle(W);
    } catch (...) {
        HandleException();
        return;
    }
    // A control in a designer counts as no control.
    if (Found && Found->Designing()) Found = nullptr;
    if (Found == GMouseControl) return;

    TWindowHandle Capture = WinApi::GetCapture();
    TControl* Previous = GMouseControl;
    // GMouseControl changes before either notification, so both handlers already see the new
    // control under the pointer.
    GMouseControl = Found;
    if (Previous && MayTellOfPointer(Previous, Capture)) SendPointerNotification(Previous, CM_MOUSELEAVE);
    // The leave handler may have destroyed the new control or moved on.
    if (Found && GMouseControl == Found && MayTellOfPointer(Found, Capture))
        SendPointerNotification(Found, CM_MOUSEENTER);
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>()) {
    if (AOwner && AOwner->Designing()) SetDesigning(true);
    // Any font change not made by TakeParentFont unties the control from its parent's font;
    // FontChanged runs either way.
    FFont->OnChange = [this] {
        if (!FTakingParentFont) FParentFont = false;
        FontChanged();
    };
}

TControl::~TControl() {
    if (GMouseControl == this) GMouseControl = nullptr;
    SetPopupMenu(nullptr);
    if (FParent) FParent->RemoveControl(this);
    // The font member is destroyed after this body, so its callback, which captures this, is
    // cleared first.
    FFont->OnChange = nullptr;
}

void TControl::SetParent(TWinControl* AParent) {
    if (AParent == FParent) return;
    // Walking up from the new parent meets this control when it would become its own ancestor, for
    // example a panel put into its own child; the throw comes before anything changes.
    for (TWinControl* P = AParent; P; P = P->FParent)
        if (P == this) throw Exception(L"コントロールを自分の中に置くことはできません");
    if (FParent) FParent->RemoveControl(this);
    FParent = AParent;
    if (FParent) {
        FParent->InsertControl(this);
        if (FParentFont) TakeParentFont();
        if (FAlign != alNone) FParent->Realign();
    }
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Setting the same bounds does nothing; a move alone calls BoundsChanged but not Resize.
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    bool Resized = AWidth != FWidth || AHeight != FHeight;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    BoundsChanged();
    if (Resized) Resize();
    if (FParent && FAlign != alNone) FParent->Realign();
}

// Sets the four fields only; no BoundsChanged, Resize or realignment follows.
void TControl::StoreBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
}

void TControl::SetVisible(bool Value) {
    if (Value == FVisible) return;
    FVisible = Value;
    VisibleChanged();
    if (FParent && FAlign != alNone) FParent->Realign();
}

void TControl::SetEnabled(bool Value) {
    if (Value == FEnabled) return;
    FEnabled = Value;
    // A control disabled during a left press drops the press, so the release makes no click.
    if (!FEnabled) CancelLeftPress();
    EnabledChanged();
}

void TControl::SetAlign(TAlign Value) {
    if (Value == FAlign) return;
    FAlign = Value;
    if (FParent) FParent->Realign();
}

bool TControl::ShowHint() const {
    // With FParentShowHint each control asks its parent, up to the first control that has its own
    // value or has no parent.
    if (FParentShowHint && FParent) return FParent->ShowHint();
    return FShowHint;
}

void TControl::SetShowHint(bool Value) {
    FShowHint = Value;
    // An explicit value unties the control from its parent's setting.
    FParentShowHint = false;
}

void TControl::SetPopupMenu(TPopupMenu* Value) {
    if (Value == FPopupMenu) return;
    if (FPopupMenu) RemoveFreeNotification(FPopupMenu);
    FPopupMenu = Value;
    // The pairing lets Notification clear FPopupMenu when the menu is freed first.
    if (FPopupMenu) FreeNotification(FPopupMenu);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // A menu that goes leaves no dangling pointer behind.
    if (Operation == opRemove && AComponent == FPopupMenu) FPopupMenu = nullptr;
}

const TScaler& TControl::Scaler() const {
    static const TScaler Design;
    // The nearest control up the parent chain that has its own scaler decides; with none, a
    // default-constructed scaler is used.
    for (const TControl* C = this; C; C = C->FParent)
        if (C->FOwnScaler) return *C->FOwnScaler;
    return Design;
}

void TControl::SetDesignBounds(const TRect& Design) {
    // The design rectangle is kept so that ScaleChanged can scale it again.
    FDesignBounds = Design;
    FHasDesignBounds = true;
    const TRect R = Scaler().Scale(Design);
    SetBounds(R.Left, R.Top, R.Width(), R.Height());
}

void TControl::SetDesignFontHeight(int Height) {
    FDesignFontHeight = Height;
    FFont->SetHeight(Scaler().Scale(Height));
}

void TControl::ScaleChanged() {
    // Scaling starts from the stored design values each time, never from the current ones; a zero
    // design font height means none was set.
    if (FHasDesignBounds) SetDesignBounds(FDesignBounds);
    // A font taken from the parent follows the parent's.
    if (FDesignFontHeight && !FParentFont) FFont->SetHeight(Scaler().Scale(FDesignFontHeight));
    Invalidate();
}

// Asks up the parent chain; a control without a parent answers null.
TWindowHandle TControl::MenuOwnerWindow() { return FParent ? FParent->MenuOwnerWindow() : nullptr; }

void TControl::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    Invalidate();
}

void TControl::SetParentFont(bool Value) {
    FParentFont = Value;
    if (FParentFont && FParent) TakeParentFont();
}

void TControl::TakeParentFont() {
    if (!FParent) return;
    // The flag lets the font's OnChange callback tell this copy from a change made by the program,
    // so taking the parent's font leaves FParentFont set; it is cleared on failure too.
    FTakingParentFont = true;
    try {
        FFont->Assign(*FParent->Font());
    } catch (...) {
        FTakingParentFont = false;
        throw;
    }
    FTakingParentFont = false;
}

void TControl::FontChanged() { Invalidate(); }

void TControl::SetTabOrder(int Value) {
    static uint32_t Stamp = 0;
    // Values below -1 become -1. Each call gets a stamp one higher than any call before, recording
    // which control's order was set last.
    if (Value < -1) Value = -1;
    FTabOrder = Value;
    FTabOrderStamp = ++Stamp;
    TabOrderChanged();
}

void TControl::SetTabStop(bool Value) {
    if (Value == FTabStop) return;
    FTabStop = Value;
    TabStopChanged();
}

void TControl::SetCaptionText(const TText& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    CaptionChanged();
}

void TControl::SetName(const AnsiString& Value) {
    // Only with csSetCaption and an ANSI caption, a caption still equal to the old name follows a
    // rename: Name "Button1" with caption "Button1", renamed "OkButton", gives caption "OkButton".
    if ((FControlStyle & csSetCaption) && !FCaption.IsWide() && FCaption.Ansi() == Name) SetCaption(Value);
    Name = Value;
}

void TControl::Invalidate() {}

TPoint TControl::ScreenToClient(TPoint P) const {
    // Subtracts each offset from the root down: root at (100,50), child at (10,20), screen
    // (130,90) gives (20,20) in the child.
    if (FParent) P = FParent->ScreenToClient(P);
    return {P.X - FLeft, P.Y - FTop};
}

TPoint TControl::ClientToScreen(TPoint P) const {
    P = {P.X + FLeft, P.Y + FTop};
    return FParent ? FParent->ClientToScreen(P) : P;
}

// The message runs synchronously through the virtual WndProc, and its Result is returned.
intptr_t TControl::Perform(uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
    TMessage M;
    M.Msg = Msg;
    M.WParam = WParam;
    M.LParam = LParam;
    WndProc(M);
    return M.Result;
}

void TControl::WndProc(TMessage& Message) {
    // Button and move messages reach DefaultHandler after the control's own handling;
    // CM_MOUSEENTER and CM_MOUSELEAVE do not.
    switch (Message.Msg) {
        case wm::LButtonDown:
        case wm::LButtonUp:
        case wm::LButtonDblClk:
        case wm::RButtonDown:
        case wm::RButtonUp:
        case wm::RButtonDblClk:
        case wm::MButtonDown:
        case wm::MButtonUp:
        case wm::MButtonDblClk:
            WMMouseButton(Message, false);
            DefaultHandler(Message);
            return;
        case wm::MouseMove:
            MouseMove(KeysToShift(Message.WParam), MouseX(Message.LParam), MouseY(Message.LParam));
            DefaultHandler(Message);
            return;
        case wm::CancelMode:
            // When the system cancels the mode, the left press and the capture end together.
            CancelLeftPress();
            SetMouseCapture(false);
            DefaultHandler(Message);
            return;
        case CM_MOUSEENTER:
            CMMouseEnter(Message);
            return;
        case CM_MOUSELEAVE:
            CMMouseLeave(Message);
            return;
        default:
            DefaultHandler(Message);
    }
}

void TControl::DefaultHandler(TMessage& Message) { Message.Result = 0; }

void TControl::WMMouseButton(TMessage& Message, bool SystemClicks) {
    TShiftState Shift = KeysToShift(Message.WParam);
    const int X = MouseX(Message.LParam);
    const int Y = MouseY(Message.LParam);
    // With SystemClicks the style's capture and click bits are ignored, but csDoubleClicks still
    // counts.
    uint32_t Msg = Message.Msg;
    // A system control captures the mouse and tells its own clicks; taking
    // the capture from it would lose them.
    const TControlStyle Style = SystemClicks ? 0 : FControlStyle;
    // Without csDoubleClicks a second press is just a press.
    if (!(FControlStyle & csDoubleClicks)) {
        if (Msg == wm::LButtonDblClk) Msg = wm::LButtonDown;
        if (Msg == wm::RButtonDblClk) Msg = wm::RButtonDown;
        if (Msg == wm::MButtonDblClk) Msg = wm::MButtonDown;
    }
    switch (Msg) {
        case wm::LButtonDown:
            if (Style & csCaptureMouse) SetMouseCapture(true);
            FLeftPressed = true;
            // Only csClickEvents lets the release become a click.
            if (Style & csClickEvents) FClickBegun = true;
            MouseDown(mbLeft, Shift, X, Y);
            break;
        case wm::LButtonDblClk:
            if (Style & csCaptureMouse) SetMouseCapture(true);
            FLeftPressed = true;
            // DblClick runs before MouseDown, which carries ssDouble.
            if (Style & csClickEvents) DblClick();
            MouseDown(mbLeft, Shift.Include(ssDouble), X, Y);
            break;
        case wm::LButtonUp: {
            const bool Clicked = FClickBegun;
            // Cleared before the capture goes, so that losing it here is no
            // cancelled press.
            FClickBegun = false;
            FLeftPressed = false;
            if (Style & csCaptureMouse) SetMouseCapture(false);
            // A click whose handler fails is still a release: the control
            // hears of it before the failure is reported, or a button would
            // stay pressed behind the error box.
            try {
                // Click runs only when the press began as a click and the release lies inside the
                // client rectangle; a press dragged off and let go outside is no click.
                if (Clicked && ClientRect().Contains({X, Y})) Click();
            } catch (...) {
                MouseUp(mbLeft, Shift, X, Y);
                throw;
            }
            MouseUp(mbLeft, Shift, X, Y);
            break;
        }
        case wm::RButtonDown:
            MouseDown(mbRight, Shift, X, Y);
            break;
        case wm::RButtonDblClk:
            MouseDown(mbRight, Shift.Include(ssDouble), X, Y);
            break;
        case wm::RButtonUp:
            // The menu opens on the WM_CONTEXTMENU that the default answer to this sends.
            MouseUp(mbRight, Shift, X, Y);
            break;
        case wm::MButtonDown:
            MouseDown(mbMiddle, Shift, X, Y);
            break;
        case wm::MButtonDblClk:
            MouseDown(mbMiddle, Shift.Include(ssDouble), X, Y);
            break;
        case wm::MButtonUp:
            MouseUp(mbMiddle, Shift, X, Y);
            break;
        default:
            break;
    }
}

void TControl::CancelLeftPress() {
    // Does nothing unless a left press is under way, so MouseCaptureLost runs once per press.
    if (!FLeftPressed) return;
    FLeftPressed = false;
    FClickBegun = false;
    MouseCaptureLost();
}

bool TControl::OpenPopupMenu(TPoint ScreenPoint) {
    if (Designing()) return false;
    for (TControl* C = this; C; C = C->FParent) {
        if (TPopupMenu* Menu = C->FPopupMenu) {
            // PopupComponent is the control clicked, even when the menu belongs to an ancestor.
            Menu->PopupComponent = this;
            Menu->PopupFrom(MenuOwnerWindow(), ScreenPoint.X, ScreenPoint.Y);
            return true;
        }
    }
    // False in a designer or when no control up the chain has a menu.
    return false;
}

// Here no control holds the capture, and setting it does nothing.
bool TControl::MouseCapture() const { return false; }

void TControl::SetMouseCapture(bool) {}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TControl::CMMouseEnter(TMessage& Message) {
    // Forwarding with the same LParam lets every ancestor hear which control the pointer entered.
    if (FParent) FParent->Perform(Message.Msg, Message.WParam, Message.LParam);
}

void TControl::CMMouseLeave(TMessage& Message) {
    if (FParent) FParent->Perform(Message.Msg, Message.WParam, Message.LParam);
}

void TControl::Resize() {
    if (OnResize) OnResize(this);
}
