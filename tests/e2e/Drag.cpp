#include "Drag.h"

#include <objbase.h>
#include <shlobj.h>

#include <fstream>
#include <iterator>

#include "Session.h"
#include "UserInput.h"

namespace {

std::string DragFolder() {
    char Folder[MAX_PATH] = {};
    const DWORD N = GetEnvironmentVariableA("QUONTA_DRAG_DIR", Folder, MAX_PATH);
    return N && N < MAX_PATH ? std::string(Folder, N) : std::string();
}

// The Unix path of a Windows one, in UTF-8, as Wine maps it.
std::string UnixPath(const std::string& Path) {
    using Fn = char*(CDECL*)(LPCWSTR);
    const auto ToUnix = reinterpret_cast<Fn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!ToUnix) return "";
    char* Unix = ToUnix(Wide(Path).c_str());
    if (!Unix) return "";
    std::string Out = Unix;
    HeapFree(GetProcessHeap(), 0, Unix);
    return Out;
}

}  // namespace

bool DragSourceRunning() { return !DragFolder().empty(); }

POINT MiddleOf(HWND Wnd) {
    RECT R = {};
    GetWindowRect(Wnd, &R);
    return {(R.left + R.right) / 2, (R.top + R.bottom) / 2};
}

::testing::AssertionResult DragFiles(POINT At, const std::vector<std::string>& Files, std::string& Outcome) {
    const std::string Folder = DragFolder();
    if (Folder.empty()) return ::testing::AssertionFailure() << "no drag source: QUONTA_DRAG_DIR is not set";
    std::string Request = std::to_string(At.x) + " " + std::to_string(At.y) + "\n";
    for (const std::string& F : Files) {
        const std::string Unix = UnixPath(F);
        if (Unix.empty()) return ::testing::AssertionFailure() << "no Unix path for " << F;
        Request += Unix + "\n";
    }
    const std::string Result = Folder + "\\result";
    DeleteFileA(Result.c_str());
    {
        std::ofstream Out(Folder + "\\request.tmp", std::ios::binary);
        Out << Request;
    }
    if (!MoveFileA((Folder + "\\request.tmp").c_str(), (Folder + "\\request").c_str()))
        return ::testing::AssertionFailure() << "cannot hand the request over, error " << GetLastError();
    if (!WaitUntil([&] { return GetFileAttributesA(Result.c_str()) != INVALID_FILE_ATTRIBUTES; }, LongWait))
        return ::testing::AssertionFailure() << "the drag source does not answer";
    std::ifstream In(Result, std::ios::binary);
    Outcome.assign(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    if (Outcome.compare(0, 6, "error:") == 0) return ::testing::AssertionFailure() << "the drag failed: " << Outcome;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult MakeShortcut(const std::string& Link, const std::string& Target) {
    CoInitialize(nullptr);
    IShellLinkW* Shell = nullptr;
    HRESULT R = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&Shell));
    if (FAILED(R)) return ::testing::AssertionFailure() << "no IShellLink, error " << std::hex << R;
    Shell->SetPath(Wide(Target).c_str());
    IPersistFile* File = nullptr;
    R = Shell->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&File));
    if (SUCCEEDED(R)) {
        R = File->Save(Wide(Link).c_str(), TRUE);
        File->Release();
    }
    Shell->Release();
    if (FAILED(R)) return ::testing::AssertionFailure() << "cannot save the shortcut " << Link << ", error " << std::hex << R;
    return ::testing::AssertionSuccess();
}
