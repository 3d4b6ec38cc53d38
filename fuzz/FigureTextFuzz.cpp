// parseFigureText and Figure::assignText over any text and any currency settings:
// no crash, a number that is read is finite, and assignText agrees with the parser.
#include <cmath>
#include <cstdlib>

#include "figures/CurrencySettings.h"
#include "figures/Figure.h"
#include "figures/FigureInput.h"
#include "fuzz/FuzzCurrency.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    useFuzzedCurrencySettings(input);
    // Gives 0 to 4; 4 matches no named kind, and assignText treats it like every kind but Percent.
    const auto kind = static_cast<FigureKind>(input.byte() % 5);
    const std::string_view text = input.rest();

    // A marker value: if it survives a refusal, the parser did not write to its output.
    double number = 12345.0;
    const std::uint16_t code = parseFigureText(text, number);
    if (code != 0 && code != IDS_NOT_A_NUMBER) invariantBroken("parseFigureText returns another code");
    if (code == 0 && !std::isfinite(number)) invariantBroken("a number read is not finite");
    if (code != 0 && number != 12345.0)
        invariantBroken("a refused text changed the number");  // a refusal leaves the number alone

    Figure figure;
    figure.setKind(kind);
    figure.setDefault(7.0);
    // Differs from the default 7.0, so a kept value and a substituted default can be told apart.
    figure.value = 3.0;
    figure.assignText(text);
    const double scale = kind == FigureKind::Percent ? 0.01 : 1.0;
    // Must be tested before the code: the parser accepts an empty text as 0, whereas assignText
    // takes the default.
    if (text.empty()) {
        if (!figure.isOk() || figure.value != 7.0) invariantBroken("an empty text is not the default");
    } else if (code == 0) {
        // Exact comparison holds because assignText does the same multiplication: "50" as Percent
        // parses to 50 and is stored as 0.01 * 50.
        if (!figure.isOk() || figure.value != scale * number)
            invariantBroken("assignText took another number than the parser read");
        if (figure.power != (kind == FigureKind::Percent ? 0 : 1))
            invariantBroken("assignText gave the wrong power");
    } else if (figure.status != FigureStatus::NotANumber || figure.value != 3.0) {
        invariantBroken("a refused text did not give NotANumber with the value kept");
    }
    return 0;
}
