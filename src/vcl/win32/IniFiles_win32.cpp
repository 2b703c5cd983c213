#include <windows.h>

#include <cstring>

#include "../IniFiles.h"

AnsiString TIniFile::ReadProfileString(const AnsiString& Section, const AnsiString& Ident,
                                       const AnsiString& Default) const {
    char Buf[IniReadBufferSize] = {};
    DWORD N = GetPrivateProfileStringA(Section.c_str(), Ident.c_str(), Default.c_str(), Buf, sizeof Buf,
                                       FFileName.c_str());
    if (N > sizeof Buf - 1) N = sizeof Buf - 1;
    // When a double-byte character does not fit, Wine reports the buffer full
    // but leaves its last byte unwritten; a value never holds a NUL, so the
    // zeroed buffer shows where the copied text really ends.
    return AnsiString(Buf, strnlen(Buf, N));
}

bool TIniFile::StoreString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value) {
    return WritePrivateProfileStringA(Section.c_str(), Ident.c_str(), Value.c_str(), FFileName.c_str()) != 0;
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
// the file alone.
bool StoreAgain(const AnsiString& File, const TIniEntry& Last) {
    const AnsiString Other = Last.Value + "~";
    return WritePrivateProfileStringA(Last.Section.c_str(), Last.Key.c_str(), Other.c_str(), File.c_str()) &&
           WritePrivateProfileStringA(Last.Section.c_str(), Last.Key.c_str(), Last.Value.c_str(), File.c_str());
}

bool Flush(const AnsiString& File) {
    HANDLE H = CreateFileA(File.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (H == INVALID_HANDLE_VALUE) return false;
    const bool Ok = FlushFileBuffers(H);
    return CloseHandle(H) && Ok;
}

// The attributes a new file takes over from the one it replaces.
const DWORD KeptAttributes =
    FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

}  // namespace

TIniLoad IniLoadFile(const AnsiString& Path, std::string& Text) {
    // Shared every way, as the profile functions open it: an editor that has the
    // file open does not stop the save.
    HANDLE File = CreateFileA(Path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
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

TIniReplace IniReplaceFile(const AnsiString& Path, const std::string& Text, const TIniEntry& Last) {
    const DWORD Old = GetFileAttributesA(Path.c_str());
    if (Old == INVALID_FILE_ATTRIBUTES) {
        const DWORD Error = GetLastError();
        if (Error != ERROR_FILE_NOT_FOUND && Error != ERROR_PATH_NOT_FOUND) return TIniReplace::Failed;
    } else if (Old & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) {
        // A read-only file is the user's word that it must not change.
        return TIniReplace::Failed;
    }
    const DWORD Attributes = Old == INVALID_FILE_ATTRIBUTES || !(Old & KeptAttributes) ? FILE_ATTRIBUTE_NORMAL
                                                                                       : Old & KeptAttributes;

    const AnsiString Temp = IniNewFilePath(Path);
    // One left by a save that was killed: its attributes must not stand in the
    // way of the new one, nor carry over to the settings file.
    SetFileAttributesA(Temp.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(Temp.c_str());
    HANDLE File = CreateFileA(Temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (File == INVALID_HANDLE_VALUE) return TIniReplace::NoRoom;
    bool Ok = WriteAll(File, Text);
    Ok = CloseHandle(File) && Ok;
    // The attributes come last: a profile function that writes the file
    // afresh may not be let to overwrite a hidden or system file.
    Ok = Ok && StoreAgain(Temp, Last) && SetFileAttributesA(Temp.c_str(), Attributes) && Flush(Temp);
    Ok = Ok && MoveFileExA(Temp.c_str(), Path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!Ok) {
        DeleteFileA(Temp.c_str());
        return TIniReplace::Failed;
    }
    return TIniReplace::Replaced;
}

bool IniRewriteInPlace(const AnsiString& Path, const std::string& Text, const TIniEntry& Last) {
    HANDLE File = CreateFileA(Path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (File == INVALID_HANDLE_VALUE) return false;
    bool Ok = WriteAll(File, Text) && SetEndOfFile(File);
    Ok = CloseHandle(File) && Ok;
    return Ok && StoreAgain(Path, Last) && Flush(Path);
}
