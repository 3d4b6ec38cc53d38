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
#include "tests/kit/OwnHome.h"

namespace fs = std::filesystem;

namespace {

// The question mark of the second title is its 32nd character, so the cut removes just that; the
// row of digits is exactly 31 long and stays whole.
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
    // Both variables go ahead of the file, so values from the tester's own session would decide
    // the file cases below.
    unsetenv("PAPERSIZE");
    unsetenv("PAPERCONF");
    EXPECT_EQ(PaperSize::fromMediaName("iso_a4_210x297mm"), &PaperSize::a4());
    EXPECT_EQ(PaperSize::fromMediaName("Letter"), &PaperSize::letter());
    EXPECT_EQ(PaperSize::fromMediaName("na_legal_8.5x14in")->name, "Legal");
    EXPECT_EQ(PaperSize::fromMediaName("iso_a3_297x420mm"), nullptr);
    // The width is kept in inches, so the way back to millimetres is compared with a tolerance for
    // rounding.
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
        // The stream is a temporary, closed at the end of this statement, so the content is on
        // disk before systemDefault reads it. Each row replaces the one before.
        std::ofstream(file) << c.content;
        EXPECT_EQ(&PaperSize::systemDefault(file.string()), c.paper) << c.content;
    }
    // The environment first: PAPERSIZE names the paper, PAPERCONF the file to read
    // instead; a name that is none of ours counts as none.
    std::ofstream(file) << "a4\n";
    // The two files name different papers, so the result tells which one was read: "a3" without
    // PAPERCONF falls through to a4 in the usual file, and no PAPERSIZE with PAPERCONF gives
    // legal.
    const fs::path conf = file.string() + ".conf";
    std::ofstream(conf) << "legal\n";
    const struct {
        const char* papersize;
        const char* papersizeConf;
        const PaperSize* paper;
    } environment[] = {
        {"letter", nullptr, &PaperSize::letter()},
        {"Legal", conf.c_str(), PaperSize::fromSystemName("legal")},
        {"a3", nullptr, &PaperSize::a4()},
        {"letter", conf.c_str(), &PaperSize::letter()},
        {nullptr, conf.c_str(), PaperSize::fromSystemName("legal")},
    };
    for (const auto& e : environment) {
        if (e.papersize) setenv("PAPERSIZE", e.papersize, 1);
        if (e.papersizeConf) setenv("PAPERCONF", e.papersizeConf, 1);
        EXPECT_EQ(&PaperSize::systemDefault(file.string()), e.paper)
            << (e.papersize ? e.papersize : "-") << " " << (e.papersizeConf ? "with PAPERCONF" : "");
        // A null in the next row has to mean an unset variable, not the value this row left
        // behind.
        unsetenv("PAPERSIZE");
        unsetenv("PAPERCONF");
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
    // A folder that is neither absolute nor under $HOME counts as not named, the same as an empty
    // file.
    EXPECT_EQ(UserFolders::documentsFromUserDirs("XDG_DOCUMENTS_DIR=\"relative\"\n", "/home/ann"), "");
    EXPECT_EQ(UserFolders::documentsFromUserDirs("", "/home/ann"), "");
}

TEST(DocumentsFolder, IsTheHomeFolderWhenTheDesktopNamesNoneThatExists) {
    const kit::OwnHome own;
    const fs::path& home = own.path();
    fs::create_directories(home / ".config");
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n";
    // The configured folder does not exist yet. The same configuration is asked again once it
    // does, so the answer must follow the disk and not be remembered from this first call.
    EXPECT_EQ(UserFolders::documents(), home.string());
    fs::create_directory(home / "Documents");
    EXPECT_EQ(UserFolders::documents(), (home / "Documents").string());
}

// A slash turns into a dash, since it would otherwise start another folder, while the other
// refused characters and the tab are dropped. Blanks at the ends go too, so " Why? " leaves "Why".
// A title with nothing usable left, or one that would mean the parent folder, becomes "Document".
// The single byte e9 is written as the two bytes c3 a9.
TEST(DefaultFile, IsTheTitleInTheFolderWithoutWhatOtherSystemsRefuseAndNeverAnotherFolder) {
    const struct {
        const char* title;
        const char* folder;
        const char* file;
    } cases[] = {
        {"How Fast Can Your Business Grow?", "/home/ann/Documents",
         "/home/ann/Documents/How Fast Can Your Business Grow.pdf"},
        {"Profit/Loss", "/home/ann/", "/home/ann/Profit-Loss.pdf"},
        {"a?b:c*d\"e<f>g|h\\i\tj", "/tmp", "/tmp/abcdefghij.pdf"},
        {" Why? ", "/tmp", "/tmp/Why.pdf"},
        {"..", "/home/ann", "/home/ann/Document.pdf"},
        {"???", "/home/ann", "/home/ann/Document.pdf"},
        {"Caf\xe9", "/tmp", "/tmp/Caf\xc3\xa9.pdf"},  // UTF-8 on disk
    };
    for (const auto& c : cases) EXPECT_EQ(PrintDialog::defaultFileName(c.title, c.folder), c.file) << c.title;
}

TEST(TypedFile, TildeIsTheHomeFolderAndARelativeNameIsInTheFolder) {
    // The value is copied because the setenv below may invalidate the pointer getenv gave, and a
    // null pointer must not reach std::string.
    const std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", "/home/ann", 1);
    EXPECT_EQ(PrintDialog::pathOf("~/Papers/sheet.pdf", "/srv"), "/home/ann/Papers/sheet.pdf");
    // Only a tilde followed by a slash means the home folder; here it is part of an ordinary name.
    EXPECT_EQ(PrintDialog::pathOf("~sheet.pdf", "/srv"), "/srv/~sheet.pdf");
    EXPECT_EQ(PrintDialog::pathOf("sub/sheet.pdf", "/srv"), "/srv/sub/sheet.pdf");
    EXPECT_EQ(PrintDialog::pathOf("/tmp/sheet.pdf", "/srv"), "/tmp/sheet.pdf");
    setenv("HOME", oldHome.c_str(), 1);
}

// Gives each test a folder of its own, a callback that lets the job continue, and a one-page
// drawing. The tests judge a job by what it leaves in that folder, so anything besides the
// expected file, such as a leftover temporary file, makes them fail.
class FileJob : public testing::Test {
protected:
    const PrintJob::KeepGoing goOn = [](int) { return true; };
    PrintSettings settingsFor(const fs::path& file) const {
        PrintSettings s;
        s.fileName = file.string();
        return s;
    }
    // Names come in no particular order, so whole lists are compared only where a single entry is
    // expected.
    std::vector<fs::path> files() const {
        std::vector<fs::path> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
        return names;
    }
    // Returns void because the ASSERT macros leave the function with a plain return. A failure
    // here ends only this helper; the calling test records it and runs on.
    static void drawPage(PrintJob& job) {
        ASSERT_GT(StartPage(job.dc()), 0);
        // At 600 pixels an inch the text starts one inch from the origin in both directions, in a
        // box four inches wide and half an inch high.
        RECT r{600, 600, 3000, 900};
        DrawText(job.dc(), "One printed page", &r, DT_LEFT);
        ASSERT_GT(EndPage(job.dc()), 0);
    }

    // Must stay declared before folder, which is initialized from it.
    const kit::FreshFolder scratch{"filejob"};
    const fs::path folder = scratch.path();
};

TEST_F(FileJob, TheFileAppearsWholeOnlyWhenTheJobIsHandedOver) {
    const fs::path file = folder / "page.pdf";
    PdfFileJob job(settingsFor(file));
    ASSERT_TRUE(job.start("Page", goOn));
    EXPECT_EQ(GetDeviceCaps(job.dc(), LOGPIXELSX), 600);
    drawPage(job);
    EXPECT_FALSE(fs::exists(file));  // only the temporary file so far
    // The temporary file lies in the target's own folder, so this list would show it if finish
    // left it behind.
    EXPECT_EQ(files().size(), 1u);
    ASSERT_TRUE(job.finish(goOn));
    EXPECT_EQ(files(), std::vector<fs::path>{"page.pdf"});
    EXPECT_EQ(pdftools::pageCount(file), 1);
    EXPECT_NE(pdftools::text(file).find("One printed page"), std::string::npos);
}

TEST_F(FileJob, AnAbortedOrDroppedJobLeavesNothingAndKeepsAnEarlierFile) {
    const fs::path file = folder / "page.pdf";
    std::ofstream(file) << "earlier";
    {
        PdfFileJob job(settingsFor(file));
        ASSERT_TRUE(job.start("Page", goOn));
        drawPage(job);
        // The callback's false cancels the job at the last step, after the page is complete, and
        // finish reports that as failure.
        EXPECT_FALSE(job.finish([](int) { return false; }));  // cancelled while handing over
    }
    {
        PdfFileJob job(settingsFor(file));
        ASSERT_TRUE(job.start("Page", goOn));
        drawPage(job);
    }  // destroyed unfinished
    // One name means that both jobs removed their temporary files; the content read below shows
    // that neither touched the file already there.
    EXPECT_EQ(files(), std::vector<fs::path>{"page.pdf"});
    std::ifstream in(file);
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "earlier");
}

TEST_F(FileJob, ANameThatCannotBeWrittenDoesNotStart) {
    fs::create_directory(folder / "sub.pdf");
    // Three ways to fail: the parent folder is missing, a folder already has the name, and the
    // name is empty.
    for (const fs::path& bad : {folder / "missing" / "page.pdf", folder / "sub.pdf", fs::path()}) {
        PdfFileJob job(settingsFor(bad));
        EXPECT_FALSE(job.start("Page", goOn)) << bad;
        EXPECT_FALSE(job.dc());
    }
    // The second name lies in a folder that can be written, so this also shows that a refused
    // start leaves no temporary file there.
    EXPECT_EQ(files(), std::vector<fs::path>{"sub.pdf"});
}

}  // namespace
