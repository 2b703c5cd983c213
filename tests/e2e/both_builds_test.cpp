// quonta.exe and quonta64.exe share one file format: a settings file that one
// build has written, the other reads and saves back byte for byte. Needs the
// other build (--other); run where both can start.
#include <gtest/gtest.h>

#include "IniDoc.h"
#include "MainWindow.h"
#include "Session.h"

namespace {

// Shift-JIS texts, spelt in bytes.
const std::string Tools = "\x83\x63" "\x81\x5B" "\x83\x8B";                          // ツール
const std::string ShowA = "\x95\x5C" "\x8E\xA6" "\xB1";                              // 表示ｱ, 0x5C as a trail byte
const std::string ShowTools = "\x95\x5C" "\x8E\xA6" "\x83\x63" "\x81\x5B" "\x83\x8B";  // 表示ツール

// Starts Program on Input, closes it, and returns what the close saved.
::testing::AssertionResult SavedBy(const std::string& Program, const std::string& Input, std::string& Saved) {
    QuontaSession Run("", Program);
    Run.WriteSettings(Input);
    const ::testing::AssertionResult Started = Run.Start();
    if (!Started) return Started;
    const ::testing::AssertionResult Closed = RequestClose(Run.Form(), CloseRequest::CloseMessage);
    if (!Closed) return Closed;
    if (!Run.WaitForExit(LongWait)) return ::testing::AssertionFailure() << Program << " did not end at WM_CLOSE";
    if (!Run.ReadSettings(Saved)) return ::testing::AssertionFailure() << Program << " left no settings file";
    return ::testing::AssertionSuccess();
}

TEST(BothBuilds, EachReadsAndSavesWhatTheOtherWroteByteForByte) {
    ASSERT_FALSE(OtherQuontaPath().empty()) << "the driver needs --other=PATH of the other build";
    RECT Frame = {0, 0, 259, 79};
    AdjustWindowRectEx(&Frame, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, FALSE, 0);
    const LONG Width = Frame.right - Frame.left, Height = Frame.bottom - Frame.top;
    // Written by hand: some keys missing, others in forms that a save writes otherwise.
    const std::string Longest = " " + std::string(1019, 'x') + " ";
    const std::string Input =
        "[Extra]\r\nKey=value\r\n"
        "[Window]\r\nForm.Flags=0\r\nForm.Show=1\r\nForm.MaxX=-1\r\nForm.MaxY=-1\r\n"
        "Form.X=0x12C\r\nForm.Y=200\r\nForm.XSize=" + std::to_string(300 + Width) +
        "\r\nForm.YSize=" + std::to_string(200 + Height) + "\r\n"
        "[TabSetting]\r\nTab1=" + Tools + "\r\nTab2=\"" + ShowA + "\"\r\nTabPos=tpBottom\r\n"
        "[State]\r\n1=1\r\n2=0x1\r\n3=2\r\n5=-7\r\n9=0\r\n"
        "[Path]\r\n1=" + Bracketed("C:\\Tools\\editor.exe") + "\r\n2=" + Bracketed("C:\\" + ShowTools + "\\a b.exe") +
        "\r\n3=" + Bracketed("\"C:\\x y\\z.exe\" --flag") + "\r\n9=" + Bracketed("C:\\old.exe") + "\r\n"
        "[Hint]\r\n1=editor\r\n2=" + Bracketed(ShowTools) + "\r\n3=" + Bracketed(" inert ") + "\r\n9=" +
        Bracketed(Longest) + "\r\n";

    std::string ByThis, ByOther, ByThisAgain;
    ASSERT_TRUE(SavedBy(QuontaPath(), Input, ByThis));
    LauncherState State;
    State.Tabs[0] = Tools;
    State.Tabs[1] = ShowA;
    State.TabsAtBottom = true;
    State.Slots[1] = {1, "C:\\Tools\\editor.exe", "editor"};
    State.Slots[2] = {1, "C:\\" + ShowTools + "\\a b.exe", ShowTools};
    State.Slots[3] = {2, "\"C:\\x y\\z.exe\" --flag", " inert "};
    State.Slots[5] = {-7, "", ""};
    State.Slots[9] = {0, "C:\\old.exe", Longest};
    IniDoc Expected(Input);
    ApplySave(Expected, {0, 1, -1, -1, 300, 200, 300 + Width, 200 + Height}, State);
    EXPECT_TRUE(SameBytes(Expected.Text(), ByThis)) << QuontaPath() << " wrote another file than a save writes";

    ASSERT_TRUE(SavedBy(OtherQuontaPath(), ByThis, ByOther));
    EXPECT_TRUE(SameBytes(ByThis, ByOther)) << OtherQuontaPath() << " changed the file " << QuontaPath() << " wrote";
    ASSERT_TRUE(SavedBy(QuontaPath(), ByOther, ByThisAgain));
    EXPECT_TRUE(SameBytes(ByOther, ByThisAgain)) << QuontaPath() << " changed the file " << OtherQuontaPath() << " wrote";
}

}  // namespace
