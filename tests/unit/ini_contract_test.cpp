// What the settings store relies on of the INI accessor, on real files: the same
// cases run against our own reader and writer on the host and against the
// private-profile functions under Windows. Where Wine answers other than
// Windows does, the case says so and holds the host to Windows' answer.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>

#include "IniFiles.h"
#include "SysUtils.h"
#include "support/IniFolderTest.h"
#include "support/ReadModes.h"

using namespace IniTest;

namespace {

class IniContract : public IniFolderTest {
protected:
    // Builds the exact message a refused write or removal must carry: the path as AnsiToWide
    // converts it, then a fixed suffix, so each test compares the whole message and any change to
    // the path inside it fails.
    static std::wstring Refusal(const AnsiString& Path) { return AnsiToWide(Path) + L" に書き込めません"; }
};

using Look = TLook<TIniFile>;

// Constructing over an existing and over a missing path must leave the existing bytes as they were
// and create nothing; the listing afterwards holds only t.ini, the file FileWith made, so B's
// construction alone is checked.
TEST_F(IniContract, ConstructionTouchesNoFile) {
    const std::string Bytes = "[S]\r\nk=v\r\n";
    AnsiString Existing = FileWith(Bytes);
    AnsiString Missing = Folder.Path("none.ini");
    TIniFile A(Existing);
    TIniFile B(Missing);
    EXPECT_EQ(A.FileName(), Existing);
    EXPECT_EQ(ReadBytes(Existing), Bytes);
    EXPECT_EQ(ListFolder(Folder.Dir()), std::vector<AnsiString>{"t.ini"});
}

// One expected lookup: the section and key as passed, the default handed to ReadString, and the
// string that must come back.
struct ReadCase {
    const char* Section;
    const char* Key;
    const char* Default;
    std::string Expected;
};

// The file mixes padding, quotes, duplicate keys, a later section that differs only in case, and
// two-byte names, so each row checks one rule: names match without regard to case or surrounding
// blanks, values lose outer blanks and one matching pair of quotes, and the first of duplicates
// answers.
TEST_F(IniContract, ReadFindsValuesAsThePrivateProfileFunctionsDo) {
    TIniFile Ini(FileWith(
        "[Window]\r\n"
        "Form.X=245\r\n"
        "  Spaced  =   value with blanks   \r\n"
        "Empty=\r\n"
        "Blanks=   \r\n"
        "Quoted=\"  in quotes  \"\r\n"
        "Single='single'\r\n"
        "Unpaired=\"open\r\n"
        "Mixed=\"mixed'\r\n"
        "TwoQuotes=\"\"\r\n"
        "Nested=\"\"a\"\"\r\n"
        "Tabbed=\tt\t\r\n"
        "Equals=a=b\r\n"
        "DupKey=first\r\n"
        "dupkey=second\r\n"
        "Brackets=\xA2text\xA3\r\n"
        "[window]\r\n"
        "Form.X=999\r\n"
        "[Other]\r\n"
        "Form.X=1\r\n"
        "\x83\x41=katakana\r\n"
        "[\x83\x5D]\r\n"
        "k=dbcs section\r\n"
        "[ Padded\t]\r\n"
        "k=padded\r\n"));
    // Worked cases: "Quoted" keeps the spaces inside its quotes; "Unpaired" and "Mixed" keep their
    // quotes because they do not pair; "Nested" loses only the outer pair; the default "trailing
    // " comes back trimmed; and the later [window] with 999 is never consulted, so the lowercase
    // lookup still gives 245.
    const ReadCase Cases[] = {
        {"Window", "Form.X", "d", "245"},
        {"WINDOW", "form.x", "d", "245"},
        {" Window\t", "\tForm.X ", "d", "245"},
        {"Window", "Spaced", "d", "value with blanks"},
        {"Window", "Empty", "d", ""},
        {"Window", "Blanks", "d", ""},
        {"Window", "Quoted", "d", "  in quotes  "},
        {"Window", "Single", "d", "single"},
        {"Window", "Unpaired", "d", "\"open"},
        {"Window", "Mixed", "d", "\"mixed'"},
        {"Window", "TwoQuotes", "d", ""},
        {"Window", "Nested", "d", "\"a\""},
        {"Window", "Tabbed", "d", "t"},
        {"Window", "Equals", "d", "a=b"},
        {"Window", "DupKey", "d", "first"},
        {"Window", "Brackets", "d", "\xA2text\xA3"},
        {"Window", "Missing", "dflt", "dflt"},
        {"Window", "Missing", "", ""},
        {"Window", "Missing", "trailing  ", "trailing"},
        {"Nowhere", "Form.X", "dflt", "dflt"},
        {"Other", "FORM.X", "d", "1"},
        {"Other", "\x83\x41", "d", "katakana"},
        // 0x83 0x61 differs from 0x83 0x41 only in a trail byte that looks like
        // a letter's case: a different character, so no match.
        {"Other", "\x83\x61", "d", "d"},
        {"\x83\x5D", "k", "d", "dbcs section"},
        {"Padded", "k", "d", "padded"},
    };
    // Each case runs once per mode in BothModes; the Look is built before the reads, and its
    // Name() tags each failure with the mode it came from.
    for (ReadMode Mode : BothModes) {
        Look L(Ini, Mode);
        for (const ReadCase& C : Cases)
            EXPECT_EQ(Ini.ReadString(C.Section, C.Key, C.Default), C.Expected) << C.Section << "/" << C.Key << L.Name();
    }
}

// BeginRead starts one look, so the bytes written after it stay unseen until EndRead. The integer
// read gives the default 3 because neither "old" nor "new" is a number.
TEST_F(IniContract, OneLookSeesTheFileAsItWasAtItsStart) {
    const AnsiString P = FileWith("[S]\r\nk=old\r\n");
    TIniFile Ini(P);
    Ini.BeginRead();
    WriteBytes(P, "[S]\r\nk=new\r\n");
    EXPECT_EQ(Ini.ReadString("S", "k", "d"), "old");
    EXPECT_EQ(Ini.ReadInteger("S", "k", 3), 3);
    Ini.EndRead();
    EXPECT_EQ(Ini.ReadString("S", "k", "d"), "new");
}

// The value read before any look is the reference, so the one-look reader is held to whatever the
// value-by-value path returns for each mark; a failure names the mark by its length.
TEST_F(IniContract, FilesWithAByteOrderMarkReadInOneLookAsValueByValue) {
    // The profile functions convert such a file's text; one look must not
    // hand out its raw bytes instead.
    const std::string Marks[] = {"\xEF\xBB\xBF", std::string("\xFF\xFE", 2)};
    for (const std::string& Mark : Marks) {
        TIniFile Ini(FileWith(Mark + "[S]\r\nk=v\r\n", "mark.ini"));
        const AnsiString ByValue = Ini.ReadString("S", "k", "d");
        Ini.BeginRead();
        EXPECT_EQ(Ini.ReadString("S", "k", "d"), ByValue) << "a mark of " << Mark.size() << " bytes";
        Ini.EndRead();
    }
}

// Neither a missing file nor a missing parent folder is an error for a read: the given default
// comes back in both modes, empty or integer alike. The empty listing at the end shows that
// reading created nothing.
TEST_F(IniContract, MissingFileOrFolderReadsTheDefault) {
    TIniFile InFolder(Folder.Path("none.ini"));
    TIniFile NoFolder(Folder.Path("none") + TestPathSeparator + "x.ini");
    for (ReadMode Mode : BothModes) {
        Look A(InFolder, Mode), B(NoFolder, Mode);
        EXPECT_EQ(InFolder.ReadString("S", "k", "dflt"), "dflt") << A.Name();
        EXPECT_EQ(NoFolder.ReadString("S", "k", ""), "") << A.Name();
        EXPECT_EQ(NoFolder.ReadInteger("S", "k", 7), 7) << A.Name();
    }
    EXPECT_TRUE(ListFolder(Folder.Dir()).empty());
}

// The first write creates the file. Sections appear in the order they were first written, and
// Form.XSize, written after [TabSetting] began, still joins the end of [Window]. The empty value
// is stored as "Tab2=" and reads back as "" rather than the default.
TEST_F(IniContract, WritesCreateFileSectionsAndKeysInWriteOrder) {
    AnsiString P = Folder.Path("new.ini");
    TIniFile Ini(P);
    Ini.WriteString("Window", "Form.X", "1");
    Ini.WriteString("Window", "Form.Y", "2");
    Ini.WriteString("TabSetting", "Tab1", "\xA2Tools\xA3");
    Ini.WriteString("State", "1", "0");
    Ini.WriteString("Window", "Form.XSize", "3");
    Ini.WriteString("TabSetting", "Tab2", "");
    EXPECT_EQ(ReadBytes(P),
              "[Window]\r\nForm.X=1\r\nForm.Y=2\r\nForm.XSize=3\r\n"
              "[TabSetting]\r\nTab1=\xA2Tools\xA3\r\nTab2=\r\n"
              "[State]\r\n1=0\r\n");
    EXPECT_EQ(Ini.ReadString("TabSetting", "Tab2", "d"), "");
}

// The lowercase "window"/"FORM.X" finds "Form.X = 10", and only the value is swapped, so the
// blanks around "=" stay. "New" lands after the section's last line, the comment, and before the
// blank line, while the new [Path] goes at the end.
TEST_F(IniContract, WriteReplacesValueWhereItStandsAndKeepsEveryOtherLine) {
    AnsiString P = FileWith(
        "; made by hand\r\n"
        "\r\n"
        "[Window]\r\n"
        "Form.X = 10\r\n"
        "Form.Y=20\r\n"
        "; about the window\r\n"
        "\r\n"
        "[Hint]\r\n"
        "1=\xA2" "a\xA3\r\n"
        "Own=kept\r\n");
    TIniFile Ini(P);
    Ini.WriteString("window", "FORM.X", "11");
    Ini.WriteString("Window", "New", "n");
    Ini.WriteString("Path", "1", "p");
    Ini.WriteString("Hint", "1", "");

    // The reads are checked on every platform; only the byte-for-byte comparison below is skipped
    // under Wine.
    EXPECT_EQ(Ini.ReadString("Window", "Form.X", "d"), "11");
    EXPECT_EQ(Ini.ReadString("Window", "Form.Y", "d"), "20");
    EXPECT_EQ(Ini.ReadString("Window", "New", "d"), "n");
    EXPECT_EQ(Ini.ReadString("Hint", "1", "d"), "");
    EXPECT_EQ(Ini.ReadString("Hint", "Own", "d"), "kept");
    EXPECT_EQ(Ini.ReadString("Path", "1", "d"), "p");
    if (RunningUnderWine()) {
        // Wine writes the whole file afresh: blank lines and the blanks around
        // "=" go. Windows edits the lines it must and leaves the rest alone.
        return;
    }
    EXPECT_EQ(ReadBytes(P),
              "; made by hand\r\n"
              "\r\n"
              "[Window]\r\n"
              "Form.X = 11\r\n"
              "Form.Y=20\r\n"
              "; about the window\r\n"
              "New=n\r\n"
              "\r\n"
              "[Hint]\r\n"
              "1=\r\n"
              "Own=kept\r\n"
              "[Path]\r\n"
              "1=p\r\n");
}

// The last line has no CRLF, so one is added before "k2=w"; otherwise the new key would be glued
// onto "k=v".
TEST_F(IniContract, WriteToFileWithoutFinalLineEndStartsANewLine) {
    AnsiString P = FileWith("[A]\r\nk=v");
    TIniFile Ini(P);
    Ini.WriteString("A", "k2", "w");
    Ini.WriteString("B", "x", "1");
    EXPECT_EQ(ReadBytes(P), "[A]\r\nk=v\r\nk2=w\r\n[B]\r\nx=1\r\n");
}

// [S] and [s] are one section by case, so the write goes to the first k of the first [S]; k=2 and
// the k=3 under [s] stay as they were, and the read then finds 9.
TEST_F(IniContract, FirstOfDuplicateSectionsAndKeysTakesTheWrite) {
    AnsiString P = FileWith("[S]\r\nk=1\r\nk=2\r\n[T]\r\n[s]\r\nk=3\r\n");
    TIniFile Ini(P);
    Ini.WriteString("S", "k", "9");
    EXPECT_EQ(Ini.ReadString("S", "k", "d"), "9");
    if (!RunningUnderWine()) {
        EXPECT_EQ(ReadBytes(P), "[S]\r\nk=9\r\nk=2\r\n[T]\r\n[s]\r\nk=3\r\n");
    }
}

// Default buffer: 1023 bytes plus NUL. The 1500 x's come back as 1023. "odd" is "a" plus 1022
// bytes of whole pairs, so all 1023 come back. "double" at 1023 bytes would split its 512th pair,
// so only 1022 return. A buffer of 1100 leaves room for 1099 bytes, which would also split a pair,
// so 1098 return. A buffer of 1201 holds all 1200.
TEST_F(IniContract, ReadReturnsAtMost1023Bytes) {
    AnsiString P = Folder.Path("long.ini");
    TIniFile Ini(P);
    const std::string Single(1500, 'x');
    std::string Double;
    for (int I = 0; I < 600; ++I) Double += "\x82\xA0";  // 1200 bytes of "あ"
    Ini.WriteString("S", "single", Single);
    Ini.WriteString("S", "double", Double);
    Ini.WriteString("S", "odd", "a" + Double);
    // The file holds all of each value.
    EXPECT_NE(ReadBytes(P).find("double=" + Double + "\r\n"), std::string::npos);

    for (ReadMode Mode : BothModes) {
        Look L(Ini, Mode);
        EXPECT_EQ(Ini.ReadString("S", "single", ""), Single.substr(0, 1023)) << L.Name();
        EXPECT_EQ(Ini.ReadString("S", "odd", ""), ("a" + Double).substr(0, 1023)) << L.Name();
        EXPECT_EQ(Ini.ReadString("S", "double", ""), Double.substr(0, 1022)) << L.Name();
        // A larger buffer reads more, and cuts only where it ends.
        EXPECT_EQ(Ini.ReadString("S", "single", "", 1501), Single) << L.Name();
        EXPECT_EQ(Ini.ReadString("S", "single", "", 1500), Single.substr(0, 1499)) << L.Name();
        EXPECT_EQ(Ini.ReadString("S", "double", "", 1201), Double) << L.Name();
        EXPECT_EQ(Ini.ReadString("S", "double", "", 1100), Double.substr(0, 1098)) << L.Name();
        EXPECT_EQ(Ini.ReadString("S", "missing", "dflt", 32768), "dflt") << L.Name();
    }
}

// The TW lines are appended raw, past what any write produces. Their value-by-value reads, taken
// before the loop, are the reference, so only agreement between the modes is checked there, not
// where the cut falls. The "after" keys show that reading goes on past the long lines.
TEST_F(IniContract, TheWholeFormsBufferReadsTheLongestValueWritten) {
    // A whole form is read with a buffer for the longest path and its NUL,
    // and none longer than 32,766 characters is written: that one comes back
    // whole, one look or not. Longer ones, only from a hand, come back alike
    // either way.
    const AnsiString P = Folder.Path("whole.ini");
    TIniFile Ini(P);
    const std::string Longest(32766, 'w');
    Ini.WriteString("SW", "longest", Longest);
    Ini.WriteString("SW", "after", "1");
    WriteBytes(P, ReadBytes(P) + "[TW]\r\nlonger=" + std::string(32767, 'v') + "\r\nfar=" +
                      std::string(40000, 'u') + "\r\nafter=2\r\n");
    const AnsiString Longer = Ini.ReadString("TW", "longer", "d", 32768);
    const AnsiString Far = Ini.ReadString("TW", "far", "d", 32768);
    for (ReadMode Mode : BothModes) {
        Look L(Ini, Mode);
        EXPECT_EQ(Ini.ReadString("SW", "longest", "", 32768), Longest) << L.Name();
        EXPECT_EQ(Ini.ReadString("SW", "after", "", 32768), "1") << L.Name();
        EXPECT_EQ(Ini.ReadString("TW", "longer", "d", 32768), Longer) << L.Name();
        EXPECT_EQ(Ini.ReadString("TW", "far", "d", 32768), Far) << L.Name();
        EXPECT_EQ(Ini.ReadString("TW", "after", "", 32768), "2") << L.Name();
    }
}

// Taking out x and then y, with section and key in other case, empties [B], and its header goes as
// well. The [A] and [C] entries and their bytes stay.
TEST_F(IniContract, DeleteKeyTakesTheKeyAndAnEmptiedSectionOutAndNothingElse) {
    const std::string Bytes = "[A]\r\nk=1\r\n[B]\r\nx=1\r\ny=2\r\n[C]\r\nz=3\r\n";
    AnsiString P = FileWith(Bytes);
    TIniFile Ini(P);
    // What is not there changes nothing, not a byte.
    Ini.DeleteKey("A", "missing");
    Ini.DeleteKey("Nowhere", "k");
    EXPECT_EQ(ReadBytes(P), Bytes);

    Ini.DeleteKey("B", "x");
    EXPECT_EQ(Ini.ReadString("B", "x", "d"), "d");
    EXPECT_EQ(Ini.ReadString("B", "y", "d"), "2");
    Ini.DeleteKey("b", "Y");
    EXPECT_EQ(Ini.ReadString("B", "y", "d"), "d");
    EXPECT_EQ(Ini.ReadString("A", "k", "d"), "1");
    EXPECT_EQ(Ini.ReadString("C", "z", "d"), "3");
    EXPECT_EQ(ReadBytes(P).find("[B]"), std::string::npos) << "the emptied section stays";
    if (!RunningUnderWine()) {
        EXPECT_EQ(ReadBytes(P), "[A]\r\nk=1\r\n[C]\r\nz=3\r\n");
    }

    // No file is made to take nothing out of it.
    TIniFile None(Folder.Path("none.ini"));
    None.DeleteKey("A", "k");
    EXPECT_EQ(ListFolder(Folder.Dir()), std::vector<AnsiString>{"t.ini"});
    // Neither removal is wrapped in a try, so taking a key from a file that is not there, or from
    // an empty path, must return without raising.
    TIniFile NoPath((AnsiString()));
    NoPath.DeleteKey("A", "k");

    // Root under Wine writes where Windows refuses: only there is the mark
    // on the file a refusal.
    if (RunningUnderWine()) return;
    // Kept is captured once the file is marked read-only. The removal must raise with the path's
    // message and leave those bytes untouched.
    SetReadOnly(P, true);
    const std::string Kept = ReadBytes(P);
    try {
        Ini.DeleteKey("A", "k");
        ADD_FAILURE() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), Refusal(P));
    }
    SetReadOnly(P, false);
    EXPECT_EQ(ReadBytes(P), Kept);
}

// Each write tries to smuggle a line break into a value, a section name and a key name. Each CR
// and each LF becomes one space, so a CRLF pair gives two. "S\r\n[T]" becomes a new section "S
// [T]", so S/x and T/y keep 0 and no z key appears.
TEST_F(IniContract, LineBreaksInNamesAndValuesCannotTouchOtherEntries) {
    AnsiString P = FileWith("[S]\r\nx=0\r\n[T]\r\ny=0\r\n");
    TIniFile Ini(P);
    Ini.WriteString("S", "k", "a\r\n[T]\r\ny=1\rx=1\nz=1");
    Ini.WriteString("S\r\n[T]", "y", "2");
    Ini.WriteString("T", "k\r\ny", "3");

    EXPECT_EQ(Ini.ReadString("S", "x", "d"), "0");
    EXPECT_EQ(Ini.ReadString("T", "y", "d"), "0");
    EXPECT_EQ(Ini.ReadString("S", "z", "d"), "d");
    // Each CR and each LF is stored as a space.
    EXPECT_EQ(Ini.ReadString("S", "k", "d"), "a  [T]  y=1 x=1 z=1");
    EXPECT_EQ(Ini.ReadString("S  [T]", "y", "d"), "2");
    EXPECT_EQ(Ini.ReadString("T", "k  y", "d"), "3");
}

// Four unusable paths. Each string write must raise an Exception naming the path exactly, the
// integer write must raise too, and a read gives the default. The final listings show that no
// failed write left a file behind, even inside dir.ini.
TEST_F(IniContract, RefusedWriteRaisesNamingThePathAndChangesNothing) {
    MakeDirectory(Folder.Path("dir.ini"));
    const AnsiString Paths[] = {
        Folder.Path("dir.ini"),                                    // a folder in the file's place
        Folder.Path("missing") + TestPathSeparator + "x.ini",      // a folder that is not there
        Folder.Path("dir.ini") + TestPathSeparator,                // a folder's own name
        AnsiString(),                                              // no path at all
    };
    for (const AnsiString& Path : Paths) {
        TIniFile Ini(Path);
        try {
            Ini.WriteString("S", "k", "v");
            ADD_FAILURE() << "no exception for " << Path;
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), Refusal(Path));
        }
        EXPECT_THROW(Ini.WriteInteger("S", "k", 1), Exception) << Path;
        EXPECT_EQ(Ini.ReadString("S", "k", "d"), "d") << Path;
    }
    EXPECT_EQ(ListFolder(Folder.Dir()), std::vector<AnsiString>{"dir.ini"});
    EXPECT_TRUE(ListFolder(Folder.Path("dir.ini")).empty());
}

// The folder is never made, so the write is refused, and the message must equal the AnsiToWide
// conversion of the full path with the byte pair kept together.
TEST_F(IniContract, MessageCarriesDoubleByteFolderNames) {
    // "表" ends in 0x5C, the backslash's code: the name must come through whole.
    AnsiString P = Folder.Path("\x95\x5C") + TestPathSeparator + "x.ini";
    TIniFile Ini(P);
    try {
        Ini.WriteString("S", "k", "v");
        FAIL() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), Refusal(P));
    }
}

TEST_F(IniContract, RandomBytesReadWithoutHarm) {
    // The fixed seed makes the 64 KiB of noise the same on every run. Each mt19937 output is cut
    // to a char.
    std::mt19937 Random(20240501);
    std::string Noise(1 << 16, '\0');
    for (char& C : Noise) C = static_cast<char>(Random());
    TIniFile Ini(FileWith(Noise));
    for (const char* Key : {"1", "k", "Form.X"}) {
        // The value-by-value reads happen before L is constructed, and L ends with each loop pass,
        // so every pass compares one look against a fresh value-by-value result.
        const AnsiString ByValue = Ini.ReadString("State", Key, "d");
        EXPECT_LE(ByValue.size(), 1023u);
        const int32_t Number = Ini.ReadInteger("State", Key, 0);
        Look L(Ini, ReadMode::OneLook);
        EXPECT_EQ(Ini.ReadString("State", Key, "d"), ByValue) << Key;
        EXPECT_EQ(Ini.ReadInteger("State", Key, 0), Number) << Key;
    }
}

TEST_F(IniContract, FileWithoutLineEndsReads) {
    // Flat is one 1 MiB line after "[S]" with no line end, so no key "k" is found and the default
    // comes back. Tail ends inside a 5000-byte value without a CRLF, and that value is still found
    // and cut to 1023 bytes.
    TIniFile Flat(FileWith("[S]" + std::string(1 << 20, 'x') + "=v", "flat.ini"));
    TIniFile Tail(FileWith("[S]\r\nk=" + std::string(5000, 'v'), "tail.ini"));
    for (ReadMode Mode : BothModes) {
        Look A(Flat, Mode), B(Tail, Mode);
        EXPECT_EQ(Flat.ReadString("S", "k", "d"), "d") << A.Name();
        EXPECT_EQ(Tail.ReadString("S", "k", "d"), std::string(1023, 'v')) << A.Name();
    }
}

TEST_F(IniContract, NulByteInFile) {
    const char Bytes[] = "[S]\r\nk=a\0b\r\nafter=1\r\n";
    // Using sizeof Bytes - 1 drops the literal's closing NUL but keeps the one inside, and the
    // length-taking std::string constructor keeps it in the file.
    TIniFile Ini(FileWith(std::string(Bytes, sizeof Bytes - 1)));
    // The platform hands a value over as a C string: it ends at the NUL byte.
    for (ReadMode Mode : BothModes) {
        Look L(Ini, Mode);
        EXPECT_EQ(Ini.ReadString("S", "k", "d"), "a") << L.Name();
        // The NUL cuts only k's value; the next line is still parsed and gives after=1.
        EXPECT_EQ(Ini.ReadString("S", "after", "d"), "1") << L.Name();
    }
}

// A folder where the file should be is not an error for reads: both modes return the defaults.
TEST_F(IniContract, FolderInTheFilesPlaceReadsDefaults) {
    MakeDirectory(Folder.Path("folder.ini"));
    TIniFile Ini(Folder.Path("folder.ini"));
    for (ReadMode Mode : BothModes) {
        Look L(Ini, Mode);
        EXPECT_EQ(Ini.ReadString("S", "k", "d"), "d") << L.Name();
        EXPECT_EQ(Ini.ReadInteger("S", "k", 5), 5) << L.Name();
    }
}

TEST_F(IniContract, TenMegabyteFileReadsAndWrites) {
    std::string Big = "[Pad]\r\n";
    const std::string Line = "key=" + std::string(90, 'p') + "\r\n";
    while (Big.size() < 10u << 20) Big += Line;
    Big += "[State]\r\n1=1\r\n";
    AnsiString P = FileWith(Big);
    TIniFile Ini(P);
    EXPECT_EQ(Ini.ReadString("State", "1", "d"), "1");
    EXPECT_EQ(Ini.ReadString("State", "2", "d"), "d");
    Ini.WriteString("State", "2", "0");
    EXPECT_EQ(Ini.ReadString("State", "2", "d"), "0");
    // The new key in the last section is appended at the very end, so all 10 MiB before it must
    // match byte for byte.
    EXPECT_EQ(ReadBytes(P), Big + "2=0\r\n");
}

// The text stored after "=" and the integer that ReadInteger must return for it, the default where
// the text is rejected.
struct IntegerCase {
    const char* Stored;
    int32_t Expected;
};

TEST_F(IniContract, ReadIntegerFollowsTheIntegerRules) {
    const int32_t Default = 77;
    // The rows fix these rules. Decimals may carry one sign and leading zeros. Hex needs 0x, 0X or
    // $ and takes no sign. Hex wraps as 32 bits, so $FFFFFFFF gives -1 and $80000000 gives
    // INT32_MIN. Extra leading zeros pass, as in $0000000001, but any value past 32 bits or past
    // the int32 range gives the default. Spaces before the number are skipped, but a trailing
    // space, a tab, or a space after the sign are not.
    const IntegerCase Cases[] = {
        {"31", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"$1F", 31},
        {"$ff", 255},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"$0000000001", 1},
        {"+7", 7},
        {"-5", -5},
        {"007", 7},
        {"\"  42\"", 42},   // spaces kept by the quotes, then skipped by the rules
        {"\" $10\"", 16},
        {"0x", Default},
        {"0x-1", Default},
        {"-0x10", Default},
        {"12abc", Default},
        {"2147483648", Default},
        {"-2147483649", Default},
        {"$100000000", Default},
        {"0x100000000", Default},
        {"+", Default},
        {"-", Default},
        {"$", Default},
        {"--1", Default},
        {"+-1", Default},
        {"-$10", Default},
        {"+$10", Default},
        {"$-10", Default},
        {"1.5", Default},
        {"0xg", Default},
        {"00x1", Default},
        {"\"1 \"", Default},
        {"\"\t5\"", Default},
        {"\"- 5\"", Default},
        {"", Default},
        {"\xA2" "1\xA3", Default},
    };
    std::string Bytes = "[I]\r\n";
    // Every case goes into one file as k0, k1, and so on, so the index in the key name ties each
    // read back to its row.
    for (size_t I = 0; I < sizeof Cases / sizeof Cases[0]; ++I)
        Bytes += "k" + std::to_string(I) + "=" + Cases[I].Stored + "\r\n";
    TIniFile Ini(FileWith(Bytes));
    for (ReadMode Mode : BothModes) {
        Look L(Ini, Mode);
        for (size_t I = 0; I < sizeof Cases / sizeof Cases[0]; ++I)
            EXPECT_EQ(Ini.ReadInteger("I", "k" + std::to_string(I), Default), Cases[I].Expected)
                << "stored: " << Cases[I].Stored << L.Name();
        // A missing key and a missing section both give the default passed, here 77 and -3.
        EXPECT_EQ(Ini.ReadInteger("I", "missing", Default), Default) << L.Name();
        EXPECT_EQ(Ini.ReadInteger("Nowhere", "k0", -3), -3) << L.Name();
    }
}

TEST_F(IniContract, WriteIntegerStoresPlainDecimal) {
    AnsiString P = Folder.Path("int.ini");
    TIniFile Ini(P);
    const int32_t Values[] = {-5, 0, 7, INT32_MAX, INT32_MIN};
    // Each value is stored under its own decimal text as the key. The file must show plain decimal
    // with only a minus sign, and each value, INT32_MIN included, must read back whole rather than
    // as the default 1.
    for (int32_t V : Values) Ini.WriteInteger("I", std::to_string(V), V);
    EXPECT_EQ(ReadBytes(P), "[I]\r\n-5=-5\r\n0=0\r\n7=7\r\n2147483647=2147483647\r\n-2147483648=-2147483648\r\n");
    for (int32_t V : Values) EXPECT_EQ(Ini.ReadInteger("I", std::to_string(V), 1), V);
}

}  // namespace
