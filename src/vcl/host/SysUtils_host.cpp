#include "../SysUtils.h"
#include "HostPlatform.h"

#include <iconv.h>

#include <cstdint>
#include <cwctype>

HostPlatform& HostPlatform::Get() {
    static HostPlatform P;
    return P;
}

void HostPlatform::Reset() { Get() = HostPlatform(); }

std::wstring ExeFileName() { return HostPlatform::Get().ExeFileName; }

AnsiString WindowsDirectory(unsigned BufferChars) {
    const std::string& D = HostPlatform::Get().WindowsDirectory;
    if (BufferChars == 0) return {};
    return D.size() < BufferChars ? D : D.substr(0, BufferChars - 1);
}

bool RunsUnderWow64() { return HostPlatform::Get().Wow64; }

std::wstring SystemDirectory() { return HostPlatform::Get().SystemDirectory; }

std::wstring EnvironmentVariable(const std::wstring& Name) {
    // Windows finds a variable whatever the case of its name.
    for (const auto& V : HostPlatform::Get().Environment) {
        if (V.first.size() != Name.size()) continue;
        bool Same = true;
        for (size_t I = 0; I < Name.size(); ++I) Same = Same && towupper(V.first[I]) == towupper(Name[I]);
        if (Same) return V.second;
    }
    return {};
}

bool IsLeadByte(unsigned char B) {
    if (HostPlatform::Get().CodePage != 932) return false;
    return (B >= 0x81 && B <= 0x9F) || (B >= 0xE0 && B <= 0xFC);
}

namespace {

// The host converts with the C library's tables of the same code pages
// (iconv's CP932 and CP1252), one character at a time, so that whatever the
// tables lack is answered as Windows answers it.
const char* CodePageName() { return HostPlatform::Get().CodePage == 932 ? "CP932" : "CP1252"; }

class Converter {
public:
    Converter(const char* To, const char* From) : FCd(iconv_open(To, From)) {}
    ~Converter() {
        if (FCd != reinterpret_cast<iconv_t>(-1)) iconv_close(FCd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    // Converts In whole; false when the table has no such character.
    bool Run(const char* In, size_t InSize, char* Out, size_t& OutSize) {
        if (FCd == reinterpret_cast<iconv_t>(-1)) return false;
        iconv(FCd, nullptr, nullptr, nullptr, nullptr);
        char* Src = const_cast<char*>(In);
        char* Dst = Out;
        size_t Left = InSize, Room = OutSize;
        if (iconv(FCd, &Src, &Left, &Dst, &Room) == static_cast<size_t>(-1) || Left != 0) return false;
        OutSize -= Room;
        return true;
    }

private:
    iconv_t FCd;
};

// Bytes that Windows' code page 932 maps although the C library's table does
// not: 0x80 to U+0080, 0xA0 and 0xFD-0xFF to the private use area.
struct ExtraByte {
    unsigned char Byte;
    wchar_t Char;
};
constexpr ExtraByte Cp932Extra[] = {{0x80, 0x0080}, {0xA0, 0xF8F0}, {0xFD, 0xF8F1}, {0xFE, 0xF8F2}, {0xFF, 0xF8F3}};

// What Windows gives for a byte sequence its table lacks, and for a character
// the code page lacks.
constexpr wchar_t Cp932DefaultWide = 0x30FB;  // KATAKANA MIDDLE DOT
constexpr char DefaultAnsi = '?';

}  // namespace

std::wstring AnsiToWide(const AnsiString& S) {
    std::wstring W;
    W.reserve(S.size());
    const bool Dbcs = HostPlatform::Get().CodePage == 932;
    Converter Conv("UTF-32LE", CodePageName());
    for (size_t I = 0; I < S.size();) {
        const unsigned char B = static_cast<unsigned char>(S[I]);
        const size_t Len = Dbcs && IsLeadByte(B) && I + 1 < S.size() ? 2 : 1;
        char Out[8];
        size_t OutSize = sizeof Out;
        if (B < 0x80) {
            W.push_back(static_cast<wchar_t>(B));
        } else if (Conv.Run(&S[I], Len, Out, OutSize) && OutSize == 4) {
            W.push_back(static_cast<wchar_t>(static_cast<unsigned char>(Out[0]) | (static_cast<unsigned char>(Out[1]) << 8)));
        } else {
            wchar_t C = Dbcs ? Cp932DefaultWide : static_cast<wchar_t>(B);
            if (Dbcs && Len == 1)
                for (const ExtraByte& E : Cp932Extra)
                    if (E.Byte == B) C = E.Char;
            W.push_back(C);
        }
        I += Len;
    }
    return W;
}

AnsiString WideToAnsi(const std::wstring& W, bool* Lossy) {
    if (Lossy) *Lossy = false;
    AnsiString S;
    S.reserve(W.size());
    const bool Dbcs = HostPlatform::Get().CodePage == 932;
    Converter Conv(CodePageName(), "UTF-32LE");
    for (wchar_t C : W) {
        if (C < 0x80) {
            S.push_back(static_cast<char>(C));
            continue;
        }
        bool Done = false;
        if (Dbcs)
            for (const ExtraByte& E : Cp932Extra)
                if (E.Char == C) {
                    S.push_back(static_cast<char>(E.Byte));
                    Done = true;
                }
        if (Done) continue;
        const uint32_t Code = static_cast<uint32_t>(C);
        const char In[4] = {static_cast<char>(Code & 0xFF), static_cast<char>((Code >> 8) & 0xFF),
                            static_cast<char>((Code >> 16) & 0xFF), static_cast<char>(Code >> 24)};
        char Out[8];
        size_t OutSize = sizeof Out;
        if (Conv.Run(In, 4, Out, OutSize) && OutSize > 0) {
            S.append(Out, OutSize);
        } else {
            S.push_back(DefaultAnsi);
            if (Lossy) *Lossy = true;
        }
    }
    return S;
}
