// A print job for a printer of the printing system (CUPS): the job is created when
// the document starts, so a printer that refuses jobs refuses it at once; the
// finished PDF is then sent as the job's one document.
#pragma once

#include "platform/print/PrintJob.h"

class CupsPrinterJob : public PrintJob {
public:
    explicit CupsPrinterJob(const PrintSettings& settings) : PrintJob(settings) {}
    ~CupsPrinterJob() override;

    // The job's number at the print server while it exists, else 0.
    int jobId() const { return jobId_; }

protected:
    bool open(const std::string& name) override;
    bool deliver(const std::string& pdf, const std::function<bool()>& keepGoing) override;
    void cancel() override;

private:
    int jobId_ = 0;
    std::string name_;
};
