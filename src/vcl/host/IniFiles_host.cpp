// TIniFile on the host: the file is read whole and edited in memory by the INI
// engine; a write goes to a fresh file beside it that then replaces it, so a
// refused or broken write leaves the old file exactly as it was.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "../IniFiles.h"
#include "../IniText.h"
#include "HostPlatform.h"

namespace {

// The Windows functions take C strings: whatever follows a NUL never arrives.
AnsiString AsCString(const AnsiString& S) { return S.substr(0, S.find('\0')); }

void PutUtf8(std::string& Out, uint32_t C) {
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

}  // namespace

std::string HostFileName(const TText& Path) {
    if (!Path.IsWide()) return AsCString(Path.Ansi());
    std::string Out;
    for (wchar_t C : Path.Wide()) {
        if (C == 0) break;
        PutUtf8(Out, static_cast<uint32_t>(C) > 0x10FFFF ? 0xFFFD : static_cast<uint32_t>(C));
    }
    return Out;
}

namespace {

TIniLoad LoadFile(const AnsiString& Path, std::string& Text, mode_t& Mode) {
    // Not blocking: a FIFO in the file's place must not hang the read.
    int Fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (Fd < 0) return errno == ENOENT ? TIniLoad::Missing : TIniLoad::Failed;
    struct stat St;
    if (fstat(Fd, &St) != 0 || !S_ISREG(St.st_mode)) {
        close(Fd);
        return TIniLoad::Failed;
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
            return TIniLoad::Failed;
        }
        if (N == 0) break;
        Text.append(Buf, static_cast<size_t>(N));
    }
    close(Fd);
    return TIniLoad::Loaded;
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

// What stands at Path: nothing, a regular file (with its permissions), or
// something no settings can be written over.
enum class TTarget { Missing, File, Other };

TTarget TargetAt(const AnsiString& Path, mode_t& Mode) {
    struct stat St;
    if (stat(Path.c_str(), &St) != 0) return errno == ENOENT ? TTarget::Missing : TTarget::Other;
    if (!S_ISREG(St.st_mode)) return TTarget::Other;
    Mode = St.st_mode & 07777;
    return TTarget::File;
}

}  // namespace

TIniLoad IniLoadFile(const TText& WholePath, std::string& Text) {
    mode_t Mode;
    return LoadFile(HostFileName(WholePath), Text, Mode);
}

// The host's profile functions are the INI engine itself: Last is in Text already.
TIniReplace IniReplaceFile(const TText& WholePath, const std::string& Text, const TIniEntry&) {
    const std::string Path = HostFileName(WholePath);
    HostPlatform& Platform = HostPlatform::Get();
    mode_t Mode = 0;
    const TTarget Target = TargetAt(Path, Mode);
    if (Path.empty() || Target == TTarget::Other) return TIniReplace::Failed;
    // Windows refuses to replace a read-only file; root on Linux would not.
    if (Target == TTarget::File && (Mode & 0222) == 0) return TIniReplace::Failed;

    const std::string Temp = HostFileName(IniNewFilePath(WholePath));
    if (Platform.RefuseNewFiles) return TIniReplace::NoRoom;
    // A file left by an earlier, killed save goes first: its permissions or its
    // kind must not carry over.
    if (unlink(Temp.c_str()) != 0 && errno != ENOENT) return TIniReplace::NoRoom;
    int Fd = open(Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Fd < 0) return TIniReplace::NoRoom;
    bool Ok = WriteAll(Fd, Text) && (Target != TTarget::File || fchmod(Fd, Mode) == 0) && fsync(Fd) == 0;
    Ok = close(Fd) == 0 && Ok;
    Ok = Ok && !Platform.RefuseRename && rename(Temp.c_str(), Path.c_str()) == 0;
    if (!Ok) {
        unlink(Temp.c_str());
        return TIniReplace::Failed;
    }
    Platform.FileWrites.push_back("replace " + Path);
    return TIniReplace::Replaced;
}

bool IniRewriteInPlace(const TText& WholePath, const std::string& Text, const TIniEntry&) {
    const std::string Path = HostFileName(WholePath);
    HostPlatform& Platform = HostPlatform::Get();
    mode_t Mode = 0;
    const TTarget Target = TargetAt(Path, Mode);
    if (Path.empty() || Target == TTarget::Other) return false;
    if (Target == TTarget::File && (Mode & 0222) == 0) return false;
    if (Target == TTarget::Missing && Platform.RefuseNewFiles) return false;
    int Fd = open(Path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (Fd < 0) return false;
    bool Ok = WriteAll(Fd, Text) && ftruncate(Fd, static_cast<off_t>(Text.size())) == 0 && fsync(Fd) == 0;
    Ok = close(Fd) == 0 && Ok;
    if (Ok) Platform.FileWrites.push_back("rewrite " + Path);
    return Ok;
}

AnsiString TIniFile::ReadProfileString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Default,
                                       size_t BufferSize) const {
    std::string Text;
    if (IniLoadFile(FPath, Text) != TIniLoad::Loaded) Text.clear();
    return AsCString(IniReadString(Text, AsCString(Section), AsCString(Ident), AsCString(Default), BufferSize));
}

bool TIniFile::StoreString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value) {
    return EditWhole({Section, Ident, Value}, false);
}

bool TIniFile::RemoveString(const AnsiString& Section, const AnsiString& Ident) {
    return EditWhole({Section, Ident, AnsiString()}, true);
}
