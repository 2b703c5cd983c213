// Forms and the application on the host backend: who owns which window, what
// message boxes and modal forms disable and in which order, Enter and Esc,
// the keyboard's context menu, and failures reported while one is on show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Forms.h"
#include "Menus.h"
#include "WinApi.h"
#include "host/HostForms.h"
#include "support/HostGuiTest.h"

using namespace HostGuiTest;

namespace {

// A windowed control that answers Enter or Esc when told to, and logs it.
struct DialogButton : TWinControl {
    DialogButton(TComponent* Owner, TWinControl* Parent, int Answers, std::vector<std::string>* Log, std::string Tag)
        : TWinControl(Owner), FAnswers(Answers), FLog(Log), FTag(std::move(Tag)) {
        SetParent(Parent);
        SetBounds(0, 0, 50, 20);
    }
    void WndProc(TMessage& M) override {
        if (M.Msg == CM_DIALOGCOMMAND) {
            FLog->push_back(FTag + " asked " + std::to_string(M.WParam));
            M.Result = static_cast<int>(M.WParam) == FAnswers ? 1 : 0;
            return;
        }
        TWinControl::WndProc(M);
    }
    int FAnswers;
    std::vector<std::string>* FLog;
    std::string FTag;
};

class FormsTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        HostForms::Reset();
        App.reset(new TApplication);
        App->Initialize();
        Main = new TForm(App.get(), L"TMainTest");
        App->AddForm(Main);
        Other = new TForm(App.get(), L"TOtherTest");
        App->AddForm(Other);
        Third = new TForm(App.get(), L"TThirdTest");
        App->AddForm(Third);
    }
    void TearDown() override {
        App.reset();
        HostForms::Reset();
        GuiTest::TearDown();
    }
    bool Disabled(TForm* F) { return !Gui().Windows.at(F->Handle()).Enabled; }

    std::unique_ptr<TApplication> App;
    TForm* Main = nullptr;
    TForm* Other = nullptr;
    TForm* Third = nullptr;
};

TEST_F(FormsTest, SecondaryFormsBelongToTheApplicationWindowAndTheMainFormToNobody) {
    Other->HandleNeeded();
    Main->HandleNeeded();
    for (TForm* F : {Main, Other, Third}) EXPECT_EQ(Gui().Windows.at(F->Handle()).Parent, nullptr);
    EXPECT_EQ(Gui().Windows.at(Main->Handle()).Owner, nullptr);
    EXPECT_EQ(Gui().Windows.at(Other->Handle()).Owner, App->Handle());
    EXPECT_EQ(Gui().Windows.at(Third->Handle()).Owner, App->Handle());
}

// Frames as AdjustWindowRectEx gives them: a form's client area lies inside
// its frame and caption, and an owned form's lies where the form is, wherever
// its owner is.
TEST_F(FormsTest, ClientAreaLiesInsideTheFrameWhateverTheOwner) {
    Other->BorderStyle = bsDialog;
    Other->SetBounds(300, 200, 0, 0);
    Other->SetClientSize(298, 186);
    Main->SetBounds(50, 60, 0, 0);
    Main->SetClientSize(259, 79);
    Other->HandleNeeded();
    Main->HandleNeeded();
    const TRect Frame =
        WinApi::AdjustWindowRect(298, 186, ws::Caption | ws::Popup | ws::SysMenu, ws::ExDlgModalFrame, 96);
    EXPECT_EQ(Other->Width(), Frame.Width());
    EXPECT_EQ(Other->ClientWidth(), 298);
    EXPECT_EQ(Other->ClientHeight(), 186);
    EXPECT_EQ(Main->ClientWidth(), 259);
    EXPECT_EQ(Main->ClientHeight(), 79);
    const TPoint Origin{300 - Frame.Left, 200 - Frame.Top};
    EXPECT_EQ(Other->ClientToScreen({0, 0}), Origin);
    EXPECT_EQ(Other->ScreenToClient(Origin), (TPoint{0, 0}));
    Main->SetBounds(500, 400, Main->Width(), Main->Height());
    EXPECT_EQ(Other->ClientToScreen({0, 0}), Origin);
}

// Each row: which form is active when the box opens, and which owns the box.
struct BoxCase {
    const char* Name;
    int Active;  // 0 none, 1 Main, 2 Other
    int Owner;   // 1 Main, 2 Other
};

class MessageBoxOwner : public FormsTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxOwner, TheActiveFormOwnsTheBoxAndOnlyTheOthersAreDisabled) {
    const BoxCase& C = GetParam();
    Main->Show();
    Other->Show();
    Third->Show();
    TForm* Forms[] = {nullptr, Main, Other};
    Gui().Active = C.Active ? Forms[C.Active]->Handle() : nullptr;
    TForm* Owner = Forms[C.Owner];
    std::vector<bool> DisabledDuringBox;
    HostForms::Get().MessageBoxAnswers = {6};
    Gui().Calls.clear();
    EXPECT_EQ(App->MessageBox(L"よろしいですか？", L"確認", 0x24), 6);
    auto Boxes = Gui().CallsNamed("MessageBoxW");
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Target, Owner->Handle());
    // The owner is left to the system, which disables it for the box and
    // activates it again after; the others were disabled and are enabled again.
    EXPECT_EQ(Gui().CountOf("EnableWindow", Owner->Handle()), 0u);
    for (TForm* F : {Main, Other, Third}) {
        if (F == Owner) continue;
        auto Calls = Gui().CallsNamed("EnableWindow", F->Handle());
        ASSERT_EQ(Calls.size(), 2u) << C.Name;
        EXPECT_EQ(Calls[0].Args[0], 0);
        EXPECT_EQ(Calls[1].Args[0], 1);
        EXPECT_FALSE(Disabled(F));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageBoxOwner,
                         ::testing::Values(BoxCase{"no form active: the main form", 0, 1},
                                           BoxCase{"main form active", 1, 1},
                                           BoxCase{"a secondary form active", 2, 2}),
                         [](const ::testing::TestParamInfo<BoxCase>& I) { return std::to_string(I.index); });

// The host's box gives only what its buttons can: the default button when
// the test scripts no answer, and a failure for an answer it has no button for.
TEST_F(FormsTest, TheHostMessageBoxAnswersOnlyWithItsButtons) {
    const struct {
        unsigned Flags;
        int Default;
        int Impossible;
    } Cases[] = {{0x00 /* OK */, 1, 6}, {0x10 /* OK, error icon */, 1, 2}, {0x24 /* Yes, No */, 6, 1},
                 {0x04, 6, 2},          {0x01 /* OK, Cancel */, 1, 7},    {0x03 /* Yes, No, Cancel */, 6, 1}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Flags);
        EXPECT_EQ(App->MessageBox(L"?", L"t", C.Flags), C.Default);
        HostForms::Get().MessageBoxAnswers = {C.Impossible};
        EXPECT_THROW(App->MessageBox(L"?", L"t", C.Flags), std::logic_error);
    }
    HostForms::Get().MessageBoxAnswers = {7};
    EXPECT_EQ(App->MessageBox(L"?", L"t", 0x24), 7);
}

TEST_F(FormsTest, ShowModalEnablesTheOthersBeforeItHides) {
    Main->Show();
    Other->HandleNeeded();
    Gui().Calls.clear();
    // The host loop returns at once; closing first makes it a finished modal run.
    Other->ModalResult = mrOk;
    Other->ShowModal();
    std::vector<std::string> Order;
    for (const HostCall& C : Gui().Calls) {
        if (C.Name == "EnableWindow" && C.Target == Main->Handle())
            Order.push_back(C.Args[0] ? "main enabled" : "main disabled");
        if (C.Name == "ShowWindow" && C.Target == Other->Handle())
            Order.push_back(C.Args[0] ? "shown" : "hidden");
    }
    EXPECT_EQ(Order, (std::vector<std::string>{"main disabled", "shown", "main enabled", "hidden"}));
    EXPECT_EQ(Gui().CountOf("BringToFront", Main->Handle()), 0u)
        << "the system returns the activation; the main form is not pulled forward";
}

// Enter and Esc reach a form as IDOK and IDCANCEL with no control handle.
struct KeyCase {
    int Id;
    std::vector<std::string> Log;
};

TEST_F(FormsTest, EnterAndEscGoToTheButtonsThatAnswerThem) {
    std::vector<std::string> Log;
    auto* Panel = new DialogButton(Other, Other, 0, &Log, "panel");
    new DialogButton(Other, Panel, id::Cancel, &Log, "cancel");
    new DialogButton(Other, Other, id::Ok, &Log, "ok");
    auto* Hidden = new DialogButton(Other, Other, id::Ok, &Log, "hidden");
    Hidden->Hide();
    const KeyCase Cases[] = {
        {id::Ok, {"panel asked 1", "cancel asked 1", "ok asked 1"}},
        {id::Cancel, {"panel asked 2", "cancel asked 2"}},
    };
    for (const KeyCase& C : Cases) {
        Log.clear();
        Gui().Send(Other->Handle(), wm::Command, static_cast<uintptr_t>(C.Id), 0);
        EXPECT_EQ(Log, C.Log) << "command " << C.Id;
    }
    // A command from a control is that control's, not the form's Enter.
    Log.clear();
    Gui().Send(Other->Handle(), wm::Command, id::Ok, reinterpret_cast<intptr_t>(Panel->Handle()));
    EXPECT_TRUE(Log.empty());
}

// The menu key and Shift+F10 send WM_CONTEXTMENU with (-1, -1) to the focused
// control: the same menu as a right click, at the control.
TEST_F(FormsTest, KeyboardContextMenuOpensTheNearestMenuAtTheControl) {
    auto* Menu = new TPopupMenu(Main);
    Main->SetPopupMenu(Menu);
    Main->SetBounds(100, 100, 200, 100);
    std::vector<std::string> Log;
    auto* Child = new DialogButton(Main, Main, 0, &Log, "child");
    Child->SetBounds(30, 40, 50, 20);
    Main->Show();
    const TPoint At = Child->ClientToScreen({0, 0});
    Gui().Send(Child->Handle(), wm::ContextMenu, reinterpret_cast<uintptr_t>(Child->Handle()), -1);
    Gui().Send(Child->Handle(), wm::ContextMenu, reinterpret_cast<uintptr_t>(Child->Handle()),
               MakeLParam(150, 160));
    auto Popups = Gui().CallsNamed("TrackPopupMenu");
    ASSERT_EQ(Popups.size(), 2u);
    auto Root = reinterpret_cast<intptr_t>(Menu->Items());
    EXPECT_EQ(Popups[0].Args, (std::vector<intptr_t>{At.X, At.Y, Root}));
    EXPECT_EQ(Popups[1].Args, (std::vector<intptr_t>{150, 160, Root}));
    EXPECT_EQ(Menu->PopupComponent, Child);
}

TEST_F(FormsTest, AFailureUnderAnOpenErrorBoxDoesNotStackASecondBox) {
    Main->Show();
    int Boxes = 0;
    SetExceptionHook([&](const Exception&) {
        ++Boxes;
        // The box's own loop paints, and the paint fails again.
        try {
            throw Exception(L"描けません");
        } catch (...) {
            HandleException();
        }
    });
    try {
        throw Exception(L"最初の失敗");
    } catch (...) {
        HandleException();
    }
    EXPECT_EQ(Boxes, 1);
    // Once the box is closed, the next failure shows again.
    try {
        throw Exception(L"次の失敗");
    } catch (...) {
        HandleException();
    }
    EXPECT_EQ(Boxes, 2);
}

}  // namespace

namespace {

std::vector<TWindowHandle> StackOf(TWinControl* Parent) {
    std::vector<TWindowHandle> Out;
    for (TWindowHandle W : Gui().ZOrder)
        if (Gui().Windows.at(W).Parent == Parent->Handle()) Out.push_back(W);
    return Out;
}

// Tab visits the windows in the order they are stacked: made in tab order,
// and moved when a tab order changes later.
TEST_F(FormsTest, ChildWindowsAreMadeAndStackedInTabOrder) {
    std::vector<std::string> Log;
    auto* A = new DialogButton(Main, Main, 0, &Log, "A");
    auto* B = new DialogButton(Main, Main, 0, &Log, "B");
    auto* C = new DialogButton(Main, Main, 0, &Log, "C");
    auto* D = new DialogButton(Main, Main, 0, &Log, "D");
    C->SetTabOrder(0);
    A->SetTabOrder(1);
    B->SetTabOrder(2);  // D has none: after the others
    Main->HandleNeeded();
    EXPECT_EQ(StackOf(Main), (std::vector<TWindowHandle>{C->Handle(), A->Handle(), B->Handle(), D->Handle()}));
    EXPECT_EQ(Main->TabList(), (std::vector<TWinControl*>{C, A, B, D}));

    D->SetTabOrder(0);
    EXPECT_EQ(StackOf(Main), (std::vector<TWindowHandle>{D->Handle(), C->Handle(), A->Handle(), B->Handle()}));
    B->SetTabStop(true);
    EXPECT_NE(Gui().Windows.at(B->Handle()).Style & ws::TabStop, 0u);
    B->SetTabStop(false);
    EXPECT_EQ(Gui().Windows.at(B->Handle()).Style & ws::TabStop, 0u);
}

// A modeless form activated again gives the focus back to the control that had it.
TEST_F(FormsTest, ReactivationPutsTheFocusBackWhereItWas) {
    std::vector<std::string> Log;
    auto* A = new DialogButton(Other, Other, 0, &Log, "A");
    auto* B = new DialogButton(Other, Other, 0, &Log, "B");
    Other->Show();
    B->SetFocus();
    Gui().Send(Other->Handle(), wm::Activate, 0 /* WA_INACTIVE */, 0);
    A->SetFocus();  // the system moves it off as the form goes
    WinApi::SetFocus(nullptr);
    Gui().Calls.clear();
    EXPECT_EQ(Gui().Send(Other->Handle(), wm::Activate, 1 /* WA_ACTIVE */, 0), 0);
    EXPECT_TRUE(B->Focused());
    EXPECT_EQ(Gui().CountOf("SetFocus", B->Handle()), 1u);
}

}  // namespace

namespace {

// The quit request at the end goes to WinHelp only when WinHelp was asked
// for something; a help file named but never shown asks it nothing.
TEST_F(FormsTest, WinHelpsQuitRequestFollowsItsUseNotTheNamedFile) {
    struct Case {
        const char* What;
        bool Named, Asked;
    };
    const Case Cases[] = {{"neither", false, false}, {"named only", true, false}, {"named and asked", true, true}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        TearDown();
        SetUp();
        if (C.Named) App->HelpFile = L"C:\\q\\quonta.hlp";
        if (C.Asked) App->HelpCommand(help::Contents, 0);
        TWindowHandle AppWindow = App->Handle();
        App.reset();
        const auto Calls = Gui().CallsNamed("WinHelpW");
        ASSERT_EQ(Calls.size(), C.Asked ? 2u : 0u);
        if (!C.Asked) continue;
        EXPECT_EQ(Calls[1].Target, AppWindow);
        EXPECT_EQ(Calls[1].Text, L"C:\\q\\quonta.hlp");
        EXPECT_EQ(Calls[1].Args, (std::vector<intptr_t>{2 /* HELP_QUIT */, 0}));
    }
}

}  // namespace
