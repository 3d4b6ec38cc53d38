// What SaveDC saves: the mapping, the colours and modes, the selected objects, the
// clipping rectangle and the current position.
#pragma once

#include "platform/gdi/GdiObjectTable.h"

namespace gdi {

struct DcState {
    int mapMode = MM_TEXT;
    POINT windowOrg;
    POINT viewportOrg;
    SIZE windowExt{1, 1};
    SIZE viewportExt{1, 1};
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF bkColour = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    ObjectSelection pen;
    ObjectSelection brush;
    ObjectSelection font;
    RECT clip;       // device pixels
    POINT position;  // logical, for MoveToEx/LineTo
};

}  // namespace gdi
