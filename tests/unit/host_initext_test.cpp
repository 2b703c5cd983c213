// The host's INI engine on text in memory: the line layouts that the shared
// contract does not stage, byte for byte.
#include <gtest/gtest.h>

#include "IniText.h"
#include "host/HostPlatform.h"

namespace {

// Drives the text-level INI functions directly on std::string contents. IniStoreValue returns the
// edited text. IniFindValue reports whether a key is present and fills the value only when it is.
// IniCutToBytes trims to a byte limit, and IniReadString combines lookup, default and limit.
// HostPlatform's code page decides which bytes start a double-byte character, which changes both
// header parsing and case folding. Expected results are exact bytes, so line ends and blanks that
// an edit does not touch must come back unchanged.
class IniTextTest : public ::testing::Test {
protected:
    void SetUp() override { HostPlatform::Reset(); }
    void TearDown() override { HostPlatform::Reset(); }
};

struct StoreCase {
    const char* Name;
    std::string Before;
    const char* Section;
    const char* Key;
    const char* Value;
    std::string After;
};

// Store rewrites only the matched value or inserts one line. Names match ignoring case and
// surrounding blanks. Blanks before the old value stay, while trailing ones go. A new line always
// ends in CR LF whatever the file uses, and a missing line end before it is added. A new key goes
// after the section's last entry or comment but before trailing blank lines, and only the first
// header of a name is edited.
TEST_F(IniTextTest, StoreEditsOnlyWhatItMust) {
    const StoreCase Cases[] = {
        {"empty text", "", "S", "k", "v", "[S]\r\nk=v\r\n"},
        {"replace keeps blanks before the value", "[S]\r\n  Key  =  old  \r\n", "s", "KEY", "new",
         "[S]\r\n  Key  =  new\r\n"},
        {"replace with nothing", "[S]\r\nk=old\r\nj=1\r\n", "S", "k", "", "[S]\r\nk=\r\nj=1\r\n"},
        {"LF lines keep their ends", "[S]\nx=0\n\n[T]\ny=1\n", "S", "k", "v", "[S]\nx=0\nk=v\r\n\n[T]\ny=1\n"},
        {"lone CR lines keep their ends", "[S]\rx=0\r[T]\r", "S", "x", "9", "[S]\rx=9\r[T]\r"},
        {"new key before trailing blank lines", "[S]\r\nx=0\r\n\r\n\r\n", "S", "k", "v",
         "[S]\r\nx=0\r\nk=v\r\n\r\n\r\n"},
        {"new key after a trailing comment", "[S]\r\nx=0\r\n; note\r\n\r\n[T]\r\n", "S", "k", "v",
         "[S]\r\nx=0\r\n; note\r\nk=v\r\n\r\n[T]\r\n"},
        {"new key under a bare header", "[S]\r\n\r\n[T]\r\n", "S", "k", "v", "[S]\r\nk=v\r\n\r\n[T]\r\n"},
        {"header without line end", "[S]", "S", "k", "v", "[S]\r\nk=v\r\n"},
        {"last line without line end", "[S]\r\nx=0", "S", "k", "v", "[S]\r\nx=0\r\nk=v\r\n"},
        {"new section after a lone CR", "[S]\r", "T", "k", "v", "[S]\r[T]\r\nk=v\r\n"},
        {"names in the call lose their blanks", "[S]\r\nk=0\r\n", " S\t", " k ", "1", "[S]\r\nk=1\r\n"},
        {"new names are written without blanks", "", " S ", "\tk ", "1", "[S]\r\nk=1\r\n"},
        {"header with blanks inside", "[ S ]\r\nk=0\r\n", "S", "k", "1", "[ S ]\r\nk=1\r\n"},
        {"entries before any section belong to none", "k=0\r\n[S]\r\n", "S", "k", "1", "k=0\r\n[S]\r\nk=1\r\n"},
        {"value holding = and quotes", "[S]\r\n", "S", "k", "\"a=b\"", "[S]\r\nk=\"a=b\"\r\n"},
        {"a second header of the name is left alone", "[S]\r\n[T]\r\n[S]\r\nk=0\r\n", "S", "k", "1",
         "[S]\r\nk=1\r\n[T]\r\n[S]\r\nk=0\r\n"},
    };
    for (const StoreCase& C : Cases) EXPECT_EQ(IniStoreValue(C.Before, C.Section, C.Key, C.Value), C.After) << C.Name;
}

struct FindCase {
    unsigned CodePage;
    std::string Text;
    const char* Section;
    const char* Key;
    bool Found;
    std::string Value;
};

// Any of CR, LF or CR LF ends a line, and a line without = is no entry. A header's name runs to
// the last ] on its line, with text after that ignored, and a line missing ] is no header. An
// empty section name matches only a [] header. A lone or mismatched quote and a trailing vertical
// tab stay in the value.
TEST_F(IniTextTest, FindReadsLinesAsThePrivateProfileFunctionsDo) {
    const FindCase Cases[] = {
        {932, "[S]\r\nk=v", "S", "k", true, "v"},
        {932, "[S]\rk=cr\rj=2\r", "S", "j", true, "2"},
        {932, "[S]\nk=lf\n", "S", "k", true, "lf"},
        {932, "k=v\r\n[S]\r\n", "", "k", false, ""},
        {932, "[]\r\nk=v\r\n", "", "k", true, "v"},
        {932, "[S]\r\nnoequals\r\n", "S", "noequals", false, ""},
        {932, "[S]\r\n=v\r\n", "S", "", true, "v"},
        {932, "[a]b]\r\nk=v\r\n", "a]b", "k", true, "v"},
        {932, "[S\r\nk=v\r\n", "S", "k", false, ""},
        {932, "[S]junk\r\nk=v\r\n", "S", "k", true, "v"},
        // 0x83 0x5D is one character whose second byte is "]": no header in
        // code page 932, a header named 0x83 in a single-byte code page.
        {932, "[\x83\x5D\r\nk=v\r\n", "\x83", "k", false, ""},
        {1252, "[\x83\x5D\r\nk=v\r\n", "\x83", "k", true, "v"},
        {932, "[\x83\x5D]\r\nk=v\r\n", "\x83\x5D", "k", true, "v"},
        // Letter case folds for ASCII letters only, never in a second byte.
        {932, "[S]\r\n\x83\x41=v\r\n", "S", "\x83\x61", false, ""},
        {1252, "[S]\r\n\x83\x41=v\r\n", "S", "\x83\x61", true, "v"},
        {932, "[S]\r\n\xC4=v\r\n", "S", "\xE4", false, ""},
        {932, "[S]\r\nk=\"\r\n", "S", "k", true, "\""},
        {932, "[S]\r\nk='\"\r\n", "S", "k", true, "'\""},
        {932, "[S]\r\nk=v\v\r\n", "S", "k", true, "v\v"},
    };
    for (const FindCase& C : Cases) {
        HostPlatform::Get().CodePage = C.CodePage;
        // Pre-filled so a miss can be seen to leave the output alone.
        AnsiString Value = "untouched";
        EXPECT_EQ(IniFindValue(C.Text, C.Section, C.Key, Value), C.Found) << C.Text;
        EXPECT_EQ(Value, C.Found ? C.Value : "untouched") << C.Text;
    }
}

// The write of NEW into section a matches A/new despite case and replaces n with N. On reading,
// blanks around a stored value are dropped and a pair of single quotes is removed. The leading
// comment line survives every edit.
TEST_F(IniTextTest, StoredValuesAreFoundAgainAndOthersStay) {
    std::string Text = "; x\r\n[A]\r\na=1\r\n\r\n[B]\nb=2\n";
    const char* Writes[][3] = {{"A", "a", "one"}, {"A", "new", "n"}, {"B", "b", ""}, {"C", "c", "  spaced  "},
                               {"a", "NEW", "N"}, {"B", "x", "'q'"}};
    for (auto& W : Writes) Text = IniStoreValue(Text, W[0], W[1], W[2]);
    const char* Reads[][3] = {{"A", "a", "one"}, {"A", "new", "N"}, {"B", "b", ""},
                              {"C", "c", "spaced"}, {"B", "x", "q"}};
    for (auto& R : Reads) {
        AnsiString Value;
        EXPECT_TRUE(IniFindValue(Text, R[0], R[1], Value)) << R[0] << "/" << R[1];
        EXPECT_EQ(Value, R[2]) << R[0] << "/" << R[1];
    }
    EXPECT_EQ(Text.substr(0, 5), "; x\r\n");
}

struct CutCase {
    std::string S;
    size_t Max;
    std::string Expected;
};

// The first loop uses the reset code page, in which 0x82 starts a two-byte character, so a cut
// falling between its bytes drops the whole character: limit 2 on a, 0x82, 0xA0 keeps only a. Code
// page 1252 has no lead bytes, so the same cut keeps a and 0x82.
TEST_F(IniTextTest, CutNeverSplitsADoubleByteCharacter) {
    const CutCase Cases[] = {
        {"abc", 3, "abc"},
        {"abcd", 3, "abc"},
        {"a\x82\xA0", 2, "a"},
        {"a\x82\xA0", 3, "a\x82\xA0"},
        {"\x82\xA0\x82\xA0", 3, "\x82\xA0"},
        {"\x82", 1, "\x82"},            // a lone lead byte at the end is kept as stored
        {"\x82\xA0x", 2, "\x82\xA0"},
        {"abc", 0, ""},
    };
    for (const CutCase& C : Cases) EXPECT_EQ(IniCutToBytes(C.S, C.Max), C.Expected) << C.S << " " << C.Max;
    HostPlatform::Get().CodePage = 1252;
    EXPECT_EQ(IniCutToBytes("a\x82\xA0", 2), "a\x82");
}

// The size acts as a buffer with a terminator: 1024 holds at most 1023 bytes, 2 holds one, 0 none.
// Only trailing spaces leave the default, so the tab in "d \t  " stays.
TEST_F(IniTextTest, ReadTakesDefaultWithoutTrailingSpacesAndCutsTo1023Bytes) {
    EXPECT_EQ(IniReadString("", "S", "k", "d \t  ", 1024), "d \t");
    EXPECT_EQ(IniReadString("", "S", "k", std::string(2000, 'd'), 1024), std::string(1023, 'd'));
    EXPECT_EQ(IniReadString("[S]\r\nk=" + std::string(2000, 'v'), "S", "k", "d", 1024), std::string(1023, 'v'));
    EXPECT_EQ(IniReadString("[S]\r\nk=v", "S", "k", "d", 2), "v");
    EXPECT_EQ(IniReadString("[S]\r\nk=vv", "S", "k", "d", 2), "v");
    EXPECT_EQ(IniReadString("[S]\r\nk=v", "S", "k", "d", 0), "");
}

// Inputs that make a reader that rescans the text for each line take hours:
// each finishes at once here, or the test runner's timeout reports it.
TEST_F(IniTextTest, PathologicalTextsAreReadInOnePass) {
    // 10 shifted left by 20 makes each text 10485760 bytes.
    const size_t Size = 10u << 20;
    std::string NoEquals;
    while (NoEquals.size() < Size) NoEquals += "x\r\n";
    std::string OpenHeaders;
    while (OpenHeaders.size() < Size) OpenHeaders += "[\n";
    std::string Headers;
    while (Headers.size() < Size) Headers += "[S]\n";
    std::string LeadBytes(Size, '\x82');
    // Ten million blanks either side of one byte, so trimming that walked the blanks more than
    // once would show in the running time.
    std::string Blanks = "[S]\r\nk=" + std::string(Size, ' ') + "x" + std::string(Size, ' ');
    // The result of the first lookup is ignored; storing k in S must then give text in which v is
    // found, even where the input had no usable [S] header or was only lead bytes.
    for (const std::string* T : {&NoEquals, &OpenHeaders, &Headers, &LeadBytes, &Blanks}) {
        AnsiString Value;
        IniFindValue(*T, "S", "k", Value);
        std::string Stored = IniStoreValue(*T, "S", "k", "v");
        EXPECT_TRUE(IniFindValue(Stored, "S", "k", Value));
        EXPECT_EQ(Value, "v");
    }
}

}  // namespace
