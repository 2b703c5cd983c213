// The icon button's look: bevels and face colour after a sequence of mouse
// events, with the events it fired and whether the last step asked for a repaint.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "IconBtn.h"
#include "support/HostGuiTest.h"

using namespace HostGuiTest;

namespace {

// Anything that is neither bvNone nor bvLowered prints as "raised", so the tables name only these
// three bevels.
const char* BevelName(TPanelBevel B) { return B == bvNone ? "none" : B == bvLowered ? "lowered" : "raised"; }

// Only the double-click flag reaches the event log, so held Shift or Ctrl keys never change the
// expected event strings.
std::string ShiftTag(TShiftState S) { return S.Contains(ssDouble) ? "+d" : ""; }

// Any button that is neither left nor right is logged as "M", the middle button in the tables.
const char* ButtonTag(TMouseButton B) { return B == mbLeft ? "L" : B == mbRight ? "R" : "M"; }

// A parent window at (100,100) on the screen holding one button at (10,10),
// so the button's client origin lies at (110,110).
struct Rig {
    // The button's client origin is (110,110), so this point is (5,5) in the button's own
    // coordinates, the position the enter handler is expected to report.
    const TPoint Inside{115, 115};
    // Relative to the button's client origin this is (-5,-5), the position the leave handler is
    // expected to report.
    const TPoint OffButton{105, 105};  // over the parent
    // Steps that release here send to no window at all, so the release can reach the button only
    // through its mouse capture.
    const TPoint Outside{400, 400};    // over no window of ours

    // Declared before Button so that it is already built when the constructor's initializer passes
    // its address to the new button.
    TWinControl Parent{nullptr};
    TIconButton* Button;
    // Each handler appends one word in firing order; the test joins them with single spaces to
    // compare with a table row.
    std::vector<std::string> Events;

    // The handlers are attached only after Loaded and HandleNeeded, so nothing fired while the
    // window is being made can appear in Events.
    explicit Rig(TButtonStyle Style) : Button(new TIconButton(&Parent)) {
        Parent.SetBounds(100, 100, 200, 200);
        Button->SetParent(&Parent);
        Button->SetBounds(10, 10, 36, 36);
        Button->SetButtonStyle(Style);
        Button->Loaded();  // as from a stored layout
        Parent.HandleNeeded();
        Button->OnClick = [this](TObject*) { Events.push_back("click"); };
        Button->OnDblClick = [this](TObject*) { Events.push_back("dbl"); };
        Button->OnMouseDown = [this](TObject*, TMouseButton B, TShiftState S, int, int) {
            Events.push_back(std::string("down:") + ButtonTag(B) + ShiftTag(S));
        };
        Button->OnMouseUp = [this](TObject*, TMouseButton B, TShiftState S, int, int) {
            Events.push_back(std::string("up:") + ButtonTag(B) + ShiftTag(S));
        };
        Button->OnMouseEnter = [this](TObject*, TShiftState, int, int) { Events.push_back("enter"); };
        Button->OnMouseLeave = [this](TObject*, TShiftState, int, int) { Events.push_back("leave"); };
    }

    // Turns one word of a table row into simulated input or a property change; an unknown word
    // fails the test but the remaining steps still run.
    void Step(const std::string& S) {
        if (S == "enter")
            PointerTo(Button, Inside);
        else if (S == "leave")
            PointerTo(&Parent, OffButton);
        else if (S == "down")
            MouseAt(Button, wm::LButtonDown, Inside);
        else if (S == "up")
            MouseAt(Button, wm::LButtonUp, Inside);
        else if (S == "upout")
            MouseAt(nullptr, wm::LButtonUp, Outside);
        else if (S == "dbl")
            MouseAt(Button, wm::LButtonDblClk, Inside);
        else if (S == "rdown")
            MouseAt(Button, wm::RButtonDown, Inside);
        else if (S == "rup")
            MouseAt(Button, wm::RButtonUp, Inside);
        else if (S == "mdown")
            MouseAt(Button, wm::MButtonDown, Inside);
        else if (S == "mup")
            MouseAt(Button, wm::MButtonUp, Inside);
        else if (S == "hold")  // the left button went down over another program
            KeyDown(VK_LBUTTON_, true);
        else if (S == "lost")  // another window takes the mouse capture
            Parent.SetMouseCapture(true);
        else if (S == "free")  // and lets it go again
            Parent.SetMouseCapture(false);
        else if (S == "ccoff")
            Button->SetColorChange(false);
        else if (S == "inblack")
            Button->SetInColor(clBlack);
        else if (S == "outred")
            Button->SetOutColor(clRed);
        else if (S == "same")
            Button->SetButtonStyle(Button->ButtonStyle());
        else if (S == "frame")
            Button->SetButtonStyle(bsFrame);
        else if (S == "raised")
            Button->SetButtonStyle(bsRaised);
        else
            ADD_FAILURE() << "unknown step " << S;
    }
};

// One table row: the starting style, the space-separated steps, and the expected bevels, face
// colour, repaint flag and event string once every step has run.
struct LookCase {
    TButtonStyle Style;
    const char* Steps;
    TPanelBevel Inner;
    TPanelBevel Outer;
    TColor Color;
    // Only the final step counts, so the earlier steps may repaint freely without affecting this
    // flag.
    bool Repainted;  // by the last step
    const char* Events;
};

// Lets gtest name the failing row by its style number and step string instead of dumping raw
// bytes.
std::ostream& operator<<(std::ostream& Os, const LookCase& C) {
    return Os << "style " << int(C.Style) << " steps \"" << C.Steps << "\"";
}

class IconButtonLook : public GuiTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(IconButtonLook, FollowsTheTables) {
    const LookCase& C = GetParam();
    Rig R(C.Style);
    std::istringstream In(C.Steps);
    std::vector<std::string> Steps;
    // Splits on whitespace, so an empty step string gives no steps and the button is checked in
    // its resting state.
    for (std::string S; In >> S;) Steps.push_back(S);
    // Reset before every step, so once the loop ends it holds the repaint count taken just before
    // the last step.
    size_t RepaintsBefore = 0;
    for (const std::string& S : Steps) {
        RepaintsBefore = Repaints(R.Button);
        R.Step(S);
    }
    // With no steps nothing could have repainted, so the resting rows always expect false here.
    const bool Repainted = !Steps.empty() && Repaints(R.Button) > RepaintsBefore;

    std::string Events;
    for (const std::string& E : R.Events) Events += (Events.empty() ? "" : " ") + E;
    // Bevels are compared by name so that a failure prints "lowered" or "raised" rather than enum
    // numbers.
    EXPECT_STREQ(BevelName(R.Button->BevelInner()), BevelName(C.Inner));
    EXPECT_STREQ(BevelName(R.Button->BevelOuter()), BevelName(C.Outer));
    EXPECT_EQ(R.Button->Color(), C.Color);
    EXPECT_EQ(Repainted, C.Repainted);
    EXPECT_EQ(Events, C.Events);
}

// Expected face colour whenever the pointer is away or the colour change has not yet been shown.
constexpr TColor Face = clBtnFace;
// Expected face colour while the pointer is over the button and colour change is on.
constexpr TColor Hover = clActiveCaption;

// Each style's bevels straight after Loaded: for example bsFrame rests as a lowered inner ring
// inside a raised outer one, while bsIELike rests flat.
INSTANTIATE_TEST_SUITE_P(RestingLook, IconButtonLook, ::testing::Values(
    LookCase{bsNone, "", bvNone, bvNone, Face, false, ""},
    LookCase{bsLowered, "", bvNone, bvLowered, Face, false, ""},
    LookCase{bsRaised, "", bvRaised, bvNone, Face, false, ""},
    LookCase{bsFrame, "", bvLowered, bvRaised, Face, false, ""},
    LookCase{bsGroove, "", bvRaised, bvLowered, Face, false, ""},
    LookCase{bsIELike, "", bvNone, bvNone, Face, false, ""}));

// A press lowers the outer ring and repaints for every style; bsFrame instead drops its outer ring
// and keeps its lowered inner one, and bsGroove drops its inner ring.
INSTANTIATE_TEST_SUITE_P(LeftPress, IconButtonLook, ::testing::Values(
    LookCase{bsNone, "down", bvNone, bvLowered, Face, true, "down:L"},
    LookCase{bsLowered, "down", bvLowered, bvLowered, Face, true, "down:L"},
    LookCase{bsRaised, "down", bvRaised, bvLowered, Face, true, "down:L"},
    LookCase{bsFrame, "down", bvLowered, bvNone, Face, true, "down:L"},
    LookCase{bsGroove, "down", bvNone, bvLowered, Face, true, "down:L"},
    LookCase{bsIELike, "down", bvNone, bvLowered, Face, true, "down:L"}));

// OnClick fires before MouseUp, so before OnMouseUp.
INSTANTIATE_TEST_SUITE_P(LeftRelease, IconButtonLook, ::testing::Values(
    LookCase{bsNone, "down up", bvNone, bvNone, Face, true, "down:L click up:L"},
    LookCase{bsLowered, "down up", bvNone, bvLowered, Face, true, "down:L click up:L"},
    LookCase{bsRaised, "down up", bvRaised, bvRaised, Face, true, "down:L click up:L"},
    LookCase{bsFrame, "down up", bvLowered, bvRaised, Face, true, "down:L click up:L"},
    LookCase{bsGroove, "down up", bvRaised, bvLowered, Face, true, "down:L click up:L"},
    LookCase{bsIELike, "down up", bvNone, bvRaised, Face, true, "down:L click up:L"},
    LookCase{bsRaised, "down up down", bvRaised, bvLowered, Face, true, "down:L click up:L down:L"},
    LookCase{bsRaised, "down up down up", bvRaised, bvRaised, Face, true,
             "down:L click up:L down:L click up:L"},
    // A release reaches the button through its capture wherever it happens.
    LookCase{bsRaised, "enter down leave upout", bvRaised, bvRaised, Face, true, "enter down:L leave up:L"},
    LookCase{bsFrame, "down upout", bvLowered, bvRaised, Face, true, "down:L up:L"}));

// The double click fires OnDblClick and then a second press flagged with ssDouble, which lowers
// the button like a plain press.
INSTANTIATE_TEST_SUITE_P(DoubleClick, IconButtonLook, ::testing::Values(
    LookCase{bsRaised, "down up dbl", bvRaised, bvLowered, Face, true, "down:L click up:L dbl down:L+d"},
    LookCase{bsRaised, "down up dbl up", bvRaised, bvRaised, Face, true, "down:L click up:L dbl down:L+d up:L"},
    LookCase{bsGroove, "down up dbl", bvNone, bvLowered, Face, true, "down:L click up:L dbl down:L+d"}));

// Right and middle buttons fire their down and up events but change no bevel and request no
// repaint; bsFrame keeps its resting rings throughout.
INSTANTIATE_TEST_SUITE_P(OtherButtons, IconButtonLook, ::testing::Values(
    LookCase{bsFrame, "rdown", bvLowered, bvRaised, Face, false, "down:R"},
    LookCase{bsFrame, "rdown rup", bvLowered, bvRaised, Face, false, "down:R up:R"},
    LookCase{bsRaised, "mdown mup", bvRaised, bvNone, Face, false, "down:M up:M"},
    LookCase{bsIELike, "enter mdown", bvNone, bvRaised, Hover, false, "enter down:M"}));

// Entering switches the face to the hover colour and leaving switches it back, each with a
// repaint, while a press changes only the bevels.
INSTANTIATE_TEST_SUITE_P(HoverColour, IconButtonLook, ::testing::Values(
    LookCase{bsRaised, "enter", bvRaised, bvNone, Hover, true, "enter"},
    LookCase{bsRaised, "enter leave", bvRaised, bvNone, Face, true, "enter leave"},
    LookCase{bsRaised, "enter down", bvRaised, bvLowered, Hover, true, "enter down:L"},
    // Switched off while the pointer is over it: the hover colour stays.
    LookCase{bsRaised, "enter ccoff leave", bvRaised, bvNone, Hover, false, "enter leave"},
    // The shown colour starts at 0, so a black hover colour shows only from
    // the second entry on.
    LookCase{bsRaised, "inblack enter", bvRaised, bvNone, Face, false, "enter"},
    LookCase{bsRaised, "inblack enter leave", bvRaised, bvNone, Face, true, "enter leave"},
    LookCase{bsRaised, "inblack enter leave enter", bvRaised, bvNone, clBlack, true, "enter leave enter"},
    // A new resting colour at run time repaints but shows at the next leaving.
    LookCase{bsRaised, "outred", bvRaised, bvNone, Face, true, ""},
    LookCase{bsRaised, "enter outred", bvRaised, bvNone, Hover, true, "enter"},
    LookCase{bsRaised, "enter outred leave", bvRaised, bvNone, clRed, true, "enter leave"},
    LookCase{bsRaised, "enter ccoff outred leave", bvRaised, bvNone, Hover, false, "enter leave"}));

// An IE-like button is raised only while the pointer is over it, lowered while held over it, and
// flat once the pointer leaves, even while still held; the upout row expects no repaint because
// the button is already flat.
INSTANTIATE_TEST_SUITE_P(IELike, IconButtonLook, ::testing::Values(
    LookCase{bsIELike, "enter", bvNone, bvRaised, Hover, true, "enter"},
    LookCase{bsIELike, "enter leave", bvNone, bvNone, Face, true, "enter leave"},
    LookCase{bsIELike, "enter down", bvNone, bvLowered, Hover, true, "enter down:L"},
    LookCase{bsIELike, "enter down up", bvNone, bvRaised, Hover, true, "enter down:L click up:L"},
    LookCase{bsIELike, "enter down leave", bvNone, bvNone, Face, true, "enter down:L leave"},
    LookCase{bsIELike, "enter down leave upout", bvNone, bvNone, Face, false, "enter down:L leave up:L"},
    LookCase{bsIELike, "enter down leave enter", bvNone, bvLowered, Hover, true, "enter down:L leave enter"},
    LookCase{bsIELike, "enter down leave enter up", bvNone, bvRaised, Hover, true,
             "enter down:L leave enter click up:L"},
    // Held down from a press elsewhere that took no capture.
    LookCase{bsIELike, "hold enter", bvNone, bvLowered, Hover, true, "enter"},
    LookCase{bsIELike, "hold enter up", bvNone, bvRaised, Hover, true, "enter up:L"}));

// After a click a bsRaised button shows raised/raised, yet assigning bsRaised again after bsFrame
// gives the resting raised/none, so an assignment that takes effect resets the bevels to that
// style's rest.
INSTANTIATE_TEST_SUITE_P(StyleAssignment, IconButtonLook, ::testing::Values(
    // Compared with the stored style only, not with the bevels.
    LookCase{bsRaised, "down up same", bvRaised, bvRaised, Face, false, "down:L click up:L"},
    LookCase{bsRaised, "down up frame", bvLowered, bvRaised, Face, true, "down:L click up:L"},
    LookCase{bsRaised, "down up frame raised", bvRaised, bvNone, Face, true, "down:L click up:L"}));

// Releases that never come, or come from another button: the look ends as a
// release leaves it, and no click fires that the user did not make.
INSTANTIATE_TEST_SUITE_P(BrokenPresses, IconButtonLook, ::testing::Values(
    LookCase{bsRaised, "down lost", bvRaised, bvRaised, Face, true, "down:L"},
    LookCase{bsFrame, "down lost", bvLowered, bvRaised, Face, true, "down:L"},
    LookCase{bsNone, "down lost", bvNone, bvNone, Face, true, "down:L"},
    LookCase{bsRaised, "down lost up", bvRaised, bvRaised, Face, false, "down:L"},
    LookCase{bsRaised, "down lost free up", bvRaised, bvRaised, Face, true, "down:L up:L"},
    LookCase{bsIELike, "enter down lost", bvNone, bvRaised, Hover, true, "enter down:L"},
    LookCase{bsRaised, "down rup", bvRaised, bvLowered, Face, false, "down:L up:R"},
    LookCase{bsRaised, "rdown up", bvRaised, bvRaised, Face, true, "down:R up:L"}));

// Fixture for checks that look at handler timing, handler arguments, and teardown while a press is
// held.
class IconButtonEvents : public GuiTest {};

// Handlers see the look as it was: the events fire before the look changes,
// and a click handler runs while the button still looks pressed.
TEST_F(IconButtonEvents, FireBeforeTheLookChanges) {
    Rig R(bsIELike);
    std::vector<std::string> Seen;
    // Summarises the look as outer bevel plus hover or face, read at the moment each handler runs.
    auto Look = [&R] {
        return std::string(BevelName(R.Button->BevelOuter())) + "/" +
               (R.Button->Color() == clActiveCaption ? "hover" : "face");
    };
    R.Button->OnMouseEnter = [&](TObject*, TShiftState, int, int) { Seen.push_back("enter " + Look()); };
    R.Button->OnMouseLeave = [&](TObject*, TShiftState, int, int) { Seen.push_back("leave " + Look()); };
    R.Button->OnClick = [&](TObject*) { Seen.push_back("click " + Look()); };
    // Only enter, leave and click are replaced here, so the press and release leave no entry in
    // Seen.
    for (const char* S : {"enter", "down", "up", "leave"}) R.Step(S);
    // Entering still sees the resting flat face, and leaving still sees the raised hover look set
    // by the release, so each handler runs before the change it triggers.
    EXPECT_EQ(Seen, (std::vector<std::string>{"enter none/face", "click lowered/hover", "leave raised/hover"}));
}

TEST_F(IconButtonEvents, EnterAndLeaveGiveShiftAndClientPosition) {
    Rig R(bsRaised);
    std::vector<std::string> Seen;
    // X and Y arrive in client coordinates, so Inside gives 115-110 = 5 on each axis.
    R.Button->OnMouseEnter = [&](TObject* Sender, TShiftState S, int X, int Y) {
        EXPECT_EQ(Sender, R.Button);
        Seen.push_back("enter " + std::to_string(S.Bits()) + " " + std::to_string(X) + "," + std::to_string(Y));
    };
    R.Button->OnMouseLeave = [&](TObject*, TShiftState S, int X, int Y) {
        Seen.push_back("leave " + std::to_string(S.Bits()) + " " + std::to_string(X) + "," + std::to_string(Y));
    };
    // Shift is released before the leave step, so each event carries only the keys held at that
    // moment.
    KeyDown(0x10, true);  // Shift
    R.Step("enter");
    KeyDown(0x10, false);
    KeyDown(0x11, true);  // Ctrl
    R.Step("leave");
    // Shift state bits are one per enum value, so the expected numbers are the shifted flags and
    // not the enum values themselves.
    const int Shift = 1 << ssShift, Ctrl = 1 << ssCtrl;
    EXPECT_EQ(Seen, (std::vector<std::string>{"enter " + std::to_string(Shift) + " 5,5",
                                              "leave " + std::to_string(Ctrl) + " -5,-5"}));
}

TEST_F(IconButtonEvents, HandleDestroyedWhileHeldEndsThePressWithoutClick) {
    Rig R(bsRaised);
    R.Step("down");
    // Makes sure the press took hold, so the later check proves DestroyHandle restored the bevel
    // rather than the press never lowering it.
    ASSERT_EQ(R.Button->BevelOuter(), bvLowered);
    R.Button->DestroyHandle();
    EXPECT_EQ(R.Button->BevelOuter(), bvRaised);
    // The button must give back the capture when its window goes, or later input could be routed
    // to a window that no longer exists.
    EXPECT_EQ(Gui().Capture, nullptr);
    // A stray release for the old window changes nothing and clicks nothing.
    R.Step("up");
    // The release still reaches OnMouseUp, but no "click" appears between the two events.
    EXPECT_EQ(R.Events, (std::vector<std::string>{"down:L", "up:L"}));
}

TEST_F(IconButtonEvents, ButtonDeletedWhileHeldAndUnderThePointerLeavesNothingBehind) {
    Rig R(bsRaised);
    R.Step("enter");
    R.Step("down");
    // The button is deleted while it holds the capture and is still recorded as the control under
    // the pointer.
    delete R.Button;
    EXPECT_EQ(Gui().Capture, nullptr);
    EXPECT_EQ(ControlUnderPointer(), nullptr);
    // The parent no longer lists the deleted button among its controls.
    EXPECT_EQ(R.Parent.ControlCount(), 0);
    // The loop runs on with the pointer elsewhere; nothing may touch the dead button.
    PointerTo(&R.Parent, R.OffButton);
    // Moving the pointer makes the harness look up the control under it again, which must now
    // resolve to the parent.
    EXPECT_EQ(ControlUnderPointer(), &R.Parent);
}

TEST_F(IconButtonEvents, CancelModeEndsThePress) {
    Rig R(bsFrame);
    R.Step("down");
    // A cancel-mode message sent to the button's window ends the press: the bevel returns to
    // raised and the capture is released.
    Gui().Send(R.Button->Handle(), wm::CancelMode);
    EXPECT_EQ(R.Button->BevelOuter(), bvRaised);
    EXPECT_EQ(Gui().Capture, nullptr);
    R.Step("up");
    // The later release still fires OnMouseUp but no click, as with a lost capture.
    EXPECT_EQ(R.Events, (std::vector<std::string>{"down:L", "up:L"}));
}

}  // namespace
