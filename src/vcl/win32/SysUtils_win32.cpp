#include <windows.h>

#include "../SysUtils.h"

AnsiString ExeFileName() {
    // Paths past MAX_PATH need the buffer to grow; the call truncates silently.
    std::string Buf(MAX_PATH, '\0');
    for (;;) {
        DWORD N = GetModuleFileNameA(nullptr, &Buf[0], static_cast<DWORD>(Buf.size()));
        if (N < Buf.size()) {
            Buf.resize(N);
            return Buf;
        }
        Buf.resize(Buf.size() * 2);
    }
}

AnsiString WindowsDirectory(unsigned BufferChars) {
    std::string Buf(BufferChars, '\0');
    GetWindowsDirectoryA(&Buf[0], BufferChars);
    Buf.resize(strnlen(Buf.c_str(), BufferChars));
    return Buf;
}

bool IsLeadByte(unsigned char B) { return IsDBCSLeadByte(B) != 0; }

std::wstring AnsiToWide(const AnsiString& S) {
    if (S.empty()) return {};
    int N = MultiByteToWideChar(CP_ACP, 0, S.data(), static_cast<int>(S.size()), nullptr, 0);
    std::wstring W(static_cast<size_t>(N), L'\0');
    MultiByteToWideChar(CP_ACP, 0, S.data(), static_cast<int>(S.size()), &W[0], N);
    return W;
}
