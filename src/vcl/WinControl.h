// Windowed controls: every control is a window of its own, whose window
// class is named after its C++ class, made once from its top-most ancestor
// down; and the control that paints itself on a canvas.
#pragma once

#include <memory>
#include <vector>

#include "Control.h"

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
    void SetPlacement(const TWindowPlacement& Value);
    // The windowed children in the order Tab visits them (see TabOrder); their
    // windows are made and stacked in this order, which is the order the
    // system's dialog navigation follows.
    std::vector<TWinControl*> TabList() const;

    void SetParent(TWinControl* AParent) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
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
