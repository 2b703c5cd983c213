/*
 * Finds where shortcuts point, and under WoW64 retries a missing target in the 64-bit program
 * folders. It also wraps wide paths as TText, keeping the ANSI form that best names the file.
 */
#include "ShellFiles.h"

#include "SysUtils.h"

std::wstring ShortcutTarget(const std::wstring& Link) {
    const std::wstring Target = ShellLinkPath(Link);
    // The path is used as read when it is empty, when not under WoW64, or when something stands
    // there.
    if (Target.empty() || !RunsUnderWow64() || PathKind(Target) != TPathKind::Missing) return Target;
    static const wchar_t* const Folders[][2] = {{L"CommonProgramFiles", L"CommonProgramW6432"},
                                                {L"ProgramFiles", L"ProgramW6432"}};
    for (const auto& F : Folders) {
        const std::wstring Seen = EnvironmentVariable(F[0]), Native = EnvironmentVariable(F[1]);
        const size_t Inside = FolderPrefix(Target, Seen);
        if (!Inside || Native.empty()) continue;
        // Inside minus Seen's length keeps any "\\?\" prefix, and Native takes the place of the
        // folder part.
        const std::wstring Path = Target.substr(0, Inside - Seen.size()) + Native + Target.substr(Inside);
        if (PathKind(Path) != TPathKind::Missing) return Path;
    }
    return Target;
}

TText PathText(const std::wstring& Path) {
    AnsiString A;
    // A path the code page holds exactly is kept as plain ANSI bytes.
    if (FitsCodePage(Path, &A)) return TText::FromAnsi(A);
    const std::wstring Short = ShortPathName(Path);
    AnsiString S;
    if (!Short.empty() && FitsCodePage(Short, &S)) return TText::FromWide(Path, S);
    // When neither the path nor its short form fits, the code page's lossy conversion is what the
    // ANSI side gets.
    return TText::FromWide(Path, A);
}
