// Drawing shared by the application's controls and by the printing of a worksheet.
#pragma once

#include "platform/user/User.h"

// The label and the check box keep the font that WM_SETFONT gave them (its 16-bit
// handle, zero-extended) in the first 32-bit value of their window extra bytes;
// 0 means none was given.
inline constexpr int controlFontOffset = 0;
// Captions are read into a buffer of this size, so at most 255 characters are drawn.
inline constexpr int controlTextBufferSize = 256;

// Markers around a passage that is drawn in red.
inline constexpr char markupRedStart[] = "<@";
inline constexpr char markupRedEnd[] = "@>";
inline constexpr COLORREF markupRed = RGB(255, 0, 0);
inline constexpr COLORREF markupBlack = RGB(0, 0, 0);

// A one-pixel outline along the inside of rect (Look::drawEdge): top and left edges in topLeft,
// right and bottom edges in bottomRight, so the top-right and bottom-left corner
// pixels take the bottom-right colour.
void drawFrameEdges(HDC dc, const RECT& rect, HBRUSH topLeft, HBRUSH bottomRight);

// Fills rect with the context's current background colour.
void fillBackground(HDC dc, const RECT& rect);

// Draws the window text of a label (at most 255 characters) from the top-left corner
// of rect, on one line, with its stored font. "<@" and "@>" are not drawn: "@>" draws
// the text since the previous marker in red and switches to black for the rest.
void paintMarkupText(HWND window, HDC dc, const RECT& rect);
