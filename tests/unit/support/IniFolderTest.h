// A test with a folder of its own for settings files, on either backend.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "IniTestFiles.h"

namespace IniTest {

class IniFolderTest : public ::testing::Test {
protected:
    void SetUp() override { ResetTestPlatform(); }

    // A file of the given bytes in this test's own folder.
    AnsiString FileWith(const std::string& Bytes, const AnsiString& Name = "t.ini") {
        AnsiString P = Folder.Path(Name);
        WriteBytes(P, Bytes);
        return P;
    }

    TTempFolder Folder;
};

}  // namespace IniTest
