// Runs a modal dialog from a test template on the headless screen and plays
// steps whenever the dialog waits for input; when the steps run out the dialog
// ends. The dialog records every WM_COMMAND it receives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/resources/Resources.h"
#include "platform/user/User.h"

struct Command {
    int id;
    WORD code;
    bool operator==(const Command&) const = default;
};

class DialogScript {
public:
    using Step = std::function<void(DialogScript&)>;

    // Sets the headless backend once per process and installs `resources`.
    static HeadlessBackend& screen(const resources::ResourceTable& resources);
    static HeadlessBackend& screen();

    explicit DialogScript(int templateId) : templateId_(templateId) {}

    DialogScript& then(Step step);
    // Runs the dialog to its end; returns DialogBoxParam's result.
    int run();

    HWND dialog() const { return dialog_; }
    HWND item(int id) const { return GetDlgItem(dialog_, id); }
    int focusId() const { return GetDlgCtrlID(GetFocus()); }

    // Input, queued on the backend; it arrives before the next step runs.
    void key(int virtualKey, unsigned modifiers = 0);
    void keyDown(int virtualKey, unsigned modifiers = 0);
    void keyUp(int virtualKey, unsigned modifiers = 0);
    void type(const std::string& utf8);
    void mouseDown(POINT screenPoint, unsigned modifiers = 0, int clicks = 1);
    void mouseMove(POINT screenPoint);
    void mouseUp(POINT screenPoint);
    void click(POINT screenPoint);
    // A press and release of the middle button.
    void middleClick(POINT screenPoint);
    // A point of control `id` in its client coordinates, on the screen.
    POINT at(int id, int x, int y) const;
    POINT centreOf(int id) const;

    // The screen as painted now.
    Pixmap shot() const;

    std::vector<Command> commands;
    // Called for each command after it was recorded.
    std::function<void(DialogScript&, int id, WORD code)> onCommand;

private:
    static BOOL dialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
    static DialogScript* running_;

    int templateId_;
    HWND dialog_;
    std::vector<Step> steps_;
    size_t next_ = 0;
};
