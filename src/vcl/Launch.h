// Starting programs: what a program reference (a slot's stored path) names,
// the command line it starts with, and the start itself. The decisions are
// portable and tested on the host; the backend only hands the result to the
// system (LaunchApi.h).
#pragma once

#include <string>
#include <vector>

#include "Classes.h"
#include "LaunchApi.h"

// The longest command line the system passes to a new process, in characters,
// its terminating null included.
constexpr size_t MaxCommandLine = 32767;

// What a program reference (a path, or a command line written by hand) names,
// found once: the icon of a slot, the check that its program is there and its
// start all take it from here, so that all three meet the same file. The
// reference itself (the slot's stored text) never changes.
struct TProgramTarget {
    // The reference as the system is to read it: as stored; or, where that
    // names nothing, with its environment variables (%windir% ...) expanded,
    // which no process start does by itself; and in both cases through
    // NativePath.
    AnsiString Path;
    // Something is at Path: a program, or a file or folder that cannot start,
    // which is then what fails to start rather than a search's other find.
    bool Exists = false;
};
TProgramTarget ResolveProgram(const AnsiString& Reference);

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
// line as it stands.
TProcessStart ProcessStartOf(const TProgramTarget& Target, const std::vector<AnsiString>& Arguments = {});

// CommandLine followed by each of Paths, in order, as a blank and the path in
// double quotes. A path that would take the whole past Limit characters (the
// null included) is left out; the later ones that still fit are not.
AnsiString WithArguments(const AnsiString& CommandLine, const std::vector<AnsiString>& Paths,
                         size_t Limit = MaxCommandLine);

// Starts Target with Arguments (ProcessStartOf) and returns at once; a
// program that cannot start is no failure, and nothing of the process is kept.
void StartProgram(const TProgramTarget& Target, const std::vector<AnsiString>& Arguments = {});
