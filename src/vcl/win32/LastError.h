// Failures of the system calls that make windows: they fail loudly, with the
// system's error number in the message.
#pragma once

#include <windows.h>

#include <string>

// "What (エラー Code)". Read Code from GetLastError() first, before building What.
std::wstring LastErrorText(DWORD Code, const std::wstring& What);

// Throws when Wnd is none, naming What and the error the system gave.
void CheckCreated(HWND Wnd, const wchar_t* What);
