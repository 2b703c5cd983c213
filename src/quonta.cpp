// The program's entry: the application, its three windows in order, the loop.
#include <windows.h>

#include "Forms.h"
#include "Instance.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <cstdlib>

// The library's default handler prints the demangled type of an escaped
// exception to a console this program does not have, and pulls a demangler of
// some 45 KB into the executable. Nothing escapes the window procedures, so
// reaching this at all is a bug: end the way the default handler ends.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // A second copy for the same settings file brings the first forward and
    // ends here, before anything reads or writes the file.
    std::wstring Instance;
    if (!ClaimSettingsFile(Instance)) return 0;
    TApplication App;
    try {
        Application->Initialize();
        Application->SetTitle(L"Quonta");
        Application->CreateForm(Form1);
        WinApi::MarkInstanceWindow(Form1->Handle(), Instance, true);
        Application->CreateForm(AboutBox);
        Application->CreateForm(FormSet);
        Application->Run();
        WinApi::MarkInstanceWindow(Form1->Handle(), Instance, false);
    } catch (...) {
        // A window that cannot be made ends the program, but with its reason
        // in the application's error box rather than a silent abort.
        HandleException();
        return 1;
    }
    return 0;
}
