// The window classes that the dialogs of the application need, registered by the
// start-up before the first dialog and released after the last.
#pragma once

#include "platform/WinTypes.h"

// "Bevel", "LWwsText", "LWwsCheck", then the button library; the first failure
// ends it with FALSE and the later steps are not taken.
BOOL registerControlClasses();
// The three classes released in the same order, then the button library; the
// first failure ends it with FALSE.
BOOL unregisterControlClasses();
