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
        Form1->Show();
    }
    void TearDown() override {
        delete App;
        Form1 = nullptr;
        AboutBox = nullptr;
        FormSet = nullptr;
        SetExceptionHook(nullptr);
    }

    // One round: the tab settings dialog closed by Enter, Esc, its OK button,
    // its Cancel button and its close box; the About box by Enter, OK and the
    // close box. Each close is checked, so a round that leaves a window open fails.
    void Round() {
        const UINT Closes[] = {0, 1, 2, 3, 4};
        for (UINT How : Closes) {
            Form1->settingClick(nullptr);
            ASSERT_TRUE(IsWindowVisible(H(FormSet)));
            switch (How) {
                case 0: SendMessageW(H(FormSet), WM_COMMAND, IDOK, 0); break;
                case 1: SendMessageW(H(FormSet), WM_COMMAND, IDCANCEL, 0); break;
                case 2: SendMessageW(H(FormSet->BitBtn1), BM_CLICK, 0, 0); break;
                case 3: SendMessageW(H(FormSet->BitBtn2), BM_CLICK, 0, 0); break;
                default: SendMessageW(H(FormSet), WM_CLOSE, 0, 0); break;
            }
            ASSERT_FALSE(IsWindowVisible(H(FormSet))) << "close " << How;
        }
        for (int How = 0; How < 3; ++How) {
            // Posted before the modal loop starts; the loop handles it.
            HWND Box = H(AboutBox);
            if (How == 0) PostMessageW(Box, WM_COMMAND, IDOK, 0);
            if (How == 1) PostMessageW(H(AboutBox->BitBtn1), BM_CLICK, 0, 0);
            if (How == 2) PostMessageW(Box, WM_CLOSE, 0, 0);
            Form1->About1Click(nullptr);
            ASSERT_FALSE(IsWindowVisible(Box)) << "close " << How;
            ASSERT_TRUE(IsWindowEnabled(H(Form1)));
        }
    }

    IniTest::TTempFolder Folder;
    TApplication* App = nullptr;
};

TEST_F(DialogCycles, AThousandRoundsLeaveWindowsAndGdiObjectsFlat) {
    Round();
    ASSERT_FALSE(HasFatalFailure());
    const int Windows = WindowCount();
    const DWORD Gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    const DWORD User = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    // Both dialogs' windows are there now: the form, 14 and 7 controls.
    EXPECT_GE(Windows, 1 + 15 + 3 + 1 + 14 + 1 + 7);
    for (int I = 0; I < 1000 && !HasFatalFailure(); ++I) Round();
    EXPECT_EQ(WindowCount(), Windows);
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), Gdi);
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), User);
    RecordProperty("gdi_objects", static_cast<int>(Gdi));
    std::printf("windows %d, GDI objects %lu, USER objects %lu\n", Windows, Gdi, User);
}

}  // namespace
