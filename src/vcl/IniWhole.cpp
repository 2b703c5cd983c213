/*
 * Writes and reads the whole form of a text. EncodeWholeValue passes each UTF-16 unit through
 * PutUnit, adds one comma, then writes each ANSI byte as itself or through PutByte.
 * DecodeWholeValue splits at the single comma and reads each half with TakeUnit. It rejects the
 * value at the first flaw and hands back both parts only once all of it has read.
 */
#include "IniWhole.h"

#include <cstdint>
#include <cstring>

namespace {

const char HexDigits[] = "0123456789ABCDEF";

bool IsPlain(uint32_t C) {
    if ((C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z')) return true;
    // The C != 0 test is needed because strchr finds the terminating NUL when asked for 0, which
    // would make NUL plain.
    return C != 0 && C < 0x80 && std::strchr("!$&()*+-./:<>?@\\^_`{|}~", static_cast<int>(C)) != nullptr;
}

void PutByte(std::string& Out, unsigned V) {
    Out += '%';
    Out += HexDigits[(V >> 4) & 0xF];
    Out += HexDigits[V & 0xF];
}

// 0xE9 becomes "%E9" and 0x3042 becomes "%u3042", four digits with the most significant first.
void PutUnit(std::string& Out, uint32_t U) {
    if (IsPlain(U)) {
        Out += static_cast<char>(U);
    } else if (U < 0x100) {
        PutByte(Out, U);
    } else {
        Out += "%u";
        for (int Shift = 12; Shift >= 0; Shift -= 4) Out += HexDigits[(U >> Shift) & 0xF];
    }
}

bool HexValue(char C, uint32_t& Acc) {
    uint32_t D;
    if (C >= '0' && C <= '9') {
        D = static_cast<uint32_t>(C - '0');
    } else if (C >= 'A' && C <= 'F') {
        D = static_cast<uint32_t>(C - 'A' + 10);
    } else if (C >= 'a' && C <= 'f') {
        D = static_cast<uint32_t>(C - 'a' + 10);
    } else {
        return false;
    }
    // Two digits reach at most 0xFF and four reach 0xFFFF, so Acc cannot overflow.
    Acc = Acc * 16 + D;
    return true;
}

// One unit (or byte) of [Pos, End), moving Pos past it; false for what does
// not read. %uXXXX only where Wide allows it.
bool TakeUnit(const std::string& S, size_t& Pos, size_t End, bool Wide, uint32_t& U) {
    const unsigned char C = static_cast<unsigned char>(S[Pos]);
    // A space, a control byte, 0x7F or any byte from 0x80 up rejects the value.
    if (C < 0x21 || C > 0x7E) return false;
    if (C != '%') {
        U = C;
        ++Pos;
        return true;
    }
    size_t Digits = 2;
    size_t First = Pos + 1;
    // Without Wide, "%u" is read as two hex digits and fails at the "u".
    if (Wide && First < End && S[First] == 'u') {
        Digits = 4;
        ++First;
    }
    // First never passes End, so this cannot wrap; "%4" at the end of a part fails here.
    if (End - First < Digits) return false;
    U = 0;
    for (size_t I = 0; I < Digits; ++I)
        if (!HexValue(S[First + I], U)) return false;
    Pos = First + Digits;
    return true;
}

}  // namespace

AnsiString WholeSection(const AnsiString& Section) { return Section + "W"; }

std::string EncodeWholeValue(const std::wstring& Whole, const AnsiString& Ansi) {
    std::string Out;
    Out.reserve(Whole.size() * 3 + 1 + Ansi.size() * 2);
    for (wchar_t C : Whole) {
        uint32_t U = static_cast<uint32_t>(C);
        // A value past Unicode becomes 0xFFFD; one above 0xFFFF is split into a surrogate pair:
        // 0x1F600 gives 0xD83D and 0xDE00.
        if (U > 0x10FFFF) U = 0xFFFD;
        if (U > 0xFFFF) {
            U -= 0x10000;
            PutUnit(Out, 0xD800 + (U >> 10));
            PutUnit(Out, 0xDC00 + (U & 0x3FF));
        } else {
            PutUnit(Out, U);
        }
    }
    Out += ',';
    for (char B : Ansi) {
        const unsigned char V = static_cast<unsigned char>(B);
        if (IsPlain(V))
            Out += B;
        else
            PutByte(Out, V);
    }
    return Out;
}

bool DecodeWholeValue(const std::string& Value, std::wstring& Whole, AnsiString& Ansi) {
    const size_t Comma = Value.find(',');
    // The encoder always escapes ",", so no comma or a second one means the value is not a whole
    // form.
    if (Comma == std::string::npos || Value.find(',', Comma + 1) != std::string::npos) return false;
    std::wstring W;
    for (size_t Pos = 0; Pos < Comma;) {
        uint32_t U;
        // The length is checked before the push, so W never exceeds MaxWholeUnits.
        if (!TakeUnit(Value, Pos, Comma, true, U) || U == 0 || W.size() == MaxWholeUnits) return false;
        W.push_back(static_cast<wchar_t>(U));
    }
    if (W.empty()) return false;
    AnsiString A;
    for (size_t Pos = Comma + 1; Pos < Value.size();) {
        uint32_t U;
        if (!TakeUnit(Value, Pos, Value.size(), false, U) || U == 0) return false;
        A.push_back(static_cast<char>(U));
    }
    // The swaps come only after both halves have read, which leaves the outputs untouched on any
    // failure.
    Whole.swap(W);
    Ansi.swap(A);
    return true;
}
