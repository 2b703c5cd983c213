// What a user sees of quonta.exe's main window, read from outside the process:
// its window tree, tab captions and tab row, tooltips, and the button faces on
// the screen.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "IniDoc.h"

std::string ClassOf(HWND Wnd);
std::string TextOf(HWND Wnd);  // ANSI bytes, as GetWindowTextA gives them
std::wstring WideTextOf(HWND Wnd);
std::vector<HWND> ChildrenOf(HWND Parent);
// A child's rectangle in its parent's client coordinates.
RECT BoundsInParent(HWND Wnd);
SIZE ClientSize(HWND Wnd);
// The outer size of a window of this style with the main window's client area.
SIZE OuterSizeFor(HWND Form);
Placement PlacementOf(HWND Form);

class QuontaSession;
struct MainWindow;
// Starts the program and finds its window tree. A start that fails or a tree
// with a part missing fails here; whatever else Find reports is a failure of
// the case that lets it go on.
::testing::AssertionResult StartAndFind(QuontaSession& Run, MainWindow& Window);
// Closes the program with WM_CLOSE and compares the settings file it leaves
// with Expected once the close's save (the window's placement and State) is
// applied to it.
::testing::AssertionResult ClosesAndSaves(QuontaSession& Run, IniDoc Expected, const LauncherState& State);

// The window tree the program must have: the form, its only child (the page
// control), the three tab sheets and the fifteen slot buttons.
struct MainWindow {
    HANDLE Process = nullptr;
    HWND Form = nullptr;
    HWND PageControl = nullptr;
    HWND Sheets[3] = {};
    HWND Buttons[16] = {};  // by slot number

    // Fills the handles, reporting each part of the tree that is missing or wrong.
    ::testing::AssertionResult Find(HANDLE Process, HWND Form);
    // Every window above was found, whatever else Find reported.
    bool Complete() const;

    int TabCount() const;
    int SelectedTab() const;
    std::string TabCaption(int Index) const;  // as the tab row shows it
    std::wstring TabCaptionW(int Index) const;  // the same, whole
    RECT TabRect(int Index) const;            // in the page control's client coordinates
    bool TabRowAtBottom() const;              // by the style bit and where the tabs lie
    // Clicks the tab and waits until its page is the one showing.
    ::testing::AssertionResult SelectPage(int Index) const;
};

// Slot number -> tooltip text of that slot's button, from the tooltip window
// owned by the form; reports tools that belong to no slot button.
struct SlotTooltips {
    int ToolCount = 0;
    std::string Text[16];  // in ANSI bytes
    std::wstring WideText[16];
    int ToolsOfSlot[16] = {};
};
::testing::AssertionResult ReadTooltips(const MainWindow& Window, SlotTooltips& Out);

// Rests the pointer on the slot's button, as a user would, and returns the
// text of the tooltip that shows, or false when none shows within the wait.
bool HoverTooltip(const MainWindow& Window, int Slot, std::string& Text);
bool HoverTooltip(const MainWindow& Window, int Slot, std::wstring& Text);

enum class Face { Plain, Icon, Unknown };
// Looks at the button's pixels on the screen: a plain raised face in the
// button-face colour, or an icon drawn on it. Waits up to a few seconds for
// the expected face, since painting follows a page switch asynchronously.
::testing::AssertionResult ShowsFace(HWND Button, Face Expected);
// Looks at a plain button's pixels for the dotted focus rectangle inside its
// bevels; waits a few seconds for the expected sight, as ShowsFace does.
::testing::AssertionResult ShowsFocusRectangle(HWND Button, bool Expected);
