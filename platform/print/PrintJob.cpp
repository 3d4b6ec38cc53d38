/*
 * Carries out the steps that every kind of print job shares and leaves the destination's part to
 * open, deliver and cancel. start creates a PDF context whose output gathers in pdf_, the caller
 * draws on dc(), and finish closes the context before it delivers the bytes. open_ records that
 * the destination accepted the job and decides whether abort has to cancel it.
 */
#include "platform/print/PrintJob.h"

#include "platform/print/CupsPrinterJob.h"
#include "platform/print/PdfFileJob.h"

std::string PrintJob::jobName(std::string_view title) { return std::string(title.substr(0, maxNameLength)); }

std::unique_ptr<PrintJob> PrintJob::create(const PrintSettings& settings) {
    if (settings.destination.isFile()) return std::make_unique<PdfFileJob>(settings);
    return std::make_unique<CupsPrinterJob>(settings);
}

// Each kind of job aborts itself in its own destructor, while its cancel still exists.
PrintJob::~PrintJob() {
    if (dc_) DeleteDC(dc_);
}

const char* const PrintJob::creator = SUMPAD_CREATOR;

bool PrintJob::start(std::string_view title, const KeepGoing& keepGoing) {
    // finish and abort reset both members, after which the job can be started again.
    if (open_ || dc_) return false;
    const PaperSize& paper = settings_.paper ? *settings_.paper : PaperSize::a4();
    const PaperMargins margins = settings_.destination.marginsFor(paper);
    PrinterPage page;
    page.widthInches = paper.widthInches;
    page.heightInches = paper.heightInches;
    page.leftMarginInches = margins.left;
    page.topMarginInches = margins.top;
    page.rightMarginInches = margins.right;
    page.bottomMarginInches = margins.bottom;
    page.dotsPerInch = dotsPerInch;
    page.title = utf8FromWindows1252(title);
    page.creator = creator;
    pdf_.clear();
    dc_ = CreatePdfStreamDC(
        [this](const unsigned char* data, size_t length) {
            pdf_.append(reinterpret_cast<const char*>(data), length);
            return true;
        },
        page);
    if (!dc_) return false;
    // cancel is not called on this path, so an open that fails has to clean up after itself.
    if (!open(utf8FromWindows1252(jobName(title)), keepGoing)) {
        DeleteDC(dc_);
        dc_ = HDC{};
        pdf_.clear();
        return false;
    }
    open_ = true;
    return true;
}

bool PrintJob::finish(const KeepGoing& keepGoing) {
    if (!open_) return false;
    // Closing the context completes the document, so this comes before pdf_ is delivered.
    const bool made = DeleteDC(dc_) != FALSE;
    dc_ = HDC{};
    open_ = false;
    const bool delivered = made && keepGoing(0) && deliver(pdf_, keepGoing);
    if (!delivered) cancel();
    pdf_.clear();
    return delivered;
}

void PrintJob::abort() {
    // The context goes first, since closing it may still append to pdf_.
    if (dc_) DeleteDC(dc_);
    dc_ = HDC{};
    if (open_) cancel();
    open_ = false;
    pdf_.clear();
}
