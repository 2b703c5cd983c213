#include <windows.h>

#include <cstring>
#include <memory>

#include "../IniFiles.h"

AnsiString TIniFile::ReadProfileString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Default,
                                       size_t BufferSize) const {
    if (BufferSize == 0) return AnsiString();
    char Small[IniReadBufferSize] = {};
    std::unique_ptr<char[]> Large;
    char* Buf = Small;
    if (BufferSize > sizeof Small) {
        // Not cleared whole: the large buffer serves values far shorter than itself.
        Large.reset(new char[BufferSize]);
        Buf = Large.get();
        Buf[BufferSize - 1] = '\0';
        if (BufferSize >= 2) Buf[BufferSize - 2] = '\0';
    }
    // When a double-byte character does not fit, Wine reports the buffer full
    // but leaves the byte before the terminating NUL unwritten; a value never
    // holds a NUL, so the NUL put there first shows where the text really ends.
    const DWORD Size = static_cast<DWORD>(BufferSize);
    DWORD N = GetPrivateProfileStringA(Section.c_str(), Ident.c_str(), Default.c_str(), Buf, Size,
                                       FPath.Ansi().c_str());
    if (N > Size - 1) N = Size - 1;
    return AnsiString(Buf, strnlen(Buf, N));
}

bool TIniFile::StoreString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value) {
    return WritePrivateProfileStringA(Section.c_str(), Ident.c_str(), Value.c_str(), FPath.Ansi().c_str()) != 0;
}

bool TIniFile::RemoveString(const AnsiString& Section, const AnsiString& Ident) {
    const char* File = FPath.Ansi().c_str();
    // Only a key that is there is taken out: two defaults that differ come
    // back alike only when the key answers for both.
    char A[2] = {}, B[2] = {};
    GetPrivateProfileStringA(Section.c_str(), Ident.c_str(), "0", A, sizeof A, File);
    GetPrivateProfileStringA(Section.c_str(), Ident.c_str(), "1", B, sizeof B, File);
    if (A[0] != B[0]) return true;
    if (!WritePrivateProfileStringA(Section.c_str(), Ident.c_str(), nullptr, File)) return false;
    char Keys[4] = {};
    if (GetPrivateProfileStringA(Section.c_str(), nullptr, "", Keys, sizeof Keys, File) != 0) return true;
    return WritePrivateProfileStringA(Section.c_str(), nullptr, nullptr, File) != 0;
}

namespace {

bool WriteAll(HANDLE File, const std::string& Text) {
    size_t Done = 0;
    while (Done < Text.size()) {
        const DWORD Chunk = static_cast<DWORD>(Text.size() - Done > 0x10000000 ? 0x10000000 : Text.size() - Done);
        DWORD Written = 0;
        if (!WriteFile(File, Text.data() + Done, Chunk, &Written, nullptr) || Written == 0) return false;
        Done += Written;
    }
    return true;
}

// Last stored once more by the profile functions themselves (IniReplaceFile):
// through another value first, since a write that changes nothing may leave
// the file alone. Nothing to store, or a file they cannot name, stays as the
// engine wrote it.
bool StoreAgain(const TText& File, const TIniEntry& Last) {
    if (Last.Section.empty() || !ProfileNames(File)) return true;
    const AnsiString Other = Last.Value + "~";
    const char* Name = File.Ansi().c_str();
    return WritePrivateProfileStringA(Last.Section.c_str(), Last.Key.c_str(), Other.c_str(), Name) &&
           WritePrivateProfileStringA(Last.Section.c_str(), Last.Key.c_str(), Last.Value.c_str(), Name);
}

bool Flush(const TText& File) {
    HANDLE H = CreateFileW(File.Wide().c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (H == INVALID_HANDLE_VALUE) return false;
    const bool Ok = FlushFileBuffers(H);
    return CloseHandle(H) && Ok;
}

// The attributes a new file takes over from the one it replaces.
const DWORD KeptAttributes =
    FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

}  // namespace

TIniLoad IniLoadFile(const TText& Path, std::string& Text) {
    // Shared every way, as the profile functions open it: an editor that has the
    // file open does not stop the save.
    HANDLE File = CreateFileW(Path.Wide().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (File == INVALID_HANDLE_VALUE) {
        const DWORD Error = GetLastError();
        return Error == ERROR_FILE_NOT_FOUND || Error == ERROR_PATH_NOT_FOUND ? TIniLoad::Missing : TIniLoad::Failed;
    }
    Text.clear();
    bool Ok = true;
    LARGE_INTEGER Size;
    if (GetFileSizeEx(File, &Size) && Size.QuadPart > 0 && Size.QuadPart < 0x40000000)
        Text.reserve(static_cast<size_t>(Size.QuadPart));
    char Buf[65536];
    for (;;) {
        DWORD Read = 0;
        if (!ReadFile(File, Buf, sizeof Buf, &Read, nullptr)) {
            Ok = false;
            break;
        }
        if (Read == 0) break;
        Text.append(Buf, Read);
    }
    CloseHandle(File);
    return Ok ? TIniLoad::Loaded : TIniLoad::Failed;
}

TIniReplace IniReplaceFile(const TText& Path, const std::string& Text, const TIniEntry& Last) {
    const std::wstring Target = Path.Wide();
    const DWORD Old = GetFileAttributesW(Target.c_str());
    if (Old == INVALID_FILE_ATTRIBUTES) {
        const DWORD Error = GetLastError();
        if (Error != ERROR_FILE_NOT_FOUND && Error != ERROR_PATH_NOT_FOUND) return TIniReplace::Failed;
    } else if (Old & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) {
        // A read-only file is the user's word that it must not change.
        return TIniReplace::Failed;
    }
    const DWORD Attributes = Old == INVALID_FILE_ATTRIBUTES || !(Old & KeptAttributes) ? FILE_ATTRIBUTE_NORMAL
                                                                                       : Old & KeptAttributes;

    const TText Temp = IniNewFilePath(Path);
    const std::wstring TempW = Temp.Wide();
    // One left by a save that was killed: its attributes must not stand in the
    // way of the new one, nor carry over to the settings file.
    SetFileAttributesW(TempW.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(TempW.c_str());
    HANDLE File = CreateFileW(TempW.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (File == INVALID_HANDLE_VALUE) return TIniReplace::NoRoom;
    bool Ok = WriteAll(File, Text);
    Ok = CloseHandle(File) && Ok;
    // The attributes come last: a profile function that writes the file
    // afresh may not be let to overwrite a hidden or system file.
    Ok = Ok && StoreAgain(Temp, Last) && SetFileAttributesW(TempW.c_str(), Attributes) && Flush(Temp);
    Ok = Ok && MoveFileExW(TempW.c_str(), Target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!Ok) {
        DeleteFileW(TempW.c_str());
        return TIniReplace::Failed;
    }
    return TIniReplace::Replaced;
}

bool IniRewriteInPlace(const TText& Path, const std::string& Text, const TIniEntry& Last) {
    HANDLE File = CreateFileW(Path.Wide().c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (File == INVALID_HANDLE_VALUE) return false;
    bool Ok = WriteAll(File, Text) && SetEndOfFile(File);
    Ok = CloseHandle(File) && Ok;
    return Ok && StoreAgain(Path, Last) && Flush(Path);
}
