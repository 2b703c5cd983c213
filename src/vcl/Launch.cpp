#include "Launch.h"

#include "ShellFiles.h"
#include "SysUtils.h"

namespace {
bool Missing(const std::wstring& Path) { return PathKind(Path) == TPathKind::Missing; }
}  // namespace

std::wstring NativePath(const std::wstring& Path) {
    if (!RunsUnderWow64()) return Path;
    const std::wstring System = SystemDirectory();
    const size_t Inside = FolderPrefix(Path, System);
    const size_t Parent = System.find_last_of(L'\\');
    if (!Inside || Parent == std::wstring::npos) return Path;
    const std::wstring Native =
        Path.substr(0, Inside - System.size()) + System.substr(0, Parent) + L"\\Sysnative" + Path.substr(Inside);
    // Windows XP x64 knows no Sysnative without an update, and a 32-bit program
    // may live in the 32-bit folder alone: then the folder the system shows.
    return Missing(Native) ? Path : Native;
}

TProgramTarget ResolveProgram(const TText& Reference) {
    TProgramTarget T;
    const std::wstring Stored = Reference.Wide();
    T.Path = Stored;
    if (Stored.empty()) return T;
    T.Path = NativePath(Stored);
    if (Missing(T.Path) && Stored.find(L'%') != std::wstring::npos) {
        const std::wstring Expanded = NativePath(ExpandEnvironment(Stored));
        if (!Missing(Expanded)) T.Path = Expanded;
    }
    T.Exists = !Missing(T.Path);
    return T;
}

TProcessStart ProcessStartOf(const TProgramTarget& Target, const std::vector<std::wstring>& Arguments) {
    TProcessStart S;
    if (Target.Exists) S.ApplicationName = Target.Path;
    S.CommandLine = WithArguments(Target.Exists ? L"\"" + Target.Path + L"\"" : Target.Path, Arguments);
    return S;
}

std::wstring WithArguments(const std::wstring& CommandLine, const std::vector<std::wstring>& Paths, size_t Limit) {
    std::wstring Line = CommandLine;
    for (const std::wstring& P : Paths) {
        // A blank, two quotes, and the null that ends the whole.
        if (Line.size() + P.size() + 4 > Limit) continue;
        Line += L" \"";
        Line += P;
        Line += L'"';
    }
    return Line;
}

void StartProgram(const TProgramTarget& Target, const std::vector<std::wstring>& Arguments) {
    WinApi::StartProcess(ProcessStartOf(Target, Arguments));
}
