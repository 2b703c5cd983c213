// The open-file dialog, and starting a program from a command line.
#pragma once

#include <string>
#include <vector>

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
    // A chosen name that the ANSI code page cannot hold raises
    // EUnrepresentablePath and leaves FileName as it was.
    bool Execute();
};

// A chosen path that the ANSI code page cannot hold; the message names it and
// says why it is refused.
class EUnrepresentablePath : public Exception {
public:
    using Exception::Exception;
};

// Starts CommandLine as a new process with the launcher's own environment,
// current directory and start-up information; returns at once and keeps
// nothing of the process. When CommandLine names an existing file, exactly
// that file is started, with its quoted path as the command line: the system's
// search of an unquoted path with blanks would try "C:\with.exe" before
// "C:\with blank\tool.exe". Any other text (a command line written by hand,
// with quotes and arguments) is passed as the whole command line.
void StartProgram(const AnsiString& CommandLine);
// The same, with Arguments after it, each in double quotes, as far as they fit
// into the system's longest command line.
void StartProgram(const AnsiString& CommandLine, const std::vector<AnsiString>& Arguments);
