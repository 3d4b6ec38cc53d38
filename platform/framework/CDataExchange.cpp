/*
 * Carries one exchange between a dialog and its members, remembering the control prepared last.
 * Failures leave as exceptions, so no later step of the exchange runs.
 */
#include "platform/framework/CDataExchange.h"

#include <cctype>
#include <cstdio>

#include "platform/framework/CWnd.h"

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

HWND CDataExchange::PrepareCtrl(int id) {
    HWND control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : HWND{};
    if (!control) {
        std::fprintf(stderr, "sumpad: the dialog has no control %d to exchange\n", id);
        throw DataExchangeFailure{};
    }
    lastControl_ = control;
    // Cleared for each control, so that PrepareEditCtrl must set it afterwards; otherwise Fail
    // would send EM_SETSEL to a control that is no edit control.
    lastIsEdit_ = false;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
    HWND control = PrepareCtrl(id);
    lastIsEdit_ = true;
    return control;
}

void CDataExchange::Fail() {
    if (m_bSaveAndValidate && IsWindow(lastControl_)) {
        SetFocus(lastControl_);
        if (lastIsEdit_) SendMessage(lastControl_, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    }
    throw DataExchangeFailure{};
}
