// A monkey on every worksheet: thousands of random keys, texts (digits, separators,
// letters, Windows-1252 characters beyond ASCII, very long texts), clicks and waits
// through sumpad-script, every message box and help popup answered, then Escape.
// After every step: the runner answers (no crash, no hang), at most one message box
// is open, and every result field is empty, "OVERFLOW" or "UNDERFLOW", or a text the
// number parser reads back.
// At the end SUMPAD.INI holds only the worksheet's remembered keys and LastCommand,
// each a display text or empty. The seed is fixed, so a failure repeats.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "figures/FigureInput.h"
#include "platform/profile/IniFile.h"
#include "platform/text/Windows1252.h"
#include "res/BreakEvenWorksheetIds.h"
#include "res/CarExpenseWorksheetIds.h"
#include "res/DiscountingWorksheetIds.h"
#include "res/GrowthWorksheetIds.h"
#include "res/IncomeSplittingWorksheetIds.h"
#include "res/WorksheetControls.h"
#include "tests/kit/ScriptConversation.h"
#include "tests/kit/ScriptDump.h"
#include "tests/kit/ScriptRun.h"

namespace fs = std::filesystem;

namespace {

using namespace kit;

constexpr int kActions = 10000;
// A step that takes longer than this is a hang.
constexpr auto kHang = std::chrono::seconds(20);

struct Worksheet {
    const char* word;
    int templateId;
    std::vector<std::string> keys;  // the remembered inputs
};

const Worksheet kWorksheets[] = {
    {"growth", IDD_GROWTH, {"NetIncome", "OwnersEquity", "AnnualSales"}},
    {"discounting",
     IDD_DISCOUNTING,
     {"CurrentSalesPricePerUnit", "CurrentCostPerUnit", "DiscountedSalesPricePerUnit",
      "DiscountedCostPerUnit"}},
    {"auto",
     IDD_CAR_EXPENSE,
     {"AutoMileage", "MileageRate", "FuelExpense", "AutoRepairs", "AutoDepreciation", "MiscAutoExpense",
      "BusinessAutoPercent"}},
    {"splitting", IDD_INCOME_SPLITTING, {"YourTaxRate", "ChildsTaxRate"}},
    {"breakeven",
     IDD_BREAKEVEN,
     {"CurrentSalesPricePerUnit", "CurrentCostPerUnit", "VariableCosts", "FixedCosts"}},
};

bool isMessageBox(const DumpedWindow& w) { return !w.templateId && w.control(-1); }

// A text of the system (Windows-1252) that the number parser reads.
bool readsAsNumber(const std::string& text) {
    double number;
    return parseFigureText(text, number) == 0;
}

// A random text of the kinds a user types or pastes.
std::string randomText(std::mt19937& random) {
    static const std::vector<std::string> kPieces = {
        "0",      "1",      "2",      "5",      "9",      "12",     "345",    "99999999", ".", ",",
        "$",      "%",      "-",      "(",      ")",      " ",      "a",      "Z",        "e", "x",
        "\u00E9", "\u20AC", "\u00A3", "\u00FF", "\u201E", "\u2122", "\u00A0", "1e5"};
    std::string text;
    const int pieces =
        random() % 20 == 0 ? 150 + static_cast<int>(random() % 200) : 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < pieces; ++i) text += kPieces[random() % kPieces.size()];
    return text;
}

// Keys that a user presses on a worksheet; Escape comes only at the end, and the
// mnemonics of Done and Print are left out (the worksheet would end, or print).
const std::vector<std::string> kKeys = {
    "Tab",    "Shift+Tab", "Enter",  "Backspace",  "Delete",    "Home",       "End",
    "Left",   "Right",     "Up",     "Down",       "Space",     "F1",         "Ctrl+A",
    "Ctrl+C", "Ctrl+X",    "Ctrl+V", "Shift+Left", "Shift+End", "Shift+Home", "0",
    "1",      "5",         "9",      "A",          "Shift+Z",   "Alt+X",      "Ctrl+Z"};

class MonkeyTest : public ::testing::TestWithParam<Worksheet> {};

TEST_P(MonkeyTest, RandomInputKeepsEveryInvariant) {
    const Worksheet& sheet = GetParam();
    ScriptRun run;
    ScriptConversation app(run.windir(), {sheet.word}, kHang);
    std::mt19937 random(14 + sheet.templateId);

    std::optional<Dump> dump = app.dump();
    ASSERT_TRUE(dump) << "no first dump";
    ASSERT_EQ(dump->top().templateId, sheet.templateId);
    const DumpedWindow worksheet = dump->top();
    std::vector<const DumpedControl*> targets;  // what a click may land on
    for (const DumpedControl& c : worksheet.controls) {
        if (c.visible && c.id != res::worksheetDoneId && c.id != res::worksheetPrintId) targets.push_back(&c);
    }
    std::vector<std::array<int, 4>> rects;
    for (const DumpedControl* c : targets) rects.push_back(c->rect);
    const std::array<int, 4> face = worksheet.rect;
    auto avoidsButtons = [&](int x, int y) {
        for (const DumpedControl& c : worksheet.controls) {
            if ((c.id == res::worksheetDoneId || c.id == res::worksheetPrintId) && x >= c.rect[0] - 2 &&
                x < c.rect[2] + 2 && y >= c.rect[1] - 2 && y < c.rect[3] + 2)
                return false;
        }
        return true;
    };

    int messageBoxes = 0;
    int resultsRead = 0;
    for (int step = 0; step < kActions; ++step) {
        const DumpedWindow& top = dump->top();
        std::string command;
        if (isMessageBox(top)) {
            ++messageBoxes;
            command = random() % 2 ? "key Enter" : "key Space";
        } else if (top.templateId != sheet.templateId) {
            command = "key Enter";  // the help popup closes on Enter
        } else {
            const int focus = top.focusId();
            const bool onButton = focus == res::worksheetDoneId || focus == res::worksheetPrintId;
            const unsigned kind = random() % 100;
            if (kind < 60) {
                std::string key = kKeys[random() % kKeys.size()];
                if (onButton && (key == "Enter" || key == "Space")) key = "Tab";
                command = "key " + key;
            } else if (kind < 85) {
                command = "type " + randomText(random);
            } else if (kind < 95) {
                const auto& r = rects[random() % rects.size()];
                command =
                    "click " + std::to_string((r[0] + r[2]) / 2) + "," + std::to_string((r[1] + r[3]) / 2);
            } else if (kind < 98) {
                const int x = face[0] + static_cast<int>(random() % static_cast<unsigned>(face[2] - face[0]));
                const int y = face[1] + static_cast<int>(random() % static_cast<unsigned>(face[3] - face[1]));
                command =
                    avoidsButtons(x, y) ? "click " + std::to_string(x) + "," + std::to_string(y) : "wait 5";
            } else {
                command = "wait " + std::to_string(random() % 500);
            }
        }
        ASSERT_TRUE(app.send(command)) << "step " << step;
        dump = app.dump();
        ASSERT_TRUE(dump) << (app.hung() ? "no answer (a hang)" : "the runner ended") << " after step "
                          << step << ": " << command << "\n"
                          << app.errors();
        int open = 0;
        for (const DumpedWindow& w : dump->windows) open += isMessageBox(w) ? 1 : 0;
        ASSERT_LE(open, 1) << "after step " << step << ": " << command;
        for (const DumpedWindow& w : dump->windows) {
            if (w.templateId != sheet.templateId) continue;
            for (const DumpedControl& c : w.controls) {
                // A result beyond what a figure holds shows as the word for it.
                if (c.className == "edit" && !c.enabled && !c.text.empty() && c.text != "OVERFLOW" &&
                    c.text != "UNDERFLOW") {
                    ++resultsRead;
                    ASSERT_TRUE(readsAsNumber(windows1252FromUtf8(c.text)))
                        << "result " << c.id << " shows '" << c.text << "' after step " << step << ": "
                        << command;
                }
            }
        }
    }

    // Every message box answered, then Escape ends the worksheet.
    for (int i = 0; i < 20 && dump->top().templateId != sheet.templateId; ++i) {
        ASSERT_TRUE(app.send("key Enter"));
        dump = app.dump();
        ASSERT_TRUE(dump);
    }
    ASSERT_TRUE(app.send("key Escape"));
    // A field refused just now is reported once more as the focus leaves it; the
    // worksheet still ends.
    EXPECT_EQ(app.finish(), 0);
    RecordProperty("messageBoxes", messageBoxes);
    RecordProperty("resultsRead", resultsRead);

    const profile::IniFile ini(run.file("SUMPAD.INI"));
    std::set<std::string> allowed(sheet.keys.begin(), sheet.keys.end());
    allowed.insert("LastCommand");
    std::size_t lines = 0;
    for (const std::string& line : {run.file("SUMPAD.INI")}) {
        std::size_t pos = 0;
        while (pos < line.size()) {
            std::size_t end = line.find('\n', pos);
            const std::string text = line.substr(pos, end - pos);
            pos = end == std::string::npos ? line.size() : end + 1;
            ++lines;
            if (text.empty() || text == "[Defaults]") continue;
            const std::string key = text.substr(0, text.find('='));
            EXPECT_TRUE(allowed.count(key)) << "SUMPAD.INI holds " << text;
        }
    }
    EXPECT_EQ(ini.find("Defaults", "LastCommand"), sheet.word);
    for (const std::string& key : sheet.keys) {
        const std::optional<std::string> value = ini.find("Defaults", key);
        ASSERT_TRUE(value) << key;
        EXPECT_TRUE(value->empty() || readsAsNumber(systemTextFromUtf8(*value))) << key << "=" << *value;
    }
    EXPECT_LE(lines, allowed.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Worksheets, MonkeyTest, ::testing::ValuesIn(kWorksheets),
                         [](const auto& info) { return std::string(info.param.word); });

}  // namespace
