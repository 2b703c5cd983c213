#include "../Accessible.h"
#include "HostGui.h"

namespace WinApi {

// What a reader would get is the control's own answer (CM_GETACCESSIBLE),
// which tests ask for directly; here the request is only recorded.
intptr_t AccessibleObject(TWindowHandle Wnd, uintptr_t WParam) {
    HostGui::Get().Record("LresultFromObject", Wnd, {static_cast<intptr_t>(WParam)});
    return 0x1A2B;
}

void NotifyAccessibleChange(TWindowHandle Wnd) { HostGui::Get().Record("NotifyWinEvent", Wnd); }

}  // namespace WinApi
