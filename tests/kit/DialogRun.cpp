/*
 * Runs a template dialog whose procedure finds its DialogRun through one static pointer, set for
 * the length of run(). So one DialogRun can be running at a time.
 */
#include "tests/kit/DialogRun.h"

namespace kit {

DialogRun* DialogRun::running_ = nullptr;

DialogRun::DialogRun(int templateId) : templateId_(templateId) { closeWhenDone(0); }

DialogRun& DialogRun::then(Step step) {
    // The wrapper holds this, so the DialogRun must outlive its queued steps.
    StepRun::then([this, step = std::move(step)] { step(*this); });
    return *this;
}

int DialogRun::run() {
    running_ = this;
    const int result = DialogBoxParam(GetAppInstance(), templateId_, HWND{}, &DialogRun::dialogProc, 0);
    running_ = nullptr;
    return result;
}

BOOL DialogRun::dialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    DialogRun* self = running_;
    if (!self) return FALSE;
    switch (msg) {
        case WM_INITDIALOG:
            self->dialog_ = dialog;
            return TRUE;
        case WM_COMMAND:
            // The cast to short keeps negative ids: 0xFFFF in the low word is recorded as -1.
            self->commands.push_back({static_cast<short>(wParam), HIWORD(lParam)});
            if (self->onCommand) self->onCommand(*self, static_cast<short>(wParam), HIWORD(lParam));
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace kit
