// The one place where the shared settings tests ask which platform runs them.
#include "IniTestFiles.h"

#ifdef _WIN32

#include <windows.h>

namespace IniTest {

void ResetTestPlatform() {}

bool RunningUnderWine() {
    HMODULE Ntdll = GetModuleHandleA("ntdll.dll");
    return Ntdll && GetProcAddress(Ntdll, "wine_get_version") != nullptr;
}

}  // namespace IniTest

#else

#include "host/HostPlatform.h"

namespace IniTest {

void ResetTestPlatform() { HostPlatform::Reset(); }

bool RunningUnderWine() { return false; }

}  // namespace IniTest

#endif
