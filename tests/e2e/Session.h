// One run of the real quonta.exe: a fresh folder holding a copy of the program
// (and, when a test prepares one, its settings file), the process, and its
// main window once it shows.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

// The folder of the test driver, with the programs built beside it, ending in '\\'.
std::string DriverFolder();

// The program under test; by default quonta.exe next to the test driver.
void SetQuontaPath(const std::string& Path);
const std::string& QuontaPath();
// The same program built for the other architecture, when the driver is
// given one (quonta64.exe beside quonta.exe, or the other way round).
void SetOtherQuontaPath(const std::string& Path);
const std::string& OtherQuontaPath();

class QuontaSession {
public:
    // FolderTag becomes part of the folder's name (ANSI bytes, may be Shift-JIS);
    // Program is the executable copied there, under its own name; the folder
    // is made in Base (with its closing backslash), by default the temporary folder.
    explicit QuontaSession(const std::string& FolderTag = "", const std::string& Program = QuontaPath(),
                           const std::string& Base = "");
    // The program in a folder of that name inside the test's folder: a name
    // the ANSI code page may lack, as a user's own folder may be named.
    explicit QuontaSession(const std::wstring& ProgramFolder, const std::string& Program = QuontaPath());
    // Program copied into the folder of Beside, which keeps the folder.
    QuontaSession(const QuontaSession& Beside, const std::string& Program);
    ~QuontaSession();
    QuontaSession(const QuontaSession&) = delete;
    QuontaSession& operator=(const QuontaSession&) = delete;

    // The test's folder; the program and its settings file, in ANSI bytes
    // (which name nothing where the program's folder lies beyond the code
    // page), and whole.
    const std::string& Folder() const { return FFolder; }
    const std::string& ExePath() const { return FExe; }
    const std::string& IniPath() const { return FIni; }
    const std::wstring& WideExePath() const { return FWideExe; }
    const std::wstring& WideIniPath() const { return FWideIni; }

    void WriteSettings(const std::string& Bytes) const;
    // Puts quonta.hlp and quonta.html from beside the program under test into
    // the folder, as they ship.
    ::testing::AssertionResult ShipHelp() const;
    bool ReadSettings(std::string& Bytes) const;

    // Starts the program and waits for its visible main window. The last run,
    // if any, must have ended. Startup, when given, is the start-up
    // information the program gets (as a shortcut with a shortcut key gives it).
    ::testing::AssertionResult Start(const STARTUPINFOW* Startup = nullptr);
    HWND Form() const { return FForm; }
    HANDLE Process() const { return FProcess.hProcess; }
    DWORD ProcessId() const { return FProcess.dwProcessId; }

    bool Running() const;
    // Waits for the process to end; false if it is still running after TimeoutMs.
    bool WaitForExit(DWORD TimeoutMs);
    DWORD ExitCode() const;
    // Returns once the program's message loop has handled everything sent before.
    bool Settle() const;

    // A visible top-level window of the program with that class, other than the
    // main window, or nullptr after TimeoutMs.
    HWND WaitForWindow(const char* ClassName, DWORD TimeoutMs) const;

private:
    void PlaceProgram(const std::wstring& ProgramFolder);

    std::string FProgram;
    std::string FFolder;
    std::string FExe;
    std::string FIni;
    std::wstring FWideExe;
    std::wstring FWideIni;
    bool FOwnsFolder = true;
    PROCESS_INFORMATION FProcess{};
    HWND FForm = nullptr;
};

// The ways a user or the system asks the main window to close.
enum class CloseRequest { CloseMessage, SystemMenuClose, AltF4, QueryEndSession };
const char* NameOf(CloseRequest Request);

// Makes the request. For QueryEndSession the program's answer (nonzero: it may
// end) goes to *Answer, and the call returns once the program has answered.
::testing::AssertionResult RequestClose(HWND Form, CloseRequest Request, LRESULT* Answer = nullptr);

// WM_QUERYENDSESSION sent from a thread of its own, for when the program is
// expected to hold it (behind a message box) until the test has acted.
class PendingQueryEndSession {
public:
    explicit PendingQueryEndSession(HWND Form);
    ~PendingQueryEndSession();
    // Waits for the answer; false if none came within TimeoutMs.
    bool Wait(DWORD TimeoutMs, LRESULT& Answer);

private:
    static DWORD WINAPI Run(void* Self);
    HWND FForm;
    HANDLE FThread = nullptr;
    LRESULT FAnswer = 0;
    BOOL FDelivered = FALSE;
};

// The visible top-level windows of a process (0: of any), of a class (none:
// of any), other than Except, in the system's order.
std::vector<HWND> VisibleWindows(DWORD ProcessId, const char* ClassName, HWND Except = nullptr);

// Brings a window of the program to the foreground, so that keys go to it;
// fails when it does not come there within the wait.
::testing::AssertionResult ToForeground(HWND Wnd);

// Polls Done every 20 ms until it holds or TimeoutMs has passed.
template <class Predicate>
bool WaitUntil(Predicate Done, DWORD TimeoutMs) {
    const DWORD Start = GetTickCount();
    for (;;) {
        if (Done()) return true;
        if (GetTickCount() - Start >= TimeoutMs) return false;
        Sleep(20);
    }
}

// True when the program under test runs under qemu's user-mode emulator
// (run.sh says so through QUONTA_E2E_EMULATED): 32-bit code on a kernel
// that runs none.
bool UnderEmulation();

// A start or a step of the program may run under emulation, so waits are
// generous; they end as soon as the awaited state is there.
constexpr DWORD LongWait = 90000;
constexpr DWORD ShortWait = 15000;

// Wine's open-file dialog asks the volume of its folder for a label. That
// request completes in another process, and now and then the answer comes
// back before the asking thread waits for it; the server then interrupts the
// thread with a signal, and under the emulator here a thread so interrupted
// never runs again: the dialog never shows. A dialog that shows does so in a
// second or two, so this wait ends a hung run early enough to try again.
constexpr DWORD DialogWait = 30000;
