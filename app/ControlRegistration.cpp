/*
 * Ties the control classes and the button library to the application's instance handle, fetched
 * afresh in each function, so registering and releasing must see the same handle.
 */
#include "app/ControlRegistration.h"

#include "controls/ControlClasses.h"
#include "platform/ctl3d/Ctl3d.h"
#include "platform/framework/CWinApp.h"

BOOL registerControlClasses() {
    HINSTANCE instance = AfxGetInstanceHandle();
    if (!registerBevelClass(instance)) return FALSE;
    if (!registerMarkupTextClass(instance)) return FALSE;
    if (!registerCheckBoxClass(instance)) return FALSE;
    // Reached only with all three classes registered; the outcome of this call does not affect the
    // TRUE below.
    Ctl3dRegister(instance);
    return TRUE;
}

BOOL unregisterControlClasses() {
    HINSTANCE instance = AfxGetInstanceHandle();
    if (!unregisterBevelClass(instance)) return FALSE;
    if (!unregisterMarkupTextClass(instance)) return FALSE;
    if (!unregisterCheckBoxClass(instance)) return FALSE;
    Ctl3dUnregister(instance);
    return TRUE;
}
