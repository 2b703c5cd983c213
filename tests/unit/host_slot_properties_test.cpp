// A slot's properties in the main window: what the load takes from their
// sections, what the save writes (nothing at all for a slot without any,
// and the key and an emptied section removed when set back), and the start a
// click and a drop make with them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Unit1.h"
#include "Unit4.h"
#include "host/HostDialogs.h"
#include "host/HostForms.h"
#include "host/HostGui.h"
#include "host/HostLaunch.h"
#include "host/HostPlatform.h"
#include "host/HostShellFiles.h"
#include "support/IniTestFiles.h"
#include "support/SettingsText.h"
#include "support/StartUp.h"

using namespace IniTest;

namespace {

TText Ansi(const char* Bytes) { return TText::FromAnsi(Bytes); }

class SlotProperties : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTestPlatform();
        HostGui::Reset();
        HostForms::Reset();
        HostDialogs::Reset();
        HostShellFiles::Reset();
        HostLaunch::Reset();
        // Relative references such as .\tools\x.exe resolve against this executable's folder, so
        // x.exe sits under Q:\Quonta in both the file list and the saved paths.
        HostPlatform::Get().ExeFileName = L"Q:\\Quonta\\quonta.exe";
        // Only these two files and this one folder exist for the shell; tests that clear Folders
        // or insert into Files change what a start or an icon lookup finds.
        HostShellFiles::Get().Files = {L"Q:\\Quonta\\tools\\x.exe", L"C:\\Tools\\editor.exe"};
        HostShellFiles::Get().Folders = {L"C:\\Work"};
        // The main window is created against IniPath, and TearDown hands it to StartUp::End again.
        App = StartUp::MainWindow(IniPath());
    }
    void TearDown() override { StartUp::End(App); }

    AnsiString IniPath() const { return Folder.Path("quonta.ini"); }
    // The bytes are written before DoCreate so the form reads exactly them; a later DoCreate in a
    // test rereads whatever the last save left on disk.
    void Load(const std::string& Bytes) {
        WriteBytes(IniPath(), Bytes);
        Form1->DoCreate();
    }
    // The close query is the step that writes the settings, so the file's bytes are read only
    // after it; CanClose is only an out parameter here.
    std::string Saved() {
        bool CanClose = true;
        Form1->FormCloseQuery(Form1, CanClose);
        return ReadBytes(IniPath());
    }

    // Folder is declared before App, so App is destroyed first and each test works on its own
    // settings file.
    TTempFolder Folder;
    std::unique_ptr<TApplication> App;
};

// A file as a save leaves it, slots 1 and 2 registered; Extra goes at its end.
std::string File(const std::string& Extra = "") {
    // Tabs 1 to 3 and TabPos in bracketed form, in the order a save writes them.
    std::string F = "[TabSetting]\r\nTab1=" + Bracketed("1") + "\r\nTab2=" + Bracketed("2") + "\r\nTab3=" +
                    Bracketed("3") + "\r\nTabPos=" + Bracketed("tpTop") + "\r\n";
    std::string State = "[State]\r\n", Path = "[Path]\r\n", Hint = "[Hint]\r\n";
    // One key per slot for 15 slots: slots 1 and 2 get state 1 with a path and hint, every other
    // slot state 0 and empty brackets, e.g. N=3 gives "3=0", "3=" + Bracketed("") in Path and the
    // same in Hint.
    for (int N = 1; N <= 15; ++N) {
        const std::string K = std::to_string(N);
        State += K + (N <= 2 ? "=1\r\n" : "=0\r\n");
        Path += K + "=" + Bracketed(N == 1 ? "C:\\Tools\\editor.exe" : N == 2 ? "Q:\\Quonta\\tools\\x.exe" : "") +
                "\r\n";
        Hint += K + "=" + Bracketed(N == 1 ? "editor" : N == 2 ? "x" : "") + "\r\n";
    }
    // Window closes the file and Extra follows it, so comparing a save against File(X) also checks
    // that property sections are written after Window.
    return F + State + Path + Hint + "[Window]\r\nForm.Flags=0\r\nForm.Show=1\r\nForm.MaxX=-1\r\nForm.MaxY=-1\r\n"
                                      "Form.X=245\r\nForm.Y=136\r\nForm.XSize=510\r\nForm.YSize=240\r\n" + Extra;
}

// One value for each property section: slot 2 has a relative reference and RunAs, slot 1 has
// arguments with outer spaces and a quoted pair, plus a working folder; the next test shows
// ShowCmd 2 loading as ssMaximized and 1 as ssMinimized.
const std::string AllSet = "[PathRef]\r\n2=" + Bracketed(".\\tools\\x.exe") + "\r\n[Args]\r\n1=" +
                           Bracketed(" --p \"A B\" ") + "\r\n[WorkDir]\r\n1=" + Bracketed("C:\\Work") +
                           "\r\n[ShowCmd]\r\n1=2\r\n2=1\r\n[RunAs]\r\n2=1\r\n";

// With no property sections, a load followed by a save must reproduce the file exactly.
TEST_F(SlotProperties, AFileWithoutPropertiesIsSavedByteForByte) {
    Load(File());
    HostPlatform::Get().FileWrites.clear();
    const std::string Before = ReadBytes(IniPath());
    EXPECT_EQ(Saved(), Before);
}

// Slot 1 has no PathRef key, so its Reference stays empty, and with no RunAs key its RunAs is 0.
TEST_F(SlotProperties, EachSectionLoadsIntoItsSlotAndSavesBackUnchanged) {
    Load(File(AllSet));
    const TSlotProperties& A = Form1->SlotPropertiesOf(1);
    EXPECT_TRUE(A.Reference.Empty());
    EXPECT_EQ(A.Arguments.Ansi(), " --p \"A B\" ");
    EXPECT_EQ(A.Folder.Ansi(), "C:\\Work");
    EXPECT_EQ(A.Show, ssMaximized);
    EXPECT_EQ(A.RunAs, 0);
    const TSlotProperties& B = Form1->SlotPropertiesOf(2);
    EXPECT_EQ(B.Reference.Ansi(), ".\\tools\\x.exe");
    EXPECT_EQ(B.Show, ssMinimized);
    EXPECT_EQ(B.RunAs, 1);
    // The save must give back AllSet with the same sections, keys and order.
    EXPECT_EQ(Saved(), File(AllSet));
}

// The absolute Path names P:, but the reference .\tools\x.exe resolves against the running
// executable on Q:, so the slot path, the started program and the saved Path all take the Q: form.
TEST_F(SlotProperties, ARelativeSlotFollowsTheLauncherToAnotherDriveAndPathKeepsTheAbsoluteForm) {
    // Written on P:, read on Q:.
    std::string Old = File("[PathRef]\r\n2=" + Bracketed(".\\tools\\x.exe") + "\r\n");
    const std::string OldPath = "2=" + Bracketed("P:\\Quonta\\tools\\x.exe");
    // The P: and Q: keys have equal length, so replacing OldPath.size() characters at the found
    // position overwrites exactly the old key.
    Old.replace(Old.find("2=" + Bracketed("Q:\\Quonta\\tools\\x.exe")), OldPath.size(), OldPath);
    Load(Old);
    EXPECT_EQ(Form1->SlotPathOf(2).Wide(), L"Q:\\Quonta\\tools\\x.exe");
    Form1->ID1Click(Form1->ID[2]);
    ASSERT_EQ(HostLaunch::Get().Started.size(), 1u);
    EXPECT_EQ(HostLaunch::Get().Started[0].ApplicationName, L"Q:\\Quonta\\tools\\x.exe");
    EXPECT_EQ(Saved(), File("[PathRef]\r\n2=" + Bracketed(".\\tools\\x.exe") + "\r\n"));
}

// A default TSlotProperties drops all of slot 1's keys; slot 2 keeps its reference and RunAs, but
// ssNormal removes ShowCmd's last key, so the header goes as well.
TEST_F(SlotProperties, ValuesSetBackToTheDefaultLeaveNoKeyAndNoEmptySection) {
    Load(File(AllSet));
    Form1->SetSlot(1, Ansi("C:\\Tools\\editor.exe"), Ansi("editor"), TSlotProperties());
    TSlotProperties B = Form1->SlotPropertiesOf(2);
    B.Show = ssNormal;
    Form1->SetSlot(2, Ansi("Q:\\Quonta\\tools\\x.exe"), Ansi("x"), B);
    EXPECT_EQ(Saved(), File("[PathRef]\r\n2=" + Bracketed(".\\tools\\x.exe") + "\r\n[RunAs]\r\n2=1\r\n"));
    // Clearing slot 2 as well leaves no property section at all.
    Form1->SetSlot(2, Ansi("Q:\\Quonta\\tools\\x.exe"), Ansi("x"), TSlotProperties());
    EXPECT_EQ(Saved(), File());
}

// A value holding line breaks or section-like text must not produce lines that a reload reads as
// keys or headers.
TEST_F(SlotProperties, ALineBreakOrABracketInAValueStaysInsideItsOwnEntry) {
    Load(File());
    TSlotProperties P;
    P.Arguments = Ansi("a\r\n[State]\r\n1=0");
    P.Folder = Ansi("[Path]");
    Form1->SetSlot(1, Ansi("C:\\Tools\\editor.exe"), Ansi("editor"), P);
    const std::string F = Saved();
    // Each CR and each LF is written as a space, so "a\r\n[State]\r\n1=0" becomes "a  [State]
    // 1=0", with two spaces per break.
    EXPECT_NE(F.find("[Args]\r\n1=" + Bracketed("a  [State]  1=0") + "\r\n"), std::string::npos);
    EXPECT_NE(F.find("[WorkDir]\r\n1=" + Bracketed("[Path]") + "\r\n"), std::string::npos);
    // After the reload, the embedded "1=0" has not changed slot 1's state, and "[Path]" in WorkDir
    // has not started a section.
    Form1->DoCreate();
    EXPECT_EQ(Form1->SlotStateOf(1), 1);
    EXPECT_EQ(Form1->SlotPathOf(1).Ansi(), "C:\\Tools\\editor.exe");
    EXPECT_EQ(Form1->SlotPropertiesOf(1).Folder.Ansi(), "[Path]");
}

// Slot 1 has WorkDir and ShowCmd in AllSet but no RunAs key, so both the click and the drop start
// in C:\Work, maximized and not elevated.
TEST_F(SlotProperties, AClickAndADropStartWithTheSlotsProperties) {
    Load(File(AllSet));
    Form1->ID1Click(Form1->ID[1]);
    Form1->IDDropFiles(Form1->ID[1], {L"C:\\d e.txt"});
    ASSERT_EQ(HostLaunch::Get().Started.size(), 2u);
    for (const TProcessStart& S : HostLaunch::Get().Started) {
        EXPECT_EQ(S.Directory, L"C:\\Work");
        EXPECT_EQ(S.Show, ssMaximized);
        EXPECT_FALSE(S.Elevated);
    }
    // The command line is the quoted program, a space, then the arguments verbatim; the arguments'
    // own leading space therefore gives two spaces, and a drop adds a space and the dropped name
    // in quotes.
    EXPECT_EQ(HostLaunch::Get().Started[0].CommandLine, L"\"C:\\Tools\\editor.exe\"  --p \"A B\" ");
    EXPECT_EQ(HostLaunch::Get().Started[1].CommandLine, L"\"C:\\Tools\\editor.exe\"  --p \"A B\"  \"C:\\d e.txt\"");
    EXPECT_TRUE(HostForms::Get().MessageBoxes.empty());
}

// With the folder list emptied, C:\Work is missing: the click starts nothing and shows a single
// message that names the folder.
TEST_F(SlotProperties, AMissingFolderIsNamedAndARefusedElevationShowsNothing) {
    Load(File(AllSet));
    HostShellFiles::Get().Folders.clear();
    Form1->ID1Click(Form1->ID[1]);
    EXPECT_TRUE(HostLaunch::Get().Started.empty());
    ASSERT_EQ(HostForms::Get().MessageBoxes.size(), 1u);
    EXPECT_NE(HostForms::Get().MessageBoxes[0].Text.find(L"C:\\Work"), std::wstring::npos);

    // Slot 2 has RunAs=1, so its start is marked elevated; a refused elevation adds no message box
    // and leaves the slot's state at 1.
    HostLaunch::Get().RefuseElevation = true;
    Form1->ID1Click(Form1->ID[2]);
    ASSERT_EQ(HostLaunch::Get().Started.size(), 1u);
    EXPECT_TRUE(HostLaunch::Get().Started[0].Elevated);
    EXPECT_EQ(HostForms::Get().MessageBoxes.size(), 1u);
    EXPECT_EQ(Form1->SlotStateOf(2), 1);
}

// Loading looks up icons in slot order, with slot 2 at the Q: path its reference resolves to.
TEST_F(SlotProperties, TheRelativeSlotsIconComesFromWhereItResolvesAndDeleteForgetsEveryProperty) {
    Load(File(AllSet));
    EXPECT_EQ(HostForms::Get().IconLookups,
              (std::vector<std::wstring>{L"C:\\Tools\\editor.exe", L"Q:\\Quonta\\tools\\x.exe"}));
    HostForms::Get().MessageBoxAnswers = {idc::Yes};
    Form1->DeleteClick(1);
    Form1->DeleteClick(2);
    EXPECT_TRUE(Form1->SlotPropertiesOf(1).Folder.Empty());
    EXPECT_TRUE(Form1->SlotPropertiesOf(1).Arguments.Empty());
    // Once both slots are deleted, the save holds no property section, not even an empty header.
    const std::string F = Saved();
    for (const char* Section : {"[PathRef]", "[Args]", "[WorkDir]", "[ShowCmd]", "[RunAs]"})
        EXPECT_EQ(F.find(Section), std::string::npos) << Section;
}

TEST_F(SlotProperties, AChosenIconShowsAndAnIconFileThatIsGoneGivesTheProgramsOwn) {
    // Icons exist for set.dll at index 3 and for both programs; only set.dll is added to the
    // existing files, so gone.dll is missing.
    HostForms::Get().FileIcons[L"C:\\Icons\\set.dll,3"] = HostGui::Get().NewIcon();
    HostForms::Get().FileIcons[L"Q:\\Quonta\\tools\\x.exe"] = HostGui::Get().NewIcon();
    HostForms::Get().FileIcons[L"C:\\Tools\\editor.exe"] = HostGui::Get().NewIcon();
    HostShellFiles::Get().Files.insert(L"C:\\Icons\\set.dll");
    const std::string Icons =
        "[IconFile]\r\n1=" + Bracketed("C:\\Icons\\set.dll") + "\r\n2=" + Bracketed("C:\\Icons\\gone.dll") +
        "\r\n[IconIndex]\r\n1=3\r\n2=1\r\n";
    HostForms::Get().IconLookups.clear();
    Load(File(Icons));
    // Slot 1 from its chosen file alone; slot 2's choice is gone: its program's own.
    EXPECT_EQ(HostForms::Get().IconLookups, (std::vector<std::wstring>{L"C:\\Icons\\set.dll", L"C:\\Icons\\gone.dll",
                                                                      L"Q:\\Quonta\\tools\\x.exe"}));
    EXPECT_FALSE(Form1->ID[1]->Icon()->Empty());
    EXPECT_FALSE(Form1->ID[2]->Icon()->Empty());
    EXPECT_EQ(Saved(), File(Icons)) << "the choice stays for when the file is back";

    // Set back to the program's own: its keys go, and the icon is the program's.
    HostForms::Get().IconLookups.clear();
    // Clearing IconFile and IconIndex returns slot 1 to its program's icon: the only lookup is the
    // program path, and only slot 2's keys stay in the save.
    TSlotProperties P = Form1->SlotPropertiesOf(1);
    P.IconFile = TText();
    P.IconIndex = 0;
    Form1->SetSlot(1, Ansi("C:\\Tools\\editor.exe"), Ansi("editor"), P);
    EXPECT_EQ(HostForms::Get().IconLookups, (std::vector<std::wstring>{L"C:\\Tools\\editor.exe"}));
    EXPECT_EQ(Saved(), File("[IconFile]\r\n2=" + Bracketed("C:\\Icons\\gone.dll") + "\r\n[IconIndex]\r\n2=1\r\n"));
}

// Arguments outside the code page are saved twice: Args holds the ANSI form with a '?' for each
// character lost, and ArgsW holds the full text that the reload and the start use.
TEST_F(SlotProperties, ATextBeyondTheCodePageKeepsItsAnsiFormAndComesBackWhole) {
    Load(File());
    TSlotProperties P;
    P.Arguments = TText::FromWide(L"--name \u2665\uD55C");
    Form1->SetSlot(1, Ansi("C:\\Tools\\editor.exe"), Ansi("editor"), P);
    const std::string F = Saved();
    EXPECT_NE(F.find("[Args]\r\n1=" + Bracketed("--name ??") + "\r\n"), std::string::npos) << F;
    EXPECT_NE(F.find("[ArgsW]\r\n1="), std::string::npos) << F;
    Form1->DoCreate();
    EXPECT_EQ(Form1->SlotPropertiesOf(1).Arguments.Wide(), L"--name \u2665\uD55C");
    Form1->ID1Click(Form1->ID[1]);
    ASSERT_EQ(HostLaunch::Get().Started.size(), 1u);
    // The arguments have no leading space here, so a single space follows the quoted program.
    EXPECT_EQ(HostLaunch::Get().Started[0].CommandLine, L"\"C:\\Tools\\editor.exe\" --name \u2665\uD55C");
}

// The dialog's icon: the system's picker, opened on the icon the slot shows;
// where the system has none, the open-file dialog and the file's first icon;
// 既定 the program's own again. (The host's modal loop returns at once, so
// the dialog's buttons are pressed after its opening.)
TEST_F(SlotProperties, TheIconPickerOrWhereThereIsNoneTheFileDialogChoosesTheSlotsIcon) {
    Load(File());
    auto& Dialogs = HostDialogs::Get();
    // Opens slot 1's properties, presses the icon button and then OK; PropDlg must exist once
    // PropertyClick returns.
    const auto ChooseIcon = [&] {
        Form1->PropertyClick(1);
        ASSERT_TRUE(PropDlg);
        PropDlg->IconBtnClick(PropDlg->IconBtn);
        PropDlg->BitBtn1Click(PropDlg->BitBtn1);
    };
    using Offer = std::vector<std::pair<std::wstring, int>>;
    Dialogs.IconChoices = {{L"C:\\Icons\\set.dll", 3}};
    ChooseIcon();
    // The picker opens on the icon the slot currently shows: the program itself at index 0.
    EXPECT_EQ(Dialogs.IconsOffered, (Offer{{L"C:\\Tools\\editor.exe", 0}})) << "the program's own icon first";
    EXPECT_EQ(Form1->SlotPropertiesOf(1).IconFile.Wide(), L"C:\\Icons\\set.dll");
    EXPECT_EQ(Form1->SlotPropertiesOf(1).IconIndex, 3);

    // Cancelled: nothing changes.
    Dialogs.IconChoices = {{L"", 0}};
    // An empty name is the picker's cancel; it was offered set.dll at index 3, and the slot keeps
    // index 3.
    ChooseIcon();
    EXPECT_EQ(Dialogs.IconsOffered.back(), (std::pair<std::wstring, int>{L"C:\\Icons\\set.dll", 3}));
    EXPECT_EQ(Form1->SlotPropertiesOf(1).IconIndex, 3);

    // With no picker, the open-file dialog is offered the current icon file's name, and the chosen
    // file takes index 0.
    Dialogs.HasIconPicker = false;
    Dialogs.Choices = {L"C:\\Icons\\other.ico"};
    ChooseIcon();
    EXPECT_EQ(Dialogs.OfferedNames.back(), L"C:\\Icons\\set.dll");
    EXPECT_EQ(Form1->SlotPropertiesOf(1).IconFile.Wide(), L"C:\\Icons\\other.ico");
    EXPECT_EQ(Form1->SlotPropertiesOf(1).IconIndex, 0);

    // The reset button returns the slot to its program's icon, and OK stores that, so the save
    // again equals File().
    Form1->PropertyClick(1);
    PropDlg->IconResetBtnClick(PropDlg->IconResetBtn);
    PropDlg->BitBtn1Click(PropDlg->BitBtn1);
    EXPECT_TRUE(Form1->SlotPropertiesOf(1).IconFile.Empty());
    EXPECT_EQ(Saved(), File()) << "the program's own icon leaves no key";
}

TEST_F(SlotProperties, ThePropertiesItemIsGreyedForAnEmptyOrInertSlot) {
    std::string F = File();
    // 17 is the length of "[State]\r\n1=1\r\n2=1" (7+2+3+2+3), so only slot 2's state changes, to
    // 2; slot 3 is empty with state 0.
    F.replace(F.find("[State]\r\n1=1\r\n2=1"), 17, "[State]\r\n1=1\r\n2=2");
    Load(F);
    for (int N : {1, 2, 3}) {
        Form1->SlotMenu[N]->OnPopup(Form1->SlotMenu[N]);
        // Only slot 1, with state 1 and a path, enables its Properties item; slot 2 with state 2
        // and the empty slot 3 grey it.
        EXPECT_EQ(Form1->Property[N]->Enabled, N == 1) << N;
    }
}

}  // namespace
