// Starts programs one after another, each from a fresh folder of its own, and
// reports how long each took from process creation to a visible top-level
// window, and from the request to close that window to the end of the process.
// Runs inside Wine itself so that Wine's own start-up is not counted.
//
//   launch_timer [--settings=FILE] WORKDIR RUNS PROGRAM...
//
// For every run and program in turn: copies PROGRAM into the folder
// WORKDIR\r<run>p<index> (with FILE beside it as <program name>.ini, the settings
// file it loads and saves), starts it there, prints "shown <index> <run> <milliseconds> r<run>p<index>",
// then waits until the file "release" appears in that folder (so that a caller
// can measure the process while it idles), posts WM_CLOSE, waits for the process
// to end and prints "closed <index> <run> <milliseconds> r<run>p<index>".
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct WindowSearch {
    HWND Found = nullptr;
};

BOOL CALLBACK FindVisible(HWND Wnd, LPARAM Param) {
    if (!IsWindowVisible(Wnd) || GetWindow(Wnd, GW_OWNER)) return TRUE;
    reinterpret_cast<WindowSearch*>(Param)->Found = Wnd;
    return FALSE;
}

bool WaitForFile(const std::string& Path, DWORD TimeoutMs) {
    for (DWORD Waited = 0; Waited < TimeoutMs; Waited += 50) {
        if (GetFileAttributesA(Path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
        Sleep(50);
    }
    return false;
}

int Fail(const char* What, const std::string& Detail) {
    std::fprintf(stderr, "launch_timer: %s %s (error %lu)\n", What, Detail.c_str(), GetLastError());
    return 1;
}

int RunOnce(const std::string& WorkDir, int Run, int Index, const std::string& Program,
            const std::string& Settings) {
    const std::string Name = "r" + std::to_string(Run) + "p" + std::to_string(Index);
    const std::string Folder = WorkDir + "\\" + Name;
    const std::string BaseName = Program.substr(Program.find_last_of("\\/:") + 1);
    const std::string Target = Folder + "\\" + BaseName;
    if (!CreateDirectoryA(Folder.c_str(), nullptr)) return Fail("cannot create", Folder);
    if (!CopyFileA(Program.c_str(), Target.c_str(), TRUE)) return Fail("cannot copy to", Target);
    if (!Settings.empty()) {
        const std::string Ini = Target.substr(0, Target.find_last_of('.')) + ".ini";
        if (!CopyFileA(Settings.c_str(), Ini.c_str(), TRUE)) return Fail("cannot copy to", Ini);
    }

    STARTUPINFOA Startup = {};
    Startup.cb = sizeof Startup;
    PROCESS_INFORMATION Process = {};
    std::string CommandLine = "\"" + Target + "\"";
    LARGE_INTEGER Frequency, Start, Now;
    QueryPerformanceFrequency(&Frequency);
    QueryPerformanceCounter(&Start);
    if (!CreateProcessA(Target.c_str(), &CommandLine[0], nullptr, nullptr, FALSE, 0, nullptr, Folder.c_str(),
                        &Startup, &Process))
        return Fail("cannot start", Target);

    WindowSearch Search;
    for (;;) {
        EnumThreadWindows(Process.dwThreadId, FindVisible, reinterpret_cast<LPARAM>(&Search));
        QueryPerformanceCounter(&Now);
        if (Search.Found) break;
        if (WaitForSingleObject(Process.hProcess, 1) == WAIT_OBJECT_0) return Fail("ended without a window:", Target);
        if (Now.QuadPart - Start.QuadPart > Frequency.QuadPart * 120) return Fail("no window within 120 s:", Target);
    }
    const double Ms = 1000.0 * static_cast<double>(Now.QuadPart - Start.QuadPart) / static_cast<double>(Frequency.QuadPart);
    WaitForInputIdle(Process.hProcess, 30000);
    std::printf("shown %d %d %.1f %s\n", Index, Run, Ms, Name.c_str());
    std::fflush(stdout);

    int Result = 0;
    if (!WaitForFile(Folder + "\\release", 300000)) Result = Fail("never released:", Folder);
    QueryPerformanceCounter(&Start);
    PostMessageA(Search.Found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(Process.hProcess, 60000) != WAIT_OBJECT_0) {
        TerminateProcess(Process.hProcess, 1);
        Result = Fail("did not end after WM_CLOSE:", Target);
    } else {
        QueryPerformanceCounter(&Now);
        const double CloseMs =
            1000.0 * static_cast<double>(Now.QuadPart - Start.QuadPart) / static_cast<double>(Frequency.QuadPart);
        std::printf("closed %d %d %.1f %s\n", Index, Run, CloseMs, Name.c_str());
        std::fflush(stdout);
    }
    CloseHandle(Process.hThread);
    CloseHandle(Process.hProcess);
    return Result;
}

}  // namespace

int main(int argc, char** argv) {
    std::string Settings;
    const std::string SettingsOption = "--settings=";
    if (argc > 1 && std::string(argv[1]).compare(0, SettingsOption.size(), SettingsOption) == 0) {
        Settings = argv[1] + SettingsOption.size();
        --argc;
        ++argv;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: launch_timer [--settings=FILE] WORKDIR RUNS PROGRAM...\n");
        return 2;
    }
    const std::string WorkDir = argv[1];
    const int Runs = std::atoi(argv[2]);
    int Result = 0;
    const int Programs = argc - 3;
    // Every other run goes through the programs backwards, so that neither
    // profits from always following the other (warm caches, a busy server).
    for (int Run = 1; Run <= Runs; ++Run)
        for (int Step = 0; Step < Programs; ++Step) {
            const int Index = Run % 2 ? Step : Programs - 1 - Step;
            if (RunOnce(WorkDir, Run, Index, argv[3 + Index], Settings) != 0) Result = 1;
        }
    return Result;
}
