// The controls of the class library. TControl, the base of every control:
// bounds, visibility, popup menus, fonts and captions, and the events the
// mouse gives (Control.cpp). The windowed controls: every control is a window
// of its own, whose window class is named after its C++ class, made once from
// its top-most ancestor down; and the control that paints itself on a canvas
// (WinControl.cpp). The logic that turns window messages into events is
// portable; the backends only create windows and answer the system calls.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes.h"
#include "Events.h"
#include "Graphics.h"
#include "Scaling.h"
#include "Texts.h"
#include "Types.h"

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

using TMouseEvent = TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TEvent<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

// Where failures that escape an event handler go: nothing may unwind through
// a window procedure. Until the application sets a hook, an error box shows them.
void SetExceptionHook(TEvent<void(const Exception&)> Hook);
// Call from inside a catch block: hands the exception in flight to the hook.
void HandleException() noexcept;

// The application calls this whenever its message queue runs empty. It finds
// the control under the pointer and tells the previous one that the pointer
// has left (CM_MOUSELEAVE) and the new one that it has entered
// (CM_MOUSEENTER); while a window holds the mouse capture only that control is told.
void UpdateControlUnderPointer();
// The control that the last UpdateControlUnderPointer found, or none.
TControl* ControlUnderPointer();

// The pointer's position on the screen, and the keys as the thread's input
// state has them (GetCursorPos, GetKeyboardState, GetKeyState).
TPoint MouseCursorPos();
void ReadKeyboardState(uint8_t (&State)[256]);
// Negative while the key is down.
int16_t KeyState(int VirtualKey);
// Shift, Ctrl and Alt as they are held with the key message in hand.
TShiftState KeyShiftState();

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

    // The tooltip text, whole; plain store.
    std::wstring Hint;
    int HelpContext = 0;
    // With ParentShowHint the parent's setting counts; setting ShowHint
    // switches ParentShowHint off.
    bool ShowHint() const;
    void SetShowHint(bool Value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value) { FParentShowHint = Value; }

    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);
    // The window a popup menu opened from this control belongs to: its own,
    // else its parent's.
    virtual TWindowHandle MenuOwnerWindow();

    // The scaler of the nearest enclosing control that has one, its form:
    // every size of the design reaches the screen through it. A control on no
    // form keeps the design's 96 dots per inch.
    const TScaler& Scaler() const;
    // Bounds of the design (at 96 dots per inch, edges in the parent): the
    // control takes them through its scaler now and again whenever the
    // resolution changes, so that no change leaves it a pixel off.
    void SetDesignBounds(const TRect& Design);
    // The character height of the design that the control's own font has
    // (SetDefaultFont); 0 when the font is not the design's.
    int DesignFontHeight() const { return FDesignFontHeight; }
    void SetDesignFontHeight(int Height);
    // The form's resolution has changed: the control takes the sizes of its
    // design at the new one (bounds, font), and a windowed one tells its children.
    virtual void ScaleChanged();

    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }

    TColor Color() const { return FColor; }
    // A different colour is stored and repainted; the same one does nothing.
    void SetColor(TColor Value);
    TFont* Font() const { return FFont.get(); }
    // With ParentFont the control takes its parent's font, now and on changes.
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);

    // The place among its siblings that Tab visits it in: lower first. Of
    // two with the same place, the one given it later goes first, as it
    // would push the other back. A control with none (-1), which takes no
    // focus, keeps its place beside the next control put in after it.
    int TabOrder() const { return FTabOrder; }
    // When the tab order was last set, for the tie above; 0 for never.
    uint32_t TabOrderStamp() const { return FTabOrderStamp; }
    void SetTabOrder(int Value);
    // Whether Tab stops at the control at all.
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);

    // Caption as data: bytes given are returned unchanged and shown converted
    // from the ANSI code page; wide text (a fixed text of the program, or what
    // the user typed) is kept whole, and Caption gives its ANSI form.
    const AnsiString& Caption() const { return FCaption.Ansi(); }
    void SetCaption(const AnsiString& Value) { SetCaptionText(TText::FromAnsi(Value)); }
    void SetCaptionW(const std::wstring& Value) { SetCaptionText(TText::FromWide(Value)); }
    const TText& CaptionText() const { return FCaption; }
    // A caption equal to the one there changes nothing.
    void SetCaptionText(const TText& Value);
    // The text as the window shows it.
    std::wstring CaptionW() const { return FCaption.Wide(); }

    // The parent's font has changed: a control with ParentFont takes it.
    void TakeParentFont();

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

    // Only a control with a window of its own can hold the mouse.
    virtual bool MouseCapture() const;
    virtual void SetMouseCapture(bool Value);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

protected:
    virtual void Click();
    void DblClick();
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    void MouseMove(TShiftState Shift, int X, int Y);
    // A left press ended without its release ever reaching the control (the
    // capture went to another window, or the window went away).
    virtual void MouseCaptureLost() {}
    void Notification(TComponent* AComponent, TOperation Operation) override;
    virtual void CMMouseEnter(TMessage& Message);
    virtual void CMMouseLeave(TMessage& Message);
    void Resize();

    // Hooks for the windowed part: the stored value has changed.
    virtual void BoundsChanged() {}
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    virtual void CaptionChanged() {}
    virtual void FontChanged();
    virtual void TabOrderChanged() {}
    virtual void TabStopChanged() {}

    // True from a left press until its release, its cancellation or a lost capture.
    bool LeftPressed() const { return FLeftPressed; }

    // SystemClicks: the window is a system control that captures the mouse
    // and reports its clicks itself; only the mouse events are fired here.
    void WMMouseButton(TMessage& Message, bool SystemClicks);
    void CancelLeftPress();
    // The popup menu of this control, else of its nearest parent with one;
    // false when there is none.
    bool OpenPopupMenu(TPoint ScreenPoint);
    // Stores bounds the window already has, without moving it again.
    void StoreBounds(int ALeft, int ATop, int AWidth, int AHeight);
    // A form gives itself and its controls a resolution of its own.
    void SetOwnScaler(const TScaler* Value) { FOwnScaler = Value; }

private:

    TWinControl* FParent = nullptr;
    const TScaler* FOwnScaler = nullptr;
    TRect FDesignBounds;
    bool FHasDesignBounds = false;
    int FDesignFontHeight = 0;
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
    uint32_t FTabOrderStamp = 0;
    bool FTabStop = false;
    TText FCaption;
    bool FLeftPressed = false;
    bool FClickBegun = false;
    bool FTakingParentFont = false;
};

class TWinControl : public TControl {
public:
    DECLARE_CLASS_INFO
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

    // TControl::SetParent keeps the list of children with these.
    void InsertControl(TControl* Control);
    void RemoveControl(TControl* Control);
    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int Index) const { return FControls.at(static_cast<size_t>(Index)); }
    // The windowed ones among Controls.
    int WinControlCount() const { return static_cast<int>(FWinControls.size()); }
    TWinControl* WinControls(int Index) const { return FWinControls.at(static_cast<size_t>(Index)); }
    bool ContainsControl(const TControl* Control) const;

    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value) { FCtl3D = Value; }

    void SetFocus();
    bool Focused() const;
    bool MouseCapture() const override;
    TWindowHandle MenuOwnerWindow() override;
    void SetMouseCapture(bool Value) override;
    // Lays out the aligned child controls again.
    void Realign();
    // Where the window is shown, minimised and restored (GetWindowPlacement),
    // and setting all of that at once.
    TWindowPlacement Placement();
    virtual void SetPlacement(const TWindowPlacement& Value);
    // The windowed children in the order Tab visits them (see TabOrder); their
    // windows are made and stacked in this order, which is the order the
    // system's dialog navigation follows. A child without a place in it (-1)
    // comes right before the next child put in after it that has one.
    std::vector<TWinControl*> TabList() const;

    void SetParent(TWinControl* AParent) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void ScaleChanged() override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void Invalidate() override;
    TPoint ScreenToClient(TPoint P) const override;
    TPoint ClientToScreen(TPoint P) const override;
    void WndProc(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    // A key going down (Repeat: held, and the system repeating it) or up
    // while the control has the focus. Setting Key to 0 keeps the window's
    // default handling from it.
    virtual void KeyDown(uint16_t& Key, TShiftState Shift, bool Repeat);
    virtual void KeyUp(uint16_t& Key, TShiftState Shift);
    virtual void CreateParams(TCreateParams& Params);
    // Makes the window, then the windows of the child controls.
    virtual void CreateWnd();
    // Makes the window itself, as the parameters say; its children follow.
    virtual void CreateWindowHandle(const TCreateParams& Params);
    // The rectangle that aligned children share; a panel leaves out its bevels.
    virtual TRect AlignRect();
    void AlignControls(TRect Rect);

    void BoundsChanged() override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void CaptionChanged() override;
    void FontChanged() override;
    void TabOrderChanged() override;
    void TabStopChanged() override;

private:
    // What the backends call for every message of a window made for a
    // control: ties the window to the control as it is made, delivers the
    // message without letting any exception out, unties the window once gone.
    static intptr_t HandleWindowMessage(void* Control, TWindowHandle Wnd, TMessage& Message) noexcept;
    void DetachHandle();
    // Stacks the children's windows in tab order.
    void ArrangeTabOrder();
    void ReflectNotification(TMessage& Message);
    void UpdateBoundsFromWindow();

    TWindowHandle FHandle = nullptr;
    std::vector<TControl*> FControls;
    // The windowed ones among FControls, in the order they were put in.
    std::vector<TWinControl*> FWinControls;
    // The window superclasses a system control, which handles its own mouse.
    bool FSystemClass = false;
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
