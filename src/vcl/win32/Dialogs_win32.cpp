/*
 * Runs the system's open-file and icon-picking dialogs. Each is found in its system DLL through
 * SystemProc on first use and kept in a static, so a missing entry point leads to false or
 * ipUnavailable instead of a call.
 */
#include <windows.h>
#include <commdlg.h>

#include <vector>

#include "../Dialogs.h"
#include "SystemDll.h"

bool TOpenDialog::Execute(TWindowHandle ParentWnd) {
    // "a|b|c|d" becomes "a\0b\0c\0d\0\0".
    std::wstring Filter0 = Filter;
    // Filter uses '|' between description and pattern, and the API wants NUL separators ended by
    // two NULs.
    for (wchar_t& C : Filter0)
        if (C == L'|') C = L'\0';
    Filter0.push_back(L'\0');
    Filter0.push_back(L'\0');

    // The path is limited to MAX_PATH characters: a longer FileName is cut to fit, and a chosen
    // path too long for the buffer makes the dialog return false.
    std::vector<wchar_t> Buffer(MAX_PATH, L'\0');
    lstrcpynW(Buffer.data(), FileName.c_str(), MAX_PATH);

    OPENFILENAMEW Ofn{};
    Ofn.lStructSize = sizeof Ofn;
    Ofn.hwndOwner = static_cast<HWND>(ParentWnd);
    Ofn.lpstrFilter = Filter0.c_str();
    Ofn.lpstrFile = Buffer.data();
    Ofn.nMaxFile = MAX_PATH;
    Ofn.Flags = OFN_EXPLORER | OFN_ENABLESIZING;
    if (Options & ofReadOnly) Ofn.Flags |= OFN_READONLY;
    if (Options & ofHideReadOnly) Ofn.Flags |= OFN_HIDEREADONLY;
    using GetOpenFileNameWFn = BOOL(WINAPI*)(OPENFILENAMEW*);
    static const GetOpenFileNameWFn Open = SystemProc<GetOpenFileNameWFn>(L"comdlg32.dll", "GetOpenFileNameW");
    if (!Open || !Open(&Ofn)) return false;
    // FileName changes only when the user confirms.
    FileName = Buffer.data();
    return true;
}

TIconPick PickIcon(TWindowHandle ParentWnd, std::wstring& File, int& Index) {
    // Exported by number alone before Windows Vista.
    using PickIconDlgFn = int(WINAPI*)(HWND, PWSTR, UINT, int*);
    static const PickIconDlgFn Pick = SystemProc<PickIconDlgFn>(L"shell32.dll", MAKEINTRESOURCEA(62));
    std::vector<wchar_t> Buffer(MAX_PATH, L'\0');
    lstrcpynW(Buffer.data(), File.c_str(), MAX_PATH);
    int Chosen = Index;
    // 1 for OK and 0 for Cancel; a stub answers anything else at once.
    const int Answer = Pick ? Pick(static_cast<HWND>(ParentWnd), Buffer.data(), MAX_PATH, &Chosen) : -1;
    // The answers are mapped as follows: 0 is a cancel; -1, when the function is missing, and any
    // other value are reported as unavailable.
    if (Answer != 1) return Answer == 0 ? ipCancelled : ipUnavailable;
    File = Buffer.data();
    Index = Chosen;
    return ipChosen;
}
