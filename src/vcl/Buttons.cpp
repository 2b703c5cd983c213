/*
 * Draws the bitmap buttons. Each kind's picture is a table of letter rows; GlyphColor turns a
 * letter into a colour, and DrawGlyph paints the rows at any pixel size. DoubledGlyph supplies a
 * sharper double-size source for large sizes. TBitBtn makes its window owner drawn. WndProc takes
 * the draw request, lends the item's device context to FCanvas for that call only and hands it to
 * DrawButton, which lays out the frame, picture and caption.
 */
#include "Buttons.h"

#include <algorithm>

#include "ExtCtrls.h"
#include "StdCtrlsApi.h"
#include "WinApi.h"

namespace {

// k: dark outline, g: green, G: light green, r: dark red, R: red.
const char* const OkGlyph[GlyphSize] = {
    "................", "................", "................", "............k...",
    "...........kGk..", "..........kGgk..", "...k.....kGgk...", "..kGk...kGgk....",
    ".kGggk.kGgk.....", "..kGggkGgk......", "...kGggGgk......", "....kGggk.......",
    ".....kGk........", "......k.........", "................", "................",
};
const char* const CancelGlyph[GlyphSize] = {
    "................", "................", "...kk......kk...", "..kRRk....kRRk..",
    "..kRrRk..kRrRk..", "...kRrRkkRrRk...", "....kRrRRrRk....", ".....kRrrRk.....",
    ".....kRrrRk.....", "....kRrRRrRk....", "...kRrRkkRrRk...", "..kRrRk..kRrRk..",
    "..kRRk....kRRk..", "...kk......kk...", "................", "................",
};
const char* const RetryGlyph[GlyphSize] = {
    "................", ".....kkkkk......", "...kkGGGGGkk.k..", "..kGgkkkkkGGkGk.",
    ".kGgk.....kGggk.", ".kGk.....kGgggk.", "kGgk....kkkkkkk.", "kGk.............",
    "kGk.............", "kGgk.......kk...", ".kGk......kGk...", ".kGgk....kGgk...",
    "..kGGkkkkGGk....", "...kkGGGGkk.....", ".....kkkkk......", "................",
};

// Any letter other than these five, '.' included, gives clNone, which DrawGlyph paints as the
// button face.
TColor GlyphColor(char C) {
    switch (C) {
        case 'k': return clBlack;
        case 'g': return 0x008000;
        case 'G': return clLime;
        case 'r': return 0x000080;
        case 'R': return clRed;
        default: return clNone;
    }
}

// Draws the picture (Side x Side letters) at Size x Size pixels on the face:
// one letter a pixel at its own size, a smaller picture from a larger one by
// the share each letter has of each pixel, a larger from a smaller by whole
// letters. Equal pixels of a row go in one fill.
void DrawGlyph(TCanvas& C, int X, int Y, const std::vector<std::string>& Picture, int Size, bool Disabled) {
    // Side is the picture's row count, and each row is read as Side letters long.
    const int Side = static_cast<int>(Picture.size());
    const uint32_t Face = ColorToRGB(clBtnFace);
    auto Colour = [&](char Letter) {
        const TColor Own = GlyphColor(Letter);
        // When disabled, every coloured letter becomes the shadow colour, so averaging blends only
        // shadow and face.
        return Own == clNone ? Face : ColorToRGB(Disabled ? clBtnShadow : Own);
    };
    for (int Row = 0; Row < Size; ++Row) {
        int RunStart = 0;
        uint32_t RunColour = Face;
        // Col runs one past the end of the row; that last step always fails the continue below and
        // flushes the run.
        for (int Col = 0; Col <= Size; ++Col) {
            uint32_t Pixel = Face;
            // When enlarging or at the same size, each pixel takes the nearest letter by whole
            // division: with Side 16 and Size 24, rows 0 to 5 read letters 0, 0, 1, 2, 2, 3.
            if (Col < Size && Side <= Size) {
                Pixel = Colour(Picture[static_cast<size_t>(Row * Side / Size)][static_cast<size_t>(Col * Side / Size)]);
            } else if (Col < Size) {
                // The pixel covers [Col * Side, (Col + 1) * Side) of the picture in Size-ths of a letter.
                uint64_t Sum[3] = {0, 0, 0};
                // Both axes are measured in units where a pixel is Side long and a letter Size
                // long, so Tall and Wide are exact overlaps: with Side 32 and Size 20, pixel 0
                // spans 0 to 32 and takes 20 of letter 0 and 12 of letter 1.
                for (int R = Row * Side / Size; R < Side && R * Size < (Row + 1) * Side; ++R) {
                    const int Tall = std::min((R + 1) * Size, (Row + 1) * Side) - std::max(R * Size, Row * Side);
                    for (int L = Col * Side / Size; L < Side && L * Size < (Col + 1) * Side; ++L) {
                        const int Wide = std::min((L + 1) * Size, (Col + 1) * Side) - std::max(L * Size, Col * Side);
                        const uint32_t Rgb = Colour(Picture[static_cast<size_t>(R)][static_cast<size_t>(L)]);
                        for (int K = 0; K < 3; ++K) Sum[K] += uint64_t((Rgb >> (8 * K)) & 0xFF) * Tall * Wide;
                    }
                }
                // One pixel's weights add up to Side times Side; adding half before dividing
                // rounds each channel to the nearest value.
                const uint64_t Whole = uint64_t(Side) * Side;
                Pixel = 0;
                for (int K = 0; K < 3; ++K) Pixel |= uint32_t((Sum[K] + Whole / 2) / Whole) << (8 * K);
            }
            // The same colour extends the run; a change, or the end of the row, flushes it.
            if (Col > 0 && Pixel == RunColour && Col < Size) continue;
            // Face-coloured runs are skipped because DrawButton has already filled the face.
            if (Col > 0 && RunColour != Face) C.FillRect({X + RunStart, Y + Row, X + Col, Y + Row + 1}, TColor(RunColour));
            RunStart = Col;
            RunColour = Pixel;
        }
    }
}

}  // namespace

std::vector<std::string> DoubledGlyph(const char* const* Glyph) {
    const int N = GlyphSize;
    // Cells outside the picture read as '.', so edge pixels see face around them.
    auto At = [&](int X, int Y) { return X >= 0 && Y >= 0 && X < N && Y < N ? Glyph[Y][X] : '.'; };
    std::vector<std::string> Out(2 * N, std::string(2 * N, '.'));
    for (int Y = 0; Y < N; ++Y)
        for (int X = 0; X < N; ++X) {
            const char P = At(X, Y), Up = At(X, Y - 1), Right = At(X + 1, Y), Left = At(X - 1, Y), Down = At(X, Y + 1);
            // Each quarter takes a neighbour only where the two neighbours at that corner match
            // and the other two differ. For example, P '.', Left and Up 'k', Right and Down '.'
            // turn only the top-left quarter 'k', which fills the step.
            Out[2 * Y][2 * X] = Left == Up && Left != Down && Up != Right ? Up : P;
            Out[2 * Y][2 * X + 1] = Up == Right && Up != Left && Right != Down ? Right : P;
            Out[2 * Y + 1][2 * X] = Down == Left && Down != Right && Left != Up ? Left : P;
            Out[2 * Y + 1][2 * X + 1] = Right == Down && Right != Up && Down != Left ? Down : P;
        }
    return Out;
}

// bkCustom has no picture, so DrawButton centres the caption alone.
const char* const* BitBtnGlyph(TBitBtnKind Kind) {
    switch (Kind) {
        case bkOK: return OkGlyph;
        case bkCancel: return CancelGlyph;
        case bkRetry: return RetryGlyph;
        default: return nullptr;
    }
}

// The canvas holds a device context only while a draw request is being served.
TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner), FCanvas(std::make_unique<TCanvas>()) {}

void TBitBtn::SetKind(TBitBtnKind Value) {
    FKind = Value;
    // This only turns the default or cancel flag on and never clears it.
    if (Value == bkOK) SetDefault(true);
    if (Value == bkCancel) SetCancel(true);
    Invalidate();
}

void TBitBtn::CreateParams(TCreateParams& Params) {
    TButton::CreateParams(Params);
    Params.WinClassName = L"TBitBtn";
    // The button type bits hold one value: owner drawn, never "default".
    Params.Style = (Params.Style & ~0x000Fu) | WinApi::BS_OWNERDRAW_STYLE;
}

void TBitBtn::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case CN_DRAWITEM: {
            auto* Item = reinterpret_cast<const WinApi::TDrawItemStruct*>(Message.LParam);
            // The guard hands the borrowed context back even if DrawButton throws.
            FCanvas->SetHandle(Item->DC);
            struct Release {
                TCanvas& C;
                ~Release() { C.SetHandle(nullptr); }
            } Guard{*FCanvas};
            DrawButton(*FCanvas, Item->Item, (Item->Head.ItemState & WinApi::ODS_SELECTED_STATE) != 0,
                       (Item->Head.ItemState & WinApi::ODS_FOCUS_STATE) != 0,
                       (Item->Head.ItemState & WinApi::ODS_DISABLED_STATE) != 0);
            // A nonzero result tells the system the item was drawn.
            Message.Result = 1;
            return;
        }
        case wm::GetDlgCode:
            // A focused button takes Enter itself, as a focused push button does.
            Message.Result = WinApi::DLGC_BUTTON_CODE |
                             (Focused() ? WinApi::DLGC_DEFPUSHBUTTON_CODE : WinApi::DLGC_UNDEFPUSHBUTTON_CODE);
            return;
        case WinApi::BM_SETSTYLE_MSG:
            // The dialog manager would turn an owner-drawn button into a
            // plain one when it moves the default look; the look is drawn here.
            Invalidate();
            Message.Result = 0;
            return;
        case wm::SetFocus:
        case wm::KillFocus:
            // The frame and the focus rectangle depend on focus, so both changes repaint.
            TButton::WndProc(Message);
            Invalidate();
            return;
        default:
            TButton::WndProc(Message);
    }
}

void TBitBtn::DrawButton(TCanvas& C, const TRect& Bounds, bool Pressed, bool Focused, bool Disabled) {
    const TScaler& S = Scaler();
    const int Line = S.LineWidth();
    TRect R = Bounds;
    C.FillRect(R, clBtnFace);
    // The default or focused button gets an extra black outer frame.
    if (Default() || Focused) Frame3D(C, R, clBlack, clBlack, Line);
    if (Pressed) {
        Frame3D(C, R, clBtnShadow, clBtnShadow, Line);
    } else {
        Frame3D(C, R, clBtnHighlight, clBlack, Line);
        Frame3D(C, R, clBtnFace, clBtnShadow, Line);
    }
    const int Shift = Pressed ? Line : 0;
    const std::wstring Text = CaptionW();
    const char* const* Glyph = BitBtnGlyph(FKind);
    const int Size = S.Scale(GlyphSize);
    const int TextWidth = Text.empty() ? 0 : WinApi::TextExtent(Text, Font()->Handle()).X;
    const int Gap = Glyph && !Text.empty() ? S.Scale(4) : 0;
    const int ContentWidth = (Glyph ? Size : 0) + Gap + TextWidth;
    // Picture, gap and caption are centred as one block: with a width of 75, Size 16, Gap 4 and a
    // caption 20 wide, X starts 17 pixels in.
    int X = Bounds.Left + (Bounds.Width() - ContentWidth) / 2 + Shift;
    const int Y = Bounds.Top + (Bounds.Height() - Size) / 2 + Shift;
    if (Glyph) {
        // The design's picture up to its own size, the doubled one beyond.
        const std::vector<std::string> Picture =
            Size <= GlyphSize ? std::vector<std::string>(Glyph, Glyph + GlyphSize) : DoubledGlyph(Glyph);
        // Past twice GlyphSize, DrawGlyph enlarges the doubled picture by whole letters; between
        // GlyphSize and twice it, DrawGlyph averages it down.
        DrawGlyph(C, X, Y, Picture, Size, Disabled);
        X += Size + Gap;
    }
    // The caption is centred in the full height, independently of the glyph's Y.
    if (!Text.empty()) C.TextCentered({X, Bounds.Top + Shift, X + TextWidth, Bounds.Bottom + Shift}, Text, *Font());
    const int Inset = S.Scale(4);
    if (Focused)
        WinApi::DrawFocusRect(C.Handle(),
                              {Bounds.Left + Inset, Bounds.Top + Inset, Bounds.Right - Inset, Bounds.Bottom - Inset});
}
