// What only the host's own files can show: special files in the settings
// file's place, a replaced file keeping its permissions, and the faults of a
// folder that takes no new file or a rename that fails.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "IniFiles.h"
#include "SysUtils.h"
#include "host/HostPlatform.h"
#include "support/IniTestFiles.h"

using namespace IniTest;

namespace {

// Exercises TIniFile against the real file system inside a TTempFolder: a FIFO standing where the
// settings file goes, a save that keeps the file's mode bits, and saves made while HostPlatform
// switches refuse new files or renames. A FIFO in the file's place yields the default on read and
// raises on write, without blocking and without being replaced. The fault tests read
// HostPlatform's FileWrites log, whose entries are "replace " or "rewrite " followed by the path
// and so record which save route ran. They also check that the file beside the target named by
// IniNewFilePath never survives.
TEST(IniFileHost, FifoInTheFilesPlaceNeitherHangsNorIsReplaced) {
    TTempFolder Folder;
    const AnsiString Path = Folder.Path("fifo.ini");
    ASSERT_EQ(mkfifo(Path.c_str(), 0666), 0);
    TIniFile Ini(Path);
    EXPECT_EQ(Ini.ReadString("S", "k", "d"), "d");
    EXPECT_THROW(Ini.WriteString("S", "k", "v"), Exception);
    struct stat St;
    ASSERT_EQ(stat(Path.c_str(), &St), 0);
    EXPECT_TRUE(S_ISFIFO(St.st_mode));
    EXPECT_EQ(ListFolder(Folder.Dir()), std::vector<AnsiString>{"fifo.ini"});
}

// The file must still be mode 0640 after the write and hold the new text, so a save that replaces
// the file has to carry the old mode over.
TEST(IniFileHost, ReplacedFileKeepsItsPermissions) {
    TTempFolder Folder;
    const AnsiString Path = Folder.Path("perm.ini");
    WriteBytes(Path, "[S]\r\nk=0\r\n");
    ASSERT_EQ(chmod(Path.c_str(), 0640), 0);
    TIniFile Ini(Path);
    Ini.WriteString("S", "k", "1");
    struct stat St;
    ASSERT_EQ(stat(Path.c_str(), &St), 0);
    EXPECT_EQ(St.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(Path), "[S]\r\nk=1\r\n");
}

// Resets the platform switches before and after each test so a refusal set by one test cannot leak
// into the next.
class IniFileFaults : public ::testing::Test {
protected:
    void SetUp() override { HostPlatform::Reset(); }
    void TearDown() override { HostPlatform::Reset(); }
    TTempFolder Folder;
};

// A batch that ends with each kind of outcome, from a file that is there or not.
struct FaultCase {
    const char* Name;
    // Refusing new files forces the in-place rewrite, which works only if the target already
    // exists.
    bool RefuseNewFiles;
    // A failed final rename must raise and leave the old bytes untouched.
    bool RefuseRename;
    // Whether the target holds the old text before the batch starts.
    bool Exists;
    bool Saved;         // the new bytes are on disk after EndUpdate
    const char* Write;  // what FileWrites records, "" for nothing
};

// Refusing new files with no target present fails because there is nothing to rewrite; a failed
// rename fails even though the new file was writable.
const FaultCase FaultCases[] = {
    {"NewFileBesideItReplacesIt", false, false, true, true, "replace "},
    {"FirstSaveMakesTheFileTheSameWay", false, false, false, true, "replace "},
    {"NoNewFilePossibleRewritesTheFileInPlace", true, false, true, true, "rewrite "},
    {"NoNewFilePossibleAndNoFileRaises", true, false, false, false, ""},
    {"FailedRenameRaisesAndKeepsTheOldFile", false, true, true, false, ""},
};

// Each case writes two keys in one BeginUpdate and EndUpdate batch. EndUpdate raises exactly when
// the case is not Saved, and the message is built from the path. A saved file keeps the untouched
// [Mine] section from Old and gains [T] at the end. An unsaved target is byte for byte Old, or
// still absent, and nothing appears in FileWrites.
TEST_F(IniFileFaults, EachOutcomeOfABatchLeavesTheOldFileOrTheNewOneAndNoStrayFile) {
    const std::string Old = "[S]\r\nk=old\r\n[Mine]\r\nnote=kept\r\n";
    for (const FaultCase& C : FaultCases) {
        SCOPED_TRACE(C.Name);
        // The fixture resets only once per test, so each case clears the switches and FileWrites
        // left by the previous one.
        HostPlatform::Reset();
        const AnsiString Path = Folder.Path(std::string(C.Name) + ".ini");
        if (C.Exists) WriteBytes(Path, Old);
        HostPlatform::Get().RefuseNewFiles = C.RefuseNewFiles;
        HostPlatform::Get().RefuseRename = C.RefuseRename;
        TIniFile Ini(Path);
        Ini.BeginUpdate();
        Ini.WriteString("S", "k", "new");
        Ini.WriteString("T", "j", "1");
        bool Raised = false;
        try {
            Ini.EndUpdate();
        } catch (const Exception& E) {
            Raised = true;
            EXPECT_EQ(E.Message(), AnsiToWide(Path) + L" に書き込めません");
        }
        EXPECT_EQ(Raised, !C.Saved);
        bool Exists = false;
        const std::string Now = ReadBytes(Path, &Exists);
        if (C.Saved) {
            EXPECT_EQ(Now, std::string(C.Exists ? "[S]\r\nk=new\r\n[Mine]\r\nnote=kept\r\n" : "[S]\r\nk=new\r\n") +
                               "[T]\r\nj=1\r\n");
            EXPECT_EQ(HostPlatform::Get().FileWrites, std::vector<std::string>{C.Write + Path});
        } else {
            EXPECT_EQ(Exists, C.Exists);
            EXPECT_EQ(Now, C.Exists ? Old : "");
            EXPECT_TRUE(HostPlatform::Get().FileWrites.empty());
        }
        // Whatever the outcome, the file beside the target must not be left over.
        EXPECT_FALSE(FileExists(IniNewFilePath(Path)));
    }
}

// Single WriteString calls outside a batch take the same routes: with new files refused the write
// still lands by rewriting in place, and a failed rename raises, keeps value 1 and leaves no extra
// file.
TEST_F(IniFileFaults, SingleWritesFallBackAndFailTheSameWay) {
    const AnsiString Path = Folder.Path("s.ini");
    WriteBytes(Path, "[S]\r\nk=0\r\n");
    TIniFile Ini(Path);
    HostPlatform::Get().RefuseNewFiles = true;
    Ini.WriteString("S", "k", "1");
    EXPECT_EQ(ReadBytes(Path), "[S]\r\nk=1\r\n");
    EXPECT_EQ(HostPlatform::Get().FileWrites, std::vector<std::string>{"rewrite " + Path});

    HostPlatform::Get().RefuseNewFiles = false;
    HostPlatform::Get().RefuseRename = true;
    EXPECT_THROW(Ini.WriteString("S", "k", "2"), Exception);
    EXPECT_EQ(ReadBytes(Path), "[S]\r\nk=1\r\n");
    EXPECT_EQ(ListFolder(Folder.Dir()), std::vector<AnsiString>{"s.ini"});
}

// The leftover in the new file's place is a read-only FIFO, so opening that name as it stands
// would block or fail. The save must still succeed, leave the target a regular file with mode 0600
// and remove the leftover.
TEST_F(IniFileFaults, ALeftoverNewFileOfAnotherKindDoesNotStopTheSave) {
    const AnsiString Path = Folder.Path("q.ini");
    WriteBytes(Path, "[S]\r\nk=0\r\n");
    ASSERT_EQ(chmod(Path.c_str(), 0600), 0);
    // Left by a killed save: read-only, and a FIFO would block a plain open.
    ASSERT_EQ(mkfifo(IniNewFilePath(Path).c_str(), 0444), 0);
    TIniFile Ini(Path);
    Ini.BeginUpdate();
    Ini.WriteString("S", "k", "1");
    Ini.EndUpdate();
    EXPECT_EQ(ReadBytes(Path), "[S]\r\nk=1\r\n");
    struct stat St;
    ASSERT_EQ(stat(Path.c_str(), &St), 0);
    EXPECT_TRUE(S_ISREG(St.st_mode));
    EXPECT_EQ(St.st_mode & 07777, 0600u);
    EXPECT_EQ(ListFolder(Folder.Dir()), std::vector<AnsiString>{"q.ini"});
}

}  // namespace
