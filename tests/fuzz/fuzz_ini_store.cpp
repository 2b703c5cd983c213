// The settings store's read path on any file: every key the program reads comes
// back within the accessor's limit and without a fault, and a text written into
// that file reads back unchanged.
//
// Input: one byte choosing the code page, then the file's bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "IniTamo.h"
#include "host/HostPlatform.h"

namespace {

std::string FilePath() {
    // tmpfs where there is one: the store's writes sync the file each time.
    const char* Dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(Dir) + "/quonta-fuzz-store-" + std::to_string(getpid()) + ".ini";
}

void Check(bool Condition) {
    if (!Condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 1) return 0;
    static const std::string Path = FilePath();
    HostPlatform::Get().CodePage = (Data[0] & 1) ? 932 : 1252;
    FILE* F = std::fopen(Path.c_str(), "wb");
    if (!F) return 0;
    std::fwrite(Data + 1, 1, Size - 1, F);
    std::fclose(F);

    TIniTamo Store(nullptr);
    Store.SetDefaultDir(ddNone);
    Store.SetFileName(Path);
    const char* Suffixes[] = {".Flags", ".Show", ".MaxX", ".MaxY", ".X", ".Y", ".XSize", ".YSize"};
    for (const char* S : Suffixes) Store.ReadInt("Window", std::string("Form") + S, 0);
    for (const char* Key : {"Tab1", "Tab2", "Tab3", "TabPos"})
        Check(Store.ReadText("TabSetting", Key, "1").size() <= 1023);
    for (int N = 1; N <= 15; ++N) {
        const std::string K = std::to_string(N);
        Store.ReadInt("State", K, 0);
        Check(Store.ReadText("Path", K, "").size() <= 1023);
        Check(Store.ReadText("Hint", K, "").size() <= 1023);
    }

    // A text from the input, written beside whatever the file holds.
    std::string Text(reinterpret_cast<const char*>(Data) + 1, Size - 1 < 64 ? Size - 1 : 64);
    if (Text.find('\0') == std::string::npos) {
        Store.WriteText("Hint", "7", Text);
        for (char& C : Text)
            if (C == '\r' || C == '\n') C = ' ';
        Check(Store.ReadText("Hint", "7", "") == Text);
    }
    std::remove(Path.c_str());
    return 0;
}
