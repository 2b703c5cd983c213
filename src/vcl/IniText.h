// INI text held in memory, read and edited the way the Windows private-profile
// functions treat a file: the host backend of TIniFile runs on this, and tests
// and fuzzers reach it without touching the disk.
//
// A line ends at CR LF, LF or a lone CR. A section header is a line whose first
// non-blank byte is "[", its name running to the last "]" of the line. An entry
// is any other line holding "=": the key is what stands before the first "=",
// the value what follows it. Names and values count without the blanks (space,
// tab) around them. Names match regardless of ASCII letter case; a double-byte
// character matches only itself. Only the first section of a name, and in it
// only the first entry of a key, count. Lines before the first header belong to
// no section.
#pragma once

#include <cstddef>

#include "Classes.h"

// The value of Key in the first section named Section: true, and Value without
// its surrounding blanks and one enclosing pair of '"' or '\'' marks, when the
// entry exists.
bool IniFindValue(const std::string& Text, const AnsiString& Section, const AnsiString& Key, AnsiString& Value);

// What a private-profile read into a buffer of BufferSize bytes returns: the
// value, or Default less its trailing spaces when the entry is absent, cut to
// BufferSize - 1 bytes without splitting a double-byte character.
AnsiString IniReadString(const std::string& Text, const AnsiString& Section, const AnsiString& Key,
                         const AnsiString& Default, size_t BufferSize);

// Text with Key of Section set to Value. An existing entry keeps its place and
// everything before its value; a new key follows the last non-blank line of its
// section; a new section goes at the end. Every other byte stays as it was, and
// new lines end in CR LF. Names and Value must hold no line break.
std::string IniStoreValue(const std::string& Text, const AnsiString& Section, const AnsiString& Key,
                          const AnsiString& Value);

// Text without Key of Section: the line of its entry goes, its line end with
// it; when that leaves the section without an entry, the section goes too,
// its header and every line up to the next one. Without such an entry, Text
// comes back as it is.
std::string IniDeleteValue(const std::string& Text, const AnsiString& Section, const AnsiString& Key);

// The first Max bytes of S at most, one fewer when the last of them would be
// the lead byte of a double-byte character.
AnsiString IniCutToBytes(const AnsiString& S, size_t Max);
