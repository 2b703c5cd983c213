// The host backend's process starts: what each start asked the system for.
#pragma once

#include <vector>

#include "LaunchApi.h"

struct HostLaunch {
    std::vector<TProcessStart> Started;

    static HostLaunch& Get();
    static void Reset();
};
