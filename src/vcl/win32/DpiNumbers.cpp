// The numbers of DpiNumbers.h and of the resolution messages, checked against
// the headers for Windows 10; the rest of the backend is built for Windows XP,
// whose headers do not have them all.
#undef WINVER
#undef _WIN32_WINNT
#define WINVER 0x0A00
#define _WIN32_WINNT 0x0A00
#include <windows.h>
#include <shellscalingapi.h>

#include "../Types.h"
#include "DpiNumbers.h"

static_assert(wm::DpiChanged == WM_DPICHANGED && wm::GetDpiScaledSize == WM_GETDPISCALEDSIZE, "resolution messages");
static_assert(WinApi::MdtEffectiveDpi == MDT_EFFECTIVE_DPI, "GetDpiForMonitor's kind");
