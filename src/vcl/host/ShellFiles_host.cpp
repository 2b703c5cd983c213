#include "../Dialogs.h"
#include "../ShellFiles.h"
#include "HostShellFiles.h"

HostShellFiles& HostShellFiles::Get() {
    static HostShellFiles S;
    return S;
}

void HostShellFiles::Reset() { Get() = HostShellFiles(); }

std::vector<std::wstring> TakeDroppedFiles(uintptr_t Drop) {
    auto& S = HostShellFiles::Get();
    S.Released.push_back(Drop);
    return S.Drops[Drop];
}

bool IsExistingFile(const std::wstring& Path) { return HostShellFiles::Get().Files.count(Path) != 0; }

std::wstring ShortcutTarget(const std::wstring& Link) {
    auto& S = HostShellFiles::Get().Shortcuts;
    auto It = S.find(Link);
    return It == S.end() ? std::wstring() : It->second;
}

// The host's code page holds ASCII alone.
AnsiString AnsiPath(const std::wstring& Path) {
    AnsiString A;
    for (wchar_t C : Path) {
        if (C >= 0x80) throw EUnrepresentablePath(L"cannot hold " + Path);
        A += static_cast<char>(C);
    }
    return A;
}

