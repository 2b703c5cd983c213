// A form's stored layout as data: its own bounds and one row per control,
// read when the form is constructed. Properties peculiar to one control are
// set beside the table. Every figure is at 96 dots per inch and reaches the
// window through the form's scaler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Forms.h"

// The form's outer corner on the screen and the size of its client area.
struct TFormBounds {
    int16_t Left, Top, ClientWidth, ClientHeight;
};

struct TControlLayout {
    const char* Name;
    const char* Parent;  // the name of the parent control; none for the form itself
    int16_t Left, Top, Width, Height;
    int16_t TabOrder;        // -1 for a control that takes no focus
    const wchar_t* Caption;  // none for a control without one
};

// Gives the form its bounds; its border is set first, since the outer size
// follows from it.
void PlaceForm(TForm& Form, const TFormBounds& Bounds);

// The form's control of that name, or none.
TWinControl* FindWinControl(TForm& Form, const char* Name);

// Gives Control a row of the table: name, parent, bounds, tab order, caption.
void ApplyLayout(TForm& Form, TControl* Control, const TControlLayout& Row);
// The row of that name.
const TControlLayout& LayoutRow(const TControlLayout* Table, size_t Count, const char* Name);

template <class T>
T* Place(TForm& Form, T* Control, const TControlLayout& Row) {
    ApplyLayout(Form, Control, Row);
    return Control;
}

template <class T, size_t N>
T* Place(TForm& Form, T* Control, const TControlLayout (&Table)[N], const char* Name) {
    return Place(Form, Control, LayoutRow(Table, N, Name));
}
