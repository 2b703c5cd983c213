// TIniFile on the host: the file is read whole and edited in memory by the INI
// engine; a write goes to a fresh file beside it that then replaces it, so a
// refused or broken write leaves the old file exactly as it was.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "../IniFiles.h"
#include "../IniText.h"

namespace {

// The Windows functions take C strings: whatever follows a NUL never arrives.
AnsiString AsCString(const AnsiString& S) { return S.substr(0, S.find('\0')); }

enum class LoadResult { Loaded, Missing, Failed };

LoadResult LoadFile(const AnsiString& Path, std::string& Text, mode_t& Mode) {
    // Not blocking: a FIFO in the file's place must not hang the read.
    int Fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (Fd < 0) return errno == ENOENT ? LoadResult::Missing : LoadResult::Failed;
    struct stat St;
    if (fstat(Fd, &St) != 0 || !S_ISREG(St.st_mode)) {
        close(Fd);
        return LoadResult::Failed;
    }
    Mode = St.st_mode & 07777;
    Text.clear();
    Text.reserve(static_cast<size_t>(St.st_size));
    char Buf[65536];
    for (;;) {
        ssize_t N = read(Fd, Buf, sizeof Buf);
        if (N < 0 && errno == EINTR) continue;
        if (N < 0) {
            close(Fd);
            return LoadResult::Failed;
        }
        if (N == 0) break;
        Text.append(Buf, static_cast<size_t>(N));
    }
    close(Fd);
    return LoadResult::Loaded;
}

bool WriteAll(int Fd, const std::string& Text) {
    size_t Done = 0;
    while (Done < Text.size()) {
        ssize_t N = write(Fd, Text.data() + Done, Text.size() - Done);
        if (N < 0 && errno == EINTR) continue;
        if (N <= 0) return false;
        Done += static_cast<size_t>(N);
    }
    return true;
}

bool ReplaceFile(const AnsiString& Path, const std::string& Text, bool KeepMode, mode_t Mode) {
    static std::atomic<unsigned> Counter{0};
    AnsiString Temp;
    int Fd = -1;
    for (int Attempt = 0; Attempt < 100 && Fd < 0; ++Attempt) {
        Temp = Path + ".~" + std::to_string(getpid()) + "." + std::to_string(Counter++);
        Fd = open(Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (Fd < 0 && errno != EEXIST) return false;
    }
    if (Fd < 0) return false;
    bool Ok = WriteAll(Fd, Text) && (!KeepMode || fchmod(Fd, Mode) == 0) && fsync(Fd) == 0;
    Ok = close(Fd) == 0 && Ok;
    Ok = Ok && rename(Temp.c_str(), Path.c_str()) == 0;
    if (!Ok) unlink(Temp.c_str());
    return Ok;
}

}  // namespace

AnsiString TIniFile::ReadString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Default) const {
    std::string Text;
    mode_t Mode;
    if (LoadFile(AsCString(FFileName), Text, Mode) != LoadResult::Loaded) Text.clear();
    return IniReadString(Text, AsCString(Section), AsCString(Ident), AsCString(Default), IniReadBufferSize);
}

bool TIniFile::StoreString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value) {
    const AnsiString Path = AsCString(FFileName);
    if (Path.empty()) return false;
    std::string Text;
    mode_t Mode = 0;
    LoadResult Loaded = LoadFile(Path, Text, Mode);
    if (Loaded == LoadResult::Failed) return false;
    Text = IniStoreValue(Text, AsCString(Section), AsCString(Ident), AsCString(Value));
    return ReplaceFile(Path, Text, Loaded == LoadResult::Loaded, Mode);
}
