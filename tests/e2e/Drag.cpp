#include "Drag.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "Session.h"
#include "Text.h"
#include "UserInput.h"

namespace {

std::string DragFolder() {
    char Folder[MAX_PATH] = {};
    const DWORD N = GetEnvironmentVariableA("QUONTA_DRAG_DIR", Folder, MAX_PATH);
    return N && N < MAX_PATH ? std::string(Folder, N) : std::string();
}

// The Unix path of a Windows one, in UTF-8, as Wine maps it.
std::string UnixPath(const std::wstring& Path) {
    using Fn = char*(CDECL*)(LPCWSTR);
    const auto ToUnix = reinterpret_cast<Fn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!ToUnix) return "";
    char* Unix = ToUnix(Path.c_str());
    if (!Unix) return "";
    std::string Out = Unix;
    HeapFree(GetProcessHeap(), 0, Unix);
    return Out;
}

// The caption of the top-level window that holds the point on the Windows
// side, in UTF-8; disabled windows (a main window behind its dialog) count.
// Empty where none does.
std::string CaptionAt(POINT At) {
    for (HWND W = GetTopWindow(nullptr); W; W = GetWindow(W, GW_HWNDNEXT)) {
        RECT R = {};
        if (!IsWindowVisible(W) || !GetWindowRect(W, &R) || !PtInRect(&R, At)) continue;
        char Class[32] = {};
        GetClassNameA(W, Class, sizeof Class);
        if (lstrcmpiA(Class, "tooltips_class32") == 0) continue;
        wchar_t Text[256] = {};
        GetWindowTextW(W, Text, 256);
        return Utf8(Text);
    }
    return "";
}

}  // namespace

bool DragSourceRunning() { return !DragFolder().empty(); }

POINT MiddleOf(HWND Wnd) {
    RECT R = {};
    GetWindowRect(Wnd, &R);
    return {(R.left + R.right) / 2, (R.top + R.bottom) / 2};
}

::testing::AssertionResult DragFiles(POINT At, const std::vector<std::string>& Files, std::string& Outcome) {
    std::vector<std::wstring> Wides;
    for (const std::string& F : Files) Wides.push_back(Wide(F));
    return DragFiles(At, Wides, Outcome);
}

::testing::AssertionResult DragFiles(POINT At, const std::vector<std::wstring>& Files, std::string& Outcome) {
    const std::string Folder = DragFolder();
    if (Folder.empty()) return ::testing::AssertionFailure() << "no drag source: QUONTA_DRAG_DIR is not set";
    std::string Request = std::to_string(At.x) + " " + std::to_string(At.y) + "\n";
    // Wine moves its X windows after the Windows side has moved them (a dialog
    // put aside a moment ago): the source waits until the window it finds
    // under the point is the one the Windows side has there.
    if (const std::string Caption = CaptionAt(At); !Caption.empty()) Request += "title:" + Caption + "\n";
    for (const std::wstring& F : Files) {
        const std::string Unix = UnixPath(F);
        if (Unix.empty()) return ::testing::AssertionFailure() << "no Unix path for " << Narrow(F);
        Request += Unix + "\n";
    }
    const std::string Result = Folder + "\\result";
    DeleteFileA(Result.c_str());
    {
        std::ofstream Out(Folder + "\\request.tmp", std::ios::binary);
        Out << Request;
    }
    // Under emulation a rename now and then fails with a spurious error
    // (seen: out of memory); it is tried again until the file has moved.
    const std::string Pending = Folder + "\\request.tmp";
    DWORD Error = 0;
    if (!WaitUntil(
            [&] {
                if (MoveFileA(Pending.c_str(), (Folder + "\\request").c_str())) return true;
                Error = GetLastError();
                return GetFileAttributesA(Pending.c_str()) == INVALID_FILE_ATTRIBUTES;
            },
            ShortWait))
        return ::testing::AssertionFailure() << "cannot hand the request over, error " << Error;
    if (!WaitUntil([&] { return GetFileAttributesA(Result.c_str()) != INVALID_FILE_ATTRIBUTES; }, LongWait))
        return ::testing::AssertionFailure() << "the drag source does not answer";
    std::ifstream In(Result, std::ios::binary);
    Outcome.assign(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    if (Outcome.compare(0, 6, "error:") == 0) return ::testing::AssertionFailure() << "the drag failed: " << Outcome;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult MakeShortcut(const std::string& Link, const std::string& Target) {
    // The shell link file format, written by hand: the shell's own writer is a
    // COM object, and COM in this process stops answering once earlier cases
    // have run under Wine. A header and a link info block with the local path
    // are all that a reader needs for the target.
    std::string Bytes;
    auto U32 = [&](uint32_t V) {
        for (int I = 0; I < 4; ++I) Bytes += static_cast<char>((V >> (8 * I)) & 0xFF);
    };
    U32(0x4C);  // header size
    static const unsigned char LinkClass[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
    Bytes.append(reinterpret_cast<const char*>(LinkClass), sizeof LinkClass);
    U32(0x02);  // flags: has link info
    U32(FILE_ATTRIBUTE_ARCHIVE);
    Bytes.append(3 * 8, '\0');  // creation, access and write times
    U32(0);                     // file size
    U32(0);                     // icon index
    U32(SW_SHOWNORMAL);
    Bytes.append(2 + 2 + 4 + 4, '\0');  // hot key, reserved

    const uint32_t InfoHeader = 0x1C, VolumeSize = 0x11;
    const uint32_t PathAt = InfoHeader + VolumeSize, SuffixAt = PathAt + static_cast<uint32_t>(Target.size()) + 1;
    U32(SuffixAt + 1);  // link info size
    U32(InfoHeader);
    U32(0x01);  // volume id and local base path
    U32(InfoHeader);
    U32(PathAt);
    U32(0);  // no network location
    U32(SuffixAt);
    U32(VolumeSize);
    U32(DRIVE_FIXED);
    U32(0);     // serial number
    U32(0x10);  // label offset: an empty label follows
    Bytes += '\0';
    Bytes += Target;
    Bytes += '\0';
    Bytes += '\0';  // empty path suffix
    U32(0);        // no extra data

    std::ofstream Out(Link, std::ios::binary);
    Out << Bytes;
    Out.close();
    if (!Out) return ::testing::AssertionFailure() << "cannot write the shortcut " << Link;
    return ::testing::AssertionSuccess();
}
