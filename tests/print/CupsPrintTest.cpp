// Printing to a printer of a real print server (cupsd of the test's own, see
// CupsServer): the dialog lists it first, the job goes through with the caption cut
// to 31 characters as its name and the dialog's copies and paper, the page lands on
// the printer's printable area, a PostScript printer gets text and shapes rather
// than one bitmap, a printer that refuses jobs refuses this one, and a server that
// stops answering holds up neither the dialog nor the windows nor Cancel.
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "CupsServer.h"
#include "PdfTools.h"
#include "PrintSheet.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/PrintJob.h"
#include "platform/print/PrintStatusBox.h"
#include "platform/resources/Resources.h"

using namespace printsheet;

namespace {

struct Job {
    int id;
    std::string title;
    ipp_jstate_t state;
};

std::vector<Job> jobs() {
    cups_job_t* list = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, nullptr, 0, CUPS_WHICHJOBS_ALL);
    std::vector<Job> result;
    for (int i = 0; i < n; ++i)
        result.push_back(Job{list[i].id, list[i].title ? list[i].title : "", list[i].state});
    cupsFreeJobs(n, list);
    return result;
}

// The jobs once none is waiting or printing any more (at most 30 seconds).
std::vector<Job> settledJobs() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        std::vector<Job> all = jobs();
        const bool busy =
            std::any_of(all.begin(), all.end(), [](const Job& j) { return j.state < IPP_JSTATE_STOPPED; });
        if (!busy || std::chrono::steady_clock::now() > deadline) return all;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// A job's attribute as the server keeps it: an integer or a keyword, as text.
std::string jobAttribute(int jobId, const char* name) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = std::string("ipp://localhost/printers/") + CupsServer::printer;
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/");
    std::string value;
    if (ipp_attribute_t* a = ippFindAttribute(response, name, IPP_TAG_ZERO)) {
        value = ippGetValueTag(a) == IPP_TAG_INTEGER ? std::to_string(ippGetInteger(a, 0))
                                                     : std::string(ippGetString(a, 0, nullptr));
    }
    ippDelete(response);
    return value;
}

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

long long msSince(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

// A PostScript printer: no filter of its own, so a PDF job passes pdftops
// (Ghostscript's ps2write) as it does for a PostScript printer. Its printable area
// is half an inch from the left and right edges and three quarters of an inch
// from the top and bottom, on each paper.
constexpr char kPostScriptPrinter[] = "PS";
constexpr double kPsLeft = 0.5, kPsTop = 0.75;
constexpr char kPostScriptPpd[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TESTPS.PPD"
*Manufacturer: "Test"
*Product: "(Test PostScript)"
*ModelName: "Test PostScript"
*ShortNickName: "Test PostScript"
*NickName: "Test PostScript"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageSize Letter/Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*PageSize Legal/Legal: "<</PageSize[612 1008]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageRegion Letter/Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*PageRegion Legal/Legal: "<</PageSize[612 1008]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "36 54 559 788"
*ImageableArea Letter/Letter: "36 54 576 738"
*ImageableArea Legal/Legal: "36 54 576 954"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/Letter: "612 792"
*PaperDimension Legal/Legal: "612 1008"
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)ppd";

// The rows of a table that a poppler tool prints below its two header lines.
std::vector<std::vector<std::string>> tableRows(const std::string& output) {
    std::istringstream in(output);
    std::vector<std::vector<std::string>> rows;
    int line = 0;
    for (std::string text; std::getline(in, text);) {
        if (line++ < 2) continue;
        std::istringstream words(text);
        std::vector<std::string> row;
        for (std::string w; words >> w;) row.push_back(w);
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

class CupsPrint : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.running()) << server.error(); }
    // A server that ended by itself makes whatever the test saw meaningless.
    void TearDown() override { EXPECT_EQ(server.ended(), "") << "the test's print server ended during the test"; }

    // The worksheet's window and its icon control, as the first step finds them.
    void findWindowAndIcon() {
        run.then([&] {
            GetWindowRect(sheet.m_hWnd, &window);
            GetWindowRect(GetDlgItem(sheet.m_hWnd, kIcon), &icon);
            run.click(WorksheetDialog::printId);
        });
    }
    // How many of the icon's pixels the page shows at the icon control's place,
    // with the window's corner `left` and `top` inches from the paper's.
    double iconOnPage(const std::filesystem::path& pdf, double left, double top) const {
        const int x = 4 * (icon.left - window.left) + static_cast<int>(4 * 92 * left);
        const int y = 4 * (icon.top - window.top) + static_cast<int>(4 * 92 * top);
        const PdfPage fine = pdftools::render(pdf, 4 * 92, x, y, 4 * 32, 4 * 32);
        const resources::IconResource* appIcon = resources::findIcon(2);
        const auto pixels = appIcon ? resources::iconPixels(*appIcon) : std::nullopt;
        if (fine.empty() || !pixels) return 0;
        return pdftools::iconMatch(fine, *pixels, appIcon->width, appIcon->height, x, y, 4);
    }
    void expectBackInTheAmountField() {
        run.then([&] {
            EXPECT_EQ(run.caption(), kCaption);
            EXPECT_EQ(run.focusId(), kAmount);
        });
    }

    CupsServer server;
    PrintSheetRun run{server.address()};
    PrintSheet sheet;
    RECT window{}, icon{};
};

// The raw queue reports no printable area: the page keeps the office printer's
// quarter inch.
TEST_F(CupsPrint, AWorksheetPrintsOnThePrinterAsAJobNamedAfterItsCutCaptionWithTheCopiesAndPaper) {
    findWindowAndIcon();
    run.then([&] {
        ASSERT_EQ(run.caption(), "Print");
        const HWND list = run.item(PrintDialog::destinationListId);
        ASSERT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 2);
        EXPECT_EQ(run.text(PrintDialog::destinationListId), CupsServer::printer);  // the default, first
        char last[64] = {};
        SendMessage(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(last));
        EXPECT_STREQ(last, "PDF file");
        EXPECT_FALSE(IsWindowEnabled(run.item(PrintDialog::fileNameId)));
        EXPECT_EQ(run.text(PrintDialog::deviceTextId), "on keepfile:" + server.output().string());
        run.fill(PrintDialog::copiesId, "2");
        run.key('P', MOD_ALT);  // "&Paper size:"
        run.key(VK_HOME);
        run.key(VK_DOWN);
    });
    run.then([&] {
        EXPECT_EQ(run.text(PrintDialog::paperListId), "Letter");
        run.click(IDOK);
    });
    run.then([&] {
        EXPECT_EQ(run.caption(), kCaption);
        EXPECT_EQ(run.focusId(), kAmount);
        run.key(VK_ESCAPE);
    });
    run.runAnyWindow(sheet);
    EXPECT_EQ(sheet.printCount, 1);

    const std::vector<Job> all = settledJobs();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].title, kJobName);
    EXPECT_EQ(all[0].state, IPP_JSTATE_COMPLETED);
    EXPECT_EQ(jobAttribute(all[0].id, "job-name"), kJobName);
    EXPECT_EQ(jobAttribute(all[0].id, "copies"), "2");
    EXPECT_EQ(jobAttribute(all[0].id, "media"), "na_letter_8.5x11in");
    EXPECT_EQ(jobAttribute(all[0].id, "print-scaling"), "none");
    ASSERT_EQ(pdftools::pageCount(server.output()), 1);
    EXPECT_NE(pdftools::run("pdfinfo " + pdftools::quoted(server.output())).find("612 x 792 pts"),
              std::string::npos);
    const std::string text = pdftools::text(server.output());
    for (const char* shown : {kTitleText, "Business miles", "250", "$.56", "$140.00"}) {
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in:\n" << text;
    }
    EXPECT_GE(iconOnPage(server.output(), 0.25, 0.25), 0.9);
}

// Through a PostScript printer the page stays text and shapes: the job's
// PostScript, turned back into PDF, has its fonts and its text and no image the
// size of the page; and the worksheet's corner is at the corner of the printable
// area the printer's description gives, nothing scaled.
TEST_F(CupsPrint, APostScriptPrinterGetsTextAndShapesOnItsPrintableArea) {
    ASSERT_TRUE(server.addPrinter(kPostScriptPrinter, kPostScriptPpd));
    findWindowAndIcon();
    run.then([&] {
        ASSERT_EQ(run.text(PrintDialog::destinationListId), CupsServer::printer);
        run.key(VK_DOWN);
    });
    run.then([&] {
        ASSERT_EQ(run.text(PrintDialog::destinationListId), kPostScriptPrinter);
        run.click(IDOK);
    });
    expectBackInTheAmountField();
    run.then([&] { run.key(VK_ESCAPE); });
    run.runAnyWindow(sheet);

    const std::vector<Job> all = settledJobs();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].state, IPP_JSTATE_COMPLETED);
    const std::filesystem::path job = server.output(kPostScriptPrinter);
    std::ifstream in(job);
    std::string first;
    std::getline(in, first);
    ASSERT_EQ(first.rfind("%!PS", 0), 0u) << "the printer got no PostScript: " << first;
    const std::filesystem::path back = job.string() + ".pdf";
    int status = -1;
    pdftools::run("ps2pdf " + pdftools::quoted(job) + " " + pdftools::quoted(back) + " 2>&1", &status);
    ASSERT_EQ(status, 0);

    const auto fonts = tableRows(pdftools::run("pdffonts " + pdftools::quoted(back)));
    EXPECT_FALSE(fonts.empty()) << "no fonts";
    for (const auto& image : tableRows(pdftools::run("pdfimages -list " + pdftools::quoted(back)))) {
        ASSERT_GE(image.size(), 5u);
        EXPECT_LE(std::stoi(image[3]), 64) << "an image " << image[3] << " x " << image[4] << " on the page";
    }
    const std::string text = pdftools::text(back);
    for (const char* shown : {kTitleText, "Business miles", "Keep a mileage log for the year", "$140.00"}) {
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in:\n" << text;
    }
    EXPECT_GE(iconOnPage(back, kPsLeft, kPsTop), 0.9);
}

TEST_F(CupsPrint, APrinterThatRefusesJobsGivesTheMessage) {
    ASSERT_TRUE(server.admin(std::string("cupsreject ") + CupsServer::printer));
    run.then([&] { run.click(WorksheetDialog::printId); });
    run.then([&] {
        ASSERT_EQ(run.text(PrintDialog::destinationListId), CupsServer::printer);
        run.click(IDOK);
    });
    run.then([&] {
        EXPECT_EQ(run.boxText(), "Could not start print job.");
        run.click(IDOK);
    });
    run.then([&] {
        EXPECT_EQ(run.caption(), kCaption);
        EXPECT_EQ(run.focusId(), kAmount);
        run.key(VK_ESCAPE);
    });
    run.runAnyWindow(sheet);
    EXPECT_EQ(sheet.printCount, 0);
    EXPECT_TRUE(jobs().empty());
    EXPECT_FALSE(std::filesystem::exists(server.output()));
}

// With the server stopped (it takes connections and answers nothing) the printers
// are looked for no longer than the discovery time: the dialog comes with "PDF
// file".
TEST_F(CupsPrint, AServerThatDoesNotAnswerStillGivesTheDialogInTimeWithThePdfFile) {
    Clock::time_point clicked;
    run.then([&] {
        server.stop();
        clicked = Clock::now();
        run.click(WorksheetDialog::printId);
    });
    run.then([&] {
        const long long ms = msSince(clicked);
        RecordProperty("DialogAfterMs", std::to_string(ms));
        EXPECT_GE(ms, 1000 * PrintDestination::discoveryTime.count() - 100);
        EXPECT_LT(ms, 5000);
        ASSERT_EQ(run.caption(), "Print");
        EXPECT_EQ(SendMessage(run.item(PrintDialog::destinationListId), LB_GETCOUNT, 0, 0), 1);
        EXPECT_EQ(run.text(PrintDialog::destinationListId), "PDF file");
        run.click(IDCANCEL);
    });
    expectBackInTheAmountField();
    run.then([&] { run.key(VK_ESCAPE); });
    run.runAnyWindow(sheet);
    server.resume();
}

// A job whose server stops answering: while it waits the windows are painted;
// after the patience of a job without progress it fails with the message, and the
// server, running again, has no job from it.
TEST_F(CupsPrint, AJobWhoseServerStopsAnsweringFailsInTimeWithTheWindowsAlive) {
    Clock::time_point sent;
    run.then([&] { run.click(WorksheetDialog::printId); });
    run.then([&] {
        ASSERT_EQ(run.text(PrintDialog::destinationListId), CupsServer::printer);
        server.stop();
        sent = Clock::now();
        run.click(IDOK);
    });
    run.whilePrinting([&] {
        EXPECT_EQ(run.text(PrintStatusBox::printerId), CupsServer::printer);
        EXPECT_EQ(run.text(PrintStatusBox::pageId), "");  // no page while the job starts
        InvalidateRect(sheet.m_hWnd, nullptr, TRUE);
        InvalidateRect(run.top(), nullptr, TRUE);
    });
    run.whilePrinting([&] {
        RECT r;
        EXPECT_FALSE(GetUpdateRect(sheet.m_hWnd, &r, FALSE)) << "the worksheet was not painted";
        EXPECT_FALSE(GetUpdateRect(run.top(), &r, FALSE)) << "the status box was not painted";
    });
    run.then([&] {
        const long long ms = msSince(sent);
        RecordProperty("FailedAfterMs", std::to_string(ms));
        EXPECT_EQ(run.boxText(), "Could not start print job.");
        EXPECT_GE(ms, 1000 * PrintJob::patience.count());
        EXPECT_LT(ms, 1000 * PrintJob::patience.count() + 5000);
        run.click(IDOK);
    });
    expectBackInTheAmountField();
    run.then([&] { run.key(VK_ESCAPE); });
    run.runAnyWindow(sheet);
    EXPECT_EQ(sheet.printCount, 0);
    server.resume();
    EXPECT_TRUE(settledJobs().empty());
    EXPECT_FALSE(std::filesystem::exists(server.output()));
}

// Cancel, clicked or pressed, ends a job that waits for a server that does not
// answer at once, with no message and nothing printed.
TEST_F(CupsPrint, CancelEndsAJobThatWaitsForItsServerByClickOrKey) {
    for (const bool click : {true, false}) {
        SCOPED_TRACE(click ? "click on Cancel" : "Escape");
        auto cancelled = std::make_shared<Clock::time_point>();
        run.then([&] { run.click(WorksheetDialog::printId); });
        run.then([&] {
            ASSERT_EQ(run.text(PrintDialog::destinationListId), CupsServer::printer);
            server.stop();
            run.click(IDOK);
        });
        run.whilePrinting([&, click, cancelled] {
            *cancelled = Clock::now();
            if (click) {
                run.click(IDCANCEL);
            } else {
                run.key(VK_ESCAPE);
            }
        });
        run.then([&, click, cancelled] {
            const long long ms = msSince(*cancelled);
            RecordProperty(click ? "CancelClickMs" : "CancelKeyMs", std::to_string(ms));
            EXPECT_LT(ms, 2000);
            server.resume();
        });
        expectBackInTheAmountField();
    }
    run.then([&] { run.key(VK_ESCAPE); });
    run.runAnyWindow(sheet);
    EXPECT_EQ(sheet.printCount, 0);
    EXPECT_TRUE(settledJobs().empty());
}

// A stopped server stays stopped when the process group of the process that
// started it is orphaned: the kernel then sends SIGHUP and SIGCONT to each
// process of that group that is stopped, and cupsd, woken, restarts and drops the
// connection of the job that was waiting for it. Here a child makes a group of
// its own and a grandchild in it starts and stops a server; the child ends,
// which orphans the group, and the grandchild tells whether the server is still
// stopped a moment later.
TEST(CupsServerStop, LastsWhenTheGroupOfItsStarterIsOrphaned) {
    int answer[2];
    ASSERT_EQ(pipe(answer), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(answer[0]);
        setpgid(0, 0);
        int stoppedPipe[2];
        if (pipe(stoppedPipe) != 0) _exit(2);
        const pid_t grandchild = fork();
        if (grandchild < 0) _exit(2);
        if (grandchild == 0) {
            close(stoppedPipe[0]);
            char verdict = 'n';  // the server did not start
            {
                CupsServer server;
                if (server.running()) {
                    server.stop();
                    (void)!write(stoppedPipe[1], "s", 1);
                    close(stoppedPipe[1]);
                    // Once this process is reparented, its old group is orphaned.
                    for (int i = 0; i < 500 && getppid() == child; ++i) usleep(10 * 1000);
                    usleep(200 * 1000);
                    verdict = getppid() == child ? 'w' : server.stopped() ? 'T' : 'r';
                    server.resume();
                }
            }
            (void)!write(answer[1], &verdict, 1);
            _exit(0);
        }
        close(stoppedPipe[1]);
        char byte = 0;
        (void)!read(stoppedPipe[0], &byte, 1);
        _exit(0);  // orphans the group, with the server stopped in it or not
    }
    close(answer[1]);
    waitpid(child, nullptr, 0);
    pollfd readable{answer[0], POLLIN, 0};
    char verdict = 0;
    if (poll(&readable, 1, 30000) == 1) (void)!read(answer[0], &verdict, 1);
    close(answer[0]);
    EXPECT_EQ(verdict, 'T') << "n: the server did not start, w: the group was never orphaned, r: the server was "
                               "woken, 0: no answer";
}

}  // namespace
