// Windows and fonts made once: a control's window is made from its top-most
// ancestor down, whichever control asks first, and controls that take their
// parent's font share one native font.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Forms.h"
#include "support/HostGuiTest.h"

using namespace HostGuiTest;

namespace {

// Counts how often its window is made, and logs the order.
struct Counted : TWinControl {
    Counted(TWinControl* AParent, std::vector<std::string>* Log, std::string Tag)
        : TWinControl(AParent), FLog(Log), FTag(std::move(Tag)) {
        if (AParent) SetParent(AParent);
    }
    void CreateWnd() override {
        FLog->push_back(FTag);
        TWinControl::CreateWnd();
        // A control that needs its children's windows as it is made, as the
        // page control does with its pages.
        for (int I = 0; I < WinControlCount(); ++I) WinControls(I)->Handle();
    }
    std::vector<std::string>* FLog;
    std::string FTag;
};

TEST(WindowCreation, EachWindowIsMadeOnceFromTheTopDownWhoeverAsksFirst) {
    const char* Askers[] = {"top", "middle", "leaf", "sibling"};
    for (const char* Asker : Askers) {
        HostGui::Reset();
        std::vector<std::string> Log;
        Counted Top(nullptr, &Log, "top");
        auto* Middle = new Counted(&Top, &Log, "middle");
        auto* Leaf = new Counted(Middle, &Log, "leaf");
        auto* Sibling = new Counted(&Top, &Log, "sibling");
        Counted* ByName[] = {&Top, Middle, Leaf, Sibling};
        for (Counted* C : ByName)
            if (C->FTag == Asker) C->Handle();
        EXPECT_EQ(Log, (std::vector<std::string>{"top", "middle", "leaf", "sibling"})) << "asked first: " << Asker;
        EXPECT_EQ(Gui().CountOf("CreateWindowEx"), 4u) << "asked first: " << Asker;
        for (Counted* C : ByName) EXPECT_TRUE(C->HandleAllocated()) << C->FTag;
        EXPECT_EQ(Gui().Windows.at(Leaf->Handle()).Parent, Middle->Handle());
    }
}

class SharedFonts : public GuiTest {};

TEST_F(SharedFonts, ControlsWithTheParentsFontShareOneNativeFont) {
    TApplication App;
    auto* Form = new TForm(&App, L"TFontTest");
    App.AddForm(Form);
    std::vector<std::string> Log;
    std::vector<Counted*> Children;
    for (int I = 0; I < 20; ++I) Children.push_back(new Counted(I < 10 ? static_cast<TWinControl*>(Form) : Children[0], &Log, "c"));
    Form->HandleNeeded();
    EXPECT_EQ(Gui().CountOf("CreateFontIndirectW"), 1u);
    EXPECT_EQ(Gui().LiveFonts, 1);
    const intptr_t FormFont = Gui().CallsNamed("WM_SETFONT", Form->Handle()).at(0).Args.at(0);
    for (Counted* C : Children) {
        auto Sent = Gui().CallsNamed("WM_SETFONT", C->Handle());
        ASSERT_EQ(Sent.size(), 1u);
        EXPECT_EQ(Sent[0].Args.at(0), FormFont);
    }
    // A control with a font of its own gets its own native font, and gives it
    // back when it changes back or goes.
    Children[3]->Font()->SetHeight(-16);
    EXPECT_EQ(Gui().LiveFonts, 2);
    EXPECT_NE(Gui().CallsNamed("WM_SETFONT", Children[3]->Handle()).back().Args.at(0), FormFont);
    Children[3]->Font()->SetHeight(Form->Font()->Height());
    EXPECT_EQ(Gui().LiveFonts, 1);
    EXPECT_EQ(Gui().CallsNamed("WM_SETFONT", Children[3]->Handle()).back().Args.at(0), FormFont);
    // The shared font lives as long as anyone uses it.
    delete Children[5];
    EXPECT_EQ(Gui().LiveFonts, 1);
}

TEST_F(SharedFonts, FormsAskForTheInstalledFontsOncePerRun) {
    TApplication App;
    App.AddForm(new TForm(&App, L"TFontTest"));
    Gui().Calls.clear();
    for (int I = 0; I < 3; ++I) App.AddForm(new TForm(&App, L"TFontTest"));
    EXPECT_EQ(Gui().CountOf("EnumFontFamiliesExW"), 0u);
    EXPECT_EQ(App.Forms().back()->Font()->Name(), L"ＭＳ Ｐゴシック");
}

}  // namespace
