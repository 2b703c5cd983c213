// The About box: product name, icon, version and a line about the program.
#pragma once

#include "Forms.h"

class TAboutBox : public TForm {
public:
    explicit TAboutBox(TComponent* AOwner);
};

extern TAboutBox* AboutBox;
