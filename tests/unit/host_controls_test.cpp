// The control base: mouse delivery, pointer notifications, popup menus on a
// right click, reflected notifications, failures in handlers, and the plain
// properties other windows rely on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Forms.h"
#include "IconBtn.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "support/HostGuiTest.h"

using namespace HostGuiTest;

namespace {

// Logs the notifications it gets, and answers reflected ones when told to.
struct Probe : TCustomControl {
    // Log may be null, and then Note records nothing; Tag prefixes every note, and enter and leave
    // notes use the Tag of the control that the message names.
    explicit Probe(TComponent* Owner, std::vector<std::string>* Log = nullptr, const char* Tag = "")
        : TCustomControl(Owner), FLog(Log), FTag(Tag) {}
    // A reflected notification is caught only while Answer is nonzero: it is logged as its offset
    // from CN_BASE and answered with Answer. With Answer at zero it goes to the base, so the
    // parent's default answer stands, as the last check of the reflection test expects.
    void WndProc(TMessage& M) override {
        if (M.Msg >= CN_BASE && M.Msg < CN_BASE + 0x400 && Answer) {
            Note("CN " + std::to_string(M.Msg - CN_BASE));
            M.Result = Answer;
            return;
        }
        TCustomControl::WndProc(M);
    }
    void CMMouseEnter(TMessage& M) override {
        // LParam carries the control that the pointer entered, cast to Probe to read its tag, so
        // every control the pointer reaches in these tests must be a Probe (Leaver derives from
        // one). The note comes before the base call, so the control's line comes before its
        // parent's.
        Note(std::string("enter from ") + static_cast<Probe*>(reinterpret_cast<TControl*>(M.LParam))->FTag);
        TCustomControl::CMMouseEnter(M);
    }
    void CMMouseLeave(TMessage& M) override {
        Note(std::string("leave from ") + static_cast<Probe*>(reinterpret_cast<TControl*>(M.LParam))->FTag);
        TCustomControl::CMMouseLeave(M);
    }
    void Note(const std::string& S) {
        if (FLog) FLog->push_back(std::string(FTag) + ": " + S);
    }
    std::vector<std::string>* FLog;
    const char* FTag;
    // Zero leaves reflected notifications to the base; a test sets it to make this control answer
    // them.
    intptr_t Answer = 0;
};

// A top-level window at (100,100) holding A at (10,10) and B at (60,10), each 40 x 40.
struct Scene {
    // Declared first so that it exists before Top, A and B, which keep its address, and outlives
    // them.
    std::vector<std::string> Log;
    Probe Top{nullptr, &Log, "top"};
    // A and B are owned by Top, so they die with it and need no delete here.
    Probe* A = new Probe(&Top, &Log, "A");
    Probe* B = new Probe(&Top, &Log, "B");
    Scene() {
        // Top's client origin is at screen (100,100), so A covers screen x 110 to 149 and B covers
        // 160 to 199, both at y 110 to 149. PointerTo's points such as {115,115} for A and
        // {165,115} for B come from this.
        Top.SetBounds(100, 100, 200, 100);
        A->SetParent(&Top);
        A->SetBounds(10, 10, 40, 40);
        B->SetParent(&Top);
        B->SetBounds(60, 10, 40, 40);
        // Makes the windows, so that messages can be sent to the controls' handles.
        Top.HandleNeeded();
    }
    // Hands back what was logged and empties the log, so a later check sees only what followed.
    std::vector<std::string> TakeLog() { return std::exchange(Log, {}); }
};

class Controls : public GuiTest {};

TEST_F(Controls, ClickNeedsPressAndReleaseInsideTheClientArea) {
    struct Case {
        int UpX, UpY;
        bool Clicks;
    } Cases[] = {{0, 0, true}, {39, 39, true}, {40, 10, false}, {10, 40, false}, {-1, 5, false}};
    for (const Case& C : Cases) {
        Scene S;
        int Clicks = 0;
        S.A->OnClick = [&](TObject* Sender) {
            EXPECT_EQ(Sender, S.A);
            ++Clicks;
        };
        SendMouse(S.A, wm::LButtonDown, 5, 5);
        // The press takes the capture, and the release gives it back whether or not it clicks.
        EXPECT_EQ(Gui().Capture, S.A->Handle());
        SendMouse(S.A, wm::LButtonUp, C.UpX, C.UpY);
        EXPECT_EQ(Gui().Capture, nullptr);
        EXPECT_EQ(Clicks, C.Clicks ? 1 : 0) << C.UpX << "," << C.UpY;
    }
}

TEST_F(Controls, ReleaseWithoutPressDoesNotClick) {
    Scene S;
    int Clicks = 0;
    S.A->OnClick = [&](TObject*) { ++Clicks; };
    SendMouse(S.A, wm::LButtonUp, 5, 5);
    // A right press between the two left releases does not count as a left press.
    SendMouse(S.A, wm::RButtonDown, 5, 5);
    SendMouse(S.A, wm::LButtonUp, 5, 5);
    EXPECT_EQ(Clicks, 0);
}

TEST_F(Controls, ControlStyleDecidesCaptureClicksAndDoubleClicks) {
    Scene S;
    std::vector<std::string> Seen;
    S.A->OnClick = [&](TObject*) { Seen.push_back("click"); };
    S.A->OnDblClick = [&](TObject*) { Seen.push_back("dbl"); };
    S.A->OnMouseDown = [&](TObject*, TMouseButton, TShiftState Sh, int, int) {
        Seen.push_back(Sh.Contains(ssDouble) ? "down+d" : "down");
    };
    // Without csCaptureMouse the press takes no capture but still clicks on release. Without
    // csDoubleClicks a double-click message is a plain "down" with no "dbl", and release clicks
    // again. Once csClickEvents goes too, the last press and release give only "down".
    S.A->SetControlStyle(S.A->ControlStyle() & ~static_cast<TControlStyle>(csCaptureMouse | csDoubleClicks));
    SendMouse(S.A, wm::LButtonDown, 5, 5);
    EXPECT_EQ(Gui().Capture, nullptr);
    SendMouse(S.A, wm::LButtonUp, 5, 5);
    SendMouse(S.A, wm::LButtonDblClk, 5, 5);  // a plain press without csDoubleClicks
    SendMouse(S.A, wm::LButtonUp, 5, 5);
    S.A->SetControlStyle(S.A->ControlStyle() & ~static_cast<TControlStyle>(csClickEvents));
    SendMouse(S.A, wm::LButtonDown, 5, 5);
    SendMouse(S.A, wm::LButtonUp, 5, 5);
    EXPECT_EQ(Seen, (std::vector<std::string>{"down", "click", "down", "click", "down"}));
}

TEST_F(Controls, MouseEventsCarryButtonShiftAndSignedClientPosition) {
    Scene S;
    std::vector<std::string> Seen;
    auto Note = [&](const char* What, TMouseButton B, TShiftState Sh, int X, int Y) {
        Seen.push_back(std::string(What) + " " + std::to_string(B) + " " + std::to_string(Sh.Bits()) + " " +
                       std::to_string(X) + "," + std::to_string(Y));
    };
    S.A->OnMouseDown = [&](TObject*, TMouseButton B, TShiftState Sh, int X, int Y) { Note("down", B, Sh, X, Y); };
    S.A->OnMouseUp = [&](TObject*, TMouseButton B, TShiftState Sh, int X, int Y) { Note("up", B, Sh, X, Y); };
    S.A->OnMouseMove = [&](TObject*, TShiftState Sh, int X, int Y) { Note("move", mbLeft, Sh, X, Y); };
    KeyDown(0x10, true);  // Shift
    KeyDown(0x12, true);  // Alt: only the key state tells
    SendMouse(S.A, wm::MButtonDown, 3, 4);
    KeyDown(0x10, false);
    KeyDown(0x12, false);
    // The shift state here comes from the message's flags, with both keys now released: Ctrl and
    // Middle. The negative coordinates show the position is read as signed.
    Gui().Send(S.A->Handle(), wm::MouseMove, mk::MButton | mk::Control, MakeLParam(-7, -300));
    // A release at x 500, past the 40-wide control, is reported as given, and with the button up
    // the shift state is empty.
    SendMouse(S.A, wm::MButtonUp, 500, 6);
    const int Shift = 1 << ssShift, Alt = 1 << ssAlt, Ctrl = 1 << ssCtrl, Middle = 1 << ssMiddle;
    EXPECT_EQ(Seen, (std::vector<std::string>{"down 2 " + std::to_string(Shift | Alt | Middle) + " 3,4",
                                              "move 0 " + std::to_string(Ctrl | Middle) + " -7,-300",
                                              "up 2 0 500,6"}));
}

TEST_F(Controls, DoubleClickFiresDblClickThenPressWithDouble) {
    Scene S;
    std::vector<std::string> Seen;
    S.A->OnClick = [&](TObject*) { Seen.push_back("click"); };
    S.A->OnDblClick = [&](TObject*) { Seen.push_back("dbl"); };
    S.A->OnMouseDown = [&](TObject*, TMouseButton B, TShiftState Sh, int, int) {
        Seen.push_back("down" + std::to_string(B) + (Sh.Contains(ssDouble) ? "+d" : ""));
    };
    S.A->OnMouseUp = [&](TObject*, TMouseButton B, TShiftState, int, int) { Seen.push_back("up" + std::to_string(B)); };
    for (uint32_t M : {wm::LButtonDown, wm::LButtonUp, wm::LButtonDblClk, wm::LButtonUp, wm::RButtonDblClk,
                       wm::RButtonUp})
        SendMouse(S.A, M, 5, 5);
    // A plain click fires before the release handler. A left double-click fires "dbl", then a
    // press with ssDouble, and the release after it does not click. A right double-click gives
    // only the ssDouble press, with no "dbl".
    EXPECT_EQ(Seen, (std::vector<std::string>{"down0", "click", "up0", "dbl", "down0+d", "up0", "down1+d", "up1"}));
}

// Right click: the menu of the control under the pointer, else of its nearest
// enclosing control that has one, at the pointer.
TEST_F(Controls, RightReleaseOpensTheNearestPopupMenuAtThePointer) {
    Scene S;
    auto* OwnMenu = new TPopupMenu(&S.Top);
    auto* MainMenu = new TPopupMenu(&S.Top);
    S.A->SetPopupMenu(OwnMenu);
    S.Top.SetPopupMenu(MainMenu);
    std::vector<std::string> Order;
    S.A->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { Order.push_back("up"); };
    OwnMenu->OnPopup = [&](TObject*) { Order.push_back("popup"); };

    // The right press alone opens nothing; only a right release does.
    SendMouse(S.A, wm::RButtonDown, 5, 6);
    SendMouse(S.A, wm::RButtonUp, 5, 6);
    SendMouse(S.B, wm::RButtonUp, 7, 8);
    SendMouse(&S.Top, wm::RButtonUp, 1, 2);
    SendMouse(S.A, wm::MButtonUp, 5, 6);
    SendMouse(S.A, wm::LButtonUp, 5, 6);

    auto Popups = Gui().CallsNamed("TrackPopupMenu");
    ASSERT_EQ(Popups.size(), 3u);
    auto Root = [](TPopupMenu* M) { return reinterpret_cast<intptr_t>(M->Items()); };
    // Each popup records the screen point and the menu's root item. A's (5,6) is (115,116) on
    // screen; B has no menu, so its (7,8), which is (167,118), opens Top's; Top's own (1,2) is
    // (101,102).
    EXPECT_EQ(Popups[0].Args, (std::vector<intptr_t>{115, 116, Root(OwnMenu)}));
    EXPECT_EQ(Popups[1].Args, (std::vector<intptr_t>{167, 118, Root(MainMenu)}));
    EXPECT_EQ(Popups[2].Args, (std::vector<intptr_t>{101, 102, Root(MainMenu)}));
    // The menu remembers the control whose release last opened it.
    EXPECT_EQ(MainMenu->PopupComponent, &S.Top);
    // A's release handler runs before its menu opens. The middle and left releases on A log "up"
    // but open no menu; B and Top log nothing, having no release handler.
    EXPECT_EQ(Order, (std::vector<std::string>{"up", "popup", "up", "up"}));
}

TEST_F(Controls, NoPopupWithoutMenuOrInDesignMode) {
    Scene S;
    // With no menu anywhere, nothing opens.
    SendMouse(S.A, wm::RButtonUp, 5, 5);
    S.Top.SetPopupMenu(new TPopupMenu(&S.Top));
    // Designing reaches A through Top's ownership, so A's release opens Top's menu neither.
    S.Top.SetDesigning(true);
    SendMouse(S.A, wm::RButtonUp, 5, 5);
    EXPECT_EQ(Gui().CountOf("TrackPopupMenu"), 0u);
}

TEST_F(Controls, ChosenItemIsClickedAndMenuShowsChecksAndLines) {
    Scene S;
    auto* Menu = new TPopupMenu(&S.Top);
    const wchar_t* Captions[] = {L"タブ設定", L"手前に表示", L"-", L"終了"};
    std::vector<TMenuItem*> Items;
    std::vector<std::string> Clicked;
    for (const wchar_t* C : Captions) {
        auto* I = new TMenuItem(&S.Top);
        I->Caption = C;
        I->OnClick = [&Clicked, I](TObject* Sender) {
            EXPECT_EQ(Sender, I);
            Clicked.push_back(std::to_string(reinterpret_cast<uintptr_t>(I)));
        };
        Menu->Items()->Add(I);
        Items.push_back(I);
    }
    Items[1]->Checked = true;
    S.B->SetPopupMenu(Menu);
    // PopupChoice stands for the item the user picks: index 3 is the last caption.
    Gui().PopupChoice = 3;
    SendMouse(S.B, wm::RButtonUp, 1, 1);
    Gui().PopupChoice = 2;  // a separator cannot be chosen
    // Index 2 is the "-" line, so the menu still opens but no item is clicked.
    SendMouse(S.B, wm::RButtonUp, 1, 1);
    EXPECT_EQ(Clicked, (std::vector<std::string>{std::to_string(reinterpret_cast<uintptr_t>(Items[3]))}));
    auto Popups = Gui().CallsNamed("TrackPopupMenu");
    ASSERT_EQ(Popups.size(), 2u);
    // The menu's text joins captions with "|", puts "*" before a checked item and shows a
    // separator as "-".
    EXPECT_EQ(Popups[0].Text, L"タブ設定|*手前に表示|-|終了");
    EXPECT_EQ(Popups[0].Target, S.B->Handle());
}

TEST_F(Controls, MenuAndItemsComeApartCleanlyInAnyOrder) {
    Scene S;
    auto* Menu = new TPopupMenu(&S.Top);
    auto* First = new TMenuItem(&S.Top);
    auto* Second = new TMenuItem(&S.Top);
    Menu->Items()->Add(First);
    Menu->Items()->Add(Second);
    S.A->SetPopupMenu(Menu);
    S.B->SetPopupMenu(Menu);
    // The items are owned by Top, not by the menu: deleting one takes it out of the menu, and
    // deleting the menu leaves Second alive but detached.
    delete First;
    ASSERT_EQ(Menu->Items()->Count(), 1);
    EXPECT_EQ(Menu->Items()->Items(0), Second);
    delete Menu;
    // Both controls that pointed at the deleted menu are left with none, so a later right release
    // opens nothing.
    EXPECT_EQ(S.A->PopupMenu(), nullptr);
    EXPECT_EQ(S.B->PopupMenu(), nullptr);
    EXPECT_EQ(Second->Parent(), nullptr);
    SendMouse(S.A, wm::RButtonUp, 5, 5);
    EXPECT_EQ(Gui().CountOf("TrackPopupMenu"), 0u);
}

// Pointer notifications: leave to the previous control, enter to the new one;
// while a window holds the capture only its control hears of it.
TEST_F(Controls, PointerNotificationsFollowThePointer) {
    Scene S;
    PointerTo(S.A, {115, 115});
    // A move within the same control sends nothing.
    PointerTo(S.A, {120, 120});  // no change, nothing sent
    PointerTo(S.B, {165, 115});
    // Null stands for no control under the pointer, as at a point outside every window.
    PointerTo(nullptr, {900, 900});
    EXPECT_EQ(S.TakeLog(), (std::vector<std::string>{
                               "A: enter from A", "top: enter from A",  // the base passes it to the parent
                               "A: leave from A", "top: leave from A", "B: enter from B", "top: enter from B",
                               "B: leave from B", "top: leave from B"}));
    EXPECT_EQ(ControlUnderPointer(), nullptr);
}

TEST_F(Controls, WhileCapturedOnlyTheCapturingControlIsTold) {
    Scene S;
    PointerTo(S.A, {115, 115});
    // The press gives A the capture, and the log is then cleared so only the moves after it are
    // checked.
    SendMouse(S.A, wm::LButtonDown, 5, 5);
    S.TakeLog();
    PointerTo(S.B, {165, 115});   // A leaves; B, not the capturer, hears nothing
    PointerTo(&S.Top, {105, 105});  // neither of them is A
    PointerTo(S.A, {115, 115});   // back onto A
    // The release frees the capture, so the next move tells both A and B as usual.
    SendMouse(S.A, wm::LButtonUp, 5, 5);
    PointerTo(S.B, {165, 115});
    EXPECT_EQ(S.TakeLog(), (std::vector<std::string>{"A: leave from A", "top: leave from A", "A: enter from A",
                                                     "top: enter from A", "A: leave from A", "top: leave from A",
                                                     "B: enter from B", "top: enter from B"}));

    // A foreign window's capture silences everybody.
    Gui().Capture = reinterpret_cast<TWindowHandle>(0x7777);
    PointerTo(S.A, {115, 115});
    EXPECT_TRUE(S.TakeLog().empty());
    Gui().Capture = nullptr;
}

TEST_F(Controls, ControlInDesignModeCountsAsNoneAndChildWindowsFindTheirControl) {
    Scene S;
    // A designing control counts as no control at all: no enter is sent for it.
    S.A->SetDesigning(true);
    PointerTo(S.A, {115, 115});
    EXPECT_EQ(ControlUnderPointer(), nullptr);
    EXPECT_TRUE(S.TakeLog().empty());
    // A window without a control of its own inside B (as a system control's part) counts as B.
    TWindowHandle Inner = reinterpret_cast<TWindowHandle>(0x5550);
    Gui().Windows[Inner].Parent = S.B->Handle();
    Gui().WindowAtPointer = Inner;
    // The pointer's window has no control of its own, so the lookup goes up to its parent's
    // control.
    UpdateControlUnderPointer();
    EXPECT_EQ(ControlUnderPointer(), S.B);
    // The fake window is taken out again so that it does not stay among the recorded windows.
    Gui().Windows.erase(Inner);
}

TEST_F(Controls, AHandlerThatDeletesTheNextControlIsSurvived) {
    Scene S;
    PointerTo(S.A, {115, 115});
    S.A->OnMouseUp = nullptr;
    struct Leaver : Probe {
        using Probe::Probe;
        TControl* Victim = nullptr;
        void CMMouseLeave(TMessage& M) override {
            // The leave sent to L on the move to B deletes B, the control being entered; the rest
            // of the move must not touch it, and ends with no control under the pointer.
            delete Victim;
            Victim = nullptr;
            Probe::CMMouseLeave(M);
        }
    };
    auto* L = new Leaver(&S.Top, &S.Log, "L");
    L->SetParent(&S.Top);
    PointerTo(L, {1, 1});
    L->Victim = S.B;
    PointerTo(S.B, {165, 115});
    EXPECT_EQ(ControlUnderPointer(), nullptr);
}

TEST_F(Controls, FailuresInHandlersGoToTheHookAndNeverOutOfTheWindowProcedure) {
    Scene S;
    std::vector<std::wstring> Reported;
    SetExceptionHook([&](const Exception& E) { Reported.push_back(E.Message()); });
    S.A->OnClick = [](TObject*) { throw Exception(L"書き込めません"); };
    // A left press does not throw, so the three reports come from the click, the right press and
    // the middle press.
    S.A->OnMouseDown = [](TObject*, TMouseButton B, TShiftState, int, int) {
        if (B == mbRight) throw std::runtime_error("bad thing");
        if (B == mbMiddle) throw 42;
    };
    SendMouse(S.A, wm::LButtonDown, 5, 5);
    SendMouse(S.A, wm::LButtonUp, 5, 5);
    SendMouse(S.A, wm::RButtonDown, 5, 5);
    SendMouse(S.A, wm::MButtonDown, 5, 5);
    ASSERT_EQ(Reported.size(), 3u);
    EXPECT_EQ(Reported[0], L"書き込めません");
    EXPECT_EQ(Reported[1], L"bad thing");
    // Only a report that is not empty is checked for the thrown int.
    EXPECT_FALSE(Reported[2].empty());

    // Without a hook the failure is shown in an error box.
    SetExceptionHook(nullptr);
    SendMouse(S.A, wm::LButtonDown, 5, 5);
    SendMouse(S.A, wm::LButtonUp, 5, 5);
    // With no hook the click's failure opens one error box holding its message.
    auto Boxes = Gui().CallsNamed("MessageBoxW");
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, L"書き込めません");
}

TEST_F(Controls, AReleaseWhoseClickFailsStillReachesTheControlBeforeTheFailureIsReported) {
    Scene S;
    std::vector<std::string> Events;
    SetExceptionHook([&](const Exception&) { Events.push_back("reported"); });
    S.A->OnClick = [&](TObject*) {
        Events.push_back("click");
        throw Exception(L"登録できません");
    };
    S.A->OnMouseUp = [&](TObject*, TMouseButton B, TShiftState, int X, int Y) {
        Events.push_back("up " + std::to_string(B == mbLeft) + " " + std::to_string(X) + "," + std::to_string(Y));
    };
    SendMouse(S.A, wm::LButtonDown, 5, 6);
    SendMouse(S.A, wm::LButtonUp, 5, 6);
    // The click fails, yet the release handler still gets the left release at (5,6); the failure
    // is reported only after that.
    EXPECT_EQ(Events, (std::vector<std::string>{"click", "up 1 5,6", "reported"}));
    SetExceptionHook(nullptr);
}

TEST_F(Controls, NotificationsAreReflectedToTheControlThatSentThem) {
    Scene S;
    S.A->Answer = 77;
    // For a command the sender is the window in LParam; for a notify, the window in the header;
    // for an owner-drawn item, hwndItem.
    EXPECT_EQ(Gui().Send(S.Top.Handle(), wm::Command, 0x10000, reinterpret_cast<intptr_t>(S.A->Handle())), 77);
    TNotifyHeader N{S.A->Handle(), 0, 0xFFFFFDD9u};
    EXPECT_EQ(Gui().Send(S.Top.Handle(), wm::Notify, 0, reinterpret_cast<intptr_t>(&N)), 77);
    TDrawItemHeader D{4 /* ODT_BUTTON */, 0, 0, 0, 0, S.A->Handle()};
    EXPECT_EQ(Gui().Send(S.Top.Handle(), wm::DrawItem, 0, reinterpret_cast<intptr_t>(&D)), 77);
    D.CtlType = 1;  // ODT_MENU: hwndItem is a menu, not a window
    // With ODT_MENU nothing is reflected: the parent answers 0 and A logs nothing.
    EXPECT_EQ(Gui().Send(S.Top.Handle(), wm::DrawItem, 0, reinterpret_cast<intptr_t>(&D)), 0);
    EXPECT_EQ(Gui().Send(S.Top.Handle(), wm::CtlColorStatic, 0, reinterpret_cast<intptr_t>(S.A->Handle())), 77);
    // The logged offset is the parent's message number: 273, 78, 43 and 312 are the Win32 numbers
    // of WM_COMMAND, WM_NOTIFY, WM_DRAWITEM and WM_CTLCOLORSTATIC.
    EXPECT_EQ(S.TakeLog(), (std::vector<std::string>{"A: CN 273", "A: CN 78", "A: CN 43", "A: CN 312"}));
    // Left alone by the sender: the parent's default answer.
    EXPECT_EQ(Gui().Send(S.Top.Handle(), wm::Command, 0, reinterpret_cast<intptr_t>(S.B->Handle())), 0);
}

TEST_F(Controls, ShowHintFollowsTheParentUntilSetItself) {
    Scene S;
    EXPECT_FALSE(S.A->ShowHint());
    S.Top.SetShowHint(true);
    EXPECT_TRUE(S.A->ShowHint());
    // Setting a control's own ShowHint ends its following of the parent.
    S.A->SetShowHint(false);
    EXPECT_FALSE(S.A->ParentShowHint());
    EXPECT_FALSE(S.A->ShowHint());
    S.B->SetParentShowHint(false);
    S.B->SetShowHint(true);
    S.Top.SetShowHint(false);
    // B set ParentShowHint false before its own value, so Top's change does not reach it.
    EXPECT_TRUE(S.B->ShowHint());
    S.B->Hint = L"\u2665\uD55C";  // whole, whatever the code page holds
    EXPECT_EQ(S.B->Hint, L"\u2665\uD55C");
}

TEST_F(Controls, CaptionDataRoundTripsAndFixedTextShowsWide) {
    Scene S;
    const AnsiString Bytes = "\x82\xa0\x5c\xff";
    // An ANSI caption reads back byte for byte, while the window shows its conversion to wide
    // text.
    S.A->SetCaption(Bytes);
    EXPECT_EQ(S.A->Caption(), Bytes);
    EXPECT_EQ(Gui().Windows.at(S.A->Handle()).Text, AnsiToWide(Bytes));
    S.A->SetCaptionW(L"削除");
    EXPECT_EQ(S.A->CaptionW(), L"削除");
    EXPECT_EQ(Gui().Windows.at(S.A->Handle()).Text, L"削除");
    // A caption beyond the code page shows whole; its ANSI form is the code
    // page's conversion.
    S.A->SetCaptionW(L"\uD55C\uAD6D \u2665");
    EXPECT_EQ(Gui().Windows.at(S.A->Handle()).Text, L"\uD55C\uAD6D \u2665");
    // The ANSI form holds what the code page gives for characters it lacks.
    EXPECT_EQ(S.A->Caption(), "?? ?");
    EXPECT_TRUE(S.A->CaptionText().IsWide());
    // The same bytes given again as bytes are a new caption.
    S.A->SetCaption("?? ?");
    // Giving those bytes as ANSI replaces the wide caption, and the window now shows their
    // conversion.
    EXPECT_EQ(Gui().Windows.at(S.A->Handle()).Text, L"?? ?");
}

TEST_F(Controls, FontFollowsTheParentUntilChanged) {
    Scene S;
    // A control with no font of its own shows its parent's default name and charset.
    EXPECT_EQ(S.A->Font()->Name(), L"ＭＳ Ｐゴシック");
    EXPECT_EQ(S.A->Font()->Charset(), ShiftJisCharset);
    S.Top.Font()->SetHeight(-16);
    EXPECT_EQ(S.A->Font()->Height(), -16);
    EXPECT_TRUE(S.A->ParentFont());
    // Changing B's own font ends ParentFont, so Top's later change reaches A but not B.
    S.B->Font()->SetHeight(-9);
    EXPECT_FALSE(S.B->ParentFont());
    S.Top.Font()->SetHeight(-20);
    EXPECT_EQ(S.A->Font()->Height(), -20);
    EXPECT_EQ(S.B->Font()->Height(), -9);
    // A following font is sent to A's window with WM_SETFONT.
    EXPECT_FALSE(Gui().CallsNamed("WM_SETFONT", S.A->Handle()).empty());
}

TEST_F(Controls, WindowsAreMadeOnceParentFirstAndGoWithTheirParent) {
    Probe Top(nullptr);
    auto* Child = new Probe(&Top);
    Child->SetParent(&Top);
    EXPECT_FALSE(Top.HandleAllocated());
    // Asking a child for its window first makes its parent's, which is why two windows are
    // created.
    TWindowHandle H = Child->Handle();  // makes the parent's window first
    EXPECT_TRUE(Top.HandleAllocated());
    EXPECT_EQ(Gui().CountOf("CreateWindowEx"), 2u);
    EXPECT_EQ(Gui().Windows.at(H).Parent, Top.Handle());
    EXPECT_NE(Gui().Windows.at(H).Style & ws::Child, 0u);
    EXPECT_EQ(Gui().Windows.at(Top.Handle()).Style & ws::Child, 0u);
    auto* Late = new Probe(&Top);
    Late->SetParent(&Top);  // the parent's window exists: the child's follows at once
    EXPECT_TRUE(Late->HandleAllocated());
    // Destroying the parent's window takes its children's windows with it, leaving none.
    Top.DestroyHandle();
    EXPECT_FALSE(Child->HandleAllocated());
    EXPECT_FALSE(Late->HandleAllocated());
    EXPECT_TRUE(Gui().Windows.empty());
}

TEST_F(Controls, ChildOutlivingItsParentForgetsIt) {
    auto* Top = new Probe(nullptr);
    // Child is parented to Top but not owned by it, so Top's deletion does not delete it.
    Probe Child(nullptr);
    Child.SetParent(Top);
    Child.HandleNeeded();
    delete Top;
    EXPECT_EQ(Child.Parent(), nullptr);
    EXPECT_FALSE(Child.HandleAllocated());
}

TEST_F(Controls, CursorIsSetOverTheClientAreaOnly) {
    Scene S;
    S.A->SetCursor(crHandPoint);
    const uintptr_t Wnd = reinterpret_cast<uintptr_t>(S.A->Handle());
    // The cursor is set, and 1 returned, only over the client area of a control that has its own
    // cursor; B has none, and returns 0.
    EXPECT_EQ(Gui().Send(S.A->Handle(), wm::SetCursor, Wnd, 1 /* HTCLIENT */), 1);
    EXPECT_EQ(Gui().Send(S.A->Handle(), wm::SetCursor, Wnd, 2 /* HTCAPTION */), 0);
    EXPECT_EQ(Gui().Send(S.B->Handle(), wm::SetCursor, reinterpret_cast<uintptr_t>(S.B->Handle()), 1), 0);
    auto Set = Gui().CallsNamed("SetCursor");
    ASSERT_EQ(Set.size(), 1u);
    EXPECT_EQ(Set[0].Args[0], crHandPoint);
}

TEST_F(Controls, ScreenAndClientCoordinates) {
    Scene S;
    // B's client origin is (160,110) on screen, so (165,115) is (5,5) in B.
    EXPECT_EQ(S.B->ScreenToClient({165, 115}), (TPoint{5, 5}));
    EXPECT_EQ(S.B->ClientToScreen({0, 0}), (TPoint{160, 110}));
    EXPECT_EQ(S.B->ClientWidth(), 40);
    Probe Loose(nullptr);  // no window yet: from the bounds
    Loose.SetBounds(3, 4, 10, 10);
    // Without a window the bounds' origin (3,4) is used: (10,10) becomes (7,6).
    EXPECT_EQ(Loose.ScreenToClient({10, 10}), (TPoint{7, 6}));
}

}  // namespace

// The product is built without C++ type information: ObjectAs must tell the
// classes apart as dynamic_cast would, through subclasses that do not name
// themselves, and refuse an ancestor or a sibling.
TEST_F(Controls, ObjectAsAnswersWhatDynamicCastWould) {
    TForm Form(nullptr, L"TProbeForm");
    TIconButton Button(&Form);
    TRadioButton Radio(&Form);
    Probe Plain(&Form);
    // Sub's class declares nothing of its own, so ObjectAs must reach TRadioButton through it.
    struct Derived : TRadioButton {
        using TRadioButton::TRadioButton;
    } Sub(&Form);
    // The form and the plain control must give null for TRadioButton and TIconButton, as
    // dynamic_cast does for an ancestor or a sibling.
    TObject* Objects[] = {&Form, &Button, &Radio, &Plain, &Sub};
    for (TObject* O : Objects) {
        SCOPED_TRACE(typeid(*O).name());
        EXPECT_EQ(ObjectAs<TWinControl>(O), dynamic_cast<TWinControl*>(O));
        EXPECT_EQ(ObjectAs<TRadioButton>(O), dynamic_cast<TRadioButton*>(O));
        EXPECT_EQ(ObjectAs<TIconButton>(O), dynamic_cast<TIconButton*>(O));
    }
    // A null object gives null.
    EXPECT_EQ(ObjectAs<TWinControl>(nullptr), nullptr);
    EXPECT_EQ(ObjectAs<TRadioButton>(&Sub), &Sub);
}
