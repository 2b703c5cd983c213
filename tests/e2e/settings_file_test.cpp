// Settings files written by hand or by an earlier run: what the window shows
// after loading them, and what the next close makes of them.
#include <gtest/gtest.h>

#include <functional>

#include "IniDoc.h"
#include "MainWindow.h"
#include "Session.h"

namespace {

// Shift-JIS texts, spelt in bytes: the sources are UTF-8, the program's data is not.
const std::string Tools = "\x83\x63" "\x81\x5B" "\x83\x8B";                          // ツール
const std::string ShowA = "\x95\x5C" "\x8E\xA6" "\xB1";                              // 表示ｱ, 0x5C as a trail byte
const std::string Missing = "\xD0\xAF\xBC\xDD\xB8\xDE";                              // ﾐｯｼﾝｸﾞ, half-width
const std::string ShowTools = "\x95\x5C" "\x8E\xA6" "\x83\x63" "\x81\x5B" "\x83\x8B";  // 表示ツール

// The outer size the main window must keep: a 259 x 79 client area framed by its caption,
// system-menu and minimise-box style. Files may give a position but never change this size.
SIZE ExpectedOuterSize() {
    RECT R = {0, 0, 259, 79};
    AdjustWindowRectEx(&R, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, FALSE, 0);
    return {R.right - R.left, R.bottom - R.top};
}

// Visits the three pages, selecting a page only when it is not already shown, and expects each of
// its five slots to show an icon only when listed in IconSlots. For example, page 2 holds slots 11
// to 15, so with {1, 7, 13} only slot 13 expects an icon.
void ExpectFaces(const MainWindow& Window, std::initializer_list<int> IconSlots) {
    for (int Page = 0; Page < 3; ++Page) {
        if (Window.SelectedTab() != Page) {
            ASSERT_TRUE(Window.SelectPage(Page));
        }
        for (int Slot = Page * 5 + 1; Slot <= Page * 5 + 5; ++Slot) {
            bool Icon = false;
            for (int S : IconSlots) Icon = Icon || S == Slot;
            EXPECT_TRUE(ShowsFace(Window.Buttons[Slot], Icon ? Face::Icon : Face::Plain));
        }
    }
}

// One file mixes valid entries with hexadecimal, odd or malformed ones, an unknown section and
// unknown keys. After loading, the test checks what the window shows; after the close, it checks
// that the saved file is exactly ApplySave laid over the input.
TEST(SettingsFile, HandWrittenEntriesLoadAndUnknownOnesSurviveTheSave) {
    QuontaSession Run;
    const std::string Exe = Run.ExePath();
    // The longest text that survives the accessor's 1024-byte read in brackets.
    const std::string Longest = " " + std::string(1019, 'x') + " ";
    // Slots 5, 6, 8, 9, 11 and 15 are absent. Slot 12 has an unreadable state and appears nowhere
    // in the expected state. Slot 10 has a state but no path.
    const std::string Input =
        "[Window]\r\n"
        "Form.X=0x10\r\n"
        "Form.Y=100\r\n"
        "[TabSetting]\r\n"
        "Tab1=Games\r\n"
        "Tab2=\"" + Tools + "\"\r\n"
        "Tab3=" + Bracketed(ShowA) + "\r\n"
        "TabPos=tpBottom\r\n"
        "Comment=kept as it is\r\n"
        "[Extra]\r\n"
        "Key=value\r\n"
        "[State]\r\n"
        "1=0x1\r\n"
        "2=2\r\n"
        "3=0\r\n"
        "4=1\r\n"
        "7=$1\r\n"
        "10=1\r\n"
        "12=abc\r\n"
        "13= 1\r\n"
        "14=1\r\n"
        "Note=unknown key\r\n"
        "[Path]\r\n"
        "1=" + Exe + "\r\n"
        "2=" + Bracketed("C:\\inert\\prog.exe") + "\r\n"
        "3=" + Bracketed("C:\\empty\\prog.exe") + "\r\n"
        "4=\"C:\\no such dir\\missing.exe\"\r\n"
        "7=" + Bracketed(Exe) + "\r\n"
        "13=" + Bracketed(Exe) + "\r\n"
        "14=" + Bracketed("C:\\gone.exe") + "\r\n"
        "[Hint]\r\n"
        "1=Quonta\r\n"
        "2=" + Bracketed("inert hint") + "\r\n"
        "3=" + Bracketed("empty hint") + "\r\n"
        "4=" + Bracketed(Missing) + "\r\n"
        "7=" + Bracketed(ShowTools) + "\r\n"
        "10=" + Bracketed("no path") + "\r\n"
        "13=" + Bracketed(" note pad ") + "\r\n"
        "14=" + Bracketed(Longest) + "\r\n";
    Run.WriteSettings(Input);

    // The state the program is expected to load. It serves both to check the window and to build
    // the expected save.
    LauncherState State;
    State.Tabs[0] = "Games";
    State.Tabs[1] = Tools;
    State.Tabs[2] = ShowA;
    State.TabsAtBottom = true;
    // The expected states: "0x1", "$1" and " 1" all read as 1, while 2 and 0 are kept as given.
    State.Slots[1] = {1, Exe, "Quonta"};
    State.Slots[2] = {2, "C:\\inert\\prog.exe", "inert hint"};
    State.Slots[3] = {0, "C:\\empty\\prog.exe", "empty hint"};
    State.Slots[4] = {1, "C:\\no such dir\\missing.exe", Missing};
    State.Slots[7] = {1, Exe, ShowTools};
    // A registered slot with no Path entry loads with an empty path.
    State.Slots[10] = {1, "", "no path"};
    State.Slots[13] = {1, Exe, " note pad "};
    State.Slots[14] = {1, "C:\\gone.exe", Longest};

    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));

    // Visible turns the Shift-JIS bytes into printable text, so a mismatch reads clearly in the
    // failure message.
    for (int Page = 0; Page < 3; ++Page) {
        EXPECT_EQ(Visible(TextOf(Window.Sheets[Page])), Visible(State.Tabs[Page])) << "page " << Page + 1;
        EXPECT_EQ(Visible(Window.TabCaption(Page)), Visible(State.Tabs[Page])) << "tab " << Page + 1;
    }
    EXPECT_TRUE(Window.TabRowAtBottom());

    SlotTooltips Tips;
    EXPECT_TRUE(ReadTooltips(Window, Tips));
    for (int Slot = 1; Slot <= 15; ++Slot) {
        // Only a registered slot shows its display name.
        const std::string Want = State.Slots[Slot].State == 1 ? State.Slots[Slot].Hint : "";
        EXPECT_EQ(Visible(Tips.Text[Slot]), Visible(Want)) << "tooltip of slot " << Slot;
    }
    // Only slots 1, 7 and 13 point at the test's own executable. Slots 4 and 14 name missing files
    // and slot 10 has no path, so they stay plain.
    ExpectFaces(Window, {1, 7, 13});
    std::string Hovered;
    EXPECT_TRUE(HoverTooltip(Window, 13, Hovered)) << "no tooltip shows over slot 13";
    // The tooltip keeps the hint's leading and trailing spaces that the brackets preserved.
    EXPECT_EQ(Hovered, " note pad ");

    // Only X and Y are given, the first in hexadecimal: the window goes there
    // with its own size (the file never gives the size).
    const SIZE Outer = ExpectedOuterSize();
    // The placement the window reports after loading is reused as the placement the save must
    // write.
    const Placement Shown = PlacementOf(Run.Form());
    EXPECT_EQ(Shown.X, 16);
    EXPECT_EQ(Shown.Y, 100);
    EXPECT_EQ(Shown.XSize, 16 + Outer.cx);
    EXPECT_EQ(Shown.YSize, 100 + Outer.cy);
    RECT Rect = {};
    GetWindowRect(Run.Form(), &Rect);
    EXPECT_EQ(Rect.left, 16);
    EXPECT_EQ(Rect.top, 100);
    EXPECT_EQ(Rect.right, 16 + Outer.cx);
    EXPECT_EQ(Rect.bottom, 100 + Outer.cy);

    // Closing through the system menu must end the program cleanly, with exit code 0, after it has
    // saved.
    ASSERT_TRUE(RequestClose(Run.Form(), CloseRequest::SystemMenuClose));
    ASSERT_TRUE(Run.WaitForExit(LongWait)) << "SC_CLOSE did not end the program";
    EXPECT_EQ(Run.ExitCode(), 0u);

    // The input parsed and then overwritten with the save's keys, so the sections and keys the
    // program does not write come back byte for byte.
    IniDoc Expected(Input);
    ApplySave(Expected, Shown, State);
    std::string Saved;
    ASSERT_TRUE(Run.ReadSettings(Saved));
    EXPECT_TRUE(SameBytes(Expected.Text(), Saved));
}

// One start each: a "Window" section and the tab settings, what the window
// shows of them, and the save that a close request makes.
struct PlacementCase {
    const char* Name;
    // These lambdas take the outer size because every expected size is built from the frame size.
    std::function<std::string(SIZE Outer)> Window;  // the section's lines
    std::string TabSetting;                          // its lines
    std::function<RECT(SIZE Outer)> Rect;            // where the window must be
    std::string Captions[3];
    bool TabsAtBottom;
    CloseRequest Close;
    bool EveryKeyGiven;  // with Flags 0, Show 1, MaxX and MaxY -1
};

// For example, Line("Form.X", 300) gives "Form.X=300\r\n".
std::string Line(const std::string& Key, long Value) { return Key + "=" + std::to_string(Value) + "\r\n"; }

// Each case uses its own close request. The second case writes twice the window's size, and the
// expected rectangle keeps its own size. The third case gives a non-numeric X, so the window keeps
// its first-start left edge of 245.
const PlacementCase PlacementCases[] = {
    {"EveryKeyAppliesAndTabPosInOtherCaseMeansBottom",
     [](SIZE O) {
         return Line("Form.Flags", 0) + Line("Form.Show", 1) + Line("Form.MaxX", -1) + Line("Form.MaxY", -1) +
                Line("Form.X", 300) + Line("Form.Y", 200) + Line("Form.XSize", 300 + O.cx) +
                Line("Form.YSize", 200 + O.cy);
     },
     "Tab1=\xA2\xA3\r\nTab2=\"\"\r\nTabPos=TPTOP\r\n",
     [](SIZE O) { return RECT{300, 200, 300 + O.cx, 200 + O.cy}; },
     {"", "", "3"},
     true,
     CloseRequest::AltF4,
     true},
    {"ASizeFromAnotherResolutionGivesWayToTheWindowsOwn",
     [](SIZE O) {
         return Line("Form.X", 120) + Line("Form.Y", 90) + Line("Form.XSize", 120 + 2 * O.cx) +
                Line("Form.YSize", 90 + 2 * O.cy);
     },
     "",
     [](SIZE O) { return RECT{120, 90, 120 + O.cx, 90 + O.cy}; },
     {"1", "2", "3"},
     false,
     CloseRequest::CloseMessage,
     false},
    {"TextInAKeyKeepsTheWindowsValueAndAnotherWordMeansBottom",
     [](SIZE) { return std::string("Form.X=left edge\r\nForm.Y=50\r\n"); },
     "TabPos=bottom\r\n",
     [](SIZE O) { return RECT{245, 50, 245 + O.cx, 50 + O.cy}; },
     {"1", "2", "3"},
     true,
     CloseRequest::QueryEndSession,
     false},
};

// Lets gtest print a case by its name rather than by its raw bytes.
void PrintTo(const PlacementCase& Case, std::ostream* Out) { *Out << Case.Name; }

class Placements : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placements, AreAppliedShownAndSavedBack) {
    const PlacementCase& Case = GetParam();
    const SIZE Outer = ExpectedOuterSize();
    QuontaSession Run;
    // The file holds only the Window and TabSetting sections, so the saved slot sections must come
    // from the empty default state.
    const std::string Input = "[Window]\r\n" + Case.Window(Outer) + "[TabSetting]\r\n" + Case.TabSetting;
    Run.WriteSettings(Input);
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));
    HWND Form = Run.Form();
    // If the frame differs from ExpectedOuterSize, every rectangle below would be off, so the test
    // stops here.
    const SIZE Actual = OuterSizeFor(Form);
    ASSERT_EQ(Actual.cx, Outer.cx) << "the window's style gives another frame than expected";
    ASSERT_EQ(Actual.cy, Outer.cy) << "the window's style gives another frame than expected";

    const RECT Want = Case.Rect(Outer);
    RECT Rect = {};
    GetWindowRect(Form, &Rect);
    EXPECT_EQ(Rect.left, Want.left);
    EXPECT_EQ(Rect.top, Want.top);
    EXPECT_EQ(Rect.right, Want.right);
    EXPECT_EQ(Rect.bottom, Want.bottom);
    const Placement Shown = PlacementOf(Form);
    if (Case.EveryKeyGiven) {
        // The placement comes back exactly as it was stored.
        const Placement Given = {0, 1, -1, -1, Want.left, Want.top, Want.right, Want.bottom};
        EXPECT_EQ(Shown, Given);
    }
    // Whatever the file gives, the window reports itself shown normally.
    EXPECT_EQ(Shown.Show, SW_SHOWNORMAL);
    EXPECT_EQ(Shown.X, Want.left);
    EXPECT_EQ(Shown.Y, Want.top);
    EXPECT_EQ(Shown.XSize, Want.right);
    EXPECT_EQ(Shown.YSize, Want.bottom);

    EXPECT_EQ(Window.TabRowAtBottom(), Case.TabsAtBottom);
    for (int Page = 0; Page < 3; ++Page) EXPECT_EQ(Window.TabCaption(Page), Case.Captions[Page]) << "tab " << Page + 1;

    // Only the tabs are set; the slots stay in their default state, matching the file that has
    // none.
    LauncherState State;
    for (int Page = 0; Page < 3; ++Page) State.Tabs[Page] = Case.Captions[Page];
    State.TabsAtBottom = Case.TabsAtBottom;
    IniDoc Expected(Input);
    ApplySave(Expected, Shown, State);

    // Answer receives the reply to the close request; it is checked only for WM_QUERYENDSESSION.
    LRESULT Answer = 0;
    ASSERT_TRUE(RequestClose(Form, Case.Close, &Answer));
    std::string Saved;
    // WM_QUERYENDSESSION must save at once and answer nonzero while the program keeps running.
    if (Case.Close == CloseRequest::QueryEndSession) {
        EXPECT_NE(Answer, 0) << "a completed save must let the session end";
        ASSERT_TRUE(Run.ReadSettings(Saved)) << "WM_QUERYENDSESSION saved nothing";
        EXPECT_TRUE(SameBytes(Expected.Text(), Saved));
        // The session is called off: the program runs on and saves again at
        // the next close.
        DWORD_PTR Ignored;
        // WM_ENDSESSION with FALSE calls off the shutdown. The timeout keeps a hung program from
        // blocking the test past ShortWait.
        SendMessageTimeoutA(Form, WM_ENDSESSION, FALSE, 0, SMTO_NORMAL, ShortWait, &Ignored);
        ASSERT_TRUE(Run.Settle());
        ASSERT_TRUE(Run.Running()) << "the program ended although the session went on";
        // With the file deleted, the second save starts from nothing. Expected is therefore
        // rebuilt over an empty document, so a file surviving from the first save cannot pass.
        ASSERT_TRUE(DeleteFileA(Run.IniPath().c_str()));
        ASSERT_TRUE(RequestClose(Form, CloseRequest::CloseMessage));
        Expected = IniDoc();
        ApplySave(Expected, Shown, State);
    }
    ASSERT_TRUE(Run.WaitForExit(LongWait)) << NameOf(Case.Close) << " did not end the program";
    EXPECT_EQ(Run.ExitCode(), 0u);
    ASSERT_TRUE(Run.ReadSettings(Saved));
    EXPECT_TRUE(SameBytes(Expected.Text(), Saved));
}

// Case names are letters only, so they serve directly as gtest parameter names.
INSTANTIATE_TEST_SUITE_P(SettingsFile, Placements, ::testing::ValuesIn(PlacementCases),
                         [](const ::testing::TestParamInfo<PlacementCase>& Info) { return Info.param.Name; });

}  // namespace
