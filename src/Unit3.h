// The tab settings dialog: the captions of the three tabs and where the tab row sits.
#pragma once

#include "Forms.h"

class TFormSet : public TForm {
public:
    explicit TFormSet(TComponent* AOwner);
};

extern TFormSet* FormSet;
