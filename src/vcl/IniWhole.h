// The whole form of a text in the settings file. A text with characters
// beyond the ANSI code page keeps its best ANSI form in the old key, and the
// whole text in a section of the same shape, named after the old one with "W" added
// ("PathW" beside "Path"), as one value of printable ASCII alone, so that it
// survives any code page and any editor:
//
//     key=<whole>,<ansi>
//
// <whole> is the text's UTF-16 units, <ansi> the text that the old key was
// given at that save, as bytes of the ANSI code page. In both, a letter, a
// digit and the marks ! $ & ( ) * + - . / : < > ? @ \ ^ _ ` { | } ~ stand for
// themselves. Every other unit of <whole> is %XX below 0x100 and %uXXXX from
// there on; every other byte of <ansi> is %XX (hexadecimal, capitals when
// written, either case when read). Blanks, tabs, line breaks, quotation
// marks, "%", ",", ";", "#", "=", "[" and "]" are thus always escaped: the
// value never begins or ends with what the profile functions take off, and
// holds nothing another INI reader takes for a comment or a section. A lone
// surrogate is a unit like any other and comes back as it went.
//
// A value reads only when all of it is right: printable ASCII alone, exactly
// one ",", every "%" followed by its digits (%u only in <whole>), a <whole>
// of 1 to MaxWholeUnits units with no NUL, an <ansi> with no NUL. Anything
// else is no whole value at all, and the old key stands.
#pragma once

#include <cstddef>
#include <string>

#include "Classes.h"

// The longest path Windows allows, in UTF-16 units: no whole text is longer.
constexpr size_t MaxWholeUnits = 32767;
// The whole form is read with a buffer for that many characters and a NUL.
constexpr size_t WholeValueBufferSize = MaxWholeUnits + 1;
// The longest value the profile functions keep (Wine's read nothing of one
// of 32,767 characters or more): a text whose whole form would be longer (a
// path of thousands of characters beyond the code page) keeps its old key
// alone.
constexpr size_t LongestWholeValue = 32766;

// Where the whole form of Section's texts is kept.
AnsiString WholeSection(const AnsiString& Section);

// The value of a whole text Whole whose old key was given Ansi. Whole is
// UTF-16; on a system whose wide characters are wider (the host), a
// character beyond 0xFFFF is written as its surrogate pair.
std::string EncodeWholeValue(const std::wstring& Whole, const AnsiString& Ansi);

// True, with both parts, for a value that reads (see above); false, and both
// parts untouched, for any other.
bool DecodeWholeValue(const std::string& Value, std::wstring& Whole, AnsiString& Ansi);
