// Message maps: each window class of the framework declares the messages and
// notifications it handles as a table, with its base class's table behind it.
// The one way to write one, as the help popup does (worksheet/HelpPopup.h), in
// the class:
//
//   class HelpPopup : public WorksheetDialog {
//   public:
//       void OnLButtonDown(UINT flags, POINT point);
//       void OnTimer(UINT id);
//
//       const MessageMap* GetMessageMap() const override { return &messageMap; }
//       static const MessageMap messageMap;  // a derived class names it as its base
//
//   private:
//       static const MessageMapEntry messageEntries[];
//   };
//
// and in its .cpp file (worksheet/HelpPopup.cpp), where the handlers may be private:
//
//   constinit const MessageMapEntry HelpPopup::messageEntries[] = {
//       onMouse<&HelpPopup::OnLButtonDown>(WM_LBUTTONDOWN),
//       onTimer<&HelpPopup::OnTimer>(),
//   };
//   constinit const MessageMap HelpPopup::messageMap{&WorksheetDialog::messageMap, messageEntries};
//
// Both tables are constants, made before any code runs (constinit holds the
// compiler to it). The first entry that matches a message wins, the class's own
// entries before its base's. Commands and notifications (WM_COMMAND) reach the
// table through CWnd::OnCommand, which a class may override to handle some of its
// controls by a table of its own: the worksheet base routes its bound fields and
// their "?" buttons so (WorksheetDialog::OnCommand).
#pragma once

#include <span>
#include <type_traits>

#include "platform/user/User.h"

class CWnd;

struct MessageMapEntry {
    UINT message;  // WM_COMMAND for commands and notifications
    WORD code;     // the notification code of a WM_COMMAND entry
    int firstId;   // the control ids of a WM_COMMAND entry
    int lastId;
    LRESULT (*invoke)(CWnd* target, WPARAM wParam, LPARAM lParam);
};

struct MessageMap {
    const MessageMap* base;
    std::span<const MessageMapEntry> entries;
};

namespace framework_detail {

template <class T>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
    using Class = C;
};

template <auto Handler>
using HandlerClass = typename MemberOf<decltype(Handler)>::Class;

}  // namespace framework_detail

// A command (notification code 0) or a notification of the controls firstId..lastId.
// The handler takes no arguments; its result, if any, is ignored.
template <auto Handler>
constexpr MessageMapEntry onNotify(WORD code, int firstId, int lastId) {
    using C = framework_detail::HandlerClass<Handler>;
    return MessageMapEntry{WM_COMMAND, code, firstId, lastId, [](CWnd* w, WPARAM, LPARAM) -> LRESULT {
                               (static_cast<C*>(w)->*Handler)();
                               return TRUE;
                           }};
}
template <auto Handler>
constexpr MessageMapEntry onNotify(WORD code, int id) {
    return onNotify<Handler>(code, id, id);
}
template <auto Handler>
constexpr MessageMapEntry onCommand(int id) {
    return onNotify<Handler>(0, id, id);
}

// A window message; the handler gets the message's parameters and returns its result.
template <auto Handler>
constexpr MessageMapEntry onMessage(UINT message) {
    using C = framework_detail::HandlerClass<Handler>;
    return MessageMapEntry{message, 0, 0, 0, [](CWnd* w, WPARAM wParam, LPARAM lParam) -> LRESULT {
                               return (static_cast<C*>(w)->*Handler)(wParam, lParam);
                           }};
}

// WM_CTLCOLOR: HBRUSH handler(HDC dc, HWND control, UINT kind).
template <auto Handler>
constexpr MessageMapEntry onCtlColor() {
    using C = framework_detail::HandlerClass<Handler>;
    return MessageMapEntry{WM_CTLCOLOR, 0, 0, 0, [](CWnd* w, WPARAM wParam, LPARAM lParam) -> LRESULT {
                               HBRUSH b = (static_cast<C*>(w)->*Handler)(HDC::fromParam(wParam),
                                                                        HWND::fromParam(LOWORD(lParam)),
                                                                        HIWORD(lParam));
                               return b.toParam();
                           }};
}

// WM_TIMER: void handler(UINT id).
template <auto Handler>
constexpr MessageMapEntry onTimer() {
    using C = framework_detail::HandlerClass<Handler>;
    return MessageMapEntry{WM_TIMER, 0, 0, 0, [](CWnd* w, WPARAM wParam, LPARAM) -> LRESULT {
                               (static_cast<C*>(w)->*Handler)(wParam);
                               return 0;
                           }};
}

// Mouse buttons: void handler(UINT flags, POINT point).
template <auto Handler>
constexpr MessageMapEntry onMouse(UINT message) {
    using C = framework_detail::HandlerClass<Handler>;
    return MessageMapEntry{message, 0, 0, 0, [](CWnd* w, WPARAM wParam, LPARAM lParam) -> LRESULT {
                               POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
                               (static_cast<C*>(w)->*Handler)(wParam, p);
                               return 0;
                           }};
}
