// A text of the user's: a path, a name, a caption. It comes either as bytes of
// the ANSI code page (from the settings file), kept then byte for byte, or as
// wide text from the system (a dialog, a drop, an edit), kept then whole,
// together with the best form the code page has of it, which is what the
// settings file's old keys and an older Quonta see.
#pragma once

#include <string>

#include "Classes.h"

class TText {
public:
    TText() = default;
    static TText FromAnsi(const AnsiString& Bytes);
    // AnsiForm: what stands for Whole where only the code page can go (a
    // short path, say); the code page's own conversion when not given.
    static TText FromWide(const std::wstring& Whole);
    static TText FromWide(const std::wstring& Whole, const AnsiString& AnsiForm);

    // The bytes, or the ANSI form of a wide text.
    const AnsiString& Ansi() const { return FAnsi; }
    // All of it: the wide text, or the bytes as the code page reads them.
    std::wstring Wide() const;
    bool IsWide() const { return FIsWide; }
    bool Empty() const { return FAnsi.empty() && FWide.empty(); }

    bool operator==(const TText& Other) const {
        return FIsWide == Other.FIsWide && FAnsi == Other.FAnsi && FWide == Other.FWide;
    }
    bool operator!=(const TText& Other) const { return !(*this == Other); }

private:
    AnsiString FAnsi;
    std::wstring FWide;
    bool FIsWide = false;
};

// True when the code page holds Whole exactly: it goes into the code page and
// comes back unchanged.
bool FitsCodePage(const std::wstring& Whole, AnsiString* Ansi = nullptr);
