// A place a print job can go: a printer of the printing system (CUPS) or a PDF file.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/print/PaperSize.h"

struct PrintDestination {
    enum class Kind { Printer, PdfFile };
    Kind kind = Kind::PdfFile;
    std::string name;                  // the printer's name (UTF-8); for a file, "PDF file"
    std::string device;                // where the printer prints (its device or URI), UTF-8
    const PaperSize* paper = nullptr;  // the printer's default paper, null when unknown
    bool isDefault = false;
    // The printable area the printer reports for each paper it knows.
    std::vector<std::pair<const PaperSize*, PaperMargins>> margins;

    bool isFile() const { return kind == Kind::PdfFile; }
    // The printable area on `paper`: the printer's, else the office printer's
    // quarter inch (also for a PDF file).
    PaperMargins marginsFor(const PaperSize& paper) const;

    // The name the dialog lists for the PDF file destination.
    static constexpr const char* pdfFileName = "PDF file";
    // The longest the printers are looked for.
    static constexpr std::chrono::seconds discoveryTime{2};

    // Every printer of the printing system, the default one first, then the PDF
    // file. The print server has at most discoveryTime to answer: a printer found
    // by then is listed, with what it told of its paper; when none is found (no
    // print server, or one that does not answer) the list holds the PDF file only.
    // `wait` is called over and over while the server keeps the program waiting,
    // so that the windows stay alive.
    static std::vector<PrintDestination> all(const std::function<void()>& wait);
};
