// What a screen reader learns of a control: the client object of its window
// (Microsoft Active Accessibility's IAccessible). A control that answers
// WM_GETOBJECT with AccessibleObject is asked, on every question the reader
// puts, with CM_GETACCESSIBLE; the reader's default action reaches it posted,
// as CM_ACCDEFAULTACTION.
#pragma once

#include <cstdint>
#include <string>

#include "Types.h"

// Roles, states and object identifiers (ROLE_SYSTEM_*, STATE_SYSTEM_*, OBJID_*).
namespace acc {
constexpr uint32_t RoleText = 0x2A;
constexpr uint32_t RolePushButton = 0x2B;
constexpr uint32_t StateUnavailable = 0x00000001;
constexpr uint32_t StateFocused = 0x00000004;
constexpr uint32_t StateInvisible = 0x00008000;
constexpr uint32_t StateFocusable = 0x00100000;
constexpr int32_t ObjIdClient = -4;
}  // namespace acc

struct TAccessibleInfo {
    uint32_t Role = 0;
    std::wstring Name;
    std::wstring Value;
    uint32_t State = 0;  // an or of acc::State*
    std::wstring DefaultAction;
};

namespace WinApi {

// The answer to WM_GETOBJECT (WParam as it came) for the client object of
// Wnd, or 0 to leave the window to the system's own. The system's
// accessibility libraries load on the first request, never at start-up.
intptr_t AccessibleObject(TWindowHandle Wnd, uintptr_t WParam);
// Tells screen readers that the name and state of Wnd's client object changed.
void NotifyAccessibleChange(TWindowHandle Wnd);

}  // namespace WinApi
