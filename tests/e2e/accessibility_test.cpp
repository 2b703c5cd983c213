// The program as a screen reader meets it, read from outside the process:
// each slot a push button named after its program, "未登録 N" or "無効 N",
// with its state and default action, through registration, deletion and a
// page switch; the default action; the tab settings dialog's edits named by
// their labels; and text that arrives by WM_SETTEXT, as readers and
// automation set it.
#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>

#include "Accessibility.h"
#include "DialogInput.h"
#include "IniDoc.h"
#include "MainWindow.h"
#include "Recorder.h"
#include "Session.h"
#include "Text.h"
#include "UserInput.h"

namespace {

struct Expected {
    int Slot;
    const wchar_t* Name;
    long State;  // besides focusable, which every slot is
};

void ExpectSlots(const MainWindow& Window, std::initializer_list<Expected> Slots) {
    for (const Expected& E : Slots) {
        SCOPED_TRACE("slot " + std::to_string(E.Slot));
        AccessibleReading R;
        ASSERT_TRUE(ReadAccessible(Window.Buttons[E.Slot], R));
        EXPECT_EQ(R.Role, ROLE_SYSTEM_PUSHBUTTON);
        EXPECT_EQ(Utf8(R.Name), Utf8(E.Name));
        EXPECT_EQ(StateNames(R.State), StateNames(E.State | STATE_SYSTEM_FOCUSABLE));
        EXPECT_EQ(Utf8(R.DefaultAction), "押す");
    }
}

TEST(Accessibility, SlotsAsAScreenReaderReadsThem) {
    QuontaSession Run;
    const std::string F = Run.Folder();
    const std::string Tool = F + "\\tool.exe";
    const std::string Second = F + "\\second.exe";
    ASSERT_TRUE(PlaceRecorder(Tool));
    ASSERT_TRUE(PlaceRecorder(Second));
    StartLog Log(F + "\\starts.log");
    LauncherState State;
    State.Slots[1] = {1, Tool, "tool"};
    State.Slots[2] = {1, Tool, ""};
    State.Slots[4] = {7, Tool, "inert"};
    State.Slots[6] = {1, Tool, "on page 2"};
    const std::string Input = SlotSections(State);
    Run.WriteSettings(Input);
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));
    const DWORD Pid = Run.ProcessId();
    ASSERT_TRUE(ToForeground(Run.Form()));

    // The focus starts on the tab row; the second page is hidden.
    ExpectSlots(Window, {{1, L"tool", 0},
                         {2, L"tool.exe", 0},
                         {3, L"未登録 3", 0},
                         {4, L"無効 4", STATE_SYSTEM_UNAVAILABLE},
                         {6, L"on page 2", STATE_SYSTEM_INVISIBLE},
                         {15, L"未登録 15", STATE_SYSTEM_INVISIBLE}});

    // The default action starts the program once.
    ASSERT_TRUE(DoDefaultAction(Window.Buttons[1]));
    ASSERT_TRUE(Log.WaitFor(1));
    ASSERT_TRUE(ChildrenEnded(Pid));
    EXPECT_EQ(Log.Records().size(), 1u);

    // On an empty slot it opens the open-file dialog, and the reader's call
    // has returned before: the dialog is open now.
    ASSERT_TRUE(DoDefaultAction(Window.Buttons[3]));
    OpenDialog Dialog;
    ASSERT_TRUE(Dialog.Find(Pid, DialogWait));
    ASSERT_TRUE(Dialog.Choose(Wide(Second)));
    ASSERT_TRUE(Run.Settle());
    State.Slots[3] = {1, Second, "second"};
    ExpectSlots(Window, {{3, L"second", 0}});
    EXPECT_EQ(Log.Records().size(), 1u) << "registering starts nothing";

    // Deleted, it is empty again; the inert one deleted becomes empty.
    for (int Slot : {3, 4}) {
        ASSERT_TRUE(ChooseFromSlotMenu(Pid, Window.Buttons[Slot]));
        MessageBoxWindow Box;
        ASSERT_TRUE(Box.Find(Pid, LongWait));
        Box.Press(IDYES);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(Box.Box) || !IsWindowVisible(Box.Box); }, ShortWait));
        ASSERT_TRUE(Run.Settle());
        State.Slots[Slot] = {0, "", ""};
    }
    ExpectSlots(Window, {{3, L"未登録 3", 0}, {4, L"未登録 4", 0}});

    // A page switch by key: the second page's slots show, the first's hide;
    // Tab from the tab row focuses the first slot of the page.
    ASSERT_TRUE(ToForeground(Run.Form()));
    ASSERT_TRUE(PressKeys({VK_CONTROL, VK_NEXT}));
    ASSERT_TRUE(WaitUntil([&] { return Window.SelectedTab() == 1; }, ShortWait));
    ASSERT_TRUE(PressKey(VK_TAB));
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(Run.Form()) == Window.Buttons[6]; }, ShortWait));
    ExpectSlots(Window, {{1, L"tool", STATE_SYSTEM_INVISIBLE},
                         {6, L"on page 2", STATE_SYSTEM_FOCUSED},
                         {7, L"未登録 7", 0}});

    EXPECT_TRUE(ClosesAndSaves(Run, IniDoc(Input), State));
}

TEST(Accessibility, TabSettingsEditsAreNamedByTheirLabelsAndTakeTextSetFromOutside) {
    QuontaSession Run;
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));
    ASSERT_TRUE(DialogInput::ChooseFromMainMenu(Run.ProcessId(), Window.Sheets[0], {3, 20},
                                                DialogInput::MainCommand::TabSettings));
    const HWND Dialog = Run.WaitForWindow("TFormSet", LongWait);
    ASSERT_TRUE(Dialog) << "no tab settings dialog";
    const HWND Group = DialogInput::FindChild(Dialog, "TGroupBox", L"タブ表示");
    ASSERT_TRUE(Group);
    const wchar_t* Labels[] = {L"タブ　１", L"タブ　２", L"タブ　３"};
    HWND Edits[3] = {};
    for (HWND C : ChildrenOf(Group))
        if (ClassOf(C) == "TEdit") Edits[(BoundsInParent(C).top - 30) / 40] = C;
    for (int I = 0; I < 3; ++I) {
        SCOPED_TRACE("Edit" + std::to_string(I + 1));
        ASSERT_TRUE(Edits[I]);
        AccessibleReading R;
        ASSERT_TRUE(ReadAccessible(Edits[I], R));
        EXPECT_EQ(R.Role, ROLE_SYSTEM_TEXT);
        EXPECT_EQ(Utf8(R.Name), Utf8(Labels[I]));
    }

    // Set as a screen reader or automation sets it, the text counts at OK.
    DWORD_PTR Done = 0;
    ASSERT_TRUE(SendMessageTimeoutW(Edits[0], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"enter"), SMTO_NORMAL,
                                    ShortWait, &Done));
    AccessibleReading Set;
    ASSERT_TRUE(ReadAccessible(Edits[0], Set));
    EXPECT_EQ(Utf8(Set.Value), "enter") << "the value a reader reads is the edit's text";
    EXPECT_EQ(Utf8(Set.Name), Utf8(Labels[0]));
    DialogInput::ClickWindow(DialogInput::FindChild(Dialog, "TBitBtn", L"OK"));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(Dialog); }, LongWait));
    EXPECT_EQ(Window.TabCaption(0), "enter");

    LauncherState State;
    State.Tabs[0] = "enter";
    EXPECT_TRUE(ClosesAndSaves(Run, IniDoc(), State));
}

}  // namespace
