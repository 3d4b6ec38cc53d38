// One print job: a document of pages drawn into a PDF at printer resolution, then
// handed over whole to where it goes (a file, a printer). A job that is destroyed
// before it was finished is aborted (each kind's destructor calls abort): nothing
// is printed and nothing is left behind.
//
// The page's device is the printable area of the destination's paper (its
// corner is device point (0,0)). The document carries its title and the program
// that made it.
#pragma once

#include <chrono>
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
    // Asked between the steps of a job and over and over while a destination keeps
    // it waiting: lets the windows live (the messages waiting; when `waitMs` is
    // more than 0 and none was waiting, up to that long for input first) and
    // answers false once the job is to stop (cancelled).
    using KeepGoing = std::function<bool(int waitMs)>;

    // Device pixels per inch of the page.
    static constexpr int dotsPerInch = 600;
    // A hand-over that makes no progress for this long fails.
    static constexpr std::chrono::seconds patience{10};
    // After this long without progress the job waits for input between its looks
    // at the destination, as the program does when it has nothing to do; until
    // then it only lets through what is waiting, so that a script's next command
    // comes after a job that goes well.
    static constexpr std::chrono::seconds idleAfter{1};
    // The program and version, as the document names its creator.
    static const char* const creator;
    // The longest job name the printing system is given.
    static constexpr size_t maxNameLength = 31;
    // The job name of a document title: the title cut to 31 characters.
    static std::string jobName(std::string_view title);

    // The job for the settings' destination; nothing is started yet.
    static std::unique_ptr<PrintJob> create(const PrintSettings& settings);

    virtual ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Starts the document titled `title` (Windows-1252; the job's name is the
    // title cut to 31 characters): the destination accepts the job and the page
    // context exists. False when the job cannot be started or `keepGoing` stopped
    // it, with nothing left behind.
    bool start(std::string_view title, const KeepGoing& keepGoing);
    // The context of the pages, between start and finish.
    HDC dc() const { return dc_; }
    // Ends the document and hands it over; `keepGoing` is asked between the pieces
    // and aborts the job when it answers false. True when the job was handed over.
    bool finish(const KeepGoing& keepGoing);
    // Drops the job: nothing is printed, nothing is left behind.
    void abort();

protected:
    explicit PrintJob(const PrintSettings& settings) : settings_(settings) {}

    // The destination's part of start, finish and abort. `name` is UTF-8.
    virtual bool open(const std::string& name, const KeepGoing& keepGoing) = 0;
    virtual bool deliver(const std::string& pdf, const KeepGoing& keepGoing) = 0;
    virtual void cancel() = 0;

    const PrintSettings& settings() const { return settings_; }

private:
    PrintSettings settings_;
    HDC dc_;
    std::string pdf_;  // the document as the page context makes it
    bool open_ = false;
};
