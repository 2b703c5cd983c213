// The host backend models what Windows does with paths and program starts:
// code page 932 both ways, a file's short name or none, what stands at a
// path, and the start each slot reference leads to.
#include <gtest/gtest.h>

#include "Launch.h"
#include "ShellFiles.h"
#include "host/HostLaunch.h"
#include "host/HostPlatform.h"
#include "host/HostShellFiles.h"
#include "support/TextValues.h"

namespace {

class HostFiles : public ::testing::Test {
protected:
    void SetUp() override {
        HostPlatform::Reset();
        HostShellFiles::Reset();
        HostLaunch::Reset();
    }
    void TearDown() override { SetUp(); }
    static HostShellFiles& Shell() { return HostShellFiles::Get(); }
};

TEST_F(HostFiles, PathTextKeepsTheCodePagesBytesElseTheWholePathWithItsBestAnsiForm) {
    const std::wstring Emoji = Utf16(u"C:\\never\U0001F600.exe");
    const std::wstring Lone = Utf16(u"C:\\lone\xD800.exe");
    Shell().Files = {L"C:\\caf\u00E9 menu.exe", L"C:\\\uD55C.exe", L"C:\\odd\u00E9.exe", Lone};
    Shell().Folders = {L"C:\\\u00E9t\u00E9"};
    Shell().ShortNames = {{L"C:\\caf\u00E9 menu.exe", L"C:\\CAFM~1.EXE"},
                          {L"C:\\\u00E9t\u00E9", L"C:\\T~1"},
                          {L"C:\\gone\u00E9.exe", L"C:\\GONE~1.EXE"},  // the file has gone since
                          {L"C:\\odd\u00E9.exe", L"C:\\\u00E9~1.EXE"},  // no better than the long name
                          {Lone, L"C:\\LONE~1.EXE"}};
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
    for (const auto& C : Cases) EXPECT_EQ(PathText(C.first), C.second);
}

TEST_F(HostFiles, ASingleByteCodePageHoldsNoJapaneseName) {
    HostPlatform::Get().CodePage = 1252;
    Shell().Files = {L"C:\\表示.exe", L"C:\\caf\u00E9.exe"};
    Shell().ShortNames = {{L"C:\\表示.exe", L"C:\\8868~1.EXE"}};
    EXPECT_EQ(PathText(L"C:\\caf\u00E9.exe"), TText::FromAnsi("C:\\caf\xE9.exe"));
    EXPECT_EQ(PathText(L"C:\\表示.exe"), TText::FromWide(L"C:\\表示.exe", "C:\\8868~1.EXE"));
    EXPECT_EQ(PathText(L"C:\\ツール.exe"), TText::FromWide(L"C:\\ツール.exe", "C:\\???.exe"));
}

TEST_F(HostFiles, WhatAReferenceNamesDecidesHowItStarts) {
    const AnsiString Japanese = "C:\\\x95\x5C\x8E\xA6\\\x83\x63\x81\x5B\x83\x8B.exe";
    const std::wstring Beyond = Utf16(u"C:\\\u30C6\u30B9\u30C8\\\u2665\uD55C\uAE00\U0001F600\\a b.exe");
    Shell().Files = {L"C:\\with blank\\tool.exe", L"C:\\表示\\ツール.exe", L"C:\\with.exe", Beyond};
    Shell().Folders = {L"C:\\with blank"};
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
        SCOPED_TRACE(::testing::PrintToString(C.Text));
        const TProgramTarget T = ResolveProgram(C.Text);
        EXPECT_EQ(T.Path, C.Text.Wide());
        EXPECT_EQ(T.Exists, C.Exists);
        HostLaunch::Reset();
        StartProgram(T);
        ASSERT_EQ(HostLaunch::Get().Started.size(), 1u);
        EXPECT_EQ(HostLaunch::Get().Started[0].ApplicationName, C.ApplicationName);
        EXPECT_EQ(HostLaunch::Get().Started[0].CommandLine, C.CommandLine);
    }
}

}  // namespace
