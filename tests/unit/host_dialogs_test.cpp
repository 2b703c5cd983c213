// The tab settings dialog, the About box and the main menu's commands on the
// host backend, with the main window they work on: layouts, what start-up
// makes, filling, OK, Cancel, the reset and its question, captions of every
// shape through the settings file, stay on top and the help calls.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "SysUtils.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "host/HostDialogs.h"
#include "host/HostForms.h"
#include "host/HostGui.h"
#include "host/HostStdCtrls.h"
#include "support/HostProgramTest.h"
#include "support/IniTestFiles.h"
#include "support/SettingsText.h"
#include "support/StartUp.h"
#include "support/TextValues.h"

using namespace IniTest;

namespace {

// Fixture for the program-level tests; each test calls Start, optionally with settings-file text,
// and then works on the main window and the two dialogs that start-up makes.
class DialogsTest : public HostProgramTest {
protected:
    // Types by the edit's handle into the host's window for it, unlike SetText, which later tests
    // call on the control itself.
    static void Type(TEdit* Edit, const std::wstring& Text) { HostStdCtrls::Type(Edit->Handle(), Text); }
    // Looks up the host's record for the control's window; at() throws if that handle has no
    // record.
    static HostWindow& WindowOf(TWinControl* C) { return HostGui::Get().Windows.at(C->Handle()); }
};

// Builds a [TabSetting] section with CRLF line ends and every value passed through Bracketed. It
// serves both as Start input and as the exact text searched for in a saved file, so its spacing
// and key order must match what the program writes.
std::string TabSettings(const std::string& T1, const std::string& T2, const std::string& T3, const char* Pos) {
    return "[TabSetting]\r\nTab1=" + Bracketed(T1) + "\r\nTab2=" + Bracketed(T2) + "\r\nTab3=" + Bracketed(T3) +
           "\r\nTabPos=" + Bracketed(Pos) + "\r\n";
}

// Compares every control of the tab settings dialog with a table of its stored layout, then checks
// the form's own border, icon, caption and position.
TEST_F(DialogsTest, TabSettingsLayoutIsTheStoredOne) {
    Start();
    TFormSet& F = *FormSet;
    // One row per control. The labels' rows expect tab order -1, and a null Caption (the edits'
    // rows) means the caption is not compared.
    struct Row {
        TControl* Control;
        const char* Name;
        TWinControl* Parent;
        TRect Bounds;
        int TabOrder;
        const wchar_t* Caption;
        int FontHeight;
    } Rows[] = {
        {F.GroupBox1, "GroupBox1", &F, {15, 15, 258, 161}, 0, L"タブ表示", -12},
        {F.Label1, "Label1", F.GroupBox1, {20, 30, 63, 45}, -1, L"タブ　１", -15},
        {F.Label2, "Label2", F.GroupBox1, {20, 70, 63, 85}, -1, L"タブ　２", -15},
        {F.Label3, "Label3", F.GroupBox1, {20, 110, 63, 125}, -1, L"タブ　３", -15},
        {F.Edit1, "Edit1", F.GroupBox1, {95, 30, 216, 50}, 0, nullptr, -12},
        {F.Edit2, "Edit2", F.GroupBox1, {95, 70, 216, 90}, 1, nullptr, -12},
        {F.Edit3, "Edit3", F.GroupBox1, {95, 110, 216, 130}, 2, nullptr, -12},
        {F.GroupBox2, "GroupBox2", &F, {272, 16, 489, 161}, 1, L"タグ位置", -12},
        {F.TabCon, "TabCon", F.GroupBox2, {16, 72, 201, 129}, 0, L"", -12},
        {F.RadioButton1, "RadioButton1", F.GroupBox2, {32, 32, 97, 49}, 1, L"TOP", -12},
        {F.RadioButton2, "RadioButton2", F.GroupBox2, {120, 32, 201, 49}, 2, L"UNDER", -12},
        {F.BitBtn1, "BitBtn1", &F, {102, 175, 177, 200}, 2, L"OK", -12},
        {F.BitBtn2, "BitBtn2", &F, {238, 175, 313, 200}, 3, L"ｷｬﾝｾﾙ", -12},
        {F.BitBtn3, "BitBtn3", &F, {358, 175, 433, 200}, 4, L"ﾃﾞﾌｫﾙﾄ", -12},
    };
    for (const Row& Rw : Rows) {
        SCOPED_TRACE(Rw.Name);
        EXPECT_EQ(Rw.Control->Name, Rw.Name);
        EXPECT_EQ(Rw.Control->Parent(), Rw.Parent);
        EXPECT_EQ(Rw.Control->BoundsRect(), Rw.Bounds);
        EXPECT_EQ(Rw.Control->TabOrder(), Rw.TabOrder);
        // TabCon is skipped even though its row has an empty caption; its three tab texts are
        // checked as a list after the loop.
        if (Rw.Caption && Rw.Control != F.TabCon) {
            EXPECT_EQ(Rw.Control->CaptionW(), Rw.Caption);
        }
        EXPECT_EQ(Rw.Control->Font()->Height(), Rw.FontHeight);
        // Every control, whatever its font height, shares the same face name and charset.
        EXPECT_EQ(Rw.Control->Font()->Name(), L"ＭＳ Ｐゴシック");
        EXPECT_EQ(Rw.Control->Font()->Charset(), ShiftJisCharset);
    }
    EXPECT_EQ(F.TabCon->Tabs, (std::vector<std::wstring>{L"Ｔａｂ　１", L"Ｔａｂ　２", L"Ｔａｂ　３"}));
    EXPECT_TRUE(F.TabCon->MultiLine);
    EXPECT_EQ(F.TabCon->TabIndex(), 0);
    EXPECT_EQ(F.BitBtn1->Kind(), bkOK);
    EXPECT_EQ(F.BitBtn2->Kind(), bkCancel);
    EXPECT_EQ(F.BitBtn3->Kind(), bkRetry);
    EXPECT_TRUE(F.BitBtn1->Default());
    EXPECT_TRUE(F.BitBtn2->Cancel());
    EXPECT_FALSE(F.BitBtn3->Default() || F.BitBtn3->Cancel());
    EXPECT_EQ(F.CaptionW(), L"タブ設定");
    EXPECT_EQ(F.BorderStyle, bsSingle);
    EXPECT_EQ(F.BorderIcons, biSystemMenu | biMinimize | biMaximize);
    EXPECT_EQ(F.IconResource, L"TABSETICON");
    // This stored position is checked again once settingClick shows the dialog.
    EXPECT_EQ(F.Left(), 249);
    EXPECT_EQ(F.Top(), 310);
}

TEST_F(DialogsTest, AboutBoxLayoutIsTheStoredOne) {
    Start();
    TAboutBox& A = *AboutBox;
    struct Row {
        TControl* Control;
        TWinControl* Parent;
        TRect Bounds;
        const wchar_t* Caption;
        int FontHeight;
        TColor FontColor;
        TFontStyles Style;
    } Rows[] = {
        {A.Panel1, &A, {8, 8, 289, 137}, L"", -12, clWindowText, 0},
        {A.ProgramIcon, A.Panel1, {24, 24, 56, 56}, L"", -12, clWindowText, 0},
        {A.ProductName, A.Panel1, {72, 16, 257, 49}, L"Quonta", -24, clBlue, fsItalic | fsUnderline},
        {A.Version, A.Panel1, {152, 48, 265, 63}, L"Version  1.10", -16, clRed, fsItalic},
        {A.Copyright, A.Panel1, {8, 80, 120, 92}, nullptr, -12, clWindowText, 0},
        {A.Label1, A.Panel1, {8, 104, 273, 116}, L"最大15個のソフトを登録できるランチャーソフトです。", -12, clWindowText, 0},
        {A.BitBtn1, &A, {112, 150, 187, 175}, L"OK", -12, clWindowText, 0},
    };
    // The trace is labelled with the control's own Name, so a failing row shows the name the
    // program gave it.
    for (const Row& Rw : Rows) {
        SCOPED_TRACE(Rw.Control->Name);
        EXPECT_EQ(Rw.Control->Parent(), Rw.Parent);
        EXPECT_EQ(Rw.Control->BoundsRect(), Rw.Bounds);
        if (Rw.Caption) {
            EXPECT_EQ(Rw.Control->CaptionW(), Rw.Caption);
        }
        EXPECT_EQ(Rw.Control->Font()->Height(), Rw.FontHeight);
        EXPECT_EQ(Rw.Control->Font()->Color(), Rw.FontColor);
        EXPECT_EQ(Rw.Control->Font()->Style(), Rw.Style);
    }
    EXPECT_FALSE(A.ProductName->AutoSize());
    EXPECT_FALSE(A.Version->AutoSize());
    EXPECT_TRUE(A.Copyright->AutoSize());
    EXPECT_TRUE(A.Label1->AutoSize());
    EXPECT_EQ(A.ProductName->Color(), clBtnFace);
    EXPECT_EQ(A.Panel1->BevelInner(), bvRaised);
    EXPECT_EQ(A.Panel1->BevelOuter(), bvLowered);
    EXPECT_EQ(A.ProgramIcon->IconResource, L"MAINICON");
    EXPECT_TRUE(A.ProgramIcon->Center);
    EXPECT_EQ(A.BitBtn1->Kind(), bkOK);
    EXPECT_TRUE(A.BitBtn1->Default());
    EXPECT_EQ(A.Copyright->CaptionW().find(L'\n'), std::wstring::npos) << "one line";
    EXPECT_EQ(A.BorderStyle, bsDialog);
    EXPECT_EQ(A.CaptionW(), L"ﾊﾞｰｼﾞｮﾝ情報");
}

// Start-up fills the tab dialog from the settings but allocates no window handle for either dialog
// or for any windowed child of theirs.
TEST_F(DialogsTest, StartUpMakesNoWindowOfEitherDialog) {
    Start(TabSettings("a", "b", "c", "tpBottom"));
    // The casts give the braced list one element type, so the range-for can deduce
    // std::initializer_list<TForm*>.
    for (TForm* F : {static_cast<TForm*>(FormSet), static_cast<TForm*>(AboutBox)}) {
        EXPECT_FALSE(F->HandleAllocated()) << F->Name;
        for (TComponent* C : F->Components())
            if (auto* W = dynamic_cast<TWinControl*>(C)) {
                EXPECT_FALSE(W->HandleAllocated()) << W->Name;
            }
    }
    // Every LoadImageW recorded so far must name MAINICON, so a dialog icon loaded at start-up
    // would fail here.
    for (const HostCall& C : HostGui::Get().CallsNamed("LoadImageW"))
        EXPECT_EQ(C.Text, L"MAINICON") << "only the main window's icon; the dialogs' wait for their windows";
    // Yet the dialog is filled already.
    EXPECT_EQ(FormSet->Edit1->Text(), TText::FromAnsi("a"));
    // Checked because the settings passed to Start say tpBottom.
    EXPECT_TRUE(FormSet->RadioButton2->Checked());
}

TEST_F(DialogsTest, FillingFollowsTheMainWindowsLoadedState) {
    // An empty settings text must give the defaults 1, 2, 3 and tpTop. The second case has an
    // empty Tab2 and a Tab3 of raw high bytes, which must pass through unchanged.
    struct Case {
        std::string Settings;
        AnsiString Tabs[3];
        TTabPosition Pos;
    } Cases[] = {
        {"", {"1", "2", "3"}, tpTop},
        {TabSettings("Games", "", "\x83\x63\x81\x5B\x83\x8B", "tpBottom"), {"Games", "", "\x83\x63\x81\x5B\x83\x8B"}, tpBottom},
        {TabSettings("x", "y", "z", "tpTop"), {"x", "y", "z"}, tpTop},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Tabs[0]);
        // Each case gets a fresh Start and ends with Stop, so no state carries into the next case.
        Start(C.Settings);
        EXPECT_EQ(FormSet->Edit1->Text(), TText::FromAnsi(C.Tabs[0]));
        EXPECT_EQ(FormSet->Edit2->Text(), TText::FromAnsi(C.Tabs[1]));
        EXPECT_EQ(FormSet->Edit3->Text(), TText::FromAnsi(C.Tabs[2]));
        EXPECT_EQ(FormSet->TabCon->TabPosition(), C.Pos);
        EXPECT_EQ(FormSet->RadioButton1->Checked(), C.Pos == tpTop);
        EXPECT_EQ(FormSet->RadioButton2->Checked(), C.Pos == tpBottom);
        // Showing creates the host windows, so the preview's style bit and the radio button's host
        // check state can only be read after this.
        FormSet->Show();
        // The tested style bit must be set exactly when the loaded position is tpBottom.
        EXPECT_EQ((WindowOf(FormSet->TabCon).Style & 0x0002) != 0, C.Pos == tpBottom) << "the preview's row";
        EXPECT_EQ(HostStdCtrls::Get().Checks[FormSet->RadioButton2->Handle()], C.Pos == tpBottom);
        Stop();
    }
}

TEST_F(DialogsTest, OkAppliesWhatWasTypedAndTheChosenRowThenHides) {
    Start();
    // Opening goes through the main form's menu handler, and the dialog appears at its stored 249,
    // 310.
    Form1->settingClick(nullptr);
    ASSERT_TRUE(FormSet->Visible());
    EXPECT_EQ(FormSet->Left(), 249);
    EXPECT_EQ(FormSet->Top(), 310);
    Type(FormSet->Edit1, L"games");
    Type(FormSet->Edit3, L"");
    // A command whose lParam is the radio button's handle, sent to its parent group box, acts as a
    // click. It moves only the dialog's preview.
    HostGui::Get().Send(FormSet->GroupBox2->Handle(), wm::Command, 0, reinterpret_cast<intptr_t>(FormSet->RadioButton2->Handle()));
    EXPECT_EQ(FormSet->TabCon->TabPosition(), tpBottom);
    EXPECT_EQ(Form1->PageControl1->TabPosition(), tpTop) << "the preview alone moves";
    // Enter in an edit: the dialog manager's IDOK from no control.
    HostGui::Get().Send(FormSet->Handle(), wm::Command, 1, 0);
    EXPECT_FALSE(FormSet->Visible());
    // Edit2 was left alone, so the default 2 stays; Edit3 was emptied, so TabSheet3 gets an empty
    // caption.
    EXPECT_EQ(Form1->TabSheet1->Caption(), "games");
    EXPECT_EQ(Form1->TabSheet2->Caption(), "2");
    EXPECT_EQ(Form1->TabSheet3->Caption(), "");
    EXPECT_EQ(Form1->PageControl1->TabPosition(), tpBottom);
    // The host's tab item at index 2 is empty too, so the empty caption reached the real tab
    // control, not just the VCL object.
    EXPECT_EQ(HostForms::Get().TabItems[Form1->PageControl1->Handle()][2], L"");
}

TEST_F(DialogsTest, CancelRevertsNothingAndReopeningDoesNotRefill) {
    Start(TabSettings("a", "b", "c", "tpTop"));
    Form1->settingClick(nullptr);
    Type(FormSet->Edit2, L"typed");
    // SetChecked is called directly rather than through a command, yet the preview still follows,
    // as the later tpBottom check shows.
    FormSet->RadioButton2->SetChecked(true);
    HostGui::Get().Send(FormSet->Handle(), wm::Command, 2 /* IDCANCEL: Esc */, 0);
    EXPECT_FALSE(FormSet->Visible());
    EXPECT_EQ(Form1->TabSheet2->Caption(), "b");
    EXPECT_EQ(Form1->PageControl1->TabPosition(), tpTop);
    // The user moved the dialog before; it comes back there, unchanged.
    HostGui::Get().Windows.at(FormSet->Handle()).Bounds = {400, 100, 400 + FormSet->Width(), 100 + FormSet->Height()};
    // After the host bounds are moved, WindowPosChanged lets the form read its new position back.
    HostGui::Get().Send(FormSet->Handle(), wm::WindowPosChanged);
    Form1->settingClick(nullptr);
    Form1->settingClick(nullptr);  // a second time while open: only to the front
    EXPECT_TRUE(FormSet->Visible());
    EXPECT_EQ(FormSet->Left(), 400);
    // Cancel neither cleared nor refilled the dialog: the typed text, the check and the preview's
    // row all survive reopening.
    EXPECT_EQ(FormSet->Edit2->Text(), TText::FromWide(L"typed"));
    EXPECT_TRUE(FormSet->RadioButton2->Checked());
    EXPECT_EQ(FormSet->TabCon->TabPosition(), tpBottom);
    // Counted as at least three because the first opening and the two later settingClick calls
    // each bring the dialog forward.
    EXPECT_GE(HostGui::Get().CountOf("BringToFront", FormSet->Handle()), 3u);
    // OK after reopening applies what was typed before the earlier Cancel.
    FormSet->BitBtn1Click(FormSet->BitBtn1);
    EXPECT_EQ(Form1->TabSheet2->Caption(), "typed");
    EXPECT_EQ(Form1->PageControl1->TabPosition(), tpBottom);
}

TEST_F(DialogsTest, ResetAsksAndOnYesOnlyTheMainWindowChanges) {
    Start(TabSettings("a", "b", "c", "tpBottom"));
    Form1->settingClick(nullptr);
    auto& Boxes = HostForms::Get();
    // The scripted answers are consumed in order by the host's message box, one per box shown.
    Boxes.MessageBoxAnswers = {7 /* IDNO */};
    FormSet->BitBtn3Click(FormSet->BitBtn3);
    ASSERT_EQ(Boxes.MessageBoxes.size(), 1u);
    EXPECT_EQ(Boxes.MessageBoxes[0].Text, L"デフォルトに戻して良いですか？");
    EXPECT_EQ(Boxes.MessageBoxes[0].Caption, L"確認");
    EXPECT_EQ(Boxes.MessageBoxes[0].Flags, 0x24u);
    auto Shown = HostGui::Get().CallsNamed("MessageBoxW");
    ASSERT_EQ(Shown.size(), 1u);
    // The box belongs to the active form, the dialog, which the system disables
    // while it is open; the main window is disabled around it and enabled after.
    EXPECT_EQ(Shown[0].Target, FormSet->Handle());
    EXPECT_TRUE(FormSet->Visible());
    EXPECT_EQ(Form1->TabSheet1->Caption(), "a");
    EXPECT_EQ(Form1->PageControl1->TabPosition(), tpBottom);
    // The main window is disabled before the box and enabled after it, exactly once each.
    auto Enables = HostGui::Get().CallsNamed("EnableWindow", Form1->Handle());
    ASSERT_EQ(Enables.size(), 2u);
    EXPECT_EQ(Enables[0].Args[0], 0);
    EXPECT_EQ(Enables[1].Args[0], 1);

    Boxes.MessageBoxAnswers = {6 /* IDYES */};
    // The second reset arrives as a command from BitBtn3's handle, the button's own path. Yes
    // resets the main window to 1, 2, 3 and tpTop and hides the dialog.
    HostGui::Get().Send(FormSet->Handle(), wm::Command, 0, reinterpret_cast<intptr_t>(FormSet->BitBtn3->Handle()));
    EXPECT_FALSE(FormSet->Visible());
    EXPECT_EQ(Form1->TabSheet1->Caption(), "1");
    EXPECT_EQ(Form1->TabSheet2->Caption(), "2");
    EXPECT_EQ(Form1->TabSheet3->Caption(), "3");
    EXPECT_EQ(Form1->PageControl1->TabPosition(), tpTop);
    EXPECT_EQ(FormSet->Edit1->Text(), TText::FromAnsi("a")) << "the dialog keeps its own contents";
    EXPECT_TRUE(FormSet->RadioButton2->Checked());
    EXPECT_EQ(FormSet->TabCon->TabPosition(), tpBottom);
}

TEST_F(DialogsTest, CaptionsOfEveryShapeAreAppliedSavedAndReadBackAlone) {
    const std::string Japanese = "\x83\x5E\x83\x75\x95\x5C";  // タブ表 (0x5C as a trail byte)
    // The settings store reads at most 1023 bytes of a value: a longer text
    // comes back as its first 1022 bytes, the rest of the file untouched.
    const std::string Long(2000, 'w');
    const struct {
        AnsiString Caption, ReadBack;
    } Cases[] = {
        {"", ""}, {"x", "x"}, {Long, Long.substr(0, 1022)}, {Japanese, Japanese}, {"\"quoted\"", "\"quoted\""},
        {"[bracket]", "[bracket]"}, {"\xA2in\xA3", "\xA2in\xA3"}, {"  blanks  ", "  blanks  "}, {"a=b;c", "a=b;c"},
    };
    for (const auto& Case : Cases) {
        const AnsiString& Caption = Case.Caption;
        // The 2000-byte case gets a short trace label instead of its whole text.
        SCOPED_TRACE(Caption.size() > 40 ? "2000 bytes" : Caption);
        // An unrelated [Extra] section comes before the tab settings, so the save is also checked
        // to keep other sections and the neighbouring keys.
        Start("[Extra]\r\nkeep=me\r\n" + TabSettings("p", "q", "r", "tpTop"));
        FormSet->Show();
        FormSet->Edit2->SetText(TText::FromAnsi(Caption));
        FormSet->BitBtn1Click(nullptr);
        EXPECT_EQ(Form1->TabSheet2->Caption(), Caption);
        // The returned text is searched for the exact lines written, so each caption is compared
        // in its Bracketed form.
        const std::string File = SaveAndRead();
        EXPECT_NE(File.find("Tab2=" + Bracketed(Caption) + "\r\n"), std::string::npos);
        EXPECT_NE(File.find("[Extra]\r\nkeep=me\r\n"), std::string::npos);
        // Tab1 must be directly followed by the Tab2 key, which checks that both the key order and
        // Tab1's value are unchanged.
        EXPECT_NE(File.find("Tab1=" + Bracketed("p") + "\r\nTab2="), std::string::npos);
        EXPECT_NE(File.find("Tab3=" + Bracketed("r") + "\r\nTabPos="), std::string::npos);
        Stop();
        // The restart is expected to read the file just saved: Tab2 comes back as ReadBack,
        // truncated for the long case, and Tab3 stays r.
        Start();
        EXPECT_EQ(Form1->TabSheet2->Caption(), Case.ReadBack) << "read back at the next start";
        EXPECT_EQ(FormSet->Edit2->Text(), TText::FromAnsi(Case.ReadBack));
        EXPECT_EQ(Form1->TabSheet3->Caption(), "r");
        Stop();
    }
}

TEST_F(DialogsTest, ALineBreakInACaptionStaysOnOneLineOfTheFile) {
    Start(TabSettings("p", "q", "r", "tpTop"));
    FormSet->Show();
    // Typed through the edit's window, so the CR LF pair reaches the control as entered.
    Type(FormSet->Edit1, L"one\r\ntwo");
    FormSet->BitBtn1Click(nullptr);
    EXPECT_EQ(Form1->TabSheet1->Caption(), "one\r\ntwo") << "applied as typed";
    const std::string File = SaveAndRead();
    // The two characters CR and LF appear as two spaces, one  two, so the value stays on one line
    // and Tab2 starts on the next.
    EXPECT_NE(File.find("Tab1=" + Bracketed("one  two") + "\r\nTab2=" + Bracketed("q") + "\r\n"), std::string::npos);
}

TEST_F(DialogsTest, AboutBoxIsModalCentredFirstAndLaterWhereLeft) {
    Start();
    // The settings dialog is open too, so it is among the forms that the modal box must disable.
    FormSet->Show();
    Form1->About1Click(nullptr);
    // The host's modal loop returns at once: the box has been shown and hidden.
    EXPECT_FALSE(AboutBox->Visible());
    const int W = AboutBox->Width(), H = AboutBox->Height();
    // The box is centred on a 1024 by 768 screen; for example, a width of 300 gives Left (1024 -
    // 300) / 2 = 362.
    EXPECT_EQ(AboutBox->Left(), (1024 - W) / 2);
    EXPECT_EQ(AboutBox->Top(), (768 - H) / 2);
    // Each open form other than the box gets exactly one disable before and one enable after.
    for (TForm* F : {static_cast<TForm*>(Form1), static_cast<TForm*>(FormSet)}) {
        auto Enables = HostGui::Get().CallsNamed("EnableWindow", F->Handle());
        ASSERT_EQ(Enables.size(), 2u) << F->Name;
        EXPECT_EQ(Enables[0].Args[0], 0) << F->Name << " disabled while the box shows";
        EXPECT_EQ(Enables[1].Args[0], 1);
    }
    EXPECT_TRUE(AboutBox->Enabled());
    // After the box is moved to 10, 20 and told of it, the second opening keeps that spot instead
    // of centring again.
    HostGui::Get().Windows.at(AboutBox->Handle()).Bounds = {10, 20, 10 + W, 20 + H};
    HostGui::Get().Send(AboutBox->Handle(), wm::WindowPosChanged);
    Form1->About1Click(nullptr);
    EXPECT_EQ(AboutBox->Left(), 10);
    EXPECT_EQ(AboutBox->Top(), 20);
}

TEST_F(DialogsTest, AboutBoxOkEnterAndCloseBoxAllCloseIt) {
    Start();
    struct Case {
        const char* Name;
        // std::function lets the three lambdas, each of a distinct type, share one array.
        std::function<void()> Act;
    } Cases[] = {
        {"OK", [] { HostGui::Get().Send(AboutBox->Handle(), wm::Command, 0, reinterpret_cast<intptr_t>(AboutBox->BitBtn1->Handle())); }},
        {"Enter", [] { HostGui::Get().Send(AboutBox->Handle(), wm::Command, 1 /* IDOK from no control */, 0); }},
        {"close box", [] { HostGui::Get().Send(AboutBox->Handle(), wm::Close); }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Shown modelessly before each action, so the visibility check after it measures only that
        // action.
        AboutBox->Show();
        ASSERT_TRUE(AboutBox->Visible());
        C.Act();
        EXPECT_FALSE(AboutBox->Visible());
    }
}

TEST_F(DialogsTest, StayOnTopChangesTheMainWindowAloneAndTogglesTheCheck) {
    Start();
    FormSet->Show();
    for (bool Expected : {true, false, true}) {
        // The log is cleared each round, so exactly one SetWindowPos is counted per toggle.
        HostGui::Get().Calls.clear();
        Form1->N1Click(Form1->N1);
        EXPECT_EQ(Form1->N1->Checked, Expected);
        auto Calls = HostGui::Get().CallsNamed("SetWindowPos");
        ASSERT_EQ(Calls.size(), 1u);
        // The target is only the main window, even though the settings dialog is open.
        EXPECT_EQ(Calls[0].Target, Form1->Handle());
        // The first argument alternates between two values in step with the menu check.
        EXPECT_EQ(Calls[0].Args[0], Expected ? -1 : -2);
    }
}

TEST_F(DialogsTest, HelpCallsTheHelpSystemAndQuitsItAtTheEndOnlyWhenUsed) {
    for (bool Used : {false, true}) {
        SCOPED_TRACE(Used);
        Start();
        // The handle is taken before Stop ends the program, so the recorded WinHelpW targets can
        // be matched with it afterwards.
        TWindowHandle AppWnd = App->Handle();
        if (Used) {
            Form1->Help1Click(Form1->Help1);
            EXPECT_EQ(App->HelpFile, L"C:\\Program Files\\Quonta\\quonta.hlp") << "beside the program";
        }
        Stop();
        auto Calls = HostGui::Get().CallsNamed("WinHelpW");
        // No call is expected when help was unused; when used, there are two: contents at the
        // click, then quit at Stop.
        ASSERT_EQ(Calls.size(), Used ? 2u : 0u);
        if (!Used) continue;
        EXPECT_EQ(Calls[0].Target, AppWnd);
        EXPECT_EQ(Calls[0].Text, L"C:\\Program Files\\Quonta\\quonta.hlp");
        EXPECT_EQ(Calls[0].Args, (std::vector<intptr_t>{3 /* HELP_CONTENTS */, 0}));
        EXPECT_EQ(Calls[1].Target, AppWnd);
        EXPECT_EQ(Calls[1].Text, L"C:\\Program Files\\Quonta\\quonta.hlp");
        EXPECT_EQ(Calls[1].Args, (std::vector<intptr_t>{2 /* HELP_QUIT */, 0}));
        HostGui::Get().Calls.clear();
    }
}

TEST_F(DialogsTest, ExitWithUnappliedChangesSavesTheMainWindowsCaptions) {
    Start(TabSettings("a", "b", "c", "tpTop"));
    Form1->settingClick(nullptr);
    Type(FormSet->Edit1, L"unapplied");
    FormSet->RadioButton2->SetChecked(true);
    // Saving while the dialog holds unapplied edits must write the main window's captions, the
    // original a, b, c, tpTop section unchanged.
    const std::string File = SaveAndRead();
    EXPECT_NE(File.find(TabSettings("a", "b", "c", "tpTop")), std::string::npos);
}

TEST_F(DialogsTest, AThousandCyclesMakeNoNewWindowsFontsOrIcons) {
    Start();
    // I % 3 picks how the dialog closes: 0 for Enter, 1 for Esc, 2 for the close box.
    auto Cycle = [](int I) {
        Form1->settingClick(nullptr);
        const uintptr_t Ids[] = {1 /* Enter */, 2 /* Esc */};
        if (I % 3 == 2)
            HostGui::Get().Send(FormSet->Handle(), wm::Close);
        else
            HostGui::Get().Send(FormSet->Handle(), wm::Command, Ids[I % 3], 0);
        EXPECT_FALSE(FormSet->Visible());
        Form1->About1Click(nullptr);
        EXPECT_FALSE(AboutBox->Visible());
    };
    // Three warm-up cycles let each close path create whatever it keeps before the baseline counts
    // are taken.
    for (int I = 0; I < 3; ++I) Cycle(I);
    const auto& G = HostGui::Get();
    const size_t Windows = G.Windows.size();
    const int Fonts = G.LiveFonts;
    const size_t Icons = G.LiveIcons.size();
    // A positive font count keeps the later equality check from passing on nothing.
    EXPECT_GT(Fonts, 0);
    // The loop stops at the first failure, so a leak reports once instead of a thousand times.
    for (int I = 0; I < 1000 && !HasFailure(); ++I) {
        Cycle(I);
        // The call log is cleared every cycle, so it does not grow over the thousand runs.
        HostGui::Get().Calls.clear();
    }
    EXPECT_EQ(G.Windows.size(), Windows);
    EXPECT_EQ(G.LiveFonts, Fonts);
    EXPECT_EQ(G.LiveIcons.size(), Icons);
}

}  // namespace
