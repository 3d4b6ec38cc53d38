// What the worksheet tests type and how they read it back: the script lines that
// fill a field, the numbers typed texts stand for, random texts of the sorts a user
// types, the oracle's text of a field's number, and the check of a refusal's box.
#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/kit/ScriptDump.h"

namespace kit {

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

}  // namespace kit
