// Texts in tests: TText shown readably in a failure, and UTF-16 written as the
// program keeps it on every platform (the host's wide characters are wider, so
// a character beyond 0xFFFF is spelt there as its pair of surrogates too).
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Texts.h"

inline void PrintTo(const TText& T, std::ostream* Out) {
    if (T.IsWide())
        *Out << "wide " << ::testing::PrintToString(T.Wide()) << " as " << ::testing::PrintToString(T.Ansi());
    else
        *Out << "bytes " << ::testing::PrintToString(T.Ansi());
}

inline std::wstring Utf16(const std::u16string& Units) {
    std::wstring W;
    for (char16_t U : Units) W.push_back(static_cast<wchar_t>(U));
    return W;
}
