// The operating-system call that starting a program needs. As with WinApi.h,
// the Win32 backend makes it and the host backend records it
// (host/HostLaunch.h).
#pragma once

#include "Classes.h"

// What the system is asked to start (CreateProcessA's first two arguments).
struct TProcessStart {
    AnsiString ApplicationName;  // empty: the system finds the program in CommandLine by its own rules
    AnsiString CommandLine;
};

namespace WinApi {

// A new process with the launcher's own environment, current directory and
// start-up information; returns at once and keeps nothing of it.
void StartProcess(const TProcessStart& Start);

}  // namespace WinApi
