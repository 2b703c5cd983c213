// The help command as a user meets it: the main popup menu opened with the
// right mouse button and "ﾍﾙﾌﾟ" chosen from it with the keyboard. With the
// prefix set to Windows 7, Wine's help viewer shows quonta.hlp's contents
// topic, a jump clicked in it works, and the viewer closes when the program
// ends; also after a registration has moved the program's current directory.
// With the prefix set to Windows 10, the default browser (a recorder of ours
// registered for .html) gets quonta.html, WinHelp hears nothing then or at
// the end, and a missing page is named in a message.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RealInput.h"
#include "MainWindow.h"
#include "Recorder.h"
#include "Session.h"
#include "UserInput.h"

namespace {

const char* const ViewerClass = "MS_WINHELP";
// The viewer's first start in a fresh prefix loads the rich edit and the
// Japanese fonts: minutes under emulation on a busy machine.
constexpr DWORD ViewerWait = 4 * LongWait;

// Moves the pointer to the screen point and clicks the button there.
bool ClickAt(POINT Screen, bool Right) {
    // The pointer arrives first, as a hand would bring it, then the button goes down and up.
    if (!SendInputs({MouseInput(Screen, 0)})) return false;
    WaitUntil([&] { POINT P; return GetCursorPos(&P) && P.x == Screen.x && P.y == Screen.y; }, ShortWait);
    return SendInputs({MouseInput(Screen, Right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN),
                       MouseInput(Screen, Right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP)});
}

POINT ScreenPoint(HWND Wnd, int X, int Y) {
    POINT P = {X, Y};
    ClientToScreen(Wnd, &P);
    return P;
}

void Describe(HWND Wnd, int Depth, std::string& Out) {
    Out += std::string(2 * Depth, ' ') + ClassOf(Wnd) + " \"" + TextOf(Wnd).substr(0, 60) + "\"" +
           (IsWindowVisible(Wnd) ? "" : " (hidden)") + "\n";
    for (HWND Child : ChildrenOf(Wnd))
        if (GetParent(Child) == Wnd) Describe(Child, Depth + 1, Out);
}

std::string TreeOf(HWND Wnd) {
    std::string Out;
    Describe(Wnd, 0, Out);
    return Out;
}

// The text a control holds, asked of it: GetWindowText does not ask a window
// of another process, and a rich edit keeps its text to itself.
std::string AskText(HWND Wnd) {
    char Text[8192] = {};
    DWORD_PTR Length = 0;
    if (!SendMessageTimeoutA(Wnd, WM_GETTEXT, sizeof Text, reinterpret_cast<LPARAM>(Text), SMTO_NORMAL, ShortWait,
                             &Length))
        return "";
    return std::string(Text, std::min<size_t>(Length, sizeof Text - 1));
}

// The text pane of the viewer: the visible rich edit that holds the topic's text.
HWND TopicPane(HWND Viewer) {
    HWND Best = nullptr;
    size_t Longest = 0;
    for (HWND Child : ChildrenOf(Viewer)) {
        if (!IsWindowVisible(Child) || ClassOf(Child).find("RichEdit") == std::string::npos) continue;
        const size_t Length = AskText(Child).size();
        if (!Best || Length > Longest) Best = Child, Longest = Length;
    }
    return Best;
}

std::string FirstLine(const std::string& Text) { return Text.substr(0, Text.find_first_of("\r\n")); }

// Opens the main popup menu with a right click at the point and chooses its
// fourth item, "ﾍﾙﾌﾟ", with the arrow keys and Enter (the separator is skipped).
::testing::AssertionResult ChooseHelp(QuontaSession& Run, POINT Screen) {
    // The keys go to the foreground window: whatever an earlier case left in front must not take them.
    if (::testing::AssertionResult Front = ToForeground(Run.Form()); !Front) return Front;
    if (!ClickAt(Screen, true)) return ::testing::AssertionFailure() << "SendInput failed, error " << GetLastError();
    std::vector<HWND> Menus;
    if (!WaitUntil([&] { return !(Menus = VisibleWindows(Run.ProcessId(), "#32768")).empty(); }, ShortWait))
        return ::testing::AssertionFailure() << "no popup menu after the right click";
    // A message sent now is answered from inside the menu's own loop: once it
    // is, keys go to the menu rather than to a window behind it.
    if (!Run.Settle()) return ::testing::AssertionFailure() << "the program does not answer with its menu open";
    // An item under the pointer is selected by the menu itself, and the arrow
    // keys would then count from it: the pointer goes to the screen's far corner.
    const POINT Corner = {GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1};
    if (!SendInputs({MouseInput(Corner, 0)}) || !Run.Settle())
        return ::testing::AssertionFailure() << "the pointer could not leave the menu";
    for (WORD Key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN})
        if (!PressKey(Key)) return ::testing::AssertionFailure() << "the keys could not be sent";
    if (!WaitUntil([&] { return VisibleWindows(Run.ProcessId(), "#32768").empty(); }, ShortWait))
        return ::testing::AssertionFailure() << "the popup menu stays open";
    return ::testing::AssertionSuccess();
}

struct Viewer {
    HWND Window = nullptr;
    HWND Pane = nullptr;
    DWORD ProcessId = 0;
};

// Waits for the help viewer to show a topic whose first line is Heading.
::testing::AssertionResult WaitForTopic(Viewer& V, const std::string& Heading) {
    std::string Text;
    const bool Shown = WaitUntil(
        [&] {
            std::vector<HWND> Found = VisibleWindows(0, ViewerClass);
            if (Found.size() != 1) return false;
            V.Window = Found[0];
            V.Pane = TopicPane(V.Window);
            Text = V.Pane ? AskText(V.Pane) : "";
            return FirstLine(Text) == Heading;
        },
        ViewerWait);
    if (!Shown) {
        std::string Tree;
        for (HWND W : VisibleWindows(0, ViewerClass)) Tree += TreeOf(W);
        for (HWND W : VisibleWindows(0, "#32770")) Tree += "message box: " + TreeOf(W);
        return ::testing::AssertionFailure() << "the help viewer shows no topic headed \"" << Heading
                                             << "\"; its text: \"" << FirstLine(Text) << "\"; windows:\n"
                                             << Tree;
    }
    GetWindowThreadProcessId(V.Window, &V.ProcessId);
    return ::testing::AssertionSuccess();
}

// The rows of the pane that show hotspot text (green, as the viewer draws
// jumps), grouped into lines: the centre of each line's green run.
std::vector<POINT> JumpLines(HWND Pane) {
    std::vector<POINT> Lines;
    RECT R;
    GetClientRect(Pane, &R);
    HDC Screen = GetDC(nullptr);
    bool InLine = false;
    int Top = 0, Left = 0, Right = 0;
    const int Height = std::min<int>(R.bottom, 400), Width = std::min<int>(R.right, 300);
    for (int Y = 0; Y < Height; ++Y) {
        int L = -1, Rt = -1;
        for (int X = 0; X < Width; ++X) {
            const POINT P = ScreenPoint(Pane, X, Y);
            const COLORREF C = GetPixel(Screen, P.x, P.y);
            if (GetGValue(C) >= 0x60 && GetRValue(C) < 0x40 && GetBValue(C) < 0x40) {
                if (L < 0) L = X;
                Rt = X;
            }
        }
        if (L >= 0 && !InLine) InLine = true, Top = Y, Left = L, Right = Rt;
        if (L >= 0) Left = std::min(Left, L), Right = std::max(Right, Rt);
        if (L < 0 && InLine) {
            InLine = false;
            Lines.push_back(ScreenPoint(Pane, (Left + Right) / 2, (Top + Y - 1) / 2));
        }
    }
    ReleaseDC(nullptr, Screen);
    return Lines;
}

::testing::AssertionResult ViewerEnds(const Viewer& V) {
    HANDLE Process = OpenProcess(SYNCHRONIZE, FALSE, V.ProcessId);
    const bool Gone = WaitUntil([&] { return !IsWindow(V.Window); }, LongWait);
    const bool Ended = !Process || WaitForSingleObject(Process, LongWait) == WAIT_OBJECT_0;
    if (Process) CloseHandle(Process);
    if (!Gone) return ::testing::AssertionFailure() << "the help viewer's window stays after the program ended";
    if (!Ended) return ::testing::AssertionFailure() << "the help viewer's process runs on after the program ended";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult NoViewerOpen() {
    if (WaitUntil([] { return VisibleWindows(0, ViewerClass).empty(); }, ShortWait))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "a help viewer from before is still open";
}

// A failed case ends the program without its quit request: its viewer is
// closed here so that it cannot answer the next case's request.
struct CloseViewersAtEnd {
    ~CloseViewersAtEnd() {
        for (HWND W : VisibleWindows(0, ViewerClass)) PostMessageA(W, WM_CLOSE, 0, 0);
    }
};

// The Windows version that Wine reports to programs started from now on (the
// value winecfg's "Windows version" writes), put back as it was at the end.
class PrefixWindowsVersion {
public:
    explicit PrefixWindowsVersion(const char* Version) {
        RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine", 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr,
                        &FKey, nullptr);
        DWORD Size = sizeof FOld - 1;
        FHadOne = RegQueryValueExA(FKey, "Version", nullptr, nullptr, reinterpret_cast<BYTE*>(FOld), &Size) ==
                  ERROR_SUCCESS;
        FSet = RegSetValueExA(FKey, "Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(Version),
                              static_cast<DWORD>(strlen(Version) + 1)) == ERROR_SUCCESS;
    }
    ~PrefixWindowsVersion() {
        if (FHadOne) RegSetValueExA(FKey, "Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(FOld), lstrlenA(FOld) + 1);
        else RegDeleteValueA(FKey, "Version");
        RegCloseKey(FKey);
    }
    bool Set() const { return FSet; }

private:
    HKEY FKey = nullptr;
    char FOld[64] = {};
    bool FHadOne = false, FSet = false;
};

// A default browser for the prefix: Browser, registered as what opens .html.
class DefaultBrowser {
public:
    explicit DefaultBrowser(const std::string& Browser) {
        LONG Size = sizeof FOld - 1;
        FHadOne = RegQueryValueA(HKEY_CLASSES_ROOT, ".html", FOld, &Size) == ERROR_SUCCESS;
        const std::string Command = "\"" + Browser + "\" \"%1\"";
        FSet = RegSetValueA(HKEY_CLASSES_ROOT, ".html", REG_SZ, Kind, sizeof Kind - 1) == ERROR_SUCCESS &&
               RegSetValueA(HKEY_CLASSES_ROOT, "QuontaE2E.Page\\shell\\open\\command", REG_SZ, Command.c_str(),
                            static_cast<DWORD>(Command.size())) == ERROR_SUCCESS;
    }
    ~DefaultBrowser() {
        if (FHadOne) RegSetValueA(HKEY_CLASSES_ROOT, ".html", REG_SZ, FOld, static_cast<DWORD>(lstrlenA(FOld)));
        else RegDeleteKeyA(HKEY_CLASSES_ROOT, ".html");
        for (const char* Key : {"QuontaE2E.Page\\shell\\open\\command", "QuontaE2E.Page\\shell\\open",
                                "QuontaE2E.Page\\shell", "QuontaE2E.Page"})
            RegDeleteKeyA(HKEY_CLASSES_ROOT, Key);
    }
    bool Set() const { return FSet; }

private:
    static constexpr char Kind[] = "QuontaE2E.Page";
    char FOld[256] = {};
    bool FHadOne = false, FSet = false;
};

// A window of WinHelp's class, as the viewer has, on a thread of its own: every
// request that WinHelp passes to the viewer (the program's WinHelpA sends it
// to the first window of that class) is recorded here instead.
class WinHelpListener {
public:
    WinHelpListener() {
        FReady = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        FThread = CreateThread(nullptr, 0, Run, this, 0, nullptr);
        WaitForSingleObject(FReady, ShortWait);
    }
    ~WinHelpListener() {
        if (FWindow) PostMessageA(FWindow, WM_CLOSE, 0, 0);
        WaitForSingleObject(FThread, ShortWait);
        CloseHandle(FThread);
        CloseHandle(FReady);
    }
    bool Listening() const { return FWindow != nullptr; }
    // The command of each request so far (HELP_CONTENTS, HELP_QUIT ...).
    std::vector<WORD> Requests() {
        std::lock_guard<std::mutex> Lock(FMutex);
        return FRequests;
    }

private:
    static DWORD WINAPI Run(void* Self) {
        auto* L = static_cast<WinHelpListener*>(Self);
        WNDCLASSA Class = {};
        Class.lpfnWndProc = Proc;
        Class.hInstance = GetModuleHandleA(nullptr);
        Class.lpszClassName = ViewerClass;
        RegisterClassA(&Class);
        L->FWindow = CreateWindowA(ViewerClass, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, Class.hInstance, L);
        SetEvent(L->FReady);
        MSG M;
        while (L->FWindow && GetMessageA(&M, nullptr, 0, 0) > 0) DispatchMessageA(&M);
        return 0;
    }
    static LRESULT CALLBACK Proc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
        if (Msg == WM_NCCREATE)
            SetWindowLongPtrA(Wnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(LParam)->lpCreateParams));
        auto* L = reinterpret_cast<WinHelpListener*>(GetWindowLongPtrA(Wnd, GWLP_USERDATA));
        if (Msg == WM_COPYDATA && L) {
            // WinHelp's request: a size, then the command.
            const auto* Data = reinterpret_cast<const COPYDATASTRUCT*>(LParam);
            if (Data->cbData >= 4) {
                std::lock_guard<std::mutex> Lock(L->FMutex);
                L->FRequests.push_back(static_cast<const WORD*>(Data->lpData)[1]);
            }
            return TRUE;
        }
        if (Msg == WM_DESTROY) PostQuitMessage(0);
        return DefWindowProcA(Wnd, Msg, WParam, LParam);
    }

    HANDLE FThread = nullptr, FReady = nullptr;
    HWND FWindow = nullptr;
    std::mutex FMutex;
    std::vector<WORD> FRequests;
};

const std::string ContentsHeading = "Quonta \x82\xCC\x8E\x67\x82\xA2\x95\xFB";  // "Quonta の使い方"
const std::string RegisterHeading =  // "プログラムの登録と起動"
    "\x83\x76\x83\x8D\x83\x4F\x83\x89\x83\x80\x82\xCC\x93\x6F\x98\x5E\x82\xC6\x8B\x4E\x93\xAE";
const std::string HelpTitle = "Quonta \x83\x77\x83\x8B\x83\x76";  // "Quonta ヘルプ"

TEST(Help, TheMenuOpensTheContentsAJumpWorksAndTheViewerEndsWithTheProgram) {
    PrefixWindowsVersion Windows7("win7");
    ASSERT_TRUE(Windows7.Set());
    ASSERT_TRUE(NoViewerOpen());
    CloseViewersAtEnd Cleanup;
    QuontaSession Run;
    ASSERT_TRUE(Run.ShipHelp());
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));

    // The tab row, right of the last tab.
    const RECT LastTab = Window.TabRect(2);
    ASSERT_TRUE(ChooseHelp(Run, ScreenPoint(Window.PageControl, LastTab.right + 30, (LastTab.top + LastTab.bottom) / 2)));
    Viewer V;
    ASSERT_TRUE(WaitForTopic(V, ContentsHeading));
    EXPECT_EQ(TextOf(V.Window), HelpTitle) << "the caption is the help file's title";
    EXPECT_NE(V.ProcessId, Run.ProcessId()) << "the viewer is a program of its own";
    EXPECT_TRUE(Run.Running());

    // The first jump of the contents leads to the topic on registering. (Wine's
    // viewer counts a double-byte character as two when it places the later
    // jumps' clickable areas, so only this one lies where it shows.)
    std::vector<POINT> Jumps;
    WaitUntil([&] { return (Jumps = JumpLines(V.Pane)).size() >= 10; }, ShortWait);
    ASSERT_EQ(Jumps.size(), 10u) << "the contents shows one jump per other topic";
    ASSERT_TRUE(ClickAt(Jumps[0], false));
    ASSERT_TRUE(WaitForTopic(V, RegisterHeading));
    EXPECT_EQ(JumpLines(V.Pane).size(), 1u) << "the topic's one jump, back to the contents";

    PostMessageA(Run.Form(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(Run.WaitForExit(LongWait)) << "WM_CLOSE did not end the program";
    EXPECT_TRUE(ViewerEnds(V));
}

TEST(Help, AfterARegistrationInAnotherFolderTheHelpIsStillFound) {
    // Windows 8.1, the last one with a WinHelp viewer (a download there).
    PrefixWindowsVersion Windows81("win81");
    ASSERT_TRUE(Windows81.Set());
    ASSERT_TRUE(NoViewerOpen());
    CloseViewersAtEnd Cleanup;
    QuontaSession Run;
    ASSERT_TRUE(Run.ShipHelp());
    // A program in a folder without the help file: choosing it moves the current directory there.
    const std::string Other = Run.Folder() + "\\other";
    ASSERT_TRUE(CreateDirectoryA(Other.c_str(), nullptr));
    const std::string Tool = Other + "\\tool.exe";
    ASSERT_TRUE(CopyFileA(Run.ExePath().c_str(), Tool.c_str(), TRUE));
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));

    ASSERT_TRUE(ToForeground(Run.Form()));
    const RECT Slot = BoundsInParent(Window.Buttons[1]);
    ASSERT_TRUE(ClickAt(ScreenPoint(Window.Buttons[1], (Slot.right - Slot.left) / 2, (Slot.bottom - Slot.top) / 2),
                        false));
    HWND Dialog = Run.WaitForWindow("#32770", DialogWait);
    ASSERT_NE(Dialog, nullptr) << "no open-file dialog after clicking the empty slot";
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == Dialog; }, ShortWait));
    std::wstring Path(Tool.begin(), Tool.end());  // the test folders are ASCII
    ASSERT_TRUE(TypeText(Path));
    ASSERT_TRUE(PressKey(VK_RETURN));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(Dialog) || !IsWindowVisible(Dialog); }, LongWait))
        << "the open-file dialog stays open";
    ASSERT_TRUE(ShowsFace(Window.Buttons[1], Face::Icon)) << "the slot was not registered";

    // A page's free area, below its buttons.
    RECT Page;
    GetClientRect(Window.Sheets[0], &Page);
    ASSERT_TRUE(ChooseHelp(Run, ScreenPoint(Window.Sheets[0], Page.right - 4, Page.bottom - 4)));
    Viewer V;
    ASSERT_TRUE(WaitForTopic(V, ContentsHeading));

    PostMessageA(Run.Form(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(Run.WaitForExit(LongWait)) << "WM_CLOSE did not end the program";
    EXPECT_TRUE(ViewerEnds(V));
    std::string Saved;
    ASSERT_TRUE(Run.ReadSettings(Saved));
    EXPECT_NE(Saved.find("\r\n1=\xA2" + Tool + "\xA3"), std::string::npos) << "the registration was saved";
}

// Windows 10 has no WinHelp viewer: the same help opens as a page in the
// default browser. A page that is not there is named in a message first.
TEST(Help, OnWindows10TheMenuOpensThePageInTheDefaultBrowserAndWinHelpHearsNothing) {
    PrefixWindowsVersion Windows10("win10");
    ASSERT_TRUE(Windows10.Set());
    ASSERT_TRUE(NoViewerOpen());
    WinHelpListener WinHelp;
    ASSERT_TRUE(WinHelp.Listening());
    QuontaSession Run;
    const std::string Browser = Run.Folder() + "\\browser\\browser.exe";
    ASSERT_TRUE(PlaceRecorder(Browser));
    DefaultBrowser Default(Browser);
    ASSERT_TRUE(Default.Set());
    StartLog Log(Run.Folder() + "\\starts.log");
    MainWindow Window;
    ASSERT_TRUE(StartAndFind(Run, Window));
    const RECT LastTab = Window.TabRect(2);
    const POINT TabRow = ScreenPoint(Window.PageControl, LastTab.right + 30, (LastTab.top + LastTab.bottom) / 2);

    ASSERT_TRUE(ChooseHelp(Run, TabRow));
    MessageBoxWindow Box;
    ASSERT_TRUE(Box.Find(Run.ProcessId(), LongWait)) << "no message for the missing page";
    EXPECT_EQ(Box.Caption(), L"Quonta");
    EXPECT_EQ(Box.Text(), L"次のヘルプファイルが見つかりません。\n\n" + Wide(Run.Folder()) + L"\\quonta.html");
    Box.Press(IDOK);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(Box.Box) || !IsWindowVisible(Box.Box); }, ShortWait));

    ASSERT_TRUE(Run.ShipHelp());
    ASSERT_TRUE(ChooseHelp(Run, TabRow));
    ASSERT_TRUE(Log.WaitFor(1)) << "the browser was not started";
    ASSERT_TRUE(ChildrenEnded(Run.ProcessId()));
    const auto Records = Log.Records();
    ASSERT_EQ(Records.size(), 1u) << "the missing page started the browser";
    EXPECT_EQ(Records[0].Module, Browser);
    EXPECT_EQ(Records[0].CommandLine, "\"" + Browser + "\" \"" + Run.Folder() + "\\quonta.html\"");
    EXPECT_TRUE(VisibleWindows(0, ViewerClass).empty()) << "a WinHelp viewer showed";

    PostMessageA(Run.Form(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(Run.WaitForExit(LongWait)) << "WM_CLOSE did not end the program";
    EXPECT_EQ(WinHelp.Requests(), std::vector<WORD>{}) << "WinHelp was asked something, or told to quit at the end";
}

}  // namespace
