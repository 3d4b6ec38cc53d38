#include "controls/ControlClasses.h"

#include "controls/BevelFrame.h"
#include "controls/CheckBox.h"
#include "controls/MarkupText.h"

namespace {

// Every class: style 0, no class extra bytes, no icon, no cursor, no background
// brush (the controls paint what they need and nothing is erased), no menu.
template <class Control>
ATOM registerControlClass(HINSTANCE instance) {
    WNDCLASS record;
    record.style = 0;
    record.lpfnWndProc = &Control::windowProc;
    record.cbClsExtra = 0;
    record.cbWndExtra = Control::windowExtraBytes;
    record.hInstance = instance;
    record.lpszMenuName = nullptr;
    record.lpszClassName = Control::className;
    return RegisterClass(&record);
}

template <class Control>
BOOL unregisterControlClass(HINSTANCE instance) {
    return UnregisterClass(Control::className, instance);
}

}  // namespace

ATOM registerBevelClass(HINSTANCE instance) { return registerControlClass<BevelFrame>(instance); }
BOOL unregisterBevelClass(HINSTANCE instance) { return unregisterControlClass<BevelFrame>(instance); }

ATOM registerMarkupTextClass(HINSTANCE instance) { return registerControlClass<MarkupText>(instance); }
BOOL unregisterMarkupTextClass(HINSTANCE instance) {
    return unregisterControlClass<MarkupText>(instance);
}

ATOM registerCheckBoxClass(HINSTANCE instance) { return registerControlClass<CheckBox>(instance); }
BOOL unregisterCheckBoxClass(HINSTANCE instance) { return unregisterControlClass<CheckBox>(instance); }
