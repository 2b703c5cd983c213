// Popup menus as a user opens them: a right click on a slot button, and the
// keyboard (Shift+F10, the menu key) on the main window. Each opens one menu,
// the one of the control or of its nearest enclosing control that has one.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "RealInput.h"
#include "MainWindow.h"
#include "Session.h"

namespace {

struct ShownMenu {
    HWND Wnd = nullptr;
    RECT Bounds = {};
    int Height() const { return Bounds.bottom - Bounds.top; }
};

// The visible popup menus of the process, as the system shows them (#32768).
std::vector<ShownMenu> MenusOf(DWORD ProcessId) {
    std::vector<ShownMenu> Found;
    for (HWND W : VisibleWindows(ProcessId, "#32768")) {
        ShownMenu M;
        M.Wnd = W;
        GetWindowRect(W, &M.Bounds);
        Found.push_back(M);
    }
    return Found;
}

bool WaitForMenus(DWORD Pid, size_t Count, std::vector<ShownMenu>& Out) {
    return WaitUntil([&] { return (Out = MenusOf(Pid)).size() == Count; }, ShortWait);
}

void RightClickAt(POINT P) {
    SetCursorPos(P.x, P.y);
    SendInputs({MouseInput(P, MOUSEEVENTF_RIGHTDOWN), MouseInput(P, MOUSEEVENTF_RIGHTUP)});
}

struct KeyboardCase {
    const char* Name;
    std::vector<WORD> Keys;  // held together
};

// One run covers the keyboard and the mouse: every program start under
// emulation costs seconds.
TEST(ContextMenu, KeyboardAndRightClickOpenOneMenuEach) {
    QuontaSession Run;
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));

    // The menu's handle does not cross processes; its height tells the main
    // menu (five items, two lines) from a slot's (one item).
    std::vector<int> KeyboardMenuHeights;
    const KeyboardCase Keys[] = {{"Shift+F10", {VK_SHIFT, VK_F10}}, {"menu key", {VK_APPS}}};
    for (const KeyboardCase& K : Keys) {
        ASSERT_TRUE(ToForeground(Run.Form()));
        ASSERT_TRUE(Run.Settle());
        const HWND Focus = [&] {
            GUITHREADINFO Info = {};
            Info.cbSize = sizeof Info;
            GetGUIThreadInfo(GetWindowThreadProcessId(Run.Form(), nullptr), &Info);
            return Info.hwndFocus;
        }();
        ASSERT_NE(Focus, nullptr) << K.Name;
        PressKeys(K.Keys);
        std::vector<ShownMenu> Menus;
        ASSERT_TRUE(WaitForMenus(Run.ProcessId(), 1, Menus)) << K.Name << ": " << Menus.size() << " menus";
        KeyboardMenuHeights.push_back(Menus[0].Height());
        // At the focused control, not at the pointer.
        POINT Origin = {0, 0};
        ClientToScreen(Focus, &Origin);
        EXPECT_EQ(Menus[0].Bounds.left, Origin.x) << K.Name;
        EXPECT_EQ(Menus[0].Bounds.top, Origin.y) << K.Name;
        PressKey(VK_ESCAPE);
        ASSERT_TRUE(WaitForMenus(Run.ProcessId(), 0, Menus)) << K.Name << ": the menu does not close";
    }

    // A right click on a slot button: its own menu, once, at the pointer.
    RECT B;
    GetWindowRect(Window.Buttons[2], &B);
    const POINT At = {(B.left + B.right) / 2, (B.top + B.bottom) / 2};
    ASSERT_TRUE(ToForeground(Run.Form()));
    RightClickAt(At);
    std::vector<ShownMenu> Menus;
    ASSERT_TRUE(WaitForMenus(Run.ProcessId(), 1, Menus)) << Menus.size() << " menus after a right click";
    ASSERT_EQ(KeyboardMenuHeights.size(), 2u);
    EXPECT_EQ(KeyboardMenuHeights[0], KeyboardMenuHeights[1]) << "both keys open the same menu";
    // The slot's menu holds two items (ﾌﾟﾛﾊﾟﾃｨ, 削除), the main menu five and two separators.
    EXPECT_GT(KeyboardMenuHeights[0], 2 * Menus[0].Height()) << "the keys open the main menu, the click the slot's";
    EXPECT_EQ(Menus[0].Bounds.left, At.x);
    EXPECT_EQ(Menus[0].Bounds.top, At.y);
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(WaitForMenus(Run.ProcessId(), 0, Menus));
    // After the menu closed, none opens late (a second one from the same click).
    ASSERT_TRUE(Run.Settle());
    EXPECT_TRUE(MenusOf(Run.ProcessId()).empty());

    PostMessageA(Run.Form(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(Run.WaitForExit(LongWait));
}

}  // namespace
