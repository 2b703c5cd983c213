#include "Unit3.h"

TFormSet* FormSet = nullptr;

TFormSet::TFormSet(TComponent* AOwner) : TForm(AOwner, L"TFormSet") {
    Name = "FormSet";
    BorderStyle = bsSingle;
    BorderIcons = biSystemMenu | biMinimize | biMaximize;
    SetCaptionW(L"タブ設定");
    SetBounds(249, 310, 0, 0);
    SetClientSize(518, 215);
}
