// Decimal formatting, down to the edges of the 32-bit range, and the text
// conversions of the ANSI code page.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "SysUtils.h"
#include "support/IniTestFiles.h"

TEST(IntToStr, WritesDigitsWithASignOnlyWhenNegative) {
    const struct {
        int32_t Value;
        const char* Text;
    } Cases[] = {{0, "0"}, {7, "7"}, {-5, "-5"}, {10, "10"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
    for (const auto& C : Cases) EXPECT_EQ(IntToStr(C.Value), C.Text) << C.Value;
}

// The conversions between code page 932 and wide text, the same table on the
// host and under Wine's real code page.
struct ConversionCase {
    const char* Name;
    const char* Ansi;
    std::wstring Wide;
};

const ConversionCase BothWays[] = {
    {"ASCII", "Quonta 1.10", L"Quonta 1.10"},
    {"hiragana", "\x82\xa0", L"\u3042"},
    {"kanji", "\x8d\xed\x8f\x9c", L"\u524a\u9664"},
    {"backslash byte after a lead byte", "\x95\x5c\x5c", L"\u8868\\"},
    {"half-width katakana", "\xca\xde\xb0\xbc\xde\xae\xdd", L"\uff8a\uff9e\uff70\uff7c\uff9e\uff6e\uff9d"},
    {"corner brackets", "\xa2\x31\xa3", L"\uff62" L"1" L"\uff63"},
    {"NEC special", "\x87\x40", L"\u2460"},
    {"full-width space", "\x81\x40", L"\u3000"},
};

TEST(TextConversion, CodePage932RoundTrips) {
    IniTest::ResetTestPlatform();
    for (const ConversionCase& C : BothWays) {
        EXPECT_EQ(AnsiToWide(C.Ansi), C.Wide) << C.Name;
        bool Lossy = true;
        EXPECT_EQ(WideToAnsi(C.Wide, &Lossy), C.Ansi) << C.Name;
        EXPECT_FALSE(Lossy) << C.Name;
    }
}

// A character that code page 932 lacks becomes its default character, never a
// look-alike, and the caller hears of it.
TEST(TextConversion, CharactersOutsideTheCodePageAreReportedNotGuessed) {
    IniTest::ResetTestPlatform();
    const struct {
        const char* Name;
        std::wstring Wide;
        const char* Ansi;
    } Cases[] = {
        {"e acute", L"caf\u00e9", "caf?"},
        {"hangul", L"\ud55c", "?"},
        {"a-ring among kana", L"\u3042\u00e5\u3044", "\x82\xa0?\x82\xa2"},
    };
    for (const auto& C : Cases) {
        bool Lossy = false;
        EXPECT_EQ(WideToAnsi(C.Wide, &Lossy), C.Ansi) << C.Name;
        EXPECT_TRUE(Lossy) << C.Name;
    }
    EXPECT_EQ(WideToAnsi(L""), "");
    EXPECT_EQ(AnsiToWide(""), L"");
}
