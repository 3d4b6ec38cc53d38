// Each worksheet printed through sumpad-script as a user's automation would print it:
// Alt+P, "PDF file", the file name, Enter. The page holds the worksheet's texts and
// values as the dump shows them, and none of its buttons; the focus is back where it
// was. A word whose worksheet does not exist yet shows the Unknown Worksheet box and
// is skipped; any other window on top fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "PdfTools.h"
#include "platform/resources/Resources.h"
#include "res/BreakEvenWorksheetIds.h"
#include "res/CarExpenseWorksheetIds.h"
#include "res/DiscountingWorksheetIds.h"
#include "res/GrowthWorksheetIds.h"
#include "res/IncomeSplittingWorksheetIds.h"
#include "res/ResourceTables.h"
#include "tests/kit/ScriptDump.h"
#include "tests/kit/ScriptRun.h"

namespace fs = std::filesystem;

namespace {

using namespace kit;

constexpr int kWorksheetTemplates[] = {102, 108, 109, 110, 111};

struct Sheet {
    const char* word;
    const char* figures;  // typed into the inputs, one a line, Tab after each
    int iconId;           // the icon the worksheet prints in place of its icon control
};

void PrintTo(const Sheet& sheet, std::ostream* out) { *out << sheet.word; }

// Runs of whitespace as one blank, so texts compare whatever the layout.
std::string collapsed(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f';
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    return out;
}

bool dark(std::uint32_t c) { return ((c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF)) < 3 * 128; }

// The icon's pixels as the resources of the program hold them.
std::optional<std::vector<std::uint32_t>> iconPixels(int iconId, int* width, int* height) {
    const auto icons = res::iconTable();
    const auto icon = std::find_if(icons.begin(), icons.end(), [&](const auto& i) { return i.id == iconId; });
    if (icon == icons.end()) return std::nullopt;
    *width = icon->width;
    *height = icon->height;
    return resources::iconPixels(*icon);
}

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

class ScriptPrint : public testing::TestWithParam<Sheet> {
protected:
    void SetUp() override {
        setenv("CUPS_SERVER", "127.0.0.1:9", 1);  // no print server: "PDF file" only
    }
    void TearDown() override { unsetenv("CUPS_SERVER"); }
    ScriptRun run;
};

TEST_P(ScriptPrint, TheWorksheetPrintsItsTextsAndValuesOnOnePage) {
    const Sheet& param = GetParam();
    const fs::path pdf = run.windir() / "printed.pdf";
    std::string script;
    std::istringstream figures(param.figures);
    for (std::string figure; std::getline(figures, figure);) script += "type " + figure + "\nkey Tab\n";
    // Back into the field typed last, then print from there.
    script += "key Shift+Tab\n";
    const ScriptResult r = run.run({param.word}, script + "dump\nkey Alt+P\ndump\nkey End\nkey Alt+N\ntype " +
                                                     pdf.string() + "\nkey Enter\ndump\nkey Escape\n");
    const std::vector<Dump> dumps = parseDumps(r.out);
    ASSERT_FALSE(dumps.empty()) << r.err;
    const DumpedWindow& sheet = dumps[0].top();
    if (sheet.caption == "Unknown Worksheet") GTEST_SKIP() << param.word << ": no such worksheet yet";
    ASSERT_TRUE(sheet.templateId && std::find(std::begin(kWorksheetTemplates), std::end(kWorksheetTemplates),
                                              *sheet.templateId) != std::end(kWorksheetTemplates))
        << sheet.caption << " on top instead of the worksheet:\n"
        << r.out;
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[1].top().caption, "Print");
    EXPECT_EQ(dumps[1].top().text(1101), "PDF file");
    EXPECT_EQ(dumps[2].top().caption, sheet.caption);
    EXPECT_EQ(dumps[2].top().focusId(), sheet.focusId());

    ASSERT_EQ(pdftools::pageCount(pdf), 1);
    const std::string text = pdftools::text(pdf);
    const std::string flat = collapsed(text);
    bool labelWithQuestionMark = false;
    for (const DumpedControl& c : sheet.controls) {
        const bool printed = c.className == "static" || c.className == "edit" || c.className == "LWwsText";
        if (!printed || c.text.empty() || c.text.rfind('#', 0) == 0) continue;
        if (!c.visible) {
            // A hidden warning is not on the page (unless a shown control says the same).
            const bool shownElsewhere =
                std::any_of(sheet.controls.begin(), sheet.controls.end(),
                            [&](const auto& o) { return o.visible && o.text == c.text; });
            if (c.text.size() > 12 && !shownElsewhere) {
                EXPECT_EQ(flat.find(collapsed(c.text)), std::string::npos)
                    << "hidden " << c.id << ": " << c.text;
            }
            continue;
        }
        labelWithQuestionMark |= c.text.find('?') != std::string::npos;
        // A field's whole value; a text's first three words, which are on its first line
        // (a text longer than its control is cut there, on the screen as on the page).
        std::vector<std::string> words = wordsOf(c.text);
        if (c.className != "edit" && words.size() > 3) words.resize(3);
        std::string start;
        for (const std::string& w : words) start += (start.empty() ? "" : " ") + w;
        EXPECT_NE(flat.find(start), std::string::npos) << "'" << start << "' of control " << c.id << " in:\n"
                                                       << text;
    }
    for (const char* left : {"Print", "Done"})
        EXPECT_EQ(text.find(left), std::string::npos) << left << "\n" << text;
    if (!labelWithQuestionMark) {
        EXPECT_EQ(text.find('?'), std::string::npos) << text;
    }

    // At 92 pixels per inch the page has the screen's pixels, from the window's corner.
    const PdfPage page = pdftools::render(pdf, 92);
    ASSERT_FALSE(page.empty());
    const int left = sheet.rect[0], top = sheet.rect[1];
    int fields = 0;
    for (const DumpedControl& c : sheet.controls) {
        if (c.className == "static" && c.visible && c.text.rfind('#', 0) == 0) {
            // The icon, read at four page pixels to a screen pixel, at the centre of each.
            int width = 0, height = 0;
            const auto pixels = iconPixels(param.iconId, &width, &height);
            ASSERT_TRUE(pixels) << "icon " << param.iconId;
            const int x = 4 * (c.rect[0] - left), y = 4 * (c.rect[1] - top);
            const PdfPage fine = pdftools::render(pdf, 4 * 92, x, y, 4 * width, 4 * height);
            EXPECT_GE(pdftools::iconMatch(fine, *pixels, width, height, x, y, 4), 0.9)
                << "icon " << param.iconId << " at control " << c.id;
        }
        if (c.className != "edit" || !c.visible || c.text.empty()) continue;
        // An input or a result: its text ends at the field's right edge.
        ++fields;
        int rightmost = INT32_MIN;
        for (int y = c.rect[1] - top; y < c.rect[3] - top; ++y) {
            for (int x = c.rect[0] - left; x < c.rect[2] - left + 8; ++x) {
                if (dark(page.at(x, y))) rightmost = std::max(rightmost, x);
            }
        }
        EXPECT_GE(rightmost, c.rect[2] - left - 3) << "field " << c.id << " " << c.text;
        EXPECT_LT(rightmost, c.rect[2] - left) << "field " << c.id << " " << c.text;
    }
    EXPECT_GT(fields, 0) << "no field shows a value";
}

// Example figures for the inputs in tab order; the icons of the worksheets.
INSTANTIATE_TEST_SUITE_P(
    EveryWorksheet, ScriptPrint,
    testing::Values(Sheet{"growth", "50000\n200000\n20000", IDI_GROWTH},
                    Sheet{"discounting", "100\n60\n90\n60", IDI_DISCOUNTING},
                    Sheet{"auto", "12000\n.30\n2000\n800\n3000\n200\n60", IDI_CAR_EXPENSE},
                    Sheet{"splitting", "28\n15", IDI_INCOME_SPLITTING},
                    Sheet{"breakeven", "50\n30\n10000", IDI_BREAKEVEN}),
    [](const testing::TestParamInfo<Sheet>& info) { return std::string(info.param.word); });

}  // namespace
