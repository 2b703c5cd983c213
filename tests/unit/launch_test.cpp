// The command line that passes dropped files to a program.
#include <gtest/gtest.h>

#include "Launch.h"

namespace {

TEST(WithArguments, QuotesEachPathInOrderAfterTheCommandLine) {
    struct Case {
        AnsiString Line;
        std::vector<AnsiString> Paths;
        AnsiString Expected;
    };
    const Case Cases[] = {
        {"\"C:\\a b\\x.exe\"", {}, "\"C:\\a b\\x.exe\""},
        {"\"C:\\x.exe\"", {"C:\\d e\\f.txt", "C:\\g.txt"}, "\"C:\\x.exe\" \"C:\\d e\\f.txt\" \"C:\\g.txt\""},
        {"x --flag", {"\x95\x5C.txt"}, "x --flag \"\x95\x5C.txt\""},
    };
    for (const Case& C : Cases) EXPECT_EQ(WithArguments(C.Line, C.Paths), C.Expected);
}

TEST(WithArguments, PathsThatDoNotFitAreLeftOutAndLaterOnesThatFitKept) {
    const AnsiString Line(10, 'x');
    // 10 + 1 + 2 + 3 + the null = 17.
    EXPECT_EQ(WithArguments(Line, {"abc"}, 17), Line + " \"abc\"");
    EXPECT_EQ(WithArguments(Line, {"abcd"}, 17), Line);
    EXPECT_EQ(WithArguments(Line, {"abcd", "ab", "c"}, 17), Line + " \"ab\"");
    // The system's own limit, with 500 long paths.
    std::vector<AnsiString> Many(500, AnsiString(200, 'p'));
    const AnsiString All = WithArguments("\"C:\\x.exe\"", Many);
    EXPECT_LT(All.size(), MaxCommandLine);
    EXPECT_GT(All.size() + 204, MaxCommandLine) << "room for one more was left";
    EXPECT_EQ((All.size() - 10) % 203, 0u) << "a path was cut";
}

}  // namespace

namespace {

// Shift-JIS, spelt in bytes: 表示\ツール.exe, 0x5C as a trail byte.
const AnsiString JapaneseTool = "C:\\\x95\x5C\x8E\xA6\\\x83\x63\x81\x5B\x83\x8B.exe";

TEST(ProcessStartOf, AnExistingFileStartsByItsQuotedPathAnythingElseAsWritten) {
    struct Case {
        const char* What;
        TProgramTarget Target;
        std::vector<AnsiString> Arguments;
        AnsiString ApplicationName, CommandLine;
    };
    const Case Cases[] = {
        {"a program in a folder with a blank",
         {"C:\\with blank\\tool.exe", true},
         {},
         "C:\\with blank\\tool.exe",
         "\"C:\\with blank\\tool.exe\""},
        {"the same with documents",
         {"C:\\with blank\\tool.exe", true},
         {"C:\\d e\\f.txt", "g.txt"},
         "C:\\with blank\\tool.exe",
         "\"C:\\with blank\\tool.exe\" \"C:\\d e\\f.txt\" \"g.txt\""},
        {"a Japanese path", {JapaneseTool, true}, {}, JapaneseTool, "\"" + JapaneseTool + "\""},
        {"a missing program: the system's own search",
         {"C:\\with blank\\gone.exe", false},
         {},
         "",
         "C:\\with blank\\gone.exe"},
        {"a command line written by hand",
         {"\"C:\\a b\\t.exe\" --flag \"an argument\"", false},
         {"x.txt"},
         "",
         "\"C:\\a b\\t.exe\" --flag \"an argument\" \"x.txt\""},
        {"nothing at all", {"", false}, {}, "", ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        const TProcessStart S = ProcessStartOf(C.Target, C.Arguments);
        EXPECT_EQ(S.ApplicationName, C.ApplicationName);
        EXPECT_EQ(S.CommandLine, C.CommandLine);
    }
}

TEST(ProcessStartOf, TheQuotedProgramCountsAgainstTheLongestCommandLine) {
    const AnsiString Path = "C:\\" + AnsiString(200, 'p') + ".exe";
    const TProgramTarget Target{Path, true};
    const std::vector<AnsiString> Many(500, AnsiString(200, 'd'));
    const TProcessStart S = ProcessStartOf(Target, Many);
    EXPECT_EQ(S.CommandLine, WithArguments("\"" + Path + "\"", Many));
    EXPECT_LT(S.CommandLine.size(), MaxCommandLine);
    EXPECT_GT(S.CommandLine.size() + 204, MaxCommandLine) << "room for one more was left";
}

}  // namespace
