// One launcher per settings file: a second start of the same program brings
// the first to the front (restored from the task bar, or its modal window
// forward) and ends without touching the file; the other build beside it
// keeps a file of its own and runs as well. The launcher's shortcut key
// stays the launcher's: the programs it starts do not get it.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "IniDoc.h"
#include "MainWindow.h"
#include "Recorder.h"
#include "Session.h"
#include "UserInput.h"

namespace {

// Starts the program at Exe once more and waits for that copy to end.
::testing::AssertionResult SecondStartEnds(const std::string& Exe) {
    STARTUPINFOA Startup = {};
    Startup.cb = sizeof Startup;
    PROCESS_INFORMATION Process = {};
    std::string CommandLine = "\"" + Exe + "\"";
    const std::string Folder = Exe.substr(0, Exe.find_last_of('\\'));
    if (!CreateProcessA(Exe.c_str(), &CommandLine[0], nullptr, nullptr, FALSE, 0, nullptr, Folder.c_str(), &Startup,
                        &Process))
        return ::testing::AssertionFailure() << "cannot start " << Exe << " again, error " << GetLastError();
    const bool Ended = WaitForSingleObject(Process.hProcess, LongWait) == WAIT_OBJECT_0;
    DWORD Code = STILL_ACTIVE;
    GetExitCodeProcess(Process.hProcess, &Code);
    if (!Ended) TerminateProcess(Process.hProcess, 1);
    CloseHandle(Process.hThread);
    CloseHandle(Process.hProcess);
    if (!Ended) return ::testing::AssertionFailure() << "the second copy keeps running";
    if (Code != 0) return ::testing::AssertionFailure() << "the second copy ends with " << Code;
    return ::testing::AssertionSuccess();
}

// The file's bytes and the time it was last written.
struct FileState {
    std::string Bytes;
    FILETIME Written = {};
    bool operator==(const FileState& O) const {
        return Bytes == O.Bytes && CompareFileTime(&Written, &O.Written) == 0;
    }
};

FileState StateOf(const QuontaSession& Run) {
    FileState S;
    EXPECT_TRUE(Run.ReadSettings(S.Bytes));
    WIN32_FILE_ATTRIBUTE_DATA Data = {};
    EXPECT_TRUE(GetFileAttributesExA(Run.IniPath().c_str(), GetFileExInfoStandard, &Data));
    S.Written = Data.ftLastWriteTime;
    return S;
}

// A window of the driver's own, put in front of everything.
struct OtherWindow {
    HWND Wnd = CreateWindowExA(0, WC_STATICA, "in front", WS_POPUP | WS_VISIBLE | WS_BORDER, 600, 400, 200, 100,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ~OtherWindow() { DestroyWindow(Wnd); }
};

::testing::AssertionResult InFront(HWND Expected) {
    if (WaitUntil([&] { return GetForegroundWindow() == Expected && !IsIconic(Expected); }, ShortWait))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the foreground window is a " << ClassOf(GetForegroundWindow())
                                         << (IsIconic(Expected) ? "; the window stays minimised" : "");
}

TEST(SingleInstance, ASecondStartBringsTheFirstForwardAndTouchesNothing) {
    QuontaSession Run;
    const std::string Tool = Run.Folder() + "\\tool.exe";
    ASSERT_TRUE(PlaceRecorder(Tool));
    StartLog Log(Run.Folder() + "\\starts.log");
    LauncherState State;
    State.Slots[1] = {1, Tool, "tool"};
    const std::string Input = SlotSections(State, 1);
    Run.WriteSettings(Input);
    // Started from a shortcut with a shortcut key, as Explorer starts it.
    STARTUPINFOW Shortcut = {};
    Shortcut.dwFlags = STARTF_USEHOTKEY;
    Shortcut.hStdInput = reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(MAKEWORD('Q', HOTKEYF_CONTROL | HOTKEYF_ALT)));
    ASSERT_TRUE(Run.Start(&Shortcut));
    MainWindow Window;
    ASSERT_TRUE(Window.Find(Run.Process(), Run.Form()));
    const FileState Before = StateOf(Run);

    // Minimised: the second start restores it and brings it to the front.
    ShowWindow(Run.Form(), SW_MINIMIZE);
    ASSERT_TRUE(WaitUntil([&] { return IsIconic(Run.Form()) != FALSE; }, ShortWait));
    ASSERT_TRUE(SecondStartEnds(Run.ExePath()));
    EXPECT_TRUE(InFront(Run.Form()));
    EXPECT_TRUE(Run.Running());
    // Started by its short (8.3) path it is the same program, with the same file.
    char Short[MAX_PATH] = {};
    const DWORD ShortLength = GetShortPathNameA(Run.ExePath().c_str(), Short, MAX_PATH);
    ASSERT_TRUE(ShortLength > 0 && ShortLength < MAX_PATH) << "error " << GetLastError();
    ASSERT_NE(std::string(Short), Run.ExePath()) << "the test's folder has no short name";
    {
        OtherWindow Other;
        ASSERT_TRUE(ToForeground(Other.Wnd));
        ASSERT_TRUE(SecondStartEnds(Short));
        EXPECT_TRUE(InFront(Run.Form()));
    }

    // Behind another window, with the deletion question open: the question
    // comes forward.
    ASSERT_TRUE(ChooseFromSlotMenu(Run.ProcessId(), Window.Buttons[1]));
    MessageBoxWindow Box;
    ASSERT_TRUE(Box.Find(Run.ProcessId(), LongWait));
    {
        OtherWindow Other;
        ASSERT_TRUE(ToForeground(Other.Wnd));
        ASSERT_TRUE(SecondStartEnds(Run.ExePath()));
        EXPECT_TRUE(InFront(Box.Box));
    }
    Box.Press(IDNO);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(Box.Box) || !IsWindowVisible(Box.Box); }, ShortWait));
    ASSERT_TRUE(Run.Settle());
    EXPECT_TRUE(StateOf(Run) == Before) << "a second start read or wrote the settings file";
    EXPECT_EQ(GetFileAttributesA((Run.IniPath() + ".tmp~").c_str()), INVALID_FILE_ATTRIBUTES);

    // The program a slot starts does not get the launcher's shortcut key.
    LeftClick(Window.Buttons[1]);
    PointerAway();
    ASSERT_TRUE(Log.WaitFor(1));
    ASSERT_TRUE(ChildrenEnded(Run.ProcessId()));
    EXPECT_EQ(Log.Records()[0].StartFlags & STARTF_USEHOTKEY, 0u);

    EXPECT_TRUE(ClosesAndSaves(Run, IniDoc(Input), State));
}

TEST(BothBuilds, SideBySideEachRunsForASettingsFileOfItsOwn) {
    ASSERT_FALSE(OtherQuontaPath().empty()) << "the driver needs --other=PATH of the other build";
    QuontaSession Run;
    QuontaSession Other(Run, OtherQuontaPath());
    ASSERT_NE(Run.IniPath(), Other.IniPath());
    ASSERT_TRUE(Run.Start());
    ASSERT_TRUE(Other.Start());
    EXPECT_TRUE(Run.Running());
    for (QuontaSession* S : {&Other, &Run}) {
        EXPECT_TRUE(RequestClose(S->Form(), CloseRequest::CloseMessage));
        EXPECT_TRUE(S->WaitForExit(LongWait));
        std::string Saved;
        EXPECT_TRUE(S->ReadSettings(Saved)) << S->IniPath();
    }
}

}  // namespace
