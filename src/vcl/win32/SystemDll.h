// Functions of system DLLs that most runs never need, loaded on first use so
// that start-up does not pay for them. Loaded by full path from the system
// folder, so that no DLL placed next to the program can stand in for them.
#pragma once

#include <windows.h>

// The function's address, or none when the DLL or the function is missing.
FARPROC SystemProcAddress(const wchar_t* Dll, const char* Name);

template <class Fn>
Fn SystemProc(const wchar_t* Dll, const char* Name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(SystemProcAddress(Dll, Name)));
}

// A function of a DLL the program has loaded anyway (user32), looked up only:
// none for a system older than the function.
template <class Fn>
Fn LoadedProc(const wchar_t* Dll, const char* Name) {
    HMODULE Module = GetModuleHandleW(Dll);
    return Module ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(Module, Name))) : nullptr;
}
