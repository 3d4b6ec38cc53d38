// One print job: a document of pages drawn into a PDF at printer resolution, then
// handed over whole to where it goes (a file, a printer). A job that is destroyed
// before it was finished is aborted (each kind's destructor calls abort): nothing
// is printed and nothing is left behind.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gdi/Gdi.h"
#include "platform/print/PaperSize.h"
#include "platform/print/PrintDestination.h"

struct PrintSettings {
    PrintDestination destination;
    std::string fileName;  // the PDF file to write (UTF-8 path), for the PDF file destination
    int copies = 1;
    const PaperSize* paper = &PaperSize::a4();
};

class PrintJob {
public:
    // Device pixels per inch of the page.
    static constexpr int dotsPerInch = 600;
    // The longest job name the printing system is given.
    static constexpr size_t maxNameLength = 31;
    // The job name of a document title: the title cut to 31 characters.
    static std::string jobName(std::string_view title);

    // The job for the settings' destination; nothing is started yet.
    static std::unique_ptr<PrintJob> create(const PrintSettings& settings);

    virtual ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Starts the document named `name` (Windows-1252): the destination accepts the
    // job and the page context exists. False when the job cannot be started, with
    // nothing left behind.
    bool start(std::string_view name);
    // The context of the pages, between start and finish.
    HDC dc() const { return dc_; }
    // Ends the document and hands it over; `keepGoing` is asked between the pieces
    // and aborts the job when it answers false. True when the job was handed over.
    bool finish(const std::function<bool()>& keepGoing);
    // Drops the job: nothing is printed, nothing is left behind.
    void abort();

protected:
    explicit PrintJob(const PrintSettings& settings) : settings_(settings) {}

    // The destination's part of start, finish and abort. `name` is UTF-8.
    virtual bool open(const std::string& name) = 0;
    virtual bool deliver(const std::string& pdf, const std::function<bool()>& keepGoing) = 0;
    virtual void cancel() = 0;

    const PrintSettings& settings() const { return settings_; }

private:
    PrintSettings settings_;
    HDC dc_;
    std::string pdf_;  // the document as the page context makes it
    bool open_ = false;
};
