// Printing to a printer of a real print server (cupsd of the test's own, see
// CupsServer): the dialog lists it first, the job goes through with the caption cut
// to 31 characters as its name and the dialog's copies and paper, and a printer
// that refuses jobs refuses this one.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "CupsServer.h"
#include "PdfTools.h"
#include "PrintSheet.h"
#include "platform/print/PrintDialog.h"

using namespace printsheet;

namespace {

struct Job {
    int id;
    std::string title;
    ipp_jstate_t state;
};

std::vector<Job> jobs() {
    cups_job_t* list = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, CupsServer::printer, 0, CUPS_WHICHJOBS_ALL);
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

class CupsPrint : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.running()) << server.error();
    }

    CupsServer server;
    PrintSheetRun run{server.address()};
    PrintSheet sheet;
};

TEST_F(CupsPrint, AWorksheetPrintsOnThePrinterAsAJobNamedAfterItsCutCaptionWithTheCopiesAndPaper) {
    run.then([&] { run.click(WorksheetDialog::printId); });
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
    ASSERT_EQ(pdftools::pageCount(server.output()), 1);
    EXPECT_NE(pdftools::run("pdfinfo " + pdftools::quoted(server.output())).find("612 x 792 pts"),
              std::string::npos);
    const std::string text = pdftools::text(server.output());
    for (const char* shown : {kTitleText, "Business miles", "250", "$.56", "$140.00"}) {
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in:\n" << text;
    }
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

}  // namespace
