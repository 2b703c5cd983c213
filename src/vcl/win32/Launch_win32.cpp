#include <windows.h>
#include <shellapi.h>

#include <vector>

#include "../LaunchApi.h"
#include "SystemDll.h"

namespace {

// The show command of a size other than the launcher's own: minimised
// without taking the focus from whatever the user turns to next.
WORD ShowCommandOf(TShowSize Show) { return Show == ssMinimized ? SW_SHOWMINNOACTIVE : SW_SHOWMAXIMIZED; }

bool StartElevated(const TProcessStart& Start, const STARTUPINFOW& Own) {
    std::wstring Directory = Start.Directory;
    if (Directory.empty()) {
        // An elevated start lands in the system folder unless told otherwise.
        Directory.resize(GetCurrentDirectoryW(0, nullptr));
        Directory.resize(GetCurrentDirectoryW(static_cast<DWORD>(Directory.size()), &Directory[0]));
    }
    SHELLEXECUTEINFOW Info{};
    Info.cbSize = sizeof Info;
    Info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    Info.lpVerb = L"runas";
    Info.lpFile = Start.ApplicationName.c_str();
    Info.lpParameters = Start.Parameters.empty() ? nullptr : Start.Parameters.c_str();
    Info.lpDirectory = Directory.empty() ? nullptr : Directory.c_str();
    Info.nShow = Start.Show != ssNormal                  ? ShowCommandOf(Start.Show)
                 : (Own.dwFlags & STARTF_USESHOWWINDOW) ? Own.wShowWindow
                                                         : SW_SHOWNORMAL;
    // shell32 and the two DLLs it brings cost every start some milliseconds
    // before the window shows; only this start needs it.
    using ExecuteFn = BOOL(WINAPI*)(SHELLEXECUTEINFOW*);
    static const ExecuteFn Execute = SystemProc<ExecuteFn>(L"shell32.dll", "ShellExecuteExW");
    return Execute && Execute(&Info);
}

}  // namespace

bool WinApi::StartProcess(const TProcessStart& Start) {
    STARTUPINFOW Startup;
    GetStartupInfoW(&Startup);
    // A shortcut key of the shortcut that started the launcher comes with it
    // (its hStdInput holds the key). Passed on, the started program's first
    // window would take the key that brings the launcher up.
    if (Startup.dwFlags & STARTF_USEHOTKEY) {
        Startup.dwFlags &= ~static_cast<DWORD>(STARTF_USEHOTKEY);
        Startup.hStdInput = nullptr;
    }
    if (Start.Elevated) return StartElevated(Start, Startup);
    if (Start.Show != ssNormal) {
        Startup.dwFlags |= STARTF_USESHOWWINDOW;
        Startup.wShowWindow = ShowCommandOf(Start.Show);
    }
    PROCESS_INFORMATION Info{};
    // CreateProcessW may write into the command line.
    std::vector<wchar_t> Line(Start.CommandLine.begin(), Start.CommandLine.end());
    Line.push_back(L'\0');
    if (!CreateProcessW(Start.ApplicationName.empty() ? nullptr : Start.ApplicationName.c_str(), Line.data(), nullptr,
                        nullptr, FALSE, 0, nullptr, Start.Directory.empty() ? nullptr : Start.Directory.c_str(),
                        &Startup, &Info))
        return false;
    CloseHandle(Info.hThread);
    CloseHandle(Info.hProcess);
    return true;
}
