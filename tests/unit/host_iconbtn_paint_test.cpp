// What the icon button paints: the panel's rings and face, then the icon
// with one DrawIconEx call placed as the inset and the stretch switch say.
#include <gtest/gtest.h>

#include "IconBtn.h"
#include "WinApi.h"
#include "support/HostGuiTest.h"

using namespace HostGuiTest;

namespace {

// Expected pixel values come from the harness's default system-colour table, so these tests follow
// whatever colours it reports.
const int64_t Highlight = HostGui::DefaultSysColor(20);
const int64_t Shadow = HostGui::DefaultSysColor(16);
const int64_t Face = HostGui::DefaultSysColor(15);

// Left, top, width and height of one DrawIconEx call, compared as a whole so that a failure shows
// all four at once.
struct Placement {
    int X, Y, W, H;
    bool operator==(const Placement& O) const { return X == O.X && Y == O.Y && W == O.W && H == O.H; }
};
std::ostream& operator<<(std::ostream& Os, const Placement& P) {
    return Os << "(" << P.X << "," << P.Y << " " << P.W << "x" << P.H << ")";
}

// One paint case: style, stretch switch, bounds, the presses made before painting, and where the
// single icon draw must land.
struct PaintCase {
    TButtonStyle Style;
    bool Stretch;
    int Width, Height;
    int LeftPresses;  // each a full press and release, then one press held when Held
    bool Held;
    // Expected placement of the single DrawIconEx call.
    Placement Icon;
};

std::ostream& operator<<(std::ostream& Os, const PaintCase& C) {
    return Os << "style " << int(C.Style) << (C.Stretch ? " stretched " : " ") << C.Width << "x" << C.Height;
}

class IconButtonPaint : public GuiTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(IconButtonPaint, DrawsTheIconOnceWhereTheInsetSays) {
    const PaintCase& C = GetParam();
    TIconButton B(nullptr);
    B.SetButtonStyle(C.Style);
    B.SetStretch(C.Stretch);
    B.SetBounds(0, 0, C.Width, C.Height);
    TIcon Source;
    Source.SetHandle(Gui().NewIcon());
    B.SetIcon(&Source);
    // Each full press and release goes through the message path, so the bevels come from the same
    // state machine the look tests cover.
    for (int I = 0; I < C.LeftPresses; ++I) {
        SendMouse(&B, wm::LButtonDown, 1, 1);
        SendMouse(&B, wm::LButtonUp, 1, 1);
    }
    if (C.Held) SendMouse(&B, wm::LButtonDown, 1, 1);

    // PaintNow hands back the device context used for this paint, so the draw can be checked
    // against that context and no other.
    const void* DC = PaintNow(&B);
    // Exactly one icon draw per paint, whatever the style, stretch or press state.
    auto Draws = Gui().CallsNamed("DrawIconEx");
    ASSERT_EQ(Draws.size(), 1u);
    const HostCall& D = Draws[0];
    EXPECT_EQ(D.Target, DC);
    // Args 0 and 1 are the left and top, Args 3 and 4 the width and height; Args 2 is the icon
    // handle.
    EXPECT_EQ((Placement{int(D.Args[0]), int(D.Args[1]), int(D.Args[3]), int(D.Args[4])}), C.Icon);
    // The draw uses the button's own icon handle, which may differ from the source icon's handle.
    EXPECT_EQ(D.Args[2], reinterpret_cast<intptr_t>(B.Icon()->Handle()));
    EXPECT_NE(D.Args[2], 0);
    EXPECT_EQ(D.Args[5], 0);                      // animation step
    EXPECT_EQ(D.Args[6], 0);                      // no flicker-free brush
    EXPECT_EQ(D.Args[7], 3);                      // DI_NORMAL
    EXPECT_EQ(Gui().CountOf("EndPaint"), 1u);
    EXPECT_EQ(B.Canvas()->Handle(), nullptr);     // the canvas is only valid while painting
}

// The inset equals the number of bevel rings drawn: a raised button at rest has one ring, so a
// 40-pixel button draws at (1,1) with size 40-2 = 38; once pressed it has two rings, giving (2,2)
// and 36.
INSTANTIATE_TEST_SUITE_P(Stretched, IconButtonPaint, ::testing::Values(
    // A slot button: one raised ring at rest, two once pressed and after.
    PaintCase{bsRaised, true, 40, 40, 0, false, {1, 1, 38, 38}},
    PaintCase{bsRaised, true, 40, 40, 0, true, {2, 2, 36, 36}},
    PaintCase{bsRaised, true, 40, 40, 1, false, {2, 2, 36, 36}},
    PaintCase{bsFrame, true, 36, 36, 0, false, {2, 2, 32, 32}},
    PaintCase{bsFrame, true, 36, 36, 0, true, {1, 1, 34, 34}},
    PaintCase{bsNone, true, 40, 30, 0, false, {0, 0, 40, 30}},
    PaintCase{bsIELike, true, 40, 40, 0, false, {0, 0, 40, 40}},
    PaintCase{bsIELike, true, 40, 40, 0, true, {1, 1, 38, 38}}));

// Unstretched icons stay 32 by 32 and sit at half the size truncated minus 16: 41x43 gives 20-16 =
// 4 and 21-16 = 5, 31 gives 15-16 = -1, and -3 gives -1-16 = -17.
INSTANTIATE_TEST_SUITE_P(Unstretched, IconButtonPaint, ::testing::Values(
    PaintCase{bsFrame, false, 36, 36, 0, false, {2, 2, 32, 32}},
    PaintCase{bsFrame, false, 40, 40, 0, true, {4, 4, 32, 32}},  // whatever the bevels
    PaintCase{bsRaised, false, 41, 43, 0, false, {4, 5, 32, 32}},
    PaintCase{bsRaised, false, 31, 31, 0, false, {-1, -1, 32, 32}},  // clipped at the left
    PaintCase{bsNone, false, 10, 20, 0, false, {-11, -6, 32, 32}},
    // Halves truncate toward zero, also for sizes below zero.
    PaintCase{bsNone, false, -3, -5, 0, false, {-17, -18, 32, 32}}));

class IconButtonFace : public GuiTest {};

// A button that never received an icon still makes exactly one draw call, passing a null handle.
TEST_F(IconButtonFace, EmptyIconIsDrawnAsNothingWithHandleZero) {
    TIconButton B(nullptr);
    PaintNow(&B);
    auto Draws = Gui().CallsNamed("DrawIconEx");
    ASSERT_EQ(Draws.size(), 1u);
    EXPECT_EQ(Draws[0].Args[2], 0);
}

// Rings: top and left in the top colour, bottom and right and the top-right
// and bottom-left corners in the bottom colour, then the face.
TEST_F(IconButtonFace, RaisedSlotButtonRingsAtRestAndAfterItsFirstClick) {
    TIconButton B(nullptr);
    B.SetButtonStyle(bsRaised);
    B.SetBounds(0, 0, 40, 40);
    // Loaded puts the button into bsRaised's resting bevels, one raised ring, before the first
    // paint.
    B.Loaded();
    {
        // With one ring the outermost pixels carry the ring colours and the face starts one pixel
        // in.
        Raster P(40, 40, PaintNow(&B));
        EXPECT_EQ(P.At(0, 0), Highlight);
        EXPECT_EQ(P.At(20, 0), Highlight);
        EXPECT_EQ(P.At(0, 20), Highlight);
        EXPECT_EQ(P.At(39, 0), Shadow);   // top-right corner
        EXPECT_EQ(P.At(0, 39), Shadow);   // bottom-left corner
        EXPECT_EQ(P.At(39, 39), Shadow);
        EXPECT_EQ(P.At(20, 39), Shadow);
        EXPECT_EQ(P.At(39, 20), Shadow);
        EXPECT_EQ(P.At(1, 1), Face);
        EXPECT_EQ(P.At(38, 38), Face);
    }
    SendMouse(&B, wm::LButtonDown, 5, 5);
    SendMouse(&B, wm::LButtonUp, 5, 5);
    {
        // After its first click a raised button paints two raised rings, so pixel (1,1) is
        // highlight and the face starts at (2,2).
        Raster P(40, 40, PaintNow(&B));
        EXPECT_EQ(P.At(0, 0), Highlight);
        EXPECT_EQ(P.At(1, 1), Highlight);
        EXPECT_EQ(P.At(38, 1), Shadow);
        EXPECT_EQ(P.At(1, 38), Shadow);
        EXPECT_EQ(P.At(38, 38), Shadow);
        EXPECT_EQ(P.At(2, 2), Face);
        EXPECT_EQ(P.At(37, 37), Face);
    }
}

TEST_F(IconButtonFace, FrameHasRaisedOuterAndLoweredInnerRing) {
    TIconButton B(nullptr);  // bsFrame, 36 x 36
    // A default button paints a raised outer ring, whose top-right corner is shadow, and inside it
    // a lowered inner ring with the colours swapped.
    Raster P(36, 36, PaintNow(&B));
    EXPECT_EQ(P.At(0, 0), Highlight);
    EXPECT_EQ(P.At(35, 0), Shadow);
    EXPECT_EQ(P.At(1, 1), Shadow);
    EXPECT_EQ(P.At(34, 1), Highlight);
    EXPECT_EQ(P.At(1, 34), Highlight);
    EXPECT_EQ(P.At(34, 34), Highlight);
    EXPECT_EQ(P.At(2, 2), Face);
}

TEST_F(IconButtonFace, FaceTakesTheShownColourAndNoCaptionIsDrawn) {
    TWinControl Parent(nullptr);
    auto* B = new TIconButton(&Parent);
    B->SetParent(&Parent);
    B->SetButtonStyle(bsNone);
    B->SetName("ID1");
    B->Loaded();
    // Pretends the pointer is over the button's window and then lets the harness pick that
    // control, as a real mouse move would.
    Gui().WindowAtPointer = B->Handle();
    UpdateControlUnderPointer();
    Raster P(36, 36, PaintNow(B));
    // With bsNone there are no rings, so the corner pixels show the face colour, which has
    // switched from the resting face now that the pointer is over the button.
    EXPECT_EQ(P.At(0, 0), HostGui::DefaultSysColor(2));
    EXPECT_EQ(P.At(35, 35), HostGui::DefaultSysColor(2));
    // The button has a name but still draws no text.
    EXPECT_EQ(Gui().CountOf("DrawTextW"), 0u);
}

TEST_F(IconButtonFace, PanelDrawsItsCaptionCentredInsideTheRings) {
    TCustomPanel Panel(nullptr);
    Panel.SetCaptionW(L"削除");
    const void* DC = PaintNow(&Panel);
    auto Texts = Gui().CallsNamed("DrawTextW", DC);
    ASSERT_EQ(Texts.size(), 1u);
    EXPECT_EQ(Texts[0].Text, L"削除");
    // The text rectangle starts one pixel in, just inside the panel's single default ring.
    EXPECT_EQ((std::vector<intptr_t>(Texts[0].Args.begin(), Texts[0].Args.begin() + 4)),
              (std::vector<intptr_t>{1, 1, 184, 40}));
}

// In a 20-pixel panel the outer ring sits at 0 and 19, the two border-width rings at 1-2 and 17-18
// in the face colour, and the lowered inner ring at 3 and 16.
TEST_F(IconButtonFace, BorderWidthRingsTakeTheFaceColour) {
    TCustomPanel Panel(nullptr);
    Panel.SetBounds(0, 0, 20, 20);
    Panel.SetBorderWidth(2);
    Panel.SetBevelInner(bvLowered);
    Panel.SetColor(clRed);
    Raster P(20, 20, PaintNow(&Panel));
    EXPECT_EQ(P.At(0, 0), Highlight);  // outer raised
    // The border-width rings take the panel's own colour set just below, not a ring colour.
    EXPECT_EQ(P.At(1, 1), 0x0000FF);
    EXPECT_EQ(P.At(2, 2), 0x0000FF);
    EXPECT_EQ(P.At(3, 3), Shadow);     // inner lowered
    // Bottom-right of the lowered inner ring, drawn in the highlight colour.
    EXPECT_EQ(P.At(16, 16), Highlight);
    EXPECT_EQ(P.At(4, 4), 0x0000FF);
}

// Icons that are no icons, or whose owner destroys them, never reach DrawIconEx.
class IconButtonIconFaults : public GuiTest {};

// A handle the harness does not know as an icon is dropped by SetHandle, so the button receives an
// empty icon and draws with handle 0.
TEST_F(IconButtonIconFaults, HandleThatIsNoIconIsNotKept) {
    TIcon I;
    I.SetHandle(reinterpret_cast<TIconHandle>(1));  // ExtractIconA: "not an executable"
    EXPECT_EQ(I.Handle(), nullptr);
    TIconButton B(nullptr);
    B.SetIcon(&I);
    PaintNow(&B);
    EXPECT_EQ(Gui().CallsNamed("DrawIconEx").at(0).Args[2], 0);
    EXPECT_EQ(Gui().DeadIconDraws, 0);
    EXPECT_EQ(Gui().BadIconDestroys, 0);
}

// The button keeps a copy of the icon, so the source can free its handle at once without leaving
// the button a dead handle.
TEST_F(IconButtonIconFaults, SourceFreedAtOnceLeavesTheButtonItsOwnCopy) {
    TIconButton B(nullptr);
    TIconHandle Original = Gui().NewIcon();
    {
        TIcon Source;
        Source.SetHandle(Original);
        B.SetIcon(&Source);
    }
    // Destroying the source released the original handle, proving the button does not hold on to
    // it.
    EXPECT_EQ(Gui().LiveIcons.count(Original), 0u);
    ASSERT_NE(B.Icon()->Handle(), nullptr);
    EXPECT_NE(B.Icon()->Handle(), Original);
    PaintNow(&B);
    EXPECT_EQ(Gui().DeadIconDraws, 0);
}

// The source's handle is destroyed directly, so SetIcon must detect that it is dead instead of
// copying it.
TEST_F(IconButtonIconFaults, SourceWhoseIconItsOwnerDestroyedGivesAnEmptyIcon) {
    TIconButton B(nullptr);
    TIcon Source;
    TIconHandle H = Gui().NewIcon();
    Source.SetHandle(H);
    WinApi::DestroyIcon(H);  // freed behind the object's back
    B.SetIcon(&Source);
    EXPECT_EQ(B.Icon()->Handle(), nullptr);
    PaintNow(&B);
    EXPECT_EQ(Gui().DeadIconDraws, 0);
    Source.ReleaseHandle();  // already gone; the source must not free it twice
}

// Covers replacing one icon with another, assigning the same icon twice, emptying with nullptr and
// assigning again; every copy made along the way must be destroyed exactly once by the end of the
// scope.
TEST_F(IconButtonIconFaults, ReplacingAndEmptyingFreeEveryCopyOnce) {
    {
        TIconButton B(nullptr);
        TIcon A, C;
        A.SetHandle(Gui().NewIcon());
        C.SetHandle(Gui().NewIcon());
        B.SetIcon(&A);
        B.SetIcon(&C);
        B.SetIcon(&C);
        B.SetIcon(nullptr);
        EXPECT_EQ(B.Icon()->Handle(), nullptr);
        B.SetIcon(&A);
    }
    // Every icon made in the block, sources and copies alike, is gone once the button and both
    // sources are destroyed.
    EXPECT_TRUE(Gui().LiveIcons.empty());
    EXPECT_EQ(Gui().BadIconDestroys, 0);
}

}  // namespace
