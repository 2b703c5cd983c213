#include "FormLayout.h"

#include "SysUtils.h"

TWinControl* FindWinControl(TForm& Form, const char* Name) {
    for (TComponent* C : Form.Components())
        if (C->Name == Name) return dynamic_cast<TWinControl*>(C);
    return nullptr;
}

void ApplyLayout(TForm& Form, TControl* Control, const TControlLayout* Table, size_t Count, const char* Name) {
    for (size_t I = 0; I < Count; ++I) {
        const TControlLayout& L = Table[I];
        if (std::strcmp(L.Name, Name) != 0) continue;
        Control->Name = L.Name;
        TWinControl* Parent = L.Parent ? FindWinControl(Form, L.Parent) : &Form;
        if (!Parent) throw Exception(L"レイアウトの親コントロールが見つかりません");
        Control->SetParent(Parent);
        Control->SetBounds(L.Left, L.Top, L.Width, L.Height);
        Control->SetTabOrder(L.TabOrder);
        if (L.Caption) Control->SetCaptionW(L.Caption);
        return;
    }
    throw Exception(L"レイアウトにないコントロールです");
}
