// The two dialogs in this process, over the real Win32 backend: a thousand
// rounds of showing and closing each, every way a user closes them, leave the
// number of windows and of GDI objects where the first round left them.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "support/IniTestFiles.h"

namespace {

BOOL CALLBACK CountChild(HWND, LPARAM Count) {
    ++*reinterpret_cast<int*>(Count);
    return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND Wnd, LPARAM Count) {
    ++*reinterpret_cast<int*>(Count);
    EnumChildWindows(Wnd, CountChild, Count);
    return TRUE;
}

int WindowCount() {
    int Count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountTopLevel, reinterpret_cast<LPARAM>(&Count));
    return Count;
}

HWND H(TWinControl* C) { return static_cast<HWND>(C->Handle()); }

class DialogCycles : public ::testing::Test {
protected:
    void SetUp() override {
        SetExceptionHook([](const Exception& E) {
            ADD_FAILURE() << "a handler failed: " << std::string(E.Message().begin(), E.Message().end());
        });
        App = new TApplication;
        App->Initialize();
        App->SetTitle(L"Quonta");
        Form1 = new TForm1(App);
        App->AddForm(Form1);
        Form1->Ini->SetDefaultDir(ddNone);
        Form1->Ini->SetFileName(Folder.Path("quonta.ini"));
        Form1->DoCreate();
        App->CreateForm(AboutBox);
        App->CreateForm(FormSet);
        // Away from where the other window tests put theirs.
        Form1->SetBounds(700, 600, Form1->Width(), Form1->Height());
        Form1->Show();
    }
    void TearDown() override {
        delete App;
        Form1 = nullptr;
        AboutBox = nullptr;
        FormSet = nullptr;
        SetExceptionHook(nullptr);
    }

    // One cycle of each dialog: shown, then closed in the I-th of the ways a
    // user closes it (the tab settings dialog: Enter, Esc, its OK button, its
    // Cancel button, its close box; the About box: Enter, OK, its close box).
    // Each close is checked, so a cycle that leaves a window open fails.
    void Cycle(int I) {
        Form1->settingClick(nullptr);
        ASSERT_TRUE(IsWindowVisible(H(FormSet)));
        switch (I % 5) {
            case 0: SendMessageW(H(FormSet), WM_COMMAND, IDOK, 0); break;
            case 1: SendMessageW(H(FormSet), WM_COMMAND, IDCANCEL, 0); break;
            case 2: SendMessageW(H(FormSet->BitBtn1), BM_CLICK, 0, 0); break;
            case 3: SendMessageW(H(FormSet->BitBtn2), BM_CLICK, 0, 0); break;
            default: SendMessageW(H(FormSet), WM_CLOSE, 0, 0); break;
        }
        ASSERT_FALSE(IsWindowVisible(H(FormSet))) << "close " << I % 5;
        // Posted before the modal loop starts; the loop handles it.
        HWND Box = H(AboutBox);
        switch (I % 3) {
            case 0: PostMessageW(Box, WM_COMMAND, IDOK, 0); break;
            case 1: PostMessageW(H(AboutBox->BitBtn1), BM_CLICK, 0, 0); break;
            default: PostMessageW(Box, WM_CLOSE, 0, 0); break;
        }
        Form1->About1Click(nullptr);
        ASSERT_FALSE(IsWindowVisible(Box)) << "close " << I % 3;
        ASSERT_TRUE(IsWindowEnabled(H(Form1)));
    }

    IniTest::TTempFolder Folder;
    TApplication* App = nullptr;
};

TEST_F(DialogCycles, AThousandCyclesLeaveWindowsAndGdiObjectsFlat) {
    for (int I = 0; I < 15; ++I) Cycle(I);
    ASSERT_FALSE(HasFatalFailure());
    const int Windows = WindowCount();
    const DWORD Gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    const DWORD User = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    // Both dialogs' windows are there now: the form, 14 and 7 controls.
    EXPECT_GE(Windows, 1 + 15 + 3 + 1 + 14 + 1 + 7);
    for (int I = 0; I < 1000 && !HasFatalFailure(); ++I) Cycle(I);
    EXPECT_EQ(WindowCount(), Windows);
    // Wine answers 0 for both counts; Windows counts them.
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), Gdi);
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), User);
}

TEST_F(DialogCycles, StayOnTopMakesTheMainWindowAloneTopmost) {
    Form1->settingClick(nullptr);
    PostMessageW(H(AboutBox), WM_CLOSE, 0, 0);
    for (bool On : {true, false, true, false}) {
        Form1->N1Click(Form1->N1);
        // Let the window manager answer first: what it says about the window comes back to it.
        for (int Round = 0; Round < 40; ++Round) {
            MSG M;
            while (PeekMessageW(&M, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&M);
            Sleep(25);
        }
        EXPECT_EQ((GetWindowLongW(H(Form1), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, On);
        EXPECT_FALSE(GetWindowLongW(H(FormSet), GWL_EXSTYLE) & WS_EX_TOPMOST);
        EXPECT_FALSE(GetWindowLongW(H(AboutBox), GWL_EXSTYLE) & WS_EX_TOPMOST);
    }
}

}  // namespace
