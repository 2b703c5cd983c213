/*
 * Places copies of recorder.exe, points every recorder started later at one log through an
 * environment variable, reads that log back and waits for started processes to end. A StartLog
 * sets the variable for its lifetime only, and child processes take it along with the environment
 * they inherit, so only programs started while it lives write to its file. WaitFor and
 * ChildrenEnded poll until their condition holds or LongWait passes.
 */
#include "Recorder.h"

#include <tlhelp32.h>

#include <fstream>
#include <iterator>

#include "Session.h"
#include "Text.h"

namespace {

// Counts the running processes whose parent id is Parent, from one snapshot. Returns -1 when no
// snapshot can be taken, which ChildrenEnded treats as not yet ended. Parent itself is left out,
// so a process listed as its own parent is not counted.
int ChildCount(DWORD Parent) {
    HANDLE Snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (Snap == INVALID_HANDLE_VALUE) return -1;
    PROCESSENTRY32 E = {};
    E.dwSize = sizeof E;
    int N = 0;
    for (BOOL More = Process32First(Snap, &E); More; More = Process32Next(Snap, &E))
        if (E.th32ParentProcessID == Parent && E.th32ProcessID != Parent) ++N;
    CloseHandle(Snap);
    return N;
}

}  // namespace

::testing::AssertionResult PlaceRecorder(const std::string& Path) {
    // Starts past a drive prefix such as "C:\" and makes each ancestor folder in turn, outermost
    // first. A CreateDirectoryA failure, as for a folder that already exists, is ignored; the copy
    // below then reports what could not be done.
    for (size_t I = 3; I < Path.size(); ++I) {
        if (IsDBCSLeadByte(static_cast<BYTE>(Path[I]))) {
            ++I;  // its trail byte may be 0x5C, which is no separator
            continue;
        }
        if (Path[I] == '\\') CreateDirectoryA(Path.substr(0, I).c_str(), nullptr);
    }
    const std::string Source = DriverFolder() + "recorder.exe";
    // FALSE lets the copy replace a file already at Path.
    if (!CopyFileA(Source.c_str(), Path.c_str(), FALSE))
        return ::testing::AssertionFailure() << "cannot copy " << Source << " to " << Path << ", error "
                                             << GetLastError();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult PlaceRecorder(const std::wstring& Path) {
    for (size_t I = 3; I < Path.size(); ++I)
        if (Path[I] == L'\\') CreateDirectoryW(Path.substr(0, I).c_str(), nullptr);
    const std::string Source = DriverFolder() + "recorder.exe";
    if (!CopyFileW(Wide(Source).c_str(), Path.c_str(), FALSE))
        return ::testing::AssertionFailure() << "cannot copy " << Source << " to " << Utf8(Path) << ", error "
                                             << GetLastError();
    return ::testing::AssertionSuccess();
}

StartLog::StartLog(const std::string& Path) : FPath(Path) {
    // Set in the driver's environment, so every process it starts from now on inherits it, and
    // their children after them.
    EXPECT_TRUE(SetEnvironmentVariableA("QUONTA_RECORDER_LOG", Path.c_str()));
}

StartLog::~StartLog() { SetEnvironmentVariableA("QUONTA_RECORDER_LOG", nullptr); }

// Reads the whole file on each call; a missing file gives empty text. Each malformed line adds a
// non-fatal failure on every call, so the polling in WaitFor reports the same line once per poll.
std::vector<StartRecord> StartLog::Records() const {
    std::ifstream In(FPath, std::ios::binary);
    const std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    std::vector<std::string> Malformed;
    std::vector<StartRecord> Out = ParseStartRecords(Text, Malformed);
    for (const std::string& Line : Malformed) ADD_FAILURE() << "a malformed record: " << Line;
    return Out;
}

::testing::AssertionResult StartLog::WaitFor(size_t Count) const {
    if (WaitUntil([&] { return Records().size() >= Count; }, LongWait)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the log holds " << Records().size() << " starts, not " << Count;
}

::testing::AssertionResult ChildrenEnded(DWORD Parent) {
    // -1 from a failed snapshot is not 0, so that case keeps polling until the wait ends.
    if (WaitUntil([&] { return ChildCount(Parent) == 0; }, LongWait)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ChildCount(Parent) << " started programs do not end";
}
