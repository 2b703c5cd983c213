#include <windows.h>

#include <vector>

#include "../Instance.h"

namespace WinApi {

std::wstring ModuleFileNameW() {
    // The longest path the system gives, terminating null included.
    std::vector<wchar_t> Path(32768, L'\0');
    const DWORD N = ::GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size()));
    if (N == 0 || N >= Path.size()) return {};
    // Started by its short (8.3) name, the program still names the same file.
    // Every short name the system makes for a long one has a tilde; a path
    // without one is already the long path, but for case, which the instance
    // name ignores. Asking costs every start a look at each folder of the path.
    const std::wstring Given(Path.data(), N);
    if (Given.find(L'~') == std::wstring::npos) return Given;
    std::vector<wchar_t> Long(32768, L'\0');
    const DWORD L = ::GetLongPathNameW(Path.data(), Long.data(), static_cast<DWORD>(Long.size()));
    if (L > 0 && L < Long.size()) return std::wstring(Long.data(), L);
    return Given;
}

std::wstring UpperCase(const std::wstring& Text) {
    std::wstring Upper = Text;
    if (!Upper.empty()) ::CharUpperBuffW(&Upper[0], static_cast<DWORD>(Upper.size()));
    return Upper;
}

bool ClaimInstance(const std::wstring& Name) {
    // Never closed: the system lets go of it when the process ends, however it ends.
    const HANDLE Mutex = ::CreateMutexW(nullptr, FALSE, Name.c_str());
    const DWORD Error = ::GetLastError();
    if (Mutex) return Error != ERROR_ALREADY_EXISTS;
    // Held by a process this one may not open: another copy runs.
    return Error != ERROR_ACCESS_DENIED;
}

void MarkInstanceWindow(TWindowHandle Wnd, const std::wstring& Name, bool Marked) {
    if (Marked)
        ::SetPropW(static_cast<HWND>(Wnd), Name.c_str(), reinterpret_cast<HANDLE>(1));
    else
        ::RemovePropW(static_cast<HWND>(Wnd), Name.c_str());
}

namespace {

struct MarkSearch {
    const wchar_t* Name;
    HWND Found;
};

BOOL CALLBACK FindMarked(HWND Wnd, LPARAM Param) {
    auto* S = reinterpret_cast<MarkSearch*>(Param);
    if (!::GetPropW(Wnd, S->Name)) return TRUE;
    S->Found = Wnd;
    return FALSE;
}

}  // namespace

void WakeInstance(const std::wstring& Name) {
    MarkSearch S{Name.c_str(), nullptr};
    // A copy started a moment before this one may not have shown its window yet.
    for (int Try = 0; Try < 100 && !S.Found; ++Try) {
        if (Try) ::Sleep(50);
        ::EnumWindows(FindMarked, reinterpret_cast<LPARAM>(&S));
    }
    if (!S.Found) return;
    // Started by the user, this copy may hand the foreground on.
    DWORD Process = 0;
    ::GetWindowThreadProcessId(S.Found, &Process);
    ::AllowSetForegroundWindow(Process);
    ::PostMessageW(S.Found, CM_BRINGTOFRONT, 0, 0);
}

}  // namespace WinApi
