#include "Unit4.h"

#include "FormLayout.h"
#include "Launch.h"
#include "SysUtils.h"
#include "Unit1.h"

TPropDlg* PropDlg = nullptr;

namespace {

const TFormBounds Bounds = {260, 160, 400, 250};

// Each label comes just before its edit, which the screen reader names after it.
const TControlLayout Layout[] = {
    {"Label1", nullptr, 8, 12, 80, 15, -1, L"名前"},
    {"NameEdit", nullptr, 96, 8, 296, 21, 0, nullptr},
    {"Label2", nullptr, 8, 40, 80, 15, -1, L"プログラム"},
    {"PathEdit", nullptr, 96, 36, 216, 21, 1, nullptr},
    {"BrowseBtn", nullptr, 317, 35, 75, 23, 2, L"参照..."},
    {"RelativeCheck", nullptr, 96, 62, 296, 17, 3, L"ランチャーのフォルダーからの相対パスで保持"},
    {"Label3", nullptr, 8, 90, 80, 15, -1, L"引数"},
    {"ArgsEdit", nullptr, 96, 86, 296, 21, 4, nullptr},
    {"Label4", nullptr, 8, 118, 80, 15, -1, L"作業フォルダー"},
    {"FolderEdit", nullptr, 96, 114, 216, 21, 5, nullptr},
    {"FolderBtn", nullptr, 317, 113, 75, 23, 6, L"ﾌﾟﾛｸﾞﾗﾑの場所"},
    {"GroupBox1", nullptr, 8, 142, 384, 44, 7, L"実行時の大きさ"},
    {"NormalRadio", "GroupBox1", 16, 18, 100, 17, 0, L"通常"},
    {"MinRadio", "GroupBox1", 136, 18, 100, 17, 1, L"最小化"},
    {"MaxRadio", "GroupBox1", 256, 18, 100, 17, 2, L"最大化"},
    {"AdminCheck", nullptr, 8, 194, 200, 17, 8, L"管理者として実行"},
    {"BitBtn1", nullptr, 112, 218, 75, 25, 9, L"OK"},
    {"BitBtn2", nullptr, 212, 218, 75, 25, 10, L"ｷｬﾝｾﾙ"},
};

}  // namespace

// As with the other dialogs, the windows wait for the first showing; the
// object itself waits for the first "ﾌﾟﾛﾊﾟﾃｨ".
TPropDlg::TPropDlg(TComponent* AOwner) : TForm(AOwner, L"TPropDlg") {
    BeginLoading();
    Name = "PropDlg";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    SetCaptionW(L"ﾌﾟﾛﾊﾟﾃｨ");
    PlaceForm(*this, Bounds);

    Label1 = Place(*this, new TLabel(this), Layout, "Label1");
    NameEdit = Place(*this, new TEdit(this), Layout, "NameEdit");
    Label2 = Place(*this, new TLabel(this), Layout, "Label2");
    PathEdit = Place(*this, new TEdit(this), Layout, "PathEdit");
    BrowseBtn = Place(*this, new TButton(this), Layout, "BrowseBtn");
    BrowseBtn->OnClick = [this](TObject* Sender) { BrowseBtnClick(Sender); };
    RelativeCheck = Place(*this, new TCheckBox(this), Layout, "RelativeCheck");
    Label3 = Place(*this, new TLabel(this), Layout, "Label3");
    ArgsEdit = Place(*this, new TEdit(this), Layout, "ArgsEdit");
    Label4 = Place(*this, new TLabel(this), Layout, "Label4");
    FolderEdit = Place(*this, new TEdit(this), Layout, "FolderEdit");
    FolderBtn = Place(*this, new TButton(this), Layout, "FolderBtn");
    FolderBtn->OnClick = [this](TObject* Sender) { FolderBtnClick(Sender); };
    GroupBox1 = Place(*this, new TGroupBox(this), Layout, "GroupBox1");
    NormalRadio = Place(*this, new TRadioButton(this), Layout, "NormalRadio");
    MinRadio = Place(*this, new TRadioButton(this), Layout, "MinRadio");
    MaxRadio = Place(*this, new TRadioButton(this), Layout, "MaxRadio");
    AdminCheck = Place(*this, new TCheckBox(this), Layout, "AdminCheck");
    BitBtn1 = Place(*this, new TBitBtn(this), Layout, "BitBtn1");
    BitBtn1->SetKind(bkOK);
    BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
    BitBtn2 = Place(*this, new TBitBtn(this), Layout, "BitBtn2");
    BitBtn2->SetKind(bkCancel);
    BitBtn2->OnClick = [this](TObject* Sender) { BitBtn2Click(Sender); };
    EndLoading();
}

void TPropDlg::Execute(int Slot) {
    FSlot = Slot;
    const TSlotProperties& P = Form1->SlotPropertiesOf(Slot);
    NameEdit->SetText(Form1->SlotHintOf(Slot));
    PathEdit->SetText(P.Reference.empty() ? Form1->SlotPathOf(Slot) : P.Reference);
    RelativeCheck->SetChecked(!P.Reference.empty() && P.Reference[0] == '.');
    ArgsEdit->SetText(P.Arguments);
    FolderEdit->SetText(P.Folder);
    NormalRadio->SetChecked(true);
    MinRadio->SetChecked(P.Show == ssMinimized);
    MaxRadio->SetChecked(P.Show == ssMaximized);
    AdminCheck->SetChecked(P.RunAs == 1);
    ShowModal();
}

AnsiString TPropDlg::ProgramPath() const { return ResolveProgram(PathEdit->Text()).Path; }

void TPropDlg::BrowseBtnClick(TObject*) {
    Form1->OpDlg->FileName = ProgramPath();
    if (!Form1->OpDlg->Execute(Handle())) return;
    PathEdit->SetText(Form1->OpDlg->FileName);
    RelativeCheck->SetChecked(false);
}

void TPropDlg::FolderBtnClick(TObject*) {
    const AnsiString Path = ProgramPath();
    const size_t Dir = LastDelimiter("\\:", Path);
    if (Dir != AnsiString::npos) FolderEdit->SetText(Path.substr(0, Dir + (Path[Dir] == ':' ? 1 : 0)));
}

void TPropDlg::BitBtn2Click(TObject*) { Close(); }

void TPropDlg::BitBtn1Click(TObject*) {
    TSlotProperties P = Form1->SlotPropertiesOf(FSlot);
    const AnsiString Typed = PathEdit->Text();
    const TProgramTarget T = ResolveProgram(Typed);
    // Kept relative when asked and possible; a %NAME% form is kept as typed.
    const AnsiString Relative = RelativeCheck->Checked() ? RelativeToLauncher(T.Path) : AnsiString();
    P.Reference = !Relative.empty() ? Relative : (T.Exists && T.Path != Typed ? Typed : AnsiString());
    P.Arguments = ArgsEdit->Text();
    P.Folder = FolderEdit->Text();
    P.Show = MinRadio->Checked() ? ssMinimized : MaxRadio->Checked() ? ssMaximized : ssNormal;
    P.RunAs = AdminCheck->Checked() ? 1 : 0;
    Form1->SetSlot(FSlot, T.Exists ? T.Path : Typed, NameEdit->Text(), P);
    ModalResult = mrOk;
}
