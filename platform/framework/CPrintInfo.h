// What the print command knows of one job: the choices of the print dialog and the
// page being printed.
#pragma once

#include "platform/print/PrintJob.h"

class CPrintInfo {
public:
    // The print dialog's choices (destination, file, copies, paper).
    PrintSettings settings;
    UINT m_nCurPage = 1;
    // The pages of the document; a view that sets no count prints page 1 only.
    UINT minPage = 1;
    UINT maxPage = 1;
    // A view may stop the job after the page it prints.
    BOOL m_bContinuePrinting = TRUE;
};
