// Numbers of Windows versions newer than the Windows XP that the backend is
// built for, where its headers hide them; DpiNumbers.cpp checks each against
// the headers as they are for Windows 10.
#pragma once

namespace WinApi {

// GetDpiForMonitor's kind of resolution (MONITOR_DPI_TYPE): the one the user set.
constexpr int MdtEffectiveDpi = 0;

}  // namespace WinApi
