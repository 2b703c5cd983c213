// Files that the shell hands the program (files dropped onto a window, the
// targets of shortcuts) and the way their wide paths are kept, whole, with
// the ANSI form that the settings file's old keys take. The
// Win32 backend asks the shell and the file system; the host backend answers
// from what tests set (host/HostShellFiles.h).
#pragma once

#include <string>
#include <vector>

#include "Classes.h"
#include "Texts.h"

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

// A path as the program keeps it: the ANSI bytes where the code page holds
// it, so that the settings file holds what it always did; otherwise whole,
// with the best ANSI form there is for the file's old keys and older
// readers: its short (8.3) form where that names it in the code page, else
// the code page's own conversion.
TText PathText(const std::wstring& Path);
