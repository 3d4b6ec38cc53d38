// The paper sizes the print dialog offers, and which one a printer or the system
// takes when nobody chose.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct PaperSize {
    std::string_view name;     // as the dialog shows it
    std::string_view pwgName;  // the media name of the printing system
    double widthInches;
    double heightInches;

    // Every size the dialog offers, A4 first.
    static std::span<const PaperSize> all();
    static const PaperSize& a4();
    static const PaperSize& letter();
    // The size of a media name ("iso_a4_210x297mm", "na_letter_8.5x11in", or the
    // short names "A4", "Letter", "Legal"); null when it is none of ours.
    static const PaperSize* fromMediaName(std::string_view media);
    // The size of the name in the system's paper setting (a line of /etc/papersize,
    // "a4", "letter"); null when it is none of ours.
    static const PaperSize* fromSystemName(std::string_view name);

    // The system's paper, by the paper library's rule: the name in PAPERSIZE of
    // the environment, else the first name in the file that PAPERCONF names, else
    // in `papersizeFile` (Debian's /etc/papersize); else the paper of the
    // locale's LC_PAPER category (Letter where a letter-wide page is the custom),
    // else A4. A name that is none of ours counts as none.
    static const PaperSize& systemDefault(const std::string& papersizeFile = "/etc/papersize");
};

// Where a printer prints on its paper: the printable area's distance from each
// edge, in inches.
struct PaperMargins {
    double left = 0.25;
    double top = 0.25;
    double right = 0.25;
    double bottom = 0.25;

    // The printable area of an ordinary office printer, a quarter of an inch on
    // every side: for a PDF file, and for a printer that reports none (a page
    // with this border prints whole on nearly every printer).
    static constexpr PaperMargins office() { return {}; }
    bool operator==(const PaperMargins&) const = default;
};
