#include "../Dialogs.h"
#include "../ShellFiles.h"
#include "../SysUtils.h"
#include "HostDialogs.h"

HostDialogs& HostDialogs::Get() {
    static HostDialogs D;
    return D;
}

void HostDialogs::Reset() { Get() = HostDialogs(); }

bool TOpenDialog::Execute(TWindowHandle ParentWnd) {
    auto& D = HostDialogs::Get();
    D.OfferedNames.push_back(FileName);
    D.Owners.push_back(ParentWnd);
    if (D.Choices.empty()) return false;
    const AnsiString Choice = D.Choices.front();
    D.Choices.pop_front();
    if (Choice.empty()) return false;
    // The system's dialog hands back wide text, which takes the same way into
    // the code page as on Windows.
    FileName = AnsiPath(AnsiToWide(Choice));
    return true;
}
