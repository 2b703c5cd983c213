// The open-file dialog.
#pragma once

#include <string>

#include "Classes.h"
#include "Types.h"

enum TOpenOption : uint32_t { ofReadOnly = 1u << 0, ofHideReadOnly = 1u << 2 };
using TOpenOptions = uint32_t;  // an or of TOpenOption

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

    // "description|pattern" pairs; a fixed text of the program.
    std::wstring Filter;
    TOpenOptions Options = ofHideReadOnly;
    // The full path chosen last, whole, offered again at the next Execute.
    std::wstring FileName;

    // Shows the dialog modally, belonging to the window of the form that owns
    // this component; true and FileName set when the user confirms.
    bool Execute();
    // The same, belonging to ParentWnd (none: to no window).
    bool Execute(TWindowHandle ParentWnd);
};

// What the system's icon picker answered.
enum TIconPick { ipChosen, ipCancelled, ipUnavailable };
// The system's icon picker, belonging to ParentWnd, opened on File's icons
// with Index chosen; ipChosen with the file and index the user confirmed.
// ipUnavailable where the system has none (Wine has only a stub of it).
TIconPick PickIcon(TWindowHandle ParentWnd, std::wstring& File, int& Index);
