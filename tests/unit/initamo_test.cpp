// The settings store on real files, on either backend: where its file lies, the
// bracketed texts and integers it reads and writes, and how it fails.
#include <gtest/gtest.h>

#include <memory>

#include "IniTamo.h"
#include "SysUtils.h"
#include "support/IniTestFiles.h"

using namespace IniTest;

namespace {

// Keeps the executable's ANSI path up to and including its last backslash; with no backslash,
// rfind gives npos, npos + 1 wraps to 0, and the result is empty.
AnsiString ExeDirectory() {
    AnsiString Exe = WideToAnsi(ExeFileName());
    return Exe.substr(0, Exe.rfind('\\') + 1);
}

class IniTamoTest : public ::testing::Test {
protected:
    // Each test starts from a reset test platform and gets its own fresh Folder, so no file or
    // setting carries over between tests.
    void SetUp() override { ResetTestPlatform(); }

    // A store on the file Name of this test's folder, holding Bytes when given.
    std::unique_ptr<TIniTamo> StoreOn(const AnsiString& Name) {
        // With no owner, the unique_ptr alone holds the store; ddNone makes the folder path given
        // to SetFileName the resolved path, with nothing put in front.
        std::unique_ptr<TIniTamo> S(new TIniTamo(nullptr));
        S->SetDefaultDir(ddNone);
        S->SetFileName(Folder.Path(Name));
        return S;
    }
    std::unique_ptr<TIniTamo> StoreWith(const std::string& Bytes) {
        // Always the file s.ini, so tests built on StoreWith check that same file's bytes
        // afterwards.
        WriteBytes(Folder.Path("s.ini"), Bytes);
        return StoreOn("s.ini");
    }

    TTempFolder Folder;
};

TEST_F(IniTamoTest, CreateResolvesNoPathAndTouchesNothing) {
    TComponent Owner(nullptr);
    // A freshly created store has resolved no path: with ddApplication and an empty name it gives
    // "", whereas the same pair set through the setters below gives the application directory. The
    // owner counts it as its one component.
    auto* S = new TIniTamo(&Owner);
    EXPECT_EQ(S->DefaultDir(), ddApplication);
    EXPECT_EQ(S->FileName(), "");
    EXPECT_EQ(S->Path(), "");
    EXPECT_EQ(Owner.ComponentCount(), 1);
}

struct PathCase {
    TIniTamoDefaultDir Dir;
    AnsiString Name;
    AnsiString Expected;
};

TEST_F(IniTamoTest, PathIsResolvedFromNameAndDirectoryChoice) {
    // ExeDirectory ends in a backslash already; the Windows directory gets one appended, so both
    // cases join the same way to a bare name.
    const AnsiString App = ExeDirectory();
    const AnsiString Win = WindowsDirectory(150) + "\\";
    ASSERT_GT(App.size(), 1u);
    ASSERT_GT(Win.size(), 1u);
    // Only a bare name gets the chosen directory in front; a drive, a drive-relative name or any
    // backslash leaves the name as it is, and ddNone never adds a directory.
    const PathCase Cases[] = {
        {ddApplication, "x.ini", App + "x.ini"},
        {ddWindows, "x.ini", Win + "x.ini"},
        {ddNone, "x.ini", "x.ini"},
        {ddApplication, "", App},
        {ddWindows, "", Win},
        {ddNone, "", ""},
        {ddApplication, "C:\\data\\x.ini", "C:\\data\\x.ini"},
        {ddWindows, "C:\\data\\x.ini", "C:\\data\\x.ini"},
        {ddNone, "C:\\data\\x.ini", "C:\\data\\x.ini"},
        {ddApplication, "D:x.ini", "D:x.ini"},
        {ddWindows, "sub\\x.ini", "sub\\x.ini"},
        // "表" ends in 0x5C, the backslash's code, but is one character: the
        // name is bare.
        {ddApplication, "\x95\x5C.ini", App + "\x95\x5C.ini"},
        {ddWindows, "\x95\x5C\x95\x5C.ini", Win + "\x95\x5C\x95\x5C.ini"},
    };
    // Each case is set in both orders to show that Path depends only on the final name and choice,
    // not on which setter ran last.
    for (const PathCase& C : Cases) {
        TIniTamo NameFirst(nullptr);
        NameFirst.SetFileName(C.Name);
        NameFirst.SetDefaultDir(C.Dir);
        EXPECT_EQ(NameFirst.Path(), C.Expected) << C.Name << " dir " << C.Dir;
        EXPECT_EQ(NameFirst.FileName(), C.Name);

        TIniTamo DirFirst(nullptr);
        DirFirst.SetDefaultDir(C.Dir);
        DirFirst.SetFileName(C.Name);
        EXPECT_EQ(DirFirst.Path(), C.Expected) << C.Name << " dir " << C.Dir;
        EXPECT_EQ(DirFirst.DefaultDir(), C.Dir);
    }
}

TEST_F(IniTamoTest, LoadedNamesTheFileAfterTheExecutable) {
    // The base name is the executable's file name with its directory and its last extension
    // removed.
    AnsiString Exe = WideToAnsi(ExeFileName());
    AnsiString Base = Exe.substr(Exe.rfind('\\') + 1);
    Base = Base.substr(0, Base.rfind('.'));

    TComponent Form(nullptr);
    auto* S = new TIniTamo(&Form);
    S->SetDefaultDir(ddApplication);
    // EndLoading is what gives an unnamed store its name, here Base.ini in the executable's
    // directory.
    Form.EndLoading();
    EXPECT_EQ(S->FileName(), Base + ".ini");
    EXPECT_EQ(S->Path(), ExeDirectory() + Base + ".ini");
}

TEST_F(IniTamoTest, LoadedKeepsAGivenNameAndLeavesTheDesignerAlone) {
    TComponent Form(nullptr);
    auto* Named = new TIniTamo(&Form);
    Named->SetFileName("own.ini");
    Form.EndLoading();
    EXPECT_EQ(Named->FileName(), "own.ini");

    TComponent Designed(nullptr);
    auto* InDesigner = new TIniTamo(&Designed);
    // While designing, loading assigns no name, so the store stays without a file or path.
    Designed.SetDesigning(true);
    InDesigner->SetDefaultDir(ddNone);
    Designed.EndLoading();
    EXPECT_EQ(InDesigner->FileName(), "");
    EXPECT_EQ(InDesigner->Path(), "");
}

struct TextCase {
    std::string Stored;  // what follows "=" in the file
    std::string Expected;
};

// One pair is removed only when the first byte is 0xA2 and the last is 0xA3 after outer blanks are
// trimmed; a single byte or a reversed pair stays. With quotes, the accessor strips an outer pair
// and ReadText one more, so """" reads as empty.
TEST_F(IniTamoTest, ReadTextRemovesOneEnclosingPair) {
    const TextCase Cases[] = {
        {"\xA2\xA3", ""},
        {"\"\"\"\"", ""},  // the accessor takes one pair, the store the other
        {"\xA2x\xA3", "x"},
        {"\xA2\xA2x\xA3\xA3", "\xA2x\xA3"},
        {"\xA2 padded \xA3", " padded "},
        {"  \xA2 padded \xA3  ", " padded "},
        {"\"\"a\"\"", "a"},
        {"\"Games\"", "Games"},
        {"Games", "Games"},
        {"", ""},
        {"\xA2", "\xA2"},
        {"\xA3", "\xA3"},
        {"a", "a"},
        {"ab", "ab"},
        {"\xA3\xA2", "\xA3\xA2"},
        {"\xA2" "abc", "\xA2" "abc"},
        {"abc\xA3", "abc\xA3"},
        {"\"\"abc\xA3\"", "\"abc\xA3"},
        {"\xA2" "abc\"", "\xA2" "abc\""},
        // Single bytes are looked at, not characters: 0x83 0xA3 is one
        // character in code page 932, yet its last byte closes the pair.
        {"\xA2\x83\xA3", "\x83"},
    };
    // All cases go into one [T] section as keys 0, 1, 2 and so on, and each is read back by its
    // index from the one file.
    std::string Bytes = "[T]\r\n";
    for (size_t I = 0; I < sizeof Cases / sizeof Cases[0]; ++I)
        Bytes += std::to_string(I) + "=" + Cases[I].Stored + "\r\n";
    auto S = StoreWith(Bytes);
    for (size_t I = 0; I < sizeof Cases / sizeof Cases[0]; ++I)
        EXPECT_EQ(S->ReadText("T", std::to_string(I), "dflt"), Cases[I].Expected) << "stored: " << Cases[I].Stored;
}

// An absent key, or an absent section, gives the default untouched, even one shaped like a pair; a
// key that exists but is empty gives "", not the default.
TEST_F(IniTamoTest, ReadTextOfAnAbsentKeyIsTheDefaultExactly) {
    auto S = StoreWith("[T]\r\nEmpty=\r\n");
    const AnsiString Defaults[] = {"", "x", "\xA2", "\xA3", "\"q\"", "a  ", "  ", "\xA2\xA3", "1"};
    for (const AnsiString& D : Defaults) {
        EXPECT_EQ(S->ReadText("T", "Absent", D), D);
        EXPECT_EQ(S->ReadText("Absent", "Empty", D), D);
        EXPECT_EQ(S->ReadText("T", "Empty", D), "");
    }
    // A file that does not exist reads as every default.
    auto Missing = StoreOn("none.ini");
    EXPECT_EQ(Missing->ReadText("TabSetting", "Tab1", "1"), "1");
}

TEST_F(IniTamoTest, WrittenTextsComeBackUnchanged) {
    // 1021 bytes stays under the 1022 that the next test shows a read still returns whole.
    std::string Long(1021, 'L');
    std::string Japanese = "\x95\x5C\x8E\xA6 \x83\x5E\x83\x75";  // 表示 タブ
    const std::string Texts[] = {
        "", "a", " both ends ", "\"quoted\"", "'single'", "\"", "\xA2" "br" "\xA3", "\xA2", "\xA3", "\xA3\xA2",
        "\t", "x=y", "[Section]", ";", Japanese, Long, "C:\\Tools\\editor.exe",
    };
    auto S = StoreOn("round.ini");
    for (size_t I = 0; I < sizeof Texts / sizeof Texts[0]; ++I) S->WriteText("Hint", std::to_string(I), Texts[I]);
    auto Again = StoreOn("round.ini");
    for (size_t I = 0; I < sizeof Texts / sizeof Texts[0]; ++I)
        EXPECT_EQ(Again->ReadText("Hint", std::to_string(I), "dflt"), Texts[I]) << "text: " << Texts[I];
    // The empty text is stored as the bare pair 0xA2 0xA3, not as an empty value.
    EXPECT_NE(ReadBytes(Folder.Path("round.ini")).find("0=\xA2\xA3\r\n"), std::string::npos);
}

TEST_F(IniTamoTest, TooLongTextReadsAsItsFirstBytesAndStaysSoAcrossSaves) {
    std::string DoubleByte;
    // 600 double-byte characters make 1200 bytes.
    for (int I = 0; I < 600; ++I) DoubleByte += "\x82\xA0";
    struct LongCase {
        std::string Text;
        // With "a" in front, 1 + 2 × 510 = 1021 bytes are whole characters; byte 1022 would be a
        // lone lead byte, so the read stops at 1021.
        std::string Expected;
    } Cases[] = {
        {std::string(1022, 'x'), std::string(1022, 'x')},
        {std::string(1023, 'x'), std::string(1022, 'x')},
        {std::string(1500, 'x'), std::string(1022, 'x')},
        {DoubleByte, DoubleByte.substr(0, 1022)},
        // The 1023rd byte would be a lead byte alone: the character is left out.
        {"a" + DoubleByte, "a" + DoubleByte.substr(0, 1020)},
    };
    auto S = StoreOn("long.ini");
    for (const LongCase& C : Cases) {
        S->WriteText("Path", "1", C.Text);
        AnsiString Read = S->ReadText("Path", "1", "");
        EXPECT_EQ(Read, C.Expected) << C.Text.size() << " bytes";
        // Load and save again, as every run of the program does.
        S->WriteText("Path", "1", Read);
        EXPECT_EQ(S->ReadText("Path", "1", ""), C.Expected) << C.Text.size() << " bytes";
    }
}

TEST_F(IniTamoTest, TextWithLineBreaksStaysInItsOwnEntry) {
    // Each line break byte is stored as a blank, two for "\r\n" and one for "\n", so the text
    // cannot start a new [State] line and State 1 keeps its 2.
    auto S = StoreWith("[TabSetting]\r\nTab1=\xA2one\xA3\r\n[State]\r\n1=2\r\n");
    S->WriteText("TabSetting", "Tab1", "a\r\n[State]\r\n1=1\r\n");
    S->WriteText("TabSetting", "Tab2", "\n");
    EXPECT_EQ(S->ReadText("TabSetting", "Tab1", "1"), "a  [State]  1=1  ");
    EXPECT_EQ(S->ReadText("TabSetting", "Tab2", "2"), " ");
    EXPECT_EQ(S->ReadInt("State", "1", 0), 2);
}

TEST_F(IniTamoTest, IntegersAreReadByTheRulesAndWrittenInDecimal) {
    // ReadInt takes hexadecimal with 0x, strips no bracket pair and falls back to the default on
    // any text that is not a number or on an absent key.
    auto S = StoreWith("[State]\r\n1=0x10\r\n2=tpTop\r\n3=\xA2" "1\xA3\r\n4=-7\r\n");
    EXPECT_EQ(S->ReadInt("State", "1", 0), 16);
    EXPECT_EQ(S->ReadInt("State", "2", 5), 5);
    EXPECT_EQ(S->ReadInt("State", "3", 5), 5);
    EXPECT_EQ(S->ReadInt("State", "4", 5), -7);
    EXPECT_EQ(S->ReadInt("State", "9", -1), -1);
    S->WriteInt("State", "1", -5);
    S->WriteInt("State", "5", 2147483647);
    // The changed key keeps its place, the new key goes to the end of its section, and the other
    // lines stay byte for byte.
    EXPECT_EQ(ReadBytes(Folder.Path("s.ini")),
              "[State]\r\n1=-5\r\n2=tpTop\r\n3=\xA2" "1\xA3\r\n4=-7\r\n5=2147483647\r\n");
}

TEST_F(IniTamoTest, RefusedWriteNamesTheResolvedPathAndLeavesTheStoreUsable) {
    // A directory under the file's name makes every write fail.
    MakeDirectory(Folder.Path("taken.ini"));
    auto S = StoreOn("taken.ini");
    // The message is the resolved path, made wide, followed by the Japanese suffix.
    const std::wstring Message = AnsiToWide(Folder.Path("taken.ini")) + L" に書き込めません";
    try {
        S->WriteText("TabSetting", "Tab1", "x");
        ADD_FAILURE() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), Message);
    }
    try {
        S->WriteInt("State", "1", 1);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), Message);
    }
    // After both refusals the store still reads, giving the default, and no other file was left in
    // the folder.
    EXPECT_EQ(S->ReadText("TabSetting", "Tab1", "1"), "1");
    EXPECT_EQ(ListFolder(Folder.Dir()), std::vector<AnsiString>{"taken.ini"});

    // Pointing the store at another name is enough for writes to work again.
    S->SetFileName(Folder.Path("free.ini"));
    S->WriteInt("State", "1", 1);
    EXPECT_EQ(S->ReadInt("State", "1", 0), 1);
}

// The launcher's save: every key, in the order it writes them.
void Save(TIniTamo& S, const AnsiString (&Tabs)[3], const char* TabPos, const int32_t (&State)[15],
          const AnsiString (&Path)[15], const AnsiString (&Hint)[15]) {
    // Window placement is written first as eight integers, then the tabs, then 15 rounds that
    // interleave State, Path and Hint.
    const char* Window[] = {"Form.Flags", "Form.Show", "Form.MaxX", "Form.MaxY",
                            "Form.X",     "Form.Y",    "Form.XSize", "Form.YSize"};
    const int32_t Placement[] = {0, 1, -1, -1, 245, 136, 511, 241};
    for (int I = 0; I < 8; ++I) S.WriteInt("Window", Window[I], Placement[I]);
    for (int I = 0; I < 3; ++I) S.WriteText("TabSetting", "Tab" + std::to_string(I + 1), Tabs[I]);
    S.WriteText("TabSetting", "TabPos", TabPos);
    for (int N = 0; N < 15; ++N) {
        S.WriteInt("State", std::to_string(N + 1), State[N]);
        S.WriteText("Path", std::to_string(N + 1), Path[N]);
        S.WriteText("Hint", std::to_string(N + 1), Hint[N]);
    }
}

TEST_F(IniTamoTest, FirstSaveLaysTheFileOutAndLaterSavesKeepIt) {
    const AnsiString Tabs[3] = {"Tools", "Games", "3"};
    // Only the first entries are given; the rest are 0 or empty texts.
    int32_t State[15] = {1, 0, 2};
    AnsiString Path[15] = {"C:\\Tools\\editor.exe"};
    AnsiString Hint[15] = {"editor"};
    auto S = StoreOn("quonta.ini");
    Save(*S, Tabs, "tpTop", State, Path, Hint);

    // Though the save interleaves State, Path and Hint, each section is laid out once, in the
    // order first written to, with its keys in write order.
    std::string Expected =
        "[Window]\r\nForm.Flags=0\r\nForm.Show=1\r\nForm.MaxX=-1\r\nForm.MaxY=-1\r\n"
        "Form.X=245\r\nForm.Y=136\r\nForm.XSize=511\r\nForm.YSize=241\r\n"
        "[TabSetting]\r\nTab1=\xA2Tools\xA3\r\nTab2=\xA2Games\xA3\r\nTab3=\xA2" "3\xA3\r\nTabPos=\xA2tpTop\xA3\r\n"
        "[State]\r\n1=1\r\n2=0\r\n3=2\r\n";
    for (int N = 4; N <= 15; ++N) Expected += std::to_string(N) + "=0\r\n";
    Expected += "[Path]\r\n1=\xA2" "C:\\Tools\\editor.exe\xA3\r\n";
    for (int N = 2; N <= 15; ++N) Expected += std::to_string(N) + "=\xA2\xA3\r\n";
    Expected += "[Hint]\r\n1=\xA2" "editor\xA3\r\n";
    for (int N = 2; N <= 15; ++N) Expected += std::to_string(N) + "=\xA2\xA3\r\n";
    EXPECT_EQ(ReadBytes(Folder.Path("quonta.ini")), Expected);

    // A second identical save leaves the bytes unchanged: no key is moved or written twice.
    Save(*S, Tabs, "tpTop", State, Path, Hint);
    EXPECT_EQ(ReadBytes(Folder.Path("quonta.ini")), Expected);
}

TEST_F(IniTamoTest, SaveKeepsWhatItDoesNotKnowAndAddsMissingKeysToTheirSections) {
    // Tab2 is stored without a pair and still reads as Games.
    auto S = StoreWith("[Mine]\r\nnote=kept\r\n[State]\r\n2=1\r\nextra=x\r\n[TabSetting]\r\nTab2=Games\r\n");
    const AnsiString Tabs[3] = {"1", "Games", "3"};
    int32_t State[15] = {0, 1};
    AnsiString Path[15];
    AnsiString Hint[15];
    Save(*S, Tabs, "tpBottom", State, Path, Hint);
    EXPECT_EQ(S->ReadText("Mine", "note", ""), "kept");
    EXPECT_EQ(S->ReadText("State", "extra", ""), "x");
    EXPECT_EQ(S->ReadText("TabSetting", "Tab2", ""), "Games");
    EXPECT_EQ(S->ReadText("TabSetting", "TabPos", ""), "tpBottom");
    EXPECT_EQ(S->ReadInt("State", "2", 0), 1);
    EXPECT_EQ(S->ReadInt("State", "15", 9), 0);
    std::string Bytes = ReadBytes(Folder.Path("s.ini"));
    // The file must begin with its own sections untouched: 2=1 is rewritten in place, extra is
    // kept, and the missing keys 1 and 3 are added at the end of State.
    EXPECT_EQ(Bytes.find("[Mine]\r\nnote=kept\r\n[State]\r\n2=1\r\nextra=x\r\n1=0\r\n3=0\r\n"), 0u);
    // New sections such as Window come after those the file already had.
    EXPECT_LT(Bytes.find("[TabSetting]"), Bytes.find("[Window]"));
}

}  // namespace
