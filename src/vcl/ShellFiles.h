// Files that the shell hands the program (files dropped onto a window, the
// targets of shortcuts) and the way their wide paths enter the ANSI code page
// that the slot table, the settings file and the process start take. The
// Win32 backend asks the shell and the file system; the host backend answers
// from what tests set (host/HostShellFiles.h).
#pragma once

#include <string>
#include <vector>

#include "Classes.h"

// The files of a drop (WM_DROPFILES' handle), in the order dropped; the drop
// is released.
std::vector<std::wstring> TakeDroppedFiles(uintptr_t Drop);
enum class TPathKind { Missing, File, Folder };
// What stands at Path.
TPathKind PathKind(const std::wstring& Path);
// True when Path names an existing file that is not a folder.
inline bool IsExistingFile(const std::wstring& Path) { return PathKind(Path) == TPathKind::File; }
// The path a shortcut (.lnk) points at, or empty when it cannot be read. A
// 32-bit program's shell on 64-bit Windows reads a shortcut into C:\Program
// Files as one into C:\Program Files (x86); where the target is missing there,
// the 64-bit program folders (%ProgramW6432%, %CommonProgramW6432%) are tried.
std::wstring ShortcutTarget(const std::wstring& Link);
// The path as the shell reads it from the shortcut, in this process's view.
std::wstring ShellLinkPath(const std::wstring& Link);
// The short (8.3) form of an existing path, as the file system keeps it;
// empty where it keeps none (a file system without them, a missing file).
std::wstring ShortPathName(const std::wstring& Path);

// A path that the ANSI code page cannot hold; the message names it and says
// why it is refused.
class EUnrepresentablePath : public Exception {
public:
    using Exception::Exception;
};

// Path in the ANSI code page. A name with characters outside the code page
// falls back to its short form, which names the same file in plain
// characters; where there is none, or it is no better, raises
// EUnrepresentablePath naming Path, since a lossy conversion would store "?"
// and name some other file, or none.
AnsiString AnsiPath(const std::wstring& Path);
