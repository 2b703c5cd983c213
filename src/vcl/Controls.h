// The controls of the class library: the base of every control (Control.h)
// and the windowed controls (WinControl.h).
#pragma once

#include "Control.h"
#include "WinControl.h"
