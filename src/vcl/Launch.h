// Starting programs: what a program reference (a slot's stored path) names,
// the command line it starts with, and the start itself. The decisions are
// portable and tested on the host; the backend only hands the result to the
// system (LaunchApi.h).
#pragma once

#include <string>
#include <vector>

#include "Classes.h"
#include "LaunchApi.h"
#include "Texts.h"

// The longest command line the system passes to a new process, in characters,
// its terminating null included.
constexpr size_t MaxCommandLine = 32767;

// What a program reference (a path, or a command line written by hand) names,
// found once: the icon of a slot, the check that its program is there and its
// start all take it from here, so that all three meet the same file. The
// reference itself (the slot's stored text) never changes.
struct TProgramTarget {
    // The reference as the system is to read it, whole: as stored; or, where
    // that names nothing, with its environment variables (%windir% ...)
    // expanded, which no process start does by itself; and in both cases
    // through NativePath.
    std::wstring Path;
    // Something is at Path: a program, or a file or folder that cannot start,
    // which is then what fails to start rather than a search's other find.
    bool Exists = false;
};
// A reference with a folder part that is not absolute (".\tools\x.exe",
// "tools\x.exe") names a file under the launcher's own folder, so that a
// launcher carried to another drive letter still finds it; a bare name
// ("notepad.exe") keeps the system's search.
TProgramTarget ResolveProgram(const TText& Reference);

// The file Reference names, as a path from a root: its %NAME% expanded and
// a relative form taken from the launcher's folder; what the settings file's
// "Path" keeps for an older launcher.
std::wstring AbsoluteReference(const std::wstring& Reference);

// The launcher's own folder, with its closing backslash.
std::wstring LauncherFolder();
// Path as a reference relative to the launcher's folder (".\tools\x.exe")
// when it lies inside that folder; empty otherwise.
std::wstring RelativeToLauncher(const std::wstring& Path);

// How a slot's program starts besides its path; the defaults are the plain start.
struct TLaunchOptions {
    std::wstring Arguments;  // after a blank, as typed: never split, quoted or trimmed
    std::wstring Folder;     // the working folder; empty: the launcher's own current directory
    TShowSize Show = ssNormal;
    bool RunAs = false;
};

// The path by which this process reaches the file that a 64-bit program
// would find at Path. A 32-bit process on 64-bit Windows sees the 32-bit
// system folder under the system folder's name, so a path inside that goes
// through Sysnative beside it, the one way to the 64-bit folder, as long as
// something is there. Elsewhere (a 64-bit process, 32-bit Windows, any other
// folder, Sysnative named already) Path itself.
std::wstring NativePath(const std::wstring& Path);

// How Target starts with Arguments after it. A reference that names an
// existing file starts exactly that file, with its quoted path as the command
// line: the system's search of an unquoted path with blanks would try
// "C:\with.exe" before "C:\with blank\tool.exe". Any other reference (a
// command line written by hand, with quotes and arguments) is the command
// line as it stands. Options' arguments come first, their %NAME% of set
// variables expanded, then Arguments (the dropped files); the working folder
// is expanded and, when relative, taken from the launcher's folder.
TProcessStart ProcessStartOf(const TProgramTarget& Target, const std::vector<std::wstring>& Arguments = {},
                             const TLaunchOptions& Options = {});

// CommandLine followed by each of Paths, in order, as a blank and the path in
// double quotes. A path that would take the whole past Limit characters
// (UTF-16 units, the null included) is left out; the later ones that still
// fit are not.
std::wstring WithArguments(const std::wstring& CommandLine, const std::vector<std::wstring>& Paths,
                           size_t Limit = MaxCommandLine);

// Starts Target with Arguments and Options (ProcessStartOf) and returns at
// once; a program that cannot start is no failure, and nothing of the
// process is kept. What stops the start before the system is asked (a
// command line longer than the system takes, a working folder that is not
// there) comes back as the message to show; empty otherwise.
std::wstring StartProgram(const TProgramTarget& Target, const std::vector<std::wstring>& Arguments = {},
                          const TLaunchOptions& Options = {});
