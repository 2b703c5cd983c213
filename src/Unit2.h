// The About box: product name, icon, version and a line about the program.
#pragma once

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

class TAboutBox : public TForm {
public:
    explicit TAboutBox(TComponent* AOwner);

    TPanel* Panel1;
    TImage* ProgramIcon;
    TLabel* ProductName;
    TLabel* Version;
    TLabel* Copyright;
    TLabel* Label1;
    TBitBtn* BitBtn1;

    void BitBtn1Click(TObject* Sender);
};

extern TAboutBox* AboutBox;
