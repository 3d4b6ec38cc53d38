/*
 * Ties framework objects to window handles and sends their messages to handlers. Attach and Detach
 * keep m_hWnd and the permanent map in step, and FromHandlePermanent leads from a handle back to
 * its object. dispatchMessage looks a message up in the chain of message maps and invokes the
 * entry found, with WM_COMMAND taking the detour through the virtual OnCommand.
 */
#include "platform/framework/CWnd.h"

#include "platform/user/Look.h"
#include "platform/user/WindowMap.h"

namespace {
// Windows and the framework objects attached to them.
WindowMap<CWnd*>& permanentMap() {
    // Built at its first use, so it is ready whenever the first window is attached.
    static WindowMap<CWnd*> map;
    return map;
}
}  // namespace

constinit const MessageMap CWnd::messageMap{nullptr, {}};

CWnd::~CWnd() {
    if (m_hWnd) Detach();
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) { return permanentMap().find(hwnd); }

void CWnd::Attach(HWND hwnd) {
    m_hWnd = hwnd;
    permanentMap().set(hwnd, this);
}

HWND CWnd::Detach() {
    HWND h = m_hWnd;
    // The entry is released only while it still names this object; if another object has been
    // attached to the same window since, its entry stays.
    if (permanentMap().find(h) == this) permanentMap().release(h);
    m_hWnd = HWND{};
    return h;
}

LRESULT CWnd::SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessage(m_hWnd, msg, wParam, lParam);
}

HWND CWnd::GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }

void CWnd::SetDlgItemText(int id, std::string_view text) const { ::SetDlgItemText(m_hWnd, id, text); }

std::string CWnd::GetWindowText() const { return ::GetWindowText(m_hWnd); }

BOOL CWnd::ShowWindow(int command) const { return ::ShowWindow(m_hWnd, command); }

const MessageMapEntry* CWnd::findHandler(UINT msg, WPARAM wParam, LPARAM lParam) const {
    const WORD code = HIWORD(lParam);
    // The id is read as a signed 16-bit number, so a control with id -1, which arrives as 0xFFFF,
    // matches an entry written with -1.
    const int id = static_cast<short>(wParam);
    for (const MessageMap* map = GetMessageMap(); map; map = map->base) {
        for (const MessageMapEntry& e : map->entries) {
            if (e.message != msg) continue;
            // Only WM_COMMAND entries are told apart by code and id range; for other messages the
            // number alone decides.
            if (msg == WM_COMMAND && (e.code != code || id < e.firstId || id > e.lastId)) continue;
            return &e;
        }
    }
    return nullptr;
}

bool CWnd::dispatchMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return false;
        *result = TRUE;
        return true;
    }
    const MessageMapEntry* entry = findHandler(msg, wParam, lParam);
    if (!entry) return false;
    *result = entry->invoke(this, wParam, lParam);
    return true;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const MessageMapEntry* entry = findHandler(WM_COMMAND, wParam, lParam);
    if (!entry) return FALSE;
    entry->invoke(this, wParam, lParam);
    return TRUE;
}

HBRUSH CWnd::OnCtlColor(HDC dc, HWND, UINT kind) { return user::defaultCtlColor(dc, static_cast<WORD>(kind)); }
