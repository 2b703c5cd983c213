// The host backend's state of edits and buttons, set by tests that play the
// user; what was asked is recorded in HostGui::Calls.
#pragma once

#include <map>
#include <set>
#include <string>

#include "StdCtrlsApi.h"

struct HostStdCtrls {
    std::set<TWindowHandle> Modified;
    std::map<TWindowHandle, bool> Checks;
    TWindowHandle NextTab = nullptr;

    static HostStdCtrls& Get();
    static void Reset();
    // The user types Text into an edit: its window text changes and it is marked modified.
    static void Type(TWindowHandle Edit, const std::wstring& Text);
};
