#include "figures/FigureInput.h"

#include <array>
#include <charconv>
#include <string>
#include <system_error>

#include "figures/CurrencySettings.h"
#include "figures/FigureTexts.h"

std::uint16_t parseFigureText(std::string_view text, double& number) {
    const CurrencySettings& settings = currencySettings();
    const char symbol = settings.symbolChar();
    const char thousand = settings.thousandChar();
    const char decimal = settings.decimalChar();

    // The filter: what is kept, with the decimal separator already turned into the
    // full stop that the conversion reads.
    std::array<char, kMaxRetainedCharacters> kept;
    std::array<bool, kMaxRetainedCharacters> literalStop;
    std::size_t count = 0;
    for (const char c : text) {
        char retained;
        if (c == ' ' || c == '\t' || c == '%') continue;
        if (c == '-' || c == '(') {
            if (count != 0) return IDS_NOT_A_NUMBER;
            retained = '-';
        } else if (c >= '0' && c <= '9') {
            retained = c;
        } else if ((symbol != '\0' && c == symbol) || (thousand != '\0' && c == thousand) || c == ')') {
            continue;
        } else if (c == decimal) {
            retained = '.';
        } else {
            return IDS_NOT_A_NUMBER;
        }
        if (count == kept.size()) return IDS_NOT_A_NUMBER;
        literalStop[count] = c == '.';
        kept[count++] = retained;
    }

    // The conversion: an optional minus, digits with at most one decimal point, at
    // least one digit; without digits nothing is converted and the number is 0.
    double converted = 0.0;
    const char* const begin = kept.data();
    const char* const end = begin + count;
    const auto [stop, error] = std::from_chars(begin, end, converted, std::chars_format::fixed);
    std::size_t next = static_cast<std::size_t>(stop - begin);
    if (error == std::errc::invalid_argument) {
        converted = 0.0;
        next = 0;
    } else if (error != std::errc{}) {
        return IDS_NOT_A_NUMBER;
    }
    // One literal full stop may follow the number.
    if (next < count && literalStop[next]) ++next;
    if (next != count) return IDS_NOT_A_NUMBER;
    number = converted;
    return 0;
}

namespace {

// The message of the limit that `number` breaks (in the units typed: a percentage
// in percent), if it breaks one.
std::optional<std::uint16_t> limitBroken(const Figure& figure, double number) {
    if (number > figure.upperLimit) return figure.upperLimitMessage;
    if (number < figure.lowerLimit) return figure.lowerLimitMessage;
    return std::nullopt;
}

}  // namespace

std::optional<std::uint16_t> takeTypedFigureText(std::string_view text, Figure& figure) {
    if (text.empty()) {
        figure.value = figure.defaultValue;
        figure.status = FigureStatus::Ok;
        return std::nullopt;
    }
    double number;
    if (const std::uint16_t code = parseFigureText(text, number); code != 0) {
        figure.status = FigureStatus::NotANumber;
        return code;
    }
    const bool percent = figure.kind == FigureKind::Percent;
    if (const auto message = limitBroken(figure, number)) {
        figure.status = FigureStatus::OutOfRange;
        return message;
    }
    // The field shows the accepted number in its display form (an amount cut to its
    // decimals, nine significant digits at most), and the number that counts is the
    // one that text stands for, so that what the user sees is what is computed and
    // remembered. A shown form beyond a limit is refused at once with that limit's
    // message: 99,999,999.99 shows as 100,000,000.00.
    Figure accepted = figure;
    accepted.status = FigureStatus::Ok;
    accepted.value = percent ? number * 0.01 : number;
    const std::string shown = accepted.format(0);
    const FigureTexts& texts = figureTexts();
    std::optional<std::uint16_t> refusal;
    double shownNumber;
    if (!shown.empty() && shown == texts.overflow) {
        refusal = figure.upperLimitMessage;
    } else if (!shown.empty() && shown == texts.underflow) {
        refusal = figure.lowerLimitMessage;
    } else if (!shown.empty() && parseFigureText(shown, shownNumber) == 0) {
        refusal = limitBroken(figure, shownNumber);
        number = shownNumber;
    }
    // (A kind without a text form shows no number: the number as typed counts.)
    if (refusal) {
        figure.status = FigureStatus::OutOfRange;
        return refusal;
    }
    figure.value = percent ? number * 0.01 : number;
    figure.status = FigureStatus::Ok;
    return std::nullopt;
}
