// The programs of 64-bit Windows as each build starts them, in Wine's 64-bit
// prefix. A slot whose path lies in the system folder starts the program of
// the 64-bit system folder and shows its icon, also from the 32-bit build,
// which the system would otherwise send to the 32-bit folder; a shortcut into
// the 64-bit program folder registers the program there. The settings file
// keeps the paths as they were written.
#include <gtest/gtest.h>

#include "Drag.h"
#include "IniDoc.h"
#include "MainWindow.h"
#include "Recorder.h"
#include "Session.h"
#include "UserInput.h"

namespace {

bool Is32BitOn64BitWindows() {
    BOOL Wow64 = FALSE;
    return IsWow64Process(GetCurrentProcess(), &Wow64) && Wow64;
}

bool Has64BitSide() { return sizeof(void*) == 8 || Is32BitOn64BitWindows(); }

std::string Variable(const char* Name) {
    char Value[MAX_PATH] = {};
    const DWORD N = GetEnvironmentVariableA(Name, Value, MAX_PATH);
    return N < MAX_PATH ? std::string(Value, N) : std::string();
}

std::string SystemFolder() {
    char Dir[MAX_PATH];
    return std::string(Dir, GetSystemDirectoryA(Dir, MAX_PATH));
}

// The folders as this driver reaches them, whichever its build: the 64-bit
// system folder (through Sysnative from a 32-bit process) and the 32-bit one.
std::string Native64SystemFolder() {
    return sizeof(void*) == 8 ? SystemFolder() : Variable("windir") + "\\Sysnative";
}
std::string Wow64SystemFolder() { return Variable("windir") + "\\SysWOW64"; }

// Files placed for one case, removed at its end: the prefix's folders serve
// every case after it.
struct PlacedFiles {
    std::vector<std::string> Paths;
    ~PlacedFiles() {
        for (const std::string& P : Paths) DeleteFileA(P.c_str());
    }
    ::testing::AssertionResult Recorder(const std::string& Path) {
        Paths.push_back(Path);
        return PlaceRecorder(Path);
    }
};

std::string Quoted(const std::string& Path) { return "\"" + Path + "\""; }

// File names compare without regard to case (Wine keeps the case of the name asked for).
std::string Lower(std::string Text) {
    CharLowerBuffA(&Text[0], static_cast<DWORD>(Text.size()));
    return Text;
}

TEST(SystemPrograms, SlotsInTheSystemFolderStartThe64BitProgramShowItsIconAndKeepTheirText) {
    if (!Has64BitSide()) GTEST_SKIP() << "a 32-bit prefix has no 64-bit system folder";
    const std::string Only64 = "quonta-e2e-only64.exe", Both = "quonta-e2e-both.exe";
    PlacedFiles Placed;
    ASSERT_TRUE(Placed.Recorder(Native64SystemFolder() + "\\" + Only64));
    ASSERT_TRUE(Placed.Recorder(Native64SystemFolder() + "\\" + Both));
    ASSERT_TRUE(Placed.Recorder(Wow64SystemFolder() + "\\" + Both));
    const std::string System = SystemFolder();  // C:\windows\system32, as the slots hold it

    QuontaSession Run;
    StartLog Log(Run.Folder() + "\\starts.log");
    LauncherState State;
    State.Slots[1] = {1, System + "\\" + Only64, "only64"};
    State.Slots[2] = {1, System + "\\" + Both, "both"};
    State.Slots[3] = {1, "%windir%\\System32\\" + Both, "by variable"};
    const std::string Input = SlotSections(State, 3);
    Run.WriteSettings(Input);
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));
    const DWORD Pid = Run.ProcessId();
    EXPECT_TRUE(ShowsFace(Window.Buttons[1], Face::Icon)) << "the icon of the program that exists in 64 bits only";

    // Each click starts the 64-bit folder's copy: Wine names a program
    // started from there by the system folder's name, one from the 32-bit
    // folder by SysWOW64.
    const std::pair<int, std::string> Clicks[] = {{1, Only64}, {2, Both}, {3, Both}};
    size_t Seen = 0;
    for (const auto& C : Clicks) {
        SCOPED_TRACE("slot " + std::to_string(C.first));
        LeftClick(Window.Buttons[C.first]);
        PointerAway();
        ASSERT_TRUE(Log.WaitFor(++Seen));
        ASSERT_TRUE(ChildrenEnded(Pid));
        const auto Records = Log.Records();
        ASSERT_EQ(Records.size(), Seen);
        EXPECT_EQ(Lower(Records.back().Module), Lower(System + "\\" + C.second));
    }
    EXPECT_TRUE(ClosesAndSaves(Run, IniDoc(Input), State));
}

// Windows' shell, asked by a 32-bit program, reads a shortcut into
// C:\Program Files as one into C:\Program Files (x86); Wine's shell reads the
// path as written. The second shortcut here holds what the 32-bit program
// reads on Windows.
TEST(SystemPrograms, AShortcutIntoThe64BitProgramFolderRegistersTheProgramThere) {
    ASSERT_TRUE(DragSourceRunning()) << "run.sh starts the drag source";
    if (!Has64BitSide()) GTEST_SKIP() << "a 32-bit prefix has no 64-bit program folder";
    const std::string Native = Variable("ProgramW6432") + "\\Quonta e2e\\only64.exe";
    const std::string Seen32 = Variable("ProgramFiles(x86)") + "\\Quonta e2e\\only64.exe";
    PlacedFiles Placed;
    ASSERT_TRUE(Placed.Recorder(Native));
    ASSERT_EQ(GetFileAttributesA(Seen32.c_str()), INVALID_FILE_ATTRIBUTES);

    QuontaSession Run;
    const std::string Direct = Run.Folder() + "\\into Program Files.lnk";
    const std::string AsRead32 = Run.Folder() + "\\as a 32-bit program reads it.lnk";
    ASSERT_TRUE(MakeShortcut(Direct, Native));
    ASSERT_TRUE(MakeShortcut(AsRead32, Seen32));
    StartLog Log(Run.Folder() + "\\starts.log");
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));
    std::string Outcome;
    ASSERT_TRUE(DragFiles(MiddleOf(Window.Buttons[1]), {Direct}, Outcome));
    EXPECT_EQ(Outcome, "dropped");
    ASSERT_TRUE(DragFiles(MiddleOf(Window.Buttons[2]), {AsRead32}, Outcome));
    EXPECT_EQ(Outcome, "dropped");

    // The 64-bit build reads shortcuts as they are meant: the second names a
    // program that is not there, and registers nothing.
    const bool Build32 = sizeof(void*) == 4;
    LauncherState State;
    State.Slots[1] = {1, Native, "only64"};
    if (Build32) State.Slots[2] = {1, Native, "only64"};
    SlotTooltips Tips;
    EXPECT_TRUE(WaitUntil(
        [&] {
            Tips = SlotTooltips();
            return ReadTooltips(Window, Tips) && Tips.Text[1] == "only64";
        },
        LongWait));
    ASSERT_TRUE(Run.Settle());
    ASSERT_TRUE(ReadTooltips(Window, Tips));
    EXPECT_EQ(Tips.Text[2], Build32 ? "only64" : "");
    EXPECT_TRUE(ShowsFace(Window.Buttons[2], Build32 ? Face::Icon : Face::Plain));

    LeftClick(Window.Buttons[Build32 ? 2 : 1]);
    PointerAway();
    ASSERT_TRUE(Log.WaitFor(1));
    ASSERT_TRUE(ChildrenEnded(Run.ProcessId()));
    const auto Records = Log.Records();
    ASSERT_EQ(Records.size(), 1u);
    EXPECT_EQ(Records[0].Module, Native);
    EXPECT_EQ(Records[0].CommandLine, Quoted(Native));
    EXPECT_TRUE(ClosesAndSaves(Run, IniDoc(), State));
}

}  // namespace
