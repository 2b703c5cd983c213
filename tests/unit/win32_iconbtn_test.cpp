// Real icon buttons in real windows: painted pixels read back from the screen,
// and driven by real mouse input (SendInput and SetCursorPos).
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IconBtn.h"
#include "Menus.h"

namespace {

// A borderless top-level window at (100,100), so that client and screen
// coordinates differ by exactly that.
class TTestHost : public TCustomControl {
public:
    // The host sits at screen (100,100), so a button at client left 20 has its window's left edge
    // at screen 120, as IsARealWindowOfItsOwnClass checks.
    TTestHost() : TCustomControl(nullptr) { SetBounds(100, 100, 320, 120); }

protected:
    // WS_EX_TOPMOST keeps other windows from covering the host, so the pixels read back through
    // GetDC are the buttons' own.
    void CreateParams(TCreateParams& P) override {
        TCustomControl::CreateParams(P);
        P.WinClassName = L"TTestHost";
        P.ExStyle |= WS_EX_TOPMOST;
    }
    // White differs from the button face, highlight and shadow colours the tests compare against.
    void Paint() override { Canvas()->FillRect(ClientRect(), clWhite); }
};

// Each round empties the queue, runs the hover tracking and sleeps 15 ms, so the default six
// rounds give input sent through SendInput at least about 90 ms to arrive and be handled.
void Pump(int Rounds = 6) {
    for (int I = 0; I < Rounds; ++I) {
        MSG M;
        while (PeekMessageW(&M, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&M);
            DispatchMessageW(&M);
        }
        // What the application's message loop does whenever it runs dry.
        UpdateControlUnderPointer();
        Sleep(15);
    }
}

// Absolute coordinates run from 0 to 65535 across the screen; on a 1920-pixel-wide screen, X = 120
// gives 120 * 65535 / 1919 = 4098 after integer division.
void MoveTo(int X, int Y) {
    SetCursorPos(X, Y);
    // A move through the input queue as well, so Wine notices at once.
    INPUT In{};
    In.type = INPUT_MOUSE;
    In.mi.dx = (X * 65535) / (GetSystemMetrics(SM_CXSCREEN) - 1);
    In.mi.dy = (Y * 65535) / (GetSystemMetrics(SM_CYSCREEN) - 1);
    In.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &In, sizeof In);
    Pump();
}

// A single button event with no move, at wherever the cursor already is, followed by a pump so the
// press or release has been handled before the caller looks at state.
void Button(DWORD Flag) {
    INPUT In{};
    In.type = INPUT_MOUSE;
    In.mi.dwFlags = Flag;
    SendInput(1, &In, sizeof In);
    Pump();
}

// RDW_UPDATENOW repaints the window and its children before the read, so the pixel shows the
// current hover or press state, not an older paint.
COLORREF Pixel(TWinControl* C, int X, int Y) {
    HWND Wnd = static_cast<HWND>(C->Handle());
    RedrawWindow(Wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    HDC DC = GetDC(Wnd);
    COLORREF P = GetPixel(DC, X, Y);
    ReleaseDC(Wnd, DC);
    return P;
}

// A 32 x 32 icon of one opaque colour.
HICON SolidIcon(COLORREF Color) {
    BITMAPINFO Bi{};
    Bi.bmiHeader.biSize = sizeof Bi.bmiHeader;
    Bi.bmiHeader.biWidth = 32;
    Bi.bmiHeader.biHeight = 32;
    Bi.bmiHeader.biPlanes = 1;
    Bi.bmiHeader.biBitCount = 32;
    void* Bits = nullptr;
    HDC Screen = GetDC(nullptr);
    HBITMAP ColorBm = CreateDIBSection(Screen, &Bi, DIB_RGB_COLORS, &Bits, nullptr, 0);
    ReleaseDC(nullptr, Screen);
    auto* Px = static_cast<DWORD*>(Bits);
    // A 32-bit DIB pixel holds 0x00RRGGBB while a COLORREF holds 0x00BBGGRR, so the channels are
    // swapped; RGB(255, 0, 0) becomes 0x00FF0000.
    const DWORD Rgb = (GetRValue(Color) << 16) | (GetGValue(Color) << 8) | GetBValue(Color);
    for (int I = 0; I < 32 * 32; ++I) Px[I] = Rgb;
    // With every AND-mask bit zero, each pixel shows the colour bitmap.
    std::vector<BYTE> MaskBits(32 * 32 / 8, 0);  // all opaque
    HBITMAP Mask = CreateBitmap(32, 32, 1, 1, MaskBits.data());
    ICONINFO Ii{};
    Ii.fIcon = TRUE;
    Ii.hbmMask = Mask;
    Ii.hbmColor = ColorBm;
    HICON Icon = CreateIconIndirect(&Ii);
    // CreateIconIndirect copies both bitmaps into the icon, so they can be freed here.
    DeleteObject(Mask);
    DeleteObject(ColorBm);
    return Icon;
}

class IconButtonWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // An exception thrown inside a handler is reported as a test failure rather than passing
        // unnoticed.
        SetExceptionHook([](const Exception& E) {
            ADD_FAILURE() << "a handler failed: " << std::string(E.Message().begin(), E.Message().end());
        });
        Host = new TTestHost;
        // Buttons at left 20, 80 and 140, each 40 wide, leave a 20-pixel gap between neighbours;
        // Frame alone does not stretch its icon.
        Raised = Make(bsRaised, 20, true);
        Frame = Make(bsFrame, 80, false);
        IELike = Make(bsIELike, 140, true);
        Host->Show();
        ShowWindow(static_cast<HWND>(Host->Handle()), SW_SHOWNORMAL);
        SetForegroundWindow(static_cast<HWND>(Host->Handle()));
        // Screen (20,20) lies above and to the left of the host, so no button begins hovered.
        MoveTo(20, 20);  // far from every button
    }
    void TearDown() override {
        delete Host;
        SetExceptionHook(nullptr);
        // One last pump handles what the destruction left in the queue before the next test
        // starts.
        Pump(1);
    }

    // Loaded is called only after style and stretch are set; each click appends its button to
    // Clicks, so tests compare the exact sequence of clicks.
    TIconButton* Make(TButtonStyle Style, int Left, bool Stretch) {
        auto* B = new TIconButton(Host);
        B->SetParent(Host);
        B->SetBounds(Left, 20, 40, 40);
        B->SetButtonStyle(Style);
        B->SetStretch(Stretch);
        B->Loaded();
        B->OnClick = [this, B](TObject*) { Clicks.push_back(B); };
        return B;
    }
    // Screen point of a button's client point.
    static TPoint At(TIconButton* B, int X, int Y) { return B->ClientToScreen({X, Y}); }

    TTestHost* Host = nullptr;
    TIconButton* Raised = nullptr;
    TIconButton* Frame = nullptr;
    TIconButton* IELike = nullptr;
    std::vector<TIconButton*> Clicks;
};

TEST_F(IconButtonWindow, IsARealWindowOfItsOwnClass) {
    wchar_t Name[64] = {};
    GetClassNameW(static_cast<HWND>(Raised->Handle()), Name, 64);
    EXPECT_STREQ(Name, L"TIconButton");
    EXPECT_EQ(GetParent(static_cast<HWND>(Raised->Handle())), static_cast<HWND>(Host->Handle()));
    EXPECT_EQ(TWinControl::FromHandle(Raised->Handle()), Raised);
    RECT R{};
    GetWindowRect(static_cast<HWND>(Raised->Handle()), &R);
    EXPECT_EQ(R.left, 120);
    EXPECT_EQ(R.right - R.left, 40);
}

TEST_F(IconButtonWindow, RingsAndFaceAtRest) {
    const COLORREF Hi = GetSysColor(COLOR_BTNHIGHLIGHT), Sh = GetSysColor(COLOR_BTNSHADOW),
                   Face = GetSysColor(COLOR_BTNFACE);
    // bsRaised: one raised ring.
    EXPECT_EQ(Pixel(Raised, 0, 0), Hi);
    EXPECT_EQ(Pixel(Raised, 20, 0), Hi);
    // The top-right corner (39,0) already belongs to the shadow side of the ring.
    EXPECT_EQ(Pixel(Raised, 39, 0), Sh);
    EXPECT_EQ(Pixel(Raised, 0, 39), Sh);
    EXPECT_EQ(Pixel(Raised, 39, 39), Sh);
    EXPECT_EQ(Pixel(Raised, 1, 1), Face);
    // bsFrame: raised outside, lowered inside.
    EXPECT_EQ(Pixel(Frame, 0, 0), Hi);
    // The inner, lowered ring spans 1..38: shadow on its top left and highlight on its bottom
    // right, so (38,38) is highlight.
    EXPECT_EQ(Pixel(Frame, 1, 1), Sh);
    EXPECT_EQ(Pixel(Frame, 38, 38), Hi);
    EXPECT_EQ(Pixel(Frame, 39, 39), Sh);
    EXPECT_EQ(Pixel(Frame, 2, 2), Face);
}

TEST_F(IconButtonWindow, IconIsDrawnWhereTheTableSays) {
    const COLORREF Red = RGB(255, 0, 0);
    HICON Icon = SolidIcon(Red);
    ASSERT_NE(Icon, nullptr);
    TIcon Source;
    Source.SetHandle(Icon);
    Raised->SetIcon(&Source);
    Frame->SetIcon(&Source);
    Source.Assign(nullptr);  // the caller frees its own at once
    // Stretched inside one ring: 38 x 38 at (1,1).
    EXPECT_EQ(Pixel(Raised, 0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(Pixel(Raised, 1, 1), Red);
    EXPECT_EQ(Pixel(Raised, 38, 38), Red);
    EXPECT_EQ(Pixel(Raised, 39, 38), GetSysColor(COLOR_BTNSHADOW));
    // Not stretched: 32 x 32 at (4,4) in a 40 x 40 button, over the face.
    EXPECT_EQ(Pixel(Frame, 3, 3), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(Pixel(Frame, 4, 4), Red);
    EXPECT_EQ(Pixel(Frame, 35, 35), Red);
    // The icon covers 4 through 35, since 4 + 32 = 36 is the first column past it.
    EXPECT_EQ(Pixel(Frame, 36, 36), GetSysColor(COLOR_BTNFACE));
}

TEST_F(IconButtonWindow, FaceTakesTheHoverColourWhileThePointerIsOver) {
    EXPECT_EQ(Pixel(Raised, 20, 20), GetSysColor(COLOR_BTNFACE));
    const TPoint P = At(Raised, 20, 20);
    MoveTo(P.X, P.Y);
    // MoveTo pumps, and the pump calls UpdateControlUnderPointer, so the control under the pointer
    // is already current here.
    EXPECT_EQ(ControlUnderPointer(), Raised);
    EXPECT_EQ(Pixel(Raised, 20, 20), GetSysColor(COLOR_ACTIVECAPTION));
    MoveTo(20, 20);
    EXPECT_EQ(Pixel(Raised, 20, 20), GetSysColor(COLOR_BTNFACE));
}

TEST_F(IconButtonWindow, RealClickPressesClicksAndKeepsTheOuterRing) {
    const TPoint P = At(Raised, 20, 20);
    MoveTo(P.X, P.Y);
    Button(MOUSEEVENTF_LEFTDOWN);
    EXPECT_EQ(Raised->BevelOuter(), bvLowered);
    // The button holds the capture from the press, so a release anywhere still reaches it.
    EXPECT_EQ(GetCapture(), static_cast<HWND>(Raised->Handle()));
    // Lowered outer ring: shadow at the top left.
    EXPECT_EQ(Pixel(Raised, 0, 0), GetSysColor(COLOR_BTNSHADOW));
    Button(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(Clicks, std::vector<TIconButton*>{Raised});
    EXPECT_EQ(Raised->BevelOuter(), bvRaised);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Pixel(Raised, 0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
    // With the pointer still over the button, (1,1) shows highlight here, where at rest it shows
    // the face.
    EXPECT_EQ(Pixel(Raised, 1, 1), GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_F(IconButtonWindow, ReleaseOutsideReleasesTheLookWithoutClick) {
    const TPoint P = At(IELike, 20, 20);
    MoveTo(P.X, P.Y);
    EXPECT_EQ(IELike->BevelOuter(), bvRaised);  // hover
    Button(MOUSEEVENTF_LEFTDOWN);
    EXPECT_EQ(IELike->BevelOuter(), bvLowered);
    // The button's centre is at screen (260,140); moving to (360,200) keeps the pointer inside the
    // host (right edge 420, bottom 220) but below every button, which spans screen rows 120..160.
    MoveTo(P.X + 100, P.Y + 60);  // off every button, still captured
    EXPECT_EQ(IELike->BevelOuter(), bvNone);
    EXPECT_EQ(IELike->Color(), clBtnFace);
    MoveTo(P.X, P.Y);  // back on with the button still held
    EXPECT_EQ(IELike->BevelOuter(), bvLowered);
    MoveTo(P.X + 100, P.Y + 60);
    Button(MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(Clicks.empty());
    EXPECT_EQ(IELike->BevelOuter(), bvNone);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(IconButtonWindow, CaptureTakenByAnotherWindowEndsThePress) {
    const TPoint P = At(Frame, 20, 20);
    MoveTo(P.X, P.Y);
    Button(MOUSEEVENTF_LEFTDOWN);
    // For bsFrame a press leaves the outer bevel at bvNone, and losing the capture returns it to
    // bvRaised.
    EXPECT_EQ(Frame->BevelOuter(), bvNone);
    // Taking the capture for the host makes the system send the button WM_CAPTURECHANGED; Pump(1)
    // lets it be handled.
    SetCapture(static_cast<HWND>(Host->Handle()));
    Pump(1);
    EXPECT_EQ(Frame->BevelOuter(), bvRaised);
    ReleaseCapture();
    Button(MOUSEEVENTF_LEFTUP);  // reaches the button, which no longer has a click begun
    EXPECT_TRUE(Clicks.empty());
    EXPECT_EQ(Frame->BevelOuter(), bvRaised);
}

TEST_F(IconButtonWindow, WindowDestroyedWhileCaptured) {
    const TPoint P = At(Raised, 20, 20);
    MoveTo(P.X, P.Y);
    Button(MOUSEEVENTF_LEFTDOWN);
    ASSERT_EQ(GetCapture(), static_cast<HWND>(Raised->Handle()));
    HWND Old = static_cast<HWND>(Raised->Handle());
    // Destroying the window drops its capture, and the bevel must return to rest without a window
    // to paint.
    Raised->DestroyHandle();
    EXPECT_FALSE(IsWindow(Old));
    EXPECT_EQ(Raised->BevelOuter(), bvRaised);
    Button(MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(Clicks.empty());
    // And the object itself going while it holds the capture.
    const TPoint Q = At(Frame, 20, 20);
    MoveTo(Q.X, Q.Y);
    Button(MOUSEEVENTF_LEFTDOWN);
    // Frame is cleared at once so that nothing later in the test reaches the freed object.
    delete Frame;
    Frame = nullptr;
    EXPECT_EQ(GetCapture(), nullptr);
    Button(MOUSEEVENTF_LEFTUP);
    MoveTo(20, 20);
    EXPECT_TRUE(Clicks.empty());
}

TEST_F(IconButtonWindow, IconsThatAreNoIconsOrFreedByTheirOwnerPaintSafely) {
    // ExtractIconA answers 1 for a file without icons.
    char Self[MAX_PATH] = {};
    GetSystemDirectoryA(Self, MAX_PATH);
    // The hosts file under the system directory holds no icons.
    std::string NotAnExe = std::string(Self) + "\\drivers\\etc\\hosts";
    HICON Extracted = ExtractIconA(GetModuleHandleW(nullptr), NotAnExe.c_str(), 0);
    TIcon Bad;
    Bad.SetHandle(Extracted);
    // The value 1 is not taken as an icon, so the button paints only its face.
    EXPECT_EQ(Bad.Handle(), nullptr);
    Raised->SetIcon(&Bad);
    EXPECT_EQ(Pixel(Raised, 20, 20), GetSysColor(COLOR_BTNFACE));

    // An icon destroyed by its owner after the button took its copy.
    HICON Icon = SolidIcon(RGB(0, 0, 255));
    TIcon Source;
    Source.SetHandle(Icon);
    Raised->SetIcon(&Source);
    // ReleaseHandle takes ownership back from Source, and freeing the icon must leave the button's
    // own copy drawing blue.
    DestroyIcon(static_cast<HICON>(Source.ReleaseHandle()));
    EXPECT_EQ(Pixel(Raised, 20, 20), RGB(0, 0, 255));

    // A handle that is a bitmap, not an icon.
    HBITMAP Bm = CreateBitmap(8, 8, 1, 1, nullptr);
    TIcon NotIcon;
    // A bitmap handle is rejected the same way, leaving no handle.
    NotIcon.SetHandle(reinterpret_cast<TIconHandle>(Bm));
    EXPECT_EQ(NotIcon.Handle(), nullptr);
    Frame->SetIcon(&NotIcon);
    EXPECT_EQ(Pixel(Frame, 20, 20), GetSysColor(COLOR_BTNFACE));
    DeleteObject(Bm);
}

// The popup runs its own modal loop; a timer closes it once it is up.
HWND GOpenMenu = nullptr;
// The timer fires inside the menu's own loop; killing it first keeps it from firing again, and
// EndMenu lets the blocked call return.
void CALLBACK CloseMenu(HWND, UINT, UINT_PTR Id, DWORD) {
    GOpenMenu = FindWindowW(L"#32768", nullptr);
    KillTimer(nullptr, Id);
    EndMenu();
}

TEST_F(IconButtonWindow, RightClickOpensTheButtonsOwnMenu) {
    auto* Menu = new TPopupMenu(Host);
    auto* Delete = new TMenuItem(Menu);
    Delete->Caption = L"削除";
    Menu->Items()->Add(Delete);
    Raised->SetPopupMenu(Menu);
    bool Opened = false;
    Menu->OnPopup = [&](TObject*) { Opened = true; };
    GOpenMenu = nullptr;
    // A thread timer with no window; the system picks the id and passes it to CloseMenu.
    SetTimer(nullptr, 0, 300, CloseMenu);
    const TPoint P = At(Raised, 10, 10);
    MoveTo(P.X, P.Y);
    // The menu's loop runs inside one of these two calls until the timer closes it.
    Button(MOUSEEVENTF_RIGHTDOWN);
    Button(MOUSEEVENTF_RIGHTUP);
    EXPECT_TRUE(Opened);
    EXPECT_NE(GOpenMenu, nullptr);
    EXPECT_EQ(Raised->BevelOuter(), bvNone);  // right presses change no bevel
    EXPECT_TRUE(Clicks.empty());
}

}  // namespace
