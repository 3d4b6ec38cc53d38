// Runs the printing test worksheet in process on the headless screen, with the
// application object, its strings and icons, a fresh Windows directory and a fresh
// home folder (the print dialog's documents folder). Steps run whenever the
// application waits for input, whichever window is on top: the worksheet, the
// print dialog or a message box; while the "Printing" box is on top (a job that
// waits for its print server), only the steps made with whilePrinting run. The
// print server is the one named by `cupsServer`; by default an address where none
// listens. The screen has `pixelsPerInch`.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "PrintSheet.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/framework/CWinApp.h"
#include "platform/user/User.h"

class PrintRun {
public:
    explicit PrintRun(const std::string& cupsServer = "127.0.0.1:9", int pixelsPerInch = 96);
    ~PrintRun();
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;

    const std::filesystem::path& home() const { return home_; }
    // The default file of the print dialog for the test worksheet.
    std::filesystem::path defaultPdf() const;

    PrintRun& then(std::function<void()> step);
    // A step for while a job waits for its server with the "Printing" box on top;
    // it fails when the job ended before.
    PrintRun& whilePrinting(std::function<void()> step);
    // DoModal of the worksheet; every step must have run when it ends.
    int run(printsheet::PrintSheet& sheet);

    // The window on top and its controls.
    HWND top() const;
    HWND item(int id) const { return GetDlgItem(top(), id); }
    std::string text(int id) const { return GetWindowText(item(id)); }
    std::string caption() const { return GetWindowText(top()); }
    // The text of the message box on top ("" when the top is no message box).
    std::string boxText() const { return text(-1); }
    int focusId() const { return GetDlgCtrlID(GetFocus()); }

    // Input, queued; it arrives before the next step runs.
    void key(int virtualKey, unsigned modifiers = 0);
    void type(const std::string& text);
    void click(int id);
    void clickAt(POINT screen);
    // Replaces the whole text of the edit control `id` of the window on top.
    void retype(int id, const std::string& text);

    // Prints with the print dialog's choices as they stand, into `file` (PDF file).
    void printTo(const std::filesystem::path& file);

    Pixmap shot() const;
    // Whether the "Printing" box is the window on top.
    bool printing() const;

private:
    struct Step {
        std::function<void()> run;
        bool whilePrinting = false;
    };
    void onIdle();

    HeadlessBackend* backend_ = nullptr;
    std::filesystem::path windir_;
    std::filesystem::path home_;
    std::string oldHome_;
    CWinApp app_;
    std::deque<Step> steps_;
    bool running_ = false;
};
