// The three windows at other resolutions on the host backend: every control,
// font and frame is its 96-dots-per-inch self scaled, whatever the resolution;
// a change of resolution (WM_DPICHANGED) takes the suggested rectangle, makes
// fonts and icons anew once, and ten changes there and back leave no drift.
// Wine gives every monitor the same resolution, so these are the tests of a
// change: the end-to-end tests see each resolution from a program's start.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "StdCtrls.h"
#include "SysUtils.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "host/HostForms.h"
#include "host/HostGui.h"
#include "support/IniTestFiles.h"
#include "support/SettingsText.h"
#include "support/StartUp.h"

using namespace IniTest;

namespace {

HostGui& Gui() { return HostGui::Get(); }

// A label sized to its text is as large as its text in the scaled font: the
// font's business, not the layout's.
bool SizedToText(TControl* C) {
    auto* L = dynamic_cast<TLabel*>(C);
    return L && L->AutoSize();
}

// What a window shows of its layout: every named control's bounds, parent
// (and the parent's client area) and font height, the client area and the
// outer size. A copy: it outlives the window.
struct Layout {
    TForm* Form = nullptr;  // while the window lives
    std::map<std::string, TRect> Bounds, ParentArea;
    std::map<std::string, std::string> Parent;
    std::map<std::string, bool> ToText;
    std::map<std::string, int> FontHeights;
    int ClientWidth = 0, ClientHeight = 0, Width = 0, Height = 0;
};

Layout LayoutOf(TForm* F) {
    F->HandleNeeded();
    Layout L;
    L.Form = F;
    L.ClientWidth = F->ClientWidth();
    L.ClientHeight = F->ClientHeight();
    L.Width = F->Width();
    L.Height = F->Height();
    L.FontHeights["(form)"] = F->Font()->Height();
    for (TComponent* C : F->Components())
        if (auto* Control = dynamic_cast<TControl*>(C)) {
            L.Bounds[C->Name] = Control->BoundsRect();
            L.Parent[C->Name] = Control->Parent() ? Control->Parent()->Name : "";
            L.ParentArea[C->Name] = Control->Parent() ? Control->Parent()->ClientRect() : TRect{};
            L.ToText[C->Name] = SizedToText(Control);
            L.FontHeights[C->Name] = Control->Font()->Height();
        }
    return L;
}

int Scale(int Design, int Dpi) { return TScaler(Dpi).Scale(Design); }

// Each edge of each control within a pixel of its 96-dots-per-inch self
// scaled, each font at its scaled height, the client area exactly scaled.
void ExpectScaled(const Layout& At96, const Layout& At, int Dpi) {
    EXPECT_EQ(At.ClientWidth, Scale(At96.ClientWidth, Dpi));
    EXPECT_EQ(At.ClientHeight, Scale(At96.ClientHeight, Dpi));
    ASSERT_EQ(At.Bounds.size(), At96.Bounds.size());
    for (const auto& [Name, R96] : At96.Bounds) {
        SCOPED_TRACE(Name);
        const TRect& R = At.Bounds.at(Name);
        EXPECT_NEAR(R.Left, Scale(R96.Left, Dpi), 1);
        EXPECT_NEAR(R.Top, Scale(R96.Top, Dpi), 1);
        if (At.ToText.at(Name)) continue;
        EXPECT_NEAR(R.Right, Scale(R96.Right, Dpi), 1);
        EXPECT_NEAR(R.Bottom, Scale(R96.Bottom, Dpi), 1);
    }
    for (const auto& [Name, H96] : At96.FontHeights) EXPECT_EQ(At.FontHeights.at(Name), Scale(H96, Dpi)) << Name;
}

// How two rectangles lie to each other along one axis: apart, touching or overlapping.
int Relation(int32_t ALow, int32_t AHigh, int32_t BLow, int32_t BHigh) {
    const int32_t Gap = std::max(ALow, BLow) - std::min(AHigh, BHigh);
    return Gap > 0 ? 1 : Gap == 0 ? 0 : -1;
}

// Siblings that lie apart, touch or overlap at 96 dots per inch do so at Dpi,
// and a control inside its parent's client area stays inside it.
void ExpectNoNewGapOrOverlap(const Layout& At96, const Layout& At) {
    for (const auto& [A, RA] : At96.Bounds)
        for (const auto& [B, RB] : At96.Bounds) {
            if (A >= B || At96.Parent.at(A) != At96.Parent.at(B)) continue;
            const TRect &SA = At.Bounds.at(A), &SB = At.Bounds.at(B);
            EXPECT_EQ(Relation(SA.Left, SA.Right, SB.Left, SB.Right), Relation(RA.Left, RA.Right, RB.Left, RB.Right))
                << A << " and " << B << " across";
            EXPECT_EQ(Relation(SA.Top, SA.Bottom, SB.Top, SB.Bottom), Relation(RA.Top, RA.Bottom, RB.Top, RB.Bottom))
                << A << " and " << B << " down";
        }
    auto Inside = [](const TRect& R, const TRect& Area) {
        return R.Left >= 0 && R.Top >= 0 && R.Right <= Area.Right && R.Bottom <= Area.Bottom;
    };
    for (const auto& [Name, R96] : At96.Bounds) {
        if (At96.Parent.at(Name).empty()) continue;
        EXPECT_EQ(Inside(At.Bounds.at(Name), At.ParentArea.at(Name)), Inside(R96, At96.ParentArea.at(Name)))
            << Name << " inside its parent";
    }
}

class Resolution : public ::testing::Test {
protected:
    void SetUp() override { Reset(96); }
    void TearDown() override { StartUp::End(App); }
    void Reset(int SystemDpi) {
        StartUp::End(App);
        ResetTestPlatform();
        HostGui::Reset();
        HostForms::Reset();
        Gui().SystemDpi = SystemDpi;
    }
    // The program's start-up at the system's resolution, with this settings file.
    void Start(const std::string& Settings = "") {
        if (!Settings.empty()) WriteBytes(IniPath(), Settings);
        App = StartUp::MainWindow(IniPath());
        StartUp::Finish(*App);
    }
    AnsiString IniPath() const { return Folder.Path("quonta.ini"); }
    std::map<std::string, Layout> Windows() {
        // The properties dialog is made on first use, as the program makes it.
        if (!PropDlg) App->CreateForm(PropDlg);
        return {{"Form1", LayoutOf(Form1)},
                {"AboutBox", LayoutOf(AboutBox)},
                {"FormSet", LayoutOf(FormSet)},
                {"PropDlg", LayoutOf(PropDlg)}};
    }

    TTempFolder Folder;
    std::unique_ptr<TApplication> App;
};

// 110 is no multiple of 24: edges land between pixels, and each is rounded
// on its own, so nothing that met or lay apart comes to overlap.
TEST_F(Resolution, EveryWindowIsItsDesignScaledAtEachResolution) {
    Start();
    const std::map<std::string, Layout> At96 = Windows();
    for (int Dpi : {110, 120, 144, 192}) {
        SCOPED_TRACE(std::to_string(Dpi) + " dpi");
        Reset(Dpi);
        Start();
        const std::map<std::string, Layout> At = Windows();
        for (const auto& [Name, L] : At96) {
            SCOPED_TRACE(Name);
            ExpectScaled(L, At.at(Name), Dpi);
            ExpectNoNewGapOrOverlap(L, At.at(Name));
            TForm* F = At.at(Name).Form;
            // The frame is the one the system draws at this resolution.
            const TRect Frame = WinApi::AdjustWindowRect(At.at(Name).ClientWidth, At.at(Name).ClientHeight,
                                                         Gui().Windows.at(F->Handle()).Style,
                                                         Gui().Windows.at(F->Handle()).ExStyle, Dpi);
            EXPECT_EQ(At.at(Name).Width, Frame.Width());
            EXPECT_EQ(At.at(Name).Height, Frame.Height());
        }
    }
}

TEST_F(Resolution, FirstPlacesAndTheCentreFollowTheResolution) {
    for (int Dpi : {96, 144, 192}) {
        SCOPED_TRACE(std::to_string(Dpi) + " dpi");
        Reset(Dpi);
        Start();
        EXPECT_EQ(Form1->Left(), Scale(245, Dpi));
        EXPECT_EQ(Form1->Top(), Scale(136, Dpi));
        FormSet->Show();
        EXPECT_EQ(FormSet->Left(), Scale(249, Dpi)) << "the tab settings dialog's first showing";
        EXPECT_EQ(FormSet->Top(), Scale(310, Dpi));
        AboutBox->Show();
        const TPoint Screen = WinApi::ScreenSize();
        EXPECT_EQ(AboutBox->Left(), (Screen.X - AboutBox->Width()) / 2) << "centred at its scaled size";
        EXPECT_EQ(AboutBox->Top(), (Screen.Y - AboutBox->Height()) / 2);
        EXPECT_EQ(AboutBox->ClientWidth(), Scale(298, Dpi));
    }
}

// The windows' own icons come with their classes at the size of the
// resolution the window is made at, and are set on a window only when it
// moves to another one: setting them costs the start a redraw of the frame.
TEST_F(Resolution, EachWindowHasItsIconsFromItsFirstMomentAtItsResolution) {
    auto IconOf = [](const wchar_t* Name, int Size) {
        return HostForms::Get().ResourceIcons.at(std::wstring(Name) + L"/" + std::to_wstring(Size));
    };
    for (int Dpi : {96, 144}) {
        SCOPED_TRACE(std::to_string(Dpi) + " dpi");
        Reset(Dpi);
        Start();
        FormSet->Show();
        const HostWindow& Main = Gui().Windows.at(Form1->Handle());
        EXPECT_EQ(Main.Icon, IconOf(L"MAINICON", Scale(32, Dpi)));
        EXPECT_EQ(Main.SmallIcon, IconOf(L"MAINICON", Scale(16, Dpi)));
        const HostWindow& Tabs = Gui().Windows.at(FormSet->Handle());
        EXPECT_EQ(Tabs.Icon, IconOf(L"TABSETICON", Scale(32, Dpi)));
        EXPECT_EQ(Tabs.SmallIcon, IconOf(L"TABSETICON", Scale(16, Dpi)));
        EXPECT_EQ(Gui().CountOf("SetWindowIcons"), 0u);
    }
    // Placed on a monitor of 192 dots per inch: made at the system's 96,
    // then given the icons of its new resolution.
    Reset(96);
    Gui().Monitors.push_back({{1024, 0, 3072, 1536}, 192});
    Start("[Window]\r\nForm.X=1400\r\nForm.Y=300\r\n");
    ASSERT_EQ(Form1->Scaler().PixelsPerInch(), 192);
    const HostWindow& Main = Gui().Windows.at(Form1->Handle());
    EXPECT_EQ(Main.Icon, IconOf(L"MAINICON", 64));
    EXPECT_EQ(Main.SmallIcon, IconOf(L"MAINICON", 32));
}

// What one program file gives at every size asked.
const char* const Editor = "C:\\Tools\\editor.exe";
const char* const Viewer = "C:\\Tools\\viewer.exe";

std::string TwoSlots() {
    return "[State]\r\n2=1\r\n7=1\r\n[Path]\r\n2=" + Bracketed(Editor) + "\r\n7=" + Bracketed(Viewer) + "\r\n";
}

class DpiChange : public Resolution {
protected:
    void StartShown() {
        HostForms::Get().FileIcons[L"C:\\Tools\\editor.exe"] = Gui().NewIcon();
        HostForms::Get().FileIcons[L"C:\\Tools\\viewer.exe"] = Gui().NewIcon();
        Start(TwoSlots());
        Form1->Show();
        App->RegisterHints(Form1);
    }
    // As the system does it when the window's monitor takes another
    // resolution: asks the window its size there, suggests a rectangle of
    // that size at Corner, and tells the change.
    TRect Change(int Dpi, TPoint Corner) {
        Gui().Monitors = {{{-10000, -10000, 10000, 10000}, Dpi}};
        TPoint Size{0, 0};
        Gui().Send(Form1->Handle(), wm::GetDpiScaledSize, static_cast<uintptr_t>(Dpi), reinterpret_cast<intptr_t>(&Size));
        const TRect Suggested{Corner.X, Corner.Y, Corner.X + Size.X, Corner.Y + Size.Y};
        Gui().Send(Form1->Handle(), wm::DpiChanged, static_cast<uintptr_t>(Dpi | (Dpi << 16)),
                   reinterpret_cast<intptr_t>(&Suggested));
        return Suggested;
    }
};

TEST_F(DpiChange, TakesTheSuggestedRectangleAndMakesFontsAndIconsAnewOnce) {
    StartShown();
    const Layout At96 = LayoutOf(Form1);
    const int Fonts96 = Gui().LiveFonts;
    Gui().Calls.clear();
    HostForms::Get().IconLookups.clear();
    HostForms::Get().IconLookupSizes.clear();

    const TRect Suggested = Change(144, {700, 40});
    EXPECT_EQ(Form1->BoundsRect(), Suggested);
    EXPECT_EQ(Gui().Windows.at(Form1->Handle()).Bounds, Suggested);
    ExpectScaled(At96, LayoutOf(Form1), 144);

    // One font serves the window and every control on it: made once.
    auto Fonts = Gui().CallsNamed("CreateFontIndirectW");
    ASSERT_EQ(Fonts.size(), 1u);
    EXPECT_EQ(Fonts[0].Args[0], -18);
    // Each registered slot's icon taken once more, at the size it is drawn:
    // 60 pixels less a 2-pixel ring on each side.
    EXPECT_EQ(HostForms::Get().IconLookups, (std::vector<std::wstring>{L"C:\\Tools\\editor.exe", L"C:\\Tools\\viewer.exe"}));
    EXPECT_EQ(HostForms::Get().IconLookupSizes, (std::vector<int>{56, 56}));
    // The window's own icons at the new size, once each.
    std::vector<intptr_t> Sizes;
    for (const HostCall& C : Gui().CallsNamed("LoadImageW")) Sizes.push_back(C.Args[0]);
    std::sort(Sizes.begin(), Sizes.end());
    EXPECT_EQ(Sizes, (std::vector<intptr_t>{24, 48}));
    EXPECT_EQ(HostForms::Get().ToolTipDpi, 144);
    EXPECT_EQ(HostForms::Get().ToolTipWidth, 900);
    EXPECT_EQ(Gui().CountOf("ScaleToolTip"), 1u);
    // The old font is gone, and no icon was freed twice.
    EXPECT_EQ(Gui().LiveFonts, Fonts96);
    EXPECT_EQ(Gui().BadIconDestroys, 0);
}

TEST_F(DpiChange, TenChangesThereAndBackLeaveEveryPixelWhereItWas) {
    StartShown();
    const Layout At96 = LayoutOf(Form1);
    const int Fonts96 = Gui().LiveFonts;
    std::map<int, Layout> Fresh;
    const int Resolutions[] = {144, 96, 120, 96, 192, 110, 144, 120, 110, 96};
    TPoint Corner{Form1->Left(), Form1->Top()};
    size_t IconsAfterFirstRound = 0;
    for (int Round = 0; Round < 2; ++Round, IconsAfterFirstRound = Gui().LiveIcons.size())
    for (int Dpi : Resolutions) {
        SCOPED_TRACE(std::to_string(Dpi) + " dpi");
        Corner.X += 7;
        const TRect Suggested = Change(Dpi, Corner);
        EXPECT_EQ(Form1->BoundsRect(), Suggested);
        const Layout Now = LayoutOf(Form1);
        ExpectScaled(At96, Now, Dpi);
        // The same, to the pixel, each time the resolution comes back.
        if (Fresh.count(Dpi)) {
            EXPECT_EQ(Now.Bounds, Fresh[Dpi].Bounds);
            EXPECT_EQ(Now.Width, Fresh[Dpi].Width);
            EXPECT_EQ(Now.Height, Fresh[Dpi].Height);
        }
        Fresh[Dpi] = Now;
    }
    const Layout Back = LayoutOf(Form1);
    EXPECT_EQ(Back.Bounds, At96.Bounds);
    EXPECT_EQ(Back.FontHeights, At96.FontHeights);
    EXPECT_EQ(Back.Width, At96.Width);
    EXPECT_EQ(Back.Height, At96.Height);
    EXPECT_EQ(Gui().LiveFonts, Fonts96);
    // Each slot holds one icon, and the window's icons are shared by size: a
    // second round of changes leaves no more of them.
    EXPECT_EQ(Gui().LiveIcons.size(), IconsAfterFirstRound);
    EXPECT_EQ(Gui().DeadIconDraws, 0);
}

// Windows 8.1 asks nothing before it suggests a rectangle: it scales the
// present one, a pixel off now and then. The corner is taken, the size stays ours.
TEST_F(DpiChange, ASystemThatScalesThePresentSizeMovesTheWindowButNeverSizesIt) {
    StartShown();
    const TPoint Size96{Form1->Width(), Form1->Height()};
    int Dpi = 96;
    for (int Next : {120, 96, 144, 96, 120, 96, 110, 96, 192, 96}) {
        Gui().Monitors = {{{0, 0, 4000, 4000}, Next}};
        const TRect Suggested{50, 60, 50 + Form1->Width() * Next / Dpi + 1, 60 + Form1->Height() * Next / Dpi + 1};
        Gui().Send(Form1->Handle(), wm::DpiChanged, static_cast<uintptr_t>(Next | (Next << 16)),
                   reinterpret_cast<intptr_t>(&Suggested));
        Dpi = Next;
        EXPECT_EQ(Form1->Left(), 50);
        EXPECT_EQ(Form1->Top(), 60);
        EXPECT_EQ((TPoint{Form1->Width(), Form1->Height()}), Form1->OuterSize(Dpi)) << Dpi << " dpi";
    }
    EXPECT_EQ((TPoint{Form1->Width(), Form1->Height()}), Size96);
}

TEST_F(DpiChange, TheTabRowsPaddingAndLeastWidthGrowWithTheCaptionAndComeBack) {
    StartShown();
    EXPECT_EQ(Gui().CountOf("TCM_SETPADDING"), 0u) << "at 96 dots per inch the system's own";
    Change(144, {10, 10});
    auto Padding = Gui().CallsNamed("TCM_SETPADDING", Form1->PageControl1->Handle());
    ASSERT_EQ(Padding.size(), 1u);
    EXPECT_EQ(Padding[0].Args, (std::vector<intptr_t>{9, 5}));
    EXPECT_EQ(Gui().CallsNamed("TCM_SETMINTABWIDTH", Form1->PageControl1->Handle()).back().Args[0], 81);
    Gui().Calls.clear();
    Change(96, {10, 10});
    EXPECT_EQ(Gui().CallsNamed("TCM_SETPADDING", Form1->PageControl1->Handle()).back().Args,
              (std::vector<intptr_t>{6, 3}));
    EXPECT_EQ(Gui().CallsNamed("TCM_SETMINTABWIDTH", Form1->PageControl1->Handle()).back().Args[0], -1);
    // The control is given its font again, so that it measures its tabs anew.
    EXPECT_GE(Gui().CountOf("WM_SETFONT", Form1->PageControl1->Handle()), 1u);
}

// The tooltip a key shows for the slot it reached: just below the slot, the
// gap in the window's resolution; the one shown before hidden first; none for
// an empty slot; gone once the window is no longer active.
TEST_F(DpiChange, TheTooltipAKeyShowsSitsBelowTheSlotAndGoesWithTheActivation) {
    Start(TwoSlots() + "[Hint]\r\n2=editor\r\n7=viewer\r\n");
    Form1->Show();
    App->RegisterHints(Form1);
    Change(144, {700, 40});
    const auto Tracks = [&] { return Gui().CallsNamed("ToolTipTrack"); };
    const auto Tool = [](TControl* C) { return reinterpret_cast<intptr_t>(static_cast<TWinControl*>(C)->Handle()); };
    Gui().Calls.clear();

    App->ShowKeyHint(Form1->ID[2]);
    ASSERT_EQ(Tracks().size(), 1u);
    const TPoint Below = Form1->ID[2]->ClientToScreen({0, Form1->ID[2]->Height() + 3});
    EXPECT_EQ(Tracks()[0].Args, (std::vector<intptr_t>{Tool(Form1), Tool(Form1->ID[2]), 1, intptr_t(Below.X), intptr_t(Below.Y)}));
    EXPECT_EQ(App->KeyHintControl(), Form1->ID[2]);

    Gui().Calls.clear();
    App->ShowKeyHint(Form1->ID[1]);
    ASSERT_EQ(Tracks().size(), 1u) << "an empty slot has no tooltip: the shown one only goes";
    EXPECT_EQ(Tracks()[0].Args[1], Tool(Form1->ID[2]));
    EXPECT_EQ(Tracks()[0].Args[2], 0);
    EXPECT_EQ(App->KeyHintControl(), nullptr);

    App->ShowKeyHint(Form1->ID[7]);
    Gui().Calls.clear();
    Gui().Send(Form1->Handle(), wm::Activate, 0 /* WA_INACTIVE */, 0);
    ASSERT_EQ(Tracks().size(), 1u);
    EXPECT_EQ(Tracks()[0].Args[1], Tool(Form1->ID[7]));
    EXPECT_EQ(Tracks()[0].Args[2], 0);
    EXPECT_EQ(App->KeyHintControl(), nullptr);
}

TEST_F(DpiChange, ADialogMadeOnAMonitorOfAnotherResolutionTakesItsResolution) {
    Gui().Monitors.push_back({{1024, 0, 3072, 1536}, 192});
    Start();
    const Layout At96 = LayoutOf(FormSet);
    Reset(96);
    Gui().Monitors.push_back({{1024, 0, 3072, 1536}, 192});
    Start();
    // Moved onto the second monitor before its window is made.
    FormSet->SetBounds(1300, 100, FormSet->Width(), FormSet->Height());
    FormSet->Show();
    EXPECT_EQ(FormSet->Scaler().PixelsPerInch(), 192);
    EXPECT_EQ(FormSet->Left(), 1300);
    EXPECT_EQ(FormSet->Top(), 100);
    ExpectScaled(At96, LayoutOf(FormSet), 192);
}

// The file gives where the window goes and how it shows, never its size: a
// file written at another resolution, or by hand, leaves the window its own.
struct PlacementCase {
    const char* Name;
    int Dpi;              // the resolution the program starts at
    std::string Window;   // the section's lines
    TRect Expected;       // the restored rectangle applied, less the window's own size
};

class PlacementMend : public Resolution, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementMend, PositionAndShowStateComeFromTheFileTheSizeFromTheWindow) {
    const PlacementCase& C = GetParam();
    Reset(C.Dpi);
    Start("[Window]\r\n" + C.Window);
    auto Calls = Gui().CallsNamed("SetWindowPlacement");
    ASSERT_EQ(Calls.size(), 1u);
    const TPoint Own = Form1->OuterSize(C.Dpi);
    // flags, show, max x, max y, left, top, right, bottom
    EXPECT_EQ(Calls[0].Args, (std::vector<intptr_t>{0, 1, -1, -1, C.Expected.Left, C.Expected.Top,
                                                    C.Expected.Left + Own.X, C.Expected.Top + Own.Y}));
    // The save writes the rectangle as it is: the file's edges are the window's own.
    const std::string Saved = [&] {
        bool CanClose = true;
        Form1->FormCloseQuery(Form1, CanClose);
        return ReadBytes(IniPath());
    }();
    EXPECT_NE(Saved.find("Form.XSize=" + std::to_string(C.Expected.Left + Own.X) + "\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlacementMend,
    ::testing::Values(
        PlacementCase{"SizeOfAnotherResolutionIsNotTaken", 96,
                      "Form.X=300\r\nForm.Y=200\r\nForm.XSize=700\r\nForm.YSize=380\r\n", {300, 200, 0, 0}},
        PlacementCase{"OnlyTheCornerGiven", 144, "Form.X=16\r\nForm.Y=100\r\n", {16, 100, 0, 0}},
        PlacementCase{"ASmallerSizeIsNotTakenEither", 192,
                      "Form.Flags=0\r\nForm.Show=1\r\nForm.X=10\r\nForm.Y=20\r\nForm.XSize=20\r\nForm.YSize=30\r\n",
                      {10, 20, 0, 0}}),
    [](const ::testing::TestParamInfo<PlacementCase>& Info) { return Info.param.Name; });

// A placement on a monitor of another resolution: the window goes there and
// takes that monitor's size.
TEST_F(Resolution, APlacementOnAMonitorOfAnotherResolutionGivesItsSizeThere) {
    Gui().Monitors.push_back({{1024, 0, 3072, 1536}, 192});
    Start("[Window]\r\nForm.X=1400\r\nForm.Y=300\r\nForm.XSize=1665\r\nForm.YSize=405\r\n");
    EXPECT_EQ(Form1->Scaler().PixelsPerInch(), 192);
    EXPECT_EQ(Form1->Left(), 1400);
    EXPECT_EQ(Form1->Top(), 300);
    EXPECT_EQ((TPoint{Form1->Width(), Form1->Height()}), Form1->OuterSize(192));
    EXPECT_EQ(Form1->ClientWidth(), 518);
    EXPECT_EQ(Form1->ID[1]->Width(), 80);
}

}  // namespace
