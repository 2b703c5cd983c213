// The program's start-up as its entry runs it, for host tests: the settings
// file is a test's own, since the host has no executable folder to find it in.
#pragma once

#include <memory>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

namespace StartUp {

// Initialises the application, sets its title and constructs the main window,
// whose creation handler (the load) is left to the test.
inline std::unique_ptr<TApplication> MainWindow(const AnsiString& IniPath) {
    std::unique_ptr<TApplication> App(new TApplication);
    App->Initialize();
    App->SetTitle(L"Quonta");
    Form1 = new TForm1(App.get());
    App->AddForm(Form1);
    Form1->Ini->SetDefaultDir(ddNone);
    Form1->Ini->SetFileName(IniPath);
    return App;
}

// The rest: the main window's load, then the About box and the tab settings dialog.
inline void Finish(TApplication& App) {
    Form1->DoCreate();
    App.CreateForm(AboutBox);
    App.CreateForm(FormSet);
}

// The end of the program: the application and its windows go.
inline void End(std::unique_ptr<TApplication>& App) {
    App.reset();
    Form1 = nullptr;
    AboutBox = nullptr;
    FormSet = nullptr;
    PropDlg = nullptr;
}

}  // namespace StartUp
