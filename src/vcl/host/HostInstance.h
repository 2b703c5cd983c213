// The host backend's single-instance state: the names held by "processes"
// (this one and those a test pretends to run), and what was asked of them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Instance.h"

struct HostInstance {
    std::wstring ModuleFileName = L"C:\\Program Files\\Quonta\\quonta.exe";
    std::set<std::wstring> Held;
    std::map<std::wstring, TWindowHandle> Marked;
    std::vector<std::wstring> Woken;

    static HostInstance& Get();
    static void Reset();
};
