// The operating-system call that popup menus need. As with WinApi.h, the
// Win32 backend makes it and the host backend records it.
#pragma once

#include "Types.h"

class TMenuItem;

namespace WinApi {

// Shows Root's sub-items at the screen point, owned by Owner (any of the
// program's windows), and returns the item chosen, or none.
TMenuItem* TrackPopup(const TMenuItem& Root, int X, int Y, TWindowHandle Owner);

}  // namespace WinApi
