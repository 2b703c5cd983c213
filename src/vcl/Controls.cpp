/*
 * Base of every control: bounds, visibility, fonts, captions, popup menus and mouse message
 * handling, plus the one path for reporting failures through HandleException to a hook or an error
 * box. Messages reach a control through Perform and WndProc; WMMouseButton turns button messages
 * into mouse events and clicks, tracks a left press, and opens the nearest popup menu on a right
 * release. Mouse capture here is the system capture of a windowed control's handle.
 * UpdateControlUnderPointer keeps GMouseControl and sends the leave and enter notifications that
 * climb the parent chain.
 */
#include "Controls.h"

#include <algorithm>
#include <exception>

#include "Menus.h"
#include "SysUtils.h"
#include "WinApi.h"

namespace {

constexpr int VK_MENU_KEY = 0x12;

std::function<void(const Exception&)>& ExceptionHook() {
    static std::function<void(const Exception&)> Hook;
    return Hook;
}

// Cleared by the destructor of the control it points to.
TControl* GMouseControl = nullptr;

// The hook, when set, takes the place of the error box; a failure inside it is swallowed.
void Report(const Exception& E) noexcept {
    try {
        if (ExceptionHook())
            ExceptionHook()(E);
        else
            WinApi::ShowErrorBox(E.Message());
    } catch (...) {
        // The hook itself failed; there is nobody left to tell.
    }
}

// Low and high words as signed 16-bit values: LParam 0xFFEC0005 gives X 5 and Y -20.
int MouseX(intptr_t LParam) { return static_cast<int16_t>(LParam & 0xFFFF); }
int MouseY(intptr_t LParam) { return static_cast<int16_t>((LParam >> 16) & 0xFFFF); }

TShiftState KeysToShift(uintptr_t Keys) {
    TShiftState S;
    if (Keys & mk::Shift) S.Include(ssShift);
    if (Keys & mk::Control) S.Include(ssCtrl);
    if (Keys & mk::LButton) S.Include(ssLeft);
    if (Keys & mk::RButton) S.Include(ssRight);
    if (Keys & mk::MButton) S.Include(ssMiddle);
    // Alt is not among the mouse key flags, so it is read from the keyboard; negative means down.
    if (WinApi::GetKeyState(VK_MENU_KEY) < 0) S.Include(ssAlt);
    return S;
}

// While some window holds the capture, only its control hears of the pointer.
bool MayTellOfPointer(TControl* C, TWindowHandle Capture) {
    // With no capture every control hears; otherwise only the windowed control whose handle is the
    // capture window.
    if (!Capture) return true;
    auto* W = dynamic_cast<TWinControl*>(C);
    return W && W->HandleAllocated() && W->Handle() == Capture;
}

void SendPointerNotification(TControl* C, uint32_t Msg) {
    try {
        // A failing handler is reported here, so the second notification of the pair is still
        // sent.
        C->Perform(Msg, 0, reinterpret_cast<intptr_t>(C));
    } catch (...) {
        HandleException();
    }
}

}  // namespace

void SetExceptionHook(std::function<void(const Exception&)> Hook) { ExceptionHook() = std::move(Hook); }

// Valid only inside a catch block, since the bare throw rethrows the exception in hand. An
// Exception goes as it is, a std::exception with what() converted from ANSI, anything else with a
// fixed text.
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

void UpdateControlUnderPointer() {
    TControl* Found = nullptr;
    try {
        // Climbs from the window under the cursor to the first ancestor that belongs to a
        // TWinControl.
        for (TWindowHandle W = WinApi::WindowFromPoint(WinApi::GetCursorPos()); W && !Found; W = WinApi::GetParent(W))
            Found = TWinControl::FromHandle(W);
    } catch (...) {
        HandleException();
        return;
    }
    if (Found && Found->Designing()) Found = nullptr;
    // Nothing is sent while the pointer stays over the same control, designer controls counting as
    // none.
    if (Found == GMouseControl) return;

    TWindowHandle Capture = WinApi::GetCapture();
    TControl* Previous = GMouseControl;
    // GMouseControl is updated first, so the leave and enter handlers see the new value.
    GMouseControl = Found;
    if (Previous && MayTellOfPointer(Previous, Capture)) SendPointerNotification(Previous, CM_MOUSELEAVE);
    // The leave handler may have destroyed the new control or moved on.
    if (Found && GMouseControl == Found && MayTellOfPointer(Found, Capture))
        SendPointerNotification(Found, CM_MOUSEENTER);
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>()) {
    if (AOwner && AOwner->Designing()) SetDesigning(true);
    // A font change made by the program, rather than by TakeParentFont, unties the font from the
    // parent's.
    FFont->OnChange = [this] {
        if (!FTakingParentFont) FParentFont = false;
        FontChanged();
    };
}

TControl::~TControl() {
    // Pointer tracking, the popup menu and the parent all forget this control before it goes; the
    // font's callback, which captures this, is cleared because the font member is destroyed after
    // this body.
    if (GMouseControl == this) GMouseControl = nullptr;
    SetPopupMenu(nullptr);
    if (FParent) FParent->RemoveControl(this);
    FFont->OnChange = nullptr;
}

void TControl::SetParent(TWinControl* AParent) {
    if (AParent == FParent) return;
    // Rejects a new parent that is this control or lies inside it, before any change is made.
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
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    // A move alone calls BoundsChanged but not Resize; an aligned control makes its parent
    // realign.
    bool Resized = AWidth != FWidth || AHeight != FHeight;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    BoundsChanged();
    if (Resized) Resize();
    if (FParent && FAlign != alNone) FParent->Realign();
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
    // Disabling in the middle of a left press cancels it, so its release makes no click.
    if (!FEnabled) CancelLeftPress();
    EnabledChanged();
}

void TControl::SetAlign(TAlign Value) {
    if (Value == FAlign) return;
    FAlign = Value;
    if (FParent) FParent->Realign();
}

bool TControl::ShowHint() const {
    // The inherited value is read through the parent chain on each call, not stored.
    if (FParentShowHint && FParent) return FParent->ShowHint();
    return FShowHint;
}

void TControl::SetShowHint(bool Value) {
    FShowHint = Value;
    FParentShowHint = false;
}

void TControl::SetPopupMenu(TPopupMenu* Value) {
    if (Value == FPopupMenu) return;
    // The control leaves the old menu's users before it joins the new one's.
    if (FPopupMenu) FPopupMenu->RemoveUser(this);
    FPopupMenu = Value;
    if (FPopupMenu) FPopupMenu->AddUser(this);
}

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
    // The flag marks the copy from the parent, so the font's callback keeps FParentFont set; it is
    // cleared again when Assign throws.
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

void TControl::SetCaption(const AnsiString& Value) {
    // A wide caption is always replaced, even by equal text; an ANSI one only by different bytes.
    if (!FCaptionIsWide && Value == FCaption) return;
    FCaption = Value;
    FCaptionW.clear();
    FCaptionIsWide = false;
    CaptionChanged();
}

void TControl::SetCaptionW(const std::wstring& Value) {
    if (FCaptionIsWide && Value == FCaptionW) return;
    FCaptionW = Value;
    // Both forms are kept: the ANSI one converted here, the wide one returned as is by CaptionW.
    FCaption = WinApi::WideToAnsi(Value);
    FCaptionIsWide = true;
    CaptionChanged();
}

// An ANSI caption is converted again on each call.
std::wstring TControl::CaptionW() const { return FCaptionIsWide ? FCaptionW : AnsiToWide(FCaption); }

void TControl::SetName(const AnsiString& Value) {
    // Caption "Button1" with Name "Button1", renamed to "OkButton", becomes "OkButton"; a wide
    // caption or one set to other text stays.
    if ((FControlStyle & csSetCaption) && !FCaptionIsWide && FCaption == Name) SetCaption(Value);
    Name = Value;
}

void TControl::Invalidate() {}

TPoint TControl::ScreenToClient(TPoint P) const {
    if (FParent) P = FParent->ScreenToClient(P);
    // Subtracts each offset from the root down: root at (100,50), child at (10,20), screen
    // (130,90) gives (20,20).
    return {P.X - FLeft, P.Y - FTop};
}

TPoint TControl::ClientToScreen(TPoint P) const {
    P = {P.X + FLeft, P.Y + FTop};
    return FParent ? FParent->ClientToScreen(P) : P;
}

intptr_t TControl::Perform(uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
    TMessage M;
    M.Msg = Msg;
    M.WParam = WParam;
    M.LParam = LParam;
    WndProc(M);
    return M.Result;
}

void TControl::WndProc(TMessage& Message) {
    // Button and move messages reach DefaultHandler after the control's own handling; the enter
    // and leave notifications do not.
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
            WMMouseButton(Message);
            DefaultHandler(Message);
            return;
        case wm::MouseMove:
            MouseMove(KeysToShift(Message.WParam), MouseX(Message.LParam), MouseY(Message.LParam));
            DefaultHandler(Message);
            return;
        case wm::CancelMode:
            // When the system cancels the mode, the press and the capture end together.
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

void TControl::WMMouseButton(TMessage& Message) {
    TShiftState Shift = KeysToShift(Message.WParam);
    const int X = MouseX(Message.LParam);
    const int Y = MouseY(Message.LParam);
    uint32_t Msg = Message.Msg;
    // Without csDoubleClicks a second press is just a press.
    if (!(FControlStyle & csDoubleClicks)) {
        // A double click then arrives as an ordinary LButtonDown, with capture and click tracking
        // included.
        if (Msg == wm::LButtonDblClk) Msg = wm::LButtonDown;
        if (Msg == wm::RButtonDblClk) Msg = wm::RButtonDown;
        if (Msg == wm::MButtonDblClk) Msg = wm::MButtonDown;
    }
    switch (Msg) {
        case wm::LButtonDown:
            if (FControlStyle & csCaptureMouse) SetMouseCapture(true);
            FLeftPressed = true;
            if (FControlStyle & csClickEvents) FClickBegun = true;
            MouseDown(mbLeft, Shift, X, Y);
            break;
        case wm::LButtonDblClk:
            if (FControlStyle & csCaptureMouse) SetMouseCapture(true);
            FLeftPressed = true;
            // DblClick runs before MouseDown, which gets ssDouble.
            if (FControlStyle & csClickEvents) DblClick();
            MouseDown(mbLeft, Shift.Include(ssDouble), X, Y);
            break;
        case wm::LButtonUp: {
            const bool Clicked = FClickBegun;
            // Cleared before the capture goes, so that losing it here is no
            // cancelled press.
            FClickBegun = false;
            FLeftPressed = false;
            if (FControlStyle & csCaptureMouse) SetMouseCapture(false);
            // Click runs only when the press began as one and the release is inside the client
            // rectangle.
            if (Clicked && ClientRect().Contains({X, Y})) Click();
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
            MouseUp(mbRight, Shift, X, Y);
            // The menu opens after MouseUp, at the release point converted to screen coordinates.
            OpenPopupMenu({X, Y});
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
    // Runs only during a left press, so MouseCaptureLost comes once per press.
    if (!FLeftPressed) return;
    FLeftPressed = false;
    FClickBegun = false;
    MouseCaptureLost();
}

void TControl::OpenPopupMenu(TPoint ClientPoint) {
    if (Designing()) return;
    for (TControl* C = this; C; C = C->FParent) {
        if (TPopupMenu* Menu = C->FPopupMenu) {
            // The menu is told which control was clicked, even when the menu belongs to an
            // ancestor.
            Menu->PopupComponent = this;
            TPoint S = ClientToScreen(ClientPoint);
            Menu->Popup(S.X, S.Y);
            return;
        }
    }
}

bool TControl::MouseCapture() const {
    auto* W = dynamic_cast<const TWinControl*>(this);
    // True only for a windowed control with a handle that the system reports as the capture
    // window.
    return W && W->HandleAllocated() && WinApi::GetCapture() == W->FHandle;
}

void TControl::SetMouseCapture(bool Value) {
    auto* W = dynamic_cast<TWinControl*>(this);
    if (!W) return;
    // Taking the capture uses the control's window handle; letting go releases it only when this
    // control holds it, so another window's capture survives.
    if (Value)
        WinApi::SetCapture(W->Handle());
    else if (MouseCapture())
        WinApi::ReleaseCapture();
}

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
    // The notification climbs the parent chain unchanged, so every ancestor hears which control
    // the pointer crossed.
    if (FParent) FParent->Perform(Message.Msg, Message.WParam, Message.LParam);
}

void TControl::CMMouseLeave(TMessage& Message) {
    if (FParent) FParent->Perform(Message.Msg, Message.WParam, Message.LParam);
}

void TControl::Resize() {
    if (OnResize) OnResize(this);
}
