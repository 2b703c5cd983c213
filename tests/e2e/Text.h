// Text between the program's ANSI bytes, the system's UTF-16 and the UTF-8 of
// failure messages.
#pragma once

#include <string>

// ANSI bytes of the system's code page as UTF-16, and back.
std::wstring Wide(const std::string& Ansi);
std::string Narrow(const std::wstring& Text);
// What the program makes of a text for the code page: each character it lacks
// becomes the default character, never a look-alike (no best fit).
std::string CodePageForm(const std::wstring& Text);
// UTF-16 as UTF-8, for comparisons that read well in a failure message.
std::string Utf8(const std::wstring& Text);
