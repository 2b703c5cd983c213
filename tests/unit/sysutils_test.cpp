// Decimal formatting, down to the edges of the 32-bit range, the text
// conversions of the ANSI code page, the expansion of environment variables
// and where a path lies inside a folder.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "SysUtils.h"
#include "support/IniTestFiles.h"

#ifdef _WIN32
#include <windows.h>
#else
#include "host/HostPlatform.h"
#endif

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

namespace {

// Sets (or, given nothing, removes) a variable of the process, on either backend.
void SetVariable(const std::wstring& Name, const std::wstring& Value) {
#ifdef _WIN32
    SetEnvironmentVariableW(Name.c_str(), Value.empty() ? nullptr : Value.c_str());
#else
    if (Value.empty()) HostPlatform::Get().Environment.erase(Name);
    else HostPlatform::Get().Environment[Name] = Value;
#endif
}

// The same table on the host and under Wine, where the system's own
// ExpandEnvironmentStringsW must agree.
TEST(ExpandEnvironment, SetNamesGiveTheirValuesAnyOtherPercentStays) {
    IniTest::ResetTestPlatform();
    SetVariable(L"QUONTA_DIR", L"C:\\Windows");
    SetVariable(L"QUONTA_INNER", L"x%QUONTA_DIR%y");
    SetVariable(L"QUONTA_UNSET", L"");
    const std::pair<std::wstring, std::wstring> Cases[] = {
        {L"%QUONTA_DIR%\\System32\\osk.exe", L"C:\\Windows\\System32\\osk.exe"},
        {L"%quonta_dir%\\a.exe", L"C:\\Windows\\a.exe"},
        {L"%QUONTA_DIR%%QUONTA_DIR%", L"C:\\WindowsC:\\Windows"},
        {L"%QUONTA_UNSET%\\a.exe", L"%QUONTA_UNSET%\\a.exe"},
        {L"%QUONTA_UNSET%QUONTA_DIR%", L"%QUONTA_UNSET%QUONTA_DIR%"},
        {L"%QUONTA_UNSET%%QUONTA_DIR%", L"%QUONTA_UNSET%C:\\Windows"},
        {L"a%QUONTA_INNER%b", L"ax%QUONTA_DIR%yb"},
        {L"100% sure", L"100% sure"},
        {L"%%", L"%%"},
        {L"%QUONTA_DIR", L"%QUONTA_DIR"},
        {L"C:\\plain\\a.exe", L"C:\\plain\\a.exe"},
        {L"", L""},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(ExpandEnvironment(C.first), C.second);
#ifdef _WIN32
        wchar_t Expanded[512];
        const DWORD N = ExpandEnvironmentStringsW(C.first.c_str(), Expanded, 512);
        ASSERT_GT(N, 0u);
        EXPECT_EQ(ExpandEnvironment(C.first), std::wstring(Expanded, N - 1)) << "as the system expands it";
#endif
    }
    SetVariable(L"QUONTA_DIR", L"");
    SetVariable(L"QUONTA_INNER", L"");
}

TEST(FolderPrefix, APathInsideTheFolderWhateverItsCaseAndWithTheLongPathPrefix) {
    const std::wstring Folder = L"C:\\Windows\\System32";
    const std::pair<std::wstring, size_t> Cases[] = {
        {L"C:\\Windows\\System32\\osk.exe", 19},
        {L"c:\\WINDOWS\\system32\\a\\b.exe", 19},
        {L"\\\\?\\C:\\Windows\\System32\\osk.exe", 23},
        {L"C:\\Windows\\System32", 0},      // the folder itself
        {L"C:\\Windows\\System32old\\a.exe", 0},
        {L"C:\\Windows\\Sysnative\\osk.exe", 0},
        {L"D:\\Windows\\System32\\osk.exe", 0},
        {L"\\\\?\\UNC\\C:\\Windows\\System32\\a.exe", 0},
        {L"C:\\Windows", 0},
        {L"", 0},
    };
    for (const auto& C : Cases) EXPECT_EQ(FolderPrefix(C.first, Folder), C.second) << WideToAnsi(C.first);
    EXPECT_EQ(FolderPrefix(L"C:\\a.exe", L""), 0u) << "no folder, no inside";
}

}  // namespace
