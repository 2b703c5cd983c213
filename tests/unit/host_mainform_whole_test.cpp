// The main window with paths, names and captions beyond the code page, on the
// host backend: what it shows, what it starts, the exact file its save
// writes, and what the next start makes of that file and of files that an
// older Quonta or a hand has changed since.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SysUtils.h"
#include "Unit1.h"
#include "Unit3.h"
#include "host/HostDialogs.h"
#include "host/HostForms.h"
#include "host/HostGui.h"
#include "host/HostLaunch.h"
#include "host/HostShellFiles.h"
#include "host/HostStdCtrls.h"
#include "support/HostProgramTest.h"
#include "support/SettingsText.h"
#include "support/TextValues.h"

using namespace IniTest;

namespace {

const std::wstring Proof = Utf16(u"C:\\\u30C6\u30B9\u30C8\\\u2665\uD55C\uAE00\U0001F600\\a b.exe");
// テスト in code page 932, then one "?" for each unit it lacks.
const std::string ProofAnsi = "C:\\\x83\x65\x83\x58\x83\x67\\?????\\a b.exe";
const std::string ProofWhole = "C:\\%u30C6%u30B9%u30C8\\%u2665%uD55C%uAE00%uD83D%uDE00\\a%20b.exe";

class MainFormWhole : public HostProgramTest {
protected:
    void Drop(int Slot, const std::vector<std::wstring>& Files) {
        const uintptr_t Handle = 0x5000 + HostShellFiles::Get().Drops.size();
        HostShellFiles::Get().Drops[Handle] = Files;
        HostGui::Get().Send(Form1->ID[Slot]->Handle(), 0x0233 /* WM_DROPFILES */, Handle);
    }
};

const std::string WindowSection = "[Window]\r\nForm.Flags=0\r\nForm.Show=1\r\nForm.MaxX=-1\r\nForm.MaxY=-1\r\n"
                                  "Form.X=245\r\nForm.Y=136\r\nForm.XSize=510\r\nForm.YSize=240\r\n";

// The file of a save with the given slots 1..3 and tab caption 1, the other
// slots empty, and Whole after it.
std::string SavedFile(const std::string& Tab1, const std::string (&Paths)[3], const std::string (&Hints)[3],
                      const std::string& Whole) {
    std::string F = WindowSection + "[TabSetting]\r\nTab1=" + Bracketed(Tab1) + "\r\nTab2=" + Bracketed("2") + "\r\nTab3=" +
                    Bracketed("3") + "\r\nTabPos=" + Bracketed("tpTop") + "\r\n";
    std::string State = "[State]\r\n", Path = "[Path]\r\n", Hint = "[Hint]\r\n";
    for (int N = 1; N <= 15; ++N) {
        const bool Used = N <= 3 && !Paths[N - 1].empty();
        State += std::to_string(N) + (Used ? "=1\r\n" : "=0\r\n");
        Path += std::to_string(N) + "=" + Bracketed(N <= 3 ? Paths[N - 1] : "") + "\r\n";
        Hint += std::to_string(N) + "=" + Bracketed(N <= 3 ? Hints[N - 1] : "") + "\r\n";
    }
    return F + State + Path + Hint + Whole;
}

TEST_F(MainFormWhole, WholePathsNamesAndCaptionsAreShownStartedSavedBesideTheirOldKeysAndLoadedAgain) {
    const std::wstring Cafe = L"C:\\\u2665\\caf\u00E9.exe";
    HostShellFiles::Get().Files = {Proof, Cafe, L"C:\\Tools\\tool.exe"};
    HostShellFiles::Get().ShortNames = {{Cafe, L"C:\\_~1\\CAFE~1.EXE"}};
    HostForms::Get().FileIcons = {{Proof, HostGui::Get().NewIcon()}};
    Start(WindowSection);
    HostDialogs::Get().Choices = {Proof};
    Form1->ID1Click(Form1->ID[1]);
    Drop(2, {Cafe});
    Drop(3, {L"C:\\Tools\\tool.exe"});
    FormSet->Show();
    HostStdCtrls::Type(FormSet->Edit1->Handle(), L"\uD55C\uAD6D \u2665");
    FormSet->BitBtn1Click(nullptr);

    // Shown and started whole; the icon comes from the whole path.
    EXPECT_EQ(HostForms::Get().IconLookups.at(0), Proof);
    EXPECT_FALSE(Form1->ID[1]->Icon()->Empty());
    EXPECT_EQ(Form1->ID[1]->Hint, L"a b") << "the whole name, not a short one";
    EXPECT_EQ(Form1->ID[2]->Hint, L"caf\u00E9");
    EXPECT_EQ(HostForms::Get().TabItems[Form1->PageControl1->Handle()][0], L"\uD55C\uAD6D \u2665");
    Form1->ID1Click(Form1->ID[1]);
    Form1->ID1Click(Form1->ID[2]);
    ASSERT_EQ(HostLaunch::Get().Started.size(), 2u);
    EXPECT_EQ(HostLaunch::Get().Started[0].ApplicationName, Proof);
    EXPECT_EQ(HostLaunch::Get().Started[0].CommandLine, L"\"" + Proof + L"\"");
    EXPECT_EQ(HostLaunch::Get().Started[1].CommandLine, L"\"" + Cafe + L"\"");

    // The old keys hold what an older Quonta can use: the short name where
    // there is one, else the code page's conversion; the whole forms follow.
    const std::string Expected = SavedFile(
        "?? ?", {ProofAnsi, "C:\\_~1\\CAFE~1.EXE", "C:\\Tools\\tool.exe"}, {"a b", "caf?", "tool"},
        "[TabSettingW]\r\nTab1=%uD55C%uAD6D%20%u2665,??%20?\r\n"
        "[PathW]\r\n1=" + ProofWhole + ",C:\\%83e%83X%83g\\?????\\a%20b.exe\r\n"
        "2=C:\\%u2665\\caf%E9.exe,C:\\_~1\\CAFE~1.EXE\r\n"
        "[HintW]\r\n2=caf%E9,caf?\r\n");
    const std::string First = SaveAndRead();
    EXPECT_EQ(First, Expected);
    Stop();

    HostLaunch::Reset();
    Start();
    EXPECT_EQ(Form1->SlotPathOf(1).Wide(), Proof);
    EXPECT_EQ(Form1->SlotPathOf(2).Wide(), Cafe);
    EXPECT_EQ(Form1->SlotPathOf(3), TText::FromAnsi("C:\\Tools\\tool.exe"));
    EXPECT_EQ(Form1->ID[1]->Hint, L"a b");
    EXPECT_EQ(Form1->ID[2]->Hint, L"caf\u00E9");
    EXPECT_EQ(Form1->TabSheet1->CaptionW(), L"\uD55C\uAD6D \u2665");
    EXPECT_EQ(FormSet->Edit1->Text().Wide(), L"\uD55C\uAD6D \u2665");
    Form1->ID1Click(Form1->ID[1]);
    ASSERT_EQ(HostLaunch::Get().Started.size(), 1u);
    EXPECT_EQ(HostLaunch::Get().Started[0].CommandLine, L"\"" + Proof + L"\"");
    EXPECT_EQ(SaveAndRead(), First) << "a second save changes nothing";
}

TEST_F(MainFormWhole, AFileWithoutWholeFormsIsSavedByteForByteAsBefore) {
    const std::string Before = SavedFile("Games", {"C:\\Tools\\tool.exe", "", "\x83\x5C\xFF raw"}, {"tool", "", "x"},
                                         "");
    Start(Before);
    HostDialogs::Get().Choices = {L"C:\\\u8868\\\u30C4\u30FC\u30EB.exe"};
    Form1->ID1Click(Form1->ID[2]);
    EXPECT_EQ(SaveAndRead(),
              SavedFile("Games",
                        {"C:\\Tools\\tool.exe", "C:\\\x95\x5C\\\x83\x63\x81\x5B\x83\x8B.exe", "\x83\x5C\xFF raw"},
                        {"tool", "\x83\x63\x81\x5B\x83\x8B", "x"}, ""));
}

TEST_F(MainFormWhole, WholeFormsThatNoLongerMatchOrReadAreLeftForTheOldKeysAndGoAtTheSave) {
    const std::string Before = SavedFile(
        "??", {"C:\\new.exe", ProofAnsi, "?"}, {"new", "a b", "?"},
        // Slot 1's old key was changed by an older Quonta; slot 3's whole form
        // does not read; slot 2's holds.
        "[PathW]\r\n1=" + ProofWhole + ",C:\\%83e%83X%83g\\?????\\a%20b.exe\r\n"
        "2=" + ProofWhole + ",C:\\%83e%83X%83g\\?????\\a%20b.exe\r\n3=%u2665%,?\r\n"
        "[Mine]\r\nkeep=me\r\n"
        "[TabSettingW]\r\nTab1=%uD55C,?\r\n");
    Start(Before);
    EXPECT_EQ(Form1->SlotPathOf(1), TText::FromAnsi("C:\\new.exe"));
    EXPECT_EQ(Form1->SlotPathOf(2).Wide(), Proof);
    EXPECT_EQ(Form1->SlotPathOf(3), TText::FromAnsi("?"));
    EXPECT_EQ(Form1->TabSheet1->CaptionText(), TText::FromAnsi("??")) << "recorded as ?, the old key holds ??";
    const std::string After = SaveAndRead();
    EXPECT_EQ(After, SavedFile("??", {"C:\\new.exe", ProofAnsi, "?"}, {"new", "a b", "?"},
                               "[PathW]\r\n2=" + ProofWhole + ",C:\\%83e%83X%83g\\?????\\a%20b.exe\r\n"
                               "[Mine]\r\nkeep=me\r\n"));

    // A slot deleted: its whole form goes, and the section with the last one.
    HostForms::Get().MessageBoxAnswers = {6};
    Form1->Delete[2]->Click();
    const std::string Emptied = SaveAndRead();
    EXPECT_EQ(Emptied, SavedFile("??", {"C:\\new.exe", "", "?"}, {"new", "", "?"}, "[Mine]\r\nkeep=me\r\n"));
}

struct WholeNameCase {
    std::wstring Path;
    std::wstring Hint;
};

TEST_F(MainFormWhole, TheTooltipOfAWholeNameDropsItsLastFourUtf16Units) {
    const WholeNameCase Cases[] = {
        {Utf16(u"C:\\x\\\u2665.exe"), L"\u2665"},
        {Utf16(u"C:\\x\\\U0001F600.exe"), Utf16(u"\U0001F600")},
        {Utf16(u"C:\\x\\\uD55C\uAE00\U0001F600"), L""},  // four units
        {Utf16(u"C:\\x\\ab\uD55C\U0001F600x"), Utf16(u"ab")},
        // The cut would leave a high surrogate without its pair: it goes too.
        {Utf16(u"C:\\x\\\u2665b\U0001F600cde"), Utf16(u"\u2665b")},
        {Utf16(u"C:\\x\\\xDC00\u2665.exe"), Utf16(u"\xDC00\u2665")},  // a lone surrogate stays as it is
        {Utf16(u"D:\u2665:n\u2665.exe"), Utf16(u"n\u2665")},
    };
    Start();
    for (const WholeNameCase& C : Cases) {
        SCOPED_TRACE(::testing::PrintToString(C.Path));
        HostDialogs::Get().Choices = {C.Path};
        Form1->ID1Click(Form1->ID[4]);
        EXPECT_EQ(Form1->SlotPathOf(4).Wide(), C.Path);
        EXPECT_EQ(Form1->ID[4]->Hint, C.Hint);
        EXPECT_EQ(Form1->SlotHintOf(4).Wide(), C.Hint);
        HostForms::Get().MessageBoxAnswers = {6};
        Form1->Delete[4]->Click();
    }
}

}  // namespace
