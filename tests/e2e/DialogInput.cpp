#include "DialogInput.h"

#include <vector>

#include "Session.h"

namespace DialogInput {

namespace {

INPUT KeyInput(WORD VirtualKey, bool Up) {
    INPUT In = {};
    In.type = INPUT_KEYBOARD;
    In.ki.wVk = VirtualKey;
    In.ki.wScan = static_cast<WORD>(MapVirtualKeyA(VirtualKey, MAPVK_VK_TO_VSC));
    In.ki.dwFlags = Up ? KEYEVENTF_KEYUP : 0;
    return In;
}

// A window that was just shown may still lie under another one while the
// window manager settles, and a user clicks only what can be seen: wait until
// the point belongs to Wnd's window (if it never does, the click goes anyway
// and the test's own checks tell what it reached).
void WaitUntilSeen(HWND Wnd, POINT Screen) {
    const HWND Root = GetAncestor(Wnd, GA_ROOT);
    WaitUntil([&] { return GetAncestor(WindowFromPoint(Screen), GA_ROOT) == Root; }, ShortWait);
}

// A window just moved may be moved again once the window manager answers
// (sooner or later, with the machine busy): a click aimed before then lands
// elsewhere. Waits until the window's place has held for a while.
void WaitUntilStill(HWND Wnd) {
    const HWND Root = GetAncestor(Wnd, GA_ROOT);
    RECT Last = {};
    GetWindowRect(Root, &Last);
    int Same = 0;
    WaitUntil(
        [&] {
            RECT Now = {};
            GetWindowRect(Root, &Now);
            Same = EqualRect(&Now, &Last) ? Same + 1 : 0;
            Last = Now;
            return Same >= 4;
        },
        ShortWait);
}

void Send(std::vector<INPUT> Inputs) {
    SendInput(static_cast<UINT>(Inputs.size()), Inputs.data(), sizeof(INPUT));
    Sleep(50);
}

struct ChildSearch {
    const char* ClassName;
    const wchar_t* Text;
    HWND Found;
};

BOOL CALLBACK MatchChild(HWND Wnd, LPARAM Param) {
    auto* S = reinterpret_cast<ChildSearch*>(Param);
    char Name[64] = {};
    GetClassNameA(Wnd, Name, sizeof Name);
    if (std::string(Name) != S->ClassName) return TRUE;
    if (S->Text) {
        wchar_t Text[256] = {};
        GetWindowTextW(Wnd, Text, 256);
        if (std::wstring(Text) != S->Text) return TRUE;
    }
    S->Found = Wnd;
    return FALSE;
}

struct MenuSearch {
    DWORD ProcessId;
    HWND Found;
};

BOOL CALLBACK MatchMenu(HWND Wnd, LPARAM Param) {
    auto* S = reinterpret_cast<MenuSearch*>(Param);
    DWORD Pid = 0;
    GetWindowThreadProcessId(Wnd, &Pid);
    char Name[64] = {};
    GetClassNameA(Wnd, Name, sizeof Name);
    if (Pid == S->ProcessId && std::string(Name) == "#32768" && IsWindowVisible(Wnd)) {
        S->Found = Wnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

void MoveMouse(int X, int Y) {
    SetCursorPos(X, Y);
    INPUT In = {};
    In.type = INPUT_MOUSE;
    In.mi.dx = (X * 65535) / (GetSystemMetrics(SM_CXSCREEN) - 1);
    In.mi.dy = (Y * 65535) / (GetSystemMetrics(SM_CYSCREEN) - 1);
    In.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    Send({In});
}

void ClickAt(int X, int Y, bool Right) {
    MoveMouse(X, Y);
    INPUT Down = {}, Up = {};
    Down.type = Up.type = INPUT_MOUSE;
    Down.mi.dwFlags = Right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    Up.mi.dwFlags = Right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    Send({Down});
    Send({Up});
}

void ClickWindow(HWND Wnd, bool Right) {
    WaitUntilStill(Wnd);
    RECT R = {};
    GetWindowRect(Wnd, &R);
    const POINT Middle = {(R.left + R.right) / 2, (R.top + R.bottom) / 2};
    WaitUntilSeen(Wnd, Middle);
    ClickAt(Middle.x, Middle.y, Right);
}

void ClickClient(HWND Wnd, POINT Client, bool Right) {
    WaitUntilStill(Wnd);
    ClientToScreen(Wnd, &Client);
    WaitUntilSeen(Wnd, Client);
    ClickAt(Client.x, Client.y, Right);
}

void PressKey(WORD VirtualKey) { Send({KeyInput(VirtualKey, false), KeyInput(VirtualKey, true)}); }

void PressKeys(std::initializer_list<WORD> Keys) {
    std::vector<INPUT> Inputs;
    for (WORD K : Keys) Inputs.push_back(KeyInput(K, false));
    for (auto It = Keys.end(); It != Keys.begin();) Inputs.push_back(KeyInput(*--It, true));
    Send(Inputs);
}

void TypeText(const std::wstring& Text) {
    for (wchar_t C : Text) {
        INPUT Down = {}, Up = {};
        Down.type = Up.type = INPUT_KEYBOARD;
        Down.ki.wScan = Up.ki.wScan = static_cast<WORD>(C);
        Down.ki.dwFlags = KEYEVENTF_UNICODE;
        Up.ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
        SendInput(1, &Down, sizeof(INPUT));
        SendInput(1, &Up, sizeof(INPUT));
    }
    Sleep(100);
}

::testing::AssertionResult PasteText(const std::wstring& Text) {
    if (!OpenClipboard(nullptr)) return ::testing::AssertionFailure() << "cannot open the clipboard";
    EmptyClipboard();
    const size_t Bytes = (Text.size() + 1) * sizeof(wchar_t);
    HGLOBAL Memory = GlobalAlloc(GMEM_MOVEABLE, Bytes);
    memcpy(GlobalLock(Memory), Text.c_str(), Bytes);
    GlobalUnlock(Memory);
    const bool Set = SetClipboardData(CF_UNICODETEXT, Memory) != nullptr;
    CloseClipboard();
    if (!Set) return ::testing::AssertionFailure() << "cannot put the text on the clipboard";
    PressKeys({VK_CONTROL, 'V'});
    return ::testing::AssertionSuccess();
}

HWND VisibleMenu(DWORD ProcessId) {
    MenuSearch S{ProcessId, nullptr};
    EnumWindows(MatchMenu, reinterpret_cast<LPARAM>(&S));
    return S.Found;
}

::testing::AssertionResult ChooseFromMainMenu(DWORD ProcessId, HWND Wnd, POINT Client, MainCommand Command) {
    ClickClient(Wnd, Client, true);
    HWND Menu = nullptr;
    if (!WaitUntil([&] { return (Menu = VisibleMenu(ProcessId)) != nullptr; }, LongWait))
        return ::testing::AssertionFailure() << "no popup menu after a right click";
    for (int I = 0; I < static_cast<int>(Command); ++I) PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    if (!WaitUntil([&] { return VisibleMenu(ProcessId) == nullptr; }, LongWait))
        return ::testing::AssertionFailure() << "the popup menu stays open";
    return ::testing::AssertionSuccess();
}

HWND FindChild(HWND Parent, const char* ClassName, const wchar_t* Text) {
    ChildSearch S{ClassName, Text, nullptr};
    EnumChildWindows(Parent, MatchChild, reinterpret_cast<LPARAM>(&S));
    return S.Found;
}

bool IsTopmost(HWND Wnd) { return (GetWindowLongA(Wnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

}  // namespace DialogInput
