/*
 * Small shell and file-system queries: reading the files of a drag-and-drop, classifying a path,
 * resolving a shortcut's target and getting a path's short form. The shell32 and ole32 functions
 * are looked up once through SystemProc and kept in function-local statics. If a function is
 * missing, the call returns an empty result instead of failing. TakeDroppedFiles ends the drop
 * with DragFinish, so the handle it was given can't be used after it returns.
 */
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include "../ShellFiles.h"
#include "SystemDll.h"

// Drop is an HDROP carried as an integer.
std::vector<std::wstring> TakeDroppedFiles(uintptr_t Drop) {
    using QueryFn = UINT(WINAPI*)(HDROP, UINT, LPWSTR, UINT);
    using FinishFn = void(WINAPI*)(HDROP);
    static const QueryFn Query = SystemProc<QueryFn>(L"shell32.dll", "DragQueryFileW");
    static const FinishFn Finish = SystemProc<FinishFn>(L"shell32.dll", "DragFinish");
    std::vector<std::wstring> Files;
    HDROP H = reinterpret_cast<HDROP>(Drop);
    if (!Query || !Finish) return Files;
    // An index of 0xFFFFFFFF asks for the number of files rather than a name.
    const UINT Count = Query(H, 0xFFFFFFFF, nullptr, 0);
    for (UINT I = 0; I < Count; ++I) {
        const UINT Length = Query(H, I, nullptr, 0);
        std::wstring Name(Length + 1, L'\0');
        // The first query, with a null buffer, gives the name's length without its terminator, and
        // the buffer gets one more for it. The resize then keeps only the characters copied: 12
        // for C:\a\b\c.txt.
        Name.resize(Query(H, I, &Name[0], Length + 1));
        // A name that could not be read comes back with length 0 and is skipped.
        if (!Name.empty()) Files.push_back(Name);
    }
    Finish(H);
    return Files;
}

// Any failure of GetFileAttributesW is reported as Missing, not only a path that does not exist.
TPathKind PathKind(const std::wstring& Path) {
    const DWORD A = GetFileAttributesW(Path.c_str());
    if (A == INVALID_FILE_ATTRIBUTES) return TPathKind::Missing;
    return (A & FILE_ATTRIBUTE_DIRECTORY) ? TPathKind::Folder : TPathKind::File;
}

std::wstring ShellLinkPath(const std::wstring& Link) {
    // ole32 is loaded only when a shortcut is dropped, so start-up does not pay for it.
    using InitFn = HRESULT(WINAPI*)(LPVOID, DWORD);
    using UninitFn = void(WINAPI*)();
    using CreateFn = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
    static const InitFn Init = SystemProc<InitFn>(L"ole32.dll", "CoInitializeEx");
    static const UninitFn Uninit = SystemProc<UninitFn>(L"ole32.dll", "CoUninitialize");
    static const CreateFn Create = SystemProc<CreateFn>(L"ole32.dll", "CoCreateInstance");
    if (!Init || !Uninit || !Create) return {};
    // COM may already be initialised on this thread. Any successful result, S_FALSE included, is
    // balanced by CoUninitialize at the end; a failed one is not.
    const HRESULT Com = Init(nullptr, COINIT_APARTMENTTHREADED);
    std::wstring Target;
    IShellLinkW* Shell = nullptr;
    // The same object reads the shortcut through IPersistFile::Load and then answers GetPath as
    // IShellLinkW.
    if (SUCCEEDED(Create(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                         reinterpret_cast<void**>(&Shell)))) {
        IPersistFile* File = nullptr;
        if (SUCCEEDED(Shell->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&File)))) {
            wchar_t Path[MAX_PATH] = {};
            // Not the raw path: the shell's own shortcuts name their targets with
            // %windir% and the like, which the shell expands here.
            if (SUCCEEDED(File->Load(Link.c_str(), STGM_READ)) &&
                Shell->GetPath(Path, MAX_PATH, nullptr, 0) == S_OK)
                Target = Path;
            File->Release();
        }
        Shell->Release();
    }
    if (SUCCEEDED(Com)) Uninit();
    return Target;
}

std::wstring ShortPathName(const std::wstring& Path) {
    std::wstring Short(MAX_PATH, L'\0');
    DWORD Len = GetShortPathNameW(Path.c_str(), &Short[0], static_cast<DWORD>(Short.size()));
    // Too small a buffer is answered with the size it takes.
    if (Len >= Short.size()) {
        // The size asked for includes the terminator, so a successful second call returns one less
        // than Short.size().
        Short.assign(Len, L'\0');
        Len = GetShortPathNameW(Path.c_str(), &Short[0], static_cast<DWORD>(Short.size()));
    }
    // A result of 0 is a failure. A second result that still does not fit in the buffer is treated
    // as a failure as well.
    if (Len == 0 || Len >= Short.size()) return std::wstring();
    Short.resize(Len);
    return Short;
}

