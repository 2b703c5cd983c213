#include <windows.h>
#include <commdlg.h>

#include <vector>

#include "../Dialogs.h"
#include "../Forms.h"
#include "../ShellFiles.h"
#include "../SysUtils.h"
#include "AnsiPath.h"
#include "SystemDll.h"

namespace {

// W in the ANSI code page, or false when some character has no form there.
bool ToAnsi(const std::wstring& W, AnsiString& A) {
    bool Lossy = false;
    A = WideToAnsi(W, &Lossy);
    return !Lossy;
}

}  // namespace

AnsiString AnsiPathOf(const std::wstring& W) {
    AnsiString A;
    if (ToAnsi(W, A)) return A;
    wchar_t Short[MAX_PATH];
    const DWORD Len = GetShortPathNameW(W.c_str(), Short, MAX_PATH);
    if (Len > 0 && Len < MAX_PATH && ToAnsi(std::wstring(Short, Len), A)) return A;
    throw EUnrepresentablePath(L"次のファイルは、名前にこのシステムの文字コードで表せない文字が含まれているため、"
                               L"登録できません。\n\n" +
                               W);
}

bool TOpenDialog::Execute() {
    // "a|b|c|d" becomes "a\0b\0c\0d\0\0".
    std::wstring Filter0 = Filter;
    for (wchar_t& C : Filter0)
        if (C == L'|') C = L'\0';
    Filter0.push_back(L'\0');
    Filter0.push_back(L'\0');

    std::vector<wchar_t> Buffer(MAX_PATH, L'\0');
    std::wstring Initial = AnsiToWide(FileName);
    lstrcpynW(Buffer.data(), Initial.c_str(), MAX_PATH);

    OPENFILENAMEW Ofn{};
    Ofn.lStructSize = sizeof Ofn;
    Ofn.hwndOwner = Application && Application->MainForm() ? static_cast<HWND>(Application->MainForm()->Handle())
                                                             : nullptr;
    Ofn.lpstrFilter = Filter0.c_str();
    Ofn.lpstrFile = Buffer.data();
    Ofn.nMaxFile = MAX_PATH;
    Ofn.Flags = OFN_EXPLORER | OFN_ENABLESIZING;
    if (Options & ofReadOnly) Ofn.Flags |= OFN_READONLY;
    if (Options & ofHideReadOnly) Ofn.Flags |= OFN_HIDEREADONLY;
    using GetOpenFileNameWFn = BOOL(WINAPI*)(OPENFILENAMEW*);
    static const GetOpenFileNameWFn Open = SystemProc<GetOpenFileNameWFn>(L"comdlg32.dll", "GetOpenFileNameW");
    if (!Open || !Open(&Ofn)) return false;
    FileName = AnsiPathOf(Buffer.data());
    return true;
}

void StartProgram(const AnsiString& CommandLine) { StartProgram(CommandLine, {}); }

void StartProgram(const AnsiString& CommandLine, const std::vector<AnsiString>& Arguments) {
    STARTUPINFOA Startup;
    GetStartupInfoA(&Startup);
    PROCESS_INFORMATION Info{};
    const bool NamesFile = !CommandLine.empty() && GetFileAttributesA(CommandLine.c_str()) != INVALID_FILE_ATTRIBUTES;
    const AnsiString Text = WithArguments(NamesFile ? "\"" + CommandLine + "\"" : CommandLine, Arguments);
    // CreateProcessA may write into the command line.
    std::vector<char> Line(Text.begin(), Text.end());
    Line.push_back('\0');
    if (CreateProcessA(NamesFile ? CommandLine.c_str() : nullptr, Line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       nullptr, &Startup, &Info)) {
        CloseHandle(Info.hThread);
        CloseHandle(Info.hProcess);
    }
}
