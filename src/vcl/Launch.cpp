#include "Launch.h"

#include "ShellFiles.h"
#include "SysUtils.h"

namespace {
bool Missing(const std::wstring& Path) { return PathKind(Path) == TPathKind::Missing; }

bool IsSeparator(wchar_t C) { return C == L'\\' || C == L'/'; }

// A path with a folder part that names no drive and does not start at a
// root: it hangs from the launcher's folder, never from the current
// directory, which the open-file dialog moves. A folder (Always) hangs there
// even as a bare name, which has no search of its own.
std::wstring Anchored(const std::wstring& Path, bool Always = false) {
    if (Path.empty() || IsSeparator(Path[0]) || Path[0] == L'"' || (Path.size() > 1 && Path[1] == L':'))
        return Path;
    size_t Start = 0;
    bool Folder = Always;
    for (wchar_t C : Path) Folder = Folder || IsSeparator(C);
    if (!Folder) return Path;
    while (Path.compare(Start, 1, L".") == 0 && Path.size() > Start + 1 && IsSeparator(Path[Start + 1])) Start += 2;
    return AnsiToWide(LauncherFolder()) + Path.substr(Start);
}
}  // namespace

AnsiString LauncherFolder() {
    const AnsiString Exe = ExeFileName();
    const size_t Dir = LastDelimiter("\\:", Exe);
    return Dir == AnsiString::npos ? AnsiString() : Exe.substr(0, Dir + 1);
}

AnsiString RelativeToLauncher(const AnsiString& Path) {
    AnsiString Folder = LauncherFolder();
    if (Folder.size() < 2) return {};
    Folder.pop_back();
    const size_t Inside = FolderPrefix(AnsiToWide(Path), AnsiToWide(Folder));
    return Inside && Path.compare(0, 4, "\\\\?\\") != 0 ? ".\\" + Path.substr(Folder.size() + 1) : AnsiString();
}

AnsiString ExpandVariables(const AnsiString& Text) {
    if (Text.find('%') == AnsiString::npos) return Text;
    bool Lossy = false;
    const AnsiString Out = WideToAnsi(ExpandEnvironment(AnsiToWide(Text)), &Lossy);
    // A value the code page cannot hold would arrive with look-alikes in it.
    return Lossy ? Text : Out;
}

std::wstring NativePath(const std::wstring& Path) {
    if (!RunsUnderWow64()) return Path;
    const std::wstring System = SystemDirectory();
    const size_t Inside = FolderPrefix(Path, System);
    const size_t Parent = System.find_last_of(L'\\');
    if (!Inside || Parent == std::wstring::npos) return Path;
    const std::wstring Native =
        Path.substr(0, Inside - System.size()) + System.substr(0, Parent) + L"\\Sysnative" + Path.substr(Inside);
    // Windows XP x64 knows no Sysnative without an update, and a 32-bit program
    // may live in the 32-bit folder alone: then the folder the system shows.
    return Missing(Native) ? Path : Native;
}

TProgramTarget ResolveProgram(const AnsiString& Reference) {
    TProgramTarget T;
    T.Path = Reference;
    if (Reference.empty()) return T;
    const std::wstring Stored = AnsiToWide(Reference);
    std::wstring Found = Stored;
    bool Exists = false;
    for (const std::wstring& Candidate : {Stored, ExpandEnvironment(Stored)}) {
        const std::wstring Path = NativePath(Anchored(Candidate));
        if (Missing(Path)) continue;
        Found = Path;
        Exists = true;
        break;
    }
    bool Lossy = false;
    const AnsiString Path = Found == Stored ? Reference : WideToAnsi(Found, &Lossy);
    if (!Lossy) T.Path = Path;
    T.Exists = Exists && !Lossy;
    return T;
}

TProcessStart ProcessStartOf(const TProgramTarget& Target, const std::vector<AnsiString>& Arguments,
                             const TLaunchOptions& Options) {
    TProcessStart S;
    if (Target.Exists) S.ApplicationName = Target.Path;
    AnsiString Own = ExpandVariables(Options.Arguments);
    S.CommandLine = Target.Exists ? "\"" + Target.Path + "\"" : Target.Path;
    if (!Own.empty()) S.CommandLine += " " + Own;
    S.CommandLine = WithArguments(S.CommandLine, Arguments);
    if (!Options.Folder.empty()) {
        bool Lossy = false;
        const AnsiString Folder = WideToAnsi(Anchored(AnsiToWide(ExpandVariables(Options.Folder)), true), &Lossy);
        S.Directory = Lossy ? Options.Folder : Folder;
    }
    S.Show = Options.Show;
    S.Elevated = Options.RunAs;
    if (S.Elevated) {
        // The shell takes the program and its arguments apart: the same arguments, unquoted program.
        S.ApplicationName = Target.Path;
        S.Parameters = WithArguments(Own, Arguments);
        if (!S.Parameters.empty() && S.Parameters[0] == ' ') S.Parameters.erase(0, 1);
    }
    return S;
}

AnsiString WithArguments(const AnsiString& CommandLine, const std::vector<AnsiString>& Paths, size_t Limit) {
    AnsiString Line = CommandLine;
    for (const AnsiString& P : Paths) {
        // A blank, two quotes, and the null that ends the whole.
        if (Line.size() + P.size() + 4 > Limit) continue;
        Line += " \"";
        Line += P;
        Line += '"';
    }
    return Line;
}

std::wstring StartProgram(const TProgramTarget& Target, const std::vector<AnsiString>& Arguments,
                          const TLaunchOptions& Options) {
    const TProcessStart S = ProcessStartOf(Target, Arguments, Options);
    if (S.CommandLine.size() + 1 > MaxCommandLine)
        return L"コマンドラインがシステムの上限を超えるため、起動できません。引数を短くしてください。";
    if (!S.Directory.empty() && PathKind(AnsiToWide(S.Directory)) != TPathKind::Folder)
        return L"作業フォルダーが見つかりません。\n" + AnsiToWide(S.Directory);
    WinApi::StartProcess(S);
    return {};
}
