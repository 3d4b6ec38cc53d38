#include "figures/FigureTexts.h"

#include <utility>

namespace {

// Handed over by the start-up of a program, which may run before this file's own
// statics are made: a function's static is made at its first use.
FigureTexts& texts() {
    static FigureTexts held;
    return held;
}

}  // namespace

void setFigureTexts(FigureTexts newTexts) { texts() = std::move(newTexts); }

const FigureTexts& figureTexts() { return texts(); }
