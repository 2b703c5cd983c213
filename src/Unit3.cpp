/*
 * The tab settings dialog. The constructor builds every control from the Layout rows and wires
 * their handlers. FormCreate, hooked to OnCreate, copies the three tab sheet captions and the page
 * control's tab position from Form1 into the edits and the preview TabCon. The radio buttons move
 * only the preview; OK writes back to Form1, Cancel just closes, and the third button restores
 * "1", "2", "3" and a top row after a Yes. Every handler touches Form1, which the entry point
 * creates before this form.
 */
#include "Unit3.h"

#include "FormLayout.h"
#include "Unit1.h"

TFormSet* FormSet = nullptr;

namespace {

const TFormBounds Bounds = {249, 310, 518, 215};

// Place looks each row up by name; a non-null second column puts the control inside that group
// box, and the constructor places each group box before its children.
const TControlLayout Layout[] = {
    {"GroupBox1", nullptr, 15, 15, 243, 146, 0, L"タブ表示"},
    {"Label1", "GroupBox1", 20, 30, 43, 15, -1, L"タブ　１"},
    {"Label2", "GroupBox1", 20, 70, 43, 15, -1, L"タブ　２"},
    {"Label3", "GroupBox1", 20, 110, 43, 15, -1, L"タブ　３"},
    {"Edit1", "GroupBox1", 95, 30, 121, 20, 0, nullptr},
    {"Edit2", "GroupBox1", 95, 70, 121, 20, 1, nullptr},
    {"Edit3", "GroupBox1", 95, 110, 121, 20, 2, nullptr},
    {"GroupBox2", nullptr, 272, 16, 217, 145, 1, L"タグ位置"},
    {"TabCon", "GroupBox2", 16, 72, 185, 57, 0, nullptr},
    {"RadioButton1", "GroupBox2", 32, 32, 65, 17, 1, L"TOP"},
    {"RadioButton2", "GroupBox2", 120, 32, 81, 17, 2, L"UNDER"},
    {"BitBtn1", nullptr, 102, 175, 75, 25, 2, L"OK"},
    {"BitBtn2", nullptr, 238, 175, 75, 25, 3, L"ｷｬﾝｾﾙ"},
    {"BitBtn3", nullptr, 358, 175, 75, 25, 4, L"ﾃﾞﾌｫﾙﾄ"},
};

// Used only for the three tab labels, through SetDefaultFont.
constexpr int LabelFontHeight = -15;

}  // namespace

// Only objects are made here; their windows follow on the first showing, so
// that start-up pays for none of them.
TFormSet::TFormSet(TComponent* AOwner) : TForm(AOwner, L"TFormSet") {
    BeginLoading();
    Name = "FormSet";
    BorderStyle = bsSingle;
    BorderIcons = biSystemMenu | biMinimize | biMaximize;
    SetCaptionW(L"タブ設定");
    PlaceForm(*this, Bounds);
    IconResource = L"TABSETICON";

    GroupBox1 = Place(*this, new TGroupBox(this), Layout, "GroupBox1");
    // Each label is put in right before its edit, so its window stacks there:
    // the system's screen-reader support names an edit after the label above
    // it in that order; our own edits name themselves after it.
    TLabel** Labels[] = {&Label1, &Label2, &Label3};
    TEdit** Edits[] = {&Edit1, &Edit2, &Edit3};
    const char* LabelNames[] = {"Label1", "Label2", "Label3"};
    const char* EditNames[] = {"Edit1", "Edit2", "Edit3"};
    for (int I = 0; I < 3; ++I) {
        TLabel* L = Place(*this, new TLabel(this), Layout, LabelNames[I]);
        SetDefaultFont(*L, LabelFontHeight);
        *Labels[I] = L;
        *Edits[I] = Place(*this, new TEdit(this), Layout, EditNames[I]);
        (*Edits[I])->AccessibleLabel = L;
    }
    GroupBox2 = Place(*this, new TGroupBox(this), Layout, "GroupBox2");
    TabCon = Place(*this, new TTabControl(this), Layout, "TabCon");
    TabCon->Tabs = {L"Ｔａｂ　１", L"Ｔａｂ　２", L"Ｔａｂ　３"};
    TabCon->MultiLine = true;
    TabCon->SetTabIndex(0);
    // This is only a starting state; FormCreate replaces the position with Form1's.
    TabCon->SetTabPosition(tpTop);
    RadioButton1 = Place(*this, new TRadioButton(this), Layout, "RadioButton1");
    RadioButton1->OnClick = [this](TObject* Sender) { RadioButton1Click(Sender); };
    RadioButton2 = Place(*this, new TRadioButton(this), Layout, "RadioButton2");
    RadioButton2->OnClick = [this](TObject* Sender) { RadioButton2Click(Sender); };
    BitBtn1 = Place(*this, new TBitBtn(this), Layout, "BitBtn1");
    BitBtn1->SetKind(bkOK);
    BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
    BitBtn2 = Place(*this, new TBitBtn(this), Layout, "BitBtn2");
    BitBtn2->SetKind(bkCancel);
    BitBtn2->OnClick = [this](TObject* Sender) { BitBtn2Click(Sender); };
    BitBtn3 = Place(*this, new TBitBtn(this), Layout, "BitBtn3");
    BitBtn3->SetKind(bkRetry);
    BitBtn3->OnClick = [this](TObject* Sender) { BitBtn3Click(Sender); };

    // Set after every control exists, because FormCreate writes Edit1 to Edit3, TabCon and both
    // radio buttons.
    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    // EndLoading clears the loading flag of each owned control, depth first, then the form's own,
    // so it must follow the last control made.
    EndLoading();
}

void TFormSet::FormCreate(TObject*) {
    Edit1->SetText(Form1->TabSheet1->CaptionText());
    Edit2->SetText(Form1->TabSheet2->CaptionText());
    Edit3->SetText(Form1->TabSheet3->CaptionText());
    TabCon->SetTabPosition(Form1->PageControl1->TabPosition());
    // Only a bottom row checks RadioButton2; a top row, or any other position Form1 holds, checks
    // RadioButton1.
    if (TabCon->TabPosition() == tpBottom) {
        RadioButton1->SetChecked(false);
        RadioButton2->SetChecked(true);
    } else {
        RadioButton1->SetChecked(true);
        RadioButton2->SetChecked(false);
    }
}

// The radios change only the preview; Form1 is left alone until OK.
void TFormSet::RadioButton1Click(TObject*) { TabCon->SetTabPosition(tpTop); }

void TFormSet::RadioButton2Click(TObject*) { TabCon->SetTabPosition(tpBottom); }

void TFormSet::BitBtn2Click(TObject*) { Close(); }

// Copies the three edits into the tab sheets and the preview's position into the page control,
// then closes.
void TFormSet::BitBtn1Click(TObject*) {
    Form1->TabSheet1->SetCaptionText(Edit1->Text());
    Form1->TabSheet2->SetCaptionText(Edit2->Text());
    Form1->TabSheet3->SetCaptionText(Edit3->Text());
    Form1->PageControl1->SetTabPosition(TabCon->TabPosition());
    Close();
}

void TFormSet::BitBtn3Click(TObject*) {
    // Any answer but Yes leaves Form1 and the dialog as they are.
    if (Application->MessageBox(L"デフォルトに戻して良いですか？", L"確認", mb::YesNo | mb::IconQuestion) != idc::Yes)
        return;
    // Writes the defaults straight to Form1; the dialog's own edits are left as typed when it
    // closes.
    Form1->TabSheet1->SetCaption("1");
    Form1->TabSheet2->SetCaption("2");
    Form1->TabSheet3->SetCaption("3");
    Form1->PageControl1->SetTabPosition(tpTop);
    Close();
}
