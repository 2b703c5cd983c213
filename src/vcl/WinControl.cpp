// The windowed half of the controls: the window, its children, and the
// messages that only a window gets.
#include <algorithm>

#include "Controls.h"
#include "FormsApi.h"
#include "WinApi.h"

// Gives controls a system window and routes that window's messages. Handle() makes windows on
// demand from the top-most ancestor without one, and CreateWnd builds each through CreateParams
// and CreateWindowHandle before making its windowed children in tab order. Every message comes in
// through HandleWindowMessage, which ties the window to the object from WM_NCCREATE to
// WM_NCDESTROY and hands it to WndProc. WndProc sends parent notifications back to the child they
// came from as CN_BASE plus the message, and leaves the rest to TControl::WndProc and
// DefaultHandler. FControls holds all children for alignment, scaling and fonts, while
// FWinControls holds the windowed ones in insertion order for tab order, and property changes
// reach the window only while FHandle is set. TCustomControl paints through a canvas that holds
// the paint DC only while Paint runs.
const TClassInfo TWinControl::ClassInfo{&TObject::ClassInfo};

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    // The window goes first; leaving the parent then takes this out of the parent's lists. Each
    // child's SetParent(nullptr) in the loop below must take it out of FControls, or the loop
    // never ends.
    DestroyHandle();
    SetParent(nullptr);
    // Children are owned elsewhere and may outlive their parent.
    while (!FControls.empty()) FControls.back()->SetParent(nullptr);
}

TWindowHandle TWinControl::Handle() {
    if (!FHandle) {
        // Windows are made once each, from the top-most ancestor without one
        // down: a child's window needs its parent's, and the parent makes its
        // children's windows as it is made.
        TWinControl* Top = this;
        while (Top->Parent() && !Top->Parent()->HandleAllocated()) Top = Top->Parent();
        // CreateWnd on Top makes the windows of all its windowed descendants as well, so FHandle
        // is set by the time this returns.
        Top->CreateWnd();
    }
    return FHandle;
}

TWinControl* TWinControl::FromHandle(TWindowHandle Handle) {
    // ObjectOfWindow gives none for windows not made by CreateControlWindow, so a foreign or null
    // handle yields nullptr.
    return Handle ? static_cast<TWinControl*>(WinApi::ObjectOfWindow(Handle)) : nullptr;
}

void TWinControl::CreateParams(TCreateParams& Params) {
    Params.WinClassName = L"TWinControl";
    Params.Caption = CaptionW();
    Params.Style = ws::ClipChildren;
    if (Parent()) {
        // A child is clipped by its siblings and positioned in its parent's client area; a window
        // without a parent becomes a popup.
        Params.Style |= ws::Child | ws::ClipSiblings;
        Params.WndParent = Parent()->Handle();
    } else {
        Params.Style |= ws::Popup;
    }
    if (Visible()) Params.Style |= ws::Visible;
    if (!Enabled()) Params.Style |= ws::Disabled;
    if (TabStop()) Params.Style |= ws::TabStop;
    if (ControlStyle() & csDoubleClicks) Params.WindowClassStyle |= ws::ClassDblClks;
    Params.X = Left();
    Params.Y = Top();
    Params.Width = Width();
    Params.Height = Height();
    // A positive Tag names the window to tools that look controls up by ID.
    if (Tag > 0) Params.Id = Tag;
}

void TWinControl::CreateWnd() {
    TCreateParams Params;
    CreateParams(Params);
    // A non-empty system class name marks a system control; WndProc then lets it handle mouse
    // presses and background erasing itself.
    FSystemClass = !Params.SysClassName.empty();
    // A function-local static sets the handler exactly once, on the first window made, before
    // CreateControlWindow can deliver any message.
    static const bool HandlerSet = (WinApi::SetMessageHandler(HandleWindowMessage), true);
    (void)HandlerSet;
    CreateWindowHandle(Params);
    // The font is sent after creation because the message needs an existing window.
    WinApi::SendFont(FHandle, Font()->Handle());
    // In tab order: the system stacks each new child under the ones before
    // it, and its dialog navigation goes by that stacking.
    for (TWinControl* C : TabList())
        if (C->Parent() == this && !C->HandleAllocated()) C->CreateWnd();
}

void TWinControl::CreateWindowHandle(const TCreateParams& Params) {
    // HandleWindowMessage has already stored the same handle at WM_NCCREATE, so handlers that run
    // during creation see FHandle set.
    FHandle = WinApi::CreateControlWindow(this, Params);
}

namespace {

bool TabsBefore(const TWinControl* A, const TWinControl* B) {
    const unsigned OrderA = static_cast<unsigned>(A->TabOrder()), OrderB = static_cast<unsigned>(B->TabOrder());
    if (OrderA != OrderB) return OrderA < OrderB;  // -1 wraps to the largest: after every given order
    // Equal orders put the control with the higher stamp first.
    return A->TabOrderStamp() > B->TabOrderStamp();
}

}  // namespace

// Returns every windowed child exactly once, in the order they should be tabbed and stacked.
// Example: FWinControls [Label(-1), Edit(1), Button(0)] sorts Placed to [Button, Edit]; Button
// brings no run, Edit brings Label before it, giving [Button, Label, Edit].
std::vector<TWinControl*> TWinControl::TabList() const {
    std::vector<TWinControl*> Placed;
    for (TWinControl* C : FWinControls)
        if (C->TabOrder() >= 0) Placed.push_back(C);
    // An insertion sort: stable, a few siblings at most, and far smaller in
    // the program than the library's stable sort.
    for (size_t I = 1; I < Placed.size(); ++I)
        for (size_t J = I; J > 0 && TabsBefore(Placed[J], Placed[J - 1]); --J) std::swap(Placed[J], Placed[J - 1]);
    // The ones without a place go with the next one put in after them: a
    // label stays right before the control it names, which is where the
    // system's screen-reader support looks for a control's name.
    std::vector<TWinControl*> List;
    List.reserve(FWinControls.size());
    const size_t Count = FWinControls.size();
    // One pass more than there are placed controls collects the run of unplaced ones at the very
    // end.
    for (size_t P = 0; P <= Placed.size(); ++P) {
        // Where the one placed here was put in, or the end for the last run.
        size_t At = Count;
        if (P < Placed.size()) At = static_cast<size_t>(std::find(FWinControls.begin(), FWinControls.end(), Placed[P]) - FWinControls.begin());
        size_t Run = At;
        while (Run > 0 && FWinControls[Run - 1]->TabOrder() < 0) --Run;
        for (size_t I = Run; I < At; ++I) List.push_back(FWinControls[I]);
        if (P < Placed.size()) List.push_back(Placed[P]);
    }
    return List;
}

void TWinControl::ArrangeTabOrder() {
    if (!FHandle) return;
    // A null After puts the first control on top; each later one is stacked right under the one
    // before.
    TWindowHandle Above = nullptr;
    for (TWinControl* C : TabList()) {
        // Children without a window are skipped; they are stacked when CreateWnd makes them.
        if (!C->HandleAllocated()) continue;
        WinApi::SetWindowZOrder(C->Handle(), Above);
        Above = C->Handle();
    }
}

void TWinControl::TabOrderChanged() {
    // The order is a property of the siblings' stacking, so the parent restacks them all.
    if (Parent()) Parent()->ArrangeTabOrder();
}

void TWinControl::TabStopChanged() {
    // Only the one style bit is changed; the window is not recreated.
    if (FHandle) WinApi::SetWindowStyleBits(FHandle, ws::TabStop, TabStop());
}

void TWinControl::DestroyHandle() {
    if (!FHandle) return;
    WinApi::DestroyWindow(FHandle);
    DetachHandle();
}

void TWinControl::DetachHandle() {
    // Called both by DestroyHandle and on WM_NCDESTROY; the second call finds FHandle null and
    // does nothing.
    if (!FHandle) return;
    FHandle = nullptr;
    // A press whose release can no longer come.
    CancelLeftPress();
}

void TWinControl::RecreateWnd() {
    // A control that never had a window is left without one.
    if (!FHandle) return;
    DestroyHandle();
    HandleNeeded();
}

// The noexcept boundary matters because the system's message dispatch calls this: every exception
// is caught and passed to HandleException. Message.Result is what the system receives.
intptr_t TWinControl::HandleWindowMessage(void* Object, TWindowHandle Wnd, TMessage& Message) noexcept {
    auto* Control = static_cast<TWinControl*>(Object);
    // The window is stored at the first message, so WndProc can use FHandle throughout creation.
    if (Message.Msg == wm::NcCreate && !Control->FHandle) Control->FHandle = Wnd;
    try {
        Control->WndProc(Message);
    } catch (...) {
        HandleException();
    }
    // The handle is dropped only after WndProc has seen WM_NCDESTROY, so that last message still
    // has it.
    if (Message.Msg == wm::NcDestroy) Control->DetachHandle();
    return Message.Result;
}

bool TWinControl::ContainsControl(const TControl* Control) const {
    // Walks up the parent chain, so it is true for this control itself and any descendant, and
    // false for null.
    for (const TControl* C = Control; C; C = C->Parent())
        if (C == this) return true;
    return false;
}

TWindowPlacement TWinControl::Placement() {
    TWindowPlacement P;
    // Reading or setting the placement makes the window if there is none.
    WinApi::GetWindowPlacement(Handle(), P);
    return P;
}

void TWinControl::SetPlacement(const TWindowPlacement& Value) { WinApi::SetWindowPlacement(Handle(), Value); }

void TWinControl::SetFocus() { WinApi::SetFocus(Handle()); }

// Never makes a window: a control without one is not focused.
bool TWinControl::Focused() const { return FHandle && WinApi::GetFocus() == FHandle; }

TWindowHandle TWinControl::MenuOwnerWindow() { return FHandle ? FHandle : TControl::MenuOwnerWindow(); }

bool TWinControl::MouseCapture() const { return FHandle && WinApi::GetCapture() == FHandle; }

void TWinControl::SetMouseCapture(bool Value) {
    if (Value)
        WinApi::SetCapture(Handle());
    else if (MouseCapture())
        WinApi::ReleaseCapture();
}

void TWinControl::SetParent(TWinControl* AParent) {
    if (AParent == Parent()) return;
    // Taken out of the old parent's list first and put back if the base SetParent throws, so
    // FWinControls keeps matching the parent.
    if (Parent()) Parent()->FWinControls.erase(std::find(Parent()->FWinControls.begin(), Parent()->FWinControls.end(), this));
    try {
        TControl::SetParent(AParent);
    } catch (...) {
        if (Parent()) Parent()->FWinControls.push_back(this);
        throw;
    }
    if (AParent) AParent->FWinControls.push_back(this);
    if (AParent && FHandle) AParent->ArrangeTabOrder();
    if (FHandle) {
        // A window can move only under a parent that has one; otherwise it is destroyed, and a new
        // parent that has a window gets one made for this control.
        if (AParent && AParent->HandleAllocated())
            WinApi::SetParent(FHandle, AParent->Handle());
        else
            DestroyHandle();
    } else if (AParent && AParent->HandleAllocated()) {
        HandleNeeded();
    }
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Measured before the base call changes Width and Height; a pure move keeps the client size,
    // so children need no new layout.
    const bool Resized = AWidth != Width() || AHeight != Height();
    TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (Resized) Realign();
}

void TWinControl::ScaleChanged() {
    TControl::ScaleChanged();
    // A copy: a child's change may move controls between parents.
    const std::vector<TControl*> Children = FControls;
    for (TControl* C : Children) C->ScaleChanged();
}

int TWinControl::ClientWidth() const {
    // With a window the system's client rectangle counts; without one the stored bounds do.
    return FHandle ? WinApi::GetClientRect(FHandle).Width() : TControl::ClientWidth();
}

int TWinControl::ClientHeight() const {
    return FHandle ? WinApi::GetClientRect(FHandle).Height() : TControl::ClientHeight();
}

void TWinControl::Invalidate() {
    // The background is erased first unless the control is opaque and paints every pixel itself.
    if (FHandle) WinApi::InvalidateRect(FHandle, !(ControlStyle() & csOpaque));
}

TPoint TWinControl::ScreenToClient(TPoint P) const {
    return FHandle ? WinApi::ScreenToClient(FHandle, P) : TControl::ScreenToClient(P);
}

TPoint TWinControl::ClientToScreen(TPoint P) const {
    return FHandle ? WinApi::ClientToScreen(FHandle, P) : TControl::ClientToScreen(P);
}

void TWinControl::Realign() {
    // The flag makes calls that come back here during AlignControls do nothing; it is cleared on a
    // throw so later realigns still run.
    if (FAligning) return;
    FAligning = true;
    try {
        AlignControls(AlignRect());
    } catch (...) {
        FAligning = false;
        throw;
    }
    FAligning = false;
}

TRect TWinControl::AlignRect() { return ClientRect(); }

// Edge-aligned visible children take strips off R in FControls order; client-aligned ones then get
// what is left. Example: client 0,0,200,100 with alTop height 20, then alLeft width 50, gives
// (0,0,200,20), (0,20,50,80), and an alClient child (50,20,150,80).
void TWinControl::AlignControls(TRect R) {
    for (TControl* C : FControls) {
        if (!C->Visible()) continue;
        switch (C->Align()) {
            case alTop:
                C->SetBounds(R.Left, R.Top, R.Width(), C->Height());
                R.Top += C->Height();
                break;
            case alBottom:
                C->SetBounds(R.Left, R.Bottom - C->Height(), R.Width(), C->Height());
                R.Bottom -= C->Height();
                break;
            case alLeft:
                C->SetBounds(R.Left, R.Top, C->Width(), R.Height());
                R.Left += C->Width();
                break;
            case alRight:
                C->SetBounds(R.Right - C->Width(), R.Top, C->Width(), R.Height());
                R.Right -= C->Width();
                break;
            default:
                break;
        }
    }
    // Every visible client-aligned child gets the same remaining rectangle.
    for (TControl* C : FControls)
        if (C->Visible() && C->Align() == alClient) C->SetBounds(R.Left, R.Top, R.Width(), R.Height());
}

void TWinControl::InsertControl(TControl* Control) { FControls.push_back(Control); }

void TWinControl::RemoveControl(TControl* Control) {
    auto It = std::find(FControls.begin(), FControls.end(), Control);
    if (It != FControls.end()) FControls.erase(It);
}

void TWinControl::BoundsChanged() {
    if (FHandle) WinApi::SetWindowPos(FHandle, Left(), Top(), Width(), Height());
}

void TWinControl::VisibleChanged() {
    if (FHandle) WinApi::ShowWindow(FHandle, Visible());
}

void TWinControl::EnabledChanged() {
    if (FHandle) WinApi::EnableWindow(FHandle, Enabled());
}

void TWinControl::CaptionChanged() {
    if (FHandle) WinApi::SetWindowTextW(FHandle, CaptionW());
}

void TWinControl::FontChanged() {
    if (FHandle) WinApi::SendFont(FHandle, Font()->Handle());
    TControl::FontChanged();
    for (TControl* C : FControls)
        if (C->ParentFont()) C->TakeParentFont();
}

void TWinControl::UpdateBoundsFromWindow() {
    const TRect R = WinApi::GetWindowBounds(FHandle);
    // An unchanged rectangle returns early; a move alone stores the new position without Resize or
    // Realign.
    if (R.Left == Left() && R.Top == Top() && R.Width() == Width() && R.Height() == Height()) return;
    const bool Resized = R.Width() != Width() || R.Height() != Height();
    // The window is already there: store without moving it again.
    StoreBounds(R.Left, R.Top, R.Width(), R.Height());
    if (Resized) {
        Resize();
        Realign();
    }
}

void TWinControl::ReflectNotification(TMessage& Message) {
    TWindowHandle From = nullptr;
    switch (Message.Msg) {
        case wm::Command:
        case wm::CtlColorMsgBox:
        case wm::CtlColorEdit:
        case wm::CtlColorListBox:
        case wm::CtlColorBtn:
        case wm::CtlColorDlg:
        case wm::CtlColorScrollBar:
        case wm::CtlColorStatic:
            // These messages carry the sending child's window in LParam.
            From = reinterpret_cast<TWindowHandle>(Message.LParam);
            break;
        case wm::Notify:
            if (Message.LParam) From = reinterpret_cast<const TNotifyHeader*>(Message.LParam)->From;
            break;
        case wm::DrawItem: {
            auto* Item = reinterpret_cast<const TDrawItemHeader*>(Message.LParam);
            // Menu items have no child window, so owner-drawn menus stay with this control.
            if (Item && Item->CtlType != OdtMenu) From = Item->Item;
            break;
        }
        default:
            break;
    }
    // A message from this window itself or from a window without an object is not reflected.
    TWinControl* Sender = From && From != FHandle ? FromHandle(From) : nullptr;
    if (Sender)
        Message.Result = Sender->Perform(CN_BASE + Message.Msg, Message.WParam, Message.LParam);
    else
        DefaultHandler(Message);
}

void TWinControl::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case wm::Command:
        case wm::Notify:
        case wm::DrawItem:
        case wm::CtlColorMsgBox:
        case wm::CtlColorEdit:
        case wm::CtlColorListBox:
        case wm::CtlColorBtn:
        case wm::CtlColorDlg:
        case wm::CtlColorScrollBar:
        case wm::CtlColorStatic:
            ReflectNotification(Message);
            return;
        case wm::SetCursor:
            // Applies only when the pointer is over this window's own client area (the low word of
            // LParam is the hit-test code); a result of 1 tells the system the cursor is set.
            if (Cursor() != crDefault && reinterpret_cast<TWindowHandle>(Message.WParam) == FHandle &&
                (Message.LParam & 0xFFFF) == HtClient) {
                WinApi::SetCursor(Cursor());
                Message.Result = 1;
                return;
            }
            break;
        case wm::WindowPosChanged:
            DefaultHandler(Message);
            if (FHandle) UpdateBoundsFromWindow();
            return;
        case wm::SetFocus:
            DefaultHandler(Message);
            if (OnEnter) OnEnter(this);
            return;
        case wm::KillFocus:
            DefaultHandler(Message);
            if (OnExit) OnExit(this);
            return;
        case wm::KeyDown:
        case wm::KeyUp: {
            auto Key = static_cast<uint16_t>(Message.WParam);
            if (Message.Msg == wm::KeyDown)
                KeyDown(Key, KeyShiftState(), (Message.LParam & KeyWasDown) != 0);
            else
                KeyUp(Key, KeyShiftState());
            // A key handler that sets Key to 0 swallows the key: it goes no further.
            if (Key == 0) {
                Message.Result = 0;
                return;
            }
            break;
        }
        case wm::QueryUIState:
            // Wine's windows keep no keyboard cues of their own: the form holds them.
            if (Parent()) {
                Message.Result = Parent()->Perform(wm::QueryUIState);
                return;
            }
            break;
        case wm::CaptureChanged:
            // Losing the capture to anyone else ends a press for good.
            if (reinterpret_cast<TWindowHandle>(Message.LParam) != FHandle) CancelLeftPress();
            DefaultHandler(Message);
            return;
        case wm::LButtonDown:
        case wm::LButtonUp:
        case wm::LButtonDblClk:
        case wm::RButtonDown:
        case wm::RButtonUp:
        case wm::RButtonDblClk:
        case wm::MButtonDown:
        case wm::MButtonUp:
        case wm::MButtonDblClk:
            if (FSystemClass) {
                // The system control sees the press and the release first,
                // with the capture it takes itself; its click comes back as
                // its own notification.
                DefaultHandler(Message);
                // The system's answer is kept; WMMouseButton still runs for the control's own
                // mouse events.
                const intptr_t Result = Message.Result;
                WMMouseButton(Message, true);
                Message.Result = Result;
                return;
            }
            break;
        case wm::ContextMenu: {
            // The menu key and Shift+F10 send (-1, -1): the menu opens at the
            // control rather than at the pointer.
            TPoint At{static_cast<int16_t>(Message.LParam & 0xFFFF), static_cast<int16_t>((Message.LParam >> 16) & 0xFFFF)};
            if (At.X == -1 && At.Y == -1) At = ClientToScreen({0, 0});
            // An opened popup menu handles the message; otherwise the system's default handling
            // runs.
            if (OpenPopupMenu(At)) {
                Message.Result = 0;
                return;
            }
            DefaultHandler(Message);
            return;
        }
        case wm::EraseBkgnd:
            if (!FSystemClass) {
                // Our window classes have no background brush: the control's
                // colour is its background.
                WinApi::FillSolidRect(reinterpret_cast<TDCHandle>(Message.WParam), ClientRect(), ColorToRGB(Color()));
                Message.Result = 1;
                return;
            }
            break;
        default:
            break;
    }
    TControl::WndProc(Message);
}

void TWinControl::KeyDown(uint16_t&, TShiftState, bool) {}

void TWinControl::KeyUp(uint16_t&, TShiftState) {}

void TWinControl::DefaultHandler(TMessage& Message) {
    // The reflected range spans 0x400 messages above CN_BASE. Example: CN_BASE + wm::Command goes
    // to the parent's DefaultHandler as wm::Command, and its result becomes this message's.
    if (Message.Msg >= CN_BASE && Message.Msg < CN_BASE + 0x400) {
        // A reflected notification that the sender left alone: the parent's
        // default answer counts, as if it had never been reflected.
        TMessage Original = Message;
        Original.Msg -= CN_BASE;
        Original.Result = 0;
        if (Parent()) Parent()->DefaultHandler(Original);
        Message.Result = Original.Result;
        return;
    }
    // Without a window there is no default procedure, and the result is 0.
    if (FHandle)
        Message.Result = WinApi::CallDefaultProc(FHandle, Message);
    else
        Message.Result = 0;
}

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), FCanvas(std::make_unique<TCanvas>()) {}

TCustomControl::~TCustomControl() = default;

void TCustomControl::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.WinClassName = L"TCustomControl";
    // Redraw on horizontal and vertical resize repaints the whole window, because Paint may draw
    // relative to the full size.
    Params.WindowClassStyle |= ws::ClassHRedraw | ws::ClassVRedraw;
}

void TCustomControl::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case wm::Paint:
            WMPaint(Message);
            return;
        case wm::EraseBkgnd:
            // An opaque control paints every pixel itself; erasing first only flickers.
            if (ControlStyle() & csOpaque) {
                Message.Result = 1;
                return;
            }
            break;
        default:
            break;
    }
    TWinControl::WndProc(Message);
}

// The guard clears the canvas's DC and calls EndPaint even when Paint throws; the canvas lets go
// first because the DC is invalid after EndPaint.
void TCustomControl::WMPaint(TMessage& Message) {
    TWindowHandle Wnd = Handle();
    void* PaintData = nullptr;
    TDCHandle DC = WinApi::BeginPaint(Wnd, PaintData);
    struct EndPaintGuard {
        TCanvas& Canvas;
        TWindowHandle Wnd;
        void* Data;
        ~EndPaintGuard() {
            Canvas.SetHandle(nullptr);
            WinApi::EndPaint(Wnd, Data);
        }
    } Guard{*FCanvas, Wnd, PaintData};
    FCanvas->SetHandle(DC);
    Paint();
    Message.Result = 0;
}
