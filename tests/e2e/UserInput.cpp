#include "UserInput.h"

#include <commctrl.h>

#include <vector>

#include "MainWindow.h"
#include "Session.h"

namespace {

POINT Centre(HWND Wnd) {
    RECT R = {};
    GetWindowRect(Wnd, &R);
    return {(R.left + R.right) / 2, (R.top + R.bottom) / 2};
}

// The pointer is where the program's handlers look for it (GetCursorPos)
// before the buttons go down.
void MoveTo(POINT P) {
    SetCursorPos(P.x, P.y);
    SendInputs({MouseInput(P, 0)});
}

void ClickWith(HWND Wnd, DWORD Down, DWORD Up) {
    const POINT P = Centre(Wnd);
    MoveTo(P);
    SendInputs({MouseInput(P, Down), MouseInput(P, Up)});
}

std::wstring ItemText(HWND Box, int Id) {
    std::wstring Text(4096, L'\0');
    const UINT N = GetDlgItemTextW(Box, Id, &Text[0], static_cast<int>(Text.size()));
    Text.resize(N);
    return Text;
}

BOOL CALLBACK FindEdit(HWND Wnd, LPARAM Param) {
    if (ClassOf(Wnd) != "Edit") return TRUE;
    *reinterpret_cast<HWND*>(Param) = Wnd;
    return FALSE;
}

// The edit inside a combo box, or inside the combo box of a ComboBoxEx32.
HWND EditIn(HWND Combo) {
    HWND Edit = nullptr;
    EnumChildWindows(Combo, FindEdit, reinterpret_cast<LPARAM>(&Edit));
    return Edit;
}

// What an edit of another process holds: GetWindowText would give the text it
// was made with, not what has been typed into it since.
std::wstring AskedText(HWND Edit) {
    wchar_t Text[1024] = {};
    DWORD_PTR Length = 0;
    if (!SendMessageTimeoutW(Edit, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(Text), SMTO_NORMAL, ShortWait, &Length))
        return L"";
    return std::wstring(Text, Length < 1024 ? Length : 0);
}

// Where the keys go in the dialog's thread, for failure messages.
std::string InputState(HWND Wnd) {
    DWORD Pid = 0;
    GUITHREADINFO Info = {};
    Info.cbSize = sizeof Info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(Wnd, &Pid), &Info)) return "no thread information";
    auto Name = [](HWND W) { return W ? ClassOf(W) + "/" + std::to_string(GetDlgCtrlID(W)) : std::string("none"); };
    return "active " + Name(Info.hwndActive) + ", focus " + Name(Info.hwndFocus) + ", capture " +
           Name(Info.hwndCapture) + ", foreground " + Name(GetForegroundWindow()) + ", other windows " +
           std::to_string(OtherVisibleWindows(Pid, Wnd));
}

}  // namespace

HWND FocusOf(HWND Wnd) {
    GUITHREADINFO Info = {};
    Info.cbSize = sizeof Info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(Wnd, nullptr), &Info) ? Info.hwndFocus : nullptr;
}

void LeftClick(HWND Wnd) { ClickWith(Wnd, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP); }

void RightClick(HWND Wnd) { ClickWith(Wnd, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP); }

void DoubleClick(HWND Wnd) {
    const POINT P = Centre(Wnd);
    MoveTo(P);
    SendInputs({MouseInput(P, MOUSEEVENTF_LEFTDOWN), MouseInput(P, MOUSEEVENTF_LEFTUP),
                MouseInput(P, MOUSEEVENTF_LEFTDOWN), MouseInput(P, MOUSEEVENTF_LEFTUP)});
}

void PressAndReleaseOutside(HWND Wnd, int Away) {
    const POINT P = Centre(Wnd);
    MoveTo(P);
    SendInputs({MouseInput(P, MOUSEEVENTF_LEFTDOWN)});
    // The release is looked at where the pointer then is: move it first.
    const POINT Out = {P.x + Away, P.y};
    SetCursorPos(Out.x, Out.y);
    SendInputs({MouseInput(Out, 0), MouseInput(Out, MOUSEEVENTF_LEFTUP)});
}

::testing::AssertionResult ClickTab(const MainWindow& Window, int Page) {
    RECT Tab = Window.TabRect(Page);
    MapWindowPoints(Window.PageControl, HWND_DESKTOP, reinterpret_cast<POINT*>(&Tab), 2);
    const POINT P = {(Tab.left + Tab.right) / 2, (Tab.top + Tab.bottom) / 2};
    MoveTo(P);
    SendInputs({MouseInput(P, MOUSEEVENTF_LEFTDOWN), MouseInput(P, MOUSEEVENTF_LEFTUP)});
    const bool Shown = WaitUntil(
        [&] { return Window.SelectedTab() == Page && IsWindowVisible(Window.Sheets[Page]); }, ShortWait);
    if (!Shown) return ::testing::AssertionFailure() << "a click on tab " << Page + 1 << " does not show its page";
    return ::testing::AssertionSuccess();
}

void PointerAway() {
    const POINT Corner = {GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1};
    MoveTo(Corner);
}

HWND WaitForProcessWindow(DWORD ProcessId, const char* ClassName, HWND Except, DWORD TimeoutMs) {
    HWND Found = nullptr;
    WaitUntil(
        [&] {
            const auto All = VisibleWindows(ProcessId, ClassName, Except);
            Found = All.empty() ? nullptr : All.front();
            return Found != nullptr;
        },
        TimeoutMs);
    return Found;
}

int OtherVisibleWindows(DWORD ProcessId, HWND Form) {
    int N = 0;
    for (HWND W : VisibleWindows(ProcessId, nullptr, Form))
        if (ClassOf(W) != TOOLTIPS_CLASSA) ++N;
    return N;
}

::testing::AssertionResult OpenDialog::Find(DWORD ProcessId, DWORD TimeoutMs) {
    Box = nullptr;
    NameEdit = nullptr;
    WaitUntil(
        [&] {
            for (HWND W : VisibleWindows(ProcessId, "#32770", nullptr)) {
                // Explorer-style dialogs keep the name in a combo box's edit,
                // older ones in an edit of their own.
                HWND Combo = GetDlgItem(W, 0x47C);
                HWND Edit = Combo ? EditIn(Combo) : GetDlgItem(W, 0x480);
                if (Edit && IsWindowVisible(Edit)) {
                    Box = W;
                    NameEdit = Edit;
                    return true;
                }
            }
            return false;
        },
        TimeoutMs);
    if (Box) return ::testing::AssertionSuccess();
    auto Failure = ::testing::AssertionFailure() << "no open-file dialog with a file name box; dialogs:";
    for (HWND W : VisibleWindows(ProcessId, "#32770", nullptr)) {
        Failure << " [";
        for (HWND C = GetWindow(W, GW_CHILD); C; C = GetWindow(C, GW_HWNDNEXT))
            Failure << ClassOf(C) << " " << GetDlgCtrlID(C) << (IsWindowVisible(C) ? "" : " hidden") << "; ";
        Failure << "]";
    }
    return Failure;
}

std::wstring OpenDialog::Name() const { return AskedText(NameEdit); }

::testing::AssertionResult OpenDialog::Choose(const std::wstring& Text) const {
    if (!ToForeground(Box)) return ::testing::AssertionFailure() << "the dialog does not come to the foreground";
    // The box has the keyboard focus when the dialog opens; a click into it
    // would race with the keys below, since the dialog takes the mouse and the
    // keys in the order they came but a sent message ahead of both.
    if (!WaitUntil([&] { return FocusOf(Box) == NameEdit; }, ShortWait)) {
        LeftClick(NameEdit);
        if (!WaitUntil([&] { return FocusOf(Box) == NameEdit; }, ShortWait))
            return ::testing::AssertionFailure() << "the file name box takes no focus; " << InputState(Box);
    }
    // Whatever the dialog offers is selected with the keys and deleted.
    SendInputs({KeyInput(VK_HOME, false), KeyInput(VK_HOME, true), KeyInput(VK_SHIFT, false), KeyInput(VK_END, false),
                KeyInput(VK_END, true), KeyInput(VK_SHIFT, true), KeyInput(VK_DELETE, false), KeyInput(VK_DELETE, true)});
    if (!WaitUntil([&] { return AskedText(NameEdit).empty(); }, ShortWait))
        return ::testing::AssertionFailure() << "the name the dialog offers cannot be deleted; the box holds \""
                                             << Narrow(AskedText(NameEdit)) << "\"; " << InputState(Box);
    // Characters with a key of their own are typed; Wine's SendInput drops
    // KEYEVENTF_UNICODE ones, so the others (Japanese, say) go to the box as
    // the WM_CHAR messages a keyboard would make, each once the typing before
    // it has arrived, so that the order holds.
    for (wchar_t C : Text) {
        const std::wstring Before = AskedText(NameEdit);
        const SHORT Key = C < 0x80 ? VkKeyScanW(C) : -1;
        if (Key != -1) {
            std::vector<INPUT> Keys;
            if (Key & 0x100) Keys.push_back(KeyInput(VK_SHIFT, false));
            Keys.push_back(KeyInput(LOBYTE(Key), false));
            Keys.push_back(KeyInput(LOBYTE(Key), true));
            if (Key & 0x100) Keys.push_back(KeyInput(VK_SHIFT, true));
            SendInputs(Keys);
        } else {
            PostMessageW(NameEdit, WM_CHAR, C, 1);
        }
        if (!WaitUntil([&] { return AskedText(NameEdit).size() > Before.size(); }, ShortWait))
            return ::testing::AssertionFailure() << "a typed character does not arrive; the box holds \""
                                                 << Narrow(AskedText(NameEdit)) << "\"; " << InputState(Box);
    }
    if (!WaitUntil([&] { return AskedText(NameEdit) == Text; }, ShortWait)) {
        const std::wstring Seen = AskedText(NameEdit);
        return ::testing::AssertionFailure() << "typing gave \"" << Narrow(Seen) << "\" in the file name box";
    }
    return Accept();
}

::testing::AssertionResult OpenDialog::Accept() const {
    if (!ToForeground(Box)) return ::testing::AssertionFailure() << "the dialog does not come to the foreground";
    PressKey(VK_RETURN);
    if (!WaitUntil([&] { return !IsWindow(Box) || !IsWindowVisible(Box); }, LongWait))
        return ::testing::AssertionFailure() << "the dialog stays open after Enter";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult OpenDialog::Cancel() const {
    if (!ToForeground(Box)) return ::testing::AssertionFailure() << "the dialog does not come to the foreground";
    PressKey(VK_ESCAPE);
    if (!WaitUntil([&] { return !IsWindow(Box) || !IsWindowVisible(Box); }, LongWait))
        return ::testing::AssertionFailure() << "the dialog stays open after Escape";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult MessageBoxWindow::Find(DWORD ProcessId, DWORD TimeoutMs) {
    Box = nullptr;
    WaitUntil(
        [&] {
            for (HWND W : VisibleWindows(ProcessId, "#32770", nullptr))
                if (GetDlgItem(W, 0xFFFF) && !GetDlgItem(W, 0x47C) && !GetDlgItem(W, 0x480)) Box = W;
            return Box != nullptr;
        },
        TimeoutMs);
    if (!Box) return ::testing::AssertionFailure() << "no message box";
    return ::testing::AssertionSuccess();
}

std::wstring MessageBoxWindow::Text() const { return ItemText(Box, 0xFFFF); }

std::wstring MessageBoxWindow::Caption() const { return WideTextOf(Box); }

bool MessageBoxWindow::HasButton(int Id) const {
    HWND B = GetDlgItem(Box, Id);
    return B && IsWindowVisible(B);
}

void MessageBoxWindow::Press(int Id) const {
    ToForeground(Box);
    LeftClick(GetDlgItem(Box, Id));
}

::testing::AssertionResult ChooseFromSlotMenu(DWORD ProcessId, HWND Button, SlotCommand Command) {
    RightClick(Button);
    HWND Menu = WaitForProcessWindow(ProcessId, "#32768", nullptr, ShortWait);
    if (!Menu) return ::testing::AssertionFailure() << "no popup menu after a right click on the slot";
    // The slot's menu holds two items of one height: the middle of the upper
    // or the lower half is the item's.
    RECT R;
    GetClientRect(Menu, &R);
    const int Row = Command == SlotCommand::Properties ? 1 : 3;
    POINT At = {(R.left + R.right) / 2, R.top + (R.bottom - R.top) * Row / 4};
    ClientToScreen(Menu, &At);
    SendInputs({MouseInput(At, 0)});
    Sleep(50);
    SendInputs({MouseInput(At, MOUSEEVENTF_LEFTDOWN), MouseInput(At, MOUSEEVENTF_LEFTUP)});
    if (!WaitUntil([&] { return !IsWindowVisible(Menu); }, ShortWait))
        return ::testing::AssertionFailure() << "the popup menu stays open after a click on its item";
    return ::testing::AssertionSuccess();
}
