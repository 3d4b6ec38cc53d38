// The "Printing" status box, shown while a job runs: the document title, the
// printer and where it prints, the page being printed, and a Cancel button that
// aborts the job. It is modeless: the job keeps it alive by calling keepGoing
// between its steps and while its destination keeps it waiting, which lets
// waiting messages through (the abort procedure), so the windows repaint and
// Cancel takes clicks and keys while the job runs.
//
//   | id   | text                        |
//   | 1201 | "Printing"                  |
//   | 1202 | the document title          |
//   | 1203 | "on the"                    |
//   | 1204 | the printer's name          |
//   | 1205 | "on %1": the port or device |
//   | 1206 | "Page %u" (empty until the  |
//   |      | first page starts)          |
//   | 2    | Cancel                      |
#pragma once

#include <string>
#include <string_view>

#include "platform/user/User.h"

class PrintStatusBox {
public:
    static constexpr int titleId = 1202;
    static constexpr int printerId = 1204;
    static constexpr int portId = 1205;
    static constexpr int pageId = 1206;

    // Shows the box over `owner`. Texts are Windows-1252.
    PrintStatusBox(HWND owner, std::string_view caption, std::string_view documentTitle,
                   std::string_view printer, std::string_view port);
    ~PrintStatusBox();
    PrintStatusBox(const PrintStatusBox&) = delete;
    PrintStatusBox& operator=(const PrintStatusBox&) = delete;

    HWND hwnd() const { return hwnd_; }
    void setPage(unsigned page);
    // Lets waiting messages through (when `waitMs` is more than 0 and none waits,
    // waiting up to that long for input first); false once the job was cancelled
    // (Cancel, Escape, the close box).
    bool keepGoing(int waitMs = 0);
    bool cancelled() const { return cancelled_; }

private:
    static BOOL dialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
    std::string formatted(int id, std::string_view value) const;

    HWND hwnd_;
    bool cancelled_ = false;
};
