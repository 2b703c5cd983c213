// The host backend models what Windows does with paths and program starts:
// code page 932 both ways, a file's short name or none, what stands at a
// path, and the start each slot reference leads to.
#include <gtest/gtest.h>

#include "Launch.h"
#include "ShellFiles.h"
#include "host/HostLaunch.h"
#include "host/HostPlatform.h"
#include "host/HostShellFiles.h"
#include "support/Refusal.h"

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

TEST_F(HostFiles, AnsiPathTakesCodePage932AndFallsBackToAShortNameOnlyWhereThereIsOne) {
    Shell().Files = {L"C:\\caf\u00E9 menu.exe", L"C:\\\uD55C.exe", L"C:\\odd\u00E9.exe"};
    Shell().Folders = {L"C:\\\u00E9t\u00E9"};
    Shell().ShortNames = {{L"C:\\caf\u00E9 menu.exe", L"C:\\CAFM~1.EXE"},
                          {L"C:\\\u00E9t\u00E9", L"C:\\T~1"},
                          {L"C:\\gone\u00E9.exe", L"C:\\GONE~1.EXE"},  // the file has gone since
                          {L"C:\\odd\u00E9.exe", L"C:\\\u00E9~1.EXE"}};  // no better than the long name
    const std::pair<std::wstring, AnsiString> Held[] = {
        {L"C:\\Tools\\with blank\\tool.exe", "C:\\Tools\\with blank\\tool.exe"},
        {L"C:\\表示\\ツール.exe", "C:\\\x95\x5C\x8E\xA6\\\x83\x63\x81\x5B\x83\x8B.exe"},
        {L"C:\\ﾊﾝｶｸ.exe", "C:\\\xCA\xDD\xB6\xB8.exe"},
        {L"C:\\caf\u00E9 menu.exe", "C:\\CAFM~1.EXE"},
        {L"C:\\\u00E9t\u00E9", "C:\\T~1"},
        {L"", ""},
    };
    for (const auto& C : Held) EXPECT_EQ(AnsiPath(C.first), C.second);
    for (const std::wstring Refused : {L"C:\\\uD55C.exe", L"C:\\gone\u00E9.exe", L"C:\\odd\u00E9.exe",
                                       L"C:\\never\U0001F600.exe"})
        EXPECT_TRUE(RefusedNamingIt(Refused));
}

TEST_F(HostFiles, ASingleByteCodePageHoldsNoJapaneseName) {
    HostPlatform::Get().CodePage = 1252;
    Shell().Files = {L"C:\\表示.exe", L"C:\\caf\u00E9.exe"};
    Shell().ShortNames = {{L"C:\\表示.exe", L"C:\\8868~1.EXE"}};
    EXPECT_EQ(AnsiPath(L"C:\\caf\u00E9.exe"), "C:\\caf\xE9.exe");
    EXPECT_EQ(AnsiPath(L"C:\\表示.exe"), "C:\\8868~1.EXE");
    EXPECT_THROW(AnsiPath(L"C:\\ツール.exe"), EUnrepresentablePath);
}

TEST_F(HostFiles, WhatAReferenceNamesDecidesHowItStarts) {
    const AnsiString Japanese = "C:\\\x95\x5C\x8E\xA6\\\x83\x63\x81\x5B\x83\x8B.exe";
    Shell().Files = {L"C:\\with blank\\tool.exe", L"C:\\表示\\ツール.exe", L"C:\\with.exe"};
    Shell().Folders = {L"C:\\with blank"};
    struct Case {
        AnsiString Text;
        bool Exists;
        AnsiString ApplicationName, CommandLine;
    };
    const Case Cases[] = {
        {"C:\\with blank\\tool.exe", true, "C:\\with blank\\tool.exe", "\"C:\\with blank\\tool.exe\""},
        {Japanese, true, Japanese, "\"" + Japanese + "\""},
        // A folder is what fails to start, not C:\with.exe that the search would find.
        {"C:\\with blank", true, "C:\\with blank", "\"C:\\with blank\""},
        {"C:\\with blank\\gone.exe", false, "", "C:\\with blank\\gone.exe"},
        {"\"C:\\with blank\\tool.exe\" --flag", false, "", "\"C:\\with blank\\tool.exe\" --flag"},
        {"", false, "", ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        const TProgramTarget T = ResolveProgram(C.Text);
        EXPECT_EQ(T.Path, C.Text);
        EXPECT_EQ(T.Exists, C.Exists);
        HostLaunch::Reset();
        StartProgram(T);
        ASSERT_EQ(HostLaunch::Get().Started.size(), 1u);
        EXPECT_EQ(HostLaunch::Get().Started[0].ApplicationName, C.ApplicationName);
        EXPECT_EQ(HostLaunch::Get().Started[0].CommandLine, C.CommandLine);
    }
}

}  // namespace
