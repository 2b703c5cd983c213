/*
 * Records every process start in HostLaunch and fails only an elevated start, and only when the
 * test has the user refuse elevation.
 */
#include "../LaunchApi.h"
#include "HostLaunch.h"

HostLaunch& HostLaunch::Get() {
    static HostLaunch L;
    return L;
}

void HostLaunch::Reset() { Get() = HostLaunch(); }

bool WinApi::StartProcess(const TProcessStart& Start) {
    HostLaunch::Get().Started.push_back(Start);
    return !(Start.Elevated && HostLaunch::Get().RefuseElevation);
}
