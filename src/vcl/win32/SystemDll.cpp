#include "SystemDll.h"

// One body for every caller: the template above only casts.
FARPROC SystemProcAddress(const wchar_t* Dll, const char* Name) {
    wchar_t Path[MAX_PATH];
    UINT N = GetSystemDirectoryW(Path, MAX_PATH);
    if (N == 0 || N + 1 + lstrlenW(Dll) >= MAX_PATH) return nullptr;
    Path[N] = L'\\';
    lstrcpyW(Path + N + 1, Dll);
    HMODULE Module = LoadLibraryW(Path);
    return Module ? GetProcAddress(Module, Name) : nullptr;
}
