// The program's entry: the application, its three windows in order, the loop.
#include <windows.h>

#include "Forms.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    TApplication App;
    Application->Initialize();
    Application->SetTitle(L"Quonta");
    Application->CreateForm(Form1);
    Application->CreateForm(AboutBox);
    Application->CreateForm(FormSet);
    Application->Run();
    return 0;
}
