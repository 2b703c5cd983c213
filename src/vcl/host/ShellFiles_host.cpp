/*
 * Answers the shell and file queries from the HostShellFiles state that tests fill: dropped files,
 * the kind of a path, shortcut targets and short names, each looked up by the exact path string.
 */
#include "../ShellFiles.h"
#include "HostShellFiles.h"

HostShellFiles& HostShellFiles::Get() {
    static HostShellFiles S;
    return S;
}

void HostShellFiles::Reset() { Get() = HostShellFiles(); }

// Every take logs the handle as released, even one no test set up; operator[] gives such a handle
// an empty list.
std::vector<std::wstring> TakeDroppedFiles(uintptr_t Drop) {
    auto& S = HostShellFiles::Get();
    S.Released.push_back(Drop);
    return S.Drops[Drop];
}

TPathKind PathKind(const std::wstring& Path) {
    const auto& S = HostShellFiles::Get();
    // A path listed both as a file and as a folder counts as a file.
    if (S.Files.count(Path)) return TPathKind::File;
    return S.Folders.count(Path) ? TPathKind::Folder : TPathKind::Missing;
}

std::wstring ShellLinkPath(const std::wstring& Link) {
    auto& S = HostShellFiles::Get().Shortcuts;
    auto It = S.find(Link);
    return It == S.end() ? std::wstring() : It->second;
}

std::wstring ShortPathName(const std::wstring& Path) {
    // Windows gives none for a name that does not exist, whatever it once had.
    const auto& Names = HostShellFiles::Get().ShortNames;
    auto It = Names.find(Path);
    return It == Names.end() || PathKind(Path) == TPathKind::Missing ? std::wstring() : It->second;
}
