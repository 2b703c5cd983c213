// The check that a path is refused on its way into the ANSI code page.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ShellFiles.h"

// AnsiPath raises EUnrepresentablePath for Path, with a message that names it.
inline ::testing::AssertionResult RefusedNamingIt(const std::wstring& Path) {
    try {
        const AnsiString A = AnsiPath(Path);
        return ::testing::AssertionFailure() << "converted to " << A;
    } catch (const EUnrepresentablePath& E) {
        if (E.Message().find(Path) == std::wstring::npos)
            return ::testing::AssertionFailure() << "the message does not name the file";
    }
    return ::testing::AssertionSuccess();
}
