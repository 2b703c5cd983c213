// The tab settings dialog: the captions of the three tabs and where the tab row sits.
#pragma once

#include "Buttons.h"
#include "ComCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

class TFormSet : public TForm {
public:
    explicit TFormSet(TComponent* AOwner);

    TGroupBox* GroupBox1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TEdit* Edit1;
    TEdit* Edit2;
    TEdit* Edit3;
    TGroupBox* GroupBox2;
    TTabControl* TabCon;
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    TBitBtn* BitBtn3;

    void FormCreate(TObject* Sender);
    void RadioButton1Click(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn3Click(TObject* Sender);
};

extern TFormSet* FormSet;
