// Where the settings store puts its file, for executables and Windows folders
// the host pretends to have: names with double-byte characters, both code pages.
#include <gtest/gtest.h>

#include "IniTamo.h"
#include "SysUtils.h"
#include "host/HostPlatform.h"
#include "support/TextValues.h"

namespace {

// Checks where TIniTamo puts its settings file, given the executable path, Windows folder and code
// page that HostPlatform reports. Ending an owner form's loading fills FileName from the
// executable's name. SetDefaultDir and SetFileName then join the chosen folder and that name into
// Path. In code page 932 a lead byte and its trail byte are one character, so a trail byte equal
// to a backslash is no separator; in code page 1252 the same byte is one. The fixture resets the
// platform before and after each test.
class IniTamoHost : public ::testing::Test {
protected:
    void SetUp() override { HostPlatform::Reset(); }
    void TearDown() override { HostPlatform::Reset(); }
};

// One executable path under one code page, with the file name and full path that loading must
// yield.
struct ExeCase {
    unsigned CodePage;
    const char* Exe;
    const char* FileName;  // what the after-load step names the file
    const char* Path;
};

// Only the last extension becomes .ini: a dot in a folder name is ignored, a bare trailing dot is
// dropped, .exe alone becomes .ini, and the drive-relative D:menu.exe yields a path with no folder
// at all.
TEST_F(IniTamoHost, LoadedNamesTheFileAfterTheExecutable) {
    const ExeCase Cases[] = {
        {932, "D:\\Apps\\menu.exe", "menu.ini", "D:\\Apps\\menu.ini"},
        {932, "C:\\a\\a.b.exe", "a.b.ini", "C:\\a\\a.b.ini"},
        {932, "C:\\a\\menu", "menu.ini", "C:\\a\\menu.ini"},
        {932, "C:\\a.d\\menu", "menu.ini", "C:\\a.d\\menu.ini"},
        {932, "C:\\a\\menu.", "menu.ini", "C:\\a\\menu.ini"},
        {932, "C:\\a\\.exe", ".ini", "C:\\a\\.ini"},
        {932, "D:menu.exe", "menu.ini", "menu.ini"},
        // 表 is 0x95 0x5C: in code page 932 its second byte is no backslash...
        {932, "C:\\\x95\x5C\\q.exe", "q.ini", "C:\\\x95\x5C\\q.ini"},
        {932, "C:\\a\\\x95\x5C.exe", "\x95\x5C.ini", "C:\\a\\\x95\x5C.ini"},
        {932, "C:\\a\\\x95\x5C", "\x95\x5C.ini", "C:\\a\\\x95\x5C.ini"},
        // ...in a single-byte code page it is one.
        {1252, "C:\\a\\\x95\x5C.exe", ".ini", "C:\\a\\\x95\\.ini"},
        {1252, "C:\\a\\\x95\x5Cq", "q.ini", "C:\\a\\\x95\\q.ini"},
    };
    for (const ExeCase& C : Cases) {
        HostPlatform::Get().CodePage = C.CodePage;
        HostPlatform::Get().ExeFileName = AnsiToWide(C.Exe);
        TComponent Form(nullptr);
        auto* S = new TIniTamo(&Form);
        S->SetDefaultDir(ddApplication);
        // Ending the owner's loading runs the after-load step that names the file.
        Form.EndLoading();
        EXPECT_EQ(S->FileName(), C.FileName) << C.Exe;
        EXPECT_EQ(S->Path(), C.Path) << C.Exe;
    }
}

struct NameCase {
    unsigned CodePage;
    TIniTamoDefaultDir Dir;
    const char* Name;
    const char* Path;
};

// In 932 the name is plain, so the executable's folder or the Windows folder, each ending in a
// double-byte character, is put before it, and ddNone keeps it bare. In 1252 the name's own second
// byte is a backslash, so the name already carries a folder and is used as it stands for any
// directory choice.
TEST_F(IniTamoHost, DoubleByteNamesAreSplitOnlyAtRealSeparators) {
    const NameCase Cases[] = {
        {932, ddApplication, "\x95\x5Cx.ini", "C:\\\x95\x5C\\\x95\x5Cx.ini"},
        {932, ddWindows, "\x95\x5Cx.ini", "C:\\WIN\x95\x5C\\\x95\x5Cx.ini"},
        {932, ddNone, "\x95\x5Cx.ini", "\x95\x5Cx.ini"},
        {1252, ddApplication, "\x95\x5Cx.ini", "\x95\x5Cx.ini"},
        {1252, ddWindows, "\x95\x5Cx.ini", "\x95\x5Cx.ini"},
    };
    for (const NameCase& C : Cases) {
        HostPlatform::Get().CodePage = C.CodePage;
        HostPlatform::Get().ExeFileName = AnsiToWide("C:\\\x95\x5C\\q.exe");
        HostPlatform::Get().WindowsDirectory = "C:\\WIN\x95\x5C";
        TIniTamo S(nullptr);
        S.SetDefaultDir(C.Dir);
        S.SetFileName(C.Name);
        EXPECT_EQ(S.Path(), C.Path) << C.Name << " in code page " << C.CodePage << ", dir " << C.Dir;
    }
}

// Each expected TText pairs the wide path with its ANSI form, in which characters the code page
// lacks show as question marks; FileName is the ANSI name, so an unmappable character becomes
// ?.ini.
TEST_F(IniTamoHost, AFolderOrNameBeyondTheCodePageIsKeptWhole) {
    const struct {
        std::wstring Exe;
        AnsiString FileName;
        TText Path;
    } Cases[] = {
        // The user's own folder under a name the code page lacks.
        {L"C:\\Users\\\uD55C\uAE00\\quonta.exe", "quonta.ini",
         TText::FromWide(L"C:\\Users\\\uD55C\uAE00\\quonta.ini", "C:\\Users\\??\\quonta.ini")},
        {L"C:\\q\\\u2665.exe", "?.ini", TText::FromWide(L"C:\\q\\\u2665.ini", "C:\\q\\?.ini")},
        // What the code page holds is named in its bytes, as it always was.
        {L"C:\\\u8868\\q.exe", "q.ini", TText::FromAnsi("C:\\\x95\x5C\\q.ini")},
    };
    for (const auto& C : Cases) {
        HostPlatform::Get().ExeFileName = C.Exe;
        TComponent Form(nullptr);
        auto* S = new TIniTamo(&Form);
        S->SetDefaultDir(ddApplication);
        Form.EndLoading();
        EXPECT_EQ(S->FileName(), C.FileName);
        EXPECT_EQ(S->PathText(), C.Path);
    }
}

// Setting the same directory choice again rereads the executable path or Windows folder instead of
// keeping the earlier result, so a moved executable or changed folder shows up at once. The first
// Path comes from the platform's reset values.
TEST_F(IniTamoHost, AssigningTheSameDirectoryChoiceResolvesAfresh) {
    TIniTamo S(nullptr);
    S.SetFileName("x.ini");
    EXPECT_EQ(S.Path(), "C:\\Program Files\\Quonta\\x.ini");
    HostPlatform::Get().ExeFileName = L"E:\\moved\\quonta.exe";
    S.SetDefaultDir(ddApplication);
    EXPECT_EQ(S.Path(), "E:\\moved\\x.ini");

    S.SetDefaultDir(ddWindows);
    HostPlatform::Get().WindowsDirectory = "C:\\WINNT";
    S.SetDefaultDir(ddWindows);
    EXPECT_EQ(S.Path(), "C:\\WINNT\\x.ini");
}

// 149 characters plus the terminator fill the 150-character buffer exactly, so the folder must
// come through whole.
TEST_F(IniTamoHost, WindowsDirectoryIsTakenFromA150CharacterBuffer) {
    HostPlatform::Get().WindowsDirectory = "C:\\" + std::string(146, 'w');  // 149 characters
    TIniTamo S(nullptr);
    S.SetDefaultDir(ddWindows);
    S.SetFileName("x.ini");
    EXPECT_EQ(S.Path(), "C:\\" + std::string(146, 'w') + "\\x.ini");
}

}  // namespace
