// A print job for a printer of the printing system (CUPS). When the document
// starts, the printer is asked whether it accepts jobs, so that a printer that
// refuses them refuses this one at once; the finished PDF then goes to it as one
// Print-Job request, the document sent in pieces. Both are work of their own
// thread (CupsTask) while this one keeps the windows alive through keepGoing;
// a step that makes no progress for `patience` fails. Until the last piece is
// sent the server has no job: a job that is cancelled, or whose server stops
// answering, is dropped with its connection and leaves nothing at the server.
#pragma once

#include "platform/print/PrintJob.h"

class CupsPrinterJob : public PrintJob {
public:
    explicit CupsPrinterJob(const PrintSettings& settings) : PrintJob(settings) {}
    ~CupsPrinterJob() override;

    // The job's number at the print server once it was handed over, else 0.
    int jobId() const { return jobId_; }

protected:
    bool open(const std::string& name, const KeepGoing& keepGoing) override;
    bool deliver(const std::string& pdf, const KeepGoing& keepGoing) override;
    void cancel() override {}  // work given up on ends on its own, leaving nothing

private:
    std::string name_;
    std::string uri_;
    std::string resource_;
    int jobId_ = 0;
};
