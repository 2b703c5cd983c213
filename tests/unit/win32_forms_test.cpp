// Forms and system controls in real windows, driven by real input
// (SendInput): clicks through a superclassed system button, Enter and Esc,
// Tab in tab order, the focus coming back, the background a form paints,
// who owns the secondary forms, what a failed creation says, and where a
// window's own icons come from.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Forms.h"
#include "WinApi.h"

namespace {

// The system's button under our own class name, as the library's buttons are.
class TSysButton : public TWinControl {
public:
    TSysButton(TWinControl* AParent, DWORD Kind, int X, int AnswersId = 0)
        : TWinControl(AParent), FKind(Kind), FAnswersId(AnswersId) {
        SetParent(AParent);
        SetBounds(X, 10, 60, 24);
        SetTabStop(true);
        SetCaptionW(L"Btn");
    }
    int Notified = 0;  // BN_CLICKED as the system sent it
    int Clicks = 0;    // OnClick as the program sees it

protected:
    void CreateParams(TCreateParams& P) override {
        TWinControl::CreateParams(P);
        P.WinClassName = L"TTestSysButton";
        P.SysClassName = L"BUTTON";
        P.Style |= FKind;
    }
    void WndProc(TMessage& M) override {
        if (M.Msg == CN_COMMAND && HIWORD(M.WParam) == BN_CLICKED) {
            ++Notified;
            Click();
            return;
        }
        if (M.Msg == CM_DIALOGCOMMAND && FAnswersId != 0 && static_cast<int>(M.WParam) == FAnswersId) {
            Click();
            M.Result = 1;
            return;
        }
        TWinControl::WndProc(M);
    }
    void Click() override {
        ++Clicks;
        TWinControl::Click();
    }

private:
    DWORD FKind;
    int FAnswersId;
};

void Pump(int Rounds = 8) {
    for (int I = 0; I < Rounds; ++I) {
        MSG M;
        while (PeekMessageW(&M, nullptr, 0, 0, PM_REMOVE)) {
            // What the application's loop does: dialog keys for our forms.
            HWND Root = M.hwnd ? GetAncestor(M.hwnd, GA_ROOT) : nullptr;
            if (Root && IsDialogMessageW(Root, &M)) continue;
            TranslateMessage(&M);
            DispatchMessageW(&M);
        }
        UpdateControlUnderPointer();
        Sleep(15);
    }
}

void ClickAt(POINT P) {
    SetCursorPos(P.x, P.y);
    INPUT In[3] = {};
    In[0].type = INPUT_MOUSE;
    In[0].mi.dx = (P.x * 65535) / (GetSystemMetrics(SM_CXSCREEN) - 1);
    In[0].mi.dy = (P.y * 65535) / (GetSystemMetrics(SM_CYSCREEN) - 1);
    In[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &In[0], sizeof(INPUT));
    Pump();
    In[1].type = INPUT_MOUSE;
    In[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    SendInput(1, &In[1], sizeof(INPUT));
    Pump();
    In[2].type = INPUT_MOUSE;
    In[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(1, &In[2], sizeof(INPUT));
    Pump();
}

void Key(WORD Vk, bool Shift = false) {
    std::vector<INPUT> In;
    auto Add = [&](WORD K, bool Up) {
        INPUT I{};
        I.type = INPUT_KEYBOARD;
        I.ki.wVk = K;
        I.ki.dwFlags = Up ? KEYEVENTF_KEYUP : 0;
        In.push_back(I);
    };
    if (Shift) Add(VK_SHIFT, false);
    Add(Vk, false);
    Add(Vk, true);
    if (Shift) Add(VK_SHIFT, true);
    SendInput(static_cast<UINT>(In.size()), In.data(), sizeof(INPUT));
    Pump();
}

POINT CentreOf(TWinControl* C) {
    RECT R;
    GetWindowRect(static_cast<HWND>(C->Handle()), &R);
    return {(R.left + R.right) / 2, (R.top + R.bottom) / 2};
}

HWND H(TWinControl* C) { return static_cast<HWND>(C->Handle()); }

class Win32Forms : public ::testing::Test {
protected:
    void SetUp() override {
        App.reset(new TApplication);
        App->Initialize();
        Main = new TForm(App.get(), L"TTestMainForm");
        App->AddForm(Main);
        Main->SetBounds(100, 100, 0, 0);
        Main->SetClientSize(300, 120);
    }
    void TearDown() override { App.reset(); }
    void ShowMain() {
        Main->Show();
        SetForegroundWindow(H(Main));
        Pump();
    }
    std::unique_ptr<TApplication> App;
    TForm* Main = nullptr;
};

struct ClickCase {
    const char* Name;
    DWORD Kind;
    bool Checks;  // the system checks it on a click
};

// The system's button takes the capture on the press and tells its click on
// the release; the library must not take the capture from it in between.
TEST_F(Win32Forms, ASystemButtonClicksThroughItsOwnNotificationOnce) {
    const ClickCase Cases[] = {
        {"push button", BS_PUSHBUTTON, false},
        {"radio button", BS_AUTORADIOBUTTON, true},
        {"check box", BS_AUTOCHECKBOX, true},
    };
    std::vector<TSysButton*> Buttons;
    int X = 10;
    for (const ClickCase& C : Cases) {
        Buttons.push_back(new TSysButton(Main, C.Kind, X));
        X += 80;
    }
    ShowMain();
    for (size_t I = 0; I < Buttons.size(); ++I) {
        TSysButton* B = Buttons[I];
        int Events = 0;
        B->OnClick = [&Events](TObject*) { ++Events; };
        ClickAt(CentreOf(B));
        EXPECT_EQ(B->Notified, 1) << Cases[I].Name;
        EXPECT_EQ(B->Clicks, 1) << Cases[I].Name;
        EXPECT_EQ(Events, 1) << Cases[I].Name;
        if (Cases[I].Checks) {
            EXPECT_EQ(SendMessageW(H(B), BM_GETCHECK, 0, 0), BST_CHECKED) << Cases[I].Name;
        }
        EXPECT_EQ(GetCapture(), nullptr) << Cases[I].Name;
    }
}

// Enter and Esc press the form's default and cancel buttons, whichever
// control has the focus.
TEST_F(Win32Forms, EnterAndEscPressTheDefaultAndCancelButtons) {
    auto* Other = new TSysButton(Main, BS_PUSHBUTTON, 10);
    auto* Ok = new TSysButton(Main, BS_PUSHBUTTON, 90, IDOK);
    auto* Cancel = new TSysButton(Main, BS_PUSHBUTTON, 170, IDCANCEL);
    ShowMain();
    Other->SetFocus();
    Pump();
    ASSERT_EQ(GetFocus(), H(Other));
    Key(VK_RETURN);
    EXPECT_EQ(Ok->Clicks, 1);
    EXPECT_EQ(Cancel->Clicks, 0);
    Key(VK_ESCAPE);
    EXPECT_EQ(Ok->Clicks, 1);
    EXPECT_EQ(Cancel->Clicks, 1);
    EXPECT_EQ(Other->Clicks, 0);
}

// Tab and Shift+Tab visit the tab stops in tab order, not in the order they
// were made; a control that is no tab stop is passed over.
TEST_F(Win32Forms, TabMovesTheFocusInTabOrder) {
    auto* A = new TSysButton(Main, BS_PUSHBUTTON, 10);
    auto* B = new TSysButton(Main, BS_PUSHBUTTON, 80);
    auto* C = new TSysButton(Main, BS_PUSHBUTTON, 150);
    auto* D = new TSysButton(Main, BS_PUSHBUTTON, 220);
    C->SetTabOrder(0);
    A->SetTabOrder(1);
    D->SetTabOrder(2);
    B->SetTabOrder(3);
    D->SetTabStop(false);
    ShowMain();
    C->SetFocus();
    Pump();
    const HWND Forward[] = {H(A), H(B), H(C), H(A)};
    for (HWND Want : Forward) {
        Key(VK_TAB);
        EXPECT_EQ(GetFocus(), Want);
    }
    const HWND Back[] = {H(C), H(B), H(A)};
    for (HWND Want : Back) {
        Key(VK_TAB, true);
        EXPECT_EQ(GetFocus(), Want);
    }
    // A tab order changed after the windows exist counts at once.
    B->SetTabOrder(0);
    Key(VK_TAB);  // from A, now the last
    EXPECT_EQ(GetFocus(), H(B));
}

// Arrows move within a group of radio buttons and check the one they reach;
// a mnemonic presses its button from anywhere in the form.
TEST_F(Win32Forms, ArrowsMoveWithinARadioGroupAndMnemonicsPressTheirButton) {
    auto* First = new TSysButton(Main, BS_AUTORADIOBUTTON | WS_GROUP, 10);
    auto* Second = new TSysButton(Main, BS_AUTORADIOBUTTON, 80);
    auto* Third = new TSysButton(Main, BS_AUTORADIOBUTTON, 150);
    auto* Go = new TSysButton(Main, BS_PUSHBUTTON | WS_GROUP, 220);
    Go->SetCaptionW(L"&Go");
    ShowMain();
    First->SetFocus();
    Pump();
    Key(VK_DOWN);
    EXPECT_EQ(GetFocus(), H(Second));
    EXPECT_EQ(SendMessageW(H(Second), BM_GETCHECK, 0, 0), BST_CHECKED);
    Key(VK_DOWN);
    EXPECT_EQ(GetFocus(), H(Third));
    EXPECT_EQ(SendMessageW(H(Second), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    Key(VK_DOWN);  // wraps within the group, never onto the push button
    EXPECT_EQ(GetFocus(), H(First));
    EXPECT_EQ(Go->Clicks, 0);
    // Alt+G
    std::vector<INPUT> In(4);
    for (INPUT& I : In) I.type = INPUT_KEYBOARD;
    In[0].ki.wVk = VK_MENU;
    In[1].ki.wVk = 'G';
    In[2].ki.wVk = 'G';
    In[2].ki.dwFlags = KEYEVENTF_KEYUP;
    In[3].ki.wVk = VK_MENU;
    In[3].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(static_cast<UINT>(In.size()), In.data(), sizeof(INPUT));
    Pump();
    EXPECT_EQ(Go->Clicks, 1);
    EXPECT_EQ(Go->Notified, 1);
}

TEST_F(Win32Forms, AModelessFormActivatedAgainGetsItsFocusBack) {
    auto* A = new TSysButton(Main, BS_PUSHBUTTON, 10);
    auto* B = new TSysButton(Main, BS_PUSHBUTTON, 90);
    auto* Second = new TForm(App.get(), L"TTestSecondForm");
    App->AddForm(Second);
    Second->SetBounds(500, 300, 200, 100);
    auto* Elsewhere = new TSysButton(Second, BS_PUSHBUTTON, 10);
    ShowMain();
    B->SetFocus();
    Pump();
    Second->Show();
    SetForegroundWindow(H(Second));
    Elsewhere->SetFocus();
    Pump();
    ASSERT_EQ(GetActiveWindow(), H(Second));
    SetForegroundWindow(H(Main));
    Pump();
    EXPECT_EQ(GetActiveWindow(), H(Main));
    EXPECT_EQ(GetFocus(), H(B));
    EXPECT_NE(GetFocus(), H(A));
}

// A form's background is its colour, not whatever was on the screen before.
TEST_F(Win32Forms, AFormErasesItsBackgroundInItsColour) {
    const TColor Colours[] = {clBtnFace, clRed, static_cast<TColor>(0x00336699)};
    Main->HandleNeeded();
    HDC Screen = GetDC(nullptr);
    HDC Memory = CreateCompatibleDC(Screen);
    HBITMAP Bitmap = CreateCompatibleBitmap(Screen, 400, 200);
    HGDIOBJ Old = SelectObject(Memory, Bitmap);
    for (TColor C : Colours) {
        Main->SetColor(C);
        RECT All{0, 0, 400, 200};
        FillRect(Memory, &All, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EXPECT_NE(SendMessageW(H(Main), WM_ERASEBKGND, reinterpret_cast<WPARAM>(Memory), 0), 0);
        EXPECT_EQ(GetPixel(Memory, 5, 5), ColorToRGB(C));
        EXPECT_EQ(GetPixel(Memory, 295, 115), ColorToRGB(C));
    }
    SelectObject(Memory, Old);
    DeleteObject(Bitmap);
    DeleteDC(Memory);
    ReleaseDC(nullptr, Screen);
}

// Secondary forms belong to the hidden application window, so stay on top on
// the main form is the main form's alone, whichever form was made first.
TEST_F(Win32Forms, StayOnTopOfTheMainFormLeavesTheOtherFormsAlone) {
    auto* Second = new TForm(App.get(), L"TTestSecondForm");
    App->AddForm(Second);
    Second->SetBounds(400, 300, 200, 100);
    Second->Show();
    ShowMain();
    EXPECT_EQ(GetWindow(H(Main), GW_OWNER), nullptr);
    EXPECT_EQ(GetWindow(H(Second), GW_OWNER), static_cast<HWND>(App->Handle()));
    auto Topmost = [](TWinControl* F) { return (GetWindowLongW(H(F), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
    SetWindowPos(H(Main), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Pump();
    EXPECT_TRUE(Topmost(Main));
    EXPECT_FALSE(Topmost(Second));
    SetWindowPos(H(Main), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Pump();
    EXPECT_FALSE(Topmost(Main));
    EXPECT_FALSE(Topmost(Second));
}

// A window of a class the system does not have fails with the system's reason.
TEST_F(Win32Forms, AFailedCreationSaysWhatTheSystemSaid) {
    class TNoSuchClass : public TWinControl {
    public:
        using TWinControl::TWinControl;

    protected:
        void CreateParams(TCreateParams& P) override {
            TWinControl::CreateParams(P);
            P.WinClassName = L"TNoSuchClass";
            P.SysClassName = L"NoSuchSystemClass";
        }
    };
    TNoSuchClass Control(nullptr);
    try {
        Control.HandleNeeded();
        FAIL() << "no exception";
    } catch (const Exception& E) {
        EXPECT_NE(E.Message().find(L"NoSuchSystemClass"), std::wstring::npos);
        EXPECT_NE(E.Message().find(L"(エラー 1411)"), std::wstring::npos) << "ERROR_CANNOT_FIND_WND_CLASS";
    }
}

// A window's icons come with its class, so the system shows them from the
// window's first moment without drawing the frame again; the class keeps its
// first window's, and a later window made with others gets its own set.
TEST_F(Win32Forms, AWindowsIconsComeWithItsClassAndALaterWindowWithOthersHasItsOwn) {
    auto MakeIcon = [](int Size) {
        std::vector<BYTE> And(Size * Size / 8, 0), Xor(Size * Size / 8, 0xFF);
        return CreateIcon(GetModuleHandleW(nullptr), Size, Size, 1, 1, And.data(), Xor.data());
    };
    const HICON Big96 = MakeIcon(32), Small96 = MakeIcon(16), Big144 = MakeIcon(48), Small144 = MakeIcon(24);
    TCreateParams P;
    P.WinClassName = L"TIconClassTest";
    P.Style = WS_POPUP;
    P.Width = P.Height = 50;
    P.Icon = Big96;
    P.SmallIcon = Small96;
    const HWND First = static_cast<HWND>(WinApi::CreateControlWindow(nullptr, P));
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(reinterpret_cast<HICON>(GetClassLongPtrW(First, GCLP_HICON)), Big96);
    EXPECT_EQ(reinterpret_cast<HICON>(GetClassLongPtrW(First, GCLP_HICONSM)), Small96);
    EXPECT_EQ(SendMessageW(First, WM_GETICON, ICON_BIG, 0), 0) << "nothing set on the window itself";
    EXPECT_EQ(SendMessageW(First, WM_GETICON, ICON_SMALL, 0), 0);

    P.Icon = Big144;
    P.SmallIcon = Small144;
    const HWND Later = static_cast<HWND>(WinApi::CreateControlWindow(nullptr, P));
    ASSERT_NE(Later, nullptr);
    EXPECT_EQ(reinterpret_cast<HICON>(GetClassLongPtrW(Later, GCLP_HICON)), Big96);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(Later, WM_GETICON, ICON_BIG, 0)), Big144);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(Later, WM_GETICON, ICON_SMALL, 0)), Small144);

    DestroyWindow(Later);
    DestroyWindow(First);
    for (HICON I : {Big96, Small96, Big144, Small144}) DestroyIcon(I);
}

}  // namespace
