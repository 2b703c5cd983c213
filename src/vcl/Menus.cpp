/*
 * Menu items form a tree: each item keeps its sub-items in order and a pointer to its one parent,
 * and Add, Remove and the destructor keep both sides of that link in step. A popup menu owns a
 * root item whose sub-items are its entries. PopupFrom fires OnPopup, lets the backend show the
 * menu, and clicks whichever item comes back.
 */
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
    // The walk climbs from this item through its parents, so adding this item's own ancestor,
    // which would make a cycle, throws instead.
    for (TMenuItem* P = this; P; P = P->FParent)
        if (P == Item) throw Exception(L"メニュー項目を自分の中に加えることはできません");
    // An item has one parent at a time, so it leaves its old parent before joining this one.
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

// Controls that name this menu hear of its end through their free notification.
TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::PopupFrom(TWindowHandle OwnerWindow, int X, int Y) {
    if (OnPopup) OnPopup(this);
    // TrackPopup returns null when the user picks nothing, and then no item is clicked.
    if (TMenuItem* Chosen = WinApi::TrackPopup(*FItems, X, Y, OwnerWindow)) Chosen->Click();
}
