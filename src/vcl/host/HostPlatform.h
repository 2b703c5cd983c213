// What the host backend answers for the system, set by tests.
#pragma once

#include <string>

struct HostPlatform {
    std::string ExeFileName = "C:\\Program Files\\Quonta\\quonta.exe";
    std::string WindowsDirectory = "C:\\WINDOWS";
    unsigned CodePage = 932;  // 932 (Shift-JIS) or 1252 (single-byte)

    static HostPlatform& Get();
    // Back to the values above; fixtures call it so tests do not leak into each other.
    static void Reset();
};
