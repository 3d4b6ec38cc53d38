// The three-dimensional button library: its two entries and the window class
// "LWCtl3dBtn" that exists between them.
#pragma once

#include "platform/WinTypes.h"

// Registration entry (ordinal 12): registers "LWCtl3dBtn" for `instance`. FALSE
// when the class exists already or cannot be registered.
BOOL Ctl3dRegister(HINSTANCE instance);
// Release entry (ordinal 13): unregisters the class. FALSE when it is not
// registered for `instance` or buttons of it still exist.
BOOL Ctl3dUnregister(HINSTANCE instance);
