#include "IniTamo.h"

#include "SysUtils.h"

namespace {

// "｢" and "｣" in code page 932; single bytes whatever the code page.
const char OpenBracket = '\xA2';
const char CloseBracket = '\xA3';

// The Windows directory is asked for into a buffer of this many characters.
const unsigned WindowsDirectoryChars = 150;

}  // namespace

TIniTamo::TIniTamo(TComponent* AOwner)
    : TComponent(AOwner), FIniFile(new TIniFile(AnsiString())), FDefaultDir(ddApplication) {}

void TIniTamo::SetDefaultDir(TIniTamoDefaultDir Value) {
    FDefaultDir = Value;
    SetFileName(FFileName);
}

void TIniTamo::SetFileName(const AnsiString& Value) {
    // Value may be our own FFileName, passed back by SetDefaultDir.
    AnsiString Name = Value;
    FFileName = Name;

    AnsiString Path;
    if (LastDelimiter("\\:", Name) != AnsiString::npos) {
        Path = Name;
    } else {
        switch (FDefaultDir) {
        case ddApplication: {
            AnsiString Exe = ExeFileName();
            size_t Slash = LastDelimiter("\\", Exe);
            Path = (Slash == AnsiString::npos ? AnsiString() : Exe.substr(0, Slash + 1)) + Name;
            break;
        }
        case ddWindows:
            Path = WindowsDirectory(WindowsDirectoryChars) + "\\" + Name;
            break;
        case ddNone:
            Path = Name;
            break;
        }
    }
    // The new accessor is made before the old one goes, so there always is one.
    FIniFile.reset(new TIniFile(Path));
}

void TIniTamo::Loaded() {
    TComponent::Loaded();
    if (!FFileName.empty() || Designing()) return;
    AnsiString Exe = ExeFileName();
    size_t Dir = LastDelimiter("\\:", Exe);
    AnsiString Name = Dir == AnsiString::npos ? Exe : Exe.substr(Dir + 1);
    size_t Dot = LastDelimiter(".", Name);
    if (Dot != AnsiString::npos) Name.erase(Dot);
    SetFileName(Name + ".ini");
}

int32_t TIniTamo::ReadInt(const AnsiString& Section, const AnsiString& Key, int32_t Default) {
    return FIniFile->ReadInteger(Section, Key, Default);
}

void TIniTamo::WriteInt(const AnsiString& Section, const AnsiString& Key, int32_t Value) {
    FIniFile->WriteInteger(Section, Key, Value);
}

AnsiString TIniTamo::ReadText(const AnsiString& Section, const AnsiString& Key, const AnsiString& Default) {
    AnsiString S = FIniFile->ReadString(Section, Key, OpenBracket + Default + CloseBracket);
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

void TIniTamo::WriteText(const AnsiString& Section, const AnsiString& Key, const AnsiString& Value) {
    FIniFile->WriteString(Section, Key, OpenBracket + Value + CloseBracket);
}
