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

TProgramTarget ResolveProgram(const AnsiString& Reference) {
    TProgramTarget T;
    T.Path = Reference;
    if (Reference.empty()) return T;
    const std::wstring Stored = AnsiToWide(Reference);
    std::wstring Found = NativePath(Stored);
    if (Missing(Found) && Stored.find(L'%') != std::wstring::npos) {
        const std::wstring Expanded = NativePath(ExpandEnvironment(Stored));
        if (!Missing(Expanded)) Found = Expanded;
    }
    bool Lossy = false;
    const AnsiString Path = Found == Stored ? Reference : WideToAnsi(Found, &Lossy);
    if (Lossy) Found = Stored;
    else T.Path = Path;
    T.Exists = !Missing(Found);
    return T;
}

TProcessStart ProcessStartOf(const TProgramTarget& Target, const std::vector<AnsiString>& Arguments) {
    TProcessStart S;
    if (Target.Exists) S.ApplicationName = Target.Path;
    S.CommandLine = WithArguments(Target.Exists ? "\"" + Target.Path + "\"" : Target.Path, Arguments);
    return S;
}

AnsiString WithArguments(const AnsiString& CommandLine, const std::vector<AnsiString>& Paths, size_t Limit) {
    AnsiString Line = CommandLine;
    for (const AnsiString& P : Paths) {
        // A blank, two quotes, and the null that ends the whole.
        if (Line.size() + P.size() + 4 > Limit) continue;
        Line += " \"";
        Line += P;
        Line += '"';
    }
    return Line;
}

void StartProgram(const TProgramTarget& Target, const std::vector<AnsiString>& Arguments) {
    WinApi::StartProcess(ProcessStartOf(Target, Arguments));
}
