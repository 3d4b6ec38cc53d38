// The five worksheets in process, one look for all: what each constructor binds
// (control, key, kind, default, limits, "?" button and topic, in binding order, each
// to its own member), the icon and the red labels it registers, the fonts its texts,
// inputs and results get, its red labels drawn red and every other text not, what
// it hides until there is something to show, and the topic each "?" button asks for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/user/User.h"
#include "res/SumpadResources.h"
#include "sheets/BreakEvenWorksheet.h"
#include "sheets/CarExpenseWorksheet.h"
#include "sheets/DiscountingWorksheet.h"
#include "sheets/GrowthWorksheet.h"
#include "sheets/IncomeSplittingWorksheet.h"
#include "sheets/WorksheetRegistry.h"
#include "tests/kit/AppRun.h"
#include "tests/kit/Oracle.h"

namespace {

using kit::oracle::kLowerLimit;
using kit::oracle::kUpperLimit;

// The upper limit expected of the growth and discounting inputs. Limits are compared exactly, so
// this has to be the same decimal number the worksheets use.
constexpr double kLargestInput = 99999999.99;

enum class Font { Normal, Bold, Small, Title, Heading };

// What the test reads of a worksheet, whichever it is.
class Looked {
public:
    // The tests own a worksheet through a pointer to this class, so deleting it has to reach the
    // worksheet's own destructor from here.
    virtual ~Looked() = default;
    // This class is not related to WorksheetDialog, so the run and the template check get the
    // dialog through this call.
    virtual WorksheetDialog& dialog() = 0;
    virtual const std::vector<FigureField>& boundFields() const = 0;
    // The worksheet's Figures in binding order.
    virtual std::vector<const Figure*> members() const = 0;
    virtual HFONT font(Font font) const = 0;
    virtual WORD icon() const = 0;
    // The order is kept as the worksheet holds it, because the test compares the order too.
    virtual std::vector<WORD> reds() const = 0;
    // The topics the "?" buttons asked for, in order.
    std::vector<UINT> topics;
};

// Deriving from the worksheet gives the test its inner members, which are reached through this->
// because their names depend on the template argument. The second base gives all worksheets one
// face, so the tests need not know which one they hold.
template <class Sheet>
class Open : public Sheet, public Looked {
public:
    WorksheetDialog& dialog() override { return *this; }
    const std::vector<FigureField>& boundFields() const override { return this->fields; }
    HFONT font(Font font) const override {
        switch (font) {
            case Font::Normal:
                return this->fontNormal;
            case Font::Bold:
                return this->fontBold;
            case Font::Small:
                return this->fontSmall;
            case Font::Title:
                return this->fontTitle;
            case Font::Heading:
                return this->fontHeading;
        }
        // Reached only by a value outside the enumeration; the switch covers each of its names.
        return {};
    }
    WORD icon() const override { return this->iconId; }
    std::vector<WORD> reds() const override { return {this->redLabels.begin(), this->redLabels.end()}; }
    // Takes the place of the worksheet's own showHelp and records the topic. No popup opens, so
    // the test can click one "?" button after another without closing anything in between.
    void showHelp(UINT topicId) override { topics.push_back(topicId); }
};

// The binding order is not the order on the face: the net income is bound first but stands third
// in the template. The pointers lead into this object and hold as long as it lives.
struct OpenGrowth final : Open<GrowthWorksheet> {
    std::vector<const Figure*> members() const override { return {&netIncome, &ownersEquity, &annualSales}; }
};
struct OpenDiscounting final : Open<DiscountingWorksheet> {
    std::vector<const Figure*> members() const override {
        return {&currentPrice, &currentCost, &discountedPrice, &discountedCost};
    }
};
struct OpenCarExpense final : Open<CarExpenseWorksheet> {
    std::vector<const Figure*> members() const override {
        return {&businessMiles, &mileageRate,  &fuelInsurance,  &maintenanceRepairs,
                &depreciation,  &miscExpenses, &businessPercent};
    }
};
struct OpenIncomeSplitting final : Open<IncomeSplittingWorksheet> {
    std::vector<const Figure*> members() const override { return {&yourTaxRate, &childTaxRate}; }
};
struct OpenBreakEven final : Open<BreakEvenWorksheet> {
    std::vector<const Figure*> members() const override {
        return {&unitPrice, &unitCost, &otherVariableCosts, &fixedCosts};
    }
};

// Each instance is a plain function, so it fits the pointer in Look. The table can then name a
// worksheet without making one, and the worksheet is made inside the test, once its AppRun exists.
template <class Opened>
std::unique_ptr<Looked> open() {
    return std::make_unique<Opened>();
}

// One input as the constructor leaves it.
struct Binding {
    int controlId;
    std::string key;
    FigureKind kind;
    // Also the value expected right after construction.
    double defaultValue;
    double upperLimit;
    // The two message numbers are checked apart, but may be equal, as the 94 and 94 of
    // BusinessAutoPercent.
    unsigned upperMessage;
    double lowerLimit;
    unsigned lowerMessage;
    int helpButton;
    unsigned helpTopic;
};

// One row for each worksheet, and the parameter of the tests below. Parameters are copied by the
// test library, so a row holds a function that makes the worksheet and not the worksheet itself.
// An empty list means that nothing is checked under that heading.
struct Look {
    const char* word;
    std::unique_ptr<Looked> (*open)();
    std::vector<Binding> bindings;  // in binding order
    int icon;
    std::vector<int> redLabels;  // newest first, as the worksheet holds them
    int title;
    std::vector<int> headings;
    std::vector<int> smallTexts;
    std::vector<int> hiddenAtFirst;
    // Typed into an input and left with Tab, then what the worksheet shows.
    std::vector<std::pair<int, std::string>> typed;
    std::vector<std::pair<int, std::string>> shown;
    // A label may be here and in redLabels as well; being hidden then counts, and its colour is
    // not looked at.
    std::vector<int> hiddenAfter;
};

// The test library finds this by the type of its argument and prints the word in place of the
// bytes of the struct.
void PrintTo(const Look& look, std::ostream* out) { *out << look.word; }

// The rows stand in the order of the registry, which the last test relies on. Only the car expense
// row types anything: 10000 miles at the default rate of 0.30 give $3000.00 in 1050, with the
// actual expenses left at zero, so the recommendation 1090 appears and 1091 stays hidden.
const Look kLooks[] = {
    {"growth",
     open<OpenGrowth>,
     {
         {1001, "NetIncome", FigureKind::Currency, 0, kLargestInput, 12, 0, 14, 1023, 27},
         {1000, "OwnersEquity", FigureKind::Currency, 0, kLargestInput, 12, 0, 15, 1021, 48},
         {1002, "AnnualSales", FigureKind::Currency, 0, kLargestInput, 12, 0, 16, 1022, 52},
     },
     115,
     {1031},
     1007,
     {1009},
     {1028, 1029, 1030, 1011},
     {},
     {},
     {},
     {}},
    {"discounting",
     open<OpenDiscounting>,
     {
         {1034, "CurrentSalesPricePerUnit", FigureKind::Currency, 0, kLargestInput, 12, 0, 13, 1038, 64},
         {1035, "CurrentCostPerUnit", FigureKind::Currency, 0, kLargestInput, 12, 0, 13, 1039, 68},
         {1036, "DiscountedSalesPricePerUnit", FigureKind::Currency, 0, kLargestInput, 12, 0, 13, 1040, 72},
         {1003, "DiscountedCostPerUnit", FigureKind::Currency, 0, kLargestInput, 12, 0, 13, 1028, 76},
     },
     113,
     {1056},
     1032,
     {1033},
     {},
     {},
     {},
     {},
     {}},
    {"auto",
     open<OpenCarExpense>,
     {
         {1046, "AutoMileage", FigureKind::Plain, 0, kUpperLimit, 12, kLowerLimit, 13, 1052, 19},
         {1047, "MileageRate", FigureKind::Currency, 0.30, kUpperLimit, 12, kLowerLimit, 13, 1053, 20},
         {1048, "FuelExpense", FigureKind::Currency, 0, kUpperLimit, 12, kLowerLimit, 13, 1054, 21},
         {1049, "AutoRepairs", FigureKind::Currency, 0, kUpperLimit, 12, kLowerLimit, 13, 1055, 22},
         {1004, "AutoDepreciation", FigureKind::Currency, 0, kUpperLimit, 12, kLowerLimit, 13, 1029, 23},
         {1006, "MiscAutoExpense", FigureKind::Currency, 0, kUpperLimit, 12, kLowerLimit, 13, 1030, 39},
         {1005, "BusinessAutoPercent", FigureKind::Percent, 0, 100, 94, 0, 94, 24, 24},
     },
     112,
     {1091, 1090},
     1041,
     {1042, 1043, 1057},
     {},
     // Neither recommendation before there is anything to compare.
     {1090, 1091},
     {{1046, "10000"}},
     {{1050, "$3000.00"}},
     {1091}},
    {"splitting",
     open<OpenIncomeSplitting>,
     {
         {1065, "YourTaxRate", FigureKind::Percent, 0, 99, 33, 0, 33, 1070, 26},
         {1066, "ChildsTaxRate", FigureKind::Percent, 0, 99, 33, 0, 33, 1071, 25},
     },
     114,
     {1089, 1064},
     1058,
     {1060},
     {1088},
     {},
     {},
     {},
     {}},
    {"breakeven",
     open<OpenBreakEven>,
     {
         {1074, "CurrentSalesPricePerUnit", FigureKind::Currency, 0, kUpperLimit, 12, kLowerLimit, 13, 1080,
          80},
         {1075, "CurrentCostPerUnit", FigureKind::Currency, 0, kUpperLimit, 12, kLowerLimit, 13, 1081, 81},
         {1076, "VariableCosts", FigureKind::Currency, 0, kUpperLimit, 12, kLowerLimit, 13, 1082, 82},
         {1077, "FixedCosts", FigureKind::Currency, 0, kUpperLimit, 12, kLowerLimit, 13, 1083, 88},
     },
     108,
     {1078},
     1073,
     {1084},
     {},
     {},
     {},
     {},
     {}},
};

bool contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The answer is a handle, so the tests compare for the very same font object and not for one that
// looks alike.
HFONT fontOf(HWND control) { return HFONT::fromParam(SendMessage(control, WM_GETFONT, 0, 0)); }

bool classIs(HWND window, const char* name) { return GetClassName(window) == name; }

// The red pixels of the control's place on the screen.
int redPixels(const Pixmap& screen, HWND control) {
    RECT r;
    // The place is in screen coordinates, as the picture is. Whatever covers the control there is
    // counted in its stead.
    GetWindowRect(control, &r);
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = screen.colourAt(x, y);
            // The bounds leave room for slight shading: (255, 0, 0) counts, while a pale edge such
            // as (255, 128, 128) and a dark red such as (128, 0, 0) do not.
            if (GetRValue(c) > 200 && GetGValue(c) < 60 && GetBValue(c) < 60) ++n;
        }
    }
    return n;
}

class WorksheetLookTest : public testing::TestWithParam<Look> {};

// The dialog is never opened here; the checks read what the constructor left behind.
TEST_P(WorksheetLookTest, BindsItsInputsEachToItsOwnMember) {
    const Look& look = GetParam();
    // Declared before the worksheet, so it is there while the constructor runs and is destroyed
    // after the worksheet.
    kit::AppRun run(sumpadResources());
    const std::unique_ptr<Looked> sheet = look.open();
    const std::vector<FigureField>& fields = sheet->boundFields();
    const std::vector<const Figure*> members = sheet->members();
    // Both sizes are asserted because the loop uses one index for all three lists.
    ASSERT_EQ(fields.size(), look.bindings.size());
    ASSERT_EQ(members.size(), look.bindings.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FigureField& field = fields[i];
        const Binding& b = look.bindings[i];
        SCOPED_TRACE(b.key);
        EXPECT_EQ(field.controlId, b.controlId);
        // A null key has to end the test here, since the next line compares it with a string.
        ASSERT_NE(field.profileKey, nullptr);
        EXPECT_EQ(field.profileKey, b.key);
        EXPECT_EQ(field.helpButtonId, b.helpButton);
        EXPECT_EQ(field.helpTopicId, b.helpTopic);
        // The address is compared, because the settings alone cannot show a mix-up: the four
        // discounting inputs share kind, default and limits, and two of them bound to each other's
        // members would pass the remaining checks.
        EXPECT_EQ(field.figure, members[i]);
        const Figure& f = *field.figure;
        EXPECT_EQ(f.kind, b.kind);
        EXPECT_EQ(f.defaultValue, b.defaultValue);
        EXPECT_EQ(f.upperLimit, b.upperLimit);
        EXPECT_EQ(f.upperLimitMessage, b.upperMessage);
        EXPECT_EQ(f.lowerLimit, b.lowerLimit);
        EXPECT_EQ(f.lowerLimitMessage, b.lowerMessage);
        // Nothing stored yet: the default, ready to use.
        EXPECT_EQ(f.status, FigureStatus::Ok);
        EXPECT_EQ(f.value, b.defaultValue);
    }
    EXPECT_EQ(sheet->icon(), look.icon);
    // Kept in a variable because reds() returns a new vector each time, and begin and end have to
    // come from the same one.
    const std::vector<WORD> redLabels = sheet->reds();
    EXPECT_EQ(std::vector<int>(redLabels.begin(), redLabels.end()), look.redLabels);
}

// The steps handed to then are carried out while the dialog is open, in the run call at the end.
// They hold references to the locals here, which therefore have to outlive that call.
TEST_P(WorksheetLookTest, FontsRedLabelsAndHelpTopics) {
    const Look& look = GetParam();
    kit::AppRun run(sumpadResources());
    const std::unique_ptr<Looked> sheet = look.open();
    run.then([&] {
        EXPECT_EQ(fontOf(run.item(look.title)), sheet->font(Font::Title));
        for (int heading : look.headings)
            EXPECT_EQ(fontOf(run.item(heading)), sheet->font(Font::Heading)) << heading;
        for (int text : look.smallTexts) EXPECT_EQ(fontOf(run.item(text)), sheet->font(Font::Small)) << text;
        // Inputs in the normal font, results (disabled) in bold.
        EnumChildWindows(run.top(), [&](HWND child) {
            if (classIs(child, "edit")) {
                EXPECT_EQ(fontOf(child), sheet->font(IsWindowEnabled(child) ? Font::Normal : Font::Bold))
                    << GetDlgCtrlID(child);
            }
            return TRUE;
        });
        for (int hidden : look.hiddenAtFirst) EXPECT_FALSE(IsWindowVisible(run.item(hidden))) << hidden;
        for (const auto& [field, text] : look.typed) {
            // The figure is taken when the field is left, hence the Tab after the text. What it
            // changes is read in the next step.
            run.fill(field, text);
            run.key(VK_TAB);
        }
    });
    run.then([&] {
        for (const auto& [control, text] : look.shown) EXPECT_EQ(run.text(control), text) << control;
        // The red labels in red, where they show; every other text of the face without it.
        const Pixmap screen = run.shot();
        EnumChildWindows(run.top(), [&](HWND child) {
            const int id = GetDlgCtrlID(child);
            // Asked first, because 1091 of the car expenses is both a red label and hidden, and
            // the next branch would demand that it shows.
            if (contains(look.hiddenAfter, id)) {
                EXPECT_FALSE(IsWindowVisible(child)) << id;
            } else if (contains(look.redLabels, id)) {
                EXPECT_TRUE(IsWindowVisible(child)) << id;
                // More than ten pixels, so that a stray one does not pass for a label drawn in
                // red.
                EXPECT_GT(redPixels(screen, child), 10) << id;
            } else if (classIs(child, "static") && IsWindowVisible(child) &&
                       (GetWindowLong(child, GWL_STYLE) & 0x0F) != SS_ICON) {
                // Icons are left out because their pictures may have red of their own, and hidden
                // texts because their place shows something else.
                EXPECT_EQ(redPixels(screen, child), 0) << id << " " << GetWindowText(child);
            }
            return TRUE;
        });
        for (const Binding& b : look.bindings) run.click(b.helpButton);
    });
    run.then([&] {
        std::vector<UINT> topics;
        for (const Binding& b : look.bindings) topics.push_back(b.helpTopic);
        // Whole lists are compared, so a missing, repeated or swapped request fails.
        EXPECT_EQ(sheet->topics, topics);
        run.key(VK_ESCAPE);
    });
    EXPECT_EQ(run.run(sheet->dialog()), IDCANCEL);
    // No message came up, so the typed figures were accepted.
    EXPECT_TRUE(run.boxes().empty());
}

// The word becomes part of the test name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EachWorksheet, WorksheetLookTest, testing::ValuesIn(kLooks),
                         [](const testing::TestParamInfo<Look>& info) {
                             return std::string(info.param.word);
                         });

// Every worksheet of the registry has its look here, made as the registry makes it.
TEST(WorksheetLookRegistry, EveryWorksheetHasItsLook) {
    kit::AppRun run(sumpadResources());
    // The sizes have to agree first, as the loop uses one index for both.
    ASSERT_EQ(worksheetRegistry().size(), std::size(kLooks));
    for (std::size_t i = 0; i < std::size(kLooks); ++i) {
        const WorksheetEntry& entry = worksheetRegistry()[i];
        EXPECT_EQ(entry.word, kLooks[i].word);
        const std::unique_ptr<WorksheetDialog> made = entry.create();
        const std::unique_ptr<Looked> looked = kLooks[i].open();
        // The template number shows that the registry and the row at the same place make the same
        // worksheet. Neither dialog is opened for this.
        EXPECT_EQ(made->templateId(), looked->dialog().templateId()) << entry.word;
    }
}

}  // namespace
