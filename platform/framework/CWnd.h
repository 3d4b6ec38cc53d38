// A framework object attached to a window of the window system; its messages go
// through its message map.
#pragma once

#include <string>
#include <string_view>

#include "platform/framework/MessageMap.h"
#include "platform/user/User.h"

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd;

    HWND GetSafeHwnd() const { return m_hWnd; }
    // The framework object attached to a window, or null.
    static CWnd* FromHandlePermanent(HWND hwnd);
    void Attach(HWND hwnd);
    HWND Detach();

    LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    HWND GetDlgItem(int id) const;
    void SetDlgItemText(int id, std::string_view text) const;
    std::string GetWindowText() const;
    BOOL ShowWindow(int command) const;

    // The table of handled messages; a derived class's table names its base's.
    virtual const MessageMap* GetMessageMap() const { return &messageMap; }
    static const MessageMap messageMap;

    // Finds the handler of a message in the map chain; false when there is none.
    // WM_COMMAND goes through OnCommand.
    bool dispatchMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // WM_COMMAND, a command or a control's notification: by default the map's
    // handler. A class that knows some of its controls from elsewhere overrides it
    // and hands the rest on. TRUE when it was handled.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

    // The platform's default colours for a control of `kind` (WM_CTLCOLOR).
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT kind);

private:
    // The first entry of the map chain that handles the message, or null.
    const MessageMapEntry* findHandler(UINT msg, WPARAM wParam, LPARAM lParam) const;
};
