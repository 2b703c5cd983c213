#include "Forms.h"

#include "FormsApi.h"
#include "StdCtrlsApi.h"
#include "SysUtils.h"
#include "WinApi.h"

TApplication* Application = nullptr;

namespace {

constexpr uint32_t WM_QUERYENDSESSION_ = 0x0011;
constexpr uint32_t WS_EX_DLGMODALFRAME_ = 0x0001;
constexpr unsigned MB_ICONERROR_ = 0x10;

}  // namespace

void SetDefaultFont(TFont& Font, int Height) {
    // Asking the system once is enough: every form of the run gets the same answer.
    static const std::wstring Name = WinApi::InstalledFont(L"ＭＳ Ｐゴシック", ShiftJisCharset);
    if (!Name.empty()) Font.SetName(Name);
    Font.SetCharset(ShiftJisCharset);
    Font.SetHeight(Height);
    Font.SetColor(clWindowText);
}

TForm::TForm(TComponent* AOwner, std::wstring ClassName)
    : TWinControl(AOwner), FClassName(std::move(ClassName)), FIcon(new TIcon) {
    SetVisible(false);
    SetParentFont(false);
    SetDefaultFont(*Font());
}

TForm::~TForm() = default;

void TForm::SetClientSize(int AWidth, int AHeight) {
    FClientWidth = AWidth;
    FClientHeight = AHeight;
    TCreateParams Params;
    CreateParams(Params);
    TRect R = WinApi::AdjustWindowRect(AWidth, AHeight, Params.Style, Params.ExStyle);
    SetBounds(Left(), Top(), R.Width(), R.Height());
}

void TForm::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.WinClassName = FClassName;
    Params.Style = ws::Caption | ws::ClipChildren | ws::ClipSiblings;
    Params.ExStyle = ws::ExControlParent;
    if (BorderStyle == bsDialog) {
        Params.Style |= ws::Popup | ws::SysMenu;
        Params.ExStyle |= WS_EX_DLGMODALFRAME_;
    } else {
        if (BorderIcons & biSystemMenu) Params.Style |= ws::SysMenu;
        if (BorderIcons & biMinimize) Params.Style |= ws::MinimizeBox;
        if (BorderIcons & biMaximize) Params.Style |= ws::MaximizeBox;
    }
    // Secondary forms belong to the hidden application window, not to the
    // main form: a window owned by a topmost one is made topmost with it, and
    // stay on top is the main form's alone.
    Params.WndParent = nullptr;
    if (Application && Application->MainForm() && Application->MainForm() != this)
        Params.WndParent = Application->Handle();
}

void TForm::CreateWnd() {
    TWinControl::CreateWnd();
    if (!IconResource.empty())
        WinApi::SetWindowIcons(Handle(), WinApi::LoadResourceIcon(IconResource, 32),
                               WinApi::LoadResourceIcon(IconResource, 16));
    else if (!FIcon->Empty())
        WinApi::SetWindowIcons(Handle(), FIcon->Handle(), FIcon->Handle());
}

void TForm::DoCreate() {
    if (!OnCreate) return;
    try {
        OnCreate(this);
    } catch (...) {
        HandleException();
    }
}

void TForm::Show() {
    if (!FShownOnce && Position == poScreenCenter) {
        TPoint Screen = WinApi::ScreenSize();
        int X = (Screen.X - Width()) / 2;
        int Y = (Screen.Y - Height()) / 2;
        SetBounds(X < 0 ? 0 : X, Y < 0 ? 0 : Y, Width(), Height());
    }
    FShownOnce = true;
    HandleNeeded();
    SetVisible(true);
    WinApi::BringToFront(Handle());
}

int TForm::ShowModal() {
    std::vector<TForm*> Disabled = Application->DisableForms(this);
    FModal = true;
    ModalResult = mrNone;
    Show();
    Application->ModalLoop([this] { return ModalResult != mrNone || !Visible() || Application->Terminated(); });
    Hide();
    FModal = false;
    TApplication::EnableForms(Disabled);
    if (Application->MainForm() && Application->MainForm()->Visible())
        WinApi::BringToFront(Application->MainForm()->Handle());
    return ModalResult;
}

bool TForm::CloseQuery() {
    bool CanClose = true;
    if (OnCloseQuery) OnCloseQuery(this, CanClose);
    return CanClose;
}

void TForm::Close() {
    if (!CloseQuery()) return;
    if (FModal) {
        if (ModalResult == mrNone) ModalResult = mrCancel;
        return;
    }
    if (Application && Application->MainForm() == this) {
        Hide();
        Application->Terminate();
    } else {
        Hide();
    }
}

namespace {

// Offers a dialog key to every control inside Root until one takes it.
bool OfferDialogKey(TWinControl* Root, uintptr_t Key) {
    for (int I = 0; I < Root->ControlCount(); ++I) {
        TControl* C = Root->Controls(I);
        if (!C->Visible() || !C->Enabled()) continue;
        if (C->Perform(CM_DIALOGKEY, Key) != 0) return true;
        if (auto* W = dynamic_cast<TWinControl*>(C))
            if (OfferDialogKey(W, Key)) return true;
    }
    return false;
}

}  // namespace

void TForm::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case wm::Close:
            Close();
            return;
        case wm::EraseBkgnd:
            // The form's window class has no brush of its own.
            WinApi::FillSolidRect(reinterpret_cast<TDCHandle>(Message.WParam), ClientRect(), ColorToRGB(Color()));
            Message.Result = 1;
            return;
        case wm::Command: {
            // Enter and Esc reach a form from the dialog manager as IDOK and
            // IDCANCEL from no control of ours: they go to the default and
            // the cancel button.
            const int Id = static_cast<int>(Message.WParam & 0xFFFF);
            const bool FromControl = Message.LParam && FromHandle(reinterpret_cast<TWindowHandle>(Message.LParam));
            if (!FromControl && (Id == WinApi::IDOK_ID || Id == WinApi::IDCANCEL_ID)) {
                OfferDialogKey(this, Id == WinApi::IDOK_ID ? 0x0D : 0x1B);
                Message.Result = 0;
                return;
            }
            break;
        }
        case WinApi::WM_NEXTDLGCTL_MSG:
            // What a dialog's own procedure does for the dialog manager's Tab.
            if (HandleAllocated() && !(Message.LParam & 0xFFFF)) {
                TWindowHandle Next = WinApi::NextTabItem(Handle(), WinApi::GetFocus(), Message.WParam != 0);
                if (Next) WinApi::SetFocus(Next);
                Message.Result = 0;
                return;
            }
            break;
        case WinApi::WM_ACTIVATE_MSG:
            ActivateChanged(Message);
            return;
        case WM_QUERYENDSESSION_: {
            // The session may end only once the state is saved; a save that
            // fails refuses it.
            bool CanClose = false;
            try {
                CanClose = CloseQuery();
            } catch (...) {
                HandleException();
            }
            Message.Result = CanClose ? 1 : 0;
            return;
        }
        case wm::Notify:
            if (WinApi::AnswerToolTipText(Message, [](TWindowHandle Tool) {
                    TWinControl* C = TWinControl::FromHandle(Tool);
                    return C ? AnsiToWide(C->Hint) : std::wstring();
                }))
                return;
            break;
        default:
            break;
    }
    TWinControl::WndProc(Message);
}

void TForm::ActivateChanged(TMessage& Message) {
    TWindowHandle Focus = WinApi::GetFocus();
    const bool Inside = HandleAllocated() && Focus && WinApi::IsChild(Handle(), Focus);
    if ((Message.WParam & 0xFFFF) == 0) {
        // Deactivated: remember the control that had the focus, for the return.
        if (Inside) FLastFocus = Focus;
        TWinControl::WndProc(Message);
        return;
    }
    TWinControl::WndProc(Message);
    if (!HandleAllocated()) return;
    Focus = WinApi::GetFocus();
    if (Focus && WinApi::IsChild(Handle(), Focus)) return;
    TWindowHandle Target = FLastFocus && WinApi::IsChild(Handle(), FLastFocus) && WinApi::IsWindowEnabled(FLastFocus)
                               ? FLastFocus
                               : WinApi::NextTabItem(Handle(), nullptr, false);
    if (Target) WinApi::SetFocus(Target);
}

TApplication::TApplication() : TComponent(nullptr) { Application = this; }

TApplication::~TApplication() {
    // Forms go before the application window they may belong to.
    while (!FForms.empty()) {
        TForm* F = FForms.back();
        FForms.pop_back();
        delete F;
    }
    if (!HelpFile.empty()) WinApi::WinHelp(Handle(), HelpFile, 2 /* HELP_QUIT */, 0);
    if (FHandle) WinApi::DestroyWindow(FHandle);
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
    WinApi::InitCommonControls();
    SetExceptionHook([this](const Exception& E) { ShowException(E); });
}

void TApplication::SetTitle(const std::wstring& Value) {
    FTitle = Value;
    if (FHandle) WinApi::SetWindowTextW(FHandle, Value);
}

TWindowHandle TApplication::Handle() {
    if (!FHandle) FHandle = WinApi::CreateApplicationWindow(FTitle);
    return FHandle;
}

void TApplication::AddForm(TForm* Form) {
    FForms.push_back(Form);
    if (!FMainForm) FMainForm = Form;
}

void TApplication::Run() {
    if (!FMainForm) return;
    FMainForm->Show();
    RegisterHints(FMainForm);
    ModalLoop([this] { return FTerminated; });
}

void TApplication::Terminate() {
    if (FTerminated) return;
    FTerminated = true;
    WinApi::PostQuitMessage();
}

void TApplication::ModalLoop(const std::function<bool()>& Done) {
    bool Running = WinApi::RunMessageLoop(
        Done, [this] { Idle(); },
        [this](void* Msg) {
            // Modeless forms get the keyboard handling of dialogs (Tab, Enter, Esc).
            for (TForm* F : FForms)
                if (F != FMainForm && F->HandleAllocated() && F->Visible() &&
                    WinApi::IsDialogMessage(F->Handle(), Msg))
                    return true;
            return false;
        });
    if (!Running) FTerminated = true;
}

void TApplication::Idle() { UpdateControlUnderPointer(); }

void TApplication::ShowException(const Exception& E) { MessageBox(E.Message(), FTitle, MB_ICONERROR_); }

int TApplication::MessageBox(const std::wstring& Text, const std::wstring& Caption, unsigned Flags) {
    std::vector<TForm*> Disabled = DisableForms(nullptr);
    int Result = WinApi::MessageBox(Handle(), Text, Caption, Flags);
    EnableForms(Disabled);
    return Result;
}

std::vector<TForm*> TApplication::DisableForms(TForm* Except) {
    std::vector<TForm*> Disabled;
    for (TForm* F : FForms)
        if (F != Except && F->Enabled()) {
            F->SetEnabled(false);
            Disabled.push_back(F);
        }
    return Disabled;
}

void TApplication::EnableForms(const std::vector<TForm*>& Forms) {
    for (TForm* F : Forms) F->SetEnabled(true);
}

namespace {

void AddHintTools(TWindowHandle Tip, TWindowHandle Owner, TWinControl* Control) {
    for (int I = 0; I < Control->ControlCount(); ++I) {
        auto* W = dynamic_cast<TWinControl*>(Control->Controls(I));
        if (!W) continue;
        if (W->ShowHint()) WinApi::ToolTipAddTool(Tip, Owner, W->Handle());
        AddHintTools(Tip, Owner, W);
    }
}

}  // namespace

void TApplication::RegisterHints(TWinControl* Root) {
    // The tooltip belongs to the hidden application window: owned by the main
    // form, it would be raised above it by stay on top, and Wine then leaves
    // the form itself below the tooltip and not topmost.
    if (!FToolTip) FToolTip = WinApi::CreateToolTip(Handle());
    AddHintTools(FToolTip, Root->Handle(), Root);
}
