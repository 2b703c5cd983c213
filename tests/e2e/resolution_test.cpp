// The program at 96, 110, 120, 144 and 192 dots per inch, each from a start of
// its own (the prefix's LogPixels, which every program reads as it starts):
// every window and control is its 96-dots-per-inch rectangle scaled, within a
// pixel; text stands as tall as the scale says; a slot draws from its
// program's image at least as large as the slot (the 64 x 64 one, not the
// 32 x 32), a program with a small image alone still shows it, one without
// an icon shows none. Wine gives every monitor one resolution, so a change
// of resolution while running is the host tests' (host_resolution_test.cpp).
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DialogInput.h"
#include "IniDoc.h"
#include "MainWindow.h"
#include "Screen.h"
#include "Session.h"
#include "UserInput.h"

using namespace DialogInput;

namespace {

// The resolution the next programs start at, for as long as the object lives;
// then the prefix's own again.
class ScreenResolution {
public:
    explicit ScreenResolution(int Dpi) {
        RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                        &FKey, nullptr);
        DWORD Size = sizeof FOld;
        FHadOld = RegQueryValueExA(FKey, "LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&FOld), &Size) ==
                  ERROR_SUCCESS;
        const DWORD Value = static_cast<DWORD>(Dpi);
        FSet = RegSetValueExA(FKey, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&Value), sizeof Value) ==
               ERROR_SUCCESS;
    }
    ~ScreenResolution() {
        if (FHadOld)
            RegSetValueExA(FKey, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&FOld), sizeof FOld);
        else
            RegDeleteValueA(FKey, "LogPixels");
        RegCloseKey(FKey);
    }
    ScreenResolution(const ScreenResolution&) = delete;
    ScreenResolution& operator=(const ScreenResolution&) = delete;
    bool Set() const { return FSet; }

private:
    HKEY FKey = nullptr;
    DWORD FOld = 0;
    bool FHadOld = false;
    bool FSet = false;
};

const int Resolutions[] = {96, 110, 120, 144, 192};

int Scale(int Design, int Dpi) { return (Design * Dpi + 48) / 96; }

// A rectangle of the design (left, top, width, height in the parent).
struct Design {
    int Left, Top, Width, Height;
};

void ExpectScaled(HWND Wnd, const Design& D, int Dpi, const char* What, bool SizedToText = false) {
    SCOPED_TRACE(What);
    ASSERT_TRUE(Wnd) << "missing";
    const RECT R = BoundsInParent(Wnd);
    EXPECT_NEAR(R.left, Scale(D.Left, Dpi), 1);
    EXPECT_NEAR(R.top, Scale(D.Top, Dpi), 1);
    if (SizedToText) return;
    EXPECT_NEAR(R.right, Scale(D.Left + D.Width, Dpi), 1);
    EXPECT_NEAR(R.bottom, Scale(D.Top + D.Height, Dpi), 1);
}

// The ink of text in a part of a window's client area, as tall as it stands
// once the window has painted and the screen holds still.
int TextHeight(HWND Wnd, RECT Part, bool (*Ink)(COLORREF)) {
    RedrawWindow(GetAncestor(Wnd, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    MapWindowPoints(Wnd, HWND_DESKTOP, reinterpret_cast<POINT*>(&Part), 2);
    int Height = -1, Before = -2;
    WaitUntil(
        [&] {
            Before = Height;
            Height = InkHeight(CaptureScreen(Part), Ink);
            return Height > 0 && Height == Before;
        },
        ShortWait);
    return Height;
}

bool Dark(COLORREF C) { return GetRValue(C) < 80 && GetGValue(C) < 80 && GetBValue(C) < 80; }
bool Blue(COLORREF C) { return GetRValue(C) < 100 && GetGValue(C) < 100 && GetBValue(C) > 150; }

// Text at 96 dots per inch as tall as Height96 stands Dpi / 96 times as tall,
// give or take the rounding of two font sizes.
void ExpectTextScaled(int Height, int Height96, int Dpi, const char* What) {
    ASSERT_GT(Height96, 5) << What << ": no text measured at 96 dots per inch";
    EXPECT_NEAR(Height, Height96 * Dpi / 96.0, 2.0) << What << " at " << Dpi << " dpi";
}

std::string Quoted(const std::string& Program) { return Bracketed(DriverFolder() + Program); }

// Three slots: a red 32 x 32 with a blue 64 x 64; a green 16 x 16 alone; no icon.
std::string IconSlots() {
    return "[State]\r\n1=1\r\n2=1\r\n3=1\r\n[Path]\r\n1=" + Quoted("icon_two_sizes.exe") +
           "\r\n2=" + Quoted("icon_small_only.exe") + "\r\n3=" + Quoted("icon_none.exe") + "\r\n";
}

TEST(Resolution, MainWindowItsTabRowAndItsIconsAreTheirDesignScaled) {
    int Tab96 = 0;
    for (int Dpi : Resolutions) {
        SCOPED_TRACE(std::to_string(Dpi) + " dpi");
        ScreenResolution At(Dpi);
        ASSERT_TRUE(At.Set()) << "LogPixels cannot be set";
        QuontaSession Run;
        Run.WriteSettings(IconSlots());
        MainWindow Window;
        ASSERT_TRUE(StartAndFind(Run, Window));
        PointerAway();

        RECT Outer = {};
        GetWindowRect(Run.Form(), &Outer);
        EXPECT_EQ(Outer.left, Scale(245, Dpi)) << "the first start's place";
        EXPECT_EQ(Outer.top, Scale(136, Dpi));
        EXPECT_EQ(ClientSize(Run.Form()).cx, Scale(259, Dpi));
        EXPECT_EQ(ClientSize(Run.Form()).cy, Scale(79, Dpi));
        ExpectScaled(Window.PageControl, {0, 0, 260, 80}, Dpi, "PageControl1");
        for (int Slot = 1; Slot <= 15; ++Slot)
            ExpectScaled(Window.Buttons[Slot], {8 + 50 * ((Slot - 1) % 5), 8, 40, 40}, Dpi,
                         ("ID" + std::to_string(Slot)).c_str());

        // The caption of the second tab (the first wears the focus frame).
        RECT Tab = Window.TabRect(1);
        InflateRect(&Tab, -2, -2);
        const int TabText = TextHeight(Window.PageControl, Tab, Dark);
        if (Dpi == 96) Tab96 = TabText;
        ExpectTextScaled(TabText, Tab96, Dpi, "the tab caption");
        EXPECT_GE(Window.TabRect(1).bottom - Window.TabRect(1).top, TabText + Scale(4, Dpi)) << "the tab row holds it";

        // The slots' faces, by the colour of their middle.
        const COLORREF Red = RGB(255, 0, 0), BlueImage = RGB(0, 0, 255), Green = RGB(0, 255, 0);
        auto Middle = [&](int Slot) {
            RECT R;
            GetWindowRect(Window.Buttons[Slot], &R);
            return MiddleColour(CaptureScreen(R));
        };
        EXPECT_TRUE(WaitUntil([&] { return Middle(1) == (Dpi == 96 ? Red : BlueImage); }, ShortWait))
            << "slot 1 shows " << std::hex << Middle(1) << ": not the "
            << (Dpi == 96 ? "32 x 32 image the shell gives" : "64 x 64 image, the one at least as large");
        EXPECT_EQ(Middle(2), Green) << "a program with only a 16 x 16 image shows it, scaled up";
        EXPECT_EQ(Middle(3), GetSysColor(COLOR_BTNFACE)) << "a program without an icon shows none";

        PostMessageA(Run.Form(), WM_CLOSE, 0, 0);
        ASSERT_TRUE(Run.WaitForExit(LongWait)) << "WM_CLOSE did not end the program";
    }
}

// A point on the free area of the page showing, left of its first button.
POINT FreeArea(int Dpi) { return {Scale(3, Dpi), Scale(20, Dpi)}; }

TEST(Resolution, BothDialogsAreTheirDesignScaledPlacedAndCentred) {
    int Label96 = 0, Product96 = 0;
    for (int Dpi : Resolutions) {
        SCOPED_TRACE(std::to_string(Dpi) + " dpi");
        ScreenResolution At(Dpi);
        ASSERT_TRUE(At.Set()) << "LogPixels cannot be set";
        QuontaSession Run;
        MainWindow Window;
        ASSERT_TRUE(StartAndFind(Run, Window));

        ASSERT_TRUE(ChooseFromMainMenu(Run.ProcessId(), Window.Sheets[0], FreeArea(Dpi), MainCommand::TabSettings));
        HWND Set = Run.WaitForWindow("TFormSet", LongWait);
        ASSERT_TRUE(Set) << "no tab settings dialog";
        RECT R = {};
        GetWindowRect(Set, &R);
        EXPECT_EQ(R.left, Scale(249, Dpi)) << "the first showing's place";
        EXPECT_EQ(R.top, Scale(310, Dpi));
        EXPECT_EQ(ClientSize(Set).cx, Scale(518, Dpi));
        EXPECT_EQ(ClientSize(Set).cy, Scale(215, Dpi));
        HWND Box1 = FindChild(Set, "TGroupBox", L"タブ表示"), Box2 = FindChild(Set, "TGroupBox", L"タグ位置");
        ExpectScaled(Box1, {15, 15, 243, 146}, Dpi, "GroupBox1");
        ExpectScaled(Box2, {272, 16, 217, 145}, Dpi, "GroupBox2");
        const wchar_t* Labels[] = {L"タブ　１", L"タブ　２", L"タブ　３"};
        std::vector<HWND> Edits;
        for (HWND C : ChildrenOf(Box1))
            if (ClassOf(C) == "TEdit") Edits.push_back(C);
        ASSERT_EQ(Edits.size(), 3u);
        std::sort(Edits.begin(), Edits.end(), [](HWND A, HWND B) { return BoundsInParent(A).top < BoundsInParent(B).top; });
        for (int I = 0; I < 3; ++I) {
            ExpectScaled(FindChild(Box1, "TLabel", Labels[I]), {20, 30 + 40 * I, 43, 15}, Dpi, "a label", true);
            ExpectScaled(Edits[static_cast<size_t>(I)], {95, 30 + 40 * I, 121, 20}, Dpi, "an edit");
        }
        ExpectScaled(FindChild(Box2, "TTabControl"), {16, 72, 185, 57}, Dpi, "TabCon");
        ExpectScaled(FindChild(Box2, "TRadioButton", L"TOP"), {32, 32, 65, 17}, Dpi, "RadioButton1");
        ExpectScaled(FindChild(Box2, "TRadioButton", L"UNDER"), {120, 32, 81, 17}, Dpi, "RadioButton2");
        ExpectScaled(FindChild(Set, "TBitBtn", L"OK"), {102, 175, 75, 25}, Dpi, "BitBtn1");
        ExpectScaled(FindChild(Set, "TBitBtn", L"ｷｬﾝｾﾙ"), {238, 175, 75, 25}, Dpi, "BitBtn2");
        ExpectScaled(FindChild(Set, "TBitBtn", L"ﾃﾞﾌｫﾙﾄ"), {358, 175, 75, 25}, Dpi, "BitBtn3");
        HWND Label = FindChild(Box1, "TLabel", Labels[0]);
        RECT LabelArea = {};
        GetClientRect(Label, &LabelArea);
        const int LabelText = TextHeight(Label, LabelArea, Dark);
        if (Dpi == 96) Label96 = LabelText;
        ExpectTextScaled(LabelText, Label96, Dpi, "the label \"タブ　１\"");
        PostMessageA(Set, WM_CLOSE, 0, 0);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(Set); }, LongWait));

        ASSERT_TRUE(ChooseFromMainMenu(Run.ProcessId(), Window.Sheets[0], FreeArea(Dpi), MainCommand::About));
        HWND About = Run.WaitForWindow("TAboutBox", LongWait);
        ASSERT_TRUE(About) << "no About box";
        GetWindowRect(About, &R);
        EXPECT_EQ(R.left, (GetSystemMetrics(SM_CXSCREEN) - (R.right - R.left)) / 2) << "centred at its scaled size";
        EXPECT_EQ(R.top, (GetSystemMetrics(SM_CYSCREEN) - (R.bottom - R.top)) / 2);
        EXPECT_EQ(ClientSize(About).cx, Scale(298, Dpi));
        EXPECT_EQ(ClientSize(About).cy, Scale(186, Dpi));
        HWND Panel = FindChild(About, "TPanel");
        ExpectScaled(Panel, {8, 8, 281, 129}, Dpi, "Panel1");
        ExpectScaled(FindChild(Panel, "TImage"), {24, 24, 32, 32}, Dpi, "ProgramIcon");
        HWND Product = FindChild(Panel, "TLabel", L"Quonta");
        ExpectScaled(Product, {72, 16, 185, 33}, Dpi, "ProductName");
        ExpectScaled(FindChild(Panel, "TLabel", L"Version  1.10"), {152, 48, 113, 15}, Dpi, "Version");
        ExpectScaled(FindChild(About, "TBitBtn", L"OK"), {112, 150, 75, 25}, Dpi, "BitBtn1");
        RECT ProductArea = {};
        GetClientRect(Product, &ProductArea);
        const int ProductText = TextHeight(Product, ProductArea, Blue);
        if (Dpi == 96) Product96 = ProductText;
        ExpectTextScaled(ProductText, Product96, Dpi, "\"Quonta\"");
        PostMessageA(About, WM_CLOSE, 0, 0);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(About); }, LongWait));

        PostMessageA(Run.Form(), WM_CLOSE, 0, 0);
        ASSERT_TRUE(Run.WaitForExit(LongWait)) << "WM_CLOSE did not end the program";
    }
}

}  // namespace
