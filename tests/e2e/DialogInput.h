// A user's hands on the real program: the mouse and the keyboard through
// SendInput, and the program's popup menus and dialogs found on the screen.
#pragma once

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "RealInput.h"

// Kept apart from UserInput.h, whose helpers drive the slots and the open-file
// dialog; these drive the popup menu and the secondary windows. Both make
// their input through RealInput.h.
namespace DialogInput {

void MoveMouse(int X, int Y);
// A left (or right) click at a screen point.
void ClickAt(int X, int Y, bool Right = false);
// A click in the middle of a window, or at a point of its client area.
void ClickWindow(HWND Wnd, bool Right = false);
void ClickClient(HWND Wnd, POINT Client, bool Right = false);
// Puts the text on the clipboard and pastes it with Ctrl+V.
::testing::AssertionResult PasteText(const std::wstring& Text);

// The commands of the main popup menu, in menu order (separators not counted).
enum class MainCommand { TabSettings = 1, StayOnTop, Help, About, Exit };

// Right-clicks the window at the client point, waits for the popup menu of
// the program and chooses the command with the keyboard.
::testing::AssertionResult ChooseFromMainMenu(DWORD ProcessId, HWND Wnd, POINT Client, MainCommand Command);

// A visible popup menu window of the process, or nullptr.
HWND VisibleMenu(DWORD ProcessId);
// The first child window of Parent (at any depth) with that class and, when
// given, that text (UTF-16); nullptr when there is none.
HWND FindChild(HWND Parent, const char* ClassName, const wchar_t* Text = nullptr);
bool IsTopmost(HWND Wnd);
// The text a control of the program holds now, asked of the control itself.
std::wstring ControlText(HWND Wnd);

bool Checked(HWND Button);
// The window that has the keyboard focus in the thread of Wnd.
HWND FocusIn(HWND Wnd);
// Clicks into the edit and replaces what it holds by typing Text (a failure
// of the case when the click leaves the focus elsewhere).
void ReplaceText(HWND Edit, const std::wstring& Text);

}  // namespace DialogInput
