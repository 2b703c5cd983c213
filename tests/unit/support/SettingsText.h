// How the settings file holds a text value: between the single bytes 0xA2
// and 0xA3 ("｢" and "｣" in code page 932). Shared by the unit tests and the
// end-to-end driver, which read and write settings files byte for byte.
#pragma once

#include <string>

inline std::string Bracketed(const std::string& Text) { return "\xA2" + Text + "\xA3"; }
