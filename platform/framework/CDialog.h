// A modal dialog from a dialog template.
#pragma once

#include "platform/framework/CDataExchange.h"
#include "platform/framework/CWnd.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog until EndDialog; the result EndDialog gave, -1 on failure.
    virtual int DoModal();
    // WM_INITDIALOG: the controls show the members; TRUE puts the focus on the first tab stop.
    virtual BOOL OnInitDialog();
    // IDOK: takes the controls over and ends the dialog; stays open when a value is refused.
    virtual void OnOK();
    // IDCANCEL: ends the dialog.
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* exchange);
    // The session ends at once (the display went away): saves what the dialog's
    // close box would save, from the dialog's own data alone. The window system
    // may be in the middle of any call, so no window may be touched here.
    virtual void SaveOnSessionEnd() {}
    // SaveOnSessionEnd of every dialog whose DoModal runs, the innermost first.
    static void SaveRunningOnSessionEnd();

    void EndDialog(int result);
    // TRUE: from the controls to the members, with their checks; FALSE when one failed.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    const MessageMap* GetMessageMap() const override { return &messageMap; }
    static const MessageMap messageMap;

    UINT templateId() const { return m_nIDTemplate; }
    CWnd* parent() const { return m_pParentWnd; }

protected:
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    static const MessageMapEntry messageEntries[];
    static BOOL dialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
};
