// What the application hands the Figures at start-up: where their currency settings
// come from (section "Intl" of WIN.INI, read once, at the first Figure made) and the
// texts "OVERFLOW" and "UNDERFLOW" of its string table.
#pragma once

#include "figures/CurrencySettings.h"

// The currency settings as WIN.INI holds them now; the built-in value of each key
// that it lacks.
CurrencySettings readCurrencySettings();

// Names readCurrencySettings as the source of the currency settings and hands over
// the texts for a value out of range from the string table installed now.
void installFigureSettings();
