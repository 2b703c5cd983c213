#include "Menus.h"

#include <algorithm>

#include "MenusApi.h"

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
    if (FParent) FParent->Remove(this);
    // Sub-items may belong to another owner and live on.
    for (TMenuItem* Item : FItems) Item->FParent = nullptr;
    FItems.clear();
}

void TMenuItem::Add(TMenuItem* Item) {
    if (!Item || Item == this) return;
    for (TMenuItem* P = this; P; P = P->FParent)
        if (P == Item) throw Exception(L"メニュー項目を自分の中に加えることはできません");
    if (Item->FParent) Item->FParent->Remove(Item);
    FItems.push_back(Item);
    Item->FParent = this;
}

void TMenuItem::Remove(TMenuItem* Item) {
    auto It = std::find(FItems.begin(), FItems.end(), Item);
    if (It == FItems.end()) return;
    FItems.erase(It);
    Item->FParent = nullptr;
}

void TMenuItem::Click() {
    if (OnClick) OnClick(this);
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), FItems(new TMenuItem(this)) {}

TPopupMenu::~TPopupMenu() {
    // Controls that name this menu must not keep a dangling pointer to it.
    for (TControl* C : FUsers) C->FPopupMenu = nullptr;
    FUsers.clear();
}

void TPopupMenu::AddUser(TControl* Control) { FUsers.push_back(Control); }

void TPopupMenu::RemoveUser(TControl* Control) {
    auto It = std::find(FUsers.begin(), FUsers.end(), Control);
    if (It != FUsers.end()) FUsers.erase(It);
}

void TPopupMenu::Popup(int X, int Y) {
    if (OnPopup) OnPopup(this);
    // The menu needs a window of ours to belong to: the one clicked, else the owner's.
    TWindowHandle OwnerWnd = nullptr;
    for (TComponent* C : {PopupComponent, Owner()}) {
        auto* W = dynamic_cast<TWinControl*>(C);
        if (W && W->HandleAllocated()) {
            OwnerWnd = W->Handle();
            break;
        }
    }
    if (TMenuItem* Chosen = WinApi::TrackPopup(*FItems, X, Y, OwnerWnd)) Chosen->Click();
}
