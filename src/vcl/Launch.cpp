#include "Launch.h"

#include "ShellFiles.h"
#include "SysUtils.h"

TProgramTarget ResolveProgram(const AnsiString& Text) {
    TProgramTarget T;
    T.Text = Text;
    T.File = Text;
    T.Exists = !T.File.empty() && PathKind(AnsiToWide(T.File)) != TPathKind::Missing;
    return T;
}

TProcessStart ProcessStartOf(const TProgramTarget& Target, const std::vector<AnsiString>& Arguments) {
    TProcessStart S;
    if (Target.Exists) S.ApplicationName = Target.File;
    S.CommandLine = WithArguments(Target.Exists ? "\"" + Target.File + "\"" : Target.Text, Arguments);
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
    StartProcess(ProcessStartOf(Target, Arguments));
}
