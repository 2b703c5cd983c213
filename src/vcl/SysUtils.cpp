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
