// Whether a screen reader wants the program's windows: an accessibility bus
// runs on the session bus and says that accessibility is on.
#pragma once

namespace a11y {

// NO_AT_BRIDGE is not 1, a session bus answers (without starting one), the name
// org.a11y.Bus has an owner and its org.a11y.Status says IsEnabled or
// ScreenReaderEnabled.
bool accessibilityWanted();

}  // namespace a11y
