// Clicking registered slots with the mouse: which program starts, with what
// command line and current directory, and the clicks that start nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "IniDoc.h"
#include "MainWindow.h"
#include "Recorder.h"
#include "Session.h"
#include "UserInput.h"

namespace {

const std::string ShowTools = "\x95\x5C\x8E\xA6\x83\x63\x81\x5B\x83\x8B";  // 表示ツール, 0x5C as a trail byte

TEST(SlotLaunch, ClicksStartExactlyTheRegisteredProgramAndNothingElse) {
    QuontaSession Run;
    const std::string F = Run.Folder();
    const std::string Tool = F + "\\with blank\\tool.exe";
    const std::string Decoy = F + "\\with.exe";  // where the unquoted path would lead
    const std::string Japanese = F + "\\" + ShowTools + "\\" + ShowTools + ".exe";
    const std::string Removed = F + "\\removed.exe";
    const std::string Folder = F + "\\with blank";
    const std::string Document = F + "\\notes.txt";
    for (const std::string& P : {Tool, Decoy, Japanese, Removed}) ASSERT_TRUE(PlaceRecorder(P));
    {
        std::string Bytes = "not a program\r\n";
        HANDLE H = CreateFileA(Document.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD Written = 0;
        WriteFile(H, Bytes.data(), static_cast<DWORD>(Bytes.size()), &Written, nullptr);
        CloseHandle(H);
    }
    StartLog Log(F + "\\starts.log");

    LauncherState State;
    State.Slots[1] = {1, Tool, "tool"};
    State.Slots[2] = {1, Japanese, ShowTools};
    State.Slots[3] = {1, "\"" + Tool + "\" --flag \"an argument\"", "by hand"};
    State.Slots[4] = {2, Tool, "inert"};
    State.Slots[5] = {1, Removed, "removed"};
    State.Slots[6] = {1, F + "\\gone.exe", "gone"};
    State.Slots[7] = {1, "C:\\" + std::string(256, 'x'), "259 characters"};
    State.Slots[8] = {1, "", "empty path"};
    State.Slots[9] = {1, Folder, "a folder"};
    State.Slots[10] = {1, Document, "a document"};
    const std::string Input = SlotSections(State);
    Run.WriteSettings(Input);

    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));
    const DWORD Pid = Run.ProcessId();
    EXPECT_TRUE(ShowsFace(Window.Buttons[5], Face::Icon)) << "the program to remove is there at the start";
    ASSERT_TRUE(DeleteFileA(Removed.c_str()));

    // Input is handled in order: once a later click has started its program,
    // every click before it has been handled.
    struct Step {
        const char* What;
        void (*Act)(HWND);
        int Slot;
        std::vector<std::pair<std::string, std::string>> Starts;  // module, command line
    };
    const std::string QuotedTool = "\"" + Tool + "\"";
    const Step Steps[] = {
        {"a path with a blank, beside a decoy", LeftClick, 1, {{Tool, QuotedTool}}},
        {"a Japanese path", LeftClick, 2, {{Japanese, "\"" + Japanese + "\""}}},
        {"a command line written by hand", LeftClick, 3, {{Tool, State.Slots[3].Path}}},
        {"a double click", DoubleClick, 1, {{Tool, QuotedTool}}},
        {"an inert slot", LeftClick, 4, {}},
        {"a removed program", LeftClick, 5, {}},
        {"a press released outside the button", [](HWND B) { PressAndReleaseOutside(B, 60); }, 1, {}},
    };
    size_t Seen = 0;
    int LastClicked = 0;
    for (const Step& S : Steps) {
        SCOPED_TRACE(S.What);
        // Two quick clicks on one button are a double click: a user clicking
        // the button that was just clicked again lets the double-click time pass.
        if (S.Slot == LastClicked) Sleep(GetDoubleClickTime() + 100);
        S.Act(Window.Buttons[S.Slot]);
        PointerAway();
        // A click on another slot closes each step: once its program has
        // started, the step's input has been handled. The Japanese slot, or
        // the one written by hand after a step on the Japanese one.
        const int Closing = S.Slot == 2 ? 3 : 2;
        LeftClick(Window.Buttons[Closing]);
        LastClicked = Closing;
        PointerAway();
        const size_t Expected = Seen + S.Starts.size() + 1;
        ASSERT_TRUE(Log.WaitFor(Expected));
        ASSERT_TRUE(ChildrenEnded(Pid));
        const auto Records = Log.Records();
        ASSERT_EQ(Records.size(), Expected);
        // Two programs started a moment apart may write their records in
        // either order: the step's starts and the closing one are compared
        // as a set.
        auto Want = S.Starts;
        if (Closing == 2) Want.push_back({Japanese, "\"" + Japanese + "\""});
        else Want.push_back({Tool, State.Slots[3].Path});
        std::vector<std::pair<std::string, std::string>> Got;
        for (size_t I = Seen; I < Expected; ++I) {
            Got.push_back({Records[I].Module, Records[I].CommandLine});
            EXPECT_EQ(Records[I].Directory, F) << "the launcher's own current directory";
        }
        std::sort(Want.begin(), Want.end());
        std::sort(Got.begin(), Got.end());
        EXPECT_EQ(Got, Want);
        EXPECT_EQ(OtherVisibleWindows(Pid, Run.Form()), 0) << "something showed";
        Seen = Expected;
    }

    // Paths that cannot start, clicked many times over, and then quick clicks
    // on a good slot between them, each starting it once.
    // The tabs are clicked too, so that the page switches take their turn
    // among the clicks.
    ASSERT_TRUE(ClickTab(Window, 1));
    for (int Round = 0; Round < 3; ++Round)
        for (int Slot = 6; Slot <= 10; ++Slot) LeftClick(Window.Buttons[Slot]);
    ASSERT_TRUE(ClickTab(Window, 0));
    for (int I = 0; I < 3; ++I) {
        LeftClick(Window.Buttons[1]);
        LeftClick(Window.Buttons[5]);
    }
    PointerAway();
    ASSERT_TRUE(Log.WaitFor(Seen + 3));
    ASSERT_TRUE(ChildrenEnded(Pid));
    const auto Records = Log.Records();
    ASSERT_EQ(Records.size(), Seen + 3);
    for (size_t I = Seen; I < Records.size(); ++I) EXPECT_EQ(Records[I].Module, Tool);
    EXPECT_EQ(OtherVisibleWindows(Pid, Run.Form()), 0) << "something showed";

    // Launching changes nothing that the close saves.
    EXPECT_TRUE(ClosesAndSaves(Run, IniDoc(Input), State));
}

}  // namespace
