// The slot properties dialog: a slot's name, program, arguments, working
// folder, window size and run as administrator.
#pragma once

#include "Buttons.h"
#include "Forms.h"
#include "StdCtrls.h"

class TPropDlg : public TForm {
public:
    explicit TPropDlg(TComponent* AOwner);

    TLabel* Label1;
    TEdit* NameEdit;
    TLabel* Label2;
    TEdit* PathEdit;
    TButton* BrowseBtn;
    TCheckBox* RelativeCheck;
    TLabel* Label3;
    TEdit* ArgsEdit;
    TLabel* Label4;
    TEdit* FolderEdit;
    TButton* FolderBtn;
    TGroupBox* GroupBox1;
    TRadioButton* NormalRadio;
    TRadioButton* MinRadio;
    TRadioButton* MaxRadio;
    TCheckBox* AdminCheck;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;

    // Shows the dialog for Slot, modally; OK hands its fields to the slot.
    void Execute(int Slot);

    void BrowseBtnClick(TObject* Sender);
    void FolderBtnClick(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);

private:
    // The program as the slot would start it: the text of PathEdit resolved.
    AnsiString ProgramPath() const;
    int FSlot = 0;
};

extern TPropDlg* PropDlg;
