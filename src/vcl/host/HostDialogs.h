// The host backend's file dialog: tests queue the user's choices and read
// what each opening was given.
#pragma once

#include <deque>
#include <string>
#include <utility>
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
    // The icon picker: what it answers next (the file and index; an empty
    // file cancels, as none left does), and the file and index it was offered.
    std::deque<std::pair<std::wstring, int>> IconChoices;
    std::vector<std::pair<std::wstring, int>> IconsOffered;
    // Whether the system has an icon picker at all.
    bool HasIconPicker = true;

    static HostDialogs& Get();
    static void Reset();
};
