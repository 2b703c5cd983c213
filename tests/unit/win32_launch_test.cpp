// Starting programs for real: which file a stored path starts, with what command
// line and current directory, what happens when nothing can be started, and
// that no start leaves a handle behind. The started program is recorder.exe
// (built next to this test), copied into folders named as users name them.
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Launch.h"
#include "ShellFiles.h"
#include "SysUtils.h"
#include "../recorder/RecorderLog.h"
#include "support/IniTestFiles.h"
#include "support/TextValues.h"

using namespace IniTest;

namespace {

// Shift-JIS names, spelt in bytes: the sources are UTF-8.
const std::string ShowFolder = "\x95\x5C\x8E\xA6";                  // 表示, 0x5C as a trail byte
const std::string ToolName = "\x83\x63\x81\x5B\x83\x8B.exe";  // ツール.exe

std::string OwnFolder() {
    char Path[MAX_PATH];
    const DWORD N = GetModuleFileNameA(nullptr, Path, MAX_PATH);
    std::string P(Path, N);
    return P.substr(0, P.find_last_of('\\'));
}

std::vector<StartRecord> ReadRecords(const std::string& Log) {
    std::vector<std::string> Malformed;
    std::vector<StartRecord> Out = ParseStartRecords(ReadBytes(Log), Malformed);
    for (const std::string& Line : Malformed) ADD_FAILURE() << "malformed record: " << Line;
    return Out;
}

// Processes this one started, as the system lists them. Wine starts its
// desktop process, explorer.exe, as a child of the first program that needs
// the desktop, which may be this one: that is no start of ours.
int ChildCount() {
    HANDLE Snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (Snap == INVALID_HANDLE_VALUE) return -1;
    PROCESSENTRY32 E{};
    E.dwSize = sizeof E;
    int N = 0;
    for (BOOL More = Process32First(Snap, &E); More; More = Process32Next(Snap, &E))
        if (E.th32ParentProcessID == GetCurrentProcessId() && lstrcmpiA(E.szExeFile, "explorer.exe") != 0) ++N;
    CloseHandle(Snap);
    return N;
}

// Every start has reached its end once no child is left: a recorder writes its
// line before it ends.
bool ChildrenEnded() {
    for (int I = 0; I < 9000; ++I) {
        if (ChildCount() == 0) return true;
        Sleep(20);
    }
    return false;
}

// Handles open in this process, found one by one: Wine answers 0 to
// GetProcessHandleCount.
DWORD HandleCount() {
    DWORD N = 0;
    for (uintptr_t Value = 4; Value < 0x10000; Value += 4) {
        DWORD Flags;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(Value), &Flags)) ++N;
    }
    return N;
}

class Launch : public ::testing::Test {
protected:
    void SetUp() override {
        Log = Folder.Path("starts.log");
        ASSERT_TRUE(SetEnvironmentVariableA("QUONTA_RECORDER_LOG", Log.c_str()));
        Recorder = OwnFolder() + "\\recorder.exe";
        ASSERT_TRUE(FileExists(Recorder)) << Recorder;
        ASSERT_EQ(ChildCount(), 0) << "programs started before the test still run";
        char Dir[MAX_PATH];
        Cwd.assign(Dir, GetCurrentDirectoryA(MAX_PATH, Dir));
    }
    void TearDown() override { SetEnvironmentVariableA("QUONTA_RECORDER_LOG", nullptr); }

    // A copy of the recorder at Dir\Name, Dir made as needed.
    std::string Place(const std::string& RelativeDir, const std::string& Name) {
        const std::string Dir = RelativeDir.empty() ? Folder.Dir() : Folder.Path(RelativeDir);
        CreateDirectoryA(Dir.c_str(), nullptr);
        const std::string Path = Dir + "\\" + Name;
        EXPECT_TRUE(CopyFileA(Recorder.c_str(), Path.c_str(), FALSE)) << Path << ", error " << GetLastError();
        return Path;
    }
    // A copy of the recorder under a folder and name that may lie beyond the
    // code page; its path whole.
    std::wstring PlaceWide(const std::wstring& RelativeDir, const std::wstring& Name) {
        const std::wstring Dir = AnsiToWide(Folder.Dir()) + L"\\" + RelativeDir;
        CreateDirectoryW(Dir.c_str(), nullptr);
        const std::wstring Path = Dir + L"\\" + Name;
        EXPECT_TRUE(CopyFileW(AnsiToWide(Recorder).c_str(), Path.c_str(), FALSE)) << "error " << GetLastError();
        return Path;
    }
    // Starts Text and returns what the starts it led to recorded.
    std::vector<StartRecord> Start(const std::string& Text, const TLaunchOptions& Options = {}) {
        return Start(TText::FromAnsi(Text), Options);
    }
    std::vector<StartRecord> Start(const TText& Text, const TLaunchOptions& Options = {}) {
        const size_t Before = ReadRecords(Log).size();
        EXPECT_EQ(StartProgram(ResolveProgram(Text), {}, Options), L"");
        EXPECT_TRUE(ChildrenEnded()) << "a started program does not end";
        std::vector<StartRecord> All = ReadRecords(Log);
        return std::vector<StartRecord>(All.begin() + static_cast<long>(Before), All.end());
    }

    TTempFolder Folder;
    std::string Log, Recorder, Cwd;
};

TEST_F(Launch, AStoredPathStartsExactlyThatFileWithItsQuotedPath) {
    // Where the unquoted path would lead: the system tries "...\with.exe" first.
    const std::string Decoy = Place("", "with.exe");
    struct Case {
        const char* What;
        std::string Path;
    };
    const Case Cases[] = {
        {"a folder with a blank, beside a decoy", Place("with blank", "tool.exe")},
        {"a file name with blanks", Place("", "with blank tool.exe")},
        {"a Japanese folder and file name", Place(ShowFolder, ToolName)},
        {"a file without an extension", Place("with blank", "tool")},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        const auto Records = Start(C.Path);
        ASSERT_EQ(Records.size(), 1u);
        EXPECT_EQ(Records[0].Module, C.Path);
        EXPECT_EQ(Records[0].CommandLine, "\"" + C.Path + "\"");
        EXPECT_EQ(Records[0].Directory, Cwd) << "the launcher's own current directory";
    }
}

TEST_F(Launch, ArgumentsAFolderAndAWindowSizeReachTheProgram) {
    const std::string Tool = Place("with blank", "tool.exe");
    const std::string Work = Folder.Path("work dir");
    CreateDirectoryA(Work.c_str(), nullptr);
    TLaunchOptions O;
    O.Arguments = L"--p \"A B\" \"C:\\x y\\z\"";
    O.Folder = AnsiToWide(Work);
    for (TShowSize Show : {ssNormal, ssMinimized, ssMaximized}) {
        SCOPED_TRACE(Show);
        O.Show = Show;
        const auto Records = Start(Tool, O);
        ASSERT_EQ(Records.size(), 1u);
        EXPECT_EQ(Records[0].CommandLine, "\"" + Tool + "\" --p \"A B\" \"C:\\x y\\z\"");
        EXPECT_EQ(Records[0].Arguments, (std::vector<std::string>{"--p", "A B", "C:\\x y\\z"}));
        EXPECT_EQ(Records[0].Directory, Work);
        STARTUPINFOA Own;
        GetStartupInfoA(&Own);
        const std::string Inherited = Own.dwFlags & STARTF_USESHOWWINDOW ? std::to_string(Own.wShowWindow) : "-";
        EXPECT_EQ(Records[0].Show, Show == ssMinimized ? "7" : Show == ssMaximized ? "3" : Inherited);
    }
}

TEST_F(Launch, APathBeyondTheCodePageStartsWholeWithWholeArguments) {
    const std::wstring Path = PlaceWide(Utf16(u"\u30C6\u30B9\u30C8 \u2665\uD55C\uAE00\U0001F600"), L"a b.exe");
    const std::wstring Document = AnsiToWide(Folder.Dir()) + L"\\\uD55C \u00E9.txt";
    // Its ANSI form names no file: the start must not go through it.
    const TText Text = TText::FromWide(Path, WideToAnsi(Path));
    const size_t Before = ReadRecords(Log).size();
    StartProgram(ResolveProgram(Text), {Document});
    ASSERT_TRUE(ChildrenEnded());
    const auto All = ReadRecords(Log);
    ASSERT_EQ(All.size(), Before + 1);
    EXPECT_EQ(All.back().WideModule, Path);
    EXPECT_EQ(All.back().WideCommandLine, L"\"" + Path + L"\" \"" + Document + L"\"");
    EXPECT_EQ(All.back().Directory, Cwd);
}

TEST_F(Launch, TextThatNamesNoFileIsTheWholeCommandLine) {
    const std::string Tool = Place("with blank", "tool.exe");
    const std::string ShortTool = Place("", "tool.exe");
    struct Case {
        std::string Text;
        std::string Module;
    };
    const Case Cases[] = {
        {"\"" + Tool + "\" --flag \"an argument\"", Tool},
        {"\"" + Tool + "\"", Tool},
        {ShortTool + " --flag", ShortTool},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        const auto Records = Start(C.Text);
        ASSERT_EQ(Records.size(), 1u);
        EXPECT_EQ(Records[0].Module, C.Module);
        EXPECT_EQ(Records[0].CommandLine, C.Text);
        EXPECT_EQ(Records[0].Directory, Cwd);
    }
}

TEST_F(Launch, WhatCannotStartFailsSilentlyAndLeavesNoHandle) {
    WriteBytes(Folder.Path("notes.txt"), "not a program\r\n");
    WriteBytes(Folder.Path("broken.exe"), "MZ but nothing more");
    Place("with blank", "tool.exe");
    const std::string Cases[] = {
        "",
        Folder.Path("gone.exe"),
        Folder.Path("with blank"),  // a folder, whose unquoted path would find nothing either
        Folder.Path("notes.txt"),
        Folder.Path("broken.exe"),
        "C:\\" + std::string(256, 'x'),  // 259 characters
        std::string(5000, 'x'),
    };
    const std::string Good = Place("", "good.exe");
    // Whatever the first start and the first failure load stays loaded.
    Start(Good);
    Start(Cases[1]);
    const DWORD Before = HandleCount();
    ASSERT_GT(Before, 0u) << "no handle found open";
    for (const std::string& Text : Cases) {
        SCOPED_TRACE(Text.substr(0, 80));
        EXPECT_TRUE(Start(Text).empty());
    }
    for (int I = 0; I < 3; ++I) EXPECT_EQ(Start(Good).size(), 1u);
    EXPECT_EQ(HandleCount(), Before) << "a start left handles open";
}

TEST(PathText, NamesTheCodePageHoldsAreItsBytes) {
    const std::pair<std::wstring, std::string> Cases[] = {
        {L"C:\\Tools\\with blank\\tool.exe", "C:\\Tools\\with blank\\tool.exe"},
        {L"C:\\表示\\ツール.exe", "C:\\" + ShowFolder + "\\" + ToolName},
        {L"C:\\ﾊﾝｶｸ.exe", "C:\\\xCA\xDD\xB6\xB8.exe"},
        {L"", ""},
    };
    for (const auto& C : Cases) EXPECT_EQ(PathText(C.first), TText::FromAnsi(C.second));
}

TEST(PathText, ANameWithoutAShortFormIsKeptWholeWithTheCodePagesConversion) {
    TTempFolder Folder;
    // Not in code page 932: é, Hangul, an emoji as a surrogate pair, a lone
    // surrogate. None of these files exists, so none has a short form.
    const std::wstring Dir = AnsiToWide(Folder.Dir());
    for (const std::wstring& Name : {std::wstring(L"caf\u00E9.exe"), std::wstring(L"\uD55C\uAE00.exe"),
                                    Utf16(u"\U0001F600.exe"), Utf16(u"\xDC00.exe")}) {
        const std::wstring Path = Dir + L"\\" + Name;
        const TText T = PathText(Path);
        EXPECT_EQ(T, TText::FromWide(Path, WideToAnsi(Path)));
        EXPECT_NE(T.Ansi().find('?'), std::string::npos) << T.Ansi();
    }
}

TEST(PathText, AnExistingNameTakesAShortFormThatNamesTheSameFileWhereThereIsOne) {
    TTempFolder Folder;
    const std::wstring Path = AnsiToWide(Folder.Dir()) + L"\\caf\u00E9 menu.exe";
    HANDLE F = CreateFileW(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(F, INVALID_HANDLE_VALUE);
    DWORD Written = 0;
    WriteFile(F, "marker", 6, &Written, nullptr);
    CloseHandle(F);
    const TText T = PathText(Path);
    EXPECT_TRUE(T.IsWide());
    EXPECT_EQ(T.Wide(), Path);
    wchar_t Short[MAX_PATH];
    const DWORD Len = GetShortPathNameW(Path.c_str(), Short, MAX_PATH);
    BOOL Lossy = TRUE;
    if (Len > 0 && Len < MAX_PATH)
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, Short, static_cast<int>(Len), nullptr, 0, nullptr, &Lossy);
    if (Lossy) {
        // This file system keeps no short form in the code page: the code page's conversion.
        EXPECT_EQ(T.Ansi(), WideToAnsi(Path));
        return;
    }
    EXPECT_EQ(T.Ansi().find('?'), AnsiString::npos) << T.Ansi();
    EXPECT_EQ(ReadBytes(T.Ansi()), "marker") << T.Ansi() << " does not name the file";
}

}  // namespace
