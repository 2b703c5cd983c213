// The host backend's process starts: what each start asked the system for.
#pragma once

#include <vector>

#include "LaunchApi.h"

struct HostLaunch {
    std::vector<TProcessStart> Started;
    // The user refuses the elevation prompt: an elevated start fails.
    bool RefuseElevation = false;

    static HostLaunch& Get();
    static void Reset();
};
