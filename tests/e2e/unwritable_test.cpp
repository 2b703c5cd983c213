// A settings file that cannot be written when the window closes: the error
// names the file, the window stays with its state, and a later close saves it.
#include <gtest/gtest.h>

#include "IniDoc.h"
#include "MainWindow.h"
#include "Session.h"
#include "Text.h"

namespace {

// 表示ソ: both double-byte characters end in the byte 0x5C, a backslash when
// read byte by byte.
const std::string ShowSo = "\x95\x5C" "\x8E\xA6" "\x83\x5C";

// Checks the error box that a failed save shows, then presses its OK button.
void ExpectWriteErrorAndDismiss(const QuontaSession& Run) {
    HWND Box = Run.WaitForWindow("#32770", LongWait);
    ASSERT_TRUE(Box) << "no message box after a close with an unwritable settings file";
    EXPECT_EQ(Utf8(WideTextOf(Box)), "Quonta");
    const std::wstring Want = Wide(Run.IniPath()) + L" に書き込めません";
    HWND Text = GetDlgItem(Box, 0xFFFF);
    EXPECT_EQ(Utf8(WideTextOf(Text)), Utf8(Want));
    PostMessageA(Box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(Box); }, ShortWait)) << "the message box does not close";
}

TEST(UnwritableSettings, TheErrorNamesTheFileTheWindowStaysAndALaterCloseSavesTheState) {
    QuontaSession Run("-" + ShowSo);
    RECT Frame = {0, 0, 259, 79};
    AdjustWindowRectEx(&Frame, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, FALSE, 0);
    const Placement Where = {0, 1, -1, -1, 120, 300, 120 + Frame.right - Frame.left, 300 + Frame.bottom - Frame.top};
    LauncherState State;
    State.Tabs[0] = " spaced ";
    State.Tabs[1] = ShowSo;
    State.Tabs[2] = "\xA2" "x" "\xA3";  // a caption that is itself bracketed
    State.TabsAtBottom = true;
    State.Slots[5] = {1, Run.ExePath(), "five"};
    State.Slots[6] = {-7, "C:\\odd.exe", "negative state"};
    State.Slots[15] = {0, "", "hint of an empty slot"};
    IniDoc Input;
    ApplySave(Input, Where, State);
    Input.Set("TabSetting", "TabPos", "");  // nothing after "=": the bottom
    Run.WriteSettings(Input.Text());

    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));
    HWND Form = Run.Form();
    EXPECT_TRUE(Window.TabRowAtBottom());
    for (int Page = 0; Page < 3; ++Page)
        EXPECT_EQ(Visible(Window.TabCaption(Page)), Visible(State.Tabs[Page])) << "tab " << Page + 1;
    EXPECT_EQ(PlacementOf(Form), Where) << "the stored placement did not come back unchanged";

    ASSERT_TRUE(DeleteFileA(Run.IniPath().c_str()));
    ASSERT_TRUE(CreateDirectoryA(Run.IniPath().c_str(), nullptr));

    ASSERT_TRUE(RequestClose(Form, CloseRequest::CloseMessage));
    ExpectWriteErrorAndDismiss(Run);
    ASSERT_TRUE(Run.Settle());
    EXPECT_TRUE(Run.Running()) << "the program ended although its save failed";
    EXPECT_TRUE(IsWindowVisible(Form));

    // A log-off is refused the same way.
    {
        PendingQueryEndSession Query(Form);
        ExpectWriteErrorAndDismiss(Run);
        LRESULT Answer = -1;
        ASSERT_TRUE(Query.Wait(LongWait, Answer)) << "WM_QUERYENDSESSION got no answer";
        EXPECT_EQ(Answer, 0) << "a failed save must refuse the end of the session";
    }
    ASSERT_TRUE(Run.Settle());
    EXPECT_TRUE(Run.Running());

    ASSERT_TRUE(RemoveDirectoryA(Run.IniPath().c_str())) << "something was written into the directory";
    ASSERT_TRUE(RequestClose(Form, CloseRequest::CloseMessage));
    ASSERT_TRUE(Run.WaitForExit(LongWait)) << "the close after the file became writable did not end the program";
    EXPECT_EQ(Run.ExitCode(), 0u);
    IniDoc Expected;
    ApplySave(Expected, Where, State);
    std::string Saved;
    ASSERT_TRUE(Run.ReadSettings(Saved));
    EXPECT_TRUE(SameBytes(Expected.Text(), Saved));
}

}  // namespace
