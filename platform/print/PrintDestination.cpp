#include "platform/print/PrintDestination.h"

#include <algorithm>

#include "platform/print/CupsLibrary.h"

namespace {

std::string option(const CupsLibrary& cups, const cups_dest_t& dest, const char* name) {
    const char* value = cups.cupsGetOption(name, dest.num_options, dest.options);
    return value ? value : "";
}

// The printer's default paper: what its options say, else what it reports as its
// default media.
const PaperSize* defaultPaper(const CupsLibrary& cups, cups_dest_t& dest) {
    if (const PaperSize* p = PaperSize::fromMediaName(option(cups, dest, "media"))) return p;
    cups_dinfo_t* info = cups.cupsCopyDestInfo(CUPS_HTTP_DEFAULT, &dest);
    if (!info) return nullptr;
    cups_size_t size;
    const PaperSize* paper = nullptr;
    if (cups.cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, &dest, info, 0, &size)) {
        paper = PaperSize::fromMediaName(size.media);
    }
    cups.cupsFreeDestInfo(info);
    return paper;
}

}  // namespace

std::vector<PrintDestination> PrintDestination::all() {
    std::vector<PrintDestination> list;
    const CupsLibrary* cups = CupsLibrary::get();
    cups_dest_t* dests = nullptr;
    const int count = cups ? cups->cupsGetDests2(CUPS_HTTP_DEFAULT, &dests) : 0;
    for (int i = 0; i < count; ++i) {
        cups_dest_t& d = dests[i];
        if (d.instance) continue;  // instances are the same printer with other options
        PrintDestination p;
        p.kind = Kind::Printer;
        p.name = d.name;
        p.device = option(*cups, d, "device-uri");
        if (p.device.empty()) p.device = option(*cups, d, "printer-uri-supported");
        p.paper = defaultPaper(*cups, d);
        p.isDefault = d.is_default != 0;
        list.push_back(std::move(p));
    }
    if (cups) cups->cupsFreeDests(count, dests);
    std::stable_partition(list.begin(), list.end(), [](const PrintDestination& p) { return p.isDefault; });
    PrintDestination file;
    file.name = pdfFileName;
    list.push_back(std::move(file));
    return list;
}
