/*
 * Answers the single-instance calls from one shared HostInstance. A name can be claimed only once
 * until Reset, marking and unmarking a name edits a map from name to window, and each wake request
 * is appended to Woken for tests to read.
 */
#include "../Instance.h"
#include "HostInstance.h"


HostInstance& HostInstance::Get() {
    static HostInstance I;
    return I;
}

void HostInstance::Reset() { Get() = HostInstance(); }

namespace WinApi {

std::wstring ModuleFileNameW() { return HostInstance::Get().ModuleFileName; }

// ASCII letters only: enough for the host's tests.
std::wstring UpperCase(const std::wstring& Text) {
    std::wstring Upper = Text;
    for (wchar_t& C : Upper)
        if (C >= L'a' && C <= L'z') C = static_cast<wchar_t>(C - L'a' + L'A');
    return Upper;
}

// insert reports true only for a name not yet held, so a second claim of the same name fails.
bool ClaimInstance(const std::wstring& Name) { return HostInstance::Get().Held.insert(Name).second; }

void MarkInstanceWindow(TWindowHandle Wnd, const std::wstring& Name, bool Marked) {
    // Unmarking erases the entry only while the name still points at this window, so a newer
    // window's mark survives.
    if (Marked)
        HostInstance::Get().Marked[Name] = Wnd;
    else if (HostInstance::Get().Marked[Name] == Wnd)
        HostInstance::Get().Marked.erase(Name);
}

void WakeInstance(const std::wstring& Name) { HostInstance::Get().Woken.push_back(Name); }

}  // namespace WinApi
