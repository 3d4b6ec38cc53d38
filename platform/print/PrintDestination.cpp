#include "platform/print/PrintDestination.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "platform/print/CupsLibrary.h"
#include "platform/print/CupsTask.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string option(const CupsLibrary& cups, const cups_dest_t& dest, const char* name) {
    const char* value = cups.cupsGetOption(name, dest.num_options, dest.options);
    return value ? value : "";
}

// Hundredths of a millimetre, as the printing system gives margins, in inches.
double inches(int hundredthsOfMillimetre) { return hundredthsOfMillimetre / 2540.0; }

// What the printer tells of its paper: its default paper (what its options say,
// else its default media) and the printable area of each of our papers it has.
void readPaper(const CupsLibrary& cups, http_t* http, cups_dest_t& dest, PrintDestination& printer) {
    cups_dinfo_t* info = cups.cupsCopyDestInfo(http, &dest);
    if (!info) return;
    cups_size_t size;
    if (!printer.paper && cups.cupsGetDestMediaDefault(http, &dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
        printer.paper = PaperSize::fromMediaName(size.media);
    }
    for (const PaperSize& paper : PaperSize::all()) {
        const std::string media(paper.pwgName);
        if (!cups.cupsGetDestMediaByName(http, &dest, info, media.c_str(), CUPS_MEDIA_FLAGS_DEFAULT, &size))
            continue;
        const PaperMargins m{inches(size.left), inches(size.top), inches(size.right), inches(size.bottom)};
        const bool fits = m.left >= 0 && m.top >= 0 && m.right >= 0 && m.bottom >= 0 &&
                          m.left + m.right < paper.widthInches && m.top + m.bottom < paper.heightInches;
        if (fits) printer.margins.emplace_back(&paper, m);
    }
    cups.cupsFreeDestInfo(info);
}

// The printers as the work finds them: listed as soon as the server named them,
// then completed with what each tells of its paper.
struct Found {
    std::mutex mutex;
    std::vector<PrintDestination> printers;
};

void findPrinters(const CupsLibrary& cups, CupsTask::Context& context, Found& found) {
    cups_dest_t* dests = nullptr;
    const int count = context.http() ? cups.cupsGetDests2(context.http(), &dests) : 0;
    std::vector<PrintDestination> printers;
    std::vector<cups_dest_t*> theirDests;
    for (int i = 0; i < count; ++i) {
        cups_dest_t& d = dests[i];
        if (d.instance) continue;  // instances are the same printer with other options
        PrintDestination p;
        p.kind = PrintDestination::Kind::Printer;
        p.name = d.name;
        p.device = option(cups, d, "device-uri");
        if (p.device.empty()) p.device = option(cups, d, "printer-uri-supported");
        p.paper = PaperSize::fromMediaName(option(cups, d, "media"));
        p.isDefault = d.is_default != 0;
        printers.push_back(std::move(p));
        theirDests.push_back(&d);
    }
    {
        const std::lock_guard<std::mutex> lock(found.mutex);
        found.printers = printers;
    }
    for (size_t i = 0; i < printers.size() && context.wanted(); ++i) {
        readPaper(cups, context.http(), *theirDests[i], printers[i]);
        const std::lock_guard<std::mutex> lock(found.mutex);
        found.printers[i] = printers[i];
    }
    if (count > 0) cups.cupsFreeDests(count, dests);
}

}  // namespace

PaperMargins PrintDestination::marginsFor(const PaperSize& paper) const {
    for (const auto& [p, m] : margins) {
        if (p == &paper) return m;
    }
    return PaperMargins::office();
}

std::vector<PrintDestination> PrintDestination::all(const std::function<void()>& wait) {
    std::vector<PrintDestination> list;
    if (const CupsLibrary* cups = CupsLibrary::get()) {
        const auto deadline = Clock::now() + discoveryTime;
        auto found = std::make_shared<Found>();
        CupsTask::run([cups, found](CupsTask::Context& context) { findPrinters(*cups, context, *found); },
                      [&](Clock::duration) {
                          if (wait) wait();
                          return Clock::now() < deadline;
                      },
                      std::chrono::duration_cast<std::chrono::milliseconds>(discoveryTime));
        // Past the time, the printers found are listed with what is known of them.
        const std::lock_guard<std::mutex> lock(found->mutex);
        list = found->printers;
    }
    std::stable_partition(list.begin(), list.end(), [](const PrintDestination& p) { return p.isDefault; });
    PrintDestination file;
    file.name = pdfFileName;
    list.push_back(std::move(file));
    return list;
}
