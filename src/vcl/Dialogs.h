// The open-file dialog, and starting a program from a command line.
#pragma once

#include <string>

#include "Classes.h"

enum TOpenOption : uint32_t { ofReadOnly = 1u << 0, ofHideReadOnly = 1u << 2 };
using TOpenOptions = uint32_t;  // an or of TOpenOption

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

    // "description|pattern" pairs; a fixed text of the program.
    std::wstring Filter;
    TOpenOptions Options = ofHideReadOnly;
    // The full path chosen last, offered again at the next Execute.
    AnsiString FileName;

    // Shows the dialog modally; true and FileName set when the user confirms.
    bool Execute();
};

// Starts CommandLine as a new process with the launcher's own environment,
// current directory and start-up information; returns at once and keeps
// nothing of the process.
void StartProgram(const AnsiString& CommandLine);
