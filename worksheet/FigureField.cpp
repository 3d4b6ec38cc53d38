/*
 * Decides which text of an input is remembered and updates it when a value is accepted.
 */
#include "worksheet/FigureField.h"

std::optional<std::string> FigureField::storedText() const {
    if (figure->isOk()) return figure->format(0);
    if (keptText) return std::nullopt;
    return acceptedText;
}

void FigureField::accepted() {
    keptText.reset();
    acceptedText = figure->format(0);
}
