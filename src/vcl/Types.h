// The plain types at the bottom of the class library: native handles, points
// and rectangles, window messages, and the Windows numbers the portable code
// uses, by name. The backends' interface (WinApi.h) rests on this alone; the
// Win32 backend checks every number against the system's headers.
#pragma once

#include <cstdint>
#include <string>

// Native handles travel through the portable code as opaque pointers: HWND,
// HICON, HDC, HMENU, HFONT on Win32, made-up tokens on the host backend.
using TWindowHandle = void*;
using TIconHandle = void*;
using TDCHandle = void*;
using TMenuHandle = void*;
using TFontHandle = void*;

struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TPoint& O) const { return X == O.X && Y == O.Y; }
    bool operator!=(const TPoint& O) const { return !(*this == O); }
};

struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    bool Contains(TPoint P) const { return P.X >= Left && P.X < Right && P.Y >= Top && P.Y < Bottom; }
    bool operator==(const TRect& O) const {
        return Left == O.Left && Top == O.Top && Right == O.Right && Bottom == O.Bottom;
    }
};

struct TMessage {
    uint32_t Msg = 0;
    uintptr_t WParam = 0;
    intptr_t LParam = 0;
    intptr_t Result = 0;
};

// Window messages the portable code knows, by their Windows numbers (the
// backends check that they match). Named apart from the <windows.h> macros.
namespace wm {
constexpr uint32_t Null = 0x0000;
constexpr uint32_t Create = 0x0001;
constexpr uint32_t Destroy = 0x0002;
constexpr uint32_t Move = 0x0003;
constexpr uint32_t Activate = 0x0006;
constexpr uint32_t Size = 0x0005;
constexpr uint32_t SetFocus = 0x0007;
constexpr uint32_t KillFocus = 0x0008;
constexpr uint32_t Enable = 0x000A;
constexpr uint32_t SetText = 0x000C;
constexpr uint32_t Paint = 0x000F;
constexpr uint32_t Close = 0x0010;
constexpr uint32_t QueryEndSession = 0x0011;
constexpr uint32_t EraseBkgnd = 0x0014;
constexpr uint32_t ShowWindow = 0x0018;
constexpr uint32_t CancelMode = 0x001F;
constexpr uint32_t SetCursor = 0x0020;
constexpr uint32_t DrawItem = 0x002B;
constexpr uint32_t SetFont = 0x0030;
constexpr uint32_t GetObj = 0x003D;  // WM_GETOBJECT; GetObject is a macro of <windows.h>
constexpr uint32_t WindowPosChanged = 0x0047;
constexpr uint32_t Notify = 0x004E;
constexpr uint32_t ContextMenu = 0x007B;
constexpr uint32_t NcCreate = 0x0081;
constexpr uint32_t NcDestroy = 0x0082;
constexpr uint32_t GetDlgCode = 0x0087;
constexpr uint32_t KeyDown = 0x0100;
constexpr uint32_t KeyUp = 0x0101;
constexpr uint32_t Char = 0x0102;
constexpr uint32_t SysKeyDown = 0x0104;
constexpr uint32_t SysKeyUp = 0x0105;
constexpr uint32_t SysChar = 0x0106;
constexpr uint32_t Command = 0x0111;
constexpr uint32_t ChangeUIState = 0x0127;
constexpr uint32_t UpdateUIState = 0x0128;
constexpr uint32_t QueryUIState = 0x0129;
constexpr uint32_t CtlColorMsgBox = 0x0132;
constexpr uint32_t CtlColorEdit = 0x0133;
constexpr uint32_t CtlColorListBox = 0x0134;
constexpr uint32_t CtlColorBtn = 0x0135;
constexpr uint32_t CtlColorDlg = 0x0136;
constexpr uint32_t CtlColorScrollBar = 0x0137;
constexpr uint32_t CtlColorStatic = 0x0138;
constexpr uint32_t MouseMove = 0x0200;
constexpr uint32_t LButtonDown = 0x0201;
constexpr uint32_t LButtonUp = 0x0202;
constexpr uint32_t LButtonDblClk = 0x0203;
constexpr uint32_t RButtonDown = 0x0204;
constexpr uint32_t RButtonUp = 0x0205;
constexpr uint32_t RButtonDblClk = 0x0206;
constexpr uint32_t MButtonDown = 0x0207;
constexpr uint32_t MButtonUp = 0x0208;
constexpr uint32_t MButtonDblClk = 0x0209;
constexpr uint32_t CaptureChanged = 0x0215;
constexpr uint32_t DropFiles = 0x0233;
// The window's monitor has another resolution: WParam holds the new dots per
// inch, LParam the rectangle the system suggests. Asked before it, the window
// tells its outer size at a resolution (WParam) in the SIZE at LParam.
constexpr uint32_t DpiChanged = 0x02E0;
constexpr uint32_t GetDpiScaledSize = 0x02E4;
}  // namespace wm

// Mouse-key bits of a mouse message's WParam (MK_*).
namespace mk {
constexpr uintptr_t LButton = 0x0001;
constexpr uintptr_t RButton = 0x0002;
constexpr uintptr_t Shift = 0x0004;
constexpr uintptr_t Control = 0x0008;
constexpr uintptr_t MButton = 0x0010;
}  // namespace mk

// Window and window-class styles (WS_*, WS_EX_*, CS_*) that the controls set.
namespace ws {
constexpr uint32_t Overlapped = 0x00000000;
constexpr uint32_t Popup = 0x80000000;
constexpr uint32_t Child = 0x40000000;
constexpr uint32_t Minimize = 0x20000000;
constexpr uint32_t Visible = 0x10000000;
constexpr uint32_t Disabled = 0x08000000;
constexpr uint32_t ClipSiblings = 0x04000000;
constexpr uint32_t ClipChildren = 0x02000000;
constexpr uint32_t Caption = 0x00C00000;
constexpr uint32_t Border = 0x00800000;
constexpr uint32_t DlgFrame = 0x00400000;
constexpr uint32_t SysMenu = 0x00080000;
constexpr uint32_t ThickFrame = 0x00040000;
constexpr uint32_t Group = 0x00020000;
constexpr uint32_t TabStop = 0x00010000;
constexpr uint32_t MinimizeBox = 0x00020000;
constexpr uint32_t MaximizeBox = 0x00010000;
constexpr uint32_t ExDlgModalFrame = 0x00000001;
constexpr uint32_t ExTopmost = 0x00000008;
constexpr uint32_t ExAcceptFiles = 0x00000010;
constexpr uint32_t ExToolWindow = 0x00000080;
constexpr uint32_t ExClientEdge = 0x00000200;
constexpr uint32_t ExControlParent = 0x00010000;
constexpr uint32_t ClassVRedraw = 0x0001;
constexpr uint32_t ClassHRedraw = 0x0002;
constexpr uint32_t ClassDblClks = 0x0008;
}  // namespace ws

// The class library's own notifications. CM_MOUSEENTER and CM_MOUSELEAVE carry
// the control they were first sent to in LParam as they travel up to the parents.
constexpr uint32_t CM_BASE = 0xB000;
constexpr uint32_t CM_MOUSEENTER = CM_BASE + 0x13;
constexpr uint32_t CM_MOUSELEAVE = CM_BASE + 0x14;
// Enter or Esc on a form: WParam is IDOK or IDCANCEL. The form asks its
// controls in tab order; the first that answers nonzero (its default or its
// cancel button) has pressed itself.
constexpr uint32_t CM_DIALOGCOMMAND = CM_BASE + 0x30;
// What a screen reader asks of a control: LParam is a TAccessibleInfo to fill
// (Accessible.h); nonzero when the control answered.
constexpr uint32_t CM_GETACCESSIBLE = CM_BASE + 0x40;
// Posted by a screen reader's request for the default action, so that the
// reader's call returns before whatever the action opens.
constexpr uint32_t CM_ACCDEFAULTACTION = CM_BASE + 0x41;
// Posted to the main form by a second copy of the program that found this one
// holding its settings file: come to the front.
constexpr uint32_t CM_BRINGTOFRONT = CM_BASE + 0x42;

// Command identifiers of Enter and Esc in a dialog's WM_COMMAND.
namespace id {
constexpr int Ok = 1;
constexpr int Cancel = 2;
}  // namespace id

// A notification reflected back to the control that sent it arrives as
// CN_BASE + its message number, with the original WParam and LParam.
constexpr uint32_t CN_BASE = 0xBC00;
constexpr uint32_t CN_COMMAND = CN_BASE + wm::Command;
constexpr uint32_t CN_NOTIFY = CN_BASE + wm::Notify;
constexpr uint32_t CN_DRAWITEM = CN_BASE + wm::DrawItem;
constexpr uint32_t CN_CTLCOLORBTN = CN_BASE + wm::CtlColorBtn;
constexpr uint32_t CN_CTLCOLOREDIT = CN_BASE + wm::CtlColorEdit;
constexpr uint32_t CN_CTLCOLORSTATIC = CN_BASE + wm::CtlColorStatic;

// The heads of NMHDR and DRAWITEMSTRUCT, laid out as Windows lays them out,
// so that the portable code can find who sent a notification.
struct TNotifyHeader {
    TWindowHandle From;
    uintptr_t IdFrom;
    uint32_t Code;
};
struct TDrawItemHeader {
    uint32_t CtlType;
    uint32_t CtlID;
    uint32_t ItemID;
    uint32_t ItemAction;
    uint32_t ItemState;
    TWindowHandle Item;
};

struct TCreateParams {
    std::wstring WinClassName;  // our class: the C++ class name
    std::wstring SysClassName;  // a system class to superclass, empty for none
    std::wstring Caption;
    uint32_t Style = 0;
    uint32_t ExStyle = 0;
    uint32_t WindowClassStyle = 0;  // ws::Class* flags, used when the class is registered
    // The window's icons, large and small; given with the class when it is
    // registered, so that a window has them from its first moment.
    TIconHandle Icon = nullptr, SmallIcon = nullptr;
    int X = 0, Y = 0, Width = 0, Height = 0;
    TWindowHandle WndParent = nullptr;
    // The child window's control ID; 0 lets the backend number it.
    int Id = 0;
};

enum TCursor : int16_t {
    crDefault = 0,
    crNone = -1,
    crArrow = -2,
    crCross = -3,
    crIBeam = -4,
    crDrag = -12,
    crHourGlass = -11,
    crNo = -18,
    crHandPoint = -21,
};

// Message boxes (MB_*) and their answers (IDYES, IDNO).
namespace mb {
constexpr unsigned YesNo = 0x0004;
constexpr unsigned IconError = 0x0010;
constexpr unsigned IconQuestion = 0x0020;
}  // namespace mb
namespace idc {
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace idc

// The Windows version as the system reports it to the program.
struct TWindowsVersion {
    uint32_t Major = 0, Minor = 0;
};

// Commands of the system's help (HELP_*).
namespace help {
constexpr unsigned Quit = 0x0002;
constexpr unsigned Contents = 0x0003;
}  // namespace help

// Virtual keys the portable code asks about (VK_*).
namespace vk {
constexpr int LButton = 0x01;
constexpr int RButton = 0x02;
constexpr int MButton = 0x04;
constexpr int Tab = 0x09;
constexpr int Return = 0x0D;
constexpr int Shift = 0x10;
constexpr int Control = 0x11;
constexpr int Menu = 0x12;
constexpr int Space = 0x20;
constexpr int Prior = 0x21;  // Page Up
constexpr int Next = 0x22;   // Page Down
constexpr int End = 0x23;
constexpr int Home = 0x24;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int Delete = 0x2E;
constexpr int Digit1 = 0x31;  // '1'; the top row's digits are their characters
constexpr int Numpad1 = 0x61;
}  // namespace vk

// A key message's LParam: bit 30 is set when the key was already down (auto-repeat).
constexpr intptr_t KeyWasDown = 0x40000000;

// The keyboard cues of a window (WM_*UISTATE): the action in the low word of
// WParam (UIS_*), the cues it concerns in the high word (UISF_*).
namespace uis {
constexpr unsigned Set = 1;
constexpr unsigned Clear = 2;
constexpr unsigned Initialize = 3;
constexpr unsigned HideFocus = 0x1;
constexpr unsigned HideAccel = 0x2;
}  // namespace uis

// The head of a queued message (MSG), laid out as Windows lays it out:
// WM_GETDLGCODE carries the message in question in its LParam.
struct TQueuedMessage {
    TWindowHandle Wnd;
    uint32_t Message;
    uintptr_t WParam;
    intptr_t LParam;
};

// Where the pointer is over a window (HT*), and owner-drawn item kinds (ODT_*).
constexpr intptr_t HtClient = 1;
constexpr uint32_t OdtMenu = 1;

// WINDOWPLACEMENT without its length, which the backend fills in.
struct TWindowPlacement {
    int32_t Flags = 0;
    int32_t ShowCmd = 0;
    TPoint MinPosition;
    TPoint MaxPosition;
    TRect NormalPosition;
};
