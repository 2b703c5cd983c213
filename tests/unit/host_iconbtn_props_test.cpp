// The icon button's construction, loading and property writes.
#include <gtest/gtest.h>

#include "IconBtn.h"
#include "support/HostGuiTest.h"

using namespace HostGuiTest;

namespace {

// Checks a TIconButton's state straight after construction, how design mode and Loaded set its
// face and shown colours, and which property writes repaint it, using the GUI fake that GuiTest
// supplies. Each repaint count is measured only after forcing a handle with HandleNeeded and
// clearing Gui().Calls, so handle creation stays out of the number. A plain TCustomPanel is
// exercised beside the button to show where the two differ, such as the panel repainting on
// unchanged writes. The last tests cover CurrentShiftState against the fake key table and the
// release of the icon handle when the button is destroyed.
class IconButtonProps : public GuiTest {};

// Color still reads the panel default while ShownColor starts at clBlack, so outside design mode
// the two colours begin apart.
TEST_F(IconButtonProps, FreshFromConstruction) {
    TIconButton B(nullptr);
    EXPECT_EQ(B.Width(), 36);
    EXPECT_EQ(B.Height(), 36);
    EXPECT_EQ(B.ButtonStyle(), bsFrame);
    EXPECT_EQ(B.BevelInner(), bvLowered);
    EXPECT_EQ(B.BevelOuter(), bvRaised);
    EXPECT_EQ(B.BevelWidth(), 1);
    EXPECT_EQ(B.BorderWidth(), 0);
    EXPECT_TRUE(B.ColorChange());
    EXPECT_EQ(B.InColor(), clActiveCaption);
    EXPECT_EQ(B.OutColor(), clBtnFace);
    EXPECT_FALSE(B.Stretch());
    // ASSERT rather than EXPECT, so a null icon ends the test before the next line dereferences
    // it.
    ASSERT_NE(B.Icon(), nullptr);
    EXPECT_TRUE(B.Icon()->Empty());
    EXPECT_TRUE(B.Ctl3D());
    EXPECT_EQ(B.ShownColor(), clBlack);
    EXPECT_EQ(B.Color(), clBtnFace);  // the panel's, until something changes it
    // csSetCaption is cleared, which is why SetName leaves the button's Caption empty below, while
    // every flag listed in Kept must stay set.
    EXPECT_EQ(B.ControlStyle() & csSetCaption, 0u);
    const TControlStyle Kept = csAcceptsControls | csCaptureMouse | csClickEvents | csOpaque | csDoubleClicks |
                               csReplicatable;
    EXPECT_EQ(B.ControlStyle() & Kept, Kept);
}

// With an owner in design mode the shown colour starts at the face colour clBtnFace instead of
// clBlack.
TEST_F(IconButtonProps, ConstructedInDesignModeShowsTheRestingColour) {
    TComponent Designer(nullptr);
    Designer.SetDesigning(true);
    auto* B = new TIconButton(&Designer);
    EXPECT_TRUE(B->Designing());
    EXPECT_EQ(B->ShownColor(), clBtnFace);
}

// Loaded puts Color back to clBtnFace even after SetColor(clRed), yet leaves ShownColor at
// clBlack.
TEST_F(IconButtonProps, LoadedSetsTheFaceButNotTheShownColour) {
    TIconButton B(nullptr);
    B.SetColor(clRed);
    B.Loaded();
    EXPECT_EQ(B.Color(), clBtnFace);
    EXPECT_EQ(B.ShownColor(), clBlack);
}

// A panel copies each new Name into Caption until SetCaption gives it text of its own; after that,
// renaming leaves Caption alone, so Panel3 still reads Fixed.
TEST_F(IconButtonProps, NameNeverBecomesTheCaptionButAPanelsDoes) {
    TIconButton B(nullptr);
    B.SetName("ID1");
    EXPECT_EQ(B.Caption(), "");
    TCustomPanel P(nullptr);
    P.SetName("Panel1");
    EXPECT_EQ(P.Caption(), "Panel1");
    P.SetName("Panel2");
    EXPECT_EQ(P.Caption(), "Panel2");
    P.SetCaption("Fixed");
    P.SetName("Panel3");
    EXPECT_EQ(P.Caption(), "Fixed");
}

// Each control's window class is its class name, and FromHandle maps the created handle back to
// the same object.
TEST_F(IconButtonProps, WindowClassIsNamedAfterTheClass) {
    TIconButton B(nullptr);
    TCustomPanel P(nullptr);
    B.HandleNeeded();
    P.HandleNeeded();
    EXPECT_EQ(Gui().Windows.at(B.Handle()).ClassName, L"TIconButton");
    EXPECT_EQ(Gui().Windows.at(P.Handle()).ClassName, L"TCustomPanel");
    EXPECT_EQ(TWinControl::FromHandle(B.Handle()), &B);
}

TEST_F(IconButtonProps, StyleAssignmentSetsInnerThenOuterAndOnlyOnChange) {
    TIconButton B(nullptr);
    B.HandleNeeded();
    // Clearing the call log after HandleNeeded keeps the handle's creation out of the repaint
    // count.
    Gui().Calls.clear();
    B.SetButtonStyle(bsFrame);
    EXPECT_EQ(Repaints(&B), 0u);
    // Switching to bsGroove swaps both bevels, and each bevel write repaints once, giving two;
    // rewriting bsFrame, the current style, gave none.
    B.SetButtonStyle(bsGroove);
    EXPECT_EQ(B.BevelInner(), bvRaised);
    EXPECT_EQ(B.BevelOuter(), bvLowered);
    EXPECT_EQ(Repaints(&B), 2u);  // one per bevel written
}

// The panel's bevel setters repaint on every write, changed or not: the unchanged outer write
// counts 1 and two inner writes bring it to 3. Each ring other than bvNone takes BevelWidth 1 off
// every side of the client-aligned child, so one ring gives {1,1,99,49}, two give {2,2,98,48} and
// none the full 100 by 50.
TEST_F(IconButtonProps, PanelBevelWritesRepaintAndRealignEvenWhenUnchanged) {
    TCustomPanel P(nullptr);
    P.SetBounds(0, 0, 100, 50);
    TCustomPanel Child(nullptr);
    Child.SetParent(&P);
    Child.SetAlign(alClient);
    EXPECT_EQ(Child.BoundsRect(), (TRect{1, 1, 99, 49}));  // inside the outer raised ring
    P.HandleNeeded();
    Gui().Calls.clear();
    P.SetBevelOuter(bvRaised);
    EXPECT_EQ(Repaints(&P), 1u);
    P.SetBevelInner(bvLowered);
    EXPECT_EQ(Child.BoundsRect(), (TRect{2, 2, 98, 48}));
    P.SetBevelInner(bvLowered);
    EXPECT_EQ(Repaints(&P), 3u);
    P.SetBevelOuter(bvNone);
    P.SetBevelInner(bvNone);
    EXPECT_EQ(Child.BoundsRect(), (TRect{0, 0, 100, 50}));
}

// Unlike the panel's bevel setters, the button's colour setter skips a value equal to the current
// one.
TEST_F(IconButtonProps, ColourWriteRepaintsOnlyOnChange) {
    TIconButton B(nullptr);
    B.HandleNeeded();
    Gui().Calls.clear();
    B.SetColor(clBtnFace);
    EXPECT_EQ(Repaints(&B), 0u);
    B.SetColor(clRed);
    EXPECT_EQ(B.Color(), clRed);
    EXPECT_EQ(Repaints(&B), 1u);
}

// In design mode SetOutColor also sets Color and ShownColor at once, with at least one repaint;
// writing the same colour again repaints nothing.
TEST_F(IconButtonProps, OutColourInDesignModeShowsAtOnce) {
    TComponent Designer(nullptr);
    Designer.SetDesigning(true);
    auto* B = new TIconButton(&Designer);
    B->HandleNeeded();
    Gui().Calls.clear();
    B->SetOutColor(clRed);
    EXPECT_EQ(B->Color(), clRed);
    EXPECT_EQ(B->ShownColor(), clRed);
    EXPECT_GE(Repaints(B), 1u);
    Gui().Calls.clear();
    B->SetOutColor(clRed);
    EXPECT_EQ(Repaints(B), 0u);
}

TEST_F(IconButtonProps, StretchRepaintsOnlyOnChange) {
    TIconButton B(nullptr);
    B.HandleNeeded();
    Gui().Calls.clear();
    B.SetStretch(false);
    EXPECT_EQ(Repaints(&B), 0u);
    B.SetStretch(true);
    EXPECT_TRUE(B.Stretch());
    EXPECT_EQ(Repaints(&B), 1u);
}

// SetIcon fills the button's own TIcon rather than taking the pointer: its own icon is a no-op
// with no CopyIcon call, a new source repaints once, and nullptr empties the image but keeps the
// object.
TEST_F(IconButtonProps, IconAssignment) {
    TIconButton B(nullptr);
    B.HandleNeeded();
    Gui().Calls.clear();
    // Its own icon: nothing at all.
    B.SetIcon(B.Icon());
    EXPECT_EQ(Repaints(&B), 0u);
    EXPECT_EQ(Gui().CountOf("CopyIcon"), 0u);

    TIcon Source;
    Source.SetHandle(Gui().NewIcon());
    B.SetIcon(&Source);
    EXPECT_EQ(Repaints(&B), 1u);
    EXPECT_FALSE(B.Icon()->Empty());
    TIcon* Own = B.Icon();

    // Changed in place through the object that reading gives: no repaint, same object.
    Gui().Calls.clear();
    // Changing the owned icon directly bypasses the setter, so nothing repaints, and a later
    // SetIcon still fills that same object.
    Own->Assign(nullptr);
    EXPECT_EQ(Repaints(&B), 0u);
    B.SetIcon(&Source);
    EXPECT_EQ(B.Icon(), Own);

    Gui().Calls.clear();
    B.SetIcon(nullptr);
    EXPECT_TRUE(B.Icon()->Empty());
    EXPECT_EQ(Repaints(&B), 1u);
}

// Each row pairs an index in Gui().KeyState with the flag it must produce. Only the 0x80 bit
// counts: 0x01 yields nothing, 0x81 yields that flag alone. Reset between rows leaves only one key
// held.
TEST_F(IconButtonProps, CurrentShiftStateReadsTheHighBitOfEachKey) {
    struct {
        int Key;
        TShiftFlag Flag;
    } Table[] = {{16, ssShift}, {18, ssAlt}, {17, ssCtrl}, {1, ssLeft}, {2, ssRight}, {4, ssMiddle}};
    EXPECT_TRUE(CurrentShiftState().Empty());
    for (auto& Row : Table) {
        HostGui::Reset();
        Gui().KeyState[Row.Key] = 0x01;  // toggled only
        EXPECT_TRUE(CurrentShiftState().Empty()) << Row.Key;
        Gui().KeyState[Row.Key] = 0x81;
        EXPECT_EQ(CurrentShiftState(), TShiftState({Row.Flag})) << Row.Key;
    }
    // With every listed key held plus the one at 0xA0, exactly the six flags appear: the extra key
    // adds none, and ssDouble never comes from key state.
    for (auto& Row : Table) Gui().KeyState[Row.Key] = 0x80;
    Gui().KeyState[0xA0] = 0x80;  // left Shift, which has no flag of its own
    EXPECT_EQ(CurrentShiftState(), TShiftState({ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle}));
    EXPECT_FALSE(CurrentShiftState().Contains(ssDouble));
}

// Both objects are destroyed at the closing brace; an empty LiveIcons shows that the button
// released its copy of the handle as well.
TEST_F(IconButtonProps, DestructionFreesTheIcon) {
    {
        TIconButton B(nullptr);
        TIcon Source;
        Source.SetHandle(Gui().NewIcon());
        B.SetIcon(&Source);
    }
    EXPECT_TRUE(Gui().LiveIcons.empty());
}

}  // namespace
