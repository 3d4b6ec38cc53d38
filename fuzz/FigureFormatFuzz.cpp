// Figure::format over any Figure and any currency settings: no crash, nothing written
// past the buffer, the text ends in its room, the buffer form is the string form cut
// to the room, no form is longer than Figure::kLongestText, and the display text of
// an ordinary amount reads back as that amount.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "figures/CurrencySettings.h"
#include "figures/Figure.h"
#include "figures/FigureInput.h"
#include "fuzz/FuzzCurrency.h"

namespace {

// Settings whose characters the parser can tell apart from each other and from the
// digits and signs of a number; only with those must a text read back.
bool readableSettings(const CurrencySettings& s) {
    auto special = [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '(' || c == ')' || c == '%' || c == ' ' ||
               c == '\t' || c == '.';
    };
    const char decimal = s.decimalChar();
    if ((decimal >= '0' && decimal <= '9') || decimal == '-' || decimal == '(' || decimal == ')' ||
        decimal == '%' || decimal == ' ' || decimal == '\t')
        return false;
    if (s.symbolChar() != '\0' && (special(s.symbolChar()) || s.symbolChar() == decimal)) return false;
    if (s.thousandChar() != '\0' && (special(s.thousandChar()) || s.thousandChar() == decimal)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const CurrencySettings& settings = useFuzzedCurrencySettings(input);
    Figure figure;
    figure.kind = static_cast<FigureKind>(input.value<std::int16_t>() % 6);
    figure.status = input.byte() % 4 == 0 ? static_cast<FigureStatus>(-(input.byte() % 8)) : FigureStatus::Ok;
    figure.power = static_cast<std::int16_t>(input.byte() % 4);
    // Mostly amounts as a worksheet has them, sometimes any double at all.
    const std::uint8_t how = input.byte();
    if (how < 128) {
        figure.value = static_cast<double>(input.value<std::int64_t>() % 20000000000LL) / 100.0;
    } else {
        figure.value = input.value<double>();
    }
    const int digits = static_cast<int>(input.value<std::int8_t>());
    const std::size_t room = input.byte() % 40;

    const std::string whole = figure.format(digits);
    if (whole.size() > Figure::kLongestText || whole.find('\0') != std::string::npos)
        invariantBroken("a form is longer than kLongestText or holds a zero");
    // A buffer of exactly the room, so that the address checker sees any byte past it.
    auto buffer = std::make_unique<char[]>(room == 0 ? 1 : room);
    std::memset(buffer.get(), 'Z', room == 0 ? 1 : room);
    const std::int16_t status = figure.format(room == 0 ? buffer.get() : buffer.get(), room, digits);
    if (status != (figure.isOk() ? 0 : static_cast<std::int16_t>(figure.status)))
        invariantBroken("format returns another status");
    if (room == 0) {
        if (buffer[0] != 'Z') invariantBroken("format wrote into a buffer of size 0");
    } else if (std::string(buffer.get()) != whole.substr(0, room - 1)) {
        invariantBroken("the buffer form is not the string form cut to the room");
    }
    if (!figure.isOk() && !whole.empty()) invariantBroken("a Figure that is not Ok has a text");

    // What a result field shows, the parser reads back as the amount.
    const double v = figure.value;
    const bool shown = figure.isOk() && !whole.empty() && readableSettings(settings) && std::isfinite(v);
    const bool currency =
        figure.kind == FigureKind::Currency || (figure.kind == FigureKind::ByPower && figure.power == 1);
    const bool percent =
        figure.kind == FigureKind::Percent || (figure.kind == FigureKind::ByPower && figure.power == 0);
    double back = 0.0;
    if (shown && currency && std::fabs(v) < 1e8) {
        if (parseFigureText(whole, back) != 0) invariantBroken("a currency text does not read back");
        // Nine significant digits, then cut (not rounded) to the decimals.
        const double unit = std::pow(10.0, -settings.decimals);
        if (std::fabs(back - v) > unit + std::fabs(v) * 1e-8 + 1e-12)
            invariantBroken("a currency text reads back as another amount");
    } else if (shown && percent && std::fabs(v) < 1e5 && (v == 0 || std::fabs(v) > 1e-4) && digits >= 0 &&
               digits <= 17) {
        if (parseFigureText(whole, back) != 0) invariantBroken("a percent text does not read back");
        const int kept = digits == 0 ? 8 : digits;
        if (std::fabs(back - 100 * v) > std::fabs(100 * v) * std::pow(10.0, 1 - kept) + 1e-12)
            invariantBroken("a percent text reads back as another number");
    } else if (shown && figure.kind == FigureKind::Plain && std::fabs(v) < 1e8 &&
               (v == 0 || std::fabs(v) > 1e-2)) {
        if (parseFigureText(whole, back) != 0) invariantBroken("a plain text does not read back");
        if (std::fabs(back - v) > std::fabs(v) * 1e-6 + 1e-12)
            invariantBroken("a plain text reads back as another number");
    }
    return 0;
}
