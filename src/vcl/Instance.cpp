/*
 * Turns the program's path into its settings path and then into a fixed name, and claims that name
 * for this process. When the claim fails, ClaimSettingsFile asks the copy holding the name to come
 * forward.
 */
#include "Instance.h"

#include <cstdint>

std::wstring SettingsPathOf(const std::wstring& ExePath) {
    const size_t Name = ExePath.find_last_of(L"\\/:");
    const size_t Dot = ExePath.rfind(L'.');
    // A dot counts only after the last separator: "C:\a.b\tool" gives "C:\a.b\tool.ini".
    const bool HasExtension = Dot != std::wstring::npos && (Name == std::wstring::npos || Dot > Name);
    return (HasExtension ? ExePath.substr(0, Dot) : ExePath) + L".ini";
}

std::wstring InstanceName(const std::wstring& SettingsPath) {
    // FNV-1a, 64 bits, over the UTF-16 code units.
    uint64_t Hash = 0xCBF29CE484222325ull;
    // The path is upper-cased so that paths differing only in case give one name; each unit is
    // hashed low byte first.
    for (wchar_t C : WinApi::UpperCase(SettingsPath)) {
        const uint16_t Unit = static_cast<uint16_t>(C);
        for (unsigned Byte : {Unit & 0xFFu, static_cast<unsigned>(Unit >> 8)}) {
            Hash ^= Byte;
            Hash *= 0x100000001B3ull;
        }
    }
    std::wstring Name = L"Quonta.";
    // Sixteen hex digits, the most significant first.
    for (int Shift = 60; Shift >= 0; Shift -= 4) Name += L"0123456789abcdef"[(Hash >> Shift) & 0xF];
    return Name;
}

bool ClaimSettingsFile(std::wstring& Name) {
    Name = InstanceName(SettingsPathOf(WinApi::ModuleFileNameW()));
    if (WinApi::ClaimInstance(Name)) return true;
    WinApi::WakeInstance(Name);
    return false;
}
