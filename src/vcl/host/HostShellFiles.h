// The host backend's shell and file system: the drops, files, folders,
// shortcuts and short names that tests set.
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
    std::set<std::wstring> Folders;
    std::map<std::wstring, std::wstring> Shortcuts;
    // The short (8.3) forms of those files and folders that have one, as a
    // file system that keeps them gives them; one missing here has none.
    std::map<std::wstring, std::wstring> ShortNames;

    static HostShellFiles& Get();
    static void Reset();
};
