// Registering programs as a user does: a click on an empty slot, a name typed
// into the real open-file dialog, what the slot then shows, and the file after
// the close.
#include <gtest/gtest.h>

#include "IniDoc.h"
#include "MainWindow.h"
#include "Recorder.h"
#include "Session.h"
#include "UserInput.h"

namespace {

const std::string ShowTools = "\x95\x5C\x8E\xA6\x83\x63\x81\x5B\x83\x8B";  // 表示ツール, 0x5C as a trail byte

// Clicks the slot and waits for the open-file dialog.
::testing::AssertionResult OpenFor(const QuontaSession& Run, HWND Button, OpenDialog& Dialog) {
    LeftClick(Button);
    return Dialog.Find(Run.ProcessId(), 3 * LongWait);  // the first one loads the shell under emulation
}

TEST(SlotRegister, ThroughTheOpenDialogTheSlotShowsItsProgramAndTheCloseSavesIt) {
    QuontaSession Run;
    const std::string F = Run.Folder();
    const std::string Tool = F + "\\with blank\\tool.exe";
    const std::string Japanese = F + "\\" + ShowTools + "\\" + ShowTools + ".exe";
    ASSERT_TRUE(PlaceRecorder(Tool));
    ASSERT_TRUE(PlaceRecorder(Japanese));
    ASSERT_TRUE(Run.Start());
    MainWindow Window;
    EXPECT_TRUE(Window.Find(Run.Process(), Run.Form()));
    ASSERT_TRUE(Window.Complete());
    const DWORD Pid = Run.ProcessId();
    LauncherState State;

    OpenDialog Dialog;

    struct Case {
        const char* What;
        int Slot;
        std::string Typed;  // empty: take what the dialog offers
        std::wstring Offered;
        Face Shows;
        std::string Hint;
    };
    const Case Cases[] = {
        {"a program in a folder with a blank", 1, Tool, L"", Face::Icon, "tool"},
        {"the second registration offers the first file", 2, "", L"tool.exe", Face::Icon, "tool"},
        {"a name that does not exist", 3, F + "\\nothing here.exe", L"tool.exe", Face::Plain, "nothing here"},
        {"a name of four bytes", 4, F + "\\abcd", L"nothing here.exe", Face::Plain, ""},
        {"a Japanese folder and name", 5, Japanese, L"abcd", Face::Icon, ShowTools},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        ASSERT_TRUE(OpenFor(Run, Window.Buttons[C.Slot], Dialog));
        EXPECT_EQ(Narrow(Dialog.Name()), Narrow(C.Offered)) << "the file name the dialog offers";
        if (C.Typed.empty()) {
            ASSERT_TRUE(Dialog.Accept());
        } else {
            ASSERT_TRUE(Dialog.Choose(Wide(C.Typed)));
        }
        ASSERT_TRUE(Run.Settle());
        const std::string Path = C.Typed.empty() ? Tool : C.Typed;
        State.Slots[C.Slot] = {1, Path, C.Hint};
        EXPECT_TRUE(ShowsFace(Window.Buttons[C.Slot], C.Shows));
        SlotTooltips Tips;
        EXPECT_TRUE(ReadTooltips(Window, Tips));
        EXPECT_EQ(Visible(Tips.Text[C.Slot]), Visible(C.Hint));
        EXPECT_EQ(OtherVisibleWindows(Pid, Run.Form()), 0);
    }

    // A name that the code page cannot hold and that has no short form: refused
    // with a message naming it; the slot and the dialog's memory stay as they were.
    ASSERT_TRUE(Window.SelectPage(1));
    const std::wstring Foreign = Wide(F) + L"\\caf\u00E9 \uD55C.exe";
    ASSERT_TRUE(OpenFor(Run, Window.Buttons[6], Dialog));
    ASSERT_TRUE(Dialog.Choose(Foreign));
    MessageBoxWindow Box;
    ASSERT_TRUE(Box.Find(Pid, LongWait));
    EXPECT_EQ(Box.Caption(), L"Quonta");
    EXPECT_NE(Box.Text().find(Foreign), std::wstring::npos) << "the message does not name the file: " << Narrow(Box.Text());
    EXPECT_TRUE(Box.HasButton(IDOK));
    Box.Press(IDOK);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(Box.Box); }, ShortWait));
    ASSERT_TRUE(Run.Settle());
    EXPECT_TRUE(ShowsFace(Window.Buttons[6], Face::Plain));

    // Cancel on another slot: the dialog still offers the file chosen before
    // the refusal, and nothing changes.
    ASSERT_TRUE(OpenFor(Run, Window.Buttons[7], Dialog));
    EXPECT_EQ(Narrow(Dialog.Name()), ShowTools + ".exe") << "the refused name replaced the one chosen before";
    ASSERT_TRUE(Dialog.Cancel());
    ASSERT_TRUE(Run.Settle());
    EXPECT_TRUE(ShowsFace(Window.Buttons[7], Face::Plain));
    EXPECT_EQ(OtherVisibleWindows(Pid, Run.Form()), 0);
    SlotTooltips Tips;
    EXPECT_TRUE(ReadTooltips(Window, Tips));
    EXPECT_EQ(Tips.Text[6], "");
    EXPECT_EQ(Tips.Text[7], "");

    const Placement Shown = PlacementOf(Run.Form());
    ASSERT_TRUE(RequestClose(Run.Form(), CloseRequest::CloseMessage));
    ASSERT_TRUE(Run.WaitForExit(LongWait));
    IniDoc Expected;
    ApplySave(Expected, Shown, State);
    std::string Saved;
    ASSERT_TRUE(Run.ReadSettings(Saved));
    EXPECT_TRUE(SameBytes(Expected.Text(), Saved));
}

}  // namespace
