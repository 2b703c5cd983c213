// A settings file in a folder that the ANSI code page cannot name (a user name
// in Korean, say): the profile functions take ANSI names, so the file is read
// and written by our own INI engine through the wide file functions, with the
// same results, the batch's single replacement included.
#include <gtest/gtest.h>

#include <string>

#include "IniFiles.h"
#include "support/IniTestFiles.h"
#include "support/SettingsText.h"
#include "support/TextValues.h"
#include "support/WideTestFiles.h"

using namespace IniTest;

namespace {

class IniWidePath : public ::testing::Test {
protected:
    void SetUp() override { ResetTestPlatform(); }
    TTempFolder Parent;
    TWideFolder Folder{Parent.Dir(), Utf16(u"\u2665\uD55C\uAE00 \U0001F600")};
    TText PathOf(const std::wstring& Name) const { return TText::FromWide(Folder.Path(Name)); }
};

TEST_F(IniWidePath, ReadsWritesTakesOutAndBatchesThere) {
    const TText P = PathOf(L"quonta.ini");
    ASSERT_FALSE(ProfileNames(P)) << "the ANSI form would name another file";
    TIniFile Ini(P);
    EXPECT_EQ(Ini.ReadString("S", "k", "dflt"), "dflt");
    Ini.WriteString("S", "k", Bracketed("\x95\x5C"));
    Ini.WriteInteger("S", "n", -5);
    Ini.WriteString("T", "j", "a\r\nb");
    EXPECT_EQ(Folder.ReadBytes(L"quonta.ini"), "[S]\r\nk=" + Bracketed("\x95\x5C") + "\r\nn=-5\r\n[T]\r\nj=a  b\r\n");
    EXPECT_EQ(Ini.ReadString("S", "k", "d"), Bracketed("\x95\x5C"));
    EXPECT_EQ(Ini.ReadInteger("S", "n", 0), -5);
    const std::string Long(5000, 'v');
    Ini.WriteString("S", "long", Long);
    EXPECT_EQ(Ini.ReadString("S", "long", ""), Long.substr(0, 1023));
    EXPECT_EQ(Ini.ReadString("S", "long", "", 6000), Long);
    // One look at the file reads it there too.
    Ini.BeginRead();
    EXPECT_EQ(Ini.ReadString("S", "long", "", 6000), Long);
    EXPECT_EQ(Ini.ReadInteger("S", "n", 0), -5);
    TIniFile Other(P);
    Other.WriteInteger("S", "n", 7);
    EXPECT_EQ(Ini.ReadInteger("S", "n", 0), -5) << "read again, not from the look";
    Ini.EndRead();
    EXPECT_EQ(Ini.ReadInteger("S", "n", 0), 7);
    Other.WriteInteger("S", "n", -5);
    Ini.DeleteKey("S", "long");
    Ini.DeleteKey("T", "j");
    Ini.DeleteKey("T", "missing");
    EXPECT_EQ(Folder.ReadBytes(L"quonta.ini"), "[S]\r\nk=" + Bracketed("\x95\x5C") + "\r\nn=-5\r\n");

    Ini.BeginUpdate();
    Ini.WriteString("S", "k", "1");
    Ini.WriteString("U", "x", "2");
    EXPECT_EQ(Ini.ReadString("U", "x", "d"), "2");
    EXPECT_EQ(Folder.ReadBytes(L"quonta.ini").find("[U]"), std::string::npos) << "written before the end";
    Ini.EndUpdate();
    EXPECT_EQ(Folder.ReadBytes(L"quonta.ini"), "[S]\r\nk=1\r\nn=-5\r\n[U]\r\nx=2\r\n");
    EXPECT_EQ(Folder.List(), std::vector<std::wstring>{L"quonta.ini"}) << "the new file beside it is gone";
}

TEST_F(IniWidePath, ARefusalNamesThePathWhole) {
    // x.ini in a folder "missing" that is not there.
    const std::wstring Separator = Folder.Path(L"").substr(Folder.Dir().size());
    TIniFile Ini(TText::FromWide(Folder.Path(L"missing") + Separator + L"x.ini"));
    try {
        Ini.WriteString("S", "k", "v");
        ADD_FAILURE() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), Ini.Path().Wide() + L" に書き込めません");
        EXPECT_NE(E.Message().find(Folder.Dir()), std::wstring::npos);
    }
    Ini.BeginUpdate();
    Ini.WriteString("S", "k", "v");
    EXPECT_THROW(Ini.EndUpdate(), Exception);
    EXPECT_TRUE(Folder.List().empty());
}

}  // namespace
