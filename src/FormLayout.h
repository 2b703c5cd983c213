// A form's stored layout as data: one row per control, read when the form is
// constructed. Properties peculiar to one control are set beside the table.
#pragma once

#include <cstddef>
#include <cstring>

#include "Forms.h"

struct TControlLayout {
    const char* Name;
    const char* Parent;  // the name of the parent control; none for the form itself
    int Left, Top, Width, Height;
    int TabOrder;            // -1 for a control that takes no focus
    const wchar_t* Caption;  // none for a control without one
};

// The form's control of that name, or none.
TWinControl* FindWinControl(TForm& Form, const char* Name);

// Gives Control its row of the table: name, parent, bounds, tab order, caption.
void ApplyLayout(TForm& Form, TControl* Control, const TControlLayout* Table, size_t Count, const char* Name);

template <class T, size_t N>
T* Place(TForm& Form, T* Control, const TControlLayout (&Table)[N], const char* Name) {
    ApplyLayout(Form, Control, Table, N, Name);
    return Control;
}
