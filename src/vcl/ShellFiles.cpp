#include "ShellFiles.h"

TText PathText(const std::wstring& Path) {
    AnsiString A;
    if (FitsCodePage(Path, &A)) return TText::FromAnsi(A);
    const std::wstring Short = ShortPathName(Path);
    AnsiString S;
    if (!Short.empty() && FitsCodePage(Short, &S)) return TText::FromWide(Path, S);
    return TText::FromWide(Path, A);
}
