/*
 * Applies a form's stored layout. PlaceForm positions the form. ApplyLayout gives a control one
 * table row, which LayoutRow finds by name, and its parent is looked up among the form's
 * components.
 */
#include "FormLayout.h"

#include "SysUtils.h"

void PlaceForm(TForm& Form, const TFormBounds& B) {
    const TScaler& S = Form.Scaler();
    // The left and top edges go through the scaler. The outer size is given as 0 because the
    // client size set next decides the window's size.
    Form.SetBounds(S.Scale(B.Left), S.Scale(B.Top), 0, 0);
    Form.SetClientSize(B.ClientWidth, B.ClientHeight);
}

TWinControl* FindWinControl(TForm& Form, const char* Name) {
    for (TComponent* C : Form.Components())
        if (C->Name == Name) return ObjectAs<TWinControl>(C);
    return nullptr;
}

// Searches the rows in order with strcmp, so a duplicated name always yields its first row; a name
// with no row throws.
const TControlLayout& LayoutRow(const TControlLayout* Table, size_t Count, const char* Name) {
    for (size_t I = 0; I < Count; ++I)
        if (std::strcmp(Table[I].Name, Name) == 0) return Table[I];
    throw Exception(L"レイアウトにないコントロールです");
}

void ApplyLayout(TForm& Form, TControl* Control, const TControlLayout& L) {
    Control->Name = L.Name;
    // A row with no parent goes on the form itself. A named parent must already carry its name, so
    // its own row has to be applied first.
    TWinControl* Parent = L.Parent ? FindWinControl(Form, L.Parent) : &Form;
    // A parent that the form lacks is as much a fault of the table as a missing row.
    if (!Parent) throw Exception(L"レイアウトにないコントロールです");
    Control->SetParent(Parent);
    Control->SetDesignBounds({L.Left, L.Top, L.Left + L.Width, L.Top + L.Height});
    Control->SetTabOrder(L.TabOrder);
    if (L.Caption) Control->SetCaptionW(L.Caption);
}
