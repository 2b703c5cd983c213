#include <windows.h>
#include <shellapi.h>

#include <vector>

#include "../LaunchApi.h"
#include "../SysUtils.h"

namespace {

// The show command of a size other than the launcher's own: minimised
// without taking the focus from whatever the user turns to next.
WORD ShowCommandOf(TShowSize Show) { return Show == ssMinimized ? SW_SHOWMINNOACTIVE : SW_SHOWMAXIMIZED; }

bool StartElevated(const TProcessStart& Start, const STARTUPINFOA& Own) {
    std::wstring Directory = AnsiToWide(Start.Directory);
    if (Directory.empty()) {
        // An elevated start lands in the system folder unless told otherwise.
        Directory.resize(MAX_PATH * 4);
        Directory.resize(GetCurrentDirectoryW(static_cast<DWORD>(Directory.size()), &Directory[0]));
    }
    const std::wstring File = AnsiToWide(Start.ApplicationName);
    const std::wstring Parameters = AnsiToWide(Start.Parameters);
    SHELLEXECUTEINFOW Info{};
    Info.cbSize = sizeof Info;
    Info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    Info.lpVerb = L"runas";
    Info.lpFile = File.c_str();
    Info.lpParameters = Parameters.empty() ? nullptr : Parameters.c_str();
    Info.lpDirectory = Directory.empty() ? nullptr : Directory.c_str();
    Info.nShow = Start.Show != ssNormal                  ? ShowCommandOf(Start.Show)
                 : (Own.dwFlags & STARTF_USESHOWWINDOW) ? Own.wShowWindow
                                                         : SW_SHOWNORMAL;
    // A refused prompt (ERROR_CANCELLED) is the user's own answer: nothing to say.
    return ShellExecuteExW(&Info) != FALSE;
}

}  // namespace

bool WinApi::StartProcess(const TProcessStart& Start) {
    STARTUPINFOA Startup;
    GetStartupInfoA(&Startup);
    if (Start.Elevated) return StartElevated(Start, Startup);
    if (Start.Show != ssNormal) {
        Startup.dwFlags |= STARTF_USESHOWWINDOW;
        Startup.wShowWindow = ShowCommandOf(Start.Show);
    }
    PROCESS_INFORMATION Info{};
    // CreateProcessA may write into the command line.
    std::vector<char> Line(Start.CommandLine.begin(), Start.CommandLine.end());
    Line.push_back('\0');
    if (!CreateProcessA(Start.ApplicationName.empty() ? nullptr : Start.ApplicationName.c_str(), Line.data(), nullptr,
                        nullptr, FALSE, 0, nullptr, Start.Directory.empty() ? nullptr : Start.Directory.c_str(),
                        &Startup, &Info))
        return false;
    CloseHandle(Info.hThread);
    CloseHandle(Info.hProcess);
    return true;
}
