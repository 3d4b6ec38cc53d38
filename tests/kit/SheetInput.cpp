/*
 * Makes the texts that worksheet tests type and works out what they should lead to. A random
 * amount is spelled in one of several ways, goes into a script line, and is turned back into the
 * number it stands for; the oracle then gives the text the field should show for that number. The
 * last function looks in a dump for the message that refuses an input.
 */
#include "tests/kit/SheetInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tests/kit/Oracle.h"

namespace kit {

namespace {

// A number with a comma before every group of three whole digits.
std::string grouped(const std::string& digits) {
    // Without a point, find gives npos, and the minimum turns that into the length, so the whole
    // text counts as whole digits.
    const size_t point = std::min(digits.find('.'), digits.size());
    const size_t first = digits[0] == '-' ? 1 : 0;
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // In "-1234.5" the point is at 5 and the first digit at 1, so the comma goes in at 2,
        // giving "-1,234.5". Starting after the first digit keeps "-123" from becoming "-,123".
        if (i > first && i < point && (point - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string shown(Form form, double value) {
    switch (form) {
        case Form::Currency:
            return oracle::currency(value);
        case Form::Percent:
            return oracle::percent(value);
        case Form::Plain:
            return oracle::plain(value);
    }
    return {};
}

// "(1,234.50)" becomes "-1234.50", and "12.5%" as a percentage gives 0.125. An empty text gives 0,
// since strtod finds nothing to convert.
double typedNumber(const std::string& text, Form form) {
    std::string number;
    for (char c : text) {
        if (c == '(') {
            number += '-';
        } else if (c == '-' || c == '.' || (c >= '0' && c <= '9')) {
            number += c;
        }
    }
    const double x = std::strtod(number.c_str(), nullptr);
    return form == Form::Percent ? x * 0.01 : x;
}

std::string randomAmount(std::mt19937& random, double low, double high, Style style) {
    std::uniform_int_distribution<int> pick(0, 14);
    // One pick in fifteen, on average, is an empty field.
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
            // Shapes 1, 6 and 11 get the dollar sign or, when negative, brackets: "-12.34" becomes
            // "(12.34)". Commas go to shapes 0, 4, 8 and 12, so no text has both.
            if (shape % 5 == 1) s = s[0] == '-' ? "(" + s.substr(1) + ")" : "$" + s;
            return s;
        }
        case Style::Percent:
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
    for (const std::string& t : texts) out += (out.empty() ? "" : " | ") + t;
    return out;
}

void expectRefusal(const Dump& dump, std::string_view message) {
    const DumpedWindow& box = dump.top();
    EXPECT_EQ(box.caption, "Sumpad Windows Application");
    const bool shown =
        std::ranges::any_of(box.controls, [&](const DumpedControl& c) { return c.text == message; });
    EXPECT_TRUE(shown) << "no \"" << message << "\" in the box \"" << box.caption << "\"";
}

}  // namespace kit
