/*
 * Makes a folder whose name may fall outside the ANSI code page and works with files inside it by
 * wide path. On Windows the wide API functions are called directly. On the host, each wide path is
 * converted to a byte name through HostFileName. Names listed from the folder are decoded back
 * from UTF-8. The destructor clears the read-only mark on each listed entry, deletes it, and then
 * removes the folder itself. Only files directly inside the folder are removed, not nested
 * folders. The constructor throws if the folder cannot be made, and that includes the case where
 * it already exists.
 */
#include "WideTestFiles.h"

#include <algorithm>
#include <stdexcept>

#include "SysUtils.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>

#include "IniTestFiles.h"
#include "Texts.h"
#include "host/HostPlatform.h"
#endif

namespace IniTest {

#ifdef _WIN32

namespace {
const wchar_t* const Separator = L"\\";
}

TWideFolder::TWideFolder(const AnsiString& Parent, const std::wstring& Name) : FDir(AnsiToWide(Parent) + Separator + Name) {
    if (!CreateDirectoryW(FDir.c_str(), nullptr)) throw std::runtime_error("cannot make a folder beyond the code page");
}

TWideFolder::~TWideFolder() {
    for (const std::wstring& Name : List()) {
        // Clearing the attributes lets DeleteFileW remove a file that a test made read-only.
        SetFileAttributesW(Path(Name).c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(Path(Name).c_str());
    }
    RemoveDirectoryW(FDir.c_str());
}

std::string TWideFolder::ReadBytes(const std::wstring& Name, bool* Exists) const {
    if (Exists) *Exists = false;
    // OPEN_EXISTING makes a missing file fail to open, which returns "" with Exists still false.
    HANDLE F = CreateFileW(Path(Name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (F == INVALID_HANDLE_VALUE) return std::string();
    std::string Bytes;
    char Buf[65536];
    DWORD N = 0;
    while (ReadFile(F, Buf, sizeof Buf, &N, nullptr) && N > 0) Bytes.append(Buf, N);
    CloseHandle(F);
    if (Exists) *Exists = true;
    return Bytes;
}

std::vector<std::wstring> TWideFolder::List() const {
    std::vector<std::wstring> Names;
    WIN32_FIND_DATAW Found;
    HANDLE H = FindFirstFileW((FDir + L"\\*").c_str(), &Found);
    if (H == INVALID_HANDLE_VALUE) return Names;
    do {
        const std::wstring N = Found.cFileName;
        if (N != L"." && N != L"..") Names.push_back(N);
    } while (FindNextFileW(H, &Found));
    FindClose(H);
    std::sort(Names.begin(), Names.end());
    return Names;
}

#else

namespace {

const wchar_t* const Separator = L"/";

std::string HostName(const std::wstring& Path) { return HostFileName(TText::FromWide(Path)); }

// Names the tests give are ASCII or beyond it by whole UTF-8 sequences.
std::wstring FromUtf8(const std::string& S) {
    std::wstring W;
    for (size_t I = 0; I < S.size();) {
        const unsigned char B = static_cast<unsigned char>(S[I]);
        // The length comes from the lead byte. For example, 0xE2 is below 0xF0, so the sequence is
        // three bytes and the mask 0x7F >> 3 keeps its low four bits.
        const size_t Len = B < 0x80 ? 1 : B < 0xE0 ? 2 : B < 0xF0 ? 3 : 4;
        uint32_t C = Len == 1 ? B : B & (0x7F >> Len);
        // Each continuation byte adds six bits. A truncated sequence stops at the end of the
        // string.
        for (size_t K = 1; K < Len && I + K < S.size(); ++K) C = (C << 6) | (static_cast<unsigned char>(S[I + K]) & 0x3F);
        // One wide character is produced per decoded code point.
        W.push_back(static_cast<wchar_t>(C));
        I += Len;
    }
    return W;
}

}  // namespace

TWideFolder::TWideFolder(const AnsiString& Parent, const std::wstring& Name) : FDir(AnsiToWide(Parent) + Separator + Name) {
    if (mkdir(HostName(FDir).c_str(), 0777) != 0) throw std::runtime_error("cannot make a folder beyond the code page");
}

TWideFolder::~TWideFolder() {
    for (const std::wstring& Name : List()) {
        const std::string P = HostName(Path(Name));
        // Write permission is restored so that a read-only file can be removed.
        chmod(P.c_str(), 0644);
        unlink(P.c_str());
    }
    rmdir(HostName(FDir).c_str());
}

std::string TWideFolder::ReadBytes(const std::wstring& Name, bool* Exists) const {
    // This reuses the narrow ReadBytes on the host byte name, which behaves the same way for
    // missing files.
    return IniTest::ReadBytes(HostName(Path(Name)), Exists);
}

std::vector<std::wstring> TWideFolder::List() const {
    std::vector<std::wstring> Names;
    for (const AnsiString& N : ListFolder(HostName(FDir))) Names.push_back(FromUtf8(N));
    return Names;
}

#endif

// The path is joined the same way on both platforms, using each platform's own separator.
std::wstring TWideFolder::Path(const std::wstring& Name) const { return FDir + Separator + Name; }

}  // namespace IniTest
