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

    // The system's paper: the first name in `papersizeFile` (Debian's
    // /etc/papersize), else the paper of the locale's LC_PAPER category (Letter
    // where a letter-wide page is the custom), else A4.
    static const PaperSize& systemDefault(const std::string& papersizeFile = "/etc/papersize");
};
