// The operating-system call that starting a program needs. As with WinApi.h,
// the Win32 backend makes it and the host backend records it
// (host/HostLaunch.h).
#pragma once

#include <string>

#include "Classes.h"

// What the system is asked to start (CreateProcessW's first two arguments),
// whole: a path beyond the ANSI code page starts as it is.
struct TProcessStart {
    std::wstring ApplicationName;  // empty: the system finds the program in CommandLine by its own rules
    std::wstring CommandLine;
};

namespace WinApi {

// A new process with the launcher's own environment, current directory and
// start-up information; returns at once and keeps nothing of it.
void StartProcess(const TProcessStart& Start);

}  // namespace WinApi
