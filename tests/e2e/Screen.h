// What the screen shows: the pixels of a rectangle, and how tall the ink of
// some colour stands in them (the height text is drawn at).
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

struct Capture {
    int Width = 0, Height = 0;
    std::vector<COLORREF> Pixels;
    COLORREF At(int X, int Y) const { return Pixels[static_cast<size_t>(Y * Width + X)]; }
};

// The pixels of R on the screen (screen coordinates), top row first.
Capture CaptureScreen(const RECT& R);

// The rows from the first to the last that hold a pixel Ink says is ink; 0 when none does.
int InkHeight(const Capture& C, const std::function<bool(COLORREF)>& Ink);

// The colour most of the pixels of the middle part of C have (a square a third as wide).
COLORREF MiddleColour(const Capture& C);
