// A modal dialog from a test template on a StepRun: its procedure records every
// WM_COMMAND it receives, the steps run whenever a modal loop waits for input, and
// when they are done the dialog ends (with 0), so that a script's last step is the
// end of its test.
#pragma once

#include <functional>
#include <vector>

#include "platform/resources/Resources.h"
#include "tests/kit/StepRun.h"

namespace kit {

struct Command {
    int id;
    WORD code;
    bool operator==(const Command&) const = default;
};

class DialogRun : public StepRun {
public:
    using Step = std::function<void(DialogRun&)>;

    // The template `templateId` of the resources installed when the dialog runs.
    explicit DialogRun(int templateId);

    using StepRun::then;
    DialogRun& then(Step step);
    // Runs the dialog to its end; returns DialogBoxParam's result.
    int run();

    HWND dialog() const { return dialog_; }
    HWND item(int id) const { return GetDlgItem(dialog_, id); }
    // A point of control `id` in its client coordinates, on the screen; its centre.
    POINT at(int id, int x, int y) const { return StepRun::at(item(id), x, y); }
    POINT centreOf(int id) const { return StepRun::centreOf(item(id)); }

    std::vector<Command> commands;
    // Called for each command after it was recorded.
    std::function<void(DialogRun&, int id, WORD code)> onCommand;

private:
    static BOOL dialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
    static DialogRun* running_;

    int templateId_;
    HWND dialog_;
};

}  // namespace kit
