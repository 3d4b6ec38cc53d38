/*
 * Checks in open() that a CUPS printer takes jobs, and sends it the finished PDF in deliver().
 * open() must come first, as it builds the URI and resource path that deliver() reads. Each of the
 * two runs its request as a CupsTask on another thread and gets the result back through a shared
 * object. The caller's thread meanwhile asks keepGoing, wrapped by waitingOf, whether to wait on.
 */
#include "platform/print/CupsPrinterJob.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/print/CupsLibrary.h"
#include "platform/print/CupsTask.h"

namespace {

constexpr size_t kChunk = 64 * 1024;

// A response that is deleted with the scope that got it.
class Response {
public:
    Response(const CupsLibrary& cups, ipp_t* ipp) : cups_(cups), ipp_(ipp) {}
    ~Response() {
        if (ipp_) cups_.ippDelete(ipp_);
    }
    Response(const Response&) = delete;
    Response& operator=(const Response&) = delete;
    ipp_t* get() const { return ipp_; }

private:
    const CupsLibrary& cups_;
    ipp_t* ipp_;
};

// How a job waits for its work: keepGoing lets the windows live (after
// idleAfter without progress it waits for input, as the program does when it
// has nothing to do) and may stop the job; `patience` without progress fails it.
CupsTask::Waiting waitingOf(const PrintJob::KeepGoing& keepGoing) {
    // keepGoing is captured by reference, which holds because CupsTask::run asks only before it
    // returns. It gets 0 while the work moves and 50, the poll interval in milliseconds, once
    // idleAfter has passed. The patience test comes first, so a job stalled that long ends without
    // another question.
    return [&keepGoing](CupsTask::Clock::duration stalled) {
        if (stalled >= PrintJob::patience) return false;
        return keepGoing(stalled >= PrintJob::idleAfter ? static_cast<int>(CupsTask::pollInterval.count())
                                                        : 0);
    };
}

constexpr auto kConnectTime = std::chrono::duration_cast<std::chrono::milliseconds>(PrintJob::patience);

}  // namespace

// Called here because a virtual call from the base destructor would no longer reach this class's
// cancel().
CupsPrinterJob::~CupsPrinterJob() { abort(); }

bool CupsPrinterJob::open(const std::string& name, const KeepGoing& keepGoing) {
    const CupsLibrary* cups = CupsLibrary::get();
    if (!cups) return false;
    name_ = name;
    const std::string printer = "/printers/" + settings().destination.name;
    char uri[HTTP_MAX_URI];
    if (cups->httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                              cups->ippPort(), printer.c_str()) != HTTP_URI_STATUS_OK) {
        return false;
    }
    uri_ = uri;
    // The request goes to the printer's resource as the URI spells it (encoded).
    const size_t host = uri_.find("//");
    // Starting past the two slashes before the host, the search stops at the one that begins the
    // path; a printer named "Lab 1" gives /printers/Lab%201.
    const size_t path = host == std::string::npos ? std::string::npos : uri_.find('/', host + 2);
    resource_ = path == std::string::npos ? printer : uri_.substr(path);

    // Whether the printer takes jobs; this also shows that the server answers.
    auto accepting = std::make_shared<bool>(false);
    // The lambda copies the strings and shares accepting, since its thread may outlive this call
    // and the job.
    const bool done = CupsTask::run(
        [cups, accepting, uri = uri_, resource = resource_](CupsTask::Context& context) {
            if (!context.http()) return;
            ipp_t* request = cups->ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
            cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
            cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                               "printer-is-accepting-jobs");
            // cupsDoRequest deletes the request itself, so only the answer needs a Response.
            const Response response(*cups, cups->cupsDoRequest(context.http(), request, resource.c_str()));
            if (!response.get() || cups->cupsLastError() > IPP_STATUS_OK_CONFLICTING) return;
            ipp_attribute_t* a =
                cups->ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
            *accepting = a && cups->ippGetBoolean(a, 0);
        },
        waitingOf(keepGoing), kConnectTime);
    // done alone says that the work ended, which it also does after a failed connection or
    // request.
    return done && *accepting;
}

bool CupsPrinterJob::deliver(const std::string& pdf, const KeepGoing& keepGoing) {
    const CupsLibrary* cups = CupsLibrary::get();
    if (!cups || uri_.empty()) return false;
    const PrintSettings& s = settings();
    struct Outcome {
        bool handedOver = false;
        int jobId = 0;
    };
    auto outcome = std::make_shared<Outcome>();
    // The PDF is copied once into a shared pointer: the thread may outlive the caller's string,
    // and copies of the std::function then share one document.
    const bool done = CupsTask::run(
        [cups, outcome, document = std::make_shared<const std::string>(pdf), uri = uri_, resource = resource_,
         name = name_, copies = s.copies,
         media = s.paper ? std::string(s.paper->pwgName) : std::string()](CupsTask::Context& context) {
            http_t* http = context.http();
            if (!http) return;
            ipp_t* ipp = cups->ippNewRequest(IPP_OP_PRINT_JOB);
            cups->ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
            cups->ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                               cups->cupsUser());
            cups->ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, name.c_str());
            cups->ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                               CUPS_FORMAT_PDF);
            // A single copy, or a paper that was not chosen, is left to the printer's defaults.
            if (copies > 1) cups->ippAddInteger(ipp, IPP_TAG_JOB, IPP_TAG_INTEGER, "copies", copies);
            if (!media.empty())
                cups->ippAddString(ipp, IPP_TAG_JOB, IPP_TAG_KEYWORD, "media", nullptr, media.c_str());
            // The page is laid out for the printable area already: the server must not
            // fit it to the paper once more.
            cups->ippAddString(ipp, IPP_TAG_JOB, IPP_TAG_KEYWORD, "print-scaling", nullptr, "none");
            // The length is not announced, so the body goes in chunks whose end is marked only by
            // cupsGetResponse.
            const http_status_t sent =
                cups->cupsSendRequest(http, ipp, resource.c_str(), CUPS_LENGTH_VARIABLE);
            // Unlike cupsDoRequest, cupsSendRequest leaves the request to its caller to delete.
            cups->ippDelete(ipp);
            if (sent != HTTP_STATUS_CONTINUE) return;
            context.progressed();
            for (size_t at = 0; at < document->size(); at += kChunk) {
                // Dropping the connection before the end leaves the server without a job.
                if (!context.wanted()) return;
                // A PDF of 150,000 bytes goes as 65,536, 65,536 and 18,928.
                const size_t n = std::min(kChunk, document->size() - at);
                if (cups->cupsWriteRequestData(http, document->data() + at, n) != HTTP_STATUS_CONTINUE)
                    return;
                context.progressed();
            }
            // The last point to withdraw: cupsGetResponse ends the document, which makes the
            // request whole.
            if (!context.wanted()) return;
            const Response response(*cups, cups->cupsGetResponse(http, resource.c_str()));
            if (!response.get() || cups->cupsLastError() > IPP_STATUS_OK_CONFLICTING) return;
            if (ipp_attribute_t* id = cups->ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER))
                outcome->jobId = cups->ippGetInteger(id, 0);
            // A response without a job-id still counts as handed over; jobId then stays 0.
            outcome->handedOver = true;
        },
        waitingOf(keepGoing), kConnectTime);
    if (!done || !outcome->handedOver) return false;
    jobId_ = outcome->jobId;
    return true;
}
