/*
 * Connects the backend's windows to Win32. EnsureClass registers each window class once, with
 * StaticWndProc as its procedure, and records the procedure that StaticWndProc replaces. Each
 * window made by CreateControlWindow carries its object pointer in its user data. StaticWndProc
 * passes that pointer, with every message, to the one handler given to SetMessageHandler. Messages
 * that arrive without an object or handler go to the recorded procedure through OriginalProc,
 * which CallDefaultProc also uses. Failures to register or create are raised as Exception, with
 * the error code appended by LastErrorText.
 */
#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <string>
#include <vector>

#include "../Classes.h"
#include "../WinApi.h"
#include "LastError.h"

// Each check fails the build when one of the backend's own constants differs from the Windows
// header's value, so a number passed across the WinApi functions means the same on both sides.
static_assert(wm::LButtonDown == WM_LBUTTONDOWN && wm::MButtonDblClk == WM_MBUTTONDBLCLK, "mouse messages");
static_assert(wm::CaptureChanged == WM_CAPTURECHANGED && wm::CancelMode == WM_CANCELMODE, "capture messages");
static_assert(wm::DropFiles == WM_DROPFILES && ws::ExAcceptFiles == WS_EX_ACCEPTFILES, "dropped files");
static_assert(wm::Notify == WM_NOTIFY && wm::Command == WM_COMMAND && wm::DrawItem == WM_DRAWITEM, "notifications");
static_assert(wm::CtlColorMsgBox == WM_CTLCOLORMSGBOX && wm::CtlColorStatic == WM_CTLCOLORSTATIC, "colours");
static_assert(wm::SetCursor == WM_SETCURSOR && wm::WindowPosChanged == WM_WINDOWPOSCHANGED, "window messages");
static_assert(wm::Paint == WM_PAINT && wm::EraseBkgnd == WM_ERASEBKGND && wm::NcDestroy == WM_NCDESTROY, "paint");
static_assert(wm::SetFocus == WM_SETFOCUS && wm::KillFocus == WM_KILLFOCUS, "focus");
static_assert(mk::LButton == MK_LBUTTON && mk::Shift == MK_SHIFT && mk::MButton == MK_MBUTTON, "mouse keys");
static_assert(ws::Child == WS_CHILD && ws::ClipChildren == WS_CLIPCHILDREN && ws::TabStop == WS_TABSTOP, "styles");
static_assert(ws::Caption == WS_CAPTION && ws::SysMenu == WS_SYSMENU && ws::MinimizeBox == WS_MINIMIZEBOX, "styles");
static_assert(ws::ExTopmost == WS_EX_TOPMOST && ws::ExControlParent == WS_EX_CONTROLPARENT, "extended styles");
static_assert(ws::ClassDblClks == CS_DBLCLKS && ws::ClassHRedraw == CS_HREDRAW, "class styles");
// With the same layout, a WM_NOTIFY lParam can be read as a TNotifyHeader in place of an NMHDR.
static_assert(offsetof(TNotifyHeader, Code) == offsetof(NMHDR, code) && sizeof(TNotifyHeader) == sizeof(NMHDR),
              "NMHDR");
static_assert(offsetof(TDrawItemHeader, Item) == offsetof(DRAWITEMSTRUCT, hwndItem), "DRAWITEMSTRUCT");
static_assert(WinApi::DI_NORMAL_FLAGS == DI_NORMAL, "DrawIconEx flags");
static_assert(wm::Activate == WM_ACTIVATE && wm::QueryEndSession == WM_QUERYENDSESSION && wm::Close == WM_CLOSE,
              "form messages");
static_assert(wm::ContextMenu == WM_CONTEXTMENU && wm::GetDlgCode == WM_GETDLGCODE, "context menu, dialog code");
static_assert(wm::KeyDown == WM_KEYDOWN && wm::KeyUp == WM_KEYUP && wm::Char == WM_CHAR, "keys");
static_assert(wm::SysKeyDown == WM_SYSKEYDOWN && wm::SysKeyUp == WM_SYSKEYUP && wm::SysChar == WM_SYSCHAR, "keys");
static_assert(wm::NcCreate == WM_NCCREATE && wm::Create == WM_CREATE && wm::Destroy == WM_DESTROY, "lifetime");
static_assert(wm::SetText == WM_SETTEXT && wm::SetFont == WM_SETFONT && wm::ShowWindow == WM_SHOWWINDOW, "window");
static_assert(wm::Move == WM_MOVE && wm::Size == WM_SIZE && wm::Enable == WM_ENABLE, "window");
static_assert(wm::RButtonUp == WM_RBUTTONUP && wm::MouseMove == WM_MOUSEMOVE, "mouse messages");
static_assert(mk::RButton == MK_RBUTTON && mk::Control == MK_CONTROL, "mouse keys");
static_assert(ws::Popup == WS_POPUP && ws::Visible == WS_VISIBLE && ws::Disabled == WS_DISABLED, "styles");
static_assert(ws::ClipSiblings == WS_CLIPSIBLINGS && ws::Border == WS_BORDER && ws::DlgFrame == WS_DLGFRAME, "styles");
static_assert(ws::ThickFrame == WS_THICKFRAME && ws::Group == WS_GROUP && ws::MaximizeBox == WS_MAXIMIZEBOX, "styles");
static_assert(ws::ExDlgModalFrame == WS_EX_DLGMODALFRAME && ws::ExToolWindow == WS_EX_TOOLWINDOW, "extended styles");
static_assert(ws::ExClientEdge == WS_EX_CLIENTEDGE && ws::ClassVRedraw == CS_VREDRAW, "styles");
static_assert(id::Ok == IDOK && id::Cancel == IDCANCEL && idc::Yes == IDYES && idc::No == IDNO, "command ids");
static_assert(mb::YesNo == MB_YESNO && mb::IconError == MB_ICONERROR && mb::IconQuestion == MB_ICONQUESTION,
              "message box flags");
static_assert(help::Quit == HELP_QUIT && help::Contents == HELP_CONTENTS, "help commands");
static_assert(vk::LButton == VK_LBUTTON && vk::RButton == VK_RBUTTON && vk::MButton == VK_MBUTTON, "mouse keys");
static_assert(vk::Shift == VK_SHIFT && vk::Control == VK_CONTROL && vk::Menu == VK_MENU, "keys");
static_assert(HtClient == HTCLIENT && OdtMenu == ODT_MENU, "hit test, owner-drawn menu");
// TWindowPlacement is WINDOWPLACEMENT less one UINT, the length field, which GetWindowPlacement
// and SetWindowPlacement fill in themselves when they copy field by field.
static_assert(sizeof(TWindowPlacement) + sizeof(UINT) == sizeof(WINDOWPLACEMENT), "WINDOWPLACEMENT");
static_assert(wm::GetObj == WM_GETOBJECT && wm::ChangeUIState == WM_CHANGEUISTATE &&
                  wm::UpdateUIState == WM_UPDATEUISTATE && wm::QueryUIState == WM_QUERYUISTATE,
              "accessibility and keyboard cues");
static_assert(uis::Set == UIS_SET && uis::Clear == UIS_CLEAR && uis::Initialize == UIS_INITIALIZE &&
                  uis::HideFocus == UISF_HIDEFOCUS && uis::HideAccel == UISF_HIDEACCEL,
              "keyboard cues");
static_assert(vk::Tab == VK_TAB && vk::Return == VK_RETURN && vk::Space == VK_SPACE && vk::Prior == VK_PRIOR &&
                  vk::Next == VK_NEXT && vk::End == VK_END && vk::Home == VK_HOME && vk::Left == VK_LEFT &&
                  vk::Up == VK_UP && vk::Right == VK_RIGHT && vk::Down == VK_DOWN && vk::Delete == VK_DELETE &&
                  vk::Digit1 == '1' && vk::Numpad1 == VK_NUMPAD1,
              "keys");
// KF_REPEAT is 0x4000 in the high word of a key message's lParam, so shifting it 16 places gives
// bit 30, which is set when the key was already down before this message.
static_assert(KeyWasDown == static_cast<intptr_t>(KF_REPEAT) << 16, "the repeat bit of a key message");
// The matching offsets let a MSG handed out by the message loop be read through TQueuedMessage's
// fields.
static_assert(offsetof(TQueuedMessage, Message) == offsetof(MSG, message) &&
                  offsetof(TQueuedMessage, WParam) == offsetof(MSG, wParam) &&
                  offsetof(TQueuedMessage, LParam) == offsetof(MSG, lParam),
              "MSG");

namespace {

// Pairs the atom of a class registered here with the procedure that StaticWndProc falls back on
// for that class.
struct RegisteredClass {
    ATOM Atom;
    WNDPROC Original;  // the system class's procedure, or DefWindowProcW
};

// One entry per window class we registered; a handful in all.
std::vector<RegisteredClass>& Registered() {
    // A function-local static is built on first use, so the list exists whenever EnsureClass or
    // ClassOf first reaches it.
    static std::vector<RegisteredClass> R;
    return R;
}

// Matches the window's class atom against the recorded classes with a linear scan. It returns null
// for any window whose class EnsureClass did not record, such as a plain system control or another
// program's window.
const RegisteredClass* ClassOf(HWND Wnd) {
    const ATOM A = static_cast<ATOM>(GetClassLongW(Wnd, GCW_ATOM));
    for (const RegisteredClass& C : Registered())
        if (C.Atom == A) return &C;
    return nullptr;
}

// A window of an unrecorded class falls back to DefWindowProcW.
WNDPROC OriginalProc(HWND Wnd) {
    const RegisteredClass* C = ClassOf(Wnd);
    return C ? C->Original : DefWindowProcW;
}

}  // namespace

// Code is GetLastError() read before anything else could change it, even the
// allocation that building What may make.
std::wstring LastErrorText(DWORD Code, const std::wstring& What) {
    // Digits by hand: the library's formatting would pull a whole printf in.
    wchar_t Digits[11];
    // Ten digits are enough for the largest DWORD, 4294967295, with one slot left for the
    // terminator. The digits are written from the end backwards, so P ends on the first one. For
    // example, 1407 gives '7', '0', '4', '1' and leaves P at "1407". Because the loop is do-while,
    // a code of 0 still yields "0".
    wchar_t* P = Digits + 10;
    *P = L'\0';
    do {
        *--P = static_cast<wchar_t>(L'0' + Code % 10);
        Code /= 10;
    } while (Code);
    // The result is What, then the error code in parentheses after a fixed label.
    return What + L" (エラー " + P + L")";
}

// Does nothing for a non-null handle. Otherwise it reads the error before the std::wstring that
// names the window is built.
void CheckCreated(HWND Wnd, const wchar_t* What) {
    if (Wnd) return;
    const DWORD Error = GetLastError();
    throw Exception(LastErrorText(Error, std::wstring(What) + L" を作れません"));
}

namespace {

// One handler serves every window. Until SetMessageHandler is called, each message goes to the
// class's original procedure.
WinApi::TMessageHandler GHandler = nullptr;

// The object pointer lives in GWLP_USERDATA. On WM_NCCREATE it is taken from lpCreateParams, where
// CreateControlWindow puts it, and stored there. Messages that arrive before that, or for a window
// created with no object, go straight to the original procedure.
LRESULT CALLBACK StaticWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    void* Object = reinterpret_cast<void*>(GetWindowLongPtrW(Wnd, GWLP_USERDATA));
    if (!Object && Msg == WM_NCCREATE) {
        Object = reinterpret_cast<CREATESTRUCTW*>(LParam)->lpCreateParams;
        if (Object) SetWindowLongPtrW(Wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Object));
    }
    // The original procedure runs here only when there is no object or no handler. Otherwise the
    // message's answer is whatever the handler leaves in M.Result.
    if (!Object || !GHandler) return CallWindowProcW(OriginalProc(Wnd), Wnd, Msg, WParam, LParam);
    TMessage M;
    M.Msg = Msg;
    M.WParam = WParam;
    M.LParam = LParam;
    GHandler(Object, Wnd, M);
    // WM_NCDESTROY is a window's last message. The handler has already seen it with its object,
    // and clearing the user data afterwards makes ObjectOfWindow return null for the dying handle.
    if (Msg == WM_NCDESTROY) SetWindowLongPtrW(Wnd, GWLP_USERDATA, 0);
    return M.Result;
}

// Registers P.WinClassName once per process. With a SysClassName, the new class superclasses that
// system class: its class data is copied, its procedure is kept as Original, and StaticWndProc is
// put in its place. Without one, the class is plain and defaults to DefWindowProcW.
void EnsureClass(const TCreateParams& P) {
    HINSTANCE Instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW Existing{};
    Existing.cbSize = sizeof Existing;
    // A class of this name that is already recorded needs nothing more. A class that exists but is
    // unrecorded goes on to registration and is adopted below.
    if (const ATOM A = static_cast<ATOM>(GetClassInfoExW(Instance, P.WinClassName.c_str(), &Existing)))
        for (const RegisteredClass& C : Registered())
            if (C.Atom == A) return;
    WNDCLASSEXW Wc{};
    Wc.cbSize = sizeof Wc;
    WNDPROC Original = DefWindowProcW;
    if (!P.SysClassName.empty()) {
        if (!GetClassInfoExW(nullptr, P.SysClassName.c_str(), &Wc)) {
            // Common-control classes exist only once InitCommonControlsEx has loaded them, so the
            // first miss loads them and looks once more.
            INITCOMMONCONTROLSEX Icc{sizeof Icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
            InitCommonControlsEx(&Icc);
            if (!GetClassInfoExW(nullptr, P.SysClassName.c_str(), &Wc)) {
                const DWORD Error = GetLastError();
                throw Exception(LastErrorText(Error, L"ウィンドウクラス " + P.SysClassName + L" が見つかりません"));
            }
        }
        Original = Wc.lpfnWndProc;
        Wc.cbSize = sizeof Wc;
        // CS_GLOBALCLASS is cleared from the copied style so the new class belongs to this module
        // alone. The caller's class style bits are added on top.
        Wc.style = (Wc.style & ~static_cast<UINT>(CS_GLOBALCLASS)) | P.WindowClassStyle;
    } else {
        Wc.style = P.WindowClassStyle;
        // Only plain classes get the arrow cursor. A superclass keeps the cursor, background and
        // extra bytes of the system class it copies.
        Wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    }
    // Procedure, module and name are always ours, whichever way the class data was filled.
    Wc.lpfnWndProc = StaticWndProc;
    Wc.hInstance = Instance;
    Wc.lpszClassName = P.WinClassName.c_str();
    if (P.Icon) {
        Wc.hIcon = static_cast<HICON>(P.Icon);
        Wc.hIconSm = static_cast<HICON>(P.SmallIcon);
    }
    // If the name is already registered in this module but unrecorded, its atom is read back and
    // recorded with Original, so ClassOf recognises its windows. Any other registration error is
    // raised.
    ATOM A = RegisterClassExW(&Wc);
    if (!A) {
        const DWORD Error = GetLastError();
        if (Error != ERROR_CLASS_ALREADY_EXISTS)
            throw Exception(LastErrorText(Error, L"ウィンドウクラス " + P.WinClassName + L" を登録できません"));
        A = static_cast<ATOM>(GetClassInfoExW(Instance, P.WinClassName.c_str(), &Existing));
    }
    // Only this line adds entries, and the checks above ensure one entry per class atom.
    Registered().push_back({A, Original});
}

}  // namespace

namespace WinApi {

// Replaces the handler for every window at once, including windows that already exist.
void SetMessageHandler(TMessageHandler Handler) { GHandler = Handler; }

TWindowHandle CreateControlWindow(void* Object, const TCreateParams& P) {
    static UINT_PTR NextChildId = 100;
    EnsureClass(P);
    HMENU Id = nullptr;
    // A child window's hMenu slot holds its control ID. A positive P.Id is used as given;
    // otherwise IDs are counted from 100 upward and never reused within the process.
    if (P.Style & WS_CHILD)
        Id = reinterpret_cast<HMENU>(P.Id > 0 ? static_cast<UINT_PTR>(P.Id) : NextChildId++);
    // Object goes in as lpCreateParams, and StaticWndProc picks it up from there on WM_NCCREATE.
    HWND Wnd = CreateWindowExW(P.ExStyle, P.WinClassName.c_str(), P.Caption.c_str(), P.Style, P.X, P.Y, P.Width,
                               P.Height, static_cast<HWND>(P.WndParent), Id, GetModuleHandleW(nullptr), Object);
    if (!Wnd) {
        const DWORD Error = GetLastError();
        throw Exception(LastErrorText(Error, L"ウィンドウ " + P.WinClassName + L" を作れません"));
    }
    // The class keeps the icons of its first window; a later one made at
    // another resolution takes its own.
    if (P.Icon && (reinterpret_cast<HICON>(GetClassLongPtrW(Wnd, GCLP_HICON)) != P.Icon ||
                   reinterpret_cast<HICON>(GetClassLongPtrW(Wnd, GCLP_HICONSM)) != P.SmallIcon)) {
        // The window now carries P's icons itself, whatever icons the class kept.
        SendMessageW(Wnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(P.Icon));
        SendMessageW(Wnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(P.SmallIcon));
    }
    return Wnd;
}

// The result is ignored, so destroying an invalid handle passes silently.
void DestroyWindow(TWindowHandle Wnd) { ::DestroyWindow(static_cast<HWND>(Wnd)); }

void* ObjectOfWindow(TWindowHandle Handle) {
    HWND Wnd = static_cast<HWND>(Handle);
    // Only a window of this process and of one of our classes carries a
    // control in its user data; anyone else's value means nothing to us.
    DWORD Pid = 0;
    // IsWindow comes first because the handle may be stale. GetWindowThreadProcessId returns 0 on
    // failure, which also leads to null.
    if (!IsWindow(Wnd) || !GetWindowThreadProcessId(Wnd, &Pid) || Pid != GetCurrentProcessId()) return nullptr;
    if (!ClassOf(Wnd)) return nullptr;
    return reinterpret_cast<void*>(GetWindowLongPtrW(Wnd, GWLP_USERDATA));
}

// GA_PARENT gives the real parent and never the owner. For a top-level window it gives the desktop
// window.
TWindowHandle GetParent(TWindowHandle Wnd) { return GetAncestor(static_cast<HWND>(Wnd), GA_PARENT); }

void SetParent(TWindowHandle Wnd, TWindowHandle NewParent) {
    ::SetParent(static_cast<HWND>(Wnd), static_cast<HWND>(NewParent));
}

void SetWindowPos(TWindowHandle Wnd, int X, int Y, int Width, int Height) {
    ::SetWindowPos(static_cast<HWND>(Wnd), nullptr, X, Y, Width, Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// A null After puts the window on top. SWP_NOOWNERZORDER keeps its owner and owned windows where
// they are.
void SetWindowZOrder(TWindowHandle Wnd, TWindowHandle After) {
    ::SetWindowPos(static_cast<HWND>(Wnd), After ? static_cast<HWND>(After) : HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

// Only the style word changes. Nothing is reframed or redrawn here, unlike SetWindowStyle.
void SetWindowStyleBits(TWindowHandle Handle, uint32_t Bits, bool On) {
    HWND Wnd = static_cast<HWND>(Handle);
    const LONG Style = GetWindowLongW(Wnd, GWL_STYLE);
    SetWindowLongW(Wnd, GWL_STYLE, On ? (Style | static_cast<LONG>(Bits)) : (Style & ~static_cast<LONG>(Bits)));
}

TRect GetWindowBounds(TWindowHandle Handle) {
    HWND Wnd = static_cast<HWND>(Handle);
    RECT R{};
    ::GetWindowRect(Wnd, &R);
    // GetWindowRect gives screen coordinates. For a child they are mapped into the parent's client
    // coordinates, the ones SetWindowPos takes: a child at screen (300, 200) inside a parent whose
    // client area starts at (250, 150) gets (50, 50).
    if (GetWindowLongW(Wnd, GWL_STYLE) & WS_CHILD)
        MapWindowPoints(HWND_DESKTOP, ::GetParent(Wnd), reinterpret_cast<POINT*>(&R), 2);
    return {R.left, R.top, R.right, R.bottom};
}

TRect GetClientRect(TWindowHandle Wnd) {
    RECT R{};
    ::GetClientRect(static_cast<HWND>(Wnd), &R);
    return {R.left, R.top, R.right, R.bottom};
}

void ShowWindow(TWindowHandle Wnd, bool Visible) { ::ShowWindow(static_cast<HWND>(Wnd), Visible ? SW_SHOW : SW_HIDE); }

void EnableWindow(TWindowHandle Wnd, bool Enabled) { ::EnableWindow(static_cast<HWND>(Wnd), Enabled); }

void SetWindowTextW(TWindowHandle Wnd, const std::wstring& Text) {
    ::SetWindowTextW(static_cast<HWND>(Wnd), Text.c_str());
}

void InvalidateRect(TWindowHandle Wnd, bool Erase) { ::InvalidateRect(static_cast<HWND>(Wnd), nullptr, Erase); }

// Sends the message to the class's original procedure, or to DefWindowProcW for an unrecorded
// class, and returns its answer without writing M.Result.
intptr_t CallDefaultProc(TWindowHandle Handle, TMessage& M) {
    HWND Wnd = static_cast<HWND>(Handle);
    return CallWindowProcW(OriginalProc(Wnd), Wnd, M.Msg, M.WParam, M.LParam);
}

void SetFocus(TWindowHandle Wnd) { ::SetFocus(static_cast<HWND>(Wnd)); }

TWindowHandle GetFocus() { return ::GetFocus(); }

TWindowHandle GetActiveWindow() { return ::GetActiveWindow(); }

TPoint ScreenToClient(TWindowHandle Wnd, TPoint P) {
    POINT Pt{P.X, P.Y};
    ::ScreenToClient(static_cast<HWND>(Wnd), &Pt);
    return {Pt.x, Pt.y};
}

TPoint ClientToScreen(TWindowHandle Wnd, TPoint P) {
    POINT Pt{P.X, P.Y};
    ::ClientToScreen(static_cast<HWND>(Wnd), &Pt);
    return {Pt.x, Pt.y};
}

TWindowHandle WindowFromPoint(TPoint P) { return ::WindowFromPoint(POINT{P.X, P.Y}); }

void SendFont(TWindowHandle Wnd, TFontHandle Font) {
    SendMessageW(static_cast<HWND>(Wnd), WM_SETFONT, reinterpret_cast<WPARAM>(Font), TRUE);
}

TWindowHandle SetCapture(TWindowHandle Wnd) { return ::SetCapture(static_cast<HWND>(Wnd)); }

void ReleaseCapture() { ::ReleaseCapture(); }

TWindowHandle GetCapture() { return ::GetCapture(); }

TPoint GetCursorPos() {
    POINT P{};
    ::GetCursorPos(&P);
    return {P.x, P.y};
}

// If the call fails, every key reads as up.
void GetKeyboardState(uint8_t (&State)[256]) {
    if (!::GetKeyboardState(State))
        for (uint8_t& B : State) B = 0;
}

// The high bit is set while the key is down, and the low bit holds its toggle state.
int16_t GetKeyState(int VirtualKey) { return ::GetKeyState(VirtualKey); }

// crNone hides the pointer. Any cursor not listed shows as the arrow.
void SetCursor(TCursor Cursor) {
    LPCWSTR Id;
    switch (Cursor) {
        case crNone:
            ::SetCursor(nullptr);
            return;
        case crCross:
            Id = reinterpret_cast<LPCWSTR>(IDC_CROSS);
            break;
        case crIBeam:
            Id = reinterpret_cast<LPCWSTR>(IDC_IBEAM);
            break;
        case crHourGlass:
            Id = reinterpret_cast<LPCWSTR>(IDC_WAIT);
            break;
        case crNo:
            Id = reinterpret_cast<LPCWSTR>(IDC_NO);
            break;
        case crHandPoint:
            Id = reinterpret_cast<LPCWSTR>(IDC_HAND);
            break;
        default:
            Id = reinterpret_cast<LPCWSTR>(IDC_ARROW);
            break;
    }
    ::SetCursor(LoadCursorW(nullptr, Id));
}

// Owned by the active window, the box is modal to it; with no active window, it has no owner.
void ShowErrorBox(const std::wstring& Message) {
    MessageBoxW(::GetActiveWindow(), Message.c_str(), L"エラー", MB_OK | MB_ICONERROR);
}

}  // namespace WinApi
