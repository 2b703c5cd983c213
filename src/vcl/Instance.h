// One running copy per settings file. Two copies of the program with one
// settings file would each save their own state over the other's at the
// close; so the copy started second brings the first forward and ends at
// once, without reading or writing the file. Programs with files of their
// own (quonta.exe and quonta64.exe side by side) run side by side.
#pragma once

#include <string>

#include "Types.h"

// The settings file of the program at ExePath: its path with ".ini" in place
// of the extension of its name.
std::wstring SettingsPathOf(const std::wstring& ExePath);
// The name that the copy using a settings file holds: the file's full path,
// in one case, hashed (a mutex name may hold no backslash).
std::wstring InstanceName(const std::wstring& SettingsPath);
// What the program's entry does first: true when this copy is the one that
// runs for its settings file, and Name is the name it holds; false when
// another copy already runs, which has been asked to come forward.
bool ClaimSettingsFile(std::wstring& Name);

namespace WinApi {

// The program's own full path, in its long form.
std::wstring ModuleFileNameW();
// Text in capitals, as the file system compares names.
std::wstring UpperCase(const std::wstring& Text);
// Holds Name for the rest of the process's life (a named mutex); false when
// another process holds it already.
bool ClaimInstance(const std::wstring& Name);
// Marks (or unmarks) Wnd as the window of the copy holding Name, for a later
// copy to find.
void MarkInstanceWindow(TWindowHandle Wnd, const std::wstring& Name, bool Marked);
// Asks the copy holding Name to come forward (CM_BRINGTOFRONT to its marked
// window, allowed to take the foreground), waiting a while for the window
// of a copy that is still starting.
void WakeInstance(const std::wstring& Name);

}  // namespace WinApi
