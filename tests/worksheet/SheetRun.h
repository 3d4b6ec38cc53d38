// Runs a worksheet dialog in process on the headless screen, with the application
// object, the application's strings and icons, the test templates and a fresh
// Windows directory. Steps run whenever the worksheet waits for input; a message
// box that appears meanwhile is recorded and closed with Enter, without using up a
// step, so a nested box shows up as a second record.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/framework/CWinApp.h"
#include "platform/user/User.h"
#include "worksheet/WorksheetDialog.h"

class SheetRun {
public:
    explicit SheetRun(int pixelsPerInch = 96);
    ~SheetRun();
    SheetRun(const SheetRun&) = delete;
    SheetRun& operator=(const SheetRun&) = delete;

    // SUMPAD.INI in the Windows directory of this run.
    std::filesystem::path profilePath() const;
    void writeProfile(const std::string& content) const;
    std::string readProfile() const;

    SheetRun& then(std::function<void()> step);
    // DoModal; every step must have run when the dialog ends.
    int run(WorksheetDialog& sheet);

    // Input, queued; it arrives before the next step runs.
    void key(int virtualKey, unsigned modifiers = 0);
    void type(const std::string& text);
    void click(int id);

    HWND item(int id) const;
    std::string text(int id) const { return GetWindowText(item(id)); }
    int focusId() const { return GetDlgCtrlID(GetFocus()); }
    std::pair<int, int> selection(int id) const;
    // Selects the whole text of the focused field `id` and types `text` in its place.
    void retype(int id, const std::string& text);
    Pixmap shot() const;

    // The texts of the message boxes shown so far, in order.
    std::vector<std::string> boxes;

private:
    void onIdle();

    HeadlessBackend* backend_ = nullptr;
    std::filesystem::path windir_;
    std::string oldHome_;
    CWinApp app_;
    WorksheetDialog* running_ = nullptr;
    HWND sheet_;
    std::deque<std::function<void()>> steps_;
};
