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

bool PrintJob::start(std::string_view name) {
    if (open_ || dc_) return false;
    const PaperSize& paper = settings_.paper ? *settings_.paper : PaperSize::a4();
    pdf_.clear();
    dc_ = CreatePdfStreamDC(
        [this](const unsigned char* data, size_t length) {
            pdf_.append(reinterpret_cast<const char*>(data), length);
            return true;
        },
        paper.widthInches, paper.heightInches, dotsPerInch);
    if (!dc_) return false;
    if (!open(utf8FromWindows1252(jobName(name)))) {
        DeleteDC(dc_);
        dc_ = HDC{};
        pdf_.clear();
        return false;
    }
    open_ = true;
    return true;
}

bool PrintJob::finish(const std::function<bool()>& keepGoing) {
    if (!open_) return false;
    const bool made = DeleteDC(dc_) != FALSE;
    dc_ = HDC{};
    open_ = false;
    const bool delivered = made && keepGoing() && deliver(pdf_, keepGoing);
    if (!delivered) cancel();
    pdf_.clear();
    return delivered;
}

void PrintJob::abort() {
    if (dc_) DeleteDC(dc_);
    dc_ = HDC{};
    if (open_) cancel();
    open_ = false;
    pdf_.clear();
}
