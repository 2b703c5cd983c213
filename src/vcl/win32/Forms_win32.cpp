/*
 * Window services for forms and the application on Win32. They cover window placement, with a
 * restored rectangle pulled back on screen; style and z-order changes; tab-control messages; the
 * hidden application window and the message loop; tooltips that ask for their text; opening files
 * with the shell; and font lookup. Entry points in imm32, shell32 and ole32 are looked up once
 * through SystemProc and skipped when missing. RunMessageLoop checks Done before each message,
 * runs Idle only when the queue is empty, and lets IsDialog claim a message before translation.
 */
#include <windows.h>
#include <commctrl.h>
#include <imm.h>
#include <shellapi.h>
#include <objbase.h>
#include <cstddef>

// Our functions bear the Windows names; the A/W macros must not rename them.
#undef ExtractIcon
#undef MessageBox
#undef IsDialogMessage
#undef WinHelp

#include "../Classes.h"
#include "../FormsApi.h"
#include "../WinApi.h"
#include "LastError.h"
#include "SystemDll.h"

namespace WinApi {

namespace {
HWND H(TWindowHandle Wnd) { return static_cast<HWND>(Wnd); }

static_assert(TCS_BOTTOM_STYLE == TCS_BOTTOM && TCS_MULTILINE_STYLE == TCS_MULTILINE, "tab styles");
static_assert(TCN_SELCHANGE_CODE == static_cast<uint32_t>(TCN_SELCHANGE), "tab selection changed");
// Matching layouts let WM_DPICHANGED's RECT be read as a TRect and WM_GETDPISCALEDSIZE's SIZE as a
// TPoint.
static_assert(sizeof(TRect) == sizeof(RECT) && offsetof(TRect, Bottom) == offsetof(RECT, bottom) &&
                  sizeof(TPoint) == sizeof(SIZE) && offsetof(TPoint, Y) == offsetof(SIZE, cy),
              "WM_DPICHANGED's RECT and WM_GETDPISCALEDSIZE's SIZE");
}  // namespace

// If the call fails, P stays zeroed apart from length, and Placement gets zeros.
void GetWindowPlacement(TWindowHandle Wnd, TWindowPlacement& Placement) {
    WINDOWPLACEMENT P{};
    P.length = sizeof P;
    ::GetWindowPlacement(H(Wnd), &P);
    Placement.Flags = static_cast<int32_t>(P.flags);
    Placement.ShowCmd = static_cast<int32_t>(P.showCmd);
    Placement.MinPosition = {P.ptMinPosition.x, P.ptMinPosition.y};
    Placement.MaxPosition = {P.ptMaxPosition.x, P.ptMaxPosition.y};
    Placement.NormalPosition = {P.rcNormalPosition.left, P.rcNormalPosition.top, P.rcNormalPosition.right,
                                P.rcNormalPosition.bottom};
}

void SetWindowPlacement(TWindowHandle Wnd, const TWindowPlacement& Placement) {
    WINDOWPLACEMENT P{};
    P.length = sizeof P;
    P.flags = static_cast<UINT>(Placement.Flags);
    P.showCmd = static_cast<UINT>(Placement.ShowCmd);
    P.ptMinPosition = {Placement.MinPosition.X, Placement.MinPosition.Y};
    P.ptMaxPosition = {Placement.MaxPosition.X, Placement.MaxPosition.Y};
    P.rcNormalPosition = {Placement.NormalPosition.Left, Placement.NormalPosition.Top,
                          Placement.NormalPosition.Right, Placement.NormalPosition.Bottom};
    // Windows moves a restored rectangle that lies off every screen back onto
    // the nearest one; Wine applies it as it is, which would leave a window
    // nobody can reach. Do what Windows does, on both.
    RECT& R = P.rcNormalPosition;
    // Only a rectangle that touches no monitor is moved, into the work area of the nearest one.
    // For example, with a work area from 0 to 1920 and a window 800 wide whose left edge is 2500,
    // X becomes 1920 - 800 = 1120. The size is kept.
    if (!::MonitorFromRect(&R, MONITOR_DEFAULTTONULL)) {
        MONITORINFO Info{};
        Info.cbSize = sizeof Info;
        ::GetMonitorInfoW(::MonitorFromRect(&R, MONITOR_DEFAULTTONEAREST), &Info);
        const RECT& Work = Info.rcWork;
        LONG W = R.right - R.left, Ht = R.bottom - R.top;
        LONG X = R.left, Y = R.top;
        // The right and bottom edges are clamped first, and the left and top edges win. A window
        // wider or taller than the work area therefore keeps its top-left corner, and so its
        // caption, on screen.
        if (X + W > Work.right) X = Work.right - W;
        if (X < Work.left) X = Work.left;
        if (Y + Ht > Work.bottom) Y = Work.bottom - Ht;
        if (Y < Work.top) Y = Work.top;
        R = {X, Y, X + W, Y + Ht};
    }
    ::SetWindowPlacement(H(Wnd), &P);
}

uint32_t GetWindowStyle(TWindowHandle Wnd) { return static_cast<uint32_t>(::GetWindowLongW(H(Wnd), GWL_STYLE)); }

// SWP_FRAMECHANGED makes Windows recompute the non-client area for the new style. Without it, a
// change of caption or border would not show until the window is next sized.
void SetWindowStyle(TWindowHandle Wnd, uint32_t Style) {
    ::SetWindowLongW(H(Wnd), GWL_STYLE, static_cast<LONG>(Style));
    ::SetWindowPos(H(Wnd), nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void SetWindowIcons(TWindowHandle Wnd, TIconHandle Big, TIconHandle Small) {
    ::SendMessageW(H(Wnd), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Big));
    ::SendMessageW(H(Wnd), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Small));
}

// This is the same control ID slot that CreateControlWindow fills through hMenu.
void SetControlId(TWindowHandle Wnd, int Id) { ::SetWindowLongPtrW(H(Wnd), GWLP_ID, Id); }

void BringToFront(TWindowHandle Wnd) {
    ::SetWindowPos(H(Wnd), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    ::SetForegroundWindow(H(Wnd));
}

// The -1 values are ignored, because of SWP_NOMOVE and SWP_NOSIZE.
void SetWindowTopmost(TWindowHandle Wnd, bool Topmost) {
    ::SetWindowPos(H(Wnd), Topmost ? HWND_TOPMOST : HWND_NOTOPMOST, -1, -1, -1, -1, SWP_NOMOVE | SWP_NOSIZE);
}

bool IsWindowEnabled(TWindowHandle Wnd) { return ::IsWindowEnabled(H(Wnd)) != FALSE; }
bool IsWindowVisible(TWindowHandle Wnd) { return ::IsWindowVisible(H(Wnd)) != FALSE; }

TPoint ScreenSize() { return {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}; }

void RestoreIfMinimized(TWindowHandle Wnd) {
    if (::IsIconic(H(Wnd))) ::ShowWindow(H(Wnd), SW_RESTORE);
}

// A disabled main window means a modal window is up. GetLastActivePopup returns Main itself when
// it owns no popup.
TWindowHandle InputWindowOf(TWindowHandle Main) {
    if (::IsWindowEnabled(H(Main))) return Main;
    // The modal window over it: a dialog or message box it owns, last active.
    return ::GetLastActivePopup(H(Main));
}

bool KeyboardCuesAlwaysShown() {
    BOOL Shown = FALSE;
    // True only when the query succeeds and the setting is on.
    return ::SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &Shown, 0) && Shown;
}

void DisableIme(TWindowHandle Wnd) {
    // imm32 is loaded with user32 in every program that shows a window: asking
    // for it costs nothing, while linking it would tie the program to it.
    using AssociateFn = BOOL(WINAPI*)(HWND, HIMC, DWORD);
    static const AssociateFn Associate = SystemProc<AssociateFn>(L"imm32.dll", "ImmAssociateContextEx");
    if (!Associate) return;
    // A null context turns the input method off: the first call applies it to the window, and
    // IACE_CHILDREN applies it to its children.
    Associate(H(Wnd), nullptr, 0);
    Associate(H(Wnd), nullptr, IACE_CHILDREN);
}

// The const_cast is needed only because TCITEMW's field is not const. The control copies the text,
// so Text need last only for the call.
void TabInsertItem(TWindowHandle Tab, int Index, const std::wstring& Text) {
    TCITEMW Item{};
    Item.mask = TCIF_TEXT;
    Item.pszText = const_cast<wchar_t*>(Text.c_str());
    ::SendMessageW(H(Tab), TCM_INSERTITEMW, static_cast<WPARAM>(Index), reinterpret_cast<LPARAM>(&Item));
}

void TabSetItemText(TWindowHandle Tab, int Index, const std::wstring& Text) {
    TCITEMW Item{};
    Item.mask = TCIF_TEXT;
    Item.pszText = const_cast<wchar_t*>(Text.c_str());
    ::SendMessageW(H(Tab), TCM_SETITEMW, static_cast<WPARAM>(Index), reinterpret_cast<LPARAM>(&Item));
}

// -1 when no tab is selected.
int TabGetCurSel(TWindowHandle Tab) { return static_cast<int>(::SendMessageW(H(Tab), TCM_GETCURSEL, 0, 0)); }
void TabSetCurSel(TWindowHandle Tab, int Index) { ::SendMessageW(H(Tab), TCM_SETCURSEL, static_cast<WPARAM>(Index), 0); }

// With FALSE, TCM_ADJUSTRECT shrinks the client rectangle to the page area beside the tabs.
TRect TabDisplayRect(TWindowHandle Tab) {
    RECT R;
    ::GetClientRect(H(Tab), &R);
    ::SendMessageW(H(Tab), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&R));
    return {R.left, R.top, R.right, R.bottom};
}

// MAKELPARAM keeps the low 16 bits of each value.
void TabSetPadding(TWindowHandle Tab, int Horizontal, int Vertical) {
    ::SendMessageW(H(Tab), TCM_SETPADDING, 0, MAKELPARAM(Horizontal, Vertical));
}

void TabSetMinWidth(TWindowHandle Tab, int Width) { ::SendMessageW(H(Tab), TCM_SETMINTABWIDTH, 0, Width); }

void InitCommonControls() {
    INITCOMMONCONTROLSEX Init{sizeof Init, ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&Init);
}

namespace {
LRESULT CALLBACK ApplicationWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    return ::DefWindowProcW(Wnd, Msg, WParam, LParam);
}
}  // namespace

// Registration that fails only because the class exists is accepted, so a second call still
// creates a window. The window has zero size and uses ApplicationWndProc, which answers everything
// with the default.
TWindowHandle CreateApplicationWindow(const std::wstring& Title) {
    WNDCLASSW Class{};
    Class.lpfnWndProc = ApplicationWndProc;
    Class.hInstance = ::GetModuleHandleW(nullptr);
    Class.hIcon = ::LoadIconW(Class.hInstance, L"MAINICON");
    Class.lpszClassName = L"TApplication";
    if (!::RegisterClassW(&Class)) {
        const DWORD Error = ::GetLastError();
        if (Error != ERROR_CLASS_ALREADY_EXISTS)
            throw Exception(LastErrorText(Error, L"ウィンドウクラス TApplication を登録できません"));
    }
    // Hidden and never shown: it owns the secondary forms and is the window
    // the help system talks to.
    HWND Wnd = ::CreateWindowExW(0, L"TApplication", Title.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                 0, 0, 0, 0, nullptr, nullptr, Class.hInstance, nullptr);
    CheckCreated(Wnd, L"ウィンドウ TApplication");
    return Wnd;
}

int MessageBox(TWindowHandle Owner, const std::wstring& Text, const std::wstring& Caption, unsigned Flags) {
    return ::MessageBoxW(H(Owner), Text.c_str(), Caption.c_str(), Flags);
}

// Returns true when Done ends the loop. It returns false on WM_QUIT after posting the quit again,
// so an enclosing loop sees it too and ends in turn.
bool RunMessageLoop(const TEvent<bool()>& Done, const TEvent<void()>& Idle,
                    const TEvent<bool(void*)>& IsDialog) {
    MSG Msg;
    while (!Done()) {
        if (!::PeekMessageW(&Msg, nullptr, 0, 0, PM_REMOVE)) {
            Idle();
            // Idle may finish the work the loop waits for, so Done is checked again before
            // WaitMessage. Otherwise the loop could block on a message that never comes.
            if (Done()) break;
            ::WaitMessage();
            continue;
        }
        if (Msg.message == WM_QUIT) {
            // An inner loop hands the quit on to the outer one.
            ::PostQuitMessage(static_cast<int>(Msg.wParam));
            return false;
        }
        // A message the dialog check claims has already been handled, and it is neither translated
        // nor dispatched.
        if (IsDialog(&Msg)) continue;
        ::TranslateMessage(&Msg);
        ::DispatchMessageW(&Msg);
    }
    return true;
}

bool IsDialogMessage(TWindowHandle Dialog, void* Msg) {
    return ::IsDialogMessageW(H(Dialog), static_cast<MSG*>(Msg)) != FALSE;
}

// A thread message has no window, which gives null.
TWindowHandle MessageRootWindow(void* Msg) {
    HWND Wnd = static_cast<MSG*>(Msg)->hwnd;
    return Wnd ? ::GetAncestor(Wnd, GA_ROOT) : nullptr;
}

void PostQuitMessage() { ::PostQuitMessage(0); }

void WinHelp(TWindowHandle Wnd, const std::wstring& File, unsigned Command, uintptr_t Data) {
    ::WinHelpW(H(Wnd), File.c_str(), Command, Data);
}

// On failure, the version comes back as zeros.
TWindowsVersion WindowsVersion() {
    OSVERSIONINFOW Info{};
    Info.dwOSVersionInfoSize = sizeof Info;
    if (!::GetVersionExW(&Info)) return {};
    return {Info.dwMajorVersion, Info.dwMinorVersion};
}

// Opens File with its associated program. ShellExecuteExW's result is ignored, and nothing happens
// when shell32 lacks the function.
void ShellOpen(TWindowHandle Wnd, const std::wstring& File) {
    using ExecuteFn = BOOL(WINAPI*)(SHELLEXECUTEINFOW*);
    using InitFn = HRESULT(WINAPI*)(LPVOID, DWORD);
    using UninitFn = void(WINAPI*)();
    static const ExecuteFn Execute = SystemProc<ExecuteFn>(L"shell32.dll", "ShellExecuteExW");
    static const InitFn Init = SystemProc<InitFn>(L"ole32.dll", "CoInitializeEx");
    static const UninitFn Uninit = SystemProc<UninitFn>(L"ole32.dll", "CoUninitialize");
    if (!Execute) return;
    // The browser that the user chose may be reached through a shell extension,
    // which needs COM on the calling thread; NOASYNC lets COM go again after.
    const HRESULT Com = Init && Uninit ? Init(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE) : E_FAIL;
    SHELLEXECUTEINFOW Info{};
    Info.cbSize = sizeof Info;
    // SEE_MASK_NOASYNC makes the call finish its work before returning, so CoUninitialize may
    // follow at once.
    Info.fMask = SEE_MASK_NOASYNC;
    Info.hwnd = H(Wnd);
    Info.lpFile = File.c_str();
    Info.nShow = SW_SHOWNORMAL;
    Execute(&Info);
    // A success, including S_FALSE when COM was already set up on this thread, must be paired with
    // CoUninitialize. A failure, such as another threading model already in place, must not be.
    if (SUCCEEDED(Com)) Uninit();
}

// TTS_NOPREFIX shows '&' as it is. TTS_ALWAYSTIP shows tips even when the owner is inactive.
TWindowHandle CreateToolTip(TWindowHandle Owner) {
    HWND Tip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, H(Owner), nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr);
    CheckCreated(Tip, L"ツールチップ");
    return Tip;
}

namespace {
// Tools are named by their window handle (TTF_IDISHWND). TTF_SUBCLASS lets the tooltip watch the
// tool's mouse messages itself. LPSTR_TEXTCALLBACKW makes the tooltip ask for text through
// TTN_GETDISPINFOW, which AnswerToolTipText answers.
void SendToolInfo(TWindowHandle Tip, UINT Message, WPARAM W, TWindowHandle Owner, TWindowHandle Tool, UINT Flags) {
    TOOLINFOW Info{};
    Info.cbSize = sizeof Info;
    Info.uFlags = TTF_IDISHWND | TTF_SUBCLASS | Flags;
    Info.hwnd = H(Owner);
    Info.uId = reinterpret_cast<UINT_PTR>(Tool);
    Info.lpszText = LPSTR_TEXTCALLBACKW;
    ::SendMessageW(H(Tip), Message, W, reinterpret_cast<LPARAM>(&Info));
}
}  // namespace

void ToolTipAddTool(TWindowHandle Tip, TWindowHandle Owner, TWindowHandle Tool) {
    SendToolInfo(Tip, TTM_ADDTOOLW, 0, Owner, Tool, 0);
}

// To hide, tracking is deactivated before the flags are cleared. To show, the order is flags, then
// position, then activation, so the tip appears at At. With TTF_ABSOLUTE, At is in screen
// coordinates.
void ToolTipTrack(TWindowHandle Tip, TWindowHandle Owner, TWindowHandle Tool, bool Show, TPoint At) {
    // A tracking tool shows where it is told, not where the pointer rests;
    // hidden, the tool goes back to following the pointer.
    if (!Show) SendToolInfo(Tip, TTM_TRACKACTIVATE, FALSE, Owner, Tool, 0);
    SendToolInfo(Tip, TTM_SETTOOLINFOW, 0, Owner, Tool, Show ? TTF_TRACK | TTF_ABSOLUTE : 0);
    if (!Show) return;
    ::SendMessageW(H(Tip), TTM_TRACKPOSITION, 0, MAKELPARAM(At.X, At.Y));
    SendToolInfo(Tip, TTM_TRACKACTIVATE, TRUE, Owner, Tool, TTF_TRACK | TTF_ABSOLUTE);
}

// Returns false for any other notification, leaving the message to the caller.
bool AnswerToolTipText(TMessage& Message, const TEvent<std::wstring(TWindowHandle)>& TextOf) {
    auto* Header = reinterpret_cast<NMHDR*>(Message.LParam);
    if (!Header || Header->code != TTN_GETDISPINFOW) return false;
    auto* Info = reinterpret_cast<NMTTDISPINFOW*>(Header);
    // The tooltip reads the text after we return; one buffer serves, since
    // only one tooltip shows at a time.
    static std::wstring Text;
    // With TTF_IDISHWND, idFrom holds the tool's window handle. Any other tool gets empty text.
    Text = (Info->uFlags & TTF_IDISHWND) ? TextOf(reinterpret_cast<TWindowHandle>(Header->idFrom)) : std::wstring();
    Info->lpszText = const_cast<wchar_t*>(Text.c_str());
    Info->hinst = nullptr;
    Message.Result = 0;
    return true;
}

namespace {
// Returning 0 stops the enumeration at the first match.
int CALLBACK FoundFont(const LOGFONTW* Font, const TEXTMETRICW*, DWORD, LPARAM Found) {
    *reinterpret_cast<std::wstring*>(Found) = Font->lfFaceName;
    return 0;
}
}  // namespace

// Returns Family when a font of that name exists in Charset. Otherwise it returns the first face
// of Charset, or an empty string when Charset has none. lstrcpynW cuts a name longer than
// LF_FACESIZE - 1 characters.
std::wstring InstalledFont(const std::wstring& Family, uint8_t Charset) {
    HDC DC = ::GetDC(nullptr);
    LOGFONTW Want{};
    Want.lfCharSet = Charset;
    std::wstring Found;
    lstrcpynW(Want.lfFaceName, Family.c_str(), LF_FACESIZE);
    ::EnumFontFamiliesExW(DC, &Want, FoundFont, reinterpret_cast<LPARAM>(&Found), 0);
    if (Found.empty()) {
        // Any font of the character set will draw Japanese where the asked-for one is missing.
        Want.lfFaceName[0] = L'\0';
        ::EnumFontFamiliesExW(DC, &Want, FoundFont, reinterpret_cast<LPARAM>(&Found), 0);
        // A leading '@' marks a face for vertical writing, and dropping it names the horizontal
        // face.
        if (!Found.empty() && Found[0] == L'@') Found.erase(0, 1);
    } else {
        Found = Family;
    }
    ::ReleaseDC(nullptr, DC);
    return Found;
}

}  // namespace WinApi
