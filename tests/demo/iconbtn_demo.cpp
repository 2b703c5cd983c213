// The six button styles side by side: at rest, with the pointer over them, and
// held down, each a 48 x 48 button round a 32 x 32 icon. The bottom row is live. "--for=MS" closes the window after MS
// milliseconds (for screenshots).
#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "IconBtn.h"

namespace {

const wchar_t* const StyleNames[] = {L"bsNone", L"bsLowered", L"bsRaised", L"bsFrame", L"bsGroove", L"bsIELike"};
const wchar_t* const RowNames[] = {L"静止", L"ホバー", L"押下", L"操作"};
constexpr int ColumnLeft = 76, ColumnStep = 76, RowTop = 30, RowStep = 60, Size = 48;

class TIconBtnDemo : public TCustomControl {
public:
    TIconBtnDemo() : TCustomControl(nullptr) {
        SetCaptionW(L"TIconButton の六つのスタイル");
        SetBounds(80, 60, ColumnLeft + 6 * ColumnStep, RowTop + 4 * RowStep + 4);
    }

protected:
    void CreateParams(TCreateParams& P) override {
        TCustomControl::CreateParams(P);
        P.WinClassName = L"TIconBtnDemo";
        P.Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
        RECT R{0, 0, Width(), Height()};
        AdjustWindowRectEx(&R, P.Style, FALSE, 0);
        P.Width = R.right - R.left;
        P.Height = R.bottom - R.top;
    }
    void WndProc(TMessage& M) override {
        if (M.Msg == WM_DESTROY) PostQuitMessage(0);
        TCustomControl::WndProc(M);
    }
    void Paint() override {
        TCanvas& C = *Canvas();
        // A mid tone, so that both the light and the dark lines of a ring show.
        C.FillRect(ClientRect(), 0xB0A090);
        for (int Col = 0; Col < 6; ++Col) {
            const int X = ColumnLeft + Col * ColumnStep;
            C.TextCentered({X - 20, 4, X + Size + 20, RowTop - 6}, StyleNames[Col], *Font());
        }
        for (int Row = 0; Row < 4; ++Row) {
            const int Y = RowTop + Row * RowStep;
            C.TextCentered({0, Y, ColumnLeft - 8, Y + Size}, RowNames[Row], *Font());
        }
    }
};

// A 32 x 32 icon drawn here, for when no system program lends one.
HICON DrawnIcon() {
    HDC Screen = GetDC(nullptr);
    HDC Dc = CreateCompatibleDC(Screen);
    HBITMAP Color = CreateCompatibleBitmap(Screen, 32, 32);
    HBITMAP Mask = CreateBitmap(32, 32, 1, 1, nullptr);
    ReleaseDC(nullptr, Screen);
    HGDIOBJ Old = SelectObject(Dc, Color);
    RECT All{0, 0, 32, 32};
    FillRect(Dc, &All, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    HBRUSH Blue = CreateSolidBrush(RGB(0, 90, 200));
    HBRUSH Yellow = CreateSolidBrush(RGB(250, 200, 0));
    SelectObject(Dc, Blue);
    Ellipse(Dc, 1, 1, 31, 31);
    SelectObject(Dc, Yellow);
    Ellipse(Dc, 9, 9, 23, 23);
    SelectObject(Dc, Mask);
    FillRect(Dc, &All, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SelectObject(Dc, GetStockObject(BLACK_BRUSH));
    Ellipse(Dc, 1, 1, 31, 31);
    SelectObject(Dc, Old);
    ICONINFO Ii{TRUE, 0, 0, Mask, Color};
    HICON Icon = CreateIconIndirect(&Ii);
    DeleteObject(Blue);
    DeleteObject(Yellow);
    DeleteObject(Color);
    DeleteObject(Mask);
    DeleteDC(Dc);
    return Icon;
}

void TakeIcon(TIcon& Icon) {
    char Dir[MAX_PATH] = {};
    GetWindowsDirectoryA(Dir, MAX_PATH);
    Icon.SetHandle(ExtractIconA(GetModuleHandleW(nullptr), (std::string(Dir) + "\\notepad.exe").c_str(), 0));
    if (Icon.Empty()) Icon.SetHandle(DrawnIcon());
}

int MillisecondsToRun(const char* CmdLine) {
    const char* P = std::strstr(CmdLine, "--for=");
    return P ? std::atoi(P + 6) : 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR CmdLine, int) {
    SetExceptionHook([](const Exception& E) { MessageBoxW(nullptr, E.Message().c_str(), L"iconbtn_demo", MB_ICONERROR); });
    auto* Form = new TIconBtnDemo;
    TIcon Icon;
    TakeIcon(Icon);
    for (int Row = 0; Row < 4; ++Row) {
        for (int Col = 0; Col < 6; ++Col) {
            auto* B = new TIconButton(Form);
            B->SetParent(Form);
            B->SetBounds(ColumnLeft + Col * ColumnStep, RowTop + Row * RowStep, Size, Size);
            B->SetButtonStyle(static_cast<TButtonStyle>(Col));
            // Unstretched, so that face and rings show round the 32 x 32 icon.
            B->SetStretch(false);
            B->SetIcon(&Icon);
            B->Loaded();
            if (Row == 1 || Row == 2) {
                // Shown as the pointer leaves them: over the button, and held down on it.
                B->Perform(CM_MOUSEENTER, 0, reinterpret_cast<intptr_t>(B));
            }
            if (Row == 2) {
                // Without capture, so that the next button's press does not end this one's.
                B->SetControlStyle(B->ControlStyle() & ~static_cast<TControlStyle>(csCaptureMouse));
                B->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
            }
        }
    }
    ShowWindow(static_cast<HWND>(Form->Handle()), SW_SHOWNORMAL);
    if (int Ms = MillisecondsToRun(CmdLine)) SetTimer(static_cast<HWND>(Form->Handle()), 1, Ms, nullptr);

    MSG M;
    for (;;) {
        while (PeekMessageW(&M, nullptr, 0, 0, PM_REMOVE)) {
            if (M.message == WM_QUIT) {
                delete Form;
                return 0;
            }
            if (M.message == WM_TIMER && M.wParam == 1) DestroyWindow(M.hwnd);
            TranslateMessage(&M);
            DispatchMessageW(&M);
        }
        UpdateControlUnderPointer();
        WaitMessage();
    }
}
