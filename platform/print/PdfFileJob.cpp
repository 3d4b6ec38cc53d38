/*
 * Writes the PDF to a temporary file and renames it over the target as the last step. fd_ and
 * tempPath_ mark what is still to be cleaned up: deliver() clears each when it is done with it,
 * and cancel() closes and unlinks the rest.
 */
#include "platform/print/PdfFileJob.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {

constexpr size_t kChunk = 64 * 1024;

// The permissions of a new file, as open(2) would give them.
mode_t newFileMode() {
    // umask can be read only by setting it, so it is put back at once; a mask of 022 gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

PdfFileJob::~PdfFileJob() { abort(); }

bool PdfFileJob::open(const std::string&, const KeepGoing&) {
    namespace fs = std::filesystem;
    const fs::path target(settings().fileName);
    if (target.empty() || !target.has_filename()) return false;
    struct stat existing;
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // Never replace a folder, or a file the user may not write.
    if (exists && (!S_ISREG(existing.st_mode) || ::access(target.c_str(), W_OK) != 0)) return false;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0) return false;
    tempPath_ = pattern;
    ::fchmod(fd_, exists ? (existing.st_mode & 07777) : newFileMode());
    return true;
}

bool PdfFileJob::deliver(const std::string& pdf, const KeepGoing& keepGoing) {
    if (fd_ < 0) return false;
    for (size_t at = 0; at < pdf.size();) {
        const size_t n = std::min(kChunk, pdf.size() - at);
        const ssize_t written = ::write(fd_, pdf.data() + at, n);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // write may take fewer bytes than asked, so the next piece starts after those taken.
        at += static_cast<size_t>(written);
        if (!keepGoing(0)) return false;
    }
    // Synced before the rename, so that the file name does not come to stand for data not yet on
    // disk.
    if (::fsync(fd_) != 0) return false;
    const int fd = fd_;
    // Cleared before close, so that after a failure there cancel() does not close the number
    // again.
    fd_ = -1;
    if (::close(fd) != 0) return false;
    if (std::rename(tempPath_.c_str(), settings().fileName.c_str()) != 0) return false;
    tempPath_.clear();
    return true;
}

void PdfFileJob::cancel() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
    tempPath_.clear();
}
