/*
 * Creates real folders and files for the settings tests, with one code path for Windows and one
 * for POSIX. TTempFolder makes a folder with a unique name under the temporary root and, when
 * destroyed, removes it and everything in it depth first. Before each file is deleted, its
 * read-only mark is cleared. WriteBytes and ReadBytes move raw bytes with no conversion. ReadBytes
 * sets Exists only after it has found a regular file and opened it.
 */
#include "IniTestFiles.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#ifdef _WIN32
#include <direct.h>
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

namespace IniTest {

#ifdef _WIN32
const char* const TestPathSeparator = "\\";
#else
const char* const TestPathSeparator = "/";
#endif

namespace {

int MakeDir(const AnsiString& Path) {
#ifdef _WIN32
    return _mkdir(Path.c_str());
#else
    return mkdir(Path.c_str(), 0777);
#endif
}

int RemoveDir(const AnsiString& Path) {
#ifdef _WIN32
    return _rmdir(Path.c_str());
#else
    return rmdir(Path.c_str());
#endif
}

AnsiString TempRoot() {
#ifdef _WIN32
    // TEMP is tried first, then TMP. If both are missing or empty, the function throws.
    const char* T = std::getenv("TEMP");
    if (!T || !*T) T = std::getenv("TMP");
    if (!T || !*T) throw std::runtime_error("no TEMP folder");
    AnsiString Root = T;
    // A trailing backslash is removed so that joining with the separator does not produce a
    // doubled separator.
    if (Root.back() == '\\') Root.pop_back();
    return Root;
#else
    return "/tmp";
#endif
}

int ProcessId() {
#ifdef _WIN32
    return _getpid();
#else
    return getpid();
#endif
}

int ChangeReadOnly(const AnsiString& Path, bool ReadOnly) {
#ifdef _WIN32
    return _chmod(Path.c_str(), ReadOnly ? _S_IREAD : _S_IREAD | _S_IWRITE);
#else
    // Read-only leaves read permission for everyone. Writable restores owner write permission.
    return chmod(Path.c_str(), ReadOnly ? 0444 : 0644);
#endif
}

void RemoveTree(const AnsiString& Path) {
    if (DirectoryExists(Path)) {
        // The folder's contents go first, since a folder is removed only when it is empty.
        // Failures are ignored.
        for (const AnsiString& Name : ListFolder(Path)) RemoveTree(Path + TestPathSeparator + Name);
        RemoveDir(Path);
    } else {
        // Windows keeps a read-only file from being deleted.
        if (FileExists(Path)) ChangeReadOnly(Path, false);
        std::remove(Path.c_str());
    }
}

}  // namespace

TTempFolder::TTempFolder() {
    // The counter is shared by every folder in the process, so two folders made in the same clock
    // tick still get different names.
    static std::atomic<unsigned> Counter{0};
    auto Stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        AnsiString Dir = TempRoot() + TestPathSeparator + "quonta-ini-" + std::to_string(ProcessId()) + "-" +
                         std::to_string(static_cast<unsigned long long>(Stamp) % 1000000) + "-" +
                         std::to_string(Counter++);
        // If MakeDir fails, for example because the name already exists, the loop tries again with
        // the next counter value. After 100 failures it throws.
        if (MakeDir(Dir) == 0) {
            FDir = Dir;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TTempFolder::~TTempFolder() { RemoveTree(FDir); }

AnsiString TTempFolder::Path(const AnsiString& Name) const { return FDir + TestPathSeparator + Name; }

void WriteBytes(const AnsiString& Path, const std::string& Bytes) {
    FILE* F = std::fopen(Path.c_str(), "wb");
    if (!F) throw std::runtime_error("cannot write " + Path);
    size_t Done = std::fwrite(Bytes.data(), 1, Bytes.size(), F);
    // A write can also fail when fclose flushes the buffer, so both results are checked.
    if (std::fclose(F) != 0 || Done != Bytes.size()) throw std::runtime_error("cannot write " + Path);
}

std::string ReadBytes(const AnsiString& Path, bool* Exists) {
    if (Exists) *Exists = false;
    // A folder is not a regular file here, so reading one returns "" with Exists false.
    if (!FileExists(Path)) return std::string();
    FILE* F = std::fopen(Path.c_str(), "rb");
    if (!F) return std::string();
    std::string Bytes;
    char Buf[65536];
    size_t N;
    while ((N = std::fread(Buf, 1, sizeof Buf, F)) > 0) Bytes.append(Buf, N);
    std::fclose(F);
    if (Exists) *Exists = true;
    return Bytes;
}

bool FileExists(const AnsiString& Path) {
    struct stat St;
    return stat(Path.c_str(), &St) == 0 && (St.st_mode & S_IFMT) == S_IFREG;
}

bool DirectoryExists(const AnsiString& Path) {
    struct stat St;
    return stat(Path.c_str(), &St) == 0 && (St.st_mode & S_IFMT) == S_IFDIR;
}

void MakeDirectory(const AnsiString& Path) {
    if (MakeDir(Path) != 0) throw std::runtime_error("cannot make folder " + Path);
}

void SetReadOnly(const AnsiString& Path, bool ReadOnly) {
    if (ChangeReadOnly(Path, ReadOnly) != 0) throw std::runtime_error("cannot change the read-only mark of " + Path);
}

std::vector<AnsiString> ListFolder(const AnsiString& Dir) {
    std::vector<AnsiString> Names;
    DIR* D = opendir(Dir.c_str());
    if (!D) return Names;
    while (dirent* E = readdir(D)) {
        AnsiString Name = E->d_name;
        if (Name != "." && Name != "..") Names.push_back(Name);
    }
    closedir(D);
    // readdir returns names in no set order; sorting makes results comparable.
    std::sort(Names.begin(), Names.end());
    return Names;
}

}  // namespace IniTest
