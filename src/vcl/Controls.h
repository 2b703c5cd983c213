// Controls: every control is a window of its own, whose window class is named
// after its C++ class. The logic that turns window messages into events is
// portable; the backends only create windows and answer the system calls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes.h"
#include "Graphics.h"

class TControl;
class TWinControl;
class TPopupMenu;

enum TMouseButton : uint8_t { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

enum TShiftFlag : uint8_t { ssShift = 0, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };

// A set of TShiftFlag, bit n for the flag of value n.
class TShiftState {
public:
    constexpr TShiftState() = default;
    constexpr TShiftState(std::initializer_list<TShiftFlag> Flags) {
        for (TShiftFlag F : Flags) FBits = static_cast<uint8_t>(FBits | (1u << F));
    }
    static constexpr TShiftState FromBits(uint8_t Bits) {
        TShiftState S;
        S.FBits = Bits;
        return S;
    }
    constexpr bool Contains(TShiftFlag F) const { return (FBits & (1u << F)) != 0; }
    TShiftState& Include(TShiftFlag F) {
        FBits = static_cast<uint8_t>(FBits | (1u << F));
        return *this;
    }
    TShiftState& Exclude(TShiftFlag F) {
        FBits = static_cast<uint8_t>(FBits & ~(1u << F));
        return *this;
    }
    constexpr uint8_t Bits() const { return FBits; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr bool operator==(const TShiftState& O) const { return FBits == O.FBits; }
    constexpr bool operator!=(const TShiftState& O) const { return FBits != O.FBits; }

private:
    uint8_t FBits = 0;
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

enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TControlStyleFlag : uint32_t {
    csAcceptsControls = 1u << 0,
    csCaptureMouse = 1u << 1,
    csClickEvents = 1u << 2,
    csSetCaption = 1u << 3,
    csOpaque = 1u << 4,
    csDoubleClicks = 1u << 5,
    csReplicatable = 1u << 6,
    csFramed = 1u << 7,
};
using TControlStyle = uint32_t;  // an or of TControlStyleFlag

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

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
constexpr uint32_t Size = 0x0005;
constexpr uint32_t SetFocus = 0x0007;
constexpr uint32_t KillFocus = 0x0008;
constexpr uint32_t Enable = 0x000A;
constexpr uint32_t SetText = 0x000C;
constexpr uint32_t Paint = 0x000F;
constexpr uint32_t Close = 0x0010;
constexpr uint32_t EraseBkgnd = 0x0014;
constexpr uint32_t ShowWindow = 0x0018;
constexpr uint32_t CancelMode = 0x001F;
constexpr uint32_t SetCursor = 0x0020;
constexpr uint32_t DrawItem = 0x002B;
constexpr uint32_t SetFont = 0x0030;
constexpr uint32_t WindowPosChanged = 0x0047;
constexpr uint32_t Notify = 0x004E;
constexpr uint32_t ContextMenu = 0x007B;
constexpr uint32_t NcCreate = 0x0081;
constexpr uint32_t NcDestroy = 0x0082;
constexpr uint32_t Command = 0x0111;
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
// Asks a control whether it takes a dialog key (WParam: VK_RETURN or
// VK_ESCAPE) as its default or cancel button would; it answers 1 and acts.
constexpr uint32_t CM_DIALOGKEY = CM_BASE + 0x45;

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

// Where failures that escape an event handler go: nothing may unwind through
// a window procedure. Until the application sets a hook, an error box shows them.
void SetExceptionHook(std::function<void(const Exception&)> Hook);
// Call from inside a catch block: hands the exception in flight to the hook.
void HandleException() noexcept;

// The application calls this whenever its message queue runs empty. It finds
// the control under the pointer and tells the previous one that the pointer
// has left (CM_MOUSELEAVE) and the new one that it has entered
// (CM_MOUSEENTER); while a window holds the mouse capture only that control is told.
void UpdateControlUnderPointer();
// The control that the last UpdateControlUnderPointer found, or none.
TControl* ControlUnderPointer();

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    virtual int ClientWidth() const { return FWidth; }
    virtual int ClientHeight() const { return FHeight; }
    TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }

    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value) { FCursor = Value; }

    // The tooltip text, ANSI data; plain store.
    AnsiString Hint;
    int HelpContext = 0;
    // With ParentShowHint the parent's setting counts; setting ShowHint
    // switches ParentShowHint off.
    bool ShowHint() const;
    void SetShowHint(bool Value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value) { FParentShowHint = Value; }

    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);

    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }

    TColor Color() const { return FColor; }
    // A different colour is stored and repainted; the same one does nothing.
    virtual void SetColor(TColor Value);
    TFont* Font() const { return FFont.get(); }
    // With ParentFont the control takes its parent's font, now and on changes.
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);

    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int Value) { FTabOrder = Value; }
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value) { FTabStop = Value; }

    // Caption as data: the bytes given, returned unchanged, shown converted from
    // the ANSI code page. SetCaptionW gives a fixed text of the program itself.
    const AnsiString& Caption() const { return FCaption; }
    void SetCaption(const AnsiString& Value);
    void SetCaptionW(const std::wstring& Value);
    // The text as the window shows it.
    std::wstring CaptionW() const;

    // Sets Name; with csSetCaption a caption that still equals the old name follows it.
    void SetName(const AnsiString& Value);

    // Requests a repaint; nothing happens before the window exists.
    virtual void Invalidate();
    virtual TPoint ScreenToClient(TPoint P) const;
    virtual TPoint ClientToScreen(TPoint P) const;

    // Sends a message straight to WndProc, as SendMessage does.
    intptr_t Perform(uint32_t Msg, uintptr_t WParam = 0, intptr_t LParam = 0);
    virtual void WndProc(TMessage& Message);
    virtual void DefaultHandler(TMessage& Message);

    bool MouseCapture() const;
    void SetMouseCapture(bool Value);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

protected:
    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    // A left press ended without its release ever reaching the control (the
    // capture went to another window, or the window went away).
    virtual void MouseCaptureLost() {}
    virtual void CMMouseEnter(TMessage& Message);
    virtual void CMMouseLeave(TMessage& Message);
    virtual void Resize();

    // Hooks for the windowed part: the stored value has changed.
    virtual void BoundsChanged() {}
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    virtual void CaptionChanged() {}
    virtual void FontChanged();

    // True from a left press until its release, its cancellation or a lost capture.
    bool LeftPressed() const { return FLeftPressed; }

private:
    friend class TWinControl;
    friend class TPopupMenu;
    void WMMouseButton(TMessage& Message);
    void CancelLeftPress();
    void OpenPopupMenu(TPoint ClientPoint);
    void TakeParentFont();

    TWinControl* FParent = nullptr;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    bool FVisible = true;
    bool FEnabled = true;
    TAlign FAlign = alNone;
    TCursor FCursor = crDefault;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TPopupMenu* FPopupMenu = nullptr;
    TControlStyle FControlStyle = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
    TColor FColor = clBtnFace;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    int FTabOrder = -1;
    bool FTabStop = false;
    AnsiString FCaption;
    std::wstring FCaptionW;
    bool FCaptionIsWide = false;
    bool FLeftPressed = false;
    bool FClickBegun = false;
    bool FTakingParentFont = false;
};

struct TCreateParams {
    std::wstring WinClassName;  // our class: the C++ class name
    std::wstring SysClassName;  // a system class to superclass, empty for none
    std::wstring Caption;
    uint32_t Style = 0;
    uint32_t ExStyle = 0;
    uint32_t WindowClassStyle = 0;  // ws::Class* flags, used when the class is registered
    int X = 0, Y = 0, Width = 0, Height = 0;
    TWindowHandle WndParent = nullptr;
    // The child window's control ID; 0 lets the backend number it.
    int Id = 0;
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    // The window, created with its parent's on first use.
    TWindowHandle Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    void HandleNeeded() { Handle(); }
    void DestroyHandle();
    // Destroys the window, if any, and makes it again as CreateParams now says.
    void RecreateWnd();
    // The control a window belongs to, or none.
    static TWinControl* FromHandle(TWindowHandle Handle);

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int Index) const { return FControls.at(static_cast<size_t>(Index)); }
    bool ContainsControl(const TControl* Control) const;

    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value) { FCtl3D = Value; }

    void SetFocus();
    bool Focused() const;
    // Lays out the aligned child controls again.
    void Realign();

    void SetParent(TWinControl* AParent) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void Invalidate() override;
    TPoint ScreenToClient(TPoint P) const override;
    TPoint ClientToScreen(TPoint P) const override;
    void WndProc(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

    // For the backends' window procedure: ties the window to the object once
    // created, unties it when it is gone, and delivers a message without
    // letting any exception out.
    void AttachHandle(TWindowHandle Value) { FHandle = Value; }
    void DetachHandle();
    static intptr_t DeliverMessage(TWinControl* Control, TMessage& Message) noexcept;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    virtual void CreateParams(TCreateParams& Params);
    // Makes the window, then the windows of the child controls.
    virtual void CreateWnd();
    // The rectangle that aligned children share; a panel leaves out its bevels.
    virtual TRect AlignRect();
    virtual void AlignControls(TRect Rect);

    void BoundsChanged() override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void CaptionChanged() override;
    void FontChanged() override;

private:
    friend class TControl;
    void InsertControl(TControl* Control);
    void RemoveControl(TControl* Control);
    void ReflectNotification(TMessage& Message);
    void UpdateBoundsFromWindow();

    TWindowHandle FHandle = nullptr;
    std::vector<TControl*> FControls;
    bool FCtl3D = true;
    bool FAligning = false;
};

// A windowed control that paints itself on a canvas.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;
    TCanvas* Canvas() const { return FCanvas.get(); }
    void WndProc(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    virtual void Paint() {}

private:
    void WMPaint(TMessage& Message);
    std::unique_ptr<TCanvas> FCanvas;
};
