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
    // Icons that ExtractIcon finds, by file.
    std::map<std::string, TIconHandle> FileIcons;
    std::vector<std::string> IconLookups;
    bool QuitPosted = false;
    // SPI_GETKEYBOARDCUES: the system shows keyboard cues always.
    bool KeyboardCuesAlways = false;
    // What InputWindowOf answers when the main form is disabled.
    TWindowHandle ModalWindow = nullptr;

    static HostForms& Get();
    static void Reset();
};
