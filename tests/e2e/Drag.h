// Drags files from an X11 client of the tests' own (tests/e2e/xdnd_source.py,
// which run.sh starts) onto a point of the screen, as a Linux file manager
// would: Wine turns the drag into a Windows drop.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

// Whether run.sh started the drag source (QUONTA_DRAG_DIR).
bool DragSourceRunning();
// Drags Files (paths as the program sees them) onto the screen point. Outcome
// gets "dropped" or "refused" (the window there takes no files).
::testing::AssertionResult DragFiles(POINT At, const std::vector<std::string>& Files, std::string& Outcome);
// The same for paths in UTF-16, which may hold what the code page cannot.
::testing::AssertionResult DragFiles(POINT At, const std::vector<std::wstring>& Files, std::string& Outcome);
// The middle of a window, in screen pixels.
POINT MiddleOf(HWND Wnd);
// A shortcut at Link to Target.
::testing::AssertionResult MakeShortcut(const std::string& Link, const std::string& Target);
