// What only Windows can stage: a settings file that another program holds open
// without sharing it, and the attributes a replaced file keeps.
#include <windows.h>

#include <gtest/gtest.h>

#include "IniFiles.h"
#include "IniTamo.h"
#include "SysUtils.h"
#include "support/IniTestFiles.h"

using namespace IniTest;

namespace {

// Keeps a file open with no sharing, as an editor or a backup program may.
class TExclusiveHold {
public:
    // Share mode 0 makes every other open of the file fail while this handle lives; OPEN_EXISTING
    // leaves the handle invalid if the file is missing, which Held then reports.
    explicit TExclusiveHold(const AnsiString& Path)
        : FHandle(CreateFileA(Path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~TExclusiveHold() { Release(); }
    bool Held() const { return FHandle != INVALID_HANDLE_VALUE; }
    // The test may release early and the destructor releases again; resetting to
    // INVALID_HANDLE_VALUE makes that second call close nothing.
    void Release() {
        if (Held()) CloseHandle(FHandle);
        FHandle = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE FHandle;
};

TEST(IniWin32, FileHeldWithoutSharingRefusesTheWriteAndStaysAsItWas) {
    TTempFolder Folder;
    const AnsiString Path = Folder.Path("held.ini");
    const std::string Bytes = "[S]\r\nk=old\r\n";
    WriteBytes(Path, Bytes);
    TIniFile Ini(Path);
    TExclusiveHold Hold(Path);
    ASSERT_TRUE(Hold.Held());

    // The first write must throw the message naming the path; the second, to a section that does
    // not exist yet, must throw as well.
    try {
        Ini.WriteString("S", "k", "new");
        ADD_FAILURE() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), AnsiToWide(Path) + L" に書き込めません");
    }
    EXPECT_THROW(Ini.WriteString("T", "k", "new"), Exception);

    // The hold is dropped before reading back, since ReadBytes could not open the file while it is
    // held.
    Hold.Release();
    EXPECT_EQ(ReadBytes(Path), Bytes);
    // After release, reads must show neither failed write: "old" for S.k and the default for the
    // never-written T.k.
    EXPECT_EQ(Ini.ReadString("S", "k", "d"), "old");
    EXPECT_EQ(Ini.ReadString("T", "k", "d"), "d");
}

TEST(IniWin32, FileHeldWithoutSharingReadsDefaults) {
    TTempFolder Folder;
    const AnsiString Path = Folder.Path("held.ini");
    WriteBytes(Path, "[TabSetting]\r\nTab1=\xA2Tools\xA3\r\n");
    TIniTamo Store(nullptr);
    Store.SetFileName(Path);
    TExclusiveHold Hold(Path);
    ASSERT_TRUE(Hold.Held());
    // Under the hold, reads fall back to their defaults instead of throwing: "1" for the text key
    // and 0 for the integer.
    EXPECT_EQ(Store.ReadText("TabSetting", "Tab1", "1"), "1");
    EXPECT_EQ(Store.ReadInt("State", "1", 0), 0);
}

TEST(IniWin32, BatchOnAFileHeldWithoutSharingRaisesAndLeavesTheFile) {
    TTempFolder Folder;
    const AnsiString Path = Folder.Path("held.ini");
    const std::string Bytes = "[S]\r\nk=old\r\n";
    WriteBytes(Path, Bytes);
    TIniFile Ini(Path);
    {
        TExclusiveHold Hold(Path);
        ASSERT_TRUE(Hold.Held());
        Ini.BeginUpdate();
        try {
            Ini.WriteString("S", "k", "new");
            Ini.EndUpdate();
            ADD_FAILURE() << "no exception";
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), AnsiToWide(Path) + L" に書き込めません");
        }
        // The batch is cancelled after the failed EndUpdate, while the hold is still in scope.
        Ini.CancelUpdate();
    }
    EXPECT_EQ(ReadBytes(Path), Bytes);
    // The listing must hold only held.ini, so the failed batch left no other file beside it.
    EXPECT_EQ(ListFolder(Folder.Dir()), std::vector<AnsiString>{"held.ini"});
}

TEST(IniWin32, ReplacedFileKeepsItsAttributes) {
    TTempFolder Folder;
    const AnsiString Path = Folder.Path("hidden.ini");
    WriteBytes(Path, "[S]\r\nk=old\r\n");
    ASSERT_TRUE(SetFileAttributesA(Path.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    TIniFile Ini(Path);
    Ini.BeginUpdate();
    Ini.WriteString("S", "k", "new");
    Ini.EndUpdate();
    EXPECT_EQ(ReadBytes(Path), "[S]\r\nk=new\r\n");
    const DWORD Attributes = GetFileAttributesA(Path.c_str());
    ASSERT_NE(Attributes, INVALID_FILE_ATTRIBUTES);
    // Hidden must survive the batch's rewrite, and read-only must not appear; the hex value is
    // printed on failure.
    EXPECT_TRUE(Attributes & FILE_ATTRIBUTE_HIDDEN) << std::hex << Attributes;
    EXPECT_FALSE(Attributes & FILE_ATTRIBUTE_READONLY) << std::hex << Attributes;
    SetFileAttributesA(Path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
