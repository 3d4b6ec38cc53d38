/*
 * Plays planned steps from an idle handler on the headless backend. Each time the application
 * waits, the handler picks one course: run the next step, leave a busy application alone, record
 * and dismiss a message box, or report a failure and close what is on top. Keys and mouse input
 * that a step sends are only queued, so they take effect after the step returns. Failures found on
 * the way go through one replaceable callback, and the destructor reports steps that did not run
 * and boxes that were not read.
 */
#include "tests/kit/StepRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/user/Introspection.h"

namespace kit {

StepRun* StepRun::current_ = nullptr;

StepRun::StepRun(int pixelsPerInch) {
    if (current_) {
        std::fputs("kit::StepRun: a second one while the first still runs\n", stderr);
        std::abort();
    }
    current_ = this;
    auto backend = std::make_unique<HeadlessBackend>(pixelsPerInch);
    // The backend is handed over on the next line, so only this plain pointer is kept for queueing
    // input and taking pictures.
    screen_ = backend.get();
    setBackend(std::move(backend));
    registerSystemClasses();
    onFailure = [](const std::string& what) { ADD_FAILURE() << what; };
    screen_->setIdleHandler([this](HeadlessBackend&) { onIdle(); });
}

StepRun::~StepRun() {
    current_ = nullptr;
    // The handler holds `this`, so it has to go before the members do.
    screen_->setIdleHandler(nullptr);
    if (!steps_.empty()) fail(std::to_string(steps_.size()) + " steps did not run");
    // With three boxes recorded and `boxes()` last called after the second, only the third is
    // reported.
    for (std::size_t i = boxesSeen_; i < boxes_.size(); ++i) {
        fail("a message box that the test did not look at: \"" + boxes_[i] + "\"");
    }
}

StepRun& StepRun::current() {
    if (!current_) {
        std::fputs("kit::StepRun: none exists\n", stderr);
        std::abort();
    }
    return *current_;
}

StepRun& StepRun::then(Step step) {
    steps_.push_back({std::move(step), {}});
    return *this;
}

StepRun& StepRun::thenOn(std::string caption, Step step) {
    steps_.push_back({std::move(step), std::move(caption)});
    return *this;
}

StepRun& StepRun::thenWhileBusy(Step step) {
    steps_.push_back({std::move(step), {}, true});
    return *this;
}

void StepRun::closeWhenDone(int result) {
    closeWhenDone_ = true;
    doneResult_ = result;
}

void StepRun::stepsFor(std::function<HWND()> window) { stepsFor_ = std::move(window); }

void StepRun::withdrawLastStep() {
    if (!steps_.empty()) steps_.pop_back();
}

const std::vector<std::string>& StepRun::boxes() {
    // Boxes recorded after this call count as unread until the next call, even though the returned
    // reference will show them.
    boxesSeen_ = boxes_.size();
    return boxes_;
}

HWND StepRun::top() const {
    // The last window in the list is taken as the topmost.
    const std::vector<HWND> tops = user::visibleTopLevelWindows();
    return tops.empty() ? HWND{} : tops.back();
}

void StepRun::onIdle() {
    // The plain case first and alone: a benchmark times what follows a step.
    const bool named = !steps_.empty() && !steps_.front().on.empty();
    if (!named && !stepsFor_ && !busy_ && !steps_.empty()) {
        runNextStep();
        return;
    }
    if (busy_) {
        // Returning without a step leaves this wait to the application; a planned step stays in
        // the queue until its time comes.
        if (busy_()) {
            if (!steps_.empty() && steps_.front().whileBusy) runNextStep();
            return;
        }
        // Steps planned for a busy time are dropped with a failure each, so that the ordinary
        // steps behind them can still run.
        while (!steps_.empty() && steps_.front().whileBusy) {
            fail("a step for while the application is busy, but it is not (\"" + caption() + "\" on top)");
            steps_.pop_front();
        }
    }
    const HWND over = top();
    // A step for a window by its caption runs with that window on top.
    if (named && over && caption() == steps_.front().on) {
        runNextStep();
        return;
    }
    // This comes after the check by caption, because a window that `thenOn` expects is not the
    // dialog of the steps either and would be failed here.
    if (stepsFor_) {
        const HWND own = stepsFor_();
        // `own` is null until the dialog exists; the check is then passed over.
        if (own && over && over != own) {
            if (user::isMessageBox(over)) {
                // Its message is its static child with id -1.
                boxes_.push_back(GetWindowText(GetDlgItem(over, -1)));
                // The key is only queued, so the box closes after this handler returns, and the
                // next step waits for a later idle call.
                key(VK_RETURN);
            } else {
                fail("a window that the steps are not for is on top: \"" + caption() + "\"");
                closeTop(IDCANCEL);
            }
            return;
        }
    }
    if (named) {
        fail("the step for \"" + steps_.front().on + "\" finds \"" + caption() + "\" on top");
        // The step is dropped, or it would fail again at every wait and block those behind it.
        steps_.pop_front();
        return;
    }
    if (steps_.empty()) {
        if (!closeWhenDone_)
            fail("the application waits for input (\"" + caption() + "\"), but no step is left");
        // One window is closed at each wait, so nested dialogs end one after the other from the
        // top.
        closeTop(closeWhenDone_ ? doneResult_ : IDCANCEL);
        return;
    }
    runNextStep();
}

void StepRun::runNextStep() {
    // The step is taken out of the queue before it is called. It may plan further steps or open a
    // dialog whose waits enter `onIdle` again, and it would then be run a second time if it were
    // still in front.
    Step step = std::move(steps_.front().step);
    steps_.pop_front();
    step();
}

void StepRun::fail(const std::string& what) { onFailure(what); }

void StepRun::closeTop(int result) {
    const HWND window = top();
    if (!window) {
        // A modal loop without a visible window: nothing a step could end.
        fail("the application waits for input with no window shown");
        // _Exit runs no destructors and need not flush streams, so the test output is written out
        // first.
        std::fflush(stdout);
        std::_Exit(1);
    }
    // The first attempt ends the window as a dialog. If the same window is on top at the next
    // attempt, that did not remove it, and it is destroyed.
    if (window == lastClosed_) {
        DestroyWindow(window);
    } else {
        EndDialog(window, result);
    }
    lastClosed_ = window;
}

std::pair<int, int> StepRun::selection(int id) const {
    const LRESULT sel = SendMessage(item(id), EM_GETSEL, 0, 0);
    // The answer packs the start into the low word and the end into the high word, so each is at
    // most 65535.
    return {LOWORD(sel), HIWORD(sel)};
}

void StepRun::key(int virtualKey, unsigned modifiers) { screen_->queueKey(virtualKey, modifiers); }

void StepRun::keyDown(int virtualKey, unsigned modifiers) {
    queue(BackendEvent::Type::KeyDown, virtualKey, modifiers);
}

void StepRun::keyUp(int virtualKey, unsigned modifiers) {
    queue(BackendEvent::Type::KeyUp, virtualKey, modifiers);
}

void StepRun::type(const std::string& utf8) { screen_->queueText(utf8); }

void StepRun::click(int id) {
    const HWND control = item(id);
    if (!control) {
        fail("no control " + std::to_string(id) + " in \"" + caption() + "\"");
        return;
    }
    click(centreOf(control));
}

void StepRun::click(POINT screenPoint) { screen_->queueClick(screenPoint); }

void StepRun::mouseDown(POINT screenPoint, unsigned modifiers, int clicks, int button) {
    queueMouse(BackendEvent::Type::MouseDown, screenPoint, button, modifiers, clicks);
}

void StepRun::mouseMove(POINT screenPoint) { queueMouse(BackendEvent::Type::MouseMove, screenPoint, 0); }

void StepRun::mouseUp(POINT screenPoint, int button) {
    queueMouse(BackendEvent::Type::MouseUp, screenPoint, button);
}

void StepRun::queue(BackendEvent::Type type, int virtualKey, unsigned modifiers) {
    BackendEvent e;
    e.type = type;
    e.virtualKey = virtualKey;
    e.modifiers = modifiers;
    screen_->queueEvent(e);
}

void StepRun::queueMouse(BackendEvent::Type type, POINT screenPoint, int button, unsigned modifiers,
                         int clicks) {
    BackendEvent e;
    e.type = type;
    e.point = screenPoint;
    e.button = button;
    e.modifiers = modifiers;
    e.clicks = clicks;
    screen_->queueEvent(e);
}

void StepRun::retype(int id, const std::string& text) {
    // Queued keys go to whatever has the focus, not to `id`, so the focus is checked first.
    if (focusId() != id)
        fail("retype " + std::to_string(id) + ": the focus is in " + std::to_string(focusId()));
    // The range is packed into one value, start 0 and end 0xFFFF. It is set at once, so the whole
    // text is already selected when the queued input arrives and replaces it.
    SendMessage(item(id), EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    if (text.empty()) {
        // An empty text would queue nothing and leave the selection standing, so Delete removes
        // it.
        key(VK_DELETE);
    } else {
        type(text);
    }
}

void StepRun::fill(int id, const std::string& text) {
    // The focus moves at once, not through the queue, so the check in `retype` already sees it.
    SetFocus(item(id));
    retype(id, text);
}

POINT StepRun::centreOf(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT StepRun::at(HWND window, int x, int y) {
    POINT p{x, y};
    ClientToScreen(window, &p);
    return p;
}

Pixmap StepRun::shot() const {
    // Windows that still wait for painting are drawn first, or the picture would show their old
    // content.
    user::paintPending();
    return screen_->composeScreen();
}

}  // namespace kit
