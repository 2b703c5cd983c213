// Real input as the driver makes it: every key and every mouse event goes
// through SendInput here. Input the system does not take is a failure of the
// case.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// A key going down or up, by virtual-key code, with the scan code a keyboard
// would send along.
INPUT KeyInput(WORD VirtualKey, bool Up);
// The pointer moving to a screen point, with Buttons (MOUSEEVENTF_LEFTDOWN,
// ...) there, none for a bare move.
INPUT MouseInput(POINT Screen, DWORD Buttons);
// Sends the records in one call; false (and a failure) when the system takes
// fewer than all.
bool SendInputs(std::vector<INPUT> Inputs);
// One key pressed and released. Each press is followed by a moment for the
// program to read it: a menu's loop reads one key after the other.
bool PressKey(WORD VirtualKey);
// Keys held together, pressed in order and released in reverse: Shift+Tab,
// Ctrl+V, Alt+F4.
bool PressKeys(const std::vector<WORD>& Keys);
// Types Text as characters, as an input method sends them
// (KEYEVENTF_UNICODE), whatever the keyboard layout.
bool TypeText(const std::wstring& Text);
