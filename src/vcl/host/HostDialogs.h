// The host backend's file dialog and process starts: tests queue the user's
// choices and read what was started.
#pragma once

#include <deque>
#include <string>
#include <vector>

struct HostDialogs {
    // Paths the next dialogs return, first first; an empty one cancels.
    // With none left the dialog is cancelled.
    std::deque<std::string> Choices;
    // FileName as each dialog found it when it opened.
    std::vector<std::string> OfferedNames;
    std::vector<std::string> Started;
    // The arguments of each start, by the same index.
    std::vector<std::vector<std::string>> StartedArguments;

    static HostDialogs& Get();
    static void Reset();
};
