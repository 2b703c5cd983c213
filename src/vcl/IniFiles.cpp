/*
 * Gives TIniFile three ways to reach the file. When the platform's profile functions can name the
 * path (FByName), single values go through them. Otherwise single values go through the INI
 * engine, which loads and rewrites the whole file (EditWhole). In batches, FText holds the file in
 * memory. BeginRead fills FText for reading only. BeginUpdate fills it for editing, and EndUpdate
 * writes it through IniReplaceFile, or IniRewriteInPlace when no new file can be made beside the
 * old one. Section, key and value are cut at their first NUL before they reach either engine, and
 * written ones also have line breaks turned into spaces, so both engines see the same text.
 */
#include "IniFiles.h"

#include "IniText.h"
#include "SysUtils.h"

namespace {

// The profile functions take C strings: whatever follows a NUL never arrives.
AnsiString AsCString(const AnsiString& S) { return S.substr(0, S.find('\0')); }

std::wstring Refusal(const TText& Path) { return Path.Wide() + L" に書き込めません"; }

// Puts the digit's value in Digit; false, Digit untouched, for a character that is no hexadecimal
// digit.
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
    // Empty or all-space text is no number.
    if (I == N) return false;

    // "$FFFFFFFF" gives Acc 4294967295, stored as -1. Trailing spaces, like any other non-digit,
    // make the text fail.
    if (Text[I] == '$') {
        ++I;
        if (I == N) return false;
        uint64_t Acc = 0;
        for (; I < N; ++I) {
            uint32_t Digit;
            if (!IsHexDigit(Text[I], Digit)) return false;
            Acc = Acc * 16 + Digit;
            // Checked after each digit, so Acc stays far within 64 bits; leading zeros never raise
            // it.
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
    // The negative limit is one larger: "-2147483648" parses, while "2147483648" fails.
    const uint64_t Limit = Negative ? 2147483648ull : 2147483647ull;
    uint64_t Acc = 0;
    for (; I < N; ++I) {
        char C = Text[I];
        if (C < '0' || C > '9') return false;
        Acc = Acc * 10 + static_cast<uint64_t>(C - '0');
        if (Acc > Limit) return false;
    }
    // Negated in 64 bits, so -2147483648 never overflows on the way into int32_t.
    Value = Negative ? static_cast<int32_t>(-static_cast<int64_t>(Acc)) : static_cast<int32_t>(Acc);
    return true;
}

AnsiString IniSingleLine(const AnsiString& Text) {
    AnsiString S = Text;
    for (char& C : S)
        if (C == '\r' || C == '\n') C = ' ';
    return S;
}

TText IniNewFilePath(const TText& Path) {
    // The same suffix goes on both the ANSI and the wide form, so either form names the new file.
    if (!Path.IsWide()) return TText::FromAnsi(Path.Ansi() + ".tmp~");
    return TText::FromWide(Path.Wide() + L".tmp~", Path.Ansi() + ".tmp~");
}

// Which engine a value goes through is fixed here, once, from the path.
TIniFile::TIniFile(const TText& Path) : FPath(Path), FByName(ProfileNames(Path)) {}

bool ProfileNames(const TText& Path) {
    // A path with only an ANSI form always qualifies. A wide one qualifies only when its ANSI form
    // has no NUL and converts back to exactly the same wide text.
    return !Path.IsWide() || (Path.Ansi().find('\0') == AnsiString::npos && AnsiToWide(Path.Ansi()) == Path.Wide());
}

AnsiString TIniFile::ReadString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Default,
                                size_t BufferSize) const {
    // The platform hands a value over as a C string: a NUL byte ends it.
    if (FUpdating || FReading)
        return AsCString(IniReadString(FText, AsCString(Section), AsCString(Ident), AsCString(Default), BufferSize));
    // Outside a batch, each read goes to the profile functions, or loads the whole file anew. A
    // missing or failed load reads as empty text, which gives Default.
    if (FByName) return ReadProfileString(Section, Ident, Default, BufferSize);
    std::string Text;
    if (IniLoadFile(FPath, Text) != TIniLoad::Loaded) Text.clear();
    return AsCString(IniReadString(Text, AsCString(Section), AsCString(Ident), AsCString(Default), BufferSize));
}

void TIniFile::BeginRead() {
    // During an update, reads already answer from the batch's text.
    if (FUpdating) return;
    FText.clear();
    if (IniLoadFile(FPath, FText) != TIniLoad::Loaded) FText.clear();
    // UTF-8, UTF-16 little-endian and UTF-16 big-endian marks. With one of them, FReading stays
    // false, so reads go value by value.
    static const char* const Marks[] = {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
    for (const char* Mark : Marks)
        if (FText.compare(0, std::char_traits<char>::length(Mark), Mark) == 0) {
            FText.clear();
            return;
        }
    FReading = true;
}

void TIniFile::EndRead() {
    if (!FReading) return;
    FReading = false;
    FText.clear();
    // Frees the copy's memory, not just its length.
    FText.shrink_to_fit();
}

void TIniFile::WriteString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value) {
    // An empty path names no file of ours; the platform would look for one in
    // the Windows directory.
    if (FPath.Empty() || (FUpdating && FUnreadable)) throw Exception(Refusal(FPath));
    const TIniEntry Entry = {AsCString(IniSingleLine(Section)), AsCString(IniSingleLine(Ident)),
                             AsCString(IniSingleLine(Value))};
    if (FUpdating) {
        // Remembered so that EndUpdate can have the platform store it once more (IniReplaceFile).
        FLast = Entry;
        FText = IniStoreValue(FText, FLast.Section, FLast.Key, FLast.Value);
        FChanged = true;
        return;
    }
    const bool Stored = FByName ? StoreString(Entry.Section, Entry.Key, Entry.Value) : EditWhole(Entry, false);
    if (!Stored) throw Exception(Refusal(FPath));
}

void TIniFile::DeleteKey(const AnsiString& Section, const AnsiString& Ident) {
    // With no path there is nothing to take out, and nothing is raised.
    if (FPath.Empty()) return;
    if (FUpdating && FUnreadable) throw Exception(Refusal(FPath));
    const AnsiString S = AsCString(IniSingleLine(Section)), K = AsCString(IniSingleLine(Ident));
    if (FUpdating) {
        std::string Text = IniDeleteValue(FText, S, K);
        // Deleting a key that is not there leaves FChanged and FLast as they were.
        if (Text == FText) return;
        FText.swap(Text);
        FChanged = true;
        // The last write is stored once more at the end: not one taken out since.
        AnsiString Value;
        if (!FLast.Section.empty() && !IniFindValue(FText, FLast.Section, FLast.Key, Value)) FLast = TIniEntry();
        return;
    }
    const bool Removed = FByName ? RemoveString(S, K) : EditWhole({S, K, AnsiString()}, true);
    if (!Removed) throw Exception(Refusal(FPath));
}

bool TIniFile::EditWhole(const TIniEntry& Entry, bool Removal) {
    std::string Text;
    // A missing file loads as empty text, so a store makes the file; only a failed load refuses.
    if (IniLoadFile(FPath, Text) == TIniLoad::Failed) return false;
    const std::string New = Removal ? IniDeleteValue(Text, Entry.Section, Entry.Key)
                                    : IniStoreValue(Text, Entry.Section, Entry.Key, Entry.Value);
    // A removal of what is not there makes no file and touches none.
    if (Removal && New == Text) return true;
    // An empty entry, so the platform stores nothing again and the file keeps the engine's form.
    switch (IniReplaceFile(FPath, New, TIniEntry())) {
    case TIniReplace::Replaced:
        return true;
    case TIniReplace::NoRoom:
        return IniRewriteInPlace(FPath, New, TIniEntry());
    case TIniReplace::Failed:
        break;
    }
    return false;
}

void TIniFile::BeginUpdate() {
    // An update ends any read batch. Only a file that exists but cannot be read sets FUnreadable;
    // a missing one starts as empty text.
    FReading = false;
    FText.clear();
    FChanged = false;
    FUnreadable = !FPath.Empty() && IniLoadFile(FPath, FText) == TIniLoad::Failed;
    if (FUnreadable) FText.clear();
    FUpdating = true;
}

void TIniFile::CancelUpdate() {
    FUpdating = false;
    FChanged = false;
    FLast = TIniEntry();
    FText.clear();
    FText.shrink_to_fit();
}

void TIniFile::EndUpdate() {
    if (!FUpdating) return;
    // Text and the last entry are taken before CancelUpdate clears them, so the batch is over even
    // when the write below raises.
    const bool Changed = FChanged;
    std::string Text;
    Text.swap(FText);
    const TIniEntry Last = FLast;
    CancelUpdate();
    if (!Changed) return;
    const TText& Path = FPath;
    bool Written = false;
    switch (IniReplaceFile(Path, Text, Last)) {
    case TIniReplace::Replaced:
        Written = true;
        break;
    case TIniReplace::NoRoom:
        // A folder that lets the file change but takes no new file: the old
        // way, with a moment in which the file is incomplete, beats no save.
        Written = IniRewriteInPlace(Path, Text, Last);
        break;
    case TIniReplace::Failed:
        break;
    }
    if (!Written) throw Exception(Refusal(FPath));
}

int32_t TIniFile::ReadInteger(const AnsiString& Section, const AnsiString& Ident, int32_t Default) const {
    AnsiString S = ReadString(Section, Ident, AnsiString());
    // "0x1F" becomes "$1F", which reads as 31. A bare "0x" is too short to convert, fails, and
    // gives Default.
    if (S.size() > 2 && S[0] == '0' && (S[1] == 'x' || S[1] == 'X')) S.replace(0, 2, "$");
    int32_t Value = Default;
    return IniTextToInt(S, Value) ? Value : Default;
}

void TIniFile::WriteInteger(const AnsiString& Section, const AnsiString& Ident, int32_t Value) {
    // Written as decimal text, which ReadInteger's rules read back to the same value.
    WriteString(Section, Ident, IntToStr(Value));
}
