// What the settings file must hold after a save: the file as it was, with each
// value the save writes replaced where its key stands, a missing key added at
// the end of its section and a missing section at the end of the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../unit/support/SettingsText.h"

class IniDoc {
public:
    IniDoc() = default;
    // Reads "[section]" and "key=value" lines ending in CR LF; other lines are
    // kept as they are, as keys without a value.
    explicit IniDoc(const std::string& Text);

    void Set(const std::string& Section, const std::string& Key, const std::string& Value);
    // Takes the key out, and its section when no entry is left in it.
    void Remove(const std::string& Section, const std::string& Key);
    std::string Text() const;

private:
    struct Entry {
        std::string Key;
        std::string Value;
        bool HasValue;
    };
    struct Section {
        std::string Name;
        std::vector<Entry> Entries;
    };
    std::vector<Section> FSections;
};

struct SlotRecord {
    int32_t State = 0;
    std::string Path;  // ANSI bytes, as the old keys hold them
    std::string Hint;
};

struct Placement {
    int32_t Flags, Show, MaxX, MaxY, X, Y, XSize, YSize;
};
bool operator==(const Placement& A, const Placement& B);
void PrintTo(const Placement& P, std::ostream* Out);

// Everything a save writes, in the values it writes them with.
struct LauncherState {
    std::string Tabs[3] = {"1", "2", "3"};
    // Where the code page lacks a character: the whole entries' values
    // (WholeValue), "" for none; slots by number.
    std::string WholeTabs[3];
    std::string WholePaths[16], WholeHints[16];
    bool TabsAtBottom = false;
    SlotRecord Slots[16];  // indexed by slot number; 0 unused
};

// The sections "State", "Path" and "Hint" as a save writes them, for slots 1
// to Last of State.
std::string SlotSections(const LauncherState& State, int Last = 15);

// The value of a whole entry as the settings file keeps it: the text's UTF-16
// units and the ANSI text of its old key, in printable ASCII (README).
std::string WholeValue(const std::wstring& Whole, const std::string& Ansi);

// Applies to Doc the 57 writes of one save, in the order the program makes
// them, then its whole entries: written where the state has one, taken out
// where it has none.
void ApplySave(IniDoc& Doc, const Placement& Window, const LauncherState& State);

// Byte-for-byte comparison that, on a mismatch, shows both files line by line
// with CR, LF and bytes above 0x7F made visible.
::testing::AssertionResult SameBytes(const std::string& Expected, const std::string& Actual);

// Bytes made readable in a failure message: \r, \n, \xNN.
std::string Visible(const std::string& Bytes);
