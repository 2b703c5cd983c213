// The whole form of a text in the settings file, as IniWhole.h writes it down:
// what each kind of text becomes, that it reads back as it went, and that
// anything else reads as no whole value at all.
#include <gtest/gtest.h>

#include <string>

#include "IniWhole.h"
#include "support/TextValues.h"

namespace {

struct WholeCase {
    const char* What;
    std::wstring Whole;
    AnsiString Ansi;
    std::string Value;
};

std::wstring LongestPath() {
    std::wstring P = L"C:";
    const std::wstring Step = Utf16(u"\\\u30C6\u2665\U0001F600a b");
    while (P.size() + Step.size() <= MaxWholeUnits) P += Step;
    P.append(MaxWholeUnits - P.size(), L'x');
    return P;
}

TEST(WholeValue, EachKindOfTextIsWrittenInPrintableAsciiAndReadsBackAsItWent) {
    const std::wstring Longest = LongestPath();
    ASSERT_EQ(Longest.size(), MaxWholeUnits);
    // Every unit escaped, every byte escaped: the largest value there is.
    const std::wstring Widest(MaxWholeUnits, static_cast<wchar_t>(0x30C6));
    const AnsiString WidestAnsi(2 * MaxWholeUnits, '\x83');
    const WholeCase Cases[] = {
        {"ASCII only", L"C:\\Tools\\a b.exe", "C:\\Tools\\a b.exe", "C:\\Tools\\a%20b.exe,C:\\Tools\\a%20b.exe"},
        {"code page 932 only, 0x5C as a trail byte", L"\u8868\u793A\u30C4\u30FC\u30EB",
         "\x95\x5C\x8E\xA6\x83\x63\x81\x5B\x83\x8B", "%u8868%u793A%u30C4%u30FC%u30EB,%95\\%8E%A6%83c%81%5B%83%8B"},
        {"the proof's path", Utf16(u"C:\\\u30C6\u30B9\u30C8\\\u2665\uD55C\uAE00\U0001F600\\a b.exe"),
         "C:\\\x83\x65\x83\x58\x83\x67\\?????\\a b.exe",
         "C:\\%u30C6%u30B9%u30C8\\%u2665%uD55C%uAE00%uD83D%uDE00\\a%20b.exe,C:\\%83e%83X%83g\\?????\\a%20b.exe"},
        {"a surrogate pair", Utf16(u"\U0001F600x"), "??x", "%uD83D%uDE00x,??x"},
        {"lone surrogates, high and low", Utf16(u"a\xDC00" u"b\xD800"), "a?b?", "a%uDC00b%uD800,a?b?"},
        {"Latin-1", L"caf\u00E9", "caf?", "caf%E9,caf?"},
        {"= [ ] ; and #", L"a=b[c];d#", "a=b[c];d#", "a%3Db%5Bc%5D%3Bd%23,a%3Db%5Bc%5D%3Bd%23"},
        {"a line break and a tab", L"one\r\ntwo\t", "one  two ", "one%0D%0Atwo%09,one%20%20two%20"},
        {"quotation marks, % and , at the ends", L"\"%,'", "'%,\"", "%22%25%2C%27,%27%25%2C%22"},
        {"blanks at the ends", L" x ", " x ", "%20x%20,%20x%20"},
        {"the marks that stand for themselves", L"!$&()*+-./:<>?@\\^_`{|}~", "!$&()*+-./:<>?@\\^_`{|}~",
         "!$&()*+-./:<>?@\\^_`{|}~,!$&()*+-./:<>?@\\^_`{|}~"},
        {"an empty ANSI text", L"\uD55C", "", "%uD55C,"},
        {"the longest path", Longest, std::string(Longest.size(), '?'), ""},
        {"the widest value", Widest, WidestAnsi, ""},
    };
    for (const WholeCase& C : Cases) {
        SCOPED_TRACE(C.What);
        const std::string Value = EncodeWholeValue(C.Whole, C.Ansi);
        if (!C.Value.empty()) {
            EXPECT_EQ(Value, C.Value);
        }
        for (char Ch : Value) ASSERT_TRUE(Ch > ' ' && Ch < 0x7F) << "not printable ASCII: " << int(Ch);
        std::wstring Whole = L"old";
        AnsiString Ansi = "old";
        ASSERT_TRUE(DecodeWholeValue(Value, Whole, Ansi));
        EXPECT_EQ(Whole, C.Whole);
        EXPECT_EQ(Ansi, C.Ansi);
    }
    // The empty text never needs a whole form: what it would be reads as none.
    std::wstring Whole;
    AnsiString Ansi;
    EXPECT_EQ(EncodeWholeValue(L"", ""), ",");
    EXPECT_FALSE(DecodeWholeValue(",", Whole, Ansi));
}

TEST(WholeValue, WhatIsNotAllRightIsNoWholeValue) {
    const std::string TooLong = std::string(MaxWholeUnits + 1, 'x') + ",x";
    const std::string Cases[] = {
        "",                  // nothing
        ",",                 // the empty text needs no whole form
        ",abc",              // nor does a whole without units
        "abc",               // no comma
        "a,b,c",             // two
        "a%,b",              // an escape cut short
        "a%4,b",             //
        "a%G0,b",            // not hexadecimal
        "a%u12,b",           //
        "a%u123G,b",         //
        "a,%u0041",          // %u has no place in the ANSI text
        "a b,c",             // a blank
        "\ta,c",             // a tab
        "a\x80,b",           // a byte beyond ASCII
        "a,\x83\x65",        // raw Shift-JIS
        "a%00,b",            // a NUL unit
        "a%u0000,b",         //
        "%U0041,x",          // only a small u starts four digits
        "a,b%00",            // a NUL byte
        "a,b\r\n",           // a line break
        "a\x7F,b",           // DEL
        TooLong,             // past the longest path
    };
    for (const std::string& Value : Cases) {
        std::wstring Whole = L"kept";
        AnsiString Ansi = "kept";
        EXPECT_FALSE(DecodeWholeValue(Value, Whole, Ansi)) << ::testing::PrintToString(Value);
        EXPECT_EQ(Whole, L"kept");
        EXPECT_EQ(Ansi, "kept");
    }
}

TEST(WholeValue, AHandWrittenValueReadsWithPlainMarksAndSmallLetters) {
    struct {
        std::string Value;
        std::wstring Whole;
        AnsiString Ansi;
    } const Cases[] = {
        {"%u30c6%e9,%83e", L"\u30C6\u00E9", "\x83\x65"},
        {"a=b[c];d'\",=;[", L"a=b[c];d'\"", "=;["},
    };
    for (const auto& C : Cases) {
        std::wstring Whole;
        AnsiString Ansi;
        ASSERT_TRUE(DecodeWholeValue(C.Value, Whole, Ansi)) << C.Value;
        EXPECT_EQ(Whole, C.Whole);
        EXPECT_EQ(Ansi, C.Ansi);
    }
}

TEST(WholeValue, SectionsAreNamedAfterTheirOldOnes) {
    EXPECT_EQ(WholeSection("Path"), "PathW");
    EXPECT_EQ(WholeSection("Hint"), "HintW");
    EXPECT_EQ(WholeSection("TabSetting"), "TabSettingW");
}

}  // namespace
