#include "IniFiles.h"

#include "SysUtils.h"

namespace {

bool IsHexDigit(char C, uint32_t& Digit) {
    if (C >= '0' && C <= '9') {
        Digit = static_cast<uint32_t>(C - '0');
    } else if (C >= 'a' && C <= 'f') {
        Digit = static_cast<uint32_t>(C - 'a' + 10);
    } else if (C >= 'A' && C <= 'F') {
        Digit = static_cast<uint32_t>(C - 'A' + 10);
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool IniTextToInt(const AnsiString& Text, int32_t& Value) {
    size_t I = 0;
    const size_t N = Text.size();
    while (I < N && Text[I] == ' ') ++I;
    if (I == N) return false;

    if (Text[I] == '$') {
        ++I;
        if (I == N) return false;
        uint64_t Acc = 0;
        for (; I < N; ++I) {
            uint32_t Digit;
            if (!IsHexDigit(Text[I], Digit)) return false;
            Acc = Acc * 16 + Digit;
            if (Acc > 0xFFFFFFFFull) return false;
        }
        Value = static_cast<int32_t>(static_cast<uint32_t>(Acc));
        return true;
    }

    bool Negative = false;
    if (Text[I] == '+' || Text[I] == '-') {
        Negative = Text[I] == '-';
        ++I;
    }
    if (I == N) return false;
    const uint64_t Limit = Negative ? 2147483648ull : 2147483647ull;
    uint64_t Acc = 0;
    for (; I < N; ++I) {
        char C = Text[I];
        if (C < '0' || C > '9') return false;
        Acc = Acc * 10 + static_cast<uint64_t>(C - '0');
        if (Acc > Limit) return false;
    }
    Value = Negative ? static_cast<int32_t>(-static_cast<int64_t>(Acc)) : static_cast<int32_t>(Acc);
    return true;
}

AnsiString IniSingleLine(const AnsiString& Text) {
    AnsiString S = Text;
    for (char& C : S)
        if (C == '\r' || C == '\n') C = ' ';
    return S;
}

void TIniFile::WriteString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value) {
    // An empty path names no file of ours; the platform would look for one in
    // the Windows directory.
    if (FFileName.empty() || !StoreString(IniSingleLine(Section), IniSingleLine(Ident), IniSingleLine(Value)))
        throw Exception(AnsiToWide(FFileName) + L" に書き込めません");
}

int32_t TIniFile::ReadInteger(const AnsiString& Section, const AnsiString& Ident, int32_t Default) const {
    AnsiString S = ReadString(Section, Ident, AnsiString());
    if (S.size() > 2 && S[0] == '0' && (S[1] == 'x' || S[1] == 'X')) S.replace(0, 2, "$");
    int32_t Value = Default;
    return IniTextToInt(S, Value) ? Value : Default;
}

void TIniFile::WriteInteger(const AnsiString& Section, const AnsiString& Ident, int32_t Value) {
    WriteString(Section, Ident, IntToStr(Value));
}
