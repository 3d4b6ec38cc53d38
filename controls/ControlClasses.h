// Registration of the application's own window classes. The start-up registers
// them in the order "Bevel", "LWwsText", "LWwsCheck" and releases them in the same
// order; each call gives the platform's result (0 or FALSE on failure).
#pragma once

#include "platform/user/User.h"

ATOM registerBevelClass(HINSTANCE instance);
BOOL unregisterBevelClass(HINSTANCE instance);

ATOM registerMarkupTextClass(HINSTANCE instance);
BOOL unregisterMarkupTextClass(HINSTANCE instance);

ATOM registerCheckBoxClass(HINSTANCE instance);
BOOL unregisterCheckBoxClass(HINSTANCE instance);
