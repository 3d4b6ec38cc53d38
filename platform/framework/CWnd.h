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
    bool dispatchMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);

    // The platform's default colours for a control of `kind` (WM_CTLCOLOR).
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT kind);
};
