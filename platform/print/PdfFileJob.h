// A print job into a PDF file. The file is written atomically: the document goes
// into a temporary file in the same folder, which is renamed over the file name
// once it is complete, so a failed or cancelled job leaves nothing behind and an
// earlier file of that name stays as it was.
#pragma once

#include "platform/print/PrintJob.h"

class PdfFileJob : public PrintJob {
public:
    explicit PdfFileJob(const PrintSettings& settings) : PrintJob(settings) {}
    ~PdfFileJob() override;

protected:
    bool open(const std::string& name, const KeepGoing& keepGoing) override;
    bool deliver(const std::string& pdf, const KeepGoing& keepGoing) override;
    void cancel() override;

private:
    int fd_ = -1;
    std::string tempPath_;
};
