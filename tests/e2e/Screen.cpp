/*
 * Copies a screen rectangle into a top-down 32-bit DIB section and turns it into COLORREF pixels,
 * then measures captures: the span of rows that hold ink, and the commonest colour in the middle
 * third.
 */
#include "Screen.h"

#include <map>

Capture CaptureScreen(const RECT& R) {
    Capture C;
    C.Width = R.right - R.left;
    C.Height = R.bottom - R.top;
    // An empty or inverted rectangle gives a capture with no pixels.
    if (C.Width <= 0 || C.Height <= 0) return C;
    BITMAPINFO Info = {};
    Info.bmiHeader.biSize = sizeof Info.bmiHeader;
    Info.bmiHeader.biWidth = C.Width;
    // A negative height makes the DIB top-down, so row 0 is the top of R, as At expects.
    Info.bmiHeader.biHeight = -C.Height;
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    Info.bmiHeader.biCompression = BI_RGB;
    HDC Screen = GetDC(nullptr);
    HDC Memory = CreateCompatibleDC(Screen);
    void* Bits = nullptr;
    HBITMAP Bitmap = CreateDIBSection(Screen, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    HGDIOBJ Old = SelectObject(Memory, Bitmap);
    // CAPTUREBLT takes layered windows into the copy; GdiFlush makes sure the blit has finished
    // before the bits are read.
    BitBlt(Memory, 0, 0, C.Width, C.Height, Screen, R.left, R.top, SRCCOPY | CAPTUREBLT);
    GdiFlush();
    const auto* Source = static_cast<const DWORD*>(Bits);
    for (int I = 0; I < C.Width * C.Height; ++I) {
        const DWORD P = Source[I];
        // Each DWORD holds 0x00RRGGBB; RGB packs it back into a COLORREF, which orders the bytes
        // 0x00BBGGRR.
        C.Pixels.push_back(RGB((P >> 16) & 0xFF, (P >> 8) & 0xFF, P & 0xFF));
    }
    SelectObject(Memory, Old);
    DeleteObject(Bitmap);
    DeleteDC(Memory);
    ReleaseDC(nullptr, Screen);
    return C;
}

int InkHeight(const Capture& C, const std::function<bool(COLORREF)>& Ink) {
    int First = -1, Last = -1;
    for (int Y = 0; Y < C.Height; ++Y)
        for (int X = 0; X < C.Width; ++X)
            if (Ink(C.At(X, Y))) {
                if (First < 0) First = Y;
                Last = Y;
                break;
            }
    // Example: ink on rows 3 and 7 only gives 7 - 3 + 1 = 5, the rows between counted though they
    // hold none.
    return First < 0 ? 0 : Last - First + 1;
}

COLORREF MiddleColour(const Capture& C) {
    std::map<COLORREF, int> Count;
    // For a Height of 10 the rows run from 3 to 6. A capture with no pixels yields CLR_INVALID.
    for (int Y = C.Height / 3; Y < C.Height - C.Height / 3; ++Y)
        for (int X = C.Width / 3; X < C.Width - C.Width / 3; ++X) ++Count[C.At(X, Y)];
    COLORREF Most = CLR_INVALID;
    int Times = 0;
    // The map is walked in ascending colour and only a larger count replaces, so a tie goes to the
    // lowest COLORREF.
    for (const auto& [Colour, N] : Count)
        if (N > Times) {
            Most = Colour;
            Times = N;
        }
    return Most;
}
