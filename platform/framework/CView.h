// A view of a document, and the framework's print command:
//
//   | step       | what OnFilePrint does                                          |
//   | prepare    | OnPreparePrinting, which looks for the printers (at most two   |
//   |            | seconds, the window alive but taking no input) and shows the   |
//   |            | print dialog (DoPreparePrinting); cancelled: nothing more, no  |
//   |            | message                                                        |
//   | status box | "Printing", the document title, the printer and its port,      |
//   |            | the page; its Cancel aborts the job                            |
//   | start      | the job, named after the document title cut to 31 characters; |
//   |            | failing: "Could not start print job." (string 61702)           |
//   | pages      | each page started, OnPrepareDC, OnPrint, ended; page 1 only    |
//   |            | unless the view sets a page count                              |
//   | end        | the document handed over, or the job aborted after Cancel or   |
//   |            | an error (the same message); the status box closes             |
//
// The window the user works in (the active window) is disabled while the job runs.
// The status box lets the messages through between the steps and while the
// destination keeps the job waiting, so the windows repaint and Cancel (a click,
// Escape, Enter) takes effect; a destination that makes no progress for ten
// seconds fails the job.
#pragma once

#include "platform/framework/CWnd.h"

class CDocument;
class CPrintInfo;

class CView : public CWnd {
public:
    // The message of string 61702, "Could not start print job.".
    static constexpr UINT failedToStartPrintId = 61702;

    CView() = default;
    // Detaches the view from its document.
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    virtual void OnDraw(HDC dc) = 0;
    // The print dialog before a job: false ends printing.
    virtual BOOL OnPreparePrinting(CPrintInfo* printInfo);
    virtual void OnBeginPrinting(HDC dc, CPrintInfo* printInfo);
    virtual void OnPrepareDC(HDC dc, CPrintInfo* printInfo);
    // One page; by default the view's OnDraw.
    virtual void OnPrint(HDC dc, CPrintInfo* printInfo);
    virtual void OnEndPrinting(HDC dc, CPrintInfo* printInfo);

    // The print command.
    void OnFilePrint();

protected:
    // Shows the print dialog with every destination; its choices go into printInfo.
    BOOL DoPreparePrinting(CPrintInfo* printInfo);

    CDocument* m_pDocument = nullptr;

private:
    friend class CDocument;
};
