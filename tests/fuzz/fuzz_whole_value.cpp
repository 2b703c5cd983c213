// The whole form of a text on any input: a value that reads gives a whole text
// within its limits, written again as a value that reads the same; any text,
// lone surrogates included, with any ANSI text is written in printable ASCII
// and reads back as it went. And taking an entry out of any INI text leaves
// every entry of another section as it was.
//
// Input: the value's bytes; the same bytes, two to a unit, are the text and
// the ANSI text (split at the first NUL unit); the INI text is the value, and
// the entry taken out is the first key of the first section found in it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "IniText.h"
#include "IniWhole.h"

namespace {

void Check(bool Condition) {
    if (!Condition) __builtin_trap();
}

bool PrintableAscii(const std::string& S) {
    for (char C : S)
        if (C <= ' ' || C >= 0x7F) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string In(reinterpret_cast<const char*>(Data), Size);

    std::wstring Whole;
    AnsiString Ansi;
    if (DecodeWholeValue(In, Whole, Ansi)) {
        Check(!Whole.empty() && Whole.size() <= MaxWholeUnits);
        Check(Whole.find(L'\0') == std::wstring::npos && Ansi.find('\0') == AnsiString::npos);
        const std::string Again = EncodeWholeValue(Whole, Ansi);
        Check(PrintableAscii(Again));
        std::wstring W2;
        AnsiString A2;
        Check(DecodeWholeValue(Again, W2, A2) && W2 == Whole && A2 == Ansi);
    }

    std::wstring Units;
    for (size_t I = 0; I + 1 < Size; I += 2) Units.push_back(static_cast<wchar_t>(Data[I] | (Data[I + 1] << 8)));
    const size_t Nul = Units.find(L'\0');
    std::wstring Text = Units.substr(0, Nul);
    AnsiString Bytes;
    if (Nul != std::wstring::npos)
        for (wchar_t U : Units.substr(Nul + 1))
            if (U & 0xFF) Bytes.push_back(static_cast<char>(U & 0xFF));
    if (!Text.empty()) {
        const std::string Value = EncodeWholeValue(Text, Bytes);
        Check(PrintableAscii(Value));
        std::wstring W;
        AnsiString A;
        Check(DecodeWholeValue(Value, W, A) && W == Text && A == Bytes);
    }

    // The first section and key of the text, as the engine sees them.
    const size_t Open = In.find('['), Close = In.find(']', Open == std::string::npos ? 0 : Open);
    if (Open == std::string::npos || Close == std::string::npos) return 0;
    const AnsiString Section = In.substr(Open + 1, Close - Open - 1);
    const size_t Eq = In.find('=', Close);
    const size_t LineStart = In.find_last_of("\r\n", Eq == std::string::npos ? 0 : Eq);
    if (Eq == std::string::npos || LineStart == std::string::npos || LineStart < Close) return 0;
    const AnsiString Key = In.substr(LineStart + 1, Eq - LineStart - 1);
    const std::string Out = IniDeleteValue(In, Section, Key);
    Check(Out.size() <= In.size());
    // An entry of another section, named by a fixed name, reads as before.
    for (const char* Other : {"Other", "Path", "Hint"}) {
        AnsiString Probe;
        if (IniFindValue("[" + Section + "]\r\nk=1\r\n", Other, "k", Probe)) continue;
        AnsiString Before, After;
        const bool Was = IniFindValue(In, Other, "1", Before);
        Check(Was == IniFindValue(Out, Other, "1", After) && Before == After);
    }
    return 0;
}
