#include <windows.h>
#include <commdlg.h>

#include <vector>

#include "../Dialogs.h"
#include "../Forms.h"
#include "../SysUtils.h"
#include "SystemDll.h"

namespace {

// The path in the ANSI code page, which is what the settings file and the
// process start take. A name with characters outside the code page falls back
// to its short form, which names the same file in plain ASCII.
AnsiString ToAnsiPath(const std::wstring& W) {
    bool Lossy = false;
    AnsiString A = WideToAnsi(W, &Lossy);
    if (Lossy) {
        wchar_t Short[MAX_PATH];
        DWORD Len = GetShortPathNameW(W.c_str(), Short, MAX_PATH);
        if (Len > 0 && Len < MAX_PATH) return ToAnsiPath(std::wstring(Short, Len));
    }
    return A;
}

}  // namespace

bool TOpenDialog::Execute() {
    // "a|b|c|d" becomes "a\0b\0c\0d\0\0".
    std::wstring Filter0 = Filter;
    for (wchar_t& C : Filter0)
        if (C == L'|') C = L'\0';
    Filter0.push_back(L'\0');
    Filter0.push_back(L'\0');

    std::vector<wchar_t> Buffer(MAX_PATH, L'\0');
    std::wstring Initial = AnsiToWide(FileName);
    lstrcpynW(Buffer.data(), Initial.c_str(), MAX_PATH);

    OPENFILENAMEW Ofn{};
    Ofn.lStructSize = sizeof Ofn;
    Ofn.hwndOwner = Application && Application->MainForm() ? static_cast<HWND>(Application->MainForm()->Handle())
                                                             : nullptr;
    Ofn.lpstrFilter = Filter0.c_str();
    Ofn.lpstrFile = Buffer.data();
    Ofn.nMaxFile = MAX_PATH;
    Ofn.Flags = OFN_EXPLORER | OFN_ENABLESIZING;
    if (Options & ofReadOnly) Ofn.Flags |= OFN_READONLY;
    if (Options & ofHideReadOnly) Ofn.Flags |= OFN_HIDEREADONLY;
    using GetOpenFileNameWFn = BOOL(WINAPI*)(OPENFILENAMEW*);
    static const GetOpenFileNameWFn Open = SystemProc<GetOpenFileNameWFn>(L"comdlg32.dll", "GetOpenFileNameW");
    if (!Open || !Open(&Ofn)) return false;
    FileName = ToAnsiPath(Buffer.data());
    return true;
}

void StartProgram(const AnsiString& CommandLine) {
    STARTUPINFOA Startup;
    GetStartupInfoA(&Startup);
    PROCESS_INFORMATION Info{};
    // CreateProcessA may write into the command line.
    std::vector<char> Line(CommandLine.begin(), CommandLine.end());
    Line.push_back('\0');
    if (CreateProcessA(nullptr, Line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &Startup, &Info)) {
        CloseHandle(Info.hThread);
        CloseHandle(Info.hProcess);
    }
}
