// The base of a window class that keeps an object per window. The object is made
// on WM_CREATE (from the window and its CREATESTRUCT), found again for every
// message and handed it through Control::handle, and let go on WM_NCDESTROY. The
// window procedure holds the object through a shared pointer while a handler runs,
// so a handler that is still running when its window goes (destroyed inside a
// notification) keeps the object alive and asks alive() before touching the window
// again. The paint prologue is here too: WM_PAINT calls the control's draw(HDC)
// with a context clipped to the invalid area, and WM_ERASEBKGND erases nothing,
// since draw fills the whole control. So is the font the parent gives (WM_SETFONT,
// WM_GETFONT), which the control draws with and never owns; it hears of a new one
// through fontChanged().
//
//   class EditControl : public WindowObject<EditControl> {
//   public:
//       EditControl(HWND hwnd, const CREATESTRUCT& create);
//   private:
//       friend WindowObject<EditControl>;
//       LRESULT handle(UINT msg, WPARAM wParam, LPARAM lParam);  // the one switch
//       void draw(HDC dc);
//   };
#pragma once

#include <memory>

#include "platform/user/User.h"
#include "platform/user/WindowMap.h"
#include "platform/user/WindowPaint.h"

template <class Control>
class WindowObject {
public:
    // The window procedure of the class.
    static LRESULT windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_CREATE) {
            instances().set(hwnd,
                            std::make_shared<Control>(hwnd, *reinterpret_cast<const CREATESTRUCT*>(lParam)));
            return 0;
        }
        const std::shared_ptr<Control> object = instances().find(hwnd);
        if (!object) {
            return DefWindowProc(hwnd, msg, wParam, lParam);
        }
        switch (msg) {
            case WM_NCDESTROY:
                object->destroyed_ = true;
                instances().release(hwnd);
                return DefWindowProc(hwnd, msg, wParam, lParam);
            case WM_PAINT:
                return object->paint();
            case WM_ERASEBKGND:
                return TRUE;  // the paint fills the whole control
            case WM_SETFONT:
                object->font_ = HFONT::fromParam(wParam);
                object->fontChanged();
                if (LOWORD(lParam)) {
                    InvalidateRect(hwnd, nullptr, FALSE);
                }
                return 0;
            case WM_GETFONT:
                return object->font_.toParam();
            default:
                return object->handle(msg, wParam, lParam);
        }
    }

protected:
    explicit WindowObject(HWND hwnd) : hwnd_(hwnd) {}

    // False once the window is destroyed, also while a handler is still running.
    bool alive() const { return !destroyed_ && IsWindow(hwnd_); }

    // The font WM_SETFONT gave; {} for the system font.
    HFONT font() const { return font_; }
    // Called when WM_SETFONT has given another font; a control that lays itself out
    // by its font hides this.
    void fontChanged() {}

    HWND hwnd_;

private:
    LRESULT paint() {
        WindowPaint paint(hwnd_);
        if (paint.dc()) {
            static_cast<Control*>(this)->draw(paint.dc());
        }
        return 0;
    }

    static WindowMap<std::shared_ptr<Control>>& instances() {
        static WindowMap<std::shared_ptr<Control>> map;
        return map;
    }

    HFONT font_;
    bool destroyed_ = false;
};
