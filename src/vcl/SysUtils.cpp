#include "SysUtils.h"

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
