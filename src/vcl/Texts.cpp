#include "Texts.h"

#include "SysUtils.h"

TText TText::FromAnsi(const AnsiString& Bytes) {
    TText T;
    T.FAnsi = Bytes;
    return T;
}

TText TText::FromWide(const std::wstring& Whole) { return FromWide(Whole, WideToAnsi(Whole)); }

TText TText::FromWide(const std::wstring& Whole, const AnsiString& AnsiForm) {
    TText T;
    T.FAnsi = AnsiForm;
    T.FWide = Whole;
    T.FIsWide = true;
    return T;
}

std::wstring TText::Wide() const { return FIsWide ? FWide : AnsiToWide(FAnsi); }

bool FitsCodePage(const std::wstring& Whole, AnsiString* Ansi) {
    bool Lossy = false;
    AnsiString A = WideToAnsi(Whole, &Lossy);
    // A character with no place of its own in the code page may still map to
    // one that reads back as another.
    const bool Fits = !Lossy && AnsiToWide(A) == Whole;
    if (Ansi) *Ansi = A;
    return Fits;
}
