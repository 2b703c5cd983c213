// Every slot by keyboard alone: Tab, the arrows, Home and End, Enter, Space,
// the digits, Delete, the menu key, page switches, the keyboard's tooltip and
// Alt+F4, without a single mouse event; and the focus rectangle, which shows
// once the keyboard is used, not after a click.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IniDoc.h"
#include "MainWindow.h"
#include "Recorder.h"
#include "Session.h"
#include "UserInput.h"

namespace {

// Keys held together and let go, handled before the next keys go: a key
// sent later can rely on what the one before did.
::testing::AssertionResult Press(const QuontaSession& Run, const std::vector<WORD>& Held) {
    if (!PressKeys(Held)) return ::testing::AssertionFailure() << "the keys could not be sent";
    if (!Run.Settle()) return ::testing::AssertionFailure() << "the program does not answer";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult FocusIs(HWND Form, HWND Expected, const char* What) {
    if (WaitUntil([&] { return FocusOf(Form) == Expected; }, ShortWait)) return ::testing::AssertionSuccess();
    const HWND Focus = FocusOf(Form);
    return ::testing::AssertionFailure() << "the focus is not on " << What << " but on " << ClassOf(Focus) << " "
                                         << GetDlgCtrlID(Focus);
}

// The visible tooltip of the program: its text and where it is; none within
// the wait gives an empty text.
struct Tooltip {
    std::string Text;
    RECT Rect{};
};

Tooltip ShownTooltip(DWORD Pid, bool Expected) {
    Tooltip Tip;
    WaitUntil(
        [&] {
            Tip = {};
            for (HWND W : VisibleWindows(Pid, "tooltips_class32")) {
                wchar_t Buffer[256] = {};
                DWORD_PTR Length = 0;
                SendMessageTimeoutW(W, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(Buffer), SMTO_NORMAL, ShortWait,
                                    &Length);
                Tip.Text = Narrow(Buffer);
                GetWindowRect(W, &Tip.Rect);
            }
            return Tip.Text.empty() != Expected;
        },
        Expected ? ShortWait : 1000);
    return Tip;
}

bool KeyboardCuesHidden() {
    BOOL Always = TRUE;
    return SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &Always, 0) && !Always;
}

TEST(Keyboard, RegisterStartDeleteAndRenameWithoutTheMouse) {
    QuontaSession Run;
    const std::string F = Run.Folder();
    const std::string Tool = F + "\\with blank\\tool.exe";
    ASSERT_TRUE(PlaceRecorder(Tool));
    StartLog Log(F + "\\starts.log");
    // Where the pointer rests shows a tooltip of its own: out of the way,
    // without an event the program could see.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));
    const DWORD Pid = Run.ProcessId();
    const HWND Form = Run.Form();
    ASSERT_TRUE(ToForeground(Form));
    ASSERT_TRUE(FocusIs(Form, Window.PageControl, "the tab row"));

    // Ctrl+Tab to the second page; Tab to its third slot, through the first two.
    ASSERT_TRUE(Press(Run, {VK_CONTROL, VK_TAB}));
    ASSERT_EQ(Window.SelectedTab(), 1);
    EXPECT_TRUE(IsWindowVisible(Window.Sheets[1]));
    for (int Slot : {6, 7, 8}) {
        ASSERT_TRUE(Press(Run, {VK_TAB}));
        ASSERT_TRUE(FocusIs(Form, Window.Buttons[Slot], "the next slot"));
    }
    // The arrows, Home and End move along the page's row.
    const struct {
        WORD Key;
        int Slot;
    } Moves[] = {{VK_RIGHT, 9}, {VK_HOME, 6}, {VK_LEFT, 6}, {VK_END, 10}, {VK_RIGHT, 10}, {VK_LEFT, 9}, {VK_LEFT, 8}};
    for (const auto& M : Moves) {
        ASSERT_TRUE(Press(Run, {M.Key}));
        EXPECT_TRUE(FocusIs(Form, Window.Buttons[M.Slot], "the slot the key leads to")) << "key " << M.Key;
    }
    ASSERT_TRUE(FocusIs(Form, Window.Buttons[8], "slot 8"));

    // Enter on the empty slot: the open-file dialog, answered by keys.
    ASSERT_TRUE(PressKey(VK_RETURN));
    OpenDialog Dialog;
    ASSERT_TRUE(Dialog.Find(Pid, DialogWait));
    ASSERT_TRUE(Dialog.Choose(Wide(Tool)));
    ASSERT_TRUE(Run.Settle());
    ASSERT_TRUE(FocusIs(Form, Window.Buttons[8], "slot 8 again"));

    // Started with Enter, with Space and with 3 (top row and keypad), each
    // once; a key held down (the system repeating it) starts once as well.
    const std::vector<std::vector<WORD>> Starts = {{VK_RETURN}, {VK_SPACE}, {'3'}, {VK_NUMPAD3}};
    size_t Seen = 0;
    for (const auto& Start : Starts) {
        ASSERT_TRUE(Press(Run, Start));
        ASSERT_TRUE(Log.WaitFor(++Seen)) << "key " << Start[0];
    }
    for (WORD Held : {WORD(VK_SPACE), WORD('3')}) {
        ASSERT_TRUE(SendInputs({KeyInput(Held, false), KeyInput(Held, false), KeyInput(Held, false),
                                KeyInput(Held, true)}));
        ASSERT_TRUE(Run.Settle());
        ASSERT_TRUE(Log.WaitFor(++Seen)) << "key " << Held << " held";
    }
    ASSERT_TRUE(ChildrenEnded(Pid));
    const auto Records = Log.Records();
    ASSERT_EQ(Records.size(), Seen) << "one start per press";
    for (const StartRecord& R : Records) EXPECT_EQ(R.Module, Tool);

    // The slot a key reaches shows its tooltip just below it, as the pointer
    // would; a key that leaves it hides the tip, and an empty slot has none.
    ASSERT_TRUE(Press(Run, {VK_LEFT}));
    EXPECT_EQ(ShownTooltip(Pid, false).Text, "");
    ASSERT_TRUE(Press(Run, {VK_RIGHT}));
    const Tooltip Tip = ShownTooltip(Pid, true);
    EXPECT_EQ(Tip.Text, "tool");
    RECT Slot{};
    GetWindowRect(Window.Buttons[8], &Slot);
    EXPECT_GE(Tip.Rect.top, Slot.bottom) << "below the slot";
    EXPECT_LE(Tip.Rect.top, Slot.bottom + 16) << "just below the slot";
    EXPECT_NEAR(Tip.Rect.left, Slot.left, 4) << "at the slot's left edge";
    ASSERT_TRUE(Press(Run, {VK_RIGHT}));
    EXPECT_EQ(ShownTooltip(Pid, false).Text, "") << "an empty slot has no tooltip";
    ASSERT_TRUE(Press(Run, {VK_LEFT}));
    EXPECT_EQ(ShownTooltip(Pid, true).Text, "tool");

    // Delete asks the slot menu's question; Enter answers its default, Yes.
    ASSERT_TRUE(PressKey(VK_DELETE));
    MessageBoxWindow Box;
    ASSERT_TRUE(Box.Find(Pid, LongWait));
    EXPECT_EQ(Box.Text(), L"このボタンを削除します。よろしいですか？");
    ASSERT_TRUE(ToForeground(Box.Box));
    ASSERT_TRUE(PressKey(VK_RETURN));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(Box.Box) || !IsWindowVisible(Box.Box); }, ShortWait));
    ASSERT_TRUE(Run.Settle());
    ASSERT_TRUE(Press(Run, {VK_RIGHT}));
    EXPECT_TRUE(ShowsFace(Window.Buttons[8], Face::Plain));

    // Back to the tab row, where the menu key opens the main popup menu: its
    // first command opens the tab settings dialog, in its first edit.
    for (int I = 0; I < 6 && FocusOf(Form) != Window.PageControl; ++I) ASSERT_TRUE(Press(Run, {VK_SHIFT, VK_TAB}));
    ASSERT_TRUE(FocusIs(Form, Window.PageControl, "the tab row"));
    ASSERT_TRUE(PressKey(VK_APPS));
    ASSERT_TRUE(WaitForProcessWindow(Pid, "#32768", nullptr, ShortWait)) << "no popup menu";
    ASSERT_TRUE(PressKey(VK_DOWN));
    ASSERT_TRUE(PressKey(VK_RETURN));
    const HWND Settings = Run.WaitForWindow("TFormSet", LongWait);
    ASSERT_TRUE(Settings) << "no tab settings dialog";
    ASSERT_TRUE(ToForeground(Settings));
    ASSERT_TRUE(WaitUntil([&] { return ClassOf(FocusOf(Settings)) == "TEdit"; }, ShortWait));
    ASSERT_TRUE(PressKey(VK_END));
    ASSERT_TRUE(PressKeys({VK_SHIFT, VK_HOME}));
    for (WORD Letter : {'K', 'E', 'Y', 'S'}) ASSERT_TRUE(PressKey(Letter));
    ASSERT_TRUE(PressKey(VK_RETURN));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(Settings); }, LongWait)) << "Enter does not close the dialog";
    EXPECT_EQ(Window.TabCaption(0), "keys");

    // Alt+F4 closes and saves.
    const Placement Shown = PlacementOf(Form);
    ASSERT_TRUE(RequestClose(Form, CloseRequest::AltF4));
    ASSERT_TRUE(Run.WaitForExit(LongWait));
    LauncherState State;
    State.Tabs[0] = "keys";
    IniDoc Expected;
    ApplySave(Expected, Shown, State);
    std::string Saved;
    ASSERT_TRUE(Run.ReadSettings(Saved));
    EXPECT_TRUE(SameBytes(Expected.Text(), Saved));
}

TEST(Keyboard, FocusRectangleShowsOnceAKeyIsUsedNotAfterAClick) {
    ASSERT_TRUE(KeyboardCuesHidden()) << "the system shows keyboard cues always; scripts/wine-env.sh hides them";
    QuontaSession Run;
    // Inert slots: a click on them does nothing but take the focus.
    LauncherState State;
    State.Slots[2] = State.Slots[3] = {2, "C:\\inert.exe", ""};
    Run.WriteSettings(SlotSections(State, 3));
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));
    const HWND Form = Run.Form();
    ASSERT_TRUE(ToForeground(Form));

    // A click gives the slot the focus, and no rectangle shows.
    LeftClick(Window.Buttons[2]);
    PointerAway();
    ASSERT_TRUE(FocusIs(Form, Window.Buttons[2], "the clicked slot"));
    EXPECT_TRUE(ShowsFocusRectangle(Window.Buttons[2], false));
    EXPECT_TRUE(ShowsFace(Window.Buttons[2], Face::Plain));

    // Tab moves the focus on, and from now on the rectangle shows.
    ASSERT_TRUE(PressKey(VK_TAB));
    ASSERT_TRUE(FocusIs(Form, Window.Buttons[3], "the next slot"));
    EXPECT_TRUE(ShowsFocusRectangle(Window.Buttons[3], true));
    EXPECT_TRUE(ShowsFocusRectangle(Window.Buttons[2], false)) << "only on the focused slot";
    ASSERT_TRUE(PressKeys({VK_SHIFT, VK_TAB}));
    ASSERT_TRUE(FocusIs(Form, Window.Buttons[2], "the clicked slot"));
    EXPECT_TRUE(ShowsFocusRectangle(Window.Buttons[2], true));
    EXPECT_TRUE(ShowsFocusRectangle(Window.Buttons[3], false));

    PostMessageA(Form, WM_CLOSE, 0, 0);
    EXPECT_TRUE(Run.WaitForExit(LongWait));
}

}  // namespace
