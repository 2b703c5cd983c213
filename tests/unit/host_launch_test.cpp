// The host backend models what Windows does with paths and program starts:
// code page 932 both ways, a file's short name or none, what stands at a
// path, and the start each slot reference leads to.
#include <gtest/gtest.h>

#include "Launch.h"
#include "ShellFiles.h"
#include "SysUtils.h"
#include "host/HostLaunch.h"
#include "host/HostPlatform.h"
#include "host/HostShellFiles.h"
#include "support/TextValues.h"

namespace {

// Fixture shared by every test in this file: SetUp resets the host platform, shell files and
// launch records, and TearDown runs the same resets so that files, short names, code page or Wow64
// flags set by one test never reach the next, including the Wow64Files tests that derive from it.
class HostFiles : public ::testing::Test {
protected:
    void SetUp() override {
        HostPlatform::Reset();
        HostShellFiles::Reset();
        HostLaunch::Reset();
    }
    void TearDown() override { SetUp(); }
    // Returns the shared shell-files host by reference, so assigning Files, Folders, ShortNames or
    // Shortcuts here changes what PathText, ResolveProgram and ShortcutTarget see for the rest of
    // the test.
    static HostShellFiles& Shell() { return HostShellFiles::Get(); }
};

// PathText keeps a path as code-page bytes when every character fits. Otherwise it keeps the whole
// wide path, paired with an ANSI form. That form is the short name only when the long path still
// exists as a file or folder and the short name itself fits the code page. Failing that, it is the
// lossy conversion with one '?' per unit that does not fit. For example, the gone file has a short
// name, but it is not in Files, so it gets the lossy form.
TEST_F(HostFiles, PathTextKeepsTheCodePagesBytesElseTheWholePathWithItsBestAnsiForm) {
    // Built from a char16_t literal, so the emoji is a surrogate pair of two UTF-16 units; that is
    // why its expected ANSI form has two '?' where the name has one character.
    const std::wstring Emoji = Utf16(u"C:\\never\U0001F600.exe");
    // An unpaired high surrogate, which no code page holds; because the file exists and has a
    // short name, that short name becomes its ANSI form rather than a '?'.
    const std::wstring Lone = Utf16(u"C:\\lone\xD800.exe");
    // Only these paths exist as files; the Korean one exists but has no short name, so it takes
    // the lossy conversion.
    Shell().Files = {L"C:\\caf\u00E9 menu.exe", L"C:\\\uD55C.exe", L"C:\\odd\u00E9.exe", Lone};
    Shell().Folders = {L"C:\\\u00E9t\u00E9"};
    // Each entry maps a long path to its short form; the gone and odd entries show that a short
    // name alone is not enough, it must name an existing item and fit the code page.
    Shell().ShortNames = {{L"C:\\caf\u00E9 menu.exe", L"C:\\CAFM~1.EXE"},
                          {L"C:\\\u00E9t\u00E9", L"C:\\T~1"},
                          {L"C:\\gone\u00E9.exe", L"C:\\GONE~1.EXE"},  // the file has gone since
                          {L"C:\\odd\u00E9.exe", L"C:\\\u00E9~1.EXE"},  // no better than the long name
                          {Lone, L"C:\\LONE~1.EXE"}};
    // Each pair is the wide input and the exact TText PathText must return; the empty path gives
    // an empty code-page text, not a wide one.
    const std::pair<std::wstring, TText> Cases[] = {
        // Held by the code page: its bytes, as the settings file always had them.
        {L"C:\\Tools\\with blank\\tool.exe", TText::FromAnsi("C:\\Tools\\with blank\\tool.exe")},
        {L"C:\\表示\\ツール.exe", TText::FromAnsi("C:\\\x95\x5C\x8E\xA6\\\x83\x63\x81\x5B\x83\x8B.exe")},
        {L"C:\\ﾊﾝｶｸ.exe", TText::FromAnsi("C:\\\xCA\xDD\xB6\xB8.exe")},
        {L"", TText::FromAnsi("")},
        // Beyond it: whole, with the short form where that names the file in
        // the code page, else the code page's own conversion.
        {L"C:\\caf\u00E9 menu.exe", TText::FromWide(L"C:\\caf\u00E9 menu.exe", "C:\\CAFM~1.EXE")},
        {L"C:\\\u00E9t\u00E9", TText::FromWide(L"C:\\\u00E9t\u00E9", "C:\\T~1")},
        {Lone, TText::FromWide(Lone, "C:\\LONE~1.EXE")},
        {L"C:\\\uD55C.exe", TText::FromWide(L"C:\\\uD55C.exe", "C:\\?.exe")},
        {L"C:\\gone\u00E9.exe", TText::FromWide(L"C:\\gone\u00E9.exe", "C:\\gone?.exe")},
        {L"C:\\odd\u00E9.exe", TText::FromWide(L"C:\\odd\u00E9.exe", "C:\\odd?.exe")},
        {Emoji, TText::FromWide(Emoji, "C:\\never??.exe")},
    };
    // EXPECT_EQ rather than ASSERT_EQ, so every case that differs is reported in one run.
    for (const auto& C : Cases) EXPECT_EQ(PathText(C.first), C.second);
}

// Under code page 1252 the accented Latin letter is one byte of that page, but Japanese characters
// are not. The existing file with a short name gets that name, and the missing three-character
// name gets three '?'.
TEST_F(HostFiles, ASingleByteCodePageHoldsNoJapaneseName) {
    // Set after SetUp's reset, so only this test runs under 1252; TearDown puts the default back.
    HostPlatform::Get().CodePage = 1252;
    Shell().Files = {L"C:\\表示.exe", L"C:\\caf\u00E9.exe"};
    Shell().ShortNames = {{L"C:\\表示.exe", L"C:\\8868~1.EXE"}};
    EXPECT_EQ(PathText(L"C:\\caf\u00E9.exe"), TText::FromAnsi("C:\\caf\xE9.exe"));
    EXPECT_EQ(PathText(L"C:\\表示.exe"), TText::FromWide(L"C:\\表示.exe", "C:\\8868~1.EXE"));
    EXPECT_EQ(PathText(L"C:\\ツール.exe"), TText::FromWide(L"C:\\ツール.exe", "C:\\???.exe"));
}

// ResolveProgram keeps the slot text's wide form as Path and records whether something exists
// there. StartProgram passes an existing target as the application name and as the whole command
// line in quotes. A missing one gets no application name, and its text goes unchanged as the
// command line, so the system's own parsing and search decide what starts.
TEST_F(HostFiles, WhatAReferenceNamesDecidesHowItStarts) {
    // The code-page bytes of the second file in Files, the same pairing the first test checks.
    const AnsiString Japanese = "C:\\\x95\x5C\x8E\xA6\\\x83\x63\x81\x5B\x83\x8B.exe";
    // Mixes characters outside code page 932 with a blank, so it can only be found and started
    // through its wide form, and must be quoted.
    const std::wstring Beyond = Utf16(u"C:\\\u30C6\u30B9\u30C8\\\u2665\uD55C\uAE00\U0001F600\\a b.exe");
    Shell().Files = {L"C:\\with blank\\tool.exe", L"C:\\表示\\ツール.exe", L"C:\\with.exe", Beyond};
    Shell().Folders = {L"C:\\with blank"};
    // Text is the slot reference; Exists, ApplicationName and CommandLine are what resolving and
    // starting it must give.
    struct Case {
        TText Text;
        bool Exists;
        std::wstring ApplicationName, CommandLine;
    };
    const Case Cases[] = {
        {TText::FromAnsi("C:\\with blank\\tool.exe"), true, L"C:\\with blank\\tool.exe", L"\"C:\\with blank\\tool.exe\""},
        {TText::FromAnsi(Japanese), true, L"C:\\表示\\ツール.exe", L"\"C:\\表示\\ツール.exe\""},
        // Kept whole, it starts whole; its ANSI form names nothing.
        {TText::FromWide(Beyond, "C:\\\x83\x65\x83\x58\x83\x67\\?????\\a b.exe"), true, Beyond, L"\"" + Beyond + L"\""},
        // A folder is what fails to start, not C:\with.exe that the search would find.
        {TText::FromAnsi("C:\\with blank"), true, L"C:\\with blank", L"\"C:\\with blank\""},
        {TText::FromAnsi("C:\\with blank\\gone.exe"), false, L"", L"C:\\with blank\\gone.exe"},
        {TText::FromAnsi("\"C:\\with blank\\tool.exe\" --flag"), false, L"", L"\"C:\\with blank\\tool.exe\" --flag"},
        {TText(), false, L"", L""},
    };
    for (const Case& C : Cases) {
        // Prints the TText of the case, so a failure shows which reference it came from.
        SCOPED_TRACE(::testing::PrintToString(C.Text));
        const TProgramTarget T = ResolveProgram(C.Text);
        EXPECT_EQ(T.Path, C.Text.Wide());
        EXPECT_EQ(T.Exists, C.Exists);
        // Clears earlier starts so that index 0 below is this case's start.
        HostLaunch::Reset();
        StartProgram(T);
        // ASSERT ends the whole test, not just this case, when the start count is wrong, since
        // index 0 would not be valid.
        ASSERT_EQ(HostLaunch::Get().Started.size(), 1u);
        EXPECT_EQ(HostLaunch::Get().Started[0].ApplicationName, C.ApplicationName);
        EXPECT_EQ(HostLaunch::Get().Started[0].CommandLine, C.CommandLine);
    }
}

}  // namespace

namespace {

// A 32-bit process on 64-bit Windows with its system folder where Windows put
// it. The host's files are what that process sees: C:\WINDOWS\system32 is the
// 32-bit folder there, C:\WINDOWS\Sysnative the 64-bit one.
class Wow64Files : public HostFiles {
protected:
    // Calls the base SetUp first, because it resets HostPlatform; only then are Wow64, the system
    // folder and the environment that %windir% and the Program Files mapping read put in place.
    void SetUp() override {
        HostFiles::SetUp();
        HostPlatform::Get().Wow64 = true;
        HostPlatform::Get().SystemDirectory = L"C:\\WINDOWS\\system32";
        HostPlatform::Get().Environment = {{L"windir", L"C:\\WINDOWS"},
                                           {L"ProgramFiles", L"C:\\Program Files (x86)"},
                                           {L"ProgramW6432", L"C:\\Program Files"},
                                           {L"CommonProgramFiles", L"C:\\Program Files (x86)\\Common Files"},
                                           {L"CommonProgramW6432", L"C:\\Program Files\\Common Files"}};
    }
};

// One stored slot path on the resolver: What labels the case in failures, Stored is the ANSI text
// as the settings file holds it, and Exists is the expected check result.
struct PathCase {
    const char* What;
    AnsiString Stored;
    AnsiString Path;  // what the icon, the check and the start meet
    bool Exists;
};

// Takes the array by reference so N is deduced; each Stored text goes in through FromAnsi, and the
// expected Path is compared after AnsiToWide.
template <size_t N>
void ExpectResolved(const PathCase (&Cases)[N]) {
    for (const PathCase& C : Cases) {
        SCOPED_TRACE(C.What);
        const TProgramTarget T = ResolveProgram(TText::FromAnsi(C.Stored));
        EXPECT_EQ(T.Path, AnsiToWide(C.Path));
        EXPECT_EQ(T.Exists, C.Exists);
    }
}

TEST_F(Wow64Files, APathInsideTheSystemFolderMeetsThe64BitFileThroughSysnative) {
    Shell().Files = {L"C:\\WINDOWS\\Sysnative\\osk.exe",     L"C:\\WINDOWS\\Sysnative\\notepad.exe",
                     L"C:\\WINDOWS\\system32\\notepad.exe",  L"C:\\WINDOWS\\system32\\only32.exe",
                     L"C:\\WINDOWS\\Sysnative\\sub\\t.exe",   L"\\\\?\\C:\\WINDOWS\\Sysnative\\osk.exe",
                     L"C:\\Tools\\system32\\osk.exe",          L"C:\\WINDOWS\\system32old\\osk.exe",
                     L"C:\\WINDOWS\\Sysnative\\cmd.exe"};
    // The system folder is itself a folder, so it resolves as existing and unredirected; only
    // paths below it are mapped.
    Shell().Folders = {L"C:\\WINDOWS\\system32", L"C:\\WINDOWS\\Sysnative"};
    const PathCase Cases[] = {
        {"only in the 64-bit folder", "C:\\WINDOWS\\system32\\osk.exe", "C:\\WINDOWS\\Sysnative\\osk.exe", true},
        {"in both: the 64-bit copy", "C:\\WINDOWS\\system32\\notepad.exe", "C:\\WINDOWS\\Sysnative\\notepad.exe", true},
        {"upper case", "C:\\WINDOWS\\SYSTEM32\\osk.exe", "C:\\WINDOWS\\Sysnative\\osk.exe", true},
        {"lower case", "c:\\windows\\system32\\osk.exe", "C:\\WINDOWS\\Sysnative\\osk.exe", true},
        {"a folder below it", "C:\\Windows\\System32\\sub\\t.exe", "C:\\WINDOWS\\Sysnative\\sub\\t.exe", true},
        {"with \\\\?\\", "\\\\?\\c:\\Windows\\System32\\osk.exe", "\\\\?\\C:\\WINDOWS\\Sysnative\\osk.exe", true},
        {"with %windir%", "%windir%\\System32\\osk.exe", "C:\\WINDOWS\\Sysnative\\osk.exe", true},
        {"with %WINDIR% in another case", "%WINDIR%\\system32\\notepad.exe", "C:\\WINDOWS\\Sysnative\\notepad.exe",
         true},
        {"Sysnative named already: as stored", "C:\\WINDOWS\\Sysnative\\osk.exe", "C:\\WINDOWS\\Sysnative\\osk.exe",
         true},
        {"only in the 32-bit folder: that one", "C:\\WINDOWS\\system32\\only32.exe",
         "C:\\WINDOWS\\system32\\only32.exe", true},
        {"in neither: as stored", "C:\\WINDOWS\\system32\\gone.exe", "C:\\WINDOWS\\system32\\gone.exe", false},
        {"a variable that is not set: as stored", "%SystemRoot%\\system32\\osk.exe", "%SystemRoot%\\system32\\osk.exe",
         false},
        {"another folder named system32", "C:\\Tools\\system32\\osk.exe", "C:\\Tools\\system32\\osk.exe", true},
        {"a folder whose name only begins so", "C:\\WINDOWS\\system32old\\osk.exe",
         "C:\\WINDOWS\\system32old\\osk.exe", true},
        {"the system folder itself", "C:\\WINDOWS\\system32", "C:\\WINDOWS\\system32", true},
        {"a command line with arguments: as stored", "C:\\WINDOWS\\system32\\cmd.exe /k dir",
         "C:\\WINDOWS\\system32\\cmd.exe /k dir", false},
    };
    ExpectResolved(Cases);
    HostLaunch::Reset();
    // The extra argument list is appended after the quoted program, each file quoted, while the
    // application name is the redirected Sysnative path.
    StartProgram(ResolveProgram(TText::FromAnsi("C:\\WINDOWS\\system32\\osk.exe")), {L"C:\\a b.txt"});
    ASSERT_EQ(HostLaunch::Get().Started.size(), 1u);
    EXPECT_EQ(HostLaunch::Get().Started[0].ApplicationName, L"C:\\WINDOWS\\Sysnative\\osk.exe");
    EXPECT_EQ(HostLaunch::Get().Started[0].CommandLine, L"\"C:\\WINDOWS\\Sysnative\\osk.exe\" \"C:\\a b.txt\"");
}

// The redirected folder is whatever SystemDirectory says: with it on D:, a C:\WINDOWS\system32
// path is left as stored and reported missing even though its Sysnative twin exists.
TEST_F(Wow64Files, TheSystemFolderIsWhereverWindowsIs) {
    // These replace the values Wow64Files::SetUp put in, so %windir% and the system folder now
    // agree on D:\WINNT.
    HostPlatform::Get().SystemDirectory = L"D:\\WINNT\\System32";
    HostPlatform::Get().Environment[L"windir"] = L"D:\\WINNT";
    Shell().Files = {L"D:\\WINNT\\Sysnative\\osk.exe", L"C:\\WINDOWS\\Sysnative\\osk.exe"};
    const PathCase Cases[] = {
        {"that folder", "d:\\winnt\\system32\\osk.exe", "D:\\WINNT\\Sysnative\\osk.exe", true},
        {"through %windir%", "%windir%\\system32\\osk.exe", "D:\\WINNT\\Sysnative\\osk.exe", true},
        {"where Windows is not", "C:\\WINDOWS\\system32\\osk.exe", "C:\\WINDOWS\\system32\\osk.exe", false},
    };
    ExpectResolved(Cases);
}

// A 64-bit process (or 32-bit Windows) sees the system folder itself: nothing
// goes through Sysnative, which does not even exist there.
TEST_F(HostFiles, TheSystemFolderIsTakenAsItIsWhereNothingIsRedirected) {
    // Wow64 is off after the reset and no system folder is set, so only %windir% expansion applies
    // and paths are taken as they stand.
    HostPlatform::Get().Environment = {{L"windir", L"C:\\WINDOWS"}};
    Shell().Files = {L"C:\\WINDOWS\\system32\\osk.exe", L"C:\\WINDOWS\\Sysnative\\osk.exe"};
    const PathCase Cases[] = {
        {"the system folder", "C:\\WINDOWS\\system32\\osk.exe", "C:\\WINDOWS\\system32\\osk.exe", true},
        {"upper case", "C:\\WINDOWS\\SYSTEM32\\OSK.EXE", "C:\\WINDOWS\\SYSTEM32\\OSK.EXE", false},  // the host's names have one case
        {"with %windir%", "%windir%\\system32\\osk.exe", "C:\\WINDOWS\\system32\\osk.exe", true},
        {"a stored Sysnative path", "C:\\WINDOWS\\Sysnative\\gone.exe", "C:\\WINDOWS\\Sysnative\\gone.exe", false},
    };
    ExpectResolved(Cases);
    // NativePath returns the path unchanged when the process is not redirected.
    EXPECT_EQ(NativePath(L"C:\\WINDOWS\\system32\\osk.exe"), L"C:\\WINDOWS\\system32\\osk.exe");
}

// Under Wow64, ShortcutTarget maps a target under the 32-bit Program Files folder to the 64-bit
// one only when the file exists there and not in the 32-bit folder. The prefix must end at a
// separator, so Program Files (x86)Other stays. An unreadable shortcut gives an empty target.
TEST_F(Wow64Files, AShortcutReadInto32BitProgramFilesFindsThe64BitFolderWhereOnlyThatHasIt) {
    Shell().Files = {L"C:\\Program Files\\App\\app.exe", L"C:\\Program Files\\Both\\b.exe",
                     L"C:\\Program Files (x86)\\Both\\b.exe", L"C:\\Program Files\\Common Files\\Tool\\t.exe",
                     L"C:\\Program Files (x86)Other\\a.exe"};
    struct Case {
        const char* What;
        std::wstring Read, Target;
    };
    const Case Cases[] = {
        {"only in the 64-bit folder", L"C:\\Program Files (x86)\\App\\app.exe", L"C:\\Program Files\\App\\app.exe"},
        {"another case", L"c:\\program files (x86)\\App\\app.exe", L"C:\\Program Files\\App\\app.exe"},
        {"in both: the one the shell read", L"C:\\Program Files (x86)\\Both\\b.exe",
         L"C:\\Program Files (x86)\\Both\\b.exe"},
        {"common files", L"C:\\Program Files (x86)\\Common Files\\Tool\\t.exe",
         L"C:\\Program Files\\Common Files\\Tool\\t.exe"},
        {"in neither: as read", L"C:\\Program Files (x86)\\Gone\\g.exe", L"C:\\Program Files (x86)\\Gone\\g.exe"},
        {"a folder whose name only begins so", L"C:\\Program Files (x86)Other\\a.exe",
         L"C:\\Program Files (x86)Other\\a.exe"},
        {"into the 64-bit folder already", L"C:\\Program Files\\App\\app.exe", L"C:\\Program Files\\App\\app.exe"},
        {"an unreadable shortcut", L"", L""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        // The same shortcut path is reassigned for each case; the empty Read stands for a shortcut
        // the shell cannot read.
        Shell().Shortcuts[L"C:\\l.lnk"] = C.Read;
        EXPECT_EQ(ShortcutTarget(L"C:\\l.lnk"), C.Target);
    }
    // The 64-bit build reads a shortcut as it is meant: no second reading.
    HostPlatform::Get().Wow64 = false;
    // With Wow64 now off, the target is returned as read even though the 64-bit file exists.
    Shell().Shortcuts[L"C:\\l.lnk"] = L"C:\\Program Files (x86)\\App\\app.exe";
    EXPECT_EQ(ShortcutTarget(L"C:\\l.lnk"), L"C:\\Program Files (x86)\\App\\app.exe");
}

}  // namespace
