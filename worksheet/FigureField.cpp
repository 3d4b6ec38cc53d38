#include "worksheet/FigureField.h"

std::string FigureField::storedText() const { return figure->format(0); }
