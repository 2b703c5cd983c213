/*
 * Keeps an in-memory model of the windowing system in one process-wide HostGui: a map of windows
 * with their parent or owner, styles, bounds, text, visibility and enabled state, plus focus,
 * capture, the active window and a z-order list. The WinApi calls here record themselves in Calls,
 * update that map and send the messages the system would send through Send, which hands each one
 * to the single registered handler together with the window's object. Creating a window sends
 * NcCreate and then Create. Destroying one sends Destroy, takes its child and owned windows down,
 * then sends NcDestroy and erases the entry. Client geometry comes from frame insets scaled to the
 * DPI of the monitor under the top-level window.
 */
#include "../WinApi.h"
#include "Controls.h"
#include "HostGui.h"

#include <algorithm>

// Frame widths are counted in 96-dpi pixels: 3 for a dialog or modal frame, otherwise 1 for a
// plain border. A thick frame adds 1 and a client edge adds 2. A caption adds 19 to the top only
// when every bit of ws::Caption is set.
TRect HostGui::FrameInsets(uint32_t Style, uint32_t ExStyle, int Dpi) {
    int Edge = 0;
    if ((Style & ws::DlgFrame) || (ExStyle & ws::ExDlgModalFrame))
        Edge = 3;
    else if (Style & ws::Border)
        Edge = 1;
    if (Style & ws::ThickFrame) Edge += 1;
    if (ExStyle & ws::ExClientEdge) Edge += 2;
    int Caption = (Style & ws::Caption) == ws::Caption ? 19 : 0;
    // Scales with rounding half up. For example, at 144 dpi an edge of 4 becomes (576+48)/96 = 6
    // and the caption of 19 becomes (2736+48)/96 = 29.
    Edge = (Edge * Dpi + 48) / 96;
    Caption = (Caption * Dpi + 48) / 96;
    return {Edge, Edge + Caption, Edge, Edge};
}

// Follows Parent links, not Owner links, up to the top window, and stops early at a handle the map
// does not know.
int HostGui::DpiOf(TWindowHandle Wnd) const {
    for (;;) {
        auto It = Windows.find(Wnd);
        if (It == Windows.end() || !It->second.Parent) break;
        Wnd = It->second.Parent;
    }
    // When the top handle is unknown, or no monitor's area holds the middle of its bounds, the
    // result is SystemDpi. Otherwise the first monitor in the list that holds it decides.
    auto It = Windows.find(Wnd);
    if (It == Windows.end()) return SystemDpi;
    const TRect& B = It->second.Bounds;
    const TPoint Middle{(B.Left + B.Right) / 2, (B.Top + B.Bottom) / 2};
    for (const Monitor& M : Monitors)
        if (M.Area.Contains(Middle)) return M.Dpi;
    return SystemDpi;
}

HostGui& HostGui::Get() {
    // Built on the first call; later calls return the same object.
    static HostGui G;
    return G;
}

void HostGui::Reset() {
    // The library sets its handler once per run, as it does on Win32.
    const WinApi::TMessageHandler Handler = Get().Handler;
    // Assigns into the same static object, so references taken from Get stay valid. References
    // into its maps and vectors do not. Without restoring Handler afterwards, every Send would
    // return 0 unanswered.
    Get() = HostGui();
    Get().Handler = Handler;
}

void HostGui::Record(const std::string& Name, void* Target, std::vector<intptr_t> Args, std::wstring Text) {
    HostCall C;
    C.Name = Name;
    C.Target = Target;
    C.Args = std::move(Args);
    C.Text = std::move(Text);
    Calls.push_back(std::move(C));
}

// A null Target matches calls on any target. Matches are copied out in the order they were
// recorded.
std::vector<HostCall> HostGui::CallsNamed(const std::string& Name, const void* Target) const {
    std::vector<HostCall> Out;
    for (const HostCall& C : Calls)
        if (C.Name == Name && (!Target || C.Target == Target)) Out.push_back(C);
    return Out;
}

intptr_t HostGui::Send(TWindowHandle Wnd, uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
    auto It = Windows.find(Wnd);
    // Returns 0 without delivering anything when the window is unknown, has no object, or no
    // handler has been set.
    if (It == Windows.end() || !It->second.Object || !Handler) return 0;
    TMessage M;
    M.Msg = Msg;
    M.WParam = WParam;
    M.LParam = LParam;
    return Handler(It->second.Object, Wnd, M);
}

namespace {

HostGui& G() { return HostGui::Get(); }

// The client area's top-left corner on the screen: the window's corner in its
// parent's client area (on the screen at the top) and its frame.
TPoint ClientOrigin(TWindowHandle Wnd) {
    auto It = G().Windows.find(Wnd);
    if (It == G().Windows.end()) return {};
    const HostWindow& W = It->second;
    const TRect In = HostGui::FrameInsets(W.Style, W.ExStyle, G().DpiOf(Wnd));
    // The window's corner in its parent's client area plus its own frame insets at its own DPI. A
    // window without a parent has its Bounds taken as screen coordinates.
    TPoint P{W.Bounds.Left + In.Left, W.Bounds.Top + In.Top};
    // Adds the parent's client origin, recursively. For example, a parent whose client origin is
    // (104,73) and a bordered child at (10,5) with insets of 1 give (115,79).
    if (W.Parent) {
        const TPoint Above = ClientOrigin(W.Parent);
        P.X += Above.X;
        P.Y += Above.Y;
    }
    return P;
}

void DestroyTree(TWindowHandle Wnd) {
    // An unknown or already erased handle does nothing, so a window that is both a child and owned
    // is torn down only once.
    if (!G().Windows.count(Wnd)) return;
    // Capture is dropped before Destroy, and the window hears CaptureChanged with no new capture
    // window.
    if (G().Capture == Wnd) {
        G().Capture = nullptr;
        G().Send(Wnd, wm::CaptureChanged, 0, 0);
    }
    G().Send(Wnd, wm::Destroy);
    // Children and owned windows are gathered first, because the recursion erases from Windows and
    // would break an iteration over it.
    std::vector<TWindowHandle> Children;
    for (const auto& W : G().Windows)
        if (W.second.Parent == Wnd || W.second.Owner == Wnd) Children.push_back(W.first);
    for (TWindowHandle C : Children) DestroyTree(C);
    // NcDestroy reaches the window after all its descendants are gone, as the system orders it.
    G().Send(Wnd, wm::NcDestroy);
    G().Windows.erase(Wnd);
    // Clears focus, the active window and the window under the pointer without sending any
    // message, so no later query returns the erased handle.
    if (G().Focus == Wnd) G().Focus = nullptr;
    if (G().Active == Wnd) G().Active = nullptr;
    G().ZOrder.erase(std::remove(G().ZOrder.begin(), G().ZOrder.end(), Wnd), G().ZOrder.end());
    if (G().WindowAtPointer == Wnd) G().WindowAtPointer = nullptr;
}

}  // namespace

namespace WinApi {

// One handler serves every window; Reset keeps it.
void SetMessageHandler(TMessageHandler Handler) { G().Handler = Handler; }

TWindowHandle CreateControlWindow(void* Object, const TCreateParams& Params) {
    // Each handle is the next value of a counter that steps by 0x10, shared with icons, fonts and
    // other host handles.
    TWindowHandle H = reinterpret_cast<TWindowHandle>(G().NextHandle);
    G().NextHandle += 0x10;
    HostWindow W;
    W.Object = Object;
    (Params.Style & ws::Child ? W.Parent : W.Owner) = Params.WndParent;
    W.ExStyle = Params.ExStyle;
    W.ClassName = Params.WinClassName;
    W.SysClassName = Params.SysClassName;
    W.Style = Params.Style;
    W.Bounds = {Params.X, Params.Y, Params.X + Params.Width, Params.Y + Params.Height};
    W.Text = Params.Caption;
    W.Visible = (Params.Style & ws::Visible) != 0;
    W.Enabled = (Params.Style & ws::Disabled) == 0;
    // As the system keeps them: the class has its first window's icons; a
    // window with others has them set on it.
    const auto Class = G().ClassIcons.emplace(Params.WinClassName, std::make_pair(Params.Icon, Params.SmallIcon));
    W.Icon = Class.first->second.first;
    W.SmallIcon = Class.first->second.second;
    // A window with its own icons that differ from its class's gets them set and a SetWindowIcons
    // call recorded. For example, with class icons A,B and Params A,C, the window shows A,C. A
    // null Params.Icon keeps the class icons.
    if (Params.Icon && (W.Icon != Params.Icon || W.SmallIcon != Params.SmallIcon)) {
        W.Icon = Params.Icon;
        W.SmallIcon = Params.SmallIcon;
        G().Record("SetWindowIcons", H,
                   {reinterpret_cast<intptr_t>(Params.Icon), reinterpret_cast<intptr_t>(Params.SmallIcon)});
    }
    // The window is in the map before NcCreate, so Send can reach its object and the handler can
    // tie the window to its control.
    G().Windows[H] = W;
    G().ZOrder.push_back(H);
    G().Record("CreateWindowEx", H, {static_cast<intptr_t>(Params.Style), static_cast<intptr_t>(Params.ExStyle)},
               Params.WinClassName);
    G().Send(H, wm::NcCreate);
    G().Send(H, wm::Create);
    return H;
}

void DestroyWindow(TWindowHandle Wnd) {
    G().Record("DestroyWindow", Wnd);
    DestroyTree(Wnd);
}

void* ObjectOfWindow(TWindowHandle Wnd) {
    auto It = G().Windows.find(Wnd);
    return It == G().Windows.end() ? nullptr : It->second.Object;
}

// Returns only the parent; an owned top-level window answers null.
TWindowHandle GetParent(TWindowHandle Wnd) {
    auto It = G().Windows.find(Wnd);
    return It == G().Windows.end() ? nullptr : It->second.Parent;
}

// Recorded even when the window is unknown.
void SetParent(TWindowHandle Wnd, TWindowHandle NewParent) {
    G().Record("SetParent", Wnd, {reinterpret_cast<intptr_t>(NewParent)});
    auto It = G().Windows.find(Wnd);
    if (It != G().Windows.end()) It->second.Parent = NewParent;
}

void SetWindowPos(TWindowHandle Wnd, int X, int Y, int Width, int Height) {
    G().Record("SetWindowPos", Wnd, {X, Y, Width, Height});
    auto It = G().Windows.find(Wnd);
    if (It != G().Windows.end()) It->second.Bounds = {X, Y, X + Width, Y + Height};
}

// Wnd is removed first and reinserted just after After. A null After, or one not in the list, puts
// Wnd at the front. For example, [A,B,C] with SetWindowZOrder(A, C) becomes [B,C,A].
void SetWindowZOrder(TWindowHandle Wnd, TWindowHandle After) {
    G().Record("SetWindowZOrder", Wnd, {reinterpret_cast<intptr_t>(After)});
    auto& Z = G().ZOrder;
    auto It = std::find(Z.begin(), Z.end(), Wnd);
    if (It != Z.end()) Z.erase(It);
    auto At = After ? std::find(Z.begin(), Z.end(), After) : Z.end();
    Z.insert(At == Z.end() ? Z.begin() : At + 1, Wnd);
}

// Changes the style silently, with no call recorded.
void SetWindowStyleBits(TWindowHandle Wnd, uint32_t Bits, bool On) {
    auto It = G().Windows.find(Wnd);
    if (It == G().Windows.end()) return;
    It->second.Style = On ? (It->second.Style | Bits) : (It->second.Style & ~Bits);
}

TRect GetWindowBounds(TWindowHandle Wnd) {
    auto It = G().Windows.find(Wnd);
    return It == G().Windows.end() ? TRect{} : It->second.Bounds;
}

TRect GetClientRect(TWindowHandle Wnd) {
    auto It = G().Windows.find(Wnd);
    if (It == G().Windows.end()) return {};
    const TRect In = HostGui::FrameInsets(It->second.Style, It->second.ExStyle, G().DpiOf(Wnd));
    const TRect& B = It->second.Bounds;
    // Bounds minus insets, clamped at zero. For example, a 200×100 window with a border (1) and a
    // client edge (+2) at 96 dpi gives a 194×94 client area.
    return {0, 0, std::max(0, B.Width() - In.Left - In.Right), std::max(0, B.Height() - In.Top - In.Bottom)};
}

void ShowWindow(TWindowHandle Wnd, bool Visible) {
    G().Record("ShowWindow", Wnd, {Visible});
    auto It = G().Windows.find(Wnd);
    if (It != G().Windows.end()) It->second.Visible = Visible;
    // Hiding the active window leaves none active; showing a window never activates it.
    if (!Visible && G().Active == Wnd) G().Active = nullptr;
}

void EnableWindow(TWindowHandle Wnd, bool Enabled) {
    G().Record("EnableWindow", Wnd, {Enabled});
    auto It = G().Windows.find(Wnd);
    if (It != G().Windows.end()) It->second.Enabled = Enabled;
}

void SetWindowTextW(TWindowHandle Wnd, const std::wstring& Text) {
    G().Record("SetWindowTextW", Wnd, {}, Text);
    auto It = G().Windows.find(Wnd);
    if (It != G().Windows.end()) It->second.Text = Text;
}

// Only recorded; no paint message follows.
void InvalidateRect(TWindowHandle Wnd, bool Erase) { G().Record("InvalidateRect", Wnd, {Erase}); }

// What DefWindowProc does with the messages whose default the library relies on.
intptr_t CallDefaultProc(TWindowHandle Wnd, TMessage& M) {
    auto It = G().Windows.find(Wnd);
    if (It == G().Windows.end()) return 0;
    switch (M.Msg) {
        // The pointer's client coordinates sit in LParam as signed 16-bit halves, X low and Y
        // high. For example, 0xFFFF000A is (10,-1). They are converted to the screen and packed
        // back the same way, so a negative value such as -5 travels as 0xFFFB.
        case wm::RButtonUp: {
            // The release of a right click asks for the context menu, at the pointer.
            const TPoint S = ClientToScreen(Wnd, {static_cast<int16_t>(M.LParam & 0xFFFF),
                                                  static_cast<int16_t>((M.LParam >> 16) & 0xFFFF)});
            G().Send(Wnd, wm::ContextMenu, reinterpret_cast<uintptr_t>(Wnd),
                     static_cast<intptr_t>((static_cast<uint32_t>(static_cast<uint16_t>(S.Y)) << 16) |
                                           static_cast<uint16_t>(S.X)));
            return 0;
        }
        // Each child forwards to its parent until a window that is not a child, or has no parent,
        // answers 0.
        case wm::ContextMenu:
            // A child hands it on to its parent.
            if ((It->second.Style & ws::Child) && It->second.Parent)
                return G().Send(It->second.Parent, wm::ContextMenu, M.WParam, M.LParam);
            return 0;
        default:
            return 0;
    }
}

void SetFocus(TWindowHandle Wnd) {
    // Recorded even when focus does not change.
    G().Record("SetFocus", Wnd);
    TWindowHandle Old = G().Focus;
    if (Old == Wnd) return;
    // Focus changes before either message, so both handlers already see the new focus. A null Wnd
    // clears focus and sends only KillFocus.
    G().Focus = Wnd;
    if (Old) G().Send(Old, wm::KillFocus, reinterpret_cast<uintptr_t>(Wnd));
    if (Wnd) G().Send(Wnd, wm::SetFocus, reinterpret_cast<uintptr_t>(Old));
}

TWindowHandle GetFocus() { return G().Focus; }

TWindowHandle GetActiveWindow() { return G().Active; }

// An unknown window has origin (0,0), so the point comes back unchanged.
TPoint ScreenToClient(TWindowHandle Wnd, TPoint P) {
    TPoint O = ClientOrigin(Wnd);
    return {P.X - O.X, P.Y - O.Y};
}

TPoint ClientToScreen(TWindowHandle Wnd, TPoint P) {
    TPoint O = ClientOrigin(Wnd);
    return {P.X + O.X, P.Y + O.Y};
}

// Ignores the point; tests set WindowAtPointer.
TWindowHandle WindowFromPoint(TPoint) { return G().WindowAtPointer; }

void SendFont(TWindowHandle Wnd, TFontHandle Font) { G().Record("WM_SETFONT", Wnd, {reinterpret_cast<intptr_t>(Font)}); }

TWindowHandle SetCapture(TWindowHandle Wnd) {
    G().Record("SetCapture", Wnd);
    TWindowHandle Old = G().Capture;
    G().Capture = Wnd;
    // The previous holder hears CaptureChanged, with the new window in LParam, only when it
    // differs from Wnd.
    if (Old && Old != Wnd) G().Send(Old, wm::CaptureChanged, 0, reinterpret_cast<intptr_t>(Wnd));
    return Old;
}

void ReleaseCapture() {
    G().Record("ReleaseCapture", nullptr);
    TWindowHandle Old = G().Capture;
    G().Capture = nullptr;
    if (Old) G().Send(Old, wm::CaptureChanged, 0, 0);
}

TWindowHandle GetCapture() { return G().Capture; }

TPoint GetCursorPos() { return G().CursorPos; }

void GetKeyboardState(uint8_t (&State)[256]) {
    G().Record("GetKeyboardState", nullptr);
    for (int I = 0; I < 256; ++I) State[I] = G().KeyState[I];
}

// Only the low byte of the key code is used. For example, a state byte of 0x81 yields 0xFF81,
// which as int16 is -127: negative means down, and the low bit means toggled.
int16_t GetKeyState(int VirtualKey) {
    uint8_t B = G().KeyState[VirtualKey & 0xFF];
    // Down: the high bit of the 16-bit answer; toggled: the low bit.
    return static_cast<int16_t>(((B & 0x80) ? 0xFF80 : 0) | (B & 1));
}

void SetCursor(TCursor Cursor) { G().Record("SetCursor", nullptr, {Cursor}); }

void ShowErrorBox(const std::wstring& Message) { G().Record("MessageBoxW", nullptr, {}, Message); }

}  // namespace WinApi
