// Files that the shell hands the program: files dropped onto a window, the
// targets of shortcuts, and the command line that passes paths to a program.
// The Win32 backend asks the shell; the host backend answers from what tests
// set (host/HostShellFiles.h).
#pragma once

#include <string>
#include <vector>

#include "Classes.h"

// The longest command line the system passes to a new process, in characters,
// its terminating null included.
constexpr size_t MaxCommandLine = 32767;

// CommandLine followed by each of Paths, in order, as a blank and the path in
// double quotes. A path that would take the whole past Limit characters (the
// null included) is left out; the later ones that still fit are not.
AnsiString WithArguments(const AnsiString& CommandLine, const std::vector<AnsiString>& Paths,
                         size_t Limit = MaxCommandLine);

// The files of a drop (WM_DROPFILES' handle), in the order dropped; the drop
// is released.
std::vector<std::wstring> TakeDroppedFiles(uintptr_t Drop);
// True when Path names an existing file that is not a folder.
bool IsExistingFile(const std::wstring& Path);
// The path a shortcut (.lnk) points at, or empty when it cannot be read.
std::wstring ShortcutTarget(const std::wstring& Link);
// Path in the ANSI code page; raises EUnrepresentablePath (Dialogs.h) naming
// it when the code page cannot hold it, not even in its short form.
AnsiString AnsiPath(const std::wstring& Path);

