// Writes gathered into one replacement of the file, on real files: the same
// cases run on the host and under Windows. The file on disk is the old one
// until the batch ends, and after it holds exactly the bytes that the same
// writes one by one give: by the rules of the Windows profile functions, and
// under Wine in the form Wine's own functions write a file in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IniFiles.h"
#include "SysUtils.h"
#include "support/IniFolderTest.h"

using namespace IniTest;

namespace {

std::wstring Refusal(const AnsiString& Path) { return AnsiToWide(Path) + L" に書き込めません"; }

struct Write {
    const char* Section;
    const char* Key;
    std::string Value;
    bool Remove = false;  // DeleteKey rather than a write of Value
};

struct BatchCase {
    const char* Name;
    bool Exists;         // whether the file is there before the batch
    std::string Before;  // its bytes
    std::vector<Write> Writes;
    std::string After;   // the file once the batch has ended
};

const BatchCase BatchCases[] = {
    {"NewFileTakesSectionsAndKeysInWriteOrder",
     false,
     "",
     {{"Window", "Form.X", "1"},
      {"Window", "Form.Y", "2"},
      {"TabSetting", "Tab1", "\xA2Tools\xA3"},
      {"State", "1", "0"},
      {"Window", "Form.XSize", "3"},
      {"TabSetting", "Tab2", ""}},
     "[Window]\r\nForm.X=1\r\nForm.Y=2\r\nForm.XSize=3\r\n"
     "[TabSetting]\r\nTab1=\xA2Tools\xA3\r\nTab2=\r\n"
     "[State]\r\n1=0\r\n"},
    {"ExistingLinesStayWhereAndAsTheyAre",
     true,
     "; made by hand\r\n\r\n[Window]\r\nForm.X = 10\r\nForm.Y=20\r\n; about the window\r\n\r\n"
     "[Hint]\r\n1=\xA2" "a\xA3\r\nOwn=kept\r\n",
     {{"window", "FORM.X", "11"}, {"Window", "New", "n"}, {"Path", "1", "p"}, {"Hint", "1", ""}},
     "; made by hand\r\n\r\n[Window]\r\nForm.X = 11\r\nForm.Y=20\r\n; about the window\r\nNew=n\r\n\r\n"
     "[Hint]\r\n1=\r\nOwn=kept\r\n[Path]\r\n1=p\r\n"},
    {"NoFinalLineEnd",
     true,
     "[A]\r\nk=v",
     {{"A", "k2", "w"}, {"B", "x", "1"}},
     "[A]\r\nk=v\r\nk2=w\r\n[B]\r\nx=1\r\n"},
    {"FirstOfDuplicatesTakesTheWrite",
     true,
     "[S]\r\nk=1\r\nk=2\r\n[T]\r\n[s]\r\nk=3\r\n",
     {{"S", "k", "9"}},
     "[S]\r\nk=9\r\nk=2\r\n[T]\r\n[s]\r\nk=3\r\n"},
    {"LaterWriteOfTheSameKeyWins",
     true,
     "[S]\r\nk=old\r\n",
     {{"S", "k", "first"}, {"T", "j", "1"}, {"S", "k", "second"}, {"T", "j", "2"}},
     "[S]\r\nk=second\r\n[T]\r\nj=2\r\n"},
    {"LineBreaksBecomeSpacesAndTouchNoOtherEntry",
     true,
     "[S]\r\nx=0\r\n",
     {{"S", "k", "a\r\n[T]\r\ny=1"}},
     "[S]\r\nx=0\r\nk=a  [T]  y=1\r\n"},
    {"EmptyFile",
     true,
     "",
     {{"State", "1", "-5"}},
     "[State]\r\n1=-5\r\n"},
    {"RemovalsTakeKeysAndEmptiedSectionsOutAndNothingElse",
     true,
     "[PathW]\r\n1=a\r\n2=b\r\n[HintW]\r\n1=c\r\n\r\n[Other]\r\nk=v\r\n",
     {{"PathW", "1", "", true},
      {"hintw", "1", "", true},
      {"PathW", "9", "", true},
      {"Nowhere", "1", "", true},
      {"Other", "j", "w"}},
     "[PathW]\r\n2=b\r\n[Other]\r\nk=v\r\nj=w\r\n"},
    {"AWriteTakenOutAgainIsNotStoredAgain",
     true,
     "[S]\r\nj=1\r\n",
     {{"T", "k", "v"}, {"T", "k", "", true}, {"S", "j", "2"}, {"S", "k", "3"}, {"S", "k", "", true}},
     "[S]\r\nj=2\r\n"},
};

void PrintTo(const BatchCase& Case, std::ostream* Out) { *Out << Case.Name; }

class IniBatch : public ::testing::TestWithParam<BatchCase> {
protected:
    void SetUp() override { ResetTestPlatform(); }
    TTempFolder Folder;
};

TEST_P(IniBatch, FileIsTheOldOneUntilTheEndAndTheNewOneWholeAfter) {
    const BatchCase& Case = GetParam();
    const AnsiString P = Folder.Path("t.ini");
    if (Case.Exists) WriteBytes(P, Case.Before);
    TIniFile Ini(P);
    Ini.BeginUpdate();
    EXPECT_TRUE(Ini.Updating());
    for (const Write& W : Case.Writes) {
        if (W.Remove)
            Ini.DeleteKey(W.Section, W.Key);
        else
            Ini.WriteString(W.Section, W.Key, W.Value);
        bool Exists = false;
        EXPECT_EQ(ReadBytes(P, &Exists), Case.Before) << "after writing " << W.Section << "/" << W.Key;
        EXPECT_EQ(Exists, Case.Exists);
        // Reads in the batch see its own writes.
        EXPECT_EQ(Ini.ReadString(W.Section, W.Key, "d"), W.Remove ? "d" : IniSingleLine(W.Value));
    }
    Ini.EndUpdate();
    EXPECT_FALSE(Ini.Updating());
    const std::string After = ReadBytes(P);
    if (!RunningUnderWine()) {
        EXPECT_EQ(After, Case.After);
    }
    EXPECT_EQ(ListFolder(Folder.Dir()), std::vector<AnsiString>{"t.ini"});

    const AnsiString Q = Folder.Path("one-by-one.ini");
    if (Case.Exists) WriteBytes(Q, Case.Before);
    TIniFile Single(Q);
    for (const Write& W : Case.Writes) {
        if (W.Remove)
            Single.DeleteKey(W.Section, W.Key);
        else
            Single.WriteString(W.Section, W.Key, W.Value);
    }
    EXPECT_EQ(After, ReadBytes(Q));
    // After the batch the platform reads the new file: what the last word on
    // a key left there, and nothing that was taken out.
    for (size_t I = 0; I < Case.Writes.size(); ++I) {
        const Write& W = Case.Writes[I];
        bool Later = false;
        for (size_t J = I + 1; J < Case.Writes.size(); ++J)
            Later = Later || (Case.Writes[J].Section == std::string(W.Section) && Case.Writes[J].Key == std::string(W.Key));
        if (Later) continue;
        EXPECT_EQ(Ini.ReadString(W.Section, W.Key, "d"), W.Remove ? "d" : Ini.ReadString(W.Section, W.Key, "other"))
            << W.Section << "/" << W.Key;
    }
    const Write& Last = Case.Writes.back();
    EXPECT_EQ(Ini.ReadString(Last.Section, Last.Key, "d"), Last.Remove ? "d" : IniSingleLine(Last.Value));
}

INSTANTIATE_TEST_SUITE_P(Cases, IniBatch, ::testing::ValuesIn(BatchCases),
                         [](const ::testing::TestParamInfo<BatchCase>& Info) { return Info.param.Name; });

class IniBatchFile : public IniFolderTest {};

TEST_F(IniBatchFile, IntegersAndTheReadsOfABatch) {
    const AnsiString P = FileWith("[I]\r\nhex=0x1F\r\n");
    TIniFile Ini(P);
    Ini.BeginUpdate();
    EXPECT_EQ(Ini.ReadInteger("I", "hex", 0), 31);
    Ini.WriteInteger("I", "n", -7);
    EXPECT_EQ(Ini.ReadInteger("I", "n", 0), -7);
    EXPECT_EQ(Ini.ReadString("I", "missing", "dflt  "), "dflt");
    Ini.EndUpdate();
    EXPECT_EQ(ReadBytes(P), "[I]\r\nhex=0x1F\r\nn=-7\r\n");
    EXPECT_EQ(Ini.ReadInteger("I", "n", 0), -7);
}

TEST_F(IniBatchFile, CancelledOrEmptyBatchWritesNothing) {
    const std::string Bytes = "[S]\r\nk=old\r\n";
    const AnsiString P = FileWith(Bytes);
    TIniFile Ini(P);
    Ini.BeginUpdate();
    Ini.WriteString("S", "k", "new");
    Ini.CancelUpdate();
    EXPECT_FALSE(Ini.Updating());
    EXPECT_EQ(ReadBytes(P), Bytes);
    EXPECT_EQ(Ini.ReadString("S", "k", "d"), "old");

    TIniFile None(Folder.Path("none.ini"));
    None.BeginUpdate();
    None.EndUpdate();
    EXPECT_EQ(ListFolder(Folder.Dir()), std::vector<AnsiString>{"t.ini"});

    // Outside a batch every write goes to the file at once, as before.
    Ini.WriteString("S", "k", "direct");
    EXPECT_EQ(ReadBytes(P), "[S]\r\nk=direct\r\n");
}

TEST_F(IniBatchFile, ALeftoverNewFileIsNeverReadAndTheNextBatchReplacesIt) {
    const AnsiString P = FileWith("[S]\r\nk=saved\r\n");
    const AnsiString Leftover = IniNewFilePath(P);
    ASSERT_NE(Leftover, P);
    WriteBytes(Leftover, "[S]\r\nk=torn");
    TIniFile Ini(P);
    EXPECT_EQ(Ini.ReadString("S", "k", "d"), "saved");
    Ini.BeginUpdate();
    EXPECT_EQ(Ini.ReadString("S", "k", "d"), "saved");
    Ini.WriteString("S", "j", "1");
    Ini.EndUpdate();
    EXPECT_EQ(ReadBytes(P), "[S]\r\nk=saved\r\nj=1\r\n");
    EXPECT_FALSE(FileExists(Leftover));
    EXPECT_EQ(ListFolder(Folder.Dir()), std::vector<AnsiString>{"t.ini"});
}

TEST_F(IniBatchFile, ReadOnlyFileRaisesAtTheEndAndStaysAsItWas) {
    const std::string Bytes = "[S]\r\nk=old\r\n";
    const AnsiString P = FileWith(Bytes);
    SetReadOnly(P, true);
    TIniFile Ini(P);
    Ini.BeginUpdate();
    Ini.WriteString("S", "k", "new");
    try {
        Ini.EndUpdate();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), Refusal(P));
    }
    EXPECT_FALSE(Ini.Updating());
    EXPECT_EQ(ReadBytes(P), Bytes);
    EXPECT_EQ(ListFolder(Folder.Dir()), std::vector<AnsiString>{"t.ini"});
    // The batch is gone: the next one starts from the file again.
    SetReadOnly(P, false);
    Ini.BeginUpdate();
    Ini.WriteString("T", "j", "1");
    Ini.EndUpdate();
    EXPECT_EQ(ReadBytes(P), Bytes + "[T]\r\nj=1\r\n");
}

TEST_F(IniBatchFile, NoPlaceForTheFileRaisesNamingThePath) {
    MakeDirectory(Folder.Path("dir.ini"));
    struct Place {
        AnsiString Path;
        bool RaisesAtFirstWrite;  // the batch could not read what stands there
    };
    const Place Places[] = {
        {Folder.Path("dir.ini"), true},                                // a folder in the file's place
        {Folder.Path("missing") + TestPathSeparator + "x.ini", false},  // a folder that is not there
        {AnsiString(), true},                                          // no path at all
    };
    for (const Place& Where : Places) {
        SCOPED_TRACE(Where.Path);
        TIniFile Ini(Where.Path);
        Ini.BeginUpdate();
        try {
            Ini.WriteString("S", "k", "v");
            Ini.WriteInteger("S", "n", 1);
            EXPECT_FALSE(Where.RaisesAtFirstWrite) << "the writes went through";
            Ini.EndUpdate();
            ADD_FAILURE() << "no exception";
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), Refusal(Where.Path));
        }
        Ini.CancelUpdate();
        EXPECT_FALSE(Ini.Updating());
        EXPECT_EQ(Ini.ReadString("S", "k", "d"), "d");
    }
    EXPECT_EQ(ListFolder(Folder.Dir()), std::vector<AnsiString>{"dir.ini"});
    EXPECT_TRUE(ListFolder(Folder.Path("dir.ini")).empty());
}

TEST_F(IniBatchFile, FiftySevenWritesOverAFullFileGiveTheBytesOfTheWritesOneByOne) {
    // The launcher's save over a file of its own earlier save with a section of
    // the user's between: every write replaces a value where it stands.
    std::string Before = "[Window]\r\nForm.Flags=0\r\nForm.Show=1\r\n[Mine]\r\nnote=kept\r\n[State]\r\n";
    for (int N = 1; N <= 15; ++N) Before += std::to_string(N) + "=0\r\n";
    const AnsiString P = FileWith(Before);
    const AnsiString Q = FileWith(Before, "one-by-one.ini");
    TIniFile Batch(P);
    TIniFile Single(Q);
    Batch.BeginUpdate();
    for (TIniFile* Ini : {&Batch, &Single}) {
        Ini->WriteInteger("Window", "Form.Flags", 2);
        Ini->WriteInteger("Window", "Form.Show", 3);
        for (int N = 1; N <= 15; ++N) {
            Ini->WriteInteger("State", std::to_string(N), N % 3);
            Ini->WriteString("Path", std::to_string(N), "\xA2" "C:\\p" + std::to_string(N) + ".exe\xA3");
        }
    }
    Batch.EndUpdate();
    const std::string After = ReadBytes(P);
    EXPECT_EQ(After, ReadBytes(Q));
    EXPECT_EQ(After.find("[Window]\r\nForm.Flags=2\r\nForm.Show=3\r\n"
                         "[Mine]\r\nnote=kept\r\n[State]\r\n1=1\r\n2=2\r\n3=0\r\n"),
              0u);
    EXPECT_NE(After.find("[Path]\r\n1=\xA2" "C:\\p1.exe\xA3\r\n"), std::string::npos);
}

}  // namespace
