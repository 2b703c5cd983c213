// Facts about the running system that the portable code asks for. Each backend
// answers them: the Win32 one from Windows, the host one from values that tests set.
#pragma once

#include "Classes.h"

// Full path of the running executable, whole (GetModuleFileNameW): its folder
// may lie beyond the ANSI code page.
std::wstring ExeFileName();

// The Windows directory as GetWindowsDirectoryA returns it into a buffer of
// BufferChars characters.
AnsiString WindowsDirectory(unsigned BufferChars);

// True in a 32-bit process on 64-bit Windows (WoW64). There the system shows
// such a process the 32-bit system folder under the system folder's name, and
// its %ProgramFiles% is the 32-bit program folder.
bool RunsUnderWow64();
// The system folder as the system names it to this process (GetSystemDirectoryW).
std::wstring SystemDirectory();
// The value of the process's environment variable Name; empty when it is unset.
std::wstring EnvironmentVariable(const std::wstring& Name);

// Text with each %NAME% of a set variable replaced by its value, as
// ExpandEnvironmentStrings does; any other % stays as it is.
std::wstring ExpandEnvironment(const std::wstring& Text);
// The length of Folder's form at the start of Path (after a "\\?\" prefix, which
// it counts), when Path lies inside Folder whatever the letter case; 0 otherwise.
size_t FolderPrefix(const std::wstring& Path, const std::wstring& Folder);

// True when B starts a double-byte character in the system's ANSI code page.
bool IsLeadByte(unsigned char B);

// The one pair of text conversions between the system's ANSI code page and
// wide text. AnsiToWide shows data through the wide API. WideToAnsi gives a
// character the code page lacks as the code page's default character, never a
// look-alike, and says through Lossy (when given) whether that happened.
std::wstring AnsiToWide(const AnsiString& S);
AnsiString WideToAnsi(const std::wstring& W, bool* Lossy = nullptr);

// Index of the last byte of S that is Delimiter as a character of its own,
// never the trail byte of a double-byte character; npos when there is none.
size_t LastDelimiter(const AnsiString& Delimiters, const AnsiString& S);

// Decimal text of Value: digits, a leading "-" when negative, nothing else.
// The library's own formatting drags a whole printf into the program.
AnsiString IntToStr(int32_t Value);
