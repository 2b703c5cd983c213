#include "../LaunchApi.h"
#include "HostLaunch.h"

HostLaunch& HostLaunch::Get() {
    static HostLaunch L;
    return L;
}

void HostLaunch::Reset() { Get() = HostLaunch(); }

void WinApi::StartProcess(const TProcessStart& Start) { HostLaunch::Get().Started.push_back(Start); }
