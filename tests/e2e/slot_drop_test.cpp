// Files dragged from an X11 client onto the slots: a program or a shortcut
// registers an empty slot, documents open with a registered slot's program,
// a path the code page cannot hold goes whole, and every other drop changes
// nothing; then the file after the close.
//
// Wine posts a drop to the slot's button, so the program handles drops in the
// order they come. A drop that changes nothing shows nothing to wait for: the
// cases that must change nothing go first, and the drop that registers a slot
// or starts a program after them shows that they have been handled too.
#include <gtest/gtest.h>

#include <fstream>

#include "Drag.h"
#include "IniDoc.h"
#include "MainWindow.h"
#include "Recorder.h"
#include "Session.h"
#include "UserInput.h"

namespace {

void WriteFile(const std::string& Path, const std::string& Bytes) {
    std::ofstream Out(Path, std::ios::binary);
    Out << Bytes;
}

std::string Quoted(const std::string& Path) { return "\"" + Path + "\""; }

// The settings file that registers Tool in slot 2 and makes slot 3 inert.
std::string SettingsWithToolAndInertSlot(const std::string& Tool, LauncherState& State) {
    State.Slots[2] = {1, Tool, "tool"};
    State.Slots[3] = {2, Tool, "inert"};
    return "[State]\r\n2=1\r\n3=2\r\n[Path]\r\n2=" + Bracketed(Tool) + "\r\n3=" + Bracketed(Tool) + "\r\n[Hint]\r\n2=" +
           Bracketed("tool") + "\r\n3=" + Bracketed("inert") + "\r\n";
}

// Moves a window of the program (a modal one) off the main window, so that a
// drag onto a slot meets the slot and not the window in front of it.
::testing::AssertionResult MoveOffTheForm(HWND Wnd, HWND Form) {
    RECT F = {}, W = {};
    GetWindowRect(Form, &F);
    GetWindowRect(Wnd, &W);
    const int Width = W.right - W.left, Height = W.bottom - W.top;
    const int ScreenW = GetSystemMetrics(SM_CXSCREEN), ScreenH = GetSystemMetrics(SM_CYSCREEN);
    POINT To = {F.right + 8, F.top};
    if (To.x + Width > ScreenW) To = {F.left, F.bottom + 8};
    if (To.y + Height > ScreenH) To.y = ScreenH - Height;
    SetWindowPos(Wnd, nullptr, To.x, To.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT Overlap = {};
    if (!WaitUntil(
            [&] {
                GetWindowRect(Wnd, &W);
                return !IntersectRect(&Overlap, &W, &F);
            },
            ShortWait))
        return ::testing::AssertionFailure() << "the window stays over the main window at " << W.left << "," << W.top;
    return ::testing::AssertionSuccess();
}

struct Drop {
    const char* What;
    int Slot;
    std::vector<std::string> Files;
};

TEST(SlotDrop, DroppedProgramsAndShortcutsRegisterDocumentsOpenWithTheSlotsProgramOtherDropsChangeNothing) {
    ASSERT_TRUE(DragSourceRunning()) << "run.sh starts the drag source";
    QuontaSession Run;
    const std::string F = Run.Folder();
    const std::string Tool = F + "\\with blank\\tool.exe";
    const std::string Prog = F + "\\drop here\\prog.exe";
    const std::string Linked = F + "\\linked\\target.exe";
    const std::string Link = F + "\\a shortcut.lnk";
    const std::string Gone = F + "\\gone\\missing.exe", GoneLink = F + "\\to a missing program.lnk";
    const std::string Doc = F + "\\a document.txt", Plain = F + "\\plain.txt";
    const std::string DocLink = F + "\\to a document.lnk";
    for (const std::string& P : {Tool, Prog, Linked, Gone}) ASSERT_TRUE(PlaceRecorder(P));
    ASSERT_TRUE(MakeShortcut(Link, Linked));
    ASSERT_TRUE(MakeShortcut(GoneLink, Gone));
    ASSERT_TRUE(DeleteFileA(Gone.c_str()));
    WriteFile(Doc, "text\r\n");
    WriteFile(Plain, "text\r\n");
    ASSERT_TRUE(MakeShortcut(DocLink, Doc));
    StartLog Log(F + "\\starts.log");

    LauncherState State;
    const std::string Input = SettingsWithToolAndInertSlot(Tool, State);
    Run.WriteSettings(Input);
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));
    const DWORD Pid = Run.ProcessId();
    std::string Outcome;

    // Outside the slots no window takes files: the drag is refused there.
    RECT Tab = Window.TabRect(1);
    MapWindowPoints(Window.PageControl, HWND_DESKTOP, reinterpret_cast<POINT*>(&Tab), 2);
    RECT Sheet = {};
    GetWindowRect(Window.Sheets[0], &Sheet);
    RECT Slot1 = {};
    GetWindowRect(Window.Buttons[1], &Slot1);
    struct Point {
        const char* What;
        POINT At;
    };
    const Point Outside[] = {
        {"onto the tab row", {(Tab.left + Tab.right) / 2, (Tab.top + Tab.bottom) / 2}},
        {"onto the page beside the first slot", {(Sheet.left + Slot1.left) / 2, (Slot1.top + Slot1.bottom) / 2}},
        {"onto the page below the slots", {(Slot1.left + Slot1.right) / 2, (Slot1.bottom + Sheet.bottom) / 2}},
    };
    for (const Point& P : Outside) {
        SCOPED_TRACE(P.What);
        for (int Slot = 1; Slot <= 5; ++Slot) {
            RECT Button = {};
            GetWindowRect(Window.Buttons[Slot], &Button);
            ASSERT_FALSE(PtInRect(&Button, P.At)) << "the point lies on slot " << Slot;
        }
        ASSERT_TRUE(DragFiles(P.At, {Prog}, Outcome));
        EXPECT_EQ(Outcome, "refused");
    }

    const Drop Nothing[] = {
        {"documents alone onto an empty slot", 5, {Doc, Plain}},
        {"a program onto an inert slot", 3, {Prog}},
        {"documents onto an inert slot", 3, {Doc}},
        {"a folder onto an empty slot", 5, {F + "\\drop here"}},
        {"a shortcut to a missing program onto an empty slot", 5, {GoneLink}},
        {"a shortcut to a document onto an empty slot", 5, {DocLink}},
        {"a program that no longer exists onto an empty slot", 5, {Gone}},
    };
    for (const Drop& D : Nothing) {
        SCOPED_TRACE(D.What);
        ASSERT_TRUE(DragFiles(MiddleOf(Window.Buttons[D.Slot]), D.Files, Outcome));
        EXPECT_EQ(Outcome, "dropped");
    }

    // The first program among the files registers; a shortcut registers its
    // target.
    const Drop Registering[] = {
        {"a document, then programs, one in a folder with a blank", 1, {Doc, Prog, Tool}},
        {"a shortcut to a program", 4, {Link}},
    };
    for (const Drop& D : Registering) {
        SCOPED_TRACE(D.What);
        ASSERT_TRUE(DragFiles(MiddleOf(Window.Buttons[D.Slot]), D.Files, Outcome));
        EXPECT_EQ(Outcome, "dropped");
    }
    State.Slots[1] = {1, Prog, "prog"};
    State.Slots[4] = {1, Linked, "target"};
    SlotTooltips Tips;
    EXPECT_TRUE(WaitUntil([&] { Tips = SlotTooltips(); return ReadTooltips(Window, Tips) && Tips.Text[1] == "prog" && Tips.Text[4] == "target"; },
                          LongWait))
        << "the dropped program and shortcut do not show as registered: '" << Tips.Text[1] << "', '" << Tips.Text[4]
        << "'";
    SlotTooltips After;
    EXPECT_TRUE(ReadTooltips(Window, After));
    for (int Slot = 1; Slot <= 15; ++Slot) {
        SCOPED_TRACE("slot " + std::to_string(Slot));
        EXPECT_EQ(After.Text[Slot], State.Slots[Slot].State == 1 ? State.Slots[Slot].Hint : "");
        EXPECT_EQ(After.ToolsOfSlot[Slot], 1);
    }
    EXPECT_TRUE(ShowsFace(Window.Buttons[1], Face::Icon));
    EXPECT_TRUE(ShowsFace(Window.Buttons[4], Face::Icon));
    EXPECT_TRUE(ShowsFace(Window.Buttons[5], Face::Plain));
    EXPECT_EQ(Log.Records().size(), 0u) << "a drop onto an empty or inert slot started something";

    // Documents onto a registered slot: its program starts once with them.
    ASSERT_TRUE(DragFiles(MiddleOf(Window.Buttons[2]), {Doc, Plain}, Outcome));
    EXPECT_EQ(Outcome, "dropped");
    ASSERT_TRUE(Log.WaitFor(1));
    ASSERT_TRUE(ChildrenEnded(Pid));
    const auto Records = Log.Records();
    ASSERT_EQ(Records.size(), 1u);
    EXPECT_EQ(Records[0].Module, Tool);
    EXPECT_EQ(Records[0].CommandLine, Quoted(Tool) + " " + Quoted(Doc) + " " + Quoted(Plain));
    EXPECT_EQ(Records[0].Directory, F);
    EXPECT_EQ(OtherVisibleWindows(Pid, Run.Form()), 0);

    // Paths that the code page cannot hold go whole, whether the file has a
    // short name or is not there at all; nothing is refused.
    const std::wstring Korean = Wide(F) + L"\\한글 문서.txt";  // Hangul: not in the code page
    const std::wstring Lost = Wide(F) + L"\\한 gone.txt";
    {
        HANDLE H = CreateFileW(Korean.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(H, INVALID_HANDLE_VALUE);
        CloseHandle(H);
    }
    ASSERT_TRUE(DragFiles(MiddleOf(Window.Buttons[2]), std::vector<std::wstring>{Korean, Wide(Plain), Lost}, Outcome));
    EXPECT_EQ(Outcome, "dropped");
    ASSERT_TRUE(Log.WaitFor(2));
    ASSERT_TRUE(ChildrenEnded(Pid));
    const auto Later = Log.Records();
    ASSERT_EQ(Later.size(), 2u);
    EXPECT_EQ(Later[1].Module, Tool);
    const std::wstring Q = L"\"";
    EXPECT_EQ(Utf8(Later[1].WideCommandLine),
              Utf8(Q + Wide(Tool) + Q + L" " + Q + Korean + Q + L" " + Q + Wide(Plain) + Q + L" " + Q + Lost + Q));
    EXPECT_EQ(OtherVisibleWindows(Pid, Run.Form()), 0);

    EXPECT_TRUE(ClosesAndSaves(Run, IniDoc(Input), State));
}

TEST(SlotDrop, DropsBehindTheDialogOrAMessageBoxChangeNothingAndManyFilesStartTheProgramOnce) {
    ASSERT_TRUE(DragSourceRunning()) << "run.sh starts the drag source";
    QuontaSession Run;
    const std::string F = Run.Folder();
    const std::string Tool = F + "\\with blank\\tool.exe";
    const std::string Prog = F + "\\drop here\\prog.exe";
    for (const std::string& P : {Tool, Prog}) ASSERT_TRUE(PlaceRecorder(P));
    StartLog Log(F + "\\starts.log");

    LauncherState State;
    const std::string Input = SettingsWithToolAndInertSlot(Tool, State);
    Run.WriteSettings(Input);
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));
    const DWORD Pid = Run.ProcessId();
    std::string Outcome;

    // While the open-file dialog is up, a program dropped onto an empty slot
    // changes nothing, then or later.
    LeftClick(Window.Buttons[1]);
    OpenDialog Dialog;
    ASSERT_TRUE(Dialog.Find(Pid, DialogWait));
    ASSERT_TRUE(MoveOffTheForm(Dialog.Box, Run.Form()));
    ASSERT_TRUE(Run.Settle()) << "the program does not answer behind the dialog";
    ASSERT_TRUE(DragFiles(MiddleOf(Window.Buttons[5]), {Prog}, Outcome));
    EXPECT_EQ(Outcome, "dropped") << "the drag did not meet the slot";
    ASSERT_TRUE(Dialog.Cancel());

    // The same behind the question before a slot is deleted; the slot stays.
    ASSERT_TRUE(ChooseFromSlotMenu(Pid, Window.Buttons[2]));
    MessageBoxWindow Box;
    ASSERT_TRUE(Box.Find(Pid, LongWait));
    ASSERT_TRUE(MoveOffTheForm(Box.Box, Run.Form()));
    ASSERT_TRUE(Run.Settle()) << "the program does not answer behind the message box";
    ASSERT_TRUE(DragFiles(MiddleOf(Window.Buttons[4]), {Prog}, Outcome));
    EXPECT_EQ(Outcome, "dropped") << "the drag did not meet the slot";
    Box.Press(IDNO);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(Box.Box) || !IsWindowVisible(Box.Box); }, ShortWait));

    // 500 files at once onto a registered slot: one start, the paths in order
    // as far as they fit into the system's longest command line. Once it has
    // started, the drops above have been handled.
    std::vector<std::string> Many;
    const std::string ManyDir = F + "\\many files with a long folder name to fill the command line quickly";
    ASSERT_TRUE(CreateDirectoryA(ManyDir.c_str(), nullptr));
    for (int I = 0; I < 500; ++I) {
        Many.push_back(ManyDir + "\\document number " + std::to_string(1000 + I) + ".txt");
        WriteFile(Many.back(), "");
    }
    ASSERT_TRUE(DragFiles(MiddleOf(Window.Buttons[2]), Many, Outcome));
    EXPECT_EQ(Outcome, "dropped");
    ASSERT_TRUE(Log.WaitFor(1));
    ASSERT_TRUE(ChildrenEnded(Pid));
    const auto Records = Log.Records();
    ASSERT_EQ(Records.size(), 1u);
    std::string Line = Quoted(Tool);
    size_t Fitted = 0;
    for (const std::string& P : Many)
        if (Line.size() + P.size() + 4 <= 32767) {  // a blank, two quotes; the null
            Line += " " + Quoted(P);
            ++Fitted;
        }
    EXPECT_EQ(Records[0].Module, Tool);
    EXPECT_EQ(Records[0].CommandLine, Line);
    EXPECT_GT(Fitted, 100u);
    EXPECT_LT(Fitted, 500u) << "the files must not all fit";

    SlotTooltips Tips;
    EXPECT_TRUE(ReadTooltips(Window, Tips));
    for (int Slot = 1; Slot <= 15; ++Slot)
        EXPECT_EQ(Tips.Text[Slot], Slot == 2 ? "tool" : "") << "slot " << Slot;
    for (int Slot : {1, 4, 5}) EXPECT_TRUE(ShowsFace(Window.Buttons[Slot], Face::Plain)) << "slot " << Slot;
    EXPECT_EQ(OtherVisibleWindows(Pid, Run.Form()), 0);

    EXPECT_TRUE(ClosesAndSaves(Run, IniDoc(Input), State));
}

}  // namespace
