// The texts that stand for a value out of range in a Figure's text form. They are the
// application's ("OVERFLOW" and "UNDERFLOW" of its string table), which hands them over
// at start-up; until then they are empty.
#pragma once

#include <string>

struct FigureTexts {
    std::string overflow;
    std::string underflow;
};

void setFigureTexts(FigureTexts texts);
const FigureTexts& figureTexts();
