/*
 * Shows a popup menu built from a TMenuItem tree and returns the leaf item the user picked.
 * TrackPopup finds the owning top-level window, or the hidden window from FallbackOwner. Build
 * then turns the tree into nested Win32 menus and numbers each command leaf into a vector. The
 * menu runs modally with TPM_RETURNCMD, so the chosen number comes back as the return value and is
 * mapped back to its item after the menu is destroyed. The vector lives only for one call, so the
 * numbers mean nothing outside it.
 */
#include <windows.h>

#include <vector>

#include "../Menus.h"
#include "../MenusApi.h"
#include "LastError.h"

namespace {

// A menu must belong to a window of ours; when the caller has none at hand it
// belongs to this hidden one.
HWND FallbackOwner() {
    // Kept for the life of the process and created again only when IsWindow says the window is
    // gone.
    static HWND Wnd = nullptr;
    if (Wnd && IsWindow(Wnd)) return Wnd;
    WNDCLASSEXW Wc{};
    Wc.cbSize = sizeof Wc;
    Wc.lpfnWndProc = DefWindowProcW;
    Wc.hInstance = GetModuleHandleW(nullptr);
    Wc.lpszClassName = L"TPopupMenu";
    // If a window of this class was created before and has since been destroyed, registration
    // fails with ERROR_CLASS_ALREADY_EXISTS, and that case counts as success.
    if (!RegisterClassExW(&Wc)) {
        const DWORD Error = GetLastError();
        if (Error != ERROR_CLASS_ALREADY_EXISTS)
            throw Exception(LastErrorText(Error, L"ウィンドウクラス TPopupMenu を登録できません"));
    }
    // The window is zero-sized, is never shown, and its tool-window style keeps it off the
    // taskbar.
    Wnd = CreateWindowExW(WS_EX_TOOLWINDOW, L"TPopupMenu", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
    CheckCreated(Wnd, L"メニューの持ち主のウィンドウ");
    return Wnd;
}

// Recurses into every item that has children and appends each submenu with MF_POPUP, so
// DestroyMenu on the root frees the submenus too. Leaves get ids 1, 2, 3 and so on in depth-first
// order: each id is Commands.size() right after its push, so id N names Commands[N-1].
HMENU Build(const TMenuItem& Root, std::vector<TMenuItem*>& Commands) {
    HMENU Menu = CreatePopupMenu();
    for (int I = 0; I < Root.Count(); ++I) {
        TMenuItem* Item = Root.Items(I);
        if (Item->IsLine()) {
            AppendMenuW(Menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        UINT Flags = MF_STRING | (Item->Checked ? MF_CHECKED : 0u) | (Item->Enabled ? 0u : MF_GRAYED);
        if (Item->Count() > 0) {
            AppendMenuW(Menu, Flags | MF_POPUP, reinterpret_cast<UINT_PTR>(Build(*Item, Commands)),
                        Item->Caption.c_str());
        } else {
            Commands.push_back(Item);
            // Id 0 is never given out, because TrackPopupMenu returns 0 when nothing is chosen.
            AppendMenuW(Menu, Flags, Commands.size(), Item->Caption.c_str());
        }
    }
    return Menu;
}

}  // namespace

namespace WinApi {

TMenuItem* TrackPopup(const TMenuItem& Root, int X, int Y, TWindowHandle Owner) {
    // A child window's handle is lifted to its root window, which is the one brought to the
    // foreground.
    HWND OwnerWnd = Owner ? GetAncestor(static_cast<HWND>(Owner), GA_ROOT) : FallbackOwner();
    std::vector<TMenuItem*> Commands;
    HMENU Menu = Build(Root, Commands);
    // Without these two the menu stays open when the user clicks elsewhere.
    SetForegroundWindow(OwnerWnd);
    const UINT Chosen = static_cast<UINT>(TrackPopupMenu(
        Menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, X, Y, 0, OwnerWnd, nullptr));
    PostMessageW(OwnerWnd, WM_NULL, 0, 0);
    DestroyMenu(Menu);
    // Example: with three leaves, a return of 2 gives Commands[1]. A dismissed menu returns 0, and
    // 0 or any value outside 1..3 gives nullptr.
    return Chosen >= 1 && Chosen <= Commands.size() ? Commands[Chosen - 1] : nullptr;
}

}  // namespace WinApi
