// A print job for a printer of the printing system (CUPS). When the document
// starts, the printer is asked whether it accepts jobs, so that a printer that
// refuses them refuses this one at once; the finished PDF then goes to it as one
// Print-Job request, the document sent in pieces. Until the last piece is sent
// the server has no job: a job that is cancelled, or whose server stops
// answering, is dropped with its connection and leaves nothing at the server.
#pragma once

#include <memory>

#include "platform/print/PrintJob.h"

class CupsConnection;

class CupsPrinterJob : public PrintJob {
public:
    explicit CupsPrinterJob(const PrintSettings& settings);
    ~CupsPrinterJob() override;

    // The job's number at the print server once it was handed over, else 0.
    int jobId() const { return jobId_; }

protected:
    bool open(const std::string& name, const KeepGoing& keepGoing) override;
    bool deliver(const std::string& pdf, const KeepGoing& keepGoing) override;
    void cancel() override;

private:
    // The keepGoing of the step that runs (open or deliver), for the waits of the
    // connection while that step runs.
    class Asking {
    public:
        Asking(CupsPrinterJob& job, const KeepGoing& keepGoing) : job_(job) { job_.keepGoing_ = &keepGoing; }
        ~Asking() { job_.keepGoing_ = nullptr; }
        Asking(const Asking&) = delete;
        Asking& operator=(const Asking&) = delete;

    private:
        CupsPrinterJob& job_;
    };

    // The connection, whose waits ask keepGoing_ and end after `patience` without
    // progress; made once, on the first step.
    bool connect();

    std::unique_ptr<CupsConnection> connection_;
    const KeepGoing* keepGoing_ = nullptr;
    std::string name_;
    std::string uri_;
    std::string resource_;
    int jobId_ = 0;
};
