// A fresh headless screen for a test, in process, and a script of steps played on
// it: a step runs each time the application waits for input (an empty queue inside
// a modal loop), one step each time, and the input a step queues arrives before the
// next one runs.
//
// A window that nobody expected fails the test instead of being passed over:
// - When the steps are for one dialog (`stepsFor`), a message box over it is
//   recorded and closed with Enter without using up a step; the test reads the
//   texts with `boxes()`, and a box it never read fails it when the run ends. Any
//   other window over the dialog fails the test at once and is closed, unless the
//   next step is for it by its caption (`thenOn`).
// - While the application is busy as `busyWhile` tells (a print job that waits for
//   its server, with its status box on top), its waits are not the test's: only a
//   step planned for that (`thenWhileBusy`) runs then, and one planned for that that
//   finds the application no longer busy fails the test.
// - When the application waits and no step is left, the test fails and the window
//   on top is closed, so that the run ends; unless the script says that the
//   windows are then closed quietly (`closeWhenDone`: its last step is the end).
// Every step must have run when the StepRun ends.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/user/User.h"

namespace kit {

class StepRun {
public:
    using Step = std::function<void()>;

    // Installs a fresh headless backend with a screen of `pixelsPerInch` and
    // registers the system's window classes. One StepRun at a time: the next one's
    // screen replaces this one's.
    explicit StepRun(int pixelsPerInch = 96);
    virtual ~StepRun();
    StepRun(const StepRun&) = delete;
    StepRun& operator=(const StepRun&) = delete;

    StepRun& then(Step step);
    // A step for the window with this caption over the dialog of the steps (a
    // dialog that the dialog opens), which must be on top when it runs.
    StepRun& thenOn(std::string caption, Step step);
    // Takes back the step planned last, which has not run (a step for a window that
    // did not come).
    void withdrawLastStep();
    void busyWhile(std::function<bool()> busy) { busy_ = std::move(busy); }
    StepRun& thenWhileBusy(Step step);
    std::size_t stepsLeft() const { return steps_.size(); }
    // When the steps are done, each window on top is ended with `result`, quietly.
    void closeWhenDone(int result);
    // The steps are for the window that `window` names when the application waits
    // (a dialog's handle exists only once it runs).
    void stepsFor(std::function<HWND()> window);
    // The texts of the message boxes recorded so far, in order; reading them is
    // looking at them.
    const std::vector<std::string>& boxes();

    HeadlessBackend& screen() const { return *screen_; }
    // The StepRun that exists now (for helpers that are handed none).
    static StepRun& current();

    // The window on top and its controls.
    HWND top() const;
    HWND item(int id) const { return GetDlgItem(top(), id); }
    std::string text(int id) const { return GetWindowText(item(id)); }
    std::string caption() const { return GetWindowText(top()); }
    // The message of the message box on top ("" when the top is no message box).
    std::string boxText() const { return text(-1); }
    int focusId() const { return GetDlgCtrlID(GetFocus()); }
    // The selection of the edit control `id`: its start and end.
    std::pair<int, int> selection(int id) const;

    // Input, queued; it arrives before the next step runs.
    void key(int virtualKey, unsigned modifiers = 0);
    void keyDown(int virtualKey, unsigned modifiers = 0);
    void keyUp(int virtualKey, unsigned modifiers = 0);
    void type(const std::string& utf8);
    // A left click at the centre of the control `id` of the window on top.
    void click(int id);
    void click(POINT screenPoint);
    void mouseDown(POINT screenPoint, unsigned modifiers = 0, int clicks = 1, int button = 1);
    void mouseMove(POINT screenPoint);
    void mouseUp(POINT screenPoint, int button = 1);
    // Selects the whole text of the focused edit control `id` and types `text` over
    // it (an empty text empties the field).
    void retype(int id, const std::string& text);
    // Gives the edit control `id` the focus, then retypes it.
    void fill(int id, const std::string& text);
    // Lets `ms` milliseconds of the virtual clock pass; timers fire on the way.
    void letTimePass(std::uint32_t ms) { screen_->letTimePass(ms); }

    // A window's centre, and a point in its client area, on the screen.
    static POINT centreOf(HWND window);
    static POINT at(HWND window, int x, int y);
    // The screen as painted now.
    Pixmap shot() const;

    // How a failure is told: by default it fails the running test.
    std::function<void(const std::string& what)> onFailure;

private:
    void onIdle();
    void runNextStep();
    void queue(BackendEvent::Type type, int virtualKey, unsigned modifiers);
    void queueMouse(BackendEvent::Type type, POINT screenPoint, int button, unsigned modifiers = 0,
                    int clicks = 1);
    void fail(const std::string& what);
    // Ends the window on top with `result`; destroys it when it is on top again.
    void closeTop(int result);

    struct Planned {
        Step step;
        std::string on;          // the caption of the window it is for; "": the dialog of the steps
        bool whileBusy = false;  // for while the application is busy
    };

    static StepRun* current_;

    HeadlessBackend* screen_;
    std::deque<Planned> steps_;
    std::function<HWND()> stepsFor_;
    std::function<bool()> busy_;
    bool closeWhenDone_ = false;
    int doneResult_ = IDCANCEL;
    HWND lastClosed_;
    std::vector<std::string> boxes_;
    std::size_t boxesSeen_ = 0;
};

}  // namespace kit
