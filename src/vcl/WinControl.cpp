// The windowed half of the controls: the window, its children, and the
// messages that only a window gets.
#include <algorithm>

#include "Controls.h"
#include "WinApi.h"

namespace {
constexpr intptr_t HT_CLIENT = 1;
}  // namespace

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    DestroyHandle();
    // Children are owned elsewhere and may outlive their parent.
    for (TControl* C : FControls) C->FParent = nullptr;
    FControls.clear();
}

TWindowHandle TWinControl::Handle() {
    if (!FHandle) CreateWnd();
    return FHandle;
}

TWinControl* TWinControl::FromHandle(TWindowHandle Handle) {
    return Handle ? WinApi::ControlOfWindow(Handle) : nullptr;
}

void TWinControl::CreateParams(TCreateParams& Params) {
    Params.WinClassName = L"TWinControl";
    Params.Caption = CaptionW();
    Params.Style = ws::ClipChildren;
    if (Parent()) {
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
    // Making the parent's window makes ours too.
    if (Parent()) Parent()->HandleNeeded();
    if (FHandle) return;
    TCreateParams Params;
    CreateParams(Params);
    FHandle = WinApi::CreateControlWindow(this, Params);
    WinApi::SendFont(FHandle, Font()->Handle());
    for (size_t I = 0; I < FControls.size(); ++I)
        if (auto* W = dynamic_cast<TWinControl*>(FControls[I])) W->HandleNeeded();
}

void TWinControl::DestroyHandle() {
    if (!FHandle) return;
    WinApi::DestroyWindow(FHandle);
    DetachHandle();
}

void TWinControl::DetachHandle() {
    if (!FHandle) return;
    FHandle = nullptr;
    // A press whose release can no longer come.
    CancelLeftPress();
}

void TWinControl::RecreateWnd() {
    if (!FHandle) return;
    DestroyHandle();
    HandleNeeded();
}

intptr_t TWinControl::DeliverMessage(TWinControl* Control, TMessage& Message) noexcept {
    try {
        Control->WndProc(Message);
    } catch (...) {
        HandleException();
    }
    return Message.Result;
}

bool TWinControl::ContainsControl(const TControl* Control) const {
    for (const TControl* C = Control; C; C = C->Parent())
        if (C == this) return true;
    return false;
}

void TWinControl::SetFocus() { WinApi::SetFocus(Handle()); }

bool TWinControl::Focused() const { return FHandle && WinApi::GetFocus() == FHandle; }

void TWinControl::SetParent(TWinControl* AParent) {
    if (AParent == Parent()) return;
    TControl::SetParent(AParent);
    if (FHandle) {
        if (AParent && AParent->HandleAllocated())
            WinApi::SetParent(FHandle, AParent->Handle());
        else
            DestroyHandle();
    } else if (AParent && AParent->HandleAllocated()) {
        HandleNeeded();
    }
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    const bool Resized = AWidth != Width() || AHeight != Height();
    TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (Resized) Realign();
}

int TWinControl::ClientWidth() const {
    return FHandle ? WinApi::GetClientRect(FHandle).Width() : TControl::ClientWidth();
}

int TWinControl::ClientHeight() const {
    return FHandle ? WinApi::GetClientRect(FHandle).Height() : TControl::ClientHeight();
}

void TWinControl::Invalidate() {
    if (FHandle) WinApi::InvalidateRect(FHandle, !(ControlStyle() & csOpaque));
}

TPoint TWinControl::ScreenToClient(TPoint P) const {
    return FHandle ? WinApi::ScreenToClient(FHandle, P) : TControl::ScreenToClient(P);
}

TPoint TWinControl::ClientToScreen(TPoint P) const {
    return FHandle ? WinApi::ClientToScreen(FHandle, P) : TControl::ClientToScreen(P);
}

void TWinControl::Realign() {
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
    if (R.Left == Left() && R.Top == Top() && R.Width() == Width() && R.Height() == Height()) return;
    const bool Resized = R.Width() != Width() || R.Height() != Height();
    // The window is already there: store without moving it again.
    FLeft = R.Left;
    FTop = R.Top;
    FWidth = R.Width();
    FHeight = R.Height();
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
            From = reinterpret_cast<TWindowHandle>(Message.LParam);
            break;
        case wm::Notify:
            if (Message.LParam) From = reinterpret_cast<const TNotifyHeader*>(Message.LParam)->From;
            break;
        case wm::DrawItem: {
            constexpr uint32_t OwnerDrawnMenu = 1;
            auto* Item = reinterpret_cast<const TDrawItemHeader*>(Message.LParam);
            if (Item && Item->CtlType != OwnerDrawnMenu) From = Item->Item;
            break;
        }
        default:
            break;
    }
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
            if (Cursor() != crDefault && reinterpret_cast<TWindowHandle>(Message.WParam) == FHandle &&
                (Message.LParam & 0xFFFF) == HT_CLIENT) {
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
        case wm::CaptureChanged:
            // Losing the capture to anyone else ends a press for good.
            if (reinterpret_cast<TWindowHandle>(Message.LParam) != FHandle) CancelLeftPress();
            DefaultHandler(Message);
            return;
        default:
            break;
    }
    TControl::WndProc(Message);
}

void TWinControl::DefaultHandler(TMessage& Message) {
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
