// The host's INI engine on any text and any names: no crash, no overflow, a
// written value is found again as written, and no other entry changes.
//
// Input: one byte choosing the code page, then section, key, value, a second
// section and a second key, each ended by a NUL byte; the rest is the file's text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "IniFiles.h"
#include "IniText.h"
#include "SysUtils.h"
#include "host/HostPlatform.h"

namespace {

bool TakeField(std::string& In, std::string& Field) {
    size_t Nul = In.find('\0');
    if (Nul == std::string::npos) return false;
    Field = In.substr(0, Nul);
    In.erase(0, Nul + 1);
    return true;
}

std::string Trimmed(const std::string& S) {
    size_t B = S.find_first_not_of(" \t");
    if (B == std::string::npos) return std::string();
    return S.substr(B, S.find_last_not_of(" \t") - B + 1);
}

// A name that ends in a lead byte swallows the "]" or "=" after it.
bool EndsInLoneLeadByte(const std::string& S) {
    size_t I = 0;
    while (I < S.size()) {
        if (IsLeadByte(static_cast<unsigned char>(S[I]))) {
            if (I + 1 == S.size()) return true;
            I += 2;
        } else {
            ++I;
        }
    }
    return false;
}

// Names that the file's own syntax cannot carry: a key holding "=" or opening
// like a header. The program's own names are never of these kinds.
bool Writable(const std::string& Section, const std::string& Key) {
    std::string K = Trimmed(Key);
    return K.find('=') == std::string::npos && (K.empty() || K[0] != '[') && !EndsInLoneLeadByte(Trimmed(Section)) &&
           !EndsInLoneLeadByte(K);
}

void Check(bool Condition) {
    if (!Condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 1) return 0;
    HostPlatform::Get().CodePage = (Data[0] & 1) ? 932 : 1252;
    std::string In(reinterpret_cast<const char*>(Data) + 1, Size - 1);
    std::string Section, Key, Value, Section2, Key2;
    if (!TakeField(In, Section) || !TakeField(In, Key) || !TakeField(In, Value) || !TakeField(In, Section2) ||
        !TakeField(In, Key2))
        return 0;
    const std::string& Text = In;

    AnsiString Read = IniReadString(Text, Section, Key, Value, IniReadBufferSize);
    Check(Read.size() < IniReadBufferSize);
    Check(IniCutToBytes(Read, IniReadBufferSize - 1) == Read);

    Section = IniSingleLine(Section);
    Key = IniSingleLine(Key);
    Value = IniSingleLine(Value);
    std::string Out = IniStoreValue(Text, Section, Key, Value);
    if (!Writable(Section, Key)) return 0;

    // The value reads back as it would from a file holding nothing else.
    AnsiString Expected, Found;
    Check(IniFindValue("[S]\r\nk=" + Value + "\r\n", "S", "k", Expected));
    Check(IniFindValue(Out, Section, Key, Found));
    Check(Found == Expected);

    // Any other entry reads as it did before.
    AnsiString Probe;
    bool SameEntry = IniFindValue(IniStoreValue("", Section, Key, "m"), Section2, Key2, Probe);
    if (!SameEntry) {
        AnsiString Before, After;
        bool WasThere = IniFindValue(Text, Section2, Key2, Before);
        bool IsThere = IniFindValue(Out, Section2, Key2, After);
        Check(WasThere == IsThere);
        Check(Before == After);
    }
    return 0;
}
