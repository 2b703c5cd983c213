/*
 * Facts about the process and system: the running program's path, the Windows and system folders,
 * WOW64 status and environment variables. Also converts between the ANSI code page and UTF-16.
 * Each buffer-filling Win32 call either grows its buffer and calls again, or returns an empty
 * string when the answer does not fit. RunsUnderWow64 looks its function up once through
 * SystemProc and keeps the answer in a static.
 */
#include <windows.h>

#include "../SysUtils.h"
#include "SystemDll.h"

std::wstring ExeFileName() {
    // Paths past MAX_PATH need the buffer to grow; the call truncates silently.
    std::wstring Buf(MAX_PATH, L'\0');
    for (;;) {
        // When N equals the buffer size the path was cut short. The buffer then doubles, 260 to
        // 520 and so on, until the whole path fits with room for the terminator.
        DWORD N = GetModuleFileNameW(nullptr, &Buf[0], static_cast<DWORD>(Buf.size()));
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
    // strnlen stops at the terminator the call wrote, or at BufferChars if there is none in the
    // buffer.
    Buf.resize(strnlen(Buf.c_str(), BufferChars));
    return Buf;
}

bool RunsUnderWow64() {
    // A 64-bit program is never redirected.
    if (sizeof(void*) == 8) return false;
    // IsWow64Process came with XP SP2; a system without it has no 64-bit side.
    using QueryFn = BOOL(WINAPI*)(HANDLE, PBOOL);
    // Worked out once, on the first call, as a thread-safe local static. A missing function and a
    // failed call both count as not under WOW64.
    static const bool Wow64 = [] {
        const QueryFn Query = SystemProc<QueryFn>(L"kernel32.dll", "IsWow64Process");
        BOOL Answer = FALSE;
        return Query && Query(GetCurrentProcess(), &Answer) && Answer;
    }();
    return Wow64;
}

std::wstring SystemDirectory() {
    wchar_t Dir[MAX_PATH];
    const UINT N = GetSystemDirectoryW(Dir, MAX_PATH);
    // A result of MAX_PATH or more is the size needed rather than a length. Like 0, it gives an
    // empty string.
    return N > 0 && N < MAX_PATH ? std::wstring(Dir, N) : std::wstring();
}

std::wstring EnvironmentVariable(const std::wstring& Name) {
    std::wstring Value(MAX_PATH, L'\0');
    // Example: for a 400-character value the first call returns 401, the size with terminator. The
    // buffer becomes 401, and the second call returns 400, which is kept below. A missing variable
    // returns 0 and gives an empty string.
    DWORD N = GetEnvironmentVariableW(Name.c_str(), &Value[0], static_cast<DWORD>(Value.size()));
    if (N >= Value.size()) {
        Value.resize(N);
        N = GetEnvironmentVariableW(Name.c_str(), &Value[0], N);
    }
    Value.resize(N < Value.size() ? N : 0);
    return Value;
}

bool IsLeadByte(unsigned char B) { return IsDBCSLeadByte(B) != 0; }

// Measures first with a null buffer, then converts into exactly that many characters. The source
// length is passed explicitly, so no terminator is counted or written.
std::wstring AnsiToWide(const AnsiString& S) {
    if (S.empty()) return {};
    int N = MultiByteToWideChar(CP_ACP, 0, S.data(), static_cast<int>(S.size()), nullptr, 0);
    std::wstring W(static_cast<size_t>(N), L'\0');
    MultiByteToWideChar(CP_ACP, 0, S.data(), static_cast<int>(S.size()), &W[0], N);
    return W;
}

AnsiString WideToAnsi(const std::wstring& W, bool* Lossy) {
    if (Lossy) *Lossy = false;
    if (W.empty()) return {};
    // The same flags to measure and to convert, so the two agree.
    BOOL UsedDefault = FALSE;
    // With WC_NO_BEST_FIT_CHARS, a character with no exact equivalent becomes the default
    // character instead of a look-alike. UsedDefault then reports that as Lossy.
    const int N = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, W.data(), static_cast<int>(W.size()), nullptr, 0,
                                      nullptr, nullptr);
    AnsiString S(static_cast<size_t>(N), '\0');
    if (N > 0)
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, W.data(), static_cast<int>(W.size()), &S[0], N, nullptr,
                            &UsedDefault);
    if (Lossy) *Lossy = UsedDefault != FALSE;
    return S;
}
