/*
 * Runs copies of the program under test in folders of their own and watches them from outside.
 * QuontaSession copies the program and its settings path into a fresh folder. It starts the
 * program there and waits for its TForm1 window. On destruction it ends a run still going and
 * removes the folder, unless the case failed or the folder is borrowed. Free functions find
 * visible top-level windows, bring a window to the foreground and ask the form to close in one of
 * four ways, with PendingQueryEndSession asking from a thread of its own. The program paths are
 * kept in file-level strings, and QuontaPath falls back to quonta.exe beside the driver when none
 * was set.
 */
#include "Session.h"

#include <cstdio>
#include <vector>

#include "RealInput.h"
#include "Text.h"

std::string DriverFolder() {
    char Path[MAX_PATH];
    const DWORD Length = GetModuleFileNameA(nullptr, Path, MAX_PATH);
    std::string Result(Path, Length);
    // Keeps the trailing backslash, so a file name can be appended directly.
    return Result.substr(0, Result.find_last_of('\\') + 1);
}

namespace {

std::string GQuontaPath;
std::string GOtherQuontaPath;

// Names are "quonta-e2e-<driver pid>-<counter><Tag>" under the temp folder, or under Base taken as
// given. The counter is shared by all calls and moves on past names that exist already. Any other
// CreateDirectoryA error returns "".
std::string NewFolder(const std::string& Tag, const std::string& Base = "") {
    static int Counter = 0;
    char Temp[MAX_PATH];
    GetTempPathA(MAX_PATH, Temp);
    if (!Base.empty()) lstrcpynA(Temp, Base.c_str(), MAX_PATH);
    for (;;) {
        const std::string Folder = std::string(Temp) + "quonta-e2e-" + std::to_string(GetCurrentProcessId()) + "-" +
                                   std::to_string(++Counter) + Tag;
        if (CreateDirectoryA(Folder.c_str(), nullptr)) return Folder;
        if (GetLastError() != ERROR_ALREADY_EXISTS) return "";
    }
}

// Whole names: a case may make folders the ANSI code page cannot name.
void RemoveTree(const std::wstring& Folder) {
    WIN32_FIND_DATAW Found;
    HANDLE Search = FindFirstFileW((Folder + L"\\*").c_str(), &Found);
    if (Search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring Name = Found.cFileName;
            if (Name == L"." || Name == L"..") continue;
            const std::wstring Path = Folder + L"\\" + Name;
            if (Found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(Path);
            else
                DeleteFileW(Path.c_str());
        } while (FindNextFileW(Search, &Found));
        FindClose(Search);
    }
    // Deletion failures are ignored; a folder still holding something stays.
    RemoveDirectoryW(Folder.c_str());
}

std::string ClassName(HWND Wnd) {
    char Name[256] = {};
    GetClassNameA(Wnd, Name, sizeof Name);
    return Name;
}

struct Search {
    DWORD ProcessId;
    const char* ClassName;
    HWND Except;
    std::vector<HWND> Found;
};

BOOL CALLBACK CollectTopLevel(HWND Wnd, LPARAM Param) {
    auto* S = reinterpret_cast<Search*>(Param);
    DWORD Owner = 0;
    GetWindowThreadProcessId(Wnd, &Owner);
    // A ProcessId of 0 matches any process and a null ClassName any class; Except is always
    // skipped, and hidden windows are never collected.
    if ((!S->ProcessId || Owner == S->ProcessId) && Wnd != S->Except && IsWindowVisible(Wnd) &&
        (!S->ClassName || ClassName(Wnd) == S->ClassName))
        S->Found.push_back(Wnd);
    return TRUE;
}

HWND FindVisible(DWORD ProcessId, const char* Class, HWND Except) {
    const std::vector<HWND> All = VisibleWindows(ProcessId, Class, Except);
    // The first window EnumWindows reports, or nullptr when none matches.
    return All.empty() ? nullptr : All.front();
}

}  // namespace

std::vector<HWND> VisibleWindows(DWORD ProcessId, const char* ClassName, HWND Except) {
    Search S{ProcessId, ClassName, Except, {}};
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&S));
    return S.Found;
}

void SetQuontaPath(const std::string& Path) { GQuontaPath = Path; }

void SetOtherQuontaPath(const std::string& Path) { GOtherQuontaPath = Path; }

const std::string& OtherQuontaPath() { return GOtherQuontaPath; }

bool UnderEmulation() {
    char Value[8] = {};
    const DWORD N = GetEnvironmentVariableA("QUONTA_E2E_EMULATED", Value, sizeof Value);
    // Only the exact value "1" counts; a longer value makes N other than 1.
    return N == 1 && Value[0] == '1';
}

const std::string& QuontaPath() {
    if (GQuontaPath.empty()) GQuontaPath = DriverFolder() + "quonta.exe";
    return GQuontaPath;
}

QuontaSession::QuontaSession(const std::string& FolderTag, const std::string& Program, const std::string& Base)
    : FProgram(Program) {
    // This session owns the folder and removes it on destruction.
    FFolder = NewFolder(FolderTag, Base);
    EXPECT_FALSE(FFolder.empty()) << "cannot create a test folder, error " << GetLastError();
    PlaceProgram(L"");
}

QuontaSession::QuontaSession(const QuontaSession& Beside, const std::string& Program)
    : FProgram(Program), FFolder(Beside.FFolder), FOwnsFolder(false) {
    PlaceProgram(L"");
}

QuontaSession::QuontaSession(const std::wstring& ProgramFolder, const std::string& Program) : FProgram(Program) {
    FFolder = NewFolder("");
    EXPECT_FALSE(FFolder.empty()) << "cannot create a test folder, error " << GetLastError();
    // The program goes into a subfolder whose name may be outside the ANSI code page, while the
    // session folder itself is made by NewFolder.
    EXPECT_TRUE(CreateDirectoryW((Wide(FFolder) + L"\\" + ProgramFolder).c_str(), nullptr))
        << "cannot create the program's folder, error " << GetLastError();
    PlaceProgram(ProgramFolder);
}

void QuontaSession::PlaceProgram(const std::wstring& ProgramFolder) {
    const std::wstring Dir = Wide(FFolder) + (ProgramFolder.empty() ? L"" : L"\\" + ProgramFolder);
    // Under its own name: quonta64.exe keeps its settings in quonta64.ini.
    const std::wstring Name = Wide(FProgram.substr(FProgram.find_last_of('\\') + 1));
    FWideExe = Dir + L"\\" + Name;
    // The settings file takes the program's stem, e.g. quonta64.exe gives quonta64.ini beside it.
    FWideIni = Dir + L"\\" + Name.substr(0, Name.find_last_of(L'.')) + L".ini";
    FExe = Narrow(FWideExe);
    FIni = Narrow(FWideIni);
    // TRUE makes the copy fail when a file of that name is already in the folder.
    EXPECT_TRUE(CopyFileW(Wide(FProgram).c_str(), FWideExe.c_str(), TRUE))
        << "cannot copy " << FProgram << ", error " << GetLastError();
}

QuontaSession::~QuontaSession() {
    if (FProcess.hProcess) {
        if (Running()) {
            // A run still going is ended with exit code 1 before its handles are closed.
            TerminateProcess(FProcess.hProcess, 1);
            WaitForSingleObject(FProcess.hProcess, ShortWait);
        }
        CloseHandle(FProcess.hThread);
        CloseHandle(FProcess.hProcess);
    }
    // A failed case leaves its folder behind to be looked at.
    if (!FOwnsFolder) return;
    // HasFailure covers the whole current test, so any failure in the case keeps the folder.
    if (::testing::Test::HasFailure())
        std::printf("kept the folder of the failed case: %s\n", FFolder.c_str());
    else if (!FFolder.empty())
        RemoveTree(Wide(FFolder));
}

::testing::AssertionResult QuontaSession::ShipHelp() const {
    for (const char* Name : {"quonta.hlp", "quonta.html"}) {
        // Both files come from the folder of the source program and go into the session folder,
        // not into a program subfolder; the first that cannot be copied ends the loop.
        const std::string Help = FProgram.substr(0, FProgram.find_last_of('\\') + 1) + Name;
        if (!CopyFileA(Help.c_str(), (FFolder + "\\" + Name).c_str(), TRUE))
            return ::testing::AssertionFailure() << "cannot copy " << Help << ", error " << GetLastError();
    }
    return ::testing::AssertionSuccess();
}

void QuontaSession::WriteSettings(const std::string& Bytes) const {
    // CREATE_ALWAYS truncates an existing file, so the file holds exactly Bytes, with no
    // conversion.
    HANDLE File = CreateFileW(FWideIni.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD Written = 0;
    const bool Ok = File != INVALID_HANDLE_VALUE &&
                    WriteFile(File, Bytes.data(), static_cast<DWORD>(Bytes.size()), &Written, nullptr) &&
                    Written == Bytes.size();
    if (File != INVALID_HANDLE_VALUE) CloseHandle(File);
    EXPECT_TRUE(Ok) << "cannot write " << Utf8(FWideIni);
}

bool QuontaSession::ReadSettings(std::string& Bytes) const {
    // Sharing read and write lets this read a file the program holds open.
    HANDLE File = CreateFileW(FWideIni.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (File == INVALID_HANDLE_VALUE) return false;
    // Bytes is cleared only once the file has opened, so a missing file leaves it untouched.
    Bytes.clear();
    char Buf[65536];
    DWORD Read = 0;
    while (ReadFile(File, Buf, sizeof Buf, &Read, nullptr) && Read > 0) Bytes.append(Buf, Read);
    CloseHandle(File);
    return true;
}

::testing::AssertionResult QuontaSession::Start(const STARTUPINFOW* Given) {
    // A session may start the program again once the last run has ended.
    if (FProcess.hProcess) {
        // Only the handles are closed here; a previous run still going is not ended.
        CloseHandle(FProcess.hThread);
        CloseHandle(FProcess.hProcess);
        FProcess = PROCESS_INFORMATION{};
        FForm = nullptr;
    }
    STARTUPINFOW Startup = {};
    if (Given) Startup = *Given;
    // cb is set after copying Given, so a caller's STARTUPINFOW need not fill it.
    Startup.cb = sizeof Startup;
    std::wstring CommandLine = L"\"" + FWideExe + L"\"";
    // CreateProcessW may write into the command line, hence the mutable buffer. The working
    // directory is the session folder.
    if (!CreateProcessW(FWideExe.c_str(), &CommandLine[0], nullptr, nullptr, FALSE, 0, nullptr, Wide(FFolder).c_str(),
                        &Startup, &FProcess))
        return ::testing::AssertionFailure() << "cannot start " << Utf8(FWideExe) << ", error " << GetLastError();
    HWND Box = nullptr;
    const bool Shown = WaitUntil(
        [&] {
            FForm = FindVisible(FProcess.dwProcessId, "TForm1", nullptr);
            Box = FForm ? nullptr : FindVisible(FProcess.dwProcessId, "#32770", nullptr);
            // Polls until the form shows, a dialog of the process shows, or the process ends.
            return FForm != nullptr || Box != nullptr || !Running();
        },
        LongWait);
    // A dialog is checked first, since it means the form was not found.
    if (Box) {
        char Text[1024] = {};
        GetDlgItemTextA(Box, 0xFFFF, Text, sizeof Text);
        return ::testing::AssertionFailure() << "quonta.exe shows a message box instead of its window: " << Text;
    }
    if (!FForm)
        return ::testing::AssertionFailure()
               << (Shown ? "quonta.exe ended without showing a TForm1 window, exit code " + std::to_string(ExitCode())
                         : std::string("no visible TForm1 window within the wait"));
    WaitForInputIdle(FProcess.hProcess, ShortWait);
    // Settle after input idle: the form's thread must take a sent message within ShortWait.
    if (!Settle()) return ::testing::AssertionFailure() << "the main window does not answer messages";
    return ::testing::AssertionSuccess();
}

bool QuontaSession::Running() const {
    // False when no process was ever started.
    return FProcess.hProcess && WaitForSingleObject(FProcess.hProcess, 0) == WAIT_TIMEOUT;
}

bool QuontaSession::WaitForExit(DWORD TimeoutMs) {
    return WaitForSingleObject(FProcess.hProcess, TimeoutMs) == WAIT_OBJECT_0;
}

DWORD QuontaSession::ExitCode() const {
    DWORD Code = STILL_ACTIVE;
    // STILL_ACTIVE stays when the call fails, as it does while the process runs.
    GetExitCodeProcess(FProcess.hProcess, &Code);
    return Code;
}

bool QuontaSession::Settle() const {
    DWORD_PTR Ignored;
    // Returns once the form's thread has handled WM_NULL, so that thread is back in its message
    // loop; 0 on a timeout or a bad window.
    return SendMessageTimeoutA(FForm, WM_NULL, 0, 0, SMTO_NORMAL, ShortWait, &Ignored) != 0;
}

HWND QuontaSession::WaitForWindow(const char* Class, DWORD TimeoutMs) const {
    HWND Found = nullptr;
    // The form itself is excluded, so only another window of the process, such as a dialog it
    // opened, is found; nullptr when none shows in time.
    WaitUntil([&] { return (Found = FindVisible(FProcess.dwProcessId, Class, FForm)) != nullptr; }, TimeoutMs);
    return Found;
}

const char* NameOf(CloseRequest Request) {
    switch (Request) {
        case CloseRequest::CloseMessage: return "WM_CLOSE";
        case CloseRequest::SystemMenuClose: return "SC_CLOSE";
        case CloseRequest::AltF4: return "Alt+F4";
        case CloseRequest::QueryEndSession: return "WM_QUERYENDSESSION";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

::testing::AssertionResult ToForeground(HWND Wnd) {
    // SetForegroundWindow is retried on every poll, since the system may refuse it.
    if (WaitUntil([&] { SetForegroundWindow(Wnd); return GetForegroundWindow() == Wnd; }, ShortWait))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the " << ClassName(Wnd) << " window does not come to the foreground";
}

::testing::AssertionResult RequestClose(HWND Form, CloseRequest Request, LRESULT* Answer) {
    switch (Request) {
        case CloseRequest::CloseMessage:
            // Posted, so success means only that the request was queued, not that the form closed.
            PostMessageA(Form, WM_CLOSE, 0, 0);
            break;
        case CloseRequest::SystemMenuClose:
            PostMessageA(Form, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        case CloseRequest::AltF4: {
            // Keys go to the foreground window, as they would from a keyboard.
            if (::testing::AssertionResult Front = ToForeground(Form); !Front) return Front;
            if (!PressKeys({VK_MENU, VK_F4})) return ::testing::AssertionFailure() << "Alt+F4 could not be sent";
            break;
        }
        case CloseRequest::QueryEndSession: {
            DWORD_PTR Result = 0;
            // Sent synchronously with LongWait; the program's answer is stored in Answer when one
            // is given.
            if (!SendMessageTimeoutA(Form, WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, LongWait, &Result))
                return ::testing::AssertionFailure() << "WM_QUERYENDSESSION got no answer";
            if (Answer) *Answer = static_cast<LRESULT>(Result);
            break;
        }
    }
    return ::testing::AssertionSuccess();
}

PendingQueryEndSession::PendingQueryEndSession(HWND Form) : FForm(Form) {
    // The send runs on this thread so the caller can act, for example on a dialog, while the
    // program has not yet answered.
    FThread = CreateThread(nullptr, 0, Run, this, 0, nullptr);
}

PendingQueryEndSession::~PendingQueryEndSession() {
    if (!FThread) return;
    // The thread cannot be left running on this object; the send times out.
    WaitForSingleObject(FThread, LongWait);
    CloseHandle(FThread);
}

DWORD WINAPI PendingQueryEndSession::Run(void* Self) {
    auto* Query = static_cast<PendingQueryEndSession*>(Self);
    DWORD_PTR Result = 0;
    Query->FDelivered =
        SendMessageTimeoutA(Query->FForm, WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, LongWait, &Result) != 0;
    Query->FAnswer = static_cast<LRESULT>(Result);
    return 0;
}

bool PendingQueryEndSession::Wait(DWORD TimeoutMs, LRESULT& Answer) {
    // False when no thread was made, when it has not ended within TimeoutMs, or when the send got
    // no answer. FAnswer is read only after the thread has ended.
    if (!FThread || WaitForSingleObject(FThread, TimeoutMs) != WAIT_OBJECT_0 || !FDelivered) return false;
    Answer = FAnswer;
    return true;
}
