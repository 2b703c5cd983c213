// The host backend's file dialog: tests queue the user's choices and read
// what each opening was given.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Types.h"

struct HostDialogs {
    // Paths the next dialogs return, first first; an empty one cancels. With
    // none left the dialog is cancelled.
    std::deque<std::wstring> Choices;
    // FileName as each dialog found it when it opened.
    std::vector<std::wstring> OfferedNames;
    // The window each dialog belonged to.
    std::vector<TWindowHandle> Owners;

    static HostDialogs& Get();
    static void Reset();
};
