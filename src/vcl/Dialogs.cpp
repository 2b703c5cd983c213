#include "Dialogs.h"

#include "Controls.h"

bool TOpenDialog::Execute() {
    auto* Form = dynamic_cast<TWinControl*>(Owner());
    return Execute(Form ? Form->Handle() : nullptr);
}
