// A slot's start with its properties: what the resolver makes of relative and
// %NAME% paths, the command line typed arguments make, the working folder,
// the window size, the elevated start, and the starts that are refused.
#include <gtest/gtest.h>

#include "Launch.h"
#include "host/HostLaunch.h"
#include "host/HostPlatform.h"
#include "host/HostShellFiles.h"

namespace {

// Checks how the launcher turns a stored program text and TLaunchOptions into a process start,
// using fakes for the platform, the shell's file and folder lists and the process starter.
// ResolveProgram expands %NAME% variables and anchors relative paths at the launcher's folder,
// giving a TProgramTarget. ProcessStartOf and StartProgram then build the command line, working
// folder, window size and elevation that HostLaunch records in Started. StartProgram returns empty
// text on success and refusal text otherwise, and the refusals here record no start.
class LaunchOptions : public ::testing::Test {
protected:
    // The shell fake knows only the listed files and folders, so existence checks pass just for
    // these paths.
    void SetUp() override {
        HostPlatform::Reset();
        HostShellFiles::Reset();
        HostLaunch::Reset();
        // A launcher on a stick that came up as Q:.
        HostPlatform::Get().ExeFileName = L"Q:\\Quonta\\quonta.exe";
        HostPlatform::Get().Environment = {{L"TOOLS", L"Q:\\Quonta\\tools"}, {L"TEMP", L"C:\\Temp"}};
        HostShellFiles::Get().Files = {L"Q:\\Quonta\\tools\\x.exe", L"C:\\x y\\tool.exe"};
        HostShellFiles::Get().Folders = {L"Q:\\Quonta", L"Q:\\Quonta\\tools", L"C:\\Temp\\w", L"C:\\x y"};
    }
    // TearDown reruns the setup, leaving the fakes in the same known state for whatever runs next.
    void TearDown() override { SetUp(); }

    static TProgramTarget Resolve(const std::wstring& Stored) { return ResolveProgram(TText::FromWide(Stored)); }

    // Expects exactly one recorded start and returns it, or a default TProcessStart when none
    // exists, so later checks fail instead of indexing an empty list.
    static TProcessStart Only() {
        EXPECT_EQ(HostLaunch::Get().Started.size(), 1u);
        return HostLaunch::Get().Started.empty() ? TProcessStart() : HostLaunch::Get().Started[0];
    }
};

// A relative or variable-prefixed path becomes a full path under the launcher's folder only when
// that file exists. Otherwise, as with unknown variables, bare names and quoted text with
// arguments, Path is the stored text unchanged and Exists is false.
TEST_F(LaunchOptions, ARelativePathHangsFromTheLaunchersFolderAndABareNameKeepsTheSearch) {
    struct Case {
        std::wstring Stored, Path;
        bool Exists;
    };
    const Case Cases[] = {
        {L".\\tools\\x.exe", L"Q:\\Quonta\\tools\\x.exe", true},
        {L"tools\\x.exe", L"Q:\\Quonta\\tools\\x.exe", true},
        {L".\\.\\tools\\x.exe", L"Q:\\Quonta\\tools\\x.exe", true},
        {L"%TOOLS%\\x.exe", L"Q:\\Quonta\\tools\\x.exe", true},
        {L"%NOPE%\\x.exe", L"%NOPE%\\x.exe", false},
        // Nothing there: the text as it stands, never a path under the launcher.
        {L".\\tools\\gone.exe", L".\\tools\\gone.exe", false},
        {L"cmd /c dir", L"cmd /c dir", false},
        {L"notepad.exe", L"notepad.exe", false},
        {L"\"C:\\x y\\tool.exe\" --flag", L"\"C:\\x y\\tool.exe\" --flag", false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Stored);
        const TProgramTarget T = Resolve(C.Stored);
        EXPECT_EQ(T.Path, C.Path);
        EXPECT_EQ(T.Exists, C.Exists);
    }
}

// Only paths strictly inside the launcher folder get a relative form, compared without case. A
// sibling whose name merely begins the same, or the folder itself, gives empty text.
// LauncherFolder ends in a backslash.
TEST_F(LaunchOptions, OnlyAPathInsideTheLaunchersFolderHasARelativeForm) {
    EXPECT_EQ(RelativeToLauncher(L"Q:\\Quonta\\tools\\x.exe"), L".\\tools\\x.exe");
    EXPECT_EQ(RelativeToLauncher(L"q:\\QUONTA\\x.exe"), L".\\x.exe");
    EXPECT_EQ(RelativeToLauncher(L"Q:\\Quonta2\\x.exe"), L"");
    EXPECT_EQ(RelativeToLauncher(L"Q:\\Quonta"), L"");
    EXPECT_EQ(RelativeToLauncher(L"C:\\x y\\tool.exe"), L"");
    EXPECT_EQ(LauncherFolder(), L"Q:\\Quonta\\");
}

// The typed text follows the quoted program after one blank, kept exactly: quotes, doubled blanks
// and trailing backslashes stay. Only %NAME% with a set variable is replaced, while unset names, a
// lone %, %% and URL escapes such as %20 stay literal. ApplicationName is the bare path.
TEST_F(LaunchOptions, ArgumentsFollowTheProgramExactlyAsTypedWithOnlySetVariablesExpanded) {
    const std::wstring Program = L"\"C:\\x y\\tool.exe\"";
    struct Case {
        std::wstring Typed, CommandLine;
    };
    const Case Cases[] = {
        {L"--p \"A B\" \"C:\\x y\\z\"", Program + L" --p \"A B\" \"C:\\x y\\z\""},
        {L"  two  blanks  ", Program + L"   two  blanks  "},
        {L"\"C:\\dir\\\\\" end\\", Program + L" \"C:\\dir\\\\\" end\\"},
        {L"", Program},
        {L"%TEMP%\\a.txt %NOPE% 100%", Program + L" C:\\Temp\\a.txt %NOPE% 100%"},
        {L"http://h/a%20b%20c?x=%41", Program + L" http://h/a%20b%20c?x=%41"},
        {L"%%", Program + L" %%"},
    };
    const TProgramTarget T = Resolve(L"C:\\x y\\tool.exe");
    ASSERT_TRUE(T.Exists);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Typed);
        TLaunchOptions O;
        O.Arguments = C.Typed;
        const TProcessStart S = ProcessStartOf(T, {}, O);
        EXPECT_EQ(S.ApplicationName, L"C:\\x y\\tool.exe");
        EXPECT_EQ(S.CommandLine, C.CommandLine);
        EXPECT_FALSE(S.Elevated);
    }
}

// Each dropped file is quoted and follows the slot's arguments after a single blank.
TEST_F(LaunchOptions, DroppedFilesComeAfterTheSlotsOwnArguments) {
    TLaunchOptions O;
    O.Arguments = L"--open";
    EXPECT_EQ(StartProgram(Resolve(L"C:\\x y\\tool.exe"), {L"C:\\a b.txt", L"C:\\c.txt"}, O), L"");
    EXPECT_EQ(Only().CommandLine, L"\"C:\\x y\\tool.exe\" --open \"C:\\a b.txt\" \"C:\\c.txt\"");
}

// The quoted 259-character path takes 261 characters, and one blank makes 262, so MaxCommandLine -
// 1 - 262 argument characters give a line of exactly MaxCommandLine - 1, which is accepted. One
// more character, plus a dropped file, is refused with a message about the command line and no
// start.
TEST_F(LaunchOptions, AProgramPathOf259CharactersTakesItsArgumentsAndTheLimitCountsBoth) {
    const std::wstring Long = L"C:\\" + std::wstring(252, L'a') + L".exe";
    ASSERT_EQ(Long.size(), 259u);
    HostShellFiles::Get().Files.insert(Long);
    const TProgramTarget T = Resolve(Long);
    ASSERT_TRUE(T.Exists);
    TLaunchOptions O;
    // The quoted path (261), a blank and the arguments fill the line to its last character.
    O.Arguments = std::wstring(MaxCommandLine - 1 - 262, L'x');
    EXPECT_EQ(StartProgram(T, {}, O), L"");
    EXPECT_EQ(Only().CommandLine.size(), MaxCommandLine - 1);

    HostLaunch::Reset();
    O.Arguments += L"x";
    const std::wstring Refusal = StartProgram(T, {L"C:\\d.txt"}, O);
    EXPECT_NE(Refusal.find(L"コマンドライン"), std::wstring::npos);
    EXPECT_TRUE(HostLaunch::Get().Started.empty());
}

// The working folder is expanded and anchored like the program path: empty stays empty, %TEMP%
// expands, and tools or .\tools hang from the launcher's folder. A folder missing after expansion
// refuses the start, and the refusal quotes the expanded path.
TEST_F(LaunchOptions, TheWorkingFolderIsExpandedAnchoredAndMustExist) {
    const TProgramTarget T = Resolve(L"C:\\x y\\tool.exe");
    struct Case {
        std::wstring Typed, Directory;
    };
    const Case Cases[] = {
        {L"", L""}, {L"%TEMP%\\w", L"C:\\Temp\\w"}, {L"tools", L"Q:\\Quonta\\tools"}, {L".\\tools", L"Q:\\Quonta\\tools"},
        {L"C:\\x y", L"C:\\x y"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Typed);
        HostLaunch::Reset();
        TLaunchOptions O;
        O.Folder = C.Typed;
        EXPECT_EQ(StartProgram(T, {}, O), L"");
        EXPECT_EQ(Only().Directory, C.Directory);
    }
    HostLaunch::Reset();
    TLaunchOptions O;
    O.Folder = L"%TEMP%\\gone";
    const std::wstring Refusal = StartProgram(T, {}, O);
    EXPECT_NE(Refusal.find(L"作業フォルダー"), std::wstring::npos);
    EXPECT_NE(Refusal.find(L"C:\\Temp\\gone"), std::wstring::npos);
    EXPECT_TRUE(HostLaunch::Get().Started.empty());
}

TEST_F(LaunchOptions, TheWindowSizeTravelsWithTheStart) {
    // Each of the three show sizes must reach the recorded start unchanged.
    for (TShowSize Show : {ssNormal, ssMinimized, ssMaximized}) {
        HostLaunch::Reset();
        TLaunchOptions O;
        O.Show = Show;
        StartProgram(Resolve(L"C:\\x y\\tool.exe"), {}, O);
        EXPECT_EQ(Only().Show, Show);
    }
}

// With RunAs the start is marked elevated and carries the resolved program, the typed arguments
// followed by the quoted dropped file in Parameters, the anchored folder and the show size.
TEST_F(LaunchOptions, RunAsAdministratorHandsTheShellTheProgramArgumentsFolderAndSize) {
    TLaunchOptions O;
    O.Arguments = L"--p \"A B\"";
    O.Folder = L"tools";
    O.Show = ssMaximized;
    O.RunAs = true;
    EXPECT_EQ(StartProgram(Resolve(L".\\tools\\x.exe"), {L"C:\\d e.txt"}, O), L"");
    const TProcessStart S = Only();
    EXPECT_TRUE(S.Elevated);
    EXPECT_EQ(S.ApplicationName, L"Q:\\Quonta\\tools\\x.exe");
    EXPECT_EQ(S.Parameters, L"--p \"A B\" \"C:\\d e.txt\"");
    EXPECT_EQ(S.Directory, L"Q:\\Quonta\\tools");
    EXPECT_EQ(S.Show, ssMaximized);

    // Without arguments of its own, the dropped files alone, with no blank before them.
    HostLaunch::Reset();
    O.Arguments.clear();
    StartProgram(Resolve(L".\\tools\\x.exe"), {L"C:\\d e.txt"}, O);
    EXPECT_EQ(Only().Parameters, L"\"C:\\d e.txt\"");
}

// A declined elevation still records an elevated start, but StartProgram returns empty text, so no
// message results.
TEST_F(LaunchOptions, ARefusedElevationPromptIsNoMessage) {
    HostLaunch::Get().RefuseElevation = true;
    TLaunchOptions O;
    O.RunAs = true;
    EXPECT_EQ(StartProgram(Resolve(L"C:\\x y\\tool.exe"), {}, O), L"");
    EXPECT_TRUE(Only().Elevated);
}

}  // namespace
