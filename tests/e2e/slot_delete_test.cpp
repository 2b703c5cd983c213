// Deleting slots through their popup menus with the mouse: the question, both
// answers, every kind of slot, and the file after the close.
#include <gtest/gtest.h>

#include "IniDoc.h"
#include "MainWindow.h"
#include "Recorder.h"
#include "Session.h"
#include "UserInput.h"

namespace {

TEST(SlotDelete, AskedForEverySlotNoKeepsItYesEmptiesItAndTheCloseSavesIt) {
    QuontaSession Run;
    const std::string F = Run.Folder();
    const std::string Tool = F + "\\with blank\\tool.exe";
    ASSERT_TRUE(PlaceRecorder(Tool));
    LauncherState State;
    State.Slots[1] = {1, Tool, "kept"};
    State.Slots[2] = {1, Tool, "deleted"};
    State.Slots[3] = {0, "C:\\left\\behind.exe", "left behind"};
    State.Slots[4] = {2, "C:\\inert\\prog.exe", "inert"};
    const std::string Input = SlotSections(State, 4);
    Run.WriteSettings(Input);

    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));
    const DWORD Pid = Run.ProcessId();

    struct Case {
        const char* What;
        int Slot;
        int Answer;
        Face After;
        std::string Hint;
    };
    const Case Cases[] = {
        {"a registered slot, No", 1, IDNO, Face::Icon, "kept"},
        {"a registered slot, Yes", 2, IDYES, Face::Plain, ""},
        {"an empty slot, Yes", 3, IDYES, Face::Plain, ""},
        {"an inert slot, Yes", 4, IDYES, Face::Plain, ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        // Each case reopens the popup on its own slot, so the four cases run in order on the same
        // window and running state.
        ASSERT_TRUE(ChooseFromSlotMenu(Pid, Window.Buttons[C.Slot]));
        MessageBoxWindow Box;
        ASSERT_TRUE(Box.Find(Pid, LongWait));
        EXPECT_EQ(Box.Text(), L"このボタンを削除します。よろしいですか？");
        EXPECT_EQ(Box.Caption(), L"削除確認");
        EXPECT_TRUE(Box.HasButton(IDYES));
        EXPECT_TRUE(Box.HasButton(IDNO));
        EXPECT_FALSE(Box.HasButton(IDOK));
        EXPECT_FALSE(Box.HasButton(IDCANCEL));
        Box.Press(C.Answer);
        // The answered box may be destroyed or only hidden; either counts as closed before the
        // program is left to settle.
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(Box.Box) || !IsWindowVisible(Box.Box); }, ShortWait));
        ASSERT_TRUE(Run.Settle());
        // Mirrors the answer into the expected state: Yes turns any slot, registered, empty or
        // inert, into state 0 with no path and no hint, which the close check compares against the
        // saved file.
        if (C.Answer == IDYES) State.Slots[C.Slot] = {0, "", ""};
        EXPECT_TRUE(ShowsFace(Window.Buttons[C.Slot], C.After));
        SlotTooltips Tips;
        EXPECT_TRUE(ReadTooltips(Window, Tips));
        EXPECT_EQ(Tips.Text[C.Slot], C.Hint);
        // After either answer no window of the program is left showing besides the main form.
        EXPECT_EQ(OtherVisibleWindows(Pid, Run.Form()), 0);
    }

    // A click on the slot that was inert now opens the dialog to register it.
    LeftClick(Window.Buttons[4]);
    OpenDialog Dialog;
    // If the dialog never appears, the message reports whether the main window was enabled, in the
    // foreground, or had another window showing.
    ASSERT_TRUE(Dialog.Find(Pid, DialogWait)) << "enabled " << IsWindowEnabled(Run.Form()) << " foreground "
                                            << (GetForegroundWindow() == Run.Form()) << " other windows "
                                            << OtherVisibleWindows(Pid, Run.Form());
    // Cancelling registers nothing, so slot 4 stays empty and State needs no change.
    ASSERT_TRUE(Dialog.Cancel());
    ASSERT_TRUE(Run.Settle());
    EXPECT_TRUE(ShowsFace(Window.Buttons[4], Face::Plain));

    // The saved file must be the input with exactly the deletions recorded in State.
    EXPECT_TRUE(ClosesAndSaves(Run, IniDoc(Input), State));
}

}  // namespace
