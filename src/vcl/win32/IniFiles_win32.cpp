#include <windows.h>

#include "../IniFiles.h"

AnsiString TIniFile::ReadString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Default) const {
    char Buf[IniReadBufferSize];
    DWORD N = GetPrivateProfileStringA(Section.c_str(), Ident.c_str(), Default.c_str(), Buf, sizeof Buf,
                                       FFileName.c_str());
    // The count never exceeds the buffer less its NUL; guard anyway, a wrong
    // count must not read past the buffer.
    if (N > sizeof Buf - 1) N = sizeof Buf - 1;
    return AnsiString(Buf, N);
}

bool TIniFile::StoreString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value) {
    return WritePrivateProfileStringA(Section.c_str(), Ident.c_str(), Value.c_str(), FFileName.c_str()) != 0;
}
