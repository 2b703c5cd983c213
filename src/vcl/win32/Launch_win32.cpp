#include <windows.h>

#include <vector>

#include "../LaunchApi.h"

void WinApi::StartProcess(const TProcessStart& Start) {
    STARTUPINFOA Startup;
    GetStartupInfoA(&Startup);
    PROCESS_INFORMATION Info{};
    // CreateProcessA may write into the command line.
    std::vector<char> Line(Start.CommandLine.begin(), Start.CommandLine.end());
    Line.push_back('\0');
    if (CreateProcessA(Start.ApplicationName.empty() ? nullptr : Start.ApplicationName.c_str(), Line.data(), nullptr,
                       nullptr, FALSE, 0, nullptr, nullptr, &Startup, &Info)) {
        CloseHandle(Info.hThread);
        CloseHandle(Info.hProcess);
    }
}
