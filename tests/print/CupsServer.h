// A print server of the test's own: cupsd in a fresh folder, listening on a Unix
// socket in that folder and nowhere else, with one printer "PDF" that writes every job
// as it is into a file of that folder (a raw queue on a backend of the test's own),
// and the printers a test adds with a printer description of its own on the same
// backend. Started in the constructor, which waits until the server answers;
// stopped by its pid.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "tests/kit/FreshFolder.h"

class CupsServer {
public:
    static constexpr char printer[] = "PDF";

    CupsServer();
    ~CupsServer();
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    // Empty when the server could not be started, with the reason in error().
    bool running() const { return pid_ > 0 && error_.empty(); }
    const std::string& error() const { return error_; }
    // Empty while the server runs (stopped or not); once it has ended, how it
    // ended and what its error log says.
    std::string ended();
    // The server's socket, for CUPS_SERVER.
    std::string address() const { return socket(); }
    // Where the printer writes its job.
    std::filesystem::path output() const { return root_ / "out" / "job.pdf"; }
    // Where a printer that a test added writes its job.
    std::filesystem::path output(const std::string& name) const { return root_ / "out" / (name + ".job"); }

    // Adds the printer `name` with the printer description (PPD) `ppd`, its text;
    // true when it was added.
    bool addPrinter(const std::string& name, const std::string& ppd);
    // Stops the server (SIGSTOP): it keeps its socket, which still takes
    // connections, but answers nothing until resume (SIGCONT). It runs in a
    // process group of its own, so nothing but resume wakes it.
    void stop();
    void resume();
    // Whether the server is stopped now, as the kernel tells.
    bool stopped() const;

    // Runs a command of the CUPS tools against this server; true when it succeeded.
    bool admin(const std::string& arguments) const;

private:
    std::string errorLog() const;
    std::string socket() const { return (root_ / "cups.sock").string(); }

    kit::FreshFolder folder_{"cups"};
    const std::filesystem::path root_ = folder_.path();
    pid_t pid_ = 0;
    std::string error_;
    std::string ended_;
};
