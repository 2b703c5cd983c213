// What only the host's own files can show: special files in the settings
// file's place, and a replaced file keeping its permissions.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "IniFiles.h"
#include "support/IniTestFiles.h"

using namespace IniTest;

namespace {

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

}  // namespace
