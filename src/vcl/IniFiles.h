// The INI-file accessor: single values of one file, read and written through the
// platform's private-profile functions (on the host, through our own reader).
#pragma once

#include <cstdint>

#include "Classes.h"

class TIniFile : public TObject {
public:
    // Only remembers the path; no file is opened or created here.
    explicit TIniFile(const AnsiString& FileName) : FFileName(FileName) {}

    const AnsiString& FileName() const { return FFileName; }

    // The value of Ident in Section, at most 1023 bytes; Default when the file,
    // the section or the key is absent. A key present with nothing after "="
    // yields the empty text.
    AnsiString ReadString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Default) const;
    // Raises Exception naming the path when the platform refuses the write.
    void WriteString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value);

    int32_t ReadInteger(const AnsiString& Section, const AnsiString& Ident, int32_t Default) const;
    void WriteInteger(const AnsiString& Section, const AnsiString& Ident, int32_t Value);

private:
    // The platform's write of one value; false when it was refused.
    bool StoreString(const AnsiString& Section, const AnsiString& Ident, const AnsiString& Value);

    AnsiString FFileName;
};

// Size of the buffer the string read fills, terminating NUL included.
constexpr unsigned IniReadBufferSize = 1024;

// The integer rules of the accessor: leading spaces, then an optional sign and
// decimal digits that fit 32 bits signed, or "$" and hexadecimal digits that fit
// 32 bits (two's complement). False, Value untouched, for anything else.
bool IniTextToInt(const AnsiString& Text, int32_t& Value);

// Text as WriteString stores it: a line break in a name or a value would end
// the line early and start an entry of its own, so each CR and LF becomes a space.
AnsiString IniSingleLine(const AnsiString& Text);
