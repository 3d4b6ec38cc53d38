/*
 * Plays a script from the backend's idle handler. run() installs the handler and blocks in
 * DialogBoxParam; an idle call plays the next step or, when none is left, ends the dialog with 0.
 * Input methods just queue backend events, so their effect shows in a later step. The static
 * dialog procedure finds its object through running_, which is set for the length of run().
 */
#include "DialogScript.h"

#include <memory>

#include "platform/user/Introspection.h"

// Null outside run(). There is one pointer for the process, so scripts run one after another and
// not nested.
DialogScript* DialogScript::running_ = nullptr;

HeadlessBackend& DialogScript::screen(const resources::ResourceTable& resources) {
    HeadlessBackend& s = screen();
    resources::install(resources);
    return s;
}

HeadlessBackend& DialogScript::screen() {
    static HeadlessBackend* headless = [] {
        auto owned = std::make_unique<HeadlessBackend>();
        // Taken before the move, which leaves `owned` empty; the backend's owner is then whoever
        // setBackend gave it to.
        HeadlessBackend* raw = owned.get();
        setBackend(std::move(owned));
        registerSystemClasses();
        return raw;
    }();
    return *headless;
}

DialogScript& DialogScript::then(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

int DialogScript::run() {
    HeadlessBackend& s = screen();
    running_ = this;
    s.setIdleHandler([this](HeadlessBackend&) {
        if (next_ < steps_.size()) {
            // Advanced before the call, so a step that opens a nested modal loop goes on with the
            // next step and is not played again.
            steps_[next_++](*this);
        } else {
            EndDialog(dialog_, 0);
        }
    });
    const int result = DialogBoxParam(GetAppInstance(), templateId_, HWND{}, &DialogScript::dialogProc, 0);
    // The handler captures this object, so it must not outlive the run.
    s.setIdleHandler(nullptr);
    running_ = nullptr;
    return result;
}

BOOL DialogScript::dialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    DialogScript* self = running_;
    if (!self) {
        return FALSE;
    }
    switch (msg) {
        case WM_INITDIALOG:
            self->dialog_ = dialog;
            return TRUE;
        case WM_COMMAND:
            // The cast keeps the sign of an id: 0xFFFF is recorded as -1.
            self->commands.push_back({static_cast<short>(wParam), HIWORD(lParam)});
            if (self->onCommand) {
                self->onCommand(*self, static_cast<short>(wParam), HIWORD(lParam));
            }
            return TRUE;
        default:
            return FALSE;
    }
}

void DialogScript::key(int virtualKey, unsigned modifiers) {
    keyDown(virtualKey, modifiers);
    keyUp(virtualKey, modifiers);
}

void DialogScript::keyDown(int virtualKey, unsigned modifiers) {
    BackendEvent e;
    e.type = BackendEvent::Type::KeyDown;
    e.virtualKey = virtualKey;
    e.modifiers = modifiers;
    screen().queueEvent(e);
}

void DialogScript::keyUp(int virtualKey, unsigned modifiers) {
    BackendEvent e;
    e.type = BackendEvent::Type::KeyUp;
    e.virtualKey = virtualKey;
    e.modifiers = modifiers;
    screen().queueEvent(e);
}

void DialogScript::type(const std::string& utf8) { screen().queueText(utf8); }

void DialogScript::mouseDown(POINT screenPoint, unsigned modifiers, int clicks) {
    BackendEvent e;
    e.type = BackendEvent::Type::MouseDown;
    e.point = screenPoint;
    e.button = 1;
    e.clicks = clicks;
    e.modifiers = modifiers;
    screen().queueEvent(e);
}

void DialogScript::mouseMove(POINT screenPoint) {
    BackendEvent e;
    e.type = BackendEvent::Type::MouseMove;
    e.point = screenPoint;
    screen().queueEvent(e);
}

void DialogScript::mouseUp(POINT screenPoint) {
    BackendEvent e;
    e.type = BackendEvent::Type::MouseUp;
    e.point = screenPoint;
    e.button = 1;
    screen().queueEvent(e);
}

void DialogScript::click(POINT screenPoint) {
    mouseDown(screenPoint);
    mouseUp(screenPoint);
}

void DialogScript::middleClick(POINT screenPoint) { screen().queueClick(screenPoint, 2); }

POINT DialogScript::at(int id, int x, int y) const {
    POINT p{x, y};
    ClientToScreen(item(id), &p);
    return p;
}

POINT DialogScript::centreOf(int id) const {
    RECT r;
    GetClientRect(item(id), &r);
    return at(id, r.width() / 2, r.height() / 2);
}

Pixmap DialogScript::shot() const {
    // Windows still waiting for a paint would otherwise appear with their old content.
    user::paintPending();
    return screen().composeScreen();
}
