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
