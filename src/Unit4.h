// The slot properties dialog: a slot's name, program, arguments, working
// folder, window size, run as administrator and icon.
#pragma once

#include "Buttons.h"
#include "Dialogs.h"
#include "Forms.h"
#include "IconBtn.h"
#include "StdCtrls.h"
#include "Unit1.h"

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
    TLabel* Label5;
    TIconButton* IconView;
    TButton* IconBtn;
    TButton* IconResetBtn;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    // Any file's first icon, where the system has no icon picker.
    TOpenDialog* IconDlg;

    // Shows the dialog for Slot, modally; OK hands its fields to the slot.
    void Execute(int Slot);

    void BrowseBtnClick(TObject* Sender);
    void FolderBtnClick(TObject* Sender);
    void IconBtnClick(TObject* Sender);
    void IconResetBtnClick(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);

private:
    // The program as the slot would start it: the text of PathEdit resolved.
    std::wstring ProgramPath() const;
    // Shows the icon the slot would show: the chosen one, else the program's.
    void ShowIcon();

    int FSlot = 0;
    TText FIconFile;
    int32_t FIconIndex = 0;
};

extern TPropDlg* PropDlg;
