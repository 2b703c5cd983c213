/*
 * Inspects the program's main window from outside its process: the window tree, the tab control,
 * the tooltips and the pixels of the slot buttons. MainWindow::Find walks the form down to one
 * TPageControl, its three TTabSheet pages and five TIconButton windows on each page, and stores
 * their handles. The tab and tooltip readers pass those handles and Process to RemoteBlock, which
 * lends the program memory that its controls can write answers into. StartAndFind and
 * ClosesAndSaves wrap a session's start and end around this. ClosesAndSaves also compares the
 * saved settings with an IniDoc built by ApplySave.
 */
#include "MainWindow.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Screen.h"
#include "Session.h"
#include "Text.h"

namespace {

// A block of memory shared with the program's process, for the common-control
// messages whose pointers are not carried across processes. It is a section
// mapped into both processes rather than VirtualAllocEx memory: under Wine on
// qemu, ReadProcessMemory and WriteProcessMemory miss the emulated process's
// memory, while a shared mapping is the same pages on both sides.
class RemoteBlock {
public:
    // Maps one paging-file section twice over the same pages. MapViewOfFile gives FLocal in this
    // process, and NtMapViewOfSection gives FRemote in the program's process. A zero ViewSize maps
    // the whole section, and view share value 1 is the inherit disposition. Any failing step
    // leaves a null pointer, which Valid reports.
    RemoteBlock(HANDLE Process, size_t Size) : FProcess(Process), FSize(Size) {
        using MapView = LONG(WINAPI*)(HANDLE, HANDLE, PVOID*, ULONG_PTR, SIZE_T, PLARGE_INTEGER, PSIZE_T, DWORD,
                                      ULONG, ULONG);
        const auto Map = reinterpret_cast<MapView>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtMapViewOfSection")));
        FSection = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, static_cast<DWORD>(Size),
                                      nullptr);
        if (!FSection || !Map) return;
        FLocal = static_cast<char*>(MapViewOfFile(FSection, FILE_MAP_ALL_ACCESS, 0, 0, Size));
        SIZE_T ViewSize = 0;
        const DWORD ViewShare = 1;
        // NtMapViewOfSection returns an NTSTATUS, where only zero means success. On anything else
        // the pointer is cleared, so the destructor unmaps nothing remote.
        if (Map(FSection, Process, reinterpret_cast<PVOID*>(&FRemote), 0, 0, nullptr, &ViewSize, ViewShare, 0,
                PAGE_READWRITE) != 0)
            FRemote = nullptr;
    }
    // Unmaps the program's view first, through the process handle, then the local view, then
    // closes the section. The process handle belongs to the caller and stays open.
    ~RemoteBlock() {
        using UnmapView = LONG(WINAPI*)(HANDLE, PVOID);
        const auto Unmap = reinterpret_cast<UnmapView>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtUnmapViewOfSection")));
        if (FRemote && Unmap) Unmap(FProcess, FRemote);
        if (FLocal) UnmapViewOfFile(FLocal);
        if (FSection) CloseHandle(FSection);
    }
    // A copy would unmap the same views and close the section a second time.
    RemoteBlock(const RemoteBlock&) = delete;
    RemoteBlock& operator=(const RemoteBlock&) = delete;

    bool Valid() const { return FLocal && FRemote; }
    // An address as the program sees it.
    char* At(size_t Offset) const { return FRemote + Offset; }
    // Turns the remote address into a message parameter. What the program's control writes there
    // appears at the same offset of FLocal.
    LPARAM Param(size_t Offset = 0) const { return reinterpret_cast<LPARAM>(At(Offset)); }
    bool Write(size_t Offset, const void* Data, size_t Size) const {
        // Each copy must stay inside the block. A request past FSize, or on a block that failed to
        // map, changes nothing and returns false.
        if (!Valid() || Offset + Size > FSize) return false;
        std::memcpy(FLocal + Offset, Data, Size);
        return true;
    }
    bool Read(size_t Offset, void* Data, size_t Size) const {
        if (!Valid() || Offset + Size > FSize) return false;
        std::memcpy(Data, FLocal + Offset, Size);
        return true;
    }
    bool Zero(size_t Offset, size_t Size) const {
        if (!Valid() || Offset + Size > FSize) return false;
        std::memset(FLocal + Offset, 0, Size);
        return true;
    }

private:
    HANDLE FProcess;
    size_t FSize;
    HANDLE FSection = nullptr;
    char* FLocal = nullptr;
    char* FRemote = nullptr;
};

// Sends a message but gives up after ShortWait when the program does not answer. A timeout or
// failure returns 0, which callers cannot tell from a real zero answer.
LRESULT Send(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    DWORD_PTR Result = 0;
    if (!SendMessageTimeoutA(Wnd, Msg, WParam, LParam, SMTO_NORMAL, ShortWait, &Result)) return 0;
    return static_cast<LRESULT>(Result);
}

// Builds one line for failure messages: class, control id, place in the parent's client area and
// size.
std::string Describe(HWND Wnd) {
    if (!Wnd) return "(none)";
    const RECT R = BoundsInParent(Wnd);
    char Text[200];
    std::snprintf(Text, sizeof Text, "%s id %d at %ld,%ld size %ldx%ld", ClassOf(Wnd).c_str(), GetDlgCtrlID(Wnd), R.left,
                  R.top, R.right - R.left, R.bottom - R.top);
    return Text;
}

}  // namespace

std::string ClassOf(HWND Wnd) {
    char Name[256] = {};
    GetClassNameA(Wnd, Name, sizeof Name);
    return Name;
}

// Captions longer than 4095 characters come back cut; a failed read gives an empty string.
std::string TextOf(HWND Wnd) {
    std::string Text(4096, '\0');
    const int Length = GetWindowTextA(Wnd, &Text[0], static_cast<int>(Text.size()));
    Text.resize(static_cast<size_t>(Length > 0 ? Length : 0));
    return Text;
}

std::wstring WideTextOf(HWND Wnd) {
    std::wstring Text(4096, L'\0');
    const int Length = GetWindowTextW(Wnd, &Text[0], static_cast<int>(Text.size()));
    Text.resize(static_cast<size_t>(Length > 0 ? Length : 0));
    return Text;
}

std::vector<HWND> ChildrenOf(HWND Parent) {
    std::vector<HWND> Children;
    for (HWND Child = GetWindow(Parent, GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT))
        Children.push_back(Child);
    return Children;
}

RECT BoundsInParent(HWND Wnd) {
    RECT R = {};
    GetWindowRect(Wnd, &R);
    // Maps the two corners of the screen rectangle, as two points, into the parent's client
    // coordinates.
    MapWindowPoints(HWND_DESKTOP, GetParent(Wnd), reinterpret_cast<POINT*>(&R), 2);
    return R;
}

SIZE ClientSize(HWND Wnd) {
    RECT R = {};
    GetClientRect(Wnd, &R);
    return {R.right - R.left, R.bottom - R.top};
}

SIZE OuterSizeFor(HWND Form) {
    // Returns the outer size that a window with the form's current style and extended style needs
    // for a client area of 259 by 79 pixels. No menu bar is counted.
    RECT R = {0, 0, 259, 79};
    AdjustWindowRectEx(&R, static_cast<DWORD>(GetWindowLongA(Form, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(Form, GWL_EXSTYLE)));
    return {R.right - R.left, R.bottom - R.top};
}

Placement PlacementOf(HWND Form) {
    WINDOWPLACEMENT P = {};
    P.length = sizeof P;
    GetWindowPlacement(Form, &P);
    // Copies the normal-position rectangle as it is: X and Y get its left and top, and XSize and
    // YSize get its right and bottom edges.
    return {static_cast<int32_t>(P.flags), static_cast<int32_t>(P.showCmd), P.ptMaxPosition.x, P.ptMaxPosition.y,
            P.rcNormalPosition.left,       P.rcNormalPosition.top,          P.rcNormalPosition.right,
            P.rcNormalPosition.bottom};
}

::testing::AssertionResult MainWindow::Find(HANDLE TheProcess, HWND TheForm) {
    // Process and Form are stored before any check, so members that need only them still work when
    // the tree turns out wrong.
    Process = TheProcess;
    Form = TheForm;
    const auto FormChildren = ChildrenOf(Form);
    // Any other shape of the form's children fails at once and names each child, since nothing
    // below can be found without the page control.
    if (FormChildren.size() != 1 || ClassOf(FormChildren[0]) != "TPageControl") {
        auto Failure = ::testing::AssertionFailure() << "the form's children are not one TPageControl:";
        for (HWND Child : FormChildren) Failure << " [" << Describe(Child) << "]";
        return Failure;
    }
    PageControl = FormChildren[0];
    auto Failure = ::testing::AssertionFailure();
    bool Failed = false;
    for (HWND Child : ChildrenOf(PageControl)) {
        const int Id = GetDlgCtrlID(Child);
        // A sheet is taken by its control id, 1 to 3. A second sheet with an id already seen, a
        // window of another class or any other id is reported and skipped.
        if (ClassOf(Child) != "TTabSheet" || Id < 1 || Id > 3 || Sheets[Id - 1]) {
            Failure << "unexpected child of the page control: " << Describe(Child) << "\n";
            Failed = true;
            continue;
        }
        Sheets[Id - 1] = Child;
    }
    for (int Page = 0; Page < 3; ++Page) {
        if (!Sheets[Page]) {
            Failure << "no TTabSheet with id " << Page + 1 << "\n";
            Failed = true;
            continue;
        }
        // Slots are told apart by their place on the page, so that a wrong
        // control id shows as one failure and the rest can still be looked at.
        std::vector<HWND> Row;
        for (HWND Child : ChildrenOf(Sheets[Page])) {
            if (ClassOf(Child) != "TIconButton") {
                Failure << "unexpected child of tab sheet " << Page + 1 << ": " << Describe(Child) << "\n";
                Failed = true;
                continue;
            }
            Row.push_back(Child);
        }
        // After sorting left to right, the I-th button of page Page becomes slot Page * 5 + 1 + I.
        // For example, the third button of the second page (Page 1, I 2) is slot 8.
        std::sort(Row.begin(), Row.end(),
                  [](HWND A, HWND B) { return BoundsInParent(A).left < BoundsInParent(B).left; });
        if (Row.size() != 5) {
            Failure << "tab sheet " << Page + 1 << " holds " << Row.size() << " TIconButton windows, not 5\n";
            Failed = true;
        }
        // At most five buttons per page are placed. With more, the rightmost ones are only counted
        // in the message above.
        for (size_t I = 0; I < Row.size() && I < 5; ++I) {
            const int Slot = Page * 5 + 1 + static_cast<int>(I);
            // The handle is stored even when its id is wrong, so Complete can still be true and
            // the case's later checks can run.
            Buttons[Slot] = Row[I];
            if (GetDlgCtrlID(Row[I]) != Slot) {
                Failure << "slot " << Slot << "'s button has the control id " << GetDlgCtrlID(Row[I]) << "\n";
                Failed = true;
            }
        }
    }
    for (int Slot = 1; Slot <= 15; ++Slot)
        if (!Buttons[Slot]) {
            Failure << "no TIconButton for slot " << Slot << "\n";
            Failed = true;
        }
    // All problems found are reported together in one failure.
    return Failed ? Failure : ::testing::AssertionSuccess();
}

// Tells only whether every handle was found, not whether Find succeeded: wrong control ids still
// leave it true.
bool MainWindow::Complete() const {
    if (!PageControl) return false;
    for (HWND Sheet : Sheets)
        if (!Sheet) return false;
    for (int Slot = 1; Slot <= 15; ++Slot)
        if (!Buttons[Slot]) return false;
    return true;
}

// Both ask the tab control itself. A hung program answers 0, the same as the first tab.
int MainWindow::TabCount() const { return static_cast<int>(Send(PageControl, TCM_GETITEMCOUNT, 0, 0)); }

int MainWindow::SelectedTab() const { return static_cast<int>(Send(PageControl, TCM_GETCURSEL, 0, 0)); }

std::string MainWindow::TabCaption(int Index) const {
    const size_t TextSize = 4096;
    // The TCITEMA sits at offset 0 with the text buffer right after it. pszText holds the buffer's
    // address as seen in the program, where the control copies the caption.
    RemoteBlock Block(Process, sizeof(TCITEMA) + TextSize);
    if (!Block.Valid()) return "(no remote memory)";
    TCITEMA Item = {};
    Item.mask = TCIF_TEXT;
    Item.pszText = Block.At(sizeof Item);
    Item.cchTextMax = static_cast<int>(TextSize);
    // The buffer is cleared first so the caption read back is NUL-terminated.
    Block.Zero(sizeof Item, TextSize);
    Block.Write(0, &Item, sizeof Item);
    if (!Send(PageControl, TCM_GETITEMA, static_cast<WPARAM>(Index), Block.Param())) return "(TCM_GETITEMA failed)";
    Block.Read(0, &Item, sizeof Item);
    // A control may answer by pointing pszText at text it keeps itself instead of copying into the
    // buffer. That address lies outside the block and cannot be read here.
    if (Item.pszText != Block.At(sizeof Item)) return "(the tab control answered with a text of its own)";
    std::string Text(TextSize, '\0');
    Block.Read(sizeof Item, &Text[0], TextSize);
    Text.resize(Text.find('\0'));
    return Text;
}

std::wstring MainWindow::TabCaptionW(int Index) const {
    const size_t TextChars = 4096;
    // Uses the same layout in UTF-16, for captions the code page cannot hold. The answered pointer
    // is not compared here.
    RemoteBlock Block(Process, sizeof(TCITEMW) + TextChars * sizeof(WCHAR));
    if (!Block.Valid()) return L"(no remote memory)";
    TCITEMW Item = {};
    Item.mask = TCIF_TEXT;
    Item.pszText = reinterpret_cast<LPWSTR>(Block.At(sizeof Item));
    Item.cchTextMax = static_cast<int>(TextChars);
    Block.Zero(sizeof Item, TextChars * sizeof(WCHAR));
    Block.Write(0, &Item, sizeof Item);
    if (!Send(PageControl, TCM_GETITEMW, static_cast<WPARAM>(Index), Block.Param())) return L"(TCM_GETITEMW failed)";
    std::wstring Text(TextChars, L'\0');
    Block.Read(sizeof Item, &Text[0], TextChars * sizeof(WCHAR));
    Text.resize(Text.find(L'\0'));
    return Text;
}

// The rectangle comes in the tab control's client coordinates. It stays all zero when the block or
// the message fails.
RECT MainWindow::TabRect(int Index) const {
    RECT R = {};
    RemoteBlock Block(Process, sizeof R);
    if (Block.Valid() && Send(PageControl, TCM_GETITEMRECT, static_cast<WPARAM>(Index), Block.Param()))
        Block.Read(0, &R, sizeof R);
    return R;
}

bool MainWindow::TabRowAtBottom() const {
    const bool StyleBit = (GetWindowLongA(PageControl, GWL_STYLE) & TCS_BOTTOM) != 0;
    const RECT Tab = TabRect(0);
    // The tab row counts as at the bottom when the first tab's top lies below half the control's
    // client height.
    const bool Below = Tab.top > ClientSize(PageControl).cy / 2;
    // A style bit that disagrees with where the tab is drawn is reported, but the style bit is
    // still returned.
    EXPECT_EQ(StyleBit, Below) << "TCS_BOTTOM is " << StyleBit << " but the first tab lies at y " << Tab.top << ".."
                               << Tab.bottom;
    return StyleBit;
}

::testing::AssertionResult MainWindow::SelectPage(int Index) const {
    const RECT Tab = TabRect(Index);
    // TabRect is in client coordinates, which is what WM_LBUTTONDOWN takes, so the press lands in
    // the middle of the tab without moving the real pointer.
    const LPARAM At = MAKELPARAM((Tab.left + Tab.right) / 2, (Tab.top + Tab.bottom) / 2);
    PostMessageA(PageControl, WM_LBUTTONDOWN, MK_LBUTTON, At);
    PostMessageA(PageControl, WM_LBUTTONUP, 0, At);
    // Waits until the control reports the tab as selected and only its sheet is visible, with the
    // other two hidden.
    const bool Shown = WaitUntil(
        [&] {
            if (SelectedTab() != Index) return false;
            for (int Page = 0; Page < 3; ++Page)
                if ((IsWindowVisible(Sheets[Page]) != FALSE) != (Page == Index)) return false;
            return true;
        },
        ShortWait);
    if (!Shown)
        return ::testing::AssertionFailure() << "clicking tab " << Index + 1 << " left tab " << SelectedTab() + 1
                                             << " selected; visible pages: " << IsWindowVisible(Sheets[0])
                                             << IsWindowVisible(Sheets[1]) << IsWindowVisible(Sheets[2]);
    // A sent message returns only once the form's thread is back at its messages, after handling
    // what the posted click set off.
    Send(Form, WM_NULL, 0, 0);
    return ::testing::AssertionSuccess();
}

namespace {

struct TooltipSearch {
    DWORD ProcessId;
    HWND Owner;
    std::vector<HWND> Found;
};

// Collects windows of the program's process that have the tooltip class and an owner of class
// TApplication. Other tooltip windows of the process are left out.
BOOL CALLBACK CollectTooltips(HWND Wnd, LPARAM Param) {
    auto* S = reinterpret_cast<TooltipSearch*>(Param);
    DWORD Pid = 0;
    GetWindowThreadProcessId(Wnd, &Pid);
    // The tooltip belongs to the program's hidden application window, as the dialogs do.
    const HWND Owner = GetWindow(Wnd, GW_OWNER);
    if (Pid == S->ProcessId && ClassOf(Wnd) == TOOLTIPS_CLASSA && Owner && ClassOf(Owner) == "TApplication")
        S->Found.push_back(Wnd);
    return TRUE;
}

}  // namespace

::testing::AssertionResult ReadTooltips(const MainWindow& Window, SlotTooltips& Out) {
    DWORD Pid = 0;
    // The process id comes from the form, so the search needs no tooltip handle.
    GetWindowThreadProcessId(Window.Form, &Pid);
    TooltipSearch Search{Pid, Window.Form, {}};
    EnumWindows(CollectTooltips, reinterpret_cast<LPARAM>(&Search));
    if (Search.Found.empty())
        return ::testing::AssertionFailure() << "no tooltips_class32 window owned by the application window";

    const size_t TextChars = 4096;
    // One block serves every tool: a TTTOOLINFOW at offset 0 and a buffer of 4096 UTF-16 units
    // after it.
    RemoteBlock Block(Window.Process, sizeof(TTTOOLINFOW) + TextChars * sizeof(WCHAR));
    if (!Block.Valid()) return ::testing::AssertionFailure() << "no memory in the program's process";
    auto Failure = ::testing::AssertionFailure();
    bool Failed = false;
    for (HWND Tip : Search.Found) {
        // Counts add up over all tooltip windows found, and Out is added to rather than reset, so
        // it should start empty.
        const int Count = static_cast<int>(Send(Tip, TTM_GETTOOLCOUNT, 0, 0));
        Out.ToolCount += Count;
        for (int Index = 0; Index < Count; ++Index) {
            TTTOOLINFOW Info = {};
            Info.cbSize = sizeof Info;
            Block.Write(0, &Info, sizeof Info);
            if (!Send(Tip, TTM_ENUMTOOLSW, static_cast<WPARAM>(Index), Block.Param())) {
                Failure << "TTM_ENUMTOOLS fails for tool " << Index << "\n";
                Failed = true;
                continue;
            }
            Block.Read(0, &Info, sizeof Info);
            // With TTF_IDISHWND the tool is the window in uId; otherwise it is the window in hwnd.
            HWND Tool = (Info.uFlags & TTF_IDISHWND) ? reinterpret_cast<HWND>(Info.uId) : Info.hwnd;
            int Slot = 0;
            // A tool is matched to a slot by its window handle. One that is not among the 15
            // buttons is reported and skipped.
            for (int S = 1; S <= 15; ++S)
                if (Window.Buttons[S] == Tool) Slot = S;
            if (!Slot) {
                Failure << "tool " << Index << " belongs to no slot button: " << Describe(Tool) << "\n";
                Failed = true;
                continue;
            }
            // The text comes in UTF-16 to dodge the 80-byte cut of TTM_GETTEXTA,
            // and goes back to the ANSI bytes it was made from.
            Info.lpszText = reinterpret_cast<LPWSTR>(Block.At(sizeof Info));
            // The enumerated Info, with its window and id, is written back with lpszText pointing
            // at the cleared buffer, so TTM_GETTEXTW fills in that tool's text.
            Block.Zero(sizeof Info, TextChars * sizeof(WCHAR));
            Block.Write(0, &Info, sizeof Info);
            Send(Tip, TTM_GETTEXTW, TextChars, Block.Param());
            std::wstring Text(TextChars, L'\0');
            Block.Read(sizeof Info, &Text[0], TextChars * sizeof(WCHAR));
            Text.resize(Text.find(L'\0'));
            // Text keeps the narrowed text and WideText the UTF-16 one. ToolsOfSlot counts the
            // tools found for each slot, so a slot with two tools shows 2.
            Out.Text[Slot] = Narrow(Text);
            Out.WideText[Slot] = Text;
            ++Out.ToolsOfSlot[Slot];
        }
    }
    return Failed ? Failure : ::testing::AssertionSuccess();
}

// Text is left as it was when no tooltip appears.
bool HoverTooltip(const MainWindow& Window, int Slot, std::string& Text) {
    std::wstring Wide;
    const bool Shown = HoverTooltip(Window, Slot, Wide);
    if (Shown) Text = Narrow(Wide);
    return Shown;
}

bool HoverTooltip(const MainWindow& Window, int Slot, std::wstring& Text) {
    RECT R;
    GetWindowRect(Window.Buttons[Slot], &R);
    // SetCursorPos moves the pointer without a click. The loop then waits up to ShortWait for one
    // of the program's tooltip windows to become visible, keeping the last visible one found.
    SetCursorPos((R.left + R.right) / 2, (R.top + R.bottom) / 2);
    DWORD Pid = 0;
    GetWindowThreadProcessId(Window.Form, &Pid);
    HWND Shown = nullptr;
    WaitUntil(
        [&] {
            TooltipSearch Search{Pid, Window.Form, {}};
            EnumWindows(CollectTooltips, reinterpret_cast<LPARAM>(&Search));
            for (HWND Tip : Search.Found)
                if (IsWindowVisible(Tip)) Shown = Tip;
            return Shown != nullptr;
        },
        ShortWait);
    if (Shown) {
        // GetWindowText would give the text the system keeps for the window,
        // not the tip's: ask the tooltip itself.
        std::wstring Tip(4096, L'\0');
        DWORD_PTR Length = 0;
        SendMessageTimeoutW(Shown, WM_GETTEXT, Tip.size(), reinterpret_cast<LPARAM>(&Tip[0]), SMTO_NORMAL, ShortWait,
                            &Length);
        Tip.resize(Tip.find(L'\0'));
        Text = Tip;
    }
    // The pointer is parked in the screen's bottom-right corner whether or not a tip appeared, so
    // no hover is left over for the next check.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    return Shown != nullptr;
}

namespace {

std::string Hex(COLORREF C) {
    char Text[16];
    // For example, RGB(240, 240, 240) prints as "#F0F0F0".
    std::snprintf(Text, sizeof Text, "#%02X%02X%02X", GetRValue(C), GetGValue(C), GetBValue(C));
    return Text;
}

Face Classify(const Capture& C, std::string& Why) {
    const COLORREF ButtonFace = GetSysColor(COLOR_BTNFACE);
    // Inside the bevel rings (one after start, two after the first click).
    int Other = 0, Inner = 0;
    // Counts the pixels inside a two-pixel border that differ from the button face colour. A 40 x
    // 40 capture has 36 x 36 = 1296 inner pixels.
    for (int Y = 2; Y < C.Height - 2; ++Y)
        for (int X = 2; X < C.Width - 2; ++X, ++Inner)
            if (C.At(X, Y) != ButtonFace) ++Other;
    // A raised bevel is judged from one pixel at the middle of each edge: highlight colour on top
    // and left, shadow colour at bottom and right.
    const COLORREF Top = C.At(C.Width / 2, 0), Left = C.At(0, C.Height / 2);
    const COLORREF Bottom = C.At(C.Width / 2, C.Height - 1), Right = C.At(C.Width - 1, C.Height / 2);
    const bool Raised = Top == GetSysColor(COLOR_BTNHIGHLIGHT) && Left == Top &&
                        Bottom == GetSysColor(COLOR_BTNSHADOW) && Right == Bottom;
    Why = std::to_string(Other) + " of " + std::to_string(Inner) + " inner pixels differ from the face colour " +
          Hex(ButtonFace) + "; edges top " + Hex(Top) + " left " + Hex(Left) + " bottom " + Hex(Bottom) + " right " +
          Hex(Right);
    // A face that is not raised is always Unknown. A raised face with every inner pixel in the
    // face colour is Plain. With at least one pixel in eight differing (162 of 1296) it is Icon;
    // with 1 to 161 differing pixels it is Unknown.
    if (!Raised) return Face::Unknown;
    if (Other == 0) return Face::Plain;
    if (Other * 8 >= Inner) return Face::Icon;
    return Face::Unknown;
}

}  // namespace

::testing::AssertionResult ShowsFace(HWND Button, Face Expected) {
    // Neither hover colour nor tooltip: keep the pointer off the window.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    std::string Why;
    Face Seen = Face::Unknown;
    WaitUntil(
        [&] {
            RECT R;
            GetWindowRect(Button, &R);
            // Only a 40 x 40 button is classified. Any other size keeps polling, and the reason is
            // kept for the message.
            if (R.right - R.left != 40 || R.bottom - R.top != 40) {
                Why = "the button is not 40 x 40";
                return false;
            }
            // Polls up to 5000 ms until the captured face matches. Why and Seen keep the last look
            // for the failure message.
            Seen = Classify(CaptureScreen(R), Why);
            return Seen == Expected;
        },
        5000);
    if (Seen == Expected) return ::testing::AssertionSuccess();
    const char* Names[] = {"a plain face", "an icon", "neither a plain raised face nor an icon"};
    return ::testing::AssertionFailure() << "slot " << GetDlgCtrlID(Button) << " shows "
                                         << Names[static_cast<int>(Seen)] << ", not "
                                         << Names[static_cast<int>(Expected)] << ": " << Why;
}

::testing::AssertionResult ShowsFocusRectangle(HWND Button, bool Expected) {
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    const COLORREF ButtonFace = GetSysColor(COLOR_BTNFACE);
    int Dotted = 0, Ring = 0;
    // Starts as the opposite of Expected, so a button that is never captured at 20 x 20 or more
    // fails.
    bool Shown = !Expected;
    WaitUntil(
        [&] {
            RECT R;
            GetWindowRect(Button, &R);
            const Capture C = CaptureScreen(R);
            if (C.Width < 20 || C.Height < 20) return false;
            // The dotted ring lies inside the bevels, a few pixels in: count
            // the pixels off the face colour on the rings 2 to 6 pixels in.
            Dotted = 0;
            // Tries rings 2 to 6 in from the edge, counting off-colour pixels on each ring's top
            // and bottom rows only. The loop stops at the first ring with at least half the width
            // in such pixels. For a 40-wide button, ring 2 spans 36 columns, so up to 72 pixels,
            // and 20 are needed.
            for (Ring = 2; Ring <= 6 && Dotted < C.Width / 2; ++Ring) {
                Dotted = 0;
                for (int I = Ring; I < C.Width - Ring; ++I)
                    Dotted += (C.At(I, Ring) != ButtonFace) + (C.At(I, C.Height - 1 - Ring) != ButtonFace);
            }
            Shown = Dotted >= C.Width / 2;
            return Shown == Expected;
        },
        5000);
    if (Shown == Expected) return ::testing::AssertionSuccess();
    // Ring has been stepped once past the ring counted last, hence Ring - 1.
    return ::testing::AssertionFailure() << "slot " << GetDlgCtrlID(Button) << (Expected ? " shows no" : " shows a")
                                         << " focus rectangle (" << Dotted << " pixels off the face colour on ring "
                                         << Ring - 1 << ")";
}

::testing::AssertionResult StartAndFind(QuontaSession& Run, MainWindow& Window) {
    if (::testing::AssertionResult Started = Run.Start(); !Started) return Started;
    // The window is reset so handles from an earlier run do not linger. Find's failure is recorded
    // without ending the case; only an incomplete tree stops it here.
    Window = MainWindow();
    EXPECT_TRUE(Window.Find(Run.Process(), Run.Form()));
    if (!Window.Complete()) return ::testing::AssertionFailure() << "the main window's tree is not complete";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ClosesAndSaves(QuontaSession& Run, IniDoc Expected, const LauncherState& State) {
    // The placement is read while the window still exists; it is what the save is expected to
    // write.
    const Placement Shown = PlacementOf(Run.Form());
    if (::testing::AssertionResult Sent = RequestClose(Run.Form(), CloseRequest::CloseMessage); !Sent) return Sent;
    if (!Run.WaitForExit(LongWait)) return ::testing::AssertionFailure() << "the program does not end";
    // Expected is a copy, so the caller's document stays unchanged. The save's writes are applied
    // to it only after the program has ended.
    ApplySave(Expected, Shown, State);
    std::string Saved;
    if (!Run.ReadSettings(Saved)) return ::testing::AssertionFailure() << "no settings file after the close";
    return SameBytes(Expected.Text(), Saved);
}
