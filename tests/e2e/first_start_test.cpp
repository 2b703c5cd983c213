// The first start, without a settings file: the window and what it holds, and
// the file that the first close creates.
#include <gtest/gtest.h>

#include "IniDoc.h"
#include "MainWindow.h"
#include "Session.h"

namespace {

// Starts with no settings file, checks the window as first shown, then closes it and compares the
// file it writes, byte for byte, with one built from the shown placement and a default
// LauncherState.
TEST(FirstStart, ShowsTheDefaultWindowAndTheFirstCloseWritesEveryKeyInOrder) {
    QuontaSession Run;
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));
    HWND Form = Run.Form();

    EXPECT_EQ(TextOf(Form), "Quonta");
    const LONG Style = GetWindowLongA(Form, GWL_STYLE);
    // Masking with the wanted bits and comparing with those same bits requires all three to be
    // set; the next check requires both of its bits to be clear.
    EXPECT_EQ(Style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX), WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    EXPECT_EQ(Style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0) << "the window must be neither maximisable nor resizable";
    const SIZE Client = ClientSize(Form);
    EXPECT_EQ(Client.cx, 259);
    EXPECT_EQ(Client.cy, 79);
    RECT Outer = {};
    GetWindowRect(Form, &Outer);
    const SIZE Size = OuterSizeFor(Form);
    EXPECT_EQ(Outer.left, 245);
    EXPECT_EQ(Outer.top, 136);
    EXPECT_EQ(Outer.right - Outer.left, Size.cx);
    EXPECT_EQ(Outer.bottom - Outer.top, Size.cy);

    // The page control, at 0,0 and 260 by 80, reaches one pixel past the 259 by 79 client area on
    // the right and at the bottom.
    const RECT Pages = BoundsInParent(Window.PageControl);
    EXPECT_EQ(Pages.left, 0);
    EXPECT_EQ(Pages.top, 0);
    EXPECT_EQ(Pages.right, 260);
    EXPECT_EQ(Pages.bottom, 80);
    ASSERT_EQ(Window.TabCount(), 3);
    EXPECT_FALSE(Window.TabRowAtBottom());
    EXPECT_EQ(Window.SelectedTab(), 0);
    for (int Page = 0; Page < 3; ++Page) {
        const std::string Default = std::to_string(Page + 1);
        EXPECT_EQ(TextOf(Window.Sheets[Page]), Default);
        EXPECT_EQ(Window.TabCaption(Page), Default);
        // Only the selected first page is visible; pages 2 and 3 stay hidden until chosen.
        EXPECT_EQ(IsWindowVisible(Window.Sheets[Page]) != FALSE, Page == 0) << "page " << Page + 1;
    }
    for (int Slot = 1; Slot <= 15; ++Slot) {
        const RECT B = BoundsInParent(Window.Buttons[Slot]);
        // Each page holds five slots in one row, 50 apart; for example, slot 7 gives (7 - 1) % 5 =
        // 1, so its left edge is 8 + 50 = 58, the same as slot 2's.
        EXPECT_EQ(B.left, 8 + 50 * ((Slot - 1) % 5)) << "slot " << Slot;
        EXPECT_EQ(B.top, 8) << "slot " << Slot;
        EXPECT_EQ(B.right - B.left, 40) << "slot " << Slot;
        EXPECT_EQ(B.bottom - B.top, 40) << "slot " << Slot;
    }

    SlotTooltips Tips;
    EXPECT_TRUE(ReadTooltips(Window, Tips));
    EXPECT_EQ(Tips.ToolCount, 15);
    for (int Slot = 1; Slot <= 15; ++Slot) {
        EXPECT_EQ(Tips.ToolsOfSlot[Slot], 1) << "slot " << Slot;
        EXPECT_EQ(Tips.Text[Slot], "") << "slot " << Slot;
    }

    // Pages 2 and 3 are selected first, because their buttons are hidden until then.
    for (int Page : {0, 1, 2}) {
        if (Page) {
            ASSERT_TRUE(Window.SelectPage(Page));
        }
        for (int Slot = Page * 5 + 1; Slot <= Page * 5 + 5; ++Slot)
            EXPECT_TRUE(ShowsFace(Window.Buttons[Slot], Face::Plain));
    }

    const Placement Shown = PlacementOf(Form);
    EXPECT_EQ(Shown.Show, SW_SHOWNORMAL);
    EXPECT_EQ(Shown.X, 245);
    EXPECT_EQ(Shown.Y, 136);
    // With a width of 300, for example, XSize would be 545, so the saved value is an edge, not a
    // width.
    EXPECT_EQ(Shown.XSize, 245 + Size.cx) << "Form.XSize is the right edge";
    EXPECT_EQ(Shown.YSize, 136 + Size.cy) << "Form.YSize is the bottom edge";

    // The placement is taken before the close, because the window is gone afterwards and the
    // expected file is built from it.
    PostMessageA(Form, WM_CLOSE, 0, 0);
    ASSERT_TRUE(Run.WaitForExit(LongWait)) << "WM_CLOSE did not end the program";
    EXPECT_EQ(Run.ExitCode(), 0u);

    IniDoc Expected;
    ApplySave(Expected, Shown, LauncherState{});
    std::string Saved;
    ASSERT_TRUE(Run.ReadSettings(Saved)) << "no settings file after the first close";
    EXPECT_TRUE(SameBytes(Expected.Text(), Saved));
}

}  // namespace
