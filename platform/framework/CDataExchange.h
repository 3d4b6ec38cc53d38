// Data exchange between a dialog's controls and its members (DoDataExchange).
#pragma once

#include "platform/user/User.h"

class CWnd;

// Thrown by Fail(); UpdateData catches it and returns FALSE.
struct DataExchangeFailure {};

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);

    BOOL m_bSaveAndValidate;  // TRUE: from the controls to the members
    CWnd* m_pDlgWnd;

    // The control with `id` of the dialog, remembered as the one that a Fail()
    // returns to. A missing control is a programming error and ends the exchange.
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);

    // Ends the exchange: when saving, the focus goes to the last prepared control
    // and, for an edit control, its whole text is selected.
    [[noreturn]] void Fail();

private:
    HWND lastControl_;
    bool lastIsEdit_ = false;
};
