// The operating-system call that starting a program needs. As with WinApi.h,
// the Win32 backend makes it and the host backend records it
// (host/HostLaunch.h).
#pragma once

#include <string>

#include "Classes.h"

// The size a started program's first window takes: the launcher's own
// start-up information (what a plain start has always passed on), minimised
// without taking the focus, or maximised.
enum TShowSize : int32_t { ssNormal, ssMinimized, ssMaximized };

// What the system is asked to start (CreateProcessW's first two arguments and
// what follows them), whole: a path beyond the ANSI code page starts as it
// is. Elevated, what the shell is asked to run as administrator:
// ApplicationName with Parameters.
struct TProcessStart {
    std::wstring ApplicationName;  // empty: the system finds the program in CommandLine by its own rules
    std::wstring CommandLine;
    std::wstring Directory;  // empty: the launcher's own current directory
    TShowSize Show = ssNormal;
    bool Elevated = false;
    std::wstring Parameters;  // the command line after the program, for the elevated start
};

namespace WinApi {

// A new process with the launcher's own environment, and its current
// directory and start-up information unless Start says otherwise; returns at
// once and keeps nothing of it. Elevated, it goes through the system's
// elevation prompt, in the launcher's current directory when Start names none
// (never the system folder, where an elevated start lands by default). False
// when it did not start; a refused prompt is the user's own answer, nothing
// to tell them.
bool StartProcess(const TProcessStart& Start);

}  // namespace WinApi
