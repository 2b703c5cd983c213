// Popup menus as a user opens them: a right click on a slot button, and the
// keyboard (Shift+F10, the menu key) on the main window. Each opens one menu,
// the one of the control or of its nearest enclosing control that has one.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "MainWindow.h"
#include "Session.h"

namespace {

struct ShownMenu {
    HWND Wnd = nullptr;
    RECT Bounds = {};
    int Height() const { return Bounds.bottom - Bounds.top; }
};

struct MenuSearch {
    DWORD Pid;
    std::vector<ShownMenu> Found;
};

BOOL CALLBACK CollectMenu(HWND Wnd, LPARAM Param) {
    auto* S = reinterpret_cast<MenuSearch*>(Param);
    DWORD Pid = 0;
    GetWindowThreadProcessId(Wnd, &Pid);
    if (Pid != S->Pid || !IsWindowVisible(Wnd) || ClassOf(Wnd) != "#32768") return TRUE;
    ShownMenu M;
    M.Wnd = Wnd;
    GetWindowRect(Wnd, &M.Bounds);
    S->Found.push_back(M);
    return TRUE;
}

// The visible popup menus of the process, as the system shows them (#32768).
std::vector<ShownMenu> MenusOf(DWORD ProcessId) {
    MenuSearch S{ProcessId, {}};
    EnumWindows(CollectMenu, reinterpret_cast<LPARAM>(&S));
    return S.Found;
}

bool WaitForMenus(DWORD Pid, size_t Count, std::vector<ShownMenu>& Out) {
    return WaitUntil([&] { return (Out = MenusOf(Pid)).size() == Count; }, ShortWait);
}

INPUT KeyInput(WORD Vk, bool Up) {
    INPUT In = {};
    In.type = INPUT_KEYBOARD;
    In.ki.wVk = Vk;
    In.ki.wScan = static_cast<WORD>(MapVirtualKeyA(Vk, MAPVK_VK_TO_VSC));
    In.ki.dwFlags = Up ? KEYEVENTF_KEYUP : 0;
    return In;
}

void Press(std::vector<WORD> Held, WORD Vk) {
    std::vector<INPUT> In;
    for (WORD H : Held) In.push_back(KeyInput(H, false));
    In.push_back(KeyInput(Vk, false));
    In.push_back(KeyInput(Vk, true));
    for (auto It = Held.rbegin(); It != Held.rend(); ++It) In.push_back(KeyInput(*It, true));
    SendInput(static_cast<UINT>(In.size()), In.data(), sizeof(INPUT));
}

void RightClickAt(POINT P) {
    SetCursorPos(P.x, P.y);
    INPUT In[2] = {};
    In[0].type = INPUT_MOUSE;
    In[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    In[1].type = INPUT_MOUSE;
    In[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    SendInput(2, In, sizeof(INPUT));
}

::testing::AssertionResult ToForeground(HWND Form) {
    if (WaitUntil([&] { SetForegroundWindow(Form); return GetForegroundWindow() == Form; }, ShortWait))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the main window does not come to the foreground";
}

struct KeyboardCase {
    const char* Name;
    std::vector<WORD> Held;
    WORD Key;
};

// One run covers the keyboard and the mouse: every program start under
// emulation costs seconds.
TEST(ContextMenu, KeyboardAndRightClickOpenOneMenuEach) {
    QuontaSession Run;
    ASSERT_TRUE(Run.Start());
    MainWindow Window;
    ASSERT_TRUE(Window.Find(Run.Process(), Run.Form()));
    ASSERT_TRUE(Window.Complete());

    // The menu's handle does not cross processes; its height tells the main
    // menu (five items, two lines) from a slot's (one item).
    std::vector<int> KeyboardMenuHeights;
    const KeyboardCase Keys[] = {{"Shift+F10", {VK_SHIFT}, VK_F10}, {"menu key", {}, VK_APPS}};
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
        Press(K.Held, K.Key);
        std::vector<ShownMenu> Menus;
        ASSERT_TRUE(WaitForMenus(Run.ProcessId(), 1, Menus)) << K.Name << ": " << Menus.size() << " menus";
        KeyboardMenuHeights.push_back(Menus[0].Height());
        // At the focused control, not at the pointer.
        POINT Origin = {0, 0};
        ClientToScreen(Focus, &Origin);
        EXPECT_EQ(Menus[0].Bounds.left, Origin.x) << K.Name;
        EXPECT_EQ(Menus[0].Bounds.top, Origin.y) << K.Name;
        Press({}, VK_ESCAPE);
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
    EXPECT_GT(KeyboardMenuHeights[0], 3 * Menus[0].Height()) << "the keys open the main menu, the click the slot's";
    EXPECT_EQ(Menus[0].Bounds.left, At.x);
    EXPECT_EQ(Menus[0].Bounds.top, At.y);
    Press({}, VK_ESCAPE);
    ASSERT_TRUE(WaitForMenus(Run.ProcessId(), 0, Menus));
    // After the menu closed, none opens late (a second one from the same click).
    ASSERT_TRUE(Run.Settle());
    EXPECT_TRUE(MenusOf(Run.ProcessId()).empty());

    PostMessageA(Run.Form(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(Run.WaitForExit(LongWait));
}

}  // namespace
