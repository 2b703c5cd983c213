// The command line that passes dropped files to a program.
#include <gtest/gtest.h>

#include "Launch.h"
#include "support/TextValues.h"

namespace {

// Each path is added after the line as a blank and the path in double quotes, in the order given.
// No path leaves the line unchanged. A path with characters outside ASCII, including a surrogate
// pair, is quoted like any other.
TEST(WithArguments, QuotesEachPathInOrderAfterTheCommandLine) {
    struct Case {
        std::wstring Line;
        std::vector<std::wstring> Paths;
        std::wstring Expected;
    };
    const Case Cases[] = {
        {L"\"C:\\a b\\x.exe\"", {}, L"\"C:\\a b\\x.exe\""},
        {L"\"C:\\x.exe\"", {L"C:\\d e\\f.txt", L"C:\\g.txt"}, L"\"C:\\x.exe\" \"C:\\d e\\f.txt\" \"C:\\g.txt\""},
        {L"x --flag", {L"\u8868.txt"}, L"x --flag \"\u8868.txt\""},
        {L"x", {L"\u2665\uD55C.txt"}, L"x \"\u2665\uD55C.txt\""},
    };
    // WithArguments is called here without a limit, so these cases test quoting and order only.
    for (const Case& C : Cases) EXPECT_EQ(WithArguments(C.Line, C.Paths), C.Expected);
}

// The optional third argument is a limit in characters that counts the terminating null. Each path
// costs its length plus three: the blank and the two quotes.
TEST(WithArguments, PathsThatDoNotFitAreLeftOutAndLaterOnesThatFitKept) {
    const std::wstring Line(10, L'x');
    // 10 + 1 + 2 + 3 + the null = 17.
    EXPECT_EQ(WithArguments(Line, {L"abc"}, 17), Line + L" \"abc\"");
    // "abcd" would need 10 + 1 + 2 + 4 + 1 = 18 characters, one over the limit, so it is left out.
    EXPECT_EQ(WithArguments(Line, {L"abcd"}, 17), Line);
    // "abcd" is skipped, "ab" fits at 16, and "c" would then need 16 + 4 = 20. Paths are judged
    // one by one, so a short one after a long one can still fit.
    EXPECT_EQ(WithArguments(Line, {L"abcd", L"ab", L"c"}, 17), Line + L" \"ab\"");
    // The limit counts UTF-16 units: a character beyond 0xFFFF takes two.
    const std::wstring Pair = Utf16(u"a\U0001F600");
    // Pair is three UTF-16 units, 'a' and two surrogates, so it fits exactly like "abc".
    EXPECT_EQ(WithArguments(Line, {Pair}, 17), Line + L" \"" + Pair + L"\"");
    EXPECT_EQ(WithArguments(Line, {Pair + L"b"}, 17), Line);
    // The system's own limit, with 500 long paths.
    std::vector<std::wstring> Many(500, std::wstring(200, L'p'));
    const std::wstring All = WithArguments(L"\"C:\\x.exe\"", Many);
    EXPECT_LT(All.size(), MaxCommandLine);
    EXPECT_GT(All.size() + 204, MaxCommandLine) << "room for one more was left";
    // The quoted program is 10 characters long and each 200-character path adds 203. Any remainder
    // would mean part of a path was written.
    EXPECT_EQ((All.size() - 10) % 203, 0u) << "a path was cut";
}

}  // namespace

namespace {

// A program path in characters outside ASCII. It is used both as the target and as the expected
// application name.
const std::wstring JapaneseTool = L"C:\\表示\\ツール.exe";

// When the target exists, its path becomes the application name and is quoted in the command line.
// When it does not exist, the application name is empty and the target goes into the command line
// exactly as written. In both cases the arguments follow in quotes.
TEST(ProcessStartOf, AnExistingFileStartsByItsQuotedPathAnythingElseAsWritten) {
    struct Case {
        const char* What;
        TProgramTarget Target;
        std::vector<std::wstring> Arguments;
        std::wstring ApplicationName, CommandLine;
    };
    const Case Cases[] = {
        {"a program in a folder with a blank",
         {L"C:\\with blank\\tool.exe", true},
         {},
         L"C:\\with blank\\tool.exe",
         L"\"C:\\with blank\\tool.exe\""},
        {"the same with documents",
         {L"C:\\with blank\\tool.exe", true},
         {L"C:\\d e\\f.txt", L"g.txt"},
         L"C:\\with blank\\tool.exe",
         L"\"C:\\with blank\\tool.exe\" \"C:\\d e\\f.txt\" \"g.txt\""},
        {"a Japanese path", {JapaneseTool, true}, {}, JapaneseTool, L"\"" + JapaneseTool + L"\""},
        {"a path and a document beyond the code page",
         {L"C:\\\u2665\\\uD55C.exe", true},
         {L"\uAE00.txt"},
         L"C:\\\u2665\\\uD55C.exe",
         L"\"C:\\\u2665\\\uD55C.exe\" \"\uAE00.txt\""},
        {"a missing program: the system's own search",
         {L"C:\\with blank\\gone.exe", false},
         {},
         L"",
         L"C:\\with blank\\gone.exe"},
        {"a command line written by hand",
         {L"\"C:\\a b\\t.exe\" --flag \"an argument\"", false},
         {L"x.txt"},
         L"",
         L"\"C:\\a b\\t.exe\" --flag \"an argument\" \"x.txt\""},
        {"nothing at all", {L"", false}, {}, L"", L""},
    };
    for (const Case& C : Cases) {
        // The case's description appears in any failure, so the failing row can be found.
        SCOPED_TRACE(C.What);
        const TProcessStart S = ProcessStartOf(C.Target, C.Arguments);
        EXPECT_EQ(S.ApplicationName, C.ApplicationName);
        EXPECT_EQ(S.CommandLine, C.CommandLine);
    }
}

// The program path is 207 characters, or 209 once quoted. It takes up part of the length limit
// before any document is added.
TEST(ProcessStartOf, TheQuotedProgramCountsAgainstTheLongestCommandLine) {
    const std::wstring Path = L"C:\\" + std::wstring(200, L'p') + L".exe";
    const TProgramTarget Target{Path, true};
    const std::vector<std::wstring> Many(500, std::wstring(200, L'd'));
    const TProcessStart S = ProcessStartOf(Target, Many);
    // The expected line is built by WithArguments from the quoted program with the default limit.
    EXPECT_EQ(S.CommandLine, WithArguments(L"\"" + Path + L"\"", Many));
    EXPECT_LT(S.CommandLine.size(), MaxCommandLine);
    EXPECT_GT(S.CommandLine.size() + 204, MaxCommandLine) << "room for one more was left";
}

}  // namespace
