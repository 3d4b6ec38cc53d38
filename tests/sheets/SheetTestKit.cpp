/*
 * Compares dialog templates and strings with expected values, and produces the typed texts, script
 * lines and numbers that worksheet tests feed in and compute from. The template and string checks
 * install the resource table themselves, so a test may call them in any order. A random amount
 * comes back only as text; typedNumber turns that text into the number to calculate with, so
 * rounding in the text is already counted.
 */
#include "SheetTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "SheetOracle.h"
#include "platform/resources/Resources.h"
#include "platform/user/User.h"
#include "res/SumpadResources.h"

namespace SheetTestKit {

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kEdit = ES_RIGHT | ES_MULTILINE | kChild;

// The whole style word is compared, so one extra or absent bit fails the control. BS_PUSHBUTTON is
// zero in Win32, so Help, Bevel and HiddenButton yield the same number and only the class name and
// the other fields tell them apart.
DWORD stylesOf(Kind kind) {
    switch (kind) {
        case Kind::Icon:
            return SS_ICON | kChild;
        case Kind::Text:
            return SS_LEFT | kChild | WS_GROUP;
        case Kind::Input:
            return kEdit | WS_TABSTOP;
        case Kind::ScrollingInput:
            return kEdit | WS_TABSTOP | ES_AUTOHSCROLL;
        case Kind::Result:
            return kEdit | ES_READONLY | WS_DISABLED;
        case Kind::Bevel:
        case Kind::HiddenButton:
            return kChild;
        case Kind::Help:
            return BS_PUSHBUTTON | kChild;
        case Kind::Button:
            return kChild | WS_TABSTOP;
    }
    return 0;
}

// Resources are looked up in the table the program installs.
void installResources() {
    // The static's initializer runs on the first call only, so repeated checks install the table
    // once.
    static const bool installed = [] {
        resources::install(sumpadResources());
        return true;
    }();
    (void)installed;
}

// A number with a comma before every group of three whole digits.
std::string grouped(const std::string& digits) {
    const size_t point = std::min(digits.find('.'), digits.size());
    const size_t first = digits[0] == '-' ? 1 : 0;
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // Counts back from the decimal point, or from the end if there is none. In "-1234567.5"
        // the point is at 8, so commas go before positions 2 and 5, giving "-1,234,567.5". The
        // test against first keeps a comma from leading "123" or following the minus sign.
        if (i > first && i < point && (point - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

void expectTemplate(int templateId, std::string_view caption, const std::vector<Item>& items) {
    installResources();
    const resources::DialogTemplate* t = resources::findDialog(templateId);
    // Stops before the null pointer is used; the size check below likewise guards the indexing of
    // both lists.
    ASSERT_NE(t, nullptr) << templateId;
    EXPECT_EQ(t->caption, caption);
    EXPECT_EQ(t->style, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
    EXPECT_EQ((std::array{t->x, t->y, t->cx, t->cy}), (std::array{0, 0, 280, 192}));
    EXPECT_EQ(t->pointSize, 11);
    EXPECT_EQ(t->faceName, "Arial");
    ASSERT_EQ(t->items.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& want = items[i];
        const resources::DialogItem& item = t->items[i];
        SCOPED_TRACE("control " + std::to_string(i) + ", id " + std::to_string(want.id));
        EXPECT_EQ(item.className, want.className);
        EXPECT_EQ(item.id, want.id);
        EXPECT_EQ(item.text, want.text);
        EXPECT_EQ((std::array{item.x, item.y, item.cx, item.cy}),
                  (std::array{want.x, want.y, want.cx, want.cy}));
        EXPECT_EQ(item.style, stylesOf(want.kind)) << std::hex << item.style;
    }
}

void expectStrings(std::initializer_list<StringEntry> entries) {
    installResources();
    for (const StringEntry& e : entries) EXPECT_EQ(resources::findString(e.id), e.text) << "string " << e.id;
}

std::string shown(Form form, double value) {
    switch (form) {
        case Form::Currency:
            return SheetOracle::currency(value);
        case Form::Percent:
            return SheetOracle::percent(value);
        case Form::Plain:
            return SheetOracle::plain(value);
    }
    return {};
}

double typedNumber(const std::string& text, Form form) {
    std::string number;
    for (char c : text) {
        if (c == '(') {
            number += '-';
        } else if (c == '-' || c == '.' || (c >= '0' && c <= '9')) {
            number += c;
        }
    }
    // "(1,234.50)" has become "-1234.50" here, and "12.5%" as a percentage gives 0.125. A text
    // without digits gives 0, as strtod finds nothing to convert.
    const double x = std::strtod(number.c_str(), nullptr);
    return form == Form::Percent ? x * 0.01 : x;
}

std::string randomAmount(std::mt19937& random, double low, double high, Style style) {
    std::uniform_int_distribution<int> pick(0, 14);
    // One text in fifteen is empty, and that case returns before the other two draws. The order of
    // draws must stay, or a fixed seed yields different texts.
    if (pick(random) == 0) return "";
    const double x = std::uniform_real_distribution<double>(low, high)(random);
    const int shape = pick(random);
    char text[64];
    switch (style) {
        case Style::Plain:
            std::snprintf(text, sizeof text, shape < 8 ? "%.0f" : "%.1f", x);
            return shape % 3 == 0 ? grouped(text) : text;
        case Style::Money: {
            // Mostly cents; now and then a third decimal, which the field cuts off.
            std::snprintf(text, sizeof text, shape < 11 ? "%.2f" : "%.3f", x);
            std::string s = shape % 4 == 0 ? grouped(text) : text;
            // Shapes 1, 6 and 11 get the dollar sign or parentheses, while 0, 4, 8 and 12 get
            // commas, so no text has both. With shape 6, -12.34 becomes "(12.34)" and 12.34
            // becomes "$12.34".
            if (shape % 5 == 1) s = s[0] == '-' ? "(" + s.substr(1) + ")" : "$" + s;
            return s;
        }
        case Style::Percent:
            // The bounds are in percent, not fractions: 28 is written "28" or "28.0". Rounding can
            // reach a whole-number bound, as 98.7 gives "99", but cannot pass it.
            std::snprintf(text, sizeof text, shape < 7 ? "%.0f" : "%.1f", x);
            return shape % 3 == 0 ? std::string(text) + "%" : text;
    }
    return text;
}

std::string replaceField(const std::string& typed) {
    return typed.empty() ? "key Delete\n" : "type " + typed + "\n";
}

std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    // The separator depends on what has been gathered so far, so empty texts at the front leave no
    // trace, while one in the middle leaves two separators.
    for (const std::string& t : texts) out += (out.empty() ? "" : " | ") + t;
    return out;
}

void expectRefusal(const Dump& dump, std::string_view message) {
    const DumpedWindow& box = dump.top();
    EXPECT_EQ(box.caption, "Sumpad Windows Application");
    // The message may be in any control of the box, but must be that control's entire text.
    const bool shown =
        std::ranges::any_of(box.controls, [&](const DumpedControl& c) { return c.text == message; });
    EXPECT_TRUE(shown) << "no \"" << message << "\" in the box \"" << box.caption << "\"";
}

}  // namespace SheetTestKit
