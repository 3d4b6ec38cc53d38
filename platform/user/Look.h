// The one look of the window system's controls: three-dimensional frames, push
// button faces, the default button's black border, focus rectangles and captions.
// Everything is drawn with the device-context interface in the system colours.
#pragma once

#include <span>
#include <string_view>

#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"

class Look {
public:
    // The system colours (GetSysColor): a grey face with white and dark grey edges.
    static constexpr COLORREF systemColour(int index) {
        switch (index) {
            case COLOR_WINDOW:
            case COLOR_BTNHIGHLIGHT:
            case COLOR_CAPTIONTEXT:
            case COLOR_HIGHLIGHTTEXT:
                return RGB(255, 255, 255);
            case COLOR_ACTIVECAPTION:
            case COLOR_HIGHLIGHT:
                return RGB(0, 0, 128);
            case COLOR_INACTIVECAPTION:
            case COLOR_BTNSHADOW:
            case COLOR_GRAYTEXT:
                return RGB(128, 128, 128);
            case COLOR_BTNFACE:
                return RGB(192, 192, 192);
            default:
                return RGB(0, 0, 0);
        }
    }

    struct ButtonFace {
        bool pressed = false;
        bool isDefault = false;  // a second black line inside the outline
        int bevel = 2;           // width of the raised edges in pixels
    };

    // Asks the control's parent for the colours of `dc` with WM_CTLCOLOR and
    // returns the brush it answers ({} when it has none, or there is no parent).
    // `dc` should hold the control's own default colours beforehand.
    static HBRUSH askParentColours(HWND control, HDC dc, WORD kind);
    // Asks the parent as above and fills `rect` with its brush, or with
    // `fallback` when it has none.
    static void fillWithParentColours(HWND control, HDC dc, const RECT& rect, WORD kind, COLORREF fallback);

    // One ring of a three-dimensional edge along the inside of `rect`: `light` along
    // the top and left, `dark` along the bottom and right; the dark edges own the
    // top-right and bottom-left corners. Every frame of the system is drawn with it.
    static void drawEdge(HDC dc, const RECT& rect, HBRUSH light, HBRUSH dark);

    // The background of a control over its whole client area, which it returns:
    // `dc` gets the control's own colours, then its parent answers WM_CTLCOLOR for
    // `kind` and the brush it gives fills the area (`fallback` when it gives none).
    struct ControlColours {
        COLORREF text;
        COLORREF back;
        COLORREF fallback;
    };
    // The parts of the area in `leaveOut` keep what is there.
    static RECT paintControlBackground(HWND control, HDC dc, WORD kind, const ControlColours& colours,
                                       std::span<const RECT> leaveOut = {});

    // Fills a rectangle with a colour through a brush made for this one call.
    static void fillRect(HDC dc, const RECT& rect, COLORREF colour);
    // A frame `width` pixels wide inside `rect`.
    static void drawFlatFrame(HDC dc, const RECT& rect, COLORREF colour, int width = 1);
    // Light edges top and left, dark edges bottom and right (sunken: the other way).
    static void drawRaisedFrame(HDC dc, const RECT& rect, int width);
    static void drawSunkenFrame(HDC dc, const RECT& rect, int width);

    // A push button over the whole of `rect`: the outline with its corners left
    // out, the face and its edges. Returns the area for the content, moved down
    // and to the right while pressed.
    static RECT drawButtonFace(HDC dc, const RECT& rect, const ButtonFace& face);

    // The dotted focus outline.
    static void drawFocusRect(HDC dc, const RECT& rect);

    // A one-line caption centred in `area`, "&" marking the mnemonic, in the button
    // text colour or, disabled, the grey text colour. Returns where the text went.
    static RECT drawCaption(HDC dc, std::string_view text, const RECT& area, bool enabled);
    // The size a one-line caption takes in the font selected into `dc`.
    static SIZE measureCaption(HDC dc, std::string_view text);

    // The area a focus outline takes around a caption, kept inside `bounds`.
    static RECT focusAround(const RECT& caption, const RECT& bounds);
};

namespace user {

// Sets the colours of dialog faces, static texts and buttons for every dialog.
void setDialogColours(COLORREF face, COLORREF text);
// A dialog's default answer to WM_CTLCOLOR for a control of `kind`: the dialog
// colours for faces, static texts, buttons and message boxes once they are set,
// the window colours otherwise. Sets the colours of `dc`; returns the brush.
HBRUSH defaultCtlColor(HDC dc, WORD kind);

}  // namespace user
