/*
 * Prints a view's document, from the choice of a printer to the end of the job. OnFilePrint gets
 * its settings through the virtual OnPreparePrinting, creates a PrintJob from them and walks the
 * pages from minPage to maxPage, calling the other virtual methods around StartPage and EndPage.
 * The CPrintInfo on its stack is what they share: it carries the settings, the current page and
 * the view's wish to stop. An override of OnPreparePrinting must have the settings filled in, by
 * DoPreparePrinting or by itself, before it returns TRUE.
 */
#include "platform/framework/CView.h"

#include "platform/framework/Afx.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CPrintInfo.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/PrintStatusBox.h"

CView::~CView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

BOOL CView::OnPreparePrinting(CPrintInfo* printInfo) { return DoPreparePrinting(printInfo); }
void CView::OnBeginPrinting(HDC, CPrintInfo*) {}
void CView::OnPrepareDC(HDC, CPrintInfo*) {}
void CView::OnPrint(HDC dc, CPrintInfo*) { OnDraw(dc); }
void CView::OnEndPrinting(HDC, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* printInfo) {
    if (!printInfo) return FALSE;
    const std::string title = m_pDocument ? m_pDocument->GetTitle() : std::string();
    // While the printers are looked for, the window the user works in stays alive
    // but takes no input, as under the dialog that follows.
    const HWND owner = GetActiveWindow();
    const bool reenable = owner && IsWindowEnabled(owner);
    if (reenable) EnableWindow(owner, FALSE);
    std::vector<PrintDestination> destinations = PrintDestination::all([] { DispatchWaitingMessages(); });
    // The messages dispatched during the search may have destroyed the window, so it is tested
    // again. A window that was already disabled before the search stays disabled.
    if (reenable && IsWindow(owner)) EnableWindow(owner, TRUE);
    PrintDialog dialog(title, std::move(destinations), PrintDialog::folderToOffer());
    if (!dialog.run(owner)) return FALSE;
    printInfo->settings = dialog.settings();
    return TRUE;
}

void CView::OnFilePrint() {
    CPrintInfo info;
    if (!OnPreparePrinting(&info)) return;
    const std::string title = m_pDocument ? m_pDocument->GetTitle() : std::string();
    const PrintSettings& settings = info.settings;
    const std::unique_ptr<PrintJob> job = PrintJob::create(settings);

    const HWND owner = GetActiveWindow();
    const bool reenable = owner && IsWindowEnabled(owner);
    if (reenable) EnableWindow(owner, FALSE);
    bool failed = false;
    {
        const bool toFile = settings.destination.isFile();
        PrintStatusBox status(owner, AfxGetAppTitle(), title, windows1252FromUtf8(settings.destination.name),
                              windows1252FromUtf8(toFile ? settings.fileName : settings.destination.device));
        const PrintJob::KeepGoing keepGoing = [&status](int waitMs) { return status.keepGoing(waitMs); };
        if (!job->start(title, keepGoing)) {
            // Cancel also makes start fail, but the user knows of it, so only a failure without
            // Cancel leads to the message.
            failed = !status.cancelled();
        } else {
            const HDC dc = job->dc();
            OnBeginPrinting(dc, &info);
            bool going = true;
            for (info.m_nCurPage = info.minPage; going && info.m_nCurPage <= info.maxPage;
                 ++info.m_nCurPage) {
                status.setPage(info.m_nCurPage);
                // Cancel is looked at before StartPage, so a cancelled job opens no further page.
                going = status.keepGoing() && StartPage(dc) > 0;
                if (!going) break;
                OnPrepareDC(dc, &info);
                OnPrint(dc, &info);
                // EndPage comes first in the chain, so the page just drawn is closed even when
                // Cancel or the view stops the loop here.
                going = EndPage(dc) > 0 && status.keepGoing() && info.m_bContinuePrinting;
                if (!info.m_bContinuePrinting) break;
            }
            OnEndPrinting(dc, &info);
            // A view that clears m_bContinuePrinting leaves going false too, but that is an early
            // end and no error: the pages printed so far are handed over.
            if (going || !info.m_bContinuePrinting) {
                const bool handedOver = job->finish(keepGoing);
                failed = !handedOver && !status.cancelled();
                if (handedOver && toFile) PrintDialog::printedTo(settings.fileName);
            } else {
                failed = !status.cancelled();
                job->abort();
            }
        }
    }
    // The status box is gone by now, its block having ended. It let messages through, so the owner
    // may have been destroyed meanwhile.
    if (reenable && IsWindow(owner)) {
        EnableWindow(owner, TRUE);
        SetActiveWindow(owner);
    }
    if (failed) AfxMessageBox(failedToStartPrintId, MB_OK | MB_ICONEXCLAMATION);
}
