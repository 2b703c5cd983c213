// Real files for the settings tests, on either backend: a fresh folder per test,
// raw bytes in and out, in the platform's own path form.
#pragma once

#include <string>
#include <vector>

#include "Classes.h"

// In a namespace of their own: every test program links all support files.
namespace IniTest {

// "\\" under Windows, "/" on the host.
extern const char* const TestPathSeparator;

// A new empty folder under the system's temporary folder, removed with all it
// holds when the object goes.
class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const AnsiString& Dir() const { return FDir; }
    // Dir, separator, Name.
    AnsiString Path(const AnsiString& Name) const;

private:
    AnsiString FDir;
};

void WriteBytes(const AnsiString& Path, const std::string& Bytes);
// The whole file; Exists false (and "") when it cannot be opened as a file.
std::string ReadBytes(const AnsiString& Path, bool* Exists = nullptr);
bool FileExists(const AnsiString& Path);
bool DirectoryExists(const AnsiString& Path);
void MakeDirectory(const AnsiString& Path);
// The platform's read-only mark on a file (the attribute under Windows, no
// write permission on the host), set or cleared.
void SetReadOnly(const AnsiString& Path, bool ReadOnly);
// Names in a folder, "." and ".." left out, sorted.
std::vector<AnsiString> ListFolder(const AnsiString& Dir);

// The platform answers that tests may set: on the host back to the defaults,
// under Windows nothing to do.
void ResetTestPlatform();
// True when the tests run under Wine rather than Windows.
bool RunningUnderWine();

}  // namespace IniTest
