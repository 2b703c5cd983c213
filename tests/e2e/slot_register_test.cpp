// Registering programs as a user does: a click on an empty slot, a name typed
// into the real open-file dialog, what the slot then shows, and the file after
// the close.
#include <cstdio>

#include <gtest/gtest.h>

#include "IniDoc.h"
#include "MainWindow.h"
#include "Recorder.h"
#include "Session.h"
#include "UserInput.h"

namespace {

const std::string ShowTools = "\x95\x5C\x8E\xA6\x83\x63\x81\x5B\x83\x8B";  // 表示ツール, 0x5C as a trail byte

// Brings the main window forward as a user's click would, clicks the slot and
// waits for the open-file dialog.
::testing::AssertionResult OpenFor(const QuontaSession& Run, HWND Button, OpenDialog& Dialog) {
    if (::testing::AssertionResult Front = ToForeground(Run.Form()); !Front) return Front;
    LeftClick(Button);
    return Dialog.Find(Run.ProcessId(), DialogWait);
}

// The short (8.3) form of an existing path, as the system gives it, in ANSI bytes.
std::string ShortFormOf(const std::wstring& Path) {
    wchar_t Short[MAX_PATH] = {};
    const DWORD Length = GetShortPathNameW(Path.c_str(), Short, MAX_PATH);
    if (Length == 0 || Length >= MAX_PATH) return "";
    return Narrow(std::wstring(Short, Length));
}

// Under the emulator, a run whose open-file dialog hangs (see DialogWait) is
// ended and the case tried afresh in a new run: there a run's first opening
// seldom hangs (about one in ten), a later one about every other time, and
// either more often while another program keeps a processor busy. Run
// natively, a dialog that does not show is a failure at the first attempt.
const int Attempts = UnderEmulation() ? 5 : 1;
// For the case that needs two openings in one run.
const int AttemptsAtTwoOpenings = UnderEmulation() ? 10 : 1;

// Starts the run for one attempt at a case. A later attempt first ends the
// run whose dialog did not show, and its settings, so that the case starts
// afresh.
::testing::AssertionResult StartAttempt(QuontaSession& Run, MainWindow& Window, int Attempt,
                                        const ::testing::AssertionResult& Last) {
    if (Attempt > 1) {
        std::printf("the open-file dialog did not show (%s); the case is tried again\n", Last.message());
        TerminateProcess(Run.Process(), 1);
        if (!Run.WaitForExit(LongWait)) return ::testing::AssertionFailure() << "the hung run does not end";
        DeleteFileA(Run.IniPath().c_str());
    }
    return StartAndFind(Run, Window);
}

enum class Outcome { Registered, Cancelled };

struct Case {
    const char* What;
    std::wstring Typed;  // what the user types into the file name box
    Outcome Ends;
    Face Shows;
    std::string Path;  // what the slot's old keys hold afterwards
    std::string Hint;
    std::wstring Tip;  // what its tooltip shows
    std::string WholePath, WholeHint;  // its whole entries, where the code page lacks a character
};

TEST(SlotRegister, ThroughTheOpenDialogTheSlotShowsItsProgramAndTheCloseSavesIt) {
    QuontaSession Run;
    const std::string F = Run.Folder();
    const std::string Tool = F + "\\with blank\\tool.exe";
    const std::string Japanese = F + "\\" + ShowTools + "\\" + ShowTools + ".exe";
    ASSERT_TRUE(PlaceRecorder(Tool));
    ASSERT_TRUE(PlaceRecorder(Japanese));
    // An existing file whose name the code page cannot hold: its old key
    // takes the short form the system gives it, its tooltip the whole name.
    const std::wstring Accented = Wide(F) + L"\\caf\u00E9.exe";
    ASSERT_TRUE(CopyFileW(Wide(Tool).c_str(), Accented.c_str(), TRUE));
    const std::string AccentedShort = ShortFormOf(Accented);
    ASSERT_NE(AccentedShort, "") << "the system gives the accented name no short form";
    ASSERT_EQ(AccentedShort.find('?'), std::string::npos);
    // A name outside the code page without a short form, since no such file
    // exists: its old keys take the code page's own conversion.
    const std::wstring Foreign = Wide(F) + L"\\caf\u00E9 \uD55C.exe";
    const std::wstring ForeignName = L"caf\u00E9 \uD55C";

    const Case Cases[] = {
        {"a program in a folder with a blank", Wide(Tool), Outcome::Registered, Face::Icon, Tool, "tool", L"tool", "", ""},
        {"a name that does not exist", Wide(F + "\\nothing here.exe"), Outcome::Registered, Face::Plain,
         F + "\\nothing here.exe", "nothing here", L"nothing here", "", ""},
        {"a name of four bytes", Wide(F + "\\abcd"), Outcome::Registered, Face::Plain, F + "\\abcd", "", L"", "", ""},
        {"a name of five bytes", Wide(F + "\\setup"), Outcome::Registered, Face::Plain, F + "\\setup", "s", L"s", "", ""},
        {"a Japanese folder and name", Wide(Japanese), Outcome::Registered, Face::Icon, Japanese, ShowTools,
         Wide(ShowTools), "", ""},
        {"cancelled", Wide(Tool), Outcome::Cancelled, Face::Plain, "", "", L"", "", ""},
        {"an existing name outside the code page", Accented, Outcome::Registered, Face::Icon, AccentedShort, "caf?",
         L"caf\u00E9", WholeValue(Accented, AccentedShort), WholeValue(L"caf\u00E9", "caf?")},
        {"a missing name outside the code page", Foreign, Outcome::Registered, Face::Plain, CodePageForm(Foreign),
         CodePageForm(ForeignName), ForeignName, WholeValue(Foreign, CodePageForm(Foreign)),
         WholeValue(ForeignName, CodePageForm(ForeignName))},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        const int Slot = 2;
        MainWindow Window;
        OpenDialog Dialog;
        ::testing::AssertionResult Opened = ::testing::AssertionFailure();
        for (int Attempt = 1; Attempt <= Attempts && !Opened; ++Attempt) {
            ASSERT_TRUE(StartAttempt(Run, Window, Attempt, Opened));
            Opened = OpenFor(Run, Window.Buttons[Slot], Dialog);
        }
        ASSERT_TRUE(Opened);
        const DWORD Pid = Run.ProcessId();
        EXPECT_EQ(Dialog.Name(), L"") << "before the first choice the dialog offers nothing";
        if (C.Ends == Outcome::Cancelled) {
            ASSERT_TRUE(Dialog.Cancel());
        } else {
            ASSERT_TRUE(Dialog.Choose(C.Typed));
        }
        ASSERT_TRUE(Run.Settle());
        EXPECT_TRUE(ShowsFace(Window.Buttons[Slot], C.Shows));
        SlotTooltips Tips;
        EXPECT_TRUE(ReadTooltips(Window, Tips));
        EXPECT_EQ(Utf8(Tips.WideText[Slot]), Utf8(C.Tip));
        EXPECT_EQ(OtherVisibleWindows(Pid, Run.Form()), 0) << "nothing is refused for its name";

        LauncherState State;
        if (C.Ends == Outcome::Registered) State.Slots[Slot] = {1, C.Path, C.Hint};
        State.WholePaths[Slot] = C.WholePath;
        State.WholeHints[Slot] = C.WholeHint;
        EXPECT_TRUE(ClosesAndSaves(Run, IniDoc(), State));
        ASSERT_TRUE(DeleteFileA(Run.IniPath().c_str()));  // the next run starts without settings
    }
}

TEST(SlotRegister, TheSecondRegistrationOffersTheFileChosenFirst) {
    QuontaSession Run;
    const std::string Tool = Run.Folder() + "\\with blank\\tool.exe";
    ASSERT_TRUE(PlaceRecorder(Tool));
    MainWindow Window;
    ::testing::AssertionResult Done = ::testing::AssertionFailure();
    for (int Attempt = 1; Attempt <= AttemptsAtTwoOpenings && !Done; ++Attempt) {
        ASSERT_TRUE(StartAttempt(Run, Window, Attempt, Done));
        OpenDialog First;
        Done = OpenFor(Run, Window.Buttons[1], First);
        if (!Done) continue;
        ASSERT_TRUE(First.Choose(Wide(Tool)));
        ASSERT_TRUE(Run.Settle());
        OpenDialog Second;
        Done = OpenFor(Run, Window.Buttons[5], Second);
        if (!Done) continue;
        EXPECT_EQ(Narrow(Second.Name()), "tool.exe") << "the file name the dialog offers";
        // Taken as offered, it is the same file, from the folder the dialog opened in.
        ASSERT_TRUE(Second.Accept());
    }
    ASSERT_TRUE(Done);
    ASSERT_TRUE(Run.Settle());
    LauncherState State;
    for (int Slot : {1, 5}) {
        State.Slots[Slot] = {1, Tool, "tool"};
        EXPECT_TRUE(ShowsFace(Window.Buttons[Slot], Face::Icon)) << "slot " << Slot;
    }
    SlotTooltips Tips;
    EXPECT_TRUE(ReadTooltips(Window, Tips));
    EXPECT_EQ(Tips.Text[1], "tool");
    EXPECT_EQ(Tips.Text[5], "tool");

    EXPECT_TRUE(ClosesAndSaves(Run, IniDoc(), State));
}

}  // namespace
