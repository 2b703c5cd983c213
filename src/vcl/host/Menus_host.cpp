#include "../Menus.h"
#include "../MenusApi.h"
#include "HostGui.h"

namespace WinApi {

// Records the menu as it would show (captions joined by '|', a check mark as a
// leading '*') and chooses the item the test asked for, if any.
TMenuItem* TrackPopup(const TMenuItem& Root, int X, int Y, TWindowHandle Owner) {
    HostGui& G = HostGui::Get();
    std::wstring Shown;
    for (int I = 0; I < Root.Count(); ++I) {
        if (I) Shown += L'|';
        if (Root.Items(I)->Checked) Shown += L'*';
        Shown += Root.Items(I)->Caption;
    }
    G.Record("TrackPopupMenu", Owner, {X, Y, reinterpret_cast<intptr_t>(&Root)}, Shown);
    const int Choice = G.PopupChoice;
    G.PopupChoice = -1;
    if (Choice < 0 || Choice >= Root.Count()) return nullptr;
    TMenuItem* Item = Root.Items(Choice);
    return Item->IsLine() || !Item->Enabled ? nullptr : Item;
}

}  // namespace WinApi
