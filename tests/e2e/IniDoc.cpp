/*
 * Builds the settings file that a save should leave behind and compares it with the file the
 * program really wrote. IniDoc parses CR LF text into sections of entries and keeps lines it
 * cannot parse as entries without a value, so Text() writes everything back in its original order.
 * ApplySave replays one save's writes on such a document through Set and Remove. SameBytes then
 * compares the result with the program's file and lists every line when they differ. WholeValue
 * and SlotSections build single values and whole sections for expected files.
 */
#include "IniDoc.h"

#include <algorithm>
#include <cstdio>

IniDoc::IniDoc(const std::string& Text) {
    size_t Pos = 0;
    // The unnamed first section holds whatever stands above the first header. Set and Remove never
    // match it, because they skip sections with an empty name, and Text writes no header for it.
    FSections.push_back({"", {}});  // lines before the first section header
    while (Pos < Text.size()) {
        size_t End = Text.find("\r\n", Pos);
        if (End == std::string::npos) End = Text.size();
        const std::string Line = Text.substr(Pos, End - Pos);
        // Skips the CR LF. On a last line without one, Pos passes the end and the loop stops. A
        // lone LF stays inside its line, and a text ending in CR LF yields no empty last entry.
        Pos = End + 2;
        // Only a line that both starts with '[' and ends with ']' opens a section. "[]" opens one
        // with an empty name, which Set and Remove cannot find.
        if (Line.size() >= 2 && Line.front() == '[' && Line.back() == ']') {
            FSections.push_back({Line.substr(1, Line.size() - 2), {}});
            continue;
        }
        // The key runs up to the first '=', so "a=b=c" keeps "b=c" as its value.
        const size_t Equals = Line.find('=');
        if (Equals == std::string::npos)
            FSections.back().Entries.push_back({Line, "", false});
        else
            FSections.back().Entries.push_back({Line.substr(0, Equals), Line.substr(Equals + 1), true});
    }
}

void IniDoc::Set(const std::string& SectionName, const std::string& Key, const std::string& Value) {
    // When a section name appears twice, the first section of that name is used.
    auto Found = std::find_if(FSections.begin(), FSections.end(),
                              [&](const Section& S) { return !S.Name.empty() && S.Name == SectionName; });
    if (Found == FSections.end()) {
        FSections.push_back({SectionName, {}});
        Found = FSections.end() - 1;
    }
    // Only the first entry with this key is replaced. Value-less lines never match, even when
    // their text equals the key.
    for (Entry& E : Found->Entries)
        if (E.HasValue && E.Key == Key) {
            E.Value = Value;
            return;
        }
    // A missing key goes at the end of its section, and a missing section at the end of the file,
    // so added keys keep the order of the Set calls.
    Found->Entries.push_back({Key, Value, true});
}

void IniDoc::Remove(const std::string& SectionName, const std::string& Key) {
    auto Found = std::find_if(FSections.begin(), FSections.end(),
                              [&](const Section& S) { return !S.Name.empty() && S.Name == SectionName; });
    if (Found == FSections.end()) return;
    auto& Entries = Found->Entries;
    const auto Gone = std::find_if(Entries.begin(), Entries.end(), [&](const Entry& E) { return E.HasValue && E.Key == Key; });
    if (Gone == Entries.end()) return;
    Entries.erase(Gone);
    // Lines without a value, such as comments or blank lines, do not keep the section alive: they
    // are dropped with it.
    if (std::none_of(Entries.begin(), Entries.end(), [](const Entry& E) { return E.HasValue; })) FSections.erase(Found);
}

std::string IniDoc::Text() const {
    std::string Out;
    for (const Section& S : FSections) {
        if (!S.Name.empty()) Out += "[" + S.Name + "]\r\n";
        // Every line gets CR LF, so a text read without a final CR LF comes back with one.
        for (const Entry& E : S.Entries) Out += E.HasValue ? E.Key + "=" + E.Value + "\r\n" : E.Key + "\r\n";
    }
    return Out;
}

bool operator==(const Placement& A, const Placement& B) {
    return A.Flags == B.Flags && A.Show == B.Show && A.MaxX == B.MaxX && A.MaxY == B.MaxY && A.X == B.X &&
           A.Y == B.Y && A.XSize == B.XSize && A.YSize == B.YSize;
}

// Googletest calls this to print a Placement in a failed comparison.
void PrintTo(const Placement& P, std::ostream* Out) {
    *Out << "Flags " << P.Flags << " Show " << P.Show << " Max " << P.MaxX << "," << P.MaxY << " normal " << P.X
         << "," << P.Y << " to " << P.XSize << "," << P.YSize;
}

std::string WholeValue(const std::wstring& Whole, const std::string& Ansi) {
    // Letters, digits and the listed ASCII punctuation pass unchanged. Everything else, including
    // ',', '=', ';', '%' and space, is escaped, so the comma added below always separates the two
    // halves.
    auto Plain = [](unsigned C) {
        return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') ||
               (C && C < 0x80 && std::string("!$&()*+-./:<>?@\\^_`{|}~").find(static_cast<char>(C)) != std::string::npos);
    };
    std::string Out;
    char Hex[8];
    for (wchar_t W : Whole) {
        const unsigned U = static_cast<unsigned>(W);
        if (Plain(U))
            Out += static_cast<char>(U);
        else {
            // A unit below 0x100 takes two hex digits and any other the %u form with four: a space
            // gives "%20", U+00E9 gives "%E9", U+4E2D gives "%u4E2D". Hex has room for the
            // longest, six characters plus the terminator.
            std::snprintf(Hex, sizeof Hex, U < 0x100 ? "%%%02X" : "%%u%04X", U);
            Out += Hex;
        }
    }
    Out += ',';
    for (unsigned char B : Ansi) {
        if (Plain(B))
            Out += static_cast<char>(B);
        else {
            std::snprintf(Hex, sizeof Hex, "%%%02X", B);
            Out += Hex;
        }
    }
    return Out;
}

void ApplySave(IniDoc& Doc, const Placement& Window, const LauncherState& State) {
    // Eight window keys, then three tab captions and the tab position, then three keys for each of
    // 15 slots: 8 + 4 + 45 = 57 Set calls. They are made in this order so that missing keys are
    // appended where the program appends them.
    const std::pair<const char*, int32_t> Keys[] = {
        {"Form.Flags", Window.Flags}, {"Form.Show", Window.Show}, {"Form.MaxX", Window.MaxX},
        {"Form.MaxY", Window.MaxY},   {"Form.X", Window.X},       {"Form.Y", Window.Y},
        {"Form.XSize", Window.XSize}, {"Form.YSize", Window.YSize}};
    for (const auto& K : Keys) Doc.Set("Window", K.first, std::to_string(K.second));
    Doc.Set("TabSetting", "Tab1", Bracketed(State.Tabs[0]));
    Doc.Set("TabSetting", "Tab2", Bracketed(State.Tabs[1]));
    Doc.Set("TabSetting", "Tab3", Bracketed(State.Tabs[2]));
    Doc.Set("TabSetting", "TabPos", Bracketed(State.TabsAtBottom ? "tpBottom" : "tpTop"));
    for (int Slot = 1; Slot <= 15; ++Slot) {
        const std::string Key = std::to_string(Slot);
        Doc.Set("State", Key, std::to_string(State.Slots[Slot].State));
        Doc.Set("Path", Key, Bracketed(State.Slots[Slot].Path));
        Doc.Set("Hint", Key, Bracketed(State.Slots[Slot].Hint));
    }
    // An empty whole value means the code page could hold the text, so the entry is removed, and
    // the section goes with its last entry.
    auto Whole = [&Doc](const char* Section, const std::string& Key, const std::string& Value) {
        if (Value.empty())
            Doc.Remove(Section, Key);
        else
            Doc.Set(Section, Key, Value);
    };
    for (int Tab = 0; Tab < 3; ++Tab) Whole("TabSettingW", "Tab" + std::to_string(Tab + 1), State.WholeTabs[Tab]);
    for (int Slot = 1; Slot <= 15; ++Slot) Whole("PathW", std::to_string(Slot), State.WholePaths[Slot]);
    for (int Slot = 1; Slot <= 15; ++Slot) Whole("HintW", std::to_string(Slot), State.WholeHints[Slot]);
}

std::string SlotSections(const LauncherState& State, int Last) {
    // Slots run from 1 to Last with no gaps. Last 0 gives the three headers alone.
    std::string Sections[3] = {"[State]\r\n", "[Path]\r\n", "[Hint]\r\n"};
    for (int Slot = 1; Slot <= Last; ++Slot) {
        const std::string Key = std::to_string(Slot) + "=";
        Sections[0] += Key + std::to_string(State.Slots[Slot].State) + "\r\n";
        Sections[1] += Key + Bracketed(State.Slots[Slot].Path) + "\r\n";
        Sections[2] += Key + Bracketed(State.Slots[Slot].Hint) + "\r\n";
    }
    return Sections[0] + Sections[1] + Sections[2];
}

std::string Visible(const std::string& Bytes) {
    std::string Out;
    for (unsigned char C : Bytes) {
        if (C == '\r')
            Out += "\\r";
        else if (C == '\n')
            Out += "\\n";
        else if (C < 0x20 || C >= 0x7F) {
            char Hex[8];
            std::snprintf(Hex, sizeof Hex, "\\x%02X", C);
            Out += Hex;
        } else
            Out += static_cast<char>(C);
    }
    return Out;
}

namespace {

// Splits after each LF and keeps it, so a CR before it stays visible. A tail without an LF is a
// line of its own, and an empty text gives no lines.
std::vector<std::string> LinesWithEnds(const std::string& Text) {
    std::vector<std::string> Lines;
    size_t Pos = 0;
    while (Pos < Text.size()) {
        size_t End = Text.find('\n', Pos);
        End = End == std::string::npos ? Text.size() : End + 1;
        Lines.push_back(Text.substr(Pos, End - Pos));
        Pos = End;
    }
    return Lines;
}

}  // namespace

::testing::AssertionResult SameBytes(const std::string& Expected, const std::string& Actual) {
    if (Expected == Actual) return ::testing::AssertionSuccess();
    const auto Want = LinesWithEnds(Expected);
    const auto Got = LinesWithEnds(Actual);
    auto Failure = ::testing::AssertionFailure();
    Failure << "the settings file differs (" << Actual.size() << " bytes, expected " << Expected.size() << ")\n";
    // Runs over the longer file and shows "(none)" for lines the other one lacks. Lines are
    // numbered from 1, and differing ones are marked "  > " with both versions.
    const size_t Count = std::max(Want.size(), Got.size());
    for (size_t I = 0; I < Count; ++I) {
        const std::string W = I < Want.size() ? Visible(Want[I]) : "(none)";
        const std::string G = I < Got.size() ? Visible(Got[I]) : "(none)";
        if (W == G)
            Failure << "    " << I + 1 << ": " << G << "\n";
        else
            Failure << "  > " << I + 1 << ": expected " << W << "\n  > " << I + 1 << ":      got " << G << "\n";
    }
    return Failure;
}
