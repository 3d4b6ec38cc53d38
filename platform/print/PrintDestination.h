// A place a print job can go: a printer of the printing system (CUPS) or a PDF file.
#pragma once

#include <string>
#include <vector>

#include "platform/print/PaperSize.h"

struct PrintDestination {
    enum class Kind { Printer, PdfFile };
    Kind kind = Kind::PdfFile;
    std::string name;                  // the printer's name (UTF-8); for a file, "PDF file"
    std::string device;                // where the printer prints (its device or URI), UTF-8
    const PaperSize* paper = nullptr;  // the printer's default paper, null when unknown
    bool isDefault = false;

    bool isFile() const { return kind == Kind::PdfFile; }

    // The name the dialog lists for the PDF file destination.
    static constexpr const char* pdfFileName = "PDF file";

    // Every printer of the printing system, the default one first, then the PDF
    // file. When no print server can be reached the list holds the PDF file only.
    static std::vector<PrintDestination> all();
};
