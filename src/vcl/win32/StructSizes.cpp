// The structures the program hands to the system, pinned to the sizes that
// Windows of each architecture expects: a member of the wrong width or a
// packing other than the system's would otherwise show only as a dialog or a
// tooltip that misbehaves on one of the two builds.
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#include "../Types.h"

namespace {

constexpr bool Is64 = sizeof(void*) == 8;

constexpr size_t Pick(size_t On32, size_t On64) { return Is64 ? On64 : On32; }

static_assert(sizeof(WPARAM) == sizeof(void*) && sizeof(LPARAM) == sizeof(void*) && sizeof(LRESULT) == sizeof(void*),
              "message parameters and results are pointer-sized");
static_assert(sizeof(TMessage::WParam) == sizeof(WPARAM) && sizeof(TMessage::LParam) == sizeof(LPARAM) &&
                  sizeof(TMessage::Result) == sizeof(LRESULT),
              "TMessage carries whole parameters and results");
static_assert(sizeof(LONG_PTR) == sizeof(void*), "window data (GWLP_USERDATA) holds a pointer");
static_assert(sizeof(OPENFILENAMEW) == Pick(88, 152), "OPENFILENAMEW");
static_assert(sizeof(STARTUPINFOA) == Pick(68, 104) && sizeof(PROCESS_INFORMATION) == Pick(16, 24),
              "process start-up records");
static_assert(sizeof(TTTOOLINFOW) == Pick(48, 72) && sizeof(NMTTDISPINFOW) == Pick(188, 216), "tooltips");
static_assert(sizeof(TCITEMW) == Pick(28, 40), "tab items");
static_assert(sizeof(NMHDR) == Pick(12, 24) && sizeof(DRAWITEMSTRUCT) == Pick(48, 64), "notifications");
static_assert(sizeof(WINDOWPLACEMENT) == 44, "WINDOWPLACEMENT is the same on both");
static_assert(sizeof(SHELLEXECUTEINFOW) == Pick(60, 112) && sizeof(OSVERSIONINFOW) == 276, "shell start, version");

}  // namespace
