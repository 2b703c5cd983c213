/*
 * Reads and edits INI text in memory, one line at a time. LineAt finds a line's bounds and
 * ParseLine sorts it into blank, header, entry or other, giving spans into the text. IniFindValue,
 * IniStoreValue and IniDeleteValue each walk the lines from the start, track whether they are
 * inside the first section of the name, and stop at the next header after it. Edits are built from
 * slices of the original text, so untouched bytes stay as they were. IniReadString and
 * IniCutToBytes fit a value to a buffer size without splitting a double-byte character.
 */
#include "IniText.h"

#include "SysUtils.h"

namespace {

bool IsBlank(char C) { return C == ' ' || C == '\t'; }

// Only a to z are folded: bytes of 0x80 and above are compared as they are.
char FoldAscii(char C) { return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C; }

// One line of the text: its content is [Begin, End), the next line starts at Next.
struct Line {
    size_t Begin;
    size_t End;
    size_t Next;
};

// Pos must be the start of a line. A CR LF pair counts as one break, and any other break is one
// byte: "a\r\nb" at 0 gives {0, 1, 3}. On a last line with no break, Next equals End.
Line LineAt(const std::string& Text, size_t Pos) {
    size_t End = Pos;
    const size_t N = Text.size();
    while (End < N && Text[End] != '\r' && Text[End] != '\n') ++End;
    size_t Next = End;
    if (Next < N) {
        if (Text[Next] == '\r' && Next + 1 < N && Text[Next + 1] == '\n')
            Next += 2;
        else
            ++Next;
    }
    return {Pos, End, Next};
}

size_t SkipBlanks(const std::string& Text, size_t Pos, size_t End) {
    while (Pos < End && IsBlank(Text[Pos])) ++Pos;
    return Pos;
}

size_t TrimBlanksRight(const std::string& Text, size_t Begin, size_t End) {
    while (End > Begin && IsBlank(Text[End - 1])) --End;
    return End;
}

bool SameName(const std::string& Text, size_t Begin, size_t End, const AnsiString& Name) {
    // Unequal byte counts never match, so the loop can index both strings up to Name.size().
    if (End - Begin != Name.size()) return false;
    for (size_t I = 0; I < Name.size(); ++I) {
        char A = Text[Begin + I];
        char B = Name[I];
        // Only Text's byte is tested as a lead byte; the pair is then compared byte for byte
        // against Name's next two bytes.
        if (IsLeadByte(static_cast<unsigned char>(A)) && I + 1 < Name.size()) {
            // A trail byte may be an ASCII letter's code; it is never folded.
            if (A != B || Text[Begin + I + 1] != Name[I + 1]) return false;
            ++I;
            continue;
        }
        if (FoldAscii(A) != FoldAscii(B)) return false;
    }
    return true;
}

// Where the section name of a header line ends (at its last "]"), or npos when
// the line is no header; a "]" that is the trail byte of a double-byte
// character does not close it.
size_t HeaderNameEnd(const std::string& Text, size_t Begin, size_t End) {
    if (Begin >= End || Text[Begin] != '[') return std::string::npos;
    size_t Close = std::string::npos;
    for (size_t I = Begin + 1; I < End; ++I) {
        if (IsLeadByte(static_cast<unsigned char>(Text[I])) && I + 1 < End) {
            ++I;
            continue;
        }
        // Close is overwritten at each "]", so the last one wins: "[a]b]" names "a]b", and
        // anything after it is ignored.
        if (Text[I] == ']') Close = I;
    }
    return Close;
}

// What one line of the text is, with the spans that name it.
struct Parsed {
    enum Kind { Blank, Header, Entry, Other } What;
    size_t NameBegin = 0;
    size_t NameEnd = 0;
    size_t ValueBegin = 0;  // just after the "="
};

// The order of the checks matters: a blank line comes first, then a header, so "[a=b]" is a header
// and not an entry. "=x" is an entry with an empty key.
Parsed ParseLine(const std::string& Text, const Line& L) {
    Parsed P{Parsed::Other};
    size_t Begin = SkipBlanks(Text, L.Begin, L.End);
    if (Begin == L.End) {
        P.What = Parsed::Blank;
        return P;
    }
    size_t Close = HeaderNameEnd(Text, Begin, L.End);
    if (Close != std::string::npos) {
        P.What = Parsed::Header;
        // The name is trimmed inside the brackets: "[ Main ]" names "Main".
        P.NameBegin = SkipBlanks(Text, Begin + 1, Close);
        P.NameEnd = TrimBlanksRight(Text, P.NameBegin, Close);
        return P;
    }
    // "=" and the blanks are below 0x40, so never the trail byte of a
    // double-byte character: a plain byte search finds them.
    size_t Eq = Begin;
    while (Eq < L.End && Text[Eq] != '=') ++Eq;
    // A line with no "=" stays Other. Find and delete skip it, but store counts it as a non-blank
    // line of its section.
    if (Eq == L.End) return P;
    P.What = Parsed::Entry;
    P.NameBegin = Begin;
    P.NameEnd = TrimBlanksRight(Text, Begin, Eq);
    P.ValueBegin = Eq + 1;
    return P;
}

// Blanks around a name never count, in the file or in a call.
AnsiString TrimName(const AnsiString& Name) {
    size_t Begin = SkipBlanks(Name, 0, Name.size());
    return Name.substr(Begin, TrimBlanksRight(Name, Begin, Name.size()) - Begin);
}

}  // namespace

bool IniFindValue(const std::string& Text, const AnsiString& SectionName, const AnsiString& KeyName,
                  AnsiString& Value) {
    const AnsiString Section = TrimName(SectionName);
    const AnsiString Key = TrimName(KeyName);
    bool InSection = false;
    for (size_t Pos = 0; Pos < Text.size();) {
        Line L = LineAt(Text, Pos);
        Pos = L.Next;
        Parsed P = ParseLine(Text, L);
        if (P.What == Parsed::Header) {
            if (InSection) return false;  // only the first section of the name counts
            // A header that does not match leaves InSection false, so entries under it are
            // skipped.
            InSection = SameName(Text, P.NameBegin, P.NameEnd, Section);
            continue;
        }
        // Returning at the first match ignores any later entry of the same key.
        if (!InSection || P.What != Parsed::Entry || !SameName(Text, P.NameBegin, P.NameEnd, Key)) continue;
        size_t Begin = SkipBlanks(Text, P.ValueBegin, L.End);
        size_t End = TrimBlanksRight(Text, Begin, L.End);
        // Marks come off only as a matching pair with at least two bytes in all: "'a'" gives a,
        // and "'a\"" and a lone "\"" stay as they are.
        if (End - Begin >= 2 && (Text[Begin] == '"' || Text[Begin] == '\'') && Text[End - 1] == Text[Begin]) {
            ++Begin;
            --End;
        }
        // Value is written only here, so a miss leaves it as the caller passed it.
        Value.assign(Text, Begin, End - Begin);
        return true;
    }
    return false;
}

AnsiString IniCutToBytes(const AnsiString& S, size_t Max) {
    if (S.size() <= Max) return S;
    size_t I = 0;
    while (I < Max) {
        size_t Step = IsLeadByte(static_cast<unsigned char>(S[I])) ? 2 : 1;
        if (I + Step > Max) break;
        I += Step;
    }
    return S.substr(0, I);
}

AnsiString IniReadString(const std::string& Text, const AnsiString& Section, const AnsiString& Key,
                         const AnsiString& Default, size_t BufferSize) {
    // Zero gives an empty result, and it keeps BufferSize - 1 below from wrapping.
    if (BufferSize == 0) return AnsiString();
    AnsiString Value;
    if (!IniFindValue(Text, Section, Key, Value)) {
        size_t End = Default.size();
        while (End > 0 && Default[End - 1] == ' ') --End;
        Value = Default.substr(0, End);
    }
    // One byte is kept back for the terminating NUL: BufferSize 5 gives at most 4 bytes.
    return IniCutToBytes(Value, BufferSize - 1);
}

std::string IniStoreValue(const std::string& Text, const AnsiString& SectionName, const AnsiString& KeyName,
                          const AnsiString& Value) {
    const AnsiString Section = TrimName(SectionName);
    const AnsiString Key = TrimName(KeyName);
    bool InSection = false;
    bool SectionFound = false;
    size_t InsertAt = 0;
    bool InsertNeedsBreak = false;  // the line before the new key has no line end

    for (size_t Pos = 0; Pos < Text.size();) {
        Line L = LineAt(Text, Pos);
        Pos = L.Next;
        Parsed P = ParseLine(Text, L);
        if (P.What == Parsed::Header) {
            // Stopping at the next header keeps InsertAt inside the first matching section.
            if (InSection) break;
            if (SameName(Text, P.NameBegin, P.NameEnd, Section)) {
                InSection = SectionFound = true;
                InsertAt = L.Next;
                // A header with no line end is the text's last line; the new entry needs a break
                // first, or it would join that line.
                InsertNeedsBreak = L.Next == L.End;
            }
            continue;
        }
        // Blank lines do not move InsertAt, so a new key goes before the blank lines that close
        // the section.
        if (!InSection || P.What == Parsed::Blank) continue;
        if (P.What == Parsed::Entry && SameName(Text, P.NameBegin, P.NameEnd, Key)) {
            std::string Out;
            Out.reserve(Text.size() + Value.size());
            // The blanks after "=" stay: only the value itself is replaced.
            Out.append(Text, 0, SkipBlanks(Text, P.ValueBegin, L.End));
            Out.append(Value);
            // From L.End on, the old line end and everything after it are kept.
            Out.append(Text, L.End, std::string::npos);
            return Out;
        }
        InsertAt = L.Next;
        InsertNeedsBreak = L.Next == L.End;
    }

    // The key is written trimmed and the value as given.
    std::string Entry = Key + "=" + Value + "\r\n";
    if (SectionFound) {
        std::string Out;
        Out.reserve(Text.size() + Entry.size() + 2);
        Out.append(Text, 0, InsertAt);
        if (InsertNeedsBreak) Out.append("\r\n");
        Out.append(Entry);
        Out.append(Text, InsertAt, std::string::npos);
        return Out;
    }
    std::string Out = Text;
    // A break is added only when the text does not already end in one, so the new header starts
    // its own line.
    if (!Out.empty() && Out.back() != '\n' && Out.back() != '\r') Out.append("\r\n");
    Out.append("[" + Section + "]\r\n");
    Out.append(Entry);
    return Out;
}

std::string IniDeleteValue(const std::string& Text, const AnsiString& SectionName, const AnsiString& KeyName) {
    const AnsiString Section = TrimName(SectionName);
    const AnsiString Key = TrimName(KeyName);
    bool InSection = false;
    // SectionEnd stays at the text's end when no later header closes the section.
    size_t HeaderAt = 0, SectionEnd = Text.size();
    size_t EntryAt = std::string::npos, EntryEnd = 0;
    size_t OtherEntries = 0;
    for (size_t Pos = 0; Pos < Text.size();) {
        const size_t LineStart = Pos;
        Line L = LineAt(Text, Pos);
        Pos = L.Next;
        Parsed P = ParseLine(Text, L);
        if (P.What == Parsed::Header) {
            if (InSection) {
                SectionEnd = LineStart;
                break;
            }
            if (SameName(Text, P.NameBegin, P.NameEnd, Section)) {
                InSection = true;
                HeaderAt = LineStart;
            }
            continue;
        }
        if (!InSection || P.What != Parsed::Entry) continue;
        // Only the first entry of the key is taken; a later duplicate counts among OtherEntries,
        // so the section stays.
        if (EntryAt == std::string::npos && SameName(Text, P.NameBegin, P.NameEnd, Key)) {
            EntryAt = LineStart;
            EntryEnd = L.Next;
        } else {
            ++OtherEntries;
        }
    }
    if (EntryAt == std::string::npos) return Text;
    std::string Out = Text;
    // The section goes from its header's line start up to the next header's:
    // "[A]\r\nk=1\r\n\r\n[B]" without A's k gives "[B]". Blank and other lines inside it go too.
    if (OtherEntries == 0)
        Out.erase(HeaderAt, SectionEnd - HeaderAt);
    else
        Out.erase(EntryAt, EntryEnd - EntryAt);
    return Out;
}
