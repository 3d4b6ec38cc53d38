// What the print dialog and the jobs decide without a window: the job name, the
// paper, the documents folder, the default file, and a PDF file job on its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "PdfTools.h"
#include "platform/print/PaperSize.h"
#include "platform/print/PdfFileJob.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/UserFolders.h"
#include "tests/kit/FreshFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(PrintJobName, IsTheTitleCutTo31Characters) {
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"How to Maximize Your Car Expense Deduction", "How to Maximize Your Car Expens"},
        {"How Fast Can Your Business Grow?", "How Fast Can Your Business Grow"},
        {"Break-Even Point", "Break-Even Point"},
        {"1234567890123456789012345678901", "1234567890123456789012345678901"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PrintJob::jobName(c.title), c.name) << c.title;
}

TEST(PaperSizes, MediaAndSystemNamesAndTheSystemDefault) {
    EXPECT_EQ(PaperSize::fromMediaName("iso_a4_210x297mm"), &PaperSize::a4());
    EXPECT_EQ(PaperSize::fromMediaName("Letter"), &PaperSize::letter());
    EXPECT_EQ(PaperSize::fromMediaName("na_legal_8.5x14in")->name, "Legal");
    EXPECT_EQ(PaperSize::fromMediaName("iso_a3_297x420mm"), nullptr);
    EXPECT_NEAR(PaperSize::a4().widthInches * 25.4, 210, 1e-9);

    const kit::FreshFolder folder("papersize");
    const fs::path file = folder / "papersize";
    const struct {
        const char* content;
        const PaperSize* paper;
    } cases[] = {
        {"letter\n", &PaperSize::letter()},
        {"# the system's paper\n  A4\n", &PaperSize::a4()},
        {"Legal", PaperSize::fromSystemName("legal")},
    };
    for (const auto& c : cases) {
        std::ofstream(file) << c.content;
        EXPECT_EQ(&PaperSize::systemDefault(file.string()), c.paper) << c.content;
    }
    // Without the file the locale decides; the C locale's paper is A4.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(&PaperSize::systemDefault("/nonexistent/papersize"), &PaperSize::a4());
    unsetenv("LC_ALL");
}

TEST(DocumentsFolder, ComesFromUserDirsWithHomeReplaced) {
    EXPECT_EQ(UserFolders::documentsFromUserDirs("# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                 "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
                                                 "/home/ann"),
              "/home/ann/Dokumente");
    EXPECT_EQ(UserFolders::documentsFromUserDirs("XDG_DOCUMENTS_DIR=\"/srv/papers\"\n", "/home/ann"),
              "/srv/papers");
    EXPECT_EQ(UserFolders::documentsFromUserDirs("XDG_DOCUMENTS_DIR=\"relative\"\n", "/home/ann"), "");
    EXPECT_EQ(UserFolders::documentsFromUserDirs("", "/home/ann"), "");
}

TEST(DocumentsFolder, IsTheHomeFolderWhenTheDesktopNamesNoneThatExists) {
    const kit::FreshFolder folder("home");
    const fs::path& home = folder.path();
    fs::create_directories(home / ".config");
    const std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DOCUMENTS_DIR");
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n";
    EXPECT_EQ(UserFolders::documents(), home.string());
    fs::create_directory(home / "Documents");
    EXPECT_EQ(UserFolders::documents(), (home / "Documents").string());
    setenv("HOME", oldHome.c_str(), 1);
}

TEST(DefaultFile, IsTheTitleInTheFolderAndNeverAnotherFolder) {
    EXPECT_EQ(PrintDialog::defaultFileName("How Fast Can Your Business Grow?", "/home/ann/Documents"),
              "/home/ann/Documents/How Fast Can Your Business Grow?.pdf");
    EXPECT_EQ(PrintDialog::defaultFileName("Profit/Loss", "/home/ann/"), "/home/ann/Profit-Loss.pdf");
    EXPECT_EQ(PrintDialog::defaultFileName("..", "/home/ann"), "/home/ann/Document.pdf");
    EXPECT_EQ(PrintDialog::defaultFileName("Caf\xe9", "/tmp"), "/tmp/Caf\xc3\xa9.pdf");  // UTF-8 on disk
}

class FileJob : public testing::Test {
protected:
    PrintSettings settingsFor(const fs::path& file) const {
        PrintSettings s;
        s.fileName = file.string();
        return s;
    }
    std::vector<fs::path> files() const {
        std::vector<fs::path> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
        return names;
    }
    static void drawPage(PrintJob& job) {
        ASSERT_GT(StartPage(job.dc()), 0);
        RECT r{600, 600, 3000, 900};
        DrawText(job.dc(), "One printed page", &r, DT_LEFT);
        ASSERT_GT(EndPage(job.dc()), 0);
    }

    const kit::FreshFolder scratch{"filejob"};
    const fs::path folder = scratch.path();
};

TEST_F(FileJob, TheFileAppearsWholeOnlyWhenTheJobIsHandedOver) {
    const fs::path file = folder / "page.pdf";
    PdfFileJob job(settingsFor(file));
    ASSERT_TRUE(job.start("Page"));
    EXPECT_EQ(GetDeviceCaps(job.dc(), LOGPIXELSX), 600);
    drawPage(job);
    EXPECT_FALSE(fs::exists(file));  // only the temporary file so far
    EXPECT_EQ(files().size(), 1u);
    ASSERT_TRUE(job.finish([] { return true; }));
    EXPECT_EQ(files(), std::vector<fs::path>{"page.pdf"});
    EXPECT_EQ(pdftools::pageCount(file), 1);
    EXPECT_NE(pdftools::text(file).find("One printed page"), std::string::npos);
}

TEST_F(FileJob, AnAbortedOrDroppedJobLeavesNothingAndKeepsAnEarlierFile) {
    const fs::path file = folder / "page.pdf";
    std::ofstream(file) << "earlier";
    {
        PdfFileJob job(settingsFor(file));
        ASSERT_TRUE(job.start("Page"));
        drawPage(job);
        EXPECT_FALSE(job.finish([] { return false; }));  // cancelled while handing over
    }
    {
        PdfFileJob job(settingsFor(file));
        ASSERT_TRUE(job.start("Page"));
        drawPage(job);
    }  // destroyed unfinished
    EXPECT_EQ(files(), std::vector<fs::path>{"page.pdf"});
    std::ifstream in(file);
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "earlier");
}

TEST_F(FileJob, ANameThatCannotBeWrittenDoesNotStart) {
    fs::create_directory(folder / "sub.pdf");
    for (const fs::path& bad : {folder / "missing" / "page.pdf", folder / "sub.pdf", fs::path()}) {
        PdfFileJob job(settingsFor(bad));
        EXPECT_FALSE(job.start("Page")) << bad;
        EXPECT_FALSE(job.dc());
    }
    EXPECT_EQ(files(), std::vector<fs::path>{"sub.pdf"});
}

}  // namespace
