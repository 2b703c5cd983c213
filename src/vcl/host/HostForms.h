// The host backend's answers for forms, tab controls, boxes and the shell,
// set by tests; what was asked is recorded in HostGui::Calls.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "FormsApi.h"

struct HostForms {
    std::map<TWindowHandle, WinApi::TWindowPlacement> Placements;
    std::map<TWindowHandle, std::vector<std::wstring>> TabItems;
    std::map<TWindowHandle, int> TabSelection;
    // Answers for the next message boxes, first first; with none left, the
    // box's default button. An answer that none of the box's buttons gives
    // raises std::logic_error.
    std::deque<int> MessageBoxAnswers;
    struct Box {
        std::wstring Text, Caption;
        unsigned Flags;
    };
    std::vector<Box> MessageBoxes;
    // Icons that ExtractIcon finds, by file; each lookup, with the size asked for.
    // By file; an icon at another index than the first by "file,index".
    std::map<std::wstring, TIconHandle> FileIcons;
    std::vector<std::wstring> IconLookups;
    std::vector<int> IconLookupSizes;
    // The program's own icons by name and size, made once each.
    std::map<std::wstring, TIconHandle> ResourceIcons;
    // The tooltip's resolution and longest line, as last scaled.
    int ToolTipDpi = 0, ToolTipWidth = 0;
    bool QuitPosted = false;
    // SPI_GETKEYBOARDCUES: the system shows keyboard cues always.
    bool KeyboardCuesAlways = false;
    // What InputWindowOf answers when the main form is disabled.
    TWindowHandle ModalWindow = nullptr;
    // What the system reports: Windows XP by default, which has WinHelp.
    TWindowsVersion WindowsVersion = {5, 1};

    static HostForms& Get();
    static void Reset();
};
