// The screen reader's view of the program: started at start-up, only on the
// desktop and only when an accessibility bus is wanted; otherwise nothing of it
// (no thread, no library) is in the process.
#pragma once

#include <string>
#include <vector>

#include "platform/access/AccessibleTree.h"

namespace a11y {

// Loads the module at `modulePath` and starts it over the window system, when
// accessibilityWanted(). True when it runs. The classes tell how the
// application's own window classes are heard.
bool startAccessibility(const std::string& modulePath, std::vector<AccessibleClass> classes);

}  // namespace a11y
