// The view that connects the framework's print command to a worksheet: the
// framework asks it to print page 1, and it hands the printer's context to the
// worksheet's printContents. It never creates a window. Its temporary document,
// titled with the worksheet's caption, names the job and deletes itself when the
// view detaches.
#pragma once

#include "platform/framework/CView.h"

class WorksheetDialog;

class CWSView : public CView {
public:
    static constexpr char runtimeClassName[] = "CWSView";

    explicit CWSView(WorksheetDialog* worksheet);
    ~CWSView() override;

    void OnDraw(HDC dc) override;
    BOOL OnPreparePrinting(CPrintInfo* printInfo) override;
    void OnPrint(HDC dc, CPrintInfo* printInfo) override;

    // The framework's print command.
    virtual void print();

private:
    WorksheetDialog* worksheet_;  // not owned
};
