// Names the ANSI code page cannot hold, used as a user uses them: a program
// under C:\テスト\♥한글😀 registered through the open-file dialog and by drops,
// started with clicks, its tooltip resting under the pointer, a tab renamed
// through the tab settings dialog; the settings file after the close, read
// also by the system's ANSI profile functions as an older Quonta reads it;
// all of it again after a restart. And the launcher itself in a folder whose
// name the code page lacks.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "DialogInput.h"
#include "Drag.h"
#include "IniDoc.h"
#include "MainWindow.h"
#include "Recorder.h"
#include "Session.h"
#include "UserInput.h"

namespace {

const std::wstring Folder = L"C:\\\u30C6\u30B9\u30C8\\\u2665\uD55C\uAE00\U0001F600";
const std::wstring Program = Folder + L"\\a b.exe";
const std::wstring Named = Folder + L"\\\u2665\uD55C\uAE00\U0001F600.exe";
const std::wstring Caption = L"\uD55C\uAD6D \u2665";

// The short (8.3) form of an existing path in ANSI bytes, "" where there is none.
std::string ShortForm(const std::wstring& Path) {
    wchar_t Short[MAX_PATH] = {};
    const DWORD Length = GetShortPathNameW(Path.c_str(), Short, MAX_PATH);
    if (Length == 0 || Length >= MAX_PATH) return "";
    return CodePageForm(std::wstring(Short, Length));
}

std::string ProfileValue(const std::string& File, const char* Section, const char* Key) {
    char Buf[4096] = {};
    const DWORD N = GetPrivateProfileStringA(Section, Key, "(none)", Buf, sizeof Buf, File.c_str());
    return std::string(Buf, N);
}

// Renames the first tab through the tab settings dialog: the main menu, a
// click into the first edit, the text pasted, OK.
::testing::AssertionResult RenameFirstTab(const QuontaSession& Run, const MainWindow& Window, const std::wstring& Text) {
    using namespace DialogInput;
    if (!ChooseFromMainMenu(Run.ProcessId(), Window.Sheets[0], {3, 20}, MainCommand::TabSettings))
        return ::testing::AssertionFailure() << "the main menu's tab settings command";
    HWND Dialog = Run.WaitForWindow("TFormSet", LongWait);
    if (!Dialog) return ::testing::AssertionFailure() << "no tab settings dialog";
    HWND First = nullptr;
    for (HWND Box : ChildrenOf(Dialog))
        for (HWND C : ChildrenOf(Box))
            if (ClassOf(C) == "TEdit" && (!First || BoundsInParent(C).top < BoundsInParent(First).top)) First = C;
    HWND Ok = FindChild(Dialog, "TBitBtn", L"OK");
    if (!First || !Ok) return ::testing::AssertionFailure() << "the dialog's first edit or OK is missing";
    ClickWindow(First);
    PressKey(VK_END);
    PressKeys({VK_SHIFT, VK_HOME});
    if (::testing::AssertionResult Pasted = PasteText(Text); !Pasted) return Pasted;
    if (!WaitUntil([&] { return ControlText(First) == Text; }, ShortWait))
        return ::testing::AssertionFailure() << "the edit holds " << Utf8(ControlText(First));
    ClickWindow(Ok);
    if (!WaitUntil([&] { return !IsWindowVisible(Dialog); }, LongWait))
        return ::testing::AssertionFailure() << "the dialog stays open after OK";
    return ::testing::AssertionSuccess();
}

// Every start since Skip, expected to be these programs, each by its quoted
// path. Programs started a moment apart may write their records in either
// order: they are compared as a set.
void ExpectStarts(const StartLog& Log, size_t Skip, const std::vector<std::wstring>& Programs) {
    ASSERT_TRUE(Log.WaitFor(Skip + Programs.size()));
    const auto Records = Log.Records();
    ASSERT_EQ(Records.size(), Skip + Programs.size());
    std::vector<std::pair<std::string, std::string>> Want, Got;
    for (size_t I = 0; I < Programs.size(); ++I) {
        Want.push_back({Utf8(Programs[I]), Utf8(L"\"" + Programs[I] + L"\"")});
        Got.push_back({Utf8(Records[Skip + I].WideModule), Utf8(Records[Skip + I].WideCommandLine)});
    }
    std::sort(Want.begin(), Want.end());
    std::sort(Got.begin(), Got.end());
    EXPECT_EQ(Got, Want);
}

void ExpectShownWhole(const MainWindow& Window) {
    EXPECT_EQ(Utf8(Window.TabCaptionW(0)), Utf8(Caption));
    SlotTooltips Tips;
    EXPECT_TRUE(ReadTooltips(Window, Tips));
    EXPECT_EQ(Utf8(Tips.WideText[1]), "a b") << "the whole name, not a short one";
    EXPECT_EQ(Utf8(Tips.WideText[2]), "a b");
    EXPECT_EQ(Utf8(Tips.WideText[3]), Utf8(L"\u2665\uD55C\uAE00\U0001F600"));
    for (int Slot = 1; Slot <= 3; ++Slot) EXPECT_TRUE(ShowsFace(Window.Buttons[Slot], Face::Icon)) << Slot;
    // Resting the pointer on the slot shows the tip, read in UTF-16.
    std::wstring Hovered;
    EXPECT_TRUE(HoverTooltip(Window, 3, Hovered)) << "no tooltip shows over slot 3";
    EXPECT_EQ(Utf8(Hovered), Utf8(L"\u2665\uD55C\uAE00\U0001F600"));
}

TEST(WholeNames, RegisteredByDialogAndDropStartedShownSavedAndWholeAgainAfterARestart) {
    ASSERT_TRUE(DragSourceRunning()) << "run.sh starts the drag source";
    QuontaSession Run;
    ASSERT_TRUE(PlaceRecorder(Program));
    ASSERT_TRUE(PlaceRecorder(Named));
    StartLog Log(Run.Folder() + "\\starts.log");
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));

    ASSERT_TRUE(ToForeground(Run.Form()));
    LeftClick(Window.Buttons[1]);
    OpenDialog Dialog;
    ASSERT_TRUE(Dialog.Find(Run.ProcessId(), DialogWait));
    ASSERT_TRUE(Dialog.Choose(Program));
    ASSERT_TRUE(Run.Settle());
    std::string Outcome;
    ASSERT_TRUE(DragFiles(MiddleOf(Window.Buttons[2]), std::vector<std::wstring>{Program}, Outcome));
    EXPECT_EQ(Outcome, "dropped");
    ASSERT_TRUE(DragFiles(MiddleOf(Window.Buttons[3]), std::vector<std::wstring>{Named}, Outcome));
    EXPECT_EQ(Outcome, "dropped");
    SlotTooltips Tips;
    ASSERT_TRUE(WaitUntil([&] { Tips = SlotTooltips(); return ReadTooltips(Window, Tips) && !Tips.WideText[3].empty(); },
                          LongWait))
        << "the second drop does not register";
    ASSERT_TRUE(RenameFirstTab(Run, Window, Caption));
    ExpectShownWhole(Window);
    for (int Slot = 1; Slot <= 3; ++Slot) LeftClick(Window.Buttons[Slot]);
    ExpectStarts(Log, 0, {Program, Program, Named});
    ASSERT_TRUE(ChildrenEnded(Run.ProcessId()));
    EXPECT_EQ(OtherVisibleWindows(Run.ProcessId(), Run.Form()), 0);

    // The old keys hold what the code page can: the short name of each
    // path, the code page's own form of the caption and of a name without a
    // short one; the whole forms follow in sections of their own.
    const std::string ProgramShort = ShortForm(Program), NamedShort = ShortForm(Named);
    ASSERT_NE(ProgramShort, "") << "the system gives the program no short name";
    ASSERT_EQ(ProgramShort.find('?'), std::string::npos) << ProgramShort;
    ASSERT_NE(NamedShort, "");
    const std::string NamedHint = CodePageForm(L"\u2665\uD55C\uAE00\U0001F600");
    LauncherState State;
    State.Tabs[0] = CodePageForm(Caption);
    State.Slots[1] = {1, ProgramShort, "a b"};
    State.Slots[2] = {1, ProgramShort, "a b"};
    State.Slots[3] = {1, NamedShort, NamedHint};
    // The whole form, spelt out once.
    ASSERT_EQ(WholeValue(Program, "C:\\\x83\x65\x83\x58\x83\x67\\A_B~1.EXE"),
              "C:\\%u30C6%u30B9%u30C8\\%u2665%uD55C%uAE00%uD83D%uDE00\\a%20b.exe,C:\\%83e%83X%83g\\A_B~1.EXE");
    State.WholeTabs[0] = WholeValue(Caption, State.Tabs[0]);
    State.WholePaths[1] = State.WholePaths[2] = WholeValue(Program, ProgramShort);
    State.WholePaths[3] = WholeValue(Named, NamedShort);
    State.WholeHints[3] = WholeValue(L"\u2665\uD55C\uAE00\U0001F600", NamedHint);
    ASSERT_TRUE(ClosesAndSaves(Run, IniDoc(), State));
    std::string First;
    ASSERT_TRUE(Run.ReadSettings(First));
    std::printf("the settings file after the close (0xA2 and 0xA3 as \\xA2, \\xA3):\n");
    for (size_t At = 0, End; (End = First.find("\r\n", At)) != std::string::npos; At = End + 2)
        std::printf("    %s\n", Visible(First.substr(At, End - At)).c_str());
    // What an older Quonta reads through the ANSI profile functions.
    EXPECT_EQ(ProfileValue(Run.IniPath(), "TabSetting", "Tab1"), Bracketed(State.Tabs[0]));
    for (int Slot = 1; Slot <= 3; ++Slot) {
        const std::string Key = std::to_string(Slot);
        EXPECT_EQ(ProfileValue(Run.IniPath(), "Path", Key.c_str()), Bracketed(State.Slots[Slot].Path));
        EXPECT_EQ(ProfileValue(Run.IniPath(), "Hint", Key.c_str()), Bracketed(State.Slots[Slot].Hint));
    }

    // The next run shows and starts all of it whole, and saves the same file.
    MainWindow Again;
    ASSERT_TRUE(StartAndFind(Run, Again));
    ExpectShownWhole(Again);
    LeftClick(Again.Buttons[3]);
    ExpectStarts(Log, 3, {Named});
    ASSERT_TRUE(ChildrenEnded(Run.ProcessId()));
    EXPECT_TRUE(ClosesAndSaves(Run, IniDoc(First), State));
}

TEST(WholeNames, TheLauncherInAFolderTheCodePageCannotNameFindsReadsAndSavesItsSettings) {
    QuontaSession Run(std::wstring(L"\uC0AC\uC6A9\uC790 \u2665"));
    ASSERT_EQ(GetFileAttributesA(Run.IniPath().c_str()), INVALID_FILE_ATTRIBUTES) << "the ANSI path names a file";
    const std::string Tool = Run.Folder() + "\\tool.exe";
    ASSERT_TRUE(PlaceRecorder(Tool));
    StartLog Log(Run.Folder() + "\\starts.log");
    const std::string Input = "[TabSetting]\r\nTab1=" + Bracketed("Games") + "\r\nTab2=" + Bracketed("??") +
                              "\r\n[TabSettingW]\r\nTab2=%uD55C%uAD6D,??\r\n[State]\r\n1=1\r\n[Path]\r\n1=" +
                              Bracketed(Tool) + "\r\n[Hint]\r\n1=" + Bracketed("tool") + "\r\n";
    Run.WriteSettings(Input);
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));
    EXPECT_EQ(Utf8(Window.TabCaptionW(0)), "Games");
    EXPECT_EQ(Utf8(Window.TabCaptionW(1)), Utf8(L"\uD55C\uAD6D"));
    LeftClick(Window.Buttons[1]);
    ASSERT_TRUE(Log.WaitFor(1));
    EXPECT_EQ(Log.Records()[0].Module, Tool);
    ASSERT_TRUE(ChildrenEnded(Run.ProcessId()));
    LauncherState State;
    State.Tabs[0] = "Games";
    State.Tabs[1] = "??";
    State.WholeTabs[1] = "%uD55C%uAD6D,??";
    State.Slots[1] = {1, Tool, "tool"};
    EXPECT_TRUE(ClosesAndSaves(Run, IniDoc(Input), State));
}

}  // namespace
