// The tab settings dialog, the About box and the main popup menu, used as a
// user uses them: real right clicks and menu keys, clicks on the dialogs'
// controls, typing, Enter and Esc, the reset question, and the settings file
// after each close.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "IniDoc.h"
#include "MainWindow.h"
#include "Session.h"
#include "DialogInput.h"
#include "Text.h"

using namespace DialogInput;

namespace {

bool Checked(HWND Button) {
    DWORD_PTR State = 0;
    SendMessageTimeoutW(Button, BM_GETCHECK, 0, 0, SMTO_NORMAL, ShortWait, &State);
    return State == BST_CHECKED;
}

// The window that has the keyboard focus in the thread of Wnd.
HWND FocusIn(HWND Wnd) {
    GUITHREADINFO Info = {};
    Info.cbSize = sizeof Info;
    GetGUIThreadInfo(GetWindowThreadProcessId(Wnd, nullptr), &Info);
    return Info.hwndFocus;
}

bool RowAtBottom(HWND Tabs) { return (GetWindowLongA(Tabs, GWL_STYLE) & TCS_BOTTOM) != 0; }

// The tab settings dialog's controls, found by class and place.
struct TabSettings {
    HWND Form = nullptr, GroupBox1 = nullptr, GroupBox2 = nullptr, Edits[3] = {}, TabCon = nullptr, Top = nullptr,
         Under = nullptr, Ok = nullptr, Cancel = nullptr, Reset = nullptr;

    ::testing::AssertionResult Find(HWND Dialog) {
        Form = Dialog;
        GroupBox1 = FindChild(Form, "TGroupBox", L"タブ表示");
        GroupBox2 = FindChild(Form, "TGroupBox", L"タグ位置");
        if (!GroupBox1 || !GroupBox2) return ::testing::AssertionFailure() << "the two TGroupBox windows are missing";
        std::vector<HWND> Edits1;
        for (HWND C : ChildrenOf(GroupBox1))
            if (ClassOf(C) == "TEdit") Edits1.push_back(C);
        if (Edits1.size() != 3) return ::testing::AssertionFailure() << Edits1.size() << " TEdit windows, not 3";
        for (HWND E : Edits1) Edits[(BoundsInParent(E).top - 30) / 40] = E;
        TabCon = FindChild(GroupBox2, "TTabControl");
        Top = FindChild(GroupBox2, "TRadioButton", L"TOP");
        Under = FindChild(GroupBox2, "TRadioButton", L"UNDER");
        Ok = FindChild(Form, "TBitBtn", L"OK");
        Cancel = FindChild(Form, "TBitBtn", L"ｷｬﾝｾﾙ");
        Reset = FindChild(Form, "TBitBtn", L"ﾃﾞﾌｫﾙﾄ");
        if (!Edits[0] || !Edits[1] || !Edits[2] || !TabCon || !Top || !Under || !Ok || !Cancel || !Reset)
            return ::testing::AssertionFailure() << "a control of the tab settings dialog is missing";
        return ::testing::AssertionSuccess();
    }
    void ExpectShows(const std::wstring (&Texts)[3], bool Bottom) const {
        for (int I = 0; I < 3; ++I) EXPECT_EQ(Utf8(ControlText(Edits[I])), Utf8(Texts[I])) << "Edit" << I + 1;
        EXPECT_EQ(Checked(Top), !Bottom);
        EXPECT_EQ(Checked(Under), Bottom);
        EXPECT_EQ(RowAtBottom(TabCon), Bottom) << "the preview's tab row";
    }
};

// A point on the free area of the page showing, left of its first button.
POINT FreeArea() { return {3, 20}; }

void ExpectTabs(const MainWindow& Window, const std::wstring (&Texts)[3], bool Bottom) {
    for (int I = 0; I < 3; ++I) EXPECT_EQ(Window.TabCaption(I), Narrow(Texts[I])) << "tab " << I + 1;
    EXPECT_EQ(Window.TabRowAtBottom(), Bottom);
}

HWND OpenTabSettings(const QuontaSession& Run, HWND Target, POINT At) {
    EXPECT_TRUE(ChooseFromMainMenu(Run.ProcessId(), Target, At, MainCommand::TabSettings));
    return Run.WaitForWindow("TFormSet", LongWait);
}

void ReplaceText(HWND Edit, const std::wstring& Text) {
    ClickWindow(Edit);
    ASSERT_TRUE(WaitUntil([&] { return FocusIn(Edit) == Edit; }, ShortWait))
        << "a click into the edit leaves the focus on " << ClassOf(FocusIn(Edit));
    PressKey(VK_END);
    PressKeys({VK_SHIFT, VK_HOME});
    PressKey(VK_DELETE);
    TypeText(Text);
}

TEST(TabSettingsDialog, EditCancelResetAndOkAsAUserDoes) {
    QuontaSession Run;
    const std::string Tools = "\x83\x63\x81\x5B\x83\x8B";  // ツール
    Run.WriteSettings("[TabSetting]\r\nTab1=" + Bracketed("Games") + "\r\nTab2=" + Bracketed(Tools) +
                      "\r\nTab3=" + Bracketed("Net") + "\r\nTabPos=" + Bracketed("tpBottom") + "\r\n");
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));

    // First showing, from the free area of a page: the loaded state, at 249, 310.
    HWND Dialog = OpenTabSettings(Run, Window.Sheets[0], FreeArea());
    ASSERT_TRUE(Dialog) << "no tab settings dialog";
    TabSettings D;
    ASSERT_TRUE(D.Find(Dialog));
    RECT Outer;
    GetWindowRect(Dialog, &Outer);
    EXPECT_EQ(Outer.left, 249);
    EXPECT_EQ(Outer.top, 310);
    EXPECT_EQ(ClientSize(Dialog).cx, 518);
    EXPECT_EQ(ClientSize(Dialog).cy, 215);
    EXPECT_EQ(Utf8(WideTextOf(Dialog)), "タブ設定");
    const LONG Style = GetWindowLongA(Dialog, GWL_STYLE);
    EXPECT_EQ(Style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    EXPECT_EQ(Style & WS_THICKFRAME, 0);
    EXPECT_EQ(ClassOf(GetWindow(Dialog, GW_OWNER)), "TApplication") << "owned by the main window it would share its z-order";
    EXPECT_TRUE(IsWindowEnabled(Run.Form())) << "modeless: the main window stays usable";
    D.ExpectShows({L"Games", L"ツール", L"Net"}, true);
    EXPECT_EQ(TabCtrl_GetItemCount(D.TabCon), 3);

    // Tab walks the controls in their tab order, into the group boxes and on.
    // (Clicked near its left end: the next click, in its middle, must not
    // make a double click of the two.)
    ClickClient(D.Edits[0], {4, 4});
    for (HWND Next : {D.Edits[1], D.Edits[2], D.TabCon}) {
        PressKey(VK_TAB);
        EXPECT_TRUE(WaitUntil([&] { return FocusIn(Dialog) == Next; }, ShortWait))
            << "Tab reached " << ClassOf(FocusIn(Dialog)) << " " << Utf8(ControlText(FocusIn(Dialog)));
    }
    PressKeys({VK_SHIFT, VK_TAB});
    EXPECT_TRUE(WaitUntil([&] { return FocusIn(Dialog) == D.Edits[2]; }, ShortWait)) << "Shift+Tab goes back";

    // Type a caption, choose TOP, press Enter in the edit: OK.
    ReplaceText(D.Edits[0], L"ゲーム 1");
    ClickWindow(D.Top);
    ASSERT_TRUE(WaitUntil([&] { return !RowAtBottom(D.TabCon); }, ShortWait)) << "the preview does not move up";
    EXPECT_TRUE(Window.TabRowAtBottom()) << "the main window waits for OK";
    ClickWindow(D.Edits[0]);
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(Dialog); }, LongWait)) << "Enter does not close the dialog";
    ExpectTabs(Window, {L"ゲーム 1", L"ツール", L"Net"}, false);

    // Reopened from the tab row: not refilled. New text and UNDER, then Esc.
    RECT Tab = Window.TabRect(1);
    ASSERT_EQ(OpenTabSettings(Run, Window.PageControl, {(Tab.left + Tab.right) / 2, (Tab.top + Tab.bottom) / 2}), Dialog);
    D.ExpectShows({L"ゲーム 1", L"ツール", L"Net"}, false);
    ReplaceText(D.Edits[1], L"\"x\" [y] ");
    ClickWindow(D.Under);
    ASSERT_TRUE(WaitUntil([&] { return RowAtBottom(D.TabCon); }, ShortWait));
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(Dialog); }, LongWait)) << "Esc does not close the dialog";
    ExpectTabs(Window, {L"ゲーム 1", L"ツール", L"Net"}, false);

    // Cancel reverted nothing in the dialog.
    ASSERT_EQ(OpenTabSettings(Run, Window.Sheets[0], FreeArea()), Dialog);
    D.ExpectShows({L"ゲーム 1", L"\"x\" [y] ", L"Net"}, true);

    // The reset asks first; No leaves everything.
    ClickWindow(D.Reset);
    HWND Box = Run.WaitForWindow("#32770", LongWait);
    ASSERT_TRUE(Box) << "no question after ﾃﾞﾌｫﾙﾄ";
    EXPECT_EQ(Utf8(WideTextOf(Box)), "確認");
    EXPECT_EQ(Utf8(WideTextOf(GetDlgItem(Box, 0xFFFF))), "デフォルトに戻して良いですか？");
    EXPECT_TRUE(GetDlgItem(Box, IDYES) && GetDlgItem(Box, IDNO));
    EXPECT_FALSE(IsWindowEnabled(Dialog));
    EXPECT_FALSE(IsWindowEnabled(Run.Form()));
    ClickWindow(GetDlgItem(Box, IDNO));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(Box); }, LongWait));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(Dialog) && IsWindowEnabled(Run.Form()); }, ShortWait));
    EXPECT_TRUE(IsWindowVisible(Dialog));
    ExpectTabs(Window, {L"ゲーム 1", L"ツール", L"Net"}, false);

    // Yes resets the main window alone and hides the dialog.
    ClickWindow(D.Reset);
    Box = Run.WaitForWindow("#32770", LongWait);
    ASSERT_TRUE(Box);
    ClickWindow(GetDlgItem(Box, IDYES));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(Dialog); }, LongWait));
    ExpectTabs(Window, {L"1", L"2", L"3"}, false);

    // Reopened, it still holds what it held; OK with the mouse applies it again.
    ASSERT_EQ(OpenTabSettings(Run, Window.Sheets[0], FreeArea()), Dialog);
    D.ExpectShows({L"ゲーム 1", L"\"x\" [y] ", L"Net"}, true);
    ClickWindow(D.Ok);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(Dialog); }, LongWait));
    ExpectTabs(Window, {L"ゲーム 1", L"\"x\" [y] ", L"Net"}, true);

    const Placement Shown = PlacementOf(Run.Form());
    ASSERT_TRUE(ChooseFromMainMenu(Run.ProcessId(), Window.Sheets[0], FreeArea(), MainCommand::Exit));
    ASSERT_TRUE(Run.WaitForExit(LongWait)) << "終了 does not end the program";
    LauncherState State;
    State.Tabs[0] = Narrow(L"ゲーム 1");
    State.Tabs[1] = "\"x\" [y] ";
    State.Tabs[2] = "Net";
    State.TabsAtBottom = true;
    IniDoc Expected("[TabSetting]\r\nTab1=" + Bracketed("Games") + "\r\nTab2=" + Bracketed(Tools) + "\r\nTab3=" +
                    Bracketed("Net") + "\r\nTabPos=" + Bracketed("tpBottom") + "\r\n");
    ApplySave(Expected, Shown, State);
    std::string Saved;
    ASSERT_TRUE(Run.ReadSettings(Saved));
    EXPECT_TRUE(SameBytes(Expected.Text(), Saved));
}

TEST(TabSettingsDialog, PastedTextAppliesAndUnappliedTextIsLostAtExit) {
    QuontaSession Run;
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));
    HWND Dialog = OpenTabSettings(Run, Window.Sheets[0], FreeArea());
    ASSERT_TRUE(Dialog);
    TabSettings D;
    ASSERT_TRUE(D.Find(Dialog));
    D.ExpectShows({L"1", L"2", L"3"}, false);

    ClickWindow(D.Edits[0]);
    PressKeys({VK_SHIFT, VK_HOME});
    ASSERT_TRUE(PasteText(L"one\r\ntwo"));
    const std::wstring Pasted = ControlText(D.Edits[0]);
    EXPECT_EQ(Pasted.find_first_of(L"\r\n"), std::wstring::npos) << "a single-line edit keeps no line break";
    EXPECT_EQ(Pasted.substr(0, 3), L"one");
    const std::wstring Long(2000, L'w');
    ClickWindow(D.Edits[2]);
    PressKeys({VK_SHIFT, VK_HOME});
    ASSERT_TRUE(PasteText(Long));
    ASSERT_TRUE(WaitUntil([&] { return ControlText(D.Edits[2]) == Long; }, ShortWait)) << "2000 characters pasted";
    ClickWindow(D.Ok);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(Dialog); }, LongWait));
    ExpectTabs(Window, {Pasted, L"2", Long}, false);

    // Typed but never applied: lost at the exit.
    ASSERT_EQ(OpenTabSettings(Run, Window.Sheets[0], FreeArea()), Dialog);
    ReplaceText(D.Edits[1], L"unapplied");
    ClickWindow(D.Under);
    const Placement Shown = PlacementOf(Run.Form());
    ASSERT_TRUE(ChooseFromMainMenu(Run.ProcessId(), Window.Sheets[0], FreeArea(), MainCommand::Exit));
    ASSERT_TRUE(Run.WaitForExit(LongWait));
    LauncherState State;
    State.Tabs[0] = Narrow(Pasted);
    State.Tabs[2] = Narrow(Long);
    IniDoc Expected;
    ApplySave(Expected, Shown, State);
    std::string Saved;
    ASSERT_TRUE(Run.ReadSettings(Saved));
    EXPECT_TRUE(SameBytes(Expected.Text(), Saved));

    // The next start reads them back; the long one as its first 1022 bytes.
    ASSERT_TRUE(Run.Start());
    MainWindow Again;
    // The long caption overflows the tab row, which then shows its scroll arrows.
    Again.Find(Run.Process(), Run.Form());
    ASSERT_TRUE(Again.Complete());
    ExpectTabs(Again, {Pasted, L"2", Long.substr(0, 1022)}, false);
    PostMessageA(Run.Form(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(Run.WaitForExit(LongWait));
}

struct AboutBoxView {
    HWND Box = nullptr;
    ::testing::AssertionResult Check() const {
        HWND Panel = FindChild(Box, "TPanel");
        if (!Panel) return ::testing::AssertionFailure() << "no TPanel";
        if (!FindChild(Panel, "TImage")) return ::testing::AssertionFailure() << "no TImage on the panel";
        for (const wchar_t* Text : {L"Quonta", L"Version  1.10", L"最大15個のソフトを登録できるランチャーソフトです。"})
            if (!FindChild(Panel, "TLabel", Text))
                return ::testing::AssertionFailure() << "no label " << Utf8(Text);
        if (!FindChild(Box, "TBitBtn", L"OK")) return ::testing::AssertionFailure() << "no OK button";
        return ::testing::AssertionSuccess();
    }
};

TEST(AboutBoxAndStayOnTop, ModalCentredMovableAndNeverTopmost) {
    QuontaSession Run;
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));
    HWND Settings = OpenTabSettings(Run, Window.Sheets[0], FreeArea());
    ASSERT_TRUE(Settings);
    TabSettings D;
    ASSERT_TRUE(D.Find(Settings));
    ReplaceText(D.Edits[0], L"kept");

    // Stay on top: the main window alone.
    ASSERT_TRUE(ChooseFromMainMenu(Run.ProcessId(), Window.Sheets[0], FreeArea(), MainCommand::StayOnTop));
    ASSERT_TRUE(WaitUntil([&] { return IsTopmost(Run.Form()); }, ShortWait))
        << "the main window is not topmost; exstyle " << std::hex << GetWindowLongA(Run.Form(), GWL_EXSTYLE)
        << ", foreground " << ClassOf(GetForegroundWindow()) << ", dialog visible " << IsWindowVisible(Settings);
    EXPECT_FALSE(IsTopmost(Settings));

    // The About box while the tab settings dialog is open.
    ASSERT_TRUE(ChooseFromMainMenu(Run.ProcessId(), Window.Sheets[0], FreeArea(), MainCommand::About));
    AboutBoxView About;
    About.Box = Run.WaitForWindow("TAboutBox", LongWait);
    ASSERT_TRUE(About.Box) << "no About box";
    EXPECT_TRUE(About.Check());
    EXPECT_EQ(Utf8(WideTextOf(About.Box)), "ﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(ClientSize(About.Box).cx, 298);
    EXPECT_EQ(ClientSize(About.Box).cy, 186);
    EXPECT_EQ(GetWindowLongA(About.Box, GWL_STYLE) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
    RECT R;
    GetWindowRect(About.Box, &R);
    EXPECT_EQ(R.left, (GetSystemMetrics(SM_CXSCREEN) - (R.right - R.left)) / 2);
    EXPECT_EQ(R.top, (GetSystemMetrics(SM_CYSCREEN) - (R.bottom - R.top)) / 2);
    EXPECT_FALSE(IsTopmost(About.Box));
    EXPECT_FALSE(IsTopmost(Settings));
    EXPECT_FALSE(IsWindowEnabled(Run.Form()));
    EXPECT_FALSE(IsWindowEnabled(Settings));
    // A right click on the disabled main window opens no menu.
    ClickClient(Window.Sheets[0], FreeArea(), true);
    Run.Settle();
    EXPECT_EQ(VisibleMenu(Run.ProcessId()), nullptr);

    // Enter closes it; both windows come back, the dialog's text untouched.
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(About.Box); }, LongWait)) << "Enter does not close the box";
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(Run.Form()) && IsWindowEnabled(Settings); }, ShortWait));
    EXPECT_EQ(Utf8(ControlText(D.Edits[0])), "kept");

    // Moved, closed with OK, shown again: where it was left.
    ASSERT_TRUE(ChooseFromMainMenu(Run.ProcessId(), Window.Sheets[0], FreeArea(), MainCommand::About));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(About.Box) != FALSE; }, LongWait));
    SetWindowPos(About.Box, nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Run.Settle();
    ClickWindow(FindChild(About.Box, "TBitBtn", L"OK"));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(About.Box); }, LongWait)) << "OK does not close the box";
    ASSERT_TRUE(ChooseFromMainMenu(Run.ProcessId(), Window.Sheets[0], FreeArea(), MainCommand::About));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(About.Box) != FALSE; }, LongWait));
    GetWindowRect(About.Box, &R);
    EXPECT_EQ(R.left, 40);
    EXPECT_EQ(R.top, 50);
    // The close box: the window manager draws it and sends the system's close command.
    PostMessageA(About.Box, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(About.Box); }, LongWait)) << "the close box does not close it";
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(Run.Form()); }, ShortWait));

    // Twice more: off, on. Then exit with it on; the next start is not topmost.
    ASSERT_TRUE(ChooseFromMainMenu(Run.ProcessId(), Window.Sheets[0], FreeArea(), MainCommand::StayOnTop));
    ASSERT_TRUE(WaitUntil([&] { return !IsTopmost(Run.Form()); }, ShortWait)) << "switched twice, still topmost";
    EXPECT_FALSE(IsTopmost(Settings));
    ASSERT_TRUE(ChooseFromMainMenu(Run.ProcessId(), Window.Sheets[0], FreeArea(), MainCommand::StayOnTop));
    ASSERT_TRUE(WaitUntil([&] { return IsTopmost(Run.Form()); }, ShortWait));
    EXPECT_FALSE(IsTopmost(Settings));
    ASSERT_TRUE(ChooseFromMainMenu(Run.ProcessId(), Window.Sheets[0], FreeArea(), MainCommand::Exit));
    ASSERT_TRUE(Run.WaitForExit(LongWait));
    std::string Saved;
    ASSERT_TRUE(Run.ReadSettings(Saved));
    EXPECT_NE(Saved.find("Tab1=" + Bracketed("1") + "\r\n"), std::string::npos) << "the unapplied text is not saved";
    ASSERT_TRUE(Run.Start());
    EXPECT_FALSE(IsTopmost(Run.Form())) << "stay on top does not outlive the run";
    PostMessageA(Run.Form(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(Run.WaitForExit(LongWait));
}

}  // namespace
