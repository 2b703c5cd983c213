#include "IniTamo.h"

#include "IniWhole.h"
#include "SysUtils.h"

namespace {

// "｢" and "｣" in code page 932; single bytes whatever the code page.
const char OpenBracket = '\xA2';
const char CloseBracket = '\xA3';

// The Windows directory is asked for into a buffer of this many characters.
const unsigned WindowsDirectoryChars = 150;

bool HasDirectoryPart(const TText& Name) {
    if (!Name.IsWide()) return LastDelimiter("\\:", Name.Ansi()) != AnsiString::npos;
    return Name.Wide().find_first_of(L"\\:") != std::wstring::npos;
}

TText Joined(const TText& Dir, const TText& Name) {
    if (!Dir.IsWide() && !Name.IsWide()) return TText::FromAnsi(Dir.Ansi() + Name.Ansi());
    return TText::FromWide(Dir.Wide() + Name.Wide(), Dir.Ansi() + Name.Ansi());
}

// A wide name as ANSI bytes where the code page holds it, so that the file
// is named as it always was; whole where it does not.
TText NameText(const std::wstring& Name) {
    AnsiString A;
    return FitsCodePage(Name, &A) ? TText::FromAnsi(A) : TText::FromWide(Name, A);
}

// The running executable's folder, up to and including its last backslash.
TText ExeDirectory() {
    const std::wstring Exe = ExeFileName();
    const size_t Slash = Exe.rfind(L'\\');
    return NameText(Slash == std::wstring::npos ? std::wstring() : Exe.substr(0, Slash + 1));
}

// The text a stored value holds: ReadText's rules.
AnsiString Unbracketed(const AnsiString& S) {
    const size_t L = S.size();
    if (L == 2 && ((S[0] == '"' && S[1] == '"') || (S[0] == OpenBracket && S[1] == CloseBracket))) return AnsiString();
    if (L > 2 && ((S[0] == '"' && S[L - 1] == '"') || (S[0] == OpenBracket && S[L - 1] == CloseBracket)))
        return S.substr(1, L - 2);
    // A text too long for the accessor's buffer comes back cut, its closing
    // bracket lost. Kept as it is, it would gain one more opening bracket at
    // every load and save; without it, it reads as the text's first bytes.
    if (L >= IniReadBufferSize - 2 && S[0] == OpenBracket) return S.substr(1);
    return S;
}

}  // namespace

TIniTamo::TIniTamo(TComponent* AOwner)
    : TComponent(AOwner), FIniFile(new TIniFile(AnsiString())), FDefaultDir(ddApplication) {}

void TIniTamo::SetDefaultDir(TIniTamoDefaultDir Value) {
    FDefaultDir = Value;
    SetFileNameText(FFileName);
}

void TIniTamo::SetFileNameText(const TText& Value) {
    // Value may be our own FFileName, passed back by SetDefaultDir.
    const TText Name = Value;
    FFileName = Name;

    TText Path = Name;
    if (!HasDirectoryPart(Name)) {
        switch (FDefaultDir) {
        case ddApplication:
            Path = Joined(ExeDirectory(), Name);
            break;
        case ddWindows:
            Path = Joined(TText::FromAnsi(WindowsDirectory(WindowsDirectoryChars) + "\\"), Name);
            break;
        case ddNone:
            break;
        }
    }
    // The new accessor is made before the old one goes, so there always is one.
    FIniFile.reset(new TIniFile(Path));
}

void TIniTamo::Loaded() {
    TComponent::Loaded();
    if (!FFileName.Empty() || Designing()) return;
    const std::wstring Exe = ExeFileName();
    const size_t Dir = Exe.find_last_of(L"\\:");
    std::wstring Name = Dir == std::wstring::npos ? Exe : Exe.substr(Dir + 1);
    const size_t Dot = Name.rfind(L'.');
    if (Dot != std::wstring::npos) Name.erase(Dot);
    SetFileNameText(NameText(Name + L".ini"));
}

int32_t TIniTamo::ReadInt(const AnsiString& Section, const AnsiString& Key, int32_t Default) {
    return FIniFile->ReadInteger(Section, Key, Default);
}

void TIniTamo::WriteInt(const AnsiString& Section, const AnsiString& Key, int32_t Value) {
    FIniFile->WriteInteger(Section, Key, Value);
}

AnsiString TIniTamo::ReadText(const AnsiString& Section, const AnsiString& Key, const AnsiString& Default) {
    return Unbracketed(FIniFile->ReadString(Section, Key, OpenBracket + Default + CloseBracket));
}

void TIniTamo::WriteText(const AnsiString& Section, const AnsiString& Key, const AnsiString& Value) {
    FIniFile->WriteString(Section, Key, OpenBracket + Value + CloseBracket);
}

TText TIniTamo::ReadWholeText(const AnsiString& Section, const AnsiString& Key, const AnsiString& Default) {
    const AnsiString Entry = FIniFile->ReadString(WholeSection(Section), Key, AnsiString(), WholeValueBufferSize);
    std::wstring Whole;
    AnsiString Recorded;
    if (!Entry.empty() && DecodeWholeValue(Entry, Whole, Recorded)) {
        // The old key in full, and only when it is there: two defaults that
        // differ come back alike only from a key that answers for both.
        const AnsiString Old = FIniFile->ReadString(Section, Key, "0", WholeValueBufferSize);
        const bool Present = Old != "0" || FIniFile->ReadString(Section, Key, "1", WholeValueBufferSize) != "1";
        if (Present && Unbracketed(Old) == Recorded) return TText::FromWide(Whole, Recorded);
    }
    return TText::FromAnsi(ReadText(Section, Key, Default));
}

void TIniTamo::WriteWholeEntry(const AnsiString& Section, const AnsiString& Key, const TText& Value) {
    // Only a text that the code page cannot hold has a whole form: any other
    // leaves the file exactly as an older Quonta writes it.
    const std::wstring Whole = Value.Wide();
    bool Needed = Value.IsWide() && !FitsCodePage(Whole);
    std::string Entry;
    if (Needed) {
        // The text the old key gives back, with its line breaks stored as blanks.
        const AnsiString Stored = IniSingleLine(Value.Ansi());
        Entry = EncodeWholeValue(Whole, Stored);
        // One that would not read back is not written.
        Needed = Whole.size() <= MaxWholeUnits && Entry.size() <= LongestWholeValue &&
                 Whole.find(L'\0') == std::wstring::npos && Stored.find('\0') == AnsiString::npos;
    }
    if (Needed)
        FIniFile->WriteString(WholeSection(Section), Key, Entry);
    else
        FIniFile->DeleteKey(WholeSection(Section), Key);
}
