// Forms and the application object that creates them and runs the message loop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Controls.h"
#include "Events.h"
#include "Graphics.h"

enum TFormBorderStyle : uint8_t { bsSingle = 1, bsDialog = 3 };

enum TBorderIcon : uint8_t { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = uint8_t;  // an or of TBorderIcon

enum TPosition : uint8_t { poDesigned, poScreenCenter };

using TCloseQueryEvent = TEvent<void(TObject* Sender, bool& CanClose)>;
// A key going down anywhere in a form, before its focused control hears of
// it; a handler that takes the key sets Handled.
using TShortCutEvent = TEvent<void(uint16_t Key, TShiftState Shift, bool Repeat, bool& Handled)>;

constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

class TForm : public TWinControl {
public:
    // ClassName names the form's window class (L"TForm1"): tools that look for
    // the program's windows go by it.
    TForm(TComponent* AOwner, std::wstring ClassName);
    ~TForm() override;

    TFormBorderStyle BorderStyle = bsSingle;
    TBorderIcons BorderIcons = biSystemMenu | biMinimize | biMaximize;
    TPosition Position = poDesigned;
    // Gives the client area this size of the design (at 96 dots per inch): the
    // outer size follows from it at the form's resolution, now and whenever
    // the resolution changes.
    void SetClientSize(int AWidth, int AHeight);
    // The outer size of the window at a resolution: its client area of the
    // design there, and the frame the system draws there.
    TPoint OuterSize(int PixelsPerInch);
    // Takes another resolution: the sizes of the design again, fonts and
    // icons made anew at it, the window at Suggested's corner (its own
    // corner without one) with its own size there.
    void ChangeScale(int PixelsPerInch, const TRect* Suggested);
    TIcon* Icon() const { return FIcon.get(); }
    // The window's icon from the program's resources, both sizes; wins over Icon.
    std::wstring IconResource;

    // Keys arrive as keys with a Japanese input method switched on (never as
    // VK_PROCESSKEY): the form's windows take no input method. Set before the
    // window is made.
    bool DisableIme = false;

    TNotifyEvent OnCreate;
    TCloseQueryEvent OnCloseQuery;
    TShortCutEvent OnShortCut;

    // Runs OnCreate; the application calls it once the constructor is done.
    void DoCreate();

    void Show();
    // Stay on top of every window that is not itself on top, keeping the
    // form's place and size.
    void SetTopmost(bool Value);
    // False while a modal window holds this one disabled, the system's own
    // dialogs included (they disable their owner without telling us).
    bool AcceptsInput();
    // Shows the form with every other form disabled and returns when it closes.
    int ShowModal();
    int ModalResult = mrNone;
    bool Modal() const { return FModal; }

    // Asks OnCloseQuery; on yes the main form ends the application, any other
    // form is hidden. A failure in OnCloseQuery leaves the form as it is.
    void Close();
    bool CloseQuery();

    // The keyboard cues (uis::HideFocus, uis::HideAccel) the form hides: all
    // until the keyboard is first used in it, as Windows does, unless the
    // system shows them always. Wine keeps no such state for a window.
    unsigned UIState() const { return FUIState; }
    // A key going down in the form, before the control with the focus hears
    // of it: the keyboard cues show, and OnShortCut may take the key; true
    // when it did.
    bool ShortCut(uint16_t Key, TShiftState Shift, bool Repeat);
    // What the message loop does with each message for the form's windows:
    // keys first to ShortCut, then the keyboard handling of dialogs.
    bool PreProcessMessage(void* Msg);
    // Moves the focus to the next (or previous) control that Tab visits: the
    // tab stops that show and take input, depth first through every child in
    // tab order, round at the end. The system's dialog navigation passes
    // over the children of a control that is itself a tab stop.
    void SelectNext(bool Forward);
    // The windowed control that has the focus, when it lies in the form.
    TWinControl* FocusedControl() const;

    void WndProc(TMessage& Message) override;
    // Also takes the resolution of the monitor the placement puts it on.
    void SetPlacement(const TWindowPlacement& Value) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void CreateWindowHandle(const TCreateParams& Params) override;

private:
    void ChangeUIState(unsigned Action, unsigned Cues);
    // Takes its window's resolution when it differs from the form's; true then.
    bool SyncScale();
    void SetWindowIcons();

    std::wstring FClassName;
    // The form's resolution: the system's until the window exists, then that
    // of the monitor the window is on.
    TScaler FScaler;
    unsigned FUIState = 0;
    std::unique_ptr<TIcon> FIcon;
    bool FModal = false;
    bool FShownOnce = false;
    // The window that had the focus when the form was last deactivated.
    TWindowHandle FLastFocus = nullptr;
    int FClientWidth = 0, FClientHeight = 0;  // of the design
};

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    void Initialize();
    const std::wstring& Title() const { return FTitle; }
    void SetTitle(const std::wstring& Value);

    // Constructs a form and tells it it has been created. Ref is set as soon as
    // the form exists, before its creation handler runs, so that the handler
    // reaches the form through it. The first form becomes the main form.
    template <class T>
    void CreateForm(T*& Ref) {
        Ref = new T(this);
        AddForm(Ref);
        Ref->DoCreate();
    }

    TForm* MainForm() const { return FMainForm; }
    const std::vector<TForm*>& Forms() const { return FForms; }
    // Shows the main form and handles messages until it has closed.
    void Run();
    // Ends Run once the current message is handled.
    void Terminate();
    bool Terminated() const { return FTerminated; }

    // The error box every failure that escapes a handler ends in.
    void ShowException(const Exception& E);
    // A message box owned by the active form (else the main form), with every
    // other form disabled while it is open; returns the button pressed.
    int MessageBox(const std::wstring& Text, const std::wstring& Caption, unsigned Flags);
    // The form whose window is the active one, or none.
    TForm* ActiveForm() const;

    // WinHelp's file, whole: the program's folder may lie beyond the ANSI code
    // page. HelpCommand asks WinHelp about it (help::Contents ...); once it
    // has, the application sends WinHelp's quit request for it when it ends,
    // and only then.
    std::wstring HelpFile;
    void HelpCommand(unsigned Command, uintptr_t Data);
    // False on Windows 10 and later, which ship no WinHelp viewer at all.
    static bool HasWinHelp();
    // Opens a help page in the user's browser; raises naming it when it is missing.
    void ShowHelpPage(const std::wstring& Page);
    TWindowHandle Handle();

    // Runs a nested message loop until Done says so (modal forms use it).
    void ModalLoop(const TEvent<bool()>& Done);
    // Disables every visible form but Except; returns those it disabled.
    std::vector<TForm*> DisableForms(TForm* Except);
    static void EnableForms(const std::vector<TForm*>& Forms);

    // The tooltip that shows the Hint of controls with ShowHint set, in the
    // resolution of the form the controls are on.
    void RegisterHints(TWinControl* Root);
    // Shows Control's tooltip just below it, as the pointer resting on it
    // would, for a control the keyboard reached; hides the one shown before.
    // None (or a control with no tooltip) only hides.
    void ShowKeyHint(TWinControl* Control);
    TWinControl* KeyHintControl() const { return FHintControl; }

    // Restores the main form if minimised and brings forward the window that
    // takes the user's input: the main form, or the modal window over it.
    void BringToFront();
    void ScaleHints(const TScaler& Scaler);

    // Takes a form constructed elsewhere into the application's list.
    void AddForm(TForm* Form);

private:
    void Idle();

    std::wstring FTitle;
    TWindowHandle FHandle = nullptr;
    TWindowHandle FToolTip = nullptr;
    TWinControl* FHintRoot = nullptr;
    TWinControl* FHintControl = nullptr;
    TForm* FMainForm = nullptr;
    std::vector<TForm*> FForms;
    bool FTerminated = false;
    bool FWinHelpUsed = false;
};

// The first Windows version without a WinHelp viewer (Windows 10 reports 10.0).
constexpr uint32_t FirstWithoutWinHelp = 10;
inline bool ShipsWinHelp(const TWindowsVersion& Version) { return Version.Major < FirstWithoutWinHelp; }

// The one application object; the program's entry creates it.
extern TApplication* Application;

// The font every form of the program uses, on Control: "ＭＳ Ｐゴシック",
// Shift-JIS, Height of the design through the control's scaler, or an
// installed Japanese font where that one is missing.
void SetDefaultFont(TControl& Control, int Height = DefaultFontHeight);
