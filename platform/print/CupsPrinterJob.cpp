#include "platform/print/CupsPrinterJob.h"

#include <algorithm>
#include <string>

#include "platform/print/CupsConnection.h"
#include "platform/print/CupsLibrary.h"

namespace {

constexpr size_t kChunk = 64 * 1024;

// A request that is deleted with the scope that made it.
class Request {
public:
    Request(const CupsLibrary& cups, ipp_t* ipp) : cups_(cups), ipp_(ipp) {}
    ~Request() {
        if (ipp_) cups_.ippDelete(ipp_);
    }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    ipp_t* get() const { return ipp_; }

private:
    const CupsLibrary& cups_;
    ipp_t* ipp_;
};

}  // namespace

CupsPrinterJob::CupsPrinterJob(const PrintSettings& settings) : PrintJob(settings) {}

CupsPrinterJob::~CupsPrinterJob() { abort(); }

bool CupsPrinterJob::connect() {
    const CupsLibrary* cups = CupsLibrary::get();
    if (!cups) return false;
    if (connection_ && connection_->get()) {
        connection_->progressed();
        return true;
    }
    connection_ = std::make_unique<CupsConnection>(
        *cups, std::chrono::duration_cast<std::chrono::milliseconds>(patience),
        [this](CupsConnection::Clock::duration stalled) {
            if (stalled >= patience) return false;
            const int waitMs =
                stalled >= idleAfter ? static_cast<int>(CupsConnection::pollInterval.count()) : 0;
            return !keepGoing_ || (*keepGoing_)(waitMs);
        });
    return connection_->get() != nullptr;
}

bool CupsPrinterJob::open(const std::string& name, const KeepGoing& keepGoing) {
    const CupsLibrary* cups = CupsLibrary::get();
    const Asking asking(*this, keepGoing);
    if (!cups || !connect()) return false;
    name_ = name;
    resource_ = "/printers/" + settings().destination.name;
    char uri[HTTP_MAX_URI];
    if (cups->httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                              cups->ippPort(), resource_.c_str()) != HTTP_URI_STATUS_OK) {
        return false;
    }
    uri_ = uri;
    // Whether the printer takes jobs; this also shows that the server answers.
    ipp_t* request = cups->ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri_.c_str());
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                       "printer-is-accepting-jobs");
    Request response(*cups, cups->cupsDoRequest(connection_->get(), request, resource_.c_str()));
    if (!response.get() || cups->cupsLastError() > IPP_STATUS_OK_CONFLICTING) return false;
    connection_->progressed();
    ipp_attribute_t* accepting =
        cups->ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    return accepting && cups->ippGetBoolean(accepting, 0);
}

bool CupsPrinterJob::deliver(const std::string& pdf, const KeepGoing& keepGoing) {
    const CupsLibrary* cups = CupsLibrary::get();
    const Asking asking(*this, keepGoing);
    if (!cups || uri_.empty() || !connect()) return false;
    const PrintSettings& s = settings();
    Request request(*cups, cups->ippNewRequest(IPP_OP_PRINT_JOB));
    ipp_t* ipp = request.get();
    cups->ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri_.c_str());
    cups->ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                       cups->cupsUser());
    cups->ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, name_.c_str());
    cups->ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    if (s.copies > 1) cups->ippAddInteger(ipp, IPP_TAG_JOB, IPP_TAG_INTEGER, "copies", s.copies);
    if (s.paper) {
        const std::string media(s.paper->pwgName);
        cups->ippAddString(ipp, IPP_TAG_JOB, IPP_TAG_KEYWORD, "media", nullptr, media.c_str());
    }
    // The page is laid out for the printable area already: the server must not
    // fit it to the paper once more.
    cups->ippAddString(ipp, IPP_TAG_JOB, IPP_TAG_KEYWORD, "print-scaling", nullptr, "none");

    http_t* http = connection_->get();
    if (cups->cupsSendRequest(http, ipp, resource_.c_str(), CUPS_LENGTH_VARIABLE) != HTTP_STATUS_CONTINUE)
        return false;
    connection_->progressed();
    for (size_t at = 0; at < pdf.size(); at += kChunk) {
        const size_t n = std::min(kChunk, pdf.size() - at);
        if (cups->cupsWriteRequestData(http, pdf.data() + at, n) != HTTP_STATUS_CONTINUE) return false;
        connection_->progressed();
        // Dropping the connection before the end leaves the server without a job.
        if (!keepGoing(0)) return false;
    }
    Request response(*cups, cups->cupsGetResponse(http, resource_.c_str()));
    if (!response.get() || cups->cupsLastError() > IPP_STATUS_OK_CONFLICTING) return false;
    if (ipp_attribute_t* id = cups->ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER))
        jobId_ = cups->ippGetInteger(id, 0);
    connection_.reset();
    return true;
}

void CupsPrinterJob::cancel() {
    // An unfinished request is dropped with its connection; the server makes no
    // job of it.
    connection_.reset();
}
