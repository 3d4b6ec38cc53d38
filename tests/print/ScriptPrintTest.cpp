// Each worksheet printed through sumpad-script as a user's automation would print it:
// Alt+P, "PDF file", the file name, Enter. The page holds the worksheet's texts and
// values as the dump shows them, and none of its buttons; the focus is back where it
// was. Every worksheet of the registry is printed; any other window on top fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "PdfTools.h"
#include "platform/resources/Resources.h"
#include "res/ResourceTables.h"
#include "sheets/WorksheetRegistry.h"
#include "tests/kit/OwnHome.h"
#include "tests/kit/ScriptDump.h"
#include "tests/kit/ScriptRun.h"

namespace fs = std::filesystem;

namespace {

using namespace kit;

// Example figures for the inputs of each worksheet in tab order, one a line.
struct Figures {
    std::string_view word;
    const char* figures;
};
constexpr Figures kFigures[] = {
    {"growth", "50000\n200000\n20000"},
    {"discounting", "100\n60\n90\n60"},
    {"auto", "12000\n.30\n2000\n800\n3000\n200\n60"},
    {"splitting", "28\n15"},
    {"breakeven", "50\n30\n10000"},
};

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

class ScriptPrint : public testing::TestWithParam<WorksheetEntry> {
protected:
    const OwnHome home;  // no print server: "PDF file" only
    ScriptRun run;
};

TEST_P(ScriptPrint, TheWorksheetPrintsItsTextsAndValuesOnOnePage) {
    const WorksheetEntry& param = GetParam();
    const auto example = std::ranges::find(kFigures, param.word, &Figures::word);
    ASSERT_NE(example, std::end(kFigures)) << "no figures for " << param.word;
    const fs::path pdf = run.windir() / "printed.pdf";
    std::string script;
    std::istringstream figures(example->figures);
    for (std::string figure; std::getline(figures, figure);) script += "type " + figure + "\nkey Tab\n";
    // Back into the field typed last, then print from there.
    script += "key Shift+Tab\n";
    const std::vector<Dump> dumps =
        run.dumps({std::string(param.word)}, script + "dump\nkey Alt+P\ndump\nkey End\nkey Alt+N\ntype " +
                                                 pdf.string() + "\nkey Enter\ndump\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 3u);
    const DumpedWindow& sheet = dumps[0].top();
    ASSERT_EQ(sheet.templateId, param.templateId) << sheet.caption << " on top instead of the worksheet";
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
        // Every word, in its order (the lines of a text may have others between them).
        size_t at = 0;
        for (const std::string& w : wordsOf(c.text)) {
            const size_t found = flat.find(w, at);
            EXPECT_NE(found, std::string::npos)
                << "'" << w << "' of control " << c.id << " (" << c.text << ") in:\n"
                << text;
            if (found != std::string::npos) at = found + w.size();
        }
    }
    for (const char* left : {"Print", "Done"})
        EXPECT_EQ(text.find(left), std::string::npos) << left << "\n" << text;
    if (!labelWithQuestionMark) {
        EXPECT_EQ(text.find('?'), std::string::npos) << text;
    }

    // At 92 pixels per inch the page has the screen's pixels, from the window's
    // corner at the corner of the printable area.
    const PdfPage page = pdftools::render(pdf, 92);
    ASSERT_FALSE(page.empty());
    const int left = sheet.rect[0] - pdftools::fileMargin(92), top = sheet.rect[1] - pdftools::fileMargin(92);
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

INSTANTIATE_TEST_SUITE_P(EveryWorksheet, ScriptPrint, testing::ValuesIn(worksheetRegistry()),
                         [](const testing::TestParamInfo<WorksheetEntry>& info) {
                             return std::string(info.param.word);
                         });

}  // namespace
