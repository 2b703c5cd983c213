#include "Unit2.h"

#include "FormLayout.h"
#include "Version.h"

TAboutBox* AboutBox = nullptr;

namespace {

const TFormBounds Bounds = {305, 117, 298, 186};

const TControlLayout Layout[] = {
    {"Panel1", nullptr, 8, 8, 281, 129, 0, L""},
    {"ProgramIcon", "Panel1", 24, 24, 32, 32, -1, nullptr},
    {"ProductName", "Panel1", 72, 16, 185, 33, -1, L"Quonta"},
    {"Version", "Panel1", 152, 48, 113, 15, -1, L"Version  " QUONTA_VERSION_TEXT},
    {"Copyright", "Panel1", 8, 80, 112, 12, -1, L"(C)2026 Quonta team"},
    {"Label1", "Panel1", 8, 104, 265, 12, -1, L"最大15個のソフトを登録できるランチャーソフトです。"},
    {"BitBtn1", nullptr, 112, 150, 75, 25, 1, L"OK"},
};

}  // namespace

// As with the tab settings dialog, the windows wait for the first showing.
TAboutBox::TAboutBox(TComponent* AOwner) : TForm(AOwner, L"TAboutBox") {
    BeginLoading();
    Name = "AboutBox";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    SetCaptionW(L"ﾊﾞｰｼﾞｮﾝ情報");
    PlaceForm(*this, Bounds);

    Panel1 = Place(*this, new TPanel(this), Layout, "Panel1");
    Panel1->SetBevelInner(bvRaised);
    Panel1->SetBevelOuter(bvLowered);
    Panel1->SetColor(clBtnFace);
    ProgramIcon = Place(*this, new TImage(this), Layout, "ProgramIcon");
    ProgramIcon->IconResource = L"MAINICON";
    ProgramIcon->AutoSize = true;
    ProgramIcon->Center = true;
    ProductName = Place(*this, new TLabel(this), Layout, "ProductName");
    // Auto-size is off so the label keeps the box its layout row gives, however large its font is.
    ProductName->SetAutoSize(false);
    ProductName->SetColor(clBtnFace);
    SetDefaultFont(*ProductName, -24);
    ProductName->Font()->SetColor(clBlue);
    ProductName->Font()->SetStyle(fsItalic | fsUnderline);
    Version = Place(*this, new TLabel(this), Layout, "Version");
    Version->SetAutoSize(false);
    SetDefaultFont(*Version, -16);
    Version->Font()->SetColor(clRed);
    Version->Font()->SetStyle(fsItalic);
    Copyright = Place(*this, new TLabel(this), Layout, "Copyright");
    Label1 = Place(*this, new TLabel(this), Layout, "Label1");
    BitBtn1 = Place(*this, new TBitBtn(this), Layout, "BitBtn1");
    BitBtn1->SetKind(bkOK);
    BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
    EndLoading();
}

// The box is shown modally from the main window's menu, so closing it hands control back there.
void TAboutBox::BitBtn1Click(TObject*) { Close(); }
