#include "ShellFiles.h"

#include "SysUtils.h"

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
