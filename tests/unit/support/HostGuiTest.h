// Helpers for host tests of controls: a clean window system per test, mouse
// input as the window procedure would get it, and the painted pixels
// rebuilt from the recorded drawing calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Controls.h"
#include "host/HostGui.h"

namespace HostGuiTest {

inline HostGui& Gui() { return HostGui::Get(); }

inline intptr_t MakeLParam(int X, int Y) {
    return static_cast<intptr_t>((static_cast<uint32_t>(static_cast<uint16_t>(Y)) << 16) |
                                 static_cast<uint16_t>(X));
}

constexpr int VK_LBUTTON_ = 0x01;
constexpr int VK_RBUTTON_ = 0x02;
constexpr int VK_MBUTTON_ = 0x04;

// Mouse messages carry the buttons held after the event in WParam, and the
// key state moves with them, as it does for real input.
inline void KeyDown(int Vk, bool Down) { Gui().KeyState[Vk] = Down ? 0x80 : 0; }

inline uintptr_t HeldButtons() {
    uintptr_t K = 0;
    if (Gui().KeyState[VK_LBUTTON_] & 0x80) K |= mk::LButton;
    if (Gui().KeyState[VK_RBUTTON_] & 0x80) K |= mk::RButton;
    if (Gui().KeyState[VK_MBUTTON_] & 0x80) K |= mk::MButton;
    if (Gui().KeyState[0x10] & 0x80) K |= mk::Shift;
    if (Gui().KeyState[0x11] & 0x80) K |= mk::Control;
    return K;
}

inline intptr_t SendMouse(TWinControl* C, uint32_t Msg, int X, int Y) {
    switch (Msg) {
        case wm::LButtonDown:
        case wm::LButtonDblClk:
            KeyDown(VK_LBUTTON_, true);
            break;
        case wm::LButtonUp:
            KeyDown(VK_LBUTTON_, false);
            break;
        case wm::RButtonDown:
        case wm::RButtonDblClk:
            KeyDown(VK_RBUTTON_, true);
            break;
        case wm::RButtonUp:
            KeyDown(VK_RBUTTON_, false);
            break;
        case wm::MButtonDown:
        case wm::MButtonDblClk:
            KeyDown(VK_MBUTTON_, true);
            break;
        case wm::MButtonUp:
            KeyDown(VK_MBUTTON_, false);
            break;
        default:
            break;
    }
    return Gui().Send(C->Handle(), Msg, HeldButtons(), MakeLParam(X, Y));
}

// Mouse input goes to the window holding the capture, else to the one under
// the pointer, in that window's client coordinates.
inline intptr_t MouseAt(TWinControl* Under, uint32_t Msg, TPoint Screen) {
    Gui().CursorPos = Screen;
    TWinControl* Target = Gui().Capture ? TWinControl::FromHandle(Gui().Capture) : Under;
    if (!Target) return 0;
    TPoint P = Target->ScreenToClient(Screen);
    return SendMouse(Target, Msg, P.X, P.Y);
}

// Moves the pointer over Over (none: off every window of ours) and lets the
// message loop notice.
inline void PointerTo(TWinControl* Over, TPoint Screen) {
    Gui().CursorPos = Screen;
    Gui().WindowAtPointer = Over ? Over->Handle() : nullptr;
    UpdateControlUnderPointer();
}

inline size_t Repaints(TWinControl* C) { return Gui().CountOf("InvalidateRect", C->Handle()); }

// The colour of every pixel after the recorded FillRect calls on one device
// context; -1 where nothing was drawn.
class Raster {
public:
    Raster(int Width, int Height, const void* DC) : FWidth(Width), FHeight(Height), FPixels(Width * Height, -1) {
        for (const HostCall& C : Gui().Calls) {
            if (C.Target != DC || C.Name != "FillRect") continue;
            for (intptr_t Y = C.Args[1]; Y < C.Args[3]; ++Y)
                for (intptr_t X = C.Args[0]; X < C.Args[2]; ++X) Put(int(X), int(Y), C.Args[4]);
        }
    }
    int64_t At(int X, int Y) const { return FPixels.at(static_cast<size_t>(Y * FWidth + X)); }

private:
    void Put(int X, int Y, intptr_t RGB) {
        if (X >= 0 && Y >= 0 && X < FWidth && Y < FHeight) FPixels[static_cast<size_t>(Y * FWidth + X)] = RGB;
    }
    int FWidth, FHeight;
    std::vector<int64_t> FPixels;
};

// The device context of C's latest paint: the one its BeginPaint returned.
inline const void* PaintDC(TWinControl* C) {
    auto Begins = Gui().CallsNamed("BeginPaint", C->Handle());
    return Begins.empty() ? nullptr : reinterpret_cast<const void*>(Begins.back().Args.at(0));
}

// Paints C now, forgetting earlier drawing, and returns its device context.
inline const void* PaintNow(TWinControl* C) {
    Gui().Calls.clear();
    Gui().Send(C->Handle(), wm::Paint);
    return PaintDC(C);
}

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostGui::Reset();
        SetExceptionHook(nullptr);
    }
    void TearDown() override {
        SetExceptionHook(nullptr);
        HostGui::Reset();
    }
};

}  // namespace HostGuiTest
