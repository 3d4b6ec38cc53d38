// Each worksheet printed through sumpad-script as a user's automation would print it:
// Alt+P, "PDF file", the file name, Enter. The page holds the worksheet's texts and
// values as the dump shows them, and none of its buttons; the focus is back where it
// was. A word whose worksheet does not exist yet shows the Unknown Worksheet box and
// is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "PdfTools.h"
#include "ScriptDump.h"
#include "ScriptRun.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWorksheetTemplates[] = {102, 108, 109, 110, 111};

// The words of a control's text as printing draws it: without the markers of the
// highlight labels and without the mnemonic's "&".
std::vector<std::string> wordsOf(std::string text) {
    for (const char* marker : {"<@", "@>"}) {
        for (size_t at; (at = text.find(marker)) != std::string::npos;) text.replace(at, 2, " ");
    }
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != '&') continue;
        plain += text[i];
    }
    std::istringstream in(plain);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

class ScriptPrint : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        setenv("CUPS_SERVER", "127.0.0.1:9", 1);  // no print server: "PDF file" only
    }
    void TearDown() override { unsetenv("CUPS_SERVER"); }
    ScriptRun run;
};

TEST_P(ScriptPrint, TheWorksheetPrintsItsTextsAndValuesOnOnePage) {
    const fs::path pdf = run.windir() / "printed.pdf";
    const ScriptResult r = run.run({GetParam()}, "dump\nkey Alt+P\ndump\nkey End\nkey Alt+N\ntype " +
                                                     pdf.string() + "\nkey Enter\ndump\nkey Escape\n");
    const std::vector<Dump> dumps = parseDumps(r.out);
    ASSERT_FALSE(dumps.empty()) << r.err;
    const DumpedWindow& sheet = dumps[0].top();
    const bool isWorksheet =
        sheet.templateId && std::find(std::begin(kWorksheetTemplates), std::end(kWorksheetTemplates),
                                      *sheet.templateId) != std::end(kWorksheetTemplates);
    if (!isWorksheet) GTEST_SKIP() << GetParam() << " shows " << sheet.caption << ": no such worksheet yet";
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[1].top().caption, "Print");
    EXPECT_EQ(dumps[1].top().text(1101), "PDF file");
    EXPECT_EQ(dumps[2].top().caption, sheet.caption);
    EXPECT_EQ(dumps[2].top().focusId(), sheet.focusId());

    ASSERT_EQ(pdftools::pageCount(pdf), 1);
    const std::string text = pdftools::text(pdf);
    bool labelWithQuestionMark = false;
    for (const DumpedControl& c : sheet.controls) {
        const bool printed = c.className == "static" || c.className == "edit" || c.className == "LWwsText";
        if (!c.visible || !printed || c.text.rfind('#', 0) == 0) continue;
        labelWithQuestionMark |= c.text.find('?') != std::string::npos;
        for (const std::string& word : wordsOf(c.text)) {
            EXPECT_NE(text.find(word), std::string::npos)
                << "'" << word << "' of control " << c.id << " in:\n"
                << text;
        }
    }
    for (const char* left : {"Print", "Done"})
        EXPECT_EQ(text.find(left), std::string::npos) << left << "\n" << text;
    if (!labelWithQuestionMark) {
        EXPECT_EQ(text.find('?'), std::string::npos) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWorksheet, ScriptPrint,
                         testing::Values("growth", "discounting", "auto", "splitting", "breakeven"));

}  // namespace
