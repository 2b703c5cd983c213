// What the host backend answers for the system, set by tests.
#pragma once

#include <map>
#include <string>
#include <vector>

class TText;

// The Linux name of a path, as the host backend opens files: ANSI bytes as
// they are; a wide path, which no ANSI bytes name, in UTF-8 (a surrogate that
// the host keeps as a unit of its own takes three bytes, as any other unit).
std::string HostFileName(const TText& Path);

struct HostPlatform {
    std::wstring ExeFileName = L"C:\\Program Files\\Quonta\\quonta.exe";
    std::string WindowsDirectory = "C:\\WINDOWS";
    unsigned CodePage = 932;  // 932 (Shift-JIS) or 1252 (single-byte)
    // A 32-bit process on 64-bit Windows, its system folder as the system
    // names it, and its environment.
    bool Wow64 = false;
    std::wstring SystemDirectory = L"C:\\WINDOWS\\system32";
    std::map<std::wstring, std::wstring> Environment;

    // Faults a settings file's folder can show that root on a Linux host cannot
    // stage: a folder that lets existing files change but takes no new one, and
    // a rename onto the settings file that fails (another program holds it).
    bool RefuseNewFiles = false;
    bool RefuseRename = false;
    // Each whole settings file put on disk, in order: "replace PATH" for a new
    // file renamed over it, "rewrite PATH" for bytes written in place.
    std::vector<std::string> FileWrites;

    static HostPlatform& Get();
    // Back to the values above; fixtures call it so tests do not leak into each other.
    static void Reset();
};
