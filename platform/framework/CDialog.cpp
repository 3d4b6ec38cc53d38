/*
 * Runs modal dialogs and ties each CDialog to its window. DoModal leaves the object in
 * dialogBeingCreated, and dialogProc attaches it to the window that sends the first message; later
 * messages find it by handle and go through the message map. UpdateData wraps DoDataExchange and
 * turns a thrown failure into FALSE, which keeps OnOK from closing the dialog. A separate list of
 * running dialogs serves saving at session end.
 */
#include "platform/framework/CDialog.h"

#include <ranges>
#include <vector>

#include "platform/framework/CWinApp.h"

namespace {
// The dialog whose window is being created: it is attached at its window's first message.
CDialog* dialogBeingCreated = nullptr;

// The dialogs whose DoModal runs, the outermost first.
std::vector<CDialog*>& runningDialogs() {
    static std::vector<CDialog*> dialogs;
    return dialogs;
}

// A dialog is on the list for as long as its DoModal runs.
class RunningDialog {
public:
    explicit RunningDialog(CDialog* dialog) { runningDialogs().push_back(dialog); }
    ~RunningDialog() { runningDialogs().pop_back(); }
    RunningDialog(const RunningDialog&) = delete;
    RunningDialog& operator=(const RunningDialog&) = delete;
};
}  // namespace

constinit const MessageMapEntry CDialog::messageEntries[] = {
    onCommand<&CDialog::OnOK>(IDOK),
    onCommand<&CDialog::OnCancel>(IDCANCEL),
};
constinit const MessageMap CDialog::messageMap{&CWnd::messageMap, messageEntries};

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
    RunningDialog running(this);
    HWND owner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : HWND{};
    // DoModal can nest, so the outer value is kept and put back. This also removes the pointer to
    // this dialog when creation failed before any message arrived.
    CDialog* outer = dialogBeingCreated;
    dialogBeingCreated = this;
    int result = DialogBoxParam(AfxGetInstanceHandle(), static_cast<int>(m_nIDTemplate), owner, dialogProc, 0);
    dialogBeingCreated = outer;
    // Covers a window handle that is still attached after the dialog has ended.
    if (m_hWnd) Detach();
    return result;
}

void CDialog::SaveRunningOnSessionEnd() {
    for (CDialog* dialog : runningDialogs() | std::views::reverse) dialog->SaveOnSessionEnd();
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

// The "::" is needed because this member hides the window system's function of the same name.
void CDialog::EndDialog(int result) { ::EndDialog(m_hWnd, result); }

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const DataExchangeFailure&) {
        // Nothing is rolled back: members already taken over before the failure keep their new
        // values.
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::dialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (!wnd && dialogBeingCreated) {
        wnd = dialogBeingCreated;
        // Cleared at once, so that a window without an object that calls this procedure later is
        // not attached to the same dialog.
        dialogBeingCreated = nullptr;
        wnd->Attach(hwnd);
    }
    auto* dialog = dynamic_cast<CDialog*>(wnd);
    if (!dialog) return FALSE;
    if (msg == WM_INITDIALOG) return dialog->OnInitDialog();
    // The last message a window gets, so the object lets go of the handle here.
    if (msg == WM_NCDESTROY) {
        dialog->Detach();
        return FALSE;
    }
    LRESULT result = 0;
    if (!dialog->dispatchMessage(msg, wParam, lParam, &result)) return FALSE;
    // A colour handler answers with its brush; every other handled message with TRUE.
    return msg == WM_CTLCOLOR ? static_cast<BOOL>(result) : TRUE;
}
