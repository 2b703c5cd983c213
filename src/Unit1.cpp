#include "Unit1.h"

#include <string>

#include "FormLayout.h"
#include "Launch.h"
#include "ShellFiles.h"
#include "SysUtils.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

TForm1* Form1 = nullptr;

namespace {

const TFormBounds Bounds = {245, 136, 259, 79};

// The page control, then the slot buttons in slot order. The page control
// reaches one pixel past the client area on the right and at the bottom; it
// lays out its pages itself.
const TControlLayout Layout[] = {
    {"PageControl1", nullptr, 0, 0, 260, 80, 0, nullptr},
    {"ID1", "TabSheet1", 8, 8, 40, 40, 0, nullptr},
    {"ID2", "TabSheet1", 58, 8, 40, 40, 1, nullptr},
    {"ID3", "TabSheet1", 108, 8, 40, 40, 2, nullptr},
    {"ID4", "TabSheet1", 158, 8, 40, 40, 3, nullptr},
    {"ID5", "TabSheet1", 208, 8, 40, 40, 4, nullptr},
    {"ID6", "TabSheet2", 8, 8, 40, 40, 0, nullptr},
    {"ID7", "TabSheet2", 58, 8, 40, 40, 1, nullptr},
    {"ID8", "TabSheet2", 108, 8, 40, 40, 2, nullptr},
    {"ID9", "TabSheet2", 158, 8, 40, 40, 3, nullptr},
    {"ID10", "TabSheet2", 208, 8, 40, 40, 4, nullptr},
    {"ID11", "TabSheet3", 8, 8, 40, 40, 0, nullptr},
    {"ID12", "TabSheet3", 58, 8, 40, 40, 1, nullptr},
    {"ID13", "TabSheet3", 108, 8, 40, 40, 2, nullptr},
    {"ID14", "TabSheet3", 158, 8, 40, 40, 3, nullptr},
    {"ID15", "TabSheet3", 208, 8, 40, 40, 4, nullptr},
};
static_assert(sizeof Layout / sizeof Layout[0] == SlotCount + 1, "a row for each slot");

const char* const SheetNames[] = {"TabSheet1", "TabSheet2", "TabSheet3"};

struct MainMenuEntry {
    const char* Name;
    const wchar_t* Caption;
    void (TForm1::*Handler)(TObject*);
};

const MainMenuEntry MainMenuLayout[] = {
    {"setting", L"タブ設定", &TForm1::settingClick}, {"N1", L"手前に表示", &TForm1::N1Click},
    {"N2", L"-", nullptr},                          {"Help1", L"ﾍﾙﾌﾟ", &TForm1::Help1Click},
    {"About1", L"ﾊﾞｰｼﾞｮﾝ情報", &TForm1::About1Click}, {"N3", L"-", nullptr},
    {"Exit1", L"終了", &TForm1::Exit1Click},
};

const char* const Window = "Window";
const char* const TabSetting = "TabSetting";

AnsiString Key(int Slot) { return IntToStr(Slot); }

// The sections of the slot properties, one key per slot that has a value
// other than the default; an older launcher knows none of them. A text
// beyond the code page has its whole form beside it, as Path and Hint have.
struct PropertySection {
    const char* Name;
    TText TSlotProperties::*Text;
    int32_t TSlotProperties::*Number;
};
const PropertySection PropertySections[] = {
    {"PathRef", &TSlotProperties::Reference, nullptr},  {"Args", &TSlotProperties::Arguments, nullptr},
    {"WorkDir", &TSlotProperties::Folder, nullptr},     {"ShowCmd", nullptr, &TSlotProperties::Show},
    {"RunAs", nullptr, &TSlotProperties::RunAs},        {"IconFile", &TSlotProperties::IconFile, nullptr},
    {"IconIndex", nullptr, &TSlotProperties::IconIndex},
};

// Whether Name ends in Suffix, ASCII letters in any case.
bool EndsWithNoCase(const std::wstring& Name, const wchar_t* Suffix) {
    const size_t N = std::char_traits<wchar_t>::length(Suffix);
    if (Name.size() < N) return false;
    for (size_t I = 0; I < N; ++I) {
        wchar_t C = Name[Name.size() - N + I];
        if (C >= L'A' && C <= L'Z') C = static_cast<wchar_t>(C - L'A' + L'a');
        if (C != Suffix[I]) return false;
    }
    return true;
}

// The file-name part of a path less its last four bytes (".exe"), without a
// lead byte that the cut would leave alone; of a path kept whole, less its
// last four UTF-16 units, without a high surrogate whose pair the cut took.
TText DisplayName(const TText& Path) {
    if (!Path.IsWide()) {
        const AnsiString& P = Path.Ansi();
        size_t Sep = LastDelimiter("\\:", P);
        AnsiString Name = Sep == AnsiString::npos ? P : P.substr(Sep + 1);
        if (Name.size() <= 4) return {};
        Name.resize(Name.size() - 4);
        size_t I = 0;
        while (I < Name.size()) I += (IsLeadByte(static_cast<unsigned char>(Name[I])) ? 2 : 1);
        if (I > Name.size()) Name.pop_back();
        return TText::FromAnsi(Name);
    }
    const std::wstring P = Path.Wide();
    const size_t Sep = P.find_last_of(L"\\:");
    std::wstring Name = Sep == std::wstring::npos ? P : P.substr(Sep + 1);
    if (Name.size() <= 4) return {};
    Name.resize(Name.size() - 4);
    if (Name.back() >= 0xD800 && Name.back() <= 0xDBFF) Name.pop_back();
    return TText::FromWide(Name);
}

}  // namespace

TLaunchOptions TSlotProperties::Launch() const {
    TLaunchOptions O;
    O.Arguments = Arguments.Wide();
    O.Folder = Folder.Wide();
    O.Show = Show == ssMinimized || Show == ssMaximized ? static_cast<TShowSize>(Show) : ssNormal;
    O.RunAs = RunAs == 1;
    return O;
}

void ExtractSlotIcon(TIcon& Icon, const TText& IconFile, int32_t IconIndex, const TText& Program, int Size) {
    if (!IconFile.Empty()) Icon.ExtractFrom(ResolveProgram(IconFile).Path, static_cast<unsigned>(IconIndex), Size);
    if (Icon.Empty()) Icon.ExtractFrom(ResolveProgram(Program).Path, 0, Size);
}

const TForm1::TSlotTextField TForm1::SlotTextFields[2] = {
    {"Path", &TForm1::SlotPath},
    {"Hint", &TForm1::SlotHint},
};

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner, L"TForm1") {
    BeginLoading();
    Name = "Form1";
    SetCaptionW(L"Quonta");
    BorderStyle = bsSingle;
    BorderIcons = biSystemMenu | biMinimize;
    PlaceForm(*this, Bounds);
    IconResource = L"MAINICON";
    DisableIme = true;

    PageControl1 = Place(*this, new TPageControl(this), Layout[0]);
    PageControl1->SetCursor(crHandPoint);
    PageControl1->SetShowHint(false);

    TTabSheet** Sheets[] = {&TabSheet1, &TabSheet2, &TabSheet3};
    for (int P = 0; P < 3; ++P) {
        TTabSheet* Sheet = new TTabSheet(this);
        Sheet->Name = SheetNames[P];
        Sheet->SetPageControl(PageControl1);
        Sheet->SetCaption(IntToStr(P + 1));
        *Sheets[P] = Sheet;
    }
    PageControl1->SetActivePage(TabSheet1);

    for (int N = 1; N <= SlotCount; ++N) {
        TIconButton* B = Place(*this, new TIconButton(this), Layout[N]);
        B->Tag = N;
        B->SetCursor(crHandPoint);
        B->SetButtonStyle(bsRaised);
        B->SetShowHint(true);
        B->SetStretch(true);
        B->SetTabStop(true);
        B->OnClick = [this](TObject* Sender) { ID1Click(Sender); };
        B->AcceptFiles = true;
        B->OnDropFiles = [this](TObject* Sender, const std::vector<std::wstring>& Files) { IDDropFiles(Sender, Files); };
        ID[N] = B;

        TPopupMenu* Menu = new TPopupMenu(this);
        Menu->Name = "PopupMenu" + Key(N);
        TMenuItem* Props = new TMenuItem(this);
        Props->Name = "Property" + Key(N);
        Props->Caption = L"ﾌﾟﾛﾊﾟﾃｨ";
        Props->OnClick = [this, N](TObject*) { PropertyClick(N); };
        Menu->Items()->Add(Props);
        Property[N] = Props;
        TMenuItem* Item = new TMenuItem(this);
        Item->Name = "Delete" + Key(N);
        Item->Caption = L"削除";
        Item->OnClick = [this, N](TObject*) { DeleteClick(N); };
        Menu->Items()->Add(Item);
        // Greyed for an empty or inert slot, which has no program to describe.
        Menu->OnPopup = [this, N](TObject*) { Property[N]->Enabled = SlotState[N] == 1; };
        B->SetPopupMenu(Menu);
        SlotMenu[N] = Menu;
        Delete[N] = Item;
    }

    OpDlg = new TOpenDialog(this);
    OpDlg->Name = "OpDlg";
    OpDlg->Filter = L"実行ファイル（*.exe）|*.exe";
    OpDlg->Options = ofReadOnly | ofHideReadOnly;

    Ini = new TIniTamo(this);
    Ini->Name = "Ini";
    Ini->SetDefaultDir(ddApplication);

    PopMain = new TPopupMenu(this);
    PopMain->Name = "PopMain";
    TMenuItem** Items[] = {&setting, &N1, &N2, &Help1, &About1, &N3, &Exit1};
    for (size_t I = 0; I < sizeof MainMenuLayout / sizeof MainMenuLayout[0]; ++I) {
        const MainMenuEntry& E = MainMenuLayout[I];
        TMenuItem* Item = new TMenuItem(this);
        Item->Name = E.Name;
        Item->Caption = E.Caption;
        if (E.Handler) Item->OnClick = [this, H = E.Handler](TObject* Sender) { (this->*H)(Sender); };
        PopMain->Items()->Add(Item);
        *Items[I] = Item;
    }
    SetPopupMenu(PopMain);
    PageControl1->SetPopupMenu(PopMain);

    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
    OnShortCut = [this](uint16_t Key, TShiftState Shift, bool Repeat, bool& Handled) {
        FormShortCut(Key, Shift, Repeat, Handled);
    };
    EndLoading();
}

// The load catches nothing: an invalid memory access is a processor
// exception, which this compiler's C++ runtime never turns into a C++ one, so
// a handler for it could not run. A failure of the load goes to the
// application's error box like any other.
void TForm1::FormCreate(TObject*) { LoadState(); }

void TForm1::LoadState() {
    // The 57 reads and those of the whole forms take one look at the file.
    Ini->BeginRead();
    struct ReadEnd {
        TIniTamo* Store;
        ~ReadEnd() { Store->EndRead(); }
    } End{Ini};
    Ini->LoadPlacement(Window, "Form", Form1);
    TTabSheet* Sheets[] = {TabSheet1, TabSheet2, TabSheet3};
    for (int P = 0; P < 3; ++P)
        Sheets[P]->SetCaptionText(Ini->ReadWholeText(TabSetting, "Tab" + Key(P + 1), Key(P + 1)));
    PageControl1->SetTabPosition(Ini->ReadText(TabSetting, "TabPos", "tpTop") == "tpTop" ? tpTop : tpBottom);
    for (int N = 1; N <= SlotCount; ++N) {
        SlotState[N] = Ini->ReadInt("State", Key(N), 0);
        for (const TSlotTextField& F : SlotTextFields) {
            TText& Value = (this->*F.Values)[N];
            Value = Ini->ReadWholeText(F.Section, Key(N), Value.Ansi());
        }
        TSlotProperties& P = SlotProps[N];
        for (const PropertySection& S : PropertySections) {
            if (S.Text)
                P.*S.Text = Ini->ReadWholeText(S.Name, Key(N), AnsiString());
            else
                P.*S.Number = Ini->ReadInt(S.Name, Key(N), 0);
        }
        // The kept form wins over Path, which follows it to wherever it
        // resolves now (another drive letter, another user's folder).
        if (!P.Reference.Empty() && ResolveProgram(P.Reference).Exists) {
            const std::wstring Absolute = AbsoluteReference(P.Reference.Wide());
            if (Absolute != SlotPath[N].Wide()) SlotPath[N] = PathText(Absolute);
        }
        if (SlotState[N] == 1) ShowSlot(N);
        NameSlot(N);
    }
}

void TForm1::ShowSlot(int Slot) {
    const TSlotProperties& P = SlotProps[Slot];
    TIcon Icon;
    ExtractSlotIcon(Icon, P.IconFile, P.IconIndex, SlotPath[Slot], ID[Slot]->IconImageSize());
    ID[Slot]->SetIcon(&Icon);
    ID[Slot]->Hint = SlotHint[Slot].Wide();
}

void TForm1::FormCloseQuery(TObject*, bool&) {
    // The writes reach the file in one step: a program killed during the
    // save leaves the old file or the new one, never a part of either.
    Ini->BeginUpdate();
    try {
        TTabSheet* Sheets[] = {TabSheet1, TabSheet2, TabSheet3};
        Ini->SavePlacement(Window, "Form", Form1);
        for (int P = 0; P < 3; ++P) Ini->WriteText(TabSetting, "Tab" + Key(P + 1), Sheets[P]->Caption());
        Ini->WriteText(TabSetting, "TabPos", PageControl1->TabPosition() == tpBottom ? "tpBottom" : "tpTop");
        for (int N = 1; N <= SlotCount; ++N) {
            Ini->WriteInt("State", Key(N), SlotState[N]);
            for (const TSlotTextField& F : SlotTextFields) Ini->WriteText(F.Section, Key(N), (this->*F.Values)[N].Ansi());
        }
        // The whole forms come after all of the old keys, so that a file made
        // afresh holds the old sections first, as an older Quonta makes them.
        for (int P = 0; P < 3; ++P) Ini->WriteWholeEntry(TabSetting, "Tab" + Key(P + 1), Sheets[P]->CaptionText());
        for (const TSlotTextField& F : SlotTextFields)
            for (int N = 1; N <= SlotCount; ++N) Ini->WriteWholeEntry(F.Section, Key(N), (this->*F.Values)[N]);
        // Only a property other than the default is kept, so that a file
        // without properties stays what it was; one set back goes, and its
        // section with it once empty.
        for (const PropertySection& S : PropertySections)
            for (int N = 1; N <= SlotCount; ++N) {
                const TSlotProperties& P = SlotProps[N];
                if (S.Text) {
                    const TText& Value = P.*S.Text;
                    if (Value.Empty())
                        Ini->DeleteKey(S.Name, Key(N));
                    else
                        Ini->WriteText(S.Name, Key(N), Value.Ansi());
                    Ini->WriteWholeEntry(S.Name, Key(N), Value);
                } else if (P.*S.Number == 0) {
                    Ini->DeleteKey(S.Name, Key(N));
                } else {
                    Ini->WriteInt(S.Name, Key(N), P.*S.Number);
                }
            }
    } catch (...) {
        Ini->CancelUpdate();
        throw;
    }
    Ini->EndUpdate();
}

void TForm1::FormShortCut(uint16_t Key, TShiftState Shift, bool Repeat, bool& Handled) {
    if (Shift.Contains(ssAlt)) return;
    const bool Back = Shift.Contains(ssShift);
    if (Shift.Contains(ssCtrl)) {
        int Step = 0;
        if (Key == vk::Tab) Step = Back ? -1 : 1;
        if (Key == vk::Next && !Back) Step = 1;
        if (Key == vk::Prior && !Back) Step = -1;
        if (Step) {
            SwitchPage(Step);
            Handled = true;
        }
        return;
    }
    if (Key == vk::Tab) {
        SelectNext(!Back);
        Handled = true;
        return;
    }
    if (Back) return;
    // Delete on a slot asks its menu's question.
    if (Key == vk::Delete && !Shift.Contains(ssCtrl)) {
        auto* Slot = ObjectAs<TIconButton>(FocusedControl());
        if (!Slot || Slot->Tag < 1 || Slot->Tag > SlotCount) return;
        Handled = true;
        DeleteClick(Slot->Tag);
        return;
    }
    int Place = 0;
    if (Key >= vk::Digit1 && Key < vk::Digit1 + SlotsPerPage) Place = Key - vk::Digit1 + 1;
    if (Key >= vk::Numpad1 && Key < vk::Numpad1 + SlotsPerPage) Place = Key - vk::Numpad1 + 1;
    if (!Place) return;
    Handled = true;
    // A key held down starts the program once, as a click does.
    if (Repeat || !PageControl1->ActivePage()) return;
    ID1Click(ID[static_cast<size_t>(PageControl1->ActivePage()->PageIndex() * SlotsPerPage + Place)]);
}

void TForm1::SwitchPage(int Step) {
    const int Count = PageControl1->PageCount();
    if (Count == 0) return;
    const int Current = PageControl1->ActivePage() ? PageControl1->ActivePage()->PageIndex() : 0;
    const int Next = ((Current + Step) % Count + Count) % Count;
    auto* Slot = ObjectAs<TIconButton>(FocusedControl());
    PageControl1->SetActivePage(PageControl1->Pages(Next));
    if (Slot && Slot->Tag >= 1 && Slot->Tag <= SlotCount)
        ID[static_cast<size_t>(Next * SlotsPerPage + (Slot->Tag - 1) % SlotsPerPage + 1)]->SetFocus();
}

void TForm1::NameSlot(int Slot) {
    const size_t N = static_cast<size_t>(Slot);
    TIconButton* B = ID[N];
    std::wstring Name = SlotHint[N].Wide();
    if (SlotState[N] == 1 && Name.empty()) {
        const std::wstring Path = SlotPath[N].Wide();
        const size_t Sep = Path.find_last_of(L"\\:");
        Name = Sep == std::wstring::npos ? Path : Path.substr(Sep + 1);
    }
    B->AccessibleName = SlotState[N] == 1 ? Name
                                          : (SlotState[N] == 0 ? L"未登録 " : L"無効 ") + AnsiToWide(IntToStr(Slot));
    B->AccessibleUnavailable = SlotState[N] != 0 && SlotState[N] != 1;
    B->AccessibleChanged();
}

void TForm1::ID1Click(TObject* Sender) {
    // Keys and screen readers reach here too: behind a modal window, as for a
    // click, nothing happens.
    if (!AcceptsInput()) return;
    auto* Button = ObjectAs<TIconButton>(Sender);
    if (!Button) return;
    int N = Button->Tag;
    if (N < 1 || N > SlotCount) return;
    if (SlotState[N] == 1) {
        StartSlot(N, {});
    } else if (SlotState[N] == 0) {
        if (!OpDlg->Execute()) return;
        RegisterSlot(Button, OpDlg->FileName);
    }
}

void TForm1::RegisterSlot(TIconButton* Button, const std::wstring& F) {
    const int N = Button->Tag;
    const TText Path = PathText(F);
    const TText Hint = DisplayName(Path);
    TIcon Icon;
    Icon.ExtractFrom(ResolveProgram(Path).Path, 0, Button->IconImageSize());
    Button->Hint = Hint.Wide();
    Button->SetIcon(&Icon);
    SlotPath[N] = Path;
    SlotState[N] = 1;
    SlotHint[N] = Hint;
    NameSlot(N);
}

void TForm1::IDDropFiles(TObject* Sender, const std::vector<std::wstring>& Files) {
    auto* Button = ObjectAs<TIconButton>(Sender);
    if (!Button) return;
    const int N = Button->Tag;
    if (N < 1 || N > SlotCount) return;
    // Behind the open-file dialog or a message box the window takes no input,
    // dropped files included: the slot must not change under the dialog.
    if (!AcceptsInput()) return;
    if (SlotState[N] == 1) {
        StartSlot(N, Files);
    } else if (SlotState[N] == 0) {
        for (const std::wstring& F : Files) {
            const std::wstring Target = EndsWithNoCase(F, L".lnk") ? ShortcutTarget(F) : F;
            // The program that a click will start must be there, not its 32-bit namesake.
            if (!EndsWithNoCase(Target, L".exe") || !IsExistingFile(NativePath(Target))) continue;
            RegisterSlot(Button, Target);
            return;
        }
    }
}

void TForm1::DeleteClick(int Slot) {
    if (Application->MessageBox(L"このボタンを削除します。よろしいですか？", L"削除確認", mb::YesNo | mb::IconQuestion) !=
        idc::Yes)
        return;
    ID[Slot]->SetIcon(nullptr);
    ID[Slot]->Hint.clear();
    SlotState[Slot] = 0;
    SlotPath[Slot] = TText();
    SlotHint[Slot] = TText();
    SlotProps[Slot] = TSlotProperties();
    NameSlot(Slot);
}

void TForm1::SetSlot(int Slot, const TText& Path, const TText& Hint, const TSlotProperties& Properties) {
    SlotPath[Slot] = Path;
    SlotHint[Slot] = Hint;
    SlotProps[Slot] = Properties;
    SlotState[Slot] = 1;
    ShowSlot(Slot);
    NameSlot(Slot);
}

void TForm1::StartSlot(int Slot, const std::vector<std::wstring>& Dropped) {
    const TSlotProperties& P = SlotProps[Slot];
    const std::wstring Refusal =
        StartProgram(ResolveProgram(P.Reference.Empty() ? SlotPath[Slot] : P.Reference), Dropped, P.Launch());
    if (!Refusal.empty()) Application->MessageBox(Refusal, L"起動できません", mb::IconError);
}

void TForm1::PropertyClick(int Slot) {
    if (SlotState[Slot] != 1 || !AcceptsInput()) return;
    if (!PropDlg) Application->CreateForm(PropDlg);
    PropDlg->Execute(Slot);
}

void TForm1::settingClick(TObject*) {
    if (FormSet) FormSet->Show();
}

void TForm1::N1Click(TObject*) {
    N1->Checked = !N1->Checked;
    SetTopmost(N1->Checked);
}

void TForm1::Help1Click(TObject*) {
    // A bare name would be looked for from the current directory, and the
    // open-file dialog moves that while the user browses: the help files ship
    // beside the program, so name them there. The quit request at the end uses
    // the same name.
    const std::wstring Folder = LauncherFolder();
    // Where Windows has no WinHelp viewer, the same topics open as a page.
    if (!TApplication::HasWinHelp()) {
        Application->ShowHelpPage(Folder + L"quonta.html");
        return;
    }
    Application->HelpFile = Folder + L"quonta.hlp";
    Application->HelpCommand(help::Contents, 0);
}

void TForm1::About1Click(TObject*) {
    if (AboutBox) AboutBox->ShowModal();
}

void TForm1::Exit1Click(TObject*) { Close(); }
