#include "Buttons.h"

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

}  // namespace

const char* const* BitBtnGlyph(TBitBtnKind Kind) {
    switch (Kind) {
        case bkOK: return OkGlyph;
        case bkCancel: return CancelGlyph;
        case bkRetry: return RetryGlyph;
        default: return nullptr;
    }
}

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner), FCanvas(std::make_unique<TCanvas>()) {}

void TBitBtn::SetKind(TBitBtnKind Value) {
    FKind = Value;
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
            FCanvas->SetHandle(Item->DC);
            struct Release {
                TCanvas& C;
                ~Release() { C.SetHandle(nullptr); }
            } Guard{*FCanvas};
            DrawButton(*FCanvas, Item->Item, (Item->Head.ItemState & WinApi::ODS_SELECTED_STATE) != 0,
                       (Item->Head.ItemState & WinApi::ODS_FOCUS_STATE) != 0,
                       (Item->Head.ItemState & WinApi::ODS_DISABLED_STATE) != 0);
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
            TButton::WndProc(Message);
            Invalidate();
            return;
        default:
            TButton::WndProc(Message);
    }
}

void TBitBtn::DrawButton(TCanvas& C, const TRect& Bounds, bool Pressed, bool Focused, bool Disabled) {
    TRect R = Bounds;
    C.FillRect(R, clBtnFace);
    if (Default() || Focused) Frame3D(C, R, clBlack, clBlack);
    if (Pressed) {
        Frame3D(C, R, clBtnShadow, clBtnShadow);
    } else {
        Frame3D(C, R, clBtnHighlight, clBlack);
        Frame3D(C, R, clBtnFace, clBtnShadow);
    }
    const TScaler& S = Scaler();
    const int Shift = Pressed ? 1 : 0;
    const std::wstring Text = CaptionW();
    const char* const* Glyph = BitBtnGlyph(FKind);
    const int Size = S.Scale(GlyphSize);
    const int TextWidth = Text.empty() ? 0 : WinApi::TextExtent(Text, Font()->Handle()).X;
    const int Gap = Glyph && !Text.empty() ? S.Scale(4) : 0;
    const int ContentWidth = (Glyph ? Size : 0) + Gap + TextWidth;
    int X = Bounds.Left + (Bounds.Width() - ContentWidth) / 2 + Shift;
    const int Y = Bounds.Top + (Bounds.Height() - Size) / 2 + Shift;
    if (Glyph) {
        // Each letter of the picture is a square of the scaled size.
        for (int Row = 0; Row < GlyphSize; ++Row)
            for (int Col = 0; Col < GlyphSize; ++Col) {
                const TColor Color = GlyphColor(Glyph[Row][Col]);
                if (Color == clNone) continue;
                const TRect Cell{X + S.Scale(Col), Y + S.Scale(Row), X + S.Scale(Col + 1), Y + S.Scale(Row + 1)};
                C.FillRect(Cell, Disabled ? clBtnShadow : Color);
            }
        X += Size + Gap;
    }
    if (!Text.empty()) C.TextCentered({X, Bounds.Top + Shift, X + TextWidth, Bounds.Bottom + Shift}, Text, *Font());
    const int Inset = S.Scale(4);
    if (Focused)
        WinApi::DrawFocusRect(C.Handle(),
                              {Bounds.Left + Inset, Bounds.Top + Inset, Bounds.Right - Inset, Bounds.Bottom - Inset});
}
