/*
 * Answers the icon picker and the file-open dialog from HostDialogs queues that tests fill,
 * recording what each was offered first.
 */
#include "../Dialogs.h"
#include "HostDialogs.h"

HostDialogs& HostDialogs::Get() {
    static HostDialogs D;
    return D;
}

void HostDialogs::Reset() { Get() = HostDialogs(); }

TIconPick PickIcon(TWindowHandle, std::wstring& File, int& Index) {
    auto& D = HostDialogs::Get();
    D.IconsOffered.emplace_back(File, Index);
    // The offer is recorded even when no picker exists.
    if (!D.HasIconPicker) return ipUnavailable;
    if (D.IconChoices.empty()) return ipCancelled;
    const auto Choice = D.IconChoices.front();
    D.IconChoices.pop_front();
    // A cancelled pick leaves File and Index as they were.
    if (Choice.first.empty()) return ipCancelled;
    File = Choice.first;
    Index = Choice.second;
    return ipChosen;
}

bool TOpenDialog::Execute(TWindowHandle ParentWnd) {
    auto& D = HostDialogs::Get();
    D.OfferedNames.push_back(FileName);
    D.Owners.push_back(ParentWnd);
    // The dialog's FileName changes only when a non-empty choice is taken.
    if (D.Choices.empty()) return false;
    const std::wstring Choice = D.Choices.front();
    D.Choices.pop_front();
    if (Choice.empty()) return false;
    FileName = Choice;
    return true;
}
