// A slot's start with its properties: what the resolver makes of relative and
// %NAME% paths, the command line typed arguments make, the working folder,
// the window size, the elevated start, and the starts that are refused.
#include <gtest/gtest.h>

#include "Launch.h"
#include "host/HostLaunch.h"
#include "host/HostPlatform.h"
#include "host/HostShellFiles.h"

namespace {

class LaunchOptions : public ::testing::Test {
protected:
    void SetUp() override {
        HostPlatform::Reset();
        HostShellFiles::Reset();
        HostLaunch::Reset();
        // A launcher on a stick that came up as Q:.
        HostPlatform::Get().ExeFileName = "Q:\\Quonta\\quonta.exe";
        HostPlatform::Get().Environment = {{L"TOOLS", L"Q:\\Quonta\\tools"}, {L"TEMP", L"C:\\Temp"}};
        HostShellFiles::Get().Files = {L"Q:\\Quonta\\tools\\x.exe", L"C:\\x y\\tool.exe"};
        HostShellFiles::Get().Folders = {L"Q:\\Quonta", L"Q:\\Quonta\\tools", L"C:\\Temp\\w", L"C:\\x y"};
    }
    void TearDown() override { SetUp(); }

    static TProcessStart Only() {
        EXPECT_EQ(HostLaunch::Get().Started.size(), 1u);
        return HostLaunch::Get().Started.empty() ? TProcessStart() : HostLaunch::Get().Started[0];
    }
};

TEST_F(LaunchOptions, ARelativePathHangsFromTheLaunchersFolderAndABareNameKeepsTheSearch) {
    struct Case {
        AnsiString Stored, Path;
        bool Exists;
    };
    const Case Cases[] = {
        {".\\tools\\x.exe", "Q:\\Quonta\\tools\\x.exe", true},
        {"tools\\x.exe", "Q:\\Quonta\\tools\\x.exe", true},
        {".\\.\\tools\\x.exe", "Q:\\Quonta\\tools\\x.exe", true},
        {"%TOOLS%\\x.exe", "Q:\\Quonta\\tools\\x.exe", true},
        {"%NOPE%\\x.exe", "%NOPE%\\x.exe", false},
        // Nothing there: the text as it stands, never a path under the launcher.
        {".\\tools\\gone.exe", ".\\tools\\gone.exe", false},
        {"cmd /c dir", "cmd /c dir", false},
        {"notepad.exe", "notepad.exe", false},
        {"\"C:\\x y\\tool.exe\" --flag", "\"C:\\x y\\tool.exe\" --flag", false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Stored);
        const TProgramTarget T = ResolveProgram(C.Stored);
        EXPECT_EQ(T.Path, C.Path);
        EXPECT_EQ(T.Exists, C.Exists);
    }
}

TEST_F(LaunchOptions, OnlyAPathInsideTheLaunchersFolderHasARelativeForm) {
    EXPECT_EQ(RelativeToLauncher("Q:\\Quonta\\tools\\x.exe"), ".\\tools\\x.exe");
    EXPECT_EQ(RelativeToLauncher("q:\\QUONTA\\x.exe"), ".\\x.exe");
    EXPECT_EQ(RelativeToLauncher("Q:\\Quonta2\\x.exe"), "");
    EXPECT_EQ(RelativeToLauncher("Q:\\Quonta"), "");
    EXPECT_EQ(RelativeToLauncher("C:\\x y\\tool.exe"), "");
    EXPECT_EQ(LauncherFolder(), "Q:\\Quonta\\");
}

TEST_F(LaunchOptions, ArgumentsFollowTheProgramExactlyAsTypedWithOnlySetVariablesExpanded) {
    const AnsiString Program = "\"C:\\x y\\tool.exe\"";
    struct Case {
        AnsiString Typed, CommandLine;
    };
    const Case Cases[] = {
        {"--p \"A B\" \"C:\\x y\\z\"", Program + " --p \"A B\" \"C:\\x y\\z\""},
        {"  two  blanks  ", Program + "   two  blanks  "},
        {"\"C:\\dir\\\\\" end\\", Program + " \"C:\\dir\\\\\" end\\"},
        {"", Program},
        {"%TEMP%\\a.txt %NOPE% 100%", Program + " C:\\Temp\\a.txt %NOPE% 100%"},
        {"http://h/a%20b%20c?x=%41", Program + " http://h/a%20b%20c?x=%41"},
        {"%%", Program + " %%"},
    };
    const TProgramTarget T = ResolveProgram("C:\\x y\\tool.exe");
    ASSERT_TRUE(T.Exists);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Typed);
        TLaunchOptions O;
        O.Arguments = C.Typed;
        const TProcessStart S = ProcessStartOf(T, {}, O);
        EXPECT_EQ(S.ApplicationName, "C:\\x y\\tool.exe");
        EXPECT_EQ(S.CommandLine, C.CommandLine);
        EXPECT_FALSE(S.Elevated);
    }
}

TEST_F(LaunchOptions, DroppedFilesComeAfterTheSlotsOwnArguments) {
    TLaunchOptions O;
    O.Arguments = "--open";
    EXPECT_EQ(StartProgram(ResolveProgram("C:\\x y\\tool.exe"), {"C:\\a b.txt", "C:\\c.txt"}, O), L"");
    EXPECT_EQ(Only().CommandLine, "\"C:\\x y\\tool.exe\" --open \"C:\\a b.txt\" \"C:\\c.txt\"");
}

TEST_F(LaunchOptions, AProgramPathOf259CharactersTakesItsArgumentsAndTheLimitCountsBoth) {
    const std::wstring Long = L"C:\\" + std::wstring(252, L'a') + L".exe";
    ASSERT_EQ(Long.size(), 259u);
    HostShellFiles::Get().Files.insert(Long);
    const TProgramTarget T = ResolveProgram(AnsiString(Long.begin(), Long.end()));
    ASSERT_TRUE(T.Exists);
    TLaunchOptions O;
    // The quoted path (261), a blank and the arguments fill the line to its last character.
    O.Arguments = AnsiString(MaxCommandLine - 1 - 262, 'x');
    EXPECT_EQ(StartProgram(T, {}, O), L"");
    EXPECT_EQ(Only().CommandLine.size(), MaxCommandLine - 1);

    HostLaunch::Reset();
    O.Arguments += "x";
    const std::wstring Refusal = StartProgram(T, {"C:\\d.txt"}, O);
    EXPECT_NE(Refusal.find(L"コマンドライン"), std::wstring::npos);
    EXPECT_TRUE(HostLaunch::Get().Started.empty());
}

TEST_F(LaunchOptions, TheWorkingFolderIsExpandedAnchoredAndMustExist) {
    const TProgramTarget T = ResolveProgram("C:\\x y\\tool.exe");
    struct Case {
        AnsiString Typed, Directory;
    };
    const Case Cases[] = {
        {"", ""}, {"%TEMP%\\w", "C:\\Temp\\w"}, {"tools", "Q:\\Quonta\\tools"}, {".\\tools", "Q:\\Quonta\\tools"},
        {"C:\\x y", "C:\\x y"},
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
    O.Folder = "%TEMP%\\gone";
    const std::wstring Refusal = StartProgram(T, {}, O);
    EXPECT_NE(Refusal.find(L"作業フォルダー"), std::wstring::npos);
    EXPECT_NE(Refusal.find(L"C:\\Temp\\gone"), std::wstring::npos);
    EXPECT_TRUE(HostLaunch::Get().Started.empty());
}

TEST_F(LaunchOptions, TheWindowSizeTravelsWithTheStart) {
    for (TShowSize Show : {ssNormal, ssMinimized, ssMaximized}) {
        HostLaunch::Reset();
        TLaunchOptions O;
        O.Show = Show;
        StartProgram(ResolveProgram("C:\\x y\\tool.exe"), {}, O);
        EXPECT_EQ(Only().Show, Show);
    }
}

TEST_F(LaunchOptions, RunAsAdministratorHandsTheShellTheProgramArgumentsFolderAndSize) {
    TLaunchOptions O;
    O.Arguments = "--p \"A B\"";
    O.Folder = "tools";
    O.Show = ssMaximized;
    O.RunAs = true;
    EXPECT_EQ(StartProgram(ResolveProgram(".\\tools\\x.exe"), {"C:\\d e.txt"}, O), L"");
    const TProcessStart S = Only();
    EXPECT_TRUE(S.Elevated);
    EXPECT_EQ(S.ApplicationName, "Q:\\Quonta\\tools\\x.exe");
    EXPECT_EQ(S.Parameters, "--p \"A B\" \"C:\\d e.txt\"");
    EXPECT_EQ(S.Directory, "Q:\\Quonta\\tools");
    EXPECT_EQ(S.Show, ssMaximized);

    // Without arguments of its own, the dropped files alone, with no blank before them.
    HostLaunch::Reset();
    O.Arguments.clear();
    StartProgram(ResolveProgram(".\\tools\\x.exe"), {"C:\\d e.txt"}, O);
    EXPECT_EQ(Only().Parameters, "\"C:\\d e.txt\"");
}

TEST_F(LaunchOptions, ARefusedElevationPromptIsNoMessage) {
    HostLaunch::Get().RefuseElevation = true;
    TLaunchOptions O;
    O.RunAs = true;
    EXPECT_EQ(StartProgram(ResolveProgram("C:\\x y\\tool.exe"), {}, O), L"");
    EXPECT_TRUE(Only().Elevated);
}

}  // namespace
