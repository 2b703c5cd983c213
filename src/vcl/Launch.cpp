#include "Launch.h"

#include "ShellFiles.h"

TProgramTarget ResolveProgram(const TText& Reference) {
    TProgramTarget T;
    T.Path = Reference.Wide();
    T.Exists = !T.Path.empty() && PathKind(T.Path) != TPathKind::Missing;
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
