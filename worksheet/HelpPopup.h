// The help popup of a "?" button: a small white box with a thin border and no
// caption, directly below the button and centred on it, holding the text of one
// help topic. It stays until the left mouse button is pressed anywhere, or Enter
// or Escape is pressed. A modal dialog on template 104, built on the worksheet
// dialog base for its fonts, colours and closing path; WorksheetDialog::showHelp
// runs it.
//
// While it runs it holds the mouse capture, so that every left press reaches it
// (over the popup, over the worksheet, anywhere the window system can see), and a
// 200-millisecond timer takes the capture back from whatever took it away:
//
//   | when                   | what the popup does                               |
//   | OnInitDialog           | text, size and place; capture; timer (id 0, 200)  |
//   | WM_TIMER               | captures the mouse again                          |
//   | WM_LBUTTONDOWN         | OnCancel, wherever the press was                  |
//   | Enter (OnOK)           | OnCancel                                          |
//   | Escape, close request  | OnCancel: timer stopped, capture released, ended  |
#pragma once

#include <cstdint>

#include "worksheet/WorksheetDialog.h"

class HelpPopup : public WorksheetDialog {
public:
    // The screen point the popup hangs from: x the horizontal centre, y the bottom
    // edge of the window that had the focus when the popup was made.
    struct Anchor {
        std::int16_t x = 0;
        std::int16_t y = 0;
        constexpr bool operator==(const Anchor&) const = default;
    };

    // `parent` is the worksheet (may be null: the popup then keeps the template's
    // place and size); `topicId` the topic's first string id.
    HelpPopup(CWnd* parent, UINT topicId);
    ~HelpPopup() override;

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    // Enter closes the popup, like Escape.
    void OnOK() override;
    void OnCancel() override;

    void OnLButtonDown(UINT flags, POINT point);
    void OnTimer(UINT id);

    const MessageMap* GetMessageMap() const override { return &messageMap; }
    static const MessageMap messageMap;

protected:
    WORD topicId;
    Anchor anchor;
    WORD timerId = 0;  // what SetTimer returned; 0: no timer runs

private:
    static const MessageMapEntry messageEntries[];
};
