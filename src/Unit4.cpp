/*
 * The slot properties dialog. Execute loads one slot's fields from Form1, remembers the slot and
 * shows the dialog modally. The chosen icon is held in FIconFile and FIconIndex rather than in a
 * control. ShowIcon redraws the preview from those fields and the current PathEdit text whenever
 * any of them changes. OK builds a TSlotProperties and hands it, with the path and the name, to
 * Form1->SetSlot; Cancel closes without writing anything.
 */
#include "Unit4.h"

#include "Dialogs.h"
#include "FormLayout.h"
#include "Launch.h"
#include "ShellFiles.h"

TPropDlg* PropDlg = nullptr;

namespace {

const TFormBounds Bounds = {260, 160, 400, 300};

// Each label comes just before its edit, which the screen reader names after it.
const TControlLayout Layout[] = {
    {"Label1", nullptr, 8, 12, 84, 15, -1, L"名前"},
    {"NameEdit", nullptr, 96, 8, 296, 21, 0, nullptr},
    {"Label2", nullptr, 8, 40, 84, 15, -1, L"プログラム"},
    {"PathEdit", nullptr, 96, 36, 200, 21, 1, nullptr},
    {"BrowseBtn", nullptr, 302, 35, 90, 23, 2, L"参照..."},
    {"RelativeCheck", nullptr, 96, 62, 296, 17, 3, L"ランチャーのフォルダーからの相対パスで保持"},
    {"Label3", nullptr, 8, 90, 84, 15, -1, L"引数"},
    {"ArgsEdit", nullptr, 96, 86, 296, 21, 4, nullptr},
    {"Label4", nullptr, 8, 118, 84, 15, -1, L"作業フォルダー"},
    {"FolderEdit", nullptr, 96, 114, 200, 21, 5, nullptr},
    {"FolderBtn", nullptr, 302, 113, 90, 23, 6, L"ﾌﾟﾛｸﾞﾗﾑの場所"},
    {"GroupBox1", nullptr, 8, 142, 384, 44, 7, L"実行時の大きさ"},
    {"NormalRadio", "GroupBox1", 16, 18, 100, 17, 0, L"通常"},
    {"MinRadio", "GroupBox1", 136, 18, 100, 17, 1, L"最小化"},
    {"MaxRadio", "GroupBox1", 256, 18, 100, 17, 2, L"最大化"},
    {"AdminCheck", nullptr, 8, 194, 200, 17, 8, L"管理者として実行"},
    {"Label5", nullptr, 8, 230, 84, 15, -1, L"アイコン"},
    {"IconView", nullptr, 96, 220, 36, 36, -1, nullptr},
    {"IconBtn", nullptr, 142, 226, 90, 23, 9, L"変更..."},
    {"IconResetBtn", nullptr, 242, 226, 90, 23, 10, L"既定"},
    {"BitBtn1", nullptr, 112, 268, 75, 25, 11, L"OK"},
    {"BitBtn2", nullptr, 212, 268, 75, 25, 12, L"ｷｬﾝｾﾙ"},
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

    TLabel** Labels[] = {&Label1, &Label2, &Label3, &Label4};
    TEdit** Edits[] = {&NameEdit, &PathEdit, &ArgsEdit, &FolderEdit};
    const char* LabelNames[] = {"Label1", "Label2", "Label3", "Label4"};
    const char* EditNames[] = {"NameEdit", "PathEdit", "ArgsEdit", "FolderEdit"};
    for (int I = 0; I < 4; ++I) {
        TLabel* L = Place(*this, new TLabel(this), Layout, LabelNames[I]);
        *Labels[I] = L;
        *Edits[I] = Place(*this, new TEdit(this), Layout, EditNames[I]);
        (*Edits[I])->AccessibleLabel = L;
        // BrowseBtn and RelativeCheck belong to PathEdit, so they are made right after it and
        // before Label3, matching their rows in Layout.
        if (I == 1) {
            BrowseBtn = Place(*this, new TButton(this), Layout, "BrowseBtn");
            BrowseBtn->OnClick = [this](TObject* Sender) { BrowseBtnClick(Sender); };
            RelativeCheck = Place(*this, new TCheckBox(this), Layout, "RelativeCheck");
        }
    }
    FolderBtn = Place(*this, new TButton(this), Layout, "FolderBtn");
    FolderBtn->OnClick = [this](TObject* Sender) { FolderBtnClick(Sender); };
    GroupBox1 = Place(*this, new TGroupBox(this), Layout, "GroupBox1");
    NormalRadio = Place(*this, new TRadioButton(this), Layout, "NormalRadio");
    MinRadio = Place(*this, new TRadioButton(this), Layout, "MinRadio");
    MaxRadio = Place(*this, new TRadioButton(this), Layout, "MaxRadio");
    AdminCheck = Place(*this, new TCheckBox(this), Layout, "AdminCheck");
    Label5 = Place(*this, new TLabel(this), Layout, "Label5");
    // The icon as the slot will show it; the buttons beside it change it.
    IconView = Place(*this, new TIconButton(this), Layout, "IconView");
    IconView->SetButtonStyle(bsNone);
    IconView->SetColorChange(false);
    // Label5 is not tied to it the way the edits' labels are, so the name is set here.
    IconView->AccessibleName = L"アイコン";
    // Clicking the preview does what IconBtn does.
    IconView->OnClick = [this](TObject* Sender) { IconBtnClick(Sender); };
    IconBtn = Place(*this, new TButton(this), Layout, "IconBtn");
    IconBtn->OnClick = [this](TObject* Sender) { IconBtnClick(Sender); };
    IconResetBtn = Place(*this, new TButton(this), Layout, "IconResetBtn");
    IconResetBtn->OnClick = [this](TObject* Sender) { IconResetBtnClick(Sender); };
    BitBtn1 = Place(*this, new TBitBtn(this), Layout, "BitBtn1");
    BitBtn1->SetKind(bkOK);
    BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
    BitBtn2 = Place(*this, new TBitBtn(this), Layout, "BitBtn2");
    BitBtn2->SetKind(bkCancel);
    BitBtn2->OnClick = [this](TObject* Sender) { BitBtn2Click(Sender); };
    // Used only by IconBtnClick when the system picker is missing.
    IconDlg = new TOpenDialog(this);
    IconDlg->Name = "IconDlg";
    IconDlg->Filter = L"アイコンを含むファイル（*.ico;*.exe;*.dll）|*.ico;*.exe;*.dll";
    IconDlg->Options = ofReadOnly | ofHideReadOnly;
    EndLoading();
}

void TPropDlg::Execute(int Slot) {
    // Kept for BitBtn1Click, which writes the result back to this slot.
    FSlot = Slot;
    const TSlotProperties& P = Form1->SlotPropertiesOf(Slot);
    NameEdit->SetText(Form1->SlotHintOf(Slot));
    // A stored Reference is the form the user chose to keep, so it is shown in preference to the
    // resolved path.
    PathEdit->SetText(P.Reference.Empty() ? Form1->SlotPathOf(Slot) : P.Reference);
    // The box is ticked only for a Reference starting with ".\": ".\Tools\a.exe" ticks it, while
    // "%NAME%\a.exe" or an empty Reference does not.
    RelativeCheck->SetChecked(!P.Reference.Empty() && P.Reference.Wide().compare(0, 2, L".\\") == 0);
    ArgsEdit->SetText(P.Arguments);
    FolderEdit->SetText(P.Folder);
    // Normal is checked first so that it stays the choice when Show is neither minimized nor
    // maximized.
    NormalRadio->SetChecked(true);
    MinRadio->SetChecked(P.Show == ssMinimized);
    MaxRadio->SetChecked(P.Show == ssMaximized);
    // Only a RunAs of exactly 1 ticks the box.
    AdminCheck->SetChecked(P.RunAs == 1);
    FIconFile = P.IconFile;
    FIconIndex = P.IconIndex;
    ShowIcon();
    ShowModal();
}

std::wstring TPropDlg::ProgramPath() const { return ResolveProgram(PathEdit->Text()).Path; }

void TPropDlg::ShowIcon() {
    TIcon Icon;
    // The icon follows PathEdit's current text, so a change of program or of icon calls ShowIcon
    // again.
    ExtractSlotIcon(Icon, FIconFile, FIconIndex, PathEdit->Text(), IconView->IconImageSize());
    IconView->SetIcon(&Icon);
}

void TPropDlg::BrowseBtnClick(TObject*) {
    // The main form's shared open dialog starts at the resolved program.
    Form1->OpDlg->FileName = ProgramPath();
    if (!Form1->OpDlg->Execute(Handle())) return;
    PathEdit->SetText(PathText(Form1->OpDlg->FileName));
    // A browsed file is a plain path, so the relative option is cleared; the preview is redrawn
    // because an unset icon follows the program.
    RelativeCheck->SetChecked(false);
    ShowIcon();
}

void TPropDlg::FolderBtnClick(TObject*) {
    const std::wstring Path = ProgramPath();
    // Cuts at the last backslash or colon: "C:\Tools\a.exe" gives "C:\Tools", and "D:a.exe" keeps
    // its colon and gives "D:". A name with neither leaves the field unchanged.
    const size_t Dir = Path.find_last_of(L"\\:");
    if (Dir != std::wstring::npos)
        FolderEdit->SetText(TText::FromWide(Path.substr(0, Dir + (Path[Dir] == L':' ? 1 : 0))));
}

void TPropDlg::IconBtnClick(TObject*) {
    // With no icon chosen yet, the picker opens on the program at its first icon.
    std::wstring File = FIconFile.Empty() ? ProgramPath() : FIconFile.Wide();
    int Index = FIconFile.Empty() ? 0 : FIconIndex;
    const TIconPick Pick = PickIcon(Handle(), File, Index);
    // Cancel keeps the current icon; any other result stores File and Index as they stand
    // afterwards.
    if (Pick == ipCancelled) return;
    if (Pick == ipUnavailable) {
        // A system without the picker: any file's first icon.
        IconDlg->FileName = File;
        if (!IconDlg->Execute(Handle())) return;
        File = IconDlg->FileName;
        Index = 0;
    }
    FIconFile = PathText(File);
    FIconIndex = Index;
    ShowIcon();
}

void TPropDlg::IconResetBtnClick(TObject*) {
    // An empty file means the program's own icon, both in ShowIcon and in what OK stores.
    FIconFile = TText();
    FIconIndex = 0;
    ShowIcon();
}

void TPropDlg::BitBtn2Click(TObject*) { Close(); }

void TPropDlg::BitBtn1Click(TObject*) {
    TSlotProperties P;
    const TText Typed = PathEdit->Text();
    // "Path" keeps the file from a root, for an older launcher; the form the
    // user keeps (relative when asked and possible, or with %NAME%, or
    // relative as typed) goes beside it.
    const std::wstring Absolute = AbsoluteReference(Typed.Wide());
    // A relative form is kept when the box is ticked and RelativeToLauncher yields one; otherwise
    // the typed text is kept when it differs from its absolute form; otherwise there is no
    // Reference. For example, "C:\Apps\a.exe" typed with the box clear stores none.
    const std::wstring Relative = RelativeCheck->Checked() ? RelativeToLauncher(Absolute) : std::wstring();
    if (!Relative.empty())
        P.Reference = TText::FromWide(Relative);
    else if (Absolute != Typed.Wide())
        P.Reference = Typed;
    P.Arguments = ArgsEdit->Text();
    P.Folder = FolderEdit->Text();
    // Minimized wins over maximized; neither checked means normal.
    P.Show = MinRadio->Checked() ? ssMinimized : MaxRadio->Checked() ? ssMaximized : ssNormal;
    P.RunAs = AdminCheck->Checked() ? 1 : 0;
    P.IconFile = FIconFile;
    // Without an icon file, the index is stored as 0 whatever FIconIndex holds.
    P.IconIndex = FIconFile.Empty() ? 0 : FIconIndex;
    // The path handed over is absolute either way: Reference is empty only when Typed already
    // equals its absolute form.
    Form1->SetSlot(FSlot, P.Reference.Empty() ? Typed : PathText(Absolute), NameEdit->Text(), P);
    ModalResult = mrOk;
}
