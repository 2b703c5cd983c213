#include <windows.h>

#include <vector>

#include "../LaunchApi.h"

void WinApi::StartProcess(const TProcessStart& Start) {
    STARTUPINFOW Startup;
    GetStartupInfoW(&Startup);
    // A shortcut key of the shortcut that started the launcher comes with it
    // (its hStdInput holds the key). Passed on, the started program's first
    // window would take the key that brings the launcher up.
    if (Startup.dwFlags & STARTF_USEHOTKEY) {
        Startup.dwFlags &= ~static_cast<DWORD>(STARTF_USEHOTKEY);
        Startup.hStdInput = nullptr;
    }
    PROCESS_INFORMATION Info{};
    // CreateProcessW may write into the command line.
    std::vector<wchar_t> Line(Start.CommandLine.begin(), Start.CommandLine.end());
    Line.push_back(L'\0');
    if (CreateProcessW(Start.ApplicationName.empty() ? nullptr : Start.ApplicationName.c_str(), Line.data(), nullptr,
                       nullptr, FALSE, 0, nullptr, nullptr, &Startup, &Info)) {
        CloseHandle(Info.hThread);
        CloseHandle(Info.hProcess);
    }
}
