// Paths that come from the wide API (the open-file dialog, dropped files) on
// their way into the ANSI code page, which the slot table, the settings file
// and the process start take.
#pragma once

#include <string>

#include "../Classes.h"

// W in the ANSI code page. A name with characters outside the code page falls
// back to its short form, which names the same file in plain characters; where
// the file has no short form (a file system without them, a name that does not
// exist) or the short form is no better, raises EUnrepresentablePath naming W,
// since a lossy conversion would store "?" and name some other file, or none.
AnsiString AnsiPathOf(const std::wstring& W);
