// A folder whose name may lie beyond the ANSI code page, for the tests of
// settings files kept there, on either backend: made at once and removed with
// what it holds when the object goes. Its paths are whole, as the program
// keeps them; on the host, whose file names are bytes, they are the UTF-8 that
// its backend gives a wide path.
#pragma once

#include <string>
#include <vector>

#include "Classes.h"

namespace IniTest {

class TWideFolder {
public:
    TWideFolder(const AnsiString& Parent, const std::wstring& Name);
    ~TWideFolder();
    TWideFolder(const TWideFolder&) = delete;
    TWideFolder& operator=(const TWideFolder&) = delete;

    const std::wstring& Dir() const { return FDir; }
    std::wstring Path(const std::wstring& Name) const;
    // The bytes of the file Name; Exists false (and "") when there is none.
    std::string ReadBytes(const std::wstring& Name, bool* Exists = nullptr) const;
    // Names in the folder, sorted.
    std::vector<std::wstring> List() const;

private:
    std::wstring FDir;
};

}  // namespace IniTest
