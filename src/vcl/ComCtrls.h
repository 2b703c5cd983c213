// Page control: the system's tab control with one page window per tab.
#pragma once

#include <vector>

#include "Controls.h"

enum TTabPosition : uint8_t { tpTop, tpBottom };

class TPageControl;

class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;

    TPageControl* PageControl() const { return FPageControl; }
    void SetPageControl(TPageControl* Value);
    int PageIndex() const;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CaptionChanged() override;

private:
    TPageControl* FPageControl = nullptr;
};

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;

    int PageCount() const { return static_cast<int>(FPages.size()); }
    TTabSheet* Pages(int Index) const { return FPages[static_cast<size_t>(Index)]; }

    TTabSheet* ActivePage() const { return FActivePage; }
    void SetActivePage(TTabSheet* Page);

    TTabPosition TabPosition() const { return FTabPosition; }
    void SetTabPosition(TTabPosition Value);

    void WndProc(TMessage& Message) override;

    // A page joins, leaves, or has a new caption (TTabSheet calls these).
    void InsertPage(TTabSheet* Page);
    void RemovePage(TTabSheet* Page);
    void UpdateTab(TTabSheet* Page);

    void ScaleChanged() override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void BoundsChanged() override;
    // The tab row's height follows the font: the pages are laid out again.
    void FontChanged() override;

private:
    void LayoutPages();
    void ShowActivePage();

    std::vector<TTabSheet*> FPages;
    TTabSheet* FActivePage = nullptr;
    TTabPosition FTabPosition = tpTop;
};

// Tab control: a row of tabs without pages of its own.
class TTabControl : public TWinControl {
public:
    explicit TTabControl(TComponent* AOwner);

    // The tabs' captions, fixed texts of the program; set before the window exists.
    std::vector<std::wstring> Tabs;
    bool MultiLine = false;
    int TabIndex() const;
    void SetTabIndex(int Value);
    TTabPosition TabPosition() const { return FTabPosition; }
    void SetTabPosition(TTabPosition Value);
    TNotifyEvent OnChange;

    void WndProc(TMessage& Message) override;
    void ScaleChanged() override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;

private:
    int FTabIndex = 0;
    TTabPosition FTabPosition = tpTop;
};
