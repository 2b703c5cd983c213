#include "ShellFiles.h"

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
