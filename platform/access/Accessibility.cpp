#include "platform/access/Accessibility.h"

#include <dlfcn.h>

#include <cstdio>
#include <memory>

#include "platform/access/AccessBus.h"

namespace a11y {

namespace {

// Both live as long as the process: the module's thread may still run when the
// program's own objects go at its end.
AccessibleTree* tree = nullptr;
AccessModule* module = nullptr;

void forwardEvent(user::WindowEvent event, HWND window) {
    if (module) module->windowEvent(event, window);
}

}  // namespace

bool startAccessibility(const std::string& modulePath, std::vector<AccessibleClass> classes) {
    if (module || !accessibilityWanted()) return false;
    void* library = dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "sumpad: no screen reader support: %s\n", dlerror());
        return false;
    }
    auto start = reinterpret_cast<AccessStart>(dlsym(library, accessStartSymbol));
    if (!start) {
        std::fprintf(stderr, "sumpad: no screen reader support in %s\n", modulePath.c_str());
        dlclose(library);
        return false;
    }
    tree = new AccessibleTree(std::move(classes));
    module = start(*tree);
    if (!module) {
        std::fputs("sumpad: the accessibility bridge did not start\n", stderr);
        return false;
    }
    // From here on this thread holds the lock but while it waits for input.
    module->lock().lock();
    setWaitLock(&module->lock());
    user::setWindowEventHook(forwardEvent);
    return true;
}

}  // namespace a11y
