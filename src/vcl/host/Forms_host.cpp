/*
 * Implements the forms-level WinApi calls against two process-wide singletons: HostForms holds
 * answers that tests set, and HostGui holds the window map and the call log. Most calls record
 * themselves in HostGui::Calls and then read or update that state; some only record, and a few do
 * nothing. Window-related answers read HostGui::Windows directly, so a handle the map does not
 * know gets zero, null or false. Each singleton's Reset replaces only its own state.
 */
#include "HostForms.h"
#include "HostGui.h"
#include "WinApi.h"

#include <stdexcept>
#include <string>
#include <vector>

HostForms& HostForms::Get() {
    static HostForms F;
    return F;
}

void HostForms::Reset() { Get() = HostForms(); }

namespace WinApi {

// A placement stored by SetWindowPlacement wins. Without one, the answer is a normal show state of
// 1, min and max positions of (-1,-1), and the window's current bounds. Nothing is stored, so
// later moves show up in later answers.
void GetWindowPlacement(TWindowHandle Wnd, TWindowPlacement& Placement) {
    HostGui::Get().Record("GetWindowPlacement", Wnd);
    auto& All = HostForms::Get().Placements;
    auto It = All.find(Wnd);
    if (It != All.end()) {
        Placement = It->second;
        return;
    }
    Placement = TWindowPlacement();
    Placement.ShowCmd = 1;
    Placement.MinPosition = {-1, -1};
    Placement.MaxPosition = {-1, -1};
    auto W = HostGui::Get().Windows.find(Wnd);
    if (W != HostGui::Get().Windows.end()) Placement.NormalPosition = W->second.Bounds;
}

void SetWindowPlacement(TWindowHandle Wnd, const TWindowPlacement& Placement) {
    HostGui::Get().Record("SetWindowPlacement", Wnd,
                          {Placement.Flags, Placement.ShowCmd, Placement.MaxPosition.X, Placement.MaxPosition.Y,
                           Placement.NormalPosition.Left, Placement.NormalPosition.Top,
                           Placement.NormalPosition.Right, Placement.NormalPosition.Bottom});
    // Stored as given, so GetWindowPlacement returns exactly this from now on.
    HostForms::Get().Placements[Wnd] = Placement;
    // The window goes to its restored rectangle and hears of it, as from the system.
    auto W = HostGui::Get().Windows.find(Wnd);
    // When the rectangle is unchanged, or the window is unknown, no move happens and no
    // WindowPosChanged is sent.
    if (W == HostGui::Get().Windows.end() || W->second.Bounds == Placement.NormalPosition) return;
    W->second.Bounds = Placement.NormalPosition;
    HostGui::Get().Send(Wnd, wm::WindowPosChanged);
}

TRect AdjustWindowRect(int Width, int Height, uint32_t Style, uint32_t ExStyle, int Dpi) {
    const TRect In = HostGui::FrameInsets(Style, ExStyle, Dpi);
    // Widens the client rectangle by the frame insets. For example, 200×100 with insets (4,23,4,4)
    // gives {-4,-23,204,104}, an outer size of 208×127.
    return {-In.Left, -In.Top, Width + In.Right, Height + In.Bottom};
}

int WindowDpi(TWindowHandle Wnd) { return HostGui::Get().DpiOf(Wnd); }

int SystemDpi() { return HostGui::Get().SystemDpi; }

uint32_t GetWindowStyle(TWindowHandle Wnd) {
    auto It = HostGui::Get().Windows.find(Wnd);
    return It == HostGui::Get().Windows.end() ? 0 : It->second.Style;
}

void SetWindowStyle(TWindowHandle Wnd, uint32_t Style) {
    HostGui::Get().Record("SetWindowLongW", Wnd, {static_cast<intptr_t>(Style)});
    auto It = HostGui::Get().Windows.find(Wnd);
    if (It != HostGui::Get().Windows.end()) It->second.Style = Style;
}

void SetWindowIcons(TWindowHandle Wnd, TIconHandle Big, TIconHandle Small) {
    HostGui::Get().Record("SetWindowIcons", Wnd,
                          {reinterpret_cast<intptr_t>(Big), reinterpret_cast<intptr_t>(Small)});
    auto It = HostGui::Get().Windows.find(Wnd);
    if (It == HostGui::Get().Windows.end()) return;
    It->second.Icon = Big;
    It->second.SmallIcon = Small;
}

// Shared as the system shares them: one per name and size.
TIconHandle LoadResourceIcon(const std::wstring& Name, int Size) {
    HostGui::Get().Record("LoadImageW", nullptr, {Size}, Name);
    // The key is name and size, such as "app/32". operator[] adds a null entry that is then filled
    // with a new live icon, so the same name and size always return the same handle.
    TIconHandle& Icon = HostForms::Get().ResourceIcons[Name + L"/" + std::to_wstring(Size)];
    if (!Icon) Icon = HostGui::Get().NewIcon();
    return Icon;
}

void SetControlId(TWindowHandle Wnd, int Id) { HostGui::Get().Record("SetControlId", Wnd, {Id}); }
void BringToFront(TWindowHandle Wnd) {
    HostGui::Get().Record("BringToFront", Wnd);
    // Makes the window the active one that GetActiveWindow reports.
    HostGui::Get().Active = Wnd;
}
// Records -1 to make the window topmost and -2 to undo it; nothing else changes.
void SetWindowTopmost(TWindowHandle Wnd, bool Topmost) { HostGui::Get().Record("SetWindowPos", Wnd, {Topmost ? -1 : -2}); }

bool IsWindowEnabled(TWindowHandle Wnd) {
    auto It = HostGui::Get().Windows.find(Wnd);
    return It != HostGui::Get().Windows.end() && It->second.Enabled;
}

bool IsWindowVisible(TWindowHandle Wnd) {
    auto It = HostGui::Get().Windows.find(Wnd);
    return It != HostGui::Get().Windows.end() && It->second.Visible;
}

TPoint ScreenSize() { return {1024, 768}; }

void RestoreIfMinimized(TWindowHandle Wnd) { HostGui::Get().Record("RestoreIfMinimized", Wnd); }

TWindowHandle InputWindowOf(TWindowHandle Main) {
    // The main window is answered when it is enabled or no ModalWindow is set.
    if (IsWindowEnabled(Main) || !HostForms::Get().ModalWindow) return Main;
    return HostForms::Get().ModalWindow;
}

bool KeyboardCuesAlwaysShown() { return HostForms::Get().KeyboardCuesAlways; }

void DisableIme(TWindowHandle Wnd) { HostGui::Get().Record("DisableIme", Wnd); }

void TabInsertItem(TWindowHandle Tab, int Index, const std::wstring& Text) {
    auto& Items = HostForms::Get().TabItems[Tab];
    // Inserting at Index shifts later items back by one.
    Items.insert(Items.begin() + Index, Text);
}

void TabSetItemText(TWindowHandle Tab, int Index, const std::wstring& Text) {
    auto& Items = HostForms::Get().TabItems[Tab];
    // An index outside the items is ignored.
    if (Index >= 0 && static_cast<size_t>(Index) < Items.size()) Items[static_cast<size_t>(Index)] = Text;
}

int TabGetCurSel(TWindowHandle Tab) {
    auto It = HostForms::Get().TabSelection.find(Tab);
    // A tab control never set answers 0.
    return It == HostForms::Get().TabSelection.end() ? 0 : It->second;
}

void TabSetCurSel(TWindowHandle Tab, int Index) { HostForms::Get().TabSelection[Tab] = Index; }

// A 4-pixel frame and a 20-pixel tab row at 96 dots per inch, scaled at others.
TRect TabDisplayRect(TWindowHandle Tab) {
    TRect R = GetClientRect(Tab);
    bool Bottom = (GetWindowStyle(Tab) & TCS_BOTTOM_STYLE) != 0;
    const int Dpi = HostGui::Get().DpiOf(Tab);
    // For example, at 120 dpi the edge is (480+48)/96 = 5 and the row is (2880+48)/96 = 30. A
    // bottom-tab control loses the row at the bottom instead of the top.
    const int Edge = (4 * Dpi + 48) / 96, Row = (24 * Dpi + 48) / 96;
    return Bottom ? TRect{Edge, Edge, R.Right - Edge, R.Bottom - Row} : TRect{Edge, Row, R.Right - Edge, R.Bottom - Edge};
}

void TabSetPadding(TWindowHandle Tab, int Horizontal, int Vertical) {
    HostGui::Get().Record("TCM_SETPADDING", Tab, {Horizontal, Vertical});
}

void TabSetMinWidth(TWindowHandle Tab, int Width) { HostGui::Get().Record("TCM_SETMINTABWIDTH", Tab, {Width}); }

void InitCommonControls() {}

TWindowHandle CreateApplicationWindow(const std::wstring& Title) {
    // Gets a handle from the shared counter and an entry in the window map, but no object, no
    // z-order place, no record and no create messages. Send therefore drops any message meant for
    // it.
    auto& G = HostGui::Get();
    auto* Wnd = reinterpret_cast<TWindowHandle>(G.NextHandle);
    G.NextHandle += 0x10;
    HostWindow W;
    W.ClassName = L"TApplication";
    W.Text = Title;
    G.Windows[Wnd] = W;
    return Wnd;
}

int MessageBox(TWindowHandle Owner, const std::wstring& Text, const std::wstring& Caption, unsigned Flags) {
    HostGui::Get().Record("MessageBoxW", Owner, {static_cast<intptr_t>(Flags)}, Text);
    auto& F = HostForms::Get();
    F.MessageBoxes.push_back({Text, Caption, Flags});
    // The answers each button set allows (MB_OK ... MB_RETRYCANCEL), the
    // default button first: what Enter presses.
    static const std::vector<int> Answers[] = {{1}, {1, 2}, {3, 4, 5}, {6, 7, 2}, {6, 7}, {4, 2}};
    const std::vector<int>& Allowed = Answers[(Flags & 0xF) < 6 ? (Flags & 0xF) : 0];
    // With no queued answer, the box returns its default button. For example, flags 4 return 6. A
    // queued 2 with flags 4 matches no button and throws.
    if (F.MessageBoxAnswers.empty()) return Allowed.front();
    const int Answer = F.MessageBoxAnswers.front();
    F.MessageBoxAnswers.pop_front();
    for (int A : Allowed)
        if (A == Answer) return Answer;
    throw std::logic_error("the message box has no button that answers " + std::to_string(Answer));
}

// The host has no message queue: whatever a loop waits for has happened or never will.
bool RunMessageLoop(const TEvent<bool()>&, const TEvent<void()>& Idle,
                    const TEvent<bool(void*)>&) {
    // Runs the idle event once and reports whether no quit has been posted; the other two events
    // are never called.
    Idle();
    return !HostForms::Get().QuitPosted;
}

bool IsDialogMessage(TWindowHandle, void*) { return false; }
TWindowHandle MessageRootWindow(void*) { return nullptr; }
// Only sets the flag; HostForms::Reset clears it.
void PostQuitMessage() { HostForms::Get().QuitPosted = true; }

void WinHelp(TWindowHandle Wnd, const std::wstring& File, unsigned Command, uintptr_t Data) {
    HostGui::Get().Record("WinHelpW", Wnd, {static_cast<intptr_t>(Command), static_cast<intptr_t>(Data)}, File);
}

TWindowsVersion WindowsVersion() { return HostForms::Get().WindowsVersion; }

void ShellOpen(TWindowHandle Wnd, const std::wstring& File) { HostGui::Get().Record("ShellExecuteExW", Wnd, {}, File); }

TWindowHandle CreateToolTip(TWindowHandle Owner) {
    auto& G = HostGui::Get();
    // The handle is not added to the window map, so window queries on it get the answers for an
    // unknown window.
    auto* Wnd = reinterpret_cast<TWindowHandle>(G.NextHandle);
    G.NextHandle += 0x10;
    G.Record("CreateToolTip", Owner);
    return Wnd;
}

void ToolTipAddTool(TWindowHandle Tip, TWindowHandle Owner, TWindowHandle Tool) {
    HostGui::Get().Record("TTM_ADDTOOL", Tip,
                          {reinterpret_cast<intptr_t>(Owner), reinterpret_cast<intptr_t>(Tool)});
}

void ScaleToolTip(TWindowHandle Tip, int Dpi, int MaxWidth) {
    HostGui::Get().Record("ScaleToolTip", Tip, {Dpi, MaxWidth});
    // Keeps only the most recent values.
    HostForms::Get().ToolTipDpi = Dpi;
    HostForms::Get().ToolTipWidth = MaxWidth;
}

bool AnswerToolTipText(TMessage&, const TEvent<std::wstring(TWindowHandle)>&) { return false; }

void ToolTipTrack(TWindowHandle Tip, TWindowHandle Owner, TWindowHandle Tool, bool Show, TPoint At) {
    HostGui::Get().Record("ToolTipTrack", Tip,
                          {reinterpret_cast<intptr_t>(Owner), reinterpret_cast<intptr_t>(Tool), Show, At.X, At.Y});
}

std::wstring InstalledFont(const std::wstring& Family, uint8_t Charset) {
    HostGui::Get().Record("EnumFontFamiliesExW", nullptr, {Charset}, Family);
    // Every family counts as installed and comes back unchanged.
    return Family;
}

TIconHandle ExtractIcon(const std::wstring& File, unsigned Index, int Size) {
    auto& F = HostForms::Get();
    F.IconLookups.push_back(File);
    F.IconLookupSizes.push_back(Size);
    // Index 0 looks up the bare file; any other index looks up "file,index", such as a.exe,2. A
    // found icon is copied, so the caller receives a new live handle, or null when the stored one
    // is not live.
    auto It = F.FileIcons.find(Index ? File + L"," + std::to_wstring(Index) : File);
    return It == F.FileIcons.end() ? nullptr : CopyIcon(It->second);
}

}  // namespace WinApi
