/*
 * Shows the open-file dialog belonging to its owning form's window.
 */
#include "Dialogs.h"

#include "Controls.h"

bool TOpenDialog::Execute() {
    auto* Form = ObjectAs<TWinControl>(Owner());
    return Execute(Form ? Form->Handle() : nullptr);
}
