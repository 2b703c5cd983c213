#include "../SysUtils.h"
#include "HostPlatform.h"

HostPlatform& HostPlatform::Get() {
    static HostPlatform P;
    return P;
}

void HostPlatform::Reset() { Get() = HostPlatform(); }

AnsiString ExeFileName() { return HostPlatform::Get().ExeFileName; }

AnsiString WindowsDirectory(unsigned BufferChars) {
    const std::string& D = HostPlatform::Get().WindowsDirectory;
    if (BufferChars == 0) return {};
    return D.size() < BufferChars ? D : D.substr(0, BufferChars - 1);
}

bool IsLeadByte(unsigned char B) {
    if (HostPlatform::Get().CodePage != 932) return false;
    return (B >= 0x81 && B <= 0x9F) || (B >= 0xE0 && B <= 0xFC);
}

// The host has no code page tables: single bytes map to the code points of the
// same number, which is exact for ASCII and good enough to compare in tests.
std::wstring AnsiToWide(const AnsiString& S) {
    std::wstring W;
    W.reserve(S.size());
    for (unsigned char C : S) W.push_back(static_cast<wchar_t>(C));
    return W;
}
