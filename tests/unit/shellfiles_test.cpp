// The command line that passes dropped files to a program.
#include <gtest/gtest.h>

#include "ShellFiles.h"

namespace {

// This is the byte version of the wide-string test: paths are quoted in order after the line. A
// path with bytes outside ASCII is copied through unchanged.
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

// The same arithmetic applies in bytes. "abc" reaches exactly 17 including the null. After "ab" is
// placed at 16, "c" would need 20.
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
    // The quoted program takes 10 bytes and each added path takes 203, so only whole paths were
    // appended.
    EXPECT_EQ((All.size() - 10) % 203, 0u) << "a path was cut";
}

}  // namespace
