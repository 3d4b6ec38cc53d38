#include "figures/Figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#include "figures/CurrencySettings.h"
#include "figures/DecimalDigits.h"
#include "figures/FigureInput.h"
#include "figures/FigureTexts.h"

namespace {

constexpr int kCurrencyDigits = 9;
constexpr int kPlainDigits = 8;
constexpr int kDefaultPercentDigits = 8;
// More whole digits than this show as "OVERFLOW".
constexpr int kMostWholeDigits = 9;
// From this position down a percent or plain number shows as "0".
constexpr int kSmallestPosition = -4;

// The longest texts: a currency text has symbol, blank, sign, nine digits, two
// thousands separators, the decimal separator and the decimals; a percent text has
// sign, "0", the separator, three "0" digits, all digits and "%".
static_assert(Figure::kLongestText >= 15 + CurrencySettings::kMaxDecimals);
static_assert(Figure::kLongestText >= 7 + DecimalDigits::kMaxDigits);

// One form's text while it is written: the characters of a number, or one of the
// texts for a value out of range, which replaces the whole text.
class FormText {
public:
    void put(char c) { chars_[length_++] = c; }
    void putIf(char c) {
        if (c != '\0') put(c);
    }
    void putRepeated(char c, int times) {
        for (int i = 0; i < times; ++i) put(c);
    }
    void replaceBy(const std::string& text) { replacement_ = text; }

    std::string_view view() const {
        return replacement_ ? *replacement_ : std::string_view(chars_.data(), length_);
    }
    // Cut to size - 1 characters and terminated; nothing when there is no room at all.
    void copyTo(char* buffer, std::size_t size) const {
        if (size == 0) return;
        const std::string_view text = view();
        const std::size_t n = std::min(text.size(), size - 1);
        std::memcpy(buffer, text.data(), n);
        buffer[n] = '\0';
    }

private:
    std::array<char, Figure::kLongestText> chars_;
    std::size_t length_ = 0;
    std::optional<std::string_view> replacement_;
};

// The digits of a conversion that are left after leading "0" digits were dropped
// (only zero has those), with the decimal-point position moved to match.
struct Digits {
    DecimalDigits conversion;
    int first = 0;
    int last = 0;  // one past the last digit used
    int position = 0;

    explicit Digits(const DecimalDigits& d) : conversion(d), last(d.count), position(d.position) {
        while (first < last && conversion.digits[first] == '0') {
            ++first;
            --position;
        }
    }
    bool empty() const { return first == last; }
    void dropTrailingZeros() {
        while (last > first && conversion.digits[last - 1] == '0') --last;
    }
    // The digit at `index` (0 the first digit left), "0" once the digits run out.
    char at(int index) const { return first + index < last ? conversion.digits[first + index] : '0'; }
};

// The whole part, `position` digits, with a thousands separator before every third
// digit from the right when there are five or more of them.
void putWholePart(FormText& text, const Digits& d, char thousand) {
    const int p = d.position;
    for (int i = p; i >= 1; --i) {
        if (p > 4 && i != p && i % 3 == 0) text.putIf(thousand);
        text.put(d.at(p - i));
    }
}

// The percent and the plain form: the number to `n` significant digits, but never
// fewer than its whole digits, without trailing zeros.
void putShortestNumber(FormText& text, double x, int n, bool percentSign) {
    const CurrencySettings& settings = currencySettings();
    DecimalDigits conversion = DecimalDigits::convert(x, n);
    if (conversion.position > kMostWholeDigits) {
        text.replaceBy(figureTexts().overflow);
        return;
    }
    if (conversion.position > n) conversion = DecimalDigits::convert(x, conversion.position);
    Digits d(conversion);
    d.dropTrailingZeros();
    if (d.position <= kSmallestPosition || d.empty()) {
        text.put('0');
    } else {
        if (conversion.negative) text.put('-');
        const int digitCount = d.last - d.first;
        if (d.position <= 0) {
            text.put('0');
            text.put(settings.decimalChar());
            text.putRepeated('0', -d.position);
            for (int i = 0; i < digitCount; ++i) text.put(d.at(i));
        } else {
            putWholePart(text, d, settings.thousandChar());
            if (digitCount > d.position) {
                text.put(settings.decimalChar());
                for (int i = d.position; i < digitCount; ++i) text.put(d.at(i));
            }
        }
    }
    if (percentSign) text.put('%');
}

void putCurrency(FormText& text, const Figure& f) {
    const CurrencySettings& settings = currencySettings();
    const char symbol = settings.symbolChar();
    // An empty symbol writes neither itself nor the blank that would part it from
    // the number.
    if (!settings.symbolAfter() && symbol != '\0') {
        text.put(symbol);
        if (settings.blankBetween()) text.put(' ');
    }
    if (f.value > f.upperLimit) {
        text.replaceBy(figureTexts().overflow);
        return;
    }
    if (f.value < f.lowerLimit) {
        text.replaceBy(figureTexts().underflow);
        return;
    }
    const DecimalDigits conversion = DecimalDigits::convert(f.value, kCurrencyDigits);
    if (conversion.position > kMostWholeDigits) {
        text.replaceBy(figureTexts().overflow);
        return;
    }
    const Digits d(conversion);
    const int decimals = settings.decimals;
    if (d.position <= -decimals || d.empty()) {
        text.put('0');
    } else {
        if (conversion.negative) text.put('-');
        // The amount is rounded to nine significant digits, then cut to the decimals.
        if (d.position <= 0) {
            text.put(settings.decimalChar());
            text.putRepeated('0', -d.position);
            for (int i = 0; i < decimals + d.position; ++i) text.put(d.at(i));
        } else {
            putWholePart(text, d, settings.thousandChar());
            text.put(settings.decimalChar());
            for (int i = 0; i < decimals; ++i) text.put(d.at(d.position + i));
        }
    }
    if (settings.symbolAfter() && symbol != '\0') {
        if (settings.blankBetween()) text.put(' ');
        text.put(symbol);
    }
}

// 0 (or less) asks for the default of 8; a double has no more than 17.
int percentDigits(int significantDigits) {
    return significantDigits < 1 ? kDefaultPercentDigits
                                 : std::min(significantDigits, DecimalDigits::kMaxDigits);
}

enum class Form { None, Currency, Percent, Plain };

Form formOf(const Figure& f) {
    switch (f.kind) {
        case FigureKind::ByPower:
            return f.power == 0 ? Form::Percent : f.power == 1 ? Form::Currency : Form::None;
        case FigureKind::Currency:
            return Form::Currency;
        case FigureKind::Percent:
            return Form::Percent;
        case FigureKind::Plain:
            return Form::Plain;
    }
    return Form::None;
}

// The text that format gives for an Ok Figure.
void putFormatted(FormText& text, const Figure& f, int significantDigits) {
    switch (formOf(f)) {
        case Form::Currency:
            putCurrency(text, f);
            break;
        case Form::Percent:
            putShortestNumber(text, f.value * 100.0, percentDigits(significantDigits), true);
            break;
        case Form::Plain:
            putShortestNumber(text, f.value, kPlainDigits, false);
            break;
        case Form::None:
            text.put('*');
            text.put('*');
            text.put('*');
            break;
    }
}

}  // namespace

Figure::Figure() { loadCurrencySettings(); }

Figure::Figure(double v) {
    loadCurrencySettings();
    status = FigureStatus::Ok;
    value = v;
}

Figure::Figure(FigureStatus s, int p, double v) {
    loadCurrencySettings();
    status = s;
    power = static_cast<std::int16_t>(p);
    value = v;
}

Figure Figure::divide(const Figure& b) const {
    const int p = power - b.power;
    if (!isOk()) return Figure(status, p, value);
    if (!b.isOk()) return Figure(b.status, p, value);
    if (b.value == 0.0) return Figure(FigureStatus::DivideByZero, p, value);
    return Figure(FigureStatus::Ok, p, value / b.value);
}

Figure Figure::multiply(const Figure& b) const {
    const int p = power + b.power;
    if (!isOk()) return Figure(status, p, value);
    if (!b.isOk()) return Figure(b.status, p, value);
    return Figure(FigureStatus::Ok, p, value * b.value);
}

Figure Figure::add(const Figure& b) const {
    return Figure(b.isOk() ? status : b.status, power, value + b.value);
}

Figure Figure::subtract(const Figure& b) const {
    return Figure(b.isOk() ? status : b.status, power, value - b.value);
}

Figure Figure::addValue(double x) const { return Figure(status, power, value + x); }

Figure& Figure::multiplyBy(const Figure& b) {
    if (!b.isOk()) {
        status = b.status;
        return *this;
    }
    value = b.value * value;
    power = static_cast<std::int16_t>(power + b.power);
    return *this;
}

Figure& Figure::accumulate(const Figure& b) {
    if (!b.isOk()) status = b.status;
    value = b.value + value;
    return *this;
}

Figure& Figure::reduceBy(double x) {
    value -= x;
    return *this;
}

bool Figure::isBelow(const Figure& b) const { return isOk() && b.isOk() && value < b.value; }

bool Figure::isBelowValue(double x) const { return isOk() && value < x; }

bool Figure::equalsValue(double x) const { return isOk() && value == x; }

void Figure::roundUpToWhole() {
    // Adding 0.0 turns the -0.0 that ceil gives for 0 back into 0.
    value = std::ceil(value - 0.000000001) + 0.0;
}

std::int16_t Figure::format(char* buffer, std::size_t size, int significantDigits) const {
    if (!isOk()) {
        if (size != 0) buffer[0] = '\0';
        return static_cast<std::int16_t>(status);
    }
    FormText text;
    putFormatted(text, *this, significantDigits);
    text.copyTo(buffer, size);
    return 0;
}

std::string Figure::format(int significantDigits) const {
    if (!isOk()) return {};
    FormText text;
    putFormatted(text, *this, significantDigits);
    return std::string(text.view());
}

void Figure::formatCurrency(char* buffer, std::size_t size) const {
    FormText text;
    putCurrency(text, *this);
    text.copyTo(buffer, size);
}

std::string Figure::formatCurrency() const {
    FormText text;
    putCurrency(text, *this);
    return std::string(text.view());
}

void Figure::formatPercent(double v, int significantDigits, char* buffer, std::size_t size) {
    FormText text;
    putShortestNumber(text, v * 100.0, percentDigits(significantDigits), true);
    text.copyTo(buffer, size);
}

std::string Figure::formatPercent(double v, int significantDigits) {
    FormText text;
    putShortestNumber(text, v * 100.0, percentDigits(significantDigits), true);
    return std::string(text.view());
}

void Figure::formatPlain(char* buffer, std::size_t size) const {
    FormText text;
    putShortestNumber(text, value, kPlainDigits, false);
    text.copyTo(buffer, size);
}

std::string Figure::formatPlain() const {
    FormText text;
    putShortestNumber(text, value, kPlainDigits, false);
    return std::string(text.view());
}

Figure& Figure::assignText(std::string_view text) {
    const bool percent = kind == FigureKind::Percent;
    if (text.empty()) {
        value = defaultValue;
        status = FigureStatus::Ok;
        power = percent ? 0 : 1;
        return *this;
    }
    double number;
    if (parseFigureText(text, number) != 0) {
        status = FigureStatus::NotANumber;
        return *this;
    }
    value = percent ? 0.01 * number : number;
    power = percent ? 0 : 1;
    status = FigureStatus::Ok;
    return *this;
}
