#include "Launch.h"

#include "ShellFiles.h"
#include "SysUtils.h"

TProgramTarget ResolveProgram(const AnsiString& Reference) {
    TProgramTarget T;
    T.Path = Reference;
    T.Exists = !T.Path.empty() && PathKind(AnsiToWide(T.Path)) != TPathKind::Missing;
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
