/*
 * Converts text between the system's ANSI code page, UTF-16 and UTF-8 with the Windows conversion
 * calls, each done in two passes: one that measures the result and one that fills it.
 */
#include "Text.h"

#include <windows.h>

namespace {

std::string FromWide(UINT CodePage, const std::wstring& Text, DWORD Flags = 0) {
    if (Text.empty()) return "";
    // The length is given explicitly, so the count excludes any terminating null and the string
    // holds exactly the converted characters.
    const int N =
        WideCharToMultiByte(CodePage, Flags, Text.data(), static_cast<int>(Text.size()), nullptr, 0, nullptr, nullptr);
    std::string Out(static_cast<size_t>(N), '\0');
    WideCharToMultiByte(CodePage, Flags, Text.data(), static_cast<int>(Text.size()), &Out[0], N, nullptr, nullptr);
    return Out;
}

}  // namespace

std::wstring Wide(const std::string& Ansi) {
    // Empty input returns at once, before either conversion call.
    if (Ansi.empty()) return L"";
    const int N = MultiByteToWideChar(CP_ACP, 0, Ansi.data(), static_cast<int>(Ansi.size()), nullptr, 0);
    std::wstring Out(static_cast<size_t>(N), L'\0');
    MultiByteToWideChar(CP_ACP, 0, Ansi.data(), static_cast<int>(Ansi.size()), &Out[0], N);
    return Out;
}

std::string Narrow(const std::wstring& Text) { return FromWide(CP_ACP, Text); }

std::string CodePageForm(const std::wstring& Text) { return FromWide(CP_ACP, Text, WC_NO_BEST_FIT_CHARS); }

std::string Utf8(const std::wstring& Text) { return FromWide(CP_UTF8, Text); }
