// Registration of the window system's standard control classes for the system
// instance HINSTANCE{}: "static", "edit", "button" and "listbox". registerSystemClasses()
// calls them once; each fails quietly when its class exists already.
#pragma once

void registerStaticControl();
void registerEditControl();
void registerButtonControl();
void registerListBoxControl();
