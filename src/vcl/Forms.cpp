#include "Forms.h"

#include <algorithm>

#include "FormsApi.h"
#include "ShellFiles.h"
#include "StdCtrlsApi.h"
#include "SysUtils.h"
#include "WinApi.h"

TApplication* Application = nullptr;

namespace {

int LowWord(uintptr_t W) { return static_cast<int>(W & 0xFFFF); }

// The tab stops of Parent's tree that show and take input, in tab order.
void CollectTabStops(const TWinControl* Parent, std::vector<TWinControl*>& Out) {
    for (TWinControl* C : Parent->TabList()) {
        if (!C->Visible() || !C->Enabled()) continue;
        if (C->TabStop()) Out.push_back(C);
        CollectTabStops(C, Out);
    }
}

// Asks C and then its windowed children, depth first, until one answers.
bool AskForDialogCommand(TWinControl* C, int Id) {
    for (int I = 0; I < C->WinControlCount(); ++I) {
        TWinControl* W = C->WinControls(I);
        if (!W->Visible() || !W->Enabled()) continue;
        if (W->Perform(CM_DIALOGCOMMAND, static_cast<uintptr_t>(Id)) != 0) return true;
        if (AskForDialogCommand(W, Id)) return true;
    }
    return false;
}

}  // namespace

void SetDefaultFont(TControl& Control, int Height) {
    // Asked of the system once per run: the fonts installed do not change
    // under a running program in any way that matters here.
    static const std::wstring Name = WinApi::InstalledFont(L"ＭＳ Ｐゴシック", ShiftJisCharset);
    TFont& Font = *Control.Font();
    if (!Name.empty()) Font.SetName(Name);
    Font.SetCharset(ShiftJisCharset);
    Control.SetDesignFontHeight(Height);
    Font.SetColor(clWindowText);
}

TForm::TForm(TComponent* AOwner, std::wstring ClassName)
    : TWinControl(AOwner), FClassName(std::move(ClassName)), FScaler(WinApi::SystemDpi()), FIcon(new TIcon) {
    SetVisible(false);
    SetParentFont(false);
    SetOwnScaler(&FScaler);
    SetDefaultFont(*this);
    if (!WinApi::KeyboardCuesAlwaysShown()) FUIState = uis::HideFocus | uis::HideAccel;
}

TForm::~TForm() = default;

void TForm::SetClientSize(int AWidth, int AHeight) {
    FClientWidth = AWidth;
    FClientHeight = AHeight;
    const TPoint Size = OuterSize(FScaler.PixelsPerInch());
    SetBounds(Left(), Top(), Size.X, Size.Y);
}

TPoint TForm::OuterSize(int PixelsPerInch) {
    const TScaler S(PixelsPerInch);
    TCreateParams Params;
    CreateParams(Params);
    const TRect R = WinApi::AdjustWindowRect(S.Scale(FClientWidth), S.Scale(FClientHeight), Params.Style,
                                             Params.ExStyle, PixelsPerInch);
    return {R.Width(), R.Height()};
}

void TForm::ChangeScale(int PixelsPerInch, const TRect* Suggested) {
    if (PixelsPerInch <= 0) return;
    const bool Changed = PixelsPerInch != FScaler.PixelsPerInch();
    if (Changed) {
        FScaler = TScaler(PixelsPerInch);
        ScaleChanged();
    }
    // The size is always ours: the system asked for it (WM_GETDPISCALEDSIZE)
    // before it suggested the rectangle, and one that did not ask would only
    // have scaled the present size, a pixel off now and then, over and over.
    const TPoint Size = OuterSize(PixelsPerInch);
    SetBounds(Suggested ? Suggested->Left : Left(), Suggested ? Suggested->Top : Top(), Size.X, Size.Y);
    if (!Changed) return;
    if (HandleAllocated()) SetWindowIcons();
    if (Application && Application->MainForm() == this) Application->ScaleHints(FScaler);
}

bool TForm::SyncScale() {
    if (!HandleAllocated()) return false;
    const int PixelsPerInch = WinApi::WindowDpi(Handle());
    if (PixelsPerInch == FScaler.PixelsPerInch()) return false;
    ChangeScale(PixelsPerInch, nullptr);
    return true;
}

void TForm::SetPlacement(const TWindowPlacement& Value) {
    TWinControl::SetPlacement(Value);
    SyncScale();
}

void TForm::SetWindowIcons() {
    if (!IconResource.empty())
        WinApi::SetWindowIcons(Handle(), WinApi::LoadResourceIcon(IconResource, FScaler.Scale(LargeIconSize)),
                               WinApi::LoadResourceIcon(IconResource, FScaler.Scale(SmallIconSize)));
    else if (!FIcon->Empty())
        WinApi::SetWindowIcons(Handle(), FIcon->Handle(), FIcon->Handle());
}

void TForm::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.WinClassName = FClassName;
    Params.Style = ws::Caption | ws::ClipChildren | ws::ClipSiblings;
    Params.ExStyle = ws::ExControlParent;
    if (BorderStyle == bsDialog) {
        Params.Style |= ws::Popup | ws::SysMenu;
        Params.ExStyle |= ws::ExDlgModalFrame;
    } else {
        if (BorderIcons & biSystemMenu) Params.Style |= ws::SysMenu;
        if (BorderIcons & biMinimize) Params.Style |= ws::MinimizeBox;
        if (BorderIcons & biMaximize) Params.Style |= ws::MaximizeBox;
    }
    // Secondary forms belong to the hidden application window: owned by the
    // main form they would follow it into and out of stay on top, and the
    // system would keep the main form below them. The main form belongs to
    // nobody, which gives it its taskbar button.
    Params.WndParent = nullptr;
    if (Application && Application->MainForm() && Application->MainForm() != this)
        Params.WndParent = Application->Handle();
}

void TForm::CreateWindowHandle(const TCreateParams& Params) {
    if (IconResource.empty()) return TWinControl::CreateWindowHandle(Params);
    // Icons set on a window that exists make the system draw the frame's and
    // the taskbar's anew, once for each: some milliseconds of the start.
    TCreateParams WithIcons = Params;
    WithIcons.Icon = WinApi::LoadResourceIcon(IconResource, FScaler.Scale(LargeIconSize));
    WithIcons.SmallIcon = WinApi::LoadResourceIcon(IconResource, FScaler.Scale(SmallIconSize));
    TWinControl::CreateWindowHandle(WithIcons);
}

void TForm::CreateWnd() {
    TWinControl::CreateWnd();
    if (DisableIme) WinApi::DisableIme(Handle());
    // The window is on a monitor now; a change of resolution sets the icons,
    // else the resource's came with the window.
    if (!SyncScale() && IconResource.empty()) SetWindowIcons();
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
    // The window first: its monitor's resolution gives the size to centre.
    HandleNeeded();
    if (!FShownOnce && Position == poScreenCenter) {
        TPoint Screen = WinApi::ScreenSize();
        int X = (Screen.X - Width()) / 2;
        int Y = (Screen.Y - Height()) / 2;
        SetBounds(X < 0 ? 0 : X, Y < 0 ? 0 : Y, Width(), Height());
    }
    FShownOnce = true;
    SetVisible(true);
    WinApi::BringToFront(Handle());
}

void TForm::SetTopmost(bool Value) { WinApi::SetWindowTopmost(Handle(), Value); }

bool TForm::AcceptsInput() { return Enabled() && (!HandleAllocated() || WinApi::IsWindowEnabled(Handle())); }

// Not cloned: the 32-bit compiler's link-time optimiser fails on a clone of
// this function once two forms show modally (GCC 12, binds_to_current_def_p).
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((noclone))
#endif
int TForm::ShowModal() {
    std::vector<TForm*> Disabled = Application->DisableForms(this);
    FModal = true;
    ModalResult = mrNone;
    Show();
    Application->ModalLoop([this] { return ModalResult != mrNone || !Visible() || Application->Terminated(); });
    // The others are enabled again before this one goes, so that the system
    // hands the activation back to the window that had it.
    TApplication::EnableForms(Disabled);
    Hide();
    FModal = false;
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

bool TForm::PreProcessMessage(void* Msg) {
    const auto* M = static_cast<const TQueuedMessage*>(Msg);
    if (M->Message != wm::KeyDown && M->Message != wm::SysKeyDown) return WinApi::IsDialogMessage(Handle(), Msg);
    const TWindowHandle Before = WinApi::GetFocus();
    const bool Handled = ShortCut(static_cast<uint16_t>(M->WParam), KeyShiftState(), (M->LParam & KeyWasDown) != 0) ||
                         WinApi::IsDialogMessage(Handle(), Msg);
    // A key that moved the focus shows the tooltip of the control it reached:
    // the keyboard's user learns what a slot holds without the pointer. A key
    // that opened a window and came back to the same control shows nothing.
    const TWindowHandle After = WinApi::GetFocus();
    if (After != Before && Application) Application->ShowKeyHint(FromHandle(After));
    return Handled;
}

bool TForm::ShortCut(uint16_t Key, TShiftState Shift, bool Repeat) {
    if (FUIState & (uis::HideFocus | uis::HideAccel)) ChangeUIState(uis::Clear, uis::HideFocus | uis::HideAccel);
    bool Handled = false;
    if (!OnShortCut) return false;
    // Called from the message loop, where no window procedure catches.
    try {
        OnShortCut(Key, Shift, Repeat, Handled);
    } catch (...) {
        HandleException();
        return true;
    }
    return Handled;
}

// WM_CHANGEUISTATE: the system's default then tells the whole tree
// (WM_UPDATEUISTATE); the form's own state changes here in any case.
void TForm::ChangeUIState(unsigned Action, unsigned Cues) {
    Perform(wm::ChangeUIState, (static_cast<uintptr_t>(Cues) << 16) | Action);
}

void TForm::SelectNext(bool Forward) {
    std::vector<TWinControl*> Stops;
    CollectTabStops(this, Stops);
    if (Stops.empty()) return;
    const auto At = std::find(Stops.begin(), Stops.end(), FocusedControl());
    size_t Next;
    if (At == Stops.end())
        Next = Forward ? 0 : Stops.size() - 1;
    else if (Forward)
        Next = (static_cast<size_t>(At - Stops.begin()) + 1) % Stops.size();
    else
        Next = (static_cast<size_t>(At - Stops.begin()) + Stops.size() - 1) % Stops.size();
    Stops[Next]->SetFocus();
}

TWinControl* TForm::FocusedControl() const {
    TWinControl* C = FromHandle(WinApi::GetFocus());
    return C && C != this && ContainsControl(C) ? C : nullptr;
}

void TForm::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case wm::Close:
            Close();
            return;
        case wm::QueryUIState:
            Message.Result = static_cast<intptr_t>(FUIState);
            return;
        case wm::ChangeUIState:
        case wm::UpdateUIState: {
            const unsigned Action = static_cast<unsigned>(LowWord(Message.WParam));
            const unsigned Cues = static_cast<unsigned>((Message.WParam >> 16) & (uis::HideFocus | uis::HideAccel));
            const unsigned Before = FUIState;
            if (Action == uis::Set || (Action == uis::Initialize && !WinApi::KeyboardCuesAlwaysShown()))
                FUIState |= Cues;
            else if (Action == uis::Clear || Action == uis::Initialize)
                FUIState &= ~Cues;
            DefaultHandler(Message);
            if (FUIState != Before)
                if (TWinControl* C = FocusedControl()) C->Invalidate();
            return;
        }
        case CM_BRINGTOFRONT:
            if (Application && Application->MainForm() == this) Application->BringToFront();
            Message.Result = 0;
            return;
        case wm::Command:
            // Enter and Esc in a form come as IDOK and IDCANCEL from no control.
            if (Message.LParam == 0 && (LowWord(Message.WParam) == id::Ok || LowWord(Message.WParam) == id::Cancel)) {
                AskForDialogCommand(this, LowWord(Message.WParam));
                Message.Result = 0;
                return;
            }
            break;
        case wm::Activate:
            if (LowWord(Message.WParam) == 0) {
                if (Application) Application->ShowKeyHint(nullptr);
                // Deactivated: remember where the focus was, to put it back.
                const TWindowHandle Focus = WinApi::GetFocus();
                TWinControl* C = FromHandle(Focus);
                if (C && C != this && ContainsControl(C)) FLastFocus = Focus;
            } else if (((Message.WParam >> 16) & 0xFFFF) == 0) {
                // Activated and not minimised: the focus goes back where it was.
                TWinControl* C = FromHandle(FLastFocus);
                if (!(C && C != this && ContainsControl(C) && C->Visible() && C->Enabled())) {
                    // First activation, or that control is gone: the first
                    // control Tab reaches, as in any dialog.
                    C = FromHandle(WinApi::NextTabItem(Handle(), nullptr, false));
                    if (C && (C == this || !ContainsControl(C))) C = nullptr;
                }
                if (C) {
                    C->SetFocus();
                    Message.Result = 0;
                    return;
                }
            }
            break;
        case wm::GetDpiScaledSize:
            // Our size at the coming resolution, so that the rectangle the
            // system then suggests has it.
            *reinterpret_cast<TPoint*>(Message.LParam) = OuterSize(static_cast<int>(Message.WParam));
            Message.Result = 1;
            return;
        case wm::DpiChanged:
            ChangeScale(static_cast<int>(Message.WParam & 0xFFFF), reinterpret_cast<const TRect*>(Message.LParam));
            Message.Result = 0;
            return;
        case wm::QueryEndSession: {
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
                    return C ? C->Hint : std::wstring();
                }))
                return;
            break;
        default:
            break;
    }
    TWinControl::WndProc(Message);
}

TApplication::TApplication() : TComponent(nullptr) { Application = this; }

TApplication::~TApplication() {
    // Forms go before the application window they may belong to.
    while (!FForms.empty()) {
        TForm* F = FForms.back();
        FForms.pop_back();
        delete F;
    }
    if (FWinHelpUsed) HelpCommand(help::Quit, 0);
    if (FHandle) WinApi::DestroyWindow(FHandle);
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
    WinApi::InitCommonControls();
    SetExceptionHook([this](const Exception& E) { ShowException(E); });
}

void TApplication::HelpCommand(unsigned Command, uintptr_t Data) {
    WinApi::WinHelp(Handle(), HelpFile, Command, Data);
    if (Command != help::Quit) FWinHelpUsed = true;
}

bool TApplication::HasWinHelp() { return ShipsWinHelp(WinApi::WindowsVersion()); }

void TApplication::ShowHelpPage(const std::wstring& Page) {
    // The system's report of a missing file names no help and may not be in Japanese.
    if (!IsExistingFile(Page)) throw Exception(L"次のヘルプファイルが見つかりません。\n\n" + Page);
    WinApi::ShellOpen(Handle(), Page);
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

void TApplication::ModalLoop(const TEvent<bool()>& Done) {
    bool Running = WinApi::RunMessageLoop(
        Done, [this] { Idle(); },
        [this](void* Msg) {
            // Every form gets the keyboard handling of dialogs, for the
            // messages to its own windows: Tab and Shift+Tab in tab order,
            // arrows within a group, mnemonics, Enter and Esc.
            const TWindowHandle Root = WinApi::MessageRootWindow(Msg);
            if (!Root) return false;
            for (TForm* F : FForms)
                if (F->HandleAllocated() && F->Handle() == Root) return F->PreProcessMessage(Msg);
            return false;
        });
    if (!Running) FTerminated = true;
}

void TApplication::Idle() {
    TControl* Before = ControlUnderPointer();
    UpdateControlUnderPointer();
    // The pointer takes over from the keyboard: its own tooltip shows now.
    if (FHintControl && ControlUnderPointer() != Before) ShowKeyHint(nullptr);
}

void TApplication::BringToFront() {
    if (!FMainForm || !FMainForm->HandleAllocated()) return;
    const TWindowHandle Main = FMainForm->Handle();
    WinApi::RestoreIfMinimized(Main);
    WinApi::BringToFront(WinApi::InputWindowOf(Main));
}

void TApplication::ShowException(const Exception& E) { MessageBox(E.Message(), FTitle, mb::IconError); }

TForm* TApplication::ActiveForm() const {
    const TWindowHandle Active = WinApi::GetActiveWindow();
    for (TForm* F : FForms)
        if (Active && F->HandleAllocated() && F->Handle() == Active) return F;
    return nullptr;
}

int TApplication::MessageBox(const std::wstring& Text, const std::wstring& Caption, unsigned Flags) {
    // The box belongs to the active form (a modal one, when one is open): the
    // system disables that form while the box is open and activates it again
    // after. Every other form is disabled here, as a modal form does.
    TForm* Owner = ActiveForm();
    if (!Owner && FMainForm && FMainForm->HandleAllocated() && FMainForm->Visible()) Owner = FMainForm;
    std::vector<TForm*> Disabled = DisableForms(Owner);
    int Result = WinApi::MessageBox(Owner ? Owner->Handle() : Handle(), Text, Caption, Flags);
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
    for (int I = 0; I < Control->WinControlCount(); ++I) {
        TWinControl* W = Control->WinControls(I);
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
    FHintRoot = Root;
    ScaleHints(Root->Scaler());
}

void TApplication::ShowKeyHint(TWinControl* Control) {
    if (FHintControl && FHintRoot->HandleAllocated() && FHintControl->HandleAllocated())
        WinApi::ToolTipTrack(FToolTip, FHintRoot->Handle(), FHintControl->Handle(), false, {});
    FHintControl = nullptr;
    if (!FHintRoot || !Control || !Control->ShowHint() || Control->Hint.empty() || !FHintRoot->ContainsControl(Control))
        return;
    // Where the pointer resting on the control would put it: just below.
    const TPoint At = Control->ClientToScreen({0, Control->Height() + Control->Scaler().Scale(2)});
    WinApi::ToolTipTrack(FToolTip, FHintRoot->Handle(), Control->Handle(), true, At);
    FHintControl = Control;
}

void TApplication::ScaleHints(const TScaler& Scaler) {
    if (FToolTip) WinApi::ScaleToolTip(FToolTip, Scaler.PixelsPerInch(), Scaler.Scale(600));
}
