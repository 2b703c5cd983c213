// Stands in for the programs that slots start: appends one line to the file
// that QUONTA_RECORDER_LOG names, holding its own module path, its command
// line, its current directory, the flags of the start-up information it was
// given, the show command in it and its arguments as the command line splits
// them, tab-separated, in UTF-8 (whole, whatever the ANSI code page holds),
// then ends (RecorderLog.h). Each copy of it, whatever its name and folder, records
// into the same file.
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

std::string Utf8(const std::wstring& W) {
    if (W.empty()) return std::string();
    const int N = WideCharToMultiByte(CP_UTF8, 0, W.data(), static_cast<int>(W.size()), nullptr, 0, nullptr, nullptr);
    std::string S(static_cast<size_t>(N), '\0');
    WideCharToMultiByte(CP_UTF8, 0, W.data(), static_cast<int>(W.size()), &S[0], N, nullptr, nullptr);
    return S;
}

std::wstring ModulePath() {
    std::wstring Path(32768, L'\0');
    const DWORD N = GetModuleFileNameW(nullptr, &Path[0], static_cast<DWORD>(Path.size()));
    Path.resize(N);
    return Path;
}

std::wstring CurrentDirectory() {
    std::wstring Dir(32768, L'\0');
    const DWORD N = GetCurrentDirectoryW(static_cast<DWORD>(Dir.size()), &Dir[0]);
    Dir.resize(N < Dir.size() ? N : 0);
    return Dir;
}

// The arguments after the program's own name, as the C runtime's rules part
// them, with 0x1F between them.
std::string Arguments() {
    int Count = 0;
    LPWSTR* Args = CommandLineToArgvW(GetCommandLineW(), &Count);
    std::string Out;
    for (int I = 1; Args && I < Count; ++I) Out += (I > 1 ? "\x1F" : "") + Utf8(Args[I]);
    LocalFree(Args);
    return Out;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    wchar_t Log[MAX_PATH];
    const DWORD N = GetEnvironmentVariableW(L"QUONTA_RECORDER_LOG", Log, MAX_PATH);
    if (N == 0 || N >= MAX_PATH) return 2;
    STARTUPINFOW Startup;
    GetStartupInfoW(&Startup);
    char Flags[16];
    wsprintfA(Flags, "%lx", Startup.dwFlags);
    char Show[16] = "-";
    if (Startup.dwFlags & STARTF_USESHOWWINDOW) wsprintfA(Show, "%u", Startup.wShowWindow);
    const std::string Line = Utf8(ModulePath()) + "\t" + Utf8(GetCommandLineW()) + "\t" +
                             Utf8(CurrentDirectory()) + "\t" + Flags + "\t" + Show + "\t" + Arguments() + "\r\n";
    // Several copies may end at once: wait for the file rather than lose a line.
    for (int Try = 0; Try < 500; ++Try) {
        HANDLE File = CreateFileW(Log, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (File != INVALID_HANDLE_VALUE) {
            DWORD Written = 0;
            const BOOL Ok = WriteFile(File, Line.data(), static_cast<DWORD>(Line.size()), &Written, nullptr);
            CloseHandle(File);
            return Ok && Written == Line.size() ? 0 : 3;
        }
        Sleep(20);
    }
    return 4;
}
