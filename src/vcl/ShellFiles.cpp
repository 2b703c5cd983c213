#include "ShellFiles.h"

#include "SysUtils.h"

std::wstring ShortcutTarget(const std::wstring& Link) {
    const std::wstring Target = ShellLinkPath(Link);
    if (Target.empty() || !RunsUnderWow64() || PathKind(Target) != TPathKind::Missing) return Target;
    static const wchar_t* const Folders[][2] = {{L"CommonProgramFiles", L"CommonProgramW6432"},
                                                {L"ProgramFiles", L"ProgramW6432"}};
    for (const auto& F : Folders) {
        const std::wstring Seen = EnvironmentVariable(F[0]), Native = EnvironmentVariable(F[1]);
        const size_t Inside = FolderPrefix(Target, Seen);
        if (!Inside || Native.empty()) continue;
        const std::wstring Path = Target.substr(0, Inside - Seen.size()) + Native + Target.substr(Inside);
        if (PathKind(Path) != TPathKind::Missing) return Path;
    }
    return Target;
}

AnsiString AnsiPath(const std::wstring& Path) {
    bool Lossy = false;
    AnsiString A = WideToAnsi(Path, &Lossy);
    if (!Lossy) return A;
    const std::wstring Short = ShortPathName(Path);
    if (!Short.empty()) {
        A = WideToAnsi(Short, &Lossy);
        if (!Lossy) return A;
    }
    throw EUnrepresentablePath(L"次のファイルは、名前にこのシステムの文字コードで表せない文字が含まれているため、"
                               L"登録できません。\n\n" +
                               Path);
}
