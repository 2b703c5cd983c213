// The slot properties dialog as a user uses it: opened from the slot's popup
// menu, Esc that changes nothing, each field set with real keys and clicks,
// Enter for OK; the program then starts with exactly the arguments typed, in
// its working folder and window size, a dropped file after the arguments; the
// settings file after the close; and the launcher folder carried whole to
// another drive letter, where the relative slot still starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <algorithm>

#include "Accessibility.h"
#include "DialogInput.h"
#include "Drag.h"
#include "IniDoc.h"
#include "MainWindow.h"
#include "Recorder.h"
#include "Screen.h"
#include "Session.h"
#include "Text.h"
#include "UserInput.h"

namespace {

// The dialog's controls, found by class and text or by place.
struct PropertiesDialog {
    HWND Form = nullptr, Name = nullptr, Path = nullptr, Args = nullptr, Folder = nullptr, ProgramFolder = nullptr,
         Relative = nullptr, Minimized = nullptr, Admin = nullptr, Ok = nullptr, Icon = nullptr;

    ::testing::AssertionResult Open(const QuontaSession& Run, HWND Button) {
        if (::testing::AssertionResult Chosen =
                ChooseFromSlotMenu(Run.ProcessId(), Button, SlotCommand::Properties);
            !Chosen)
            return Chosen;
        Form = Run.WaitForWindow("TPropDlg", LongWait);
        if (!Form) return ::testing::AssertionFailure() << "no properties dialog after ﾌﾟﾛﾊﾟﾃｨ";
        std::vector<HWND> Edits;
        for (HWND C : ChildrenOf(Form))
            if (ClassOf(C) == "TEdit") Edits.push_back(C);
        if (Edits.size() != 4) return ::testing::AssertionFailure() << Edits.size() << " TEdit windows, not 4";
        std::sort(Edits.begin(), Edits.end(),
                  [](HWND A, HWND B) { return BoundsInParent(A).top < BoundsInParent(B).top; });
        Name = Edits[0], Path = Edits[1], Args = Edits[2], Folder = Edits[3];
        ProgramFolder = DialogInput::FindChild(Form, "TButton", L"ﾌﾟﾛｸﾞﾗﾑの場所");
        Relative = DialogInput::FindChild(Form, "TCheckBox", L"ランチャーのフォルダーからの相対パスで保持");
        Minimized = DialogInput::FindChild(Form, "TRadioButton", L"最小化");
        Admin = DialogInput::FindChild(Form, "TCheckBox", L"管理者として実行");
        Ok = DialogInput::FindChild(Form, "TBitBtn", L"OK");
        for (HWND C : ChildrenOf(Form))
            if (ClassOf(C) == "TIconButton") Icon = C;
        if (!ProgramFolder || !Relative || !Minimized || !Admin || !Ok || !Icon)
            return ::testing::AssertionFailure() << "a control of the properties dialog is missing";
        return ::testing::AssertionSuccess();
    }
    bool Closed() const {
        return WaitUntil([&] { return !IsWindowVisible(Form); }, ShortWait);
    }
};

TEST(SlotPropertiesDialog, EscKeepsTheSlotOkSetsEveryFieldAndTheFolderStartsAgainOnAnotherDrive) {
    const char* Drive = std::getenv("QUONTA_E2E_DRIVE");
    ASSERT_TRUE(Drive) << "run.sh gives the driver a drive letter of its own";
    ASSERT_TRUE(SetEnvironmentVariableA("QUONTA_E2E_WORD", "expanded"));
    QuontaSession Run;
    const std::string F = Run.Folder();
    const std::string Tool = F + "\\tools\\rec.exe";
    ASSERT_TRUE(PlaceRecorder(Tool));
    StartLog Log(F + "\\starts.log");
    LauncherState State;
    State.Slots[1] = {1, Tool, "rec"};
    const std::string Input = "[Window]\r\n[TabSetting]\r\n" + SlotSections(State, 2);
    Run.WriteSettings(Input);
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));

    // Esc: the dialog goes and takes what was typed with it.
    PropertiesDialog D;
    ASSERT_TRUE(D.Open(Run, Window.Buttons[1]));
    EXPECT_EQ(DialogInput::ControlText(D.Name), L"rec");
    EXPECT_EQ(Narrow(DialogInput::ControlText(D.Path)), Tool);
    EXPECT_FALSE(IsWindowEnabled(Run.Form())) << "modal: the main window waits";
    DialogInput::ReplaceText(D.Args, L"lost");
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(D.Closed());
    ASSERT_TRUE(Run.Settle());

    const std::wstring Typed = L"--p \"A B\" \"C:\\x y\\z\" %QUONTA_E2E_WORD% %NOT_SET_E2E% 100% http://h/a%20b";
    ASSERT_TRUE(D.Open(Run, Window.Buttons[1]));
    EXPECT_EQ(DialogInput::ControlText(D.Args), L"");
    // A screen reader names each edit after its label.
    const wchar_t* Labels[] = {L"名前", L"プログラム", L"引数", L"作業フォルダー"};
    const HWND Edits[] = {D.Name, D.Path, D.Args, D.Folder};
    for (int I = 0; I < 4; ++I) {
        AccessibleReading R;
        ASSERT_TRUE(ReadAccessible(Edits[I], R));
        EXPECT_EQ(Utf8(R.Name), Utf8(Labels[I]));
    }
    DialogInput::ReplaceText(D.Name, L"録音");
    // Tab goes on to the program's edit.
    PressKey(VK_TAB);
    EXPECT_TRUE(WaitUntil([&] { return DialogInput::FocusIn(D.Form) == D.Path; }, ShortWait));
    DialogInput::ReplaceText(D.Args, Typed);
    DialogInput::ClickWindow(D.ProgramFolder);
    EXPECT_TRUE(WaitUntil([&] { return Narrow(DialogInput::ControlText(D.Folder)) == F + "\\tools"; }, ShortWait))
        << "ﾌﾟﾛｸﾞﾗﾑの場所 fills in " << Utf8(DialogInput::ControlText(D.Folder));
    // Relative, so that it moves with the launcher.
    DialogInput::ReplaceText(D.Folder, L"tools");
    DialogInput::ClickWindow(D.Relative);
    DialogInput::ClickWindow(D.Minimized);
    EXPECT_TRUE(WaitUntil([&] { return DialogInput::Checked(D.Relative) && DialogInput::Checked(D.Minimized); },
                          ShortWait));
    EXPECT_FALSE(DialogInput::Checked(D.Admin)) << "Wine has no elevation prompt: left off here";
    // Another file's icon. Wine's icon picker is a stub that answers at once:
    // the open-file dialog stands in for it, and the file's first icon counts.
    const std::string IconFile = DriverFolder() + "icon_small_only.exe";
    DialogInput::ClickWindow(DialogInput::FindChild(D.Form, "TButton", L"変更..."));
    {
        OpenDialog Picker;
        ASSERT_TRUE(Picker.Find(Run.ProcessId(), DialogWait));
        ASSERT_TRUE(Picker.Choose(Wide(IconFile)));
    }
    const auto Middle = [](HWND Wnd) {
        RECT R;
        GetWindowRect(Wnd, &R);
        return MiddleColour(CaptureScreen(R));
    };
    const COLORREF Green = RGB(0, 255, 0);
    EXPECT_TRUE(WaitUntil([&] { return Middle(D.Icon) == Green; }, ShortWait)) << "the dialog shows the chosen icon";
    DialogInput::ClickWindow(D.Args);
    PressKey(VK_RETURN);
    ASSERT_TRUE(D.Closed());
    ASSERT_TRUE(IsWindowEnabled(Run.Form()));

    const std::vector<std::string> Arguments = {"--p", "A B", "C:\\x y\\z", "expanded", "%NOT_SET_E2E%", "100%",
                                                "http://h/a%20b"};
    LeftClick(Window.Buttons[1]);
    ASSERT_TRUE(Log.WaitFor(1));
    ASSERT_TRUE(ChildrenEnded(Run.ProcessId()));
    auto Records = Log.Records();
    ASSERT_EQ(Records.size(), 1u);
    EXPECT_EQ(Records[0].Module, Tool);
    EXPECT_EQ(Records[0].Arguments, Arguments);
    EXPECT_EQ(Records[0].Directory, F + "\\tools");
    EXPECT_EQ(Records[0].Show, std::to_string(SW_SHOWMINNOACTIVE));
    EXPECT_TRUE(WaitUntil([&] { return Middle(Window.Buttons[1]) == Green; }, ShortWait)) << "the slot shows it";

    State.Slots[1].Hint = Narrow(L"録音");
    IniDoc Expected(Input + "[PathRef]\r\n1=" + Bracketed(".\\tools\\rec.exe") + "\r\n[Args]\r\n1=" +
                    Bracketed("--p \"A B\" \"C:\\x y\\z\" %QUONTA_E2E_WORD% %NOT_SET_E2E% 100% http://h/a%20b") +
                    "\r\n[WorkDir]\r\n1=" + Bracketed("tools") + "\r\n[ShowCmd]\r\n1=1\r\n[IconFile]\r\n1=" +
                    Bracketed(IconFile) + "\r\n");
    ASSERT_TRUE(ClosesAndSaves(Run, Expected, State));

    // The whole folder on another drive letter: the slot follows it, and a
    // dropped file comes after the slot's own arguments.
    QuontaSession Moved("", QuontaPath(), std::string(Drive) + "\\");
    const std::string M = Moved.Folder();
    ASSERT_EQ(M.compare(0, 2, Drive), 0) << M;
    ASSERT_TRUE(PlaceRecorder(M + "\\tools\\rec.exe"));
    std::string Saved;
    ASSERT_TRUE(Run.ReadSettings(Saved));
    Moved.WriteSettings(Saved);
    StartLog MovedLog(M + "\\starts.log");
    MainWindow There;
    ASSERT_TRUE(StartAndFind(Moved, There));
    const std::string Doc = M + "\\a doc.txt";
    std::ofstream(Doc) << "x";
    std::string Outcome;
    ASSERT_TRUE(DragFiles(MiddleOf(There.Buttons[1]), std::vector<std::string>{Doc}, Outcome));
    EXPECT_EQ(Outcome, "dropped");
    ASSERT_TRUE(MovedLog.WaitFor(1));
    ASSERT_TRUE(ChildrenEnded(Moved.ProcessId()));
    Records = MovedLog.Records();
    ASSERT_EQ(Records.size(), 1u);
    EXPECT_EQ(Records[0].Module, M + "\\tools\\rec.exe");
    std::vector<std::string> WithDoc = Arguments;
    WithDoc.push_back(Doc);
    EXPECT_EQ(Records[0].Arguments, WithDoc);
    EXPECT_EQ(Records[0].Directory, M + "\\tools");
    ASSERT_TRUE(RequestClose(Moved.Form(), CloseRequest::CloseMessage));
    ASSERT_TRUE(Moved.WaitForExit(LongWait));
    std::string MovedSaved;
    ASSERT_TRUE(Moved.ReadSettings(MovedSaved));
    EXPECT_NE(MovedSaved.find("1=" + Bracketed(M + "\\tools\\rec.exe") + "\r\n"), std::string::npos)
        << "Path follows the slot for an older launcher";
    EXPECT_NE(MovedSaved.find("[PathRef]\r\n1=" + Bracketed(".\\tools\\rec.exe")), std::string::npos);
}

}  // namespace
