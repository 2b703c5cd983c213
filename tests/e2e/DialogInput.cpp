#include "DialogInput.h"

#include <vector>

#include "Session.h"

namespace DialogInput {

namespace {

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
    SendInputs(Inputs);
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

}  // namespace

void MoveMouse(int X, int Y) {
    SetCursorPos(X, Y);
    Send({MouseInput({X, Y}, 0)});
}

void ClickAt(int X, int Y, bool Right) {
    MoveMouse(X, Y);
    Send({MouseInput({X, Y}, Right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN)});
    Send({MouseInput({X, Y}, Right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP)});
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
    const std::vector<HWND> Menus = VisibleWindows(ProcessId, "#32768");
    return Menus.empty() ? nullptr : Menus.front();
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

std::wstring ControlText(HWND Wnd) {
    DWORD_PTR Length = 0;
    SendMessageTimeoutW(Wnd, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, ShortWait, &Length);
    std::wstring Text(Length + 1, L'\0');
    DWORD_PTR Got = 0;
    SendMessageTimeoutW(Wnd, WM_GETTEXT, Text.size(), reinterpret_cast<LPARAM>(&Text[0]), SMTO_NORMAL, ShortWait, &Got);
    Text.resize(Got);
    return Text;
}

}  // namespace DialogInput
