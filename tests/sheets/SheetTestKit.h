// What the worksheet tests share beside the oracle's text forms: the check of a
// template against its expected controls, the check of string-table texts, the
// script lines that fill a field, the numbers typed texts stand for, and random
// texts of the sorts a user types.
#pragma once

#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ScriptDump.h"

namespace SheetTestKit {

// The sorts of control in a worksheet template, each with its one set of styles.
enum class Kind {
    Icon,            // the worksheet's icon
    Text,            // a left-aligned text, labels and headings alike
    Input,           // an input: borderless, right-aligned, multi-line, a tab stop
    ScrollingInput,  // an input that also scrolls horizontally
    Result,          // a result: as an input, but disabled and read-only, no tab stop
    Bevel,           // the frame around a field
    Help,            // a "?" button: no tab stop
    HiddenButton,    // the hidden OK button below the face: no tab stop
    Button,          // Print and Done: tab stops
};

struct Item {
    std::string_view className;
    int id;
    std::string_view text;
    int x, y, cx, cy;
    Kind kind;
};

// The template's frame (280 x 192 units at 0,0 in 11-point Arial, a visible pop-up
// with caption, system menu and modal frame), its caption, and every control in
// template order.
void expectTemplate(int templateId, std::string_view caption, const std::vector<Item>& items);

struct StringEntry {
    unsigned id;
    std::string_view text;
};
// String-table entries, byte for byte.
void expectStrings(std::initializer_list<StringEntry> entries);

// How an input shows its number.
enum class Form { Currency, Percent, Plain };
// The oracle's text of a field's number (a percentage as a fraction).
std::string shown(Form form, double value);

// The number a typed text stands for: blanks, "$", "," and "%" left out, "(" a
// minus sign, ")" left out; a percentage as a fraction.
double typedNumber(const std::string& text, Form form = Form::Plain);

// Random texts as a user types them: whole numbers and decimals, now and then
// with thousands separators, a dollar sign or a percent sign, and now and then an
// empty field ("").
enum class Style { Plain, Money, Percent };
std::string randomAmount(std::mt19937& random, double low, double high, Style style);

// The script lines that replace the whole selected text of the focused field with
// `typed` (an empty text empties the field).
std::string replaceField(const std::string& typed);

std::string joined(const std::vector<std::string>& texts);

// The top window of the dump is the application's message box with `message`.
void expectRefusal(const Dump& dump, std::string_view message);

}  // namespace SheetTestKit
