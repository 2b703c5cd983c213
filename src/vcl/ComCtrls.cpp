/*
 * Pages and plain tab rows built on the system tab control. A TTabSheet joins a TPageControl
 * through SetPageControl, which calls RemovePage on the old control and InsertPage on the new one,
 * so FPages holds the pages in tab order. While a window exists, each page has a tab item at its
 * own index, and CreateWnd rebuilds all items from FPages. ShowActivePage selects the active
 * page's tab, lays every page over the display area and shows only that page. A selection change
 * made by the user arrives as CN_NOTIFY. TTabControl keeps only captions and a selected index.
 */
#include "ComCtrls.h"

#include <algorithm>

#include "FormsApi.h"
#include "SysUtils.h"
#include "WinApi.h"

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(ControlStyle() | csAcceptsControls);
    // A page stays hidden until its page control makes it the shown one.
    SetVisible(false);
}

// Leaving the page control here takes the page out of FPages before it is gone, so the control
// keeps no pointer to it.
TTabSheet::~TTabSheet() { SetPageControl(nullptr); }

void TTabSheet::SetPageControl(TPageControl* Value) {
    if (FPageControl == Value) return;
    if (FPageControl) FPageControl->RemovePage(this);
    // FPageControl is set before InsertPage runs, because InsertPage may call SetActivePage, which
    // accepts only a page whose PageControl() is that control.
    FPageControl = Value;
    SetParent(Value);
    if (Value) Value->InsertPage(this);
}

// Linear search of the page control's list; -1 when the page has no page control.
int TTabSheet::PageIndex() const {
    if (!FPageControl) return -1;
    for (int I = 0; I < FPageControl->PageCount(); ++I)
        if (FPageControl->Pages(I) == this) return I;
    return -1;
}

void TTabSheet::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.WinClassName = L"TTabSheet";
    Params.ExStyle |= ws::ExControlParent;
}

void TTabSheet::CaptionChanged() {
    TWinControl::CaptionChanged();
    if (FPageControl) FPageControl->UpdateTab(this);
}

namespace {

// The space around a tab's caption and a tab's least width grow with the
// resolution like the caption. A new window at 96 dots per inch keeps the
// system's own.
void ScaleTabPadding(TWinControl& Tabs, bool New = false) {
    const TScaler& S = Tabs.Scaler();
    // Called from CreateWnd at the design resolution, it sets nothing, so the system's defaults
    // stay.
    if (!Tabs.HandleAllocated() || (New && S.IsDesign())) return;
    WinApi::TabSetPadding(Tabs.Handle(), S.Scale(WinApi::TabPaddingX), S.Scale(WinApi::TabPaddingY));
    // At the design resolution the least width is passed as -1, leaving the system's own.
    WinApi::TabSetMinWidth(Tabs.Handle(), S.IsDesign() ? -1 : S.Scale(WinApi::TabMinWidth));
    // The control measures its tabs when it is given a font.
    if (!New) WinApi::SendFont(Tabs.Handle(), Tabs.Font()->Handle());
}

}  // namespace

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(ControlStyle() | csAcceptsControls);
    SetTabStop(true);
}

// Pages are detached from the back, not deleted; each SetPageControl(nullptr) erases that page
// through RemovePage, so the loop ends when FPages is empty.
TPageControl::~TPageControl() {
    while (!FPages.empty()) FPages.back()->SetPageControl(nullptr);
}

void TPageControl::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.WinClassName = L"TPageControl";
    Params.SysClassName = L"SysTabControl32";
    Params.Style |= ws::ClipChildren | ws::ClipSiblings;
    if (FTabPosition == tpBottom) Params.Style |= WinApi::TCS_BOTTOM_STYLE;
}

void TPageControl::CreateWnd() {
    TWinControl::CreateWnd();
    ScaleTabPadding(*this, true);
    for (size_t I = 0; I < FPages.size(); ++I)
        WinApi::TabInsertItem(Handle(), static_cast<int>(I), FPages[I]->CaptionW());
    // Page windows get control ids from 1: the first page 1, the third 3.
    for (size_t I = 0; I < FPages.size(); ++I) WinApi::SetControlId(FPages[I]->Handle(), static_cast<int>(I) + 1);
    ShowActivePage();
}

void TPageControl::InsertPage(TTabSheet* Page) {
    FPages.push_back(Page);
    if (HandleAllocated())
        WinApi::TabInsertItem(Handle(), static_cast<int>(FPages.size()) - 1, Page->CaptionW());
    // The first page to join becomes the active one.
    if (!FActivePage) SetActivePage(Page);
}

void TPageControl::RemovePage(TTabSheet* Page) {
    FPages.erase(std::remove(FPages.begin(), FPages.end(), Page), FPages.end());
    // When the active page leaves, the first remaining page becomes active, or null when none is
    // left.
    if (FActivePage == Page) FActivePage = FPages.empty() ? nullptr : FPages.front();
}

void TPageControl::UpdateTab(TTabSheet* Page) {
    if (HandleAllocated()) WinApi::TabSetItemText(Handle(), Page->PageIndex(), Page->CaptionW());
}

void TPageControl::SetActivePage(TTabSheet* Page) {
    // A page of another page control is ignored; null is accepted and leaves every page hidden.
    if (Page && Page->PageControl() != this) return;
    FActivePage = Page;
    ShowActivePage();
}

namespace {

// Both tab controls move their row through the system control's own style bit.
void SetTabRowStyle(TWindowHandle Tab, TTabPosition Value) {
    uint32_t Style = WinApi::GetWindowStyle(Tab);
    if (Value == tpBottom)
        Style |= WinApi::TCS_BOTTOM_STYLE;
    else
        Style &= ~WinApi::TCS_BOTTOM_STYLE;
    WinApi::SetWindowStyle(Tab, Style);
}

}  // namespace

void TPageControl::SetTabPosition(TTabPosition Value) {
    if (FTabPosition == Value) return;
    FTabPosition = Value;
    if (!HandleAllocated()) return;
    // The style bit changes on the live window, which moves the display area, so the pages are
    // laid out again.
    SetTabRowStyle(Handle(), Value);
    LayoutPages();
    Invalidate();
}

void TPageControl::BoundsChanged() {
    TWinControl::BoundsChanged();
    LayoutPages();
}

void TPageControl::FontChanged() {
    TWinControl::FontChanged();
    LayoutPages();
}

void TPageControl::ScaleChanged() {
    TWinControl::ScaleChanged();
    ScaleTabPadding(*this);
    LayoutPages();
}

void TPageControl::LayoutPages() {
    if (!HandleAllocated()) return;
    TRect R = WinApi::TabDisplayRect(Handle());
    // Every page, shown or hidden, covers the same display rectangle inside the tab row.
    for (TTabSheet* P : FPages) P->SetBounds(R.Left, R.Top, R.Width(), R.Height());
}

void TPageControl::ShowActivePage() {
    if (!HandleAllocated()) return;
    LayoutPages();
    int Index = FActivePage ? FActivePage->PageIndex() : -1;
    // The selection is set only when it differs, and not at all when there is no active page.
    if (Index >= 0 && WinApi::TabGetCurSel(Handle()) != Index) WinApi::TabSetCurSel(Handle(), Index);
    // Show the new page before hiding the old one, so nothing flashes through.
    if (FActivePage) FActivePage->SetVisible(true);
    for (TTabSheet* P : FPages)
        if (P != FActivePage) P->SetVisible(false);
}

void TPageControl::WndProc(TMessage& Message) {
    if (Message.Msg == CN_NOTIFY) {
        auto* Header = reinterpret_cast<const TNotifyHeader*>(Message.LParam);
        if (Header && Header->Code == WinApi::TCN_SELCHANGE_CODE) {
            int Index = WinApi::TabGetCurSel(Handle());
            // An index outside FPages is ignored; the notification is not passed on to
            // TWinControl::WndProc.
            if (Index >= 0 && Index < PageCount()) SetActivePage(FPages[static_cast<size_t>(Index)]);
            return;
        }
    }
    TWinControl::WndProc(Message);
}

TTabControl::TTabControl(TComponent* AOwner) : TWinControl(AOwner) {
    SetTabStop(true);
    SetBounds(Left(), Top(), 289, 193);
}

void TTabControl::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.WinClassName = L"TTabControl";
    Params.SysClassName = L"SysTabControl32";
    if (MultiLine) Params.Style |= WinApi::TCS_MULTILINE_STYLE;
    if (FTabPosition == tpBottom) Params.Style |= WinApi::TCS_BOTTOM_STYLE;
}

void TTabControl::CreateWnd() {
    TWinControl::CreateWnd();
    ScaleTabPadding(*this, true);
    for (size_t I = 0; I < Tabs.size(); ++I) WinApi::TabInsertItem(Handle(), static_cast<int>(I), Tabs[I]);
    // A negative index leaves the new window without a selection.
    if (FTabIndex >= 0) WinApi::TabSetCurSel(Handle(), FTabIndex);
}

void TTabControl::ScaleChanged() {
    TWinControl::ScaleChanged();
    ScaleTabPadding(*this);
}

int TTabControl::TabIndex() const { return FTabIndex; }

void TTabControl::SetTabIndex(int Value) {
    // The index is stored and sent as given, without a range check.
    FTabIndex = Value;
    if (HandleAllocated()) WinApi::TabSetCurSel(Handle(), Value);
}

void TTabControl::SetTabPosition(TTabPosition Value) {
    if (FTabPosition == Value) return;
    FTabPosition = Value;
    if (!HandleAllocated()) return;
    SetTabRowStyle(Handle(), Value);
    Invalidate();
}

void TTabControl::WndProc(TMessage& Message) {
    if (Message.Msg == CN_NOTIFY) {
        auto* Header = reinterpret_cast<const TNotifyHeader*>(Message.LParam);
        if (Header && Header->Code == WinApi::TCN_SELCHANGE_CODE) {
            // FTabIndex is read back from the system before OnChange runs, so the handler sees the
            // new tab.
            FTabIndex = WinApi::TabGetCurSel(Handle());
            if (OnChange) OnChange(this);
            return;
        }
    }
    TWinControl::WndProc(Message);
}
