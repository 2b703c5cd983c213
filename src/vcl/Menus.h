// Popup menus. The native menu is built afresh for every popup from the items
// as they are then, so captions and check marks need no syncing.
#pragma once

#include <string>
#include <vector>

#include "Classes.h"
#include "Types.h"

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    // A fixed text of the program; L"-" makes a separator line.
    std::wstring Caption;
    bool Checked = false;
    bool Enabled = true;
    TNotifyEvent OnClick;

    bool IsLine() const { return Caption == L"-"; }

    // Sub-items, in menu order. An item belongs to at most one parent item;
    // whoever owns it, its destruction takes it out of the menu.
    void Add(TMenuItem* Item);
    void Remove(TMenuItem* Item);
    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int Index) const { return FItems.at(static_cast<size_t>(Index)); }
    TMenuItem* Parent() const { return FParent; }

    // What choosing the item does: fires OnClick.
    virtual void Click();

private:
    TMenuItem* FParent = nullptr;
    std::vector<TMenuItem*> FItems;
};

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;

    // The root item; its sub-items are the menu's entries.
    TMenuItem* Items() const { return FItems; }
    // The control whose right click opened the menu, set before each popup.
    TComponent* PopupComponent = nullptr;
    TNotifyEvent OnPopup;

    // Shows the menu at the screen point and, once the user has chosen an
    // item, calls its Click.
    void Popup(int X, int Y) { PopupFrom(nullptr, X, Y); }
    // The same, with the menu belonging to OwnerWindow (none: a hidden window
    // of the backend's).
    virtual void PopupFrom(TWindowHandle OwnerWindow, int X, int Y);

private:
    TMenuItem* FItems;
};
