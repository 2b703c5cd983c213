// The host backend's shell: the drops, files and shortcuts that tests set.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

struct HostShellFiles {
    // The files of each drop handle that tests hand a window.
    std::map<uintptr_t, std::vector<std::wstring>> Drops;
    std::vector<uintptr_t> Released;
    std::set<std::wstring> Files;
    std::map<std::wstring, std::wstring> Shortcuts;

    static HostShellFiles& Get();
    static void Reset();
};
