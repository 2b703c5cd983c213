#include <windows.h>

#include <cstring>

#include "../IniFiles.h"

AnsiString TIniFile::ReadString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Default) const {
    char Buf[IniReadBufferSize] = {};
    DWORD N = GetPrivateProfileStringA(Section.c_str(), Ident.c_str(), Default.c_str(), Buf, sizeof Buf,
                                       FFileName.c_str());
    if (N > sizeof Buf - 1) N = sizeof Buf - 1;
    // When a double-byte character does not fit, Wine reports the buffer full
    // but leaves its last byte unwritten; a value never holds a NUL, so the
    // zeroed buffer shows where the copied text really ends.
    return AnsiString(Buf, strnlen(Buf, N));
}

bool TIniFile::StoreString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value) {
    return WritePrivateProfileStringA(Section.c_str(), Ident.c_str(), Value.c_str(), FFileName.c_str()) != 0;
}
