// The Print button end to end, in process: the print dialog, the job into a PDF
// file, the page as poppler reads it back, Cancel and failures, and the focus
// afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "PdfTools.h"
#include "PrintSheet.h"
#include "platform/print/PrintDialog.h"
#include "platform/resources/Resources.h"

using namespace printsheet;
namespace fs = std::filesystem;

namespace {

class WorksheetPrint : public testing::Test {
protected:
    // Clicks Print from the amount field and checks the print dialog's first look.
    void openPrintDialog() {
        run.then([&] {
            ASSERT_EQ(run.focusId(), kAmount);
            run.click(WorksheetDialog::printId);
        });
    }
    // Back in the worksheet: the focus is in the field that had it before. Then
    // Escape closes it, unless the test goes on.
    void expectBackInTheAmountField(bool close = true) {
        run.then([&, close] {
            EXPECT_EQ(run.caption(), kCaption);
            EXPECT_EQ(run.focusId(), kAmount);
            EXPECT_EQ(sheet.lastFieldId, kAmount);
            EXPECT_FALSE(sheet.printDC);
            if (close) run.key(VK_ESCAPE);
        });
    }
    std::string contentOf(const fs::path& file) const {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Files in the home folder, temporary ones included.
    std::vector<fs::path> homeFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(run.home())) files.push_back(entry.path().filename());
        return files;
    }

    PrintSheetRun run;
    PrintSheet sheet;
};

TEST_F(WorksheetPrint, TheDialogOffersThePdfFileWithoutAPrintServer) {
    openPrintDialog();
    run.then([&] {
        EXPECT_EQ(run.caption(), "Print");
        EXPECT_EQ(SendMessage(run.item(PrintDialog::destinationListId), LB_GETCOUNT, 0, 0), 1);
        EXPECT_EQ(run.text(PrintDialog::destinationListId), "PDF file");
        EXPECT_EQ(run.text(PrintDialog::fileNameId), run.defaultPdf().string());
        EXPECT_TRUE(IsWindowEnabled(run.item(PrintDialog::fileNameId)));
        EXPECT_EQ(run.text(PrintDialog::copiesId), "1");
        EXPECT_EQ(run.text(PrintDialog::paperListId), PaperSize::systemDefault().name);
        run.click(IDOK);
    });
    expectBackInTheAmountField();
    EXPECT_EQ(run.runAnyWindow(sheet), IDCANCEL);
    EXPECT_EQ(sheet.printCount, 1);
    EXPECT_EQ(homeFiles(), std::vector<fs::path>{run.defaultPdf().filename()});
    EXPECT_EQ(pdftools::pageCount(run.defaultPdf()), 1);
}

TEST_F(WorksheetPrint, ThePageHoldsTheTextsAndValuesButNoButtonsOrHiddenWarning) {
    const fs::path pdf = run.home() / "sheet.pdf";
    openPrintDialog();
    run.then([&] { run.printTo(pdf); });
    expectBackInTheAmountField();
    run.runAnyWindow(sheet);
    ASSERT_EQ(pdftools::pageCount(pdf), 1);
    const std::string text = pdftools::text(pdf);
    for (const char* shown : {kTitleText, "Business miles", "Rate per mile", "Deduction", "250", "$.56",
                              "$140.00", "Keep a mileage log for the year"}) {
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in:\n" << text;
    }
    for (const char* left : {"Print", "Done", "?", "OK", kWarningText, "Self-employed", kCaption}) {
        EXPECT_EQ(text.find(left), std::string::npos) << left << " in:\n" << text;
    }
}

// The page rendered at 92 pixels per inch has the screen's pixels: a control at
// screen point p is at p minus the window's top-left corner, from the corner of
// the printable area a quarter inch from the paper's. The icon's pixels are read
// at four times that, at the centre of each.
TEST_F(WorksheetPrint, ThePagePlacesValuesRightAlignedAndTheIconAtItsControl) {
    const fs::path pdf = run.home() / "sheet.pdf";
    RECT window{}, result{}, amountField{}, icon{}, redLabel{}, markup{};
    run.then([&] {
        GetWindowRect(sheet.m_hWnd, &window);
        GetWindowRect(GetDlgItem(sheet.m_hWnd, kResult), &result);
        GetWindowRect(GetDlgItem(sheet.m_hWnd, kAmount), &amountField);
        GetWindowRect(GetDlgItem(sheet.m_hWnd, kIcon), &icon);
        GetWindowRect(GetDlgItem(sheet.m_hWnd, kRedLabel), &redLabel);
        GetWindowRect(GetDlgItem(sheet.m_hWnd, kMarkup), &markup);
    });
    openPrintDialog();
    run.then([&] { run.printTo(pdf); });
    expectBackInTheAmountField();
    run.runAnyWindow(sheet);
    const PdfPage page = pdftools::render(pdf, 92);
    ASSERT_FALSE(page.empty());
    // Four page pixels to a screen pixel around the icon, to read its pixels at their
    // centres.
    const int margin = pdftools::fileMargin(92);
    const int iconLeft = 4 * (icon.left - window.left + margin),
              iconTop = 4 * (icon.top - window.top + margin);
    const PdfPage fine = pdftools::render(pdf, 4 * 92, iconLeft, iconTop, 4 * 32, 4 * 32);
    ASSERT_FALSE(fine.empty());
    auto onPage = [&](RECT r) {
        OffsetRect(r, margin - window.left, margin - window.top);
        return r;
    };
    auto dark = [](std::uint32_t c) { return ((c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF)) < 3 * 128; };
    auto red = [](std::uint32_t c) {
        return (c >> 16 & 0xFF) > 180 && (c >> 8 & 0xFF) < 100 && (c & 0xFF) < 100;
    };
    auto inkColumns = [&](RECT r, auto&& isInk) {
        std::pair<int, int> ink{INT32_MAX, INT32_MIN};
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right + 8; ++x) {
                if (!isInk(page.at(x, y))) continue;
                ink.first = std::min(ink.first, x);
                ink.second = std::max(ink.second, x);
            }
        }
        return ink;
    };
    for (const RECT& field : {result, amountField}) {
        const RECT r = onPage(field);
        const auto [left, right] = inkColumns(r, dark);
        ASSERT_LE(left, right) << "no text in the field";
        EXPECT_GE(right, r.right - 3);
        EXPECT_LT(right, r.right);
        EXPECT_GT(left, r.left + r.width() / 3);
    }
    // The red label of the screen prints black; the marked passage prints red.
    const auto [redLeft, redRight] = inkColumns(onPage(redLabel), red);
    EXPECT_GT(redLeft, redRight) << "red ink in the red label";
    const auto [markLeft, markRight] = inkColumns(onPage(markup), red);
    EXPECT_LE(markLeft, markRight) << "no red ink in the marked passage";

    // The worksheet's icon (2), not the one the control shows, at the control's corner.
    const resources::IconResource* appIcon = resources::findIcon(2);
    ASSERT_TRUE(appIcon);
    const auto pixels = resources::iconPixels(*appIcon);
    ASSERT_TRUE(pixels);
    EXPECT_GE(pdftools::iconMatch(fine, *pixels, appIcon->width, appIcon->height, iconLeft, iconTop, 4), 0.9);
}

TEST_F(WorksheetPrint, AShownWarningIsPrinted) {
    const fs::path pdf = run.home() / "sheet.pdf";
    run.then([&] {
        run.fill(kAmount, "1500");
        run.key(VK_TAB);
    });
    run.then([&] {
        ASSERT_TRUE(IsWindowVisible(run.item(kWarning)));
        run.fill(kAmount, "1500");  // back to the amount field, its text selected
    });
    openPrintDialog();
    run.then([&] { run.printTo(pdf); });
    expectBackInTheAmountField();
    run.runAnyWindow(sheet);
    const std::string text = pdftools::text(pdf);
    EXPECT_NE(text.find(kWarningText), std::string::npos) << text;
    EXPECT_NE(text.find("$840.00"), std::string::npos) << text;
}

TEST_F(WorksheetPrint, CancelInThePrintDialogPrintsNothingAndShowsNothing) {
    openPrintDialog();
    run.then([&] { run.click(IDCANCEL); });
    expectBackInTheAmountField();
    run.runAnyWindow(sheet);
    EXPECT_EQ(sheet.printCount, 0);
    EXPECT_TRUE(homeFiles().empty());
}

TEST_F(WorksheetPrint, CancelInTheStatusBoxPrintsNothing) {
    openPrintDialog();
    run.then([&] {
        run.printTo(run.home() / "sheet.pdf");
        // Waits until the status box shows: the job hands it the key between its steps.
        run.key(VK_ESCAPE);
    });
    expectBackInTheAmountField();
    run.runAnyWindow(sheet);
    EXPECT_EQ(sheet.printCount, 0);
    EXPECT_TRUE(homeFiles().empty());
}

TEST_F(WorksheetPrint, AFileThatCannotBeWrittenGivesTheMessageAndLeavesNothing) {
    const fs::path folderAsFile = run.home() / "folder.pdf";
    fs::create_directory(folderAsFile);
    for (const fs::path& bad : {fs::path("/nonexistent-sumpad-folder/sheet.pdf"), folderAsFile}) {
        SCOPED_TRACE(bad.string());
        openPrintDialog();
        run.then([&, bad] { run.printTo(bad); });
        run.then([&] {
            EXPECT_EQ(run.caption(), "Sumpad Windows Application");
            EXPECT_EQ(run.boxText(), "Could not start print job.");
            run.click(IDOK);
        });
        run.then([&] {
            EXPECT_EQ(run.caption(), kCaption);
            EXPECT_EQ(run.focusId(), kAmount);
        });
    }
    run.then([&] { run.key(VK_ESCAPE); });
    run.runAnyWindow(sheet);
    EXPECT_EQ(sheet.printCount, 0);
    EXPECT_EQ(homeFiles(), std::vector<fs::path>{"folder.pdf"});
    EXPECT_TRUE(fs::is_empty(folderAsFile));
}

// An earlier file of the name is replaced only when the user says so: No (the
// default, also Escape) goes back to the dialog's file name, Yes replaces the
// file whole.
TEST_F(WorksheetPrint, AnEarlierFileOfTheNameIsReplacedWholeOnlyWhenTheUserSaysYes) {
    const fs::path pdf = run.home() / "sheet.pdf";
    { std::ofstream(pdf) << "an older file"; }
    fs::permissions(pdf, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    auto expectTheQuestion = [&] {
        EXPECT_EQ(run.caption(), "Print");
        EXPECT_EQ(run.boxText(), "sheet.pdf already exists.\nDo you want to replace it?");
        EXPECT_EQ(run.text(IDYES), "&Yes");
        EXPECT_EQ(run.text(IDNO), "&No");
        EXPECT_EQ(run.focusId(), IDNO);
    };
    openPrintDialog();
    run.then([&] { run.printTo(pdf); });
    // Enter (the default) and Escape answer No.
    for (const int key : {VK_RETURN, VK_ESCAPE}) {
        run.then([&, key] {
            expectTheQuestion();
            run.key(key);
        });
        run.then([&] {
            EXPECT_EQ(run.caption(), "Print");
            EXPECT_EQ(run.focusId(), PrintDialog::fileNameId);
            EXPECT_EQ(run.text(PrintDialog::fileNameId), pdf.string());
            EXPECT_TRUE(contentOf(pdf) == "an older file") << "the older file was replaced";
            run.click(IDOK);
        });
    }
    run.then([&] {
        expectTheQuestion();
        run.click(IDYES);
    });
    expectBackInTheAmountField();
    run.runAnyWindow(sheet);
    EXPECT_EQ(sheet.printCount, 1);
    EXPECT_EQ(pdftools::pageCount(pdf), 1);
    EXPECT_EQ(fs::status(pdf).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(homeFiles(), std::vector<fs::path>{"sheet.pdf"});
}

// The page of a PDF file is the paper chosen (PAPERSIZE chooses it first), with
// the worksheet's caption as the document's title and the program as its creator.
TEST_F(WorksheetPrint, APdfFileHasThePaperChosenAndNamesItsTitleAndCreator) {
    setenv("PAPERSIZE", "legal", 1);
    const struct {
        const char* paper;
        int downs;  // from the top of the paper list
        const char* size;
    } papers[] = {
        {"A4", 0, "595.276 x 841.89 pts"}, {"Letter", 1, "612 x 792 pts"}, {"Legal", 2, "612 x 1008 pts"}};
    for (const auto& p : papers) {
        openPrintDialog();
        run.then([&] {
            EXPECT_EQ(run.text(PrintDialog::paperListId), "Legal");
            run.key('P', MOD_ALT);
            run.key(VK_HOME);
            for (int i = 0; i < p.downs; ++i) run.key(VK_DOWN);
        });
        run.then([&] {
            ASSERT_EQ(run.text(PrintDialog::paperListId), p.paper);
            run.printTo(run.home() / (std::string(p.paper) + ".pdf"));
        });
        expectBackInTheAmountField(false);
    }
    run.then([&] { run.key(VK_ESCAPE); });
    run.runAnyWindow(sheet);
    unsetenv("PAPERSIZE");
    for (const auto& p : papers) {
        const std::string info =
            pdftools::run("pdfinfo " + pdftools::quoted(run.home() / (std::string(p.paper) + ".pdf")));
        EXPECT_NE(info.find(std::string("Page size:       ") + p.size), std::string::npos) << info;
        EXPECT_NE(info.find(std::string("Title:           ") + kCaption + "\n"), std::string::npos) << info;
        EXPECT_NE(info.find("Creator:         Sumpad " SUMPAD_VERSION "\n"), std::string::npos) << info;
    }
}

// "~/" is the home folder; the folder printed to last is offered next time.
TEST_F(WorksheetPrint, TheFolderPrintedToIsOfferedNextTime) {
    fs::create_directory(run.home() / "Papers");
    openPrintDialog();
    run.then([&] { run.printTo("~/Papers/first.pdf"); });
    expectBackInTheAmountField(false);
    openPrintDialog();
    run.then([&] {
        EXPECT_EQ(run.text(PrintDialog::fileNameId),
                  (run.home() / "Papers" / (std::string(kCaption) + ".pdf")).string());
        run.printTo("second.pdf");
    });
    expectBackInTheAmountField();
    run.runAnyWindow(sheet);
    EXPECT_EQ(pdftools::pageCount(run.home() / "Papers" / "first.pdf"), 1);
    EXPECT_EQ(pdftools::pageCount(run.home() / "Papers" / "second.pdf"), 1);
}

TEST_F(WorksheetPrint, ARefusedNumberOfCopiesKeepsTheDialogOpen) {
    openPrintDialog();
    run.then([&] {
        run.fill(PrintDialog::copiesId, "0");
        run.click(IDOK);
    });
    run.thenCopiesRefused();
    expectBackInTheAmountField();
    run.runAnyWindow(sheet);
    EXPECT_EQ(sheet.printCount, 0);
}

// With the system font's base units 8 and 16, 92 screen pixels make one printed
// inch: a window 460 x 368 pixels prints 5 x 4 inches, its top-left corner at the
// page's.
TEST_F(WorksheetPrint, ScreenPixelsMapToInchesByTheSystemFont) {
    run.then([&] {
        ASSERT_EQ(GetDialogBaseUnits(), MAKELONG(8, 16));
        Pixmap page(1, 1);
        const HDC dc = CreatePixmapDC(page, POINT{}, RECT{0, 0, 1, 1}, 600);
        sheet.printContents(dc, nullptr);
        RECT w;
        GetWindowRect(sheet.m_hWnd, &w);
        POINT corners[2] = {{w.left, w.top}, {w.left + 460, w.top + 368}};
        LPtoDP(dc, corners, 2);
        EXPECT_EQ(corners[0].x, 0);
        EXPECT_EQ(corners[0].y, 0);
        EXPECT_EQ(corners[1].x, 5 * 600);
        EXPECT_EQ(corners[1].y, 4 * 600);
        EXPECT_EQ(GetMapMode(dc), MM_ANISOTROPIC);
        EXPECT_FALSE(sheet.printDC);
        DeleteDC(dc);
        run.key(VK_ESCAPE);
    });
    run.runAnyWindow(sheet);
}

// On a screen of twice the density the worksheet has twice the pixels, and prints
// at the same size: the system font's base units grow with the screen.
TEST(WorksheetPrintDense, TwiceThePixelsPrintTheSameInches) {
    PrintSheetRun run("127.0.0.1:9", 192);
    PrintSheet sheet;
    const fs::path pdf = run.home() / "dense.pdf";
    RECT window{}, icon{};
    run.then([&] {
        EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(16, 32));
        Pixmap page(1, 1);
        const HDC dc = CreatePixmapDC(page, POINT{}, RECT{0, 0, 1, 1}, 600);
        sheet.printContents(dc, nullptr);
        RECT w;
        GetWindowRect(sheet.m_hWnd, &w);
        POINT corner{w.left + 920, w.top + 736};
        LPtoDP(dc, &corner, 1);
        EXPECT_EQ(corner.x, 5 * 600);
        EXPECT_EQ(corner.y, 4 * 600);
        DeleteDC(dc);
        window = w;
        GetWindowRect(GetDlgItem(sheet.m_hWnd, kIcon), &icon);
        run.click(WorksheetDialog::printId);
    });
    run.then([&] { run.printTo(pdf); });
    run.then([&] { run.key(VK_ESCAPE); });
    run.runAnyWindow(sheet);
    // Rendered at 4 x 184 pixels per inch, four page pixels to a pixel of this screen:
    // the icon, twice its size on this screen, covers eight with each of its pixels.
    const int margin = pdftools::fileMargin(4 * 2 * 92);
    const int iconLeft = 4 * (icon.left - window.left) + margin,
              iconTop = 4 * (icon.top - window.top) + margin;
    const PdfPage page = pdftools::render(pdf, 4 * 2 * 92, iconLeft, iconTop, 8 * 32, 8 * 32);
    const resources::IconResource* appIcon = resources::findIcon(2);
    ASSERT_TRUE(appIcon);
    const auto pixels = resources::iconPixels(*appIcon);
    ASSERT_TRUE(pixels);
    EXPECT_GE(pdftools::iconMatch(page, *pixels, appIcon->width, appIcon->height, iconLeft, iconTop, 8), 0.9);
}

}  // namespace
