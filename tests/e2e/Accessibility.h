// What a screen reader learns of the program's windows, read from outside the
// process as a reader reads it: the client object that AccessibleObjectFromWindow
// returns (Microsoft Active Accessibility).
#pragma once

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

struct AccessibleReading {
    long Role = 0;
    std::wstring Name;
    std::wstring Value;
    long State = 0;
    std::wstring DefaultAction;
};

// Reads role, name, value, state and default action of Wnd's client object.
::testing::AssertionResult ReadAccessible(HWND Wnd, AccessibleReading& Out);

// Performs the default action of Wnd's client object, from a thread of its
// own; fails when the call does not return within the wait (a reader's call
// that a modal window of the action held would never return).
::testing::AssertionResult DoDefaultAction(HWND Wnd);

// Failure messages: a state's flags by name.
std::string StateNames(long State);
