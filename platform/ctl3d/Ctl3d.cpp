/*
 * Passes registration and removal on to the button class, turning bool into BOOL.
 */
#include "platform/ctl3d/Ctl3d.h"

#include "platform/ctl3d/Ctl3dButton.h"

BOOL Ctl3dRegister(HINSTANCE instance) { return Ctl3dButton::registerClass(instance) ? TRUE : FALSE; }

BOOL Ctl3dUnregister(HINSTANCE instance) { return Ctl3dButton::unregisterClass(instance) ? TRUE : FALSE; }
