// Icons at the size they are drawn: of the program's own resources and of the
// programs in slots, the image of the icon's directory that ChooseIconImage
// picks, made at its own size (drawing scales it down).
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "../FormsApi.h"
#include "../Graphics.h"
#include "SystemDll.h"

#undef ExtractIcon

namespace WinApi {

namespace {

// The heads of an icon group resource (GRPICONDIR) and of an .ico file
// (ICONDIR), and their entries (GRPICONDIRENTRY, ICONDIRENTRY), as stored.
struct DirHead {
    WORD Reserved, Type, Count;
};
#pragma pack(push, 2)
struct GroupEntry {
    BYTE Width, Height, Colors, Reserved;
    WORD Planes, BitCount;
    DWORD Bytes;
    WORD Id;
};
struct FileEntry {
    BYTE Width, Height, Colors, Reserved;
    WORD Planes, BitCount;
    DWORD Bytes, Offset;
};
#pragma pack(pop)
static_assert(sizeof(DirHead) == 6 && sizeof(GroupEntry) == 14 && sizeof(FileEntry) == 16, "icon directories");

const LPCWSTR IconType = reinterpret_cast<LPCWSTR>(RT_ICON);
const LPCWSTR GroupIconType = reinterpret_cast<LPCWSTR>(RT_GROUP_ICON);

// The version of the icon format that CreateIconFromResourceEx reads.
constexpr DWORD IconFormat = 0x00030000;
// An .ico file larger than this is no icon a program would carry.
constexpr DWORD LargestIconFile = 4u << 20;

// 0 in a directory means 256 pixels.
int Side(BYTE Stored) { return Stored ? Stored : 256; }

// The entries of a directory at Bytes (Size bytes long), or none when it does not fit.
template <class Entry>
std::vector<Entry> Entries(const BYTE* Bytes, size_t Size) {
    DirHead Head{};
    if (!Bytes || Size < sizeof Head) return {};
    std::memcpy(&Head, Bytes, sizeof Head);
    if (Size < sizeof Head + size_t(Head.Count) * sizeof(Entry)) return {};
    std::vector<Entry> Out(Head.Count);
    if (Head.Count) std::memcpy(Out.data(), Bytes + sizeof Head, Out.size() * sizeof(Entry));
    return Out;
}

template <class Entry>
int Choose(const std::vector<Entry>& List, int Size) {
    std::vector<TIconImageInfo> Images;
    for (const Entry& E : List) Images.push_back({Side(E.Width), Side(E.Height), E.BitCount});
    return ChooseIconImage(Images, Size);
}

// The icon of one image's bytes (a bitmap or, from Vista on, a PNG), at the image's own size.
HICON FromImage(const void* Bits, DWORD Size) {
    if (!Bits || Size == 0) return nullptr;
    // The bytes are read as whole words: an aligned copy.
    std::vector<DWORD> Copy((Size + 3) / 4);
    std::memcpy(Copy.data(), Bits, Size);
    return ::CreateIconFromResourceEx(reinterpret_cast<PBYTE>(Copy.data()), Size, TRUE, IconFormat, 0, 0,
                                      LR_DEFAULTCOLOR);
}

const BYTE* ResourceBytes(HMODULE Module, LPCWSTR Name, LPCWSTR Type, DWORD& Size) {
    HRSRC R = ::FindResourceW(Module, Name, Type);
    HGLOBAL G = R ? ::LoadResource(Module, R) : nullptr;
    Size = R ? ::SizeofResource(Module, R) : 0;
    return G ? static_cast<const BYTE*>(::LockResource(G)) : nullptr;
}

// The entry of the icon group Name of Module to draw at Size.
bool PickInGroup(HMODULE Module, LPCWSTR Name, int Size, GroupEntry& Picked) {
    DWORD Bytes = 0;
    const BYTE* Dir = ResourceBytes(Module, Name, GroupIconType, Bytes);
    const std::vector<GroupEntry> List = Entries<GroupEntry>(Dir, Bytes);
    const int Pick = Choose(List, Size);
    if (Pick < 0) return false;
    Picked = List[static_cast<size_t>(Pick)];
    return true;
}

HICON ImageOf(HMODULE Module, const GroupEntry& E) {
    DWORD Bytes = 0;
    const BYTE* Image = ResourceBytes(Module, MAKEINTRESOURCEW(E.Id), IconType, Bytes);
    return FromImage(Image, Bytes);
}

// The name of the Index-th icon group, in the order the shell counts them.
struct NthGroup {
    unsigned Left;
    std::wstring Name;
    ULONG_PTR Id = 0;
    bool Found = false;
};

BOOL CALLBACK CountGroup(HMODULE, LPCWSTR, LPWSTR Name, LONG_PTR Param) {
    auto* N = reinterpret_cast<NthGroup*>(Param);
    if (N->Left--) return TRUE;
    if (IS_INTRESOURCE(Name))
        N->Id = reinterpret_cast<ULONG_PTR>(Name);
    else
        N->Name = Name;
    N->Found = true;
    return FALSE;
}

HICON FromProgram(HMODULE Module, unsigned Index, int Size) {
    NthGroup N{Index, {}};
    ::EnumResourceNamesW(Module, GroupIconType, CountGroup, reinterpret_cast<LONG_PTR>(&N));
    GroupEntry E{};
    if (!N.Found || !PickInGroup(Module, N.Name.empty() ? MAKEINTRESOURCEW(N.Id) : N.Name.c_str(), Size, E))
        return nullptr;
    return ImageOf(Module, E);
}

HICON FromIconFile(const std::wstring& File, int Size) {
    HANDLE F = ::CreateFileW(File.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (F == INVALID_HANDLE_VALUE) return nullptr;
    std::vector<BYTE> Bytes;
    const DWORD Length = ::GetFileSize(F, nullptr);
    if (Length != INVALID_FILE_SIZE && Length <= LargestIconFile) {
        Bytes.resize(Length);
        DWORD Read = 0;
        if (!::ReadFile(F, Bytes.data(), Length, &Read, nullptr) || Read != Length) Bytes.clear();
    }
    ::CloseHandle(F);
    const std::vector<FileEntry> List = Entries<FileEntry>(Bytes.data(), Bytes.size());
    const int Pick = Choose(List, Size);
    if (Pick < 0) return nullptr;
    const FileEntry& E = List[static_cast<size_t>(Pick)];
    if (E.Offset > Bytes.size() || E.Bytes > Bytes.size() - E.Offset) return nullptr;
    return FromImage(Bytes.data() + E.Offset, E.Bytes);
}

HICON ShellIcon(const std::wstring& File, unsigned Index) {
    using ExtractIconWFn = HICON(WINAPI*)(HINSTANCE, LPCWSTR, UINT);
    static const ExtractIconWFn Extract = SystemProc<ExtractIconWFn>(L"shell32.dll", "ExtractIconW");
    if (!Extract) return nullptr;
    HICON Icon = Extract(::GetModuleHandleW(nullptr), File.c_str(), Index);
    // 1 means "not an icon file": no picture either.
    if (reinterpret_cast<uintptr_t>(Icon) <= 1) return nullptr;
    return Icon;
}

struct MadeIcon {
    std::wstring Name;
    int Size;
    HICON Icon;
};

}  // namespace

TIconHandle LoadResourceIcon(const std::wstring& Name, int Size) {
    HMODULE Module = ::GetModuleHandleW(nullptr);
    // An image of the very size is the system's to share, as it always was;
    // another is made here once per size and kept for the program's life.
    static std::vector<MadeIcon> Made;
    for (const MadeIcon& M : Made)
        if (M.Size == Size && M.Name == Name) return M.Icon;
    GroupEntry Picked{};
    if (!PickInGroup(Module, Name.c_str(), Size, Picked)) return nullptr;
    if (Side(Picked.Width) == Size) return ::LoadImageW(Module, Name.c_str(), IMAGE_ICON, Size, Size, LR_SHARED);
    HICON Icon = ImageOf(Module, Picked);
    if (Icon) Made.push_back({Name, Size, Icon});
    return Icon;
}

TIconHandle ExtractIcon(const std::wstring& File, unsigned Index, int Size) {
    if (Size <= 0) return ShellIcon(File, Index);
    HICON Icon = nullptr;
    // The resources of a program are read, not run.
    if (HMODULE Module = ::LoadLibraryExW(File.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {
        Icon = FromProgram(Module, Index, Size);
        ::FreeLibrary(Module);
    } else if (Index == 0) {
        Icon = FromIconFile(File, Size);
    }
    // Whatever the shell finds, at its own size, rather than nothing.
    return Icon ? Icon : ShellIcon(File, Index);
}

}  // namespace WinApi
