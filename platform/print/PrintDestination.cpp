#include "platform/print/PrintDestination.h"

#include <algorithm>

#include "platform/print/CupsConnection.h"
#include "platform/print/CupsLibrary.h"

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
    printer.paper = PaperSize::fromMediaName(option(cups, dest, "media"));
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

}  // namespace

PaperMargins PrintDestination::marginsFor(const PaperSize& paper) const {
    for (const auto& [p, m] : margins) {
        if (p == &paper) return m;
    }
    return PaperMargins::office();
}

std::vector<PrintDestination> PrintDestination::all(const std::function<void()>& wait) {
    std::vector<PrintDestination> list;
    const auto deadline = Clock::now() + discoveryTime;
    auto inTime = [deadline] { return Clock::now() < deadline; };
    if (const CupsLibrary* cups = CupsLibrary::get()) {
        CupsConnection connection(*cups, discoveryTime, [&](Clock::duration) {
            if (wait) wait();
            return inTime();
        });
        cups_dest_t* dests = nullptr;
        const int count = connection.get() ? cups->cupsGetDests2(connection.get(), &dests) : 0;
        for (int i = 0; i < count; ++i) {
            cups_dest_t& d = dests[i];
            if (d.instance) continue;  // instances are the same printer with other options
            PrintDestination p;
            p.kind = Kind::Printer;
            p.name = d.name;
            p.device = option(*cups, d, "device-uri");
            if (p.device.empty()) p.device = option(*cups, d, "printer-uri-supported");
            // Past the time, the printer is listed with what is known of it already.
            if (inTime()) readPaper(*cups, connection.get(), d, p);
            p.isDefault = d.is_default != 0;
            list.push_back(std::move(p));
        }
        if (count > 0) cups->cupsFreeDests(count, dests);
    }
    std::stable_partition(list.begin(), list.end(), [](const PrintDestination& p) { return p.isDefault; });
    PrintDestination file;
    file.name = pdfFileName;
    list.push_back(std::move(file));
    return list;
}
