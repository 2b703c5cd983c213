// Texts beyond the ANSI code page in the settings store, on real files and on
// either backend: the old key keeps its ANSI form exactly as WriteText writes
// it, the whole form goes beside it only where it is needed, and it is read
// only while the old key still holds what it was written with.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "IniTamo.h"
#include "IniWhole.h"
#include "SysUtils.h"
#include "support/IniFolderTest.h"
#include "support/ReadModes.h"
#include "support/SettingsText.h"
#include "support/TextValues.h"

using namespace IniTest;

namespace {

class IniTamoWhole : public IniFolderTest {
protected:
    std::unique_ptr<TIniTamo> StoreOn(const AnsiString& Path) {
        std::unique_ptr<TIniTamo> S(new TIniTamo(nullptr));
        S->SetDefaultDir(ddNone);
        S->SetFileName(Path);
        return S;
    }
    // What the save does with one text: the old key, then its whole form.
    static void Save(TIniTamo& S, const AnsiString& Section, const AnsiString& Key, const TText& Value) {
        S.WriteText(Section, Key, Value.Ansi());
        S.WriteWholeEntry(Section, Key, Value);
    }
};

const std::wstring Proof = Utf16(u"C:\\\u30C6\u30B9\u30C8\\\u2665\uD55C\uAE00\U0001F600\\a b.exe");

struct SaveCase {
    const char* What;
    TText Value;
    std::string Old;    // the old key's line
    std::string Whole;  // the whole entry's line in PathW, "" for none
};

TEST_F(IniTamoWhole, TheWholeFormGoesBesideTheOldKeyOnlyWhereTheCodePageCannotHoldTheText) {
    const std::string Long(1500, 'x');
    const std::wstring Hearts(1500, L'\u2665');
    std::string HeartsWhole;
    for (int I = 0; I < 1500; ++I) HeartsWhole += "%u2665";
    const SaveCase Cases[] = {
        {"bytes from the file", TText::FromAnsi("\x83\x5C\xFF raw"), "1=" + Bracketed("\x83\x5C\xFF raw"), ""},
        {"wide text the code page holds", TText::FromWide(L"\u8868 Tools"), "1=" + Bracketed("\x95\x5C Tools"), ""},
        {"the empty text", TText::FromWide(L""), "1=" + Bracketed(""), ""},
        {"a path by its short name", TText::FromWide(Proof, "C:\\TEST~1\\A_B~1\\AB~1.EXE"),
         "1=" + Bracketed("C:\\TEST~1\\A_B~1\\AB~1.EXE"),
         "1=C:\\%u30C6%u30B9%u30C8\\%u2665%uD55C%uAE00%uD83D%uDE00\\a%20b.exe,C:\\TEST~1\\A_B~1\\AB~1.EXE"},
        {"a name by the code page's conversion", TText::FromWide(L"\u2665\uD55C", "??"), "1=" + Bracketed("??"),
         "1=%u2665%uD55C,??"},
        // What the code page holds is written as ever, even where the old key
        // cannot give it back whole: a line break is stored as a blank, a
        // read ends after 1021 bytes.
        {"a line break", TText::FromWide(L"a\r\nb"), "1=" + Bracketed("a  b"), ""},
        {"1500 bytes", TText::FromWide(std::wstring(Long.begin(), Long.end())), "1=" + Bracketed(Long), ""},
        // Beyond the code page, the whole form keeps the line break...
        {"a line break beyond the code page", TText::FromWide(L"\uD55C\r\n\uAE00"), "1=" + Bracketed("?  ?"),
         "1=%uD55C%0D%0A%uAE00,?%20%20?"},
        // ...and all of a text longer than a read of the old key gives back.
        {"1500 hearts", TText::FromWide(Hearts), "1=" + Bracketed(std::string(1500, '?')),
         "1=" + HeartsWhole + "," + std::string(1500, '?')},
        // What would not read back is not written.
        {"a NUL", TText::FromWide(std::wstring(L"a\0\u2665", 3), "a"), "1=" + Bracketed("a"), ""},
        {"past the longest path", TText::FromWide(std::wstring(MaxWholeUnits + 1, L'\u2665'), "?"),
         "1=" + Bracketed("?"), ""},
    };
    for (const SaveCase& C : Cases) {
        SCOPED_TRACE(C.What);
        const std::string Before = "[Path]\r\n1=" + Bracketed("old") + "\r\n";
        const AnsiString P = FileWith(Before);
        auto S = StoreOn(P);
        Save(*S, "Path", "1", C.Value);
        const std::string After = ReadBytes(P);
        if (C.Whole.empty()) {
            EXPECT_EQ(After, "[Path]\r\n" + C.Old + "\r\n") << "byte for byte what an older Quonta writes";
        } else if (!RunningUnderWine()) {
            EXPECT_EQ(After, "[Path]\r\n" + C.Old + "\r\n[PathW]\r\n" + C.Whole + "\r\n");
        } else {
            EXPECT_NE(After.find("[Path]\r\n" + C.Old + "\r\n"), std::string::npos);
            EXPECT_NE(After.find("[PathW]\r\n" + C.Whole + "\r\n"), std::string::npos);
        }
        const TText Read = S->ReadWholeText("Path", "1", "d");
        if (C.Whole.empty()) {
            EXPECT_FALSE(Read.IsWide());
        } else {
            // Whole, with the ANSI text the old key holds.
            EXPECT_EQ(Read, TText::FromWide(C.Value.Wide(), IniSingleLine(C.Value.Ansi())));
        }
    }
}

TEST_F(IniTamoWhole, TheLongestWholeFormTheProfileFunctionsKeepComesBackAndALongerOneIsNotWritten) {
    // Hangul in steps of a folder: "\" and one unit, "\%uD55C," ... "\?".
    auto PathOf = [](size_t Steps) {
        std::wstring P;
        for (size_t I = 0; I < Steps; ++I) P += L"\\\uD55C";
        return P;
    };
    // Each step takes 7 characters of the whole form and 2 of its ANSI text,
    // a letter 1 of each, the comma 1: 32,766 characters in all are 3,639
    // steps and seven letters.
    std::wstring Longest = PathOf(3639) + L"abcdefg";
    const TText Kept = TText::FromWide(Longest, WideToAnsi(Longest));
    ASSERT_EQ(EncodeWholeValue(Longest, Kept.Ansi()).size(), LongestWholeValue);
    const TText Lost = TText::FromWide(Longest + L"h", WideToAnsi(Longest + L"h"));
    ASSERT_GT(Kept.Ansi().size(), 1021u);
    const AnsiString P = Folder.Path("long.ini");
    auto S = StoreOn(P);
    S->BeginUpdate();
    Save(*S, "Path", "1", Kept);
    Save(*S, "Path", "2", Lost);
    S->EndUpdate();
    for (ReadMode Mode : BothModes) {
        TLook<TIniTamo> L(*S, Mode);
        EXPECT_EQ(S->ReadWholeText("Path", "1", ""), Kept) << L.Name();
        EXPECT_EQ(S->ReadText("Path", "1", ""), Kept.Ansi().substr(0, 1022)) << "the old key reads as ever" << L.Name();
        EXPECT_EQ(S->ReadWholeText("Path", "2", ""), TText::FromAnsi(Lost.Ansi().substr(0, 1022))) << L.Name();
    }
    EXPECT_EQ(ReadBytes(P).find("\r\n2=\\%u"), std::string::npos) << "the longer one was written";
}

struct ReadCase {
    const char* What;
    std::string File;
    TText Expected;
};

TEST_F(IniTamoWhole, TheWholeFormIsReadOnlyWhileTheOldKeyHoldsWhatItWasWrittenWith) {
    const std::string Old = "[Path]\r\n1=" + Bracketed("??") + "\r\n";
    const std::string Entry = "[PathW]\r\n1=%u2665%uD55C,??\r\n";
    const ReadCase Cases[] = {
        {"the old key as written", Old + Entry, TText::FromWide(L"\u2665\uD55C", "??")},
        {"without its brackets, the same text", "[Path]\r\n1=??\r\n" + Entry, TText::FromWide(L"\u2665\uD55C", "??")},
        {"sections in any order", Entry + Old, TText::FromWide(L"\u2665\uD55C", "??")},
        // An older Quonta, or a hand, has changed the old key since: it wins.
        {"the old key changed", "[Path]\r\n1=" + Bracketed("C:\\other.exe") + "\r\n" + Entry,
         TText::FromAnsi("C:\\other.exe")},
        {"the old key emptied", "[Path]\r\n1=" + Bracketed("") + "\r\n" + Entry, TText::FromAnsi("")},
        {"the old key gone", "[Path]\r\n2=" + Bracketed("??") + "\r\n" + Entry, TText::FromAnsi("dflt")},
        {"no old section", Entry, TText::FromAnsi("dflt")},
        // A whole form that does not read is no whole form.
        {"not decoding", Old + "[PathW]\r\n1=%u2665%uD5,??\r\n", TText::FromAnsi("??")},
        {"no ANSI text", Old + "[PathW]\r\n1=%u2665%uD55C\r\n", TText::FromAnsi("??")},
        {"raw bytes", Old + "[PathW]\r\n1=\x83\x65,??\r\n", TText::FromAnsi("??")},
        {"an empty whole", "[Path]\r\n1=" + Bracketed("") + "\r\n[PathW]\r\n1=,\r\n", TText::FromAnsi("")},
        {"another key's", Old + "[PathW]\r\n2=%u2665%uD55C,??\r\n", TText::FromAnsi("??")},
    };
    for (const ReadCase& C : Cases) {
        SCOPED_TRACE(C.What);
        auto S = StoreOn(FileWith(C.File));
        for (ReadMode Mode : BothModes) {
            TLook<TIniTamo> L(*S, Mode);
            EXPECT_EQ(S->ReadWholeText("Path", "1", "dflt"), C.Expected) << L.Name();
        }
    }
}

TEST_F(IniTamoWhole, AWholeFormNoLongerNeededGoesAndItsSectionWithTheLastOne) {
    const std::string Before = "[Path]\r\n1=" + Bracketed("?") + "\r\n2=" + Bracketed("?") + "\r\n" +
                               "[Mine]\r\nkeep=me\r\n[PathW]\r\n1=%u2665,?\r\n2=%uD55C,?\r\n";
    const AnsiString P = FileWith(Before);
    auto S = StoreOn(P);
    S->BeginUpdate();
    Save(*S, "Path", "1", TText::FromAnsi("C:\\a.exe"));
    S->EndUpdate();
    EXPECT_EQ(S->ReadWholeText("Path", "2", "").Wide(), L"\uD55C");
    EXPECT_EQ(S->ReadWholeText("Path", "1", ""), TText::FromAnsi("C:\\a.exe"));
    if (!RunningUnderWine()) {
        EXPECT_EQ(ReadBytes(P), "[Path]\r\n1=" + Bracketed("C:\\a.exe") + "\r\n2=" + Bracketed("?") + "\r\n" +
                                    "[Mine]\r\nkeep=me\r\n[PathW]\r\n2=%uD55C,?\r\n");
    }
    S->BeginUpdate();
    Save(*S, "Path", "2", TText::FromWide(L"plain"));
    S->EndUpdate();
    const std::string After = ReadBytes(P);
    EXPECT_EQ(After.find("PathW"), std::string::npos);
    EXPECT_NE(After.find("[Mine]\r\nkeep=me\r\n"), std::string::npos);
    if (!RunningUnderWine()) {
        EXPECT_EQ(After, "[Path]\r\n1=" + Bracketed("C:\\a.exe") + "\r\n2=" + Bracketed("plain") + "\r\n" +
                             "[Mine]\r\nkeep=me\r\n");
    }
}

}  // namespace
