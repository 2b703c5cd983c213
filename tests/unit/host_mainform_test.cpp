// The main window on the host backend: what the load makes of a settings file,
// the exact file the save writes, the save's failure, and the slot commands.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SysUtils.h"
#include "Unit1.h"
#include "host/HostDialogs.h"
#include "host/HostForms.h"
#include "host/HostGui.h"
#include "host/HostLaunch.h"
#include "host/HostPlatform.h"
#include "host/HostShellFiles.h"
#include "support/HostProgramTest.h"
#include "support/IniTestFiles.h"
#include "support/SettingsText.h"
#include "support/StartUp.h"
#include "support/TextValues.h"

using namespace IniTest;

namespace {


// The command line of each start, in order.
std::vector<std::wstring> CommandLines() {
    // Collects the command line of every recorded start, in the order the starts happened.
    std::vector<std::wstring> Lines;
    for (const TProcessStart& S : HostLaunch::Get().Started) Lines.push_back(S.CommandLine);
    return Lines;
}

// The main window alone, its load left to each test.
class MainFormTest : public HostProgramTest {
protected:
    // The base SetUp prepares the host program and its folder; MainWindow then creates the
    // application and main form for the settings path. The placement registered for the form's
    // handle is what load and save read. Its rectangle from 245,136 to 510,240 is stored as X, Y,
    // XSize and YSize, the right and bottom edges, so the window is 265 by 104.
    void SetUp() override {
        HostProgramTest::SetUp();
        App = StartUp::MainWindow(IniPath());
        WinApi::TWindowPlacement P;
        P.ShowCmd = 1;
        P.MinPosition = {-1, -1};
        P.MaxPosition = {-1, -1};
        P.NormalPosition = {245, 136, 510, 240};
        HostForms::Get().Placements[Form1->Handle()] = P;
    }
    // Writes the bytes as the settings file, then runs DoCreate, which is where the form reads it.
    void Load(const std::string& Bytes) {
        WriteBytes(IniPath(), Bytes);
        Form1->DoCreate();
    }
    std::string Saved() { return SaveAndRead(); }
    // The tab captions the host recorded for the page control's handle, as the window system would
    // show them.
    std::vector<std::wstring> TabTexts() { return HostForms::Get().TabItems[Form1->PageControl1->Handle()]; }
};

// The whole file as the first save writes it into an empty folder.
std::string FirstSaveFile() {
    // The exact bytes written into an empty folder. Window has 8 keys from the SetUp placement,
    // TabSetting has 4 and State, Path and Hint have 15 each: 8 + 4 + 45 = 57. States are bare
    // numbers, while texts go through Bracketed.
    std::string F =
        "[Window]\r\nForm.Flags=0\r\nForm.Show=1\r\nForm.MaxX=-1\r\nForm.MaxY=-1\r\n"
        "Form.X=245\r\nForm.Y=136\r\nForm.XSize=510\r\nForm.YSize=240\r\n"
        "[TabSetting]\r\nTab1=" + Bracketed("1") + "\r\nTab2=" + Bracketed("2") + "\r\nTab3=" + Bracketed("3") +
        "\r\nTabPos=" + Bracketed("tpTop") + "\r\n";
    std::string State = "[State]\r\n", Path = "[Path]\r\n", Hint = "[Hint]\r\n";
    // Slot numbers run from 1 to 15, matching the keys the form writes.
    for (int N = 1; N <= 15; ++N) {
        State += std::to_string(N) + "=0\r\n";
        Path += std::to_string(N) + "=" + Bracketed("") + "\r\n";
        Hint += std::to_string(N) + "=" + Bracketed("") + "\r\n";
    }
    return F + State + Path + Hint;
}

// No settings file exists, so DoCreate falls back to defaults, and the first save must produce
// FirstSaveFile byte for byte.
TEST_F(MainFormTest, FirstStartShowsDefaultsAndFirstSaveWritesAll57KeysInOrder) {
    Form1->DoCreate();
    EXPECT_EQ(Form1->TabSheet1->Caption(), "1");
    EXPECT_EQ(Form1->TabSheet2->Caption(), "2");
    EXPECT_EQ(Form1->TabSheet3->Caption(), "3");
    EXPECT_EQ(TabTexts(), (std::vector<std::wstring>{L"1", L"2", L"3"}));
    EXPECT_EQ(Form1->PageControl1->TabPosition(), tpTop);
    EXPECT_EQ(Form1->PageControl1->ActivePage(), Form1->TabSheet1);
    for (int N = 1; N <= 15; ++N) {
        EXPECT_EQ(Form1->SlotStateOf(N), 0);
        EXPECT_TRUE(Form1->ID[N]->Icon()->Empty());
        EXPECT_EQ(Form1->ID[N]->Hint, L"");
    }
    EXPECT_EQ(Saved(), FirstSaveFile());
}

// Runs without the fixture, so it resets HostGui and HostForms itself. It asks button 7, which
// sits on the second page, for its handle before anything asks the page control, and the three
// tabs must still be registered.
TEST(MainFormWindows, AButtonMadeFirstStillGivesThePageControlOneTabPerPage) {
    HostGui::Reset();
    HostForms::Reset();
    TApplication App;
    auto* Form = new TForm1(&App);
    App.AddForm(Form);
    Form->ID[7]->Handle();
    EXPECT_EQ(HostForms::Get().TabItems[Form->PageControl1->Handle()],
              (std::vector<std::wstring>{L"1", L"2", L"3"}));
}

// Buttons 1 to 5 sit on page 0, 6 to 10 on page 1 and 11 to 15 on page 2, with left = 8 + 50 ×
// column. For example, N = 7 is on page 1, column 1, left 58, and bounds {58, 8, 98, 48}.
TEST_F(MainFormTest, LayoutMatchesTheStoredWindow) {
    for (int N = 1; N <= 15; ++N) {
        TIconButton* B = Form1->ID[N];
        SCOPED_TRACE(N);
        EXPECT_EQ(B->Name, "ID" + std::to_string(N));
        EXPECT_EQ(B->Tag, N);
        EXPECT_EQ(B->Parent(), Form1->PageControl1->Pages((N - 1) / 5));
        EXPECT_EQ(B->Left(), 8 + 50 * ((N - 1) % 5));
        EXPECT_EQ(B->BoundsRect(), (TRect{B->Left(), 8, B->Left() + 40, 48}));
        EXPECT_EQ(B->ButtonStyle(), bsRaised);
        EXPECT_TRUE(B->Stretch());
        EXPECT_TRUE(B->ShowHint());
        EXPECT_EQ(B->Cursor(), crHandPoint);
        // Each button has its own popup menu from SlotMenu, with a property item and the delete
        // item that Delete[N] also holds.
        ASSERT_EQ(B->PopupMenu(), Form1->SlotMenu[N]);
        ASSERT_EQ(B->PopupMenu()->Items()->Count(), 2);
        EXPECT_EQ(B->PopupMenu()->Items()->Items(0)->Caption, L"ﾌﾟﾛﾊﾟﾃｨ");
        EXPECT_EQ(B->PopupMenu()->Items()->Items(0)->Name, "Property" + std::to_string(N));
        EXPECT_EQ(B->PopupMenu()->Items()->Items(1)->Caption, L"削除");
        EXPECT_EQ(B->PopupMenu()->Items()->Items(1), Form1->Delete[N]);
    }
    EXPECT_FALSE(Form1->PageControl1->ShowHint());
    EXPECT_EQ(Form1->PageControl1->PopupMenu(), Form1->PopMain);
    EXPECT_EQ(Form1->PopupMenu(), Form1->PopMain);
    std::vector<std::wstring> Captions;
    for (int I = 0; I < Form1->PopMain->Items()->Count(); ++I)
        Captions.push_back(Form1->PopMain->Items()->Items(I)->Caption);
    EXPECT_EQ(Captions, (std::vector<std::wstring>{L"タブ設定", L"手前に表示", L"-", L"ﾍﾙﾌﾟ", L"ﾊﾞｰｼﾞｮﾝ情報", L"-",
                                                   L"終了"}));
    EXPECT_EQ(Form1->OpDlg->Filter, L"実行ファイル（*.exe）|*.exe");
}

// The load accepts unquoted and quoted values and reads 0x1 as 1, while $0 and abc become 0. A
// state-2 slot loads its hint but does not show it. The save keeps the unknown section at the
// start and the unknown key, writes states in decimal and keeps the inert slot's path and hint as
// loaded.
TEST_F(MainFormTest, HandWrittenFileLoadsAndUnknownEntriesSurviveTheSave) {
    Load("[Extra]\r\nkeep=me\r\n"
         "[TabSetting]\r\nTab1=Games\r\nTab2=\"Tools\"\r\nTab3=\r\n"
         "[State]\r\n1=0x1\r\n2=2\r\n3=$0\r\n4=abc\r\n"
         "[Path]\r\n1=" + Bracketed("C:\\Tools\\editor.exe") + "\r\n2=" + Bracketed("C:\\inert.exe") + "\r\n"
         "[Hint]\r\n1=" + Bracketed(" editor ") + "\r\n2=" + Bracketed("inert") + "\r\nmine=x\r\n");
    EXPECT_EQ(Form1->TabSheet1->Caption(), "Games");
    EXPECT_EQ(Form1->TabSheet2->Caption(), "Tools");
    EXPECT_EQ(Form1->TabSheet3->Caption(), "");  // present but empty is no default
    EXPECT_EQ(Form1->PageControl1->TabPosition(), tpTop);
    EXPECT_EQ(Form1->SlotStateOf(1), 1);
    EXPECT_EQ(Form1->ID[1]->Hint, L" editor ");
    EXPECT_EQ(Form1->SlotStateOf(2), 2);
    EXPECT_EQ(Form1->ID[2]->Hint, L"");  // inert: blank, as the layout made it
    EXPECT_EQ(Form1->SlotStateOf(4), 0);
    // Only the registered slot's file is asked for its icon.
    EXPECT_EQ(HostForms::Get().IconLookups, (std::vector<std::wstring>{L"C:\\Tools\\editor.exe"}));

    // Saving rewrites every known key while leaving entries it does not know in the file.
    std::string F = Saved();
    EXPECT_EQ(F.find("[Extra]\r\nkeep=me\r\n"), 0u);
    EXPECT_NE(F.find("mine=x\r\n"), std::string::npos);
    EXPECT_NE(F.find("Tab1=" + Bracketed("Games") + "\r\n"), std::string::npos);
    EXPECT_NE(F.find("Tab3=" + Bracketed("") + "\r\n"), std::string::npos);
    // Slots 3 and 4 were read as 0 and are now written as plain 0, and slot 5, absent before, is
    // written too.
    EXPECT_NE(F.find("[State]\r\n1=1\r\n2=2\r\n3=0\r\n4=0\r\n5=0\r\n"), std::string::npos);
    EXPECT_NE(F.find("2=" + Bracketed("C:\\inert.exe") + "\r\n"), std::string::npos);
    EXPECT_NE(F.find("2=" + Bracketed("inert") + "\r\n"), std::string::npos);
    // The section missing from the file comes last, after those that were there.
    EXPECT_GT(F.find("[Window]"), F.find("[Hint]"));
}

// One TabPos line as the file holds it, the position it must give and the bracketed value the save
// must write back.
struct TabPosCase {
    const char* Line;  // nullptr: no TabPos key at all
    TTabPosition Expected;
    const char* SavedAs;
};

class TabPosTest : public MainFormTest, public ::testing::WithParamInterface<TabPosCase> {};

// Only the exact text tpTop, bracketed or not, gives tabs on top, and so does a missing key.
// Anything else gives tpBottom, including an empty value and TPTOP in another case.
TEST_P(TabPosTest, OnlyExactlyTpTopKeepsTheTabsOnTop) {
    const TabPosCase& C = GetParam();
    // The section header is always written, so the null case is a TabSetting section without a
    // TabPos key.
    Load(std::string("[TabSetting]\r\n") + (C.Line ? C.Line : "") );
    EXPECT_EQ(Form1->PageControl1->TabPosition(), C.Expected);
    EXPECT_NE(Saved().find(std::string("TabPos=") + Bracketed(C.SavedAs)), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Variants, TabPosTest,
                         ::testing::Values(TabPosCase{"TabPos=\xA2tpBottom\xA3\r\n", tpBottom, "tpBottom"},
                                           TabPosCase{"TabPos=\xA2TPTOP\xA3\r\n", tpBottom, "tpBottom"},
                                           TabPosCase{"TabPos=left\r\n", tpBottom, "tpBottom"},
                                           TabPosCase{"TabPos=\r\n", tpBottom, "tpBottom"},
                                           TabPosCase{"TabPos=tpTop\r\n", tpTop, "tpTop"},
                                           TabPosCase{nullptr, tpTop, "tpTop"}));

// The window's own 265 x 104 goes with it: the file gives no size.
TEST_F(MainFormTest, PlacementKeysReplaceOnlyWhatTheyName) {
    // X is 300, and Y is read as 16 from 0x10. The XSize value cannot be read, so no size is taken
    // from the file. The placement applied keeps the 265 by 104 size from the SetUp rectangle, so
    // right is 565 and bottom is 120.
    Load("[Window]\r\nForm.X=300\r\nForm.Y=0x10\r\nForm.XSize=wide\r\n");
    auto Calls = HostGui::Get().CallsNamed("SetWindowPlacement");
    ASSERT_EQ(Calls.size(), 1u);
    // flags, show, max x, max y, left, top, right, bottom
    EXPECT_EQ(Calls[0].Args, (std::vector<intptr_t>{0, 1, -1, -1, 300, 16, 300 + 265, 16 + 104}));
}

// When the save fails on close, one error box names the file, the window stays shown and the
// application is not terminated. Once the obstacle is gone, a second close writes the full
// first-save file and terminates.
TEST_F(MainFormTest, FailedSaveRaisesNamingTheFileKeepsTheWindowAndSavesOnceWritable) {
    Form1->DoCreate();
    Form1->Show();
    MakeDirectory(IniPath());  // a directory where the file should be: no write can succeed
    HostGui::Get().Send(Form1->Handle(), wm::Close);
    ASSERT_EQ(HostForms::Get().MessageBoxes.size(), 1u);
    const auto& Box = HostForms::Get().MessageBoxes[0];
    EXPECT_EQ(Box.Text, AnsiToWide(IniPath()) + L" に書き込めません");
    EXPECT_EQ(Box.Caption, L"Quonta");
    EXPECT_EQ(Box.Flags & 0xF0u, 0x10u);  // the error icon
    EXPECT_TRUE(Form1->Visible());
    EXPECT_FALSE(App->Terminated());

    // Removes the directory standing at the settings path, so the next close can create the file.
    ASSERT_EQ(std::remove(IniPath().c_str()), 0);
    HostGui::Get().Send(Form1->Handle(), wm::Close);
    EXPECT_TRUE(App->Terminated());
    EXPECT_EQ(ReadBytes(IniPath()), FirstSaveFile());
}

// Clicking an empty slot opens the dialog and registers the choice as state 1, with the name less
// its last four bytes as hint. Nothing starts until the second click. Because the file is not in
// the host's file set, it starts as a missing target: its text, unquoted, is the whole command
// line.
TEST_F(MainFormTest, EmptySlotRegistersAndRegisteredSlotLaunches) {
    Form1->DoCreate();
    HostDialogs::Get().Choices = {L"C:\\Program Files\\Tools\\editor.exe"};
    Form1->ID1Click(Form1->ID[8]);
    EXPECT_EQ(Form1->SlotStateOf(8), 1);
    EXPECT_EQ(Form1->SlotPathOf(8), TText::FromAnsi("C:\\Program Files\\Tools\\editor.exe"));
    EXPECT_EQ(Form1->SlotHintOf(8), TText::FromAnsi("editor"));
    EXPECT_EQ(Form1->ID[8]->Hint, L"editor");
    EXPECT_TRUE(HostLaunch::Get().Started.empty());

    Form1->ID1Click(Form1->ID[8]);
    EXPECT_EQ(CommandLines(), (std::vector<std::wstring>{L"C:\\Program Files\\Tools\\editor.exe"}));
    // The dialog offered the last choice again only for a second registration.
    EXPECT_EQ(HostDialogs::Get().OfferedNames.size(), 1u);
}

// The same choice, now existing, starts by application name with a quoted command line, and the
// dialog is opened with the main window as owner.
TEST_F(MainFormTest, TheDialogBelongsToTheMainWindowAndAnExistingProgramStartsByItsQuotedPath) {
    Form1->DoCreate();
    HostShellFiles::Get().Files = {L"C:\\Program Files\\Tools\\editor.exe"};
    HostDialogs::Get().Choices = {L"C:\\Program Files\\Tools\\editor.exe"};
    Form1->ID1Click(Form1->ID[3]);
    EXPECT_EQ(HostDialogs::Get().Owners, std::vector<TWindowHandle>{Form1->Handle()});
    Form1->ID1Click(Form1->ID[3]);
    ASSERT_EQ(HostLaunch::Get().Started.size(), 1u);
    EXPECT_EQ(HostLaunch::Get().Started[0].ApplicationName, L"C:\\Program Files\\Tools\\editor.exe");
    EXPECT_EQ(HostLaunch::Get().Started[0].CommandLine, L"\"C:\\Program Files\\Tools\\editor.exe\"");
}

struct HintCase {
    const char* Path;
    const char* Hint;
};

class DisplayNameTest : public MainFormTest, public ::testing::WithParamInterface<HintCase> {};

// The hint is the last path component, after a backslash or a drive colon, less its last four
// bytes. For example, setup becomes s, abcd becomes nothing and D:a.b.exe becomes a.b. Backslash
// bytes that are trail bytes of a double-byte character do not split the name.
TEST_P(DisplayNameTest, TooltipIsTheFileNameLessItsLastFourBytes) {
    Form1->DoCreate();
    HostDialogs::Get().Choices = {AnsiToWide(GetParam().Path)};
    Form1->ID1Click(Form1->ID[1]);
    EXPECT_EQ(Form1->SlotStateOf(1), 1);
    EXPECT_EQ(Form1->SlotHintOf(1), TText::FromAnsi(GetParam().Hint));
    EXPECT_EQ(Form1->ID[1]->Hint, AnsiToWide(GetParam().Hint));
}

INSTANTIATE_TEST_SUITE_P(Names, DisplayNameTest,
                         ::testing::Values(HintCase{"C:\\x\\a.exe", "a"}, HintCase{"C:\\x\\setup", "s"},
                                           HintCase{"C:\\x\\abcd", ""}, HintCase{"D:a.b.exe", "a.b"},
                                           // 0x5C as a trail byte is no separator
                                           HintCase{"C:\\\x95\x5C\\\x83\x5C\x83t\x83g.exe", "\x83\x5C\x83t\x83g"},
                                           // the cut would leave a lone lead byte: it goes too
                                           HintCase{"C:\\\x83\x5C" "abc", ""}));

// An inert slot ignores the click, opening no dialog and starting nothing. An empty choice stands
// for a cancelled dialog, and the empty slot stays at state 0 with no hint.
TEST_F(MainFormTest, InertSlotClickDoesNothingAndCancelledDialogChangesNothing) {
    Load("[State]\r\n3=2\r\n");
    HostDialogs::Get().Choices = {L"C:\\x\\a.exe"};
    Form1->ID1Click(Form1->ID[3]);
    EXPECT_TRUE(HostDialogs::Get().OfferedNames.empty());
    EXPECT_TRUE(HostLaunch::Get().Started.empty());
    HostDialogs::Get().Choices = {L""};
    Form1->ID1Click(Form1->ID[4]);
    EXPECT_EQ(Form1->SlotStateOf(4), 0);
    EXPECT_EQ(Form1->ID[4]->Hint, L"");
}

// Answers are used in order. The first No keeps slot 6. The first Yes empties slot 6's state,
// path, hint and icon. The second Yes empties inert slot 5, so three boxes are asked in all.
TEST_F(MainFormTest, DeleteAsksFirstAndOnlyYesEmptiesTheSlot) {
    Load("[State]\r\n5=2\r\n6=1\r\n[Path]\r\n6=" + Bracketed("C:\\x\\b.exe") + "\r\n[Hint]\r\n6=" +
         Bracketed("b") + "\r\n");
    HostForms::Get().MessageBoxAnswers = {7, 6, 6};  // No, Yes, Yes
    Form1->Delete[6]->Click();
    EXPECT_EQ(Form1->SlotStateOf(6), 1);
    EXPECT_EQ(Form1->ID[6]->Hint, L"b");
    Form1->Delete[6]->Click();
    EXPECT_EQ(Form1->SlotStateOf(6), 0);
    EXPECT_EQ(Form1->SlotPathOf(6), TText());
    EXPECT_EQ(Form1->ID[6]->Hint, L"");
    EXPECT_TRUE(Form1->ID[6]->Icon()->Empty());
    Form1->Delete[5]->Click();
    EXPECT_EQ(Form1->SlotStateOf(5), 0);
    ASSERT_EQ(HostForms::Get().MessageBoxes.size(), 3u);
    EXPECT_EQ(HostForms::Get().MessageBoxes[0].Text, L"このボタンを削除します。よろしいですか？");
    EXPECT_EQ(HostForms::Get().MessageBoxes[0].Caption, L"削除確認");
    EXPECT_EQ(HostForms::Get().MessageBoxes[0].Flags, 0x24u);
}

// Registering one slot and saving must change only that slot's three keys in the earlier file. The
// disk sees one replace write and no other file left in the folder. The form's Ini object reads
// the new values back.
TEST_F(MainFormTest, SaveReachesTheDiskAsOneWholeFile) {
    // A file of an earlier save with a slot registered and a section of the user's.
    const std::string Before = "[Mine]\r\nkeep=me\r\n" + FirstSaveFile();
    Load(Before);
    HostDialogs::Get().Choices = {L"C:\\x\\tool.exe"};
    Form1->ID1Click(Form1->ID[2]);
    const std::string After = Saved();
    EXPECT_EQ(HostPlatform::Get().FileWrites, std::vector<std::string>{"replace " + IniPath()});
    std::string Want = Before;
    // Replaces the first occurrence in Want and fails the test if the text is not there, so a
    // missing expected section cannot pass silently.
    auto Replace = [&Want](const std::string& From, const std::string& To) {
        const size_t At = Want.find(From);
        ASSERT_NE(At, std::string::npos) << From;
        Want.replace(At, From.size(), To);
    };
    Replace("[State]\r\n1=0\r\n2=0\r\n", "[State]\r\n1=0\r\n2=1\r\n");
    Replace("[Path]\r\n1=" + Bracketed("") + "\r\n2=" + Bracketed(""),
            "[Path]\r\n1=" + Bracketed("") + "\r\n2=" + Bracketed("C:\\x\\tool.exe"));
    Replace("[Hint]\r\n1=" + Bracketed("") + "\r\n2=" + Bracketed(""),
            "[Hint]\r\n1=" + Bracketed("") + "\r\n2=" + Bracketed("tool"));
    EXPECT_EQ(After, Want);
    EXPECT_EQ(ListFolder(Folder.Dir()), std::vector<AnsiString>{"quonta.ini"});
    // Later reads in the same run see what the save wrote.
    EXPECT_EQ(Form1->Ini->ReadText("Hint", "2", "d"), "tool");
    EXPECT_EQ(Form1->Ini->ReadInt("State", "2", 0), 1);
}

// One fault put on the host before a close: whether new files and renames are refused, whether the
// close then ends the program, and the FileWrites prefix on success.
struct CloseFaultCase {
    const char* Name;
    bool RefuseNewFiles;
    bool RefuseRename;
    bool Closes;
    const char* Write;  // what FileWrites records when the save succeeds
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const CloseFaultCase& C, std::ostream* Out) { *Out << C.Name; }

class CloseFaultTest : public MainFormTest, public ::testing::WithParamInterface<CloseFaultCase> {};

// When new files are refused, the save rewrites the file in place and still closes. When the
// rename is refused, it reports the file, keeps the old bytes, leaves no other file and keeps the
// window. In every case, a later close saves and ends.
TEST_P(CloseFaultTest, FailedSaveKeepsTheOldFileAndTheWindowAndFallbackSaves) {
    const CloseFaultCase& C = GetParam();
    const std::string Old = "[TabSetting]\r\nTab1=Games\r\n[State]\r\n1=2\r\n";
    Load(Old);
    Form1->Show();
    HostPlatform::Get().RefuseNewFiles = C.RefuseNewFiles;
    HostPlatform::Get().RefuseRename = C.RefuseRename;
    HostGui::Get().Send(Form1->Handle(), wm::Close);
    EXPECT_EQ(App->Terminated(), C.Closes);
    if (C.Closes) {
        EXPECT_TRUE(HostForms::Get().MessageBoxes.empty());
        EXPECT_EQ(HostPlatform::Get().FileWrites, std::vector<std::string>{C.Write + IniPath()});
        // The sections the file had keep their place and gain the missing
        // keys; the missing sections follow in the order of the writes.
        const std::string Full = FirstSaveFile();
        // Cuts one section out of the first-save file, from its header through the CRLF before the
        // next header, or to the end for the last section.
        auto Section = [&Full](const std::string& Name) {
            const size_t Begin = Full.find("[" + Name + "]");
            const size_t End = Full.find("\r\n[", Begin);
            return Full.substr(Begin, End == std::string::npos ? std::string::npos : End + 2 - Begin);
        };
        std::string Tabs = Section("TabSetting");
        Tabs.replace(Tabs.find(Bracketed("1")), 3, Bracketed("Games"));
        std::string State = Section("State");
        State.replace(State.find("1=0"), 3, "1=2");
        // The old file's sections come first, filled with their missing keys, and the other
        // sections follow in the order the save writes them.
        EXPECT_EQ(ReadBytes(IniPath()), Tabs + State + Section("Window") + Section("Path") + Section("Hint"));
        return;
    }
    ASSERT_EQ(HostForms::Get().MessageBoxes.size(), 1u);
    EXPECT_EQ(HostForms::Get().MessageBoxes[0].Text, AnsiToWide(IniPath()) + L" に書き込めません");
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(ReadBytes(IniPath()), Old);
    EXPECT_EQ(ListFolder(Folder.Dir()), std::vector<AnsiString>{"quonta.ini"});

    // Once the fault has gone, the next close saves everything and ends the program.
    HostPlatform::Get().RefuseRename = false;
    HostGui::Get().Send(Form1->Handle(), wm::Close);
    EXPECT_TRUE(App->Terminated());
    EXPECT_EQ(ReadBytes(IniPath()).find("[TabSetting]\r\nTab1=" + Bracketed("Games") + "\r\nTab2="), 0u);
}

// The third argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Faults, CloseFaultTest,
                         ::testing::Values(CloseFaultCase{"Replaced", false, false, true, "replace "},
                                           CloseFaultCase{"NoNewFileRewritesInPlace", true, false, true, "rewrite "},
                                           CloseFaultCase{"FailedRename", false, true, false, ""}),
                         [](const ::testing::TestParamInfo<CloseFaultCase>& Info) { return Info.param.Name; });
// Files dropped onto slot buttons, delivered as the window system delivers
// them: a WM_DROPFILES message to the button.
class SlotDropTest : public MainFormTest {
protected:
    // Each drop gets a new handle, 0x5000 plus the number of earlier drops, and its file list is
    // stored under that handle. The message goes to the slot button's window. Every drop must
    // release its handle, even one that changes nothing.
    void Drop(int Slot, const std::vector<std::wstring>& Files) {
        const uintptr_t Handle = 0x5000 + HostShellFiles::Get().Drops.size();
        HostShellFiles::Get().Drops[Handle] = Files;
        HostGui::Get().Send(Form1->ID[Slot]->Handle(), 0x0233 /* WM_DROPFILES */, Handle);
        EXPECT_EQ(HostShellFiles::Get().Released.back(), Handle) << "the drop is not released";
    }
    // Adds paths to the host's set of existing files, keeping those already there.
    void Exist(std::initializer_list<const wchar_t*> Paths) {
        for (const wchar_t* P : Paths) HostShellFiles::Get().Files.insert(P);
    }
};

// An empty slot takes the first dropped item that is an existing program, matched in any case of
// .exe, or a shortcut to one. A shortcut registers its target. Without either, the slot and its
// stored path stay as they were. No drop opens the dialog, starts anything or shows a box.
TEST_F(SlotDropTest, EmptySlotTakesTheFirstProgramOrShortcutToOne) {
    Load("[State]\r\n1=0\r\n2=0\r\n3=0\r\n4=0\r\n[Path]\r\n4=" + Bracketed("C:\\kept.exe") + "\r\n");
    Exist({L"C:\\docs\\a.txt", L"C:\\Prog\\Editor.EXE", L"C:\\Prog\\second.exe", L"C:\\links\\doc.lnk",
           L"C:\\links\\gone.lnk", L"C:\\links\\Editor.lnk"});
    HostShellFiles::Get().Shortcuts = {{L"C:\\links\\Editor.lnk", L"C:\\Prog\\Editor.EXE"},
                                       {L"C:\\links\\doc.lnk", L"C:\\docs\\a.txt"},
                                       {L"C:\\links\\gone.lnk", L"C:\\Prog\\gone.exe"}};
    struct Case {
        int Slot;
        std::vector<std::wstring> Files;
        int32_t State;
        std::string Path, Hint;
    };
    const Case Cases[] = {
        // Documents, a missing program, a folder named like one and shortcuts to
        // neither are passed over; the first program is taken, the rest ignored.
        {1,
         {L"C:\\docs\\a.txt", L"C:\\Prog\\missing.exe", L"C:\\Prog", L"C:\\links\\doc.lnk", L"C:\\links\\gone.lnk",
          L"C:\\Prog\\Editor.EXE", L"C:\\Prog\\second.exe"},
         1,
         "C:\\Prog\\Editor.EXE",
         "Editor"},
        // A shortcut registers its target, named after the target.
        {2, {L"C:\\links\\Editor.lnk"}, 1, "C:\\Prog\\Editor.EXE", "Editor"},
        // No program at all: nothing changes, not even a stored path.
        {4, {L"C:\\docs\\a.txt", L"C:\\links\\doc.lnk", L"C:\\Prog"}, 0, "C:\\kept.exe", ""},
        {3, {}, 0, "", ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Slot);
        Drop(C.Slot, C.Files);
        EXPECT_EQ(Form1->SlotStateOf(C.Slot), C.State);
        EXPECT_EQ(Form1->SlotPathOf(C.Slot), TText::FromAnsi(C.Path));
        EXPECT_EQ(Form1->SlotHintOf(C.Slot), TText::FromAnsi(C.Hint));
        EXPECT_EQ(Form1->ID[C.Slot]->Hint, AnsiToWide(C.Hint));
    }
    EXPECT_TRUE(HostLaunch::Get().Started.empty());
    EXPECT_TRUE(HostDialogs::Get().OfferedNames.empty()) << "a drop opened the dialog";
    EXPECT_TRUE(HostForms::Get().MessageBoxes.empty());
}

// A registered slot starts once, with every dropped file quoted in drop order, including a missing
// file and another program. Its own path is not in the host's files, so it leads the command line
// unquoted. The inert slot ignores its drop.
TEST_F(SlotDropTest, RegisteredSlotStartsItsProgramOnceWithTheFilesInOrder) {
    Load("[State]\r\n5=1\r\n6=2\r\n[Path]\r\n5=" + Bracketed("C:\\Tools\\with blank\\edit.exe") + "\r\n6=" +
         Bracketed("C:\\inert.exe") + "\r\n");
    Exist({L"C:\\Prog\\other.exe"});
    Drop(5, {L"C:\\docs\\b c.txt", L"C:\\docs\\a.txt", L"C:\\Prog\\other.exe", L"C:\\docs\\gone.txt"});
    Drop(6, {L"C:\\docs\\a.txt", L"C:\\Prog\\other.exe"});
    ASSERT_EQ(CommandLines(), (std::vector<std::wstring>{L"C:\\Tools\\with blank\\edit.exe \"C:\\docs\\b c.txt\" "
                                                        L"\"C:\\docs\\a.txt\" \"C:\\Prog\\other.exe\" "
                                                        L"\"C:\\docs\\gone.txt\""}));
    EXPECT_EQ(Form1->SlotStateOf(6), 2) << "an inert slot took a drop";
    EXPECT_EQ(Form1->SlotPathOf(5), TText::FromAnsi("C:\\Tools\\with blank\\edit.exe"));
}

// A dropped program outside the code page is stored whole, with its lossy ANSI form, and its hint
// comes from the wide name. Files dropped onto a registered slot reach the command line whole, and
// no short name replaces them.
TEST_F(SlotDropTest, PathsBeyondTheCodePageRegisterAndStartWhole) {
    Load("[State]\r\n1=1\r\n2=0\r\n3=0\r\n[Path]\r\n1=" + Bracketed("C:\\edit.exe") + "\r\n");
    Exist({L"C:\\edit.exe", L"C:\\caf\u00E9.exe", L"C:\\later.exe", L"C:\\表示\\ツール.exe", L"C:\\한글.txt"});
    // A short name does not stand in for the whole path any more.
    HostShellFiles::Get().ShortNames = {{L"C:\\한글.txt", L"C:\\D55C~1.TXT"}};
    Drop(2, {L"C:\\caf\u00E9.exe", L"C:\\later.exe"});
    EXPECT_EQ(Form1->SlotStateOf(2), 1);
    EXPECT_EQ(Form1->SlotPathOf(2), TText::FromWide(L"C:\\caf\u00E9.exe", "C:\\caf?.exe"));
    EXPECT_EQ(Form1->SlotHintOf(2).Wide(), L"caf\u00E9");
    EXPECT_EQ(Form1->ID[2]->Hint, L"caf\u00E9");
    // What the code page holds goes in as its bytes, as ever.
    Drop(3, {L"C:\\表示\\ツール.exe"});
    EXPECT_EQ(Form1->SlotPathOf(3), TText::FromAnsi("C:\\\x95\x5C\x8E\xA6\\\x83\x63\x81\x5B\x83\x8B.exe"));
    EXPECT_EQ(Form1->SlotHintOf(3), TText::FromAnsi("\x83\x63\x81\x5B\x83\x8B"));
    Drop(1, {L"C:\\한글.txt", L"C:\\表示.txt", L"C:\\caf\u00E9.txt"});
    Form1->ID1Click(Form1->ID[2]);
    EXPECT_EQ(CommandLines(), (std::vector<std::wstring>{
                                  L"\"C:\\edit.exe\" \"C:\\한글.txt\" \"C:\\表示.txt\" \"C:\\caf\u00E9.txt\"",
                                  L"\"C:\\caf\u00E9.exe\""}));
    EXPECT_TRUE(HostForms::Get().MessageBoxes.empty()) << "nothing is refused for its name";
}

// While the window is disabled, drops start nothing and register nothing, though Drop still checks
// that each one is released; enabling it again restores both.
TEST_F(SlotDropTest, NothingHappensWhileTheWindowIsDisabledByADialog) {
    Load("[State]\r\n1=1\r\n2=0\r\n[Path]\r\n1=" + Bracketed("C:\\edit.exe") + "\r\n");
    Exist({L"C:\\new.exe"});
    Form1->SetEnabled(false);
    Drop(1, {L"C:\\a.txt"});
    Drop(2, {L"C:\\new.exe"});
    EXPECT_TRUE(HostLaunch::Get().Started.empty());
    EXPECT_EQ(Form1->SlotStateOf(2), 0);
    Form1->SetEnabled(true);
    Drop(2, {L"C:\\new.exe"});
    EXPECT_EQ(Form1->SlotStateOf(2), 1);
}

// The 32-bit build on 64-bit Windows: a slot's path inside the system folder
// gives its icon, is found and starts through Sysnative; a dropped program or
// shortcut is taken when the 64-bit file is there; the settings file keeps the
// paths as they were written.
TEST_F(SlotDropTest, On64BitWindowsTheIconTheCheckAndTheStartMeetThe64BitFileAndTheTextStays) {
    // Wow64 with the system folder and Program Files variables as the 32-bit build sees them. Only
    // the 64-bit copies of the system programs exist, under Sysnative.
    auto& P = HostPlatform::Get();
    P.Wow64 = true;
    P.SystemDirectory = L"C:\\WINDOWS\\system32";
    P.Environment = {{L"ProgramFiles", L"C:\\Program Files (x86)"}, {L"ProgramW6432", L"C:\\Program Files"}};
    Exist({L"C:\\WINDOWS\\Sysnative\\wsl.exe", L"C:\\WINDOWS\\Sysnative\\osk.exe", L"C:\\Program Files\\App\\app.exe",
           L"C:\\links\\app.lnk"});
    HostShellFiles::Get().Shortcuts = {{L"C:\\links\\app.lnk", L"C:\\Program Files (x86)\\App\\app.exe"}};
    Load("[State]\r\n1=1\r\n[Path]\r\n1=" + Bracketed("C:\\WINDOWS\\SYSTEM32\\wsl.exe") + "\r\n");
    EXPECT_EQ(HostForms::Get().IconLookups, std::vector<std::wstring>{L"C:\\WINDOWS\\Sysnative\\wsl.exe"});

    Drop(2, {L"C:\\WINDOWS\\system32\\osk.exe"});
    Drop(3, {L"C:\\links\\app.lnk"});
    // The dropped system path is stored as it was dropped, while the shortcut's target is stored
    // after the mapping to the 64-bit Program Files folder.
    EXPECT_EQ(Form1->SlotPathOf(2), TText::FromAnsi("C:\\WINDOWS\\system32\\osk.exe"));
    EXPECT_EQ(Form1->ID[2]->Hint, L"osk");
    EXPECT_EQ(Form1->SlotPathOf(3), TText::FromAnsi("C:\\Program Files\\App\\app.exe"));
    EXPECT_EQ(HostForms::Get().IconLookups,
              (std::vector<std::wstring>{L"C:\\WINDOWS\\Sysnative\\wsl.exe", L"C:\\WINDOWS\\Sysnative\\osk.exe",
                                         L"C:\\Program Files\\App\\app.exe"}));
    for (int Slot : {1, 2, 3}) Form1->ID1Click(Form1->ID[Slot]);
    EXPECT_EQ(CommandLines(), (std::vector<std::wstring>{L"\"C:\\WINDOWS\\Sysnative\\wsl.exe\"",
                                                        L"\"C:\\WINDOWS\\Sysnative\\osk.exe\"",
                                                        L"\"C:\\Program Files\\App\\app.exe\""}));
    // The save writes each path as stored, keeping the upper-case SYSTEM32 of slot 1, not the
    // Sysnative form used for icons and starts.
    const std::string File = Saved();
    EXPECT_NE(File.find("[Path]\r\n1=" + Bracketed("C:\\WINDOWS\\SYSTEM32\\wsl.exe") + "\r\n2=" +
                        Bracketed("C:\\WINDOWS\\system32\\osk.exe") + "\r\n3=" +
                        Bracketed("C:\\Program Files\\App\\app.exe") + "\r\n"),
              std::string::npos);
}

// The help command names the help file beside the program, whatever the current
// directory; the quit request at the end names the same file.
struct HelpPathCase {
    // Exe is the program path the platform reports; Help is the help file path expected beside it.
    const wchar_t* Exe;
    const wchar_t* Help;
};

class HelpPathTest : public MainFormTest, public ::testing::WithParamInterface<HelpPathCase> {};

// The first click sets HelpFile and sends WinHelpW to the application's window; a second click
// sends the same call again. Destroying the application sends one more call with other arguments
// and the same file. The help file always takes its fixed name in the program's folder.
TEST_P(HelpPathTest, HelpOpensTheFileBesideTheProgramAndTheEndQuitsIt) {
    HostPlatform::Get().ExeFileName = GetParam().Exe;
    const std::wstring Expected = GetParam().Help;
    Form1->DoCreate();
    EXPECT_EQ(App->HelpFile, L"");
    Form1->Help1->Click();
    EXPECT_EQ(App->HelpFile, Expected);
    auto Calls = HostGui::Get().CallsNamed("WinHelpW");
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].Target, App->Handle()) << "the application's window, not the main window";
    EXPECT_EQ(Calls[0].Args, (std::vector<intptr_t>{3, 0}));
    EXPECT_EQ(Calls[0].Text, Expected);

    Form1->Help1->Click();  // again: the same call, nothing piles up
    ASSERT_EQ(HostGui::Get().CountOf("WinHelpW"), 2u);
    EXPECT_EQ(HostGui::Get().CallsNamed("WinHelpW")[1].Text, Expected);

    void* AppWindow = App->Handle();
    App.reset();
    Calls = HostGui::Get().CallsNamed("WinHelpW");
    ASSERT_EQ(Calls.size(), 3u);
    EXPECT_EQ(Calls[2].Target, AppWindow);
    EXPECT_EQ(Calls[2].Args, (std::vector<intptr_t>{2, 0}));
    EXPECT_EQ(Calls[2].Text, Expected);
}

INSTANTIATE_TEST_SUITE_P(Folders, HelpPathTest,
                         ::testing::Values(HelpPathCase{L"C:\\Program Files\\Quonta\\quonta.exe",
                                                        L"C:\\Program Files\\Quonta\\quonta.hlp"},
                                           // another program name: the help file keeps its own name
                                           HelpPathCase{L"D:\\tools\\launcher.exe", L"D:\\tools\\quonta.hlp"},
                                           // ソ ends in 0x5C in code page 932: no separator either
                                           HelpPathCase{L"C:\\ソ\\quonta.exe", L"C:\\ソ\\quonta.hlp"},
                                           HelpPathCase{L"C:\\a\\ソq.exe", L"C:\\a\\quonta.hlp"},
                                           // a folder beyond the code page
                                           HelpPathCase{L"C:\\Users\\한글\\quonta.exe", L"C:\\Users\\한글\\quonta.hlp"},
                                           HelpPathCase{L"E:quonta.exe", L"E:quonta.hlp"},
                                           HelpPathCase{L"\\\\server\\share\\q.exe", L"\\\\server\\share\\quonta.hlp"}));

// If the help command was never used, destroying the application sends no WinHelpW call.
TEST_F(MainFormTest, WithoutTheHelpCommandTheEndSendsNoQuitRequest) {
    Form1->DoCreate();
    App.reset();
    EXPECT_EQ(HostGui::Get().CountOf("WinHelpW"), 0u);
}

// ShipsWinHelp is true for every major version below 10 and false from 10 on; 6.2 stays true as
// the comment beside it explains.
TEST(WinHelpViewer, WindowsBefore10HaveOneAndNoneFrom10On) {
    const std::pair<TWindowsVersion, bool> Cases[] = {
        {{4, 0}, true},   // Windows 95 and NT 4.0
        {{5, 1}, true},   // XP
        {{6, 1}, true},   // 7
        {{6, 2}, true},   // 8, and 10 or 11 to a program that declares neither
        {{6, 3}, true},   // 8.1
        {{10, 0}, false}, // 10 and 11
        {{11, 0}, false},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(ShipsWinHelp(C.first), C.second) << C.first.Major << "." << C.first.Minor;
}

// On Windows 10 and later the help command opens the page beside the program
// in the browser; WinHelp is neither called nor told to quit at the end.
TEST_F(MainFormTest, FromWindows10OnHelpOpensThePageBesideTheProgramAndTheEndSendsNoQuitRequest) {
    // Version 10 makes help open the page with ShellExecuteExW, once per click, aimed at the
    // application's window; HelpFile stays empty and the end sends no WinHelpW.
    HostForms::Get().WindowsVersion = {10, 0};
    HostPlatform::Get().ExeFileName = L"C:\\ソ\\quonta.exe";  // 0x83 0x5C in code page 932: a trail byte 0x5C
    const std::wstring Page = L"C:\\ソ\\quonta.html";
    HostShellFiles::Get().Files = {Page};
    Form1->DoCreate();
    Form1->Help1->Click();
    Form1->Help1->Click();
    auto Opens = HostGui::Get().CallsNamed("ShellExecuteExW");
    ASSERT_EQ(Opens.size(), 2u);
    for (const HostCall& Open : Opens) {
        EXPECT_EQ(Open.Text, Page);
        EXPECT_EQ(Open.Target, App->Handle());
    }
    EXPECT_EQ(App->HelpFile, L"");
    App.reset();
    EXPECT_EQ(HostGui::Get().CountOf("WinHelpW"), 0u);
}

// Each click raises an Exception naming the missing page; a folder at that path does not count as
// the page, and neither the page nor the .hlp file is opened, now or when the application ends.
TEST_F(MainFormTest, AMissingPageIsReportedByNameAndNothingElseChanges) {
    HostForms::Get().WindowsVersion = {10, 0};
    HostShellFiles::Get().Files = {L"C:\\Program Files\\Quonta\\quonta.hlp"};
    HostShellFiles::Get().Folders = {L"C:\\Program Files\\Quonta\\quonta.html"};  // not a page either
    Form1->DoCreate();
    for (int Attempt = 0; Attempt < 2; ++Attempt) {
        try {
            Form1->Help1->Click();
            ADD_FAILURE() << "no error for the missing page";
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), L"次のヘルプファイルが見つかりません。\n\nC:\\Program Files\\Quonta\\quonta.html");
        }
    }
    EXPECT_EQ(HostGui::Get().CountOf("ShellExecuteExW"), 0u);
    EXPECT_EQ(HostGui::Get().CountOf("WinHelpW"), 0u) << "the .hlp file beside it is no stand-in";
    EXPECT_EQ(App->HelpFile, L"");
    App.reset();
    EXPECT_EQ(HostGui::Get().CountOf("WinHelpW"), 0u);
}

}  // namespace
