#include "WideTestFiles.h"

#include <algorithm>
#include <stdexcept>

#include "SysUtils.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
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
        SetFileAttributesW(Path(Name).c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(Path(Name).c_str());
    }
    RemoveDirectoryW(FDir.c_str());
}

std::string TWideFolder::ReadBytes(const std::wstring& Name, bool* Exists) const {
    if (Exists) *Exists = false;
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

std::string Utf8(const std::wstring& W) {
    std::string Out;
    for (wchar_t Ch : W) {
        const uint32_t C = static_cast<uint32_t>(Ch);
        if (C < 0x80) {
            Out += static_cast<char>(C);
        } else if (C < 0x800) {
            Out += static_cast<char>(0xC0 | (C >> 6));
            Out += static_cast<char>(0x80 | (C & 0x3F));
        } else if (C < 0x10000) {
            Out += static_cast<char>(0xE0 | (C >> 12));
            Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
            Out += static_cast<char>(0x80 | (C & 0x3F));
        } else {
            Out += static_cast<char>(0xF0 | (C >> 18));
            Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
            Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
            Out += static_cast<char>(0x80 | (C & 0x3F));
        }
    }
    return Out;
}

// Names the tests give are ASCII or beyond it by whole UTF-8 sequences.
std::wstring FromUtf8(const std::string& S) {
    std::wstring W;
    for (size_t I = 0; I < S.size();) {
        const unsigned char B = static_cast<unsigned char>(S[I]);
        const size_t Len = B < 0x80 ? 1 : B < 0xE0 ? 2 : B < 0xF0 ? 3 : 4;
        uint32_t C = Len == 1 ? B : B & (0x7F >> Len);
        for (size_t K = 1; K < Len && I + K < S.size(); ++K) C = (C << 6) | (static_cast<unsigned char>(S[I + K]) & 0x3F);
        W.push_back(static_cast<wchar_t>(C));
        I += Len;
    }
    return W;
}

}  // namespace

TWideFolder::TWideFolder(const AnsiString& Parent, const std::wstring& Name) : FDir(AnsiToWide(Parent) + Separator + Name) {
    if (mkdir(Utf8(FDir).c_str(), 0777) != 0) throw std::runtime_error("cannot make a folder beyond the code page");
}

TWideFolder::~TWideFolder() {
    for (const std::wstring& Name : List()) {
        const std::string P = Utf8(Path(Name));
        chmod(P.c_str(), 0644);
        unlink(P.c_str());
    }
    rmdir(Utf8(FDir).c_str());
}

std::string TWideFolder::ReadBytes(const std::wstring& Name, bool* Exists) const {
    if (Exists) *Exists = false;
    FILE* F = std::fopen(Utf8(Path(Name)).c_str(), "rb");
    if (!F) return std::string();
    std::string Bytes;
    char Buf[65536];
    size_t N;
    while ((N = std::fread(Buf, 1, sizeof Buf, F)) > 0) Bytes.append(Buf, N);
    std::fclose(F);
    if (Exists) *Exists = true;
    return Bytes;
}

std::vector<std::wstring> TWideFolder::List() const {
    std::vector<std::wstring> Names;
    DIR* D = opendir(Utf8(FDir).c_str());
    if (!D) return Names;
    while (dirent* E = readdir(D)) {
        const std::string N = E->d_name;
        if (N != "." && N != "..") Names.push_back(FromUtf8(N));
    }
    closedir(D);
    std::sort(Names.begin(), Names.end());
    return Names;
}

#endif

std::wstring TWideFolder::Path(const std::wstring& Name) const { return FDir + Separator + Name; }

}  // namespace IniTest
