/*
 * Wraps the system's button, static and edit classes as controls. CreateParams picks the system
 * class and its styles, and WndProc answers reflected notifications (CN_*) for colours and clicks.
 * A system click goes through Clicked to Click. The check mark lives in FChecked and is copied to
 * the window whenever one exists, and again at CreateWnd. A label sizes itself only once it has a
 * window, and an edit reports its stored caption until the window's text differs from it.
 */
#include "StdCtrls.h"

#include "Accessible.h"

#include "StdCtrlsApi.h"
#include "WinApi.h"
#include "SysUtils.h"

namespace {

// WM_COMMAND's WParam carries the notification code in its high 16 bits and the control ID in the
// low 16 bits.
uint16_t NotifyCode(uintptr_t WParam) { return static_cast<uint16_t>((WParam >> 16) & 0xFFFF); }

}  // namespace

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(csAcceptsControls | csSetCaption | csDoubleClicks);
    SetBounds(Left(), Top(), 185, 105);
}

void TGroupBox::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.WinClassName = L"TGroupBox";
    Params.SysClassName = L"Button";
    Params.Style |= WinApi::BS_GROUPBOX_STYLE;
    // Tab reaches the controls inside.
    Params.ExStyle |= ws::ExControlParent;
}

void TGroupBox::WndProc(TMessage& Message) {
    // The system's group box draws only its frame and caption; the face
    // between is ours to fill, or whatever lay there before would show.
    if (Message.Msg == wm::EraseBkgnd) {
        // WM_ERASEBKGND brings the device context in WParam. A result of 1 tells the system the
        // background is done.
        WinApi::FillSolidRect(reinterpret_cast<TDCHandle>(Message.WParam), ClientRect(), ColorToRGB(Color()));
        Message.Result = 1;
        return;
    }
    if (Message.Msg == CN_CTLCOLORSTATIC || Message.Msg == CN_CTLCOLORBTN) {
        // The returned brush is what the system paints the control's background with.
        Message.Result = WinApi::ControlColors(reinterpret_cast<TDCHandle>(Message.WParam),
                                               ColorToRGB(Font()->Color()), ColorToRGB(Color()));
        return;
    }
    TWinControl::WndProc(Message);
}

TLabel::TLabel(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(csSetCaption | csReplicatable);
    SetBounds(Left(), Top(), 65, 17);
}

void TLabel::SetAutoSize(bool Value) {
    if (Value == FAutoSize) return;
    FAutoSize = Value;
    // Turning AutoSize off leaves the current size, because AdjustSize then returns at once.
    AdjustSize();
}

void TLabel::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.WinClassName = L"TLabel";
    Params.SysClassName = L"Static";
    // SS_NOPREFIX shows "&" as written, with no underlined accelerator.
    Params.Style |= WinApi::SS_LEFT_STYLE | WinApi::SS_NOPREFIX_STYLE;
}

void TLabel::CreateWnd() {
    TWinControl::CreateWnd();
    // This is the first moment measuring can work, since the font handle needs the window.
    AdjustSize();
}

void TLabel::CaptionChanged() {
    TWinControl::CaptionChanged();
    AdjustSize();
}

void TLabel::FontChanged() {
    TWinControl::FontChanged();
    AdjustSize();
}

// Measuring needs the font made, so it waits for the window.
void TLabel::AdjustSize() {
    if (!FAutoSize || !HandleAllocated()) return;
    // The caption is measured as a single line, and that extent becomes the label's width and
    // height.
    const TPoint Size = WinApi::TextExtent(CaptionW(), Font()->Handle());
    SetBounds(Left(), Top(), Size.X, Size.Y);
}

void TLabel::WndProc(TMessage& Message) {
    if (Message.Msg == CN_CTLCOLORSTATIC) {
        Message.Result = WinApi::ControlColors(reinterpret_cast<TDCHandle>(Message.WParam),
                                               ColorToRGB(Font()->Color()), ColorToRGB(Color()));
        return;
    }
    TWinControl::WndProc(Message);
}

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(csClickEvents | csSetCaption | csDoubleClicks);
    SetColor(clWindow);
    SetTabStop(true);
    SetBounds(Left(), Top(), 121, 21);
}

void TCustomEdit::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.WinClassName = L"TCustomEdit";
    Params.SysClassName = L"Edit";
    Params.Style |= WinApi::ES_AUTOHSCROLL_STYLE;
    Params.ExStyle |= ws::ExClientEdge;
}

void TCustomEdit::CreateWnd() {
    TWinControl::CreateWnd();
    // Lifts the edit's default limit on text length.
    WinApi::EditRemoveLimit(Handle());
}

void TCustomEdit::WndProc(TMessage& Message) {
    if (AccessibleLabel) {
        // For a labelled edit, WM_GETOBJECT for the client object goes to the backend's object. A
        // zero result falls through to the default handling.
        if (Message.Msg == wm::GetObj && static_cast<int32_t>(Message.LParam) == acc::ObjIdClient) {
            Message.Result = WinApi::AccessibleObject(Handle(), Message.WParam);
            if (Message.Result) return;
        } else if (Message.Msg == CM_GETACCESSIBLE) {
            // LParam points to the TAccessibleInfo that this control fills.
            auto& Info = *reinterpret_cast<TAccessibleInfo*>(Message.LParam);
            Info.Role = acc::RoleText;
            Info.Name = AccessibleLabel->CaptionW();
            Info.Value = WinApi::GetWindowTextW(Handle());
            Info.State = acc::StateFocusable | (Focused() ? acc::StateFocused : 0);
            Message.Result = 1;
            return;
        }
    }
    TWinControl::WndProc(Message);
}

TText TCustomEdit::Text() const {
    if (HandleAllocated()) {
        // Typing, a screen reader, dictation or automation (WM_SETTEXT): text
        // however it came differs from what the stored bytes show as; text
        // that did not change gives back the bytes unchanged.
        const std::wstring Shown = WinApi::GetWindowTextW(const_cast<TCustomEdit*>(this)->Handle());
        // The window's text is compared with the wide form of the stored caption. If they are
        // equal, the stored bytes are returned untouched.
        if (Shown != CaptionW()) return TText::FromWide(Shown);
    }
    return CaptionText();
}

void TCustomEdit::SetText(const TText& Value) {
    SetCaptionText(Value);
    // The stored caption may equal Value while the window holds what the user typed.
    if (HandleAllocated()) WinApi::EditSetText(Handle(), CaptionW());
}

TEdit::TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

void TEdit::CreateParams(TCreateParams& Params) {
    TCustomEdit::CreateParams(Params);
    Params.WinClassName = L"TEdit";
}

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(csSetCaption | csDoubleClicks);
    SetTabStop(true);
}

void TButtonControl::WndProc(TMessage& Message) {
    // Only BN_CLICKED is handled here; other command notifications go to the base class.
    if (Message.Msg == CN_COMMAND && NotifyCode(Message.WParam) == WinApi::BN_CLICKED_CODE) {
        Clicked();
        Message.Result = 0;
        return;
    }
    TWinControl::WndProc(Message);
}

void TButtonControl::CreateWnd() {
    TWinControl::CreateWnd();
    // Copies a mark set before the window existed, since the new window starts unmarked.
    if (FChecked) WinApi::ButtonSetCheck(Handle(), true);
}

void TButtonControl::StoreChecked(bool Value) {
    FChecked = Value;
    if (HandleAllocated()) WinApi::ButtonSetCheck(Handle(), Value);
}

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) { SetBounds(Left(), Top(), 75, 25); }

void TButton::SetDefault(bool Value) {
    if (Value == FDefault) return;
    FDefault = Value;
    // The push-button style is chosen in CreateParams, so the window has to be made again for the
    // change to show.
    RecreateWnd();
}

void TButton::CreateParams(TCreateParams& Params) {
    TButtonControl::CreateParams(Params);
    Params.WinClassName = L"TButton";
    Params.SysClassName = L"Button";
    Params.Style |= FDefault ? WinApi::BS_DEFPUSHBUTTON_STYLE : WinApi::BS_PUSHBUTTON_STYLE;
}

void TButton::WndProc(TMessage& Message) {
    if (Message.Msg == CM_DIALOGCOMMAND) {
        // Enter arrives as id::Ok and Esc as id::Cancel. A hidden or disabled button answers 0,
        // and the form then asks the next control.
        const bool Mine = (Message.WParam == id::Ok && FDefault) || (Message.WParam == id::Cancel && FCancel);
        if (Mine && Visible() && Enabled()) {
            Click();
            Message.Result = 1;
        } else {
            Message.Result = 0;
        }
        return;
    }
    TButtonControl::WndProc(Message);
}

const TClassInfo TRadioButton::ClassInfo{&TWinControl::ClassInfo};

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) { SetBounds(Left(), Top(), 113, 17); }

void TRadioButton::CreateParams(TCreateParams& Params) {
    TButtonControl::CreateParams(Params);
    Params.WinClassName = L"TRadioButton";
    Params.SysClassName = L"Button";
    Params.Style |= WinApi::BS_AUTORADIOBUTTON_STYLE;
    // The first radio button of a parent starts the group the system's arrow
    // keys and automatic unmarking work within.
    if (Parent()) {
        // Only the first radio button among the siblings counts. With children [label, radio A,
        // radio B], A gets ws::Group and B does not.
        for (int I = 0; I < Parent()->ControlCount(); ++I) {
            if (auto* R = ObjectAs<TRadioButton>(Parent()->Controls(I))) {
                if (R == this) Params.Style |= ws::Group;
                break;
            }
        }
    }
}

void TRadioButton::SetChecked(bool Value) {
    // Returning on an unchanged value ends the recursion, because unmarking an already unmarked
    // sibling stops here.
    if (Value == FChecked) return;
    StoreChecked(Value);
    if (!Value) return;
    if (Parent()) {
        for (int I = 0; I < Parent()->ControlCount(); ++I) {
            auto* R = ObjectAs<TRadioButton>(Parent()->Controls(I));
            // Unmarking a sibling stores its mark and returns before any Click.
            if (R && R != this) R->SetChecked(false);
        }
    }
    Click();
}

// A system click only ever marks. An already marked button therefore returns early in SetChecked
// and runs no Click.
void TRadioButton::Clicked() { SetChecked(true); }

TCheckBox::TCheckBox(TComponent* AOwner) : TButtonControl(AOwner) { SetBounds(Left(), Top(), 97, 17); }

void TCheckBox::CreateParams(TCreateParams& Params) {
    TButtonControl::CreateParams(Params);
    Params.WinClassName = L"TCheckBox";
    Params.SysClassName = L"Button";
    Params.Style |= WinApi::BS_AUTOCHECKBOX_STYLE;
}

// The system has turned the mark over already (BS_AUTOCHECKBOX).
void TCheckBox::Clicked() {
    // Without a window there is no system mark to read, so the stored mark is flipped here
    // instead.
    FChecked = HandleAllocated() ? WinApi::ButtonGetCheck(Handle()) : !FChecked;
    Click();
}
