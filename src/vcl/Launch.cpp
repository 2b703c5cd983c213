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
    if (Path.empty() || IsSeparator(Path[0]) || Path[0] == L'"' || (Path.size() > 1 && Path[1] == L':')) return Path;
    bool Folder = Always;
    for (wchar_t C : Path) Folder = Folder || IsSeparator(C);
    if (!Folder) return Path;
    size_t Start = 0;
    while (Path.size() > Start + 1 && Path[Start] == L'.' && IsSeparator(Path[Start + 1])) Start += 2;
    return LauncherFolder() + Path.substr(Start);
}

std::wstring Expanded(const std::wstring& Text) {
    return Text.find(L'%') == std::wstring::npos ? Text : ExpandEnvironment(Text);
}
}  // namespace

std::wstring AbsoluteReference(const std::wstring& Reference) { return Anchored(Expanded(Reference)); }

std::wstring LauncherFolder() {
    const std::wstring Exe = ExeFileName();
    const size_t Dir = Exe.find_last_of(L"\\:");
    return Dir == std::wstring::npos ? std::wstring() : Exe.substr(0, Dir + 1);
}

std::wstring RelativeToLauncher(const std::wstring& Path) {
    std::wstring Folder = LauncherFolder();
    if (Folder.size() < 2) return {};
    Folder.pop_back();
    const size_t Inside = FolderPrefix(Path, Folder);
    return Inside && Path.compare(0, 4, L"\\\\?\\") != 0 ? L".\\" + Path.substr(Inside + 1) : std::wstring();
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

TProgramTarget ResolveProgram(const TText& Reference) {
    TProgramTarget T;
    const std::wstring Stored = Reference.Wide();
    T.Path = Stored;
    if (Stored.empty()) return T;
    for (const std::wstring& Candidate : {Stored, Expanded(Stored)}) {
        T.Path = NativePath(Anchored(Candidate));
        if (!Missing(T.Path)) {
            T.Exists = true;
            return T;
        }
    }
    // Nothing there: a command line written by hand, which starts as it stands.
    T.Path = NativePath(Stored);
    return T;
}

TProcessStart ProcessStartOf(const TProgramTarget& Target, const std::vector<std::wstring>& Arguments,
                             const TLaunchOptions& Options) {
    TProcessStart S;
    if (Target.Exists) S.ApplicationName = Target.Path;
    const std::wstring Own = Expanded(Options.Arguments);
    S.CommandLine = Target.Exists ? L"\"" + Target.Path + L"\"" : Target.Path;
    if (!Own.empty()) S.CommandLine += L" " + Own;
    S.CommandLine = WithArguments(S.CommandLine, Arguments);
    if (!Options.Folder.empty()) S.Directory = Anchored(Expanded(Options.Folder), true);
    S.Show = Options.Show;
    S.Elevated = Options.RunAs;
    if (S.Elevated) {
        // The shell takes the program apart from its arguments: the same
        // arguments, the program unquoted.
        S.ApplicationName = Target.Path;
        S.Parameters = WithArguments(Own, Arguments);
        if (!S.Parameters.empty() && S.Parameters[0] == L' ') S.Parameters.erase(0, 1);
    }
    return S;
}

std::wstring WithArguments(const std::wstring& CommandLine, const std::vector<std::wstring>& Paths, size_t Limit) {
    std::wstring Line = CommandLine;
    for (const std::wstring& P : Paths) {
        // A blank, two quotes, and the null that ends the whole.
        if (Line.size() + P.size() + 4 > Limit) continue;
        Line += L" \"";
        Line += P;
        Line += L'"';
    }
    return Line;
}

std::wstring StartProgram(const TProgramTarget& Target, const std::vector<std::wstring>& Arguments,
                          const TLaunchOptions& Options) {
    const TProcessStart S = ProcessStartOf(Target, Arguments, Options);
    if (S.CommandLine.size() + 1 > MaxCommandLine)
        return L"コマンドラインがシステムの上限を超えるため、起動できません。引数を短くしてください。";
    if (!S.Directory.empty() && PathKind(S.Directory) != TPathKind::Folder)
        return L"作業フォルダーが見つかりません。\n\n" + S.Directory;
    WinApi::StartProcess(S);
    return {};
}
