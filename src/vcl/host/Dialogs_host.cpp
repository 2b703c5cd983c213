#include "../Dialogs.h"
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
    const std::wstring Choice = D.Choices.front();
    D.Choices.pop_front();
    if (Choice.empty()) return false;
    FileName = Choice;
    return true;
}
