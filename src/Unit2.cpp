#include "Unit2.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(TComponent* AOwner) : TForm(AOwner, L"TAboutBox") {
    Name = "AboutBox";
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    SetCaptionW(L"ﾊﾞｰｼﾞｮﾝ情報");
    SetBounds(305, 117, 0, 0);
    SetClientSize(298, 186);
}
