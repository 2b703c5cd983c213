#include "SysUtils.h"

std::wstring ExpandEnvironment(const std::wstring& Text) {
    std::wstring Out;
    size_t I = 0;
    for (;;) {
        const size_t Open = Text.find(L'%', I);
        const size_t Close = Open == std::wstring::npos ? Open : Text.find(L'%', Open + 1);
        if (Close == std::wstring::npos) break;
        const std::wstring Value = EnvironmentVariable(Text.substr(Open + 1, Close - Open - 1));
        // A name that is not set stays as written, both its % included.
        Out.append(Text, I, (Value.empty() ? Close + 1 : Open) - I);
        Out += Value;
        I = Close + 1;
    }
    return Out.append(Text, I, std::wstring::npos);
}

size_t FolderPrefix(const std::wstring& Path, const std::wstring& Folder) {
    const size_t Start = Path.compare(0, 4, L"\\\\?\\") == 0 ? 4 : 0;
    const size_t End = Start + Folder.size();
    if (Folder.empty() || Path.size() <= End || Path[End] != L'\\') return 0;
    for (size_t I = 0; I < Folder.size(); ++I) {
        wchar_t A = Path[Start + I], B = Folder[I];
        // File names compare without regard to case; the system folders' names are plain letters.
        if (A >= L'a' && A <= L'z') A = static_cast<wchar_t>(A - L'a' + L'A');
        if (B >= L'a' && B <= L'z') B = static_cast<wchar_t>(B - L'a' + L'A');
        if (A != B) return 0;
    }
    return End;
}

size_t LastDelimiter(const AnsiString& Delimiters, const AnsiString& S) {
    size_t Found = AnsiString::npos;
    for (size_t I = 0; I < S.size(); ++I) {
        unsigned char B = static_cast<unsigned char>(S[I]);
        if (IsLeadByte(B) && I + 1 < S.size()) {
            ++I;  // the trail byte may look like '\' (0x5C) but is no separator
            continue;
        }
        if (Delimiters.find(static_cast<char>(B)) != AnsiString::npos) Found = I;
    }
    return Found;
}

AnsiString IntToStr(int32_t Value) {
    // In unsigned arithmetic so that the most negative value has a magnitude too.
    uint32_t Magnitude = Value < 0 ? 0u - static_cast<uint32_t>(Value) : static_cast<uint32_t>(Value);
    char Buf[12];
    char* P = Buf + sizeof Buf;
    do {
        *--P = static_cast<char>('0' + Magnitude % 10);
        Magnitude /= 10;
    } while (Magnitude);
    if (Value < 0) *--P = '-';
    return AnsiString(P, Buf + sizeof Buf);
}
