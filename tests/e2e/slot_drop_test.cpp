// Files dragged from an X11 client onto the slots: a program or a shortcut
// registers an empty slot, documents open with a registered slot's program,
// and every other drop changes nothing; then the file after the close.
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

TEST(SlotDrop, DraggedProgramsRegisterAndDraggedDocumentsOpenWithTheSlotsProgram) {
    ASSERT_TRUE(DragSourceRunning()) << "run.sh starts the drag source";
    QuontaSession Run;
    const std::string F = Run.Folder();
    const std::string Tool = F + "\\with blank\\tool.exe";
    const std::string Prog = F + "\\drop here\\prog.exe";
    const std::string Linked = F + "\\linked\\target.exe";
    const std::string Link = F + "\\a shortcut.lnk";
    const std::string Doc = F + "\\a document.txt", Plain = F + "\\plain.txt";
    for (const std::string& P : {Tool, Prog, Linked}) ASSERT_TRUE(PlaceRecorder(P));
    ASSERT_TRUE(MakeShortcut(Link, Linked));
    WriteFile(Doc, "text\r\n");
    WriteFile(Plain, "text\r\n");
    StartLog Log(F + "\\starts.log");

    LauncherState State;
    State.Slots[2] = {1, Tool, "tool"};
    State.Slots[3] = {2, Tool, "inert"};
    const std::string Input = "[State]\r\n2=1\r\n3=2\r\n[Path]\r\n2=" + Bracketed(Tool) + "\r\n3=" + Bracketed(Tool) +
                              "\r\n[Hint]\r\n2=" + Bracketed("tool") + "\r\n3=" + Bracketed("inert") + "\r\n";
    Run.WriteSettings(Input);
    ASSERT_TRUE(Run.Start());
    MainWindow Window;
    EXPECT_TRUE(Window.Find(Run.Process(), Run.Form()));
    ASSERT_TRUE(Window.Complete());
    const DWORD Pid = Run.ProcessId();
    std::string Outcome;

    // Outside the slots nothing takes files: the drag is refused.
    RECT Tab = Window.TabRect(1);
    MapWindowPoints(Window.PageControl, HWND_DESKTOP, reinterpret_cast<POINT*>(&Tab), 2);
    ASSERT_TRUE(DragFiles({(Tab.left + Tab.right) / 2, (Tab.top + Tab.bottom) / 2}, {Prog}, Outcome));
    EXPECT_EQ(Outcome, "refused") << "onto the tab row";

    // Drops that change nothing: documents alone onto an empty slot, a program
    // onto an inert one. Drops are handled in order, so once the documents
    // dropped last have reached the registered slot's program, these have been
    // handled too.
    struct Drop {
        const char* What;
        int Slot;
        std::vector<std::string> Files;
    };
    const Drop Drops[] = {
        {"documents alone onto an empty slot", 5, {Doc, Plain}},
        {"a program onto an inert slot", 3, {Prog}},
        {"a folder onto an empty slot", 5, {F + "\\drop here"}},
        {"documents with and without blanks onto a registered slot", 2, {Doc, Plain}},
    };
    for (const Drop& D : Drops) {
        SCOPED_TRACE(D.What);
        ASSERT_TRUE(DragFiles(MiddleOf(Window.Buttons[D.Slot]), D.Files, Outcome));
        EXPECT_EQ(Outcome, "dropped");
    }
    ASSERT_TRUE(Log.WaitFor(1));
    ASSERT_TRUE(ChildrenEnded(Pid));
    auto Records = Log.Records();
    ASSERT_EQ(Records.size(), 1u);
    EXPECT_EQ(Records[0].Module, Tool);
    EXPECT_EQ(Records[0].CommandLine, "\"" + Tool + "\" \"" + Doc + "\" \"" + Plain + "\"");
    EXPECT_EQ(Records[0].Directory, F);
    for (int Slot : {3, 5}) EXPECT_TRUE(ShowsFace(Window.Buttons[Slot], Face::Plain)) << "slot " << Slot;

    // A program in a folder with a blank, and a shortcut to one: each registers.
    ASSERT_TRUE(DragFiles(MiddleOf(Window.Buttons[1]), {Doc, Prog, Tool}, Outcome));
    EXPECT_EQ(Outcome, "dropped");
    ASSERT_TRUE(DragFiles(MiddleOf(Window.Buttons[4]), {Link}, Outcome));
    EXPECT_EQ(Outcome, "dropped");
    State.Slots[1] = {1, Prog, "prog"};
    State.Slots[4] = {1, Linked, "target"};
    ASSERT_TRUE(Run.Settle());
    EXPECT_TRUE(WaitUntil(
        [&] {
            SlotTooltips Tips;
            return ReadTooltips(Window, Tips) && Tips.Text[1] == "prog" && Tips.Text[4] == "target";
        },
        ShortWait))
        << "the dropped program and shortcut do not show as registered";
    EXPECT_TRUE(ShowsFace(Window.Buttons[1], Face::Icon));
    EXPECT_TRUE(ShowsFace(Window.Buttons[4], Face::Icon));
    EXPECT_EQ(OtherVisibleWindows(Pid, Run.Form()), 0);

    // While the open-file dialog is up, a program dropped onto an empty slot
    // changes nothing, then or later.
    LeftClick(Window.Buttons[5]);
    OpenDialog Dialog;
    ASSERT_TRUE(Dialog.Find(Pid, 3 * LongWait));
    ASSERT_TRUE(DragFiles(MiddleOf(Window.Buttons[5]), {Prog}, Outcome));
    ASSERT_TRUE(Dialog.Cancel());

    // 500 files at once onto a registered slot: one start, the paths in order
    // as far as they fit into the system's longest command line.
    std::vector<std::string> Many;
    const std::string ManyDir = F + "\\many files with a long folder name to fill the command line quickly";
    CreateDirectoryA(ManyDir.c_str(), nullptr);
    for (int I = 0; I < 500; ++I) {
        Many.push_back(ManyDir + "\\document number " + std::to_string(1000 + I) + ".txt");
        WriteFile(Many.back(), "");
    }
    ASSERT_TRUE(DragFiles(MiddleOf(Window.Buttons[2]), Many, Outcome));
    EXPECT_EQ(Outcome, "dropped");
    ASSERT_TRUE(Log.WaitFor(2));
    ASSERT_TRUE(ChildrenEnded(Pid));
    Records = Log.Records();
    ASSERT_EQ(Records.size(), 2u);
    std::string Line = "\"" + Tool + "\"";
    size_t Fitted = 0;
    for (const std::string& P : Many)
        if (Line.size() + P.size() + 4 <= 32767) {
            Line += " \"" + P + "\"";
            ++Fitted;
        }
    EXPECT_EQ(Records[1].CommandLine, Line);
    EXPECT_GT(Fitted, 100u);
    EXPECT_LT(Fitted, 500u) << "the files must not all fit";
    EXPECT_TRUE(ShowsFace(Window.Buttons[5], Face::Plain)) << "the drop behind the dialog registered the slot";
    EXPECT_EQ(OtherVisibleWindows(Pid, Run.Form()), 0);

    const Placement Shown = PlacementOf(Run.Form());
    ASSERT_TRUE(RequestClose(Run.Form(), CloseRequest::CloseMessage));
    ASSERT_TRUE(Run.WaitForExit(LongWait));
    IniDoc Expected(Input);
    ApplySave(Expected, Shown, State);
    std::string Saved;
    ASSERT_TRUE(Run.ReadSettings(Saved));
    EXPECT_TRUE(SameBytes(Expected.Text(), Saved));
}

}  // namespace
