#include "platform/print/CupsPrinterJob.h"

#include <algorithm>
#include <string>

#include "platform/print/CupsLibrary.h"

namespace {

constexpr size_t kChunk = 64 * 1024;

// One connection of our own for the document, so that an aborted transfer can be
// dropped without disturbing the default connection.
class Connection {
public:
    explicit Connection(const CupsLibrary& cups)
        : cups_(cups),
          http_(cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC,
                                  cups.cupsEncryption(), 1, 30000, nullptr)) {}
    ~Connection() {
        if (http_) cups_.httpClose(http_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    http_t* get() const { return http_; }

private:
    const CupsLibrary& cups_;
    http_t* http_;
};

}  // namespace

CupsPrinterJob::~CupsPrinterJob() { abort(); }

bool CupsPrinterJob::open(const std::string& name) {
    const CupsLibrary* cups = CupsLibrary::get();
    if (!cups) return false;
    const PrintSettings& s = settings();
    cups_option_t* options = nullptr;
    int count = 0;
    if (s.copies > 1)
        count = cups->cupsAddOption("copies", std::to_string(s.copies).c_str(), count, &options);
    if (s.paper) count = cups->cupsAddOption("media", std::string(s.paper->pwgName).c_str(), count, &options);
    name_ = name;
    jobId_ = cups->cupsCreateJob(CUPS_HTTP_DEFAULT, s.destination.name.c_str(), name.c_str(), count, options);
    cups->cupsFreeOptions(count, options);
    return jobId_ > 0;
}

bool CupsPrinterJob::deliver(const std::string& pdf, const std::function<bool()>& keepGoing) {
    const CupsLibrary* cups = CupsLibrary::get();
    if (jobId_ <= 0 || !cups) return false;
    const char* printer = settings().destination.name.c_str();
    Connection connection(*cups);
    http_t* http = connection.get();
    if (!http) return false;
    if (cups->cupsStartDocument(http, printer, jobId_, name_.c_str(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE) {
        return false;
    }
    for (size_t at = 0; at < pdf.size(); at += kChunk) {
        const size_t n = std::min(kChunk, pdf.size() - at);
        if (cups->cupsWriteRequestData(http, pdf.data() + at, n) != HTTP_STATUS_CONTINUE) return false;
        // Dropping the connection in the middle leaves the job without a document.
        if (!keepGoing()) return false;
    }
    if (cups->cupsFinishDocument(http, printer) > IPP_STATUS_OK_CONFLICTING) return false;
    jobId_ = 0;  // handed over: the job is the server's now
    return true;
}

void CupsPrinterJob::cancel() {
    const CupsLibrary* cups = CupsLibrary::get();
    if (jobId_ > 0 && cups)
        cups->cupsCancelJob2(CUPS_HTTP_DEFAULT, settings().destination.name.c_str(), jobId_, 0);
    jobId_ = 0;
}
