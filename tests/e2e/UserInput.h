// What a user does with mouse and keyboard, as real input (SendInput), and the
// program's modal windows that it meets: the open-file dialog, the popup menu
// and the message box.
#pragma once

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "RealInput.h"
#include "Text.h"

// Left click in the middle of the window: move there, press, release.
void LeftClick(HWND Wnd);
void RightClick(HWND Wnd);
// Two presses and releases at once, within the double-click time.
void DoubleClick(HWND Wnd);
// Presses in the window, moves out of it by Away pixels to the right, releases.
void PressAndReleaseOutside(HWND Wnd, int Away);
// Clicks the tab of that page (0-based) with the mouse and waits until the
// page shows.
::testing::AssertionResult ClickTab(const struct MainWindow& Window, int Page);
// Keeps the pointer out of the program's windows.
void PointerAway();
// The window that has the keyboard focus in the thread of Wnd.
HWND FocusOf(HWND Wnd);

// The open-file dialog of the program, found among its windows.
struct OpenDialog {
    HWND Box = nullptr;
    HWND NameEdit = nullptr;  // where the file name is typed

    ::testing::AssertionResult Find(DWORD ProcessId, DWORD TimeoutMs);
    // Replaces the file name with Text by typing, and presses Enter.
    ::testing::AssertionResult Choose(const std::wstring& Text) const;
    // Takes what the dialog offers: presses Enter.
    ::testing::AssertionResult Accept() const;
    // Presses Escape.
    ::testing::AssertionResult Cancel() const;
    std::wstring Name() const;
};

// The program's message box: its text, caption and buttons.
struct MessageBoxWindow {
    HWND Box = nullptr;

    ::testing::AssertionResult Find(DWORD ProcessId, DWORD TimeoutMs);
    std::wstring Text() const;
    std::wstring Caption() const;
    bool HasButton(int Id) const;
    // Clicks the button with the mouse.
    void Press(int Id) const;
};

// A visible top-level window of the process with that class, other than
// Except, or nullptr after TimeoutMs.
HWND WaitForProcessWindow(DWORD ProcessId, const char* ClassName, HWND Except, DWORD TimeoutMs);
// Visible top-level windows of the process apart from Form and tooltips.
int OtherVisibleWindows(DWORD ProcessId, HWND Form);

// The items of a slot's popup menu, in menu order.
enum class SlotCommand { Properties, Delete };
// Right-clicks the slot button, waits for its popup menu and clicks the item.
::testing::AssertionResult ChooseFromSlotMenu(DWORD ProcessId, HWND Button,
                                              SlotCommand Command = SlotCommand::Delete);
