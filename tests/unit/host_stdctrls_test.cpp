// The standard controls on the host backend: the system class each one
// superclasses under its own name, edits that keep what the user typed, radio
// buttons that mark one of a group, clicks that come from the system, the
// dialog keys, and the bitmap button's picture.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "host/HostForms.h"
#include "host/HostStdCtrls.h"
#include "support/HostGuiTest.h"
#include "support/TextValues.h"

using namespace HostGuiTest;

namespace {

// Two forms of one application: the main form, and a 300x200 form that owns every control Make
// creates.
class StdCtrlsTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        HostForms::Reset();
        HostStdCtrls::Reset();
        App.reset(new TApplication);
        Main = new TForm(App.get(), L"TMainTest");
        App->AddForm(Main);
        Form = new TForm(App.get(), L"TDialogTest");
        App->AddForm(Form);
        Form->SetBounds(10, 10, 300, 200);
    }
    void TearDown() override {
        // App is reset first, so the forms and their controls are destroyed before HostStdCtrls
        // and the GUI are reset.
        App.reset();
        HostStdCtrls::Reset();
        GuiTest::TearDown();
    }
    // The owner is always Form; the parent is Form unless one is given, such as a group box that
    // makes its radio buttons one group.
    template <class T>
    T* Make(TWinControl* Parent = nullptr) {
        T* C = new T(Form);
        C->SetParent(Parent ? Parent : Form);
        return C;
    }
    // at() throws for a handle with no window, so such a control fails the test instead of
    // yielding an empty record.
    HostWindow& WindowOf(TWinControl* C) { return Gui().Windows.at(C->Handle()); }
    // The system's button reports a click to its parent, which reflects it.
    void SystemClick(TWinControl* Button) {
        // The parent gets WM_COMMAND with notification code 0 and the button's handle as lParam.
        Gui().Send(Button->Parent()->Handle(), wm::Command, 0 /* BN_CLICKED */,
                   reinterpret_cast<intptr_t>(Button->Handle()));
    }

    std::unique_ptr<TApplication> App;
    TForm* Main = nullptr;
    TForm* Form = nullptr;
};

TEST_F(StdCtrlsTest, EachControlIsAWindowOfItsOwnClassOverTheSystemOne) {
    // Each case gives the control's own window class, the system class beneath it (empty for the
    // panel and the image), style bits that must be set, and for buttons the type in the low four
    // bits.
    struct Case {
        std::function<TWinControl*()> Make;
        const wchar_t* Class;
        const wchar_t* System;
        uint32_t StyleBits;   // must all be set
        uint32_t TypeBits;    // the low four bits, for buttons
    };
    // 0xFF cannot be a four-bit value, so it marks the cases whose type is not checked.
    const uint32_t NoType = 0xFF;
    const Case Cases[] = {
        {[&] { return Make<TGroupBox>(); }, L"TGroupBox", L"Button", 0, 0x7},
        {[&] { return Make<TLabel>(); }, L"TLabel", L"Static", 0x80 /* SS_NOPREFIX */, NoType},
        {[&] { return Make<TEdit>(); }, L"TEdit", L"Edit", ws::TabStop | 0x80 /* ES_AUTOHSCROLL */, NoType},
        {[&] { return Make<TRadioButton>(); }, L"TRadioButton", L"Button", ws::TabStop, 0x9},
        {[&] { return Make<TButton>(); }, L"TButton", L"Button", ws::TabStop, 0x0},
        {[&] { return Make<TBitBtn>(); }, L"TBitBtn", L"Button", ws::TabStop, 0xB},
        {[&] { return Make<TTabControl>(); }, L"TTabControl", L"SysTabControl32", ws::TabStop, NoType},
        {[&] { return Make<TPanel>(); }, L"TPanel", L"", 0, NoType},
        {[&] { return Make<TImage>(); }, L"TImage", L"", 0, NoType},
    };
    for (const Case& C : Cases) {
        // The class name is narrowed character by character for the trace; every name here is
        // ASCII.
        SCOPED_TRACE(std::string(C.Class, C.Class + wcslen(C.Class)));
        TWinControl* Control = C.Make();
        const HostWindow& W = WindowOf(Control);
        EXPECT_EQ(W.ClassName, C.Class);
        EXPECT_EQ(W.SysClassName, C.System);
        // Masking checks that every required bit is set without forbidding extra ones.
        EXPECT_EQ(W.Style & C.StyleBits, C.StyleBits);
        EXPECT_EQ(W.Style & ws::Child, ws::Child);
        EXPECT_EQ(W.Parent, Form->Handle());
        if (C.TypeBits != NoType) {
            EXPECT_EQ(W.Style & 0xF, C.TypeBits);
        }
    }
}

TEST_F(StdCtrlsTest, GroupBoxLetsTabIntoItsControlsAndFillsItsFace) {
    auto* Box = Make<TGroupBox>();
    Box->HandleNeeded();
    auto Creates = Gui().CallsNamed("CreateWindowEx", Box->Handle());
    ASSERT_EQ(Creates.size(), 1u);
    // Args[1] of the create call carries the extended style; ExControlParent lets dialog tabbing
    // step into the box's children.
    EXPECT_TRUE(Creates[0].Args[1] & ws::ExControlParent);
    Gui().Calls.clear();
    // Erasing returns 1 and fills once on the DC passed in (0x5000), across the box's full width,
    // in 0xC0C0C0.
    EXPECT_EQ(Gui().Send(Box->Handle(), wm::EraseBkgnd, 0x5000), 1);
    auto Fills = Gui().CallsNamed("FillRect", reinterpret_cast<void*>(0x5000));
    ASSERT_EQ(Fills.size(), 1u);
    EXPECT_EQ(Fills[0].Args[2], Box->Width());
    EXPECT_EQ(Fills[0].Args[4], 0xC0C0C0);
}

TEST_F(StdCtrlsTest, EditKeepsItsBytesUntilTheUserTypes) {
    auto* Edit = Make<TEdit>();
    const AnsiString Bytes = "\x83\x5C\xFF raw";  // not all of it survives a trip through UTF-16
    // Before any window exists, Text returns the bytes set, unchanged.
    Edit->SetText(TText::FromAnsi(Bytes));
    EXPECT_EQ(Edit->Text(), TText::FromAnsi(Bytes));
    Edit->HandleNeeded();
    EXPECT_EQ(Edit->Text(), TText::FromAnsi(Bytes)) << "a window that nobody typed into gives back the bytes it was given";
    // Exactly one EM_LIMITTEXT is sent to the edit's window.
    EXPECT_EQ(Gui().CountOf("EM_LIMITTEXT", Edit->Handle()), 1u) << "no limit on the length";

    // Type acts as user input: from then on Text comes from the window as wide text.
    HostStdCtrls::Type(Edit->Handle(), L"typed");
    EXPECT_EQ(Edit->Text(), TText::FromWide(L"typed"));
    // What the code page cannot hold comes back whole.
    const std::wstring Beyond = Utf16(u"\u2665\uD55C\U0001F600 \xD800x");
    HostStdCtrls::Type(Edit->Handle(), Beyond);
    EXPECT_EQ(Edit->Text().Wide(), Beyond);
    // The stored caption still equals the old bytes: setting them again must
    // still replace what was typed.
    Edit->SetText(TText::FromAnsi(Bytes));
    EXPECT_EQ(Edit->Text(), TText::FromAnsi(Bytes));
    // Setting the text again clears the handle's Modified mark.
    EXPECT_FALSE(HostStdCtrls::Get().Modified.count(Edit->Handle()));
}

// A and B share Box; Other has Form as parent, so it stays marked through every step.
TEST_F(StdCtrlsTest, MarkingARadioButtonUnmarksItsSiblingsAndRunsItsClick) {
    auto* Box = Make<TGroupBox>();
    auto* A = Make<TRadioButton>(Box);
    auto* B = Make<TRadioButton>(Box);
    auto* Other = Make<TRadioButton>();  // another parent, another group
    std::string Log;
    A->OnClick = [&](TObject* S) { Log += S == A ? "A" : "?"; };
    B->OnClick = [&](TObject* S) { Log += S == B ? "B" : "?"; };
    Other->OnClick = [&](TObject*) { Log += "O"; };
    Other->SetChecked(true);
    // Log is cleared after Other is marked, so Other's click does not count in the steps.
    Log.clear();

    struct Step {
        TRadioButton* Target;
        bool Value;
        const char* Log;
        bool A, B;
    } Steps[] = {
        {A, true, "A", true, false},  {A, true, "", true, false},   {B, true, "B", false, true},
        {B, false, "", false, false}, {A, false, "", false, false}, {A, true, "A", true, false},
    };
    for (const Step& S : Steps) {
        Log.clear();
        S.Target->SetChecked(S.Value);
        EXPECT_EQ(Log, S.Log);
        EXPECT_EQ(A->Checked(), S.A);
        EXPECT_EQ(B->Checked(), S.B);
        EXPECT_TRUE(Other->Checked());
    }
    // The windows follow, made after the marks or before.
    Box->HandleNeeded();
    EXPECT_TRUE(HostStdCtrls::Get().Checks[A->Handle()]);
    EXPECT_FALSE(HostStdCtrls::Get().Checks[B->Handle()]);
    B->SetChecked(true);
    EXPECT_FALSE(HostStdCtrls::Get().Checks[A->Handle()]);
    EXPECT_TRUE(HostStdCtrls::Get().Checks[B->Handle()]);
    // The first radio button of a parent starts a group, the second does not.
    EXPECT_TRUE(WindowOf(A).Style & ws::Group);
    EXPECT_FALSE(WindowOf(B).Style & ws::Group);
}

TEST_F(StdCtrlsTest, SystemClickOnARadioButtonMarksItOnce) {
    auto* A = Make<TRadioButton>();
    auto* B = Make<TRadioButton>();
    int Clicks = 0;
    B->OnClick = [&](TObject*) { ++Clicks; };
    A->SetChecked(true);
    // B is unmarked, so the system click marks it, unmarks A on the same parent and runs B's click
    // once.
    SystemClick(B);
    EXPECT_TRUE(B->Checked());
    EXPECT_FALSE(A->Checked());
    EXPECT_EQ(Clicks, 1);
    SystemClick(B);
    EXPECT_EQ(Clicks, 1) << "clicking the marked one changes nothing";
}

TEST_F(StdCtrlsTest, ButtonsLeaveTheMouseToTheSystemAndClickOnItsWordOnly) {
    for (TButtonControl* B : std::initializer_list<TButtonControl*>{Make<TButton>(), Make<TBitBtn>(), Make<TRadioButton>()}) {
        int Clicks = 0;
        B->OnClick = [&](TObject*) { ++Clicks; };
        // A press and release at 5,5 leaves no capture and runs no click; only the parent's
        // WM_COMMAND clicks.
        SendMouse(B, wm::LButtonDown, 5, 5);
        EXPECT_EQ(Gui().Capture, nullptr) << "our capture would steal the system button's release";
        SendMouse(B, wm::LButtonUp, 5, 5);
        EXPECT_EQ(Clicks, 0) << "the click comes from BN_CLICKED, not from the press and release";
        SystemClick(B);
        EXPECT_EQ(Clicks, 1);
    }
}

TEST_F(StdCtrlsTest, EnterAndEscReachTheDefaultAndCancelButtons) {
    auto* Box = Make<TGroupBox>();
    auto* Edit = Make<TEdit>(Box);
    auto* Ok = Make<TBitBtn>();
    Ok->SetKind(bkOK);
    auto* Cancel = Make<TBitBtn>();
    Cancel->SetKind(bkCancel);
    auto* Plain = Make<TBitBtn>();
    Plain->SetKind(bkRetry);
    std::string Log;
    Ok->OnClick = [&](TObject*) { Log += "ok "; };
    Cancel->OnClick = [&](TObject*) { Log += "cancel "; };
    Plain->OnClick = [&](TObject*) { Log += "retry "; };
    // The kind decides Default and Cancel: bkOK gives a default button, bkCancel a cancel button,
    // bkRetry neither.
    Form->HandleNeeded();
    EXPECT_TRUE(Ok->Default());
    EXPECT_FALSE(Ok->Cancel());
    EXPECT_TRUE(Cancel->Cancel());
    EXPECT_FALSE(Cancel->Default());
    EXPECT_FALSE(Plain->Default() || Plain->Cancel());

    struct Case {
        uintptr_t Id;
        intptr_t From;
        bool OkEnabled;
        const char* Log;
    } Cases[] = {
        {1 /* IDOK */, 0, true, "ok "},
        {2 /* IDCANCEL */, 0, true, "cancel "},
        {1, 0, false, ""},  // a disabled default button is not pressed
        {1, reinterpret_cast<intptr_t>(Plain->Handle()), true, "retry "},  // a focused button pressed itself
        {3, 0, true, ""},
    };
    for (const Case& C : Cases) {
        Log.clear();
        // Ok is enabled again in every case except the third.
        Ok->SetEnabled(C.OkEnabled);
        Gui().Send(Form->Handle(), wm::Command, C.Id, C.From);
        EXPECT_EQ(Log, C.Log) << "command " << C.Id;
    }
    (void)Edit;
}

TEST_F(StdCtrlsTest, FocusedBitBtnTakesEnterItself) {
    auto* Ok = Make<TBitBtn>();
    auto* Other = Make<TBitBtn>();
    Ok->SetKind(bkOK);
    Form->HandleNeeded();
    Other->SetFocus();
    // Masking with 0x30 keeps the two default-push flags: the focused button reports itself as
    // default and the OK button as not, so Enter reaches the focused one.
    EXPECT_EQ(Gui().Send(Other->Handle(), 0x87 /* WM_GETDLGCODE */) & 0x30, 0x10) << "DLGC_DEFPUSHBUTTON";
    EXPECT_EQ(Gui().Send(Ok->Handle(), 0x87) & 0x30, 0x20) << "DLGC_UNDEFPUSHBUTTON";
}

// Draws the button into a made-up device context and reads the pixels back.
Raster DrawOf(TBitBtn* B, uint32_t State) {
    // Clears the call log, sends WM_DRAWITEM to the parent for the button with the given state on
    // DC 0x7000, then reads that DC's pixels back.
    Gui().Calls.clear();
    WinApi::TDrawItemStruct Item{};
    Item.Head.CtlType = 4;  // ODT_BUTTON
    Item.Head.ItemState = State;
    Item.Head.Item = B->Handle();
    Item.DC = reinterpret_cast<TDCHandle>(0x7000);
    Item.Item = {0, 0, B->Width(), B->Height()};
    Gui().Send(B->Parent()->Handle(), wm::DrawItem, 0, reinterpret_cast<intptr_t>(&Item));
    return Raster(B->Width(), B->Height(), Item.DC);
}

TEST_F(StdCtrlsTest, BitBtnDrawsItsKindsPictureBesideTheCaptionAndSinksWhenPressed) {
    auto* B = Make<TBitBtn>();
    B->SetBounds(0, 0, 75, 25);
    B->SetCaptionW(L"OK");
    struct Case {
        TBitBtnKind Kind;
        int64_t Colour;  // a colour only this picture has
    } Cases[] = {{bkOK, 0x00FF00}, {bkCancel, 0x0000FF}, {bkRetry, 0x00FF00}};
    // Picture 16 wide, a 4-pixel gap, "OK" 12 wide: 32 in all, centred in 75.
    const int GlyphLeft = (75 - 32) / 2, GlyphTop = (25 - 16) / 2;
    for (const Case& C : Cases) {
        B->SetKind(C.Kind);
        // The glyph is 16 rows of 16 characters, where '.' means unpainted; every other cell must
        // be drawn at the glyph's offset.
        const char* const* Glyph = BitBtnGlyph(C.Kind);
        ASSERT_NE(Glyph, nullptr);
        for (int Pressed = 0; Pressed < 2; ++Pressed) {
            // Pressed moves the picture and the caption one pixel right and down: (21,4) at rest,
            // (22,5) pressed.
            Raster R = DrawOf(B, Pressed ? 1u /* ODS_SELECTED */ : 0u);
            int Matches = 0, Painted = 0;
            for (int Y = 0; Y < 16; ++Y)
                for (int X = 0; X < 16; ++X) {
                    if (Glyph[Y][X] == '.') continue;
                    ++Painted;
                    const int64_t P = R.At(GlyphLeft + Pressed + X, GlyphTop + Pressed + Y);
                    // A painted cell matches if its pixel is black, the case's own colour or one
                    // of the two further listed colours.
                    if (P == 0 || P == C.Colour || P == 0x008000 || P == 0x000080) ++Matches;
                }
            // More than 20 painted cells are required, so a nearly empty picture cannot pass.
            EXPECT_GT(Painted, 20);
            EXPECT_EQ(Matches, Painted) << "kind " << int(C.Kind) << (Pressed ? " pressed" : " at rest");
            auto Texts = Gui().CallsNamed("DrawTextW", reinterpret_cast<void*>(0x7000));
            ASSERT_EQ(Texts.size(), 1u);
            EXPECT_EQ(Texts[0].Text, L"OK");
            // The caption's left edge is the glyph's left plus 16 plus the 4-pixel gap: 41 at
            // rest, 42 pressed.
            EXPECT_EQ(Texts[0].Args[0], GlyphLeft + Pressed + 16 + 4);
        }
    }
    // The default button wears a black outer ring; the others a white top edge.
    B->SetKind(bkOK);
    EXPECT_EQ(DrawOf(B, 0).At(10, 0), 0x000000);
    auto* Plain = Make<TBitBtn>();
    Plain->SetBounds(0, 0, 75, 25);
    Plain->SetKind(bkRetry);
    EXPECT_EQ(DrawOf(Plain, 0).At(10, 0), 0xFFFFFF);
    // Focus alone gives the plain button the same black top edge as the default button.
    EXPECT_EQ(DrawOf(Plain, 0x10 /* ODS_FOCUS */).At(10, 0), 0x000000);
}

TEST_F(StdCtrlsTest, LabelSizesItselfToItsTextOnceItsWindowExists) {
    auto* Sized = Make<TLabel>();
    Sized->SetBounds(8, 80, 112, 12);
    Sized->SetCaptionW(L"abcdefghij");
    auto* Fixed = Make<TLabel>();
    Fixed->SetAutoSize(false);
    Fixed->SetBounds(72, 16, 185, 33);
    Fixed->SetCaptionW(L"Quonta");
    EXPECT_EQ(Sized->Width(), 112) << "nothing is measured before the window exists";
    Form->HandleNeeded();
    // "abcdefghij" is measured at 60 wide and "ab" at 12, while the position and height stay the
    // same.
    EXPECT_EQ(Sized->BoundsRect(), (TRect{8, 80, 8 + 60, 80 + 12}));
    // With AutoSize off, the label keeps its bounds exactly.
    EXPECT_EQ(Fixed->BoundsRect(), (TRect{72, 16, 72 + 185, 16 + 33}));
    Sized->SetCaptionW(L"ab");
    EXPECT_EQ(Sized->Width(), 12);

    Fixed->Font()->SetColor(clBlue);
    Fixed->SetColor(clBtnFace);
    Gui().Calls.clear();
    // WM_CTLCOLORSTATIC for the label returns a nonzero brush and sets the DC's text colour to
    // 0xFF0000 and its background to 0xC0C0C0.
    const intptr_t Brush = Gui().Send(Form->Handle(), wm::CtlColorStatic, 0x6000, reinterpret_cast<intptr_t>(Fixed->Handle()));
    EXPECT_NE(Brush, 0);
    auto Colours = Gui().CallsNamed("ControlColors", reinterpret_cast<void*>(0x6000));
    ASSERT_EQ(Colours.size(), 1u);
    EXPECT_EQ(Colours[0].Args[0], 0xFF0000) << "blue text";
    EXPECT_EQ(Colours[0].Args[1], 0xC0C0C0) << "on the button face";
}

TEST_F(StdCtrlsTest, TabControlGetsItsTabsWithItsWindowAndMovesItsRow) {
    auto* Tabs = Make<TTabControl>();
    Tabs->Tabs = {L"Ｔａｂ　１", L"Ｔａｂ　２", L"Ｔａｂ　３"};
    Tabs->MultiLine = true;
    Tabs->SetTabPosition(tpBottom);
    // The tab names, selection 0, multiline and bottom style all reach the window when it is
    // created.
    Form->HandleNeeded();
    EXPECT_EQ(HostForms::Get().TabItems[Tabs->Handle()], Tabs->Tabs);
    EXPECT_EQ(HostForms::Get().TabSelection[Tabs->Handle()], 0);
    EXPECT_TRUE(WindowOf(Tabs).Style & 0x0200) << "TCS_MULTILINE";
    EXPECT_TRUE(WindowOf(Tabs).Style & 0x0002) << "TCS_BOTTOM";
    EXPECT_FALSE(WindowOf(Tabs).Style & 0x4000) << "no TCS_TOOLTIPS";
    // tpTop is set twice in a row to cover setting an unchanged value; the bottom style bit
    // follows every change on the live window.
    for (TTabPosition P : {tpTop, tpTop, tpBottom, tpTop}) {
        Tabs->SetTabPosition(P);
        EXPECT_EQ(Tabs->TabPosition(), P);
        EXPECT_EQ((WindowOf(Tabs).Style & 0x0002) != 0, P == tpBottom);
    }
}

TEST_F(StdCtrlsTest, ImageShowsTheResourceIconCentredAndSizedToIt) {
    auto* Panel = Make<TPanel>();
    Panel->SetBounds(8, 8, 281, 129);
    auto* Image = Make<TImage>(Panel);
    Image->SetBounds(24, 24, 50, 40);
    Image->IconResource = L"MAINICON";
    Image->Center = true;
    Form->HandleNeeded();
    auto Loads = Gui().CallsNamed("LoadImageW");
    ASSERT_EQ(Loads.size(), 1u);
    EXPECT_EQ(Loads[0].Text, L"MAINICON");
    // Args[0] of the load call is 32, the size that centring and AutoSize below both use.
    EXPECT_EQ(Loads[0].Args[0], 32);
    const void* DC = PaintNow(Image);
    auto Draws = Gui().CallsNamed("DrawIconEx", DC);
    ASSERT_EQ(Draws.size(), 1u);
    // Centred in the 50x40 image: (50 - 32) / 2 = 9 across, (40 - 32) / 2 = 4 down.
    EXPECT_EQ(Draws[0].Args[0], (50 - 32) / 2);
    EXPECT_EQ(Draws[0].Args[1], (40 - 32) / 2);
    EXPECT_EQ(Draws[0].Args[2], reinterpret_cast<intptr_t>(Image->Picture()));

    auto* Sized = new TImage(Form);
    Sized->SetBounds(24, 24, 50, 40);
    Sized->IconResource = L"MAINICON";
    Sized->AutoSize = true;
    Sized->SetParent(Panel);  // the parent's window exists: this makes the image's
    // AutoSize makes the image 32x32 at 24,24, so its right and bottom edges are both 56.
    EXPECT_EQ(Sized->BoundsRect(), (TRect{24, 24, 56, 56}));
}

TEST_F(StdCtrlsTest, PanelBevelsRaisedInsideLoweredOutside) {
    auto* Panel = Make<TPanel>();
    Panel->SetBounds(0, 0, 20, 10);
    Panel->SetBevelInner(bvRaised);
    Panel->SetBevelOuter(bvLowered);
    // In the 20x10 panel, rows 0 and 9 are the lowered outer ring, rows 1 and 8 the raised inner
    // ring, and row 4 is face.
    Raster R(20, 10, PaintNow(Panel));
    EXPECT_EQ(R.At(5, 0), 0x808080) << "outer ring lowered: shadow on top";
    EXPECT_EQ(R.At(5, 9), 0xFFFFFF);
    EXPECT_EQ(R.At(5, 1), 0xFFFFFF) << "inner ring raised: highlight on top";
    EXPECT_EQ(R.At(5, 8), 0x808080);
    EXPECT_EQ(R.At(5, 4), 0xC0C0C0);
}

TEST_F(StdCtrlsTest, SecondaryFormsBelongToTheApplicationWindowAndFillTheirFace) {
    Main->HandleNeeded();
    Form->HandleNeeded();
    EXPECT_EQ(Gui().Windows.at(Form->Handle()).Owner, App->Handle())
        << "owned by the main form, a dialog would turn topmost with it";
    // The main form has no owner window.
    EXPECT_EQ(Gui().Windows.at(Main->Handle()).Owner, nullptr);
    Gui().Calls.clear();
    // Erasing the secondary form also returns 1 and fills once on the DC passed in.
    EXPECT_EQ(Gui().Send(Form->Handle(), wm::EraseBkgnd, 0x5100), 1);
    EXPECT_EQ(Gui().CountOf("FillRect", reinterpret_cast<void*>(0x5100)), 1u);
}

TEST_F(StdCtrlsTest, ActivationFocusesTheFirstControlOrTheOneLeftFocused) {
    auto* A = Make<TEdit>();
    auto* B = Make<TEdit>();
    Form->HandleNeeded();
    // NextTab names A as the first control that activation should focus.
    HostStdCtrls::Get().NextTab = A->Handle();
    // wParam 1 activates the form and focuses A; wParam 0 then deactivates it while B has focus,
    // focus is cleared, and wParam 2 brings focus back to B.
    Gui().Send(Form->Handle(), 0x0006 /* WM_ACTIVATE */, 1);
    EXPECT_EQ(Gui().Focus, A->Handle());
    B->SetFocus();
    Gui().Send(Form->Handle(), 0x0006, 0);
    Gui().Focus = nullptr;
    Gui().Send(Form->Handle(), 0x0006, 2);
    EXPECT_EQ(Gui().Focus, B->Handle());
}

}  // namespace
